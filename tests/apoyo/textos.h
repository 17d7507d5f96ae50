#pragma once
// Texts made from other texts: a fixture that is another one with a piece changed, and an
// expected text whose marks stand for paths known only when the test runs.
#include <string>

namespace ph::prueba {

// Which places of the text Reemplazar changes.
enum class Reemplazo {
    Primera,        // the first one; there must be one
    Todas,          // every one; there must be at least one
    TodasSiLasHay,  // every one, or none when the text does not hold it
};

// texto with de replaced by por, from left to right; what has been put is not searched
// again. Where de must be there and is not, throws std::runtime_error naming it: a fixture
// made by changing another must not go on unchanged when that one no longer holds de.
std::string Reemplazar(std::string texto, const std::string& de, const std::string& por,
                       Reemplazo cuales = Reemplazo::Primera);

}  // namespace ph::prueba
