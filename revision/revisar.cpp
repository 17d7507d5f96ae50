// The review's driver: both files read, and every template that the schedule names
// reviewed on its own.
#include "revision/revisar.h"

#include "common/carpeta.h"
#include "common/error.h"
#include "common/texto.h"
#include "common/xml.h"
#include "revision/analisis.h"
#include "revision/cambios.h"
#include "revision/estadisticas.h"
#include "revision/hallazgos.h"
#include "revision/horarios.h"
#include "revision/entradas.h"
#include "revision/mensajes.h"
#include "transfer/cargar_centro.h"
#include "transfer/centro.h"
#include "transfer/mensajes.h"
#include "transfer/ruta_resultado.h"

namespace ph::revision {

Revision Revisar(const DocumentoXml& centro, const DocumentoXml& horarios, const std::string& idioma) {
    Revision r;
    {
        const NodoXml raiz = centro.SeleccionarUno(centro::kRaiz);
        r.centroCodigo = Valor(raiz, centro::raiz::codigo);
        r.centroDenominacion = Valor(raiz, centro::raiz::denominacion);
        // The school year comes from the schedule file's root, while the code and name come from
        // the centre file's root.
        r.curso = Valor(horarios.SeleccionarUno(centro::kRaiz), centro::raiz::curso);
    }
    const Catalogo catalogo(centro, idioma);
    // Schedule entries come first and the centre file's second, matching the constructor's
    // parameters.
    const Analisis a(catalogo, LeerEntradas(horarios), LeerEntradas(centro));
    r.plantillas = a.plantillas;
    // Each schedule entry counts as either a group entry or an occupation entry.
    for (const Entrada& e : a.horario) ++(e.tipo == TipoEntrada::Grupo ? r.entradasGrupo : r.entradasOcupacion);

    std::vector<bool> conHallazgo;
    // BuscarHallazgos fills conHallazgo, which ConstruirHorarios reads, so findings must be
    // searched before the timetables are built.
    BuscarHallazgos(a, r.hallazgos, conHallazgo);
    CalcularCambios(a, r);
    ConstruirHorarios(a, conHallazgo, r.horarios);
    CalcularEstadisticas(a, r.docentes);
    return r;
}

namespace {

// Loads a file of ITACA's vocabulary, refused as the transfers refuse a centre file.
void Cargar(DocumentoXml& doc, const std::string& ruta, const std::string& clase) {
    // Existence is checked first, so a missing file raises FaltaEntrada rather than a refusal.
    if (!ExisteArchivo(ruta))
        throw Error(TipoError::FaltaEntrada, Rellenar(mensajes::revision::kNoExisteArchivo, {ruta}));
    // doc is handed only to RechazoDeCentro, so any loading happens there. A refusal it returns
    // becomes an EntradaRechazada error carrying its text.
    if (const auto rechazo = RechazoDeCentro(doc, ruta, false, clase))
        throw Error(TipoError::EntradaRechazada, *rechazo);
}

}  // namespace

Revision RevisarArchivos(const std::string& rutaCentro, const std::string& rutaHorarios, const std::string& idioma) {
    DocumentoXml centro, horarios;
    // Each file passes its own class name, which words a refusal for that kind of file.
    Cargar(centro, rutaCentro, std::string(mensajes::transferencia::kClaseCentro));
    Cargar(horarios, rutaHorarios, std::string(mensajes::revision::kClaseHorarios));
    return Revisar(centro, horarios, idioma);
}

// The same path that RutaResultado gives the export's output.
std::string RutaHorariosDe(const std::string& rutaCentro) { return RutaResultado(rutaCentro); }

}  // namespace ph::revision
