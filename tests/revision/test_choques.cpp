// Teachers and rooms at once by the clock: a school with a secondary template (MATI) and a
// vocational one (FP) whose bells ring at other times, and a MATI session that overlaps
// two others. Each case is a schedule; its docente_en_dos_sitios and aula_en_dos_sitios
// findings are typed out, and for some their sentences.
#include "revision/apoyo_revision.h"

#include "revision/choques.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace ph;
using namespace ph::prueba;
using namespace ph::revision;

namespace {

const char* const kCentro = R"(<?xml version="1.0" encoding="UTF-8"?>
<centro codigo="46000001" denominacion="IES Rellotge" curso="2025">
  <plantillas_horario>
    <plantilla_horario codigo="MATI" descripcion_val="Matí" descripcion_cas="Mañana" turno="M"/>
    <plantilla_horario codigo="FP" descripcion_val="FP" descripcion_cas="FP" turno="M"/>
  </plantillas_horario>
  <sesiones_horario>
    <sesion_horario plantilla="MATI" dia_semana="L" sesion_orden="1" hora_desde="08:00" hora_hasta="08:55"/>
    <sesion_horario plantilla="MATI" dia_semana="L" sesion_orden="2" hora_desde="08:55" hora_hasta="09:50"/>
    <sesion_horario plantilla="MATI" dia_semana="L" sesion_orden="3" hora_desde="09:50" hora_hasta="10:45"/>
    <sesion_horario plantilla="MATI" dia_semana="L" sesion_orden="7" hora_desde="09:00" hora_hasta="09:30"/>
    <sesion_horario plantilla="FP" dia_semana="L" sesion_orden="1" hora_desde="10:00" hora_hasta="11:00"/>
    <sesion_horario plantilla="FP" dia_semana="L" sesion_orden="2" hora_desde="11:00" hora_hasta="12:00"/>
    <sesion_horario plantilla="FP" dia_semana="L" sesion_orden="5" hora_desde=" 10:45 " hora_hasta="11:30"/>
    <sesion_horario plantilla="FP" dia_semana="L" sesion_orden="6" hora_desde="10:0" hora_hasta="11:00"/>
    <sesion_horario plantilla="FP" dia_semana="L" sesion_orden="9" hora_desde="10:00" hora_hasta="24:00"/>
    <sesion_horario plantilla="FP" dia_semana="M" sesion_orden="1" hora_desde="10:00" hora_hasta="11:00"/>
  </sesiones_horario>
  <docentes>
    <docente apellido1="Soler" apellido2="Mas" nombre="Ana" documento="T1"/>
    <docente apellido1="Vidal" apellido2="Gil" nombre="Pau" documento="T2"/>
  </docentes>
  <cursos_grupo>
    <curso_grupo grupo="1A" curso="1ESO"/>
    <curso_grupo grupo="1FP" curso="1SMX"/>
  </cursos_grupo>
  <grupos>
    <grupo codigo="1A" nombre="1r ESO A"/>
    <grupo codigo="1FP" nombre="1r SMX"/>
  </grupos>
  <contenidos>
    <contenido codigo="MAT" curso="1ESO" nombre_val="Matemàtiques" nombre_cas="Matemáticas"/>
    <contenido codigo="MAT" curso="1SMX" nombre_val="Matemàtiques" nombre_cas="Matemáticas"/>
    <contenido codigo="SIS" curso="1SMX" nombre_val="Sistemes" nombre_cas="Sistemas"/>
  </contenidos>
  <ocupaciones>
    <ocupacion codigo="GUA" nombre_val="Guàrdia" nombre_cas="Guardia"/>
  </ocupaciones>
  <aulas>
    <aula codigo="A1" nombre="Aula 1"/>
    <aula codigo="A2" nombre="Aula 2"/>
  </aulas>
</centro>
)";

const DocumentoXml& Centro() {
    static const DocumentoDeTexto centro(kCentro);
    return centro.doc();
}

// A class of 1A (MATI) or of 1FP (FP): template, day, session, teacher, room, subject; its
// own times (which count only where the centre file has no such session).
std::string Clase(const std::string& plantilla, const std::string& dia, const std::string& orden,
                  const std::string& docente, const std::string& aula, const std::string& contenido,
                  const std::string& desde = "10:00", const std::string& hasta = "11:00") {
    const bool fp = plantilla == "FP";
    return "plantilla='" + plantilla + "' dia_semana='" + dia + "' sesion_orden='" + orden + "' hora_desde='" + desde +
           "' hora_hasta='" + hasta + "' grupo='" + (fp ? "1FP" : "1A") + "' ensenanza='X' curso='" +
           (fp ? "1SMX" : "1ESO") + "' contenido='" + contenido + "' docente='" + docente + "' aula='" + aula +
           "' idioma=''";
}

struct CasoReloj {
    const char* nombre;
    std::vector<std::string> grupos, ocupaciones;
    std::vector<std::string> esperados;  // the findings of both classes, in the review's order
    std::vector<std::string> detalles;   // their sentences, when the case checks them
    friend void PrintTo(const CasoReloj& c, std::ostream* os) { *os << c.nombre; }
};

class RelojRevision : public ::testing::TestWithParam<CasoReloj> {};

TEST_P(RelojRevision, ALaVezPorLaHora) {
    const CasoReloj& c = GetParam();
    const DocumentoDeTexto h(Horarios(c.grupos, c.ocupaciones));
    const Revision r = Revisar(Centro(), h.doc(), "VALENCIÁ");
    std::vector<std::string> v, detalles;
    for (const Hallazgo& x : r.hallazgos)
        if (x.clase == ClaseHallazgo::DocenteEnDosSitios || x.clase == ClaseHallazgo::AulaEnDosSitios) {
            v.push_back(Linea(x));
            detalles.push_back(x.detalle);
        }
    EXPECT_EQ(v, c.esperados);
    if (!c.detalles.empty()) {
        EXPECT_EQ(detalles, c.detalles);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, RelojRevision,
    ::testing::Values(
        // 09:50-10:45 and 10:00-11:00: both slots report it, each naming both entries.
        CasoReloj{"dos_plantillas_que_se_solapan",
                  {Clase("MATI", "L", "3", "T1", "A1", "MAT"), Clase("FP", "L", "1", "T1", "A2", "SIS")},
                  {},
                  {"docente_en_dos_sitios FP|L|1||||T1||", "docente_en_dos_sitios MATI|L|3||||T1||"},
                  {"El docente «T1» (Soler Mas, Ana) tiene 2 entradas distintas a la vez (plantilla «FP», día «L», "
                   "sesión «1») que no son una clase conjunta: el grupo «1A» con «MAT» en el aula «A1» (plantilla "
                   "«MATI», sesión «3», de «09:50» a «10:45»); el grupo «1FP» con «SIS» en el aula «A2» (plantilla "
                   "«FP», sesión «1», de «10:00» a «11:00»).",
                   "El docente «T1» (Soler Mas, Ana) tiene 2 entradas distintas a la vez (plantilla «MATI», día «L», "
                   "sesión «3») que no son una clase conjunta: el grupo «1A» con «MAT» en el aula «A1» (plantilla "
                   "«MATI», sesión «3», de «09:50» a «10:45»); el grupo «1FP» con «SIS» en el aula «A2» (plantilla "
                   "«FP», sesión «1», de «10:00» a «11:00»)."}},
        // One ends at 10:45 when the other starts (" 10:45 " stripped): no clash.
        CasoReloj{"se_tocan_sin_solaparse",
                  {Clase("MATI", "L", "3", "T1", "A1", "MAT"), Clase("FP", "L", "5", "T1", "A2", "SIS")},
                  {},
                  {},
                  {}},
        // The session's times count, not the entry's own: by its own (10:00-11:00) the MATI
        // entry would overlap FP's session 5.
        CasoReloj{
            "cuentan_las_horas_de_la_sesion",
            {Clase("MATI", "L", "3", "T1", "A1", "MAT", "10:00", "11:00"), Clase("FP", "L", "5", "T1", "A2", "SIS")},
            {},
            {},
            {}},
        // MATI's session 7 (09:00-09:30) overlaps its session 2 (08:55-09:50); session 1
        // (08:00-08:55) touches session 2 and meets neither.
        CasoReloj{"sesiones_solapadas_de_una_plantilla",
                  {Clase("MATI", "L", "1", "T1", "A1", "SIS"), Clase("MATI", "L", "2", "T1", "A1", "MAT"),
                   Clase("MATI", "L", "7", "T1", "A2", "SIS")},
                  {},
                  {"docente_en_dos_sitios MATI|L|2||||T1||", "docente_en_dos_sitios MATI|L|7||||T1||"},
                  {}},
        // FP's session 6 starts at "10:0" and session 9 ends at "24:00": neither has a time,
        // whatever the entries say; they meet nothing by the clock.
        CasoReloj{"sesion_sin_horas_legibles",
                  {Clase("MATI", "L", "3", "T1", "A1", "MAT"), Clase("FP", "L", "6", "T1", "A2", "SIS"),
                   Clase("FP", "L", "9", "T1", "A2", "SIS")},
                  {},
                  {},
                  {}},
        // No session 8 in FP: the entry's own times count, 10:00-10:30 here, "9:50" there.
        CasoReloj{"sin_sesion_cuentan_las_propias",
                  {Clase("MATI", "L", "3", "T1", "A1", "MAT"),
                   Clase("FP", "L", "8", "T1", "A2", "SIS", "10:00", "10:30"),
                   Clase("FP", "L", "4", "T1", "A2", "SIS", "9:50", "10:30")},
                  {},
                  {"docente_en_dos_sitios FP|L|8||||T1||", "docente_en_dos_sitios MATI|L|3||||T1||"},
                  {}},
        // An entry that does not end after it starts has no time: it meets nothing by the clock.
        CasoReloj{"hora_al_reves_o_vacia",
                  {Clase("MATI", "L", "3", "T1", "A1", "MAT"),
                   Clase("FP", "L", "8", "T1", "A2", "SIS", "10:30", "10:00"),
                   Clase("FP", "L", "4", "T1", "A2", "SIS", "10:15", "10:15")},
                  {},
                  {},
                  {}},
        // One room for both: one joint class across templates.
        CasoReloj{"clase_conjunta_entre_plantillas",
                  {Clase("MATI", "L", "3", "T1", "A1", "MAT"), Clase("FP", "L", "1", "T1", "A1", "SIS")},
                  {},
                  {},
                  {}},
        // A class and an occupation are never one joint class.
        CasoReloj{"clase_y_ocupacion_entre_plantillas",
                  {Clase("MATI", "L", "3", "T1", "A1", "MAT")},
                  {"plantilla='FP' dia_semana='L' sesion_orden='1' hora_desde='10:00' hora_hasta='11:00' "
                   "docente='T1' ensenanza='X' ocupacion='GUA'"},
                  {"docente_en_dos_sitios FP|L|1||||T1||", "docente_en_dos_sitios MATI|L|3||||T1||"},
                  {"El docente «T1» (Soler Mas, Ana) tiene 2 entradas distintas a la vez (plantilla «FP», día «L», "
                   "sesión «1») que no son una clase conjunta: el grupo «1A» con «MAT» en el aula «A1» (plantilla "
                   "«MATI», sesión «3», de «09:50» a «10:45»); la ocupación «GUA» (plantilla «FP», sesión «1», de "
                   "«10:00» a «11:00»).",
                   "El docente «T1» (Soler Mas, Ana) tiene 2 entradas distintas a la vez (plantilla «MATI», día «L», "
                   "sesión «3») que no son una clase conjunta: el grupo «1A» con «MAT» en el aula «A1» (plantilla "
                   "«MATI», sesión «3», de «09:50» a «10:45»); la ocupación «GUA» (plantilla «FP», sesión «1», de "
                   "«10:00» a «11:00»)."}},
        // Two teachers in room A1 at once, one in each template.
        CasoReloj{"aula_entre_plantillas",
                  {Clase("MATI", "L", "3", "T1", "A1", "MAT"), Clase("FP", "L", "1", "T2", "A1", "SIS")},
                  {},
                  {"aula_en_dos_sitios FP|L|1|||||A1|", "aula_en_dos_sitios MATI|L|3|||||A1|"},
                  {"El aula «A1» tiene a la vez (plantilla «FP», día «L», sesión «1») clases de 2 docentes "
                   "distintos: «T1» (Soler Mas, Ana) con el grupo «1A» y «MAT» (plantilla «MATI», sesión «3», de "
                   "«09:50» a «10:45»); «T2» (Vidal Gil, Pau) con el grupo «1FP» y «SIS» (plantilla «FP», sesión "
                   "«1», de «10:00» a «11:00»).",
                   "El aula «A1» tiene a la vez (plantilla «MATI», día «L», sesión «3») clases de 2 docentes "
                   "distintos: «T1» (Soler Mas, Ana) con el grupo «1A» y «MAT» (plantilla «MATI», sesión «3», de "
                   "«09:50» a «10:45»); «T2» (Vidal Gil, Pau) con el grupo «1FP» y «SIS» (plantilla «FP», sesión "
                   "«1», de «10:00» a «11:00»)."}},
        // The same times on another day, or on a day that is not valid, never meet.
        CasoReloj{"otro_dia",
                  {Clase("MATI", "L", "3", "T1", "A1", "MAT"), Clase("FP", "M", "1", "T1", "A2", "SIS")},
                  {},
                  {},
                  {}},
        CasoReloj{"dia_no_valido_solo_por_franja",
                  {Clase("MATI", "Z", "3", "T1", "A1", "MAT"), Clase("FP", "Z", "1", "T1", "A2", "SIS")},
                  {},
                  {},
                  {}},
        // FP's session 1 (10:00-11:00) meets MATI's 3 (09:50-10:45) and FP's 5
        // (10:45-11:30), which only touch each other: three findings, the first of three
        // entries.
        CasoReloj{"una_que_solapa_a_dos",
                  {Clase("FP", "L", "5", "T1", "A1", "MAT"), Clase("FP", "L", "1", "T1", "A2", "SIS"),
                   Clase("MATI", "L", "3", "T1", "A1", "MAT")},
                  {},
                  {"docente_en_dos_sitios FP|L|1||||T1||", "docente_en_dos_sitios FP|L|5||||T1||",
                   "docente_en_dos_sitios MATI|L|3||||T1||"},
                  {}}));

// Times read as HH:MM, and nothing else does.
TEST(RelojRevision, HorasLegibles) {
    const struct {
        const char* texto;
        int minutos;
    } casos[] = {{"00:00", 0},     {"09:05", 545}, {"23:59", 1439}, {"24:00", -1}, {"12:60", -1},
                 {"9:05", -1},     {"09:5", -1},   {"0905", -1},    {"09.05", -1}, {"", -1},
                 {"09:05:00", -1}, {"+9:05", -1},  {"1a:00", -1},   {"09 05", -1}};
    for (const auto& c : casos) EXPECT_EQ(MinutosDe(c.texto), c.minutos) << c.texto;
}

}  // namespace
