/*
 * Turns the centre file named in a run's inputs into either a loaded, checked document or the
 * run's end. CargarCentro first tests that every input exists. RechazoDeCentro then parses the
 * file, keeping only the sections from SeccionesLeidas, and checks its root with EsCentroItaca.
 * Any refusal is shown and returned through Terminar, before anything is written.
 */
#include "transfer/cargar_centro.h"

#include "common/carpeta.h"
#include "common/texto.h"
#include "common/xml.h"
#include "transfer/centro.h"
#include "transfer/desenlace.h"
#include "transfer/mensajes.h"

namespace ph {

// The sections the transfers read: the second step of each of their paths.
const std::vector<std::string>& SeccionesLeidas() {
    static const std::vector<std::string> secciones = [] {
        std::vector<std::string> r;
        for (const std::string ruta : centro::kRutasLeidas) {
            // Each path starts with "/centro/", so searching from index 1 finds the slash after
            // the root; "/centro/docentes/docente" yields "docentes".
            const size_t desde = ruta.find('/', 1) + 1;
            r.push_back(ruta.substr(desde, ruta.find('/', desde) - desde));
        }
        return r;
    }();
    return secciones;
}

bool EsCentroItaca(const DocumentoXml& doc) {
    const NodoXml raiz = doc.Raiz();
    return raiz.Valido() && raiz.Nombre() == centro::kCentro;
}

std::optional<std::string> RechazoDeCentro(DocumentoXml& doc, const std::string& ruta, bool yaCargado,
                                           const std::string& clase) {
    // With yaCargado the parse is skipped and only the root is checked.
    if (!yaCargado && !doc.Cargar(ruta, DocumentoXml::Blancos::Descartar, SeccionesLeidas()))
        return Rellenar(mensajes::transferencia::kNoEsXml, {ruta, doc.MotivoFallo()});
    if (!EsCentroItaca(doc)) return Rellenar(mensajes::transferencia::kRaizNoEsCentro, {ruta, clase});
    return std::nullopt;
}

std::optional<ResultadoTransferencia> CargarCentro(Dialogos& dialogos, const EntradasCentro& entradas,
                                                   DocumentoXml& doc, bool yaCargado) {
    bool faltan = !ExisteArchivo(entradas.centro);
    // Once one file is missing, || stops testing the rest.
    for (const std::string& ruta : entradas.otras) faltan = faltan || !ExisteArchivo(ruta);
    if (faltan) return Terminar(dialogos, Error(TipoError::FaltaEntrada, entradas.siFalta));

    if (const auto rechazo = RechazoDeCentro(doc, entradas.centro, yaCargado))
        return Terminar(dialogos, Error(TipoError::EntradaRechazada, *rechazo));
    return std::nullopt;
}

}  // namespace ph
