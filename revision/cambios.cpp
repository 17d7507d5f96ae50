// The changes of the upload: the schedule's entries of a template against the timetable of
// that template that the centre file carries, as multisets. A group entry is keyed by day,
// session, group, course, subject, teacher and room; an occupation entry by day, session,
// teacher and occupation. Centre entries without day or session (ITACA's own exports may
// lack them) are matched afterwards, on the key without day and session, taking the
// schedule's remaining entries in file order. What is left of the schedule is added
// (alta), what is left of the centre file removed (baja).
#include "revision/analisis.h"
#include "revision/entradas.h"

#include <cstdint>
#include <unordered_map>
#include <utility>

namespace ph::revision {

namespace {

// The key without day and session.
std::string ClaveSinHueco(const Entrada& e) {
    std::string k = e.tipo == TipoEntrada::Grupo ? "g" : "o";
    auto mas = [&k](const std::string& v) {
        k += '\0';
        k += v;
    };
    if (e.tipo == TipoEntrada::Grupo) {
        mas(e.grupo);
        mas(e.curso);
        mas(e.contenido);
        mas(e.docente);
        mas(e.aula);
    } else {
        mas(e.docente);
        mas(e.ocupacion);
    }
    return k;
}

// Keys as numbers: equal texts, equal numbers.
class Numeros {
public:
    std::uint32_t De(const std::string& texto) {
        return numeros_.try_emplace(texto, static_cast<std::uint32_t>(numeros_.size())).first->second;
    }

private:
    std::unordered_map<std::string, std::uint32_t> numeros_;
};

// The schedule's entries of one key, in file order, taken from the front.
struct Cola {
    std::vector<std::size_t> entradas;
    std::size_t siguiente = 0;
};

// Takes the first entry of the key that no centre entry has matched yet.
long Tomar(std::unordered_map<std::uint64_t, Cola>& colas, std::uint64_t clave, const std::vector<bool>& emparejada) {
    const auto it = colas.find(clave);
    if (it == colas.end()) return -1;
    Cola& c = it->second;
    while (c.siguiente < c.entradas.size() && emparejada[c.entradas[c.siguiente]]) ++c.siguiente;
    if (c.siguiente == c.entradas.size()) return -1;
    return static_cast<long>(c.entradas[c.siguiente++]);
}

Cambio CambioDe(const Entrada& e, bool alta) {
    Cambio c;
    c.alta = alta;
    c.tipo = e.tipo;
    c.plantilla = e.plantilla;
    c.dia_semana = e.dia_semana;
    c.sesion_orden = e.sesion_orden;
    c.grupo = e.grupo;
    c.curso = e.curso;
    c.contenido = e.contenido;
    c.docente = e.docente;
    c.aula = e.aula;
    c.ocupacion = e.ocupacion;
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
    Numeros sinHuecoDe, huecoDe;
    auto claves = [&](const Entrada& e, const std::string& orden) {
        const std::uint64_t sin = sinHuecoDe.De(ClaveSinHueco(e));
        const std::uint64_t hueco = huecoDe.De(e.dia_semana + '\0' + orden);
        return std::pair<std::uint64_t, std::uint64_t>{(sin << 32) | hueco, sin};
    };
    for (std::size_t p = 0; p < a.plantillas.size(); ++p) {
        std::unordered_map<std::uint64_t, Cola> conHueco, sinHueco;
        for (const std::size_t i : a.delHorario[p]) {
            const auto [con, sin] = claves(a.horario[i], a.orden[i]);
            conHueco[con].entradas.push_back(i);
            sinHueco[sin].entradas.push_back(i);
        }
        // Centre entries with day and session first, then the others.
        for (const bool completas : {true, false}) {
            for (const std::size_t j : a.delCentro[p]) {
                const Entrada& e = a.centro[j];
                if (completas != (!e.dia_semana.empty() && !e.sesion_orden.empty())) continue;
                const auto [con, sin] = claves(e, OrdenComparable(e.sesion_orden));
                const long i = Tomar(completas ? conHueco : sinHueco, completas ? con : sin, emparejada);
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
                                         [&c](const std::string& k) {
                                             const long i = c.Docente(k);
                                             return i < 0 ? std::string() : c.Docentes()[static_cast<std::size_t>(i)].nombre;
                                         });
    r.cambiosPorGrupo = grupos.Filas([&c](const std::string& k) { return c.Grupo(k); },
                                     [&c](const std::string& k) {
                                         const long i = c.Grupo(k);
                                         return i < 0 ? std::string() : c.Grupos()[static_cast<std::size_t>(i)].nombre;
                                     });
}

}  // namespace ph::revision
