/*
 * Answers two questions about an error kind: whether it stops a run before anything is touched,
 * and how its name is written in code.
 */
#include "common/error.h"

namespace ph {

bool AntesDeEmpezar(TipoError tipo) {
    switch (tipo) {
        case TipoError::FaltaEntrada:
        case TipoError::EntradaRechazada: return true;
        case TipoError::TablaEnUso:
        case TipoError::FormatoIncorrecto:
        case TipoError::DatoNoValido:
        case TipoError::NoSePuedeLeer:
        case TipoError::NoSePuedeEscribir:
        case TipoError::Uso:
        case TipoError::Interno: break;
    }
    // Reached by the seven kinds that break out above, and by any value outside the named kinds.
    return false;
}

const char* NombreTipo(TipoError tipo) {
    switch (tipo) {
        case TipoError::FaltaEntrada: return "FaltaEntrada";
        case TipoError::EntradaRechazada: return "EntradaRechazada";
        case TipoError::TablaEnUso: return "TablaEnUso";
        case TipoError::FormatoIncorrecto: return "FormatoIncorrecto";
        case TipoError::DatoNoValido: return "DatoNoValido";
        case TipoError::NoSePuedeLeer: return "NoSePuedeLeer";
        case TipoError::NoSePuedeEscribir: return "NoSePuedeEscribir";
        case TipoError::Uso: return "Uso";
        case TipoError::Interno: return "Interno";
    }
    // Only a value that matches no named kind, such as one made by a cast, gets here.
    return "?";
}

}  // namespace ph
