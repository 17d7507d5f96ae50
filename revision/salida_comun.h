#pragma once
// What the review's writers share: whole files written atomically, and the words for
// days, kinds of entry and counts.
#include "revision/revision.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace ph::revision {

// Writes texto as the whole file ruta, atomically. Raises ph::Error naming the file when it
// cannot.
void GuardarTexto(const std::string& ruta, const std::string& texto);

// The name of a day letter ("L" -> "Lunes"); the letter itself when it is no day.
std::string NombreDia(const std::string& letra);

// The text with &, <, >, " and ' written as HTML character references, so that any value
// is shown as text, in element content and in attribute values alike.
std::string EscaparHtml(const std::string& texto);
// The same, appended to destino.
void AnadirEscapado(std::string& destino, const std::string& texto);

// "grupo" or "ocupacion", as the changes' CSV writes the kind of an entry.
const char* NombreTipo(TipoEntrada t);

// "1 alta", "2 altas": a count and its noun, singular or plural.
std::string Cuenta(std::size_t n, std::string_view uno, std::string_view varios);

}  // namespace ph::revision
