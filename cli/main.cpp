// pasahorario-cli: both transfers without a window, every question answered by an option,
// and the review of a schedule file before it goes to ITACA. The program itself is in the
// ph_cli library (cli/programa.h); here only the console and the process are prepared.
#include "cli/programa.h"
#include "common/plataforma.h"
#include "common/xml.h"

#include <iostream>

int main(int argc, char** argv) {
    ph::PrepararConsola();
    // The process ends when its transfer is done: the system takes the loaded centre
    // file's tree back at once, faster than freeing it node by node.
    ph::DocumentoXml::ConservarArbolesHastaSalir();
    return ph::cli::EjecutarPrograma(ph::ArgumentosDelPrograma(argc, argv), std::cout, std::cerr);
}
