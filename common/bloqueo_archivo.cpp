/*
 * Opens a file once, without waiting, and locks it for one holder: on Windows through the share
 * mode of the handle, elsewhere with a non-blocking flock on the opened descriptor. Each
 * constructor first asks for reading and writing and, when the system refuses that access, tries
 * again for reading only. A failure is sorted into an Estado, and its system code is kept for
 * Codigo, Causa and Falta. The handle belongs to the object until Cerrar, the destructor, a move
 * or Soltar hands it on.
 */
#include "common/bloqueo_archivo.h"

#include "common/carpeta.h"
#include "common/mensajes.h"
#include "common/texto.h"

#include <cerrno>
#include <utility>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace ph {

#ifdef _WIN32

namespace {
HANDLE AbrirCompartiendo(const std::string& ruta, bool exclusivo, DWORD acceso, DWORD disposicion) {
    // Exclusive use shares nothing, so any other open of the file fails with a sharing violation
    // while this handle lives.
    const DWORD compartir = exclusivo ? 0 : (FILE_SHARE_READ | FILE_SHARE_WRITE);
    return CreateFileW(RutaNativa(ruta).c_str(), acceso, compartir, nullptr, disposicion, FILE_ATTRIBUTE_NORMAL,
                       nullptr);
}
}  // namespace

BloqueoArchivo::BloqueoArchivo(const std::string& ruta, const PeticionBloqueo& peticion) {
    HANDLE h = AbrirCompartiendo(ruta, peticion.exclusivo, GENERIC_READ | GENERIC_WRITE,
                                 peticion.crear ? OPEN_ALWAYS : OPEN_EXISTING);
    if (h == INVALID_HANDLE_VALUE && GetLastError() == ERROR_ACCESS_DENIED) {
        // Reading only can make nothing: the file must be there already.
        h = AbrirCompartiendo(ruta, peticion.exclusivo, GENERIC_READ, OPEN_EXISTING);
        // Set before the result is known; it is cleared again below when this open fails too.
        soloLectura_ = true;
    }
    if (h != INVALID_HANDLE_VALUE) {
        manejador_ = h;
        estado_ = Estado::Tomado;
        return;
    }
    const DWORD e = GetLastError();
    codigo_ = e;
    soloLectura_ = false;
    // Windows opens no folder as a file and says only "access denied": a folder under the
    // name is told apart, as elsewhere, so that it is never taken for a folder where
    // nothing can be made.
    if (e == ERROR_ACCESS_DENIED) {
        const DWORD atributos = GetFileAttributesW(RutaNativa(ruta).c_str());
        esCarpeta_ = atributos != INVALID_FILE_ATTRIBUTES && (atributos & FILE_ATTRIBUTE_DIRECTORY);
    }
    switch (e) {
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION: estado_ = Estado::EnUso; break;
        case ERROR_ACCESS_DENIED:
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        // A folder under the name is Fallido rather than NoPermitido, with esCarpeta_ set, so
        // Causa reports it as a folder.
        case ERROR_WRITE_PROTECT: estado_ = esCarpeta_ ? Estado::Fallido : Estado::NoPermitido; break;
        default: estado_ = Estado::Fallido;
    }
}

std::string BloqueoArchivo::Causa() const {
    // The same errno text for a folder as on other systems; any other failure shows only the
    // Windows code number.
    if (esCarpeta_) return DescripcionErrno(EISDIR);
    return Rellenar(mensajes::comun::kErrorNumero, {std::to_string(codigo_)});
}

bool BloqueoArchivo::Falta() const { return codigo_ == ERROR_FILE_NOT_FOUND || codigo_ == ERROR_PATH_NOT_FOUND; }

void BloqueoArchivo::Cerrar() noexcept {
    // Whatever it held, the object ends Libre with no handle, so a second call or the destructor
    // after Soltar finds nothing to close.
    if (manejador_) CloseHandle(static_cast<HANDLE>(manejador_));
    manejador_ = kSinManejador;
    estado_ = Estado::Libre;
}

#else

bool BloquearAbierto(int fd, bool exclusivo) {
    // LOCK_NB makes flock fail at once with EWOULDBLOCK when another holder conflicts; only an
    // interruption by a signal is retried.
    while (flock(fd, (exclusivo ? LOCK_EX : LOCK_SH) | LOCK_NB) != 0) {
        if (errno != EINTR) return false;
    }
    return true;
}

BloqueoArchivo::BloqueoArchivo(const std::string& ruta, const PeticionBloqueo& peticion) {
    // O_NONBLOCK: a named pipe under the name must not hang the opening.
    int fd = ::open(ruta.c_str(), O_RDWR | O_CLOEXEC | O_NONBLOCK | (peticion.crear ? O_CREAT : 0), 0666);
    // Refused write access, or a read-only medium, is retried for reading only; the flag is
    // cleared below if that fails too.
    if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM)) {
        fd = ::open(ruta.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        soloLectura_ = true;
    }
    int e = errno;
    if (fd >= 0) {
        struct stat st;
        // Whatever is not a regular file is closed and refused before any lock is tried; a failing
        // fstat counts as not regular.
        if (peticion.soloArchivo && (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))) {
            ::close(fd);
            estado_ = Estado::NoEsArchivo;
            soloLectura_ = false;
            return;
        }
        // Once open, reads and writes wait as they always do.
        const int banderas = fcntl(fd, F_GETFL);
        // A failing fcntl is ignored, and the descriptor then stays non-blocking.
        if (banderas >= 0) (void)fcntl(fd, F_SETFL, banderas & ~O_NONBLOCK);
        if (BloquearAbierto(fd, peticion.exclusivo)) {
            manejador_ = fd;
            estado_ = Estado::Tomado;
            return;
        }
        e = errno;
        ::close(fd);
        // Only EWOULDBLOCK means another holder; any other flock error is Fallido.
        estado_ = e == EWOULDBLOCK ? Estado::EnUso : Estado::Fallido;
    } else {
        // A missing file or folder counts as NoPermitido; EISDIR falls to Fallido and sets
        // esCarpeta_ below.
        estado_ = e == EACCES || e == EROFS || e == EPERM || e == ENOENT ? Estado::NoPermitido : Estado::Fallido;
    }
    codigo_ = static_cast<unsigned long>(e);
    esCarpeta_ = e == EISDIR;
    soloLectura_ = false;
}

std::string BloqueoArchivo::Causa() const { return DescripcionErrno(static_cast<int>(codigo_)); }

bool BloqueoArchivo::Falta() const { return codigo_ == ENOENT; }

void BloqueoArchivo::Cerrar() noexcept {
    if (manejador_ >= 0) ::close(manejador_);  // lets the lock go
    manejador_ = kSinManejador;
    estado_ = Estado::Libre;
}

#endif

BloqueoArchivo::~BloqueoArchivo() { Cerrar(); }

BloqueoArchivo::BloqueoArchivo(BloqueoArchivo&& otro) noexcept { *this = std::move(otro); }

BloqueoArchivo& BloqueoArchivo::operator=(BloqueoArchivo&& otro) noexcept {
    if (this != &otro) {
        // This object's own handle is let go first; the source ends Libre with no handle but keeps
        // its codes.
        Cerrar();
        manejador_ = std::exchange(otro.manejador_, kSinManejador);
        estado_ = std::exchange(otro.estado_, Estado::Libre);
        soloLectura_ = otro.soloLectura_;
        esCarpeta_ = otro.esCarpeta_;
        codigo_ = otro.codigo_;
    }
    return *this;
}

ManejadorArchivo BloqueoArchivo::Soltar() noexcept {
    // The codes are kept, but the object no longer closes the handle: from here the caller must.
    estado_ = Estado::Libre;
    return std::exchange(manejador_, kSinManejador);
}

}  // namespace ph
