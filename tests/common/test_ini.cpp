/*
 * Tests reading and changing one value in INI text and INI files. Table-driven cases pass text
 * through CambiarValorIni and read the result back with ValorIni. File tests call EscribirIni and
 * LeerIni inside a temporary folder. Together they pin down case-insensitive matching of section
 * and key, that only the first matching section and key are touched, where a missing key or
 * section is appended, and that every other byte, line ending and leading mark is kept as it was.
 */
#include "common/ini.h"

#include "apoyo/apoyo.h"
#include "common/error.h"

#include <gtest/gtest.h>

#include <ostream>

#include <filesystem>

using namespace ph;
using ph::prueba::CarpetaTemporal;
using ph::prueba::EscribirArchivo;
using ph::prueba::LeerArchivo;

namespace {

// One change case: nombre becomes the generated test name, antes is the input text and despues is
// the exact text expected after the change.
struct CasoCambio {
    const char* nombre;
    std::string antes;
    std::string despues;  // after setting [Transformadores] Transformado=1
};
// Lets gtest print a failing case by its name instead of dumping the raw text with its line
// endings.
void PrintTo(const CasoCambio& c, std::ostream* os) { *os << c.nombre; }

#ifdef _WIN32
// Text with no line ending to copy, such as an empty or new file, is expected to get the
// platform's ending; text that has one keeps its own (CRLF in, CRLF out).
const std::string kEolSistema = "\r\n";
#else
const std::string kEolSistema = "\n";
#endif

// Every case sets [Transformadores] Transformado=1. A new key goes right after the last non-blank
// line of its section, so a blank line before the next section stays below it. A line that is
// rewritten loses the blanks around its name and value. A missing final ending is added before
// anything is appended.
const CasoCambio kCasosCambio[] = {
    {"ArchivoVacio", "", "[Transformadores]" + kEolSistema + "Transformado=1" + kEolSistema},
    {"SeccionQueFaltaAlFinalCrlf", "[Otra]\r\nA=b\r\n", "[Otra]\r\nA=b\r\n[Transformadores]\r\nTransformado=1\r\n"},
    {"SeccionQueFaltaSinSaltoFinal", "[Otra]\nA=b", "[Otra]\nA=b\n[Transformadores]\nTransformado=1\n"},
    {"ValorCambiadoSoloEnSuLinea", "; nota\r\n[Transformadores]\r\nTransformado=0\r\nOtro=7\r\n",
     "; nota\r\n[Transformadores]\r\nTransformado=1\r\nOtro=7\r\n"},
    {"SeccionYClaveSinMirarMayusculas", "[TRANSFORMADORES]\nTRANSFORMADO=-1\n", "[TRANSFORMADORES]\nTRANSFORMADO=1\n"},
    {"BlancosAlrededorDeNombres", "[ Transformadores ]\n  Transformado = 0 \n",
     "[ Transformadores ]\nTransformado=1\n"},
    {"ClaveNuevaTrasLaUltimaLineaNoBlancaDeSuSeccion", "[Transformadores]\nX=1\n\n[B]\nY=2\n",
     "[Transformadores]\nX=1\nTransformado=1\n\n[B]\nY=2\n"},
    {"ClaveNuevaEnSeccionFinalSinSalto", "[Transformadores]\nX=1", "[Transformadores]\nX=1\nTransformado=1\n"},
    {"LaMismaClaveEnOtraSeccionNoCuenta", "[A]\nTransformado=5\n[Transformadores]\n",
     "[A]\nTransformado=5\n[Transformadores]\nTransformado=1\n"},
    {"PrimeraSeccionYPrimeraClaveRepetidas",
     "[Transformadores]\nTransformado=0\nTransformado=9\n[transformadores]\nTransformado=8\n",
     "[Transformadores]\nTransformado=1\nTransformado=9\n[transformadores]\nTransformado=8\n"},
    {"ComentarioConElNombreNoEsClave", "[Transformadores]\n;Transformado=0\n",
     "[Transformadores]\n;Transformado=0\nTransformado=1\n"},
    {"NombreMasLargoNoCoincide", "[Transformadores]\nTransformados=0\n",
     "[Transformadores]\nTransformados=0\nTransformado=1\n"},
    {"MarcaDeOrdenDeBytesConservada", "\xEF\xBB\xBF[Transformadores]\r\nTransformado=0\r\n",
     "\xEF\xBB\xBF[Transformadores]\r\nTransformado=1\r\n"},
    {"BytesNoAsciiIntactos", "[Años]\nNombre=Cañada\xE9\n[Transformadores]\nTransformado=0\n",
     "[Años]\nNombre=Cañada\xE9\n[Transformadores]\nTransformado=1\n"},
};

class CambioIni : public ::testing::TestWithParam<CasoCambio> {};

TEST_P(CambioIni, CambiaSoloLoNecesario) {
    const auto& c = GetParam();
    // The section and key are written with capitals here and read back in lower case below, so
    // each case also checks the case-insensitive lookup on the result.
    std::string r = CambiarValorIni(c.antes, "Transformadores", "Transformado", "1");
    EXPECT_EQ(r, c.despues);
    EXPECT_EQ(ValorIni(r, "transformadores", "transformado"), std::optional<std::string>("1"));
}

// The lambda turns each case's nombre into the test's name; gtest needs it to be a valid
// identifier, which every nombre is.
INSTANTIATE_TEST_SUITE_P(Casos, CambioIni, ::testing::ValuesIn(kCasosCambio),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST(LecturaIni, FaltaSeccionOClave) {
    // The key appears before any section, under [A], and not under [Transformadores] at all. Only
    // the [A] lookup can find a value.
    const std::string t = "Transformado=3\n[A]\nTransformado=4\n[Transformadores]\nOtra=1\n";
    EXPECT_EQ(ValorIni(t, "Transformadores", "Transformado"), std::nullopt);  // keys before any section belong to none
    EXPECT_EQ(ValorIni(t, "B", "Transformado"), std::nullopt);
    // A lower-case section and an upper-case key still find the value 4 under [A].
    EXPECT_EQ(ValorIni(t, "a", "TRANSFORMADO"), std::optional<std::string>("4"));
}

TEST(ArchivoIni, CreaElArchivoQueFalta) {
    CarpetaTemporal dir;
    const std::string ruta = dir / "Sesionix.ini";
    // The file does not exist yet, so EscribirIni creates it with just the section and key, using
    // the platform line ending.
    EscribirIni(ruta, "Transformadores", "Transformado", "-1");
    EXPECT_EQ(LeerArchivo(ruta), "[Transformadores]" + kEolSistema + "Transformado=-1" + kEolSistema);
    EXPECT_EQ(LeerIni(ruta, "Transformadores", "Transformado"), std::optional<std::string>("-1"));
}

TEST(ArchivoIni, ConservaElRestoByteAByteYNoDejaTemporales) {
    CarpetaTemporal dir;
    const std::string ruta = dir / "Sesionix.ini";
    // The target is surrounded by a comment, another section, blank lines, a lower-case section
    // name, an indented comment and a last line without an ending. Only the digit of the value may
    // change.
    const std::string antes =
        "; Configuración de Sesionix\r\n[General]\r\nRuta=C:\\SX19\r\n\r\n[transformadores]\r\n"
        "  ; no tocar\r\nTransformado=0\r\nUltimo=ITACA\r\n\r\n[Ventana]\r\nAncho=800";
    EscribirArchivo(ruta, antes);
    EscribirIni(ruta, "Transformadores", "Transformado", "1");
    std::string despues = antes;
    // 14 is the length of "Transformado=0", so the expected text differs from antes in exactly one
    // byte.
    despues.replace(despues.find("Transformado=0"), 14, "Transformado=1");
    EXPECT_EQ(LeerArchivo(ruta), despues);

    // Afterwards the folder must hold only the INI file: anything written beside it during the
    // save must be gone.
    int entradas = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.ruta())) ++entradas;
    EXPECT_EQ(entradas, 1);
}

TEST(ArchivoIni, CarpetaQueNoExisteDaErrorConElNombre) {
    CarpetaTemporal dir;
    // The subfolder is never created, so the write cannot succeed.
    const std::string ruta = dir / "no-existe/Sesionix.ini";
    try {
        EscribirIni(ruta, "Transformadores", "Transformado", "1");
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(e.Tipo(), TipoError::NoSePuedeEscribir) << e.what();
        // The message must contain the full path that was given.
        EXPECT_NE(std::string(e.what()).find(ruta), std::string::npos) << e.what();
    }
    // Reading afterwards still finds nothing, so the failed write left no file behind.
    EXPECT_EQ(LeerIni(ruta, "Transformadores", "Transformado"), std::nullopt);
}

}  // namespace
