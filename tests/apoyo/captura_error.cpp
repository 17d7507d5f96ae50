/*
 * Sends file descriptor 2 to a file, keeping a duplicate of the original so it can be restored
 * later.
 */
#include "apoyo/captura_error.h"

#include "apoyo/apoyo.h"

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace ph::prueba {

CapturaError::CapturaError(const std::string& ruta) : ruta_(ruta) {
    // Flushing first keeps text already buffered going to the old target.
    fflush(stderr);
    guardado_ = dup(2);
    int fd = open(ruta.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(fd, 2);
    close(fd);
}

CapturaError::~CapturaError() { Devolver(); }

void CapturaError::Devolver() {
    // A value of -1 marks stderr as already restored, so Terminar followed by the destructor
    // restores only once.
    if (guardado_ < 0) return;
    fflush(stderr);
    dup2(guardado_, 2);
    close(guardado_);
    guardado_ = -1;
}

std::string CapturaError::Terminar() {
    Devolver();
    return LeerArchivo(ruta_);
}

}  // namespace ph::prueba
