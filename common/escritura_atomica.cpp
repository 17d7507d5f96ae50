/*
 * Replaces a file through a temporary sibling. The constructor creates that file with a fresh
 * name. Escribir appends to it and records the first failure instead of throwing. Terminar sets
 * the file's rights, then PonerEnSuSitio flushes the bytes, renames the file over the target and
 * flushes the folder. Descartar closes the handle and removes the temporary name unless hecho_
 * says it already became the target. It runs from the destructor and before every throw, so a
 * failed or abandoned write leaves the old target as it was.
 */
#include "common/escritura_atomica.h"

#include "common/carpeta.h"
#include "common/error.h"
#include "common/mensajes.h"
#include "common/plataforma.h"
#include "common/texto.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <random>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace ph {

// Known codes get a fixed Spanish text; any other code gets strerror's text instead.
std::string DescripcionErrno(int codigo) {
    switch (codigo) {
        case ENOENT: return std::string(mensajes::comun::kErrnoNoExiste);
        case EACCES:
        case EPERM: return std::string(mensajes::comun::kErrnoSinPermiso);
        case EISDIR: return std::string(mensajes::comun::kErrnoEsCarpeta);
        case ENOTDIR: return std::string(mensajes::comun::kErrnoRutaNoEsCarpeta);
        case ENOSPC: return std::string(mensajes::comun::kErrnoSinEspacio);
        case EFBIG: return std::string(mensajes::comun::kErrnoDemasiadoGrande);
        case EROFS: return std::string(mensajes::comun::kErrnoSoloLectura);
        case EBUSY: return std::string(mensajes::comun::kErrnoEnUso);
        default: return std::strerror(codigo);
    }
}

namespace {

// Sufijo and EsTemporalDe both use this length, so a generated name always has the form
// EsTemporalDe accepts.
constexpr size_t kLargoSufijo = 6;
// 62 signs; sizeof also counts the terminating zero, hence the minus one below.
constexpr char kSignos[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

bool EsSigno(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

char Mayuscula(char c) { return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c; }

// Six letters or digits, different in each process and at each call.
std::string Sufijo() {
    // One generator per thread, seeded once; the clock and the process id go into the seed beside
    // random_device's draws.
    thread_local std::mt19937_64 azar = [] {
        std::random_device dispositivo;
        const auto ahora = std::chrono::high_resolution_clock::now().time_since_epoch().count();
#ifdef _WIN32
        const unsigned long proceso = GetCurrentProcessId();
#else
        const unsigned long proceso = static_cast<unsigned long>(::getpid());
#endif
        std::seed_seq semilla{dispositivo(), dispositivo(), static_cast<unsigned>(ahora),
                              static_cast<unsigned>(ahora >> 32), static_cast<unsigned>(proceso)};
        return std::mt19937_64(semilla);
    }();
    std::string s(kLargoSufijo, 'A');
    for (char& c : s) c = kSignos[azar() % (sizeof kSignos - 1)];
    return s;
}

#ifdef _WIN32
std::string DescripcionWindows(DWORD e) { return Rellenar(mensajes::comun::kErrorNumero, {std::to_string(e)}); }

// On Windows codigo keeps the raw code so callers can append the system's own text.
FalloSistema FalloWindows(DWORD e) {
    FalloSistema f;
    f.codigo = e;
    f.causa = DescripcionWindows(e);
    // Both violations mean another program has the file open, which Terminar reports as
    // TablaEnUso.
    f.enUso = e == ERROR_SHARING_VIOLATION || e == ERROR_LOCK_VIOLATION;
    f.sinCarpeta = e == ERROR_PATH_NOT_FOUND;
    return f;
}
#else
// Off Windows codigo stays 0: causa already describes the errno.
FalloSistema FalloErrno(int e) {
    FalloSistema f;
    f.causa = DescripcionErrno(e);
    f.enUso = e == EBUSY || e == ETXTBSY;
    // From open with O_CREAT, ENOENT means a folder in the path is missing; PonerEnSuSitio clears
    // this flag for rename's ENOENT.
    f.sinCarpeta = e == ENOENT;
    return f;
}
#endif

}  // namespace

bool EsTemporalDe(const std::string& nombre, const std::string& destino) {
    // Example: destino "PROFT.DBF" (9 bytes) needs a 17-byte nombre, with '.' at index 0 and at
    // index 10. The size test comes first, so both indexes exist.
    if (nombre.size() != destino.size() + 2 + kLargoSufijo || nombre[0] != '.' || nombre[destino.size() + 1] != '.')
        return false;
    for (size_t i = 0; i < destino.size(); ++i)
        if (Mayuscula(nombre[i + 1]) != Mayuscula(destino[i])) return false;
    // The suffix must be letters or digits exactly; only the target's part ignores case.
    for (size_t i = destino.size() + 2; i < nombre.size(); ++i)
        if (!EsSigno(nombre[i])) return false;
    return true;
}

bool CrearTemporal(const std::string& ruta, std::string& temporal, ManejadorArchivo& manejador, FalloSistema& fallo) {
    const std::string base = Unir(CarpetaDe(ruta), "." + NombreDe(ruta) + ".");
    // Up to 100 names are tried; only a name already taken leads to another try, and any other
    // failure returns at once.
    for (int intento = 0; intento < 100; ++intento) {
        temporal = base + Sufijo();
#ifdef _WIN32
        // Share mode 0 keeps other programs out; CREATE_NEW fails on an existing name instead of
        // overwriting it.
        HANDLE h = CreateFileW(RutaNativa(temporal).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                               FILE_ATTRIBUTE_HIDDEN, nullptr);
        if (h != INVALID_HANDLE_VALUE) {
            manejador = h;
            return true;
        }
        const DWORD e = GetLastError();
        if (e == ERROR_FILE_EXISTS || e == ERROR_ALREADY_EXISTS) continue;
        fallo = FalloWindows(e);
#else
        // O_EXCL fails on an existing name instead of opening it; 0600 holds until
        // AjustarPermisos.
        const int fd = ::open(temporal.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0) {
            manejador = fd;
            return true;
        }
        if (errno == EEXIST) continue;
        fallo = FalloErrno(errno);
#endif
        // Cleared so temporal never names a file this call did not create.
        temporal.clear();
        return false;
    }
    temporal.clear();
#ifdef _WIN32
    // With all 100 names taken, the failure is reported as if the name existed.
    fallo = FalloWindows(ERROR_FILE_EXISTS);
#else
    fallo = FalloErrno(EEXIST);
#endif
    return false;
}

void CerrarManejador(ManejadorArchivo& manejador) noexcept {
    if (manejador == kSinManejador) return;
#ifdef _WIN32
    CloseHandle(static_cast<HANDLE>(manejador));
#else
    ::close(manejador);
#endif
    // Reset after closing, so a second call does nothing.
    manejador = kSinManejador;
}

bool PonerEnSuSitio(ManejadorArchivo& manejador, const std::string& temporal, const std::string& ruta,
                    FalloSistema& fallo) {
#ifdef _WIN32
    // The bytes must reach the disk before the rename; otherwise a crash could leave the target
    // name on unwritten content.
    if (!FlushFileBuffers(static_cast<HANDLE>(manejador))) {
        fallo = FalloWindows(GetLastError());
        fallo.causa = Rellenar(mensajes::comun::kErrorAlVolcar, {fallo.causa});
        return false;
    }
    // From here Descartar finds no handle to close.
    CerrarManejador(manejador);
    // The file takes the table's name without the hidden mark it had while it was ours.
    SetFileAttributesW(RutaNativa(temporal).c_str(), FILE_ATTRIBUTE_NORMAL);
    // MOVEFILE_WRITE_THROUGH: the call returns once the rename is on the disk.
    if (!MoveFileExW(RutaNativa(temporal).c_str(), RutaNativa(ruta).c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        fallo = FalloWindows(GetLastError());
        return false;
    }
    return true;
#else
    // Retried when a signal interrupts it; any other failure stops before the rename, leaving the
    // target untouched.
    while (::fsync(manejador) != 0) {
        if (errno == EINTR) continue;
        fallo = FalloErrno(errno);
        fallo.causa = Rellenar(mensajes::comun::kErrorAlVolcar, {fallo.causa});
        return false;
    }
    if (::rename(temporal.c_str(), ruta.c_str()) != 0) {
        fallo = FalloErrno(errno);
        // The temporary file already lives in the target's folder, so ENOENT here cannot mean that
        // folder is missing.
        fallo.sinCarpeta = false;
        return false;
    }
    // The folder's entry for the new name, to disk.
    const std::string carpeta = CarpetaDe(ruta);
    // A ruta with no folder part lives in the current directory.
    const int dir = ::open(carpeta.empty() ? "." : carpeta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return true;  // a folder we may not open: nothing more we can flush
    int r;
    while ((r = ::fsync(dir)) != 0 && errno == EINTR) {
    }
    // Saved before close, which may change errno.
    const int e = errno;
    ::close(dir);
    // Some file systems cannot flush a folder (EINVAL): there is nothing more to do there.
    if (r != 0 && e != EINVAL && e != ENOTSUP && e != EBADF) {
        fallo = FalloErrno(e);
        fallo.causa = Rellenar(mensajes::comun::kErrorAlVolcar, {fallo.causa});
        // Tells Terminar the target already holds the new content and the temporary name is gone.
        fallo.renombrado = true;
        return false;
    }
    return true;
#endif
}

// ---------------------------------------------------------------- EscrituraAtomica

namespace {

// Gives the new file the rights of the file it replaces, or those of an ordinary new file
// (the temporary file is readable by its owner only).
void AjustarPermisos([[maybe_unused]] ManejadorArchivo h, [[maybe_unused]] const std::string& ruta) {
#ifndef _WIN32
    struct stat st;
    mode_t modo;
    // Only an existing regular file lends its mode bits, setuid and sticky included.
    if (::stat(ruta.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
        modo = st.st_mode & 07777;
    } else {
        // The umask can only be read by setting it, so it is restored at once. Example: a mask of
        // 027 gives 0666 & ~027 = 0640.
        mode_t mascara = ::umask(022);
        ::umask(mascara);
        modo = 0666 & ~mascara;
    }
    (void)::fchmod(h, modo);
#endif
}

std::string Mensaje(const std::string& ruta, const std::string& motivo) {
    return Rellenar(mensajes::comun::kNoSePuedeGuardar, {ruta, motivo});
}

}  // namespace

EscrituraAtomica::EscrituraAtomica(const std::string& ruta) : ruta_(ruta) {
    FalloSistema f;
    // When this fails there is no file to remove, and the destructor does not run for a
    // constructor that throws.
    if (!CrearTemporal(ruta, temporal_, manejador_, f))
        throw Error(
            TipoError::NoSePuedeEscribir,
            ConTextoDelSistema(Mensaje(ruta_, Rellenar(mensajes::comun::kNoSePuedeCrearAlLado, {f.causa})), f.codigo));
}

EscrituraAtomica::~EscrituraAtomica() { Descartar(); }

void EscrituraAtomica::Descartar() {
    CerrarManejador(manejador_);
    // Once hecho_ is set the temporary name has become the target, so nothing is removed.
    if (!hecho_ && !temporal_.empty()) {
        std::error_code ec;
        // Errors are ignored through ec, because Descartar runs in the destructor and just before
        // a throw.
        std::filesystem::remove(RutaNativa(temporal_), ec);
    }
    temporal_.clear();
}

bool EscrituraAtomica::Escribir(const char* datos, size_t cuantos) {
    // Nothing is written after the first failure, or once the handle has been closed.
    if (!error_.empty() || manejador_ == kSinManejador) return false;
    while (cuantos > 0) {
#ifdef _WIN32
        DWORD n = 0;
        // Each call asks for at most 2^30 bytes, as the length is a DWORD; a call that writes
        // nothing counts as a failure, so the loop cannot spin.
        if (!WriteFile(static_cast<HANDLE>(manejador_), datos, DWORD(cuantos > (1u << 30) ? (1u << 30) : cuantos), &n,
                       nullptr) ||
            n == 0) {
            codigoError_ = GetLastError();
            error_ = Rellenar(mensajes::comun::kErrorNumero, {std::to_string(codigoError_)});
            return false;
        }
#else
        // write may take fewer bytes than asked; the loop advances by n and asks for the rest.
        const ssize_t n = ::write(manejador_, datos, cuantos);
        if (n < 0) {
            if (errno == EINTR) continue;
            error_ = DescripcionErrno(errno);
            return false;
        }
#endif
        datos += n;
        cuantos -= size_t(n);
    }
    return true;
}

void EscrituraAtomica::Abandonar(const std::string& motivo, unsigned long codigo) {
    Fallar(TipoError::NoSePuedeEscribir, motivo, codigo);
}

void EscrituraAtomica::Fallar(TipoError tipo, const std::string& motivo, unsigned long codigo) {
    Descartar();
    throw Error(tipo, ConTextoDelSistema(Mensaje(ruta_, motivo), codigo));
}

void EscrituraAtomica::Terminar() {
    // A failed write is reported only here; the temporary file is removed and the target is
    // untouched.
    if (!error_.empty()) Abandonar(Rellenar(mensajes::comun::kErrorAlEscribir, {error_}), codigoError_);
    // Rights are set through the open handle before the rename puts the file under the target's
    // name.
    AjustarPermisos(manejador_, ruta_);
    FalloSistema f;
    if (!PonerEnSuSitio(manejador_, temporal_, ruta_, f)) {
        if (f.renombrado) hecho_ = true;
        std::error_code ec;
        // A folder at the target path is reported as such, whatever code the rename gave.
        if (!f.renombrado && std::filesystem::is_directory(RutaNativa(ruta_), ec)) f.causa = DescripcionErrno(EISDIR);
        Fallar(f.enUso ? TipoError::TablaEnUso : TipoError::NoSePuedeEscribir, f.causa, f.codigo);
    }
    // Off Windows the handle is still open after the rename; on Windows it was already closed, and
    // this does nothing.
    CerrarManejador(manejador_);
    hecho_ = true;
    temporal_.clear();
}

}  // namespace ph
