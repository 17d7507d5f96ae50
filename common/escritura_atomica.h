#pragma once
// Replacing a file whole, the one way every file of the program is replaced (the tables,
// the schedule file, the reports, ini files): the new bytes go to a temporary file in the
// target's folder, which is flushed to disk, then takes the target's name, and then the
// folder's entry is flushed too, so that after a crash or a power cut the name holds the
// old content or the new one, never part of it. Until then an earlier file of that name
// stays as it was.
//
// The temporary file is named after its target: a dot, the target's name, a dot and six
// letters or digits chosen for the run (".PROFT.DBF.a1B2c3"), and it is hidden on Windows
// too. Only a run killed while it writes leaves one behind.
#include "common/error.h"

#include <cstddef>
#include <string>

namespace ph {

// The system's handle of an open file: a HANDLE on Windows (nullptr for none), a file
// descriptor elsewhere (-1 for none).
#ifdef _WIN32
using ManejadorArchivo = void*;
inline ManejadorArchivo const kSinManejador = nullptr;
#else
using ManejadorArchivo = int;
inline constexpr ManejadorArchivo kSinManejador = -1;
#endif

// Why a step of the replacement failed.
struct FalloSistema {
    std::string causa;         // in Spanish ("no hay permiso de acceso"; on Windows "error N")
    unsigned long codigo = 0;  // Windows: the system's error code, whose own text callers add
    bool enUso = false;        // another program holds the file
    bool sinCarpeta = false;   // the target's folder does not exist
    bool renombrado = false;   // the new file already has the target's name (only the folder's flush failed)
};

// True when nombre (a file name, no folder) has the form of our temporary file for a
// target named destino, letter case aside in the target's part.
bool EsTemporalDe(const std::string& nombre, const std::string& destino);

// Creates a new, empty temporary file beside ruta, open for reading and writing (shared
// with nobody on Windows). False and fallo filled when it cannot.
bool CrearTemporal(const std::string& ruta, std::string& temporal, ManejadorArchivo& manejador, FalloSistema& fallo);

// Puts the temporary file, open as manejador, in ruta's place so that it survives a power
// cut: its bytes go to disk, it takes ruta's name (replacing a file of that name) and the
// folder's entry goes to disk. On Windows the handle is closed first (a file open there
// cannot take another name); elsewhere it stays open with its locks. On failure before
// the rename the temporary file is still there, under its own name; the caller removes it.
bool PonerEnSuSitio(ManejadorArchivo& manejador, const std::string& temporal, const std::string& ruta,
                    FalloSistema& fallo);

void CerrarManejador(ManejadorArchivo& manejador) noexcept;

class EscrituraAtomica {
public:
    // Creates the temporary file; raises ph::Error (NoSePuedeEscribir) naming ruta when it
    // cannot.
    explicit EscrituraAtomica(const std::string& ruta);
    // Removes the temporary file when Terminar has not put it in place.
    ~EscrituraAtomica();
    EscrituraAtomica(const EscrituraAtomica&) = delete;
    EscrituraAtomica& operator=(const EscrituraAtomica&) = delete;

    // Appends bytes. After the first failure it writes nothing more and returns false;
    // Terminar then reports that failure.
    bool Escribir(const char* datos, size_t cuantos);
    bool Fallida() const { return !error_.empty(); }

    // Puts the file in the target's place (PonerEnSuSitio). Raises ph::Error naming the
    // target and the reason when a write failed or any of these steps fails: TablaEnUso
    // when another program holds the target, NoSePuedeEscribir otherwise.
    void Terminar();
    // Gives up: removes the temporary file and raises ph::Error (NoSePuedeEscribir) naming
    // the target.
    [[noreturn]] void Abandonar(const std::string& motivo, unsigned long codigo = 0);

    const std::string& Ruta() const { return ruta_; }

private:
    std::string ruta_;
    std::string temporal_;
    ManejadorArchivo manejador_ = kSinManejador;
    std::string error_;  // the cause of the first failed write
    unsigned long codigoError_ = 0;
    bool hecho_ = false;

    void Descartar();
    [[noreturn]] void Fallar(TipoError tipo, const std::string& motivo, unsigned long codigo);
};

// A short Spanish description of an errno value ("no existe", "no hay permiso de acceso").
std::string DescripcionErrno(int codigo);

}  // namespace ph
