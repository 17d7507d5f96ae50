// The questions of a transfer answered from the command-line options.
#include "cli/dialogos_opciones.h"

#include "common/xml.h"
#include "transfer/plantillas.h"

#include <ostream>

namespace ph::cli {

// The stream is kept by reference and must outlive this object, because Mensaje writes to it.
DialogosOpciones::DialogosOpciones(Respuestas respuestas, std::ostream& mensajes)
    : respuestas_(std::move(respuestas)), mensajes_(mensajes) {}

EleccionPlantilla DialogosOpciones::ElegirPlantilla(const std::string& rutaCentro, bool exportacion,
                                                    const std::string& idioma) {
    // Like the dialog, read the centre file into a document of its own.
    DocumentoXml doc;
    // Reads its own copy of the centre file, then answers exactly as when handed the transfer's
    // loaded document.
    doc.Cargar(rutaCentro, DocumentoXml::Blancos::Descartar);
    return ElegirPlantillaEnDocumento(doc, rutaCentro, exportacion, idioma);
}

EleccionPlantilla DialogosOpciones::ElegirPlantillaEnDocumento(const DocumentoXml& doc, const std::string&,
                                                               bool exportacion, const std::string& idioma) {
    // With --plantilla, its text is used as typed. Otherwise an import takes the file's first
    // template code. An export, or a file without templates, passes an empty text.
    std::string texto;
    if (respuestas_.plantilla) {
        texto = *respuestas_.plantilla;
    } else if (!exportacion) {
        std::vector<std::string> codigos = CodigosPlantilla(doc);
        if (!codigos.empty()) texto = codigos.front();
    }
    // The choice is kept so Eleccion() can report it after the transfer.
    eleccion_ = ElegirPlantillaSinVentana(doc, texto, idioma);
    return *eleccion_;
}

// The question text is ignored; the answer comes only from the options.
bool DialogosOpciones::PreguntarTodasPlantillas(const std::string&) { return respuestas_.todasPlantillas; }

bool DialogosOpciones::PreguntarQuitarSinClases(const std::string&) { return respuestas_.quitarSinClases; }

// Without --curso, the year already in the file is confirmed unchanged.
std::string DialogosOpciones::ConfirmarCurso(const std::string& cursoActual) {
    return respuestas_.curso ? *respuestas_.curso : cursoActual;
}

void DialogosOpciones::Mensaje(const std::string& texto) {
    // Messages keep their line breaks, written the way of the terminal.
    std::string linea;
    // Each "\r\n" becomes "\n": "a\r\nb" is written as "a\nb". A lone '\r' is kept.
    for (size_t i = 0; i < texto.size(); ++i) {
        if (texto[i] == '\r' && i + 1 < texto.size() && texto[i + 1] == '\n') continue;
        linea += texto[i];
    }
    // std::endl also flushes, so each message appears as soon as it is given.
    mensajes_ << linea << std::endl;
}

}  // namespace ph::cli
