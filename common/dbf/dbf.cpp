// The table object: rows in memory, navigation, editing, indexed Locate, gathered writes.
#include "common/dbf/dbf.h"

#include "common/dbf/dbf_archivo.h"
#include "common/dbf/dbf_formato.h"
#include "common/error.h"
#include "common/mensajes.h"
#include "common/texto.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <map>
#include <unordered_map>

namespace ph {

namespace {

// Writes wait in memory until this many bytes are pending (or until Cerrar / Pack).
constexpr size_t kPendientesMaximos = 256 * 1024;

// Stores v in four bytes, lowest byte first, as the header's row count is kept: 258 gives 02 01 00
// 00 at pos.
void PonerDoble(std::string& s, size_t pos, std::uint32_t v) {
    for (int i = 0; i < 4; ++i, v >>= 8) s[pos + i] = static_cast<char>(v & 0xFF);
}

// Part of a lookup key: the value's length, then the value, so that no two lists of
// values share a key.
void AnadirAClave(std::string& clave, const std::string& valor) {
    // Twenty-four characters hold any size_t in decimal. With the length in front, ("a","bc")
    // gives "1:a2:bc" and ("ab","c") gives "2:ab1:c", so the two lists never share a key.
    char largo[24];
    const auto fin = std::to_chars(largo, largo + sizeof largo, valor.size()).ptr;
    clave.append(largo, fin);
    clave += ':';
    clave += valor;
}

// The live rows of one key of an index, in stored order. Most keys have one row: it is
// held in place, so that a lookup reads no further memory and a key costs no allocation.
class FilasDeClave {
public:
    bool Vacia() const { return primera_ < 0; }
    long Primera() const { return primera_; }
    // Keeps the smallest row in primera_ and the rest sorted; a row already held is ignored.
    // Adding 5 then 3 leaves primera_ at 3 and otras_ as [5].
    void Anadir(long fila) {
        if (primera_ < 0) {
            primera_ = fila;
        } else if (fila < primera_) {
            otras_.insert(otras_.begin(), primera_);
            primera_ = fila;
        } else if (fila > primera_) {
            auto it = std::lower_bound(otras_.begin(), otras_.end(), fila);
            if (it == otras_.end() || *it != fila) otras_.insert(it, fila);
        }
    }
    // Removing the first row promotes the smallest of the others; a row not held is ignored, and
    // Vacia turns true once the last goes.
    void Quitar(long fila) {
        if (fila == primera_) {
            if (otras_.empty()) {
                primera_ = -1;
            } else {
                primera_ = otras_.front();
                otras_.erase(otras_.begin());
            }
            return;
        }
        auto it = std::lower_bound(otras_.begin(), otras_.end(), fila);
        if (it != otras_.end() && *it == fila) otras_.erase(it);
    }

private:
    long primera_ = -1;        // the first row; -1 when none
    std::vector<long> otras_;  // the others, ascending
};

}  // namespace

struct TablaDbf::Impl {
    // Consulta browses stored rows; Alta holds a new row in bufer until Post appends it; Edicion
    // holds a copy of the current row in bufer until Post writes it back.
    enum class Modo { Consulta, Alta, Edicion };
    struct Indice {
        std::unordered_map<std::string, FilasDeClave> filas;  // key -> live rows
    };

    std::string ruta;
    bool activa = false;
    dbf::Archivo archivo;
    dbf::Cabecera cab;
    std::string cabecera;  // header bytes as read, for Pack
    std::shared_ptr<const dbf::PaginaCodigos> pagina;
    std::unordered_map<std::string, int> porNombre;  // name in capitals -> field
    std::string blanco;                              // a new row
    // Rows sit back to back, Largo bytes each, row i at i * Largo; the first byte of each marks it
    // live or deleted.
    std::vector<char> datos;                         // all rows, deleted ones included
    long filas = 0;
    long vivas = 0;

    // actual is -1 when there is no current row; when Next runs past the last live row, eof is set
    // and actual stays on that row.
    long actual = -1;
    bool eof = true;
    Modo modo = Modo::Consulta;
    std::string bufer;
    bool modificado = false;

    // Skipping deleted rows at amortised constant cost: sig[i] leads to the first live row
    // at or after i (filas: none); ant[i + 1] to the last live row at or before i, plus one.
    std::vector<long> sig, ant;

    // Rows below filasEnDisco are already in the file; rows from there up to filas exist only in
    // memory until Volcar. pendientes counts the bytes still to write.
    long filasEnDisco = 0;
    std::vector<long> editadas;        // rows on disk changed in memory
    std::vector<unsigned char> marca;  // per row: listed in editadas
    size_t pendientes = 0;

    // One index per list of field positions, kept in the list's order, so "A;B" and "B;A" build
    // two indexes; each is built on its first Locate and kept current by Post and Delete.
    std::map<std::vector<int>, Indice> indices;
    std::unordered_map<std::string, std::vector<int>> busquedas;  // Locate's field lists
    // The last field lists Locate was given, with their index (nullptr until built; reset
    // when the indexes go): a loop of lookups on one or two lists finds them at once.
    struct Reciente {
        std::string campos;
        const std::vector<int>* indices;
        Indice* indice;
    };
    std::vector<Reciente> recientes;

    size_t Largo() const { return static_cast<size_t>(cab.largoRegistro); }
    char* Fila(long i) { return datos.data() + static_cast<size_t>(i) * Largo(); }
    const char* Fila(long i) const { return datos.data() + static_cast<size_t>(i) * Largo(); }
    bool Borrada(long i) const { return Fila(i)[0] == dbf::kFilaBorrada; }

    void ComprobarActiva() const {
        if (!activa) throw Error(TipoError::Interno, Rellenar(mensajes::comun::kTablaNoAbierta, {ruta}));
    }

    // Follows links to a row that points at itself, pointing each visited entry at its grandparent
    // on the way. The sentinels sig[filas] and ant[0] point at themselves, so the walk ends.
    static long Raiz(std::vector<long>& v, long i) {
        while (v[static_cast<size_t>(i)] != i) {
            long& p = v[static_cast<size_t>(i)];
            p = v[static_cast<size_t>(p)];
            i = p;
        }
        return i;
    }
    long SiguienteViva(long desde) { return Raiz(sig, desde); }         // filas when none
    // With rows 0 and 3 live and 1 and 2 deleted, sig is [0,2,3,3,4] and SiguienteViva(1) returns
    // 3; ant is [0,1,1,2,4] and AnteriorViva(2) walks from ant[3] down to 1, returning 0.
    long AnteriorViva(long hasta) { return Raiz(ant, hasta + 1) - 1; }  // -1 when none

    void PrepararSaltos() {
        // Rebuilds both link arrays and the live count from the deletion marks; Abrir and Pack
        // call it, once row numbers are new.
        sig.resize(static_cast<size_t>(filas) + 1);
        ant.resize(static_cast<size_t>(filas) + 1);
        ant[0] = 0;
        sig[static_cast<size_t>(filas)] = filas;
        vivas = 0;
        for (long i = 0; i < filas; ++i) {
            bool borrada = Borrada(i);
            sig[static_cast<size_t>(i)] = borrada ? i + 1 : i;
            ant[static_cast<size_t>(i) + 1] = borrada ? i : i + 1;
            if (!borrada) ++vivas;
        }
    }

    // The first field whose name in capitals is nombre's (letter case ignored). Tables
    // have a handful of fields: a scan costs less than putting the name in capitals to
    // look it up in porNombre.
    const dbf::Campo& CampoDe(const std::string& nombre) const {
        ComprobarActiva();
        for (const dbf::Campo& c : cab.campos) {
            // Only ASCII a to z are folded; clave is compared as stored, taken to be in capitals
            // as porNombre's keys are.
            if (c.clave.size() != nombre.size()) continue;
            size_t k = 0;
            while (k < nombre.size()) {
                char m = nombre[k];
                if (m >= 'a' && m <= 'z') m = char(m - 'a' + 'A');
                if (m != c.clave[k]) break;
                ++k;
            }
            if (k == nombre.size()) return c;
        }
        throw Error(TipoError::FormatoIncorrecto, Rellenar(mensajes::comun::kTablaSinCampo, {ruta, nombre}));
    }

    // The fields of a Locate's list ("A;B"), each list taken apart once.
    const std::vector<int>& CamposDeBusqueda(const std::string& campos) {
        // Cached under the exact text, so "A;B" and "A; B" are split separately though they give
        // the same fields. An unknown field throws before anything is cached.
        auto it = busquedas.find(campos);
        if (it != busquedas.end()) return it->second;
        std::vector<int> indices;
        size_t desde = 0;
        for (;;) {
            size_t hasta = campos.find(';', desde);
            std::string nombre =
                AllTrim(campos.substr(desde, hasta == std::string::npos ? std::string::npos : hasta - desde));
            const dbf::Campo& c = CampoDe(nombre);
            indices.push_back(static_cast<int>(&c - cab.campos.data()));
            if (hasta == std::string::npos) break;
            desde = hasta + 1;
        }
        // The reference points into an unordered_map, whose elements stay in place as it grows, so
        // Reciente can keep a pointer to it.
        return busquedas.emplace(campos, std::move(indices)).first->second;
    }

    // Whether two records hold the same bytes in these fields (and so the same key).
    bool MismosCampos(const std::vector<int>& campos, const char* a, const char* b) const {
        // Equal bytes give equal keys, so Post can skip rebuilding the keys of indexes whose
        // fields an edit left alone.
        for (int i : campos) {
            const dbf::Campo& c = cab.campos[static_cast<size_t>(i)];
            if (std::memcmp(a + c.desplazamiento, b + c.desplazamiento, static_cast<size_t>(c.longitud)) != 0)
                return false;
        }
        return true;
    }

    const char* Visible() const {
        // Reads see the row being appended or edited, else the current row, else the blank row, so
        // an empty table reads as blank values.
        if (modo != Modo::Consulta) return bufer.data();
        if (actual >= 0) return Fila(actual);
        return blanco.data();
    }

    dbf::Valor Leer(const dbf::Campo& c, const char* registro) const {
        return dbf::Decodificar(c, cab.familia, registro, *pagina);
    }

    void Escribir(const std::string& nombre, const dbf::Valor& v) {
        const dbf::Campo& c = CampoDe(nombre);
        // The field is looked up before the mode is checked, so an unknown field is reported
        // first.
        if (modo == Modo::Consulta)
            throw Error(TipoError::Interno, Rellenar(mensajes::comun::kTablaNoEnEdicionCampo, {ruta, nombre}));
        dbf::Codificar(dbf::Contexto{ruta, c}, cab.familia, bufer.data(), v, *pagina);
        modificado = true;
    }

    std::string Clave(const std::vector<int>& campos, const char* registro) const {
        std::string clave;
        // Keys use each decoded value's text in the same length-prefixed form Buscar builds from
        // its strings, so a Locate matches when a value's text equals the string given.
        for (int i : campos) AnadirAClave(clave, dbf::ComoTexto(Leer(cab.campos[static_cast<size_t>(i)], registro)));
        return clave;
    }

    Indice& IndiceDe(const std::vector<int>& campos) {
        auto it = indices.find(campos);
        if (it != indices.end()) return it->second;
        Indice& ind = indices[campos];
        // Rows go in ascending order, so each key's first row is its lowest-numbered live row; the
        // map keeps this Indice in place while others are added.
        for (long i = 0; i < filas; ++i)
            if (!Borrada(i)) {
                ind.filas[Clave(campos, Fila(i))].Anadir(i);
            }
        return ind;
    }

    // A Locate's list among the recent ones, taken apart when new to them.
    Reciente& BusquedaDe(const std::string& campos) {
        for (Reciente& r : recientes)
            if (r.campos == campos) return r;
        const std::vector<int>& lista = CamposDeBusqueda(campos);
        // At most four lists are remembered; when the list is full, the oldest is dropped to make
        // room.
        if (recientes.size() == 4) recientes.erase(recientes.begin());
        return recientes.emplace_back(Reciente{campos, &lista, nullptr});
    }

    void OlvidarIndices() {
        indices.clear();
        // The Reciente pointers into the indexes go with them and are filled again on the next
        // Locate.
        for (Reciente& r : recientes) r.indice = nullptr;
    }

    static void Quitar(Indice& ind, const std::string& clave, long fila) {
        auto it = ind.filas.find(clave);
        if (it == ind.filas.end()) return;
        it->second.Quitar(fila);
        // A key left with no rows is erased, so a lookup never finds an empty entry left behind
        // here.
        if (it->second.Vacia()) ind.filas.erase(it);
    }

    void MarcarEditada(long i) {
        // Rows not yet on disk are written whole from filasEnDisco anyway; marca keeps a row from
        // being listed twice.
        if (i >= filasEnDisco || marca[static_cast<size_t>(i)]) return;
        marca[static_cast<size_t>(i)] = 1;
        editadas.push_back(i);
        pendientes += Largo();
    }

    // Writes what is pending: changed rows in place, then new rows with the end marker,
    // then the header's date and row count, so that the file is a table at every moment.
    void Volcar() {
        // Nothing is written when no row changed and none was added.
        if (editadas.empty() && filasEnDisco == filas) return;
        const size_t largo = Largo();
        const std::uint64_t base = static_cast<std::uint64_t>(cab.largoCabecera);
        std::sort(editadas.begin(), editadas.end());
        // Runs of consecutive rows go in one write: edits to rows 7, 3, 4 and 5 sort to [3,4,5,7]
        // and make two writes, rows 3 to 5 at base + 3 * Largo, then row 7 alone.
        for (size_t a = 0; a < editadas.size();) {
            size_t b = a + 1;
            while (b < editadas.size() && editadas[b] == editadas[b - 1] + 1) ++b;
            archivo.Escribir(base + static_cast<std::uint64_t>(editadas[a]) * largo, Fila(editadas[a]),
                             (b - a) * largo);
            a = b;
        }
        // New rows are followed by the end-of-file marker, written over the old one at
        // filasEnDisco.
        if (filas > filasEnDisco) {
            std::string nuevas(Fila(filasEnDisco), static_cast<size_t>(filas - filasEnDisco) * largo);
            nuevas += dbf::kFinDeArchivo;
            archivo.Escribir(base + static_cast<std::uint64_t>(filasEnDisco) * largo, nuevas.data(), nuevas.size());
        }
        // The header is written only after the rows it counts; the kept copy is updated as well,
        // for Pack.
        std::string inicio = cabecera.substr(0, dbf::kLargoInicioCabecera);
        dbf::FechaDeHoy(reinterpret_cast<unsigned char*>(&inicio[dbf::kPosFecha]));
        PonerDoble(inicio, dbf::kPosFilas, static_cast<std::uint32_t>(filas));
        archivo.Escribir(0, inicio.data(), inicio.size());
        cabecera.replace(0, dbf::kLargoInicioCabecera, inicio);
        for (long i : editadas) marca[static_cast<size_t>(i)] = 0;
        editadas.clear();
        filasEnDisco = filas;
        pendientes = 0;
    }

    void VolcarSiHaceFalta() {
        // Writes wait until about 256 KiB of rows are pending.
        if (pendientes >= kPendientesMaximos) Volcar();
    }

    // As the platform's tables do before moving: a changed pending row is posted, an
    // untouched one dropped.
    void SalirDeEdicion(TablaDbf& t) {
        if (modo == Modo::Consulta) return;
        // Post may also flush to disk, through VolcarSiHaceFalta.
        if (modificado) t.Post();
        else modo = Modo::Consulta;
    }

    void Liberar() noexcept {
        // It is noexcept so that Cerrar can call it after a failure; ruta is kept, so Ruta still
        // answers after closing.
        archivo.Cerrar();
        activa = false;
        modo = Modo::Consulta;
        datos.clear();
        datos.shrink_to_fit();
        sig.clear();
        ant.clear();
        editadas.clear();
        marca.clear();
        indices.clear();
        recientes.clear();
        busquedas.clear();
        porNombre.clear();
        filas = vivas = filasEnDisco = 0;
        pendientes = 0;
        actual = -1;
        eof = true;
    }
};

TablaDbf::TablaDbf() : d(std::make_unique<Impl>()) {}

TablaDbf::Impl& TablaDbf::I() const {
    if (!d) throw Error(TipoError::Interno, std::string(mensajes::comun::kTablaMovida));
    return *d;
}

TablaDbf::~TablaDbf() {
    try {
        // Cerrar may write pending rows; an error there cannot leave a destructor, so it is
        // dropped.
        Cerrar();
    } catch (...) {
    }
}

TablaDbf::TablaDbf(TablaDbf&& otra) noexcept : d(std::move(otra.d)) {}

TablaDbf& TablaDbf::operator=(TablaDbf&& otra) noexcept {
    if (this != &otra) {
        try {
            // The table being replaced is closed first, writing its pending rows where it can; its
            // errors are ignored.
            Cerrar();
        } catch (...) {
        }
        d = std::move(otra.d);
    }
    return *this;
}

void TablaDbf::Crear(const std::string& ruta, const std::vector<DefCampo>& campos) {
    dbf::Archivo::CrearConContenido(ruta, dbf::TablaVaciaNivel7(ruta, campos));
}

bool TablaDbf::Borrar(const std::string& ruta) { return dbf::Archivo::Borrar(ruta); }

void TablaDbf::Abrir(const std::string& ruta, bool exclusivo) {
    if (!d) d = std::make_unique<Impl>();
    // Any table open before is posted, flushed and closed first.
    Cerrar();
    Impl& t = I();
    t.ruta = ruta;
    dbf::Archivo archivo = dbf::Archivo::Abrir(ruta, exclusivo);
    const std::string contenido = archivo.LeerTodo();
    // The table becomes active only once header and rows are read, so a throw here leaves it
    // closed.
    t.cab = dbf::LeerCabecera(ruta, contenido);
    t.cabecera = contenido.substr(0, static_cast<size_t>(t.cab.largoCabecera));
    const size_t inicio = static_cast<size_t>(t.cab.largoCabecera);
    // Only the cab.filas rows are kept; bytes after them, such as the end marker, are not.
    t.datos.assign(contenido.begin() + static_cast<std::ptrdiff_t>(inicio),
                   contenido.begin() +
                       static_cast<std::ptrdiff_t>(inicio + static_cast<size_t>(t.cab.filas) * t.Largo()));
    t.filas = t.filasEnDisco = t.cab.filas;
    t.marca.assign(static_cast<size_t>(t.filas), 0);
    t.pagina = dbf::PaginaCodigos::De(t.cab.paginaCodigos);
    t.porNombre.clear();
    t.recientes.clear();
    t.busquedas.clear();
    // The new-row template starts as spaces, and each field is then blanked as its family wants.
    t.blanco.assign(t.Largo(), ' ');
    for (size_t i = 0; i < t.cab.campos.size(); ++i) {
        t.porNombre.emplace(t.cab.campos[i].clave, static_cast<int>(i));
        dbf::Blanquear(t.cab.campos[i], t.cab.familia, t.blanco.data());
    }
    t.PrepararSaltos();
    t.archivo = std::move(archivo);
    t.activa = true;
    // Opening leaves the cursor on the first live row, or with Eof true when there is none.
    First();
}

void TablaDbf::Cerrar() {
    if (!d || !d->activa) return;
    try {
        // A pending edit or new row is posted before flushing; whether this succeeds or throws,
        // the table ends closed.
        if (d->modo != Impl::Modo::Consulta) Post();
        d->Volcar();
    } catch (...) {
        d->Liberar();
        throw;
    }
    d->Liberar();
}

bool TablaDbf::Activa() const { return d && d->activa; }

const std::string& TablaDbf::Ruta() const {
    static const std::string vacia;
    return d ? d->ruta : vacia;
}

void TablaDbf::First() {
    Impl& t = I();
    t.ComprobarActiva();
    // A changed pending row is posted before the cursor moves; an untouched one is dropped.
    t.SalirDeEdicion(*this);
    long i = t.SiguienteViva(0);
    t.actual = i < t.filas ? i : -1;
    t.eof = t.actual < 0;
}

void TablaDbf::Next() {
    Impl& t = I();
    t.ComprobarActiva();
    t.SalirDeEdicion(*this);
    // With no current row, or past the last live row, only eof is set; actual stays where it was.
    long i = t.actual < 0 ? t.filas : t.SiguienteViva(t.actual + 1);
    if (i < t.filas) t.actual = i;
    else t.eof = true;
}

bool TablaDbf::Eof() const {
    I().ComprobarActiva();
    return d->eof;
}

long TablaDbf::RecNo() const {
    const Impl& t = I();
    t.ComprobarActiva();
    // One-based: a row being appended reports the number Post will give it; with no current row
    // the answer is 0.
    if (t.modo == Impl::Modo::Alta) return t.filas + 1;
    return t.actual + 1;
}

long TablaDbf::RecordCount() const {
    I().ComprobarActiva();
    // Counts live rows only; deleted rows still held in datos are left out.
    return d->vivas;
}

void TablaDbf::Append() {
    Impl& t = I();
    t.ComprobarActiva();
    t.SalirDeEdicion(*this);
    // No row exists until Post; Delete, or moving without a change, drops it.
    t.bufer = t.blanco;
    t.modo = Impl::Modo::Alta;
    t.modificado = false;
}

void TablaDbf::Edit() {
    Impl& t = I();
    t.ComprobarActiva();
    // Already editing or appending: the buffer and its changes are kept.
    if (t.modo != Impl::Modo::Consulta) return;
    if (t.actual < 0) {  // nothing to change: as the platform's tables do, a new row
        Append();
        return;
    }
    t.bufer.assign(t.Fila(t.actual), t.Largo());
    t.modo = Impl::Modo::Edicion;
    t.modificado = false;
}

void TablaDbf::Post() {
    Impl& t = I();
    t.ComprobarActiva();
    if (t.modo == Impl::Modo::Consulta)
        throw Error(TipoError::Interno, Rellenar(mensajes::comun::kTablaNoEnEdicionFila, {t.ruta}));
    // The buffer's first byte marks it live, whatever the row it was copied from held.
    t.bufer[0] = dbf::kFilaViva;
    if (t.modo == Impl::Modo::Alta) {
        const long i = t.filas;
        t.datos.insert(t.datos.end(), t.bufer.begin(), t.bufer.end());
        ++t.filas;
        ++t.vivas;
        t.sig.push_back(t.filas);  // sig[i] == i already: the new row is live
        // ant[i + 1] pointing at itself marks the new row live for AnteriorViva; its marca entry
        // stays 0, since rows from filasEnDisco on are written whole.
        t.ant.push_back(i + 1);
        t.marca.push_back(0);
        t.pendientes += t.Largo();
        for (auto& [campos, ind] : t.indices) {
            ind.filas[t.Clave(campos, t.Fila(i))].Anadir(i);  // the largest row number
        }
        t.actual = i;
        t.eof = false;
    } else {
        const long i = t.actual;
        for (auto& [campos, ind] : t.indices) {
            // Only indexes whose fields' bytes changed are rekeyed; differing bytes can still
            // decode to the same text, hence the check on the keys as well.
            if (t.MismosCampos(campos, t.Fila(i), t.bufer.data())) continue;
            std::string antes = t.Clave(campos, t.Fila(i));
            std::string despues = t.Clave(campos, t.bufer.data());
            if (antes == despues) continue;
            Impl::Quitar(ind, antes, i);
            ind.filas[despues].Anadir(i);
        }
        std::memcpy(t.Fila(i), t.bufer.data(), t.Largo());
        // The row reaches disk at the next Volcar.
        t.MarcarEditada(i);
    }
    t.modo = Impl::Modo::Consulta;
    t.VolcarSiHaceFalta();
}

void TablaDbf::Delete() {
    Impl& t = I();
    t.ComprobarActiva();
    const bool alta = t.modo == Impl::Modo::Alta;
    // In Edicion the buffer's changes are discarded and the stored row itself is deleted below.
    t.modo = Impl::Modo::Consulta;
    if (alta) return;  // deleting a row being appended drops it
    if (t.actual < 0) throw Error(TipoError::Interno, Rellenar(mensajes::comun::kTablaVaciaSinFila, {t.ruta}));
    const long i = t.actual;
    // The row leaves every index before its mark changes, while its key can still be read.
    for (auto& [campos, ind] : t.indices) Impl::Quitar(ind, t.Clave(campos, t.Fila(i)), i);
    t.Fila(i)[0] = dbf::kFilaBorrada;
    // Links the deleted row past itself in both arrays, so both walks skip it.
    t.sig[static_cast<size_t>(i)] = i + 1;
    t.ant[static_cast<size_t>(i) + 1] = i;
    --t.vivas;
    t.MarcarEditada(i);
    // With rows 0 and 3 live, deleting 3 leaves the cursor on 0; deleting the only live row leaves
    // actual at -1 and Eof true.
    long siguiente = t.SiguienteViva(i + 1);
    if (siguiente < t.filas) {
        t.actual = siguiente;
    } else {
        t.actual = t.AnteriorViva(i);
    }
    t.eof = t.actual < 0;
    t.VolcarSiHaceFalta();
}

void TablaDbf::Pack() {
    Impl& t = I();
    t.ComprobarActiva();
    t.SalirDeEdicion(*this);
    const size_t largo = t.Largo();
    // The rows in memory, changes not yet flushed included, are the source; only live rows are
    // kept, so row numbers restart from 0.
    std::vector<char> vivas;
    vivas.reserve(static_cast<size_t>(t.vivas) * largo);
    for (long i = 0; i < t.filas; ++i)
        if (!t.Borrada(i)) vivas.insert(vivas.end(), t.Fila(i), t.Fila(i) + largo);
    std::string cabecera = t.cabecera;
    dbf::FechaDeHoy(reinterpret_cast<unsigned char*>(&cabecera[dbf::kPosFecha]));
    PonerDoble(cabecera, dbf::kPosFilas, static_cast<std::uint32_t>(t.vivas));
    std::string contenido = cabecera;
    contenido.append(vivas.begin(), vivas.end());
    contenido += dbf::kFinDeArchivo;
    // Memory is changed only after Reemplazar returns, so a throw leaves the table as it was.
    t.archivo.Reemplazar(contenido);

    t.cabecera = std::move(cabecera);
    t.datos = std::move(vivas);
    t.filas = t.filasEnDisco = t.vivas;
    t.editadas.clear();
    t.marca.assign(static_cast<size_t>(t.filas), 0);
    t.pendientes = 0;
    // Row numbers changed, so every index is dropped, to be rebuilt on demand.
    t.OlvidarIndices();
    t.PrepararSaltos();
    First();
}

bool TablaDbf::Locate(const std::string& campos, const std::vector<std::string>& valores) {
    return Buscar(campos, valores.data(), valores.size());
}

bool TablaDbf::Locate(const std::string& campo, const std::string& valor) { return Buscar(campo, &valor, 1); }

bool TablaDbf::Buscar(const std::string& campos, const std::string* valores, size_t n) {
    Impl& t = I();
    t.ComprobarActiva();
    Impl::Reciente& busqueda = t.BusquedaDe(campos);
    const std::vector<int>& indices = *busqueda.indices;
    // Checked before any pending row is posted: a wrong count throws with the edit still pending.
    if (indices.size() != n)
        throw Error(TipoError::Interno, Rellenar(mensajes::comun::kBusquedaDesigual,
                                                 {t.ruta, std::to_string(indices.size()), std::to_string(n)}));
    t.SalirDeEdicion(*this);
    std::string clave;
    size_t largo = 0;
    // Room for each value, its colon and a short length prefix.
    for (size_t i = 0; i < n; ++i) largo += valores[i].size() + 4;
    clave.reserve(largo);
    for (size_t i = 0; i < n; ++i) AnadirAClave(clave, valores[i]);
    if (!busqueda.indice) busqueda.indice = &t.IndiceDe(indices);
    Impl::Indice& ind = *busqueda.indice;
    auto it = ind.filas.find(clave);
    // A failed lookup leaves the cursor where it was, though a pending row has already been posted
    // or dropped.
    if (it == ind.filas.end() || it->second.Vacia()) return false;
    // The lowest-numbered live row with the key, as a scan from the top would find.
    t.actual = it->second.Primera();
    t.eof = false;
    return true;
}

std::string TablaDbf::AsString(const std::string& campo) const {
    const Impl& t = I();
    const dbf::Campo& c = t.CampoDe(campo);
    if (c.tipo == 'C') {  // the most read: its text without the blanks (or NULs) that pad it
        const char* p = t.Visible() + c.desplazamiento;
        size_t n = static_cast<size_t>(c.longitud);
        while (n > 0 && (p[n - 1] == ' ' || p[n - 1] == '\0')) --n;
        // Converts the trimmed bytes from the table's code page to UTF-8.
        return t.pagina->AUtf8(p, n);
    }
    return dbf::ComoTexto(t.Leer(c, t.Visible()));
}

long long TablaDbf::AsInteger(const std::string& campo) const {
    const Impl& t = I();
    const dbf::Campo& c = t.CampoDe(campo);
    return dbf::ComoEntero(dbf::Contexto{t.ruta, c}, t.Leer(c, t.Visible()));
}

double TablaDbf::AsFloat(const std::string& campo) const {
    const Impl& t = I();
    const dbf::Campo& c = t.CampoDe(campo);
    return dbf::ComoReal(dbf::Contexto{t.ruta, c}, t.Leer(c, t.Visible()));
}

bool TablaDbf::AsBoolean(const std::string& campo) const {
    const Impl& t = I();
    const dbf::Campo& c = t.CampoDe(campo);
    return dbf::ComoLogico(dbf::Contexto{t.ruta, c}, t.Leer(c, t.Visible()));
}

void TablaDbf::SetString(const std::string& campo, const std::string& valor) {
    // Setters change only the buffer: they need Append or Edit first, and the stored row changes
    // on Post.
    dbf::Valor v;
    v.clase = dbf::Valor::Texto;
    v.texto = valor;
    I().Escribir(campo, v);
}

void TablaDbf::SetInteger(const std::string& campo, long long valor) {
    dbf::Valor v;
    v.clase = dbf::Valor::Entero;
    v.entero = valor;
    I().Escribir(campo, v);
}

void TablaDbf::SetFloat(const std::string& campo, double valor) {
    dbf::Valor v;
    v.clase = dbf::Valor::Real;
    v.real = valor;
    I().Escribir(campo, v);
}

void TablaDbf::SetBoolean(const std::string& campo, bool valor) {
    dbf::Valor v;
    v.clase = dbf::Valor::Logico;
    v.logico = valor;
    I().Escribir(campo, v);
}

bool TablaDbf::TieneCampo(const std::string& campo) const {
    // A closed or moved-from table answers false instead of throwing.
    return d && d->activa && d->porNombre.count(MayusculasAscii(campo)) > 0;
}

std::vector<DefCampo> TablaDbf::Campos() const {
    I().ComprobarActiva();
    std::vector<DefCampo> r;
    for (const dbf::Campo& c : d->cab.campos) {
        // Each field starts as text of width 0; only types that fall to the default keep their
        // length as width.
        DefCampo def{c.nombre, TipoCampo::Texto, 0};
        switch (c.tipo) {
            case 'I':
            case '+': def.tipo = TipoCampo::Entero; break;
            case 'N':
            // N and F are integers only without decimals: width 5 with 0 decimals gives Entero,
            // with 2 decimals Flotante.
            case 'F': def.tipo = c.decimales == 0 ? TipoCampo::Entero : TipoCampo::Flotante; break;
            case 'O':
            case 'B':
            case 'Y': def.tipo = TipoCampo::Flotante; break;
            case 'L': def.tipo = TipoCampo::Logico; break;
            default: def.ancho = c.longitud; break;
        }
        r.push_back(std::move(def));
    }
    return r;
}

void TablaDbf::FallarTrasEscrituras(long escrituras) { dbf::FallarTrasEscrituras(escrituras); }

}  // namespace ph
