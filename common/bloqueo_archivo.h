#pragma once
// Taking a file for one holder: opening it, or making it, so that while it stays open no
// other program that asks in the same way can have it: the tables, and the lock files
// that keep two runs on one folder apart, are taken through here.
//
// On Windows the lock is the share mode of the handle: exclusive use shares nothing;
// shared use lets others read and write but fails while someone holds the file
// exclusively. Elsewhere it is an advisory flock, which other programs using flock
// respect. The file is opened for reading and writing where the system allows it, else
// for reading only.
#include "common/escritura_atomica.h"

#include <string>

namespace ph {

struct PeticionBloqueo {
    bool exclusivo = true;     // false: shared with the other shared holders
    bool crear = false;        // makes the file when it is missing
    bool soloArchivo = false;  // POSIX: refuses, before locking, what is not a regular file
};

class BloqueoArchivo {
public:
    enum class Estado {
        Libre,        // nothing taken (an empty object, or one whose handle was handed over)
        Tomado,       // the file is open and locked as asked
        EnUso,        // another holder has it under a lock that conflicts with ours
        NoPermitido,  // the folder does not let us make or open it: access denied, a
                      // read-only medium, or missing (the file or its folder) where it
                      // could not be made; never a folder under the file's name
        NoEsArchivo,  // soloArchivo: something other than a regular file has the name
        Fallido,      // any other failure of the system: Codigo() and Causa() say which
    };

    BloqueoArchivo() = default;
    // Tries once, without waiting for a holder to let go; the outcome is in Estado().
    BloqueoArchivo(const std::string& ruta, const PeticionBloqueo& peticion);
    ~BloqueoArchivo();  // lets the file go
    BloqueoArchivo(const BloqueoArchivo&) = delete;
    BloqueoArchivo& operator=(const BloqueoArchivo&) = delete;
    BloqueoArchivo(BloqueoArchivo&& otro) noexcept;
    BloqueoArchivo& operator=(BloqueoArchivo&& otro) noexcept;

    Estado EstadoBloqueo() const { return estado_; }
    bool Tomado() const { return estado_ == Estado::Tomado; }
    // Taken, but open for reading only: the system refused to open it for writing.
    bool SoloLectura() const { return soloLectura_; }
    // When not taken: the system's error code (errno; GetLastError on Windows), 0 for none.
    unsigned long Codigo() const { return codigo_; }
    // The same in Spanish: "no hay permiso de acceso"; on Windows "error N", whose text
    // from the system callers add (ConTextoDelSistema). A folder under the name is "es una
    // carpeta" on every system.
    std::string Causa() const;
    // Not taken because the file (or its folder) is missing, or because a folder has its
    // name; the same on every system.
    bool Falta() const;
    bool EsCarpeta() const { return esCarpeta_; }
    // Hands the open, locked handle to the caller, who closes it (and so lets the file go).
    ManejadorArchivo Soltar() noexcept;
    void Cerrar() noexcept;

private:
    ManejadorArchivo manejador_ = kSinManejador;
    Estado estado_ = Estado::Libre;
    bool soloLectura_ = false;
    bool esCarpeta_ = false;
    unsigned long codigo_ = 0;
};

#ifndef _WIN32
// Locks a file that is already open, as the constructor above does, retrying when a
// signal interrupts. False when another holder has a conflicting lock or the system
// refuses (errno says which).
bool BloquearAbierto(int fd, bool exclusivo);
#endif

}  // namespace ph
