// The exact texts of the two questions the ITACA -> Sesionix transfer asks.
#include "import/preguntas.h"

#include "common/texto.h"
#include "import/mensajes.h"

#include <string>

namespace ph {

namespace {

std::string Repetir(char c, int n) { return std::string(size_t(n), c); }

const std::string& TextoTodasPlantillas() {
    static const std::string t =
        Rellenar(mensajes::importacion::kPreguntaTodasPlantillas,
                 {Repetir(' ', 7) + Repetir('=', 39) + Repetir(' ', 4), Repetir('-', 88), Repetir('-', 88)});
    return t;
}

const std::string& TextoQuitarSinClases() {
    static const std::string t(mensajes::importacion::kPreguntaQuitarSinClases);
    return t;
}

}  // namespace

const char* const kPreguntaTodasPlantillas = TextoTodasPlantillas().c_str();
const char* const kPreguntaQuitarSinClases = TextoQuitarSinClases().c_str();

}  // namespace ph
