#pragma once
// What the parts of the review share: both files' entries, the centre file's indexes and
// the templates reviewed, each with its own entries.
#include "revision/catalogo.h"
#include "revision/revision.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace ph::revision {

struct Analisis {
    Analisis(const Catalogo& c, std::vector<Entrada> enHorario, std::vector<Entrada> enCentro);

    const Catalogo& catalogo;
    std::vector<Entrada> horario;  // the schedule file's entries (groups, then occupations)
    std::vector<Entrada> centro;   // the centre file's own timetable, likewise
    // Every template the schedule's entries name, in order of first appearance, and for
    // each the places of its entries in horario and in centro, in file order.
    std::vector<std::string> plantillas;
    std::vector<std::vector<std::size_t>> delHorario;
    std::vector<std::vector<std::size_t>> delCentro;

    // For each schedule entry, worked out once: its session order in comparable form; its
    // day's column (IndiceDia, -1 for a day that is not valid); its slot, teacher and room
    // as small numbers (equal values, equal numbers; the empty
    // value has its own); whether it repeats an earlier entry exactly (equal in every
    // attribute of its kind).
    std::vector<std::string> orden;
    std::vector<int> dia;
    std::vector<std::uint32_t> hueco, docente, aula;
    std::vector<bool> repetida;
};

// Findings, in the order of revision/orden.h. conHallazgo[i] tells whether a finding lies
// on schedule entry i (its own, or one of a slot it takes part in or meets).
void BuscarHallazgos(const Analisis& a, std::vector<Hallazgo>& hallazgos, std::vector<bool>& conHallazgo);

// The changes of the upload and their counts per teacher and per group.
void CalcularCambios(const Analisis& a, Revision& r);

// The timetables of every group, teacher and room of each template, and each teacher's
// statistics.
void ConstruirHorarios(const Analisis& a, const std::vector<bool>& conHallazgo, std::vector<Horario>& horarios);
void CalcularEstadisticas(const Analisis& a, std::vector<EstadisticaDocente>& docentes);

// The entries on a valid day of each group (group entries), teacher (every entry with
// a teacher) or room (group entries with a room) of one template, in the order of
// OrdenarClaves; empty codes have none.
std::vector<std::pair<std::string, std::vector<std::size_t>>> EntradasPor(const Analisis& a, std::size_t plantilla,
                                                                          TipoHorario tipo);

// The order in which teachers, groups and rooms are listed: those of the centre file in
// its order (place, from the Catalogo lookups), then the unknown ones in the order they
// were met. Orders the keys in place; lugar(clave) gives the place or -1.
template <class Lugar>
void OrdenarClaves(std::vector<std::string>& claves, Lugar lugar);

// A teacher's documento with the name the centre file gives: «X» (name), or «X» alone.
std::string CitarDocente(const Catalogo& c, const std::string& documento);

}  // namespace ph::revision

#include <algorithm>

template <class Lugar>
void ph::revision::OrdenarClaves(std::vector<std::string>& claves, Lugar lugar) {
    std::vector<std::pair<std::pair<long, std::size_t>, std::string>> orden;
    orden.reserve(claves.size());
    for (std::size_t i = 0; i < claves.size(); ++i) {
        const long l = lugar(claves[i]);
        // Known keys by their place; unknown ones after every known one, as met.
        orden.push_back({{l < 0 ? 1 : 0, l < 0 ? i : static_cast<std::size_t>(l)}, std::move(claves[i])});
    }
    std::sort(orden.begin(), orden.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    for (std::size_t i = 0; i < claves.size(); ++i) claves[i] = std::move(orden[i].second);
}
