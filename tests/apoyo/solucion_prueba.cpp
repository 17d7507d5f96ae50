/*
 * Opens a folder's solution table and five work tables, bundles them with the optional report, and
 * runs the group-schedule pass and the occupation pass for one template, returning both lists.
 */
#include "apoyo/solucion_prueba.h"

#include "common/dbf/dbf.h"
#include "export/lectura_solucion.h"
#include "transfer/tablas_trabajo.h"

namespace ph::prueba {

Lectura LeerCarpeta(const std::string& carpeta, const std::string& plantilla, Informe* informe) {
    TablaDbf soluc, grupost, proft, aulat, asignomt, diashorast;
    AbrirTabla(soluc, carpeta, kSOLUC);
    AbrirTabla(grupost, carpeta, "GRUPOST");
    AbrirTabla(proft, carpeta, "PROFT");
    AbrirTabla(aulat, carpeta, "AULAT");
    AbrirTabla(asignomt, carpeta, "ASIGNOMT");
    AbrirTabla(diashorast, carpeta, "DIASHORAST");
    TablasExportacion t{soluc, grupost, proft, aulat, asignomt, diashorast, informe};
    Lectura r;
    // Both passes read the same opened tables, one after the other.
    r.grupos = LeerHorariosGrupo(t, plantilla);
    r.ocupaciones = LeerHorariosOcupaciones(t, plantilla);
    return r;
}

}  // namespace ph::prueba
