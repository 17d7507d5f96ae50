/*
 * Names, as string constants, where each section of an ITACA centre file sits and which attributes
 * of each element the transfers read. Each section path starts at the root and ends at the element
 * repeated inside that section. kRutasLeidas gathers those paths so the loader keeps only their
 * sections, and SeccionesLeidas takes the second step of each. The attribute names are grouped in
 * nested namespaces named after their element, so the same word, such as codigo, appears under
 * several elements.
 */
#pragma once
// The ITACA centre file: the paths of its sections and the names of the attributes read.
namespace ph::centro {

// Sections (absolute child paths).
inline constexpr const char* kRaiz = "/centro";
// The second step, here plantillas_horario, is the section name kept at load time; the last step
// is the element repeated inside it.
inline constexpr const char* kPlantillas = "/centro/plantillas_horario/plantilla_horario";
inline constexpr const char* kSesiones = "/centro/sesiones_horario/sesion_horario";
inline constexpr const char* kDocentes = "/centro/docentes/docente";
inline constexpr const char* kCursos = "/centro/cursos/curso";
inline constexpr const char* kEnsenanzas = "/centro/ensenanzas/ensenanza";
inline constexpr const char* kCursosGrupo = "/centro/cursos_grupo/curso_grupo";
inline constexpr const char* kGrupos = "/centro/grupos/grupo";
inline constexpr const char* kContenidos = "/centro/contenidos/contenido";
inline constexpr const char* kOcupaciones = "/centro/ocupaciones/ocupacion";
inline constexpr const char* kAulas = "/centro/aulas/aula";
// The occupations' schedule section is horarios_ocupaciones, plural in both words, while its
// element is horario_ocupacion.
inline constexpr const char* kHorariosGrupo = "/centro/horarios_grupo/horario_grupo";
inline constexpr const char* kHorariosOcupacion = "/centro/horarios_ocupaciones/horario_ocupacion";

// Every path above: loading the centre file keeps in memory only their sections (the
// file's other sections are read and checked, then left out). A new path goes here too.
inline constexpr const char* kRutasLeidas[] = {kPlantillas,  kSesiones,    kDocentes,      kCursos,
                                               kEnsenanzas,  kCursosGrupo, kGrupos,        kContenidos,
                                               kOcupaciones, kAulas,       kHorariosGrupo, kHorariosOcupacion};

// Root element name.
inline constexpr const char* kCentro = "centro";

// Attributes, by the element that carries them.
namespace raiz {
// Read from the root element «centro» itself, not from one of the sections above.
inline constexpr const char* codigo = "codigo";
inline constexpr const char* denominacion = "denominacion";
inline constexpr const char* curso = "curso";
inline constexpr const char* fecha_exportacion = "fecha_exportacion";
inline constexpr const char* version = "version";
}  // namespace raiz

namespace plantilla_horario {
inline constexpr const char* codigo = "codigo";
inline constexpr const char* descripcion_val = "descripcion_val";
inline constexpr const char* descripcion_cas = "descripcion_cas";
inline constexpr const char* turno = "turno";
}  // namespace plantilla_horario

namespace sesion_horario {
// plantilla, dia_semana, sesion_orden, hora_desde and hora_hasta recur with this exact spelling in
// horario_grupo and horario_ocupacion.
inline constexpr const char* plantilla = "plantilla";
inline constexpr const char* dia_semana = "dia_semana";
inline constexpr const char* sesion_orden = "sesion_orden";
inline constexpr const char* hora_desde = "hora_desde";
inline constexpr const char* hora_hasta = "hora_hasta";
}  // namespace sesion_horario

namespace docente {
inline constexpr const char* apellido1 = "apellido1";
inline constexpr const char* apellido2 = "apellido2";
inline constexpr const char* nombre = "nombre";
inline constexpr const char* tipo_docente = "tipo_docente";
inline constexpr const char* fecha_ingreso = "fecha_ingreso";
inline constexpr const char* documento = "documento";
inline constexpr const char* ensenanza = "ensenanza";
inline constexpr const char* email1 = "email1";
inline constexpr const char* email2 = "email2";
}  // namespace docente

namespace curso {
// The word curso is also an attribute name in curso_grupo, contenido and horario_grupo.
inline constexpr const char* codigo = "codigo";
inline constexpr const char* padre = "padre";
inline constexpr const char* abreviatura = "abreviatura";
inline constexpr const char* ensenanza = "ensenanza";
}  // namespace curso

namespace ensenanza {
// Here the attribute has the same name as its element.
inline constexpr const char* ensenanza = "ensenanza";
inline constexpr const char* abreviatura = "abreviatura";
}  // namespace ensenanza

namespace curso_grupo {
// curso_grupo has only these two attributes, grupo and curso.
inline constexpr const char* grupo = "grupo";
inline constexpr const char* curso = "curso";
}  // namespace curso_grupo

namespace grupo {
inline constexpr const char* codigo = "codigo";
inline constexpr const char* nombre = "nombre";
inline constexpr const char* turno = "turno";
inline constexpr const char* ensenanza = "ensenanza";
inline constexpr const char* tutor_ppal = "tutor_ppal";
inline constexpr const char* tutor_sec = "tutor_sec";
}  // namespace grupo

namespace contenido {
inline constexpr const char* codigo = "codigo";
inline constexpr const char* curso = "curso";
inline constexpr const char* nombre_val = "nombre_val";
inline constexpr const char* nombre_cas = "nombre_cas";
}  // namespace contenido

namespace ocupacion {
inline constexpr const char* codigo = "codigo";
inline constexpr const char* nombre_val = "nombre_val";
inline constexpr const char* nombre_cas = "nombre_cas";
}  // namespace ocupacion

namespace aula {
inline constexpr const char* codigo = "codigo";
inline constexpr const char* nombre = "nombre";
}  // namespace aula

namespace horario_grupo {
// horario_grupo repeats the five slot attributes of sesion_horario and adds seven more.
inline constexpr const char* plantilla = "plantilla";
inline constexpr const char* dia_semana = "dia_semana";
inline constexpr const char* sesion_orden = "sesion_orden";
inline constexpr const char* hora_desde = "hora_desde";
inline constexpr const char* hora_hasta = "hora_hasta";
inline constexpr const char* grupo = "grupo";
inline constexpr const char* ensenanza = "ensenanza";
inline constexpr const char* curso = "curso";
inline constexpr const char* contenido = "contenido";
inline constexpr const char* docente = "docente";
inline constexpr const char* aula = "aula";
inline constexpr const char* idioma = "idioma";
}  // namespace horario_grupo

namespace horario_ocupacion {
// The same five slot attributes again, plus docente, ensenanza and ocupacion.
inline constexpr const char* plantilla = "plantilla";
inline constexpr const char* dia_semana = "dia_semana";
inline constexpr const char* sesion_orden = "sesion_orden";
inline constexpr const char* hora_desde = "hora_desde";
inline constexpr const char* hora_hasta = "hora_hasta";
inline constexpr const char* docente = "docente";
inline constexpr const char* ensenanza = "ensenanza";
inline constexpr const char* ocupacion = "ocupacion";
}  // namespace horario_ocupacion

}  // namespace ph::centro
