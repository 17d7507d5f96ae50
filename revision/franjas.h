#pragma once
// Findings on a slot (franja: a template, a day and a session): a teacher or a room in
// two places at once (revision/franjas.cpp).
#include "revision/analisis.h"

#include <cstddef>
#include <vector>

namespace ph::revision {

// docente_en_dos_sitios, then aula_en_dos_sitios, of every template at once (entries of
// two templates meet by the clock, revision/choques.h), in the order of the first entry of
// each teacher's or room's slot.
void HallazgosDeFranjas(const Analisis& a, std::vector<Hallazgo>& hallazgos, std::vector<bool>& conHallazgo);

}  // namespace ph::revision
