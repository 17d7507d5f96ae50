#pragma once
// The transfer report as the tests look at it.
#include "transfer/informe.h"

#include <map>

namespace ph::prueba {

// How many things the report's notices stand for, by category (their amounts added up);
// a category without notices is not in the map.
std::map<Categoria, long> PorCategoria(const Informe& informe);

}  // namespace ph::prueba
