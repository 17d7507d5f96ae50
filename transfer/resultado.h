#pragma once
// How a transfer ended, for the programs that drive the core.
#include "common/error.h"

#include <string>
#include <utility>
#include <vector>

namespace ph {

// A completed run shows "Proceso finalizado" (completion code 1). One that did not complete
// ended on an error whose kind says why: the command's input missing or refused (the run
// stopped before anything was touched; code -1 in command-line mode), or something that
// stopped the transfer (code unchanged).
struct ResultadoTransferencia {
    bool completada = false;
    TipoError tipo = TipoError::Interno;  // why the run did not complete
    std::string mensaje;                  // the message shown ("Proceso finalizado", the refusal, the error's own text)
    // Rows per work table after a completed import, in the order the transfer builds them.
    std::vector<std::pair<std::string, long>> filas;
    // After a completed export: the schedule file and its entries.
    std::string salida;
    long entradasGrupo = 0;
    long entradasOcupacion = 0;
};

}  // namespace ph
