#pragma once
// The changes of the upload (revision/cambios.cpp).
#include "revision/analisis.h"

namespace ph::revision {

// The changes of the upload and their counts per teacher and per group.
void CalcularCambios(const Analisis& a, Revision& r);

}  // namespace ph::revision
