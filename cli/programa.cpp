// pasahorario-cli as a whole, without the console.
#include "cli/programa.h"

#include "cli/opciones.h"
#include "cli/orden_itaca_a_sesionix.h"
#include "cli/orden_revisar.h"
#include "cli/orden_sesionix_a_itaca.h"
#include "cli/orden_transferencia.h"
#include "common/error.h"

#include <exception>
#include <ostream>

namespace ph::cli {

int EjecutarPrograma(const std::vector<std::string>& argumentos, std::ostream& salida, std::ostream& errores) {
    try {
        const Opciones opciones = LeerOpciones(argumentos);
        switch (opciones.orden) {
            case Orden::Ayuda:
                salida << TextoAyuda();
                return kSalidaCompletada;
            case Orden::Version:
                salida << kVersion << std::endl;
                return kSalidaCompletada;
            case Orden::ItacaASesionix:
                return OrdenItacaASesionix(opciones, salida, errores).Ejecutar();
            case Orden::SesionixAItaca:
                return OrdenSesionixAItaca(opciones, salida, errores).Ejecutar();
            case Orden::Revisar:
                return OrdenRevisar(opciones, salida, errores).Ejecutar();
        }
    } catch (const Error& e) {
        // A usage error (the command line, or a question it leaves unanswered) points to
        // --help; any other kind is the run's own failure.
        errores << "pasahorario-cli: " << e.what() << std::endl;
        if (e.Tipo() == TipoError::Uso) errores << "Escriba «pasahorario-cli --help» para ver el uso." << std::endl;
        return CodigoSalida(e.Tipo());
    } catch (const std::exception& e) {
        errores << "pasahorario-cli: " << e.what() << std::endl;
        return kSalidaError;
    }
    return kSalidaError;
}

}  // namespace ph::cli
