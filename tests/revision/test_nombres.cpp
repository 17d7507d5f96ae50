// A teacher's name as the review shows it, made in one place.
#include "revision/nombres.h"

#include <gtest/gtest.h>

using namespace ph::revision;

// Each case checks that an empty surname drops out together with its space, that the comma appears
// only when a surname and a name are both present, and that three empty parts give an empty
// string.
TEST(Nombres, NombreParaMostrarSinBlancosNiComasSobrantes) {
    struct Caso {
        const char* apellido1;
        const char* apellido2;
        const char* nombre;
        const char* esperado;
    };
    const Caso casos[] = {
        {"Ferrer", "Puig", "Anna", "Ferrer Puig, Anna"},
        {"Brown", "", "Sarah", "Brown, Sarah"},
        {"", "Puig", "Anna", "Puig, Anna"},
        {"", "", "Anna", "Anna"},
        {"Ferrer", "Puig", "", "Ferrer Puig"},
        {"Brown", "", "", "Brown"},
        {"", "", "", ""},
    };
    // The three inputs are joined with "|" so that a failing case shows which parts were empty.
    for (const Caso& c : casos)
        EXPECT_EQ(NombreParaMostrar(c.apellido1, c.apellido2, c.nombre), c.esperado)
            << c.apellido1 << "|" << c.apellido2 << "|" << c.nombre;
}
