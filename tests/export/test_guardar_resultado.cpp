// The schedule file writer: what the file holds, checked with xmllint and read back by
// Python's own XML parser; where it goes; and a save that fails.
#include "export/guardar_resultado.h"

#include "apoyo/apoyo.h"
#include "apoyo/captura_error.h"
#include "apoyo/en_linux.h"
#include "common/error.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <memory>
#ifndef _WIN32
#include <sys/resource.h>
#endif

using namespace ph;
using ph::prueba::ArchivoRetenido;
using ph::prueba::ArchivosDe;
using ph::prueba::CapturaError;
using ph::prueba::CarpetaTemporal;
using ph::prueba::ComprobarEstructura;
using ph::prueba::ComprobarEstructuraContiene;
using ph::prueba::EscribirArchivo;
using ph::prueba::LeerArchivo;
using ph::prueba::Retencion;

namespace {

// Builds the path PH_DATOS/xml/<nombre> with two Unir calls; fixtures are only read, and Centro
// copies them before any save.
std::string Fixture(const std::string& nombre) { return Unir(Unir(PH_DATOS, "xml"), nombre); }

// Positional centre values; the first test shows they come out as the codigo, denominacion, curso,
// fecha_exportacion and version attributes, in that order, and the accented name exercises
// non-ASCII text.
const DatosCentro kDatos{"46000001", "IES Martínez", "2015", "09/12/2015 10:11:12", "3.1"};

// Only sesion, docente and aula vary; the attribute order in the second test shows the fixed
// values fill plantilla, dia_semana, hora_desde, hora_hasta, grupo, ensenanza, curso and
// contenido, and idioma, never set here, comes out as an empty attribute.
EntradaHorarioGrupo Grupo(const std::string& sesion, const std::string& docente, const std::string& aula) {
    return {"P1", "L", sesion, "08:00", "08:55", "1ESO-A", "ESO", "1ESO", "MAT", docente, aula};
}

// The fixed values land as plantilla, dia_semana, hora_desde, hora_hasta, docente, ensenanza and
// ocupacion; only sesion_orden changes between calls.
EntradaHorarioOcupacion Ocupacion(const std::string& sesion) {
    return {"P1", "X", sesion, "10:00", "10:55", "11111111A", "ESO", "GUARD"};
}

void ComprobarXmllint(const std::string& ruta) { ph::prueba::ComprobarXmlBienFormado(ruta); }

// A centre file copied into a temporary folder under the given name, and loaded.
struct Centro {
    // Must stay declared before ruta: members are initialised in declaration order, and ruta's
    // initialiser uses carpeta / nombre.
    CarpetaTemporal carpeta;
    std::string ruta;
    std::string original;
    DocumentoXml doc;

    // Keeps the copied text in original so each test can check afterwards that the centre file is
    // byte-for-byte unchanged; a failed load is reported but does not stop the test.
    Centro(const std::string& fixture, const std::string& nombre = "centro.xml") : ruta(carpeta / nombre) {
        original = LeerArchivo(Fixture(fixture));
        EscribirArchivo(ruta, original);
        EXPECT_TRUE(doc.Cargar(ruta)) << doc.MotivoFallo();
    }
    // Output sits beside the centre file, named with "ResultadoSesionix" before the centre's name,
    // e.g. centro.xml gives ResultadoSesionixcentro.xml.
    std::string Salida() const { return carpeta / ("ResultadoSesionix" + NombreDe(ruta)); }
};

}  // namespace

// With no entries the whole output is compared byte for byte: declaration, root attributes, both
// sections as empty elements, no whitespace between elements and one trailing newline.
TEST(GuardarResultado, SinEntradasQuedanLaRaizYLasDosSeccionesVacias) {
    Centro c("centro_utf8.xml");
    GuardarResultado(c.doc, kDatos, {}, {}, c.ruta);
    EXPECT_EQ(LeerArchivo(c.Salida()),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<centro codigo=\"46000001\" denominacion=\"IES Martínez\" curso=\"2015\" "
              "fecha_exportacion=\"09/12/2015 10:11:12\" version=\"3.1\">"
              "<horarios_grupo/><horarios_ocupaciones/></centro>\n");
    ComprobarXmllint(c.Salida());
    // Also the check that the save never touches its input.
    EXPECT_EQ(LeerArchivo(c.ruta), c.original) << "the centre file is never written";
}

// Empty values are written as empty attributes rather than dropped, and entries keep the order
// given: sesion "10" stays after "2" instead of being sorted as text.
TEST(GuardarResultado, CadaEntradaLlevaTodosSusAtributosEnSuOrden) {
    Centro c("centro_utf8.xml");
    DatosCentro datos = kDatos;
    // An empty version must still yield version="" on the root.
    datos.version = "";
    std::vector<EntradaHorarioGrupo> grupos{Grupo("1", "11111111A", "A12"), Grupo("2", "", ""),
                                            Grupo("10", "22222222B", "LAB")};
    // Blanked so the check can see that an empty field keeps its place among the attributes.
    grupos[1].dia_semana = "";
    std::vector<EntradaHorarioOcupacion> ocupaciones{Ocupacion("3"), Ocupacion("4")};
    ocupaciones[1].ensenanza = "";
    GuardarResultado(c.doc, datos, grupos, ocupaciones, c.ruta);

    ComprobarXmllint(c.Salida());
    // ComprobarEstructura reads the file back through a parser, so the expected lines list one
    // element per line, indented by depth, with attributes in file order.
    ComprobarEstructura(
        c.Salida(),
        "centro codigo=\"46000001\" denominacion=\"IES Martínez\" curso=\"2015\" "
        "fecha_exportacion=\"09/12/2015 10:11:12\" version=\"\"\n"
        "  horarios_grupo\n"
        "    horario_grupo plantilla=\"P1\" dia_semana=\"L\" sesion_orden=\"1\" hora_desde=\"08:00\" "
        "hora_hasta=\"08:55\" grupo=\"1ESO-A\" ensenanza=\"ESO\" curso=\"1ESO\" contenido=\"MAT\" "
        "docente=\"11111111A\" aula=\"A12\" idioma=\"\"\n"
        "    horario_grupo plantilla=\"P1\" dia_semana=\"\" sesion_orden=\"2\" hora_desde=\"08:00\" "
        "hora_hasta=\"08:55\" grupo=\"1ESO-A\" ensenanza=\"ESO\" curso=\"1ESO\" contenido=\"MAT\" "
        "docente=\"\" aula=\"\" idioma=\"\"\n"
        "    horario_grupo plantilla=\"P1\" dia_semana=\"L\" sesion_orden=\"10\" hora_desde=\"08:00\" "
        "hora_hasta=\"08:55\" grupo=\"1ESO-A\" ensenanza=\"ESO\" curso=\"1ESO\" contenido=\"MAT\" "
        "docente=\"22222222B\" aula=\"LAB\" idioma=\"\"\n"
        "  horarios_ocupaciones\n"
        "    horario_ocupacion plantilla=\"P1\" dia_semana=\"X\" sesion_orden=\"3\" hora_desde=\"10:00\" "
        "hora_hasta=\"10:55\" docente=\"11111111A\" ensenanza=\"ESO\" ocupacion=\"GUARD\"\n"
        "    horario_ocupacion plantilla=\"P1\" dia_semana=\"X\" sesion_orden=\"4\" hora_desde=\"10:00\" "
        "hora_hasta=\"10:55\" docente=\"11111111A\" ensenanza=\"\" ocupacion=\"GUARD\"\n");
}

// Quotes, ampersands and angle brackets in any value must be escaped for xmllint to accept the
// file; because the structure is read back parsed, the expected values are the plain originals.
TEST(GuardarResultado, LosValoresSeEscapanYLosAcentosVuelvenIguales) {
    Centro c("centro_utf8.xml");
    DatosCentro datos = kDatos;
    datos.denominacion = "Col·legi \"Sant Josep\" & <Maristes>";
    EntradaHorarioGrupo g = Grupo("1", "11111111A", "A&B");
    g.contenido = "Matemàtiques";
    g.grupo = "1º<A>";
    GuardarResultado(c.doc, datos, {g}, {}, c.ruta);

    // The expected strings quote inner quotes with backslashes, the form the structure listing
    // uses.
    ComprobarXmllint(c.Salida());
    // No "TEXTO" line: no text added between the elements.
    ComprobarEstructuraContiene(c.Salida(),
                                {"denominacion=\"Col·legi \\\"Sant Josep\\\" & <Maristes>\"", "grupo=\"1º<A>\"",
                                 "contenido=\"Matemàtiques\"", "aula=\"A&B\""},
                                {"TEXTO"});
}

// The output takes the encoding of the loaded centre, and its leading comment is carried over; the
// curly apostrophe cannot be a single ISO-8859-1 byte, yet the parser must still read it back
// unchanged.
TEST(GuardarResultado, UnCentroIso88591DaUnArchivoIso88591) {
    Centro c("centro_iso88591.xml");
    DatosCentro datos = kDatos;
    datos.denominacion = "Col·legi Públic L’Alcúdia";  // ’ is not in ISO-8859-1
    EntradaHorarioGrupo g = Grupo("1", "11111111A", "A12");
    g.contenido = "Educació Física";
    GuardarResultado(c.doc, datos, {g}, {}, c.ruta);

    const std::string bytes = LeerArchivo(c.Salida());
    // rfind with position 0 works as a starts-with test: it matches only at the start of the file.
    EXPECT_EQ(bytes.rfind("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<!-- Exportaci\xF3n de ITACA -->\n", 0), 0u)
        << bytes;
    // The byte search stops at the "L" just before the apostrophe, whose written form is left to
    // the writer.
    EXPECT_NE(bytes.find("Col\xB7legi P\xFA\x62lic L"), std::string::npos) << bytes;
    EXPECT_NE(bytes.find("Educaci\xF3 F\xEDsica"), std::string::npos) << bytes;
    EXPECT_EQ(bytes.find("\xC3"), std::string::npos) << "UTF-8 bytes in an ISO-8859-1 file";
    ComprobarXmllint(c.Salida());
    ComprobarEstructuraContiene(c.Salida(),
                                {"denominacion=\"Col·legi Públic L’Alcúdia\"", "contenido=\"Educació Física\""});
}

// Everything outside the old root (processing instruction and comments) is kept ahead of the new
// root, while the old root's children are not carried into the output.
TEST(GuardarResultado, QuedaLoQueHabiaFueraDeLaRaizYNadaDeSusSecciones) {
    Centro c("secciones.xml");
    GuardarResultado(c.doc, kDatos, {}, {Ocupacion("1")}, c.ruta);
    const std::string bytes = LeerArchivo(c.Salida());
    EXPECT_EQ(bytes.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<?itaca version=\"2\"?>\n"
                          "<!-- primera parte -->\n<!-- despues de la raiz -->\n<centro ",
                          0),
              0u)
        << bytes;
    // Section names and a code from the old centre file that must not survive in the output.
    for (const char* viejo : {"docentes", "aulas", "grupos", "contenidos", "D1"})
        EXPECT_EQ(bytes.find(viejo), std::string::npos) << viejo;
    ComprobarXmllint(c.Salida());
}

// A centre file that already carries the prefix gets it again, so the chosen file is never the one
// overwritten.
TEST(GuardarResultado, UnResultadoAnteriorElegidoComoCentroDaOtroNombre) {
    Centro c("centro_utf8.xml", "ResultadoSesionixcentro.xml");
    GuardarResultado(c.doc, kDatos, {Grupo("1", "", "")}, {}, c.ruta);
    EXPECT_EQ(ArchivosDe(c.carpeta.ruta()), (std::vector<std::string>{"ResultadoSesionixResultadoSesionixcentro.xml",
                                                                      "ResultadoSesionixcentro.xml"}));
    EXPECT_EQ(LeerArchivo(c.ruta), c.original);
    ComprobarXmllint(c.carpeta / "ResultadoSesionixResultadoSesionixcentro.xml");
}

// An existing result is replaced in place, and no backup or temporary file is left beside it.
TEST(GuardarResultado, ReemplazaUnResultadoAnterior) {
    Centro c("centro_utf8.xml");
    EscribirArchivo(c.Salida(), "resultado anterior");
    GuardarResultado(c.doc, kDatos, {}, {}, c.ruta);
    EXPECT_NE(LeerArchivo(c.Salida()).find("<horarios_grupo/><horarios_ocupaciones/>"), std::string::npos);
    EXPECT_EQ(ArchivosDe(c.carpeta.ruta()), (std::vector<std::string>{"ResultadoSesionixcentro.xml", "centro.xml"}));
}

// A write that fails half-way (the file-size limit stands in for a full disk; it also
// stops root, for whom file rights do not). Windows has no such limit: there another
// program holds the earlier file while the new one is saved, so it cannot be replaced.
TEST(GuardarResultado, UnGuardadoFallidoDejaIntactoElResultadoAnterior) {
    Centro c("centro_utf8.xml");
    // A known 100-byte earlier result, so any partial overwrite would show up.
    const std::string anterior(100, 'x');
    EscribirArchivo(c.Salida(), anterior);
    // 2000 lessons make the output far larger than the 4096-byte limit set below, so the write
    // fails part-way.
    std::vector<EntradaHorarioGrupo> grupos(2000, Grupo("1", "11111111A", "A12"));

#ifdef _WIN32
    auto otro = std::make_unique<ArchivoRetenido>(c.Salida(), Retencion::Exclusiva);
#else
    // Saved so the limit can be restored for later tests.
    struct rlimit antes;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &antes), 0);
    // By default SIGXFSZ ends the process; ignoring it makes a write past the limit fail with an
    // error instead.
    auto senal = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limite = antes;
    // Only the soft limit is lowered, so restoring it later needs no privilege.
    limite.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limite), 0);
#endif
    // A separate folder, so the captured stderr file does not show up in the listing of c.carpeta
    // checked at the end.
    CarpetaTemporal otra;
    CapturaError captura(otra / "stderr");
    std::string mensaje;
    // If nothing is thrown, mensaje stays empty and the check that it names the file fails.
    try {
        GuardarResultado(c.doc, kDatos, grupos, {}, c.ruta);
    } catch (const Error& e) {
        mensaje = e.what();
    }
#ifdef _WIN32
    // Released before the checks so the earlier result can be read.
    otro.reset();
#else
    // Restored before any file is read or written by the checks.
    setrlimit(RLIMIT_FSIZE, &antes);
    std::signal(SIGXFSZ, senal);
#endif
    EXPECT_EQ(captura.Terminar(), "") << "libxml2 printed its errors";

    // Both the error text and the earlier result's bytes are checked: the failure must be reported
    // and must not damage the old file.
    EXPECT_NE(mensaje.find(c.Salida()), std::string::npos) << "no error naming the file: " << mensaje;
    EXPECT_EQ(LeerArchivo(c.Salida()), anterior);
    EXPECT_EQ(LeerArchivo(c.ruta), c.original);
    // Exactly two files: any temporary file from the failed save would appear here.
    EXPECT_EQ(ArchivosDe(c.carpeta.ruta()), (std::vector<std::string>{"ResultadoSesionixcentro.xml", "centro.xml"}))
        << "a temporary file was left";
}

// A directory at the output path makes the save fail; the error must name the path, and nothing
// new may appear in the folder.
TEST(GuardarResultado, UnaCarpetaEnElLugarDelResultadoDaUnErrorConSuNombre) {
    Centro c("centro_utf8.xml");
    std::filesystem::create_directory(RutaNativa(c.Salida()));
    try {
        GuardarResultado(c.doc, kDatos, {}, {}, c.ruta);
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_NE(std::string(e.what()).find(c.Salida()), std::string::npos) << e.what();
    }
    EXPECT_EQ(ArchivosDe(c.carpeta.ruta()), (std::vector<std::string>{"ResultadoSesionixcentro.xml", "centro.xml"}));
    EXPECT_EQ(LeerArchivo(c.ruta), c.original);
}
