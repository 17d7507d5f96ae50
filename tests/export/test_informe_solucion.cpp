// The report of the solution reading: which rows are noted, under which category, and
// that noting changes none of the entries.

#include "apoyo/apoyo.h"
#include "apoyo/informe_prueba.h"
#include "apoyo/solucion_prueba.h"
#include "apoyo/tablas_prueba.h"
#include "common/dbf/dbf.h"
#include "transfer/informe.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace ph;
using namespace ph::prueba;

namespace {

// One row set with what reading it must note and how many entries it must produce; PrintTo makes
// gtest show the case by its name.
struct CasoSolucion {
    const char* nombre;
    friend void PrintTo(const CasoSolucion& c, std::ostream* os) { *os << c.nombre; }
    std::vector<FilaSoluc> filas;
    std::map<Categoria, long> avisos;  // expected notices per category; none elsewhere
    size_t entradas;                   // entries of both passes together
};

// Each case gets its own temporary folder for the tables it writes.
class InformeSolucion : public ::testing::TestWithParam<CasoSolucion> {
protected:
    CarpetaTemporal dir;
};

// The folder is read twice, once without a report and once with a report; equal entries from both
// reads show that noting problems changes nothing.
TEST_P(InformeSolucion, AnotaCadaFilaUnaVezYNoCambiaLasEntradas) {
    const CasoSolucion& c = GetParam();
    // Writes the other tables the solution rows refer to, so each case changes only SOLUC.
    EscribirTablasTrabajo(dir.ruta());
    EscribirSoluc(dir / "SOLUC.DBF", c.filas);

    const Lectura sin = LeerCarpeta(dir.ruta());
    Informe informe;
    const Lectura con = LeerCarpeta(dir.ruta(), "PL1", &informe);

    // The counts are compared as a whole map, so any notice in a category the case does not list
    // fails it.
    EXPECT_EQ(PorCategoria(informe), c.avisos);
    EXPECT_EQ(con.grupos.size() + con.ocupaciones.size(), c.entradas);
    EXPECT_TRUE(con.grupos == sin.grupos);  // equality of tablas_prueba.h
    EXPECT_TRUE(con.ocupaciones == sin.ocupaciones);
}

using C = Categoria;
// Each case alters a few fields of a base lesson or occupation row, e.g. grupo_desconocido drops
// the lesson and keeps the occupation (1 entry), while dia_fuera_de_semana keeps both rows (2
// entries) although days 8 and -1 are noted, unlike day 0, which drops the row.
INSTANTIATE_TEST_SUITE_P(
    Filas, InformeSolucion,
    ::testing::Values(
        CasoSolucion{"filas_completas", {kLeccion, kOcupacion}, {}, 2},
        CasoSolucion{"grupo_desconocido",
                     {Con(kLeccion, [](FilaSoluc& f) { f.codgrupo = "9Z"; }), kOcupacion},
                     {{C::SolucionGrupoDesconocido, 1}},
                     1},
        CasoSolucion{"asignatura_desconocida",
                     {Con(kLeccion, [](FilaSoluc& f) { f.asig = "LAT"; })},
                     {{C::SolucionAsignaturaDesconocida, 1}},
                     0},
        CasoSolucion{"ocupacion_desconocida",
                     {Con(kOcupacion, [](FilaSoluc& f) { f.asig = f.tarea = "*BIB"; })},
                     {{C::SolucionAsignaturaDesconocida, 1}},
                     0},
        CasoSolucion{"docente_de_ocupacion_desconocido",
                     {Con(kOcupacion, [](FilaSoluc& f) { f.prof = "XYZ"; })},
                     {{C::SolucionDocenteDesconocido, 1}},
                     0},
        CasoSolucion{"ocupacion_sin_docente",
                     {Con(kOcupacion, [](FilaSoluc& f) { f.prof = ""; })},
                     {{C::SolucionDocenteDesconocido, 1}},
                     0},
        // A lesson with an unknown teacher or room is still written, without them.
        CasoSolucion{"docente_de_clase_desconocido",
                     {Con(kLeccion, [](FilaSoluc& f) { f.prof = "XYZ"; })},
                     {{C::SolucionDocenteDesconocido, 1}},
                     1},
        CasoSolucion{"aula_desconocida",
                     {Con(kLeccion, [](FilaSoluc& f) { f.aula = "B7"; })},
                     {{C::SolucionAulaDesconocida, 1}},
                     1},
        // A lesson that names no teacher or room carries nothing lost.
        CasoSolucion{"clase_sin_docente_ni_aula", {Con(kLeccion, [](FilaSoluc& f) { f.prof = f.aula = ""; })}, {}, 1},
        CasoSolucion{"marco_sin_sesion",
                     {Con(kLeccion, [](FilaSoluc& f) { f.marco = "1"; })},
                     {{C::SolucionSesionDesconocida, 1}},
                     0},
        CasoSolucion{
            "hora_sin_sesion",
            {Con(kLeccion, [](FilaSoluc& f) { f.hora = 9; }), Con(kOcupacion, [](FilaSoluc& f) { f.hora = 9; })},
            {{C::SolucionSesionDesconocida, 2}},
            0},
        // Each row counts in its own pass only, not once per pass.
        CasoSolucion{"dia_u_hora_cero",
                     {Con(kLeccion, [](FilaSoluc& f) { f.dia = 0; }), Con(kLeccion, [](FilaSoluc& f) { f.hora = 0; }),
                      Con(kOcupacion, [](FilaSoluc& f) { f.dia = 0; })},
                     {{C::SolucionSinDiaHora, 3}},
                     0},
        CasoSolucion{
            "dia_fuera_de_semana",
            {Con(kLeccion, [](FilaSoluc& f) { f.dia = 8; }), Con(kOcupacion, [](FilaSoluc& f) { f.dia = -1; })},
            {{C::SolucionDiaFueraDeSemana, 2}},
            2},
        // A row that is skipped in the end says only why: not what it would have lacked.
        CasoSolucion{"omitida_no_dice_lo_que_le_faltaria",
                     {Con(kLeccion,
                          [](FilaSoluc& f) {
                              // On its own, day 8 would keep the row and the teacher and room
                              // would each be noted; the empty marco drops it, and then only that
                              // reason is reported.
                              f.dia = 8;
                              f.prof = "XYZ";
                              f.aula = "B7";
                              f.marco = "";
                          })},
                     {{C::SolucionSesionDesconocida, 1}},
                     0},
        // What an earlier row lacked does not carry over to the next one.
        CasoSolucion{"nada_pasa_a_la_fila_siguiente",
                     {Con(kLeccion,
                          [](FilaSoluc& f) {
                              // The first row is dropped for its hour and noted once; the clean
                              // copy after it gives the one entry and no notice, although its
                              // teacher is valid.
                              f.prof = "XYZ";
                              f.hora = 9;
                          }),
                      kLeccion},
                     {{C::SolucionSesionDesconocida, 1}},
                     1}),
    [](const ::testing::TestParamInfo<CasoSolucion>& i) { return std::string(i.param.nombre); });

TEST(InformeSolucionTexto, ElAvisoNombraLaFilaSusCodigosYLaConsecuencia) {
    CarpetaTemporal dir;
    EscribirTablasTrabajo(dir.ruta());
    // Only the third row has a room the tables lack, so exactly one notice is expected.
    EscribirSoluc(dir / "SOLUC.DBF", {kLeccion, kOcupacion, Con(kLeccion, [](FilaSoluc& f) { f.aula = "B7"; })});
    Informe informe;
    LeerCarpeta(dir.ruta(), "PL1", &informe);

    ASSERT_EQ(informe.Avisos().size(), 1u);
    const Aviso& a = informe.Avisos()[0];
    // Rows are counted from 1, and the element gives each code as written in the row, with DIA and
    // HORA as numbers.
    EXPECT_EQ(a.elemento,
              "fila 3 de SOLUC: CODGRUPO «1ESOA», ASIG «MAT», PROF «PGL», AULA «B7», DIA 1, HORA 1, MARCO «0»");
    // Only the key words of the consequence are checked, not its full wording.
    EXPECT_NE(a.consecuencia.find("sin aula"), std::string::npos) << a.consecuencia;
}

}  // namespace
