// Findings on a slot: a teacher in two places at once, and a room that holds the classes
// of two or more teachers at once. A slot is a template, a day and a session; every entry
// counts, whatever its template, day or session, and whether or not they are known.
#include "common/texto.h"
#include "revision/franjas.h"
#include "revision/mensajes.h"
#include "revision/nombres.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>

namespace ph::revision {

namespace textos = mensajes::revision::hallazgos;

namespace {

// The entries that share a slot and a teacher or a room, in file order.
struct Coincidencia {
    std::vector<std::size_t> todas;       // every entry
    std::vector<std::size_t> distintas;   // the first of each set of exact repeats
    std::vector<std::uint32_t> docentes;  // distinct non-empty teachers, as met
};

// Groups the entries by slot and a second value (a teacher's or a room's number); keeps
// the order of each group's first entry.
class Agrupacion {
public:
    Coincidencia& De(std::uint32_t franja, std::uint32_t valor) {
        const std::uint64_t clave = (static_cast<std::uint64_t>(franja) << 32) | valor;
        const auto [it, nuevo] = lugar_.try_emplace(clave, grupos_.size());
        if (nuevo) grupos_.emplace_back();
        return grupos_[it->second];
    }
    const std::vector<Coincidencia>& Grupos() const { return grupos_; }

private:
    std::unordered_map<std::uint64_t, std::size_t> lugar_;
    std::vector<Coincidencia> grupos_;
};

// One joint class: no occupation among them, and one non-empty room or one subject for all.
bool ClaseConjunta(const Analisis& a, const std::vector<std::size_t>& entradas) {
    const Entrada& primera = a.horario[entradas.front()];
    bool mismaAula = !primera.aula.empty(), mismoContenido = true;
    for (const std::size_t i : entradas) {
        const Entrada& e = a.horario[i];
        if (e.tipo == TipoEntrada::Ocupacion) return false;
        mismaAula = mismaAula && e.aula == primera.aula;
        mismoContenido = mismoContenido && e.contenido == primera.contenido;
    }
    return mismaAula || mismoContenido;
}

// A finding on the slot of entry e, placed by its template, day and session.
Hallazgo EnFranja(ClaseHallazgo clase, const Entrada& e) {
    Hallazgo h;
    h.clase = clase;
    h.plantilla = e.plantilla;
    h.dia_semana = e.dia_semana;
    h.sesion_orden = e.sesion_orden;
    return h;
}

std::string Cuando(const Entrada& e) { return Rellenar(textos::kCuando, {e.plantilla, e.dia_semana, e.sesion_orden}); }

std::string QueHace(const Entrada& e) {
    if (e.tipo == TipoEntrada::Ocupacion) return Rellenar(textos::kQueHaceOcupacion, {e.ocupacion});
    return Rellenar(textos::kQueHaceGrupo, {e.grupo, e.contenido, e.aula});
}

void DocentesEnDosSitios(const Analisis& a, std::size_t p, std::vector<Hallazgo>& hallazgos,
                         std::vector<bool>& conHallazgo) {
    Agrupacion agrupacion;
    for (const std::size_t i : a.delHorario[p]) {
        if (a.horario[i].docente.empty()) continue;
        Coincidencia& c = agrupacion.De(a.franja[i], a.docente[i]);
        c.todas.push_back(i);
        // An exact repeat shares the slot and the teacher of the entry it repeats.
        if (!a.repetida[i]) c.distintas.push_back(i);
    }
    for (const Coincidencia& c : agrupacion.Grupos()) {
        if (c.distintas.size() < 2 || ClaseConjunta(a, c.distintas)) continue;
        const Entrada& e = a.horario[c.distintas.front()];
        Hallazgo h = EnFranja(ClaseHallazgo::DocenteEnDosSitios, e);
        h.docente = e.docente;
        h.detalle = Rellenar(textos::kDocenteEnDosSitios,
                             {CitarDocente(a.catalogo, e.docente), std::to_string(c.distintas.size()), Cuando(e)});
        for (std::size_t k = 0; k < c.distintas.size(); ++k)
            h.detalle += (k ? "; " : "") + QueHace(a.horario[c.distintas[k]]);
        h.detalle += ".";
        hallazgos.push_back(std::move(h));
        for (const std::size_t i : c.todas) conHallazgo[i] = true;
    }
}

constexpr std::size_t kListaCorta = 16;

void AulasEnDosSitios(const Analisis& a, std::size_t p, std::vector<Hallazgo>& hallazgos,
                      std::vector<bool>& conHallazgo) {
    Agrupacion agrupacion;
    // Each group's teachers counted so far, as group and teacher numbers together.
    std::unordered_set<std::uint64_t> contados;
    for (const std::size_t i : a.delHorario[p]) {
        const Entrada& e = a.horario[i];
        if (e.tipo != TipoEntrada::Grupo || e.aula.empty()) continue;
        Coincidencia& c = agrupacion.De(a.franja[i], a.aula[i]);
        c.todas.push_back(i);
        if (e.docente.empty()) continue;
        // A room holds few teachers at once: a short list is searched, a long one indexed.
        const std::uint32_t d = a.docente[i];
        const auto g = static_cast<std::uint64_t>(&c - agrupacion.Grupos().data());
        const bool nuevo = c.docentes.size() < kListaCorta
                               ? std::find(c.docentes.begin(), c.docentes.end(), d) == c.docentes.end()
                               : contados.insert((g << 32) | d).second;
        if (!nuevo) continue;
        c.docentes.push_back(d);
        // The list becomes indexed when it grows long: its teachers enter the index.
        if (c.docentes.size() == kListaCorta)
            for (const std::uint32_t x : c.docentes) contados.insert((g << 32) | x);
    }
    for (const Coincidencia& c : agrupacion.Grupos()) {
        if (c.docentes.size() < 2) continue;
        const Entrada& e = a.horario[c.todas.front()];
        Hallazgo h = EnFranja(ClaseHallazgo::AulaEnDosSitios, e);
        h.aula = e.aula;
        h.detalle = Rellenar(textos::kAulaEnDosSitios, {e.aula, Cuando(e), std::to_string(c.docentes.size())});
        // The teachers in the order met: the first entry of each.
        std::size_t k = 0;
        for (const std::size_t i : c.todas) {
            const Entrada& x = a.horario[i];
            if (x.docente.empty() || k == c.docentes.size() || a.docente[i] != c.docentes[k]) continue;
            h.detalle += (k++ ? ", " : "") + CitarDocente(a.catalogo, x.docente);
        }
        h.detalle += ".";
        hallazgos.push_back(std::move(h));
        for (const std::size_t i : c.todas) conHallazgo[i] = true;
    }
}

}  // namespace

void HallazgosDeFranjas(const Analisis& a, std::size_t plantilla, std::vector<Hallazgo>& hallazgos,
                        std::vector<bool>& conHallazgo) {
    DocentesEnDosSitios(a, plantilla, hallazgos, conHallazgo);
    AulasEnDosSitios(a, plantilla, hallazgos, conHallazgo);
}

}  // namespace ph::revision
