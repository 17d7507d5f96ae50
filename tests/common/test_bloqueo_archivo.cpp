#include "common/bloqueo_archivo.h"

#include "apoyo/apoyo.h"
#include "common/carpeta.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <ostream>

#ifndef _WIN32
#include <sys/stat.h>
#endif

using namespace ph;
using ph::prueba::ArchivoRetenido;
using ph::prueba::ArchivosDe;
using ph::prueba::CarpetaTemporal;
using ph::prueba::EscribirArchivo;
using ph::prueba::LeerArchivo;
using ph::prueba::Retencion;
using Estado = BloqueoArchivo::Estado;

namespace ph {
inline void PrintTo(Estado e, std::ostream* os) {
    switch (e) {
        case Estado::Libre: *os << "Libre"; return;
        case Estado::Tomado: *os << "Tomado"; return;
        case Estado::EnUso: *os << "EnUso"; return;
        case Estado::NoPermitido: *os << "NoPermitido"; return;
        case Estado::NoEsArchivo: *os << "NoEsArchivo"; return;
        case Estado::Fallido: *os << "Fallido"; return;
    }
}
}  // namespace ph

namespace {

PeticionBloqueo Pedir(bool exclusivo, bool crear = false) {
    PeticionBloqueo p;
    p.exclusivo = exclusivo;
    p.crear = crear;
    return p;
}

// Another program holds the file (or not) while we ask for it.
struct CasoConflicto {
    const char* nombre;
    std::optional<Retencion> otro;
    bool exclusivo;
    Estado esperado;
};
void PrintTo(const CasoConflicto& c, std::ostream* os) { *os << c.nombre; }

class ConflictoBloqueo : public ::testing::TestWithParam<CasoConflicto> {};

TEST_P(ConflictoBloqueo, SoloLoTomaQuienNoChocaConOtroPrograma) {
    const CasoConflicto& c = GetParam();
    CarpetaTemporal dir;
    const std::string ruta = dir / "PROFT.DBF";
    EscribirArchivo(ruta, "contenido");
    std::optional<ArchivoRetenido> otro;
    if (c.otro) otro.emplace(ruta, *c.otro);

    BloqueoArchivo b(ruta, Pedir(c.exclusivo));
    EXPECT_EQ(b.EstadoBloqueo(), c.esperado);
    EXPECT_EQ(b.Tomado(), c.esperado == Estado::Tomado);
    EXPECT_FALSE(b.SoloLectura());
    if (c.esperado != Estado::Tomado) {
        EXPECT_NE(b.Codigo(), 0u);
    }
    // Taking it never changes it (read once both have let it go: Windows lets nobody read a
    // file held exclusively).
    b.Cerrar();
    otro.reset();
    EXPECT_EQ(LeerArchivo(ruta), "contenido");
}

INSTANTIATE_TEST_SUITE_P(
    BloqueoArchivo, ConflictoBloqueo,
    ::testing::Values(CasoConflicto{"NadieExclusivo", std::nullopt, true, Estado::Tomado},
                      CasoConflicto{"NadieCompartido", std::nullopt, false, Estado::Tomado},
                      CasoConflicto{"CompartidoConCompartido", Retencion::Compartida, false, Estado::Tomado},
                      CasoConflicto{"ExclusivoConCompartido", Retencion::Compartida, true, Estado::EnUso},
                      CasoConflicto{"CompartidoConExclusivo", Retencion::Exclusiva, false, Estado::EnUso},
                      CasoConflicto{"ExclusivoConExclusivo", Retencion::Exclusiva, true, Estado::EnUso}),
    [](const auto& info) { return std::string(info.param.nombre); });

// The lock lasts as long as the object that holds it, or the handle it hands over.
TEST(BloqueoArchivo, DuraLoQueDuraQuienLoTiene) {
    CarpetaTemporal dir;
    const std::string ruta = dir / "PASAHORARIO_CODIGOS.bloqueo";
    auto libre = [&] { return BloqueoArchivo(ruta, Pedir(true)).Tomado(); };

    std::optional<BloqueoArchivo> primero;
    primero.emplace(ruta, Pedir(true, true));
    ASSERT_TRUE(primero->Tomado());
    EXPECT_EQ(BloqueoArchivo(ruta, Pedir(false)).EstadoBloqueo(), Estado::EnUso);

    BloqueoArchivo movido = std::move(*primero);
    EXPECT_TRUE(movido.Tomado());
    EXPECT_EQ(primero->EstadoBloqueo(), Estado::Libre);
    primero.reset();  // the emptied object lets nothing go
    EXPECT_FALSE(libre());

    ManejadorArchivo h = movido.Soltar();
    EXPECT_NE(h, kSinManejador);
    EXPECT_EQ(movido.EstadoBloqueo(), Estado::Libre);
    movido.Cerrar();  // the handle is no longer its own
    EXPECT_FALSE(libre());
    CerrarManejador(h);
    EXPECT_TRUE(libre());

    BloqueoArchivo otra(ruta, Pedir(true));
    ASSERT_TRUE(otra.Tomado());
    otra.Cerrar();
    EXPECT_EQ(otra.EstadoBloqueo(), Estado::Libre);
    EXPECT_TRUE(libre());
}

// A missing file is made only when asked, and only in a folder that is there.
TEST(BloqueoArchivo, HaceElArchivoSoloCuandoSePide) {
    CarpetaTemporal dir;
    const std::string ruta = dir / "nuevo.bloqueo";

    BloqueoArchivo sinCrear(ruta, Pedir(true));
    EXPECT_EQ(sinCrear.EstadoBloqueo(), Estado::NoPermitido);
    EXPECT_TRUE(sinCrear.Falta());
    EXPECT_FALSE(sinCrear.EsCarpeta());
#ifdef _WIN32
    EXPECT_EQ(sinCrear.Causa(), "error 2");
#else
    EXPECT_EQ(sinCrear.Causa(), "no existe");
#endif
    EXPECT_TRUE(ArchivosDe(dir.ruta()).empty());

    BloqueoArchivo creado(ruta, Pedir(true, true));
    EXPECT_TRUE(creado.Tomado());
    EXPECT_FALSE(creado.SoloLectura());
    EXPECT_EQ(ArchivosDe(dir.ruta()), std::vector<std::string>{"nuevo.bloqueo"});
    EXPECT_EQ(std::filesystem::file_size(RutaNativa(ruta)), 0u);

    // A folder that is not there is not made either: the same outcome on every system.
    const std::string sinCarpeta = Unir(dir / "no-existe", "nuevo.bloqueo");
    BloqueoArchivo enNinguna(sinCarpeta, Pedir(true, true));
    EXPECT_EQ(enNinguna.EstadoBloqueo(), Estado::NoPermitido);
    EXPECT_TRUE(enNinguna.Falta());
    EXPECT_FALSE(std::filesystem::exists(RutaNativa(dir / "no-existe")));
}

// A folder under the name is never taken; with soloArchivo, neither is anything else that
// is not a plain file.
TEST(BloqueoArchivo, NoTomaLoQueNoEsUnArchivo) {
    CarpetaTemporal dir;
    const std::string carpeta = dir / "PROFT.DBF";
    std::filesystem::create_directory(RutaNativa(carpeta));
    // A failure of its own on every system, never "a folder where nothing can be made".
    BloqueoArchivo b(carpeta, Pedir(true, true));
    EXPECT_EQ(b.EstadoBloqueo(), Estado::Fallido);
    EXPECT_TRUE(b.EsCarpeta());
    EXPECT_FALSE(b.Falta());
    EXPECT_EQ(b.Causa(), "es una carpeta");
#ifndef _WIN32

    // A named pipe would hang a plain opening for reading: it is refused at once.
    const std::string tuberia = dir / "CURSOST.DBF";
    ASSERT_EQ(mkfifo(tuberia.c_str(), 0444), 0);
    PeticionBloqueo p = Pedir(true);
    p.soloArchivo = true;
    EXPECT_EQ(BloqueoArchivo(tuberia, p).EstadoBloqueo(), Estado::NoEsArchivo);
    const std::string archivo = dir / "AULAT.DBF";
    EscribirArchivo(archivo, "x");
    EXPECT_EQ(BloqueoArchivo(archivo, p).EstadoBloqueo(), Estado::Tomado);
#endif
}

}  // namespace
