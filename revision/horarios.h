#pragma once
// The weekly timetables of the review (revision/horarios.cpp).
#include "revision/analisis.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace ph::revision {

// The timetables of every group, teacher and room of each template.
void ConstruirHorarios(const Analisis& a, const std::vector<bool>& conHallazgo, std::vector<Horario>& horarios);

// The entries on a valid day of each group (group entries), teacher (every entry with
// a teacher) or room (group entries with a room) of one template, in the order of
// OrdenarClaves; empty codes have none.
std::vector<std::pair<std::string, std::vector<std::size_t>>> EntradasPor(const Analisis& a, std::size_t plantilla,
                                                                          TipoHorario tipo);

}  // namespace ph::revision
