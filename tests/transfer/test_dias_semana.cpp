// The days of the week: Sesionix's number, ITACA's letter and the two names of each, and
// nothing outside Monday to Sunday.
#include "transfer/dias_semana.h"

#include <gtest/gtest.h>

#include <string>

using namespace ph;

namespace {

TEST(DiasSemana, NumeroLetraYNombresDeLunesADomingo) {
    const struct {
        int dia;
        std::string letra, castellano, valenciano;
    } casos[] = {
        {1, "L", "Lunes", "Dilluns"},    {2, "M", "Martes", "Dimarts"},    {3, "X", "Miércoles", "Dimecres"},
        {4, "J", "Jueves", "Dijous"},    {5, "V", "Viernes", "Divendres"}, {6, "S", "Sábado", "Dissabte"},
        {7, "D", "Domingo", "Diumenge"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.dia);
        EXPECT_EQ(LetraDeDia(c.dia), c.letra);
        EXPECT_EQ(DiaDeLetra(c.letra), c.dia);
        EXPECT_EQ(NombreDeDia(c.dia, true), c.castellano);
        EXPECT_EQ(NombreDeDia(c.dia, false), c.valenciano);
    }
}

TEST(DiasSemana, NadaFueraDeLaSemana) {
    for (long long dia : {0LL, 8LL, -1LL, -7LL, 100LL, 4294967297LL}) {
        SCOPED_TRACE(dia);
        EXPECT_EQ(LetraDeDia(dia), "");
        EXPECT_EQ(NombreDeDia(dia, true), "");
        EXPECT_EQ(NombreDeDia(dia, false), "");
    }
    // Letters are compared exactly: another case, a blank or a name is no day.
    for (const char* letra : {"", "l", "x", " L", "L ", "Lunes", "LM", "A"}) EXPECT_EQ(DiaDeLetra(letra), 0) << letra;
}

}  // namespace
