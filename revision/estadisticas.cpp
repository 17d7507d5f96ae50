// Each teacher's week in each template, over the entries on a valid day whether or not the
// template has their session: the distinct slots with a group entry, with an occupation
// entry and with any entry; the gaps; the days with an entry. A gap is, on one day, a
// session order of the template's sessions of that day that lies strictly between the
// teacher's lowest and highest numeric order of that day and that the teacher does not
// occupy; each order counts once.
#include "revision/estadisticas.h"
#include "revision/entradas.h"
#include "revision/horarios.h"

#include <array>
#include <unordered_set>

namespace ph::revision {

namespace {

// The template's numeric session orders of each day, distinct, comparable form.
using OrdenesPorDia = std::array<std::vector<std::string>, 7>;

OrdenesPorDia OrdenesDe(const Catalogo& c, const std::string& plantilla) {
    OrdenesPorDia r;
    std::array<std::unordered_set<std::string>, 7> vistos;
    for (const SesionCentro& s : c.SesionesDe(plantilla)) {
        const int d = IndiceDia(s.dia_semana);
        if (d < 0 || !EsOrdenNumerico(s.orden)) continue;
        const auto k = static_cast<std::size_t>(d);
        if (vistos[k].insert(s.orden).second) r[k].push_back(s.orden);
    }
    return r;
}

EstadisticaDocente Estadistica(const Analisis& a, const OrdenesPorDia& plantilla, const std::string& docente,
                               const std::vector<std::size_t>& entradas) {
    EstadisticaDocente est;
    est.docente = docente;
    est.nombre = a.catalogo.NombreDocente(docente);

    // Per day, the orders the teacher occupies: any entry, group entries, occupation entries.
    std::array<std::unordered_set<std::string>, 7> todas, grupo, ocupacion;
    for (const std::size_t i : entradas) {
        const Entrada& e = a.horario[i];
        const auto d = static_cast<std::size_t>(a.dia[i]);
        const std::string& o = a.orden[i];
        todas[d].insert(o);
        (e.tipo == TipoEntrada::Grupo ? grupo : ocupacion)[d].insert(o);
    }
    for (std::size_t d = 0; d < 7; ++d) {
        est.sesionesGrupo += grupo[d].size();
        est.sesionesOcupacion += ocupacion[d].size();
        est.sesiones += todas[d].size();
        if (todas[d].empty()) continue;
        ++est.dias;
        const std::string* menor = nullptr;
        const std::string* mayor = nullptr;
        for (const std::string& o : todas[d]) {
            if (!EsOrdenNumerico(o)) continue;
            if (!menor || OrdenAntes(o, *menor)) menor = &o;
            if (!mayor || OrdenAntes(*mayor, o)) mayor = &o;
        }
        if (!menor) continue;
        for (const std::string& o : plantilla[d])
            if (OrdenAntes(*menor, o) && OrdenAntes(o, *mayor) && !todas[d].count(o)) ++est.huecos;
    }
    return est;
}

}  // namespace

void CalcularEstadisticas(const Analisis& a, std::vector<EstadisticaDocente>& docentes) {
    for (std::size_t p = 0; p < a.plantillas.size(); ++p) {
        const OrdenesPorDia ordenes = OrdenesDe(a.catalogo, a.plantillas[p]);
        for (const auto& [docente, entradas] : EntradasPor(a, p, TipoHorario::Docente)) {
            docentes.push_back(Estadistica(a, ordenes, docente, entradas));
            docentes.back().plantilla = a.plantillas[p];
        }
    }
}

}  // namespace ph::revision
