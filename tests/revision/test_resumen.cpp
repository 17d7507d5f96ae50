// The review's verdict, counted once: per class, errors and avisos, altas and bajas, and
// the sentences of the HTML's verdict and of the desktop program's final box.
#include "revision/resumen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ph::revision;

namespace {

// Builds a review holding only what the summary counts: one otherwise default finding per class
// given, and one change per flag, where true makes an alta and false a baja.
Revision Con(std::vector<ClaseHallazgo> clases, std::vector<bool> cambios) {
    Revision r;
    for (ClaseHallazgo c : clases) {
        Hallazgo h;
        h.clase = c;
        r.hallazgos.push_back(h);
    }
    for (bool alta : cambios) {
        Cambio c;
        c.alta = alta;
        r.cambios.push_back(c);
    }
    return r;
}

}  // namespace

// AulaVacia counts as an aviso, as the verdict test also shows, so the other three classes give
// the 2 errors and 1 more aviso. The flags true, false, true, true give 3 altas and 1 baja.
// Classes that never occur count 0.
TEST(Resumen, CuentaCadaClaseGravedadYCambio) {
    const Revision r = Con({ClaseHallazgo::AulaVacia, ClaseHallazgo::DocenteDesconocido, ClaseHallazgo::AulaVacia,
                            ClaseHallazgo::DocenteSinHorario, ClaseHallazgo::PlantillaDesconocida},
                           {true, false, true, true});
    const Resumen s = Resumir(r);
    EXPECT_EQ(s.errores, 2u);
    EXPECT_EQ(s.avisos, 3u);
    EXPECT_EQ(s.altas, 3u);
    EXPECT_EQ(s.bajas, 1u);
    EXPECT_EQ(s.Cuantos(ClaseHallazgo::AulaVacia), 2u);
    EXPECT_EQ(s.Cuantos(ClaseHallazgo::DocenteDesconocido), 1u);
    EXPECT_EQ(s.Cuantos(ClaseHallazgo::PlantillaDesconocida), 1u);
    EXPECT_EQ(s.Cuantos(ClaseHallazgo::DocenteSinHorario), 1u);
    EXPECT_EQ(s.Cuantos(ClaseHallazgo::EntradaRepetida), 0u);
    EXPECT_EQ(s.Cuantos(ClaseHallazgo::AulaEnDosSitios), 0u);
}

// In these cases the final warning is empty whenever there are no errors, even with avisos. Avisos
// alone only add the sentence about checking them to the verdict. The error count picks the form:
// "1 error", but "3 errores".
TEST(Resumen, FrasesDelVeredicto) {
    struct Caso {
        std::vector<ClaseHallazgo> clases;
        std::vector<bool> cambios;
        const char* veredicto;
        const char* lineasFinal;
        const char* avisoFinal;
    };
    const Caso casos[] = {
        {{},
         {},
         "Ningún error: ITACA puede colocar todas las entradas.",
         "Revisión del horario\n  Errores: 0\n  Avisos: 0\n  Altas: 0\n  Bajas: 0\n\n",
         ""},
        {{ClaseHallazgo::AulaVacia},
         {false},
         "Ningún error: ITACA puede colocar todas las entradas. Mire los avisos antes de subir el archivo.",
         "Revisión del horario\n  Errores: 0\n  Avisos: 1\n  Altas: 0\n  Bajas: 1\n\n",
         ""},
        {{ClaseHallazgo::DocenteVacio, ClaseHallazgo::HorasDistintas},
         {true},
         "Hay 1 error: ITACA no podrá colocar esas entradas tal como están. Corríjalos antes de subir el archivo.",
         "Revisión del horario\n  Errores: 1\n  Avisos: 1\n  Altas: 1\n  Bajas: 0\n\n",
         "El horario tiene 1 error que ITACA no podrá colocar: pulse «Revisar horario…»."},
        {{ClaseHallazgo::DiaNoValido, ClaseHallazgo::EntradaRepetida, ClaseHallazgo::GrupoDesconocido},
         {true, true},
         "Hay 3 errores: ITACA no podrá colocar esas entradas tal como están. Corríjalos antes de subir el archivo.",
         "Revisión del horario\n  Errores: 3\n  Avisos: 0\n  Altas: 2\n  Bajas: 0\n\n",
         "El horario tiene 3 errores que ITACA no podrá colocar: pulse «Revisar horario…»."},
    };
    // Each case builds a fresh review and summary, so no count carries over from the previous
    // case.
    for (const Caso& c : casos) {
        const Resumen s = Resumir(Con(c.clases, c.cambios));
        EXPECT_EQ(Veredicto(s), c.veredicto);
        EXPECT_EQ(LineasFinal(s), c.lineasFinal);
        EXPECT_EQ(AvisoFinal(s), c.avisoFinal);
    }
}
