#pragma once
// The days of the week, Monday to Sunday, as each side names them: Sesionix numbers them
// 1 to 7 (DIA of SOLUC and of DIASHORAST), ITACA writes a capital letter in the schedule
// file's dia_semana ("L", "M", "X", "J", "V", "S", "D"), and the frame of days and
// sessions and the review write their names.
#include <array>
#include <cstddef>
#include <string_view>

namespace ph {

inline constexpr int kDiasSemana = 7;

namespace detalle_dias {
struct Dia {
    std::string_view letra, castellano, valenciano;
};
inline constexpr std::array<Dia, kDiasSemana> kDias = {{{"L", "Lunes", "Dilluns"},
                                                        {"M", "Martes", "Dimarts"},
                                                        {"X", "Miércoles", "Dimecres"},
                                                        {"J", "Jueves", "Dijous"},
                                                        {"V", "Viernes", "Divendres"},
                                                        {"S", "Sábado", "Dissabte"},
                                                        {"D", "Domingo", "Diumenge"}}};
}  // namespace detalle_dias

// The letter of day 1 (Monday) to 7 (Sunday); empty for any other number.
constexpr std::string_view LetraDeDia(long long dia) {
    if (dia < 1 || dia > kDiasSemana) return {};
    return detalle_dias::kDias[static_cast<std::size_t>(dia - 1)].letra;
}

// The day, 1 (Monday) to 7 (Sunday), of its letter, compared exactly ("l" is no day); 0 for
// any other text.
constexpr int DiaDeLetra(std::string_view letra) {
    for (int d = 1; d <= kDiasSemana; ++d)
        if (detalle_dias::kDias[static_cast<std::size_t>(d - 1)].letra == letra) return d;
    return 0;
}

// The name of day 1 (Monday) to 7 (Sunday), Castilian ("Lunes") or Valencian ("Dilluns");
// empty for any other number.
constexpr std::string_view NombreDeDia(long long dia, bool castellano) {
    if (dia < 1 || dia > kDiasSemana) return {};
    const detalle_dias::Dia& d = detalle_dias::kDias[static_cast<std::size_t>(dia - 1)];
    return castellano ? d.castellano : d.valenciano;
}

}  // namespace ph
