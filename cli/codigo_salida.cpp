// The exit status that follows from an error's kind.
#include "cli/codigo_salida.h"

namespace ph::cli {

int CodigoSalida(TipoError tipo) {
    if (tipo == TipoError::Uso) return kSalidaUso;
    return AntesDeEmpezar(tipo) ? kSalidaFaltaEntrada : kSalidaError;
}

}  // namespace ph::cli
