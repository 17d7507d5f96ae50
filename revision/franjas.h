#pragma once
// Findings on a slot (franja: a template, a day and a session): a teacher or a room in
// two places at once (revision/franjas.cpp).
#include "revision/analisis.h"

#include <cstddef>
#include <vector>

namespace ph::revision {

// docente_en_dos_sitios, then aula_en_dos_sitios, of one template, in the order of the
// first entry of each teacher's or room's slot.
void HallazgosDeFranjas(const Analisis& a, std::size_t plantilla, std::vector<Hallazgo>& hallazgos,
                        std::vector<bool>& conHallazgo);

}  // namespace ph::revision
