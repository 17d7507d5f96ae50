/*
 * Writes and reads the code table's tab-separated text, loads it from the exchange folder,
 * replaces it in one step or moves an unreadable one aside, rebuilds rows from an earlier run's
 * work tables and indexes one centre's rows by work table and code. TextoTablaCodigos and
 * LeerTextoTablaCodigos mirror each other: every free-text field goes through Escapar on the way
 * out and Desescapar on the way in, so a tab or line break inside a value never splits a record.
 * LeerTablaCodigos tells an absent file apart from one that is present but unreadable or damaged
 * (NoValida), which ApartarTablaCodigos can then move out of the way. BloqueoCodigos holds a lock
 * file in the same folder for as long as the object lives.
 */
#include "transfer/tabla_codigos.h"

#include "common/carpeta.h"
#include "common/dbf/dbf.h"
#include "common/error.h"
#include "common/escritura_atomica.h"
#include "common/plataforma.h"
#include "common/texto.h"
#include "transfer/mensajes.h"
#include "transfer/tablas_trabajo.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>

namespace ph {

namespace m = mensajes::transferencia::codigos;

namespace {

// The header's first field; the second must be kVersionCodigos as text, and a first line of any
// other shape is refused as not a code table.
constexpr const char* kCabecera = "PASAHORARIO-CODIGOS";
constexpr const char* kFin = "FIN";
// Fields of a code line: centro, curso, clase, identidad, codigo, nombre. Any other count makes
// the line damaged unless it is the two-field FIN line.
constexpr size_t kCampos = 6;

// The kinds ClaseDeNombre can recognise; a kind word in the file that matches none of them makes
// its line damaged.
constexpr ClaseCodigo kClases[] = {ClaseCodigo::Docente,       ClaseCodigo::Grupo,      ClaseCodigo::Aula,
                                   ClaseCodigo::AulaSinCodigo, ClaseCodigo::Asignatura, ClaseCodigo::Ocupacion};

// Exact match against NombreClase, case included; on no match clase is left as it was and the
// result is false.
bool ClaseDeNombre(const std::string& nombre, ClaseCodigo& clase) {
    for (ClaseCodigo c : kClases)
        if (nombre == NombreClase(c)) {
            clase = c;
            return true;
        }
    return false;
}

// Keeps a value inside one field of one line: backslash, tab, LF and CR each become a backslash
// and a letter, so a value a<TAB>b is written as the four characters a, \, t, b. Doubling the
// backslash keeps this reversible: a literal backslash followed by t is written \\t, never \t.
std::string Escapar(const std::string& valor) {
    std::string r;
    r.reserve(valor.size());
    for (char c : valor) {
        switch (c) {
            case '\\': r += "\\\\"; break;
            case '\t': r += "\\t"; break;
            case '\n': r += "\\n"; break;
            case '\r': r += "\\r"; break;
            default: r += c;
        }
    }
    return r;
}

// Inverse of Escapar. Returns false on a backslash before anything but \, t, n or r, or on a
// backslash at the very end; valor then holds only a partial value and the reader counts the line
// as damaged.
bool Desescapar(const std::string& campo, std::string& valor) {
    valor.clear();
    for (size_t i = 0; i < campo.size(); ++i) {
        if (campo[i] != '\\') {
            valor += campo[i];
            continue;
        }
        // A trailing lone backslash has nothing left to escape.
        if (++i == campo.size()) return false;
        switch (campo[i]) {
            case '\\': valor += '\\'; break;
            case 't': valor += '\t'; break;
            case 'n': valor += '\n'; break;
            case 'r': valor += '\r'; break;
            default: return false;
        }
    }
    return true;
}

// Splits at every tab and keeps empty fields: an empty line gives one empty field, "a<TAB>" gives
// "a" and "". On the last field tab is npos, so tab - desde is huge and substr clamps it to the
// rest of the line.
std::vector<std::string> Partir(const std::string& linea) {
    std::vector<std::string> campos;
    size_t desde = 0;
    for (;;) {
        const size_t tab = linea.find('\t', desde);
        campos.push_back(linea.substr(desde, tab - desde));
        if (tab == std::string::npos) return campos;
        desde = tab + 1;
    }
}

// The lines of the text without their CR LF or LF; whether the last one was ended.
std::vector<std::string> Lineas(const std::string& texto, bool& terminada) {
    std::vector<std::string> lineas;
    size_t desde = 0;
    // Empty text counts as ended and gives no lines; a final line feed adds no empty line after
    // it.
    terminada = true;
    while (desde < texto.size()) {
        size_t fin = texto.find('\n', desde);
        // Text that ends without a line feed keeps its last piece but reports it unended, e.g.
        // "A\r\nB" gives "A" and "B" with terminada false, which the reader takes as a cut file.
        if (fin == std::string::npos) {
            terminada = false;
            lineas.push_back(texto.substr(desde));
            break;
        }
        size_t largo = fin - desde;
        // Only a CR directly before the LF is dropped; a CR anywhere else stays in the line.
        if (largo > 0 && texto[fin - 1] == '\r') --largo;
        lineas.push_back(texto.substr(desde, largo));
        desde = fin + 1;
    }
    return lineas;
}

// Digits only and at most 18 of them, so std::stoull on it never overflows: eighteen nines is
// below 2^64.
bool EsNumero(const std::string& t) {
    if (t.empty() || t.size() > 18) return false;
    for (char c : t)
        if (c < '0' || c > '9') return false;
    return true;
}

// Calls fila on each row from first to last. Any std::exception from opening or reading ends the
// walk with no error, and rows already handed to fila stay added.
void AnadirDeTabla(const std::string& carpeta, const char* tabla, const std::function<void(TablaDbf&)>& fila) {
    try {
        TablaDbf t;
        AbrirTabla(t, carpeta, tabla, false);
        for (t.First(); !t.Eof(); t.Next()) fila(t);
        t.Cerrar();
    } catch (const std::exception&) {
        // A missing or unreadable table of an earlier run gives no codes; the stages then
        // report it as they always do.
    }
}

}  // namespace

const char* NombreClase(ClaseCodigo clase) {
    switch (clase) {
        case ClaseCodigo::Docente: return "docente";
        case ClaseCodigo::Grupo: return "grupo";
        case ClaseCodigo::Aula: return "aula";
        case ClaseCodigo::AulaSinCodigo: return "aula-sin-codigo";
        case ClaseCodigo::Asignatura: return "asignatura";
        case ClaseCodigo::Ocupacion: return "ocupacion";
    }
    return "";
}

// Header line, one line per row in the given order, then FIN with the row count, each ended by CR
// LF. Two rows give four lines, the last being FIN<TAB>2.
std::string TextoTablaCodigos(const std::vector<FilaCodigo>& filas) {
    std::string texto = std::string(kCabecera) + "\t" + std::to_string(kVersionCodigos) + "\r\n";
    for (const FilaCodigo& f : filas) {
        // The kind word goes out unescaped: none of NombreClase's words holds a backslash, tab or
        // line break.
        texto += Escapar(f.centro) + '\t' + Escapar(f.curso) + '\t' + NombreClase(f.clase) + '\t' +
                 Escapar(f.identidad) + '\t' + Escapar(f.codigo) + '\t' + Escapar(f.nombre) + "\r\n";
    }
    texto += std::string(kFin) + "\t" + std::to_string(filas.size()) + "\r\n";
    return texto;
}

// filas is cleared first; on failure it may still hold the rows read before the bad line, and
// motivo says why.
bool LeerTextoTablaCodigos(const std::string& texto, std::vector<FilaCodigo>& filas, std::string& motivo) {
    filas.clear();
    bool terminada = false;
    const std::vector<std::string> lineas = Lineas(texto, terminada);
    // Empty text has no first line and is refused as not a code table.
    const std::vector<std::string> cabecera = lineas.empty() ? std::vector<std::string>{} : Partir(lineas[0]);
    if (cabecera.size() != 2 || cabecera[0] != kCabecera) {
        motivo = std::string(m::kNoEsNuestra);
        return false;
    }
    // The version is compared as text, so "01" counts as another version than "1".
    if (cabecera[1] != std::to_string(kVersionCodigos)) {
        motivo = Rellenar(m::kOtraVersion, {cabecera[1], std::to_string(kVersionCodigos)});
        return false;
    }
    for (size_t i = 1; i < lineas.size(); ++i) {
        const std::vector<std::string> campos = Partir(lineas[i]);
        if (campos.size() == 2 && campos[0] == kFin) {
            if (i + 1 != lineas.size() || !terminada || !EsNumero(campos[1])) {
                motivo = Rellenar(m::kLineaDanada, {std::to_string(i + 1)});
                return false;
            }
            // The count must equal the rows read, so a file that lost code lines but kept its FIN
            // line is caught: FIN<TAB>3 after two rows is refused.
            if (std::stoull(campos[1]) != filas.size()) {
                motivo = Rellenar(m::kCuentaDistinta, {campos[1], std::to_string(filas.size())});
                return false;
            }
            return true;
        }
        FilaCodigo f;
        // A row needs exactly six fields, valid escapes in each text field and a known kind word.
        if (campos.size() != kCampos || !Desescapar(campos[0], f.centro) || !Desescapar(campos[1], f.curso) ||
            !ClaseDeNombre(campos[2], f.clase) || !Desescapar(campos[3], f.identidad) ||
            !Desescapar(campos[4], f.codigo) || !Desescapar(campos[5], f.nombre)) {
            // A last line cut in the middle is a missing end rather than damage.
            motivo = i + 1 == lineas.size() && !terminada ? std::string(m::kSinFinal)
                                                          : Rellenar(m::kLineaDanada, {std::to_string(i + 1)});
            return false;
        }
        filas.push_back(std::move(f));
    }
    // No FIN line at all: the text stopped after a whole line.
    motivo = std::string(m::kSinFinal);
    return false;
}

// Ausente when nothing is at the path or its status cannot be read; from there on the result is
// NoValida unless the whole text parses. filas is emptied on NoValida, so the rows read before the
// damage never reach the caller.
LecturaCodigos LeerTablaCodigos(const std::string& carpeta) {
    LecturaCodigos r;
    r.ruta = Unir(carpeta, kArchivoCodigos);
    std::error_code ec;
    // symlink_status sees a dangling link as present; status below then fails for it, so it is
    // reported unreadable rather than absent.
    const auto estado = std::filesystem::symlink_status(RutaNativa(r.ruta), ec);
    if (ec || !std::filesystem::exists(estado)) return r;
    r.estado = LecturaCodigos::Estado::NoValida;
    std::ifstream archivo(RutaNativa(r.ruta), std::ios::binary);
    // A folder or other non-regular file at the path, or a file that cannot be opened, is reported
    // unreadable with the system's description of errno.
    if (!std::filesystem::is_regular_file(std::filesystem::status(RutaNativa(r.ruta), ec)) || !archivo) {
        const int e = errno;
        r.motivo = Rellenar(m::kIlegible, {DescripcionErrno(e)});
        return r;
    }
    std::ostringstream contenido;
    contenido << archivo.rdbuf();
    // bad() flags only a failed read; simply reaching the end of the file does not set it.
    if (archivo.bad()) {
        r.motivo = Rellenar(m::kIlegible, {DescripcionErrno(errno)});
        return r;
    }
    if (LeerTextoTablaCodigos(contenido.str(), r.filas, r.motivo)) r.estado = LecturaCodigos::Estado::Leida;
    else r.filas.clear();
    return r;
}

// The whole text is built before the file is touched; EscrituraAtomica then puts it in place on
// Terminar.
void GuardarTablaCodigos(const std::string& carpeta, const std::vector<FilaCodigo>& filas) {
    const std::string texto = TextoTablaCodigos(filas);
    EscrituraAtomica archivo(Unir(carpeta, kArchivoCodigos));
    archivo.Escribir(texto.data(), texto.size());
    archivo.Terminar();
}

// Tries PASAHORARIO_CODIGOS.no-valida.txt, then -2, -3 and upward until a name with nothing there;
// a dangling link counts as taken.
std::string ApartarTablaCodigos(const std::string& carpeta) {
    const std::string ruta = Unir(carpeta, kArchivoCodigos);
    const std::string base = "PASAHORARIO_CODIGOS.no-valida";
    std::string destino = Unir(carpeta, base + ".txt");
    std::error_code ec;
    for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(RutaNativa(destino), ec)); ++n)
        destino = Unir(carpeta, base + "-" + std::to_string(n) + ".txt");
    std::filesystem::rename(RutaNativa(ruta), RutaNativa(destino), ec);
    // Any rename error raises NoSePuedeEscribir naming the table's path and the system message.
    if (ec) throw Error(TipoError::NoSePuedeEscribir, Rellenar(m::kNoSePuedeApartar, {ruta, ec.message()}));
    return destino;
}

// Reads PROFT, GRUPOST, ASIGNOMT and AULAT in that order, so rows come out grouped by table in row
// order; any row whose identity or code is empty is left out.
std::vector<FilaCodigo> CodigosDeTablasTrabajo(const std::string& carpeta, const std::string& centro,
                                               const std::string& curso) {
    std::vector<FilaCodigo> filas;
    auto anadir = [&](ClaseCodigo clase, const std::string& identidad, const std::string& codigo,
                      const std::string& nombre) {
        if (!identidad.empty() && !codigo.empty()) filas.push_back({centro, curso, clase, identidad, codigo, nombre});
    };
    AnadirDeTabla(carpeta, TablaPROFT().nombre, [&](TablaDbf& t) {
        anadir(ClaseCodigo::Docente, t.AsString("DNI"), t.AsString("ABREV"), t.AsString("NOMBRE"));
    });
    AnadirDeTabla(carpeta, TablaGRUPOST().nombre, [&](TablaDbf& t) {
        anadir(ClaseCodigo::Grupo, t.AsString("CLAVE"), t.AsString("ABREV"), t.AsString("DESCRIP"));
    });
    AnadirDeTabla(carpeta, TablaASIGNOMT().nombre, [&](TablaDbf& t) {
        // ESTAREA set makes an ASIGNOMT row an occupation, otherwise a subject; both use
        // ABREV_ITACA as identity and COD as code.
        anadir(t.AsBoolean("ESTAREA") ? ClaseCodigo::Ocupacion : ClaseCodigo::Asignatura, t.AsString("ABREV_ITACA"),
               t.AsString("COD"), t.AsString("NOMBRE"));
    });
    AnadirDeTabla(carpeta, TablaAULAT().nombre, [&](TablaDbf& t) {
        // A room with an ITACA code is identified by that code; one without is identified by its
        // NOMBRE with an empty nombre, so such a room whose NOMBRE is also empty gives no row.
        const std::string codigo = t.AsString("ABREV_ITACA");
        if (codigo.empty()) anadir(ClaseCodigo::AulaSinCodigo, t.AsString("NOMBRE"), t.AsString("ABREV"), "");
        else anadir(ClaseCodigo::Aula, codigo, t.AsString("ABREV"), t.AsString("NOMBRE"));
    });
    return filas;
}

// Aula and AulaSinCodigo share AULAT, Asignatura and Ocupacion share ASIGNOMT, so in
// CodigosPorTabla two kinds can meet under one key.
const char* TablaDeClase(ClaseCodigo clase) {
    switch (clase) {
        case ClaseCodigo::Docente: return TablaPROFT().nombre;
        case ClaseCodigo::Grupo: return TablaGRUPOST().nombre;
        case ClaseCodigo::Aula:
        case ClaseCodigo::AulaSinCodigo: return TablaAULAT().nombre;
        case ClaseCodigo::Asignatura:
        case ClaseCodigo::Ocupacion: return TablaASIGNOMT().nombre;
    }
    return "";
}

// Keeps only rows of the given centre. The key is table name, line feed, code; since table names
// hold no line feed, distinct pairs never share a key. try_emplace keeps the first row for a key:
// an Asignatura and an Ocupacion both coded MAT share the ASIGNOMT key, and only the one earlier
// in filas is stored.
CodigosPorTabla::CodigosPorTabla(const std::vector<FilaCodigo>& filas, const std::string& centro) {
    for (const FilaCodigo& f : filas) {
        if (f.centro != centro) continue;
        if (indice_.try_emplace(std::string(TablaDeClase(f.clase)) + '\n' + f.codigo, filas_.size()).second)
            filas_.push_back(f);
    }
}

// The pointer is into filas_ and stays valid while this object lives unchanged; an unknown table
// name simply finds nothing.
const FilaCodigo* CodigosPorTabla::Buscar(const std::string& tabla, const std::string& codigo) const {
    auto it = indice_.find(tabla + '\n' + codigo);
    return it == indice_.end() ? nullptr : &filas_[it->second];
}

// Numbers compare by value, where text order would put "999" after "2024"; if either is not a
// plain number both compare as text, e.g. "2024-25" after "2023-24".
bool CursoPosterior(const std::string& curso, const std::string& anterior) {
    if (EsNumero(curso) && EsNumero(anterior)) return std::stoull(curso) > std::stoull(anterior);
    return curso > anterior;
}

// The lock is requested exclusive, creating its file if needed; the constructor then lets the run
// go on for Tomado, Libre or NoPermitido, raises TablaEnUso for EnUso, and raises
// NoSePuedeEscribir with the lock's cause and system code for NoEsArchivo or Fallido.
BloqueoCodigos::BloqueoCodigos(const std::string& carpeta)
    : bloqueo_(Unir(carpeta, kArchivoBloqueoCodigos), PeticionBloqueo{.exclusivo = true, .crear = true}) {
    const std::string tabla = Unir(carpeta, kArchivoCodigos);
    using Estado = BloqueoArchivo::Estado;
    switch (bloqueo_.EstadoBloqueo()) {
        case Estado::Tomado:
        case Estado::Libre: return;
        // A folder where nothing can be made: the first table the run writes says so.
        case Estado::NoPermitido: return;
        case Estado::EnUso: throw Error(TipoError::TablaEnUso, Rellenar(m::kEnUso, {tabla}));
        case Estado::NoEsArchivo:
        case Estado::Fallido: break;
    }
    throw Error(TipoError::NoSePuedeEscribir,
                ConTextoDelSistema(Rellenar(m::kNoSePuedeReservar, {tabla, bloqueo_.Causa()}), bloqueo_.Codigo()));
}

BloqueoCodigos::~BloqueoCodigos() = default;

}  // namespace ph
