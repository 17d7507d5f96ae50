#pragma once
// The command line of pasahorario-cli: what was asked and with which options.
#include "common/error.h"

#include <optional>
#include <string>
#include <vector>

namespace ph::cli {

enum class Orden { Ayuda, Version, ItacaASesionix, SesionixAItaca, Revisar };

struct Opciones {
    Orden orden = Orden::Ayuda;
    std::string centro;                    // the centre file
    std::optional<std::string> stemp;      // --stemp
    std::optional<std::string> plantilla;  // --plantilla
    std::optional<std::string> idioma;     // --idioma
    std::optional<std::string> curso;      // --curso (sesionix-a-itaca)
    bool todasPlantillas = false;          // --todas-plantillas (itaca-a-sesionix)
    bool conservarSinClases = false;       // --conservar-sin-clases (itaca-a-sesionix)
    bool codigosNuevos = false;            // --codigos-nuevos (itaca-a-sesionix)
    std::optional<std::string> informe;    // --informe: the report as CSV
    bool simular = false;                  // --simular: a trial run that changes nothing
    std::optional<std::string> revision;   // --revision (sesionix-a-itaca): the review as HTML
    // revisar: the schedule file (its second file argument) and the outputs asked for.
    std::optional<std::string> horarios;
    std::optional<std::string> html;       // --html
    std::optional<std::string> hallazgos;  // --hallazgos
    std::optional<std::string> cambios;    // --cambios
    std::optional<std::string> docentes;   // --docentes
};

// A command line that cannot be understood: an error of kind TipoError::Uso. Its message
// says why, in Spanish.
class ErrorUso : public Error {
public:
    explicit ErrorUso(const std::string& mensaje) : Error(TipoError::Uso, mensaje) {}
};

// Reads the arguments after the program's name. Options are accepted as "--opt VALUE"
// and as "--opt=VALUE"; "--" ends the options. Throws ErrorUso.
Opciones LeerOpciones(const std::vector<std::string>& argumentos);

// The language of the run: --idioma as given, else the text the window's language combo
// starts with ("VALENCIÁ").
std::string IdiomaElegido(const Opciones& o);

// The text of --help.
std::string TextoAyuda();
inline constexpr const char* kVersion = "pasahorario-cli 1.0";

}  // namespace ph::cli
