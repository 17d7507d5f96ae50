#pragma once
// The language of a run: the text of the language combo (or of --idioma). Any text is
// accepted; the two offered are written here once. Each reader tests one exact text, so a
// text that is neither falls to a different side for names than for day names.
#include <string_view>

namespace ph {

// The texts the language combo offers; the first is the one a new window starts with.
inline constexpr const char* kIdiomaValencia = "VALENCIÁ";
inline constexpr const char* kIdiomaCastellano = "CASTELLANO";

// Names taken from the centre file (templates' descriptions, subjects, contents,
// occupations): the Valencian ones (_val) only for exactly "VALENCIÁ"; any other text,
// "valenciá" too, takes the Castilian ones (_cas).
inline bool NombresEnValenciano(std::string_view idioma) { return idioma == kIdiomaValencia; }

// Day names: the Castilian ones only for exactly "CASTELLANO"; any other text, an empty
// one too, takes the Valencian ones.
inline bool DiasEnCastellano(std::string_view idioma) { return idioma == kIdiomaCastellano; }

}  // namespace ph
