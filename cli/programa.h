#pragma once
// pasahorario-cli as a whole, without the console: reads the command line, runs the
// command asked for and turns its ending into the exit status. The program's main() only
// prepares the console and the process; the tests run it here, on streams of their own.
#include <iosfwd>
#include <string>
#include <vector>

namespace ph::cli {

// Runs pasahorario-cli with argumentos (those after the program's name): the summary goes
// to salida, the messages and errors to errores. Returns the exit status.
int EjecutarPrograma(const std::vector<std::string>& argumentos, std::ostream& salida, std::ostream& errores);

}  // namespace ph::cli
