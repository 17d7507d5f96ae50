// The question about every template's lines, as it is shown.
#include "import/preguntas.h"

#include "common/texto.h"
#include "import/mensajes.h"

namespace ph {

namespace {

std::string Repetir(char c, int n) { return std::string(size_t(n), c); }

}  // namespace

const std::string& PreguntaTodasPlantillas() {
    static const std::string t =
        Rellenar(mensajes::importacion::kPreguntaTodasPlantillas,
                 {Repetir(' ', 7) + Repetir('=', 39) + Repetir(' ', 4), Repetir('-', 88), Repetir('-', 88)});
    return t;
}

}  // namespace ph
