// The template choice logic: codes, description and shift, session lines, the recorded template.
#include "transfer/plantillas.h"

#include "apoyo/tablas_prueba.h"
#include "transfer/dias_horas.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cstdio>

using namespace ph;
using namespace ph::prueba;

namespace {

using Lista = std::vector<std::string>;

// Builds one sesion_horario element from the given attributes, with 08:00–08:55 as the default
// times.
std::string Sesion(const std::string& plantilla, const std::string& dia, const std::string& orden,
                   const std::string& desde = "08:00", const std::string& hasta = "08:55") {
    return "<sesion_horario plantilla=\"" + plantilla + "\" dia_semana=\"" + dia + "\" sesion_orden=\"" + orden +
           "\" hora_desde=\"" + desde + "\" hora_hasta=\"" + hasta + "\"/>";
}

// The centre has five templates, two of which share the code DOBLE. Its sessions come padded, in
// lower case, out of order and repeated, so the tests can check what is stripped and what must
// match exactly.
class Plantillas : public EtapaPrueba {
protected:
    void SetUp() override {
        // The first template's code, descriptions and shift carry blanks, a tab and a newline
        // entity, so that each of them must be stripped.
        Centro(
            "<plantillas_horario>"
            "<plantilla_horario codigo=\" MATI&#9;\" descripcion_val=\" Matí \" descripcion_cas=\"Mañana&#10;\" "
            "turno=\" M \"/>"
            "<plantilla_horario codigo=\"VESP\" descripcion_val=\"Vesprada\" descripcion_cas=\"Tarde\" turno=\"T\"/>"
            "<plantilla_horario codigo=\"DOBLE\" descripcion_val=\"Primera\" descripcion_cas=\"Primera\" turno=\"1\"/>"
            "<plantilla_horario codigo=\"DOBLE\" descripcion_val=\"Segona\" descripcion_cas=\"Segunda\" turno=\"2\"/>"
            "<plantilla_horario codigo=\"ABC\" descripcion_val=\"Abc\" descripcion_cas=\"Abc\" turno=\"A\"/>"
            "</plantillas_horario><sesiones_horario>" +
            Sesion("MATI", "L", "10", "13:05", "14:00") + Sesion("MATI", "L", "2", "08:55", "09:50") +
            Sesion("MATI", "M", "1", "07:00", "07:55") + Sesion(" MATI ", " L ", " 9 ", " 12:10 ", " 13:05 ") +
            Sesion("MATI", "L", "1") + Sesion("mati", "L", "3") + Sesion("MATI", "l", "4") + Sesion("VESP", "M", "1") +
            Sesion("VESP", "X", "2") +
            // Letters in the lines: the list box ignores their case; equal lines both stay.
            Sesion("ABC", "L", "b") + Sesion("ABC", "L", "B") + Sesion("ABC", "L", "a") + Sesion("ABC", "L", "C") +
            Sesion("ABC", "L", "a") + "</sesiones_horario>");
    }
};

// Codes are stripped, so " MATI\t" becomes "MATI". They stay in document order and the repeated
// DOBLE is kept.
TEST_F(Plantillas, CodigosRecortadosEnOrdenDelDocumentoSinOrdenar) {
    EXPECT_EQ(CodigosPlantilla(doc), (Lista{"MATI", "VESP", "DOBLE", "DOBLE", "ABC"}));
}

struct CasoDescripcion {
    std::string texto, idioma, descripcion, turno;
};
void PrintTo(const CasoDescripcion& c, std::ostream* os) { *os << "«" << c.texto << "», " << c.idioma; }

class Descripcion : public Plantillas, public ::testing::WithParamInterface<CasoDescripcion> {};

// DescribirPlantilla gives the description in the chosen language and the shift of the template
// whose stripped code equals the text.
TEST_P(Descripcion, MuestraLaPlantillaQueCoincide) {
    const auto& c = GetParam();
    const DescripcionPlantilla d = DescribirPlantilla(doc, c.texto, c.idioma);
    EXPECT_EQ(d.descripcion, c.descripcion) << c.texto << " / " << c.idioma;
    EXPECT_EQ(d.turno, c.turno) << c.texto << " / " << c.idioma;
}

// Only the exact text "VALENCIÁ" picks descripcion_val. Descriptions and shift come back stripped
// (" Matí " to "Matí", " M " to "M"). When a code is repeated, the later template wins. The text
// itself is not stripped and keeps its case, and when nothing matches both fields are "-".
INSTANTIATE_TEST_SUITE_P(
    Casos, Descripcion,
    ::testing::Values(CasoDescripcion{"MATI", "VALENCIÁ", "Matí", "M"},
                      CasoDescripcion{"MATI", "CASTELLANO", "Mañana", "M"},
                      CasoDescripcion{"MATI", "valencià", "Mañana", "M"},  // any other text: Castilian
                      CasoDescripcion{"MATI", "", "Mañana", "M"}, CasoDescripcion{"VESP", "VALENCIÁ", "Vesprada", "T"},
                      CasoDescripcion{"DOBLE", "VALENCIÁ", "Segona", "2"},  // the last match stays
                      CasoDescripcion{"MATI ", "VALENCIÁ", "-", "-"},       // the combo's text is not stripped
                      CasoDescripcion{"mati", "VALENCIÁ", "-", "-"}, CasoDescripcion{"", "VALENCIÁ", "-", "-"}));

struct CasoLineaSesion {
    std::string orden, linea;
};
void PrintTo(const CasoLineaSesion& c, std::ostream* os) { *os << "«" << c.orden << "»"; }

class UnaLineaSesion : public ::testing::TestWithParam<CasoLineaSesion> {};

// A one-character order gets a leading blank, two or three characters stay as they are, longer
// orders are cut to three and an empty order adds nothing. "à" is two bytes in UTF-8 but still
// counts as one character.
TEST_P(UnaLineaSesion, SeConstruye) { EXPECT_EQ(LineaSesion(GetParam().orden, "08:00", "08:55"), GetParam().linea); }

INSTANTIATE_TEST_SUITE_P(Casos, UnaLineaSesion,
                         ::testing::Values(CasoLineaSesion{"3", " 3 de 08:00 a 08:55"},
                                           CasoLineaSesion{"12", "12 de 08:00 a 08:55"},
                                           CasoLineaSesion{"123", "123 de 08:00 a 08:55"},
                                           CasoLineaSesion{"1234", "123 de 08:00 a 08:55"},
                                           CasoLineaSesion{"", " de 08:00 a 08:55"},
                                           CasoLineaSesion{"à", " à de 08:00 a 08:55"}));  // one character

// The lines are ordered as text, so the leading blank of " 9" keeps it ahead of "10". Tuesday's
// session 1 at 07:00 is left out.
TEST_F(Plantillas, LineasDelLunesEnOrdenAscendente) {
    // " L " and " 9 " count once stripped; "l", "M" and another template's "mati" do not.
    EXPECT_EQ(LineasSesion(doc, "MATI"),
              (Lista{" 1 de 08:00 a 08:55", " 2 de 08:55 a 09:50", " 9 de 12:10 a 13:05", "10 de 13:05 a 14:00"}));
}

// The order ignores case, so "b" and "B" tie and keep their document order. Both equal "a" lines
// remain.
TEST_F(Plantillas, LineasOrdenadasSinMirarMayusculasYRepetidasConservadas) {
    EXPECT_EQ(LineasSesion(doc, "ABC"), (Lista{" a de 08:00 a 08:55", " a de 08:00 a 08:55", " b de 08:00 a 08:55",
                                               " B de 08:00 a 08:55", " C de 08:00 a 08:55"}));
}

// VESP has sessions only on Tuesday and Wednesday. An unknown code also gives no lines.
TEST_F(Plantillas, UnaPlantillaSinSesionesElLunesNoTieneLineas) {
    EXPECT_TRUE(LineasSesion(doc, "VESP").empty());
    EXPECT_TRUE(LineasSesion(doc, "NADA").empty());
}

TEST(PlantillaUnica, UnaSolaSesionDaSuLinea) {
    CarpetaTemporal dir;
    DocumentoXml doc;
    EscribirArchivo(dir / "c.xml",
                    "<centro><plantillas_horario><plantilla_horario codigo=\"P\" descripcion_val=\"V\" "
                    "descripcion_cas=\"C\" turno=\"M\"/></plantillas_horario><sesiones_horario>" +
                        Sesion("P", "L", "1") + "</sesiones_horario></centro>");
    ASSERT_TRUE(doc.Cargar(dir / "c.xml"));
    // One template: it is the first code and is chosen at once, with everything it shows.
    const auto codigos = CodigosPlantilla(doc);
    ASSERT_EQ(codigos, (Lista{"P"}));
    // ElegirPlantillaSinVentana is the dialog's choice made without a window. Its result is the
    // template code with the shift and session lines that DescribirPlantilla and LineasSesion give
    // for it.
    const EleccionPlantilla e = ElegirPlantillaSinVentana(doc, codigos.front(), "VALENCIÁ");
    EXPECT_EQ(e.resultado, "P");
    EXPECT_EQ(e.turno_plant, "M");
    EXPECT_EQ(e.idioma, "VALENCIÁ");
    EXPECT_EQ(e.lineas, (Lista{" 1 de 08:00 a 08:55"}));
}

struct CasoEleccion {
    std::string texto, idioma;
    std::string resultado, turno;
    size_t lineas;
};
void PrintTo(const CasoEleccion& c, std::ostream* os) { *os << "«" << c.texto << "», " << c.idioma; }

class Eleccion : public Plantillas, public ::testing::WithParamInterface<CasoEleccion> {};

// The language text is passed through unchanged, and lines counts the Monday session lines
// returned.
TEST_P(Eleccion, DaLosResultadosDelDialogo) {
    const auto& c = GetParam();
    const EleccionPlantilla e = ElegirPlantillaSinVentana(doc, c.texto, c.idioma);
    EXPECT_EQ(e.resultado, c.resultado);
    EXPECT_EQ(e.turno_plant, c.turno);
    EXPECT_EQ(e.idioma, c.idioma);
    EXPECT_EQ(e.lineas.size(), c.lineas);
}

// The result is the stripped text, even for a code the centre lacks. The shift and the lines come
// only from an exact, unstripped match: "MATI " gives the result "MATI" but shift "-" and no
// lines.
INSTANTIATE_TEST_SUITE_P(Casos, Eleccion,
                         ::testing::Values(CasoEleccion{"MATI", "CASTELLANO", "MATI", "M", 4},
                                           CasoEleccion{"", "VALENCIÁ", "", "-", 0},  // export mode, closed at once
                                           CasoEleccion{"MATI ", "VALENCIÁ", "MATI", "-", 0},
                                           CasoEleccion{"\tVESP\r\n", "VALENCIÁ", "VESP", "-", 0},
                                           CasoEleccion{"OTRA", "INGLÉS", "OTRA", "-", 0}));

// Needs only an empty temporary folder and no centre file.
class Registrada : public ::testing::Test {
protected:
    CarpetaTemporal stemp;
};

// PlantillaRegistrada returns MARCOXML from the first row of DIASHORAST in the folder.
TEST_F(Registrada, LaPlantillaDeLaPrimeraFilaDelMarco) {
    CrearDiasHoras(stemp.ruta(), {" 1 de 08:00 a 08:55", " 2 de 08:55 a 09:50"}, "MATI", "VALENCIÁ");
    EXPECT_EQ(PlantillaRegistrada(stemp.ruta()), "MATI");
}

// Each failure gives an empty text and no error: a missing table, a missing folder, no rows, a
// file that is not a table, or a table without a MARCOXML field (PROFT renamed).
TEST_F(Registrada, VaciaSiNoHayNadaQueLeer) {
    EXPECT_EQ(PlantillaRegistrada(stemp.ruta()), "");  // no table
    EXPECT_EQ(PlantillaRegistrada(stemp / "no-existe"), "");
    CrearDiasHoras(stemp.ruta(), {}, "MATI", "VALENCIÁ");
    EXPECT_EQ(PlantillaRegistrada(stemp.ruta()), "");  // no row
    EscribirArchivo(stemp / "DIASHORAST.DBF", "no es una tabla");
    EXPECT_EQ(PlantillaRegistrada(stemp.ruta()), "");
    LlenarTabla(stemp.ruta(), TablaPROFT(), {{{"ABREV", "X"}}});
    std::rename((stemp / "PROFT.DBF").c_str(), (stemp / "DIASHORAST.DBF").c_str());
    EXPECT_EQ(PlantillaRegistrada(stemp.ruta()), "");  // a table without MARCOXML
}

// The table's file name is found whatever the case of its letters.
TEST_F(Registrada, SeHallaSinMirarLasMayusculasDelNombreDeArchivo) {
    CrearDiasHoras(stemp.ruta(), {" 1 de 08:00 a 08:55"}, "VESP", "VALENCIÁ");
    std::rename((stemp / "DIASHORAST.DBF").c_str(), (stemp / "diashorast.dbf").c_str());
    EXPECT_EQ(PlantillaRegistrada(stemp.ruta()), "VESP");
}

// The recorded template counts only when the centre file has it: its stripped code equal,
// letter case and all.
struct CasoDelCentro {
    // The template recorded in DIASHORAST, and what PlantillaRegistradaDelCentro must return for
    // it.
    std::string registrada, esperada;
};
void PrintTo(const CasoDelCentro& c, std::ostream* os) { *os << "«" << c.registrada << "»"; }

class RegistradaDelCentro : public Plantillas, public ::testing::WithParamInterface<CasoDelCentro> {};

TEST_P(RegistradaDelCentro, SoloSiElArchivoLaTiene) {
    CrearDiasHoras(stemp.ruta(), {" 1 de 08:00 a 08:55"}, GetParam().registrada, "VALENCIÁ");
    EXPECT_EQ(PlantillaRegistradaDelCentro(doc, stemp.ruta()), GetParam().esperada);
}

// "mati" fails on letter case and "OTRA" is not in the centre. An empty recorded template gives
// empty.
INSTANTIATE_TEST_SUITE_P(Casos, RegistradaDelCentro,
                         ::testing::Values(CasoDelCentro{"MATI", "MATI"},  // " MATI\t" in the file
                                           CasoDelCentro{"VESP", "VESP"}, CasoDelCentro{"DOBLE", "DOBLE"},
                                           CasoDelCentro{"ABC", "ABC"}, CasoDelCentro{"mati", ""},
                                           CasoDelCentro{"OTRA", ""}, CasoDelCentro{"", ""}));

// With no table in the folder, nothing is recorded, so the centre cannot confirm any template.
TEST_F(Plantillas, SinPlantillaRegistradaNoHayNingunaDelCentro) {
    EXPECT_EQ(PlantillaRegistradaDelCentro(doc, stemp.ruta()), "");  // no DIASHORAST
}

}  // namespace
