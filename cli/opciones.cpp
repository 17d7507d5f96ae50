// Reading the command line of pasahorario-cli.
#include "cli/opciones.h"

#include "cli/mensajes.h"
#include "common/texto.h"
#include "transfer/idioma.h"

#include <array>

namespace ph::cli {

// The texts this file shows a person.
namespace msj = mensajes::cli;

namespace {

constexpr const char* kItacaASesionix = "itaca-a-sesionix";
constexpr const char* kSesionixAItaca = "sesionix-a-itaca";
constexpr const char* kRevisar = "revisar";

// An option, which commands accept it and whether it takes a value.
struct DefOpcion {
    const char* nombre;
    bool conValor;
    bool enImportacion;  // itaca-a-sesionix
    bool enExportacion;  // sesionix-a-itaca
    bool enRevision;     // revisar
};

// Each row holds: name, whether it takes a value, and whether it is accepted by itaca-a-sesionix,
// sesionix-a-itaca and revisar. Only --idioma is accepted by all three commands.
constexpr std::array<DefOpcion, 14> kOpciones{{
    {"--stemp", true, true, true, false},
    {"--plantilla", true, true, true, false},
    {"--idioma", true, true, true, true},
    {"--curso", true, false, true, false},
    {"--todas-plantillas", false, true, false, false},
    {"--conservar-sin-clases", false, true, false, false},
    {"--codigos-nuevos", false, true, false, false},
    {"--informe", true, true, true, false},
    {"--simular", false, true, true, false},
    {"--revision", true, false, true, false},
    {"--html", true, false, false, true},
    {"--hallazgos", true, false, false, true},
    {"--cambios", true, false, false, true},
    {"--docentes", true, false, false, true},
}};

// Exact, case-sensitive match on the whole name; any "=value" must already be stripped.
const DefOpcion* BuscarOpcion(const std::string& nombre) {
    for (const DefOpcion& d : kOpciones)
        if (nombre == d.nombre) return &d;
    return nullptr;
}

// Options without a value only set their flag, and the empty valor is ignored. Names missing here
// change nothing, but LeerOpcion only calls this for names found in kOpciones.
void Asignar(Opciones& o, const std::string& nombre, const std::string& valor) {
    if (nombre == "--stemp") o.stemp = valor;
    else if (nombre == "--plantilla") o.plantilla = valor;
    else if (nombre == "--idioma") o.idioma = valor;
    else if (nombre == "--curso") o.curso = valor;
    else if (nombre == "--todas-plantillas") o.todasPlantillas = true;
    else if (nombre == "--conservar-sin-clases") o.conservarSinClases = true;
    else if (nombre == "--codigos-nuevos") o.codigosNuevos = true;
    else if (nombre == "--informe") o.informe = valor;
    else if (nombre == "--simular") o.simular = true;
    else if (nombre == "--revision") o.revision = valor;
    else if (nombre == "--html") o.html = valor;
    else if (nombre == "--hallazgos") o.hallazgos = valor;
    else if (nombre == "--cambios") o.cambios = valor;
    else if (nombre == "--docentes") o.docentes = valor;
}

// --help and --version take no options, so every option is refused for them.
bool Admite(const DefOpcion& d, Orden orden) {
    switch (orden) {
        case Orden::ItacaASesionix: return d.enImportacion;
        case Orden::SesionixAItaca: return d.enExportacion;
        case Orden::Revisar: return d.enRevision;
        case Orden::Ayuda:
        case Orden::Version: break;
    }
    return false;
}

// Reads the option argumentos[i] into o, for the command o.orden named by argumentos[0]; a
// value given apart moves i past it.
void LeerOpcion(Opciones& o, const std::vector<std::string>& argumentos, size_t& i) {
    const std::string& orden = argumentos.front();
    const std::string& a = argumentos[i];
    // "--idioma=CASTELLANO" splits into name "--idioma" and value "CASTELLANO". Without '=', the
    // whole argument is the name.
    const size_t igual = a.find('=');
    const std::string nombre = a.substr(0, igual);
    const DefOpcion* d = BuscarOpcion(nombre);
    // An unknown option and one the command does not accept get the same message, naming the
    // command as typed.
    if (!d || !Admite(*d, o.orden)) throw ErrorUso(Rellenar(msj::kOpcionNoAdmitida, {orden, nombre}));
    std::string valor;
    if (d->conValor) {
        if (igual != std::string::npos) {
            valor = a.substr(igual + 1);
        } else {
            // A value written apart is the next argument, even if it starts with '-'. For "--stemp
            // /tmp", i moves onto "/tmp" so the main loop skips it.
            if (i + 1 >= argumentos.size()) throw ErrorUso(Rellenar(msj::kFaltaValorOpcion, {nombre}));
            valor = argumentos[++i];
        }
    } else if (igual != std::string::npos) {
        // A flag given as "--simular=x" is refused rather than having its value ignored.
        throw ErrorUso(Rellenar(msj::kOpcionSinValor, {nombre}));
    }
    Asignar(o, nombre, valor);
}

// "--help" or "-h" given as an option: before "--", and not as the value of an option
// that takes one ("--plantilla -h" names a template).
bool PideAyuda(const std::vector<std::string>& argumentos) {
    for (size_t i = 0; i < argumentos.size(); ++i) {
        const std::string& a = argumentos[i];
        if (a == "--") return false;
        if (a == "--help" || a == "-h") return true;
        // Only a value written apart is skipped. "--plantilla=-h" is a single argument whose name
        // is not found, so it does not ask for help.
        if (const DefOpcion* d = BuscarOpcion(a); d && d->conValor) ++i;
    }
    return false;
}

}  // namespace

Opciones LeerOpciones(const std::vector<std::string>& argumentos) {
    Opciones o;
    if (argumentos.empty()) throw ErrorUso(std::string(msj::kFaltaOrden));

    // Help is checked before the command is named, so "--help" works anywhere, even after an
    // unknown command. The options are returned as default-constructed.
    if (PideAyuda(argumentos)) return o;
    // --version is recognised only as the first argument.
    if (argumentos.front() == "--version") {
        o.orden = Orden::Version;
        return o;
    }

    const std::string& orden = argumentos.front();
    if (orden == kItacaASesionix) o.orden = Orden::ItacaASesionix;
    else if (orden == kSesionixAItaca) o.orden = Orden::SesionixAItaca;
    else if (orden == kRevisar) o.orden = Orden::Revisar;
    else throw ErrorUso(Rellenar(msj::kOrdenDesconocida, {orden}));

    std::vector<std::string> archivos;
    bool finOpciones = false;
    for (size_t i = 1; i < argumentos.size(); ++i) {
        const std::string& a = argumentos[i];
        // "-", an empty argument, anything not starting with '-', and everything after "--" are
        // taken as file arguments.
        if (finOpciones || a == "-" || a.empty() || a[0] != '-') {
            archivos.push_back(a);
            continue;
        }
        if (a == "--") {
            finOpciones = true;
            continue;
        }
        LeerOpcion(o, argumentos, i);
    }

    // Every command needs the centre file as its first file argument.
    if (archivos.empty()) throw ErrorUso(std::string(msj::kFaltaCentro));
    // revisar accepts up to two files, the second being the schedule file. The other commands
    // accept only one, and the first surplus argument is named in the error.
    if (o.orden == Orden::Revisar) {
        // revisar: the centre file, then the schedule file if given.
        if (archivos.size() > 2) throw ErrorUso(Rellenar(msj::kSobraArgumentoRevisar, {archivos[2]}));
        if (archivos.size() == 2) o.horarios = archivos[1];
    } else if (archivos.size() > 1) {
        throw ErrorUso(Rellenar(msj::kSobraArgumento, {archivos[1]}));
    }
    o.centro = archivos.front();
    return o;
}

// Without --idioma, the language is kIdiomaValencia.
std::string IdiomaElegido(const Opciones& o) { return o.idioma.value_or(kIdiomaValencia); }

std::string TextoAyuda() { return std::string(msj::kTextoAyuda); }

}  // namespace ph::cli
