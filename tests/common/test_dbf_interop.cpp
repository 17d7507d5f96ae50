// Our tables against independent dBase engines: Free Pascal's TDbf (tools built from
// tests/interop) and Debian's python3-dbf.
#include "common/dbf/dbf.h"

#include "apoyo/apoyo.h"
#include "apoyo/en_linux.h"
#include "common/error.h"
#include "common/texto.h"
#include "transfer/tablas_trabajo.h"

#include <gtest/gtest.h>

#include <ostream>

#include <map>
#include <sstream>

using namespace ph;
using ph::prueba::CarpetaTemporal;
using ph::prueba::Ejecutar;
using ph::prueba::EscribirArchivo;
using ph::prueba::LeerArchivo;

namespace {

using ph::prueba::kPython;

// Paths of the two TDbf helper programs. leerdbf prints a table as the text lines that LeerConTDbf
// parses, and escribirdbf builds a table from the text that Descripcion::Texto writes.
const std::string kLeerDbf = ph::prueba::ProgramaConstruido("interop/leerdbf");
const std::string kEscribirDbf = ph::prueba::ProgramaConstruido("interop/escribirdbf");

// These tests run TDbf's tools and python3-dbf next to our engine in one process's
// lifetime; those are Linux programs. The Windows build's own tables are read by TDbf on
// the Linux side through the kept checks of the transfer tests.
#define SOLO_CON_HERRAMIENTAS_LINUX()                                                                  \
    if (!ph::prueba::kHerramientasLinux)                                                               \
    GTEST_SKIP() << "TDbf (Free Pascal) y python3-dbf son programas de Linux; esta prueba se hace en " \
                    "la pasada de Linux"

// What leerdbf prints about a table.
struct Volcado {
    // These hold the text after "NIVEL " and "PAGINA " as strings, so the tests compare them with
    // "7", "4" or "1252" and not with numbers.
    std::string nivel, pagina;
    std::vector<std::string> campos;  // "NOMBRE C 10 0"
    // One record number per FILA line, in order. A deleted row that TDbf skips leaves a gap, as in
    // {1, 2, 3, 4, 6}.
    std::vector<long> posiciones;
    // One map per FILA line, from field name to value text, filled by the NAME=value lines that
    // follow it.
    std::vector<std::map<std::string, std::string>> filas;
};

// Runs leerdbf on the table and turns its output into a Volcado. If the tool exits with a nonzero
// code, the failure is recorded and an empty Volcado is returned, so the callers' ASSERT_EQ on
// sizes fails instead of indexing into nothing.
Volcado LeerConTDbf(const std::string& ruta) {
    std::string salida;
    Volcado v;
    if (Ejecutar({kLeerDbf, ruta}, &salida) != 0) {
        ADD_FAILURE() << "leerdbf: " << salida;
        return v;
    }
    std::istringstream lineas(salida);
    for (std::string l; std::getline(lineas, l);) {
        // rfind(prefix, 0) == 0 is a starts-with test. The substr offsets 6, 7, 6 and 5 are the
        // lengths of "NIVEL ", "PAGINA ", "CAMPO " and "FILA ".
        if (l.rfind("NIVEL ", 0) == 0) v.nivel = l.substr(6);
        else if (l.rfind("PAGINA ", 0) == 0) v.pagina = l.substr(7);
        else if (l.rfind("CAMPO ", 0) == 0) v.campos.push_back(l.substr(6));
        else if (l.rfind("FILA ", 0) == 0) {
            // The number after "FILA " is the record's position in the file. A new empty map then
            // starts for the value lines that follow.
            v.posiciones.push_back(std::stol(l.substr(5)));
            v.filas.emplace_back();
        } else if (!v.filas.empty() && l.find('=') != std::string::npos) {
            // The line is split at its first '=', so a value may itself contain '='. A NAME=value
            // line seen before any FILA line is ignored, and a repeated name overwrites the
            // earlier value.
            v.filas.back()[l.substr(0, l.find('='))] = l.substr(l.find('=') + 1);
        }
    }
    return v;
}

// A table described as escribirdbf reads it.
struct Fila {
    // Field name and value text, in the order they are written. Fields that are not listed are
    // left blank in the table.
    std::vector<std::pair<std::string, std::string>> valores;
    // Set when the row must be marked deleted after it is posted.
    bool borrar = false;
};

struct Descripcion {
    // The dBase level written on the NIVEL line. Most cases use 7, while the Nivel4 and
    // VisualFoxPro cases set 4 and 30.
    int nivel = 7;
    std::vector<std::string> campos;  // "NOMBRE C 10", "NUMERO I", "HORAS N 18 8"
    std::vector<Fila> filas;

    // Produces the text escribirdbf reads: a NIVEL line, one CAMPO line per field, then for each
    // row a FILA line, its NAME=value lines and an optional BORRAR line. For example, level 7,
    // field "A C 1" and one row A=x give "NIVEL 7\nCAMPO A C 1\nFILA\nA=x\n".
    std::string Texto() const {
        std::string t = "NIVEL " + std::to_string(nivel) + "\n";
        for (const std::string& c : campos) t += "CAMPO " + c + "\n";
        for (const Fila& f : filas) {
            t += "FILA\n";
            for (const auto& [campo, valor] : f.valores) t += campo + "=" + valor + "\n";
            if (f.borrar) t += "BORRAR\n";
        }
        return t;
    }
};

// The description always goes to descripcion.txt in the folder, so each call overwrites the
// previous one. ASSERT_EQ inside a void helper only leaves the helper, so a caller keeps running
// after a failed tool run.
void EscribirConTDbf(const CarpetaTemporal& carpeta, const Descripcion& d, const std::string& ruta) {
    const std::string texto = carpeta / "descripcion.txt";
    EscribirArchivo(texto, d.Texto());
    std::string salida;
    ASSERT_EQ(Ejecutar({kEscribirDbf, texto, ruta}, &salida), 0) << salida;
}

// Prepends "import dbf" to the script and writes it to guion.py, replacing any earlier script. As
// with EscribirConTDbf, a nonzero exit aborts only this helper.
void EjecutarPython(const CarpetaTemporal& carpeta, const std::string& programa) {
    const std::string guion = carpeta / "guion.py";
    EscribirArchivo(guion, "import dbf\n" + programa);
    std::string salida;
    ASSERT_EQ(Ejecutar({kPython, guion}, &salida), 0) << salida;
}

// The same table through our engine: the kinds our work tables use.
void EscribirConNosotros(const Descripcion& d, const std::string& ruta) {
    // Parses each descriptor as "NAME TYPE WIDTH". A missing width leaves ancho at 0, and a type
    // 'N' maps to Flotante whatever widths follow, which matches the fixed "N 18 8" that
    // Descriptor writes.
    std::vector<DefCampo> campos;
    std::map<std::string, char> tipos;
    for (const std::string& c : d.campos) {
        std::istringstream s(c);
        std::string nombre, tipo;
        int ancho = 0;
        s >> nombre >> tipo >> ancho;
        // The type letter is remembered per name so that each row value below goes through the
        // setter for its kind.
        tipos[nombre] = tipo[0];
        switch (tipo[0]) {
            case 'C': campos.push_back({nombre, TipoCampo::Texto, ancho}); break;
            case 'I': campos.push_back({nombre, TipoCampo::Entero, 0}); break;
            case 'N': campos.push_back({nombre, TipoCampo::Flotante, 0}); break;
            case 'L': campos.push_back({nombre, TipoCampo::Logico, 0}); break;
            // Only the four kinds the work tables use are accepted. FAIL() returns from this void
            // function before any table is created.
            default: FAIL() << c;
        }
    }
    // The table is created with its layout first and then opened to add rows.
    TablaDbf::Crear(ruta, campos);
    TablaDbf t;
    t.Abrir(ruta);
    for (const Fila& f : d.filas) {
        t.Append();
        for (const auto& [campo, valor] : f.valores) {
            // operator[] gives '\0' for a name that is not among the fields, so such a value
            // matches no case and is skipped.
            switch (tipos[campo]) {
                case 'C': t.SetString(campo, valor); break;
                case 'I': t.SetInteger(campo, std::stoll(valor)); break;
                case 'N': t.SetFloat(campo, std::stod(valor)); break;
                // Only the exact text "T" gives true. "F", an empty value or anything else gives
                // false.
                case 'L': t.SetBoolean(campo, valor == "T"); break;
            }
        }
        t.Post();
        // Delete comes after Post and acts on the row just written, so that row keeps its place in
        // the file, as the {1, 2, 3, 4, 6} positions in the TDbf test expect.
        if (f.borrar) t.Delete();
    }
}

// Texts that exercise Windows-1252: Valencian and Castilian letters, signs, the euro.
const char* const kTextos[] = {
    "Matemàtiques i Educació Física",
    "Lengua Castellana y Literatura: ¿Año? ¡Sí!",
    "Geografia i Història · Col·legi",
    "ÀÈÉÍÏÒÓÚÜÇ Ñ àèéíïòóúüç ñ € «»",
};

// A value for each kind of field, longer than any text field so that it gets cut.
std::string ValorDePrueba(const DefCampo& c, int fila) {
    // Builds a value for field kind c.tipo, picking one of two values by whether fila is even or
    // odd. Texts use kTextos[fila % 4].
    switch (c.tipo) {
        case TipoCampo::Texto: {
            std::string t = kTextos[fila % 4];
            while (Longitud(t) <= c.ancho) t += " " + t;
            return t;
        }
        case TipoCampo::Entero: return fila % 2 ? "-7" : "12345";
        case TipoCampo::Flotante: return fila % 2 ? "40" : "2.5";
        case TipoCampo::Logico: return fila % 2 ? "F" : "T";
    }
    // Reached only if c.tipo holds a value outside the four cases.
    return "";
}

// The escribirdbf descriptor for each kind. Floats always get N 18 8, which is also what leerdbf
// is expected to report back for them.
std::string Descriptor(const DefCampo& c) {
    switch (c.tipo) {
        case TipoCampo::Texto: return c.nombre + " C " + std::to_string(c.ancho);
        case TipoCampo::Entero: return c.nombre + " I";
        case TipoCampo::Flotante: return c.nombre + " N 18 8";
        case TipoCampo::Logico: return c.nombre + " L";
    }
    return "";
}

// A work table's layout with rows: full ones, one with its first field only, a blank
// one and a deleted one.
Descripcion DeTablaDeTrabajo(const TablaTrabajo& t) {
    // Makes six rows: two full ones (values for rows 0 and 1), one with only the first field (row
    // 2's value), a blank one, a deleted one holding "borrada", and a last one with only the first
    // field (row 3's value). It needs at least one field, since it reads campos[0].
    Descripcion d;
    for (const DefCampo& c : t.campos) d.campos.push_back(Descriptor(c));
    for (int i = 0; i < 2; ++i) {
        Fila f;
        for (const DefCampo& c : t.campos) f.valores.emplace_back(c.nombre, ValorDePrueba(c, i));
        d.filas.push_back(f);
    }
    d.filas.push_back({{{t.campos[0].nombre, ValorDePrueba(t.campos[0], 2)}}});
    d.filas.push_back({});
    Fila borrada;
    borrada.valores.emplace_back(t.campos[0].nombre, "borrada");
    borrada.borrar = true;
    d.filas.push_back(borrada);
    d.filas.push_back({{{t.campos[0].nombre, ValorDePrueba(t.campos[0], 3)}}});
    return d;
}

// Used as the gtest parameter name. Each work table's nombre must therefore be unique and made
// only of letters, digits and underscores.
std::string Nombre(const TablaTrabajo* t) { return t->nombre; }

// Each test gets its own CarpetaTemporal as a fresh folder.
class TablaDeTrabajo : public testing::TestWithParam<const TablaTrabajo*> {
protected:
    CarpetaTemporal carpeta;
};

// ---------------------------------------------------------------- TDbf reads ours

TEST_P(TablaDeTrabajo, TDbfLeeLoQueEscribioNuestroMotor) {
    SOLO_CON_HERRAMIENTAS_LINUX();
    const TablaTrabajo& tabla = *GetParam();
    // The table is created with our engine's real work-table layout and opened through AbrirTabla,
    // not through EscribirConNosotros.
    CrearTablaTrabajo(carpeta.ruta(), tabla);
    const Descripcion d = DeTablaDeTrabajo(tabla);
    {
        TablaDbf t;
        AbrirTabla(t, carpeta.ruta(), tabla.nombre);
        for (const Fila& f : d.filas) {
            t.Append();
            // Every value, numbers and logicals included, goes in through SetString. This relies
            // on our engine converting text for each field kind.
            for (const auto& [campo, valor] : f.valores) t.SetString(campo, valor);
            t.Post();
            if (f.borrar) t.Delete();
        }
    }
    // The inner block has ended, so the TablaDbf object is destroyed before leerdbf reads the
    // file.
    const Volcado v = LeerConTDbf(RutaTabla(carpeta.ruta(), tabla.nombre));
    EXPECT_EQ(v.nivel, "7");
    EXPECT_EQ(v.pagina, "1252");
    ASSERT_EQ(v.campos.size(), tabla.campos.size());
    for (size_t i = 0; i < tabla.campos.size(); ++i) {
        const DefCampo& c = tabla.campos[i];
        std::string esperado = Descriptor(c);
        if (c.tipo == TipoCampo::Texto) esperado += " 0";
        if (c.tipo == TipoCampo::Entero) esperado = c.nombre + " I 4 0";
        if (c.tipo == TipoCampo::Logico) esperado = c.nombre + " L 1 0";
        EXPECT_EQ(v.campos[i], esperado);
    }
    // TDbf hides the deleted row, so it shows one row fewer than the six in the description.
    ASSERT_EQ(v.filas.size(), d.filas.size() - 1);
    EXPECT_EQ(v.posiciones, (std::vector<long>{1, 2, 3, 4, 6}));  // the fifth is deleted
    for (size_t i = 0; i < v.filas.size(); ++i) {
        // Maps a dumped row back to its description row. Dumped rows 0 to 3 are description rows 0
        // to 3, and dumped row 4 is description row 5, skipping deleted row 4.
        const Fila& f = d.filas[i < 4 ? i : i + 1];
        for (const DefCampo& c : tabla.campos) {
            std::string esperado;
            for (const auto& [campo, valor] : f.valores)
                if (campo == c.nombre) esperado = c.tipo == TipoCampo::Texto ? RTrim(Left(valor, c.ancho)) : valor;
            EXPECT_EQ(v.filas[i].at(c.nombre), esperado) << tabla.nombre << " fila " << i << " " << c.nombre;
        }
    }
}

// Both engines write the same description, and the two files must match byte for byte apart from
// the change date.
TEST_P(TablaDeTrabajo, NuestroArchivoEsElDeTDbfByteAByte) {
    SOLO_CON_HERRAMIENTAS_LINUX();
    const Descripcion d = DeTablaDeTrabajo(*GetParam());
    const std::string nuestro = carpeta / "NUESTRO.DBF", suyo = carpeta / "SUYO.DBF";
    EscribirConNosotros(d, nuestro);
    EscribirConTDbf(carpeta, d, suyo);
    std::string a = LeerArchivo(nuestro), b = LeerArchivo(suyo);
    ASSERT_EQ(a.size(), b.size());
    // The same three bytes are overwritten in both files, so a different write date cannot fail
    // the comparison.
    a.replace(1, 3, "fec");  // the date of the last change
    b.replace(1, 3, "fec");
    for (size_t i = 0; i < a.size(); ++i) ASSERT_EQ(a[i], b[i]) << "byte " << i;
}

// One instance per work table returned by TablasTrabajo(), each named after its table.
INSTANTIATE_TEST_SUITE_P(Siete, TablaDeTrabajo, testing::ValuesIn(TablasTrabajo()),
                         [](const auto& i) { return Nombre(i.param); });

// A named description for the byte-comparison cases.
struct CasoBytes {
    const char* nombre;
    Descripcion d;
};
// Makes gtest print only the case name instead of dumping the struct's bytes.
void PrintTo(const CasoBytes& c, std::ostream* os) { *os << c.nombre; }

class MismosBytes : public testing::TestWithParam<CasoBytes> {
protected:
    CarpetaTemporal carpeta;
};

// The same check as NuestroArchivoEsElDeTDbfByteAByte but for the hand-made cases. The substr
// calls skip bytes 1 to 3, the change date.
TEST_P(MismosBytes, NuestroArchivoEsElDeTDbf) {
    SOLO_CON_HERRAMIENTAS_LINUX();
    const std::string nuestro = carpeta / "NUESTRO.DBF", suyo = carpeta / "SUYO.DBF";
    EscribirConNosotros(GetParam().d, nuestro);
    EscribirConTDbf(carpeta, GetParam().d, suyo);
    std::string a = LeerArchivo(nuestro), b = LeerArchivo(suyo);
    ASSERT_EQ(a.size(), b.size());
    EXPECT_EQ(a.substr(0, 1), b.substr(0, 1));
    EXPECT_EQ(a.substr(4), b.substr(4));
}

// Cases: an empty table with all four kinds; integer extremes and floats that fill N 18 8, plus a
// row without N; 255-wide and 1-wide texts, including letters outside Windows-1252 such as Ł and
// Ж; and a 31-character field name with a deleted first row.
INSTANTIATE_TEST_SUITE_P(
    Casos, MismosBytes,
    testing::Values(CasoBytes{"Vacia", {7, {"A C 1", "B I", "C N 18 8", "D L"}, {}}},
                    CasoBytes{"Numeros",
                              {7,
                               {"N I", "F N 18 8"},
                               {{{{"N", "0"}, {"F", "0"}}},
                                {{{"N", "2147483647"}, {"F", "0.1"}}},
                                {{{"N", "-2147483647"}, {"F", "-1234.56789012"}}},
                                {{{"N", "1"}, {"F", "99999999.99999999"}}},
                                {{{"N", "-1"}, {"F", "-0.001"}}},
                                {{{"F", "123456789012"}}}}}},
                    CasoBytes{"Textos",
                              {7,
                               {"T C 255", "U C 1"},
                               {{{{"T", kTextos[0]}, {"U", "ñ"}}},
                                {{{"T", kTextos[3]}, {"U", "€"}}},
                                {{{"T", "Łódź"}, {"U", "Ж"}}}}}},
                    CasoBytes{"NombresLargos",
                              {7,
                               {"SESION_ORDEN I", "NOMBRE_DE_TREINTA_Y_UN_CARACTER C 3"},
                               {{{{"SESION_ORDEN", "3"}, {"NOMBRE_DE_TREINTA_Y_UN_CARACTER", "abc"}}, true},
                                {{{"SESION_ORDEN", "4"}}}}}}),
    [](const auto& i) { return std::string(i.param.nombre); });

// ---------------------------------------------------------------- we read TDbf's

struct CasoLectura {
    // The case name, used for the test name and by PrintTo.
    const char* nombre;
    Descripcion d;
    std::vector<std::vector<std::string>> esperado;  // per row not deleted: AsString of each field
    // The RecNo expected for each row that is not deleted, in the order the rows are read.
    std::vector<long> posiciones;
};
void PrintTo(const CasoLectura& c, std::ostream* os) { *os << c.nombre; }

class LeemosTDbf : public testing::TestWithParam<CasoLectura> {
protected:
    CarpetaTemporal carpeta;
};

// TDbf writes the table and our engine reads it back. Each row that is not deleted must show the
// expected AsString text for every field and the expected record number.
TEST_P(LeemosTDbf, ConLosValoresCorrectos) {
    SOLO_CON_HERRAMIENTAS_LINUX();
    const CasoLectura& c = GetParam();
    const std::string ruta = carpeta / "TABLA.DBF";
    EscribirConTDbf(carpeta, c.d, ruta);
    TablaDbf t;
    t.Abrir(ruta, false);
    std::vector<std::string> nombres;
    // Field names come from our engine's own reading of the header, in table order, and index
    // c.esperado[i] column by column.
    for (const DefCampo& campo : t.Campos()) nombres.push_back(campo.nombre);
    ASSERT_EQ(nombres.size(), c.d.campos.size());
    size_t i = 0;
    for (t.First(); !t.Eof(); t.Next(), ++i) {
        // Guards the indexing below: more rows than expected stops the test.
        ASSERT_LT(i, c.esperado.size());
        EXPECT_EQ(t.RecNo(), c.posiciones[i]);
        for (size_t k = 0; k < nombres.size(); ++k)
            EXPECT_EQ(t.AsString(nombres[k]), c.esperado[i][k]) << "fila " << i << " " << nombres[k];
    }
    // Fails if fewer rows were read than expected.
    EXPECT_EQ(i, c.esperado.size());
}

// Reading cases by level. Deleted rows drop out of the positions, as in {1, 3, 4} and {1, 3},
// unset fields read as "", and a REAL of 1e10 reads as "10000000000". In the Visual FoxPro case an
// unset Y field reads "0".
INSTANTIATE_TEST_SUITE_P(
    Niveles, LeemosTDbf,
    testing::Values(
        CasoLectura{
            "Nivel7SolucionConEnterosBinarios",
            {7,
             {"ASIG C 10", "TAREA C 10", "DIA I", "HORA I", "MARCO C 1", "CODGRUPO C 10", "PROF C 10", "AULA C 10"},
             {{{{"ASIG", "MAT"},
                {"TAREA", "*479"},
                {"DIA", "1"},
                {"HORA", "3"},
                {"MARCO", "0"},
                {"CODGRUPO", "1ESOA"},
                {"PROF", "FMA"},
                {"AULA", "Aula àç"}}},
              {{{"ASIG", "X"}, {"DIA", "2"}}, true},
              {{{"ASIG", "*GUA"}, {"TAREA", "*GUA"}, {"DIA", "5"}, {"HORA", "-12"}, {"PROF", "Núñez"}}},
              {{{"ASIG", "Ç"}}}}},
            {{"MAT", "*479", "1", "3", "0", "1ESOA", "FMA", "Aula àç"},
             {"*GUA", "*GUA", "5", "-12", "", "", "Núñez", ""},
             {"Ç", "", "", "", "", "", "", ""}},
            {1, 3, 4}},
        CasoLectura{
            "Nivel7OtrosTipos",
            {7,
             {"AUTO +", "REAL O", "FECHA D", "IMPORTE N 10 2", "SI L", "NOMBRE C 20"},
             {{{{"REAL", "-2.75"}, {"FECHA", "20240115"}, {"IMPORTE", "12.5"}, {"SI", "T"}, {"NOMBRE", "Educació"}}},
              {{{"REAL", "1e10"}, {"IMPORTE", "-3"}, {"SI", "F"}}},
              {{{"REAL", "0"}}}}},
            {{"0", "-2.75", "20240115", "12.5", "T", "Educació"},  // TDbf counts from 0
             {"1", "10000000000", "", "-3", "F", ""},
             {"2", "0", "", "", "", ""}},
            {1, 2, 3}},
        CasoLectura{"Nivel4",
                    {4,
                     {"DIA N 2 0", "HORAS N 10 2", "PESO F 12 3", "NOMBRE C 20", "MARCA L", "FECHA D"},
                     {{{{"DIA", "3"},
                        {"HORAS", "2.5"},
                        {"PESO", "-0.125"},
                        {"NOMBRE", "Educació Física"},
                        {"MARCA", "F"},
                        {"FECHA", "19991231"}}},
                      {{{"DIA", "12"}}, true},
                      {{{"NOMBRE", "àèéíïòóúüç ñ"}}}}},
                    {{"3", "2.5", "-0.125", "Educació Física", "F", "19991231"}, {"", "", "", "àèéíïòóúüç ñ", "", ""}},
                    {1, 3}},
        CasoLectura{
            "VisualFoxPro",
            {30,
             {"DIA I", "PESO B", "PRECIO Y", "NOMBRE C 12"},
             {{{{"DIA", "-5"}, {"PESO", "3.25"}, {"PRECIO", "12.3456"}, {"NOMBRE", "Català"}}}, {{{"DIA", "7"}}}}},
            {{"-5", "3.25", "12.3456", "Català"}, {"7", "", "0", ""}},  // TDbf leaves B blank
            {1, 2}}),
    [](const auto& i) { return std::string(i.param.nombre); });

// ---------------------------------------------------------------- python3-dbf

class Python : public testing::Test {
protected:
    // Declared before ruta, so the folder already exists when ruta is built from it.
    CarpetaTemporal carpeta;
    // Each test's main table is SOLUC.DBF inside its own temporary folder.
    std::string ruta = carpeta / "SOLUC.DBF";

    // The text python3-dbf gives for expresion, with t the table open for reading.
    std::string LeidoPorPython(const std::string& expresion) {
        // The expression's value is written as UTF-8 to salida.txt and read back as the result, so
        // the expression must yield a Python str.
        const std::string salida = carpeta / "salida.txt";
        EjecutarPython(carpeta, "t = dbf.Table(r'" + ruta + "')\nt.open(dbf.READ_ONLY)\nopen(r'" + salida +
                                    "', 'w', encoding='utf-8').write(" + expresion + ")\n");
        return LeerArchivo(salida);
    }
};

// python3-dbf makes a dBase III table in cp1252 with three rows and deletes the second. Our engine
// then reads it, adds a row, and python3-dbf reads that row back.
TEST_F(Python, DBaseIIIConCamposNumericos) {
    SOLO_CON_HERRAMIENTAS_LINUX();
    EjecutarPython(carpeta, "t = dbf.Table(r'" + ruta +
                                "', 'ASIG C(10); TAREA C(10); DIA N(1,0); HORA N(3,0); MARCO C(1); PROF C(20); "
                                "HORAS N(6,2)', dbf_type='db3', codepage='cp1252')\n"
                                "t.open(dbf.READ_WRITE)\n"
                                "t.append(('MAT', '*479', 1, 2, '0', 'Àngels Ñúñez', 2.5))\n"
                                "t.append(('X', 'X', 2, 3, '0', 'borrada', 0))\n"
                                "t.append(('GUA', 'GUA', 5, -10, '1', '€ ç', -0.25))\n"
                                "dbf.delete(t[1])\n"
                                "t.close()\n");
    // The header's first byte is checked, so the table being read is known to be of the kind
    // python3-dbf was asked for.
    ASSERT_EQ(LeerArchivo(ruta)[0], '\x03');
    TablaDbf t;
    t.Abrir(ruta);
    // The row python3-dbf deleted is not counted.
    EXPECT_EQ(t.RecordCount(), 2);
    EXPECT_EQ(t.AsString("ASIG"), "MAT");
    EXPECT_EQ(t.AsInteger("DIA"), 1);
    EXPECT_EQ(t.AsString("HORA"), "2");
    EXPECT_EQ(t.AsString("PROF"), "Àngels Ñúñez");
    EXPECT_EQ(t.AsFloat("HORAS"), 2.5);
    t.Next();
    // Next skips deleted record 2, so the second row read is record 3.
    EXPECT_EQ(t.RecNo(), 3);
    EXPECT_EQ(t.AsInteger("HORA"), -10);
    EXPECT_EQ(t.AsString("PROF"), "€ ç");
    EXPECT_EQ(t.AsString("HORAS"), "-0.25");
    // Locate takes field names joined by ';' and one value for each name.
    EXPECT_TRUE(t.Locate("TAREA;MARCO", std::vector<std::string>{"GUA", "1"}));

    // A row our engine adds, with its accents, is read back by python3-dbf.
    t.Append();
    // DIA and HORAS are set through the integer and float setters even though the table stores
    // them as N fields.
    t.SetString("ASIG", "Ç");
    t.SetInteger("DIA", 7);
    t.SetFloat("HORAS", 1.5);
    t.SetString("PROF", "Mònica");
    t.Post();
    // The table is closed before python3-dbf opens the file.
    t.Cerrar();
    const std::string salida = carpeta / "salida.txt";
    EjecutarPython(carpeta, "t = dbf.Table(r'" + ruta +
                                "')\nt.open(dbf.READ_ONLY)\nr = t[-1]\n"
                                "open(r'" +
                                salida +
                                "', 'w', encoding='utf-8').write("
                                "'%s|%d|%s|%s|%d' % (r.asig.strip(), r.dia, r.horas, r.prof.strip(), len(t)))\n");
    // python3-dbf's len counts the deleted record too: three rows from Python plus ours give 4.
    EXPECT_EQ(LeerArchivo(salida), "Ç|7|1.5|Mònica|4");
}

// A Visual FoxPro table with binary integers, currency and double fields, read by our engine
// through to its end.
TEST_F(Python, VisualFoxProConEnterosBinarios) {
    SOLO_CON_HERRAMIENTAS_LINUX();
    EjecutarPython(carpeta, "t = dbf.Table(r'" + ruta +
                                "', 'ASIG C(10); DIA I; HORA I; PRECIO Y; PESO B; PROF C(20)', "
                                "dbf_type='vfp', codepage='cp1252')\n"
                                "t.open(dbf.READ_WRITE)\n"
                                "t.append(('MAT', 1, 2, 12.5, -3.25, 'Educació'))\n"
                                "t.append(('TUT', -5, 10, 0, 0, 'Ç·ñ'))\n"
                                "t.close()\n");
    // The header's first byte is checked for the Visual FoxPro table that dbf_type='vfp' asked
    // for.
    ASSERT_EQ(LeerArchivo(ruta)[0], '\x30');
    TablaDbf t;
    t.Abrir(ruta);
    EXPECT_EQ(t.AsString("DIA"), "1");
    EXPECT_EQ(t.AsInteger("HORA"), 2);
    EXPECT_EQ(t.AsString("PRECIO"), "12.5");
    EXPECT_EQ(t.AsFloat("PESO"), -3.25);
    EXPECT_EQ(t.AsString("PROF"), "Educació");
    t.Next();
    EXPECT_EQ(t.AsInteger("DIA"), -5);
    EXPECT_EQ(t.AsString("HORA"), "10");
    EXPECT_EQ(t.AsString("PROF"), "Ç·ñ");
    t.Next();
    // Two rows were written, so a second Next reaches the end.
    EXPECT_TRUE(t.Eof());
}

// Dates and currency in a table another engine made: what our engine writes into them is
// what python3-dbf reads, and a value that is not a date is refused, naming the field.
TEST_F(Python, LasFechasYLaMonedaQueEscribimosSeLeenIgual) {
    // A one-row Visual FoxPro table, made by python3-dbf, with a date and a currency field.
    SOLO_CON_HERRAMIENTAS_LINUX();
    EjecutarPython(carpeta, "t = dbf.Table(r'" + ruta +
                                "', 'FECHA D; PRECIO Y; NOMBRE C(10)', dbf_type='vfp', codepage='cp1252')\n"
                                "t.open(dbf.READ_WRITE)\n"
                                "t.append((dbf.Date(2001, 1, 1), 1, 'uno'))\n"
                                "t.close()\n");
    TablaDbf t;
    t.Abrir(ruta);
    // The open table is on its only row, so Edit changes that row's date and price.
    t.Edit();
    t.SetString("FECHA", "20240229");
    t.SetFloat("PRECIO", 12.3456);
    t.Post();
    t.Append();
    t.SetString("FECHA", "19991231");
    t.SetFloat("PRECIO", -7.5);
    t.SetString("NOMBRE", "dos");
    t.Post();
    t.Edit();
    // The try covers both SetString and Post, so the bad date may be refused at either step.
    try {
        t.SetString("FECHA", "31/12/1999");
        t.Post();
        ADD_FAILURE() << "una fecha que no es AAAAMMDD se ha escrito";
    } catch (const ph::Error& e) {
        EXPECT_EQ(e.Tipo(), ph::TipoError::DatoNoValido);
        EXPECT_EQ(std::string(e.what()),
                  "El valor «31/12/1999» no es una fecha (AAAAMMDD) del campo «FECHA» de la tabla «" + ruta + "».");
    }
    // The table is closed after the refused edit, before python3-dbf reads it.
    t.Cerrar();

    // python3-dbf prints the second price with four decimals, "-7.5000", while 12.3456 already has
    // four.
    EXPECT_EQ(LeidoPorPython("';'.join('%s|%s|%s' % (r.fecha.strftime('%Y%m%d'), r.precio, r.nombre.strip()) "
                             "for r in t)"),
              "20240229|12.3456|uno;19991231|-7.5000|dos");
}

// For each code page, python3-dbf writes a one-row dBase III table. Our engine must read the text,
// write it back with "!" appended, and python3-dbf must read that back.
TEST_F(Python, OtrasPaginasDeCodigosSeConvierten) {
    SOLO_CON_HERRAMIENTAS_LINUX();
    struct Caso {
        const char* pagina;
        const char* texto;
    };
    const Caso casos[] = {{"cp850", "Àngels Ñúñez ç"}, {"cp437", "Ñandú"}, {"cp1250", "Łódź Żółć"},
                          {"cp1251", "Жук"},           {"cp866", "Ёлка"},  {"cp852", "Čeština"}};
    for (const Caso& c : casos) {
        // Each code page gets its own file in the folder, while salida.txt is reused.
        const std::string r = carpeta / (std::string(c.pagina) + ".dbf");
        EjecutarPython(carpeta, "t = dbf.Table(r'" + r + "', 'NOMBRE C(20)', dbf_type='db3', codepage='" + c.pagina +
                                    "')\nt.open(dbf.READ_WRITE)\nt.append(('" + c.texto + "',))\nt.close()\n");
        TablaDbf t;
        t.Abrir(r);
        EXPECT_EQ(t.AsString("NOMBRE"), c.texto) << c.pagina;
        t.Edit();  // written back in the table's own code page
        t.SetString("NOMBRE", std::string(c.texto) + "!");
        t.Post();
        t.Cerrar();
        const std::string salida = carpeta / "salida.txt";
        EjecutarPython(carpeta, "t = dbf.Table(r'" + r +
                                    "')\nt.open(dbf.READ_ONLY)\n"
                                    "open(r'" +
                                    salida + "', 'w', encoding='utf-8').write(t[0].nombre.strip())\n");
        EXPECT_EQ(LeerArchivo(salida), std::string(c.texto) + "!") << c.pagina;
    }
}

// ---------------------------------------------------------------- TDbf reads our changes

TEST(Interop, TDbfLeeNuestrosCambiosEnSuTablaDeNivel4) {
    // TDbf writes a level 4 table with two rows. Our engine deletes, edits and appends, and TDbf
    // then reads the result.
    SOLO_CON_HERRAMIENTAS_LINUX();
    CarpetaTemporal carpeta;
    const std::string ruta = carpeta / "N4.DBF";
    Descripcion d{4, {"DIA N 2 0", "HORAS N 10 2", "NOMBRE C 20", "MARCA L"}, {}};
    d.filas.push_back({{{"DIA", "1"}, {"NOMBRE", "uno"}}});
    d.filas.push_back({{{"DIA", "2"}, {"NOMBRE", "dos"}}});
    EscribirConTDbf(carpeta, d, ruta);
    {
        TablaDbf t;
        t.Abrir(ruta);
        // The expectations below put the edited HORAS and MARCA on record 2, so after Delete the
        // Edit acts on the row that follows the deleted one.
        t.Delete();
        t.Edit();
        t.SetFloat("HORAS", -1.5);
        t.SetBoolean("MARCA", true);
        t.Post();
        t.Append();
        t.SetInteger("DIA", 3);
        t.SetString("NOMBRE", "Educació Física");
        t.Post();
    }
    // The inner block has ended, so the TablaDbf object is destroyed before leerdbf reads the
    // file.
    const Volcado v = LeerConTDbf(ruta);
    EXPECT_EQ(v.nivel, "4");
    ASSERT_EQ(v.filas.size(), 2u);
    EXPECT_EQ(v.posiciones, (std::vector<long>{2, 3}));
    EXPECT_EQ(v.filas[0].at("HORAS"), "-1.5");
    EXPECT_EQ(v.filas[0].at("MARCA"), "T");
    EXPECT_EQ(v.filas[1].at("DIA"), "3");
    EXPECT_EQ(v.filas[1].at("NOMBRE"), "Educació Física");
    // MARCA was never set on the appended row, so TDbf reads it as "".
    EXPECT_EQ(v.filas[1].at("MARCA"), "");
}

// ---------------------------------------------------------------- stored fixtures

TEST(Interop, DatosDeOtrosMotoresYPaginasDeCodigos) {
    // tests/data/dbf/LEEME.txt tells how each was made.
    struct Caso {
        // One field of one stored file, with its expected AsString text for each row in order.
        const char* archivo;
        const char* campo;
        std::vector<std::string> valores;
    };
    const Caso casos[] = {
        {"dbase3_cp850.dbf", "NOMBRE", {"Àngels Ñúñez", "Educació Física"}},
        {"dbase3_cp850.dbf", "DIA", {"1", "-3"}},
        {"dbase3_cp850.dbf", "FECHA", {"20240115", ""}},
        {"dbase3_cp850.dbf", "SI", {"T", "F"}},
        {"visualfoxpro_cp1250.dbf", "NOMBRE", {"Łódź Żółć", "Čeština"}},
        {"visualfoxpro_cp1250.dbf", "DIA", {"-2147483647", "7"}},
        {"visualfoxpro_cp1250.dbf", "PRECIO", {"-12.0625", "0"}},
        {"visualfoxpro_cp1250.dbf", "PESO", {"0.5", "-1e+300"}},
        {"nivel7_cp866.dbf", "NOMBRE", {"Ёлка Жук", "Щит"}},
        {"nivel7_cp866.dbf", "DIA", {"5", ""}},
    };
    for (const Caso& c : casos) {
        TablaDbf t;
        // Files come from the dbf folder under PH_DATOS.
        t.Abrir(Unir(Unir(PH_DATOS, "dbf"), c.archivo), false);
        std::vector<std::string> valores;
        // Rows are read from where Abrir leaves the table. The expectations start at the first
        // row, so Abrir is expected to position the table there.
        for (; !t.Eof(); t.Next()) valores.push_back(t.AsString(c.campo));
        EXPECT_EQ(valores, c.valores) << c.archivo << " " << c.campo;
    }
}

}  // namespace
