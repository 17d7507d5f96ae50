#pragma once
// The weekly timetables of the review's HTML document, one section each. In print each
// starts a new A4 landscape page, its letters sized so that the whole week fits that one
// page.
#include "revision/revision.h"

#include <cstddef>
#include <string>

namespace ph::revision {

// The anchor of the i-th timetable of the review.
std::string IdHorario(std::size_t i);

// How a timetable is printed: the size in points of its text, and whether each entry of a
// cell runs on as one line ("a · b · c", compacta) instead of one line per text. The
// largest size at which its rows, as tall as their cells' texts make them, fit one A4
// landscape page; one line per text while that size is at least 6 points, else entries
// on one line.
struct Impresion {
    double letra = 8.5;
    bool compacta = false;
};
Impresion ImpresionDe(const Horario& x);

// Appends the section of the timetable x, the i-th of the review, to h. estadistica: the
// teacher's hours, for a teacher's timetable (may be null).
void HtmlHorario(std::string& h, const Horario& x, std::size_t i, const EstadisticaDocente* estadistica);

}  // namespace ph::revision
