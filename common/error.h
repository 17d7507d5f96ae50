#pragma once
// The one error type of the core. Its message is the Spanish text shown to the user: it
// names the file or value concerned and the problem. Its kind says what went wrong in a
// way programs and tests compare: the exit status of pasahorario-cli and the completion
// code the desktop program leaves for Sesionix follow from it, never from the text.
#include <stdexcept>
#include <string>

namespace ph {

// The first two end a run before anything is touched (exit status 1, completion code -1
// in Sesionix's mode); the others stop a run that had started (exit status 3).
enum class TipoError {
    FaltaEntrada,       // the command's input (centre file, solution, exchange folder) is missing
    EntradaRechazada,   // the command's input exists but is not what the command reads
    TablaEnUso,         // another program holds the table or file
    FormatoIncorrecto,  // a table or file is damaged, or of a format that is not read
    DatoNoValido,       // a value that does not fit its field, or is not of its type
    NoSePuedeLeer,      // a file the run needs cannot be opened or read: missing, a folder, refused
    NoSePuedeEscribir,  // a table, the schedule file or a report cannot be written
    Uso,                // a command line that cannot be understood (exit status 2)
    Interno,            // the program used its own parts wrongly: a fault to report
};

class Error : public std::runtime_error {
public:
    Error(TipoError tipo, const std::string& mensaje) : std::runtime_error(mensaje), tipo_(tipo) {}
    TipoError Tipo() const { return tipo_; }

private:
    TipoError tipo_;
};

// True for the two kinds that end a run before anything is touched (the command's input
// missing or refused): pasahorario-cli exits with 1 and the desktop program leaves the
// completion code -1 for Sesionix.
bool AntesDeEmpezar(TipoError tipo);

// The kind's name as written in the code ("TablaEnUso"), for test output and logs.
const char* NombreTipo(TipoError tipo);

}  // namespace ph
