#pragma once
// The question whether the ITACA -> Sesionix transfer takes the lines of every template.
// Its text is in import/mensajes.h with its rule lines marked; the other question,
// whether to remove groups and teachers without classes, is there as it is shown.
#include <string>

namespace ph {

// The question with its rule lines drawn in, and its CRLF line breaks.
const std::string& PreguntaTodasPlantillas();

}  // namespace ph
