// Teachers stage: PROFT rows, short codes and the values taken from the centre file.
#include "apoyo/tablas_prueba.h"

#include "common/carpeta.h"
#include "import/etapas.h"

using namespace ph;
using namespace ph::prueba;

namespace {

// A teacher with the usual attributes; extra ones replace or add.
Atributos Docente(const std::string& ap1, const std::string& ap2, const std::string& nom, const std::string& dni,
                  Atributos extra = {}) {
    // Default attributes of a full-time teacher. email1 is derived from the document, so each
    // teacher's email differs, and email2 is the fallback when email1 is blank.
    Atributos a{{"apellido1", ap1},
                {"apellido2", ap2},
                {"nombre", nom},
                {"tipo_docente", "D"},
                {"fecha_ingreso", "01/09/2010"},
                {"documento", dni},
                {"ensenanza", "ESO"},
                {"email1", dni + "@gva.es"},
                {"email2", "otro@gva.es"}};
    // Each extra attribute overwrites every default of the same name, or is appended when there is
    // none. For example, {"email1", ""} blanks the default email so that email2 is used.
    for (auto& [n, v] : extra) {
        bool puesto = false;
        for (auto& p : a)
            if (p.first == n) {
                p.second = v;
                puesto = true;
            }
        if (!puesto) a.emplace_back(n, v);
    }
    return a;
}

struct CasoDocentes {
    // Case name, shown by PrintTo and used as the test name.
    const char* nombre;
    // Teacher elements in document order. Missing attributes are read as empty.
    std::vector<Atributos> docentes;
    std::vector<Fila> esperado;  // only the fields named are compared
};
void PrintTo(const CasoDocentes& c, std::ostream* os) { *os << c.nombre; }

// The fixture gives a temporary exchange folder and the context that Centro and the stage share.
class Docentes : public EtapaPrueba, public ::testing::WithParamInterface<CasoDocentes> {};

// Centro writes a centre file with the teachers section before the stage reads it.
TEST_P(Docentes, FilasDePROFT) {
    const CasoDocentes& c = GetParam();
    Centro(Seccion("docentes", "docente", c.docentes));
    TransformarDocentes(ctx);

    // PROFT rows come back in element order, so expected rows line up by index.
    const auto filas = Leer(TablaPROFT());
    ASSERT_EQ(filas.size(), c.esperado.size());
    for (size_t i = 0; i < filas.size(); ++i)
        for (const auto& [campo, valor] : c.esperado[i])
            EXPECT_EQ(filas[i].at(campo), valor) << "fila " << i << ", campo " << campo;
}

// Eighteen repeats of five letters, longer than the eighty-byte NOMBRE field, to force a cut.
const std::string k90 = Repetir("Maria", 18);  // 90 characters

// ABREV takes the initials of both surnames and the name. A repeat, compared without case, gets
// the lowest free number from 1, skipping codes already given and keeping its own letters, as glp1
// shows. NOMBRE joins the trimmed parts as "ap1 ap2, name", so an empty second surname leaves
// "García , Pere". F_TOMAPOS is set only when the trimmed type is exactly "D". EMAIL is the
// trimmed email1, or else the trimmed email2. Each value is cut to its field's width, for example
// DNI to 14 and ENSENANZA to 5.
INSTANTIATE_TEST_SUITE_P(
    Casos, Docentes,
    ::testing::Values(
        CasoDocentes{"SeccionVacia", {}, {}},
        CasoDocentes{"UnSoloDocente",
                     {Docente("García", "López", "Pere", "111A")},
                     {{{"ABREV", "GLP"},
                       {"NOMBRE", "García López, Pere"},
                       {"DNI", "111A"},
                       {"F_TOMAPOS", "01/09/2010"},
                       {"ENSENANZA", "ESO"},
                       {"EMAIL", "111A@gva.es"},
                       {"DEPART", ""},
                       {"X_EMPLEADO", ""}}}},
        CasoDocentes{"IgualesInicialesNumeradas",
                     {Docente("García", "López", "Pere", "1"), Docente("Gil", "Lara", "Pau", "2"),
                      Docente("Gómez", "Luna", "Pilar", "3"), Docente("Sanz", "Ruiz", "Ana", "4")},
                     {{{"ABREV", "GLP"}}, {{"ABREV", "GLP1"}}, {{"ABREV", "GLP2"}}, {{"ABREV", "SRA"}}}},
        CasoDocentes{"InicialesSinDistinguirMayusculas",
                     {Docente("García", "López", "Pere", "1"), Docente("gil", "lara", "pau", "2"),
                      Docente("Gómez", "Luna", "Pilar", "3")},
                     {{{"ABREV", "GLP"}}, {{"ABREV", "glp1"}}, {{"ABREV", "GLP2"}}}},
        CasoDocentes{"UnNumeroYaDadoSeSalta",
                     // "GL1" is a real teacher's code before GL is repeated.
                     {Docente("Gómez", "Lis", "1r", "1"), Docente("García", "", "Lluís", "2"),
                      Docente("Gil", "", "Laia", "3"), Docente("Gómez", "", "Lola", "4")},
                     {{{"ABREV", "GL1"}}, {{"ABREV", "GL"}}, {{"ABREV", "GL2"}}, {{"ABREV", "GL3"}}}},
        CasoDocentes{"SinSegundoApellido",
                     {Docente("García", "", "Pere", "1"), Docente("Ruiz", " ", "Ana", "2")},
                     {{{"ABREV", "GP"}, {"NOMBRE", "García , Pere"}}, {{"ABREV", "RA"}, {"NOMBRE", "Ruiz , Ana"}}}},
        CasoDocentes{"FechaSoloParaTipoD",
                     {Docente("A", "B", "C", "1", {{"tipo_docente", "d"}}),
                      Docente("A", "B", "C", "2", {{"tipo_docente", " D "}}),
                      Docente("A", "B", "C", "3", {{"tipo_docente", "I"}})},
                     {{{"F_TOMAPOS", ""}, {"DNI", "1"}},
                      {{"F_TOMAPOS", "01/09/2010"}, {"DNI", "2"}},
                      {{"F_TOMAPOS", ""}, {"DNI", "3"}}}},
        CasoDocentes{"CorreoSegundoSiPrimeroVacio",
                     {Docente("A", "B", "C", "1", {{"email1", "   "}}),
                      Docente("A", "B", "C", "2", {{"email1", ""}, {"email2", " b@x.es "}}),
                      Docente("A", "B", "C", "3", {{"email1", " a@x.es"}})},
                     {{{"EMAIL", "otro@gva.es"}}, {{"EMAIL", "b@x.es"}}, {{"EMAIL", "a@x.es"}}}},
        CasoDocentes{"ValoresRecortadosYCortadosAlAnchoDelCampo",
                     {Docente("  Pérez ", " Soler  ", k90, "  12345678901234567 ",
                              {{"ensenanza", " 1234567 "}, {"fecha_ingreso", "2010-09-01T00:00"}})},
                     {{{"NOMBRE", ("Pérez Soler, " + k90).substr(0, 81)},  // é takes two bytes
                       {"ABREV", "PSM"},
                       {"DNI", "12345678901234"},
                       {"ENSENANZA", "12345"},
                       {"F_TOMAPOS", "2010-09-01"}}}},
        CasoDocentes{"AtributosAusentesComoVacios",
                     {{{"apellido1", "Vidal"}, {"documento", "9"}}, {{"nombre", "Rosa"}}},
                     // Trailing blanks of a stored text are not read back.
                     {{{"ABREV", "V"}, {"NOMBRE", "Vidal ,"}, {"DNI", "9"}, {"EMAIL", ""}, {"F_TOMAPOS", ""}},
                      {{"ABREV", "R"}, {"NOMBRE", " , Rosa"}, {"DNI", ""}}}}),
    [](const ::testing::TestParamInfo<CasoDocentes>& i) { return std::string(i.param.nombre); });

// Fixture for checks on the table itself, without a case table.
class DocentesTabla : public EtapaPrueba {};

TEST_F(DocentesTabla, SinSeccionQuedaVaciaConSusCampos) {
    // A centre file with no teachers section: the stage must still create PROFT.
    Centro("");
    TransformarDocentes(ctx);
    TablaDbf t;
    AbrirTabla(t, stemp.ruta(), "PROFT");
    EXPECT_EQ(t.RecordCount(), 0);
    std::vector<std::string> nombres;
    // Field names in file order. They must match the eight-field layout even with no rows.
    for (const DefCampo& c : t.Campos()) nombres.push_back(c.nombre);
    EXPECT_EQ(nombres, (std::vector<std::string>{"ABREV", "NOMBRE", "DEPART", "EMAIL", "DNI", "X_EMPLEADO", "F_TOMAPOS",
                                                 "ENSENANZA"}));
}

// The existing PROFT has a different field list. The stage must recreate it rather than append to
// it.
TEST_F(DocentesTabla, SustituyeLaTablaAnteriorYBorraSuIndice) {
    // A table of an earlier run, with other fields and rows, and a stray index file.
    TablaDbf::Crear(stemp / "PROFT.DBF", {{"OTRO", TipoCampo::Texto, 5}});
    {
        TablaDbf t;
        t.Abrir(stemp / "PROFT.DBF");
        t.Append();
        t.SetString("OTRO", "viejo");
        t.Post();
    }
    // A leftover index could describe the old table, so the stage must delete it.
    EscribirArchivo(stemp / "PROFT.MDX", "indice");
    Centro(Seccion("docentes", "docente", {Docente("Mas", "Pons", "Joan", "7")}));

    TransformarDocentes(ctx);

    EXPECT_FALSE(ExisteArchivo(stemp / "PROFT.MDX"));
    const auto filas = Leer(TablaPROFT());
    ASSERT_EQ(filas.size(), 1u);
    EXPECT_EQ(filas[0].at("ABREV"), "MPJ");
    // The old OTRO field is gone, which shows the table was rebuilt with its own fields.
    EXPECT_EQ(filas[0].count("OTRO"), 0u);
}

TEST_F(DocentesTabla, MuchosDocentesConLasMismasInicialesDanCodigosDistintos) {
    std::vector<Atributos> docentes;
    // Distinct documents give distinct rows, while identical names all share the initials FMT.
    for (int i = 0; i < 1200; ++i) docentes.push_back(Docente("Ferrer", "Marí", "Toni", std::to_string(i)));
    Centro(Seccion("docentes", "docente", docentes));
    TransformarDocentes(ctx);

    const auto abrevs = Columna(Leer(TablaPROFT()), "ABREV");
    ASSERT_EQ(abrevs.size(), 1200u);
    EXPECT_EQ(abrevs[0], "FMT");
    EXPECT_EQ(abrevs[1], "FMT1");
    // Numbering keeps growing past three digits, and the last of 1200 teachers gets FMT1199.
    EXPECT_EQ(abrevs[1199], "FMT1199");
}

}  // namespace
