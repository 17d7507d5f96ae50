// What both transfer commands of pasahorario-cli do around the transfer itself.
#include "cli/orden_transferencia.h"

#include "cli/codigo_salida.h"
#include "cli/mensajes.h"
#include "cli/simulacion.h"
#include "common/carpeta.h"
#include "common/texto.h"

#include <exception>
#include <filesystem>
#include <ostream>
#include <sstream>
#include <system_error>
#include <utility>

namespace ph::cli {

// The texts this file shows a person.
namespace msj = mensajes::cli;

std::string MotivoFaltaArchivo(const std::string& ruta, const std::string& que) {
    if (ExisteArchivo(ruta)) return {};
    std::error_code ec;
    const std::filesystem::file_status estado = std::filesystem::status(RutaNativa(ruta), ec);
    if (estado.type() == std::filesystem::file_type::directory) return Rellenar(msj::kEntradaEsCarpeta, {que, ruta});
    if (std::filesystem::exists(estado)) return Rellenar(msj::kEntradaNoNormal, {que, ruta});
    return Rellenar(msj::kNoExisteEntrada, {que, ruta});
}

int OrdenTransferencia::Ejecutar() {
    // The exchange folder: --stemp, else the environment's or the system's.
    const std::string carpeta = opciones_.stemp ? *opciones_.stemp : CarpetaIntercambio();
    if (!ExisteCarpeta(carpeta)) {
        errores_ << Rellenar(msj::kNoExisteCarpetaIntercambio, {carpeta}) << std::endl;
        return kSalidaFaltaEntrada;
    }
    const DialogosOpciones::Respuestas respuestas = PrepararRespuestas(carpeta);

    EstadoVentana estado;
    estado.filenameXML = opciones_.centro;
    estado.idioma = IdiomaElegido(opciones_);

    // A trial run works in a temporary exchange folder of its own, on copies; its messages
    // name the real files.
    std::optional<Simulacion> ensayo;
    std::ostringstream mensajesEnsayo;
    if (opciones_.simular) {
        ensayo.emplace();
        ensayo->SustituyeCarpeta(carpeta);
        PrepararEnsayo(*ensayo, carpeta, estado);
    }
    DialogosOpciones dialogos(respuestas, ensayo ? mensajesEnsayo : errores_);

    Informe informe;
    const ResultadoTransferencia resultado =
        Transferir(estado, ensayo ? ensayo->Carpeta() : carpeta, dialogos, informe);
    if (ensayo) errores_ << ensayo->Real(mensajesEnsayo.str()) << std::flush;
    // The window's message names no file: say which one.
    if (!resultado.completada) {
        if (resultado.tipo == TipoError::FaltaEntrada) NombrarEntradasQueFaltan(carpeta);
        return CodigoSalida(resultado.tipo);
    }

    if (ensayo) salida_ << msj::kSimulacion << std::endl;
    EscribirResumen(resultado, dialogos.Eleccion(), carpeta, ensayo.has_value());
    EscribirResumenAvisos(informe);
    const bool informeGuardado = GuardarInformePedido(informe);
    const bool despues = Despues(resultado);
    return informeGuardado && despues ? kSalidaCompletada : kSalidaError;
}

bool OrdenTransferencia::Despues(const ResultadoTransferencia&) { return true; }

void OrdenTransferencia::PrepararEnsayo(Simulacion&, const std::string&, EstadoVentana&) {}

std::vector<OrdenTransferencia::Entrada> OrdenTransferencia::OtrasEntradas(const std::string&) const { return {}; }

void OrdenTransferencia::NombrarEntradasQueFaltan(const std::string& carpeta) const {
    std::vector<Entrada> entradas{{opciones_.centro, std::string(msj::kElArchivoDeCentro)}};
    for (Entrada& otra : OtrasEntradas(carpeta)) entradas.push_back(std::move(otra));
    for (const Entrada& entrada : entradas)
        if (const std::string motivo = MotivoFaltaArchivo(entrada.ruta, entrada.que); !motivo.empty())
            errores_ << motivo << std::endl;
}

// One line per category with notices and its count; "Avisos: ninguno." when there are none.
// Then one line per category of what became of the short codes.
void OrdenTransferencia::EscribirResumenAvisos(const Informe& informe) const {
    const auto resumen = informe.Resumen(true);
    if (resumen.empty()) {
        salida_ << msj::kSinAvisos << std::endl;
    } else {
        salida_ << msj::kAvisos << std::endl;
        for (const auto& [titulo, total] : resumen)
            salida_ << Rellenar(msj::kLineaAvisos, {titulo, std::to_string(total)}) << std::endl;
    }
    for (const auto& [titulo, total] : informe.Resumen(false))
        salida_ << Rellenar(msj::kLineaCodigos, {titulo, std::to_string(total)}) << std::endl;
}

// Saves the report where --informe says, and names the file. False, with the reason on
// the error stream, when it cannot be written.
bool OrdenTransferencia::GuardarInformePedido(const Informe& informe) const {
    if (!opciones_.informe) return true;
    try {
        informe.GuardarCsv(*opciones_.informe);
    } catch (const std::exception& e) {
        errores_ << e.what() << std::endl;
        return false;
    }
    salida_ << Rellenar(msj::kInformeGuardado, {*opciones_.informe}) << std::endl;
    return true;
}

}  // namespace ph::cli
