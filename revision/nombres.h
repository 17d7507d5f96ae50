#pragma once
// How the review names a teacher (revision/nombres.cpp): the name shown for one, made in
// one place, and a teacher as a finding's sentence cites one.
#include "revision/catalogo.h"

#include <string>

namespace ph::revision {

// A teacher's name as the review shows it: "apellido1 apellido2, nombre", leaving out an
// empty part with the blank or the comma that would go with it ("Brown, Sarah" when the
// second surname is empty; "Sarah" without surnames; empty when every part is).
std::string NombreParaMostrar(const std::string& apellido1, const std::string& apellido2, const std::string& nombre);

// A teacher's documento with the name the centre file gives: «X» (name), or «X» alone.
std::string CitarDocente(const Catalogo& c, const std::string& documento);

}  // namespace ph::revision
