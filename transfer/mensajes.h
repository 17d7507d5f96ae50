#pragma once
// Every text the shared part of both transfers shows a person. "{}" marks each variable
// part, filled in order by ph::Rellenar (common/texto.h).
#include <string_view>

namespace ph::mensajes::transferencia {

// The end of a completed run.
inline constexpr std::string_view kProcesoFinalizado = "Proceso finalizado";

// Refusal of a centre file (or of a file of the same vocabulary): its path, then the
// parser's reason or what the file should have been.
inline constexpr std::string_view kNoEsXml = "El archivo «{}» no es un archivo XML válido: {}";
inline constexpr std::string_view kRaizNoEsCentro = "El archivo «{}» no es {}: su elemento raíz no es «centro».";
// What a centre file is, as the refusal names it.
inline constexpr std::string_view kClaseCentro = "un archivo de centro de ITACA";

// The frame of days and sessions: the table's name, the line's place, the line, the reason.
inline constexpr std::string_view kLineaSesionSinNumero =
    "No se puede crear {}.DBF: la línea de sesión {} («{}») no tiene un número en el lugar esperado: {}";

// The report of a transfer: what the help explains in its topic.
namespace informe {

// The saved report's column titles, separated as its rows are.
inline constexpr std::string_view kCabeceraCsv = "Categoría;Elemento;Consecuencia;Cantidad";

// Category titles.
inline constexpr std::string_view kLineasOtraPlantilla = "Líneas de horario de otras plantillas omitidas";
inline constexpr std::string_view kLineaSinAsignacion = "Líneas de horario de grupo sin asignación";
inline constexpr std::string_view kLineaDocenteDesconocido = "Líneas de horario de grupo con docente desconocido";
inline constexpr std::string_view kLineaAulaDesconocida = "Líneas de horario de grupo con aula desconocida";
inline constexpr std::string_view kOcupacionDesconocida = "Líneas de horario de ocupación con ocupación desconocida";
inline constexpr std::string_view kOcupacionDocenteDesconocido =
    "Líneas de horario de ocupación con docente desconocido";
inline constexpr std::string_view kAsignacionSinLineas = "Asignaciones quitadas por no tener líneas de horario";
inline constexpr std::string_view kTutorNoEncontrado = "Tutores que no son docentes del centro";
inline constexpr std::string_view kGrupoSinCurso = "Grupos sin curso asociado";
inline constexpr std::string_view kCursoOmitido = "Cursos omitidos";
inline constexpr std::string_view kContenidoSinCodigo = "Contenidos sin código de asignatura";
inline constexpr std::string_view kNivelBorrado = "Contenidos compartidos con nivel o curso borrado";
inline constexpr std::string_view kCodigoRenumerado = "Códigos cortos renumerados";
inline constexpr std::string_view kOcupacionNombreRepetido = "Ocupaciones omitidas por nombre repetido";
inline constexpr std::string_view kGrupoQuitado = "Grupos quitados por no tener clases";
inline constexpr std::string_view kDocenteQuitado = "Docentes quitados por no tener clases";
inline constexpr std::string_view kDocumentoRepetido = "Docentes con documento repetido";
inline constexpr std::string_view kSolucionGrupoDesconocido = "Filas de la solución con grupo desconocido";
inline constexpr std::string_view kSolucionAsignaturaDesconocida =
    "Filas de la solución con asignatura u ocupación desconocida";
inline constexpr std::string_view kSolucionDocenteDesconocido = "Filas de la solución con docente desconocido";
inline constexpr std::string_view kSolucionAulaDesconocida = "Filas de la solución con aula desconocida";
inline constexpr std::string_view kSolucionSesionDesconocida = "Filas de la solución con sesión desconocida";
inline constexpr std::string_view kSolucionSinDiaHora = "Filas de la solución sin día o sin hora";
inline constexpr std::string_view kSolucionDiaFueraDeSemana = "Filas de la solución con día fuera de la semana";
inline constexpr std::string_view kTemporalBorrado = "Archivos temporales de una ejecución interrumpida, borrados";
inline constexpr std::string_view kCodigoConservado = "Códigos cortos conservados";
inline constexpr std::string_view kCodigoNuevo = "Códigos cortos nuevos";
inline constexpr std::string_view kCodigoNoConservado = "Códigos cortos que no se han podido conservar";
inline constexpr std::string_view kCodigoReservado = "Códigos cortos reservados para elementos que ya no están";
inline constexpr std::string_view kCodigoLiberado = "Códigos cortos liberados al cambiar de curso";
inline constexpr std::string_view kTablaCodigosApartada = "Tablas de códigos no válidas, apartadas";

// The summary when nothing was noted.
inline constexpr std::string_view kSinAvisos = "Sin avisos: la transferencia no ha omitido ni cambiado ningún dato.";

// A temporary file left by an interrupted run: the element (its path), the consequence.
inline constexpr std::string_view kTemporalArchivo = "archivo «{}»";
inline constexpr std::string_view kTemporalConsecuencia =
    "lo dejó una ejecución interrumpida al escribir una tabla: borrado";

}  // namespace informe

// The code table of the exchange folder (transfer/tabla_codigos.h): its path first.
namespace codigos {

inline constexpr std::string_view kEnUso =
    "La tabla de códigos «{}» está en uso por otra ejecución: espere a que termine y vuelva a empezar.";
inline constexpr std::string_view kNoSePuedeReservar = "No se puede reservar la tabla de códigos «{}»: {}.";
inline constexpr std::string_view kNoSePuedeApartar = "No se puede apartar la tabla de códigos no válida «{}»: {}.";

// Why a code table is not read.
inline constexpr std::string_view kNoEsNuestra = "no es una tabla de códigos de este programa";
inline constexpr std::string_view kOtraVersion = "es de la versión «{}» y este programa lee la versión {}";
inline constexpr std::string_view kSinFinal = "está incompleta: le falta la línea final";
inline constexpr std::string_view kCuentaDistinta = "está incompleta o dañada: dice tener {} códigos y tiene {}";
inline constexpr std::string_view kLineaDanada = "está dañada en la línea {}";
inline constexpr std::string_view kIlegible = "no se puede leer ({})";

}  // namespace codigos

}  // namespace ph::mensajes::transferencia
