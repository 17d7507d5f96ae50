#pragma once
// The findings (revision/hallazgos.cpp): one entry at a time, then the slots where a
// teacher or a room is in two places at once (revision/franjas.h), then the teachers
// without timetable.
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

// Findings, in the order of revision/orden.h. conHallazgo[i] tells whether a finding lies
// on schedule entry i (its own, or one of a slot it takes part in or meets).
void BuscarHallazgos(const Analisis& a, std::vector<Hallazgo>& hallazgos, std::vector<bool>& conHallazgo);

}  // namespace ph::revision
