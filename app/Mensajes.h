#pragma once
// Every message the desktop program itself shows a person: message boxes, the lines of the
// final box, the review window's messages. Texts are UTF-8; "{}" marks each variable part,
// filled in order by ph::Rellenar (common/texto.h). The program builds its texts with
// QStringLiteral, not tr(): Texto and Relleno turn an entry into the QString it shows.
#include "common/texto.h"

#include <QString>

#include <initializer_list>
#include <string_view>

namespace ph::mensajes::escritorio {

// The final box (the review's counts and verdict are the core's words).
// The review could not run: its error's own text.
inline constexpr std::string_view kNoSePudoRevisar = "No se ha podido revisar el horario: {}";
// The report was saved: its path.
inline constexpr std::string_view kInformeGuardado = "Informe guardado en «{}».";

// The review window's messages.
inline constexpr std::string_view kRevisionGuardada = "Revisión guardada en «{}».";
inline constexpr std::string_view kSinNavegador = "No hay ningún navegador para abrir la revisión «{}».";

// The review window's own words; the help's topic of the review describes the window in
// them. The words it shares with the review's HTML page (column titles, the kinds of
// change, a teacher's figures, a timetable's labels) are the core's (revision/mensajes.h).
namespace ventana {

inline constexpr std::string_view kTitulo = "Revisión del horario";
inline constexpr std::string_view kCabecera = "Revisión del horario antes de llevarlo a ITACA";
// Under it: the centre, the school year, the templates, the errors, avisos, altas, bajas.
inline constexpr std::string_view kResumen =
    "{} · curso {} · plantilla {} · errores: {} · avisos: {} · altas: {} · bajas: {}";
// The tabs, each with its Alt letter ("&"); no button of the window uses P, M or H.
inline constexpr std::string_view kPestanaProblemas = "&Problemas";
inline constexpr std::string_view kPestanaCambios = "Ca&mbios";
inline constexpr std::string_view kPestanaHorarios = "&Horarios";
inline constexpr std::string_view kGuardar = "Guardar…";
inline constexpr std::string_view kNavegador = "Abrir en el navegador";
inline constexpr std::string_view kCerrar = "Cerrar";

// "Problemas": one line per class found (its title, its severity, how many), the filter,
// the table's first two columns and the severities, the explanation of the chosen finding.
inline constexpr std::string_view kLineaClase = "{} ({}): {}";
inline constexpr std::string_view kNingunProblema = "No se ha encontrado ningún problema.";
inline constexpr std::string_view kSoloErrores = "Mostrar solo los errores";
inline constexpr std::string_view kColumnaGravedad = "Gravedad";
inline constexpr std::string_view kColumnaProblema = "Problema";
inline constexpr std::string_view kError = "Error";
inline constexpr std::string_view kAviso = "Aviso";
inline constexpr std::string_view kElijaProblema = "Elija un problema de la lista para ver qué significa y qué hacer.";
inline constexpr std::string_view kQueSignifica = "Qué significa.";
inline constexpr std::string_view kQueHacer = "Qué hacer.";

// "Cambios": the heading, and the column of a row's code.
inline constexpr std::string_view kTituloCambios =
    "Lo que la carga cambia en el horario que ITACA tiene ahora, por docente y por grupo:";
inline constexpr std::string_view kColumnaCodigo = "Código";

// "Horarios": none of the chosen kind; a cell where a finding lies.
inline constexpr std::string_view kSinHorario = "No hay ningún horario de este tipo.";
inline constexpr std::string_view kCeldaConProblema = "Hay un problema en esta sesión: véalo en «Problemas».";

// "Guardar…": the file dialog's title.
inline constexpr std::string_view kGuardarRevision = "Guardar la revisión del horario";

}  // namespace ventana

// The help file: its path.
inline constexpr std::string_view kAyudaDanada = "El archivo de ayuda «{}» está dañado o no es un archivo de ayuda.";
inline constexpr std::string_view kAyudaNoEncontrada = "No se encuentra el archivo de ayuda «{}».";
inline constexpr std::string_view kAyudaSinPrograma = "No hay ningún programa para mostrar el archivo de ayuda «{}».";

// An entry as the QString shown.
inline QString Texto(std::string_view entrada) {
    return QString::fromUtf8(entrada.data(), static_cast<qsizetype>(entrada.size()));
}

// An entry with its marks filled by the values (UTF-8), in order.
inline QString Relleno(std::string_view entrada, std::initializer_list<std::string_view> valores) {
    return QString::fromStdString(ph::Rellenar(entrada, valores));
}

}  // namespace ph::mensajes::escritorio
