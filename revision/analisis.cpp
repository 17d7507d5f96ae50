// What the parts of the review share, worked out once for every schedule entry.
#include "revision/analisis.h"

#include "revision/entradas.h"

#include <unordered_map>
#include <unordered_set>

namespace ph::revision {

// The place of each template is the order in which the schedule first names it. For templates A,
// B, A in horario, A gets 0 and B gets 1, and delHorario becomes {{0, 2}, {1}}.
Analisis::Analisis(const Catalogo& c, std::vector<Entrada> enHorario, std::vector<Entrada> enCentro)
    : catalogo(c), horario(std::move(enHorario)), centro(std::move(enCentro)) {
    std::unordered_map<std::string, std::size_t> lugar;
    for (std::size_t i = 0; i < horario.size(); ++i) {
        const auto [it, nueva] = lugar.try_emplace(horario[i].plantilla, plantillas.size());
        if (nueva) {
            plantillas.push_back(horario[i].plantilla);
            delHorario.emplace_back();
        }
        delHorario[it->second].push_back(i);
    }
    // Only the reviewed templates' part of the centre file's timetable is compared.
    delCentro.resize(plantillas.size());
    // Centre entries whose template no schedule entry names find no place in lugar and are left
    // out of every delCentro list.
    for (std::size_t j = 0; j < centro.size(); ++j)
        if (const auto it = lugar.find(centro[j].plantilla); it != lugar.end()) delCentro[it->second].push_back(j);

    std::unordered_map<std::string, std::uint32_t> franjas, valores;
    // Gives each text the next free number on its first sight. Teachers and rooms share the
    // valores map, so the same text gets the same number in docente and aula, while slots are
    // numbered apart in franjas.
    auto numero = [](std::unordered_map<std::string, std::uint32_t>& m, const std::string& v) {
        return m.try_emplace(v, static_cast<std::uint32_t>(m.size())).first->second;
    };
    std::unordered_set<EntradaCompleta, HashCompleta, IgualCompleta> vistas;
    const std::size_t n = horario.size();
    // The reserves matter beyond speed: vistas keeps &orden.back(), and because orden never grows
    // past n it never reallocates, so those pointers stay valid.
    orden.reserve(n);
    dia.reserve(n);
    franja.reserve(n);
    docente.reserve(n);
    aula.reserve(n);
    repetida.reserve(n);
    vistas.reserve(n);
    for (const Entrada& e : horario) {
        orden.push_back(OrdenComparable(e.sesion_orden));
        dia.push_back(IndiceDia(e.dia_semana));
        franja.push_back(numero(franjas, ClaveFranja(e)));
        docente.push_back(numero(valores, e.docente));
        aula.push_back(numero(valores, e.aula));
        // The insert fails only when an equal entry is already in the set, so the first of each
        // group of equal entries is unmarked and every later one is marked.
        repetida.push_back(!vistas.insert({&e, &orden.back()}).second);
    }
}

}  // namespace ph::revision
