// The labels shared by the review's HTML page and its window.
#include "revision/etiquetas.h"

#include "common/texto.h"
#include "revision/mensajes.h"
#include "revision/salida_comun.h"

namespace ph::revision {

namespace textos = mensajes::revision::pagina;

std::string CentroEnLinea(const Revision& r) {
    std::string centro = r.centroCodigo;
    // A space only when both code and name exist; either one alone stands as is, and both empty
    // give an empty text.
    if (!r.centroDenominacion.empty()) centro += (centro.empty() ? "" : " ") + r.centroDenominacion;
    return centro;
}

std::string PlantillasEnLinea(const Revision& r) {
    std::string t;
    // Comma and space between templates, in r.plantillas order; no templates give an empty text.
    for (const std::string& p : r.plantillas) t += (t.empty() ? "" : ", ") + p;
    return t;
}

std::vector<std::string> TextosDe(const ElementoCelda& e) {
    std::vector<std::string> r;
    for (const std::string& t : e.textos)
        if (!t.empty()) r.push_back(t);
    return r;
}

std::string LineaDe(const ElementoCelda& e) {
    std::string r;
    // Only non-empty texts are joined, so a blank text never leaves two separators side by side.
    for (const std::string& t : TextosDe(e)) {
        if (!r.empty()) r += kSeparadorTextos;
        r += t;
    }
    return r;
}

std::string HorasDe(const FilaSesion& s) {
    if (s.hora_desde.empty() && s.hora_hasta.empty()) return {};
    // Empty only when both times are empty; one missing time still gets the dash, as "08:00–".
    return s.hora_desde + "–" + s.hora_hasta;
}

std::string MarcaDe(const FilaSesion& s) {
    return s.fueraDePlantilla ? std::string(textos::kFueraDePlantilla) : std::string();
}

std::string TextoEstadistica(const EstadisticaDocente& e) {
    return Rellenar(textos::kEstadistica,
                    {Cuenta(e.sesiones, textos::kSesion, textos::kSesiones), std::to_string(e.sesionesGrupo),
                     std::to_string(e.sesionesOcupacion), Cuenta(e.huecos, textos::kHueco, textos::kHuecos),
                     Cuenta(e.dias, textos::kDia, textos::kDias)});
}

std::string NombreDeFila(const CambiosDe& c, TipoHorario tipo) {
    // An empty key marks the row of entries without one. It gets kSinDocente for teacher
    // timetables and kSinGrupo for any other kind.
    if (!c.clave.empty()) return c.nombre;
    return std::string(tipo == TipoHorario::Docente ? textos::kSinDocente : textos::kSinGrupo);
}

IndiceEstadisticas::IndiceEstadisticas(const Revision& r) {
    // Holds pointers into r.docentes, so the index must not outlive r or see that vector change.
    // On a repeated template and teacher the first stays, since emplace does not replace.
    for (const EstadisticaDocente& d : r.docentes) indice_.emplace(std::make_pair(d.plantilla, d.docente), &d);
}

const EstadisticaDocente* IndiceEstadisticas::De(const Horario& h) const {
    // Only teacher timetables carry statistics; any other kind yields none.
    if (h.tipo != TipoHorario::Docente) return nullptr;
    const auto it = indice_.find({h.plantilla, h.clave});
    return it == indice_.end() ? nullptr : it->second;
}

}  // namespace ph::revision
