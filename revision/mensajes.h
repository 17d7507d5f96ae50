#pragma once
// The texts the review shows a person: the refusals of its input files and what each
// finding says. "{}" marks each variable part, filled in order by ph::Rellenar
// (common/texto.h). The classes of finding keep their own table (revision/clases.cpp).
#include <string_view>

namespace ph::mensajes::revision {

// One of the two files does not exist: its path.
inline constexpr std::string_view kNoExisteArchivo = "No existe el archivo «{}».";
// What the schedule file should have been, as its refusal names it (the centre file's
// is transfer's kClaseCentro).
inline constexpr std::string_view kClaseHorarios = "un archivo de horarios para ITACA";

// The summary of a review, one line each: the centre (code and name), the template or
// templates, the school year, the entries read, the errors and warnings, the changes.
namespace resumen {

inline constexpr std::string_view kCentro = "Centro: {}";
inline constexpr std::string_view kSinCodigoNiNombre = "(sin código ni nombre)";
inline constexpr std::string_view kPlantilla = "Plantilla: {}";
inline constexpr std::string_view kPlantillas = "Plantillas: {}";
inline constexpr std::string_view kNingunaPlantilla = "Plantillas: ninguna";
inline constexpr std::string_view kCurso = "Curso escolar: {}";
inline constexpr std::string_view kNoConsta = "(no consta)";
// The group entries, the occupation entries.
inline constexpr std::string_view kEntradas = "Entradas del archivo de horarios: {} de grupo, {} de ocupación";
// The severities' titles, before ": " and their number, or this when there are none.
inline constexpr std::string_view kErrores = "Errores";
inline constexpr std::string_view kAvisos = "Avisos";
inline constexpr std::string_view kNinguno = "{}: ninguno.";
// The additions, the removals (each a number and kAlta/kAltas, kBaja/kBajas).
inline constexpr std::string_view kCambios = "Cambios frente al horario del archivo de centro: {}, {}";
inline constexpr std::string_view kAlta = "alta";
inline constexpr std::string_view kAltas = "altas";
inline constexpr std::string_view kBaja = "baja";
inline constexpr std::string_view kBajas = "bajas";

}  // namespace resumen

// What a finding says (its detail). Codes are quoted as «code».
namespace hallazgos {

// The entry a finding is about, before ": " and what is wrong with it: the occupation or
// the group, the teacher or the content, the day, the session.
inline constexpr std::string_view kEntradaOcupacion =
    "La entrada de la ocupación «{}» del docente «{}», día «{}», sesión «{}»";
inline constexpr std::string_view kEntradaGrupo =
    "La entrada del grupo «{}» con el contenido «{}», día «{}», sesión «{}»";

// What is wrong with one entry.
inline constexpr std::string_view kPlantillaDesconocida =
    "la plantilla «{}» no es ninguna plantilla horaria del archivo de centro.";
inline constexpr std::string_view kDiaNoValido = "el día «{}» no es ninguno de L, M, X, J, V, S y D.";
// The template, the session, the day.
inline constexpr std::string_view kSesionFueraDePlantilla = "la plantilla «{}» no tiene la sesión «{}» el día «{}».";
inline constexpr std::string_view kDocenteVacio = "no tiene docente.";
inline constexpr std::string_view kDocenteDesconocido =
    "el docente «{}» no está entre los docentes del archivo de centro.";
inline constexpr std::string_view kGrupoDesconocido = "el grupo «{}» no está entre los grupos del archivo de centro.";
inline constexpr std::string_view kCursoNoEsDelGrupo = "el archivo de centro no une el grupo «{}» con el curso «{}».";
inline constexpr std::string_view kContenidoDesconocido =
    "el archivo de centro no tiene el contenido «{}» en el curso «{}».";
inline constexpr std::string_view kAulaDesconocida = "el aula «{}» no está entre las aulas del archivo de centro.";
inline constexpr std::string_view kOcupacionDesconocida =
    "la ocupación «{}» no está entre las ocupaciones del archivo de centro.";
inline constexpr std::string_view kEntradaRepetida = "repite exactamente una entrada anterior del archivo de horarios.";
inline constexpr std::string_view kAulaVacia = "no tiene aula.";
// The entry's times, then its session's.
inline constexpr std::string_view kHorasDistintas = "va de «{}» a «{}», y la sesión de la plantilla de «{}» a «{}».";

// A teacher of the centre file's timetable without entries: the teacher (kDocente), the
// template.
inline constexpr std::string_view kDocenteSinHorario =
    "El docente {} tiene horario de la plantilla «{}» en el archivo de centro y ninguna entrada de esa "
    "plantilla en el archivo de horarios.";
// A teacher as findings name one: the document, then the name when the centre file has it.
inline constexpr std::string_view kDocente = "«{}»";
inline constexpr std::string_view kDocenteConNombre = "«{}» ({})";

// Two places at once. The slot: template, day, session.
inline constexpr std::string_view kCuando = "(plantilla «{}», día «{}», sesión «{}»)";
// The teacher, the number of entries, the slot; then each entry (kQueHace...), "; " apart.
inline constexpr std::string_view kDocenteEnDosSitios =
    "El docente {} tiene {} entradas distintas a la vez {} que no son una clase conjunta: ";
inline constexpr std::string_view kQueHaceOcupacion = "la ocupación «{}»";
// The group, the content, the room.
inline constexpr std::string_view kQueHaceGrupo = "el grupo «{}» con «{}» en el aula «{}»";
// The room, the slot, the number of teachers; then the teachers, ", " apart.
inline constexpr std::string_view kAulaEnDosSitios = "El aula «{}» tiene a la vez {} clases de {} docentes distintos: ";

}  // namespace hallazgos

}  // namespace ph::mensajes::revision
