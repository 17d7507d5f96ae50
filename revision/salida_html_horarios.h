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

// The size in points of the timetable's text in print: the largest that lets its rows,
// as long as their cells' texts make them, fit one A4 landscape page.
double LetraImpresion(const Horario& x);

// Appends the section of the timetable x, the i-th of the review, to h. estadistica: the
// teacher's hours, for a teacher's timetable (may be null).
void HtmlHorario(std::string& h, const Horario& x, std::size_t i, const EstadisticaDocente* estadistica);

}  // namespace ph::revision
