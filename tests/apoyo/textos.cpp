/*
 * Replaces a piece of text by another at its first or at every place, throwing when a required
 * piece is absent.
 */
#include "apoyo/textos.h"

#include <stdexcept>

namespace ph::prueba {

std::string Reemplazar(std::string texto, const std::string& de, const std::string& por, Reemplazo cuales) {
    if (de.empty()) throw std::invalid_argument("no hay nada que reemplazar");
    bool hecho = false;
    // Search resumes just past what was put, so por is never searched again, even when it holds
    // de.
    for (size_t i = texto.find(de); i != std::string::npos; i = texto.find(de, i + por.size())) {
        texto.replace(i, de.size(), por);
        hecho = true;
        if (cuales == Reemplazo::Primera) break;
    }
    if (!hecho && cuales != Reemplazo::TodasSiLasHay) throw std::runtime_error("no está «" + de + "»");
    return texto;
}

}  // namespace ph::prueba
