/*
 * Totals each category's notice amounts into a map, adding every notice's cantidad.
 */
#include "apoyo/informe_prueba.h"

namespace ph::prueba {

std::map<Categoria, long> PorCategoria(const Informe& informe) {
    std::map<Categoria, long> n;
    for (const Aviso& a : informe.Avisos()) n[a.categoria] += a.cantidad;
    return n;
}

}  // namespace ph::prueba
