#pragma once
// The parts of the findings: one entry at a time, and the slots where a teacher or a room
// is in two places at once. Both add to the same list; the caller keeps the order.
#include "revision/analisis.h"

#include <string>
#include <vector>

namespace ph::revision {

// A finding placed by one entry's values, with its sentence.
Hallazgo HallazgoDeEntrada(ClaseHallazgo clase, const Entrada& e, const std::string& detalle);
// The entry as the sentences name it: its kind, group or occupation, day and session.
std::string DescribirEntrada(const Entrada& e);

// The findings of each entry of one template, in file order.
void HallazgosDeEntradas(const Analisis& a, std::size_t plantilla, std::vector<Hallazgo>& hallazgos,
                         std::vector<bool>& conHallazgo);

// docente_en_dos_sitios, then aula_en_dos_sitios, of every template at once (entries of
// two templates meet by the clock), in the order of the first entry of each teacher's or
// room's slot.
void HallazgosDeHuecos(const Analisis& a, std::vector<Hallazgo>& hallazgos, std::vector<bool>& conHallazgo);

}  // namespace ph::revision
