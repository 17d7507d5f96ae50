/*
 * Tests the text helpers. One parameterised table picks AllTrim, LTrim, RTrim, Left, Right or
 * Iniciales by the name in each case. Separate tests cover length counting, ASCII-only upper case,
 * replacing and removing control characters, strict integer parsing and placeholder filling. The
 * expected values fix that trimming removes only the plain space, and that lengths and cuts count
 * UTF-16 code units rather than bytes. Bad input must raise ph::Error with a given TipoError.
 */
#include "common/texto.h"

#include "common/error.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace ph;

// funcion selects the helper under test. cuenta is passed only to Left and Right; the other
// helpers ignore it.
struct CasoTexto {
    const char* funcion;
    std::string entrada;
    long cuenta;
    std::string esperado;
};
// Prints a case as a call, e.g. AllTrim("  Aula 3  "), so a failure names the function and its
// input.
void PrintTo(const CasoTexto& c, std::ostream* os) { *os << c.funcion << "(\"" << c.entrada << "\")"; }

class TextoCasos : public ::testing::TestWithParam<CasoTexto> {};

TEST_P(TextoCasos, DaLoEsperado) {
    const auto& c = GetParam();
    std::string f = c.funcion, r;
    // Dispatches on the name stored in the case; r stays empty for a name matched by none of the
    // branches.
    if (f == "AllTrim") r = AllTrim(c.entrada);
    else if (f == "LTrim") r = LTrim(c.entrada);
    else if (f == "RTrim") r = RTrim(c.entrada);
    else if (f == "Left") r = Left(c.entrada, c.cuenta);
    else if (f == "Right") r = Right(c.entrada, c.cuenta);
    else if (f == "Iniciales") r = Iniciales(c.entrada);
    // The message repeats cuenta so a failing Left or Right case shows the count it was given.
    EXPECT_EQ(r, c.esperado) << f << "(\"" << c.entrada << "\", " << c.cuenta << ")";
}

// Trimming removes only the ASCII space: tab, newline and the no-break space survive. Left and
// Right clamp a count beyond the length and give empty for zero or a negative count. In these
// cases Iniciales keeps the character after each space unless it is an ASCII lower-case letter,
// never the first word's initial. So "Lengua Castellana y Literatura" gives C and L, "Lengua  B"
// gives the second blank and B, a trailing space adds nothing, and "Àngels" keeps its accented
// capital.
INSTANTIATE_TEST_SUITE_P(
    Ejemplos, TextoCasos,
    ::testing::Values(CasoTexto{"AllTrim", "  Aula 3  ", 0, "Aula 3"}, CasoTexto{"AllTrim", "     ", 0, ""},
                      CasoTexto{"AllTrim", "", 0, ""}, CasoTexto{"AllTrim", "\tAula\t", 0, "\tAula\t"},
                      CasoTexto{"AllTrim",
                                "\xC2\xA0"
                                "Aula ",
                                0,
                                "\xC2\xA0"
                                "Aula"},  // no-break space stays
                      CasoTexto{"LTrim", "  a b  ", 0, "a b  "}, CasoTexto{"RTrim", "  a b  ", 0, "  a b"},
                      CasoTexto{"RTrim", "a\n ", 0, "a\n"}, CasoTexto{"Left", "ABCDEFGHIJKL", 8, "ABCDEFGH"},
                      CasoTexto{"Left", "ABC", 3, "ABC"}, CasoTexto{"Left", "ABC", 10, "ABC"},
                      CasoTexto{"Left", "ABC", 0, ""}, CasoTexto{"Left", "ABC", -2, ""},
                      CasoTexto{"Left", "Matemàtiques", 6, "Matemà"},  // counts characters, not bytes
                      CasoTexto{"Right", "ABCDEFGHIJKL", 2, "KL"}, CasoTexto{"Right", "ABC", 3, "ABC"},
                      CasoTexto{"Right", "ABC", 0, ""}, CasoTexto{"Right", "Educació", 2, "ió"},
                      CasoTexto{"Iniciales", "", 0, ""}, CasoTexto{"Iniciales", "Matemàtiques", 0, ""},
                      CasoTexto{"Iniciales", "Lengua Castellana y Literatura", 0, "CL"},
                      CasoTexto{"Iniciales", "Ciencias de la Naturaleza", 0, "N"},
                      CasoTexto{"Iniciales", "Taller de TIC", 0, "T"}, CasoTexto{"Iniciales", "Lengua  B", 0, " B"},
                      CasoTexto{"Iniciales", "Historia ", 0, ""},
                      CasoTexto{"Iniciales", "Educació Física i Esport", 0, "FE"},
                      CasoTexto{"Iniciales", "Tutoria amb Àngels", 0, "À"}));

TEST(Texto, CadaUnidadDeCodigoCuentaComoUnCaracter) {
    // "Música" is seven bytes in UTF-8 but counts as six, because ú is one code unit.
    EXPECT_EQ(Longitud("Música"), 6);
    EXPECT_EQ(Longitud("\xF0\x9F\x98\x80"), 2);  // one character outside the BMP: two units
    // Only ASCII letters are raised; the multi-byte ú is left untouched.
    EXPECT_EQ(MayusculasAscii("Música"), "MúSICA");
}

TEST(Texto, EnUnaLineaCambiaLosControlesPorBlancos) {
    EXPECT_EQ(EnUnaLinea("20\n25"), "20 25");
    // Each control byte becomes exactly one blank, so CR LF gives two blanks and the result has as
    // many bytes as the input.
    EXPECT_EQ(EnUnaLinea("\tA\r\nB\x01\x1F"), " A  B  ");
    EXPECT_EQ(EnUnaLinea("Àngel  ·  ok"), "Àngel  ·  ok");  // blanks and UTF-8 untouched
}

TEST(Texto, QuitarControlesQuitaTodoHastaElBlanco) {
    // In both examples every character from the control codes through the space is stripped, and
    // input made only of control bytes ends up empty.
    EXPECT_EQ(QuitarControles("\t A1 \r\n"), "A1");
    EXPECT_EQ(QuitarControles("\x01\x1F"), "");
}

TEST(Texto, EnteroDeTexto) {
    EXPECT_EQ(EnteroDeTexto(" 1"), 1);
    EXPECT_EQ(EnteroDeTexto("08"), 8);
    EXPECT_EQ(EnteroDeTexto("-5"), -5);
    // Leading blanks and leading zeros are accepted. A trailing blank, any non-digit, the empty
    // string, a lone blank and a number out of range are all rejected with DatoNoValido.
    for (const char* malo : {"", " ", "8:", "x1", "1 ", "99999999999"}) {
        try {
            EnteroDeTexto(malo);
            ADD_FAILURE() << "se leyó «" << malo << "»";
        } catch (const Error& e) {
            EXPECT_EQ(e.Tipo(), TipoError::DatoNoValido) << malo;
        }
    }
    // A separate call checks that the message quotes the rejected text.
    try {
        EnteroDeTexto("8:");
    } catch (const Error& e) {
        EXPECT_EQ(e.Tipo(), TipoError::DatoNoValido);
        EXPECT_NE(std::string(e.what()).find("8:"), std::string::npos);
    }
}

TEST(Texto, RellenarPoneCadaValorEnSuMarcaEnOrden) {
    // Values replace the {} marks from left to right, one value per mark.
    EXPECT_EQ(Rellenar("La tabla «{}» no tiene el campo «{}».", {"PROF.DBF", "NOMBRE"}),
              "La tabla «PROF.DBF» no tiene el campo «NOMBRE».");
    EXPECT_EQ(Rellenar("{}{}", {"a", "b"}), "ab");
    EXPECT_EQ(Rellenar("Proceso finalizado", {}), "Proceso finalizado");
    // A value that holds a mark is not filled again.
    EXPECT_EQ(Rellenar("«{}» y «{}»", {"{}", "x"}), "«{}» y «x»");
    // Each pair gives a template and how many values to pass: fewer values than marks, more values
    // than marks, and a value for a template with no mark. All must raise TipoError::Interno,
    // since a mismatch is a coding error and not bad data.
    for (auto [plantilla, n] : {std::pair{"«{}» y «{}»", 1}, std::pair{"«{}»", 2}, std::pair{"sin marca", 1}}) {
        try {
            if (n == 1) Rellenar(plantilla, {"uno"});
            else Rellenar(plantilla, {"uno", "dos"});
            ADD_FAILURE() << plantilla;
        } catch (const Error& e) {
            EXPECT_EQ(e.Tipo(), TipoError::Interno) << plantilla;
        }
    }
}
