/*
 * Ends a transfer run: each ending shows its message through Dialogos and returns it in a
 * ResultadoTransferencia.
 */
#include "transfer/desenlace.h"

#include "transfer/mensajes.h"

namespace ph {

ResultadoTransferencia Terminar(Dialogos& dialogos, const Error& error) {
    ResultadoTransferencia r;
    r.tipo = error.Tipo();
    r.mensaje = error.what();
    dialogos.Mensaje(r.mensaje);
    return r;
}

ResultadoTransferencia TerminarPorExcepcion(Dialogos& dialogos, const std::string& desconocido) {
    try {
        // Rethrows the exception being handled so that the handlers below can sort it; called
        // outside a catch, this calls std::terminate.
        throw;
    } catch (const Error& e) {
        // Caught first so that a ph::Error keeps its own kind.
        return Terminar(dialogos, e);
    } catch (const std::exception& e) {
        return Terminar(dialogos, Error(TipoError::Interno, e.what()));
    } catch (...) {
        return Terminar(dialogos, Error(TipoError::Interno, desconocido));
    }
}

ResultadoTransferencia Finalizar(Dialogos& dialogos, const Informe* informe) {
    ResultadoTransferencia r;
    r.completada = true;
    r.mensaje = mensajes::transferencia::kProcesoFinalizado;
    dialogos.Finalizado(r.mensaje, informe);
    return r;
}

}  // namespace ph
