// Findings on one entry at a time: what ITACA cannot place as it stands, and the entries
// without a room or with other times than their session's. Teachers without timetable.
#include "revision/hallazgos.h"

#include "revision/entradas.h"

#include <unordered_set>

namespace ph::revision {

std::string Citar(const std::string& valor) { return "«" + valor + "»"; }

std::string CitarDocente(const Catalogo& c, const std::string& documento) {
    const long i = c.Docente(documento);
    if (i < 0) return Citar(documento);
    return Citar(documento) + " (" + c.Docentes()[static_cast<std::size_t>(i)].nombre + ")";
}

std::string DescribirEntrada(const Entrada& e) {
    const std::string cuando = ", día " + Citar(e.dia_semana) + ", sesión " + Citar(e.sesion_orden);
    if (e.tipo == TipoEntrada::Ocupacion)
        return "La entrada de la ocupación " + Citar(e.ocupacion) + " del docente " + Citar(e.docente) + cuando;
    return "La entrada del grupo " + Citar(e.grupo) + " con el contenido " + Citar(e.contenido) + cuando;
}

Hallazgo HallazgoDeEntrada(ClaseHallazgo clase, const Entrada& e, const std::string& detalle) {
    Hallazgo h;
    h.clase = clase;
    h.plantilla = e.plantilla;
    h.dia_semana = e.dia_semana;
    h.sesion_orden = e.sesion_orden;
    h.grupo = e.grupo;
    h.curso = e.curso;
    h.contenido = e.contenido;
    h.docente = e.docente;
    h.aula = e.aula;
    h.ocupacion = e.ocupacion;
    h.detalle = detalle;
    return h;
}

namespace {

// The findings of one entry, in the order of the classes.
void HallazgosDe(const Catalogo& c, const Entrada& e, const std::string& orden, bool diaValido, bool repetida,
                 std::vector<Hallazgo>& hallazgos) {
    // The entry's description is made only for an entry with findings.
    std::string quien;
    auto anotar = [&](ClaseHallazgo clase, const std::string& motivo) {
        if (quien.empty()) quien = DescribirEntrada(e) + ": ";
        hallazgos.push_back(HallazgoDeEntrada(clase, e, quien + motivo));
    };
    const bool grupo = e.tipo == TipoEntrada::Grupo;

    const bool plantillaConocida = c.EsPlantilla(e.plantilla);
    if (!plantillaConocida)
        anotar(ClaseHallazgo::PlantillaDesconocida,
               "la plantilla " + Citar(e.plantilla) + " no es ninguna plantilla horaria del archivo de centro.");
    if (!diaValido)
        anotar(ClaseHallazgo::DiaNoValido,
               "el día " + Citar(e.dia_semana) + " no es ninguno de L, M, X, J, V, S y D.");
    // An unknown template or day has no sessions to compare with.
    const SesionCentro* sesion = nullptr;
    if (plantillaConocida && diaValido) {
        sesion = c.Sesion(e.plantilla, e.dia_semana, orden);
        if (!sesion)
            anotar(ClaseHallazgo::SesionFueraDePlantilla,
                   "la plantilla " + Citar(e.plantilla) + " no tiene la sesión " + Citar(e.sesion_orden) +
                       " el día " + Citar(e.dia_semana) + ".");
    }
    if (e.docente.empty())
        anotar(ClaseHallazgo::DocenteVacio, "no tiene docente.");
    else if (c.Docente(e.docente) < 0)
        anotar(ClaseHallazgo::DocenteDesconocido,
               "el docente " + Citar(e.docente) + " no está entre los docentes del archivo de centro.");
    if (grupo) {
        if (c.Grupo(e.grupo) < 0)
            anotar(ClaseHallazgo::GrupoDesconocido,
                   "el grupo " + Citar(e.grupo) + " no está entre los grupos del archivo de centro.");
        else if (!c.CursoDelGrupo(e.grupo, e.curso))
            anotar(ClaseHallazgo::CursoNoEsDelGrupo,
                   "el archivo de centro no une el grupo " + Citar(e.grupo) + " con el curso " + Citar(e.curso) + ".");
        if (!c.EsContenido(e.contenido, e.curso))
            anotar(ClaseHallazgo::ContenidoDesconocido,
                   "el archivo de centro no tiene el contenido " + Citar(e.contenido) + " en el curso " +
                       Citar(e.curso) + ".");
        if (!e.aula.empty() && c.Aula(e.aula) < 0)
            anotar(ClaseHallazgo::AulaDesconocida,
                   "el aula " + Citar(e.aula) + " no está entre las aulas del archivo de centro.");
    } else if (!c.EsOcupacion(e.ocupacion)) {
        anotar(ClaseHallazgo::OcupacionDesconocida,
               "la ocupación " + Citar(e.ocupacion) + " no está entre las ocupaciones del archivo de centro.");
    }
    if (repetida)
        anotar(ClaseHallazgo::EntradaRepetida, "repite exactamente una entrada anterior del archivo de horarios.");
    if (grupo && e.aula.empty()) anotar(ClaseHallazgo::AulaVacia, "no tiene aula.");
    if (sesion && (sesion->hora_desde != e.hora_desde || sesion->hora_hasta != e.hora_hasta))
        anotar(ClaseHallazgo::HorasDistintas,
               "va de " + Citar(e.hora_desde) + " a " + Citar(e.hora_hasta) + ", y la sesión de la plantilla de " +
                   Citar(sesion->hora_desde) + " a " + Citar(sesion->hora_hasta) + ".");
}

// Teachers with entries of the template in the centre file's timetable and none of it in
// the schedule, in the order of their first entry in the centre file.
void SinHorario(const Analisis& a, std::size_t p, std::vector<Hallazgo>& hallazgos) {
    std::unordered_set<std::string> conEntradas;
    for (const std::size_t i : a.delHorario[p]) conEntradas.insert(a.horario[i].docente);
    std::unordered_set<std::string> vistos;
    for (const std::size_t i : a.delCentro[p]) {
        const std::string& d = a.centro[i].docente;
        if (d.empty() || conEntradas.count(d) || !vistos.insert(d).second) continue;
        Hallazgo h;
        h.clase = ClaseHallazgo::DocenteSinHorario;
        h.plantilla = a.plantillas[p];
        h.docente = d;
        h.detalle = "El docente " + CitarDocente(a.catalogo, d) + " tiene horario de la plantilla " +
                    Citar(h.plantilla) + " en el archivo de centro y ninguna entrada de esa plantilla en el " +
                    "archivo de horarios.";
        hallazgos.push_back(std::move(h));
    }
}

}  // namespace

void HallazgosDeEntradas(const Analisis& a, std::size_t plantilla, std::vector<Hallazgo>& hallazgos,
                         std::vector<bool>& conHallazgo) {
    for (const std::size_t i : a.delHorario[plantilla]) {
        const std::size_t antes = hallazgos.size();
        HallazgosDe(a.catalogo, a.horario[i], a.orden[i], a.dia[i] >= 0, a.repetida[i], hallazgos);
        if (hallazgos.size() > antes) conHallazgo[i] = true;
    }
}

void BuscarHallazgos(const Analisis& a, std::vector<Hallazgo>& hallazgos, std::vector<bool>& conHallazgo) {
    conHallazgo.assign(a.horario.size(), false);
    for (std::size_t p = 0; p < a.plantillas.size(); ++p) {
        HallazgosDeEntradas(a, p, hallazgos, conHallazgo);
        HallazgosDeHuecos(a, p, hallazgos, conHallazgo);
        SinHorario(a, p, hallazgos);
    }
}

}  // namespace ph::revision
