// The review's summary: a few lines in Spanish for a terminal, a script's log or the
// desktop program's message.
#include "revision/salida.h"

#include "common/texto.h"
#include "revision/mensajes.h"
#include "revision/salida_comun.h"

#include <string>

namespace ph::revision {

namespace textos = mensajes::revision::resumen;

namespace {

std::string Unidas(const std::vector<std::string>& valores) {
    std::string r;
    for (const std::string& v : valores) r += (r.empty() ? "" : ", ") + v;
    return r;
}

// "Errores: 3" and one indented line per class of that severity with findings.
void LineasGravedad(const Revision& r, Gravedad g, std::string_view titulo, std::vector<std::string>& lineas) {
    const std::size_t total = ContarGravedad(r, g);
    if (total == 0) {
        lineas.push_back(Rellenar(textos::kNinguno, {titulo}));
        return;
    }
    lineas.push_back(std::string(titulo) + ": " + std::to_string(total));
    for (ClaseHallazgo c : TodasClases()) {
        if (GravedadDe(c) != g) continue;
        if (const std::size_t n = ContarClase(r, c))
            lineas.push_back(std::string("  ") + NombreClase(c) + " (" + TituloClase(c) + "): " + std::to_string(n));
    }
}

}  // namespace

std::vector<std::string> LineasResumen(const Revision& r) {
    std::vector<std::string> lineas;
    std::string centro = r.centroCodigo;
    if (!r.centroDenominacion.empty()) centro += (centro.empty() ? "" : " ") + r.centroDenominacion;
    lineas.push_back(Rellenar(textos::kCentro, {centro.empty() ? textos::kSinCodigoNiNombre : centro}));
    lineas.push_back(r.plantillas.size() == 1 ? Rellenar(textos::kPlantilla, {r.plantillas.front()})
                     : r.plantillas.empty()   ? std::string(textos::kNingunaPlantilla)
                                              : Rellenar(textos::kPlantillas, {Unidas(r.plantillas)}));
    lineas.push_back(Rellenar(textos::kCurso, {r.curso.empty() ? textos::kNoConsta : r.curso}));
    lineas.push_back(
        Rellenar(textos::kEntradas, {std::to_string(r.entradasGrupo), std::to_string(r.entradasOcupacion)}));
    LineasGravedad(r, Gravedad::Error, textos::kErrores, lineas);
    LineasGravedad(r, Gravedad::Aviso, textos::kAvisos, lineas);
    const std::size_t altas = ContarAltas(r);
    lineas.push_back(
        Rellenar(textos::kCambios, {Cuenta(altas, textos::kAlta.data(), textos::kAltas.data()),
                                    Cuenta(r.cambios.size() - altas, textos::kBaja.data(), textos::kBajas.data())}));
    return lineas;
}

}  // namespace ph::revision
