/*
 * Keeps the short code each item of a centre file got from one run to the next. The SesionCodigos
 * constructor holds a BloqueoCodigos on the folder and reads the code table. When no table exists
 * and no fresh start is asked, it rebuilds the rows from the work tables instead. It then sorts
 * the rows: other centres', freed, and this centre's, which go to MemoriaCodigos as earlier codes
 * and reservations. Stages ask MemoriaCodigos::Conservar whether an item keeps its code, then
 * Registrar what it got. Terminar reports each outcome and rewrites the table.
 */
#include "import/codigos_conservados.h"

#include "common/dbf/dbf.h"
#include "common/texto.h"
#include "import/mensajes.h"
#include "transfer/centro.h"
#include "transfer/tablas_trabajo.h"

#include <utility>

namespace ph {

namespace textos = mensajes::importacion::informe;

namespace {

// The kind's name comes first, so equal identities of different kinds get different keys. For
// example, group "123" becomes NombreClase(Grupo) + "\n123".
std::string Clave(ClaseCodigo clase, const std::string& identidad) {
    return std::string(NombreClase(clase)) + '\n' + identidad;
}

// How the report names one item of a kind, and the kind counted.
std::string Clase(ClaseCodigo clase) {
    // Rooms with and without a code are named alike. The final return is reached only for a value
    // outside the enumerators.
    switch (clase) {
        case ClaseCodigo::Docente: return std::string(textos::kDocente);
        case ClaseCodigo::Grupo: return std::string(textos::kGrupo);
        case ClaseCodigo::Aula:
        case ClaseCodigo::AulaSinCodigo: return std::string(textos::kAula);
        case ClaseCodigo::Asignatura: return std::string(textos::kContenido);
        case ClaseCodigo::Ocupacion: return std::string(textos::kOcupacion);
    }
    return {};
}

// Plural names, used where outcomes are counted rather than listed item by item.
std::string Clases(ClaseCodigo clase) {
    switch (clase) {
        case ClaseCodigo::Docente: return std::string(textos::kDocentes);
        case ClaseCodigo::Grupo: return std::string(textos::kGrupos);
        case ClaseCodigo::Aula:
        case ClaseCodigo::AulaSinCodigo: return std::string(textos::kAulas);
        case ClaseCodigo::Asignatura: return std::string(textos::kContenidos);
        case ClaseCodigo::Ocupacion: return std::string(textos::kOcupaciones);
    }
    return {};
}

std::string NombrarElemento(const FilaCodigo& f) {
    // A room without a code is known by its name; the report shows its empty code.
    if (f.clase == ClaseCodigo::AulaSinCodigo) return Elemento(Clase(f.clase), "", f.identidad);
    return Elemento(Clase(f.clase), f.identidad, f.nombre);
}

// The identities the centre file holds, by Clave.
std::unordered_set<std::string> Presentes(const DocumentoXml& doc) {
    std::unordered_set<std::string> r;
    // Identities are trimmed, as they are read from the centre file, so they match rows kept from
    // earlier runs.
    auto anadir = [&](const char* ruta, ClaseCodigo clase, const char* atributo) {
        for (const NodoXml& n : doc.Seleccionar(ruta)) r.insert(Clave(clase, AllTrim(n.Atributo(atributo))));
    };
    anadir(centro::kDocentes, ClaseCodigo::Docente, centro::docente::documento);
    anadir(centro::kGrupos, ClaseCodigo::Grupo, centro::grupo::codigo);
    anadir(centro::kContenidos, ClaseCodigo::Asignatura, centro::contenido::codigo);
    anadir(centro::kOcupaciones, ClaseCodigo::Ocupacion, centro::ocupacion::codigo);
    for (const NodoXml& n : doc.Seleccionar(centro::kAulas)) {
        const std::string codigo = AllTrim(n.Atributo(centro::aula::codigo));
        // A room without a code is keyed by its trimmed name under AulaSinCodigo.
        if (codigo.empty()) r.insert(Clave(ClaseCodigo::AulaSinCodigo, AllTrim(n.Atributo(centro::aula::nombre))));
        else r.insert(Clave(ClaseCodigo::Aula, codigo));
    }
    return r;
}

// The short codes a work table holds after the last stage, as stored.
std::unordered_set<std::string> CodigosEnTabla(const std::string& carpeta, const char* tabla) {
    std::unordered_set<std::string> r;
    // The table is opened, read whole and closed here, so Terminar sees what the last stage
    // stored.
    TablaDbf t;
    AbrirTabla(t, carpeta, tabla);
    for (t.First(); !t.Eof(); t.Next()) r.insert(t.AsString("ABREV"));
    t.Cerrar();
    return r;
}

}  // namespace

const std::string* MemoriaCodigos::Anterior(ClaseCodigo clase, const std::string& identidad) const {
    // An item without identity never has an earlier code.
    if (identidad.empty()) return nullptr;
    auto it = anteriores_.find(Clave(clase, identidad));
    return it == anteriores_.end() ? nullptr : &it->second;
}

Conservacion MemoriaCodigos::Conservar(ClaseCodigo clase, const std::string& identidad,
                                       const std::function<bool(const std::string&)>& yaDado) const {
    Conservacion c;
    c.anterior = Anterior(clase, identidad);
    if (!c.anterior) return c;
    // Besides "none", there are three outcomes. An empty code, or one longer than 10, cannot serve
    // as a short code (kNoCabe). A code already given in this run is refused (kYaDado). Otherwise
    // the code is kept. PonerAnterior reserves the item's own code, so a yaDado that also counted
    // reservations would refuse every earlier code.
    if (c.anterior->empty() || Longitud(*c.anterior) > 10) c.motivo = std::string(textos::kNoCabe);
    else if (yaDado(*c.anterior)) c.motivo = std::string(textos::kYaDado);
    else c.conservado = true;
    return c;
}

const std::vector<std::string>& MemoriaCodigos::Reservados(ClaseCodigo clase) const {
    static const std::vector<std::string> ninguno;
    // Reservations are kept per work table, so kinds that share a table share one list. A table
    // with none gets a static empty list.
    auto it = reservados_.find(TablaDeClase(clase));
    return it == reservados_.end() ? ninguno : it->second;
}

void MemoriaCodigos::Registrar(ClaseCodigo clase, const std::string& identidad, const std::string& nombre,
                               const std::string& codigo, const Conservacion& c) {
    // Entries stay in call order. tenia records whether there was an earlier code, and anterior
    // copies it out of anteriores_.
    dados_.push_back({clase, identidad, nombre, codigo, c.conservado, c.anterior != nullptr,
                      c.anterior ? *c.anterior : std::string(), c.motivo});
}

void MemoriaCodigos::PonerAnterior(const FilaCodigo& fila) {
    // try_emplace keeps the first row for a key, so a repeated identity does not replace the
    // earlier code. Its code is still reserved.
    anteriores_.try_emplace(Clave(fila.clase, fila.identidad), fila.codigo);
    const std::string tabla = TablaDeClase(fila.clase);
    reservados_[tabla].push_back(fila.codigo);
    if (tabla == TablaASIGNOMT().nombre) reservadosNombres_.insert(fila.codigo);
}

SesionCodigos::SesionCodigos(const std::string& carpeta, const DocumentoXml& doc, bool empezarDeNuevo,
                             MemoriaCodigos& memoria)
    : carpeta_(carpeta),
      bloqueo_(std::make_unique<BloqueoCodigos>(carpeta)),
      lectura_(LeerTablaCodigos(carpeta)),
      memoria_(memoria) {
    const NodoXml raiz = doc.Raiz();
    centro_ = AllTrim(raiz.Atributo(centro::raiz::codigo));
    curso_ = AllTrim(raiz.Atributo(centro::raiz::curso));

    std::vector<FilaCodigo> filas;
    // A table that is not valid supplies no rows here; Terminar sets it aside.
    if (lectura_.estado == LecturaCodigos::Estado::Leida) filas = lectura_.filas;
    else if (lectura_.estado == LecturaCodigos::Estado::Ausente && !empezarDeNuevo)
        filas = CodigosDeTablasTrabajo(carpeta, centro_, curso_);

    const std::unordered_set<std::string> presentes = Presentes(doc);
    for (FilaCodigo& f : filas) {
        // Other centres' rows are carried over untouched. On a fresh start this centre's rows are
        // dropped. A row is freed when the file's course is later than the row's and the item has
        // left the file. Otherwise it is remembered and reserved.
        if (f.centro != centro_) otras_.push_back(std::move(f));
        else if (empezarDeNuevo) continue;
        else if (CursoPosterior(curso_, f.curso) && !presentes.count(Clave(f.clase, f.identidad)))
            liberadas_.push_back(std::move(f));
        else {
            memoria_.PonerAnterior(f);
            propias_.push_back(std::move(f));
        }
    }
}

SesionCodigos::~SesionCodigos() = default;

void SesionCodigos::Terminar(const Anotador& avisos) {
    // Teachers and groups without classes may have left their tables.
    const std::unordered_set<std::string> docentes = CodigosEnTabla(carpeta_, TablaPROFT().nombre);
    const std::unordered_set<std::string> grupos = CodigosEnTabla(carpeta_, TablaGRUPOST().nombre);

    // The new table holds other centres' rows, then this run's codes, then this centre's earlier
    // codes that were not given again.
    std::vector<FilaCodigo> filas = otras_;
    std::unordered_set<std::string> registradas;
    for (const MemoriaCodigos::Dado& d : memoria_.Dados()) {
        // A teacher or group whose code is no longer in its table is neither reported nor saved.
        if (d.clase == ClaseCodigo::Docente && !docentes.count(d.codigo)) continue;
        if (d.clase == ClaseCodigo::Grupo && !grupos.count(d.codigo)) continue;
        const FilaCodigo fila{centro_, curso_, d.clase, d.identidad, d.codigo, d.nombre};
        if (d.conservado)
            avisos.Contar(Categoria::CodigoConservado, Clases(d.clase), std::string(textos::kConservados));
        else if (d.tenia)
            avisos.Anotar(Categoria::CodigoNoConservado, NombrarElemento(fila),
                          Rellenar(textos::kNoConservado, {d.anterior, d.motivo, d.codigo}));
        else avisos.Anotar(Categoria::CodigoNuevo, NombrarElemento(fila), Rellenar(textos::kNuevo, {d.codigo}));
        // Items without identity are reported but not saved. For a repeated identity, only the
        // first code given is saved.
        if (!d.identidad.empty() && registradas.insert(Clave(d.clase, d.identidad)).second) filas.push_back(fila);
    }
    for (const FilaCodigo& f : propias_) {
        // Earlier codes of items that got a code in this run are skipped. The others stay reserved
        // for later runs.
        if (!registradas.insert(Clave(f.clase, f.identidad)).second) continue;
        avisos.Contar(Categoria::CodigoReservado, Clases(f.clase), std::string(textos::kReservados));
        filas.push_back(f);
    }
    // Freed rows are only counted. Leaving them out of filas lets their codes be given again.
    for (const FilaCodigo& f : liberadas_)
        avisos.Contar(Categoria::CodigoLiberado, Clases(f.clase), std::string(textos::kLiberados));

    if (lectura_.estado == LecturaCodigos::Estado::NoValida) {
        // Never lost: it goes aside before the new table takes its name.
        const std::string aparte = ApartarTablaCodigos(carpeta_);
        avisos.Anotar(Categoria::TablaCodigosApartada, Rellenar(textos::kTablaCodigos, {lectura_.ruta}),
                      Rellenar(textos::kTablaApartada, {lectura_.motivo, aparte}));
    }
    // filas replaces the whole table.
    GuardarTablaCodigos(carpeta_, filas);
}

}  // namespace ph
