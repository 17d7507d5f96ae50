#pragma once
// How both transfer drivers end a run and keep the wait cursor.
#include "common/error.h"
#include "transfer/dialogos.h"
#include "transfer/resultado.h"

#include <string>

namespace ph {

class Informe;

// Shows the wait cursor for as long as it lives, also when an error leaves early.
class CursorEspera {
public:
    explicit CursorEspera(Dialogos& d) : d_(d) { d_.Espera(true); }
    ~CursorEspera() { d_.Espera(false); }
    CursorEspera(const CursorEspera&) = delete;
    CursorEspera& operator=(const CursorEspera&) = delete;

private:
    Dialogos& d_;
};

// A run that ends without completing: the error's message is shown and handed back with
// its kind.
ResultadoTransferencia Terminar(Dialogos& dialogos, const Error& error);

// A run stopped by the exception being handled (call it inside a catch): a ph::Error as it
// is, any other exception as an internal error with its text, anything else as an internal
// error with the driver's own words (desconocido).
ResultadoTransferencia TerminarPorExcepcion(Dialogos& dialogos, const std::string& desconocido);

// The end of a completed transfer: "Proceso finalizado", with the report when there is one.
ResultadoTransferencia Finalizar(Dialogos& dialogos, const Informe* informe);

}  // namespace ph
