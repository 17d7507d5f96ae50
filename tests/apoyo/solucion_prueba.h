#pragma once
// Sesionix's solution read back as the export reads it: two rows that the work tables of
// tablas_prueba.h resolve entirely, copies of them with a change, and both passes run
// over a folder.
#include "apoyo/tablas_prueba.h"
#include "export/registros.h"
#include "transfer/informe.h"

#include <string>
#include <vector>

namespace ph::prueba {

// A lesson of 1ESOA on Monday, first session, and an occupation of MRS on Tuesday,
// second session.
inline const FilaSoluc kLeccion{"MAT", "*479", 1, 1, "0", "1ESOA", "PGL", "A1"};
inline const FilaSoluc kOcupacion{"*GUA", "*GUA", 2, 2, "0", "", "MRS", ""};

// A copy of a row or an entry with one change.
template <class T, class F>
T Con(T valor, F cambio) {
    cambio(valor);
    return valor;
}

// What the two passes give.
struct Lectura {
    std::vector<EntradaHorarioGrupo> grupos;
    std::vector<EntradaHorarioOcupacion> ocupaciones;
};

// Opens the solution and the work tables of carpeta as the export driver does and runs
// both passes for the template, noting in informe when one is given.
Lectura LeerCarpeta(const std::string& carpeta, const std::string& plantilla = "PL1", Informe* informe = nullptr);

}  // namespace ph::prueba
