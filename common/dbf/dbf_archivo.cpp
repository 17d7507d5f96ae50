#include "common/dbf/dbf_archivo.h"

#include "common/bloqueo_archivo.h"
#include "common/carpeta.h"
#include "common/error.h"
#include "common/escritura_atomica.h"
#include "common/mensajes.h"
#include "common/plataforma.h"
#include "common/texto.h"

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <utility>

#ifdef _WIN32
#include <windows.h>

#include <algorithm>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace ph::dbf {

namespace {

std::atomic<long> escriturasHastaFallo{-1};

// Counts one write; throws when the injected fault is due.
void ContarEscritura(const std::string& ruta) {
    long n = escriturasHastaFallo.load();
    while (n >= 0) {
        if (escriturasHastaFallo.compare_exchange_weak(n, n - 1)) {
            if (n == 0)
                throw Error(TipoError::NoSePuedeEscribir, Rellenar(mensajes::comun::kTablaFalloProvocado, {ruta}));
            return;
        }
    }
}

[[noreturn]] void SinCarpeta(const std::string& carpeta, const std::string& ruta) {
    throw Error(TipoError::NoSePuedeLeer, Rellenar(mensajes::comun::kTablaSinCarpeta, {carpeta, ruta}));
}

// codigo: a Windows error code, whose text from the system follows our sentence.
[[noreturn]] void ErrorAlAbrir(const std::string& ruta, const std::string& causa, unsigned long codigo = 0) {
    std::string carpeta = CarpetaDe(ruta);
    if (!carpeta.empty() && !ExisteCarpeta(carpeta)) SinCarpeta(carpeta, ruta);
    throw Error(TipoError::NoSePuedeLeer,
                ConTextoDelSistema(Rellenar(mensajes::comun::kTablaNoSePuedeAbrir, {ruta, causa}), codigo));
}

[[noreturn]] void EnUso(const std::string& ruta, unsigned long codigo = 0) {
    throw Error(TipoError::TablaEnUso, ConTextoDelSistema(Rellenar(mensajes::comun::kTablaEnUso, {ruta}), codigo));
}

[[noreturn]] void ErrorAlEscribir(const std::string& ruta, const std::string& causa, unsigned long codigo = 0) {
    throw Error(TipoError::NoSePuedeEscribir,
                ConTextoDelSistema(Rellenar(mensajes::comun::kTablaNoSePuedeEscribir, {ruta, causa}), codigo));
}

[[noreturn]] void NoExiste(const std::string& ruta) {
    throw Error(TipoError::NoSePuedeLeer, Rellenar(mensajes::comun::kTablaNoExiste, {ruta}));
}

[[noreturn]] void EsCarpeta(const std::string& ruta) {
    throw Error(TipoError::NoSePuedeLeer, Rellenar(mensajes::comun::kTablaEsCarpeta, {ruta}));
}

[[noreturn]] void NoEsArchivo(const std::string& ruta) {
    throw Error(TipoError::NoSePuedeLeer, Rellenar(mensajes::comun::kTablaNoEsArchivo, {ruta}));
}

// The replacement's failures, as the table's errors.
[[noreturn]] void FalloAlReemplazar(const std::string& ruta, const FalloSistema& f) {
    if (f.enUso) EnUso(ruta, f.codigo);
    ErrorAlEscribir(ruta, f.causa, f.codigo);
}

[[noreturn]] void FalloAlCrearTemporal(const std::string& ruta, const FalloSistema& f) {
    const std::string carpeta = CarpetaDe(ruta);
    if (f.sinCarpeta && !carpeta.empty() && !ExisteCarpeta(carpeta)) SinCarpeta(carpeta, ruta);
    ErrorAlEscribir(ruta, Rellenar(mensajes::comun::kNoSePuedeCrearAlLado, {f.causa}), f.codigo);
}

// Creating a table writes it: whatever keeps its place from being opened or made (a
// missing folder, a folder or a pipe under its name) is a failed write.
template <class F>
void ComoEscritura(F&& hacer) {
    try {
        hacer();
    } catch (const Error& e) {
        if (e.Tipo() != TipoError::NoSePuedeLeer) throw;
        throw Error(TipoError::NoSePuedeEscribir, e.what());
    }
}

void BorrarTemporal(const std::string& temporal) {
    std::error_code ec;
    std::filesystem::remove(RutaNativa(temporal), ec);
}

}  // namespace

void FallarTrasEscrituras(long escrituras) { escriturasHastaFallo.store(escrituras < 0 ? -1 : escrituras); }

Archivo Archivo::Abrir(const std::string& ruta, bool exclusivo) {
    BloqueoArchivo bloqueo(ruta, PeticionBloqueo{.exclusivo = exclusivo, .crear = false, .soloArchivo = true});
    switch (bloqueo.EstadoBloqueo()) {
        case BloqueoArchivo::Estado::Tomado: break;
        case BloqueoArchivo::Estado::EnUso: EnUso(ruta, bloqueo.Codigo());
        case BloqueoArchivo::Estado::NoEsArchivo: NoEsArchivo(ruta);
        default:
            if (bloqueo.Falta()) {
                const std::string carpeta = CarpetaDe(ruta);
                if (carpeta.empty() || ExisteCarpeta(carpeta)) NoExiste(ruta);
            }
            if (bloqueo.EsCarpeta()) EsCarpeta(ruta);
            ErrorAlAbrir(ruta, bloqueo.Causa(), bloqueo.Codigo());
    }
    Archivo a;
    a.ruta_ = ruta;
    a.exclusivo_ = exclusivo;
    a.soloLectura_ = bloqueo.SoloLectura();
    a.Manejador() = bloqueo.Soltar();
    return a;
}

Archivo::Archivo(Archivo&& otro) noexcept { *this = std::move(otro); }

Archivo& Archivo::operator=(Archivo&& otro) noexcept {
    if (this != &otro) {
        Cerrar();
#ifdef _WIN32
        h_ = std::exchange(otro.h_, nullptr);
#else
        fd_ = std::exchange(otro.fd_, -1);
#endif
        ruta_ = std::move(otro.ruta_);
        exclusivo_ = otro.exclusivo_;
        soloLectura_ = otro.soloLectura_;
    }
    return *this;
}

void Archivo::Escribir(std::uint64_t posicion, const char* datos, size_t n) {
    ContarEscritura(ruta_);
    if (soloLectura_) ErrorAlEscribir(ruta_, std::string(mensajes::comun::kTablaSoloLectura));
    for (size_t escritos = 0; escritos < n;)
        escritos += EscribirParte(posicion + escritos, datos + escritos, n - escritos);
}

#ifdef _WIN32

// Windows: the lock is the share mode of the handle. Exclusive use shares nothing; shared
// use lets others read and write but fails while someone holds the file exclusively.

namespace {
// "error N"; the system's own text for N goes after the sentence (ConTextoDelSistema).
std::string Codigo(DWORD e) { return Rellenar(mensajes::comun::kErrorNumero, {std::to_string(e)}); }

[[noreturn]] void ErrorAlLeer(const std::string& ruta, DWORD e) {
    throw Error(TipoError::NoSePuedeLeer,
                ConTextoDelSistema(Rellenar(mensajes::comun::kTablaNoSePuedeLeer, {ruta, Codigo(e)}), e));
}
}  // namespace

void Archivo::CrearConContenido(const std::string& ruta, const std::string& contenido) {
    ComoEscritura([&] {
        // Windows replaces no file that another program has open: look first, so that the
        // message names the table in use rather than the rename.
        BloqueoArchivo viejo(ruta, PeticionBloqueo{.exclusivo = true, .crear = false, .soloArchivo = false});
        if (viejo.EstadoBloqueo() == BloqueoArchivo::Estado::EnUso) EnUso(ruta, viejo.Codigo());
        if (viejo.Codigo() == ERROR_PATH_NOT_FOUND) ErrorAlAbrir(ruta, viejo.Causa(), viejo.Codigo());
        viejo.Cerrar();
        std::string temporal;
        Archivo nuevo = EscribirAlLado(ruta, contenido, true, temporal);
        nuevo.PonerEnLugarDe(temporal);
    });
}

bool Archivo::Borrar(const std::string& ruta) { return DeleteFileW(RutaNativa(ruta).c_str()) != 0; }

bool Archivo::Abierto() const { return h_ != nullptr; }

std::string Archivo::LeerTodo() const {
    LARGE_INTEGER tam;
    if (!GetFileSizeEx(static_cast<HANDLE>(h_), &tam)) ErrorAlLeer(ruta_, GetLastError());
    std::string datos(static_cast<size_t>(tam.QuadPart), '\0');
    size_t leidos = 0;
    while (leidos < datos.size()) {
        OVERLAPPED ov{};
        ov.Offset = static_cast<DWORD>(leidos & 0xFFFFFFFFu);
        ov.OffsetHigh = static_cast<DWORD>(static_cast<std::uint64_t>(leidos) >> 32);
        DWORD n = 0;
        DWORD pedir = static_cast<DWORD>(std::min<size_t>(datos.size() - leidos, 1u << 30));
        if (!ReadFile(static_cast<HANDLE>(h_), datos.data() + leidos, pedir, &n, &ov) || n == 0)
            ErrorAlLeer(ruta_, GetLastError());
        leidos += n;
    }
    return datos;
}

size_t Archivo::EscribirParte(std::uint64_t posicion, const char* datos, size_t n) {
    OVERLAPPED ov{};
    ov.Offset = static_cast<DWORD>(posicion & 0xFFFFFFFFu);
    ov.OffsetHigh = static_cast<DWORD>(posicion >> 32);
    DWORD hechos = 0;
    DWORD pedir = static_cast<DWORD>(std::min<size_t>(n, 1u << 30));
    if (!WriteFile(static_cast<HANDLE>(h_), datos, pedir, &hechos, &ov) || hechos == 0) {
        const DWORD e = GetLastError();
        ErrorAlEscribir(ruta_, Codigo(e), e);
    }
    return hechos;
}

void Archivo::Reemplazar(const std::string& contenido) {
    // Windows renames no file that is open without sharing: write the new content beside
    // it, close, rename, open again.
    if (soloLectura_) ErrorAlEscribir(ruta_, std::string(mensajes::comun::kTablaSoloLectura));
    std::string temporal;
    Archivo nuevo = EscribirAlLado(ruta_, contenido, exclusivo_, temporal);
    const std::string ruta = ruta_;
    const bool exclusivo = exclusivo_;
    Cerrar();
    try {
        nuevo.PonerEnLugarDe(temporal);
    } catch (...) {
        *this = Abrir(ruta, exclusivo);
        throw;
    }
    *this = Abrir(ruta, exclusivo);
}

void Archivo::Cerrar() noexcept {
    if (h_) CloseHandle(static_cast<HANDLE>(h_));
    h_ = nullptr;
}

#else  // POSIX: advisory locks with flock, which other programs using flock respect.

namespace {
std::string UltimoError() { return DescripcionErrno(errno); }

[[noreturn]] void ErrorAlLeer(const std::string& ruta) {
    throw Error(TipoError::NoSePuedeLeer, Rellenar(mensajes::comun::kTablaNoSePuedeLeer, {ruta, UltimoError()}));
}

}  // namespace

void Archivo::CrearConContenido(const std::string& ruta, const std::string& contenido) {
    ComoEscritura([&] {
        // An existing file is held under an exclusive lock until the new one takes its name,
        // and lends it its rights. O_NONBLOCK: a named pipe in its place must not hang us.
        Archivo viejo;
        viejo.ruta_ = ruta;
        mode_t modo;
        if (int fd = ::open(ruta.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK); fd >= 0) {
            viejo.fd_ = fd;
            struct stat st;
            if (fstat(fd, &st) != 0) ErrorAlAbrir(ruta, UltimoError());
            if (S_ISDIR(st.st_mode)) EsCarpeta(ruta);
            if (!S_ISREG(st.st_mode)) NoEsArchivo(ruta);
            if (!BloquearAbierto(fd, true)) EnUso(ruta);
            modo = st.st_mode & 07777;
        } else if (errno == ENOENT || errno == EACCES) {
            const mode_t mascara = ::umask(022);
            ::umask(mascara);
            modo = 0666 & ~mascara;
        } else {
            ErrorAlAbrir(ruta, UltimoError());
        }

        std::string temporal;
        Archivo nuevo = EscribirAlLado(ruta, contenido, true, temporal, modo);
        nuevo.PonerEnLugarDe(temporal);
    });
}

bool Archivo::Borrar(const std::string& ruta) {
    const int fd = ::open(ruta.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return errno != ENOENT && ::unlink(ruta.c_str()) == 0;
    struct stat st;
    bool libre = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && BloquearAbierto(fd, true);
    // Deleted while locked, so that nobody takes the file in between.
    const bool borrado = libre && ::unlink(ruta.c_str()) == 0;
    ::close(fd);
    return borrado;
}

bool Archivo::Abierto() const { return fd_ >= 0; }

std::string Archivo::LeerTodo() const {
    struct stat st;
    if (fstat(fd_, &st) != 0) ErrorAlLeer(ruta_);
    std::string datos(static_cast<size_t>(st.st_size), '\0');
    size_t leidos = 0;
    while (leidos < datos.size()) {
        ssize_t n = ::pread(fd_, datos.data() + leidos, datos.size() - leidos, static_cast<off_t>(leidos));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) ErrorAlLeer(ruta_);
        if (n == 0) {  // shrunk meanwhile: what is there is what we have
            datos.resize(leidos);
            break;
        }
        leidos += static_cast<size_t>(n);
    }
    return datos;
}

size_t Archivo::EscribirParte(std::uint64_t posicion, const char* datos, size_t n) {
    ssize_t k = ::pwrite(fd_, datos, n, static_cast<off_t>(posicion));
    if (k < 0 && errno == EINTR) return 0;
    if (k <= 0) ErrorAlEscribir(ruta_, UltimoError());
    return static_cast<size_t>(k);
}

void Archivo::Reemplazar(const std::string& contenido) {
    if (soloLectura_) ErrorAlEscribir(ruta_, std::string(mensajes::comun::kTablaSoloLectura));
    struct stat st;
    const mode_t modo = fstat(fd_, &st) == 0 ? (st.st_mode & 07777) : mode_t(0600);
    std::string temporal;
    Archivo nuevo = EscribirAlLado(ruta_, contenido, exclusivo_, temporal, modo);
    nuevo.PonerEnLugarDe(temporal);
    *this = std::move(nuevo);
}

void Archivo::Cerrar() noexcept {
    if (fd_ >= 0) ::close(fd_);  // releases the lock
    fd_ = -1;
}

#endif

// ---------------------------------------------------------------- replacement, both systems

Archivo Archivo::EscribirAlLado(const std::string& ruta, const std::string& contenido, [[maybe_unused]] bool exclusivo,
                                std::string& temporal, [[maybe_unused]] unsigned modo) {
    ManejadorArchivo h = kSinManejador;
    FalloSistema f;
    if (!CrearTemporal(ruta, temporal, h, f)) FalloAlCrearTemporal(ruta, f);
    Archivo nuevo;
    nuevo.Manejador() = h;
    nuevo.ruta_ = ruta;  // errors name the table, not the file beside it
    nuevo.exclusivo_ = exclusivo;
    try {
#ifndef _WIN32
        (void)fchmod(h, mode_t(modo));
        // Locked before it takes the table's name, so that nobody else can take it in
        // between, and so that a run starting meanwhile does not take it for a leftover.
        if (!BloquearAbierto(h, exclusivo)) EnUso(ruta);
#endif
        nuevo.Escribir(0, contenido.data(), contenido.size());
    } catch (...) {
        nuevo.Cerrar();
        BorrarTemporal(temporal);
        throw;
    }
    return nuevo;
}

void Archivo::PonerEnLugarDe(const std::string& temporal) {
    FalloSistema f;
    if (PonerEnSuSitio(Manejador(), temporal, ruta_, f)) return;
    if (!f.renombrado) {
        Cerrar();
        BorrarTemporal(temporal);
    }
    FalloAlReemplazar(ruta_, f);
}

}  // namespace ph::dbf
