// The changes of the upload: the schedule's entries of a template against the timetable of
// that template that the centre file carries, as multisets. A group entry is keyed by day,
// session, group, course, subject, teacher and room; an occupation entry by day, session,
// teacher and occupation. Centre entries without day or session (ITACA's own exports may
// lack them) are matched afterwards, on the key without day and session, taking the
// schedule's remaining entries in file order. What is left of the schedule is added
// (alta), what is left of the centre file removed (baja).
#include "revision/cambios.h"
#include "revision/entradas.h"

#include <cstdint>
#include <unordered_map>
#include <utility>

namespace ph::revision {

namespace {

// The key without day and session, compared field by field: group entries on group,
// course, subject, teacher and room; occupation entries on teacher and occupation.
struct HashSinFranja {
    std::size_t operator()(const Entrada* e) const {
        std::size_t h = MezclarHash(e->tipo == TipoEntrada::Grupo ? 1 : 2, e->docente);
        if (e->tipo == TipoEntrada::Ocupacion) return MezclarHash(h, e->ocupacion);
        for (const std::string* v : {&e->grupo, &e->curso, &e->contenido, &e->aula}) h = MezclarHash(h, *v);
        return h;
    }
};
struct IgualSinFranja {
    bool operator()(const Entrada* a, const Entrada* b) const {
        if (a->tipo != b->tipo || a->docente != b->docente) return false;
        if (a->tipo == TipoEntrada::Ocupacion) return a->ocupacion == b->ocupacion;
        return a->grupo == b->grupo && a->curso == b->curso && a->contenido == b->contenido && a->aula == b->aula;
    }
};

// Keys as numbers: equal texts, equal numbers.
class Numeros {
public:
    std::uint32_t De(const std::string& texto) {
        return numeros_.try_emplace(texto, static_cast<std::uint32_t>(numeros_.size())).first->second;
    }

private:
    std::unordered_map<std::string, std::uint32_t> numeros_;
};

// The schedule's entries of each key, in file order, chained through siguiente; taken
// from the front.
constexpr std::size_t kNinguna = static_cast<std::size_t>(-1);
struct Cadena {
    std::size_t primera = kNinguna;
    std::size_t ultima = kNinguna;
};
class Cadenas {
public:
    // siguiente has a place for every schedule entry; every entry belongs to one template,
    // so the chains of one template never reach the entries of another, and the array
    // serves them all.
    explicit Cadenas(std::vector<std::size_t>& siguiente) : siguiente_(siguiente) {}
    void Anadir(std::uint64_t clave, std::size_t i) {
        auto [it, nueva] = cadenas_.try_emplace(clave);
        if (nueva) it->second.primera = i;
        else siguiente_[it->second.ultima] = i;
        it->second.ultima = i;
    }
    // Takes the first entry of the key that no centre entry has matched yet.
    long Tomar(std::uint64_t clave, const std::vector<bool>& emparejada) {
        const auto it = cadenas_.find(clave);
        if (it == cadenas_.end()) return -1;
        std::size_t& p = it->second.primera;
        while (p != kNinguna && emparejada[p]) p = siguiente_[p];
        if (p == kNinguna) return -1;
        const std::size_t i = p;
        p = siguiente_[p];
        return static_cast<long>(i);
    }

private:
    std::unordered_map<std::uint64_t, Cadena> cadenas_;
    std::vector<std::size_t>& siguiente_;
};

Cambio CambioDe(const Entrada& e, bool alta) {
    Cambio c;
    static_cast<CamposEntrada&>(c) = e;
    c.alta = alta;
    c.tipo = e.tipo;
    return c;
}

// The counts of one teacher or one group, as their entries are met.
class Recuento {
public:
    CambiosDe& De(const std::string& clave) {
        const auto [it, nuevo] = lugar_.try_emplace(clave, lista_.size());
        if (nuevo) {
            lista_.emplace_back();
            lista_.back().clave = clave;
        }
        return lista_[it->second];
    }
    // The rows in the centre file's order of teachers or groups (lugar), then the others.
    template <class Lugar, class Nombre>
    std::vector<CambiosDe> Filas(Lugar lugar, Nombre nombre) {
        std::vector<std::string> claves;
        for (const CambiosDe& c : lista_) claves.push_back(c.clave);
        OrdenarClaves(claves, lugar);
        std::vector<CambiosDe> filas;
        for (const std::string& k : claves) {
            filas.push_back(std::move(lista_[lugar_.at(k)]));
            filas.back().nombre = nombre(k);
        }
        return filas;
    }

private:
    std::unordered_map<std::string, std::size_t> lugar_;
    std::vector<CambiosDe> lista_;
};

}  // namespace

void CalcularCambios(const Analisis& a, Revision& r) {
    Recuento docentes, grupos;
    auto contar = [&](const Entrada& e, long cambio) {
        for (CambiosDe* c : {&docentes.De(e.docente), e.tipo == TipoEntrada::Grupo ? &grupos.De(e.grupo) : nullptr}) {
            if (!c) continue;
            if (cambio < 0) {
                ++c->sinCambio;
                continue;
            }
            ++(r.cambios[static_cast<std::size_t>(cambio)].alta ? c->altas : c->bajas);
            c->cambios.push_back(static_cast<std::size_t>(cambio));
        }
    };

    // Every entry belongs to one template: the marks need no clearing between templates.
    std::vector<bool> emparejada(a.horario.size(), false);
    std::vector<bool> quedan(a.centro.size(), false);
    // A key with day and session is the number of the key without them and that of the
    // day and session together.
    std::unordered_map<const Entrada*, std::uint32_t, HashSinFranja, IgualSinFranja> sinFranjaDe;
    Numeros franjaDe;
    auto claves = [&](const Entrada& e, const std::string& orden) {
        const std::uint64_t sin =
            sinFranjaDe.try_emplace(&e, static_cast<std::uint32_t>(sinFranjaDe.size())).first->second;
        const std::uint64_t franja = franjaDe.De(e.dia_semana + '\0' + orden);
        return std::pair<std::uint64_t, std::uint64_t>{(sin << 32) | franja, sin};
    };
    std::vector<std::size_t> siguienteCon(a.horario.size(), kNinguna), siguienteSin(a.horario.size(), kNinguna);
    for (std::size_t p = 0; p < a.plantillas.size(); ++p) {
        // Each template's keys apart, in maps as large as its own entries.
        Cadenas conFranja(siguienteCon), sinFranja(siguienteSin);
        for (const std::size_t i : a.delHorario[p]) {
            const auto [con, sin] = claves(a.horario[i], a.orden[i]);
            conFranja.Anadir(con, i);
            sinFranja.Anadir(sin, i);
        }
        // Centre entries with day and session first, then the others.
        for (const bool completas : {true, false}) {
            for (const std::size_t j : a.delCentro[p]) {
                const Entrada& e = a.centro[j];
                if (completas != (!e.dia_semana.empty() && !e.sesion_orden.empty())) continue;
                const auto [con, sin] = claves(e, OrdenComparable(e.sesion_orden));
                const long i = (completas ? conFranja : sinFranja).Tomar(completas ? con : sin, emparejada);
                if (i < 0) {
                    quedan[j] = true;
                    continue;
                }
                emparejada[static_cast<std::size_t>(i)] = true;
                contar(e, -1);
            }
        }
        for (const std::size_t i : a.delHorario[p]) {
            if (emparejada[i]) continue;
            r.cambios.push_back(CambioDe(a.horario[i], true));
            contar(a.horario[i], static_cast<long>(r.cambios.size() - 1));
        }
        for (const std::size_t j : a.delCentro[p]) {
            if (!quedan[j]) continue;
            r.cambios.push_back(CambioDe(a.centro[j], false));
            contar(a.centro[j], static_cast<long>(r.cambios.size() - 1));
        }
    }

    const Catalogo& c = a.catalogo;
    r.cambiosPorDocente = docentes.Filas([&c](const std::string& k) { return c.Docente(k); },
                                         [&c](const std::string& k) { return c.NombreDocente(k); });
    r.cambiosPorGrupo = grupos.Filas([&c](const std::string& k) { return c.Grupo(k); },
                                     [&c](const std::string& k) {
                                         const long i = c.Grupo(k);
                                         return i < 0 ? std::string() : c.Grupos()[static_cast<std::size_t>(i)].nombre;
                                     });
}

}  // namespace ph::revision
