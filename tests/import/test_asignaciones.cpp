// PrepararAsignaciones: one provisional ASIGT row per subject and group of its course.
#include "apoyo/tablas_prueba.h"

#include "import/etapas.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace ph;
using namespace ph::prueba;

namespace {

// Fixture for PrepararAsignaciones. SetUp fills the group and subject tables the stage reads and
// leaves a stale ASIGT row. The helpers write the contenidos section of the centre file.
class Asignaciones : public EtapaPrueba {
protected:
    void SetUp() override {
        ctx.idioma = "VALENCIÁ";
        // Rows in this order: 1A and 1B share course c1 with 2A between them, so an expected order
        // of 1A then 1B shows that the stage follows the table order. SIN has no CLAVECURSO, so it
        // matches no course.
        Llenar(TablaGRUPOST(), {{{"ABREV", "1A"},
                                 {"TURNO", "M"},
                                 {"NIVEL", "ESO"},
                                 {"CURSO", "1"},
                                 {"GRUPO", "A"},
                                 {"CLAVE", "g1a"},
                                 {"CLAVECURSO", "c1"}},
                                {{"ABREV", "2A"},
                                 {"TURNO", "T"},
                                 {"NIVEL", "ESO"},
                                 {"CURSO", "2"},
                                 {"GRUPO", "A"},
                                 {"CLAVE", "g2a"},
                                 {"CLAVECURSO", "c2"}},
                                {{"ABREV", "SIN"}, {"CLAVE", "gsin"}},  // no course link
                                {{"ABREV", "1B"},
                                 {"TURNO", "M"},
                                 {"NIVEL", "ESO"},
                                 {"CURSO", "1"},
                                 {"GRUPO", "B"},
                                 {"CLAVE", "g1b"},
                                 {"CLAVECURSO", "c1"}}});
        // Subjects are found by ABREV_ITACA (m1, x9, h1) or by NOMBRE. The row with an empty COD
        // lets the cases below show that finding it counts as not finding it.
        Llenar(TablaASIGNOMT(), {{{"COD", "MAT"}, {"ABREV_ITACA", "m1"}, {"NOMBRE", "Matemàtiques"}},
                                 {{"COD", "LEN"}, {"ABREV_ITACA", "x9"}, {"NOMBRE", "Lengua"}},
                                 {{"COD", ""}, {"ABREV_ITACA", "vacio"}, {"NOMBRE", "Sense codi"}},
                                 {{"COD", "HIS"}, {"ABREV_ITACA", "h1"}, {"NOMBRE", "Història"}}});
        // A table left by an earlier run: none of its rows may survive.
        Llenar(TablaASIGT(), {{{"CASIG", "VIEJA"}, {"CLAVECURSO", "c1"}}});
    }

    // Builds one contenido element. Both names default to empty, so only the code can match unless
    // a case passes them.
    static std::string Contenido(const std::string& codigo, const std::string& curso, const std::string& val = "",
                                 const std::string& cas = "") {
        return "<contenido codigo=\"" + codigo + "\" curso=\"" + curso + "\" nombre_val=\"" + val + "\" nombre_cas=\"" +
               cas + "\"/>";
    }
    void Contenidos(const std::string& elementos) { Centro("<contenidos>" + elementos + "</contenidos>"); }
};

// One subject of c1 gives one row for each of the two c1 groups, and the stale VIEJA row does not
// survive.
TEST_F(Asignaciones, UnaAsignaturaDaUnaFilaEnteraPorGrupoDeSuCursoEnOrdenDeGrupos) {
    Contenidos(Contenido("m1", "c1"));
    PrepararAsignaciones(ctx);

    const auto filas = Leer(TablaASIGT());
    ASSERT_EQ(filas.size(), 2u);
    // Group fields come from GRUPOST, CASIG from the COD found and ASIG_ITACA from the file's
    // code. HORAS, SESIONES and CTAREA are not taken from either input, and the teacher and room
    // are left empty.
    const Fila esperada{{"CASIG", "MAT"},     {"CPROF", ""},        {"CGRUP", "1A"},     {"CAULA", ""},
                        {"TURNO", "M"},       {"NIVEL", "ESO"},     {"CURSO", "1"},      {"GRUPO", "A"},
                        {"HORAS", "4"},       {"SESIONES", "1111"}, {"NCONEX", ""},      {"CLAVE", "g1a"},
                        {"CLAVECURSO", "c1"}, {"CTAREA", "*479"},   {"ASIG_ITACA", "m1"}};
    EXPECT_EQ(filas[0], esperada);
    // The second row differs only in the three group fields.
    Fila segunda = esperada;
    segunda["CGRUP"] = "1B";
    segunda["GRUPO"] = "B";
    segunda["CLAVE"] = "g1b";
    EXPECT_EQ(filas[1], segunda);
}

// Rows follow the contenidos in order: m1 twice gives four rows, h1 in c2 gives one (only 2A) and
// h1 in c9 gives none, five in all.
TEST_F(Asignaciones, FilasAsignaturaPorAsignaturaYUnaRepetidaRepiteSusFilas) {
    Contenidos(Contenido("m1", "c1") + Contenido("h1", "c2") + Contenido("m1", "c1") +
               Contenido("h1", "c9"));  // a course without groups
    PrepararAsignaciones(ctx);

    const auto filas = Leer(TablaASIGT());
    EXPECT_EQ(Columna(filas, "CASIG"), (std::vector<std::string>{"MAT", "MAT", "HIS", "MAT", "MAT"}));
    EXPECT_EQ(Columna(filas, "CGRUP"), (std::vector<std::string>{"1A", "1B", "2A", "1A", "1B"}));
    // A repeated contenido gives rows equal field by field to the first ones; they are neither
    // merged nor numbered.
    EXPECT_EQ(filas[0], filas[3]);
    EXPECT_EQ(filas[1], filas[4]);
}

// Neither c1 nor c2 matches the empty course of SIN, so SIN never appears.
TEST_F(Asignaciones, UnGrupoSinCursoNoRecibeFila) {
    Contenidos(Contenido("m1", "c1") + Contenido("h1", "c2"));
    PrepararAsignaciones(ctx);
    for (const Fila& f : Leer(TablaASIGT())) EXPECT_NE(f.at("CGRUP"), "SIN");
}

// With no contenidos the table is still created, empty, with the fields of TablaASIGT in their
// declared order.
TEST_F(Asignaciones, SinAsignaturasLaTablaQuedaVaciaConSusCampos) {
    Centro("<contenidos/>");
    PrepararAsignaciones(ctx);
    TablaDbf t;
    AbrirTabla(t, stemp.ruta(), "ASIGT");
    EXPECT_EQ(t.RecordCount(), 0);
    ASSERT_EQ(t.Campos().size(), TablaASIGT().campos.size());
    for (size_t i = 0; i < t.Campos().size(); ++i) EXPECT_EQ(t.Campos()[i].nombre, TablaASIGT().campos[i].nombre);
}

// The subject lookup: ITACA code first; then the name of the chosen language only.
struct CasoCodigo {
    // Used both as the printed value and as the test name.
    const char* nombre;
    std::string idioma, codigo, val, cas;
    std::string casig;  // empty: no row
    std::string asigItaca;
};
void PrintTo(const CasoCodigo& c, std::ostream* os) { *os << c.nombre; }

class BusquedaCodigo : public Asignaciones, public ::testing::WithParamInterface<CasoCodigo> {};

// Each case sets the language and writes one contenido for c1, then checks CASIG and ASIG_ITACA of
// the first of the two rows.
TEST_P(BusquedaCodigo, HallaElCodigoDeSesionix) {
    const CasoCodigo& c = GetParam();
    ctx.idioma = c.idioma;
    Contenidos(Contenido(c.codigo, "c1", c.val, c.cas));
    PrepararAsignaciones(ctx);

    const auto filas = Leer(TablaASIGT());
    if (c.casig.empty()) {
        EXPECT_TRUE(filas.empty());
        return;
    }
    // Course c1 has two groups, so a subject that is found always gives two rows.
    ASSERT_EQ(filas.size(), 2u);
    EXPECT_EQ(filas[0].at("CASIG"), c.casig);
    EXPECT_EQ(filas[0].at("ASIG_ITACA"), c.asigItaca);
}

// The cases trace the lookup. The code, trimmed and case-sensitive, is tried in any language.
// Failing that, only the name in the chosen language is tried, and only for exactly VALENCIÁ or
// CASTELLANO; the name is trimmed but otherwise exact. In CodigoVacioHalladoCuentaComoNoHallado,
// vacio finds the row with an empty COD, which counts as not found, so the Valencian name Lengua
// gives LEN while ASIG_ITACA keeps vacio.
INSTANTIATE_TEST_SUITE_P(
    Casos, BusquedaCodigo,
    ::testing::Values(CasoCodigo{"PorCodigo", "VALENCIÁ", "m1", "Lengua", "Lengua", "MAT", "m1"},
                      CasoCodigo{"PorCodigoSeaCualSeaElIdioma", "INGLÉS", "m1", "", "", "MAT", "m1"},
                      CasoCodigo{"CodigoRecortado", "VALENCIÁ", "  m1 ", "", "", "MAT", "m1"},
                      CasoCodigo{"CodigoDistingueMayusculas", "INGLÉS", "M1", "", "", "", ""},
                      CasoCodigo{"NombreCastellano", "CASTELLANO", "zz", "", "Lengua", "LEN", "zz"},
                      CasoCodigo{"CastellanoNuncaPruebaValenciano", "CASTELLANO", "zz", "Lengua", "Otra", "", ""},
                      CasoCodigo{"NombreValenciano", "VALENCIÁ", "zz", "Lengua", "", "LEN", "zz"},
                      CasoCodigo{"ValencianoNuncaPruebaCastellano", "VALENCIÁ", "zz", "Otra", "Lengua", "", ""},
                      CasoCodigo{"OtroIdiomaNoPruebaNingunNombre", "valencià", "zz", "Lengua", "Lengua", "", ""},
                      CasoCodigo{"NombreRecortado", "VALENCIÁ", "zz", "  Lengua ", "", "LEN", "zz"},
                      CasoCodigo{"NombreDistingueMayusculas", "VALENCIÁ", "zz", "lengua", "", "", ""},
                      CasoCodigo{"NombreDistingueEspaciosInteriores", "CASTELLANO", "zz", "", "Len gua", "", ""},
                      CasoCodigo{"NombreNoAscii", "VALENCIÁ", "zz", "Història", "", "HIS", "zz"},
                      CasoCodigo{"CodigoVacioHalladoCuentaComoNoHallado", "VALENCIÁ", "vacio", "Lengua", "", "LEN",
                                 "vacio"},
                      CasoCodigo{"CodigoVacioYSinNombre", "VALENCIÁ", "vacio", "Nada", "", "", ""}),
    [](const ::testing::TestParamInfo<CasoCodigo>& i) { return std::string(i.param.nombre); });

// Builds the context by hand, so the contenido carries only codigo and the only group has no
// CLAVECURSO.
TEST(AsignacionesSinAtributos, AtributosQueFaltanSeLeenVacios) {
    CarpetaTemporal stemp, entrada;
    DialogosGuion d;
    DocumentoXml doc;
    EscribirArchivo(entrada / "c.xml", "<centro><contenidos><contenido codigo=\"m1\"/></contenidos></centro>");
    ASSERT_TRUE(doc.Cargar(entrada / "c.xml"));
    LlenarTabla(stemp.ruta(), TablaGRUPOST(), {{{"ABREV", "X"}, {"CLAVE", "gx"}}});  // empty CLAVECURSO
    LlenarTabla(stemp.ruta(), TablaASIGNOMT(), {{{"COD", "MAT"}, {"ABREV_ITACA", "m1"}}});
    ContextoImportacion ctx(doc, stemp.ruta(), d);
    ctx.idioma = "VALENCIÁ";
    PrepararAsignaciones(ctx);
    // The missing course reads as empty text and equals the empty course of the group.
    const auto filas = LeerTabla(stemp.ruta(), "ASIGT");
    ASSERT_EQ(filas.size(), 1u);
    EXPECT_EQ(filas[0].at("CGRUP"), "X");
    EXPECT_EQ(filas[0].at("CLAVECURSO"), "");
}

}  // namespace
