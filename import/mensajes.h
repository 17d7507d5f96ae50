#pragma once
// Every text the ITACA -> Sesionix transfer shows a person. "{}" marks each variable
// part, filled in order by ph::Rellenar (common/texto.h).
#include <string_view>

namespace ph::mensajes::importacion {

// The run's up-front refusal when the centre file does not exist.
inline constexpr std::string_view kNoExisteArchivo = "No existe archivo";
// A failure that is none of the program's own errors: the centre file's path.
inline constexpr std::string_view kErrorDesconocido = "Error desconocido al transformar «{}».";

// Every short code from the base is taken: the occupation's code, the base.
inline constexpr std::string_view kOcupacionSinCodigoLibre =
    "La ocupación «{}» no tiene código corto libre: todos los de «{}» están usados.";

// The two questions, with their CRLF line breaks. In the first one each "{}" is a rule
// line (equals signs, then dashes twice) that the help does not reproduce.
inline constexpr std::string_view kPreguntaTodasPlantillas =
    "       !!! I M P O R T A N T E !!!  ¿Importar Datos de todas las Plantillas?\r\n"
    "{}\r\n"
    "Se han encontrado Datos que pueden pertenecer a varias Plantillas Horarias.\r\n"
    "RECOMENDAMOS IMPORTAR SOLAMENTE LOS DATOS PERTENECIENTES A UNA SOLA PLANTILLA.\r\n"
    "Si quiere Importar los Datos de todas las Plantillas Pulse el Botón \"Sí\".\r\n"
    "Para Importar solo los Datos de la Plantilla seleccionada,Pulse el Botón \"No\".\r\n"
    "{}\r\n"
    "(RECOMENDAMOS Pulsar \"No\", y trabajar solo con datos de una Plantilla.)\r\n"
    "{}";
inline constexpr std::string_view kPreguntaQuitarSinClases =
    "                       !!! I M P O R T A N T E !!!                         \r\n"
    "Existen Grupos de Clase y Profesores que NO tienen Clases en esta Plantilla.\r\n"
    "Tanto, QUITAR como DEJAR estos Grupos y Profesores, No afectará al Horario.\r\n"
    "¿Quieren quitar dichos Grupos y Profesores, del Horario que se va a Importar?.";

// The report's lines: the element noted, then what became of it.
namespace informe {

// What kind of element a line names, before its code and name.
inline constexpr std::string_view kAula = "aula";
inline constexpr std::string_view kContenido = "contenido";
inline constexpr std::string_view kCurso = "curso";
inline constexpr std::string_view kDocente = "docente";
inline constexpr std::string_view kGrupo = "grupo";
inline constexpr std::string_view kOcupacion = "ocupación";
// A group that GRUPOST does not name: its code.
inline constexpr std::string_view kGrupoSinNombre = "grupo «{}»";

// Lines of another template: the element's kind (horario_grupo, ...), its template, the
// chosen template.
inline constexpr std::string_view kOtraPlantillaElemento = "{} de la plantilla «{}»";
inline constexpr std::string_view kOtraPlantillaConsecuencia = "no se aplican: solo se importa la plantilla «{}»";

// Codes given another short code: why, then the new code.
inline constexpr std::string_view kRenumerado = "{}: código corto «{}»";
inline constexpr std::string_view kCodigoYaUsado = "«{}» ya estaba usado";
inline constexpr std::string_view kCodigoLargo = "«{}» tiene más de 10 caracteres";
inline constexpr std::string_view kElCodigoLargo = "el código tiene más de 10 caracteres";
inline constexpr std::string_view kElCodigoYaUsado = "el código ya estaba usado";
inline constexpr std::string_view kInicialesUsadas = "las iniciales «{}» ya estaban usadas: código «{}»";

// Teachers.
inline constexpr std::string_view kDocumentoRepetido =
    "el documento ya es de «{}»: tutorías y horarios con este documento van al primero";

// Groups and courses.
inline constexpr std::string_view kGrupoSinCurso =
    "ningún curso_grupo lo enlaza con un curso: CLAVECURSO vacío, el grupo no recibe asignaciones";
inline constexpr std::string_view kTutorNoDocente = "el tutor «{}» no es docente del centro: el grupo queda sin tutor";
inline constexpr std::string_view kCursoOmitido =
    "no tiene curso padre y su abreviatura no empieza por una cifra: no se escribe en CURSOST";

// Subjects: the content and its course.
inline constexpr std::string_view kContenidoCurso = "contenido «{}», curso «{}»";
inline constexpr std::string_view kContenidoSinCodigo =
    "no tiene código de asignatura en ASIGNOMT: no se escriben sus asignaciones";
// A shared content's level or course cleared: the values, then the course of ITACA.
inline constexpr std::string_view kNivelBorrado = "nivel «{}» en vez de «{}»: DENIVEL en blanco";
inline constexpr std::string_view kCursoBorrado = "curso «{}» en vez de «{}»: DECURSO en blanco";
inline constexpr std::string_view kBorradoEnCurso = "en el curso «{}» tiene {}";

// Lines of the group timetable: the teacher or room, the group, the content.
inline constexpr std::string_view kLineaDocente = "docente «{}», {}, contenido «{}»";
inline constexpr std::string_view kLineaDocenteConsecuencia = "no es docente del centro: la hora se cuenta sin docente";
inline constexpr std::string_view kLineaAula = "aula «{}», {}, contenido «{}»";
inline constexpr std::string_view kLineaAulaConsecuencia = "no es aula del centro: la clase no recibe esa aula";
// A line without its assignment: the group, the course, the content.
inline constexpr std::string_view kLineaGrupo = "{}, curso «{}», contenido «{}»";
inline constexpr std::string_view kLineaSinAsignacion =
    "no hay asignación de ese contenido al grupo en ASIGT: la línea no se aplica";
// An assignment no line confirms: the content, the group, the course.
inline constexpr std::string_view kAsignacionElemento = "{}, {}, curso «{}»";
inline constexpr std::string_view kNingunaLineaDePlantilla =
    "ninguna línea de la plantilla «{}» la confirma: se quita de ASIGT";
inline constexpr std::string_view kNingunaLinea = "ninguna línea de horario la confirma: se quita de ASIGT";

// Lines of the occupations' timetable: the occupation and the teacher.
inline constexpr std::string_view kOcupacionDocente = "ocupación «{}», docente «{}»";
inline constexpr std::string_view kOcupacionNoImportada =
    "no está entre las ocupaciones importadas: la hora se cuenta sin código de ocupación";
inline constexpr std::string_view kDocenteOcupacion = "docente «{}», ocupación «{}»";
inline constexpr std::string_view kNombreRepetido =
    "su nombre ya lo tiene una asignatura u otra ocupación: no se importa";

// Groups and teachers without classes: the element, then its code.
inline constexpr std::string_view kSinClasesElemento = "{}, código «{}»";
inline constexpr std::string_view kSinClases = "no tiene clases en la plantilla elegida: se quita";

// Codes kept from one run to the next (the code table). The kinds, counted.
inline constexpr std::string_view kDocentes = "docentes";
inline constexpr std::string_view kGrupos = "grupos";
inline constexpr std::string_view kAulas = "aulas";
inline constexpr std::string_view kContenidos = "contenidos";
inline constexpr std::string_view kOcupaciones = "ocupaciones";
inline constexpr std::string_view kConservados = "conservan el código corto que ya tenían";
inline constexpr std::string_view kNuevo = "código corto nuevo «{}»";
// The earlier code, why it could not be kept, the code given.
inline constexpr std::string_view kNoConservado = "tenía el código corto «{}», que {}: código corto «{}»";
inline constexpr std::string_view kNoCabe = "está vacío o tiene más de 10 caracteres";
inline constexpr std::string_view kYaDado = "ya se ha dado a otro elemento de este archivo";
inline constexpr std::string_view kReservados =
    "no están en este archivo de centro: su código corto queda reservado para cuando vuelvan";
inline constexpr std::string_view kLiberados =
    "no están en este archivo de centro, que es de un curso posterior: su código corto queda libre";
// A code table that could not be read: its path; why, then where it went.
inline constexpr std::string_view kTablaCodigos = "tabla de códigos «{}»";
inline constexpr std::string_view kTablaApartada = "{}: se ha apartado como «{}» y se ha seguido sin ella";

}  // namespace informe

}  // namespace ph::mensajes::importacion
