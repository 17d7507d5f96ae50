// pasahorario-cli as a whole, without the console.
#include "cli/programa.h"

#include "cli/codigo_salida.h"
#include "cli/mensajes.h"
#include "cli/opciones.h"
#include "cli/orden_itaca_a_sesionix.h"
#include "cli/orden_revisar.h"
#include "cli/orden_sesionix_a_itaca.h"
#include "common/error.h"
#include "common/texto.h"

#include <exception>
#include <ostream>

namespace ph::cli {

// The texts this file shows a person.
namespace msj = mensajes::cli;

int EjecutarPrograma(const std::vector<std::string>& argumentos, std::ostream& salida, std::ostream& errores) {
    try {
        const Opciones opciones = LeerOpciones(argumentos);
        switch (opciones.orden) {
            case Orden::Ayuda: salida << TextoAyuda(); return kSalidaCompletada;
            case Orden::Version: salida << kVersion << std::endl; return kSalidaCompletada;
            case Orden::ItacaASesionix: return OrdenItacaASesionix(opciones, salida, errores).Ejecutar();
            case Orden::SesionixAItaca: return OrdenSesionixAItaca(opciones, salida, errores).Ejecutar();
            case Orden::Revisar: return OrdenRevisar(opciones, salida, errores).Ejecutar();
        }
    } catch (const Error& e) {
        // A usage error (the command line, or a question it leaves unanswered) points to
        // --help; any other kind is the run's own failure.
        errores << Rellenar(msj::kErrorDelPrograma, {e.what()}) << std::endl;
        if (e.Tipo() == TipoError::Uso) errores << msj::kVerAyuda << std::endl;
        return CodigoSalida(e.Tipo());
    } catch (const std::exception& e) {
        errores << Rellenar(msj::kErrorDelPrograma, {e.what()}) << std::endl;
        return kSalidaError;
    }
    return kSalidaError;
}

}  // namespace ph::cli
