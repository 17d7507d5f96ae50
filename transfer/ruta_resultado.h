#pragma once
// Where the schedule file for ITACA goes: beside its centre file, under a new name. The
// export writes it there and the review looks for it there.
#include <string>

namespace ph {

// "ResultadoSesionix" + the centre file's name, in the centre file's folder.
std::string RutaResultado(const std::string& rutaCentro);

}  // namespace ph
