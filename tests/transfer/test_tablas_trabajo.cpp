// The work tables: layouts, the creation procedure, and file lookups in the exchange folder.
#include "transfer/tablas_trabajo.h"

#include "apoyo/apoyo.h"
#include "common/carpeta.h"
#include "common/error.h"
#include "common/texto.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace ph;
using ph::prueba::ArchivosDe;
using ph::prueba::CarpetaTemporal;
using ph::prueba::EscribirArchivo;

namespace {

// Parameterised over the work-table descriptors; each case gets a fresh temporary folder in stemp.
class Creacion : public testing::TestWithParam<const TablaTrabajo*> {
protected:
    CarpetaTemporal stemp;
};

TEST_P(Creacion, DejaUnaTablaVaciaConLosCamposExactosDeSuDisposicion) {
    const TablaTrabajo& tabla = *GetParam();
    // An earlier run's table with other fields and rows is replaced whole.
    const std::string ruta = stemp / (std::string(tabla.nombre) + ".DBF");
    // A table of the same name with other fields and one row is seeded first. This proves that
    // CrearTablaTrabajo replaces the file rather than reusing it.
    TablaDbf::Crear(ruta, {{"VIEJO", TipoCampo::Texto, 5}, {"OTRO", TipoCampo::Entero, 0}});
    {
        TablaDbf t;
        t.Abrir(ruta);
        t.Append();
        t.SetString("VIEJO", "fila");
        t.Post();
    }
    CrearTablaTrabajo(stemp.ruta(), tabla);
    // Exactly one file may remain: the data file under the descriptor's own upper-case name, with
    // no index or other leftover.
    EXPECT_EQ(ArchivosDe(stemp.ruta()), std::vector<std::string>{std::string(tabla.nombre) + ".DBF"});
    TablaDbf t;
    AbrirTabla(t, stemp.ruta(), tabla.nombre);
    EXPECT_EQ(t.RecordCount(), 0);
    EXPECT_TRUE(t.Eof());
    const std::vector<DefCampo> campos = t.Campos();
    // ASSERT stops the test on a count mismatch, so the loop below never indexes past either
    // vector.
    ASSERT_EQ(campos.size(), tabla.campos.size());
    for (size_t i = 0; i < campos.size(); ++i) {
        EXPECT_EQ(campos[i].nombre, tabla.campos[i].nombre);
        EXPECT_EQ(campos[i].tipo, tabla.campos[i].tipo) << campos[i].nombre;
        EXPECT_EQ(campos[i].ancho, tabla.campos[i].ancho) << campos[i].nombre;
    }
    EXPECT_FALSE(t.TieneCampo("VIEJO"));
}

// The name generator labels each case by its table, so a failure reads as
// Siete/Creacion.<test>/PROFT.
INSTANTIATE_TEST_SUITE_P(Siete, Creacion, testing::ValuesIn(TablasTrabajo()),
                         [](const auto& i) { return std::string(i.param->nombre); });

TEST(TablasTrabajo, SieteEnElOrdenDeLaTransferencia) {
    std::vector<std::string> nombres;
    for (const TablaTrabajo* t : TablasTrabajo()) nombres.push_back(t->nombre);
    // The order is fixed here, so any change to the order TablasTrabajo() returns fails this test.
    EXPECT_EQ(nombres,
              (std::vector<std::string>{"PROFT", "CURSOST", "GRUPOST", "ASIGNOMT", "AULAT", "ASIGT", "DIASHORAST"}));
}

TEST(TablasTrabajo, UnIndiceSobranteSeBorraAunqueFalteSuTabla) {
    // Both spellings of PROFT's index are removed even though PROFT.DBF does not exist yet.
    // CURSOST.MDX, which belongs to another table, must survive. Each spelling runs in its own
    // folder.
    for (const char* indice : {"PROFT.MDX", "proft.mdx"}) {
        CarpetaTemporal stemp;
        EscribirArchivo(stemp / indice, "indice");
        EscribirArchivo(stemp / "CURSOST.MDX", "de otra tabla");
        CrearTablaTrabajo(stemp.ruta(), TablaPROFT());
        EXPECT_EQ(ArchivosDe(stemp.ruta()), (std::vector<std::string>{"CURSOST.MDX", "PROFT.DBF"})) << indice;
    }
}

// BorrarTabla finds the data file whatever its case (aulat.dbf) and raises nothing on a second
// call or on a folder that does not exist.
TEST(TablasTrabajo, BorrarTablaQuitaDatosEIndiceSinQuejarseDeLoQueFalta) {
    CarpetaTemporal stemp;
    EscribirArchivo(stemp / "aulat.dbf", "x");
    EscribirArchivo(stemp / "AULAT.MDX", "x");
    BorrarTabla(stemp.ruta(), "AULAT");
    EXPECT_TRUE(ArchivosDe(stemp.ruta()).empty());
    EXPECT_NO_THROW(BorrarTabla(stemp.ruta(), "AULAT"));
    EXPECT_NO_THROW(BorrarTabla(stemp / "no-existe", "AULAT"));
}

TEST(TablasTrabajo, LosArchivosSeHallanSinMirarMayusculas) {
    CarpetaTemporal stemp;
    TablaDbf::Crear(stemp / "soluc.dbf", {{"ASIG", TipoCampo::Texto, 10}});
#ifdef _WIN32
    // Windows' file names ignore letter case already: any spelling names the one file.
    EXPECT_EQ(MinusculasAscii(RutaTabla(stemp.ruta(), kSOLUC)), MinusculasAscii(stemp / "soluc.dbf"));
#else
    // Outside Windows RutaTabla returns the spelling actually on disk, found without regard to
    // case.
    EXPECT_EQ(RutaTabla(stemp.ruta(), kSOLUC), stemp / "soluc.dbf");
#endif
    TablaDbf t;
    // false opens the table without exclusive use; the default, used further down, is exclusive.
    AbrirTabla(t, stemp.ruta(), kSOLUC, false);
    EXPECT_TRUE(t.TieneCampo("ASIG"));
    t.Cerrar();
#ifndef _WIN32
    // The exact name first, when both are there (they cannot both be on Windows).
    TablaDbf::Crear(stemp / "SOLUC.DBF", {{"OTRA", TipoCampo::Texto, 10}});
    // With both spellings on disk, the exact upper-case name wins over the case-insensitive match.
    EXPECT_EQ(RutaTabla(stemp.ruta(), kSOLUC), stemp / "SOLUC.DBF");
#endif
    // Nothing found: the name as given.
    EXPECT_EQ(RutaTabla(stemp.ruta(), "ASIGT"), stemp / "ASIGT.DBF");
}

TEST(TablasTrabajo, UnaTablaConOtrasMayusculasSeSustituyeSinDuplicarse) {
    CarpetaTemporal stemp;
    TablaDbf::Crear(stemp / "grupost.dbf", {{"VIEJO", TipoCampo::Texto, 3}});
    // CrearVacia keeps the existing spelling grupost.dbf, while CrearTablaTrabajo below deletes it
    // and writes the upper-case name.
    CrearVacia(stemp.ruta(), TablaGRUPOST());  // under the name it has
    EXPECT_EQ(ArchivosDe(stemp.ruta()), std::vector<std::string>{"grupost.dbf"});
    CrearTablaTrabajo(stemp.ruta(), TablaGRUPOST());  // deleted first, then made anew
    EXPECT_EQ(ArchivosDe(stemp.ruta()), std::vector<std::string>{"GRUPOST.DBF"});
    TablaDbf t;
    AbrirTabla(t, stemp.ruta(), "GRUPOST");
    // TUTOR belongs to GRUPOST's layout, so the new file carries the descriptor's fields, not the
    // old VIEJO.
    EXPECT_TRUE(t.TieneCampo("TUTOR"));
}

TEST(TablasTrabajo, CarpetaOTablaQueFaltanYUsoExclusivoSonErroresConSuNombre) {
    CarpetaTemporal stemp;
    // A subfolder that was never made: creating a table in it must throw an Error whose text
    // contains this path.
    const std::string sinCarpeta = stemp / "STEMP";
    try {
        CrearTablaTrabajo(sinCarpeta, TablaAULAT());
        ADD_FAILURE() << "sin error";
    } catch (const Error& e) {
        EXPECT_NE(std::string(e.what()).find(sinCarpeta), std::string::npos) << e.what();
    }
    TablaDbf t;
    try {
        // Opening a missing table reports the path it looked for, built from the name as given
        // plus ".DBF".
        AbrirTabla(t, stemp.ruta(), "ASIGT");
        ADD_FAILURE() << "sin error";
    } catch (const Error& e) {
        EXPECT_NE(std::string(e.what()).find(stemp / "ASIGT.DBF"), std::string::npos) << e.what();
    }
    CrearTablaTrabajo(stemp.ruta(), TablaASIGT());
    AbrirTabla(t, stemp.ruta(), "ASIGT");  // exclusive, as the window's tables
    TablaDbf otra;
    try {
        // A second open of a table already held exclusively must fail with a message containing
        // "en uso".
        AbrirTabla(otra, stemp.ruta(), "ASIGT", false);
        ADD_FAILURE() << "sin error";
    } catch (const Error& e) {
        EXPECT_NE(std::string(e.what()).find("en uso"), std::string::npos) << e.what();
    }
}

TEST(Carpeta, CarpetaDeIntercambioDelEntorno) {
    {
        // The inner block limits this setting to the first check.
        ph::prueba::VariableTemporal otra("PASAHORARIO_STEMP", "D:\\Horarios\\otra");
        EXPECT_EQ(CarpetaIntercambio(), "D:\\Horarios\\otra");
    }
    // With the variable given as empty, the exchange folder falls back to STEMP at the root.
    ph::prueba::VariableTemporal ninguna("PASAHORARIO_STEMP", "", true);
#ifdef _WIN32
    EXPECT_EQ(CarpetaIntercambio(), "\\STEMP");  // of the current drive
#else
    EXPECT_EQ(CarpetaIntercambio(), "/STEMP");
#endif
}

}  // namespace
