// The findings of the hand-worked schedule (tests/data/revision/horarios.xml, entries g1..g19
// and o1..o4) against the hand-worked school: one or more of every class, each typed out with
// the values that place it, in the order the review lists them; and a schedule without
// faults, which gives none.
#include "revision/apoyo_revision.h"

#include <gtest/gtest.h>

using namespace ph;
using namespace ph::prueba;
using namespace ph::revision;

namespace {

TEST(HallazgosRevision, CadaClaseConLosValoresQueLaSituan) {
    const Revision r = RevisionDePrueba();
    // By class, then template, day, session, teacher and room; ties in file order.
    const std::vector<std::string> esperados = {
        "plantilla_desconocida PX|L|1|1A|1ESO|MAT|111A|A1|",      // g3: no session finding
        "dia_no_valido P1|Z|1|1B|1ESO|MAT|222B|A2|",              // g4: no session finding
        "sesion_fuera_de_plantilla P1|L|7|1A|1ESO|MAT|111A|A1|",  // g5
        "docente_vacio P1|M|4|1B|1ESO|ING|||",                    // g6: and its other finding stands
        "docente_desconocido P1|M|3||||999Z||GUA",                // o2
        "grupo_desconocido P1|M|1|9Z|1ESO|MAT|333C|LAB|",         // g7: no course finding
        "curso_no_es_del_grupo P1|M|5|1A|2ESO|MAT|333C|A2|",      // g8
        "contenido_desconocido P1|L|2|1B|1ESO|FIS|333C|A2|",      // g9
        "aula_desconocida P1|L|3|1A|1ESO|VAL|222B|A9|",           // g10
        "aula_desconocida P1|L|3|1A|1ESO|VAL|222B|A9|",           // g11: the repeat keeps its own
        "ocupacion_desconocida P1|L|4||||333C||BIB",              // o3
        "entrada_repetida P1|L|01|1A|1ESO|MAT|111A|A1|",          // g2: g1 again, stripped, "01" = "1"
        "entrada_repetida P1|L|3|1A|1ESO|VAL|222B|A9|",           // g11: idioma missing reads as empty
        "aula_vacia P1|M|4|1B|1ESO|ING|||",                       // g6
        "horas_distintas P1|M|1|1A|1ESO|VAL|222B|A1|",            // g12
        "docente_en_dos_sitios P1|L|2||||333C||",                 // g9 and o1
        "docente_en_dos_sitios P1|M|3||||111A||",                 // g15 and g16 ("03")
        "aula_en_dos_sitios P1|M|2|||||LAB|",                     // g13 and g14
        // Teachers of P1 in the centre file's timetable without any P1 entry, known or not.
        "docente_sin_horario P1||||||444D||",
        "docente_sin_horario P1||||||888Y||",
    };
    EXPECT_EQ(Lineas(r.hallazgos), esperados);
    EXPECT_EQ(Resumir(r).errores, 13u);
    EXPECT_EQ(Resumir(r).avisos, 7u);
    EXPECT_EQ(Resumir(r).Cuantos(ClaseHallazgo::AulaDesconocida), 2u);
    EXPECT_EQ(Resumir(r).Cuantos(ClaseHallazgo::DocenteSinHorario), 2u);
    EXPECT_EQ(Resumir(r).Cuantos(ClaseHallazgo::AulaEnDosSitios), 1u);
}

TEST(HallazgosRevision, DatosDeLaRevision) {
    const Revision r = RevisionDePrueba();
    EXPECT_EQ(r.centroCodigo, "46999999");
    EXPECT_EQ(r.centroDenominacion, "IES Revisió");
    EXPECT_EQ(r.curso, "2025");  // the schedule's school year, not the centre file's
    EXPECT_EQ(r.plantillas, (std::vector<std::string>{"P1", "PX"}));
    EXPECT_EQ(r.entradasGrupo, 19u);
    EXPECT_EQ(r.entradasOcupacion, 4u);
}

TEST(HallazgosRevision, FrasesEnCastellanoQueNombranElProblema) {
    const Revision r = RevisionDePrueba();
    ASSERT_EQ(r.hallazgos.size(), 20u);
    EXPECT_EQ(r.hallazgos[1].detalle,
              "La entrada del grupo «1B» con el contenido «MAT», día «Z», sesión «1»: el día «Z» no es ninguno de "
              "L, M, X, J, V, S y D.");
    EXPECT_EQ(r.hallazgos[14].detalle,
              "La entrada del grupo «1A» con el contenido «VAL», día «M», sesión «1»: va de «09:00» a «09:55», y la "
              "sesión de la plantilla de «08:00» a «08:55».");
    EXPECT_EQ(
        r.hallazgos[15].detalle,
        "El docente «333C» (Martí Vidal, Rosa) tiene 2 entradas distintas a la vez (plantilla «P1», día «L», "
        "sesión «2») que no son una clase conjunta: el grupo «1B» con «FIS» en el aula «A2»; la ocupación «GUA».");
    EXPECT_EQ(r.hallazgos[17].detalle,
              "El aula «LAB» tiene a la vez (plantilla «P1», día «M», sesión «2») clases de 2 docentes distintos: "
              "«111A» (García López, Ana), «333C» (Martí Vidal, Rosa).");
    EXPECT_EQ(r.hallazgos[19].detalle,
              "El docente «888Y» tiene horario de la plantilla «P1» en el archivo de centro y ninguna entrada de esa "
              "plantilla en el archivo de horarios.");
    for (const Hallazgo& h : r.hallazgos) EXPECT_FALSE(h.detalle.empty()) << Linea(h);
}

TEST(HallazgosRevision, UnHorarioSinFaltasNoDaNinguno) {
    const Revision r = RevisarArchivos(DatoRevision("centro.xml"), DatoRevision("horarios_sin_faltas.xml"), "VALENCIÁ");
    EXPECT_EQ(Lineas(r.hallazgos), std::vector<std::string>{});
    EXPECT_EQ(Resumir(r).errores, 0u);
    EXPECT_EQ(Resumir(r).avisos, 0u);
    EXPECT_EQ(r.plantillas, std::vector<std::string>{"P2"});
    // Against the centre file's P2 timetable: its one entry stays, the other two are new.
    EXPECT_EQ(Lineas(r.cambios), (std::vector<std::string>{
                                     "alta grupo P2|L|1|1A|1ESO|MAT|444D|A1|",
                                     "alta ocupacion P2|L|2||||444D||GUA",
                                 }));
}

}  // namespace
