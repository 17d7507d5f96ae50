// The exit status that follows from an error's kind.
#include "cli/codigo_salida.h"

namespace ph::cli {

int CodigoSalida(TipoError tipo) {
    switch (tipo) {
        case TipoError::FaltaEntrada:
        case TipoError::EntradaRechazada: return kSalidaFaltaEntrada;
        case TipoError::Uso: return kSalidaUso;
        case TipoError::TablaEnUso:
        case TipoError::FormatoIncorrecto:
        case TipoError::DatoNoValido:
        case TipoError::NoSePuedeLeer:
        case TipoError::NoSePuedeEscribir:
        case TipoError::Interno: break;
    }
    return kSalidaError;
}

}  // namespace ph::cli
