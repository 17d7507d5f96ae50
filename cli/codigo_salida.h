#pragma once
// The exit statuses of pasahorario-cli, and the one that follows from an error's kind.
#include "common/error.h"

namespace ph::cli {

inline constexpr int kSalidaCompletada = 0;
inline constexpr int kSalidaFaltaEntrada = 1;  // input missing or refused
inline constexpr int kSalidaUso = 2;
inline constexpr int kSalidaError = 3;
inline constexpr int kSalidaHayErrores = 4;  // revisar: the review found errors

// The exit status of a command that ended on an error of this kind: 1 for the command's
// input missing or refused, 2 for a command line that cannot be understood, 3 otherwise.
int CodigoSalida(TipoError tipo);

}  // namespace ph::cli
