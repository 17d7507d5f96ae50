#pragma once
// The one error type of the core. Its message is the Spanish text shown to the user: it
// names the file or value concerned and the problem. Its kind says what went wrong in a
// way programs and tests compare: the exit status of pasahorario-cli and the completion
// code the desktop program leaves for Sesionix follow from it, never from the text.
#include <stdexcept>
#include <string>

namespace ph {

enum class TipoError {
    FaltaEntrada,       // an input file or folder does not exist, or is a folder, not a file
    EntradaRechazada,   // an input file exists but is not what the command reads
    TablaEnUso,         // another program holds the table or file
    FormatoIncorrecto,  // a table or file is damaged, or of a format that is not read
    DatoNoValido,       // a value that does not fit its field, or is not of its type
    NoSePuedeLeer,      // the system refused a read
    NoSePuedeEscribir,  // the system refused a write: a table, the schedule file, a report
    Uso,                // a command line that cannot be understood
    Interno,            // the program used its own parts wrongly: a fault to report
};

class Error : public std::runtime_error {
public:
    Error(TipoError tipo, const std::string& mensaje) : std::runtime_error(mensaje), tipo_(tipo) {}
    // Transitional: until every throw names its kind, an unnamed one is internal.
    explicit Error(const std::string& mensaje) : Error(TipoError::Interno, mensaje) {}
    TipoError Tipo() const { return tipo_; }

private:
    TipoError tipo_;
};

// The kind's name as written in the code ("TablaEnUso"), for test output and logs.
const char* NombreTipo(TipoError tipo);

}  // namespace ph
