#pragma once
// What the review looks up in the centre file, indexed once: the templates and their
// sessions, the teachers, groups, course links, subjects, rooms and occupations. Every
// lookup keeps the meaning of the first matching element in document order.
#include <cstddef>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace ph {
class DocumentoXml;
}

namespace ph::revision {

// One sesion_horario, values stripped; orden in its comparable form.
struct SesionCentro {
    std::string dia_semana;
    std::string sesion_orden;  // as it stands
    std::string orden;         // comparable form
    std::string hora_desde;
    std::string hora_hasta;
};

// An element named by a code, with the name shown for it.
struct Elemento {
    std::string codigo;
    std::string nombre;
};

class Catalogo {
public:
    // idioma chooses the names of subjects and occupations: _val for "VALENCIÁ" exactly,
    // _cas for any other text.
    Catalogo(const DocumentoXml& centro, const std::string& idioma);

    bool EsPlantilla(const std::string& codigo) const { return plantillas_.count(codigo) != 0; }
    // The template's sessions in document order (none for an unknown template).
    const std::vector<SesionCentro>& SesionesDe(const std::string& plantilla) const;
    // The first session of the template with that day and comparable order, or null.
    const SesionCentro* Sesion(const std::string& plantilla, const std::string& dia, const std::string& orden) const;

    // Teachers by documento, groups and rooms by codigo: the place of the first element
    // with that key in its section, or -1.
    long Docente(const std::string& documento) const { return Buscar(docentes_, documento); }
    long Grupo(const std::string& codigo) const { return Buscar(grupos_, codigo); }
    long Aula(const std::string& codigo) const { return Buscar(aulas_, codigo); }
    const std::vector<Elemento>& Docentes() const { return listaDocentes_; }
    const std::vector<Elemento>& Grupos() const { return listaGrupos_; }
    const std::vector<Elemento>& Aulas() const { return listaAulas_; }

    bool CursoDelGrupo(const std::string& grupo, const std::string& curso) const;
    bool EsContenido(const std::string& codigo, const std::string& curso) const;
    bool EsOcupacion(const std::string& codigo) const { return ocupaciones_.count(codigo) != 0; }

    // Names in the chosen language: the code itself when the file has no such element or
    // the name is empty.
    std::string NombreContenido(const std::string& codigo, const std::string& curso) const;
    std::string NombreOcupacion(const std::string& codigo) const;
    // The teacher's name (NombreParaMostrar); empty when the centre file has no such teacher.
    std::string NombreDocente(const std::string& documento) const;

private:
    using Indice = std::unordered_map<std::string, std::size_t>;
    static long Buscar(const Indice& indice, const std::string& clave);

    std::unordered_set<std::string> plantillas_;
    std::unordered_map<std::string, std::vector<SesionCentro>> sesiones_;
    std::unordered_map<std::string, std::size_t> sesion_;  // template, day, order -> place in sesiones_
    Indice docentes_, grupos_, aulas_;
    std::vector<Elemento> listaDocentes_, listaGrupos_, listaAulas_;
    std::unordered_set<std::string> cursosGrupo_;
    std::unordered_map<std::string, std::string> contenidos_;   // codigo, curso -> name
    std::unordered_map<std::string, std::string> ocupaciones_;  // codigo -> name
};

}  // namespace ph::revision
