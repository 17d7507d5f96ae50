// The review's rules on one entry as tables: for each pair of error classes, an entry with
// both faults and the errors the review gives it (which class hides which); and for each
// kind of code the review looks up, its value with other letter case, with blanks at the
// ends and with a leading zero, each typed out as the errors it gives or none.
#include "revision/apoyo_revision.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <ostream>

using namespace ph;
using namespace ph::prueba;
using namespace ph::revision;

namespace {

using Atributos = std::map<std::string, std::string>;

// A clean entry of the hand-worked school (no finding of its own), with some attributes
// replaced.
std::string Escribir(bool ocupacion, const Atributos& cambios) {
    Atributos a = {{"plantilla", "P1"},     {"dia_semana", "L"}, {"sesion_orden", "1"}, {"hora_desde", "08:00"},
                   {"hora_hasta", "08:55"}, {"docente", "111A"}, {"ensenanza", "ESO"}};
    if (ocupacion) a["ocupacion"] = "GUA";
    else a.insert({{"grupo", "1A"}, {"curso", "1ESO"}, {"contenido", "MAT"}, {"aula", "A1"}, {"idioma", ""}});
    for (const auto& [k, v] : cambios) a[k] = v;
    std::string r;
    for (const auto& [k, v] : a) r += k + "='" + v + "' ";
    return r;
}

// The error findings of a schedule, as their class names in the review's order.
std::string Errores(const std::vector<std::string>& grupos, const std::vector<std::string>& ocupaciones) {
    const DocumentoDeTexto h(Horarios(grupos, ocupaciones));
    const Revision r = Revisar(CentroDePrueba(), h.doc(), "VALENCIÁ");
    std::string v;
    for (const Hallazgo& x : r.hallazgos)
        if (GravedadDe(x.clase) == Gravedad::Error) v += (v.empty() ? "" : " ") + std::string(ClaseEnTexto(x.clase));
    return v;
}

// The fault that gives each error class on its own.
struct Falta {
    const char* clase;
    const char* atributo;  // null: the entry written twice (entrada_repetida)
    const char* valor;
};
constexpr Falta kFaltas[] = {
    {"plantilla_desconocida", "plantilla", "PX"},       {"dia_no_valido", "dia_semana", "Z"},
    {"sesion_fuera_de_plantilla", "sesion_orden", "9"}, {"docente_vacio", "docente", ""},
    {"docente_desconocido", "docente", "999Z"},         {"grupo_desconocido", "grupo", "9Z"},
    {"curso_no_es_del_grupo", "curso", "2ESO"},  // MAT is a subject of 2ESO too
    {"contenido_desconocido", "contenido", "FIS"},      {"aula_desconocida", "aula", "A9"},
    {"ocupacion_desconocida", "ocupacion", "BIB"},      {"entrada_repetida", nullptr, nullptr},
};

const Falta& FaltaDe(const std::string& clase) {
    for (const Falta& f : kFaltas)
        if (clase == f.clase) return f;
    throw std::logic_error("sin falta: " + clase);
}

struct CasoPar {
    const char* a;
    const char* b;
    const char* errores;  // the findings of the whole schedule (both copies for a repeat)
    friend void PrintTo(const CasoPar& c, std::ostream* os) { *os << c.a << " + " << c.b; }
};

class PrecedenciaRevision : public ::testing::TestWithParam<CasoPar> {};

// Both faults on one entry: an occupation entry when one of them is ocupacion_desconocida
// (the group's attributes are then no part of it); docente_vacio applied after
// docente_desconocido (a teacher is either empty or unknown).
TEST_P(PrecedenciaRevision, DosFaltasEnUnaEntrada) {
    const CasoPar& c = GetParam();
    const Falta& a = FaltaDe(c.a);
    const Falta& b = FaltaDe(c.b);
    const bool ocupacion = std::string(c.a) == "ocupacion_desconocida" || std::string(c.b) == "ocupacion_desconocida";
    Atributos cambios;
    bool dos = false;
    for (const Falta* f : {&b, &a}) {
        if (!f->atributo) dos = true;
        else cambios[f->atributo] = f->valor;
    }
    if (std::string(c.a) == "docente_vacio" || std::string(c.b) == "docente_vacio") cambios["docente"] = "";
    std::vector<std::string> entradas = {Escribir(ocupacion, cambios)};
    if (dos) entradas.push_back(entradas.front());
    EXPECT_EQ(ocupacion ? Errores({}, entradas) : Errores(entradas, {}), c.errores);
}

// Every pair of the eleven error classes.
INSTANTIATE_TEST_SUITE_P(
    Pares, PrecedenciaRevision,
    ::testing::Values(
        // An unknown template has no sessions: no session finding.
        CasoPar{"plantilla_desconocida", "dia_no_valido", "plantilla_desconocida dia_no_valido"},
        CasoPar{"plantilla_desconocida", "sesion_fuera_de_plantilla", "plantilla_desconocida"},
        CasoPar{"plantilla_desconocida", "docente_vacio", "plantilla_desconocida docente_vacio"},
        CasoPar{"plantilla_desconocida", "docente_desconocido", "plantilla_desconocida docente_desconocido"},
        CasoPar{"plantilla_desconocida", "grupo_desconocido", "plantilla_desconocida grupo_desconocido"},
        CasoPar{"plantilla_desconocida", "curso_no_es_del_grupo", "plantilla_desconocida curso_no_es_del_grupo"},
        CasoPar{"plantilla_desconocida", "contenido_desconocido", "plantilla_desconocida contenido_desconocido"},
        CasoPar{"plantilla_desconocida", "aula_desconocida", "plantilla_desconocida aula_desconocida"},
        CasoPar{"plantilla_desconocida", "ocupacion_desconocida", "plantilla_desconocida ocupacion_desconocida"},
        CasoPar{"plantilla_desconocida", "entrada_repetida",
                "plantilla_desconocida plantilla_desconocida entrada_repetida"},
        // A day that is not valid has no sessions either.
        CasoPar{"dia_no_valido", "sesion_fuera_de_plantilla", "dia_no_valido"},
        CasoPar{"dia_no_valido", "docente_vacio", "dia_no_valido docente_vacio"},
        CasoPar{"dia_no_valido", "docente_desconocido", "dia_no_valido docente_desconocido"},
        CasoPar{"dia_no_valido", "grupo_desconocido", "dia_no_valido grupo_desconocido"},
        CasoPar{"dia_no_valido", "curso_no_es_del_grupo", "dia_no_valido curso_no_es_del_grupo"},
        CasoPar{"dia_no_valido", "contenido_desconocido", "dia_no_valido contenido_desconocido"},
        CasoPar{"dia_no_valido", "aula_desconocida", "dia_no_valido aula_desconocida"},
        CasoPar{"dia_no_valido", "ocupacion_desconocida", "dia_no_valido ocupacion_desconocida"},
        CasoPar{"dia_no_valido", "entrada_repetida", "dia_no_valido dia_no_valido entrada_repetida"},
        CasoPar{"sesion_fuera_de_plantilla", "docente_vacio", "sesion_fuera_de_plantilla docente_vacio"},
        CasoPar{"sesion_fuera_de_plantilla", "docente_desconocido", "sesion_fuera_de_plantilla docente_desconocido"},
        CasoPar{"sesion_fuera_de_plantilla", "grupo_desconocido", "sesion_fuera_de_plantilla grupo_desconocido"},
        CasoPar{"sesion_fuera_de_plantilla", "curso_no_es_del_grupo",
                "sesion_fuera_de_plantilla curso_no_es_del_grupo"},
        CasoPar{"sesion_fuera_de_plantilla", "contenido_desconocido",
                "sesion_fuera_de_plantilla contenido_desconocido"},
        CasoPar{"sesion_fuera_de_plantilla", "aula_desconocida", "sesion_fuera_de_plantilla aula_desconocida"},
        CasoPar{"sesion_fuera_de_plantilla", "ocupacion_desconocida",
                "sesion_fuera_de_plantilla ocupacion_desconocida"},
        CasoPar{"sesion_fuera_de_plantilla", "entrada_repetida",
                "sesion_fuera_de_plantilla sesion_fuera_de_plantilla entrada_repetida"},
        // An empty teacher is never an unknown one.
        CasoPar{"docente_vacio", "docente_desconocido", "docente_vacio"},
        CasoPar{"docente_vacio", "grupo_desconocido", "docente_vacio grupo_desconocido"},
        CasoPar{"docente_vacio", "curso_no_es_del_grupo", "docente_vacio curso_no_es_del_grupo"},
        CasoPar{"docente_vacio", "contenido_desconocido", "docente_vacio contenido_desconocido"},
        CasoPar{"docente_vacio", "aula_desconocida", "docente_vacio aula_desconocida"},
        CasoPar{"docente_vacio", "ocupacion_desconocida", "docente_vacio ocupacion_desconocida"},
        CasoPar{"docente_vacio", "entrada_repetida", "docente_vacio docente_vacio entrada_repetida"},
        CasoPar{"docente_desconocido", "grupo_desconocido", "docente_desconocido grupo_desconocido"},
        CasoPar{"docente_desconocido", "curso_no_es_del_grupo", "docente_desconocido curso_no_es_del_grupo"},
        CasoPar{"docente_desconocido", "contenido_desconocido", "docente_desconocido contenido_desconocido"},
        CasoPar{"docente_desconocido", "aula_desconocida", "docente_desconocido aula_desconocida"},
        CasoPar{"docente_desconocido", "ocupacion_desconocida", "docente_desconocido ocupacion_desconocida"},
        CasoPar{"docente_desconocido", "entrada_repetida", "docente_desconocido docente_desconocido entrada_repetida"},
        // An unknown group has no course to be checked against.
        CasoPar{"grupo_desconocido", "curso_no_es_del_grupo", "grupo_desconocido"},
        CasoPar{"grupo_desconocido", "contenido_desconocido", "grupo_desconocido contenido_desconocido"},
        CasoPar{"grupo_desconocido", "aula_desconocida", "grupo_desconocido aula_desconocida"},
        // An occupation entry has no group, course, subject or room.
        CasoPar{"grupo_desconocido", "ocupacion_desconocida", "ocupacion_desconocida"},
        CasoPar{"grupo_desconocido", "entrada_repetida", "grupo_desconocido grupo_desconocido entrada_repetida"},
        CasoPar{"curso_no_es_del_grupo", "contenido_desconocido", "curso_no_es_del_grupo contenido_desconocido"},
        CasoPar{"curso_no_es_del_grupo", "aula_desconocida", "curso_no_es_del_grupo aula_desconocida"},
        CasoPar{"curso_no_es_del_grupo", "ocupacion_desconocida", "ocupacion_desconocida"},
        CasoPar{"curso_no_es_del_grupo", "entrada_repetida",
                "curso_no_es_del_grupo curso_no_es_del_grupo entrada_repetida"},
        CasoPar{"contenido_desconocido", "aula_desconocida", "contenido_desconocido aula_desconocida"},
        CasoPar{"contenido_desconocido", "ocupacion_desconocida", "ocupacion_desconocida"},
        CasoPar{"contenido_desconocido", "entrada_repetida",
                "contenido_desconocido contenido_desconocido entrada_repetida"},
        CasoPar{"aula_desconocida", "ocupacion_desconocida", "ocupacion_desconocida"},
        CasoPar{"aula_desconocida", "entrada_repetida", "aula_desconocida aula_desconocida entrada_repetida"},
        CasoPar{"ocupacion_desconocida", "entrada_repetida",
                "ocupacion_desconocida ocupacion_desconocida entrada_repetida"}));

struct CasoCodigo {
    const char* nombre;
    bool ocupacion;
    const char* atributo;
    const char* valor;
    const char* errores;
    friend void PrintTo(const CasoCodigo& c, std::ostream* os) { *os << c.nombre; }
};

class CodigosRevision : public ::testing::TestWithParam<CasoCodigo> {};

TEST_P(CodigosRevision, ComoSeBuscaCadaCodigo) {
    const CasoCodigo& c = GetParam();
    const std::string e = Escribir(c.ocupacion, {{c.atributo, c.valor}});
    EXPECT_EQ(c.ocupacion ? Errores({}, {e}) : Errores({e}, {}), c.errores);
}

// Codes compare exactly, letter case included, once stripped of blanks and control
// characters at both ends; a leading zero makes another code. Only the session order of
// ASCII digits compares by value.
INSTANTIATE_TEST_SUITE_P(
    Casos, CodigosRevision,
    ::testing::Values(CasoCodigo{"plantilla_mayusculas", false, "plantilla", "p1", "plantilla_desconocida"},
                      CasoCodigo{"plantilla_blancos", false, "plantilla", "&#9; P1&#10;", ""},
                      CasoCodigo{"plantilla_cero", false, "plantilla", "0P1", "plantilla_desconocida"},
                      CasoCodigo{"docente_mayusculas", false, "docente", "111a", "docente_desconocido"},
                      CasoCodigo{"docente_blancos", false, "docente", " 111A&#13;", ""},
                      CasoCodigo{"docente_cero", false, "docente", "0111A", "docente_desconocido"},
                      CasoCodigo{"grupo_mayusculas", false, "grupo", "1a", "grupo_desconocido"},
                      CasoCodigo{"grupo_blancos", false, "grupo", "&#9;1A ", ""},
                      CasoCodigo{"grupo_cero", false, "grupo", "01A", "grupo_desconocido"},
                      // The course names the group's course and the subject's: both fail.
                      CasoCodigo{"curso_mayusculas", false, "curso", "1eso",
                                 "curso_no_es_del_grupo contenido_desconocido"},
                      CasoCodigo{"curso_blancos", false, "curso", " 1ESO&#9;", ""},
                      CasoCodigo{"curso_cero", false, "curso", "01ESO", "curso_no_es_del_grupo contenido_desconocido"},
                      CasoCodigo{"contenido_mayusculas", false, "contenido", "Mat", "contenido_desconocido"},
                      CasoCodigo{"contenido_blancos", false, "contenido", "MAT  ", ""},
                      CasoCodigo{"contenido_cero", false, "contenido", "0MAT", "contenido_desconocido"},
                      CasoCodigo{"aula_mayusculas", false, "aula", "a1", "aula_desconocida"},
                      CasoCodigo{"aula_blancos", false, "aula", "&#10;A1&#10;", ""},
                      CasoCodigo{"aula_cero", false, "aula", "0A1", "aula_desconocida"},
                      CasoCodigo{"ocupacion_mayusculas", true, "ocupacion", "gua", "ocupacion_desconocida"},
                      CasoCodigo{"ocupacion_blancos", true, "ocupacion", " GUA ", ""},
                      CasoCodigo{"ocupacion_cero", true, "ocupacion", "0GUA", "ocupacion_desconocida"},
                      CasoCodigo{"dia_minuscula", false, "dia_semana", "l", "dia_no_valido"},
                      CasoCodigo{"dia_blancos", false, "dia_semana", " L&#9;", ""},
                      CasoCodigo{"sesion_cero", false, "sesion_orden", "001", ""},
                      CasoCodigo{"sesion_blancos", false, "sesion_orden", "&#9;1 ", ""},
                      CasoCodigo{"sesion_no_numero", false, "sesion_orden", "1.0", "sesion_fuera_de_plantilla"}));

}  // namespace
