// pasahorario-cli revisar.
#include "cli/orden_revisar.h"

#include "cli/codigo_salida.h"
#include "cli/mensajes.h"
#include "cli/orden_transferencia.h"
#include "common/error.h"
#include "common/texto.h"
#include "revision/resumen.h"
#include "revision/revisar.h"
#include "revision/salida_csv.h"
#include "revision/salida_html.h"
#include "revision/salida_resumen.h"

#include <exception>
#include <ostream>
#include <string_view>
#include <utility>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace ph::cli {

// The texts this file shows a person.
namespace msj = mensajes::cli;

namespace {

using Escritor = void (*)(const revision::Revision&, const std::string&);

// Writes one output asked for and names it on the summary with the line guardado ("...: {}");
// false, with the reason on errores, when it cannot.
bool Guardar(const revision::Revision& r, Escritor escribir, const std::string& ruta, std::string_view guardado,
             std::ostream& salida, std::ostream& errores) {
    try {
        escribir(r, ruta);
    } catch (const std::exception& e) {
        errores << e.what() << std::endl;
        return false;
    }
    salida << Rellenar(guardado, {ruta}) << std::endl;
    return true;
}

// The two documents are millions of small libxml2 nodes. With glibc's fast bins, each
// larger allocation or free among them makes malloc consolidate the bins again, which
// costs the review about a third of its time; without fast bins it does not happen.
void PrepararMemoria() {
#if defined(__GLIBC__)
    mallopt(M_MXFAST, 0);
#endif
}

}  // namespace

int OrdenRevisar::Ejecutar() {
    PrepararMemoria();
    const std::string horarios = opciones_.horarios ? *opciones_.horarios : revision::RutaHorariosDe(opciones_.centro);
    // Both inputs are named when missing, the centre file first.
    bool falta = false;
    for (const auto& [ruta, que] : {std::pair<std::string, std::string>{opciones_.centro, msj::kElArchivoDeCentro},
                                    std::pair<std::string, std::string>{horarios, msj::kElArchivoDeHorarios}})
        if (const std::string motivo = MotivoFaltaArchivo(ruta, que); !motivo.empty()) {
            errores_ << motivo << std::endl;
            falta = true;
        }
    if (falta) return kSalidaFaltaEntrada;

    revision::Revision r;
    try {
        r = revision::RevisarArchivos(opciones_.centro, horarios, IdiomaElegido(opciones_));
    } catch (const Error& e) {
        // The review refuses an input file it cannot read as ITACA's (EntradaRechazada) or
        // finds missing (FaltaEntrada): status 1; any other kind stopped the review itself.
        errores_ << e.what() << std::endl;
        return CodigoSalida(e.Tipo());
    }

    for (const std::string& linea : revision::LineasResumen(r)) salida_ << linea << std::endl;
    bool guardado = true;
    if (opciones_.html)
        guardado &= Guardar(r, revision::GuardarHtml, *opciones_.html, msj::kRevisionGuardada, salida_, errores_);
    if (opciones_.hallazgos)
        guardado &= Guardar(r, revision::GuardarCsvHallazgos, *opciones_.hallazgos, msj::kHallazgosGuardados, salida_,
                            errores_);
    if (opciones_.cambios)
        guardado &=
            Guardar(r, revision::GuardarCsvCambios, *opciones_.cambios, msj::kCambiosGuardados, salida_, errores_);
    if (opciones_.docentes)
        guardado &=
            Guardar(r, revision::GuardarCsvDocentes, *opciones_.docentes, msj::kDocentesGuardados, salida_, errores_);
    if (!guardado) return kSalidaError;
    return revision::Resumir(r).errores > 0 ? kSalidaHayErrores : kSalidaCompletada;
}

bool RevisionTrasExportar(const std::string& rutaCentro, const std::string& rutaHorarios, const std::string& idioma,
                          const std::string& rutaHtml, std::ostream& salida, std::ostream& errores) {
    revision::Revision r;
    try {
        r = revision::RevisarArchivos(rutaCentro, rutaHorarios, idioma);
    } catch (const Error& e) {
        errores << e.what() << std::endl;
        return false;
    }
    salida << msj::kRevisionTrasExportar << std::endl;
    for (const std::string& linea : revision::LineasResumen(r))
        salida << Rellenar(msj::kLineaRevisionTrasExportar, {linea}) << std::endl;
    return Guardar(r, revision::GuardarHtml, rutaHtml, msj::kRevisionGuardada, salida, errores);
}

}  // namespace ph::cli
