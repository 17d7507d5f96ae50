#pragma once
// The review of a schedule file against a centre file: what ITACA cannot place as it
// stands (errors), what a person should look at (avisos), what the upload changes against
// the timetable the centre file carries, and the weekly timetables of every group, teacher
// and room with each teacher's statistics. The review reads both files and writes
// nothing (revision/revisar.h runs it); the outputs (HTML, CSV) are written by
// revision/salida_*.
//
// Every value is stripped at both ends of every character up to U+0020 and compared
// exactly, letter case included; a sesion_orden of ASCII digits compares by value
// ("03" = "3"), anything else as text. A slot (franja) is a template, a day and a
// session; a teacher's gap (hueco) is a free session between two of the teacher's classes.
#include "revision/clases.h"

#include <cstddef>
#include <string>
#include <vector>

namespace ph::revision {

enum class TipoEntrada { Grupo, Ocupacion };

// The values that place an entry of a timetable and that the review reports of it: the
// entries, the findings and the changes all carry them, and the outputs show them in this
// order (revision/campos.h). Occupation entries leave grupo, curso, contenido and aula
// empty; group entries leave ocupacion empty.
struct CamposEntrada {
    std::string plantilla;
    std::string dia_semana;
    std::string sesion_orden;
    std::string grupo;
    std::string curso;
    std::string contenido;
    std::string docente;
    std::string aula;
    std::string ocupacion;
};

// One entry of a timetable (the schedule file's or the centre file's), values stripped.
struct Entrada : CamposEntrada {
    TipoEntrada tipo = TipoEntrada::Grupo;
    std::string hora_desde;
    std::string hora_hasta;
    std::string ensenanza;
    std::string idioma;
};

// One finding. The values that place it: docente_en_dos_sitios fills plantilla,
// dia_semana, sesion_orden and docente; aula_en_dos_sitios plantilla, dia_semana,
// sesion_orden and aula; docente_sin_horario plantilla and docente; every other class the
// values of its entry. detalle is the Spanish sentence.
struct Hallazgo : CamposEntrada {
    ClaseHallazgo clase = ClaseHallazgo::PlantillaDesconocida;
    std::string detalle;
};

// One entry that the upload adds (alta: in the schedule, not in the centre file's
// timetable) or removes (baja: in the centre file's timetable, not in the schedule).
struct Cambio : CamposEntrada {
    bool alta = true;
    TipoEntrada tipo = TipoEntrada::Grupo;
};

// The changes of one teacher (clave = documento) or one group (clave = group code). The
// entries without teacher (or group) have a row of their own, with an empty clave. Rows
// follow the centre file's order of teachers or groups, then the others as met.
struct CambiosDe {
    std::string clave;
    std::string nombre;  // the teacher's or group's name in the centre file, if known
    std::size_t altas = 0;
    std::size_t bajas = 0;
    std::size_t sinCambio = 0;
    std::vector<std::size_t> cambios;  // indices into Revision::cambios, in their order
};

enum class TipoHorario { Grupo, Docente, Aula };

// One row of a timetable: a session of the template, in order, with its times. Entries
// at a session order that the template lacks get rows of their own after the template's,
// marked fueraDePlantilla, with the times of the first such entry.
struct FilaSesion {
    std::string sesion_orden;
    std::string hora_desde;
    std::string hora_hasta;
    bool fueraDePlantilla = false;
};

// What a cell shows of one entry, its texts in the order of the timetable's kind:
// group: subject name, teacher name, room; teacher: group, subject name, room (an
// occupation: its name); room: group, subject name, teacher name.
struct ElementoCelda {
    std::vector<std::string> textos;
    bool ocupacion = false;
};

struct Celda {
    std::vector<ElementoCelda> elementos;
    bool conHallazgo = false;  // a finding lies on an entry of this cell or on its slot
};

// The weekly timetable of one group, teacher or room in one template: the template's days
// as columns, its sessions in order as rows. An entry on a valid day that the template
// lacks adds that day's column (Monday first still); an entry on a day that is not valid
// has no column and shows only in the findings.
struct Horario {
    TipoHorario tipo = TipoHorario::Grupo;
    std::string plantilla;
    std::string clave;              // group code, teacher's documento, room code
    std::string titulo;             // e.g. "Grupo 1ESOA: 1º ESO A"
    std::vector<std::string> dias;  // day letters, Monday first
    std::vector<FilaSesion> sesiones;
    std::vector<std::vector<Celda>> celdas;  // [session row][day column]
};

// One teacher's week in one template.
struct EstadisticaDocente {
    std::string plantilla;
    std::string docente;
    std::string nombre;
    std::size_t sesionesGrupo = 0;
    std::size_t sesionesOcupacion = 0;
    std::size_t sesiones = 0;
    std::size_t huecos = 0;
    std::size_t dias = 0;
};

struct Revision {
    // The centre file's root values and the schedule file's school year.
    std::string centroCodigo;
    std::string centroDenominacion;
    std::string curso;
    std::vector<std::string> plantillas;  // the templates the schedule's entries name, in order

    std::size_t entradasGrupo = 0;  // entries in the schedule file
    std::size_t entradasOcupacion = 0;

    // By class (the enumeration's order), template, day (L to D, then others), session by
    // value, docente and aula; ties in the file order of their entries (group entries,
    // then occupation entries). Every output keeps this order (revision/orden.h).
    std::vector<Hallazgo> hallazgos;
    // Template by template: altas in the schedule's order, then bajas in the centre file's.
    std::vector<Cambio> cambios;
    std::vector<CambiosDe> cambiosPorDocente;
    std::vector<CambiosDe> cambiosPorGrupo;
    // Template by template: every group's, then every teacher's, then every room's with
    // an entry on a valid day; each kind in the centre file's order, then the others as met.
    std::vector<Horario> horarios;
    // Template by template, the teachers in the order of their timetables.
    std::vector<EstadisticaDocente> docentes;
};

}  // namespace ph::revision
