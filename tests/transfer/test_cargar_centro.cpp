// Both transfers take the centre file the same way: a missing one ends the run with the
// direction's own words, and a file that is not an ITACA centre file is refused with the
// same words in either direction, before anything is written.
#include "export/exportacion.h"
#include "import/importacion.h"

#include "apoyo/apoyo.h"
#include "apoyo/tablas_prueba.h"
#include "common/xml.h"
#include "transfer/cargar_centro.h"
#include "transfer/centro.h"

#include <gtest/gtest.h>

#include <optional>
#include <regex>
#include <set>

#include <ostream>
#include <string>
#include <tuple>
#include <vector>

using namespace ph;
using namespace ph::prueba;

namespace {

enum class Sentido { Importacion, Exportacion };
void PrintTo(Sentido s, std::ostream* os) { *os << (s == Sentido::Importacion ? "Importacion" : "Exportacion"); }

struct CasoCarga {
    const char* nombre;
    bool existe;            // whether the centre file is written at all
    std::string contenido;  // its bytes
    TipoError tipo;
    // The message of each direction; "@" stands for the centre file's path.
    std::string importacion;
    std::string exportacion;
    friend void PrintTo(const CasoCarga& c, std::ostream* os) { *os << c.nombre; }
};

std::string ConRuta(std::string mensaje, const std::string& ruta) {
    if (const size_t i = mensaje.find('@'); i != std::string::npos) mensaje.replace(i, 1, ruta);
    return mensaje;
}

class CargaDelCentro : public ::testing::TestWithParam<std::tuple<CasoCarga, Sentido>> {};

TEST_P(CargaDelCentro, TerminaConElMensajeDeCadaSentidoSinEscribirNada) {
    const auto& [c, sentido] = GetParam();
    CarpetaTemporal stemp, itaca;
    const std::string centro = itaca / "centro.xml";
    if (c.existe) EscribirArchivo(centro, c.contenido);
    EstadoVentana estado;
    estado.filenameXML = centro;
    DialogosGuion d;

    ResultadoTransferencia r;
    std::string esperado;
    if (sentido == Sentido::Importacion) {
        r = ImportarDeItaca(estado, stemp.ruta(), d);
        esperado = ConRuta(c.importacion, centro);
    } else {
        EscribirSoluc(stemp / "SOLUC.DBF", {});
        r = ExportarAItaca(estado, stemp.ruta(), d);
        esperado = ConRuta(c.exportacion, centro);
    }

    EXPECT_FALSE(r.completada);
    EXPECT_EQ(r.tipo, c.tipo);
    EXPECT_EQ(r.mensaje, esperado);
    EXPECT_EQ(d.mensajes, std::vector<std::string>{esperado});
    EXPECT_EQ(d.plantillasPedidas, 0);
    const std::vector<std::string> antes =
        sentido == Sentido::Exportacion ? std::vector<std::string>{"SOLUC.DBF"} : std::vector<std::string>{};
    EXPECT_EQ(ArchivosDe(stemp.ruta()), antes);
    const std::vector<std::string> centroSolo =
        c.existe ? std::vector<std::string>{"centro.xml"} : std::vector<std::string>{};
    EXPECT_EQ(ArchivosDe(itaca.ruta()), centroSolo);
}

const std::string kNoEsXml =
    "El archivo «@» no es un archivo XML válido: error de XML en la línea 1, columna 1: el archivo está vacío o "
    "no tiene ninguna etiqueta";
const std::string kOtraRaiz = "El archivo «@» no es un archivo de centro de ITACA: su elemento raíz no es «centro».";

INSTANTIATE_TEST_SUITE_P(
    Casos, CargaDelCentro,
    ::testing::Combine(::testing::Values(CasoCarga{"NoExiste", false, "", TipoError::FaltaEntrada, "No existe archivo",
                                                   "No existe archivo XML o Solución."},
                                         CasoCarga{"TextoQueNoEsXml", true, "codigo;denominacion\n46000001;IES\n",
                                                   TipoError::EntradaRechazada, kNoEsXml, kNoEsXml},
                                         CasoCarga{"OtraRaiz", true,
                                                   "<?xml version=\"1.0\"?>\n<escuela codigo=\"1\"/>\n",
                                                   TipoError::EntradaRechazada, kOtraRaiz, kOtraRaiz}),
                       ::testing::Values(Sentido::Importacion, Sentido::Exportacion)),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).nombre) +
               (std::get<1>(info.param) == Sentido::Importacion ? "_Importacion" : "_Exportacion");
    });

// A centre file the caller has already loaded is refused as one loaded by the export.
TEST(CargaDelCentro, UnDocumentoYaCargadoQueNoEsDeCentroSeRechaza) {
    CarpetaTemporal stemp, itaca;
    const std::string centro = itaca / "centro.xml";
    EscribirArchivo(centro, "<?xml version=\"1.0\"?>\n<horarios/>\n");
    EscribirSoluc(stemp / "SOLUC.DBF", {});
    DocumentoXml cargado;
    ASSERT_TRUE(cargado.Cargar(centro));
    EstadoVentana estado;
    estado.filenameXML = centro;
    DialogosGuion d;

    const ResultadoTransferencia r = ExportarAItaca(estado, stemp.ruta(), d, &cargado);

    EXPECT_EQ(r.tipo, TipoError::EntradaRechazada);
    EXPECT_EQ(r.mensaje,
              "El archivo «" + centro + "» no es un archivo de centro de ITACA: su elemento raíz no es «centro».");
    EXPECT_EQ(ArchivosDe(stemp.ruta()), std::vector<std::string>{"SOLUC.DBF"});
    EXPECT_EQ(ArchivosDe(itaca.ruta()), std::vector<std::string>{"centro.xml"});
}

// The centre file is loaded with the sections the transfers read, and only those: each
// path of kRutasLeidas finds its element, a section no transfer reads finds nothing.
TEST(CargaDelCentro, GuardaLasSeccionesQueLeenLasTransferencias) {
    CarpetaTemporal itaca;
    const std::string centro = itaca / "centro.xml";
    std::string xml = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<centro codigo=\"46000001\">\n";
    xml += "  <alumnos><alumno nia=\"1\"/></alumnos>\n";
    for (const std::string ruta : centro::kRutasLeidas) {
        // "/centro/seccion/elemento": <seccion><elemento n="1"/></seccion>
        const size_t a = ruta.find('/', 1), b = ruta.rfind('/');
        xml += "  <" + ruta.substr(a + 1, b - a - 1) + "><" + ruta.substr(b + 1) + " n=\"1\"/></" +
               ruta.substr(a + 1, b - a - 1) + ">\n";
    }
    xml += "  <matriculas><matricula alumno=\"1\"/></matriculas>\n</centro>\n";
    EscribirArchivo(centro, xml);

    DocumentoXml doc;
    ASSERT_EQ(RechazoDeCentro(doc, centro), std::nullopt);
    for (const char* ruta : centro::kRutasLeidas) EXPECT_EQ(doc.Seleccionar(ruta).size(), 1u) << ruta;
    EXPECT_TRUE(doc.Seleccionar("/centro/alumnos/alumno").empty());
    EXPECT_TRUE(doc.Seleccionar("/centro/matriculas/matricula").empty());
    EXPECT_EQ(doc.Raiz().Atributo("codigo"), "46000001");
}

// Every section path that transfer/centro.h names is among those loaded: a path added
// there without being listed would find nothing in a real file.
TEST(CargaDelCentro, CadaRutaDeSeccionDelVocabularioSeCarga) {
    const std::string cabecera = LeerArchivo(Unir(Unir(PH_FUENTES, "transfer"), "centro.h"));
    ASSERT_FALSE(cabecera.empty());
    const std::regex ruta(R"re(= "(/centro/[^"]+)")re");
    std::set<std::string> declaradas, cargadas;
    for (auto it = std::sregex_iterator(cabecera.begin(), cabecera.end(), ruta); it != std::sregex_iterator(); ++it)
        declaradas.insert((*it)[1]);
    for (const char* r : centro::kRutasLeidas) cargadas.insert(r);
    EXPECT_GE(declaradas.size(), 12u);
    EXPECT_EQ(declaradas, cargadas);
}

}  // namespace
