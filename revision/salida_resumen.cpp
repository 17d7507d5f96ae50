// The review's summary: a few lines in Spanish for a terminal, a script's log or the
// desktop program's message.
#include "revision/salida_resumen.h"

#include "common/texto.h"
#include "revision/mensajes.h"
#include "revision/etiquetas.h"
#include "revision/resumen.h"
#include "revision/salida_comun.h"

#include <string>

namespace ph::revision {

namespace textos = mensajes::revision::resumen;

namespace {

// "Errores: 3" and one indented line per class of that severity with findings.
void LineasGravedad(const Resumen& s, Gravedad g, std::string_view titulo, std::vector<std::string>& lineas) {
    const std::size_t total = g == Gravedad::Error ? s.errores : s.avisos;
    if (total == 0) {
        lineas.push_back(Rellenar(textos::kNinguno, {titulo}));
        return;
    }
    lineas.push_back(std::string(titulo) + ": " + std::to_string(total));
    for (ClaseHallazgo c : TodasClases()) {
        if (GravedadDe(c) != g) continue;
        if (const std::size_t n = s.Cuantos(c))
            lineas.push_back(std::string("  ") + NombreClase(c) + " (" + TituloClase(c) + "): " + std::to_string(n));
    }
}

}  // namespace

std::vector<std::string> LineasResumen(const Revision& r) {
    std::vector<std::string> lineas;
    // Values of the files keep to their line, whatever line breaks they hold.
    const std::string centro = EnUnaLinea(CentroEnLinea(r));
    lineas.push_back(Rellenar(textos::kCentro, {centro.empty() ? textos::kSinCodigoNiNombre : centro}));
    lineas.push_back(r.plantillas.size() == 1 ? Rellenar(textos::kPlantilla, {EnUnaLinea(r.plantillas.front())})
                     : r.plantillas.empty()   ? std::string(textos::kNingunaPlantilla)
                                              : Rellenar(textos::kPlantillas, {EnUnaLinea(PlantillasEnLinea(r))}));
    lineas.push_back(Rellenar(textos::kCurso, {r.curso.empty() ? textos::kNoConsta : EnUnaLinea(r.curso)}));
    lineas.push_back(
        Rellenar(textos::kEntradas, {std::to_string(r.entradasGrupo), std::to_string(r.entradasOcupacion)}));
    const Resumen s = Resumir(r);
    LineasGravedad(s, Gravedad::Error, textos::kErrores, lineas);
    LineasGravedad(s, Gravedad::Aviso, textos::kAvisos, lineas);
    lineas.push_back(Rellenar(textos::kCambios, {Cuenta(s.altas, textos::kAlta, textos::kAltas),
                                                 Cuenta(s.bajas, textos::kBaja, textos::kBajas)}));
    return lineas;
}

}  // namespace ph::revision
