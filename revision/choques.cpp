// Entries that meet: by their slot, and by the clock on the same day.
#include "revision/choques.h"

#include <algorithm>
#include <limits>
#include <unordered_map>

namespace ph::revision {

int MinutosDe(const std::string& hora) {
    auto cifra = [&](std::size_t i) { return hora[i] >= '0' && hora[i] <= '9'; };
    if (hora.size() != 5 || hora[2] != ':' || !cifra(0) || !cifra(1) || !cifra(3) || !cifra(4)) return -1;
    const int horas = (hora[0] - '0') * 10 + (hora[1] - '0');
    const int minutos = (hora[3] - '0') * 10 + (hora[4] - '0');
    if (horas > 23 || minutos > 59) return -1;
    return horas * 60 + minutos;
}

std::string HoraDe(int minutos) {
    const int h = minutos / 60, m = minutos % 60;
    return {char('0' + h / 10), char('0' + h % 10), ':', char('0' + m / 10), char('0' + m % 10)};
}

std::vector<Intervalo> Intervalos(const Analisis& a) {
    const Catalogo& c = a.catalogo;
    std::vector<Intervalo> intervalos(a.horario.size());
    for (std::size_t i = 0; i < a.horario.size(); ++i) {
        if (a.dia[i] < 0) continue;
        const Entrada& e = a.horario[i];
        // The session whose hours horas_distintas compares: none for an unknown template.
        const SesionCentro* s = c.EsPlantilla(e.plantilla) ? c.Sesion(e.plantilla, e.dia_semana, a.orden[i]) : nullptr;
        const int desde = MinutosDe(s ? s->hora_desde : e.hora_desde);
        const int hasta = MinutosDe(s ? s->hora_hasta : e.hora_hasta);
        // A time that does not read, or ends before it starts, places the entry at no hour.
        if (desde < 0 || hasta < 0 || desde >= hasta) continue;
        intervalos[i] = {desde, hasta};
    }
    return intervalos;
}

namespace {

// The entries of one slot and one value that share one time: they meet the same others.
struct Nodo {
    std::size_t reunion;
    int desde, hasta;
    std::vector<std::size_t> entradas;
};

// Records, for each node, the nodes of other slots that overlap it, by a sweep over the
// nodes of one value and day in order of start: the open ones are those not yet ended.
void Solapes(const std::vector<Nodo>& nodos, std::vector<std::size_t>& lista,
             std::vector<std::vector<std::size_t>>& vecinos, std::vector<std::size_t>& abiertos) {
    std::sort(lista.begin(), lista.end(), [&](std::size_t x, std::size_t y) {
        return nodos[x].desde != nodos[y].desde ? nodos[x].desde < nodos[y].desde : x < y;
    });
    abiertos.clear();
    for (const std::size_t u : lista) {
        const Nodo& n = nodos[u];
        // One that ends when u starts (or before) meets neither u nor any later node.
        abiertos.erase(
            std::remove_if(abiertos.begin(), abiertos.end(), [&](std::size_t v) { return nodos[v].hasta <= n.desde; }),
            abiertos.end());
        for (const std::size_t v : abiertos) {
            if (nodos[v].reunion == n.reunion) continue;
            vecinos[u].push_back(v);
            vecinos[v].push_back(u);
        }
        abiertos.push_back(u);
    }
}

}  // namespace

std::vector<Reunion> Reuniones(const Analisis& a, const std::vector<Intervalo>& intervalos,
                               const std::vector<std::uint32_t>& valor, bool (*cuenta)(const Entrada&)) {
    std::vector<Reunion> reuniones;
    std::vector<std::vector<std::size_t>> nodosDe;  // each reunion's nodes
    std::vector<Nodo> nodos;
    std::unordered_map<std::uint64_t, std::size_t> reunionDe, nodoDe;
    std::unordered_map<std::uint64_t, std::vector<std::size_t>> porDia;  // value and day -> nodes
    reunionDe.reserve(a.horario.size());
    nodoDe.reserve(a.horario.size());
    for (std::size_t i = 0; i < a.horario.size(); ++i) {
        if (!cuenta(a.horario[i])) continue;
        const auto [r, nueva] =
            reunionDe.try_emplace((static_cast<std::uint64_t>(a.franja[i]) << 32) | valor[i], reuniones.size());
        if (nueva) {
            reuniones.emplace_back();
            nodosDe.emplace_back();
        }
        const std::size_t g = r->second;
        reuniones[g].deLaFranja.push_back(i);
        const Intervalo& f = intervalos[i];
        if (!f.Tiene()) continue;
        // Minutes fit in 11 bits.
        const std::uint64_t clave = (static_cast<std::uint64_t>(g) << 22) |
                                    (static_cast<std::uint64_t>(f.desde) << 11) | static_cast<std::uint64_t>(f.hasta);
        const auto [n, nuevo] = nodoDe.try_emplace(clave, nodos.size());
        if (nuevo) {
            nodos.push_back({g, f.desde, f.hasta, {}});
            nodosDe[g].push_back(n->second);
            porDia[(static_cast<std::uint64_t>(valor[i]) << 3) | static_cast<std::uint64_t>(a.dia[i])].push_back(
                n->second);
        }
        nodos[n->second].entradas.push_back(i);
    }

    std::vector<std::vector<std::size_t>> vecinos(nodos.size());
    std::vector<std::size_t> abiertos;
    for (auto& [clave, lista] : porDia)
        if (lista.size() > 1) Solapes(nodos, lista, vecinos, abiertos);

    // Each slot's entries and those of every node that overlaps one of its nodes, each
    // node taken once; most slots meet none.
    std::vector<std::size_t> tomado(nodos.size(), std::numeric_limits<std::size_t>::max());
    for (std::size_t g = 0; g < reuniones.size(); ++g) {
        Reunion& r = reuniones[g];
        for (const std::size_t u : nodosDe[g])
            for (const std::size_t v : vecinos[u]) {
                if (tomado[v] == g) continue;
                tomado[v] = g;
                if (r.conOtras.empty()) r.conOtras = r.deLaFranja;
                r.conOtras.insert(r.conOtras.end(), nodos[v].entradas.begin(), nodos[v].entradas.end());
            }
        if (!r.conOtras.empty()) std::sort(r.conOtras.begin(), r.conOtras.end());
    }
    return reuniones;
}

}  // namespace ph::revision
