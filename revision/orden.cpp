// The findings' order.
#include "revision/orden.h"

#include "revision/entradas.h"

#include <algorithm>
#include <numeric>
#include <string>

namespace ph::revision {

namespace {

// What the order reads of a finding, worked out once.
struct Clave {
    int clase;
    int dia;  // 0 to 6 for L to D, 7 for a day that is not valid
    // The session order in OrdenComparable's form, compared only through OrdenAntes.
    std::string orden;
};

Clave ClaveDe(const Hallazgo& h) {
    const int dia = IndiceDia(h.dia_semana);
    // IndiceDia gives a negative index for a day that is not valid; 7 places every such day after
    // D.
    return {static_cast<int>(h.clase), dia < 0 ? 7 : dia, OrdenComparable(h.sesion_orden)};
}

bool Antes(const Hallazgo& a, const Clave& ca, const Hallazgo& b, const Clave& cb) {
    if (ca.clase != cb.clase) return ca.clase < cb.clase;
    if (const int c = a.plantilla.compare(b.plantilla)) return c < 0;
    if (ca.dia != cb.dia) return ca.dia < cb.dia;
    // All invalid days share the key 7, which has already been found equal on both sides, so only
    // their own text can still tell them apart.
    if (ca.dia == 7)
        if (const int c = a.dia_semana.compare(b.dia_semana)) return c < 0;
    if (ca.orden != cb.orden) return OrdenAntes(ca.orden, cb.orden);
    if (const int c = a.docente.compare(b.docente)) return c < 0;
    return a.aula.compare(b.aula) < 0;
}

}  // namespace

void OrdenarHallazgos(std::vector<Hallazgo>& hallazgos) {
    std::vector<Clave> claves;
    claves.reserve(hallazgos.size());
    // Keys are worked out once per finding, not again in every comparison that the sort makes.
    for (const Hallazgo& h : hallazgos) claves.push_back(ClaveDe(h));
    std::vector<std::size_t> lugar(hallazgos.size());
    std::iota(lugar.begin(), lugar.end(), std::size_t{0});
    // The indices are sorted instead of the findings, so the comparator reaches each key by
    // position. stable_sort keeps file order for findings equal in every key.
    std::stable_sort(lugar.begin(), lugar.end(), [&](std::size_t x, std::size_t y) {
        return Antes(hallazgos[x], claves[x], hallazgos[y], claves[y]);
    });
    std::vector<Hallazgo> ordenados;
    ordenados.reserve(hallazgos.size());
    // This moves out of the input; hallazgos holds moved-from values until the next line replaces
    // it.
    for (const std::size_t i : lugar) ordenados.push_back(std::move(hallazgos[i]));
    hallazgos = std::move(ordenados);
}

}  // namespace ph::revision
