// The centre file's elements that the review looks up, indexed in one pass per section.
#include "revision/catalogo.h"

#include "common/xml.h"
#include "revision/entradas.h"
#include "revision/nombres.h"
#include "transfer/centro.h"
#include "transfer/idioma.h"

namespace ph::revision {

namespace {

// The parts are joined with a NUL so that the keys ("ab", "c") and ("a", "bc") stay distinct, as
// long as no value holds a NUL itself.
std::string Par(const std::string& a, const std::string& b) { return a + '\0' + b; }
std::string Terna(const std::string& a, const std::string& b, const std::string& c) { return a + '\0' + b + '\0' + c; }

// Adds the element unless its code is already there: the first element with a code keeps it.
void Anadir(std::unordered_map<std::string, std::size_t>& indice, std::vector<Elemento>& lista, Elemento e) {
    // try_emplace leaves an existing code's place untouched, yet the element is still appended.
    // For codes X, Y, X the index holds X→0 and Y→1, while the list has three elements.
    indice.try_emplace(e.codigo, lista.size());
    lista.push_back(std::move(e));
}

}  // namespace

Catalogo::Catalogo(const DocumentoXml& centro, const std::string& idioma) {
    // Read once here so that every subject and occupation below takes its name from the same
    // attribute.
    const bool valenciano = NombresEnValenciano(idioma);

    for (const NodoXml& p : centro.Seleccionar(centro::kPlantillas))
        plantillas_.insert(Valor(p, centro::plantilla_horario::codigo));

    {
        namespace a = centro::sesion_horario;
        for (const NodoXml& s : centro.Seleccionar(centro::kSesiones)) {
            SesionCentro sc;
            sc.dia_semana = Valor(s, a::dia_semana);
            sc.sesion_orden = Valor(s, a::sesion_orden);
            sc.orden = OrdenComparable(sc.sesion_orden);
            sc.hora_desde = Valor(s, a::hora_desde);
            sc.hora_hasta = Valor(s, a::hora_hasta);
            const std::string plantilla = Valor(s, a::plantilla);
            // operator[] creates the template's empty list on its first session. The place stored
            // in sesion_ is counted within that template's list, not across all sessions.
            std::vector<SesionCentro>& lista = sesiones_[plantilla];
            // The key uses the comparable order, so Sesion must be given an order in that form. A
            // later session with the same template, day and order keeps the first one's place.
            sesion_.try_emplace(Terna(plantilla, sc.dia_semana, sc.orden), lista.size());
            lista.push_back(std::move(sc));
        }
    }

    {
        namespace a = centro::docente;
        for (const NodoXml& d : centro.Seleccionar(centro::kDocentes))
            Anadir(docentes_, listaDocentes_,
                   {Valor(d, a::documento),
                    NombreParaMostrar(Valor(d, a::apellido1), Valor(d, a::apellido2), Valor(d, a::nombre))});
    }
    for (const NodoXml& g : centro.Seleccionar(centro::kGrupos))
        Anadir(grupos_, listaGrupos_, {Valor(g, centro::grupo::codigo), Valor(g, centro::grupo::nombre)});
    for (const NodoXml& a : centro.Seleccionar(centro::kAulas))
        Anadir(aulas_, listaAulas_, {Valor(a, centro::aula::codigo), Valor(a, centro::aula::nombre)});

    // Only the group–course pair is kept, so CursoDelGrupo can answer membership and nothing more.
    for (const NodoXml& cg : centro.Seleccionar(centro::kCursosGrupo))
        cursosGrupo_.insert(Par(Valor(cg, centro::curso_grupo::grupo), Valor(cg, centro::curso_grupo::curso)));
    {
        namespace a = centro::contenido;
        // try_emplace keeps the name of the first subject with a given code and course. Later
        // duplicates are dropped outright, since no list holds them.
        for (const NodoXml& c : centro.Seleccionar(centro::kContenidos))
            contenidos_.try_emplace(Par(Valor(c, a::codigo), Valor(c, a::curso)),
                                    Valor(c, valenciano ? a::nombre_val : a::nombre_cas));
    }
    {
        namespace a = centro::ocupacion;
        for (const NodoXml& o : centro.Seleccionar(centro::kOcupaciones))
            ocupaciones_.try_emplace(Valor(o, a::codigo), Valor(o, valenciano ? a::nombre_val : a::nombre_cas));
    }
}

const std::vector<SesionCentro>& Catalogo::SesionesDe(const std::string& plantilla) const {
    // A static empty vector gives a lasting object to return a reference to when the template is
    // unknown.
    static const std::vector<SesionCentro> ninguna;
    const auto i = sesiones_.find(plantilla);
    return i == sesiones_.end() ? ninguna : i->second;
}

const SesionCentro* Catalogo::Sesion(const std::string& plantilla, const std::string& dia,
                                     const std::string& orden) const {
    const auto i = sesion_.find(Terna(plantilla, dia, orden));
    if (i == sesion_.end()) return nullptr;
    // at cannot fail here, because sesion_ only holds keys added together with an entry in
    // sesiones_[plantilla].
    return &sesiones_.at(plantilla)[i->second];
}

long Catalogo::Buscar(const Indice& indice, const std::string& clave) {
    const auto i = indice.find(clave);
    // The place is returned as a long so that -1 can stand for a missing key.
    return i == indice.end() ? -1 : static_cast<long>(i->second);
}

bool Catalogo::CursoDelGrupo(const std::string& grupo, const std::string& curso) const {
    return cursosGrupo_.count(Par(grupo, curso)) != 0;
}

bool Catalogo::EsContenido(const std::string& codigo, const std::string& curso) const {
    return contenidos_.count(Par(codigo, curso)) != 0;
}

std::string Catalogo::NombreContenido(const std::string& codigo, const std::string& curso) const {
    const auto i = contenidos_.find(Par(codigo, curso));
    // An empty name falls back to the code just as a missing element does, so the caller always
    // has something to show.
    return i == contenidos_.end() || i->second.empty() ? codigo : i->second;
}

std::string Catalogo::NombreOcupacion(const std::string& codigo) const {
    const auto i = ocupaciones_.find(codigo);
    return i == ocupaciones_.end() || i->second.empty() ? codigo : i->second;
}

std::string Catalogo::NombreDocente(const std::string& documento) const {
    const long i = Docente(documento);
    // Returns an empty string for an unknown teacher, not the documento, unlike the subject and
    // occupation names.
    return i < 0 ? std::string() : listaDocentes_[static_cast<std::size_t>(i)].nombre;
}

}  // namespace ph::revision
