// TransformarHorariosGrupo: periods, teachers and rooms from the group timetable lines.
#include "apoyo/tablas_prueba.h"
#include "import/preguntas.h"

#include "apoyo/cli_prueba.h"
#include "import/etapas.h"

#include <gtest/gtest.h>

#include <ostream>

#include <sstream>

using namespace ph;
using namespace ph::prueba;

namespace {

// One horario_grupo line; the fields follow the order in which Lineas writes the attributes, so
// brace-initialised cases list plantilla, grupo, curso, contenido, docente and aula in that order.
struct L {  // one horario_grupo line
    std::string plantilla, grupo, curso, contenido, docente, aula;
};

// Builds a provisional ASIGT row with no CPROF or CAULA and with HORAS 4. The tests' lines reach
// it through CLAVE, CLAVECURSO and ASIG_ITACA, which take the values a line gives as grupo, curso
// and contenido (g1, c1, m1).
Fila Provisional(const std::string& casig, const std::string& cgrup, const std::string& clave,
                 const std::string& asigItaca) {
    return {{"CASIG", casig}, {"CGRUP", cgrup},     {"TURNO", "M"},     {"NIVEL", "ESO"},
            {"CURSO", "1"},   {"GRUPO", "A"},       {"HORAS", "4"},     {"SESIONES", "1111"},
            {"CLAVE", clave}, {"CLAVECURSO", "c1"}, {"CTAREA", "*479"}, {"ASIG_ITACA", asigItaca}};
}

// A row in short: CASIG|CPROF|CGRUP|CAULA|HORAS.
std::vector<std::string> Resumen(const std::vector<Fila>& filas) {
    // Keeps table order, so a comparison also checks the order in which rows are stored, not just
    // which rows exist.
    std::vector<std::string> r;
    for (const Fila& f : filas)
        r.push_back(f.at("CASIG") + "|" + f.at("CPROF") + "|" + f.at("CGRUP") + "|" + f.at("CAULA") + "|" +
                    f.at("HORAS"));
    return r;
}

// Fixture on top of EtapaPrueba, whose ctx, dialogos and stemp each test uses; it fills the four
// tables the stage reads before any lines are loaded.
class HorariosGrupo : public EtapaPrueba {
protected:
    PlantillaElegida plantilla;

    void SetUp() override {
        // Lines whose trimmed plantilla is not exactly P1 count only when the template question is
        // answered yes.
        plantilla.codigo = "P1";
        // A line's docente is matched against DNI, and ABREV is what ends up in CPROF, so d1 gives
        // ANA and d2 gives BEA.
        Llenar(TablaPROFT(), {{{"ABREV", "ANA"}, {"DNI", "d1"}}, {{"ABREV", "BEA"}, {"DNI", "d2"}}});
        // A line's aula is matched against ABREV_ITACA, and ABREV goes into CAULA, so a1 gives A1.
        Llenar(TablaAULAT(), {{{"ABREV", "A1"}, {"ABREV_ITACA", "a1"}}, {{"ABREV", "A2"}, {"ABREV_ITACA", "a2"}}});
        // 1B differs from the provisional rows in TURNO, NIVEL, CURSO and GRUPO, so a row built
        // for it shows which source those fields came from. Both groups share CLAVECURSO c1.
        Llenar(TablaGRUPOST(), {{{"ABREV", "1A"},
                                 {"TURNO", "M"},
                                 {"NIVEL", "ESO"},
                                 {"CURSO", "1"},
                                 {"GRUPO", "A"},
                                 {"CLAVE", "g1"},
                                 {"CLAVECURSO", "c1"}},
                                {{"ABREV", "1B"},
                                 {"TURNO", "T"},
                                 {"NIVEL", "BAT"},
                                 {"CURSO", "2"},
                                 {"GRUPO", "B"},
                                 {"CLAVE", "g2"},
                                 {"CLAVECURSO", "c1"}}});
        // ZZ is a group code GRUPOST does not hold.
        Llenar(TablaASIGT(), {Provisional("MAT", "1A", "g1", "m1"), Provisional("HIS", "1A", "g1", "h1"),
                              Provisional("MAT", "1B", "g2", "m1"), Provisional("ING", "ZZ", "gz", "i1")});
    }

    // Values go into the attributes unescaped, so a test value must not contain a double quote or
    // an ampersand. Every line gets the same day and session, which this stage's expectations do
    // not depend on.
    void Lineas(const std::vector<L>& lineas) {
        std::ostringstream s;
        s << "<horarios_grupo>";
        for (const L& l : lineas)
            s << "<horario_grupo plantilla=\"" << l.plantilla << "\" grupo=\"" << l.grupo << "\" curso=\"" << l.curso
              << "\" contenido=\"" << l.contenido << "\" docente=\"" << l.docente << "\" aula=\"" << l.aula
              << "\" dia_semana=\"L\" sesion_orden=\"1\"/>";
        s << "</horarios_grupo>";
        Centro(s.str());
    }
};

// An empty horarios_grupo must return false, ask no question and leave ASIGT byte-identical, even
// though its provisional rows are never confirmed.
TEST_F(HorariosGrupo, SinLineasNoSePreguntaNiSeCambiaNada) {
    Centro("<horarios_grupo/>");
    const std::string antes = LeerArchivo(stemp / "ASIGT.DBF");
    plantilla.soloSusLineas = true;  // left from an earlier run
    // The stale soloSusLineas set just above is true, yet false is expected, so the result is not
    // simply the field's old value.
    EXPECT_FALSE(TransformarHorariosGrupo(ctx, plantilla));
    EXPECT_TRUE(dialogos.preguntas.empty());
    EXPECT_EQ(LeerArchivo(stemp / "ASIGT.DBF"), antes);
}

// With answer No, the P2 line is ignored. HIS loses its row because only P2 taught it, and the 1B
// and ZZ rows go because no line confirmed them. MAT 1A's HORAS drops from 4 to 1, the count of
// its lines.
TEST_F(HorariosGrupo, RespuestaNoPreguntaUnaVezYSoloTomaLaPlantillaElegida) {
    // Scripts the answer to the all-templates question as No.
    dialogos.todasPlantillas = false;
    Lineas({{"P1", "g1", "c1", "m1", "d1", "a1"}, {"P2", "g1", "c1", "h1", "d2", "a2"}});
    const bool soloSusLineas = TransformarHorariosGrupo(ctx, plantilla);

    // ASSERT rather than EXPECT, so that preguntas[0] below is never read from an empty vector.
    ASSERT_EQ(dialogos.preguntas.size(), 1u);
    EXPECT_EQ(dialogos.preguntas[0], PreguntaTodasPlantillas());
    EXPECT_TRUE(soloSusLineas);
    // Subjects only the other template teaches are gone, and so are unconfirmed rows.
    EXPECT_EQ(Resumen(Leer(TablaASIGT())), (std::vector<std::string>{"MAT|ANA|1A|A1|1"}));
    // Checks the record count in the file itself as well as what Leer returns, so the removed rows
    // cannot just be marked as deleted.
    EXPECT_EQ(RegistrosEnArchivo(stemp / "ASIGT.DBF"), 1u);  // packed
}

// With answer Yes, MAT 1A counts the P1 and P2 lines for d1, giving 2, and keeps room A1 from its
// first line although the second says a2. OTRA's line with an empty aula builds a 1B row for BEA
// with an empty CAULA, and the unconfirmed ZZ row goes.
TEST_F(HorariosGrupo, RespuestaSiAplicaLasLineasDeTodasLasPlantillas) {
    dialogos.todasPlantillas = true;
    Lineas({{"P1", "g1", "c1", "m1", "d1", "a1"},
            {"P2", "g1", "c1", "m1", "d1", "a2"},
            {"P2", "g1", "c1", "h1", "d2", "a2"},
            {"OTRA", "g2", "c1", "m1", "d2", ""}});
    const bool soloSusLineas = TransformarHorariosGrupo(ctx, plantilla);

    EXPECT_EQ(dialogos.preguntas.size(), 1u);
    // The returned flag is the inverse of the answer: Yes gives false.
    EXPECT_FALSE(soloSusLineas);
    EXPECT_EQ(Resumen(Leer(TablaASIGT())),
              (std::vector<std::string>{"MAT|ANA|1A|A1|2", "HIS|BEA|1A|A2|1", "MAT|BEA|1B||1"}));
}

TEST_F(HorariosGrupo, UnSegundoDocenteRecibeUnaFilaEnteraPropia) {
    Lineas({{"P1", "g1", "c1", "m1", "d1", "a1"},
            {"P1", "g2", "c1", "m1", "d1", "a1"},
            {"P1", "g2", "c1", "m1", "d2", "a2"}});
    TransformarHorariosGrupo(ctx, plantilla);

    const auto filas = Leer(TablaASIGT());
    // ASSERT so that filas[2] below is in range.
    ASSERT_EQ(filas.size(), 3u);
    // The group's fields come from GRUPOST, the codes from the line, the rest is fixed.
    const Fila esperada{{"CASIG", "MAT"},     {"CPROF", "BEA"},     {"CGRUP", "1B"},     {"CAULA", "A2"},
                        {"TURNO", "T"},       {"NIVEL", "BAT"},     {"CURSO", "2"},      {"GRUPO", "B"},
                        {"HORAS", "1"},       {"SESIONES", "1111"}, {"NCONEX", ""},      {"CLAVE", "g2"},
                        {"CLAVECURSO", "c1"}, {"CTAREA", "*479"},   {"ASIG_ITACA", "m1"}};
    // HORAS is 1 while SESIONES keeps the fixed "1111": this stage does not rebuild the session
    // string from the count.
    EXPECT_EQ(filas[2], esperada);

    // Another engine reads the packed table alike: the deleted rows are gone from the file.
    ASSERT_TRUE(HayLeerDbf());
    const std::string tdbf = VolcarConTDbf(stemp.ruta(), "ASIGT");
    EXPECT_EQ(tdbf, VolcarPropio(stemp.ruta(), "ASIGT"));
    // Qualified because the fixture's own Lineas member would otherwise hide this helper inside
    // the test body. The dump has the three rows plus one further line.
    EXPECT_EQ(ph::prueba::Lineas(tdbf).size(), 4u);
    EXPECT_EQ(RegistrosEnArchivo(stemp / "ASIGT.DBF"), 3u);
}

// Answer No, template P1: lines in order -> the rows left, in stored order.
struct CasoLineas {
    const char* nombre;
    std::vector<L> lineas;
    std::vector<std::string> filas;
};
// Lets gtest print a failing case by its name instead of the raw bytes of the struct.
void PrintTo(const CasoLineas& c, std::ostream* os) { *os << c.nombre; }

// Reuses HorariosGrupo's SetUp, so every case runs against the same four provisional rows and
// template P1.
class AplicarLineas : public HorariosGrupo, public ::testing::WithParamInterface<CasoLineas> {};

TEST_P(AplicarLineas, DejaLasFilasEsperadas) {
    Lineas(GetParam().lineas);
    TransformarHorariosGrupo(ctx, plantilla);
    EXPECT_EQ(Resumen(Leer(TablaASIGT())), GetParam().filas);
}

// Used both as ANA's line and as the line that gives an existing row its first teacher.
const L A1{"P1", "g1", "c1", "m1", "d1", "a1"};  // teacher ANA, room A1
// Same group and subject as A1 but another teacher, so it needs a row of its own once A1 has taken
// the existing one.
const L B2{"P1", "g1", "c1", "m1", "d2", "a2"};  // teacher BEA, room A2

// Traced: A1, B2, A1, B2, B2 gives ANA 2 and BEA 3, because later BEA lines find the row made for
// her. Unknown d9 takes the existing row, and the empty-docente line counts there too (2). Room a9
// is unknown, so a2 supplies A2. " P1 " matches after trimming; "p1" and "P1 x" do not. G1 or C1
// confirms nothing, so every row goes. Contenido zz has no row. ZZ is missing from GRUPOST, so d2
// gets no row.
INSTANTIATE_TEST_SUITE_P(
    Casos, AplicarLineas,
    ::testing::Values(
        CasoLineas{"SeAplicaUnaLinea", {A1}, {"MAT|ANA|1A|A1|1"}},
        CasoLineas{"TresLineasDeUnDocente", {A1, A1, A1}, {"MAT|ANA|1A|A1|3"}},
        CasoLineas{"DosDocentesSeRepartenLaFila", {A1, A1, B2}, {"MAT|ANA|1A|A1|2", "MAT|BEA|1A|A2|1"}},
        CasoLineas{"UnDocentePosteriorHallaSuPropiaFila", {A1, B2, A1, B2, B2}, {"MAT|ANA|1A|A1|2", "MAT|BEA|1A|A2|3"}},
        CasoLineas{"PrimerDocenteDesconocidoSeQuedaLosPeriodosDeLosDesconocidos",
                   {{"P1", "g1", "c1", "m1", "d9", "a1"}, A1, {"P1", "g1", "c1", "m1", "", "a2"}},
                   {"MAT||1A|A1|2", "MAT|ANA|1A|A1|1"}},
        CasoLineas{"AulaDeLaPrimeraLineaConAulaConocida",
                   {{"P1", "g1", "c1", "m1", "d1", "a9"}, {"P1", "g1", "c1", "m1", "d1", "a2"}, A1},
                   {"MAT|ANA|1A|A2|3"}},
        CasoLineas{"PlantillaRecortadaAntesDeCompararse",
                   {{" P1 ", "g1", "c1", "m1", "d1", "a1"},
                    {"p1", "g1", "c1", "h1", "d1", "a1"},
                    {"P1 x", "g2", "c1", "m1", "d1", "a1"}},
                   {"MAT|ANA|1A|A1|1"}},
        CasoLineas{"ValoresRecortados", {{"P1", " g1 ", " c1", "m1 ", " d1 ", " a1 "}}, {"MAT|ANA|1A|A1|1"}},
        CasoLineas{"CodigosSeComparanExactamente",
                   {{"P1", "G1", "c1", "m1", "d1", "a1"}, {"P1", "g1", "C1", "m1", "d1", "a1"}},
                   {}},
        CasoLineas{"LineaSinAsignacionSeSalta",
                   {{"P1", "g1", "c1", "zz", "d1", "a1"}, {"P1", "g2", "c1", "m1", "d2", "a2"}},
                   {"MAT|BEA|1B|A2|1"}},
        CasoLineas{"OtroDocenteDeUnGrupoFueraDeGRUPOSTSeDescarta",
                   {{"P1", "gz", "c1", "i1", "d1", "a1"}, {"P1", "gz", "c1", "i1", "d2", "a2"}},
                   {"ING|ANA|ZZ|A1|1"}}),
    [](const ::testing::TestParamInfo<CasoLineas>& i) { return std::string(i.param.nombre); });

// Without plantilla, docente or aula attributes, each reads as empty. An empty chosen code then
// matches, and the row is still confirmed with HORAS 1 even though GRUPOST is empty.
TEST(HorariosGrupoSinAtributos, AtributosQueFaltanSeLeenVacios) {
    CarpetaTemporal stemp, entrada;
    DialogosGuion d;
    DocumentoXml doc;
    EscribirArchivo(entrada / "c.xml",
                    "<centro><horarios_grupo><horario_grupo grupo=\"g1\" curso=\"c1\" contenido=\"m1\"/>"
                    "</horarios_grupo></centro>");
    ASSERT_TRUE(doc.Cargar(entrada / "c.xml"));
    LlenarTabla(stemp.ruta(), TablaPROFT(), {{{"ABREV", "ANA"}, {"DNI", "d1"}}});
    // No rooms, so CAULA can only come out empty.
    LlenarTabla(stemp.ruta(), TablaAULAT(), {});
    LlenarTabla(stemp.ruta(), TablaGRUPOST(), {});
    LlenarTabla(stemp.ruta(), TablaASIGT(), {Provisional("MAT", "1A", "g1", "m1")});
    ContextoImportacion ctx(doc, stemp.ruta(), d);
    PlantillaElegida plantilla;
    plantilla.codigo = "";  // no template chosen; the missing plantilla reads as empty
    TransformarHorariosGrupo(ctx, plantilla);
    EXPECT_EQ(Resumen(LeerTabla(stemp.ruta(), "ASIGT")), (std::vector<std::string>{"MAT||1A||1"}));
}

}  // namespace
