#pragma once
// Every text the Sesionix -> ITACA transfer shows a person. "{}" marks each variable
// part, filled in order by ph::Rellenar (common/texto.h).
#include <string_view>

namespace ph::mensajes::exportacion {

// The reminder shown before the centre file is chosen, with its CRLF line break.
inline constexpr std::string_view kRecordatorio =
    "Deberá Abrir el fichero XML de ITACA,\r\ndesde el cual realizó la Importación a Sesionix";

// The run's up-front refusal when the centre file or the solution does not exist.
inline constexpr std::string_view kNoExisteXmlOSolucion = "No existe archivo XML o Solución.";
// A failure that is none of the program's own errors: the centre file's path.
inline constexpr std::string_view kErrorDesconocido = "Error desconocido al exportar «{}».";

// A solution without the fields the export reads: its path, kElCampo or kLosCampos, then
// the fields' names, each quoted, separated by ", ".
inline constexpr std::string_view kSolucionSinCampos =
    "La tabla de solución «{}» no tiene {} {}, que la exportación lee.";
inline constexpr std::string_view kElCampo = "el campo";
inline constexpr std::string_view kLosCampos = "los campos";

// The report's lines about the solution's rows.
namespace informe {

// The row: its number, then the values read (see kFilaGrupo and kFilaOcupacion).
inline constexpr std::string_view kFila = "fila {} de SOLUC: ";
// The row's values in the pass of lessons: CODGRUPO, ASIG, PROF, AULA, DIA, HORA, MARCO.
inline constexpr std::string_view kFilaGrupo =
    "CODGRUPO «{}», ASIG «{}», PROF «{}», AULA «{}», DIA {}, HORA {}, MARCO «{}»";
// The row's values in the pass of occupations: ASIG, PROF, DIA, HORA, MARCO.
inline constexpr std::string_view kFilaOcupacion = "ASIG «{}», PROF «{}», DIA {}, HORA {}, MARCO «{}»";

// A skipped row: the reason, then this.
inline constexpr std::string_view kOmitida = "{}: la fila no se escribe";

// Reasons.
inline constexpr std::string_view kSinDiaHora = "DIA u HORA es 0";
inline constexpr std::string_view kSinSesion = "ninguna sesión de DIASHORAST tiene esa HORA y ese MARCO";
inline constexpr std::string_view kDiaFueraDeSemana = "DIA no es de 1 a 7: se escribe sin día de la semana";
inline constexpr std::string_view kGrupoDesconocido = "ningún grupo de GRUPOST tiene ese código";
inline constexpr std::string_view kAsignaturaDesconocida = "ninguna asignatura de ASIGNOMT tiene ese código";
inline constexpr std::string_view kOcupacionDesconocida = "ninguna ocupación de ASIGNOMT tiene ese código";
inline constexpr std::string_view kDocenteDesconocido = "ningún docente de PROFT tiene ese código";
inline constexpr std::string_view kClaseSinDocente =
    "ningún docente de PROFT tiene ese código: la clase se escribe sin docente";
inline constexpr std::string_view kClaseSinAula = "ningún aula de AULAT tiene ese código: la clase se escribe sin aula";

// A code the work tables lack but the code table keeps for an item this centre file no
// longer has: the reason, the item's kind, its ITACA identity and its name.
inline constexpr std::string_view kCodigoAnterior =
    "{} (según la tabla de códigos, es el código {} «{}» ({}), que las tablas de trabajo ya no tienen)";
inline constexpr std::string_view kDelDocente = "del docente";
inline constexpr std::string_view kDelGrupo = "del grupo";
inline constexpr std::string_view kDelAula = "del aula";
inline constexpr std::string_view kDelContenido = "del contenido";
inline constexpr std::string_view kDeLaOcupacion = "de la ocupación";

}  // namespace informe

}  // namespace ph::mensajes::exportacion
