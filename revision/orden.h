#pragma once
// The order in which the review lists its findings, the same in the summary, the HTML
// page, the CSV file and the window: a room's clashes together, a template's week in
// order, and not the order of the file.
#include "revision/revision.h"

#include <vector>

namespace ph::revision {

// Sorts the findings by class (the enumeration's order), then template (as text), day in
// week order (L, M, X, J, V, S, D, then the days that are not valid, by their text),
// session by value (ASCII digits by their number, before any other text, which sorts as
// text), then docente and then aula (as text). Texts compare byte by byte, letter case
// included. Findings equal in all of these keep their places: the review builds the list
// in the file order of the entries (group entries before occupation entries, as the file
// holds them), so ties come out in that order.
void OrdenarHallazgos(std::vector<Hallazgo>& hallazgos);

}  // namespace ph::revision
