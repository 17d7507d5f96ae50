/*
 * Declares the itaca-a-sesionix command as a transfer whose base class runs the shared steps; this
 * class supplies only its answers, trial copies, transfer and summary.
 */
#pragma once
// pasahorario-cli itaca-a-sesionix: the centre file into Sesionix's work tables.
#include "cli/orden_transferencia.h"

namespace ph::cli {

class OrdenItacaASesionix final : public OrdenTransferencia {
public:
    using OrdenTransferencia::OrdenTransferencia;

private:
    // Ignores carpeta: the answers come from the options alone, and classes are removed unless
    // --conservar-sin-clases is given.
    DialogosOpciones::Respuestas PrepararRespuestas(const std::string& carpeta) override;
    void PrepararEnsayo(Simulacion& ensayo, const std::string& carpeta, EstadoVentana& estado) override;
    ResultadoTransferencia Transferir(EstadoVentana& estado, const std::string& carpeta, Dialogos& dialogos,
                                      Informe& informe) override;
    void EscribirResumen(const ResultadoTransferencia& resultado, const std::optional<EleccionPlantilla>& eleccion,
                         const std::string& carpeta, bool simulada) override;
};

}  // namespace ph::cli
