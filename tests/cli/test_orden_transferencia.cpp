// The run that both transfer commands share (OrdenTransferencia), in process: a command of
// the test's own stands for the transfer, and the program's two streams are strings.
#include "apoyo/apoyo.h"
#include "cli/orden_transferencia.h"
#include "common/carpeta.h"
#include "transfer/informe.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace ph::cli {
namespace {

using prueba::CarpetaTemporal;

// A command whose transfer ends as the test says, noting in the report the notices it is
// given; its summary is one line that says where and whether it was a trial.
class OrdenDePrueba final : public OrdenTransferencia {
public:
    using OrdenTransferencia::OrdenTransferencia;

    // Returned by Transferir unchanged, so each test decides whether the transfer completed and
    // with which kind of error.
    ResultadoTransferencia resultado;
    // Each entry is noted once in the report, in this order, so a category listed twice counts 2
    // in the summary.
    std::vector<Categoria> avisos;
    // Returned by OtrasEntradas. Ejecutar checks these inputs after the centre file when the
    // transfer ends with FaltaEntrada.
    std::vector<std::pair<std::string, std::string>> otrasEntradas;  // path, role
    std::string mensajeDelDialogo;  // a message the transfer shows, "{carpeta}" standing for its folder
    // Returned by Despues. Setting it false makes a completed run exit with 3 after its summary
    // has been written.
    bool despues = true;

    // Set only if Ejecutar reaches Transferir, so a test can prove the run stopped before the
    // transfer.
    bool transferida = false;
    std::string carpetaDeLaTransferencia;

private:
    // No answers are prepared, so the options dialog of the transfer gets an empty Respuestas.
    DialogosOpciones::Respuestas PrepararRespuestas(const std::string&) override { return {}; }

    ResultadoTransferencia Transferir(EstadoVentana&, const std::string& carpeta, Dialogos& dialogos,
                                      Informe& informe) override {
        transferida = true;
        carpetaDeLaTransferencia = carpeta;
        for (Categoria c : avisos) informe.Anotar(c, "elemento", "consecuencia");
        if (!mensajeDelDialogo.empty()) {
            std::string texto = mensajeDelDialogo;
            // 9 is the length of "{carpeta}". The placeholder is replaced by the folder the
            // transfer was given, which under --simular is the trial folder, not STEMP.
            texto.replace(texto.find("{carpeta}"), 9, carpeta);
            // Shown through the Dialogos that Ejecutar passes in. The simulation test expects it
            // on the error stream with the trial folder replaced by the real STEMP path.
            dialogos.Mensaje(texto);
        }
        return resultado;
    }

    // Turns each (path, role) pair into an Entrada in the same order, which is the order of the
    // error lines in FaltaEntrada.
    std::vector<Entrada> OtrasEntradas(const std::string&) const override {
        std::vector<Entrada> r;
        for (const auto& [ruta, que] : otrasEntradas) r.push_back({ruta, que});
        return r;
    }

    // One line on salida_, the output stream of the base class. Ejecutar writes the "Avisos" lines
    // after it and, when a report was saved, the "Informe" line.
    void EscribirResumen(const ResultadoTransferencia&, const std::optional<EleccionPlantilla>&,
                         const std::string& carpeta, bool simulada) override {
        salida_ << "resumen " << (simulada ? "simulado" : "real") << " de " << carpeta << "\n";
    }

    // Its result decides whether a completed run ends with 0 or with 3.
    bool Despues(const ResultadoTransferencia&) override { return despues; }
};

// A completed result. tipo keeps its default value because only a run that did not complete uses
// it.
ResultadoTransferencia Completada() {
    ResultadoTransferencia r;
    r.completada = true;
    r.mensaje = "Proceso finalizado";
    return r;
}

// A failed result whose tipo chooses the exit status, as the status table further down checks.
ResultadoTransferencia NoCompletada(TipoError tipo) {
    ResultadoTransferencia r;
    r.completada = false;
    r.tipo = tipo;
    r.mensaje = "motivo";
    return r;
}

// Each test gets a new temporary folder holding an empty STEMP folder and a centre file, with
// options for itaca-a-sesionix pointing at both. A test changes opciones before it builds its
// OrdenDePrueba.
class OrdenTransferenciaPrueba : public testing::Test {
protected:
    OrdenTransferenciaPrueba() {
        // Only STEMP is made; a test that needs the exchange folder missing points opciones.stemp
        // at a path that was never created.
        std::filesystem::create_directory(RutaNativa(stemp));
        prueba::EscribirArchivo(centro, "<centro/>");
        opciones.orden = Orden::ItacaASesionix;
        opciones.centro = centro;
        opciones.stemp = stemp;
    }

    // Members are set up in the order they are declared, so tmp exists before stemp and centro are
    // built from it.
    CarpetaTemporal tmp;
    const std::string stemp = tmp / "STEMP";
    const std::string centro = tmp / "centro.xml";
    Opciones opciones;
    // These two streams play the program's output and error streams; the tests compare their full
    // text.
    std::ostringstream salida, errores;
};

// The exchange folder is checked before anything else: exit 1, nothing transferred, one line on
// errores and nothing on salida.
TEST_F(OrdenTransferenciaPrueba, SinCarpetaDeIntercambioNoEmpiezaYSale1) {
    opciones.stemp = tmp / "no-existe";
    OrdenDePrueba orden(opciones, salida, errores);
    orden.resultado = Completada();
    EXPECT_EQ(orden.Ejecutar(), 1);
    EXPECT_FALSE(orden.transferida);
    EXPECT_EQ(errores.str(), "No existe la carpeta de intercambio «" + (tmp / "no-existe") + "».\n");
    EXPECT_EQ(salida.str(), "");
}

TEST_F(OrdenTransferenciaPrueba, CompletadaSinAvisosSale0ConSuResumen) {
    OrdenDePrueba orden(opciones, salida, errores);
    orden.resultado = Completada();
    EXPECT_EQ(orden.Ejecutar(), 0);
    EXPECT_EQ(orden.carpetaDeLaTransferencia, stemp);
    // A completed run with no notices ends its summary with the one line "Avisos: ninguno.".
    EXPECT_EQ(salida.str(), "resumen real de " + stemp + "\nAvisos: ninguno.\n");
    EXPECT_EQ(errores.str(), "");
}

// Counts are grouped by category, in a fixed order of categories. GrupoQuitado is printed before
// DocenteQuitado although DocenteQuitado was noted first, and its two notes give 2.
TEST_F(OrdenTransferenciaPrueba, CompletadaConAvisosCuentaCadaClaseEnSuOrden) {
    OrdenDePrueba orden(opciones, salida, errores);
    orden.resultado = Completada();
    orden.avisos = {Categoria::DocenteQuitado, Categoria::GrupoQuitado, Categoria::DocenteQuitado};
    EXPECT_EQ(orden.Ejecutar(), 0);
    EXPECT_EQ(salida.str(), "resumen real de " + stemp +
                                "\nAvisos:\n"
                                "  Grupos quitados por no tener clases: 1\n"
                                "  Docentes quitados por no tener clases: 2\n");
}

// FaltaEntrada and EntradaRechazada give 1, Uso gives 2, and every other kind gives 3.
TEST_F(OrdenTransferenciaPrueba, NoCompletadaSaleConElEstadoDeSuClaseDeError) {
    const std::vector<std::pair<TipoError, int>> casos{
        {TipoError::FaltaEntrada, 1},      {TipoError::EntradaRechazada, 1},
        {TipoError::TablaEnUso, 3},        {TipoError::FormatoIncorrecto, 3},
        {TipoError::DatoNoValido, 3},      {TipoError::NoSePuedeLeer, 3},
        {TipoError::NoSePuedeEscribir, 3}, {TipoError::Uso, 2},
        {TipoError::Interno, 3},
    };
    for (const auto& [tipo, estado] : casos) {
        SCOPED_TRACE(NombreTipo(tipo));
        // Each case gets its own streams, so each case's empty-output check sees only that case's
        // run.
        std::ostringstream s, e;
        // The notices are set but are never printed: no summary and no "Avisos" lines follow a
        // transfer that did not complete.
        OrdenDePrueba orden(opciones, s, e);
        orden.resultado = NoCompletada(tipo);
        orden.avisos = {Categoria::GrupoQuitado};
        EXPECT_EQ(orden.Ejecutar(), estado);
        EXPECT_TRUE(orden.transferida);
        // No summary of a transfer that did not complete; its inputs are all there.
        EXPECT_EQ(s.str(), "");
        EXPECT_EQ(e.str(), "");
    }
}

// The centre file is named first, then each other input in the order given. An input that is
// present gives no line; a folder and a missing file each give their own line.
TEST_F(OrdenTransferenciaPrueba, FaltaEntradaNombraCadaArchivoQueFalta) {
    std::filesystem::create_directory(RutaNativa(tmp / "una-carpeta"));
    prueba::EscribirArchivo(tmp / "presente.dbf", "x");
    opciones.centro = tmp / "falta.xml";
    OrdenDePrueba orden(opciones, salida, errores);
    orden.resultado = NoCompletada(TipoError::FaltaEntrada);
    orden.otrasEntradas = {{tmp / "presente.dbf", "la tabla presente"},
                           {tmp / "una-carpeta", "la solución de Sesionix"},
                           {tmp / "SOLUC.DBF", "la solución de Sesionix"}};
    EXPECT_EQ(orden.Ejecutar(), 1);
    EXPECT_EQ(errores.str(), "No existe el archivo de centro «" + (tmp / "falta.xml") +
                                 "».\n"
                                 "No se puede leer la solución de Sesionix «" +
                                 (tmp / "una-carpeta") +
                                 "»: es una carpeta, no un archivo.\n"
                                 "No existe la solución de Sesionix «" +
                                 (tmp / "SOLUC.DBF") + "».\n");
    EXPECT_EQ(salida.str(), "");
}

// Only FaltaEntrada leads Ejecutar to look at the inputs. Here the centre file is missing too, but
// nothing is printed.
TEST_F(OrdenTransferenciaPrueba, OtraClaseDeErrorNoNombraArchivos) {
    opciones.centro = tmp / "falta.xml";
    OrdenDePrueba orden(opciones, salida, errores);
    orden.resultado = NoCompletada(TipoError::EntradaRechazada);
    EXPECT_EQ(orden.Ejecutar(), 1);
    EXPECT_EQ(errores.str(), "");
}

// An empty string means the path names a regular file. Otherwise the reason says whether the path
// is missing, is a folder, or is something that is not a regular file.
TEST(MotivoFaltaArchivo, DiceQueImpideLeerElArchivo) {
    CarpetaTemporal tmp;
    prueba::EscribirArchivo(tmp / "a.xml", "<centro/>");
    EXPECT_EQ(MotivoFaltaArchivo(tmp / "a.xml", "el archivo de centro"), "");
    EXPECT_EQ(MotivoFaltaArchivo(tmp / "b.xml", "el archivo de centro"),
              "No existe el archivo de centro «" + (tmp / "b.xml") + "».");
    EXPECT_EQ(MotivoFaltaArchivo(tmp.ruta(), "el archivo de horarios"),
              "No se puede leer el archivo de horarios «" + tmp.ruta() + "»: es una carpeta, no un archivo.");
#ifndef _WIN32
    // A named pipe is neither a folder nor a regular file, so it gets the third wording.
    ASSERT_EQ(mkfifo((tmp / "tuberia").c_str(), 0600), 0);
    EXPECT_EQ(MotivoFaltaArchivo(tmp / "tuberia", "el archivo de centro"),
              "No se puede leer el archivo de centro «" + (tmp / "tuberia") + "»: no es un archivo normal.");
#endif
}

// The saved report is named last, after the notices. rfind at position 0 returning 0 checks that
// the file begins with the tested byte sequence.
TEST_F(OrdenTransferenciaPrueba, InformeGuardadoSeNombraAlFinalDelResumen) {
    opciones.informe = tmp / "informe.csv";
    OrdenDePrueba orden(opciones, salida, errores);
    orden.resultado = Completada();
    orden.avisos = {Categoria::CursoOmitido};
    EXPECT_EQ(orden.Ejecutar(), 0);
    EXPECT_EQ(salida.str(), "resumen real de " + stemp +
                                "\nAvisos:\n"
                                "  Cursos omitidos: 1\n"
                                "Informe: " +
                                (tmp / "informe.csv") + "\n");
    EXPECT_EQ(errores.str(), "");
    EXPECT_EQ(prueba::LeerArchivo(tmp / "informe.csv").rfind("\xEF\xBB\xBF", 0), 0u);
}

// The report's folder does not exist. The summary is still written but does not name the report,
// and the run ends with 3.
TEST_F(OrdenTransferenciaPrueba, InformeQueNoSePuedeGuardarSale3ConSuMotivo) {
    const std::string ruta = Unir(tmp / "no-existe", "informe.csv");
    opciones.informe = ruta;
    OrdenDePrueba orden(opciones, salida, errores);
    orden.resultado = Completada();
    EXPECT_EQ(orden.Ejecutar(), 3);
    // The summary is written; the report is not named in it.
    EXPECT_EQ(salida.str(), "resumen real de " + stemp + "\nAvisos: ninguno.\n");
    const std::string motivo = errores.str();
    const std::string inicio =
        "No se puede guardar el archivo «" + ruta + "»: no se puede crear un archivo en su carpeta (";
    // Only the fixed start is compared, because the text in parentheses comes from the system.
    EXPECT_EQ(motivo.substr(0, inicio.size()), inicio) << motivo;
    // Stops the test before size() - 1 could wrap around on an empty string.
    ASSERT_FALSE(motivo.empty());
    // The first newline is also the last character, so the reason takes exactly one line.
    EXPECT_EQ(motivo.find('\n'), motivo.size() - 1) << motivo;  // one line
}

// The work done after the transfer fails: the summary has already been printed, but the exit
// status turns into 3.
TEST_F(OrdenTransferenciaPrueba, LoQueFallaDespuesSale3TrasElResumen) {
    OrdenDePrueba orden(opciones, salida, errores);
    orden.resultado = Completada();
    orden.despues = false;
    EXPECT_EQ(orden.Ejecutar(), 3);
    EXPECT_EQ(salida.str(), "resumen real de " + stemp + "\nAvisos: ninguno.\n");
}

// Under --simular the notice line comes first, and the transfer runs in another folder. The
// summary and the dialog text still name the real STEMP; afterwards the trial folder is gone and
// STEMP is left empty.
TEST_F(OrdenTransferenciaPrueba, SimulacionTrabajaEnOtraCarpetaYLoDiceAntesQueNada) {
    opciones.simular = true;
    OrdenDePrueba orden(opciones, salida, errores);
    orden.resultado = Completada();
    orden.mensajeDelDialogo = "Tablas escritas en {carpeta}.";
    EXPECT_EQ(orden.Ejecutar(), 0);
    // The transfer worked elsewhere; the person reads the real exchange folder everywhere.
    EXPECT_NE(orden.carpetaDeLaTransferencia, stemp);
    EXPECT_FALSE(orden.carpetaDeLaTransferencia.empty());
    EXPECT_EQ(salida.str(),
              "Simulación: no se ha cambiado la carpeta de intercambio ni ningún otro archivo.\n"
              "resumen simulado de " +
                  stemp + "\nAvisos: ninguno.\n");
    EXPECT_EQ(errores.str(), "Tablas escritas en " + stemp + ".\n");
    // The trial's folder goes with the run.
    EXPECT_FALSE(std::filesystem::exists(RutaNativa(orden.carpetaDeLaTransferencia)));
    EXPECT_TRUE(std::filesystem::is_empty(RutaNativa(stemp)));
}

}  // namespace
}  // namespace ph::cli
