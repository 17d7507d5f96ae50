#pragma once
// The review's summary in a few lines of Spanish (revision/salida_resumen.cpp).
#include "revision/revision.h"

#include <string>
#include <vector>

namespace ph::revision {

// The summary in Spanish, one line each: the centre and templates, the entries read, the
// count of each class found (errors first), the altas and bajas.
std::vector<std::string> LineasResumen(const Revision& r);

}  // namespace ph::revision
