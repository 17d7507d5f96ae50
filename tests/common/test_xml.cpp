// The XML document engine: encodings in and out, safe loading, selection, editing and
// atomic saving.
#include "common/xml.h"

#include "apoyo/apoyo.h"
#include "apoyo/captura_error.h"
#include "apoyo/en_linux.h"
#include "apoyo/textos.h"
#include "common/error.h"

#include <gtest/gtest.h>
#include <libxml/tree.h>

#include <ostream>

#include <cctype>
#include <filesystem>
#include <optional>
#include <sys/stat.h>

using namespace ph;
using ph::prueba::CapturaError;
using ph::prueba::CarpetaTemporal;
using ph::prueba::Comprobacion;
using ph::prueba::ComprobarEnLinux;
using ph::prueba::ComprobarXmlBienFormado;
using ph::prueba::Ejecutar;
using ph::prueba::EscribirArchivo;
using ph::prueba::kHerramientasLinux;
using ph::prueba::kPython;
using ph::prueba::LeerArchivo;
using ph::prueba::Reemplazar;

namespace {

// Full path of a test data file in the xml folder under PH_DATOS.
std::string Fixture(const std::string& nombre) { return Unir(Unir(PH_DATOS, "xml"), nombre); }

// The exact bytes of a data file, used as the expected result of saving it unchanged.
std::string Contenido(const std::string& nombre) { return LeerArchivo(Fixture(nombre)); }

// One value of the named attribute per node, in the order given; a node lacking it contributes an
// empty string.
std::vector<std::string> Valores(const std::vector<NodoXml>& nodos, const char* atributo) {
    std::vector<std::string> r;
    for (const NodoXml& n : nodos) r.push_back(n.Atributo(atributo));
    return r;
}

// A file is written whole through a hidden temporary file beside it: a dot, the file's
// name, a dot and six letters or digits (".ResultadoSesionixcentro.xml.a1B2c3").
bool QuedaTemporal(const std::string& carpeta) {
    // Scans only the folder's own entries, not subfolders, converting each name through
    // TextoDeRuta to compare it as a string.
    for (const auto& e : std::filesystem::directory_iterator(RutaNativa(carpeta))) {
        const std::string n = TextoDeRuta(e.path().filename());
        // Rejects names shorter than a dot, one character, a dot and six characters (9 in all),
        // and names with no dot seven from the end. ".a.xml.b1C2d3" passes this test.
        if (n.size() < 9 || n[0] != '.' || n[n.size() - 7] != '.') continue;
        bool sufijo = true;
        // isalnum is given an unsigned char value, because a byte of a UTF-8 name held in a signed
        // char would be negative and outside its range.
        for (size_t i = n.size() - 6; i < n.size(); ++i)
            sufijo = sufijo && std::isalnum(static_cast<unsigned char>(n[i]));
        if (sufijo) return true;
    }
    return false;
}

}  // namespace

// ------------------------------------------------------------------- encodings

struct ValorEsperado {
    // A path for Seleccionar, which match by position, the attribute name, and the UTF-8 value
    // that attribute must read as.
    const char* ruta;
    size_t indice;
    const char* atributo;
    std::string valor;
};

// archivo names the fixture to load; valores are checked after loading, before saving.
struct CasoCodificacion {
    const char* archivo;
    std::vector<ValorEsperado> valores;
    // What saving the document unchanged must give, byte for byte.
    std::string guardado;
};
// Prints a case by its fixture name so a failure says which encoding broke.
void PrintTo(const CasoCodificacion& c, std::ostream* os) { *os << c.archivo; }

// Every encoding fixture holds the same tree. Only the centre's denominacion and the second
// contenido's nombre_val differ between files, so those two are passed in and the rest must read
// identically in UTF-8.
std::vector<ValorEsperado> ValoresCentro(const std::string& denominacion, const std::string& matematicas) {
    return {
        {"/centro", 0, "denominacion", denominacion},
        {"/centro/docentes/docente", 0, "apellido1", "Martínez"},
        {"/centro/docentes/docente", 0, "apellido2", "Pérez"},
        {"/centro/docentes/docente", 0, "nombre", "Àngel"},
        {"/centro/docentes/docente", 1, "apellido1", "Ñúñez"},
        {"/centro/docentes/docente", 1, "nombre", "Begoña"},
        {"/centro/contenidos/contenido", 0, "nombre_val", "Educació Física"},
        {"/centro/contenidos/contenido", 0, "nombre_cas", "Educación Física"},
        {"/centro/contenidos/contenido", 1, "nombre_val", matematicas},
    };
}

// The Windows-1252 file without declaration holds the tree of centro_utf8.xml with two
// other names; saved, it is that file with those names.
std::string GuardadoSinDeclaracion() {
    std::string t = Contenido("centro_utf8.xml");
    t = Reemplazar(t, "Col·legi Públic", "IES L’Alcúdia –");
    // The closing quote is part of the pattern, so only the attribute value that ends in
    // Matemàtiques gets the extra suffix.
    return Reemplazar(t, "Matemàtiques\"", "Matemàtiques €\"");
}

class Codificaciones : public ::testing::TestWithParam<CasoCodificacion> {};

TEST_P(Codificaciones, SeLeenEnUtf8YSeGuardanComoVinieron) {
    const CasoCodificacion& c = GetParam();
    DocumentoXml doc;
    // MotivoFallo gives the reason text when a load fails.
    ASSERT_TRUE(doc.Cargar(Fixture(c.archivo))) << doc.MotivoFallo();
    for (const ValorEsperado& v : c.valores) {
        std::vector<NodoXml> nodos = doc.Seleccionar(v.ruta);
        ASSERT_GT(nodos.size(), v.indice) << v.ruta;
        EXPECT_EQ(nodos[v.indice].Atributo(v.atributo), v.valor) << v.ruta << " " << v.atributo;
    }
    CarpetaTemporal tmp;
    // Saving the unchanged document must give back the fixture's own bytes for the three declared
    // files, and the converted UTF-8 text for the one without a declaration.
    doc.Guardar(tmp / "copia.xml");
    EXPECT_EQ(LeerArchivo(tmp / "copia.xml"), c.guardado);
    // The copy must also still be well-formed XML, not just match the expected bytes.
    ComprobarXmlBienFormado(tmp / "copia.xml");
}

// No name generator is given, so gtest numbers these cases; PrintTo still shows the fixture name
// in failures.
INSTANTIATE_TEST_SUITE_P(
    Centro, Codificaciones,
    ::testing::Values(CasoCodificacion{"centro_iso88591.xml", ValoresCentro("Col·legi Públic Martínez", "Matemàtiques"),
                                       Contenido("centro_iso88591.xml")},
                      CasoCodificacion{"centro_windows1252.xml",
                                       ValoresCentro("IES L’Alcúdia – Martínez", "Matemàtiques €"),
                                       Contenido("centro_windows1252.xml")},
                      CasoCodificacion{"centro_utf8.xml", ValoresCentro("Col·legi Públic Martínez", "Matemàtiques"),
                                       Contenido("centro_utf8.xml")},
                      // Without a declaration and not UTF-8: read as Windows-1252, written back as
                      // UTF-8 that says so.
                      CasoCodificacion{"centro_sin_declaracion_1252.xml",
                                       ValoresCentro("IES L’Alcúdia – Martínez", "Matemàtiques €"),
                                       GuardadoSinDeclaracion()}));

TEST(DocumentoXml, UnIso88591GuardaLosAcentosEnSusBytes) {
    DocumentoXml doc;
    ASSERT_TRUE(doc.Cargar(Fixture("centro_iso88591.xml")));
    CarpetaTemporal tmp;
    doc.Guardar(tmp / "copia.xml");
    const std::string bytes = LeerArchivo(tmp / "copia.xml");
    // rfind at position 0 checks that the declaration opens the file, not merely that it appears
    // somewhere in it.
    EXPECT_EQ(bytes.rfind("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>", 0), 0u);
    // Each accented letter must appear as its single ISO-8859-1 byte in the saved text.
    for (const char* trozo :
         {"Mart\xEDnez", "P\xE9rez", "\xD1\xFA\xF1\x65z", "Educaci\xF3 F\xEDsica", "Matem\xE0tiques"})
        EXPECT_NE(bytes.find(trozo), std::string::npos) << trozo;
    EXPECT_EQ(bytes.find("\xC3"), std::string::npos) << "UTF-8 bytes in an ISO-8859-1 file";
}

// ------------------------------------------------------------------- safe loading

struct CasoExterno {
    const char* nombre;
    // nombre names the case; xml is the document text before the folder is substituted in.
    std::string xml;  // "@" stands for the folder of the secret files
};
void PrintTo(const CasoExterno& c, std::ostream* os) { *os << c.nombre; }

class EntidadesExternas : public ::testing::TestWithParam<CasoExterno> {};

// Every case points an external entity, a parameter entity, an external DTD or an XInclude at
// files in the temporary folder. Loading may fail with a reason or succeed. The marker text must
// reach neither the root's codigo attribute nor the saved copy.
TEST_P(EntidadesExternas, NoLeenArchivosLocales) {
    const std::string secreto = "CONTENIDO-SECRETO-8231";
    CarpetaTemporal tmp;
    EscribirArchivo(tmp / "secreto.txt", secreto);
    // The DTD both gives centro a default codigo and defines entity e as the marker. That covers
    // the case that only uses the parameter entity and the case that only names the DTD.
    EscribirArchivo(tmp / "secreto.dtd",
                    "<!ATTLIST centro codigo CDATA \"" + secreto + "\">\n<!ENTITY e \"" + secreto + "\">\n");
    std::string xml = GetParam().xml;
    const std::string uri = "file://@";
    for (size_t p; (p = xml.find(uri)) != std::string::npos;)
        xml.replace(p, uri.size(), ph::prueba::UriDeArchivo(tmp.ruta()));
    for (size_t p; (p = xml.find('@')) != std::string::npos;) xml.replace(p, 1, tmp.ruta());
    EscribirArchivo(tmp / "centro.xml", xml);

    DocumentoXml doc;
    // Either outcome passes, provided nothing from the files was pulled into the tree or the copy.
    if (doc.Cargar(tmp / "centro.xml")) {
        EXPECT_EQ(doc.Raiz().Atributo("codigo").find(secreto), std::string::npos);
        doc.Guardar(tmp / "copia.xml");
        EXPECT_EQ(LeerArchivo(tmp / "copia.xml").find(secreto), std::string::npos);
    } else {
        EXPECT_FALSE(doc.MotivoFallo().empty());
    }
}

// The lambda makes each case's nombre its test name.
INSTANTIATE_TEST_SUITE_P(
    Casos, EntidadesExternas,
    ::testing::Values(CasoExterno{"RutaEnContenido",
                                  "<!DOCTYPE centro [<!ENTITY s SYSTEM \"@/secreto.txt\">]>\n"
                                  "<centro codigo=\"1\">&s;</centro>"},
                      CasoExterno{"UrlEnContenido",
                                  "<!DOCTYPE centro [<!ENTITY s SYSTEM \"file://@/secreto.txt\">]>\n"
                                  "<centro codigo=\"1\"><a>&s;</a></centro>"},
                      CasoExterno{"EnAtributo",
                                  "<!DOCTYPE centro [<!ENTITY s SYSTEM \"@/secreto.txt\">]>\n"
                                  "<centro codigo=\"&s;\"/>"},
                      CasoExterno{"EntidadDeParametro",
                                  "<!DOCTYPE centro [<!ENTITY % p SYSTEM \"@/secreto.dtd\"> %p;]>\n"
                                  "<centro codigo=\"&e;\"/>"},
                      CasoExterno{"DtdExternaConValorPorDefecto",
                                  "<!DOCTYPE centro SYSTEM \"@/secreto.dtd\">\n<centro/>"},
                      CasoExterno{"XInclude",
                                  "<centro codigo=\"1\" xmlns:xi=\"http://www.w3.org/2001/XInclude\">"
                                  "<xi:include href=\"@/secreto.txt\" parse=\"text\"/></centro>"}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(DocumentoXml, LaExpansionDeEntidadesQueCreceSinMedidaSeRechaza) {
    CarpetaTemporal tmp;
    // Quadratic blow-up: one entity of 100 000 characters used 100 000 times.
    EscribirArchivo(
        tmp / "cuadratica.xml", "<!DOCTYPE centro [<!ENTITY a \"" + std::string(100000, 'A') +
                                    "\">]>\n<centro codigo=\"" +
                                    [] {
                                        // Builds 100 000 references to a; expanded, they would put
                                        // 10 000 000 000 characters into one attribute.
                                        std::string r;
                                        for (int i = 0; i < 100000; ++i) r += "&a;";
                                        return r;
                                    }() +
                                    "\"/>");
    // Two fixtures with nested expansion plus the quadratic file. Each must be refused with a
    // reason and leave nothing selectable.
    for (const std::string& ruta :
         {Fixture("risas_atributo.xml"), Fixture("risas_contenido.xml"), tmp / "cuadratica.xml"}) {
        DocumentoXml doc;
        EXPECT_FALSE(doc.Cargar(ruta)) << ruta;
        EXPECT_FALSE(doc.MotivoFallo().empty()) << ruta;
        EXPECT_TRUE(doc.Seleccionar("/centro").empty()) << ruta;
    }
}

TEST(DocumentoXml, LasEntidadesInternasYLasReferenciasSeResuelvenEnLosAtributos) {
    DocumentoXml doc;
    ASSERT_TRUE(doc.Cargar(Fixture("entidades_internas.xml"))) << doc.MotivoFallo();
    // Internal entities and character references are expanded in the attribute value as read.
    EXPECT_EQ(doc.Raiz().Atributo("codigo"), "x[Martínez & Hijos]y<");
    EXPECT_EQ(doc.Raiz().Atributo("denominacion"), "Café \"Central\"");
}

struct CasoFallo {
    // nombre names the case, ruta is the file to load and motivo is a fragment that must appear in
    // the reason.
    const char* nombre;
    std::string ruta;
    const char* motivo;  // a piece of the reason given
};
void PrintTo(const CasoFallo& c, std::ostream* os) { *os << c.nombre; }

class ArchivosQueNoCargan : public ::testing::TestWithParam<CasoFallo> {};

TEST_P(ArchivosQueNoCargan, DejanElDocumentoVacioYDicenPorQue) {
    const CasoFallo& c = GetParam();
    DocumentoXml doc;
    // Loading a good file first shows that the failed load clears an earlier tree, not just an
    // empty document.
    ASSERT_TRUE(doc.Cargar(Fixture("centro_utf8.xml")));  // a failed load also empties a loaded one
    CarpetaTemporal tmp;
    // Standard error is collected in the stderr file during the failed load, and Terminar gives
    // back what was written. It must be empty, so libxml2's own messages do not reach the console.
    CapturaError captura(tmp / "stderr");
    EXPECT_FALSE(doc.Cargar(c.ruta));
    EXPECT_EQ(captura.Terminar(), "") << "libxml2 printed its errors";
    EXPECT_NE(doc.MotivoFallo().find(c.motivo), std::string::npos) << doc.MotivoFallo();
    // After a failure there is no root, every selection yields nothing, and SeleccionarUno gives
    // an invalid node.
    EXPECT_FALSE(doc.Raiz().Valido());
    EXPECT_TRUE(doc.Seleccionar("/centro").empty());
    EXPECT_TRUE(doc.Seleccionar("/centro/docentes/docente").empty());
    EXPECT_FALSE(doc.SeleccionarUno("/centro").Valido());
}

// Parse errors are matched by their line number; a missing file and a folder are matched by
// wording. The empty file is only required to name a line.
INSTANTIATE_TEST_SUITE_P(Casos, ArchivosQueNoCargan,
                         ::testing::Values(CasoFallo{"NoEsXml", Fixture("no_es_xml.xml"), "línea 1"},
                                           CasoFallo{"MalFormado", Fixture("mal_formado.xml"), "línea 5"},
                                           CasoFallo{"Vacio", Fixture("vacio.xml"), "línea"},
                                           CasoFallo{"NoExiste", Fixture("no_existe.xml"), "no existe"},
                                           CasoFallo{"EsUnaCarpeta", Unir(PH_DATOS, "xml"), "carpeta"}),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST(DocumentoXml, UnaDeclaracionUtf8ConBytesDeOtraCodificacionNoSeAdivina) {
    CarpetaTemporal tmp;
    // The declaration says UTF-8 but the value holds a byte that is not valid UTF-8.
    EscribirArchivo(tmp / "c.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<centro codigo=\"Mart\xEDnez\"/>");
    DocumentoXml doc;
    EXPECT_FALSE(doc.Cargar(tmp / "c.xml"));
    EXPECT_NE(doc.MotivoFallo().find("línea 2"), std::string::npos) << doc.MotivoFallo();
}

// ------------------------------------------------------------------- selection

struct CasoSeleccion {
    // ruta is the selection path; documentos lists the documento attribute of each node expected,
    // in document order.
    const char* ruta;
    std::vector<std::string> documentos;  // the documento attribute of what is found, in order
};
void PrintTo(const CasoSeleccion& c, std::ostream* os) { *os << c.ruta; }

class Seleccion : public ::testing::TestWithParam<CasoSeleccion> {};

// Seleccionar and SeleccionarUno must agree: the single selection is the first of the list, or an
// invalid node when the list is empty.
TEST_P(Seleccion, HallaLosElementosEnOrdenDelDocumento) {
    DocumentoXml doc;
    ASSERT_TRUE(doc.Cargar(Fixture("secciones.xml"))) << doc.MotivoFallo();
    const CasoSeleccion& c = GetParam();
    EXPECT_EQ(Valores(doc.Seleccionar(c.ruta), "documento"), c.documentos) << c.ruta;
    NodoXml primero = doc.SeleccionarUno(c.ruta);
    EXPECT_EQ(primero.Valido(), !c.documentos.empty());
    if (primero.Valido()) {
        EXPECT_EQ(primero.Atributo("documento"), c.documentos.front());
    }
}

// Only absolute paths of plain element names joined by single slashes match, and case counts. A
// relative path, a trailing slash, a double slash, "/" alone and the empty string find nothing. A
// missing section and a present but empty one find nothing too.
INSTANTIATE_TEST_SUITE_P(
    Rutas, Seleccion,
    ::testing::Values(
        // Two sections of the same name: both, in document order; neither the nested
        // element, nor the one in another section, nor an element of another name.
        CasoSeleccion{"/centro/docentes/docente", {"D1", "D2", "D3"}},
        CasoSeleccion{"/centro/docentes/docente/docente", {"anidado"}},
        CasoSeleccion{"/centro/grupos/docentes/docente", {"fuera"}}, CasoSeleccion{"/centro/docentes/otro", {"X"}},
        CasoSeleccion{"/centro/contenidos/contenido", {}}, CasoSeleccion{"/centro/ocupaciones/ocupacion", {}},
        CasoSeleccion{"/centro/Docentes/docente", {}}, CasoSeleccion{"/docentes/docente", {}},
        CasoSeleccion{"centro/docentes/docente", {}}, CasoSeleccion{"/centro/docentes/docente/", {}},
        CasoSeleccion{"/centro//docente", {}}, CasoSeleccion{"/", {}}, CasoSeleccion{"", {}}));

TEST(DocumentoXml, UnaSeccionDeUnSoloElementoSeHalla) {
    DocumentoXml doc;
    ASSERT_TRUE(doc.Cargar(Fixture("secciones.xml")));
    std::vector<NodoXml> aulas = doc.Seleccionar("/centro/aulas/aula");
    ASSERT_EQ(aulas.size(), 1u);
    EXPECT_EQ(aulas[0].Atributo("codigo"), "A1");
    EXPECT_EQ(aulas[0].Nombre(), "aula");
    // A one-step path selects the root itself.
    EXPECT_EQ(doc.Seleccionar("/centro").size(), 1u);
}

TEST(DocumentoXml, UnAtributoQueFaltaSeLeeVacioYUnBlancoSeLeeComoEsta) {
    DocumentoXml doc;
    ASSERT_TRUE(doc.Cargar(Fixture("secciones.xml")));
    NodoXml d3 = doc.Seleccionar("/centro/docentes/docente").at(2);
    EXPECT_EQ(d3.Atributo("nombre"), "sin apellidos");
    // D3 has no apellido1 at all: TieneAtributo tells this apart from an empty value, which
    // Atributo cannot.
    EXPECT_FALSE(d3.TieneAtributo("apellido1"));
    EXPECT_EQ(d3.Atributo("apellido1"), "");
    NodoXml aula = doc.SeleccionarUno("/centro/aulas/aula");
    EXPECT_TRUE(aula.TieneAtributo("nombre"));
    // A value of one blank is returned as it is, not trimmed.
    EXPECT_EQ(aula.Atributo("nombre"), " ");
    // A default-constructed NodoXml reads any attribute as empty instead of failing.
    EXPECT_EQ(NodoXml().Atributo("codigo"), "");
}

TEST(DocumentoXml, VariosAtributosDeUnaPasadaSonLosDeUnoEnUno) {
    // Names in any order, one missing, one asked twice, one that only a prefixed attribute
    // has, a value made of an entity and text, an empty one.
    CarpetaTemporal tmp;
    EscribirArchivo(tmp / "c.xml",
                    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE centro [<!ENTITY e \"E\">]>\n"
                    "<centro xmlns:p=\"urn:x\"><l a=\"1\" p:b=\"no\" c=\" &e;x \" d=\"\" b2=\"2\" "
                    "p:a=\"no\"/></centro>\n");
    DocumentoXml doc;
    ASSERT_TRUE(doc.Cargar(tmp / "c.xml")) << doc.MotivoFallo();
    const NodoXml l = doc.SeleccionarUno("/centro/l");
    const char* const nombres[] = {"b2", "c", "falta", "a", "b", "d", "a"};
    // Only the first slot starts non-empty, so a slot the call left untouched would be caught
    // there.
    std::string valores[std::size(nombres)] = {"sucio"};
    // Fills valores[k] with the value of nombres[k] in a single call; the name asked twice gets
    // the same value both times.
    l.Atributos(nombres, valores, std::size(nombres));
    // b reads empty because only p:b exists, and a prefixed attribute does not answer to the bare
    // name. c keeps its blanks, with the entity expanded inside them.
    const std::string esperados[] = {"2", " Ex ", "", "1", "", "", "1"};
    for (size_t k = 0; k < std::size(nombres); ++k) {
        EXPECT_EQ(valores[k], esperados[k]) << nombres[k];
        EXPECT_EQ(valores[k], l.Atributo(nombres[k])) << nombres[k];
    }
    // On an invalid node every slot is reset to empty, including those filled by the call before.
    NodoXml().Atributos(nombres, valores, std::size(nombres));
    for (const std::string& v : valores) EXPECT_EQ(v, "");
}

TEST(DocumentoXml, OtraRaizNoDaNadaBajoCentro) {
    DocumentoXml doc;
    ASSERT_TRUE(doc.Cargar(Fixture("otra_raiz.xml")));
    EXPECT_EQ(doc.Raiz().Nombre(), "horario");
    EXPECT_TRUE(doc.Seleccionar("/centro").empty());
    EXPECT_TRUE(doc.Seleccionar("/centro/docentes/docente").empty());
    // The same sections are found when the path starts at the real root's name.
    EXPECT_EQ(doc.Seleccionar("/horario/centro/docentes/docente").size(), 2u);
}

// ------------------------------------------------------------------- editing and saving

TEST(DocumentoXml, LaNuevaRaizVaDetrasDeLoQueQuedaFueraDeLaAntigua) {
    DocumentoXml doc;
    ASSERT_TRUE(doc.Cargar(Fixture("secciones.xml")));
    // Removing the root keeps the processing instruction and comments around it; both comments
    // stay in the saved text.
    doc.QuitarRaiz();
    EXPECT_FALSE(doc.Raiz().Valido());
    EXPECT_TRUE(doc.Seleccionar("/centro/docentes/docente").empty());
    NodoXml raiz = doc.CrearElemento("centro");
    raiz.PonerAtributo("codigo", "2");
    // Setting a root where there is none places it after every remaining top-level node. So the
    // comment that followed the old root now comes before the new one.
    doc.PonerRaiz(raiz);
    NodoXml a = doc.CrearElemento("a");
    NodoXml b = doc.CrearElemento("b");
    raiz.AnadirHijo(b);
    raiz.AnadirHijo(a);  // children keep the order in which they were added
    CarpetaTemporal tmp;
    doc.Guardar(tmp / "nuevo.xml");
    EXPECT_EQ(LeerArchivo(tmp / "nuevo.xml"),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<?itaca version=\"2\"?>\n<!-- primera parte -->\n"
              "<!-- despues de la raiz -->\n<centro codigo=\"2\"><b/><a/></centro>\n");
}

TEST(DocumentoXml, LosAtributosConservanSuPrimerLugarYSeEscapanAlGuardar) {
    DocumentoXml doc;  // never loaded: a new UTF-8 document
    NodoXml raiz = doc.CrearElemento("centro");
    raiz.PonerAtributo("a", "1");
    raiz.PonerAtributo("b", "2");
    // Setting a again changes its value, but the attribute keeps the first place it was given.
    raiz.PonerAtributo("a", "3");
    // Tab and newline are saved as character references, so a reader gets them back instead of
    // blanks. The single quotes stay literal inside a double-quoted value.
    raiz.PonerAtributo("texto", "A&B <c> \"d\" 'e'\tf\ng");
    raiz.PonerAtributo("vacio", "");
    raiz.PonerAtributo("raro", std::string("x\x01y\xFFz"));  // not XML text: each bad piece becomes ?
    doc.PonerRaiz(raiz);
    doc.CrearElemento("suelto");  // created and never placed: released with the document
    CarpetaTemporal tmp;
    doc.Guardar(tmp / "n.xml");
    // Nothing in the saved text comes from the unplaced element.
    EXPECT_EQ(LeerArchivo(tmp / "n.xml"),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<centro a=\"3\" b=\"2\" texto=\"A&amp;B &lt;c&gt; "
              "&quot;d&quot; 'e'&#9;f&#10;g\" vacio=\"\" raro=\"x?y?z\"/>\n");
    // What estructura.py is expected to print for the saved file, written as a C++ literal.
    const std::string estructura =
        "centro a=\"3\" b=\"2\" texto=\"A&B <c> \\\"d\\\" 'e'\\tf\\ng\" vacio=\"\" raro=\"x?y?z\"\n";
    // Without the Linux tools here, the check is handed to ComprobarEnLinux; otherwise the Python
    // script runs directly.
    if (!kHerramientasLinux) return ComprobarEnLinux(Comprobacion::EstructuraXml, tmp / "n.xml", estructura);
    std::string salida;
    ASSERT_EQ(Ejecutar({kPython, Fixture("estructura.py"), tmp / "n.xml"}, &salida), 0) << salida;
    EXPECT_EQ(salida, estructura);
}

TEST(DocumentoXml, ElArchivoNuevoTieneLosPermisosDeUnArchivoCorriente) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows no tiene bits de permiso POSIX ni umask que un archivo nuevo deba seguir";
#else
    CarpetaTemporal tmp;
    DocumentoXml doc;
    ASSERT_TRUE(doc.Cargar(Fixture("centro_utf8.xml")));
    // With umask 022 a regular new file should get 0644. The old mask is put back before any
    // assertion can leave the test early.
    mode_t antes = umask(022);
    doc.Guardar(tmp / "nuevo.xml");
    EscribirArchivo(tmp / "previo.xml", "x");
    // An existing file with 0640 must keep those bits after a save replaces its content.
    chmod((tmp / "previo.xml").c_str(), 0640);
    doc.Guardar(tmp / "previo.xml");
    umask(antes);
    struct stat st;
    ASSERT_EQ(stat((tmp / "nuevo.xml").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);
    ASSERT_EQ(stat((tmp / "previo.xml").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u) << "a replaced file keeps its rights";
    EXPECT_EQ(LeerArchivo(tmp / "previo.xml"), Contenido("centro_utf8.xml"));
#endif
}

struct CasoGuardadoFallido {
    const char* nombre;
    // The destination path, relative to the temporary folder.
    const char* destino;  // inside the temporary folder
};
void PrintTo(const CasoGuardadoFallido& c, std::ostream* os) { *os << c.nombre; }

class GuardadoFallido : public ::testing::TestWithParam<CasoGuardadoFallido> {};

TEST_P(GuardadoFallido, AvisaConElNombreYNoDejaTemporales) {
    CarpetaTemporal tmp;
    // carpeta.xml is a folder and archivo is a plain file, so each destination fails for a
    // different reason.
    std::filesystem::create_directory(RutaNativa(tmp / "carpeta.xml"));
    EscribirArchivo(tmp / "archivo", "no es una carpeta");
    DocumentoXml doc;
    ASSERT_TRUE(doc.Cargar(Fixture("centro_utf8.xml")));
    const std::string destino = tmp / GetParam().destino;
    try {
        doc.Guardar(destino);
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(e.Tipo(), TipoError::NoSePuedeEscribir) << e.what();
        EXPECT_NE(std::string(e.what()).find(destino), std::string::npos) << e.what();
    }
    // No temporary is left behind, and neither the folder nor the file standing in the way is
    // altered.
    EXPECT_FALSE(QuedaTemporal(tmp.ruta()));
    EXPECT_TRUE(std::filesystem::is_directory(RutaNativa(tmp / "carpeta.xml")));
    EXPECT_EQ(LeerArchivo(tmp / "archivo"), "no es una carpeta");
}

INSTANTIATE_TEST_SUITE_P(Casos, GuardadoFallido,
                         ::testing::Values(CasoGuardadoFallido{"DestinoEsUnaCarpeta", "carpeta.xml"},
                                           CasoGuardadoFallido{"CarpetaEsUnArchivo", "archivo/r.xml"},
                                           CasoGuardadoFallido{"CarpetaNoExiste", "falta/r.xml"}),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST(DocumentoXml, UnDocumentoSinRaizNoSeGuarda) {
    CarpetaTemporal tmp;
    DocumentoXml vacio;
    // No root is the caller's fault, not the file's: an internal error.
    const auto tipoAlGuardar = [](const DocumentoXml& d, const std::string& ruta) -> std::optional<TipoError> {
        try {
            d.Guardar(ruta);
        } catch (const Error& e) {
            return e.Tipo();
        }
        return std::nullopt;
    };
    // A document never loaded and one whose root was removed both refuse to save.
    EXPECT_EQ(tipoAlGuardar(vacio, tmp / "a.xml"), TipoError::Interno);
    DocumentoXml doc;
    ASSERT_TRUE(doc.Cargar(Fixture("secciones.xml")));
    doc.QuitarRaiz();
    EXPECT_EQ(tipoAlGuardar(doc, tmp / "b.xml"), TipoError::Interno);
    // Neither destination exists afterwards, so the check comes before any file is created.
    EXPECT_FALSE(std::filesystem::exists(RutaNativa(tmp / "a.xml")));
    EXPECT_FALSE(std::filesystem::exists(RutaNativa(tmp / "b.xml")));
    EXPECT_FALSE(QuedaTemporal(tmp.ruta()));
}

// ------------------------------------------------------------------- loading for a reader

TEST(DocumentoXml, SinBlancosLosElementosYAtributosSonLosMismos) {
    // Blancos::Descartar leaves out only the text between elements that is all blanks:
    // selection and attribute values (blanks inside them included) are as with the default.
    for (DocumentoXml::Blancos b : {DocumentoXml::Blancos::Conservar, DocumentoXml::Blancos::Descartar}) {
        DocumentoXml doc;
        ASSERT_TRUE(doc.Cargar(Fixture("secciones.xml"), b)) << doc.MotivoFallo();
        std::vector<NodoXml> docentes = doc.Seleccionar("/centro/docentes/docente");
        ASSERT_EQ(docentes.size(), 3u);
        EXPECT_EQ(docentes[0].Atributo("documento"), "D1");
        EXPECT_EQ(docentes[1].Atributo("documento"), "D2");
        EXPECT_EQ(docentes[2].Atributo("nombre"), "sin apellidos");
        EXPECT_EQ(doc.SeleccionarUno("/centro/aulas/aula").Atributo("nombre"), " ");
    }
}

TEST(DocumentoXml, SinBlancosSeGuardaSinLaSangria) {
    CarpetaTemporal tmp;
    EscribirArchivo(tmp / "c.xml",
                    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- antes -->\n"
                    "<centro a=\" 1 \">\n  <b x=\"2\"/>\n  <c>texto</c>\n</centro>\n");
    DocumentoXml conservados, descartados;
    ASSERT_TRUE(conservados.Cargar(tmp / "c.xml"));
    ASSERT_TRUE(descartados.Cargar(tmp / "c.xml", DocumentoXml::Blancos::Descartar));
    conservados.Guardar(tmp / "conservados.xml");
    descartados.Guardar(tmp / "descartados.xml");
    // With blanks kept, the save gives back the input byte for byte.
    EXPECT_EQ(LeerArchivo(tmp / "conservados.xml"), LeerArchivo(tmp / "c.xml"));
    // Descartar drops only the indentation between elements. The comment before the root and the
    // blanks inside a value stay.
    EXPECT_EQ(LeerArchivo(tmp / "descartados.xml"),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- antes -->\n"
              "<centro a=\" 1 \"><b x=\"2\"/><c>texto</c></centro>\n");
}

// The root's children as the tree holds them: an element by its name, any other node by
// its kind; text that is only blanks is left out.
std::string HijosDeLaRaiz(const DocumentoXml& doc) {
    std::string r;
    // Nativo exposes the underlying libxml2 node, so the walk sees node kinds that NodoXml does
    // not.
    for (xmlNode* h = doc.Raiz().Nativo()->children; h; h = h->next) {
        std::string parte;
        if (h->type == XML_ELEMENT_NODE) parte = reinterpret_cast<const char*>(h->name);
        else if (h->type == XML_COMMENT_NODE) parte = "#comentario";
        else if (h->type == XML_ENTITY_REF_NODE) parte = "#entidad";
        else if (h->type == XML_PI_NODE) parte = "#instruccion";
        else if (h->type == XML_CDATA_SECTION_NODE) parte = "#cdata";
        else if (h->type == XML_TEXT_NODE) {
            const std::string t = reinterpret_cast<const char*>(h->content);
            // Only spaces and newlines count as blank here, which is all the indentation in these
            // inputs holds.
            if (t.find_first_not_of(" \n") == std::string::npos) continue;
            parte = "#texto";
        } else parte = "#otro";
        r += (r.empty() ? "" : ",") + parte;
    }
    return r;
}

TEST(DocumentoXml, SoloLasSeccionesPedidasQuedanEnElArbol) {
    // The sections left out hold every kind of content: none of it may reach the tree, in
    // either mode for blanks; what lies between the sections stays.
    CarpetaTemporal tmp;
    EscribirArchivo(tmp / "c.xml",
                    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE centro [<!ENTITY e \"E\">]>\n"
                    "<centro codigo=\"1\">\n"
                    "  <alumnos><alumno nia=\"1\">texto &e; <!-- c --><?pi x?><![CDATA[cd]]>"
                    "<sub><alumno nia=\"2\"/></sub></alumno></alumnos>\n"
                    "  <docentes><docente documento=\"D1\" nombre=\"&e;\"/></docentes>\n"
                    "  <!-- entre -->\n"
                    "  <otros>&e;</otros>\n"
                    "  <aulas><aula codigo=\"A\"/><alumnos><alumno nia=\"3\"/></alumnos></aulas>\n"
                    "  <alumnos/>\n"
                    "</centro>\n");
    for (DocumentoXml::Blancos b : {DocumentoXml::Blancos::Conservar, DocumentoXml::Blancos::Descartar}) {
        DocumentoXml doc;
        // Only the docentes and aulas children of the root are kept, plus the comment between
        // sections. Both alumnos sections and the otros section, with the entity reference it
        // holds, are dropped.
        ASSERT_TRUE(doc.Cargar(tmp / "c.xml", b, {"docentes", "aulas"})) << doc.MotivoFallo();
        EXPECT_EQ(doc.Raiz().Atributo("codigo"), "1");
        EXPECT_EQ(HijosDeLaRaiz(doc), "docentes,#comentario,aulas");
        // An entity used inside a kept section is still expanded, to E.
        EXPECT_EQ(Valores(doc.Seleccionar("/centro/docentes/docente"), "nombre"), std::vector<std::string>{"E"});
        EXPECT_TRUE(doc.Seleccionar("/centro/alumnos/alumno").empty());
        // Below a section kept, everything is kept, whatever its name.
        EXPECT_EQ(Valores(doc.Seleccionar("/centro/aulas/alumnos/alumno"), "nia"), std::vector<std::string>{"3"});
        EXPECT_EQ(doc.Seleccionar("/centro/aulas/aula").size(), 1u);
    }
    DocumentoXml todo;
    ASSERT_TRUE(todo.Cargar(tmp / "c.xml", DocumentoXml::Blancos::Descartar));
    // Without a list of sections, every child of the root is present in document order.
    EXPECT_EQ(HijosDeLaRaiz(todo), "alumnos,docentes,#comentario,otros,aulas,alumnos");
}

TEST(DocumentoXml, UnFalloEnUnaSeccionQueNoSeGuardaImpideLaCarga) {
    // A section left out is still read and checked: its fault fails the load, with its line.
    struct Caso {
        const char* seccion;
        const char* motivo;
    };
    const Caso casos[] = {
        {"<alumnos><alumno nia=\"1\" nia=\"2\"/></alumnos>", "línea 3"},
        {"<alumnos><alumno nia=\"1\"></alumnos>", "línea 3"},
        {"<alumnos><alumno nia=\"&desconocida;\"/></alumnos>", "línea 3"},
        {"<alumnos>\x01</alumnos>", "línea 3"},
    };
    CarpetaTemporal tmp;
    for (const Caso& c : casos) {
        EscribirArchivo(tmp / "c.xml", std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<centro>\n  ") +
                                           c.seccion +
                                           "\n  <docentes><docente documento=\"D1\"/></docentes>\n</centro>\n");
        DocumentoXml doc;
        // Only docentes is asked for, yet the broken alumnos section still fails the load.
        EXPECT_FALSE(doc.Cargar(tmp / "c.xml", DocumentoXml::Blancos::Descartar, {"docentes"})) << c.seccion;
        EXPECT_NE(doc.MotivoFallo().find(c.motivo), std::string::npos) << c.seccion << ": " << doc.MotivoFallo();
        EXPECT_FALSE(doc.Raiz().Valido()) << c.seccion;
    }
}

TEST(DocumentoXml, UnArchivoLargoSeLeeEnteroAunqueUnAtributoCruceLosPrimerosBytes) {
    // A file with a declaration is parsed as it is read, after its first bytes were read to
    // look at the declaration: a value written across that point, and every element after
    // it, must come through whole, in the declared encoding.
    std::string xml = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<centro>\n";
    // 3000 elements make the file long enough that parsing continues well past the first bytes
    // read for the declaration.
    const int n = 3000;
    for (int i = 0; i < n; ++i)
        xml += "  <docente documento=\"D" + std::to_string(i) +
               "\" nombre=\"Mart\xEDnez Pe\xF1"
               "a\"/>\n";
    xml += "</centro>\n";
    CarpetaTemporal tmp;
    EscribirArchivo(tmp / "largo.xml", xml);
    for (DocumentoXml::Blancos b : {DocumentoXml::Blancos::Conservar, DocumentoXml::Blancos::Descartar}) {
        DocumentoXml doc;
        ASSERT_TRUE(doc.Cargar(tmp / "largo.xml", b)) << doc.MotivoFallo();
        std::vector<NodoXml> docentes = doc.Seleccionar("/centro/docente");
        ASSERT_EQ(docentes.size(), size_t(n));
        for (int i = 0; i < n; ++i) {
            ASSERT_EQ(docentes[size_t(i)].Atributo("documento"), "D" + std::to_string(i));
            // The ISO-8859-1 bytes of every element must come back as UTF-8, the last ones as much
            // as the first.
            ASSERT_EQ(docentes[size_t(i)].Atributo("nombre"), "Martínez Peña") << i;
        }
    }
}

TEST(DocumentoXml, ElArbolParaLeerDevuelveEnterosLosValoresDeUnArchivoGrande) {
    // A tree loaded for a reader copies the attributes of a file into blocks of memory: a
    // file whose values fill several of them, with runs of values too long to share a
    // block, must give back every value whole.
    auto Valor = [](int i) { return std::string(100, char('a' + i % 26)) + std::to_string(i); };
    // Long values have 300 000 L characters between the index and "fin", so a cut anywhere would
    // change the value.
    auto Largo = [](int i) { return std::to_string(i) + std::string(300000, 'L') + "fin"; };
    // Runs of long values: a few fill what a block has left, and the next takes a block.
    auto EsLargo = [](int i) { return i % 5000 < 6; };
    // 19 976 short values make about 2 MB, and the 24 long ones add about 7.2 MB.
    const int n = 20000;
    std::string xml = "<centro>";
    for (int i = 0; i < n; ++i)
        xml += "<d n=\"" + std::to_string(i) + "\" v=\"" + (EsLargo(i) ? Largo(i) : Valor(i)) + "\"/>";
    xml += "</centro>";
    CarpetaTemporal tmp;
    EscribirArchivo(tmp / "grande.xml", xml);
    DocumentoXml doc;
    ASSERT_TRUE(doc.Cargar(tmp / "grande.xml", DocumentoXml::Blancos::Descartar)) << doc.MotivoFallo();
    std::vector<NodoXml> d = doc.Seleccionar("/centro/d");
    ASSERT_EQ(d.size(), size_t(n));
    for (int i = 0; i < n; ++i) {
        ASSERT_EQ(d[size_t(i)].Atributo("n"), std::to_string(i));
        // Every value is compared in full, so a value split across blocks or overwritten would
        // show here with its index.
        ASSERT_EQ(d[size_t(i)].Atributo("v"), EsLargo(i) ? Largo(i) : Valor(i)) << i;
    }
}

TEST(DocumentoXml, ElArbolParaLeerDaLosMismosAtributosYSeEditaYGuardaIgual) {
    // A tree loaded for a reader keeps its attributes apart from libxml2's nodes whenever it
    // can: every kind of value must read, edit and save as in the ordinary tree, and those
    // it cannot keep apart (references to the file's entities, "&amp;", prefixes, namespace
    // declarations) must come through as well.
    CarpetaTemporal tmp;
    EscribirArchivo(tmp / "c.xml",
                    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                    "<!DOCTYPE centro [<!ENTITY e \"E\"><!ATTLIST x def CDATA \"por omisión\">]>\n"
                    "<centro codigo=\"46001\" denominacion=\"IES L'Alcúdia\">"
                    "<l n=\"1\" a=\"Àngel Núñez\" b=\"\" c=\" dos  blancos \" d=\"tab\tsalto\nfin\"/>"
                    "<l n=\"2\" a=\"x&#10;y&#x20AC;\" b=\"&lt;&gt;&quot;&apos;\"/>"
                    "<l n=\"3\" a=\"Física &amp; Química\" b=\"&e;&e;\"/>"
                    "<l xmlns:p=\"urn:p\" n=\"4\" p:a=\"no\" a=\"sí\"/>"
                    "<x n=\"5\"/><vacio/></centro>");
    struct Esperado {
        const char* n;
        const char* atributo;
        const char* valor;
    };
    // d's tab and newline read as single blanks by attribute normalisation, while the reference
    // &#10; gives a real newline. b of element 3 expands the entity twice to EE. The prefixed p:a
    // does not hide the plain a of element 4. Element 5 is the x element.
    const Esperado esperados[] = {
        {"1", "a", "Àngel Núñez"}, {"1", "b", ""},      {"1", "c", " dos  blancos "},   {"1", "d", "tab salto fin"},
        {"2", "a", "x\ny€"},       {"2", "b", "<>\"'"}, {"3", "a", "Física & Química"}, {"3", "b", "EE"},
        {"4", "a", "sí"},          {"5", "n", "5"},
    };
    DocumentoXml conservado, lectura;
    ASSERT_TRUE(conservado.Cargar(tmp / "c.xml")) << conservado.MotivoFallo();
    ASSERT_TRUE(lectura.Cargar(tmp / "c.xml", DocumentoXml::Blancos::Descartar)) << lectura.MotivoFallo();
    // The same checks run on the tree loaded with defaults and the one loaded with Descartar.
    for (const DocumentoXml* doc : {&conservado, &lectura}) {
        const std::string modo = doc == &lectura ? "para leer" : "corriente";
        EXPECT_EQ(doc->Raiz().Atributo("denominacion"), "IES L'Alcúdia") << modo;
        std::vector<NodoXml> elementos = doc->Seleccionar("/centro/l");
        for (NodoXml x : doc->Seleccionar("/centro/x")) elementos.push_back(x);
        ASSERT_EQ(elementos.size(), 5u) << modo;
        for (const Esperado& e : esperados) {
            // n is 1-based, so n=5 picks index 4: the x element appended after the four l
            // elements.
            const NodoXml& l = elementos.at(size_t(std::stoi(e.n)) - 1);
            ASSERT_EQ(l.Atributo("n"), e.n) << modo;
            EXPECT_EQ(l.Atributo(e.atributo), e.valor) << modo << ", n=" << e.n << ", " << e.atributo;
            EXPECT_TRUE(l.TieneAtributo(e.atributo)) << modo << ", n=" << e.n << ", " << e.atributo;
            // The batch call must agree with the single reads: a missing name, the attribute under
            // test and n.
            const char* const nombres[] = {"falta", e.atributo, "n"};
            std::string valores[3];
            l.Atributos(nombres, valores, 3);
            EXPECT_EQ(valores[0], "") << modo;
            EXPECT_EQ(valores[1], e.valor) << modo << ", n=" << e.n << ", " << e.atributo;
            EXPECT_EQ(valores[2], e.n) << modo;
        }
        EXPECT_FALSE(elementos[0].TieneAtributo("falta")) << modo;
        // Defaults from the file's DTD are not applied (no attribute is made up).
        EXPECT_FALSE(elementos[4].TieneAtributo("def")) << modo;
        // An element with no attributes answers false for any name.
        EXPECT_FALSE(doc->SeleccionarUno("/centro/vacio").TieneAtributo("n")) << modo;
    }

    // Edited and saved, both trees give the same bytes: the attributes keep their order, a
    // value set takes its place, a new one goes last, and every value is escaped as before.
    for (DocumentoXml* doc : {&conservado, &lectura}) {
        NodoXml l1 = doc->SeleccionarUno("/centro/l");
        // b is replaced where it stands and z is new, so z goes after d.
        l1.PonerAtributo("b", "nuevo");
        l1.PonerAtributo("z", "último");
        doc->Guardar(tmp / (doc == &lectura ? "lectura.xml" : "conservado.xml"));
    }
    const std::string guardado = LeerArchivo(tmp / "conservado.xml");
    // The tree loaded for reading must save byte for byte like the ordinary one.
    EXPECT_EQ(LeerArchivo(tmp / "lectura.xml"), guardado);
    EXPECT_NE(guardado.find("<l n=\"1\" a=\"Àngel Núñez\" b=\"nuevo\" c=\" dos  blancos \" d=\"tab salto fin\" "
                            "z=\"último\"/>"),
              std::string::npos)
        << guardado;
    // &#10; is escaped again, € stays literal in UTF-8, and &apos; comes back as a plain quote
    // while <, > and " stay escaped.
    EXPECT_NE(guardado.find("<l n=\"2\" a=\"x&#10;y€\" b=\"&lt;&gt;&quot;'\"/>"), std::string::npos) << guardado;
    ComprobarXmlBienFormado(tmp / "lectura.xml");
}

TEST(DocumentoXml, UnErrorLejosDelPrincipioDaSuLinea) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<centro>\n";
    for (int i = 0; i < 2000; ++i) xml += "  <docente documento=\"D" + std::to_string(i) + "\"/>\n";
    xml += "  <docente documento=\"x\" documento=\"y\"/>\n</centro>\n";  // line 2003: repeated attribute
    CarpetaTemporal tmp;
    EscribirArchivo(tmp / "roto.xml", xml);
    DocumentoXml doc;
    EXPECT_FALSE(doc.Cargar(tmp / "roto.xml", DocumentoXml::Blancos::Descartar));
    EXPECT_NE(doc.MotivoFallo().find("línea 2003"), std::string::npos) << doc.MotivoFallo();
    // A late error still leaves no partial tree behind.
    EXPECT_FALSE(doc.Raiz().Valido());
}

#if GTEST_HAS_DEATH_TEST
TEST(DocumentoXml, ConservandoLosArbolesElDocumentoHaceLoMismo) {
    // ConservarArbolesHastaSalir is for the whole process: it runs in a child of its own.
    // Trees let go (a root replaced, a document loaded again or destroyed) are kept until
    // the child ends; what the documents do and save is the same as when they are freed.
    CarpetaTemporal tmp;
    // Only the last root set, with its single child, must appear; the discarded root "viejo"
    // leaves no trace.
    const std::string esperado =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<?itaca version=\"2\"?>\n"
        "<!-- primera parte -->\n<!-- despues de la raiz -->\n<centro codigo=\"2\"><a/></centro>\n";
    // EXPECT_EXIT runs the block in a child process and passes only if it exits with code 0. Every
    // check is folded into bien and turned into the exit code. The empty pattern accepts any
    // standard error output.
    EXPECT_EXIT(
        {
            DocumentoXml::ConservarArbolesHastaSalir();
            bool bien = true;
            {
                DocumentoXml otro;
                bien = bien && otro.Cargar(Fixture("secciones.xml")) && otro.Cargar(Fixture("centro_utf8.xml"));
            }
            DocumentoXml doc;
            bien = bien && doc.Cargar(Fixture("secciones.xml"), DocumentoXml::Blancos::Descartar);
            doc.QuitarRaiz();
            NodoXml vieja = doc.CrearElemento("viejo");
            doc.PonerRaiz(vieja);
            NodoXml raiz = doc.CrearElemento("centro");
            raiz.PonerAtributo("codigo", "2");
            doc.PonerRaiz(raiz);  // replaces the root "viejo"
            raiz.AnadirHijo(doc.CrearElemento("a"));
            doc.Guardar(tmp / "nuevo.xml");
            bien = bien && LeerArchivo(tmp / "nuevo.xml") == esperado;
            std::exit(bien ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}
#endif
