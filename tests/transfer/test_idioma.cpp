// The two readings of the language text: which texts give Valencian names, and which give
// Castilian day names. Everything else falls to the other side of each.
#include "transfer/idioma.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

using namespace ph;

namespace {

struct CasoIdioma {
    std::string idioma;
    bool nombresEnValenciano;
    bool diasEnCastellano;
};
void PrintTo(const CasoIdioma& c, std::ostream* os) { *os << '"' << c.idioma << '"'; }

class Idioma : public ::testing::TestWithParam<CasoIdioma> {};

TEST_P(Idioma, CadaLecturaPruebaSuTextoExacto) {
    EXPECT_EQ(NombresEnValenciano(GetParam().idioma), GetParam().nombresEnValenciano);
    EXPECT_EQ(DiasEnCastellano(GetParam().idioma), GetParam().diasEnCastellano);
}

// Texts as the combo or --idioma may hand them over.
INSTANTIATE_TEST_SUITE_P(Casos, Idioma,
                         ::testing::Values(CasoIdioma{"VALENCIÁ", true, false}, CasoIdioma{"CASTELLANO", false, true},
                                           CasoIdioma{"valenciá", false, false}, CasoIdioma{"VALENCIA", false, false},
                                           CasoIdioma{"VALENCIÁ ", false, false},
                                           CasoIdioma{"castellano", false, false},
                                           CasoIdioma{"CASTELLANO ", false, false},
                                           CasoIdioma{" CASTELLANO", false, false}, CasoIdioma{"", false, false},
                                           CasoIdioma{"INGLÉS", false, false}));

// The two texts the language combo offers.
TEST(TextosIdioma, SonLosQueOfreceElCombo) {
    EXPECT_EQ(std::string(kIdiomaValencia), "VALENCIÁ");
    EXPECT_EQ(std::string(kIdiomaCastellano), "CASTELLANO");
}

}  // namespace
