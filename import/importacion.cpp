// The ITACA -> Sesionix driver.
#include "import/importacion.h"

#include "common/error.h"
#include "common/texto.h"
#include "common/xml.h"
#include "import/codigos_conservados.h"
#include "import/contexto.h"
#include "import/etapas.h"
#include "import/mensajes.h"
#include "transfer/cargar_centro.h"
#include "transfer/centro.h"
#include "transfer/desenlace.h"
#include "transfer/tablas_trabajo.h"

#include <exception>

namespace ph {

namespace {

// The ten stages in order, under the wait cursor. The group timetable stage settles
// whether only the chosen template's lines apply; the stages after it take its answer.
void EjecutarEtapas(ContextoImportacion& ctx, PlantillaElegida plantilla) {
    CursorEspera espera(ctx.dialogos);
    TransformarDocentes(ctx);
    TransformarGrupos(ctx, plantilla);
    TransformarContenidos(ctx);
    TransformarOcupaciones(ctx);
    TransformarAulas(ctx);
    PrepararAsignaciones(ctx);
    plantilla.soloSusLineas = TransformarHorariosGrupo(ctx, plantilla);
    TransformarHorariosOcupaciones(ctx, plantilla);
    QuitarSinClases(ctx, plantilla);
    CrearDiasHoras(ctx, plantilla);
}

}  // namespace

ResultadoTransferencia ImportarDeItaca(EstadoVentana& estado, const std::string& carpeta, Dialogos& dialogos,
                                       Informe* informe, bool codigosNuevos) {
    const std::string ruta = estado.filenameXML;
    try {
        // A missing file, or one that is not an ITACA centre file, ends the run before any
        // table is touched.
        DocumentoXml doc;
        if (auto fin = CargarCentro(dialogos, {ruta, {}, std::string(mensajes::importacion::kNoExisteArchivo)}, doc))
            return *fin;

        if (!doc.Seleccionar(centro::kPlantillas).empty()) {
            estado.resultado.clear();
            EleccionPlantilla e = dialogos.ElegirPlantillaEnDocumento(doc, ruta, false, estado.idioma);
            estado.resultado = e.resultado;
            estado.idioma = e.idioma;
            estado.turno_plant = e.turno_plant;
            estado.ListBoxPlanti = e.lineas;
        }

        ContextoImportacion ctx(doc, carpeta, dialogos, informe);
        ctx.idioma = estado.idioma;
        // What a killed run left while it replaced a table goes before any table is touched.
        QuitarTemporalesAbandonados(carpeta, ctx.avisos);
        // The code table is held from before the first stage, which learns its codes,
        // until it is replaced after the last one; a run that stops leaves it as it was.
        SesionCodigos codigos(carpeta, doc, codigosNuevos, ctx.codigos);
        EjecutarEtapas(ctx, {estado.resultado, estado.turno_plant, estado.ListBoxPlanti});
        codigos.Terminar(ctx.avisos);

        ResultadoTransferencia r = Finalizar(dialogos, informe);
        r.filas = ContarFilas(carpeta);
        return r;
    } catch (...) {
        return TerminarPorExcepcion(dialogos, Rellenar(mensajes::importacion::kErrorDesconocido, {ruta}));
    }
}

}  // namespace ph
