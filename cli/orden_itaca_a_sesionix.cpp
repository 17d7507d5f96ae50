// pasahorario-cli itaca-a-sesionix: the centre file into Sesionix's work tables.
#include "cli/orden_itaca_a_sesionix.h"

#include "cli/mensajes.h"
#include "cli/simulacion.h"
#include "common/texto.h"
#include "import/importacion.h"
#include "transfer/tabla_codigos.h"
#include "transfer/tablas_trabajo.h"

#include <iomanip>
#include <ostream>

namespace ph::cli {

// The texts this file shows a person.
namespace msj = mensajes::cli;

DialogosOpciones::Respuestas OrdenItacaASesionix::PrepararRespuestas(const std::string&) {
    DialogosOpciones::Respuestas r;
    r.plantilla = opciones_.plantilla;
    r.todasPlantillas = opciones_.todasPlantillas;
    r.quitarSinClases = !opciones_.conservarSinClases;
    return r;
}

// A trial gives the codes a real run would: it works on copies of the code table and of
// the work tables it may be built from.
void OrdenItacaASesionix::PrepararEnsayo(Simulacion& ensayo, const std::string& carpeta, EstadoVentana&) {
    std::vector<std::string> tablas;
    for (const TablaTrabajo* t : TablasTrabajo()) tablas.push_back(t->nombre);
    ensayo.CopiarTablas(carpeta, tablas);
    ensayo.CopiarArchivo(carpeta, kArchivoCodigos);
}

ResultadoTransferencia OrdenItacaASesionix::Transferir(EstadoVentana& estado, const std::string& carpeta,
                                                       Dialogos& dialogos, Informe& informe) {
    return ImportarDeItaca(estado, carpeta, dialogos, &informe, opciones_.codigosNuevos);
}

void OrdenItacaASesionix::EscribirResumen(const ResultadoTransferencia& resultado,
                                          const std::optional<EleccionPlantilla>& eleccion, const std::string& carpeta,
                                          bool simulada) {
    salida_ << Rellenar(simulada ? msj::kTablasSimuladasEn : msj::kTablasEn, {carpeta}) << std::endl;
    for (const auto& [tabla, filas] : resultado.filas) {
        salida_ << "  " << std::left << std::setw(15) << (tabla + ".DBF") << std::right << std::setw(6);
        if (filas < 0) salida_ << msj::kFilasDesconocidas << msj::kTablaIlegible;
        else salida_ << filas << (filas == 1 ? msj::kFila : msj::kFilas);
        salida_ << std::endl;
    }
    if (eleccion)
        salida_ << Rellenar(msj::kPlantillaTurnoIdioma, {eleccion->resultado, eleccion->turno_plant, eleccion->idioma})
                << std::endl;
    else salida_ << msj::kSinPlantillas << std::endl;
}

}  // namespace ph::cli
