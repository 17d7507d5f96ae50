#pragma once
// The texts the review shows a person about its input files. "{}" marks each variable
// part, filled in order by ph::Rellenar (common/texto.h). The classes of finding keep
// their own table (revision/clases.cpp).
#include <string_view>

namespace ph::mensajes::revision {

// One of the two files does not exist: its path.
inline constexpr std::string_view kNoExisteArchivo = "No existe el archivo «{}».";
// What the schedule file should have been, as its refusal names it (the centre file's
// is transfer's kClaseCentro).
inline constexpr std::string_view kClaseHorarios = "un archivo de horarios para ITACA";

}  // namespace ph::mensajes::revision
