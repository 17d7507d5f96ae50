// Where the schedule file goes: beside the centre file, named after it.
#include "transfer/ruta_resultado.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

using namespace ph;

namespace {

struct CasoRuta {
    std::string centro;
    std::string resultado;
};
// PrintTo makes gtest name a failing case by its centre path instead of dumping the struct's
// bytes.
void PrintTo(const CasoRuta& c, std::ostream* os) { *os << c.centro; }

class RutasDeResultado : public ::testing::TestWithParam<CasoRuta> {};

TEST_P(RutasDeResultado, VaJuntoAlCentroConElPrefijo) {
    EXPECT_EQ(RutaResultado(GetParam().centro), GetParam().resultado);
}

// The prefix goes only before the last path component. A dot in a folder ("datos.v2") is left
// alone, and a name that already has the prefix gets it again. A bare file name stays without a
// folder, and the extension keeps its letter case.
INSTANTIATE_TEST_SUITE_P(Casos, RutasDeResultado,
                         ::testing::Values(CasoRuta{"/datos/itaca/centro.xml",
                                                    "/datos/itaca/ResultadoSesionixcentro.xml"},
                                           CasoRuta{"/datos/ResultadoSesionixcentro.xml",
                                                    "/datos/ResultadoSesionixResultadoSesionixcentro.xml"},
                                           CasoRuta{"/datos.v2/centro", "/datos.v2/ResultadoSesionixcentro"},
                                           CasoRuta{"centro.xml", "ResultadoSesionixcentro.xml"},
                                           CasoRuta{"/centro.XML", "/ResultadoSesionixcentro.XML"}));

}  // namespace
