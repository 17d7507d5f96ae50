// pasahorario-cli run in process (EjecutarPrograma): help, version, and a usage error from
// the command line or from a command, with its lines and its exit status.
#include "apoyo/apoyo.h"
#include "cli/programa.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace ph::cli {
namespace {

using prueba::CarpetaTemporal;

// Exit status and everything written to the two streams by one run.
struct Ejecucion {
    int estado;
    std::string salida;
    std::string errores;
};

// Each call uses new streams, so each result holds only its own run.
Ejecucion Ejecutar(const std::vector<std::string>& argumentos) {
    std::ostringstream salida, errores;
    const int estado = EjecutarPrograma(argumentos, salida, errores);
    return {estado, salida.str(), errores.str()};
}

// The closing line of every usage error. Other failures, such as a missing input, do not add it.
const std::string kVerAyuda = "Escriba «pasahorario-cli --help» para ver el uso.\n";

// Help is printed even after a command, to the output stream, with status 0. 20 is the length of
// "encontrado errores.\n", the fixed end of the help text.
TEST(Programa, AyudaVaALaSalidaYSale0) {
    for (const char* pedir : {"--help", "-h"}) {
        const Ejecucion e = Ejecutar({"sesionix-a-itaca", pedir});
        EXPECT_EQ(e.estado, 0);
        EXPECT_EQ(e.errores, "");
        EXPECT_EQ(e.salida.rfind("Uso:\n  pasahorario-cli itaca-a-sesionix CENTRO.xml [--stemp CARPETA]", 0), 0u)
            << e.salida;
        EXPECT_NE(
            e.salida.find("\n  --simular               Ensayo: hace la transferencia en una carpeta temporal e\n"),
            std::string::npos);
        EXPECT_EQ(e.salida.substr(e.salida.size() - 20), "encontrado errores.\n");
    }
}

TEST(Programa, VersionVaALaSalidaYSale0) {
    const Ejecucion e = Ejecutar({"--version"});
    EXPECT_EQ(e.estado, 0);
    EXPECT_EQ(e.salida, "pasahorario-cli 1.0\n");
    EXPECT_EQ(e.errores, "");
}

// Every usage error gets the "pasahorario-cli: " prefix, then kVerAyuda, status 2 and nothing on
// the output stream. This holds for parse errors and for value errors alike.
TEST(Programa, UsoIncorrectoDiceElMotivoYRemiteALaAyudaConEstado2) {
    const std::vector<std::pair<std::vector<std::string>, std::string>> casos{
        {{}, "pasahorario-cli: falta la orden.\n"},
        {{"importar"}, "pasahorario-cli: orden desconocida «importar».\n"},
        {{"revisar", "c.xml", "--stemp"}, "pasahorario-cli: la orden revisar no admite la opción «--stemp».\n"},
        {{"sesionix-a-itaca", "c.xml", "--curso"}, "pasahorario-cli: falta el valor de la opción --curso.\n"},
    };
    for (const auto& [argumentos, motivo] : casos) {
        SCOPED_TRACE(testing::PrintToString(argumentos));
        const Ejecucion e = Ejecutar(argumentos);
        EXPECT_EQ(e.estado, 2);
        EXPECT_EQ(e.errores, motivo + kVerAyuda);
        EXPECT_EQ(e.salida, "");
    }
}

// A question the command line leaves unanswered is a usage error too, found by the command
// before it touches anything: the way back without --plantilla when the exchange folder
// records no template.
TEST(Programa, PlantillaSinRegistrarEsUsoIncorrecto) {
    // The exchange folder is an empty temporary folder, so it records no template for the example
    // centre.
    CarpetaTemporal tmp;
    const std::string centro = Unir(PH_EJEMPLOS, "centro.xml");
    const Ejecucion e = Ejecutar({"sesionix-a-itaca", centro, "--stemp", tmp.ruta()});
    EXPECT_EQ(e.estado, 2);
    EXPECT_EQ(e.errores, "pasahorario-cli: la carpeta de intercambio «" + tmp.ruta() +
                             "» no registra ninguna plantilla horaria de «" + centro +
                             "» (DIASHORAST): indique la plantilla con --plantilla CODIGO.\n" + kVerAyuda);
    EXPECT_EQ(e.salida, "");
    // The command stopped before writing anything to the exchange folder.
    EXPECT_TRUE(std::filesystem::is_empty(RutaNativa(tmp.ruta())));
}

// Status 1 means that inputs are missing. Each missing file is named on its own line, and there is
// no pointer to the help.
TEST(Programa, EntradaQueFaltaSale1SinRemitirALaAyuda) {
    CarpetaTemporal tmp;
    const Ejecucion e = Ejecutar({"revisar", tmp / "centro.xml", tmp / "horarios.xml"});
    EXPECT_EQ(e.estado, 1);
    EXPECT_EQ(e.errores, "No existe el archivo de centro «" + (tmp / "centro.xml") +
                             "».\n"
                             "No existe el archivo de horarios «" +
                             (tmp / "horarios.xml") + "».\n");
    EXPECT_EQ(e.salida, "");
}

}  // namespace
}  // namespace ph::cli
