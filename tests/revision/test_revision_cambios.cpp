// What the upload of the hand-worked schedule changes against the timetable the
// hand-worked centre file carries (entries c1..c10 and co1..co3 in its comments' order),
// worked out by hand: multisets, entries without day or session matched afterwards in the
// schedule's file order, other templates left out; and the counts per teacher and group.
#include "revision/apoyo_revision.h"

#include <gtest/gtest.h>

using namespace ph;
using namespace ph::prueba;
using namespace ph::revision;

namespace {

TEST(CambiosRevision, AltasEnOrdenDelHorarioYBajasEnOrdenDelCentro) {
    const Revision r = RevisionDePrueba();
    // Unchanged: g1 (c1), g15 (c2 at "03"), g17 (c4), g13 (c9), then without day or session
    // g4 (c3: the first entry left in file order with its group, course, subject, teacher
    // and room, whatever its day) and o1 (co1).
    const std::vector<std::string> esperados = {
        "alta grupo P1|L|01|1A|1ESO|MAT|111A|A1|",  // 0 g2: one of g1 and g2 matches c1
        "alta grupo P1|L|7|1A|1ESO|MAT|111A|A1|",   // 1 g5
        "alta grupo P1|M|4|1B|1ESO|ING|||",         // 2 g6
        "alta grupo P1|M|1|9Z|1ESO|MAT|333C|LAB|",  // 3 g7
        "alta grupo P1|M|5|1A|2ESO|MAT|333C|A2|",   // 4 g8
        "alta grupo P1|L|2|1B|1ESO|FIS|333C|A2|",   // 5 g9
        "alta grupo P1|L|3|1A|1ESO|VAL|222B|A9|",   // 6 g10
        "alta grupo P1|L|3|1A|1ESO|VAL|222B|A9|",   // 7 g11
        "alta grupo P1|M|1|1A|1ESO|VAL|222B|A1|",   // 8 g12
        "alta grupo P1|M|2|1B|1ESO|MAT|333C|LAB|",  // 9 g14
        "alta grupo P1|M|03|1B|1ESO|VAL|111A|A3|",  // 10 g16
        "alta grupo P1|L|4|1B|1ESO|MAT|222B|A2|",   // 11 g18: c3 went to g4, c4 to g17
        "alta grupo P1|L|4|1A|1ESO|MAT|222B|A1|",   // 12 g19
        "alta ocupacion P1|M|3||||999Z||GUA",       // 13 o2
        "alta ocupacion P1|L|4||||333C||BIB",       // 14 o3
        "alta ocupacion P1|M|5||||111A||GUA",       // 15 o4
        "baja grupo P1|L|2|1A|1ESO|MAT|222B|A1|",   // 16 c5
        "baja grupo P1|L|5|1A|1ESO|MAT|444D|A1|",   // 17 c7
        "baja grupo P1|M|2|1A|1ESO|MAT|111A|LAB|",  // 18 c10: twice in the centre file, once here
        "baja ocupacion P1|L|1||||444D||GUA",       // 19 co2
        "baja ocupacion P1|M|4||||888Y||GUA",       // 20 co3
        "alta grupo PX|L|1|1A|1ESO|MAT|111A|A1|",   // 21 g3; c8 is of P2, which is not reviewed
    };
    EXPECT_EQ(Lineas(r.cambios), esperados);
    EXPECT_EQ(Resumir(r).altas, 17u);
    EXPECT_EQ(Resumir(r).bajas, 5u);
}

std::string Cuenta(const CambiosDe& c) {
    std::string s = c.clave + " «" + c.nombre + "» +" + std::to_string(c.altas) + " -" + std::to_string(c.bajas) +
                    " =" + std::to_string(c.sinCambio) + " [";
    for (const std::size_t i : c.cambios) s += " " + std::to_string(i);
    return s + " ]";
}

std::vector<std::string> Cuentas(const std::vector<CambiosDe>& v) {
    std::vector<std::string> r;
    for (const CambiosDe& c : v) r.push_back(Cuenta(c));
    return r;
}

TEST(CambiosRevision, CuentasPorDocenteYPorGrupo) {
    const Revision r = RevisionDePrueba();
    // The centre file's teachers in its order, then the others as met: the entries
    // without teacher, 999Z of the schedule, 888Y of the centre file.
    EXPECT_EQ(Cuentas(r.cambiosPorDocente), (std::vector<std::string>{
                                                "111A «García López, Ana» +5 -1 =3 [ 0 1 10 15 18 21 ]",
                                                "222B «Pérez Soler, Joan» +5 -1 =2 [ 6 7 8 11 12 16 ]",
                                                "333C «Martí Vidal, Rosa» +5 -0 =1 [ 3 4 5 9 14 ]",
                                                "444D «Ferrer Gil, Pau» +0 -2 =0 [ 17 19 ]",
                                                " «» +1 -0 =0 [ 2 ]",
                                                "999Z «» +1 -0 =0 [ 13 ]",
                                                "888Y «» +0 -1 =0 [ 20 ]",
                                            }));
    EXPECT_EQ(Cuentas(r.cambiosPorGrupo), (std::vector<std::string>{
                                              "1A «1º ESO A» +8 -3 =3 [ 0 1 4 6 7 8 12 16 17 18 21 ]",
                                              "1B «1º ESO B» +5 -0 =2 [ 2 5 9 10 11 ]",
                                              "9Z «» +1 -0 =0 [ 3 ]",
                                          }));
}

// Entries without day or session are matched after all others, each taking the first
// entry left in the schedule's file order that agrees on everything else.
TEST(CambiosRevision, SinDiaOSesionSeEmparejanDespuesEnOrdenDelArchivo) {
    const std::string centro =
        "<?xml version=\"1.0\"?><centro><horarios_grupo>"
        "<horario_grupo plantilla='P1' grupo='1A' curso='1ESO' contenido='MAT' docente='111A' aula='A1'/>"
        "<horario_grupo plantilla='P1' dia_semana='M' sesion_orden='2' grupo='1A' curso='1ESO' contenido='MAT' "
        "docente='111A' aula='A1'/>"
        "<horario_grupo plantilla='P1' dia_semana='X' grupo='1A' curso='1ESO' contenido='MAT' docente='111A' "
        "aula='A1'/>"
        "</horarios_grupo></centro>";
    const std::string g = "plantilla='P1' grupo='1A' curso='1ESO' contenido='MAT' docente='111A' aula='A1' ";
    const DocumentoDeTexto c(centro);
    const DocumentoDeTexto h(Horarios({g + "dia_semana='M' sesion_orden='2'", g + "dia_semana='L' sesion_orden='5'",
                                       g + "dia_semana='J' sesion_orden='1'", g + "dia_semana='V' sesion_orden='1'"}));
    const Revision r = Revisar(c.doc(), h.doc(), "VALENCIÁ");
    // M 2 matches the centre's M 2 although the first centre entry came earlier; then the
    // entry without day takes L 5, the one with day and no session J 1.
    EXPECT_EQ(Lineas(r.cambios), std::vector<std::string>{"alta grupo P1|V|1|1A|1ESO|MAT|111A|A1|"});
}

}  // namespace
