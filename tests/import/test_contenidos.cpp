// Subjects stage: one ASIGNOMT row per ITACA subject code, short and long codes, level and
// course agreement, language, and the lists handed to the occupations stage.
#include "apoyo/tablas_prueba.h"

#include "common/error.h"
#include "import/etapas.h"

using namespace ph;
using namespace ph::prueba;

namespace {

// Builds one content element's attributes in the order the stage reads them. When no Castilian
// name is given, it becomes the Valencian one plus " (cas)", so the two names always differ and a
// test can tell which was chosen. For example, Contenido("MAT", "C1", "Mates") gives nombre_cas
// "Mates (cas)". An explicit empty Castilian name cannot be passed, because "" also triggers the
// default.
Atributos Contenido(const std::string& codigo, const std::string& curso, const std::string& nombre_val,
                    const std::string& nombre_cas = "") {
    return {{"codigo", codigo},
            {"curso", curso},
            {"nombre_val", nombre_val},
            {"nombre_cas", nombre_cas.empty() ? nombre_val + " (cas)" : nombre_cas}};
}

// Fixture that runs the subjects stage from a prepared courses table and centre file, then reads
// back the ASIGNOMT it wrote.
class Contenidos : public EtapaPrueba {
protected:
    // Courses as the courses stage leaves them.
    void Cursos() {
        // Key C1 appears twice, and the expectations show the first row, ESO 1, is the one used.
        // C1b matches C1 in level and course. C2 differs only in course, and B1 differs only in
        // level. Keys are matched with case, so "c1" is an unknown course.
        Llenar(TablaCURSOST(), {{{"CLAVE", "C1"}, {"NIVEL", "ESO"}, {"CURSO", "1"}},
                                {{"CLAVE", "C1b"}, {"NIVEL", "ESO"}, {"CURSO", "1"}},
                                {{"CLAVE", "C2"}, {"NIVEL", "ESO"}, {"CURSO", "2"}},
                                {{"CLAVE", "B1"}, {"NIVEL", "BAT"}, {"CURSO", "1"}},
                                {{"CLAVE", "C1"}, {"NIVEL", "OTRO"}, {"CURSO", "9"}}});
    }
    // The order matters: the courses table must exist before the stage runs, because without it
    // the stage throws, as SinCursosSeDetiene checks.
    std::vector<Fila> Ejecutar(const std::vector<Atributos>& contenidos) {
        Cursos();
        Centro(Seccion("contenidos", "contenido", contenidos));
        TransformarContenidos(ctx);
        return Leer(TablaASIGNOMT());
    }
};

// --- Rows, short codes and level agreement ----------------------------------------------

struct CasoContenidos {
    const char* nombre;
    // Content elements in document order. Their attribute values may carry blanks, which the stage
    // trims.
    std::vector<Atributos> contenidos;
    std::vector<Fila> esperado;  // only the fields named are compared
};
// Lets gtest show a case by its name instead of dumping the struct's bytes.
void PrintTo(const CasoContenidos& c, std::ostream* os) { *os << c.nombre; }

class FilasContenidos : public Contenidos, public ::testing::WithParamInterface<CasoContenidos> {};

// Row counts must match before any field is compared. Rows are matched by position, so the stage
// must write them in first-seen order.
TEST_P(FilasContenidos, FilasDeASIGNOMT) {
    const CasoContenidos& c = GetParam();
    const auto filas = Ejecutar(c.contenidos);
    ASSERT_EQ(filas.size(), c.esperado.size());
    // at() throws std::out_of_range for a field the table lacks, so a misspelt field name fails
    // the test instead of passing silently.
    for (size_t i = 0; i < filas.size(); ++i)
        for (const auto& [campo, valor] : c.esperado[i])
            EXPECT_EQ(filas[i].at(campo), valor) << "fila " << i << ", campo " << campo;
}

// The cases cover three rules. First, a code longer than ten shortens to its first eight plus last
// two characters, while ABREV_ITACA keeps up to twenty. Second, a taken short code is replaced by
// the base's first nine characters plus a digit from 1, skipping codes already given. Third, the
// first occurrence of a code fixes the row and its name. A later course with another level blanks
// DENIVEL, another course number blanks DECURSO, and an unknown course blanks both. An unknown
// first course leaves both empty.
INSTANTIATE_TEST_SUITE_P(
    Casos, FilasContenidos,
    ::testing::Values(
        CasoContenidos{"SeccionVacia", {}, {}},
        CasoContenidos{"UnSoloContenido",
                       {Contenido(" MAT ", " C1 ", " Matemàtiques ")},
                       {{{"COD", "MAT"},
                         {"CODLARGO", "M"},
                         {"NOMBRE", "Matemàtiques"},
                         {"MATERIA", ""},
                         {"CODTAREA", ""},
                         {"ESTAREA", "F"},
                         {"DENIVEL", "ESO"},
                         {"DECURSO", "1"},
                         {"ABREV_ITACA", "MAT"}}}},
        CasoContenidos{"MismoCodigoMismoNivelYCurso",
                       // C1 is found first in CURSOST (ESO, 1), as C1b.
                       {Contenido("MAT", "C1", "Mates"), Contenido("MAT", "C1b", "Mates")},
                       {{{"COD", "MAT"}, {"DENIVEL", "ESO"}, {"DECURSO", "1"}}}},
        CasoContenidos{"OtroCursoBorraSoloDECURSO",
                       {Contenido("MAT", "C1", "Mates"), Contenido("MAT", "C2", "Mates")},
                       {{{"DENIVEL", "ESO"}, {"DECURSO", ""}}}},
        CasoContenidos{"OtroNivelBorraSoloDENIVEL",
                       {Contenido("MAT", "C1", "Mates"), Contenido("MAT", "B1", "Mates")},
                       {{{"DENIVEL", ""}, {"DECURSO", "1"}}}},
        CasoContenidos{"CursoDesconocidoBorraAmbos",
                       {Contenido("MAT", "C1", "Mates"), Contenido("MAT", "c1", "Mates")},
                       {{{"DENIVEL", ""}, {"DECURSO", ""}}}},
        CasoContenidos{"PrimerCursoDesconocidoQuedaVacio",
                       {Contenido("MAT", "X", "Mates"), Contenido("MAT", "C1", "Mates")},
                       {{{"DENIVEL", ""}, {"DECURSO", ""}}}},
        CasoContenidos{
            "MismoCodigoOtroNombreGuardaElPrimero",
            {Contenido("MAT", "C1", "Mates"), Contenido("FIS", "C1", "Física"), Contenido("MAT", "C1", "Matemàtiques")},
            {{{"COD", "MAT"}, {"NOMBRE", "Mates"}}, {{"COD", "FIS"}, {"NOMBRE", "Física"}}}},
        CasoContenidos{"CodigosQueSoloDifierenEnMayusculasSonDistintos",
                       {Contenido("mat", "C1", "a"), Contenido("MAT", "C2", "b")},
                       {{{"COD", "mat"}, {"DECURSO", "1"}}, {{"COD", "MAT"}, {"DECURSO", "2"}}}},
        CasoContenidos{"CodigoLargoAcortado",
                       {Contenido("ABCDEFGHIJKL", "C1", "Llarg"), Contenido("ABCDEFGHIJ", "C1", "Deu")},
                       {{{"COD", "ABCDEFGHKL"}, {"ABREV_ITACA", "ABCDEFGHIJKL"}},
                        {{"COD", "ABCDEFGHIJ"}, {"ABREV_ITACA", "ABCDEFGHIJ"}}}},
        CasoContenidos{"CodigoCortoOcupadoRecibeUnoLibre",
                       // ABCDEFGHXYKL shortens to the code already given: it is numbered
                       // and keeps its row, which a later occurrence then updates.
                       {Contenido("ABCDEFGHIJKL", "C1", "Primer"), Contenido("ABCDEFGHXYKL", "C1", "Segon"),
                        Contenido("ABCDEFGHZZKL", "C2", "Tercer"), Contenido("ABCDEFGHXYKL", "B1", "Segon bis")},
                       {{{"COD", "ABCDEFGHKL"}, {"NOMBRE", "Primer"}, {"DENIVEL", "ESO"}},
                        {{"COD", "ABCDEFGHK1"},
                         {"NOMBRE", "Segon"},
                         {"ABREV_ITACA", "ABCDEFGHXYKL"},
                         {"DENIVEL", ""},
                         {"DECURSO", "1"}},
                        {{"COD", "ABCDEFGHK2"}, {"NOMBRE", "Tercer"}, {"DECURSO", "2"}}}},
        CasoContenidos{"CodigoLibreSaltaLosDados",
                       {Contenido("ABCDEFGHK1", "C1", "a"), Contenido("ABCDEFGHKL", "C1", "b"),
                        Contenido("ABCDEFGHIJKL", "C1", "c")},
                       {{{"COD", "ABCDEFGHK1"}}, {{"COD", "ABCDEFGHKL"}}, {{"COD", "ABCDEFGHK2"}}}},
        CasoContenidos{"CodigosLibresDeOtrasBases",
                       // KM's free code may not be K1, taken by KL's; ZB... numbers on its own.
                       {Contenido("ABCDEFGHIJKL", "C1", "a"), Contenido("ABCDEFGHXXKL", "C1", "b"),
                        Contenido("ABCDEFGHIJKM", "C1", "c"), Contenido("ABCDEFGHXXKM", "C1", "d"),
                        Contenido("ZBCDEFGHIJKL", "C1", "e"), Contenido("ZBCDEFGHXXKL", "C1", "f")},
                       {{{"COD", "ABCDEFGHKL"}},
                        {{"COD", "ABCDEFGHK1"}},
                        {{"COD", "ABCDEFGHKM"}},
                        {{"COD", "ABCDEFGHK2"}},
                        {{"COD", "ZBCDEFGHKL"}},
                        {{"COD", "ZBCDEFGHK1"}}}},
        CasoContenidos{"CodigoItacaDeMasDeVeinte",
                       // Stored cut to 20: a later occurrence finds no row to update.
                       {Contenido("ABCDEFGHIJKLMNOPQRSTUVWXY", "C1", "Llarg"),
                        Contenido("ABCDEFGHIJKLMNOPQRSTUVWXY", "B1", "Llarg")},
                       {{{"COD", "ABCDEFGHXY"}, {"ABREV_ITACA", "ABCDEFGHIJKLMNOPQRST"}, {"DENIVEL", "ESO"}}}}),
    [](const ::testing::TestParamInfo<CasoContenidos>& i) { return std::string(i.param.nombre); });

// Once the one-digit numbers run out, the number takes two characters. ABCDEFGHK9 is followed by
// ABCDEFGH10, not ABCDEFGHK10, so the code stays ten wide.
TEST_F(Contenidos, NumerosDeDosCifrasCortanMasLaBase) {
    // Twelve codes that all shorten to ABCDEFGHKL: the free codes run to two digits.
    std::vector<Atributos> contenidos;
    // The letters A to L give twelve distinct ITACA codes, ABCDEFGHAJKL to ABCDEFGHLJKL. All of
    // them shorten to the same base, ABCDEFGHKL.
    for (char c = 'A'; c <= 'L'; ++c) contenidos.push_back(Contenido(std::string("ABCDEFGH") + c + "JKL", "C1", "x"));
    // Columna takes COD from each row in table order, which is the order the codes were first
    // given.
    const auto cods = Columna(Ejecutar(contenidos), "COD");
    EXPECT_EQ(cods, (std::vector<std::string>{"ABCDEFGHKL", "ABCDEFGHK1", "ABCDEFGHK2", "ABCDEFGHK3", "ABCDEFGHK4",
                                              "ABCDEFGHK5", "ABCDEFGHK6", "ABCDEFGHK7", "ABCDEFGHK8", "ABCDEFGHK9",
                                              "ABCDEFGH10", "ABCDEFGH11"}));
}

// --- Long codes ----------------------------------------------------------------------------

struct CasoCodigoLargo {
    // Valencian name of the content. The Castilian one is derived from it by Contenido.
    std::string nombre;
    // Expected CODLARGO for that name.
    std::string esperado;
};
void PrintTo(const CasoCodigoLargo& c, std::ostream* os) { *os << c.nombre; }

class CodigoLargo : public Contenidos, public ::testing::WithParamInterface<CasoCodigoLargo> {};

TEST_P(CodigoLargo, DelNombre) {
    // The code "A" needs no shortening, so only the long code and the name vary between cases.
    const auto filas = Ejecutar({Contenido("A", "C1", GetParam().nombre)});
    ASSERT_EQ(filas.size(), 1u);
    EXPECT_EQ(filas[0].at("CODLARGO"), GetParam().esperado);
    // NOMBRE is expected to be the Valencian name, so the fixture's default language must select
    // nombre_val.
    EXPECT_EQ(filas[0].at("NOMBRE"), GetParam().nombre);
}

// Names of several words give initials, leaving out y, de and la in these cases. Single words are
// uppercased byte by byte, so accented lowercase letters stay lowercase, as in MúSICA. The result
// is cut to ten characters, and an empty name gives an empty code.
INSTANTIATE_TEST_SUITE_P(Casos, CodigoLargo,
                         ::testing::Values(CasoCodigoLargo{"Lengua Castellana y Literatura", "LCL"},
                                           CasoCodigoLargo{"Ciencias de la Naturaleza", "CN"},
                                           CasoCodigoLargo{"Música", "MúSICA"}, CasoCodigoLargo{"Matemàtiques", "M"},
                                           CasoCodigoLargo{"Informàtica", "INFORMàTIC"},  // 11 characters: the first 10
                                           CasoCodigoLargo{"Informatica", "INFORMATIC"},
                                           CasoCodigoLargo{"Taller de TIC", "TT"},
                                           CasoCodigoLargo{"Tutoria", "TUTORIA"}, CasoCodigoLargo{"", ""}));

// --- Language ----------------------------------------------------------------------------

struct CasoIdioma {
    // Value put in ctx.idioma before the stage runs.
    std::string idioma;
    // Name that NOMBRE must hold under that language.
    std::string esperado;
};
void PrintTo(const CasoIdioma& c, std::ostream* os) { *os << c.idioma; }

class Idioma : public Contenidos, public ::testing::WithParamInterface<CasoIdioma> {};

TEST_P(Idioma, EligeElNombre) {
    // The stage reads the language from the context, so it must be set before Ejecutar.
    ctx.idioma = GetParam().idioma;
    const auto filas = Ejecutar({Contenido("HIS", "C1", "Història", "Historia")});
    ASSERT_EQ(filas.size(), 1u);
    EXPECT_EQ(filas[0].at("NOMBRE"), GetParam().esperado);
}

// Only the exact string VALENCIÁ selects the Valencian name. The comparison neither trims blanks
// nor folds case or accents, so each variant here falls back to the Castilian name.
INSTANTIATE_TEST_SUITE_P(Casos, Idioma,
                         ::testing::Values(CasoIdioma{"VALENCIÁ", "Història"}, CasoIdioma{"valenciá", "Historia"},
                                           CasoIdioma{"VALENCIA", "Historia"}, CasoIdioma{" VALENCIÁ", "Historia"},
                                           CasoIdioma{"CASTELLANO", "Historia"}, CasoIdioma{"", "Historia"}));

// --- What the occupations stage inherits ---------------------------------------------------

TEST_F(Contenidos, ListasDeLaEjecucion) {
    // The repeated ABCDEFGHIJKL in C2 gives no row of its own, but it still reaches the lists
    // below. ABCDEFGHXYKL shortens to the taken ABCDEFGHKL and so receives ABCDEFGHK1.
    Ejecutar({Contenido("ABCDEFGHIJKL", "C1", "Primer"), Contenido("ABCDEFGHXYKL", "C1", "Segon"),
              Contenido("ABCDEFGHIJKL", "C2", "Primer bis"), Contenido("MAT", "C1", "Mates")});
    // Short codes given to rows, which the occupations stage must avoid reusing.
    EXPECT_EQ(ctx.codigosUsados, (std::set<std::string>{"ABCDEFGHKL", "ABCDEFGHK1", "MAT"}));
    // ITACA codes as read, one entry per distinct code, repeats included only once.
    EXPECT_EQ(ctx.contenidosVistos, (std::set<std::string>{"ABCDEFGHIJKL", "ABCDEFGHXYKL", "MAT"}));
    // Every name read, also those of elements that gave no row.
    EXPECT_EQ(ctx.nombresUsados, (std::set<std::string>{"Primer", "Segon", "Primer bis", "Mates"}));
}

// Cursos() is deliberately not called, so CURSOST is missing when the stage starts.
TEST_F(Contenidos, SinCursosSeDetiene) {
    Centro(Seccion("contenidos", "contenido", {Contenido("MAT", "C1", "Mates")}));
    // The stage stops with an Error rather than writing subjects with no level or course.
    EXPECT_THROW(TransformarContenidos(ctx), Error);
}

}  // namespace
