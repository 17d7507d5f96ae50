// The review's summary: a few lines in Spanish for a terminal, a script's log or the
// desktop program's message.
#include "revision/salida.h"

#include "revision/salida_comun.h"

#include <string>

namespace ph::revision {

namespace {

std::string Unidas(const std::vector<std::string>& valores) {
    std::string r;
    for (const std::string& v : valores) r += (r.empty() ? "" : ", ") + v;
    return r;
}

// "Errores: 3" and one indented line per class of that severity with findings.
void LineasGravedad(const Revision& r, Gravedad g, const char* titulo, std::vector<std::string>& lineas) {
    const std::size_t total = ContarGravedad(r, g);
    if (total == 0) {
        lineas.push_back(std::string(titulo) + ": ninguno.");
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
    lineas.push_back("Centro: " + (centro.empty() ? std::string("(sin código ni nombre)") : centro));
    lineas.push_back(r.plantillas.size() == 1 ? "Plantilla: " + r.plantillas.front()
                     : r.plantillas.empty()   ? std::string("Plantillas: ninguna")
                                              : "Plantillas: " + Unidas(r.plantillas));
    lineas.push_back("Curso escolar: " + (r.curso.empty() ? std::string("(no consta)") : r.curso));
    lineas.push_back("Entradas del archivo de horarios: " + std::to_string(r.entradasGrupo) + " de grupo, " +
                     std::to_string(r.entradasOcupacion) + " de ocupación");
    LineasGravedad(r, Gravedad::Error, "Errores", lineas);
    LineasGravedad(r, Gravedad::Aviso, "Avisos", lineas);
    const std::size_t altas = ContarAltas(r);
    lineas.push_back("Cambios frente al horario del archivo de centro: " + Cuenta(altas, "alta", "altas") + ", " +
                     Cuenta(r.cambios.size() - altas, "baja", "bajas"));
    return lineas;
}

}  // namespace ph::revision
