// The trial run (--simular).
#include "cli/simulacion.h"

#include "cli/mensajes.h"
#include "common/carpeta.h"
#include "common/error.h"
#include "common/texto.h"
#include "transfer/tablas_trabajo.h"

#include <algorithm>
#include <filesystem>
#include <random>
#include <system_error>

namespace fs = std::filesystem;

namespace ph::cli {

// The texts this file shows a person.
namespace msj = mensajes::cli;

// create_directory returns false when the random name already exists, so up to 100 names are tried
// before NoSePuedeEscribir is thrown; STEMP inside the root becomes the trial's exchange folder.
Simulacion::Simulacion() {
    std::error_code ec;
    const fs::path base = fs::temp_directory_path(ec);
    if (ec) throw Error(TipoError::NoSePuedeEscribir, Rellenar(msj::kSimulacionSinTemporal, {ec.message()}));
    std::random_device azar;
    for (int intento = 0; intento < 100 && raiz_.empty(); ++intento) {
        const fs::path candidata = base / ("pasahorario-simulacion-" + std::to_string(azar()));
        if (fs::create_directory(candidata, ec)) raiz_ = TextoDeRuta(candidata);
    }
    if (raiz_.empty())
        throw Error(TipoError::NoSePuedeEscribir, Rellenar(msj::kSimulacionSinCarpetaEn, {TextoDeRuta(base)}));
    carpeta_ = Unir(raiz_, "STEMP");
    if (!fs::create_directory(RutaNativa(carpeta_), ec))
        throw Error(TipoError::NoSePuedeEscribir, Rellenar(msj::kSimulacionSinCarpeta, {carpeta_}));
}

// Removes the root with every copy and written file; failures are ignored through ec instead of
// thrown.
Simulacion::~Simulacion() {
    std::error_code ec;
    fs::remove_all(RutaNativa(raiz_), ec);
}

// Longest trial path first, stable among equal lengths, so with R/centro/c.xml and R/centro both
// recorded the whole file path maps to the real file before its folder prefix can match.
void Simulacion::Sustituir(const std::string& deEnsayo, const std::string& real) {
    sustituciones_.emplace_back(deEnsayo, real);
    std::stable_sort(sustituciones_.begin(), sustituciones_.end(),
                     [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
}

void Simulacion::SustituyeCarpeta(const std::string& carpetaReal) { Sustituir(carpeta_, carpetaReal); }

void Simulacion::CopiarTablas(const std::string& carpetaReal, const std::vector<std::string>& nombres) {
    for (const std::string& nombre : nombres) CopiarArchivo(carpetaReal, nombre + ".DBF");
}

// A file missing from the real folder is skipped, so the transfer finds it missing in the trial
// too.
void Simulacion::CopiarArchivo(const std::string& carpetaReal, const std::string& nombre) {
    const std::string origen = BuscarEnCarpeta(carpetaReal, nombre);
    if (!ExisteArchivo(origen)) return;
    const std::string destino = Unir(carpeta_, NombreDe(origen));
    std::error_code ec;
    if (!fs::copy_file(RutaNativa(origen), RutaNativa(destino), fs::copy_options::overwrite_existing, ec))
        throw Error(TipoError::NoSePuedeEscribir, Rellenar(msj::kSimulacionSinCopiaTabla, {origen, ec.message()}));
}

// Copies the centre into its own folder apart from STEMP and records file and folder, so messages
// about files written beside the copy name the real ones. A missing centre comes back as given.
std::string Simulacion::CopiarCentro(const std::string& rutaCentro) {
    if (!ExisteArchivo(rutaCentro)) return rutaCentro;
    const std::string carpeta = Unir(raiz_, "centro");
    std::error_code ec;
    fs::create_directory(RutaNativa(carpeta), ec);
    const std::string copia = Unir(carpeta, NombreDe(rutaCentro));
    if (!fs::copy_file(RutaNativa(rutaCentro), RutaNativa(copia), fs::copy_options::overwrite_existing, ec))
        throw Error(TipoError::NoSePuedeEscribir, Rellenar(msj::kSimulacionSinCopiaCentro, {rutaCentro, ec.message()}));
    Sustituir(copia, rutaCentro);
    Sustituir(CarpetaDe(copia), CarpetaDe(rutaCentro));
    return copia;
}

std::string Simulacion::Real(std::string texto) const {
    for (const auto& [deEnsayo, real] : sustituciones_) {
        // An empty pattern would match everywhere and never advance.
        if (deEnsayo.empty()) continue;
        // The search resumes after the inserted text, so a real path containing the trial path is
        // not replaced again.
        for (size_t i = texto.find(deEnsayo); i != std::string::npos; i = texto.find(deEnsayo, i + real.size()))
            texto.replace(i, deEnsayo.size(), real);
    }
    return texto;
}

}  // namespace ph::cli
