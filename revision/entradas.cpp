// Reading the timetable entries of a file of ITACA's vocabulary, and the forms in which
// their values are compared.
#include "revision/entradas.h"

#include "common/texto.h"
#include "common/xml.h"
#include "transfer/centro.h"
#include "transfer/dias_semana.h"

#include <initializer_list>

namespace ph::revision {

std::string Valor(const NodoXml& n, const char* atributo) { return QuitarControles(n.Atributo(atributo)); }

bool EsOrdenNumerico(const std::string& sesion_orden) {
    if (sesion_orden.empty()) return false;
    for (const char c : sesion_orden)
        if (c < '0' || c > '9') return false;
    return true;
}

std::string OrdenComparable(const std::string& sesion_orden) {
    if (!EsOrdenNumerico(sesion_orden)) return sesion_orden;
    const size_t i = sesion_orden.find_first_not_of('0');
    return i == std::string::npos ? "0" : sesion_orden.substr(i);
}

bool OrdenAntes(const std::string& a, const std::string& b) {
    const bool na = EsOrdenNumerico(a), nb = EsOrdenNumerico(b);
    if (na != nb) return na;
    // Comparable numbers carry no leading zero: the shorter is the smaller.
    if (na && a.size() != b.size()) return a.size() < b.size();
    return a < b;
}

int IndiceDia(const std::string& dia) { return DiaDeLetra(dia) - 1; }

std::vector<Entrada> LeerEntradas(const DocumentoXml& doc) {
    const std::vector<NodoXml> grupos = doc.Seleccionar(centro::kHorariosGrupo);
    const std::vector<NodoXml> ocupaciones = doc.Seleccionar(centro::kHorariosOcupacion);
    std::vector<Entrada> entradas;
    entradas.reserve(grupos.size() + ocupaciones.size());
    {
        namespace a = centro::horario_grupo;
        for (const NodoXml& n : grupos) {
            Entrada e;
            e.tipo = TipoEntrada::Grupo;
            e.plantilla = Valor(n, a::plantilla);
            e.dia_semana = Valor(n, a::dia_semana);
            e.sesion_orden = Valor(n, a::sesion_orden);
            e.hora_desde = Valor(n, a::hora_desde);
            e.hora_hasta = Valor(n, a::hora_hasta);
            e.grupo = Valor(n, a::grupo);
            e.ensenanza = Valor(n, a::ensenanza);
            e.curso = Valor(n, a::curso);
            e.contenido = Valor(n, a::contenido);
            e.docente = Valor(n, a::docente);
            e.aula = Valor(n, a::aula);
            e.idioma = Valor(n, a::idioma);
            entradas.push_back(std::move(e));
        }
    }
    namespace a = centro::horario_ocupacion;
    for (const NodoXml& n : ocupaciones) {
        Entrada e;
        e.tipo = TipoEntrada::Ocupacion;
        e.plantilla = Valor(n, a::plantilla);
        e.dia_semana = Valor(n, a::dia_semana);
        e.sesion_orden = Valor(n, a::sesion_orden);
        e.hora_desde = Valor(n, a::hora_desde);
        e.hora_hasta = Valor(n, a::hora_hasta);
        e.docente = Valor(n, a::docente);
        e.ensenanza = Valor(n, a::ensenanza);
        e.ocupacion = Valor(n, a::ocupacion);
        entradas.push_back(std::move(e));
    }
    return entradas;
}

std::string ClaveHueco(const Entrada& e) {
    return e.plantilla + '\0' + e.dia_semana + '\0' + OrdenComparable(e.sesion_orden);
}

std::size_t MezclarHash(std::size_t h, const std::string& valor) {
    return h ^ (std::hash<std::string>{}(valor) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2));
}

std::size_t HashCompleta::operator()(const EntradaCompleta& x) const {
    const Entrada& e = *x.e;
    std::size_t h = e.tipo == TipoEntrada::Grupo ? 1 : 2;
    for (const std::string* v :
         {&e.plantilla, &e.dia_semana, x.orden, &e.hora_desde, &e.hora_hasta, &e.ensenanza, &e.docente})
        h = MezclarHash(h, *v);
    if (e.tipo == TipoEntrada::Grupo)
        for (const std::string* v : {&e.grupo, &e.curso, &e.contenido, &e.aula, &e.idioma}) h = MezclarHash(h, *v);
    else h = MezclarHash(h, e.ocupacion);
    return h;
}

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
