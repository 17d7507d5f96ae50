#pragma once
// Each teacher's week in each template (revision/estadisticas.cpp).
#include "revision/analisis.h"

#include <vector>

namespace ph::revision {

// Each teacher's statistics, template by template, in the order of their timetables.
void CalcularEstadisticas(const Analisis& a, std::vector<EstadisticaDocente>& docentes);

}  // namespace ph::revision
