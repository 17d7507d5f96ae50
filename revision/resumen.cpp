// The review's counts, made once, and the sentences of its verdict.
#include "revision/resumen.h"

#include "common/texto.h"
#include "revision/mensajes.h"

#include <string>

namespace ph::revision {

std::size_t Resumen::Cuantos(ClaseHallazgo c) const {
    const auto i = static_cast<std::size_t>(c);
    // An index past porClase gives 0 instead of reading out of range, as in a default-built
    // Resumen whose vector is empty.
    return i < porClase.size() ? porClase[i] : 0;
}

Resumen Resumir(const Revision& r) {
    Resumen s;
    // One zero per class, so the loop can index directly by the enumeration's value. That value
    // must be below TodasClases().size().
    s.porClase.assign(TodasClases().size(), 0);
    for (const Hallazgo& h : r.hallazgos) {
        ++s.porClase[static_cast<std::size_t>(h.clase)];
        // Every grade other than Error counts as an aviso, so errores plus avisos equals the
        // number of findings.
        ++(GravedadDe(h.clase) == Gravedad::Error ? s.errores : s.avisos);
    }
    // A change that is not an alta counts as a baja.
    for (const Cambio& c : r.cambios) ++(c.alta ? s.altas : s.bajas);
    return s;
}

std::string Veredicto(const Resumen& s) {
    namespace textos = mensajes::revision::pagina;
    // Exactly one error takes the singular sentence. Three, for example, fill the plural one with
    // "3".
    if (s.errores)
        return Rellenar(s.errores == 1 ? textos::kVeredictoUnError : textos::kVeredictoErrores,
                        {std::to_string(s.errores)});
    return std::string(s.avisos ? textos::kVeredictoBienConAvisos : textos::kVeredictoBien);
}

std::string LineasFinal(const Resumen& s) {
    return Rellenar(mensajes::revision::resumen::kLineasFinal, {std::to_string(s.errores), std::to_string(s.avisos),
                                                                std::to_string(s.altas), std::to_string(s.bajas)});
}

std::string AvisoFinal(const Resumen& s) {
    namespace textos = mensajes::revision::resumen;
    // No errors gives an empty sentence.
    if (s.errores == 0) return {};
    if (s.errores == 1) return std::string(textos::kFinalUnError);
    return Rellenar(textos::kFinalErrores, {std::to_string(s.errores)});
}

}  // namespace ph::revision
