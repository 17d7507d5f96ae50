#pragma once
// The verdict of a review: how many findings of each class, errors and avisos, altas and
// bajas, counted once (revision/resumen.cpp), and the sentences that word it. Every output
// reads its counts here: the summary lines, the HTML, the desktop program's final box and
// its review window.
#include "revision/revision.h"

#include <cstddef>
#include <string>
#include <vector>

namespace ph::revision {

struct Resumen {
    std::vector<std::size_t> porClase;  // one count per class, in the order of the enumeration
    std::size_t errores = 0;
    std::size_t avisos = 0;
    std::size_t altas = 0;
    std::size_t bajas = 0;

    std::size_t Cuantos(ClaseHallazgo c) const;
};

// Counts the review's findings and changes.
Resumen Resumir(const Revision& r);

// The verdict as the HTML's summary words it: the errors, or none with or without avisos.
std::string Veredicto(const Resumen& s);

// The details of the desktop program's final box: the review's counts, one per line.
std::string LineasFinal(const Resumen& s);
// The sentence under the final box's message when the review found errors; empty when it
// found none.
std::string AvisoFinal(const Resumen& s);

}  // namespace ph::revision
