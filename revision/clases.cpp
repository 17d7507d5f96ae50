// The classes of finding: their stable names and severities.
#include "revision/revision.h"

namespace ph::revision {

const std::vector<ClaseHallazgo>& TodasClases() {
    static const std::vector<ClaseHallazgo> todas = {
        ClaseHallazgo::PlantillaDesconocida, ClaseHallazgo::DiaNoValido,         ClaseHallazgo::SesionFueraDePlantilla,
        ClaseHallazgo::DocenteVacio,         ClaseHallazgo::DocenteDesconocido,  ClaseHallazgo::GrupoDesconocido,
        ClaseHallazgo::CursoNoEsDelGrupo,    ClaseHallazgo::ContenidoDesconocido, ClaseHallazgo::AulaDesconocida,
        ClaseHallazgo::OcupacionDesconocida, ClaseHallazgo::EntradaRepetida,     ClaseHallazgo::AulaVacia,
        ClaseHallazgo::HorasDistintas,       ClaseHallazgo::DocenteEnDosSitios,  ClaseHallazgo::AulaEnDosSitios,
        ClaseHallazgo::DocenteSinHorario,
    };
    return todas;
}

const char* NombreClase(ClaseHallazgo c) {
    switch (c) {
    case ClaseHallazgo::PlantillaDesconocida: return "plantilla_desconocida";
    case ClaseHallazgo::DiaNoValido: return "dia_no_valido";
    case ClaseHallazgo::SesionFueraDePlantilla: return "sesion_fuera_de_plantilla";
    case ClaseHallazgo::DocenteVacio: return "docente_vacio";
    case ClaseHallazgo::DocenteDesconocido: return "docente_desconocido";
    case ClaseHallazgo::GrupoDesconocido: return "grupo_desconocido";
    case ClaseHallazgo::CursoNoEsDelGrupo: return "curso_no_es_del_grupo";
    case ClaseHallazgo::ContenidoDesconocido: return "contenido_desconocido";
    case ClaseHallazgo::AulaDesconocida: return "aula_desconocida";
    case ClaseHallazgo::OcupacionDesconocida: return "ocupacion_desconocida";
    case ClaseHallazgo::EntradaRepetida: return "entrada_repetida";
    case ClaseHallazgo::AulaVacia: return "aula_vacia";
    case ClaseHallazgo::HorasDistintas: return "horas_distintas";
    case ClaseHallazgo::DocenteEnDosSitios: return "docente_en_dos_sitios";
    case ClaseHallazgo::AulaEnDosSitios: return "aula_en_dos_sitios";
    case ClaseHallazgo::DocenteSinHorario: return "docente_sin_horario";
    }
    return "";
}

Gravedad GravedadDe(ClaseHallazgo c) {
    switch (c) {
    case ClaseHallazgo::AulaVacia:
    case ClaseHallazgo::HorasDistintas:
    case ClaseHallazgo::DocenteEnDosSitios:
    case ClaseHallazgo::AulaEnDosSitios:
    case ClaseHallazgo::DocenteSinHorario: return Gravedad::Aviso;
    default: return Gravedad::Error;
    }
}

const char* NombreGravedad(Gravedad g) { return g == Gravedad::Error ? "error" : "aviso"; }

}  // namespace ph::revision
