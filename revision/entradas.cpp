// Reading the timetable entries of a file of ITACA's vocabulary, and the forms in which
// their values are compared.
#include "revision/entradas.h"

#include "common/texto.h"
#include "common/xml.h"
#include "transfer/centro.h"
#include "transfer/dias_semana.h"

#include <initializer_list>

namespace ph::revision {

// Every field of an entry is read through this, so slot keys and repeat checks always see values
// already stripped.
std::string Valor(const NodoXml& n, const char* atributo) { return QuitarControles(n.Atributo(atributo)); }

bool EsOrdenNumerico(const std::string& sesion_orden) {
    // An empty order has no value and stays text. Only the digits 0 to 9 qualify, so a sign or a
    // point makes the order text.
    if (sesion_orden.empty()) return false;
    for (const char c : sesion_orden)
        if (c < '0' || c > '9') return false;
    return true;
}

std::string OrdenComparable(const std::string& sesion_orden) {
    if (!EsOrdenNumerico(sesion_orden)) return sesion_orden;
    // Drops leading zeros without converting to an integer, so orders of any length compare by
    // value and cannot overflow. For example, "007" gives "7", and "000", where no other digit is
    // found, gives "0".
    const size_t i = sesion_orden.find_first_not_of('0');
    return i == std::string::npos ? "0" : sesion_orden.substr(i);
}

// Expects both orders in comparable form: with leading zeros the length test misorders, e.g. "010"
// against "11" puts "11" first. Numeric orders sort before text orders.
bool OrdenAntes(const std::string& a, const std::string& b) {
    const bool na = EsOrdenNumerico(a), nb = EsOrdenNumerico(b);
    if (na != nb) return na;
    // Comparable numbers carry no leading zero: the shorter is the smaller.
    if (na && a.size() != b.size()) return a.size() < b.size();
    // Numbers of equal length, or two texts: byte order, which for equal-length digit strings is
    // order by value ("12" before "19").
    return a < b;
}

int IndiceDia(const std::string& dia) { return DiaDeLetra(dia) - 1; }

namespace {

// An attribute of an entry's element and the field it fills.
struct Atributo {
    const char* nombre;
    std::string Entrada::*campo;
};

namespace g = centro::horario_grupo;
const std::vector<Atributo> kDeGrupo = {{g::plantilla, &Entrada::plantilla},
                                        {g::dia_semana, &Entrada::dia_semana},
                                        {g::sesion_orden, &Entrada::sesion_orden},
                                        {g::hora_desde, &Entrada::hora_desde},
                                        {g::hora_hasta, &Entrada::hora_hasta},
                                        {g::grupo, &Entrada::grupo},
                                        {g::ensenanza, &Entrada::ensenanza},
                                        {g::curso, &Entrada::curso},
                                        {g::contenido, &Entrada::contenido},
                                        {g::docente, &Entrada::docente},
                                        {g::aula, &Entrada::aula},
                                        {g::idioma, &Entrada::idioma}};

namespace o = centro::horario_ocupacion;
const std::vector<Atributo> kDeOcupacion = {
    {o::plantilla, &Entrada::plantilla},       {o::dia_semana, &Entrada::dia_semana},
    {o::sesion_orden, &Entrada::sesion_orden}, {o::hora_desde, &Entrada::hora_desde},
    {o::hora_hasta, &Entrada::hora_hasta},     {o::docente, &Entrada::docente},
    {o::ensenanza, &Entrada::ensenanza},       {o::ocupacion, &Entrada::ocupacion}};

// Appends and never clears, so calling it for groups and then for occupations keeps group entries
// first. Fields the table does not name (grupo, aula and the rest for an occupation) keep their
// empty default.
void Leer(const std::vector<NodoXml>& nodos, TipoEntrada tipo, const std::vector<Atributo>& atributos,
          std::vector<Entrada>& entradas) {
    for (const NodoXml& n : nodos) {
        Entrada e;
        e.tipo = tipo;
        for (const Atributo& a : atributos) e.*a.campo = Valor(n, a.nombre);
        entradas.push_back(std::move(e));
    }
}

}  // namespace

std::vector<Entrada> LeerEntradas(const DocumentoXml& doc) {
    const std::vector<NodoXml> grupos = doc.Seleccionar(centro::kHorariosGrupo);
    const std::vector<NodoXml> ocupaciones = doc.Seleccionar(centro::kHorariosOcupacion);
    std::vector<Entrada> entradas;
    entradas.reserve(grupos.size() + ocupaciones.size());
    Leer(grupos, TipoEntrada::Grupo, kDeGrupo, entradas);
    Leer(ocupaciones, TipoEntrada::Ocupacion, kDeOcupacion, entradas);
    return entradas;
}

std::string ClaveFranja(const Entrada& e) {
    // The NUL keeps fields apart: without it, template "A" with day "BC" and template "AB" with
    // day "C" would give one key. The order is in comparable form, so "03" and "3" share a slot.
    return e.plantilla + '\0' + e.dia_semana + '\0' + OrdenComparable(e.sesion_orden);
}

std::size_t MezclarHash(std::size_t h, const std::string& valor) {
    // Mixes the value's hash with shifts of the hash so far, so the order of values matters: the
    // same values fed in another order give another hash.
    return h ^ (std::hash<std::string>{}(valor) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2));
}

std::size_t HashCompleta::operator()(const EntradaCompleta& x) const {
    const Entrada& e = *x.e;
    // Seeded by kind, so a group entry and an occupation entry equal in all shared fields still
    // tend to hash apart.
    std::size_t h = e.tipo == TipoEntrada::Grupo ? 1 : 2;
    // Uses x.orden, the comparable order, so entries that differ only as "03" against "3" hash
    // alike, just as IgualCompleta treats them as equal.
    for (const std::string* v :
         {&e.plantilla, &e.dia_semana, x.orden, &e.hora_desde, &e.hora_hasta, &e.ensenanza, &e.docente})
        h = MezclarHash(h, *v);
    if (e.tipo == TipoEntrada::Grupo)
        for (const std::string* v : {&e.grupo, &e.curso, &e.contenido, &e.aula, &e.idioma}) h = MezclarHash(h, *v);
    else h = MezclarHash(h, e.ocupacion);
    return h;
}

// Must compare every field HashCompleta hashes. A field hashed but not compared would let two
// equal entries hash differently.
bool IgualCompleta::operator()(const EntradaCompleta& x, const EntradaCompleta& y) const {
    const Entrada& a = *x.e;
    const Entrada& b = *y.e;
    if (a.tipo != b.tipo || a.plantilla != b.plantilla || a.dia_semana != b.dia_semana || *x.orden != *y.orden ||
        a.hora_desde != b.hora_desde || a.hora_hasta != b.hora_hasta || a.ensenanza != b.ensenanza ||
        a.docente != b.docente)
        return false;
    if (a.tipo == TipoEntrada::Ocupacion) return a.ocupacion == b.ocupacion;
    return a.grupo == b.grupo && a.curso == b.curso && a.contenido == b.contenido && a.aula == b.aula &&
           a.idioma == b.idioma;
}

}  // namespace ph::revision
