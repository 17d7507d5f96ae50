#pragma once
// When two entries of the schedule meet: they share a slot (template, day and session, on
// any day), or they fall on the same valid day and their times overlap, whatever their
// templates or sessions. A school whose templates ring at different times (a vocational
// template beside the secondary one) or whose template has overlapping sessions has
// classes that meet without sharing a slot.
#include "revision/analisis.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace ph::revision {

// The minutes since midnight of a time written HH:MM (two digits, a colon, two digits,
// 00:00 to 23:59), or -1 for any other text.
int MinutosDe(const std::string& hora);
// A number of minutes since midnight written HH:MM.
std::string HoraDe(int minutos);

// An entry's time: the times of its session in the centre file (the session its hours are
// compared with: same template, day and session), or its own times when the centre file
// has no such session. It has none when either time does not read as HH:MM, or when the
// start is not before the end.
struct Intervalo {
    int desde = -1;
    int hasta = -1;
    bool Tiene() const { return desde >= 0; }
};

// The time of every schedule entry; those on a day that is not valid have none (they
// meet only the entries of their own slot).
std::vector<Intervalo> Intervalos(const Analisis& a);

// One slot of one teacher or room, and every entry of that teacher or room that meets one
// of the slot's entries.
struct Reunion {
    std::vector<std::size_t> deLaFranja;  // the slot's own entries, in file order
    // Those and the entries of other slots that meet one of them, in file order; left
    // empty when no entry of another slot meets them.
    std::vector<std::size_t> conOtras;
    const std::vector<std::size_t>& Todas() const { return conOtras.empty() ? deLaFranja : conOtras; }
    bool PorReloj() const { return !conOtras.empty(); }
};

// The schedule entries for which cuenta(e) holds, grouped by slot and valor[i] (the number
// of the entry's teacher or room): one Reunion per group, in the order of the group's
// first entry. Overlaps are found by a sweep over each value's entries of each day in
// order of start, so the work grows with the entries and the meetings, not with every pair.
std::vector<Reunion> Reuniones(const Analisis& a, const std::vector<Intervalo>& intervalos,
                               const std::vector<std::uint32_t>& valor, bool (*cuenta)(const Entrada&));

}  // namespace ph::revision
