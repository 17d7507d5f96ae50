#pragma once
// The texts the review shows a person: the refusals of its input files, what each finding
// says, its summary and its HTML page. "{}" marks each variable part, filled in order by
// ph::Rellenar (common/texto.h). The classes of finding keep their own table (revision/clases.cpp).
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

// The desktop program's final box, when the review ran: its details (errors, avisos,
// altas, bajas), and the line under its message when the review found errors (one, or
// their number).
inline constexpr std::string_view kLineasFinal =
    "Revisión del horario\n  Errores: {}\n  Avisos: {}\n  Altas: {}\n  Bajas: {}\n\n";
inline constexpr std::string_view kFinalUnError =
    "El horario tiene 1 error que ITACA no podrá colocar: pulse «Revisar horario…».";
inline constexpr std::string_view kFinalErrores =
    "El horario tiene {} errores que ITACA no podrá colocar: pulse «Revisar horario…».";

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
// When some of the entries meet the slot's by the clock from another slot, each entry
// (kQueHace..., or in a room kClaseDeDocente) is followed by its template, its session and
// the times it meets by, or by kSinHora when it has none; the entries are "; " apart.
inline constexpr std::string_view kFranja = " (plantilla «{}», sesión «{}», de «{}» a «{}»)";
inline constexpr std::string_view kSinHora = " (plantilla «{}», sesión «{}», sin hora)";
// A class in a room: the teacher (kDocente…), the group, the content.
inline constexpr std::string_view kClaseDeDocente = "{} con el grupo «{}» y «{}»";

}  // namespace hallazgos

// The review's HTML page, section by section: its headings, sentences, table column titles
// and the words in its cells. The help's topic of the review describes the page in the
// same words. They go into the page as they stand, so they hold no '&', '<' or '>'.
namespace pagina {

// The document's title (the centre) and the summary's heading.
inline constexpr std::string_view kTituloDocumento = "Revisión del archivo de horarios: {}";
inline constexpr std::string_view kTitulo = "Revisión del archivo de horarios";
// A centre or an element with both its code and its name.
inline constexpr std::string_view kCodigoYNombre = "{} — {}";
inline constexpr std::string_view kSinCodigoNiNombre = "(sin código ni nombre)";

// The summary's rows: their titles, then the values that are words.
inline constexpr std::string_view kFilaCentro = "Centro";
inline constexpr std::string_view kFilaPlantilla = "Plantilla";
inline constexpr std::string_view kFilaPlantillas = "Plantillas";
inline constexpr std::string_view kFilaCurso = "Curso escolar";
inline constexpr std::string_view kFilaEntradas = "Entradas";
inline constexpr std::string_view kFilaErrores = "Errores";
inline constexpr std::string_view kFilaAvisos = "Avisos";
inline constexpr std::string_view kFilaCambios = "Cambios";
inline constexpr std::string_view kNinguna = "ninguna";
inline constexpr std::string_view kNoConsta = "(no consta)";
// The group entries, the occupation entries.
inline constexpr std::string_view kEntradas = "{} de grupo, {} de ocupación";
// The additions, the removals (each a number and kAlta/kAltas, kBaja/kBajas).
inline constexpr std::string_view kAltasYBajas = "{}, {}";
// A change, counted or in the changes' tables.
inline constexpr std::string_view kAlta = "alta";
inline constexpr std::string_view kAltas = "altas";
inline constexpr std::string_view kBaja = "baja";
inline constexpr std::string_view kBajas = "bajas";

// The verdict under the summary: the number of errors; or none, with or without warnings.
inline constexpr std::string_view kVeredictoUnError =
    "Hay {} error: ITACA no podrá colocar esas entradas tal como están. Corríjalos antes de subir el archivo.";
inline constexpr std::string_view kVeredictoErrores =
    "Hay {} errores: ITACA no podrá colocar esas entradas tal como están. Corríjalos antes de subir el archivo.";
inline constexpr std::string_view kVeredictoBien = "Ningún error: ITACA puede colocar todas las entradas.";
inline constexpr std::string_view kVeredictoBienConAvisos =
    "Ningún error: ITACA puede colocar todas las entradas. Mire los avisos antes de subir el archivo.";

// The titles of the tables' columns.
inline constexpr std::string_view kColumnaGravedad = "Gravedad";
inline constexpr std::string_view kColumnaClase = "Clase";
inline constexpr std::string_view kColumnaNombre = "Nombre";
inline constexpr std::string_view kColumnaHallazgos = "Hallazgos";
inline constexpr std::string_view kColumnaPlantilla = "Plantilla";
inline constexpr std::string_view kColumnaDia = "Día";
inline constexpr std::string_view kColumnaSesion = "Sesión";
inline constexpr std::string_view kColumnaGrupo = "Grupo";
inline constexpr std::string_view kColumnaCurso = "Curso";
inline constexpr std::string_view kColumnaContenido = "Contenido";
inline constexpr std::string_view kColumnaDocente = "Docente";
inline constexpr std::string_view kColumnaAula = "Aula";
inline constexpr std::string_view kColumnaOcupacion = "Ocupación";
inline constexpr std::string_view kColumnaDetalle = "Detalle";
inline constexpr std::string_view kColumnaCambio = "Cambio";
inline constexpr std::string_view kColumnaTipo = "Tipo";
inline constexpr std::string_view kColumnaAltas = "Altas";
inline constexpr std::string_view kColumnaBajas = "Bajas";
inline constexpr std::string_view kColumnaSinCambio = "Sin cambio";
inline constexpr std::string_view kColumnaConGrupo = "Con grupo";
inline constexpr std::string_view kColumnaDeOcupacion = "De ocupación";
inline constexpr std::string_view kColumnaSesiones = "Sesiones";
inline constexpr std::string_view kColumnaHuecos = "Huecos";
inline constexpr std::string_view kColumnaDias = "Días";

// The sections' headings (also the links under the summary).
inline constexpr std::string_view kSeccionHallazgos = "Hallazgos";
inline constexpr std::string_view kSeccionCambios = "Cambios";
inline constexpr std::string_view kSeccionDocentes = "Horas de los docentes";
inline constexpr std::string_view kSeccionIndice = "Índice de horarios";

// The findings: none at all; the two explanations of a class, before their texts.
inline constexpr std::string_view kSinHallazgos = "No se ha encontrado ningún error ni aviso.";
inline constexpr std::string_view kQueSignifica = "Qué significa:";
inline constexpr std::string_view kQueHacer = "Qué hacer:";

// The changes: the heading, then the additions and removals (kAlta... counts).
inline constexpr std::string_view kTituloCambios = "Cambios frente al horario del archivo de centro";
inline constexpr std::string_view kIntroCambios =
    "Comparado con el horario que ya tiene ITACA (el que lleva el archivo de centro), subir el archivo de "
    "horarios da {} (entradas nuevas) y {} (entradas que ya no están).";
inline constexpr std::string_view kPorDocente = "Por docente";
inline constexpr std::string_view kPorGrupo = "Por grupo";
inline constexpr std::string_view kNinguno = "Ninguno.";
// A teacher's or group's changes: who, then the additions and the removals.
inline constexpr std::string_view kCambiosDe = "{}: {}, {}";
// The name of the row of the changes without teacher, or without group.
inline constexpr std::string_view kSinDocente = "(sin docente)";
inline constexpr std::string_view kSinGrupo = "(sin grupo)";
// The kind of a changed entry.
inline constexpr std::string_view kTipoGrupo = "grupo";
inline constexpr std::string_view kTipoOcupacion = "ocupación";

// The teachers' hours.
inline constexpr std::string_view kSinDocentes = "Ningún docente tiene entradas en un día válido.";
inline constexpr std::string_view kIntroDocentes =
    "Sesiones distintas de cada docente en la semana: con un grupo, de ocupación y en total; huecos "
    "(sesiones libres entre la primera y la última de un día) y días con alguna entrada.";

// The index of the timetables: none; a template's heading; its lists by kind.
inline constexpr std::string_view kSinHorarios = "No hay ningún horario que mostrar.";
inline constexpr std::string_view kPlantillaDe = "Plantilla {}";
inline constexpr std::string_view kGrupos = "Grupos";
inline constexpr std::string_view kDocentes = "Docentes";
inline constexpr std::string_view kAulas = "Aulas";

// A timetable's heading: the group, teacher or room's code, then its name if it has one.
inline constexpr std::string_view kHorarioGrupo = "Grupo {}";
inline constexpr std::string_view kHorarioDocente = "Docente {}";
inline constexpr std::string_view kHorarioAula = "Aula {}";
inline constexpr std::string_view kConNombre = "{}: {}";
// A timetable's subtitle, after kPlantillaDe: whose timetable it is.
inline constexpr std::string_view kDelGrupo = "horario del grupo";
inline constexpr std::string_view kDelDocente = "horario del docente";
inline constexpr std::string_view kDelAula = "horario del aula";
// A teacher's figures: the sessions (kSesion...), those with a group, those of occupation,
// the gaps (kHueco...), the days (kDia...).
inline constexpr std::string_view kEstadistica = "{} ({} con grupo, {} de ocupación), {}, {}";
inline constexpr std::string_view kSesion = "sesión";
inline constexpr std::string_view kSesiones = "sesiones";
inline constexpr std::string_view kHueco = "hueco";
inline constexpr std::string_view kHuecos = "huecos";
inline constexpr std::string_view kDia = "día";
inline constexpr std::string_view kDias = "días";
// A template without sessions; a row of a session the template lacks.
inline constexpr std::string_view kSinSesiones = "La plantilla no tiene sesiones en el archivo de centro.";
inline constexpr std::string_view kFueraDePlantilla = "fuera de la plantilla";
// Under a timetable with marked cells: the link to the findings (kListaHallazgos).
inline constexpr std::string_view kLeyenda = "Las celdas marcadas tienen algún hallazgo (véase {}).";
inline constexpr std::string_view kListaHallazgos = "la lista de hallazgos";

}  // namespace pagina

}  // namespace ph::mensajes::revision
