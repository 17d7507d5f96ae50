/*
 * Implements the shared test support. It creates a randomly named temporary folder and later
 * removes it with everything inside, reads and writes files (throwing on failure), and keeps a
 * file held by a helper program. DialogosGuion answers each dialog from its public fields and
 * records the calls and messages it receives.
 */
#include "apoyo/apoyo.h"

#include "common/xml.h"
#include "transfer/plantillas.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

namespace ph::prueba {

CarpetaTemporal::CarpetaTemporal() {
    // One generator for the whole process, seeded once, so that successive folders draw different
    // names.
    static std::mt19937_64 azar{std::random_device{}()};
    const std::filesystem::path base = std::filesystem::temp_directory_path();
    // Up to 100 random names are tried; if every one is already taken, the constructor throws.
    for (int intento = 0; intento < 100; ++intento) {
        const std::filesystem::path ruta = base / ("ph-prueba-" + std::to_string(azar() % 1000000000000ULL));
        // create_directory fails on an existing name instead of reusing it, so two folders never
        // share a path.
        if (std::filesystem::create_directory(ruta)) {  // false when the name is taken
            ruta_ = TextoDeRuta(ruta);
            return;
        }
    }
    throw std::runtime_error("no se puede crear una carpeta temporal en " + TextoDeRuta(base));
}

CarpetaTemporal::~CarpetaTemporal() {
    std::error_code ec;
    // Every error goes into ec and is ignored, so the destructor never throws, even when the
    // folder is half gone.
    const std::filesystem::path ruta = RutaNativa(ruta_);
    // Give back write rights that a test may have taken away, then remove.
    for (auto it = std::filesystem::recursive_directory_iterator(ruta, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                     ec);
    // The recursive iterator never yields the root itself, so its rights are restored separately.
    std::filesystem::permissions(ruta, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(ruta, ec);
}

std::string UriDeArchivo(const std::string& ruta) {
    std::string r = "file://";
#ifdef _WIN32
    r += "/";  // file:///C:/...
    for (char c : ruta) r += c == '\\' ? '/' : c;
#else
    r += ruta;
#endif
    return r;
}

ArchivoRetenido::ArchivoRetenido(const std::string& ruta, Retencion modo)
    : proceso_(Orden{
          {ProgramaConstruido("ph-retener-archivo"), ruta, modo == Retencion::Exclusiva ? "exclusivo" : "compartido"},
          {},
          {}}) {
    // The helper prints "S" once it holds the file. Waiting for that line here means the file is
    // already held when the constructor returns.
    if (proceso_.LeerLinea() != "S") throw std::runtime_error("el otro proceso no ha podido retener " + ruta);
}

void EscribirArchivo(const std::string& ruta, const std::string& contenido) {
    std::ofstream f(RutaNativa(ruta), std::ios::binary);
    if (!f) throw std::runtime_error("no se puede escribir " + ruta);
    f << contenido;
}

std::string LeerArchivo(const std::string& ruta) {
    std::ifstream f(RutaNativa(ruta), std::ios::binary);
    if (!f) throw std::runtime_error("no se puede leer " + ruta);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

std::vector<std::string> ArchivosDe(const std::string& carpeta) {
    std::vector<std::string> r;
    for (const auto& e : std::filesystem::directory_iterator(RutaNativa(carpeta)))
        r.push_back(TextoDeRuta(e.path().filename()));
    // directory_iterator gives no fixed order, so the names are sorted to make lists comparable.
    std::sort(r.begin(), r.end());
    return r;
}

EleccionPlantilla DialogosGuion::ElegirPlantilla(const std::string& rutaCentro, bool exportacion,
                                                 const std::string& idiomaVentana) {
    ++plantillasPedidas;
    DocumentoXml doc;
    doc.Cargar(rutaCentro);
    std::string texto;
    // A fixed text applies to both import and export. Without one, export keeps the text empty.
    if (fijarPlantilla) {
        texto = plantilla;
    } else if (!exportacion) {
        auto codigos = CodigosPlantilla(doc);
        if (!codigos.empty()) texto = codigos.front();
    }
    // Export uses the window's language; import uses the scripted idioma.
    std::string lengua = exportacion ? idiomaVentana : idioma;
    return ElegirPlantillaSinVentana(doc, texto, lengua);
}

bool DialogosGuion::PreguntarTodasPlantillas(const std::string& mensaje) {
    preguntas.push_back(mensaje);
    return todasPlantillas;
}

bool DialogosGuion::PreguntarQuitarSinClases(const std::string& mensaje) {
    preguntas.push_back(mensaje);
    return quitarSinClases;
}

std::string DialogosGuion::ConfirmarCurso(const std::string& cursoActual) {
    ++cursosPedidos;
    return cambiarCurso ? curso : cursoActual;
}

void DialogosGuion::Mensaje(const std::string& texto) { mensajes.push_back(texto); }

}  // namespace ph::prueba
