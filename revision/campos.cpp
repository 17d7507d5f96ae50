// The table of an entry's fields, read by every output of the review.
#include "revision/campos.h"

#include "revision/mensajes.h"

namespace ph::revision {

const std::array<ColumnaCampo, kNumCampos>& ColumnasCampos() {
    namespace t = mensajes::revision::pagina;
    // Built once, on the first call, as a function-local static, and returned by reference on
    // every call. Its rows follow the order in which every output shows the fields.
    static const std::array<ColumnaCampo, kNumCampos> kColumnas = {{
        {"plantilla", t::kColumnaPlantilla, &CamposEntrada::plantilla},
        {"dia_semana", t::kColumnaDia, &CamposEntrada::dia_semana},
        {"sesion_orden", t::kColumnaSesion, &CamposEntrada::sesion_orden},
        {"grupo", t::kColumnaGrupo, &CamposEntrada::grupo},
        {"curso", t::kColumnaCurso, &CamposEntrada::curso},
        {"contenido", t::kColumnaContenido, &CamposEntrada::contenido},
        {"docente", t::kColumnaDocente, &CamposEntrada::docente},
        {"aula", t::kColumnaAula, &CamposEntrada::aula},
        {"ocupacion", t::kColumnaOcupacion, &CamposEntrada::ocupacion},
    }};
    return kColumnas;
}

}  // namespace ph::revision
