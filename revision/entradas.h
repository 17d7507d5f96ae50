#pragma once
// The entries of a timetable, as the review reads them from a file of ITACA's vocabulary
// (the schedule file, or the timetable the centre file carries), and how their values are
// compared: stripped of every character up to U+0020 at both ends, exactly, letter case
// included, except that a session order of ASCII digits compares by value ("03" = "3").
#include "revision/revision.h"

#include <cstddef>
#include <string>
#include <vector>

namespace ph {
class DocumentoXml;
class NodoXml;
}  // namespace ph

namespace ph::revision {

// An attribute's value stripped at both ends; a missing attribute reads as empty.
std::string Valor(const NodoXml& n, const char* atributo);

// The form in which a session order is compared: for ASCII digits, the number without
// leading zeros ("03" and "3" give "3", "00" gives "0"); any other text as it stands.
std::string OrdenComparable(const std::string& sesion_orden);
// Whether the order is ASCII digits (and so has a value).
bool EsOrdenNumerico(const std::string& sesion_orden);
// Whether comparable order a stands before b: numbers by value first, then other texts.
bool OrdenAntes(const std::string& a, const std::string& b);

// The column of a day: 0 for "L" (Monday) to 6 for "D" (Sunday); -1 for anything else.
// Column d holds the day LetraDeDia(d + 1) (transfer/dias_semana.h).
int IndiceDia(const std::string& dia);

// The group entries of the document's horarios_grupo, then the occupation entries of its
// horarios_ocupaciones, each in document order.
std::vector<Entrada> LeerEntradas(const DocumentoXml& doc);

// The slot: template, day and session (by value), joined with a byte that no XML
// attribute value can hold.
std::string ClaveFranja(const Entrada& e);

// Hashes of several values together, for keys compared field by field.
std::size_t MezclarHash(std::size_t h, const std::string& valor);

// An entry with its session order in comparable form; equal when equal in every
// attribute of its kind in the schedule file (an exact repeat).
struct EntradaCompleta {
    const Entrada* e;
    const std::string* orden;
};
struct HashCompleta {
    std::size_t operator()(const EntradaCompleta& x) const;
};
struct IgualCompleta {
    bool operator()(const EntradaCompleta& a, const EntradaCompleta& b) const;
};

}  // namespace ph::revision
