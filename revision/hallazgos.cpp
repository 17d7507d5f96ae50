// Findings on one entry at a time: what ITACA cannot place as it stands, and the entries
// without a room or with other times than their session's. Teachers without timetable.
#include "revision/hallazgos.h"

#include "common/texto.h"
#include "revision/franjas.h"
#include "revision/mensajes.h"
#include "revision/nombres.h"
#include "revision/orden.h"

#include <unordered_set>

namespace ph::revision {

namespace textos = mensajes::revision::hallazgos;

std::string DescribirEntrada(const Entrada& e) {
    if (e.tipo == TipoEntrada::Ocupacion)
        return Rellenar(textos::kEntradaOcupacion, {e.ocupacion, e.docente, e.dia_semana, e.sesion_orden});
    return Rellenar(textos::kEntradaGrupo, {e.grupo, e.contenido, e.dia_semana, e.sesion_orden});
}

Hallazgo HallazgoDeEntrada(ClaseHallazgo clase, const Entrada& e, const std::string& detalle) {
    Hallazgo h;
    static_cast<CamposEntrada&>(h) = e;
    h.clase = clase;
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
        anotar(ClaseHallazgo::PlantillaDesconocida, Rellenar(textos::kPlantillaDesconocida, {e.plantilla}));
    if (!diaValido) anotar(ClaseHallazgo::DiaNoValido, Rellenar(textos::kDiaNoValido, {e.dia_semana}));
    // An unknown template or day has no sessions to compare with.
    const SesionCentro* sesion = nullptr;
    if (plantillaConocida && diaValido) {
        sesion = c.Sesion(e.plantilla, e.dia_semana, orden);
        if (!sesion)
            anotar(ClaseHallazgo::SesionFueraDePlantilla,
                   Rellenar(textos::kSesionFueraDePlantilla, {e.plantilla, e.sesion_orden, e.dia_semana}));
    }
    if (e.docente.empty()) anotar(ClaseHallazgo::DocenteVacio, std::string(textos::kDocenteVacio));
    else if (c.Docente(e.docente) < 0)
        anotar(ClaseHallazgo::DocenteDesconocido, Rellenar(textos::kDocenteDesconocido, {e.docente}));
    if (grupo) {
        if (c.Grupo(e.grupo) < 0)
            anotar(ClaseHallazgo::GrupoDesconocido, Rellenar(textos::kGrupoDesconocido, {e.grupo}));
        else if (!c.CursoDelGrupo(e.grupo, e.curso))
            anotar(ClaseHallazgo::CursoNoEsDelGrupo, Rellenar(textos::kCursoNoEsDelGrupo, {e.grupo, e.curso}));
        if (!c.EsContenido(e.contenido, e.curso))
            anotar(ClaseHallazgo::ContenidoDesconocido,
                   Rellenar(textos::kContenidoDesconocido, {e.contenido, e.curso}));
        if (!e.aula.empty() && c.Aula(e.aula) < 0)
            anotar(ClaseHallazgo::AulaDesconocida, Rellenar(textos::kAulaDesconocida, {e.aula}));
    } else if (!c.EsOcupacion(e.ocupacion)) {
        anotar(ClaseHallazgo::OcupacionDesconocida, Rellenar(textos::kOcupacionDesconocida, {e.ocupacion}));
    }
    if (repetida) anotar(ClaseHallazgo::EntradaRepetida, std::string(textos::kEntradaRepetida));
    if (grupo && e.aula.empty()) anotar(ClaseHallazgo::AulaVacia, std::string(textos::kAulaVacia));
    if (sesion && (sesion->hora_desde != e.hora_desde || sesion->hora_hasta != e.hora_hasta))
        anotar(ClaseHallazgo::HorasDistintas,
               Rellenar(textos::kHorasDistintas, {e.hora_desde, e.hora_hasta, sesion->hora_desde, sesion->hora_hasta}));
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
        h.detalle = Rellenar(textos::kDocenteSinHorario, {CitarDocente(a.catalogo, d), h.plantilla});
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
        SinHorario(a, p, hallazgos);
    }
    // Entries of different templates meet by the clock: every template at once.
    HallazgosDeFranjas(a, hallazgos, conHallazgo);
    // Every output lists them in this one order.
    OrdenarHallazgos(hallazgos);
}

}  // namespace ph::revision
