// The frame stage of the import: it builds DIASHORAST from the run's template and language.
#include "apoyo/tablas_prueba.h"
#include "import/etapas.h"

#include <gtest/gtest.h>

using namespace ph;
using namespace ph::prueba;

namespace {

TEST(DiasHorasEtapa, TomaLasLineasLaPlantillaYElIdiomaDeLaEjecucion) {
    CarpetaTemporal stemp;
    DialogosGuion d;
    DocumentoXml doc;
    ContextoImportacion ctx(doc, stemp.ruta(), d);
    PlantillaElegida plantilla;
    plantilla.lineasSesion = {" 1 de 15:00 a 15:55", " 2 de 15:55 a 16:50"};
    plantilla.codigo = "VESP";
    ctx.idioma = "CASTELLANO";
    CrearDiasHoras(ctx, plantilla);
    const auto filas = LeerTabla(stemp.ruta(), "DIASHORAST");
    ASSERT_EQ(filas.size(), 14u);
    EXPECT_EQ(filas[13].at("MARCOXML"), "VESP");
    EXPECT_EQ(filas[13].at("TEXTODIA"), "Domingo");
    EXPECT_EQ(filas[13].at("HORADESDE"), "15:55");
}

}  // namespace
