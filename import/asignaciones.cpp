/*
 * Writes ASIGT rows for subjects taught to groups, and decides which timetable lines of the centre
 * file a stage takes. LeerGrupoAsignacion copies fields from GRUPOST's current row, so the caller
 * must first position that table on the group. AnadirAsignacion builds one new ASIGT row from that
 * group and an Asignacion. DeOtraPlantilla is checked for each timetable line before a stage uses
 * it.
 */
#include "import/asignaciones.h"

#include "common/texto.h"
#include "import/mensajes.h"
#include "transfer/tablas_trabajo.h"

namespace ph {

namespace textos = mensajes::importacion::informe;

namespace {

// Four one-period sessions: the provisional session string of a subject's row.
constexpr const char* kSesionesProvisionales = "1111";
// The task code of every teaching row.
constexpr const char* kTareaClase = "*479";

}  // namespace

GrupoAsignacion LeerGrupoAsignacion(const TablaDbf& grupos) {
    return {grupos.AsString("ABREV"), grupos.AsString("TURNO"), grupos.AsString("NIVEL"), grupos.AsString("CURSO"),
            grupos.AsString("GRUPO")};
}

void AnadirAsignacion(TablaDbf& asigt, const GrupoAsignacion& grupo, const Asignacion& a) {
    // Every field is set between Append and Post, so all the values go into the new row.
    asigt.Append();
    PonerTextos(asigt, {{"CASIG", a.casig},
                        {"CPROF", a.cprof},
                        {"CGRUP", grupo.abrev},
                        {"CAULA", a.caula},
                        {"TURNO", grupo.turno},
                        {"NIVEL", grupo.nivel},
                        {"CURSO", grupo.curso},
                        {"GRUPO", grupo.grupo},
                        {"SESIONES", kSesionesProvisionales},
                        {"CLAVE", a.clave},
                        {"CLAVECURSO", a.claveCurso},
                        {"CTAREA", kTareaClase},
                        {"ASIG_ITACA", a.asigItaca}});
    // HORAS is the only numeric field, so it is set apart from the text fields.
    asigt.SetFloat("HORAS", a.horas);
    asigt.Post();
}

bool DeOtraPlantilla(const ContextoImportacion& ctx, const PlantillaElegida& plantilla, const NodoXml& linea,
                     const char* atributo, const char* clase) {
    // When every template's lines apply, no line is skipped and nothing is counted.
    if (!plantilla.soloSusLineas) return false;
    // The line's template code is trimmed before the comparison, so spaces around it do not make
    // it foreign. The comparison is otherwise exact, including letter case.
    const std::string suya = AllTrim(linea.Atributo(atributo));
    if (suya == plantilla.codigo) return false;
    // The report entry names the kind of line and its own template. The consequence names the
    // chosen template.
    ctx.avisos.Contar(Categoria::LineasOtraPlantilla, Rellenar(textos::kOtraPlantillaElemento, {clase, suya}),
                      Rellenar(textos::kOtraPlantillaConsecuencia, {plantilla.codigo}));
    return true;
}

}  // namespace ph
