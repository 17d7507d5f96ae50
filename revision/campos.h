#pragma once
// The columns of an entry's fields (CamposEntrada), in the order every output shows them:
// the name of the CSV's column, the title of the HTML's and the review window's column,
// and the field itself. A field added to CamposEntrada gets its row here
// (revision/campos.cpp), and the CSV files, the HTML tables and the window's tables of
// findings and changes show it.
#include "revision/revision.h"

#include <array>
#include <string>
#include <string_view>

namespace ph::revision {

struct ColumnaCampo {
    const char* nombre;       // the CSV's header, the field's name in ITACA's vocabulary
    std::string_view titulo;  // the column's title in the HTML page and the window
    std::string CamposEntrada::*campo;
};

inline constexpr std::size_t kNumCampos = 9;
const std::array<ColumnaCampo, kNumCampos>& ColumnasCampos();

}  // namespace ph::revision
