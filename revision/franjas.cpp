// Findings on a slot: a teacher in two places at once, and a room that holds the classes
// of two or more teachers at once. A slot is a template, a day and a session; every entry
// counts, whatever its template, day or session, and whether or not they are known. Two
// entries are at once when they meet (revision/choques.h): in the same slot, or by the
// clock on the same day across templates and sessions.
#include "revision/franjas.h"

#include "common/texto.h"
#include "revision/choques.h"
#include "revision/mensajes.h"
#include "revision/nombres.h"

#include <cstdint>

namespace ph::revision {

namespace textos = mensajes::revision::hallazgos;

namespace {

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

// Where and when an entry is, for an entry that meets by the clock.
std::string DondeYCuando(const Entrada& e, const Intervalo& f) {
    if (!f.Tiene()) return Rellenar(textos::kSinHora, {e.plantilla, e.sesion_orden});
    return Rellenar(textos::kFranja, {e.plantilla, e.sesion_orden, HoraDe(f.desde), HoraDe(f.hasta)});
}

bool ConDocente(const Entrada& e) { return !e.docente.empty(); }
bool DeGrupoConAula(const Entrada& e) { return e.tipo == TipoEntrada::Grupo && !e.aula.empty(); }

void DocentesEnDosSitios(const Analisis& a, const std::vector<Intervalo>& intervalos, std::vector<Hallazgo>& hallazgos,
                         std::vector<bool>& conHallazgo) {
    std::vector<std::size_t> distintas;
    for (const Reunion& r : Reuniones(a, intervalos, a.docente, ConDocente)) {
        // An exact repeat meets what the entry it repeats meets.
        distintas.clear();
        for (const std::size_t i : r.Todas())
            if (!a.repetida[i]) distintas.push_back(i);
        if (distintas.size() < 2 || ClaseConjunta(a, distintas)) continue;
        // The slot's first entry is never a repeat: what it would repeat comes earlier.
        const Entrada& e = a.horario[r.deLaFranja.front()];
        const bool porReloj = r.PorReloj();
        Hallazgo h = EnFranja(ClaseHallazgo::DocenteEnDosSitios, e);
        h.docente = e.docente;
        h.detalle = Rellenar(textos::kDocenteEnDosSitios,
                             {CitarDocente(a.catalogo, e.docente), std::to_string(distintas.size()), Cuando(e)});
        for (std::size_t k = 0; k < distintas.size(); ++k) {
            const std::size_t i = distintas[k];
            h.detalle += (k ? "; " : "") + QueHace(a.horario[i]);
            if (porReloj) h.detalle += DondeYCuando(a.horario[i], intervalos[i]);
        }
        h.detalle += ".";
        hallazgos.push_back(std::move(h));
        for (const std::size_t i : r.Todas()) conHallazgo[i] = true;
    }
}

void AulasEnDosSitios(const Analisis& a, const std::vector<Intervalo>& intervalos, std::vector<Hallazgo>& hallazgos,
                      std::vector<bool>& conHallazgo) {
    // Which slot last counted each teacher (by number): each counts once per slot.
    std::vector<std::size_t> contado;
    std::vector<std::size_t> primeras;  // the first entry of each teacher, as met
    std::size_t k = 0;
    for (const Reunion& r : Reuniones(a, intervalos, a.aula, DeGrupoConAula)) {
        ++k;
        primeras.clear();
        for (const std::size_t i : r.Todas()) {
            if (a.horario[i].docente.empty()) continue;
            const std::uint32_t d = a.docente[i];
            if (d >= contado.size()) contado.resize(d + 1, 0);
            if (contado[d] == k) continue;
            contado[d] = k;
            primeras.push_back(i);
        }
        if (primeras.size() < 2) continue;
        const Entrada& e = a.horario[r.deLaFranja.front()];
        Hallazgo h = EnFranja(ClaseHallazgo::AulaEnDosSitios, e);
        h.aula = e.aula;
        h.detalle = Rellenar(textos::kAulaEnDosSitios, {e.aula, Cuando(e), std::to_string(primeras.size())});
        if (!r.PorReloj()) {
            // Within the slot: the teachers in the order met.
            for (std::size_t j = 0; j < primeras.size(); ++j)
                h.detalle += (j ? ", " : "") + CitarDocente(a.catalogo, a.horario[primeras[j]].docente);
        } else {
            // Across slots: every distinct class with a teacher, where and when it is.
            bool primera = true;
            for (const std::size_t i : r.Todas()) {
                const Entrada& x = a.horario[i];
                if (x.docente.empty() || a.repetida[i]) continue;
                h.detalle +=
                    (primera ? "" : "; ") +
                    Rellenar(textos::kClaseDeDocente, {CitarDocente(a.catalogo, x.docente), x.grupo, x.contenido}) +
                    DondeYCuando(x, intervalos[i]);
                primera = false;
            }
        }
        h.detalle += ".";
        hallazgos.push_back(std::move(h));
        for (const std::size_t i : r.Todas()) conHallazgo[i] = true;
    }
}

}  // namespace

void HallazgosDeFranjas(const Analisis& a, std::vector<Hallazgo>& hallazgos, std::vector<bool>& conHallazgo) {
    const std::vector<Intervalo> intervalos = Intervalos(a);
    DocentesEnDosSitios(a, intervalos, hallazgos, conHallazgo);
    AulasEnDosSitios(a, intervalos, hallazgos, conHallazgo);
}

}  // namespace ph::revision
