#pragma once
// The code table: this program's own file in the exchange folder that remembers, per
// centre, which short code each ITACA teacher, group, room, subject and occupation was
// given, so that later runs give it the same one and a solution Sesionix already holds
// keeps naming the same people and places.
//
// The file "PASAHORARIO_CODIGOS.txt" is UTF-8 text, one record per line (CRLF written,
// LF accepted):
//
//   PASAHORARIO-CODIGOS<TAB>1                      what the file is, and its version
//   centro<TAB>curso<TAB>clase<TAB>identidad<TAB>codigo<TAB>nombre     (one per code)
//   FIN<TAB><number of code lines>                 the last line: a shorter file is cut
//
// centro is the centre's code, curso the school year in which the code was last given,
// clase one of the words of NombreClase, identidad the ITACA identity (a teacher's
// document, the code of a group, room, subject or occupation, the name of a room without
// a code), codigo the short code and nombre the name last seen. In a field, "\" is
// written "\\", a tab "\t", a line feed "\n" and a carriage return "\r".
#include "common/bloqueo_archivo.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace ph {

inline constexpr const char* kArchivoCodigos = "PASAHORARIO_CODIGOS.txt";
// The file a run holds locked while it reads and replaces the code table: two runs on
// one folder never interleave their codes.
inline constexpr const char* kArchivoBloqueoCodigos = "PASAHORARIO_CODIGOS.bloqueo";
inline constexpr int kVersionCodigos = 1;

enum class ClaseCodigo { Docente, Grupo, Aula, AulaSinCodigo, Asignatura, Ocupacion };

// The word of a kind in the file ("docente", "aula-sin-codigo", ...).
const char* NombreClase(ClaseCodigo clase);

struct FilaCodigo {
    std::string centro;
    std::string curso;
    ClaseCodigo clase = ClaseCodigo::Docente;
    std::string identidad;
    std::string codigo;
    std::string nombre;
};

// The file's text for these rows, in this order.
std::string TextoTablaCodigos(const std::vector<FilaCodigo>& filas);
// Reads the file's text. False, with why in Spanish, when it is not a code table of ours,
// is of another version, is cut short or is damaged.
bool LeerTextoTablaCodigos(const std::string& texto, std::vector<FilaCodigo>& filas, std::string& motivo);

// What the exchange folder holds as code table.
struct LecturaCodigos {
    enum class Estado { Ausente, Leida, NoValida } estado = Estado::Ausente;
    std::string ruta;  // the table's path
    std::vector<FilaCodigo> filas;
    std::string motivo;  // NoValida: why
};
LecturaCodigos LeerTablaCodigos(const std::string& carpeta);

// Replaces the table with these rows, durably and in one step (common/escritura_atomica.h).
// Raises ph::Error naming the file when it cannot.
void GuardarTablaCodigos(const std::string& carpeta, const std::vector<FilaCodigo>& filas);

// Moves a table that could not be read out of the way, beside it, under a name that says
// so ("PASAHORARIO_CODIGOS.no-valida.txt", numbered when that one exists). Returns the new
// path; raises ph::Error naming the file when it cannot be moved.
std::string ApartarTablaCodigos(const std::string& carpeta);

// The codes that the work tables of an earlier run hold (PROFT DNI/ABREV, GRUPOST
// CLAVE/ABREV, ASIGNOMT ABREV_ITACA/COD, AULAT ABREV_ITACA or NOMBRE/ABREV), as rows of
// the centre and school year given. A table that is missing or cannot be read gives none.
std::vector<FilaCodigo> CodigosDeTablasTrabajo(const std::string& carpeta, const std::string& centro,
                                               const std::string& curso);

// The codes of one centre by the work table that holds them ("PROFT", "GRUPOST", "AULAT",
// "ASIGNOMT") and the code, exact: the first row of the table wins.
class CodigosPorTabla {
public:
    CodigosPorTabla() = default;
    CodigosPorTabla(const std::vector<FilaCodigo>& filas, const std::string& centro);
    // Null when none.
    const FilaCodigo* Buscar(const std::string& tabla, const std::string& codigo) const;

private:
    std::vector<FilaCodigo> filas_;
    std::unordered_map<std::string, size_t> indice_;
};

// The work table that holds a kind's codes.
const char* TablaDeClase(ClaseCodigo clase);

// Whether curso is a later school year than anterior: by number when both are whole
// numbers ("2025" after "2024"), else by text.
bool CursoPosterior(const std::string& curso, const std::string& anterior);

// Holds the code table of a folder for one run: while an object lives, no other run can
// take it. Raises ph::Error (TablaEnUso) naming the table when another run holds it, and
// NoSePuedeEscribir when the lock file cannot be made.
class BloqueoCodigos {
public:
    explicit BloqueoCodigos(const std::string& carpeta);
    ~BloqueoCodigos();
    BloqueoCodigos(const BloqueoCodigos&) = delete;
    BloqueoCodigos& operator=(const BloqueoCodigos&) = delete;

private:
    BloqueoArchivo bloqueo_;
};

}  // namespace ph
