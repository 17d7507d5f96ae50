// The review's rules one at a time, on schedules written on the spot against the
// hand-worked school: when a teacher's entries at one slot are one joint class, a room
// with two teachers, stripping, session orders by value, the precedence between classes;
// and the files it refuses.
#include "revision/apoyo_revision.h"

#include "common/error.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace ph;
using namespace ph::prueba;
using namespace ph::revision;

namespace {

// The attributes of a group entry (of template P1 unless said) and of an occupation entry
// of P1, at the times of the first session.
std::string G(const std::string& dia, const std::string& orden, const std::string& grupo, const std::string& contenido,
              const std::string& docente, const std::string& aula, const std::string& plantilla = "P1") {
    // The times are always 08:00-08:55 and idioma is always present and empty. AOtraHora finds
    // these hours by their exact text, so changing the spacing or quotes here would break that
    // search.
    return "plantilla='" + plantilla + "' dia_semana='" + dia + "' sesion_orden='" + orden +
           "' hora_desde='08:00' hora_hasta='08:55' grupo='" + grupo + "' ensenanza='ESO' curso='1ESO' contenido='" +
           contenido + "' docente='" + docente + "' aula='" + aula + "' idioma=''";
}
// Unlike G, an occupation entry carries no grupo, curso, contenido, aula or idioma. Its template
// is always P1, and docente comes before ensenanza.
std::string O(const std::string& dia, const std::string& orden, const std::string& docente,
              const std::string& ocupacion) {
    return "plantilla='P1' dia_semana='" + dia + "' sesion_orden='" + orden +
           "' hora_desde='08:00' hora_hasta='08:55' docente='" + docente + "' ensenanza='ESO' ocupacion='" + ocupacion +
           "'";
}

// The entry at other times than the first session's (they count where the centre file has
// no session for it).
std::string AOtraHora(std::string entrada, const std::string& desde, const std::string& hasta) {
    // de must match the text of G and O character for character. If it is not found, find returns
    // npos and replace throws std::out_of_range, so only entries built by those two can pass
    // through here.
    const std::string de = "hora_desde='08:00' hora_hasta='08:55'";
    // Only the first occurrence is replaced. Each entry holds the pair once, and the length of the
    // new times may differ from the old ones.
    entrada.replace(entrada.find(de), de.size(), "hora_desde='" + desde + "' hora_hasta='" + hasta + "'");
    return entrada;
}

// Each finding of class c is turned into its Linea text and kept in the order of r.hallazgos, so
// the tests that compare these vectors also check that order.
std::vector<std::string> DeClase(const Revision& r, ClaseHallazgo c) {
    std::vector<std::string> v;
    for (const Hallazgo& h : r.hallazgos)
        if (h.clase == c) v.push_back(Linea(h));
    return v;
}

// One case of the rules about being in two places. The group entries and occupation entries are
// fed to Horarios, and esperados lists the expected lines, teacher findings first and then room
// findings, the order the test joins them in.
struct CasoHueco {
    const char* nombre;
    std::vector<std::string> grupos, ocupaciones;
    std::vector<std::string> esperados;  // docente_en_dos_sitios and aula_en_dos_sitios findings
    // gtest uses PrintTo to show a parameter, so a failure names the case by nombre instead of
    // dumping its vectors.
    friend void PrintTo(const CasoHueco& c, std::ostream* os) { *os << c.nombre; }
};

class HuecosRevision : public ::testing::TestWithParam<CasoHueco> {};

TEST_P(HuecosRevision, DosSitiosALaVez) {
    const CasoHueco& c = GetParam();
    // h holds the schedule document built from this case's entries. Its doc() is what Revisar
    // reads against the hand-worked centre from CentroDePrueba.
    const DocumentoDeTexto h(Horarios(c.grupos, c.ocupaciones));
    const Revision r = Revisar(CentroDePrueba(), h.doc(), "VALENCIÁ");
    // Teacher findings are taken first and room findings appended after them. Each case's
    // esperados must list them in that order, whatever order Revisar gives the two classes in.
    std::vector<std::string> v = DeClase(r, ClaseHallazgo::DocenteEnDosSitios);
    for (const std::string& a : DeClase(r, ClaseHallazgo::AulaEnDosSitios)) v.push_back(a);
    EXPECT_EQ(v, c.esperados);
}

// This is the one finding most cases expect: teacher 111A in two places at P1, Monday, session 1.
// Its group, course, content and room fields are empty; the line names only the slot and the
// teacher.
const char* const kDosSitios = "docente_en_dos_sitios P1|L|1||||111A||";

// The cases show the rules. A teacher's entries at one slot are one joint class when they share a
// non-empty room or one content, including an empty one; an empty room joins nothing. An
// occupation beside a class, or beside another occupation, is a second place. Exact repeats count
// once. Orders of digits compare by value, and teacher codes differing in letter case are
// different teachers. A room is in two places only when two non-empty teachers meet in it at one
// slot.
INSTANTIATE_TEST_SUITE_P(
    Casos, HuecosRevision,
    ::testing::Values(
        CasoHueco{"una_aula_para_todas",
                  {G("L", "1", "1A", "MAT", "111A", "A1"), G("L", "1", "1B", "ING", "111A", "A1")},
                  {},
                  {}},
        CasoHueco{"un_contenido_en_dos_aulas",
                  {G("L", "1", "1A", "MAT", "111A", "A1"), G("L", "1", "1B", "MAT", "111A", "A2")},
                  {},
                  {}},
        CasoHueco{"contenido_vacio_compartido",
                  {G("L", "1", "1A", "", "111A", "A1"), G("L", "1", "1B", "", "111A", "A2")},
                  {},
                  {}},
        CasoHueco{"aula_vacia_no_une",
                  {G("L", "1", "1A", "MAT", "111A", ""), G("L", "1", "1B", "ING", "111A", "")},
                  {},
                  {kDosSitios}},
        CasoHueco{"aulas_y_contenidos_distintos",
                  {G("L", "1", "1A", "MAT", "111A", "A1"), G("L", "1", "1B", "ING", "111A", "A2")},
                  {},
                  {kDosSitios}},
        CasoHueco{"dos_de_tres_en_una_aula",
                  {G("L", "1", "1A", "MAT", "111A", "A1"), G("L", "1", "1B", "ING", "111A", "A1"),
                   G("L", "1", "1A", "VAL", "111A", "A2")},
                  {},
                  {kDosSitios}},
        CasoHueco{"clase_y_ocupacion",
                  {G("L", "1", "1A", "MAT", "111A", "A1")},
                  {O("L", "1", "111A", "GUA")},
                  {kDosSitios}},
        CasoHueco{"dos_ocupaciones", {}, {O("L", "1", "111A", "GUA"), O("L", "1", "111A", "BIB")}, {kDosSitios}},
        CasoHueco{"repeticion_exacta_cuenta_una",
                  {G("L", "1", "1A", "MAT", "111A", "A1"), G("L", "01", "1A", "MAT", "111A", "A1")},
                  {O("L", "1", "222B", "GUA"), O("L", " 1 ", "222B", "GUA")},
                  {}},
        CasoHueco{"orden_por_valor",
                  {G("L", "1", "1A", "MAT", "111A", "A1"), G("L", "001", "1B", "ING", "111A", "A2")},
                  {},
                  {kDosSitios}},
        // "1a" is no session of P1: the entry keeps its own times, later than session 1's.
        CasoHueco{"orden_como_texto",
                  {G("L", "1", "1A", "MAT", "111A", "A1"),
                   AOtraHora(G("L", "1a", "1B", "ING", "111A", "A2"), "13:05", "14:00")},
                  {},
                  {}},
        // Another template's session 1 is another slot; at other times, it does not meet.
        CasoHueco{"otra_plantilla",
                  {G("L", "1", "1A", "MAT", "111A", "A1"),
                   AOtraHora(G("L", "1", "1B", "ING", "111A", "A2", "PX"), "15:00", "15:55")},
                  {},
                  {}},
        CasoHueco{"otro_dia", {G("L", "1", "1A", "MAT", "111A", "A1"), G("M", "1", "1B", "ING", "111A", "A2")}, {}, {}},
        CasoHueco{"dia_no_valido_tambien",
                  {G("Z", "1", "1A", "MAT", "111A", "A1"), G("Z", "1", "1B", "ING", "111A", "A2")},
                  {},
                  {"docente_en_dos_sitios P1|Z|1||||111A||"}},
        CasoHueco{"letras_distintas_no_son_un_docente",
                  {G("L", "1", "1A", "MAT", "111A", "A1"), G("L", "1", "1B", "ING", "111a", "A2")},
                  {},
                  {}},
        CasoHueco{"aula_de_dos_docentes",
                  {G("L", "1", "1A", "MAT", "111A", "A1"), G("L", "1", "1B", "MAT", "222B", "A1")},
                  {},
                  {"aula_en_dos_sitios P1|L|1|||||A1|"}},
        CasoHueco{"aula_de_un_docente_entre_otras",
                  {G("L", "1", "1A", "MAT", "111A", "A1"), G("L", "2", "1A", "MAT", "111A", "A1"),
                   G("L", "1", "1B", "MAT", "111A", "A1")},
                  {},
                  {}},
        CasoHueco{"aula_con_un_docente_y_otro_vacio",
                  {G("L", "1", "1A", "MAT", "111A", "A1"), G("L", "1", "1B", "MAT", "", "A1")},
                  {},
                  {}},
        CasoHueco{"docente_en_dos_sitios_y_aula_de_dos",
                  {G("L", "1", "1A", "MAT", "111A", "A1"), G("L", "1", "1B", "ING", "111A", "A2"),
                   G("L", "1", "1B", "VAL", "222B", "A2")},
                  {},
                  {kDosSitios, "aula_en_dos_sitios P1|L|1|||||A2|"}}));

// A room with many teachers at once counts each of them once, however their entries come.
TEST(ReglasRevision, AulaConMuchosDocentesCuentaCadaUnoUnaVez) {
    // Each teacher T1 to T20 appears twice, for 1A and then for 1B, so counting entries would give
    // 40. The detail must name 20, each once. The expected order T1, T2, … T20 is the order of
    // first appearance, not text order, where «T10» would follow «T1».
    std::vector<std::string> grupos;
    for (int vuelta = 0; vuelta < 2; ++vuelta)
        for (int k = 1; k <= 20; ++k)
            grupos.push_back(G("L", "1", vuelta ? "1B" : "1A", "MAT", "T" + std::to_string(k), "A1"));
    const DocumentoDeTexto h(Horarios(grupos));
    const Revision r = Revisar(CentroDePrueba(), h.doc(), "VALENCIÁ");
    std::vector<std::string> detalles;
    // Only the detail texts of room findings are kept. A single finding for A1 is expected at the
    // one slot, not one per pair of teachers.
    for (const Hallazgo& x : r.hallazgos)
        if (x.clase == ClaseHallazgo::AulaEnDosSitios) detalles.push_back(x.detalle);
    std::string esperado =
        "El aula «A1» tiene a la vez (plantilla «P1», día «L», sesión «1») clases de 20 docentes "
        "distintos: ";
    // k > 1 chooses the ", " separator, so the names read «T1», «T2», …; the closing period is
    // added in the comparison below.
    for (int k = 1; k <= 20; ++k) esperado += (k > 1 ? ", «T" : "«T") + std::to_string(k) + "»";
    EXPECT_EQ(detalles, std::vector<std::string>{esperado + "."});
}

// Values lose every character up to U+0020 at both ends, and nothing else.
TEST(ReglasRevision, QuitaHastaU0020EnLosExtremos) {
    // &#9;, &#10;, &#13; and &#32; are XML character references for tab, line feed, carriage
    // return and space. The parser puts those characters into the values, so every value of this
    // first entry has such characters at its ends and must read as plain P1, L, 01, 1A and so on.
    const DocumentoDeTexto h(
        Horarios({"plantilla='&#9;P1&#13;' dia_semana='&#10;L ' sesion_orden=' 01&#9;' "
                  "hora_desde=' 08:00' hora_hasta='08:55&#10;' grupo=' 1A' ensenanza='ESO' "
                  "curso='1ESO ' contenido='&#9;MAT' docente='111A&#32;' aula='&#13;A1'",
                  // U+00A0 is no blank: this teacher is not 111A.
                  G("M", "1", "1A", "MAT", "111A\xC2\xA0", "A1")}));
    const Revision r = Revisar(CentroDePrueba(), h.doc(), "VALENCIÁ");
    // The first entry gives no finding at all, which shows its stripped values match the centre,
    // with " 01\t" read as session 1. The second gives docente_desconocido and keeps the U+00A0 in
    // its line. The centre's other teachers, who have no entry, each give docente_sin_horario with
    // only template and teacher filled.
    EXPECT_EQ(Lineas(r.hallazgos), (std::vector<std::string>{
                                       "docente_desconocido P1|M|1|1A|1ESO|MAT|111A\xC2\xA0|A1|",
                                       "docente_sin_horario P1||||||222B||",
                                       "docente_sin_horario P1||||||333C||",
                                       "docente_sin_horario P1||||||444D||",
                                       "docente_sin_horario P1||||||888Y||",
                                   }));
}

// Each entry fails a rule that hides later checks. The first three have empty hora_desde and
// hora_hasta, yet no finding about hours appears, which shows the hours were never compared.
TEST(ReglasRevision, PrecedenciaEntreClases) {
    const DocumentoDeTexto h(Horarios({
        // Unknown template: no session finding, no hours compared.
        "plantilla='PX' dia_semana='L' sesion_orden='9' hora_desde='' hora_hasta='' grupo='1A' ensenanza='ESO' "
        "curso='1ESO' contenido='MAT' docente='111A' aula='A1'",
        // Invalid day: likewise.
        "plantilla='P1' dia_semana='l' sesion_orden='9' hora_desde='' hora_hasta='' grupo='1A' ensenanza='ESO' "
        "curso='1ESO' contenido='MAT' docente='111A' aula='A1'",
        // Session outside the template: no hours compared.
        "plantilla='P1' dia_semana='M' sesion_orden='6' hora_desde='' hora_hasta='' grupo='1A' ensenanza='ESO' "
        "curso='1ESO' contenido='MAT' docente='111A' aula='A1'",
        // Unknown group, course of no group: only the group's finding; no teacher: docente_vacio alone.
        G("L", "1", "1C", "MAT", "", "A1"),
    }));
    const Revision r = Revisar(CentroDePrueba(), h.doc(), "VALENCIÁ");
    std::vector<std::string> v;
    // docente_sin_horario findings are left out because they come from the centre's teachers who
    // have no entry, not from these four entries.
    for (const Hallazgo& x : r.hallazgos)
        if (x.clase != ClaseHallazgo::DocenteSinHorario) v.push_back(Linea(x));
    // By class first, whatever the template.
    EXPECT_EQ(v, (std::vector<std::string>{
                     "plantilla_desconocida PX|L|9|1A|1ESO|MAT|111A|A1|",
                     "dia_no_valido P1|l|9|1A|1ESO|MAT|111A|A1|",
                     "sesion_fuera_de_plantilla P1|M|6|1A|1ESO|MAT|111A|A1|",
                     "docente_vacio P1|L|1|1C|1ESO|MAT||A1|",
                     "grupo_desconocido P1|L|1|1C|1ESO|MAT||A1|",
                 }));
}

// Only an order made wholly of digits is read by value: "03" and "0003" are both session 3. "3.0"
// and "+3" stay text and match no session of P1.
TEST(ReglasRevision, OrdenDeSesionPorValorSoloConCifras) {
    const DocumentoDeTexto h(Horarios({
        G("L", "03", "1A", "MAT", "111A", "A1"),    // the session 3 of Monday
        G("L", "0003", "1B", "MAT", "111A", "A2"),  // likewise
        G("L", "3.0", "1A", "MAT", "222B", "A1"),   // not digits: no such session
        G("L", "+3", "1B", "MAT", "222B", "A2"),    // likewise
    }));
    const Revision r = Revisar(CentroDePrueba(), h.doc(), "VALENCIÁ");
    // The two entries of 111A at "03" and "0003" give no such finding, because both are the
    // template's session 3.
    EXPECT_EQ(DeClase(r, ClaseHallazgo::SesionFueraDePlantilla),
              // Texts that are not digits sort as text: '+' before '3'.
              (std::vector<std::string>{"sesion_fuera_de_plantilla P1|L|+3|1B|1ESO|MAT|222B|A2|",
                                        "sesion_fuera_de_plantilla P1|L|3.0|1A|1ESO|MAT|222B|A1|"}));
}

// An exact repeat is equal in every attribute of its kind; a missing attribute reads as
// empty. Each case is the first entry and a second one; the second repeats it or not.
struct CasoRepeticion {
    const char* nombre;
    // When true, both entries go in as occupations; when false, as group entries.
    bool ocupacion;
    std::string primera, segunda;
    // Whether exactly one entrada_repetida is expected; otherwise none.
    bool repetida;
    friend void PrintTo(const CasoRepeticion& c, std::ostream* os) { *os << c.nombre; }
};

class RepeticionesRevision : public ::testing::TestWithParam<CasoRepeticion> {};

TEST_P(RepeticionesRevision, IgualEnCadaAtributo) {
    const CasoRepeticion& c = GetParam();
    const std::vector<std::string> dos = {c.primera, c.segunda};
    // Horarios takes group entries first and occupation entries second, so {} leaves the group
    // entries empty.
    const DocumentoDeTexto h(c.ocupacion ? Horarios({}, dos) : Horarios(dos));
    const Revision r = Revisar(CentroDePrueba(), h.doc(), "VALENCIÁ");
    // Two equal entries must give a single repeat finding, counted through Resumir by class.
    EXPECT_EQ(Resumir(r).Cuantos(ClaseHallazgo::EntradaRepetida), c.repetida ? 1u : 0u);
}

// Every attribute of a group entry, including an empty idioma, so that Cambiar can change or drop
// any one of them.
const std::string kGrupo =
    "plantilla='P1' dia_semana='L' sesion_orden='1' hora_desde='08:00' hora_hasta='08:55' "
    "grupo='1A' ensenanza='ESO' curso='1ESO' contenido='MAT' docente='111A' aula='A1' idioma=''";
// The attributes of an occupation entry in the order O writes them, for Cambiar to vary one at a
// time.
const std::string kOcupacion =
    "plantilla='P1' dia_semana='L' sesion_orden='1' hora_desde='08:00' "
    "hora_hasta='08:55' docente='111A' ensenanza='ESO' ocupacion='GUA'";

// The base entry with one attribute's value replaced (or the attribute left out when
// valor is null).
std::string Cambiar(const std::string& base, const std::string& atributo, const char* valor) {
    // The name is searched with a leading blank first, so it cannot match as the tail of a longer
    // name. Only when that fails is the bare match taken, which is the case of the first
    // attribute, plantilla. For "aula", " aula='" is found and the +1 skips its blank.
    const size_t i = base.find(" " + atributo + "='") == std::string::npos ? base.find(atributo + "='")
                                                                           : base.find(" " + atributo + "='") + 1;
    // The value starts after the name and "='" (two characters), so the closing quote is searched
    // from i + size + 2; fin is one past that quote. For "aula='A1'" starting at i, the quote is
    // at i + 8 and fin is i + 9.
    const size_t fin = base.find('\'', i + atributo.size() + 2) + 1;
    std::string r = base;
    // A null valor removes the whole attribute text but leaves the blank that stood before it, and
    // XML allows extra blanks between attributes.
    r.replace(i, fin - i, valor ? atributo + "='" + valor + "'" : std::string());
    return r;
}

// The cases show that blanks at the ends, leading zeros of the session order, and idioma left out
// versus idioma='' do not tell entries apart. Any other changed value does, even the case of one
// letter in aula. For occupations, an empty ensenanza equals a missing one.
INSTANTIATE_TEST_SUITE_P(
    Casos, RepeticionesRevision,
    ::testing::Values(
        CasoRepeticion{"grupo_igual", false, kGrupo, kGrupo, true},
        CasoRepeticion{"grupo_blancos_y_orden", false, kGrupo,
                       Cambiar(Cambiar(kGrupo, "sesion_orden", "01"), "aula", " A1&#9;"), true},
        CasoRepeticion{"grupo_sin_idioma", false, kGrupo, Cambiar(kGrupo, "idioma", nullptr), true},
        CasoRepeticion{"grupo_plantilla", false, kGrupo, Cambiar(kGrupo, "plantilla", "P2"), false},
        CasoRepeticion{"grupo_dia", false, kGrupo, Cambiar(kGrupo, "dia_semana", "M"), false},
        CasoRepeticion{"grupo_sesion", false, kGrupo, Cambiar(kGrupo, "sesion_orden", "2"), false},
        CasoRepeticion{"grupo_hora_desde", false, kGrupo, Cambiar(kGrupo, "hora_desde", "08:01"), false},
        CasoRepeticion{"grupo_hora_hasta", false, kGrupo, Cambiar(kGrupo, "hora_hasta", "08:56"), false},
        CasoRepeticion{"grupo_grupo", false, kGrupo, Cambiar(kGrupo, "grupo", "1B"), false},
        CasoRepeticion{"grupo_ensenanza", false, kGrupo, Cambiar(kGrupo, "ensenanza", "BAT"), false},
        CasoRepeticion{"grupo_curso", false, kGrupo, Cambiar(kGrupo, "curso", "2ESO"), false},
        CasoRepeticion{"grupo_contenido", false, kGrupo, Cambiar(kGrupo, "contenido", "ING"), false},
        CasoRepeticion{"grupo_docente", false, kGrupo, Cambiar(kGrupo, "docente", "222B"), false},
        CasoRepeticion{"grupo_aula", false, kGrupo, Cambiar(kGrupo, "aula", "A2"), false},
        CasoRepeticion{"grupo_idioma", false, kGrupo, Cambiar(kGrupo, "idioma", "VAL"), false},
        CasoRepeticion{"grupo_mayusculas", false, kGrupo, Cambiar(kGrupo, "aula", "a1"), false},
        CasoRepeticion{"ocupacion_igual", true, kOcupacion, kOcupacion, true},
        CasoRepeticion{"ocupacion_sin_ensenanza_y_vacia", true, Cambiar(kOcupacion, "ensenanza", ""),
                       Cambiar(kOcupacion, "ensenanza", nullptr), true},
        CasoRepeticion{"ocupacion_hora_desde", true, kOcupacion, Cambiar(kOcupacion, "hora_desde", "08:01"), false},
        CasoRepeticion{"ocupacion_hora_hasta", true, kOcupacion, Cambiar(kOcupacion, "hora_hasta", "08:56"), false},
        CasoRepeticion{"ocupacion_ensenanza", true, kOcupacion, Cambiar(kOcupacion, "ensenanza", "BAT"), false},
        CasoRepeticion{"ocupacion_ocupacion", true, kOcupacion, Cambiar(kOcupacion, "ocupacion", "BIB"), false},
        CasoRepeticion{"ocupacion_docente", true, kOcupacion, Cambiar(kOcupacion, "docente", "222B"), false}));

// A group entry and an occupation entry are of different kinds: never repeats.
TEST(ReglasRevision, UnaOcupacionNoRepiteUnaClase) {
    // One group entry and one occupation entry, equal in every attribute they share.
    const DocumentoDeTexto h(Horarios({kGrupo}, {kOcupacion}));
    EXPECT_EQ(Resumir(Revisar(CentroDePrueba(), h.doc(), "VALENCIÁ")).Cuantos(ClaseHallazgo::EntradaRepetida), 0u);
}

// A teacher's statistics in P1, whose Monday has the sessions 1, 2, 3 (twice: "3" and
// "03"), 4 and 5, and whose Tuesday has 1 to 5.
struct CasoHuecos {
    const char* nombre;
    std::vector<std::string> grupos, ocupaciones;
    const char* esperado;  // "grupo ocupación sesiones huecos días", or "" for no row
    friend void PrintTo(const CasoHuecos& c, std::ostream* os) { *os << c.nombre; }
};

class EstadisticasRevision : public ::testing::TestWithParam<CasoHuecos> {};

TEST_P(EstadisticasRevision, SesionesHuecosYDias) {
    const CasoHuecos& c = GetParam();
    const DocumentoDeTexto h(Horarios(c.grupos, c.ocupaciones));
    const Revision r = Revisar(CentroDePrueba(), h.doc(), "VALENCIÁ");
    std::string v;
    // Only the row of 111A is read. When there is none, v stays empty and matches the "" of cases
    // that give 111A no statistics.
    for (const EstadisticaDocente& e : r.docentes)
        if (e.docente == "111A")
            v = std::to_string(e.sesionesGrupo) + " " + std::to_string(e.sesionesOcupacion) + " " +
                std::to_string(e.sesiones) + " " + std::to_string(e.huecos) + " " + std::to_string(e.dias);
    EXPECT_EQ(v, c.esperado);
}

// Gaps are template sessions strictly between a day's first and last numeric orders with no entry
// of the teacher, each order counted once. Orders 1 and 4 leave 2 and 3; orders 2 and 5 leave 3
// and 4. Orders 1 and 7 leave 2 to 5, since 6 is not in the template. "4a" opens no gaps at all.
// Monday 1 plus Tuesday 3 and 5 leave gap 4 over 2 days. Friday has no template sessions, so it
// has no gaps, and day Z alone gives no row.
INSTANTIATE_TEST_SUITE_P(
    Casos, EstadisticasRevision,
    ::testing::Values(CasoHuecos{"dos_huecos",
                                 {G("L", "1", "1A", "MAT", "111A", "A1"), G("L", "4", "1A", "MAT", "111A", "A1")},
                                 {},
                                 "2 0 2 2 1"},
                      CasoHuecos{"orden_repetido_en_la_plantilla_cuenta_una_vez",
                                 {G("L", "2", "1A", "MAT", "111A", "A1"), G("L", "5", "1A", "MAT", "111A", "A1")},
                                 {},
                                 "2 0 2 2 1"},
                      CasoHuecos{"una_ocupacion_llena_el_hueco",
                                 {G("L", "1", "1A", "MAT", "111A", "A1"), G("L", "3", "1A", "MAT", "111A", "A1")},
                                 {O("L", "2", "111A", "GUA")},
                                 "2 1 3 0 1"},
                      CasoHuecos{"clase_y_ocupacion_en_la_misma_sesion",
                                 {G("L", "1", "1A", "MAT", "111A", "A1")},
                                 {O("L", "1", "111A", "GUA")},
                                 "1 1 1 0 1"},
                      CasoHuecos{"misma_sesion_por_valor",
                                 {G("L", "2", "1A", "MAT", "111A", "A1"), G("L", "02", "1B", "MAT", "111A", "A2")},
                                 {},
                                 "1 0 1 0 1"},
                      CasoHuecos{"sesion_fuera_de_la_plantilla_cuenta",
                                 {G("L", "1", "1A", "MAT", "111A", "A1"), G("L", "7", "1A", "MAT", "111A", "A1")},
                                 {},
                                 "2 0 2 4 1"},
                      CasoHuecos{"orden_que_no_es_numero_no_abre_huecos",
                                 {G("L", "1", "1A", "MAT", "111A", "A1"), G("L", "4a", "1A", "MAT", "111A", "A1")},
                                 {},
                                 "2 0 2 0 1"},
                      CasoHuecos{"cada_dia_aparte",
                                 {G("L", "1", "1A", "MAT", "111A", "A1"), G("M", "5", "1A", "MAT", "111A", "A1"),
                                  G("M", "3", "1A", "MAT", "111A", "A1")},
                                 {},
                                 "3 0 3 1 2"},
                      CasoHuecos{"dia_sin_sesiones_en_la_plantilla",
                                 {G("V", "1", "1A", "MAT", "111A", "A1"), G("V", "4", "1A", "MAT", "111A", "A1")},
                                 {},
                                 "2 0 2 0 1"},
                      CasoHuecos{"solo_dias_no_validos", {G("Z", "1", "1A", "MAT", "111A", "A1")}, {}, ""}));

// The refusals, as the transfers refuse a centre file, naming the file.
struct CasoRechazo {
    const char* nombre;
    bool centroMalo;  // which file is the bad one
    // When false, no file is written, so the path names nothing.
    bool existe;
    // Written only when existe is true; an empty text still makes an empty file.
    const char* contenido;
    const char* mensaje;  // "@" stands for the bad file's path
    bool prefijo;         // the message is only the start (the parser's reason follows)
    friend void PrintTo(const CasoRechazo& c, std::ostream* os) { *os << c.nombre; }
};

class RechazosRevision : public ::testing::TestWithParam<CasoRechazo> {};

TEST_P(RechazosRevision, ErrorQueNombraElArchivo) {
    const CasoRechazo& c = GetParam();
    CarpetaTemporal carpeta;
    // Both names hold a blank, so the message must carry the whole path, blank included.
    const std::string malo = carpeta / (c.centroMalo ? "centro malo.xml" : "horarios malos.xml");
    if (c.existe) EscribirArchivo(malo, c.contenido);
    // The file not under test is the good copy from the review data, so only the bad one can cause
    // the refusal.
    const std::string centro = c.centroMalo ? malo : DatoRevision("centro.xml");
    const std::string horarios = c.centroMalo ? DatoRevision("horarios.xml") : malo;
    std::string esperado = c.mensaje;
    // Only the first "@" is replaced; each message holds exactly one.
    esperado.replace(esperado.find('@'), 1, malo);
    try {
        // RevisarArchivos must throw. Reaching the next line fails the case.
        RevisarArchivos(centro, horarios, "VALENCIÁ");
        ADD_FAILURE() << "sin error";
    } catch (const Error& e) {
        const std::string m = e.what();
        if (c.prefijo) EXPECT_EQ(m.substr(0, esperado.size()), esperado) << m;
        else EXPECT_EQ(m, esperado);
        // A missing file is missing input; one that is there but is no such file is refused.
        EXPECT_EQ(e.Tipo(), c.existe ? TipoError::EntradaRechazada : TipoError::FaltaEntrada);
    }
}

// A missing file gives the same message in either role. The root messages differ by role: a
// schedule file whose root is «centros» is refused even though it holds a «centro». An empty file
// counts as invalid XML.
INSTANTIATE_TEST_SUITE_P(
    Casos, RechazosRevision,
    ::testing::Values(
        CasoRechazo{"centro_no_existe", true, false, "", "No existe el archivo «@».", false},
        CasoRechazo{"horarios_no_existe", false, false, "", "No existe el archivo «@».", false},
        CasoRechazo{"centro_no_es_xml", true, true, "esto no es XML",
                    "El archivo «@» no es un archivo XML válido: ", true},
        CasoRechazo{"horarios_vacio", false, true, "", "El archivo «@» no es un archivo XML válido: ", true},
        CasoRechazo{"centro_otra_raiz", true, true, "<?xml version=\"1.0\"?><horarios/>",
                    "El archivo «@» no es un archivo de centro de ITACA: su elemento raíz no es «centro».", false},
        CasoRechazo{"horarios_otra_raiz", false, true, "<?xml version=\"1.0\"?><centros><centro/></centros>",
                    "El archivo «@» no es un archivo de horarios para ITACA: su elemento raíz no es «centro».",
                    false}));

TEST(ReglasRevision, RutaDelArchivoDeHorarios) {
    // The schedule path comes from the centre file's path: same folder, with "ResultadoSesionix"
    // put before the file name. So revision/centro.xml gives revision/ResultadoSesionixcentro.xml.
    EXPECT_EQ(RutaHorariosDe(Unir(Unir(PH_DATOS, "revision"), "centro.xml")),
              Unir(Unir(PH_DATOS, "revision"), "ResultadoSesionixcentro.xml"));
}

}  // namespace
