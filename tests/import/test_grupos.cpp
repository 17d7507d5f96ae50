// Courses and groups stage: CURSOST and GRUPOST rows, group short codes, the lookups of
// level, course and tutor.
#include "apoyo/tablas_prueba.h"

#include "common/carpeta.h"
#include "common/error.h"
#include "common/texto.h"
#include "import/etapas.h"

#include <set>

using namespace ph;
using namespace ph::prueba;

namespace {

// Teaching-type table shared by the course and group-row tests. Code 3012 is listed twice, so a
// case can check that the first abbreviation, ESO, is the one taken as level.
const std::string kEnsenanzas = Seccion("ensenanzas", "ensenanza",
                                        {{{"ensenanza", "3012"}, {"abreviatura", "ESO"}},
                                         {{"ensenanza", "3013"}, {"abreviatura", "BAT"}},
                                         {{"ensenanza", "3012"}, {"abreviatura", "OTRA"}}});

// Builds the attributes of one course element. The default teaching type 3012 maps to ESO in
// kEnsenanzas, which is why most expected rows carry NIVEL ESO.
Atributos Curso(const std::string& codigo, const std::string& padre, const std::string& abrev,
                const std::string& ensenanza = "3012") {
    return {{"codigo", codigo}, {"padre", padre}, {"abreviatura", abrev}, {"ensenanza", ensenanza}};
}

// Builds a group element with every attribute present, empty tutors and shift M. An entry of extra
// only replaces a value whose name is already in the defaults; a name not listed there is not
// added.
Atributos Grupo(const std::string& codigo, Atributos extra = {}) {
    Atributos a{{"codigo", codigo}, {"nombre", "Grupo " + codigo},
                {"turno", "M"},     {"ensenanza", "3012"},
                {"tutor_ppal", ""}, {"tutor_sec", ""}};
    for (auto& [n, v] : extra)
        for (auto& p : a)
            if (p.first == n) p.second = v;
    return a;
}

class Grupos : public EtapaPrueba {
protected:
    // Template choice handed to TransformarGrupos; only the course test sets a field of it.
    PlantillaElegida plantilla;
    // Teachers as the teachers stage leaves them: ABREV and DNI.
    void Docentes(const std::vector<std::pair<std::string, std::string>>& abrevDni) {
        std::vector<Fila> filas;
        for (const auto& [abrev, dni] : abrevDni) filas.push_back({{"ABREV", abrev}, {"DNI", dni}});
        // Each pair becomes a row with just ABREV and DNI. Tests call this even with an empty
        // list; the last test never calls it and expects the stage to throw.
        Llenar(TablaPROFT(), filas);
    }
};

// --- Courses ---------------------------------------------------------------------------

struct CasoCursos {
    const char* nombre;
    std::vector<Atributos> cursos;
    // Rows expected in CURSOST, in the order the stage writes them.
    std::vector<Fila> esperado;
};
// Makes googletest print only the case name instead of the vectors when a case fails.
void PrintTo(const CasoCursos& c, std::ostream* os) { *os << c.nombre; }

class Cursos : public Grupos, public ::testing::WithParamInterface<CasoCursos> {};

TEST_P(Cursos, FilasDeCURSOST) {
    const CasoCursos& c = GetParam();
    Docentes({});
    // The expected rows still carry TURNO M, so the template's shift text ends up as the
    // one-letter code.
    plantilla.turno = "Matí";
    // The teaching types go in with the courses so that the NIVEL lookup has data.
    Centro(kEnsenanzas + Seccion("cursos", "curso", c.cursos));
    TransformarGrupos(ctx, plantilla);

    const auto filas = Leer(TablaCURSOST());
    // ASSERT stops the test before filas is indexed past its end when the counts differ.
    ASSERT_EQ(filas.size(), c.esperado.size());
    for (size_t i = 0; i < filas.size(); ++i) EXPECT_EQ(filas[i], c.esperado[i]) << "fila " << i;
}

// ABREV takes the first three characters of the abbreviation and CURSO its first one, e.g. 1ESO
// gives ABREV 1ES and CURSO 1.
Fila FilaCurso(const std::string& clave, const std::string& estud, const std::string& nivel = "ESO") {
    return {{"ABREV", Left(estud, 3)}, {"TURNO", "M"},   {"NIVEL", nivel},
            {"CURSO", Left(estud, 1)}, {"CLAVE", clave}, {"ESTUD", estud}};
}

// Traced cases: 2BATX gives ABREV 2BA while ESTUD keeps all five characters. A course with no
// parent is kept only if its trimmed abbreviation starts with an ASCII digit: 1ESO and 0PRE stay,
// ESO1, an empty abbreviation and -1 go. A blank parent counts as none, and any parent, such as 7
// or x, keeps the course whatever its abbreviation. An unknown teaching type gives an empty NIVEL,
// and a padded one, " 3013 ", still finds BAT.
INSTANTIATE_TEST_SUITE_P(
    Casos, Cursos,
    ::testing::Values(
        CasoCursos{"SeccionVacia", {}, {}},
        CasoCursos{"UnSoloCurso", {Curso("100", "", "1ESO")}, {FilaCurso("100", "1ESO")}},
        CasoCursos{"AbreviaturaDeCincoCaracteres",
                   {Curso("101", "", "2BATX", "3013")},
                   {{{"ABREV", "2BA"},
                     {"TURNO", "M"},
                     {"NIVEL", "BAT"},
                     {"CURSO", "2"},
                     {"CLAVE", "101"},
                     {"ESTUD", "2BATX"}}}},
        CasoCursos{"SinPadreSoloSiEmpiezaPorCifra",
                   {Curso("1", "", "1ESO"), Curso("2", "", "ESO1"), Curso("3", "7", "ESO1"), Curso("4", "", ""),
                    Curso("5", "  ", "  0PRE "), Curso("6", " ", "-1"), Curso("7", "x", ""),
                    Curso("8", "", "９A")},  // a full-width digit is no decimal digit
                   {FilaCurso("1", "1ESO"), FilaCurso("3", "ESO1"), FilaCurso("5", "0PRE"), FilaCurso("7", "")}},
        CasoCursos{"NivelDeLaPrimeraEnsenanzaOVacio",
                   // 3012 appears twice: the first abbreviation counts. 9999 is unknown.
                   {Curso("1", "", "1ESO", "3012"), Curso("2", "", "1X", "9999"), Curso("3", "", "1B", " 3013 ")},
                   {FilaCurso("1", "1ESO", "ESO"), FilaCurso("2", "1X", ""), FilaCurso("3", "1B", "BAT")}}),
    [](const ::testing::TestParamInfo<CasoCursos>& i) { return std::string(i.param.nombre); });

// --- Group short codes -----------------------------------------------------------------

struct CasoAbreviaturas {
    const char* nombre;
    std::vector<std::string> codigos;
    // Expected ABREV values, one per group, in input order.
    std::vector<std::string> esperado;
};
void PrintTo(const CasoAbreviaturas& c, std::ostream* os) { *os << c.nombre; }

class AbreviaturasGrupo : public Grupos, public ::testing::WithParamInterface<CasoAbreviaturas> {};

TEST_P(AbreviaturasGrupo, UnicasYDeDiezComoMucho) {
    const CasoAbreviaturas& c = GetParam();
    Docentes({});
    std::vector<Atributos> grupos;
    // Each code becomes a group with default attributes; only its code changes ABREV.
    for (const std::string& codigo : c.codigos) grupos.push_back(Grupo(codigo));
    Centro(Seccion("grupos", "grupo", grupos));
    TransformarGrupos(ctx, plantilla);

    const auto filas = Leer(TablaGRUPOST());
    // Columna collects ABREV in row order, so the position of each numbered copy is checked as
    // well.
    EXPECT_EQ(Columna(filas, "ABREV"), c.esperado);
}

// Builds n copies of s for the cases with many repeats.
std::vector<std::string> Copias(const std::string& s, int n) { return std::vector<std::string>(size_t(n), s); }

// Traced rules: copies that match ignoring case get 1, 2, … appended, with the base cut so the
// result has at most ten characters (ABCDEFGHIJ gives ABCDEFGHI1, then ABCDEFGH10). A code of more
// than ten characters keeps its first 8 and last 2, so ESO1ABCDEFGH gives ESO1ABCDGH. A suffix
// already in use is skipped: 2b cannot take 2b1 because 2B1 exists, so it gets 2b2, and 2B2 then
// clashes with that and becomes 2B21.
INSTANTIATE_TEST_SUITE_P(
    Casos, AbreviaturasGrupo,
    ::testing::Values(
        CasoAbreviaturas{"UnSoloGrupo", {"1A"}, {"1A"}},
        CasoAbreviaturas{"RepetidosNumerados", {"1A", "1A", "1B", "1A"}, {"1A", "1A1", "1B", "1A2"}},
        CasoAbreviaturas{"SinDistinguirMayusculas", {"1a", "1A", "1a", "1A1"}, {"1a", "1A1", "1a2", "1A11"}},
        CasoAbreviaturas{"DiezCaracteresSeCortanANueve",
                         Copias("ABCDEFGHIJ", 12),
                         {"ABCDEFGHIJ", "ABCDEFGHI1", "ABCDEFGHI2", "ABCDEFGHI3", "ABCDEFGHI4", "ABCDEFGHI5",
                          "ABCDEFGHI6", "ABCDEFGHI7", "ABCDEFGHI8", "ABCDEFGHI9", "ABCDEFGH10", "ABCDEFGH11"}},
        CasoAbreviaturas{"MasDeDiezSeAcortan", {"ESO1ABCDEFGH", "BAT2XYZ"}, {"ESO1ABCDGH", "BAT2XYZ"}},
        CasoAbreviaturas{"LargosQueCoincidenAlAcortarSeDistinguen",
                         // Both shorten to ABCDEFGHKL; the second is numbered on its first 9.
                         {"ABCDEFGHIJKL", "ABCDEFGHXYKL", "ABCDEFGHXYKL"},
                         {"ABCDEFGHKL", "ABCDEFGHX1", "ABCDEFGHX2"}},
        CasoAbreviaturas{
            "LargoQueCoincideConUnCodigoDado", {"ABCDEFGHKL", "ABCDEFGHijKL"}, {"ABCDEFGHKL", "ABCDEFGHi1"}},
        CasoAbreviaturas{"CadaCodigoNumeraPorSuCuenta",
                         {"ABCDEFGHIJ", "ABCDEFGHIJ", "ZBCDEFGHIJ", "ZBCDEFGHIJ", "1A", "1A"},
                         {"ABCDEFGHIJ", "ABCDEFGHI1", "ZBCDEFGHIJ", "ZBCDEFGHI1", "1A", "1A1"}},
        CasoAbreviaturas{"NumeroYaDadoSeSalta", {"2B1", "2B", "2b", "2B2"}, {"2B1", "2B", "2b2", "2B21"}},
        // 1 + 9 + 100 shortened forms exist for a code of 10 characters; past them the base
        // is cut further and the codes stay unique.
        CasoAbreviaturas{"MasDeCientoDiezRepetidos", Copias("ABCDEFGHIJ", 112),
                         [] {
                             // The first copy keeps the code as given.
                             std::vector<std::string> v{"ABCDEFGHIJ"};
                             for (int k = 1; k <= 9; ++k) v.push_back("ABCDEFGHI" + std::to_string(k));
                             // For 100 to 109 only the last two digits are kept, giving ABCDEFGH00
                             // to ABCDEFGH09 after ABCDEFGH99, which makes 110 codes in all.
                             for (int k = 10; k <= 109; ++k) v.push_back("ABCDEFGH" + Right(std::to_string(k), 2));
                             // The 111th and 112th copies get a three-digit suffix on a base of
                             // seven characters.
                             v.push_back("ABCDEFG100");
                             v.push_back("ABCDEFG101");
                             return v;
                         }()},
        CasoAbreviaturas{"NumeroDeTresCifrasEnCodigoCorto", Copias("1ESOA", 102),
                         [] {
                             std::vector<std::string> v{"1ESOA"};
                             // On a five-character code, 1ESOA101 has only eight characters, so
                             // three-digit numbers need no cut.
                             for (int k = 1; k <= 101; ++k) v.push_back("1ESOA" + std::to_string(k));
                             return v;
                         }()}),
    [](const ::testing::TestParamInfo<CasoAbreviaturas>& i) { return std::string(i.param.nombre); });

TEST_F(Grupos, CodigosLargosRepetidosQuedanUnicos) {
    // Many groups whose codes share their first 8 and last 2 characters.
    Docentes({});
    std::vector<Atributos> grupos;
    // i % 7 yields seven distinct 16-character codes such as CFGS-DAM-1003-A1. Keeping the first 8
    // and last 2 turns every one into CFGS-DAMA1, so 299 of the 300 groups need numbering.
    for (int i = 0; i < 300; ++i) grupos.push_back(Grupo("CFGS-DAM-" + std::to_string(1000 + i % 7) + "-A1"));
    Centro(Seccion("grupos", "grupo", grupos));
    TransformarGrupos(ctx, plantilla);

    std::set<std::string> vistos;
    for (const std::string& a : Columna(Leer(TablaGRUPOST()), "ABREV")) {
        // Longitud is the measure used here for the ten-character limit.
        EXPECT_LE(Longitud(a), 10) << a;
        // Uniqueness is checked on the ASCII lower-case form, and insert reports false on a
        // repeat.
        EXPECT_TRUE(vistos.insert(MinusculasAscii(a)).second) << "repetido: " << a;
    }
    // 300 distinct entries also show that no group row was lost.
    EXPECT_EQ(vistos.size(), 300u);
}

// --- Group rows ------------------------------------------------------------------------

TEST_F(Grupos, FilasDeGRUPOST) {
    // GLP and GLP1 share DNI 111A; the expected TUTOR GLP shows that the first teacher with a DNI
    // is the one used.
    Docentes({{"GLP", "111A"}, {"SRA", "222B"}, {"GLP1", "111A"}, {"MPJ", "12345678901234"}});
    // 1ESOA is linked to courses 100 and 999, and the expected CLAVECURSO is the first, 100. The
    // padded code, name and shift of that group come out trimmed, " Matí " gives M, and V stays V.
    // No cursos section is present, so CLAVECURSO comes from the link table alone.
    Centro(
        kEnsenanzas +
        Seccion("cursos_grupo", "curso_grupo",
                {{{"grupo", "1ESOA"}, {"curso", "100"}},
                 {{"grupo", "1ESOA"}, {"curso", "999"}},
                 {{"grupo", "1esob"}, {"curso", "101"}}}) +
        Seccion("grupos", "grupo",
                {Grupo(" 1ESOA ",
                       {{"nombre", " 1r ESO A "}, {"turno", " Matí "}, {"tutor_ppal", "111A"}, {"tutor_sec", "222B"}}),
                 Grupo("1ESOB", {{"tutor_sec", " 222B "}, {"ensenanza", "3013"}, {"turno", "V"}}),
                 Grupo("1ESOC", {{"tutor_ppal", "000Z"}, {"tutor_sec", "222B"}, {"ensenanza", "77"}}),
                 Grupo("ESO-GRUP-LLARG-Z")}));
    TransformarGrupos(ctx, plantilla);

    const auto filas = Leer(TablaGRUPOST());
    // ASSERT keeps the loop below from reading rows that do not exist.
    ASSERT_EQ(filas.size(), 4u);
    // In every expected row CURSO is the first character of the trimmed code, GRUPO its last one
    // and MARCO 0. An unknown teaching type, 77, leaves NIVEL empty.
    const std::vector<Fila> esperado{
        {{"ABREV", "1ESOA"},
         {"TURNO", "M"},
         {"NIVEL", "ESO"},
         {"CURSO", "1"},
         {"GRUPO", "A"},
         {"DESCRIP", "1r ESO A"},
         {"MARCO", "0"},
         {"CLAVE", "1ESOA"},
         {"CLAVECURSO", "100"},
         {"ENSENANZA", "3012"},
         {"TUTOR", "GLP"}},
        // Link codes compare exactly: "1esob" is not "1ESOB". The tutor comes from tutor_sec.
        {{"ABREV", "1ESOB"},
         {"TURNO", "V"},
         {"NIVEL", "BAT"},
         {"CURSO", "1"},
         {"GRUPO", "B"},
         {"DESCRIP", "Grupo 1ESOB"},
         {"MARCO", "0"},
         {"CLAVE", "1ESOB"},
         {"CLAVECURSO", ""},
         {"ENSENANZA", "3013"},
         {"TUTOR", "SRA"}},
        // tutor_ppal is set but unknown: no fallback to tutor_sec.
        {{"ABREV", "1ESOC"},
         {"TURNO", "M"},
         {"NIVEL", ""},
         {"CURSO", "1"},
         {"GRUPO", "C"},
         {"DESCRIP", "Grupo 1ESOC"},
         {"MARCO", "0"},
         {"CLAVE", "1ESOC"},
         {"CLAVECURSO", ""},
         {"ENSENANZA", "77"},
         {"TUTOR", ""}},
        // A long code: shortened ABREV, CLAVE cut to its field, GRUPO from the whole code.
        {{"ABREV", "ESO-GRUP-Z"},
         {"TURNO", "M"},
         {"NIVEL", "ESO"},
         {"CURSO", "E"},
         {"GRUPO", "Z"},
         {"DESCRIP", "Grupo ESO-GRUP-LLARG-Z"},
         {"MARCO", "0"},
         {"CLAVE", "ESO-GRUP-L"},
         {"CLAVECURSO", ""},
         {"ENSENANZA", "3012"},
         {"TUTOR", ""}}};
    for (size_t i = 0; i < esperado.size(); ++i) EXPECT_EQ(filas[i], esperado[i]) << "fila " << i;
}

struct CasoTutor {
    const char* nombre;
    std::vector<std::pair<std::string, std::string>> docentes;  // ABREV, DNI
    // Raw tutor_ppal and tutor_sec DNIs, blanks included.
    std::string ppal, sec;
    std::string esperado;
};
void PrintTo(const CasoTutor& c, std::ostream* os) { *os << c.nombre; }

class Tutor : public Grupos, public ::testing::WithParamInterface<CasoTutor> {};

TEST_P(Tutor, AbreviaturaDelTutor) {
    const CasoTutor& c = GetParam();
    Docentes(c.docentes);
    Centro(Seccion("grupos", "grupo", {Grupo("1A", {{"tutor_ppal", c.ppal}, {"tutor_sec", c.sec}})}));
    TransformarGrupos(ctx, plantilla);
    const auto filas = Leer(TablaGRUPOST());
    ASSERT_EQ(filas.size(), 1u);
    // at throws if the row has no TUTOR column, so a missing column fails the test too.
    EXPECT_EQ(filas[0].at("TUTOR"), c.esperado);
}

// Traced rules: tutor_ppal is used when it is set, and a blank one, " ", counts as unset, so
// tutor_sec is used instead. Among teachers with the same DNI the first is taken. An unknown
// tutor_ppal gives an empty TUTOR, even when tutor_sec would match. DNIs are compared with their
// letter case, so 12A does not find 12a.
INSTANTIATE_TEST_SUITE_P(
    Casos, Tutor,
    ::testing::Values(CasoTutor{"Principal", {{"AAA", "1"}, {"BBB", "2"}}, "2", "1", "BBB"},
                      CasoTutor{"SecundarioSiNoHayPrincipal", {{"AAA", "1"}, {"BBB", "2"}}, " ", "2", "BBB"},
                      CasoTutor{"PrimeroConEseDNI", {{"AAA", "1"}, {"BBB", "2"}, {"CCC", "2"}}, "2", "", "BBB"},
                      CasoTutor{"DesconocidoQuedaVacio", {{"AAA", "1"}}, "9", "1", ""},
                      CasoTutor{"DNIEnOtraCajaNoCoincide", {{"AAA", "12a"}}, "12A", "", ""},
                      // Both empty: the search is still made, and finds a teacher without DNI.
                      CasoTutor{"VacioEncuentraDocenteSinDNI", {{"AAA", "1"}, {"BBB", ""}, {"CCC", ""}}, "", "", "BBB"},
                      CasoTutor{"VacioSinDocenteSinDNI", {{"AAA", "1"}}, "", "", ""}),
    [](const ::testing::TestParamInfo<CasoTutor>& i) { return std::string(i.param.nombre); });

// --- Files -----------------------------------------------------------------------------

TEST_F(Grupos, SustituyeAmbasTablasYBorraSusIndices) {
    Docentes({});
    for (const char* t : {"CURSOST", "GRUPOST"}) {
        // Old tables with a VIEJO column are created first, so the test can check that the stage
        // replaces them instead of adding to them.
        TablaDbf::Crear(stemp / (std::string(t) + ".DBF"), {{"VIEJO", TipoCampo::Texto, 3}});
    }
    // Index files are found whatever the letter case of their names.
    EscribirArchivo(stemp / "CURSOST.MDX", "indice");
    // The index name is lower case, so its removal shows that names are matched whatever their
    // letter case.
    EscribirArchivo(stemp / "grupost.mdx", "indice");
    Centro(Seccion("cursos", "curso", {Curso("1", "", "1ESO")}) + Seccion("grupos", "grupo", {Grupo("1A")}));
    TransformarGrupos(ctx, plantilla);

    for (const char* mdx : {"CURSOST.MDX", "grupost.mdx"}) EXPECT_FALSE(ExisteArchivo(stemp / mdx)) << mdx;
    EXPECT_EQ(Leer(TablaCURSOST()).size(), 1u);
    const auto grupos = Leer(TablaGRUPOST());
    ASSERT_EQ(grupos.size(), 1u);
    // The row has no VIEJO field, so GRUPOST was written with the stage's own columns.
    EXPECT_EQ(grupos[0].count("VIEJO"), 0u);
}

// With no teachers table, the stage throws Error only after it has written CURSOST.
TEST_F(Grupos, SinProfesoradoSeDetieneConLosCursosEscritos) {
    Centro(Seccion("cursos", "curso", {Curso("1", "", "1ESO"), Curso("2", "", "2ESO")}) +
           Seccion("grupos", "grupo", {Grupo("1A")}));
    EXPECT_THROW(TransformarGrupos(ctx, plantilla), Error);
    // Both course rows are already there when the failure comes.
    EXPECT_EQ(Leer(TablaCURSOST()).size(), 2u);
    // GRUPOST reads back with no rows, so the failure comes before any group is written.
    EXPECT_TRUE(Leer(TablaGRUPOST()).empty());
}

}  // namespace
