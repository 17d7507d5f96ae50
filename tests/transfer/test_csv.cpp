// One CSV value as the transfer report and the review's tables write it.
#include "transfer/csv.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>

using namespace ph;
using namespace std::string_literals;

namespace {

struct CasoCampo {
    std::string valor;
    std::string campo;
};
// The value on one line of ASCII, for the test's name: other bytes as \xNN.
void PrintTo(const CasoCampo& c, std::ostream* os) {
    *os << '[';
    for (unsigned char ch : c.valor) {
        if (ch >= 0x20 && ch < 0x7F) {
            *os << ch;
        } else {
            char cifras[8];
            std::snprintf(cifras, sizeof cifras, "\\x%02X", unsigned(ch));
            *os << cifras;
        }
    }
    *os << ']';
}

class CamposCsv : public ::testing::TestWithParam<CasoCampo> {};

TEST_P(CamposCsv, EntreComillasSoloSiHaceFalta) { EXPECT_EQ(CampoCsv(GetParam().valor), GetParam().campo); }

INSTANTIATE_TEST_SUITE_P(Casos, CamposCsv,
                         ::testing::Values(
                             // As it stands: nothing that ends a field or a line.
                             CasoCampo{"", ""}, CasoCampo{"1ESOA", "1ESOA"},
                             CasoCampo{"  con blancos  ", "  con blancos  "},
                             CasoCampo{"Matemàtiques, 1r", "Matemàtiques, 1r"}, CasoCampo{"a\tb", "a\tb"},
                             CasoCampo{"comilla'simple", "comilla'simple"},
                             // Between quotes: the separator, a quote, a line break; quotes doubled.
                             CasoCampo{"a;b", "\"a;b\""}, CasoCampo{";", "\";\""},
                             CasoCampo{"dice \"hola\"", "\"dice \"\"hola\"\"\""}, CasoCampo{"\"", "\"\"\"\""},
                             CasoCampo{"línea\r\nsegunda", "\"línea\r\nsegunda\""}, CasoCampo{"fin\n", "\"fin\n\""},
                             CasoCampo{"\rprincipio", "\"\rprincipio\""}, CasoCampo{"\"a\";b", "\"\"\"a\"\";b\""},
                             // A null character is a character like any other.
                             CasoCampo{"a\0b"s, "a\0b"s}, CasoCampo{"a\0;b"s, "\"a\0;b\""s}));

}  // namespace
