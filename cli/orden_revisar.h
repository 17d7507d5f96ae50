#pragma once
// pasahorario-cli revisar: the review of a schedule file against its centre file, before
// it goes to ITACA. Reads both files and changes neither; writes only the outputs asked
// for. Also the review that sesionix-a-itaca --revision makes of the file just written.
#include "cli/opciones.h"

#include <iosfwd>
#include <string>

namespace ph::cli {

class OrdenRevisar {
public:
    OrdenRevisar(const Opciones& opciones, std::ostream& salida, std::ostream& errores)
        : opciones_(opciones), salida_(salida), errores_(errores) {}

    // Returns the exit status: 0 no errors found (avisos allowed), 4 errors found, 1 an
    // input missing or refused, 3 an output asked for could not be written.
    int Ejecutar();

private:
    const Opciones& opciones_;
    std::ostream& salida_;
    std::ostream& errores_;
};

// The review of sesionix-a-itaca --revision: reviews rutaHorarios against rutaCentro,
// writes the summary lines after a heading, indented, and the HTML to rutaHtml. False, with
// the reason on errores, when the files cannot be read or the HTML cannot be written.
bool RevisionTrasExportar(const std::string& rutaCentro, const std::string& rutaHorarios, const std::string& idioma,
                          const std::string& rutaHtml, std::ostream& salida, std::ostream& errores);

}  // namespace ph::cli
