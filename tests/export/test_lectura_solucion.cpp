// Solution reading: which SOLUC rows become entries, and with what values.
#include "export/lectura_solucion.h"

#include "apoyo/apoyo.h"
#include "apoyo/en_linux.h"
#include "apoyo/solucion_prueba.h"
#include "apoyo/tablas_prueba.h"
#include "common/dbf/dbf.h"
#include "common/error.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace ph;
using namespace ph::prueba;

namespace {

using Grupos = std::vector<EntradaHorarioGrupo>;
using Ocupaciones = std::vector<EntradaHorarioOcupacion>;

// The entry that kLeccion gives.
const EntradaHorarioGrupo kEntradaLeccion{"PL1", "L",   "1",         "08:00",     "08:55", "G100",
                                          "ESO", "C10", "MAT-ITACA", "11111111A", "AULA-1"};
// The entry that kOcupacion gives.
const EntradaHorarioOcupacion kEntradaOcupacion{"PL1", "M", "2", "08:55", "09:50", "22222222B", "PROF3", "OC-GUARDIA"};

// Fixture that gives each test its own temporary folder; tests that need a table layout Leer
// cannot write build the folder themselves and call LeerCarpeta directly.
class LecturaSolucion : public ::testing::Test {
protected:
    // Writes the working tables first and SOLUC.DBF second, then reads the whole folder, so every
    // case sees the same working tables and only the solution rows differ; codigoVacio is handed
    // on to EscribirTablasTrabajo unchanged.
    Lectura Leer(const std::vector<FilaSoluc>& filas, bool codigoVacio = false) {
        EscribirTablasTrabajo(dir.ruta(), codigoVacio);
        EscribirSoluc(dir / "SOLUC.DBF", filas);
        return LeerCarpeta(dir.ruta());
    }
    // One folder per test object, so no SOLUC.DBF from an earlier case is left behind for the next
    // one.
    CarpetaTemporal dir;
};

// ---------------------------------------------------------------------------------------
// One solution row: the entry it gives, or none.

struct CasoFila {
    // Serves both as the generated test name and, through PrintTo, as what gtest prints for a
    // failing parameter.
    const char* nombre;
    // Without this overload gtest would print the struct as raw bytes in failure messages.
    friend void PrintTo(const CasoFila& c, std::ostream* os) { *os << c.nombre; }
    FilaSoluc fila;
    // Expected lesson entries; left empty when the row must be skipped or is read as an
    // occupation.
    Grupos grupos;
    // Expected occupation entries, compared in full just like grupos.
    Ocupaciones ocupaciones;
    bool codigoVacio = false;  // ASIGNOMT also holds a row with an empty COD
};

class UnaFila : public LecturaSolucion, public ::testing::WithParamInterface<CasoFila> {};

// Both lists are checked in every case, so a skipped row must give nothing in either list, and a
// lesson must not also turn up as an occupation.
TEST_P(UnaFila, DaLaEntradaEsperada) {
    const CasoFila& c = GetParam();
    Lectura r = Leer({c.fila}, c.codigoVacio);
    EXPECT_EQ(r.grupos, c.grupos);
    EXPECT_EQ(r.ocupaciones, c.ocupaciones);
}

// Each case is kLeccion or kOcupacion with one field changed through Con, and its expectation is
// kEntradaLeccion or kEntradaOcupacion with the matching output field changed, so the case name
// states the single difference being tested.
const std::vector<CasoFila> kCasosFila = {
    {"LeccionCompleta", kLeccion, {kEntradaLeccion}, {}},
    // Skipped lessons.
    {"GrupoDesconocido", Con(kLeccion, [](auto& f) { f.codgrupo = "3ESOC"; }), {}, {}},
    {"GrupoEnOtraCaja", Con(kLeccion, [](auto& f) { f.codgrupo = "1esoa"; }), {}, {}},
    {"AsignaturaDesconocida", Con(kLeccion, [](auto& f) { f.asig = "LAT"; }), {}, {}},
    {"MarcoUno", Con(kLeccion, [](auto& f) { f.marco = "1"; }), {}, {}},
    {"MarcoVacio", Con(kLeccion, [](auto& f) { f.marco = ""; }), {}, {}},
    {"DiaCero", Con(kLeccion, [](auto& f) { f.dia = 0; }), {}, {}},
    {"HoraCero", Con(kLeccion, [](auto& f) { f.hora = 0; }), {}, {}},
    {"HoraFueraDelMarco", Con(kLeccion, [](auto& f) { f.hora = 4; }), {}, {}},
    // Kept lessons.
    {"ProfesorDesconocido",
     Con(kLeccion, [](auto& f) { f.prof = "XYZ"; }),
     {Con(kEntradaLeccion, [](auto& e) { e.docente = ""; })},
     {}},
    {"AulaDesconocida",
     Con(kLeccion, [](auto& f) { f.aula = "B7"; }),
     {Con(kEntradaLeccion, [](auto& e) { e.aula = ""; })},
     {}},
    {"ProfesorYAulaDesconocidos",
     Con(kLeccion,
         [](auto& f) {
             // Lower-case "pgl" counts as unknown, just as "1esoa" does for groups; here the
             // lesson keeps its entry and only loses the teacher.
             f.prof = "pgl";
             f.aula = "";
         }),
     {Con(kEntradaLeccion,
          [](auto& e) {
              // With teacher and room both blank the lesson still gives an entry; the cases above
              // that drop a lesson all change the group, subject, frame, day or hour instead.
              e.docente = "";
              e.aula = "";
          })},
     {}},
    {"AulaConAcento",
     Con(kLeccion, [](auto& f) { f.aula = "AULÀ2"; }),
     {Con(kEntradaLeccion, [](auto& e) { e.aula = "AULA-2"; })},
     {}},
    {"SoloCuentaElPrimerCaracterDelMarco", Con(kLeccion, [](auto& f) { f.marco = "0AB"; }), {kEntradaLeccion}, {}},
    {"DiaSiete",
     Con(kLeccion, [](auto& f) { f.dia = 7; }),
     {Con(kEntradaLeccion, [](auto& e) { e.dia_semana = "D"; })},
     {}},
    {"DiaOchoSinLetra",
     Con(kLeccion, [](auto& f) { f.dia = 8; }),
     {Con(kEntradaLeccion, [](auto& e) { e.dia_semana = ""; })},
     {}},
    {"DiaNegativoSinLetra",
     Con(kLeccion, [](auto& f) { f.dia = -1; }),
     {Con(kEntradaLeccion, [](auto& e) { e.dia_semana = ""; })},
     {}},
    {"SesionTrasUnHueco",
     Con(kLeccion, [](auto& f) { f.hora = 3; }),
     {Con(kEntradaLeccion,
          [](auto& e) {
              // HORA counts the frame's sessions rather than naming a session order: hour 3 is the
              // third session, which carries order 4 and runs 10:20 to 11:15 because order 3 is
              // missing from the frame.
              e.sesion_orden = "4";
              e.hora_desde = "10:20";
              e.hora_hasta = "11:15";
          })},
     {}},
    {"TareaVaciaEsLeccion", Con(kLeccion, [](auto& f) { f.tarea = ""; }), {kEntradaLeccion}, {}},
    {"OcupacionConTareaDistintaEsLeccion",
     Con(kLeccion, [](auto& f) { f.asig = "*GUA"; }),
     {Con(kEntradaLeccion, [](auto& e) { e.contenido = "OC-GUARDIA"; })},
     {}},
    // Occupations.
    {"Ocupacion", kOcupacion, {}, {kEntradaOcupacion}},
    {"OcupacionNoLeeGrupoNiAula",
     Con(kOcupacion,
         [](auto& f) {
             // Occupations do not look up group or room, so values that would be unknown for a
             // lesson leave the entry exactly as kEntradaOcupacion.
             f.codgrupo = "ZZZ";
             f.aula = "ZZZ";
         }),
     {},
     {kEntradaOcupacion}},
    {"OcupacionDeProfesorDesconocido", Con(kOcupacion, [](auto& f) { f.prof = "XYZ"; }), {}, {}},
    {"OcupacionDeProfesorEnOtraCaja", Con(kOcupacion, [](auto& f) { f.prof = "mrs"; }), {}, {}},
    {"OcupacionDesconocida", Con(kOcupacion, [](auto& f) { f.asig = f.tarea = "*XXX"; }), {}, {}},
    {"OcupacionMarcoUno", Con(kOcupacion, [](auto& f) { f.marco = "1"; }), {}, {}},
    {"OcupacionMarcoVacio", Con(kOcupacion, [](auto& f) { f.marco = ""; }), {}, {}},
    {"OcupacionDiaCero", Con(kOcupacion, [](auto& f) { f.dia = 0; }), {}, {}},
    {"OcupacionHoraCero", Con(kOcupacion, [](auto& f) { f.hora = 0; }), {}, {}},
    {"OcupacionDiaOcho",
     Con(kOcupacion, [](auto& f) { f.dia = 8; }),
     {},
     {Con(kEntradaOcupacion, [](auto& e) { e.dia_semana = ""; })}},
    {"AsigYTareaVacios", Con(kOcupacion, [](auto& f) { f.asig = f.tarea = ""; }), {}, {}},
    {"AsigYTareaVaciosConCodigoVacio",
     Con(kOcupacion, [](auto& f) { f.asig = f.tarea = ""; }),
     {},
     {Con(kEntradaOcupacion, [](auto& e) { e.ocupacion = "SIN-CODIGO"; })},
     true},
};

// gtest requires each generated name to be unique and made only of letters, digits and
// underscores, so every nombre must keep to that.
INSTANTIATE_TEST_SUITE_P(Filas, UnaFila, ::testing::ValuesIn(kCasosFila),
                         [](const auto& info) { return std::string(info.param.nombre); });

// ---------------------------------------------------------------------------------------
// Several rows.

TEST_F(LecturaSolucion, CadaFilaDaUnaEntradaEnElOrdenDeLaSolucion) {
    // Day 3 and another group, so a different entry sits between the repeated kLeccion rows.
    const FilaSoluc otra = Con(kLeccion, [](auto& f) {
        f.dia = 3;
        f.codgrupo = "2BACA";
    });
    // Day 3 gives the letter "X", and group 2BACA brings its own group, course and teaching codes.
    const EntradaHorarioGrupo entradaOtra = Con(kEntradaLeccion, [](auto& e) {
        e.dia_semana = "X";
        e.grupo = "G200";
        e.curso = "C20";
        e.ensenanza = "BAC";
    });
    // Day 5 gives the letter "V".
    const FilaSoluc ocupacion2 = Con(kOcupacion, [](auto& f) { f.dia = 5; });
    const EntradaHorarioOcupacion entradaOcupacion2 = Con(kEntradaOcupacion, [](auto& e) { e.dia_semana = "V"; });

    // Lessons and occupations are interleaved and kLeccion appears three times; each row gives its
    // own entry, duplicates included, and each list keeps the order its rows had in the solution.
    Lectura r = Leer({kLeccion, kOcupacion, otra, kLeccion, ocupacion2, kLeccion});
    EXPECT_EQ(r.grupos, (Grupos{kEntradaLeccion, entradaOtra, kEntradaLeccion, kEntradaLeccion}));
    EXPECT_EQ(r.ocupaciones, (Ocupaciones{kEntradaOcupacion, entradaOcupacion2}));
}

TEST_F(LecturaSolucion, LaPlantillaDeCadaEntradaEsLaDeLaExportacion) {
    EscribirTablasTrabajo(dir.ruta());
    EscribirSoluc(dir / "SOLUC.DBF", {kLeccion, kOcupacion});
    // The second argument is the template code stamped on every entry, lessons and occupations
    // alike; Leer has no way to pass it, so the folder is built by hand here.
    Lectura r = LeerCarpeta(dir.ruta(), "OTRA");
    ASSERT_EQ(r.grupos.size(), 1u);
    ASSERT_EQ(r.ocupaciones.size(), 1u);
    EXPECT_EQ(r.grupos[0].plantilla, "OTRA");
    EXPECT_EQ(r.ocupaciones[0].plantilla, "OTRA");
}

TEST_F(LecturaSolucion, UnMarcoSinSesionesNoDaNingunaEntrada) {
    EscribirTablasTrabajo(dir.ruta());
    // A frame with no sessions at all, so hour 3 falls outside it just as hour 1 does.
    EscribirMarco(dir.ruta(), {}, "");
    EscribirSoluc(dir / "SOLUC.DBF", {kLeccion, kOcupacion, Con(kLeccion, [](auto& f) { f.hora = 3; })});
    Lectura r = LeerCarpeta(dir.ruta());
    EXPECT_TRUE(r.grupos.empty());
    EXPECT_TRUE(r.ocupaciones.empty());
}

// An empty solution is read without error and gives two empty lists.
TEST_F(LecturaSolucion, UnaSolucionVaciaNoDaNingunaEntrada) {
    Lectura r = Leer({});
    EXPECT_TRUE(r.grupos.empty());
    EXPECT_TRUE(r.ocupaciones.empty());
}

// ---------------------------------------------------------------------------------------
// A solution the engine cannot read ends the reading with the engine's error.

struct CasoError {
    const char* nombre;
    friend void PrintTo(const CasoError& c, std::ostream* os) { *os << c.nombre; }
    // Field layout written to SOLUC.DBF, chosen per case so the engine cannot read the row as the
    // export needs.
    std::vector<DefCampo> campos;
    // Values for the single row written to the table.
    Valores fila;
    // Pieces each expected somewhere in the error message, searched one by one so their order does
    // not matter.
    std::vector<std::string> enElMensaje;
};

class SolucionIlegible : public LecturaSolucion, public ::testing::WithParamInterface<CasoError> {};

// The table is written by hand because FilaSoluc holds DIA and HORA as numbers and cannot carry
// text such as "lunes".
TEST_P(SolucionIlegible, LaLecturaTerminaConElErrorDelMotor) {
    const CasoError& c = GetParam();
    EscribirTablasTrabajo(dir.ruta());
    TablaDbf::Crear(dir / "SOLUC.DBF", c.campos);
    {
        TablaDbf t;
        // Reopened after Crear to append the row; the block closes the table before LeerCarpeta
        // opens the same file.
        t.Abrir(dir / "SOLUC.DBF");
        AnadirFila(t, c.fila);
        t.Cerrar();
    }
    try {
        // FAIL() ends the test when no Error is thrown; an exception of another type is not caught
        // here and gtest reports it instead.
        LeerCarpeta(dir.ruta());
        FAIL() << "sin error";
    } catch (const Error& e) {
        for (const std::string& parte : c.enElMensaje)
            EXPECT_NE(std::string(e.what()).find(parte), std::string::npos) << e.what();
    }
}

// DIA and HORA are text fields, so a row can store a value that is not a number.
const std::vector<DefCampo> kCamposTexto = {{"ASIG", TipoCampo::Texto, 10}, {"TAREA", TipoCampo::Texto, 10},
                                            {"DIA", TipoCampo::Texto, 10},  {"HORA", TipoCampo::Texto, 10},
                                            {"MARCO", TipoCampo::Texto, 1}, {"CODGRUPO", TipoCampo::Texto, 10},
                                            {"PROF", TipoCampo::Texto, 10}, {"AULA", TipoCampo::Texto, 10}};
// Integer DIA and HORA as in a normal solution, but with no CODGRUPO field.
const std::vector<DefCampo> kCamposSinGrupo = {{"ASIG", TipoCampo::Texto, 10}, {"TAREA", TipoCampo::Texto, 10},
                                               {"DIA", TipoCampo::Entero, 0},  {"HORA", TipoCampo::Entero, 0},
                                               {"MARCO", TipoCampo::Texto, 1}, {"PROF", TipoCampo::Texto, 10},
                                               {"AULA", TipoCampo::Texto, 10}};

// Each case expects the message to name the table and the field, and where the field exists, the
// value that could not be read.
INSTANTIATE_TEST_SUITE_P(
    Errores, SolucionIlegible,
    ::testing::Values(CasoError{"DiaEnLetras",
                                kCamposTexto,
                                {{"ASIG", "MAT"},
                                 {"TAREA", "*479"},
                                 {"DIA", "lunes"},
                                 {"HORA", "1"},
                                 {"MARCO", "0"},
                                 {"CODGRUPO", "1ESOA"}},
                                {"SOLUC", "DIA", "lunes"}},
                      CasoError{"HoraEnLetras",
                                kCamposTexto,
                                {{"ASIG", "MAT"},
                                 {"TAREA", "*479"},
                                 {"DIA", "1"},
                                 {"HORA", "primera"},
                                 {"MARCO", "0"},
                                 {"CODGRUPO", "1ESOA"}},
                                {"SOLUC", "HORA", "primera"}},
                      CasoError{"FaltaElCampoDelGrupo",
                                kCamposSinGrupo,
                                {{"ASIG", "MAT"}, {"TAREA", "*479"}, {"DIA", "1"}, {"HORA", "1"}, {"MARCO", "0"}},
                                {"SOLUC", "CODGRUPO"}}),
    [](const auto& info) { return std::string(info.param.nombre); });

// A text DIA or HORA that holds digits is read as the number: "1" and "1" give the same entry as
// kLeccion.
TEST_F(LecturaSolucion, UnDiaEnTextoConNumeroSeLeeComoNumero) {
    EscribirTablasTrabajo(dir.ruta());
    TablaDbf::Crear(dir / "SOLUC.DBF", kCamposTexto);
    {
        TablaDbf t;
        t.Abrir(dir / "SOLUC.DBF");
        AnadirFila(t, {{"ASIG", "MAT"},
                       {"TAREA", "*479"},
                       {"DIA", "1"},
                       {"HORA", "1"},
                       {"MARCO", "0"},
                       {"CODGRUPO", "1ESOA"},
                       {"PROF", "PGL"},
                       {"AULA", "A1"}});
        t.Cerrar();
    }
    EXPECT_EQ(LeerCarpeta(dir.ruta()).grupos, Grupos{kEntradaLeccion});
}

// ---------------------------------------------------------------------------------------
// Solutions written by other dBase engines.

const std::vector<FilaSoluc> kFilasAjenas = {
    kLeccion,
    {"FQ", "*479", 5, 3, "0", "2BACA", "XYZ", "AULÀ2"},
    kOcupacion,
    Con(kLeccion, [](auto& f) { f.dia = 0; }),
    Con(kLeccion,
        [](auto& f) {
            // Day 8 with hour 2 is kept with an empty day letter and the second session's times.
            f.dia = 8;
            f.hora = 2;
        }),
    Con(kLeccion, [](auto& f) { f.marco = "1"; }),
};
// Of the six rows, the occupation goes to ocupaciones and the rows with day 0 or frame "1" give
// nothing, leaving three lesson entries in solution order; the FQ row's day 5, hour 3 gives "V",
// order 4 and 10:20, its unknown teacher XYZ a blank teacher, and AULÀ2 the room AULA-2.
const Grupos kGruposAjenos = {
    kEntradaLeccion,
    {"PL1", "V", "4", "10:20", "11:15", "G200", "BAC", "C20", "FQ-ITACA", "", "AULA-2"},
    Con(kEntradaLeccion,
        [](auto& e) {
            e.dia_semana = "";
            e.sesion_orden = "2";
            e.hora_desde = "08:55";
            e.hora_hasta = "09:50";
        }),
};

// Rows as "ASIG|TAREA|DIA|HORA|MARCO|CODGRUPO|PROF|AULA" lines, in UTF-8.
std::string LineasFilas(const std::vector<FilaSoluc>& filas) {
    // One line per row, each ending in a newline, so the text can be compared byte for byte with
    // the stored filas.txt.
    std::string texto;
    for (const FilaSoluc& f : filas)
        texto += f.asig + "|" + f.tarea + "|" + std::to_string(f.dia) + "|" + std::to_string(f.hora) + "|" + f.marco +
                 "|" + f.codgrupo + "|" + f.prof + "|" + f.aula + "\n";
    return texto;
}

// The solution for Free Pascal's TDbf at level 7, with binary integers for DIA and HORA.
std::string DescripcionTDbf(const std::vector<FilaSoluc>& filas) {
    std::string texto =
        "NIVEL 7\nCAMPO ASIG C 10\nCAMPO TAREA C 10\nCAMPO DIA I\nCAMPO HORA I\nCAMPO MARCO C 1\n"
        "CAMPO CODGRUPO C 10\nCAMPO PROF C 10\nCAMPO AULA C 10\n";
    // Each row is a FILA line followed by NAME=value lines in the same field order as the header.
    for (const FilaSoluc& f : filas)
        texto += "FILA\nASIG=" + f.asig + "\nTAREA=" + f.tarea + "\nDIA=" + std::to_string(f.dia) +
                 "\nHORA=" + std::to_string(f.hora) + "\nMARCO=" + f.marco + "\nCODGRUPO=" + f.codgrupo +
                 "\nPROF=" + f.prof + "\nAULA=" + f.aula + "\n";
    return texto;
}

// The rows and the python3-dbf writer are kept in tests/data/dbf/solucion_ajena, where the
// Windows build's Linux side makes the same tables from them.
const std::string kDatosAjenos = Unir(Unir(PH_DATOS, "dbf"), "solucion_ajena");

// If kFilasAjenas changed and filas.txt did not, tables built from the file would no longer match
// kGruposAjenos; this test catches that.
TEST(SolucionAjenaDatos, LasFilasGuardadasSonLasDeEstasPruebas) {
    EXPECT_EQ(LeerArchivo(Unir(kDatosAjenos, "filas.txt")), LineasFilas(kFilasAjenas));
}

struct Escritor {
    const char* nombre;
    friend void PrintTo(const Escritor& c, std::ostream* os) { *os << c.nombre; }
    // Captureless lambdas convert to this pointer; the function writes the table at ruta and
    // returns the writer's exit code, with its output in salida.
    int (*escribir)(const CarpetaTemporal& dir, const std::string& ruta, std::string* salida);
};

// tipo selects the writer's table format ("db3" or "vfp" below); the rows reach the script through
// a file in the test's own folder.
int EscribirConPython(const CarpetaTemporal& dir, const std::string& ruta, const char* tipo, std::string* salida) {
    EscribirArchivo(dir / "filas.txt", LineasFilas(kFilasAjenas));
    return Ejecutar({kPython, Unir(kDatosAjenos, "escribir_python.py"), ruta, tipo, dir / "filas.txt"}, salida);
}

class SolucionAjena : public LecturaSolucion, public ::testing::WithParamInterface<Escritor> {};

TEST_P(SolucionAjena, SeLeeComoLaPropia) {
    EscribirTablasTrabajo(dir.ruta());
    // The writers run only where kHerramientasLinux is set; a non-zero exit code fails the test
    // and shows the writer's output.
    if (kHerramientasLinux) {
        std::string salida;
        ASSERT_EQ(GetParam().escribir(dir, dir / "SOLUC.DBF", &salida), 0) << salida;
    } else {
        // The other engines do not run here: the build made the same table on the Linux side.
        const std::string hecha =
            Unir(Unir(PH_BINARIOS, "generados"), std::string("SOLUC-") + GetParam().nombre + ".DBF");
        std::filesystem::copy_file(RutaNativa(hecha), RutaNativa(dir / "SOLUC.DBF"));
    }
    Lectura r = LeerCarpeta(dir.ruta());
    EXPECT_EQ(r.grupos, kGruposAjenos);
    // Every writer must give the same three lesson entries and the one occupation, whatever dBase
    // level or integer encoding it uses.
    EXPECT_EQ(r.ocupaciones, Ocupaciones{kEntradaOcupacion});
}

INSTANTIATE_TEST_SUITE_P(
    Motores, SolucionAjena,
    ::testing::Values(
        Escritor{
            "TDbfNivel7",
            [](const CarpetaTemporal& dir, const std::string& ruta, std::string* salida) {
                EscribirArchivo(dir / "descripcion.txt", DescripcionTDbf(kFilasAjenas));
                // Runs the built interop/escribirdbf program on the description; its exit code is
                // the writer's result.
                return Ejecutar({ProgramaConstruido("interop/escribirdbf"), dir / "descripcion.txt", ruta}, salida);
            }},
        Escritor{"PythonDBaseIII", [](const CarpetaTemporal& dir, const std::string& ruta,
                                      std::string* salida) { return EscribirConPython(dir, ruta, "db3", salida); }},
        Escritor{"PythonVisualFoxPro",
                 [](const CarpetaTemporal& dir, const std::string& ruta, std::string* salida) {
                     return EscribirConPython(dir, ruta, "vfp", salida);
                 }}),
    [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace

namespace {

// A solution without a field the export reads is a table of a format the export does not
// read: the run stops before anything is written.
TEST(CamposSolucion, UnaSolucionSinUnCampoQueSeLeeEsDeOtroFormato) {
    CarpetaTemporal carpeta;
    const std::string ruta = carpeta / "SOLUC.DBF";
    // Every field the export reads is present except PROF, so the check must name PROF.
    TablaDbf::Crear(ruta, {{"ASIG", TipoCampo::Texto, 10},
                           {"TAREA", TipoCampo::Texto, 10},
                           {"DIA", TipoCampo::Entero, 0},
                           {"HORA", TipoCampo::Entero, 0},
                           {"MARCO", TipoCampo::Texto, 1},
                           {"CODGRUPO", TipoCampo::Texto, 10},
                           {"AULA", TipoCampo::Texto, 10}});
    TablaDbf soluc;
    soluc.Abrir(ruta, false);
    try {
        // ComprobarCamposSolucion is called directly on the opened table rather than through
        // LeerCarpeta.
        ComprobarCamposSolucion(soluc);
        // ADD_FAILURE records the failure but lets the test carry on, unlike FAIL.
        ADD_FAILURE() << "sin error";
    } catch (const Error& e) {
        // Besides its text, the error's kind must be FormatoIncorrecto.
        EXPECT_EQ(e.Tipo(), TipoError::FormatoIncorrecto) << e.what();
        // The message is compared whole, with the table path taken from soluc.Ruta().
        EXPECT_EQ(std::string(e.what()),
                  "La tabla de solución «" + soluc.Ruta() + "» no tiene el campo «PROF», que la exportación lee.");
    }
}

}  // namespace
