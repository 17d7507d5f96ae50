#pragma once
// How both transfer drivers end a run and keep the wait cursor.
#include "common/error.h"
#include "transfer/dialogos.h"
#include "transfer/resultado.h"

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

// The end of a completed transfer: "Proceso finalizado", with the report when there is one.
ResultadoTransferencia Finalizar(Dialogos& dialogos, const Informe* informe);

}  // namespace ph
