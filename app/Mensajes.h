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

// The final box.
// Its details when the review ran: errors, warnings, additions, removals.
inline constexpr std::string_view kLineasRevision =
    "Revisión del horario\n  Errores: {}\n  Avisos: {}\n  Altas: {}\n  Bajas: {}\n\n";
// The line under it when the review found errors: one, or their number.
inline constexpr std::string_view kUnError =
    "El horario tiene 1 error que ITACA no podrá colocar: pulse «Revisar horario…».";
inline constexpr std::string_view kErrores =
    "El horario tiene {} errores que ITACA no podrá colocar: pulse «Revisar horario…».";
// The review could not run: its error's own text.
inline constexpr std::string_view kNoSePudoRevisar = "No se ha podido revisar el horario: {}";
// The report was saved: its path.
inline constexpr std::string_view kInformeGuardado = "Informe guardado en «{}».";

// The review window.
inline constexpr std::string_view kNingunProblema = "No se ha encontrado ningún problema.";
inline constexpr std::string_view kRevisionGuardada = "Revisión guardada en «{}».";
inline constexpr std::string_view kSinNavegador = "No hay ningún navegador para abrir la revisión «{}».";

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
