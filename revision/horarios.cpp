// The weekly timetables of every group, teacher and room of each template: the template's
// days as columns (Monday first) and its sessions in order as rows, with their times from
// the centre file's sessions of the template. An entry on a valid day that the template
// lacks gets that day's column, and one at a session order that the template lacks gets a
// row of its own after the template's, marked as outside the template (its cell carries
// the entry's sesion_fuera_de_plantilla finding), so that no entry on a valid day is left
// out. An entry whose day is not valid has no column: its findings report it.
#include "common/texto.h"
#include "revision/horarios.h"
#include "revision/entradas.h"
#include "revision/mensajes.h"
#include "transfer/dias_semana.h"

#include <algorithm>
#include <array>
#include <map>
#include <unordered_map>

namespace ph::revision {

namespace textos = mensajes::revision::pagina;

namespace {

// The template's frame: its rows by comparable order, and which days it has.
struct Marco {
    std::vector<std::string> ordenes;  // comparable orders, in row order
    std::vector<FilaSesion> filas;
    std::array<bool, 7> dias{};
};

Marco MarcoDe(const Catalogo& c, const std::string& plantilla) {
    // For each order, the session of the earliest day (the first such in the file) gives the times.
    std::unordered_map<std::string, std::pair<int, const SesionCentro*>> mejor;
    Marco m;
    for (const SesionCentro& s : c.SesionesDe(plantilla)) {
        const int d = IndiceDia(s.dia_semana);
        if (d >= 0) m.dias[static_cast<std::size_t>(d)] = true;
        const int rango = d >= 0 ? d : 7;
        const auto [it, nuevo] = mejor.try_emplace(s.orden, rango, &s);
        if (nuevo) m.ordenes.push_back(s.orden);
        else if (rango < it->second.first) it->second = {rango, &s};
    }
    std::sort(m.ordenes.begin(), m.ordenes.end(), OrdenAntes);
    for (const std::string& o : m.ordenes) {
        const SesionCentro& s = *mejor.at(o).second;
        m.filas.push_back({s.sesion_orden, s.hora_desde, s.hora_hasta, false});
    }
    return m;
}

// The heading of a timetable: "Grupo 1ESOA", then ": " and the name when the centre file has one.
std::string Titulo(std::string_view tipo, const std::string& clave, const std::vector<Elemento>& lista, long lugar) {
    std::string t = Rellenar(tipo, {clave});
    if (lugar >= 0 && !lista[static_cast<std::size_t>(lugar)].nombre.empty())
        t = Rellenar(textos::kConNombre, {t, lista[static_cast<std::size_t>(lugar)].nombre});
    return t;
}

// A teacher in a cell: the name, or the documento when the centre file has none.
std::string NombreDocente(const Catalogo& c, const std::string& documento) {
    const std::string nombre = c.NombreDocente(documento);
    return nombre.empty() ? documento : nombre;
}

ElementoCelda ElementoDe(const Catalogo& c, TipoHorario tipo, const Entrada& e) {
    ElementoCelda el;
    if (e.tipo == TipoEntrada::Ocupacion) {
        el.ocupacion = true;
        el.textos = {c.NombreOcupacion(e.ocupacion)};
        return el;
    }
    const std::string contenido = c.NombreContenido(e.contenido, e.curso);
    switch (tipo) {
        case TipoHorario::Grupo: el.textos = {contenido, NombreDocente(c, e.docente), e.aula}; break;
        case TipoHorario::Docente: el.textos = {e.grupo, contenido, e.aula}; break;
        case TipoHorario::Aula: el.textos = {e.grupo, contenido, NombreDocente(c, e.docente)}; break;
    }
    return el;
}

Horario HorarioDe(const Analisis& a, const Marco& m, TipoHorario tipo, const std::string& plantilla,
                  const std::string& clave, const std::vector<std::size_t>& entradas,
                  const std::vector<bool>& conHallazgo) {
    const Catalogo& c = a.catalogo;
    Horario h;
    h.tipo = tipo;
    h.plantilla = plantilla;
    h.clave = clave;
    switch (tipo) {
        case TipoHorario::Grupo: h.titulo = Titulo(textos::kHorarioGrupo, clave, c.Grupos(), c.Grupo(clave)); break;
        case TipoHorario::Docente:
            h.titulo = Titulo(textos::kHorarioDocente, clave, c.Docentes(), c.Docente(clave));
            break;
        case TipoHorario::Aula: h.titulo = Titulo(textos::kHorarioAula, clave, c.Aulas(), c.Aula(clave)); break;
    }

    // Columns: the template's days and those of the entries; rows: the template's
    // sessions, then the entries' other orders.
    std::array<bool, 7> dias = m.dias;
    std::map<std::string, std::size_t, decltype(&OrdenAntes)> otras(OrdenAntes);  // order -> first entry
    std::unordered_map<std::string, std::size_t> fila;
    for (std::size_t k = 0; k < m.ordenes.size(); ++k) fila.emplace(m.ordenes[k], k);
    for (const std::size_t i : entradas) {
        dias[static_cast<std::size_t>(a.dia[i])] = true;
        const std::string& o = a.orden[i];
        if (!fila.count(o)) otras.try_emplace(o, i);
    }
    std::array<int, 7> columna{};
    for (int d = 0; d < 7; ++d) {
        columna[static_cast<std::size_t>(d)] = static_cast<int>(h.dias.size());
        if (dias[static_cast<std::size_t>(d)]) h.dias.push_back(std::string(LetraDeDia(d + 1)));
    }
    h.sesiones = m.filas;
    for (const auto& [o, i] : otras) {
        fila.emplace(o, h.sesiones.size());
        const Entrada& e = a.horario[i];
        h.sesiones.push_back({e.sesion_orden, e.hora_desde, e.hora_hasta, true});
    }

    h.celdas.assign(h.sesiones.size(), std::vector<Celda>(h.dias.size()));
    for (const std::size_t i : entradas) {
        Celda& celda =
            h.celdas[fila.at(a.orden[i])][static_cast<std::size_t>(columna[static_cast<std::size_t>(a.dia[i])])];
        celda.elementos.push_back(ElementoDe(c, tipo, a.horario[i]));
        celda.conHallazgo = celda.conHallazgo || conHallazgo[i];
    }
    return h;
}

}  // namespace

std::vector<std::pair<std::string, std::vector<std::size_t>>> EntradasPor(const Analisis& a, std::size_t plantilla,
                                                                          TipoHorario tipo) {
    std::unordered_map<std::string, std::vector<std::size_t>> porClave;
    std::vector<std::string> claves;
    for (const std::size_t i : a.delHorario[plantilla]) {
        if (a.dia[i] < 0) continue;
        const Entrada& e = a.horario[i];
        const bool grupo = e.tipo == TipoEntrada::Grupo;
        const std::string* clave = nullptr;
        switch (tipo) {
            case TipoHorario::Grupo: clave = grupo ? &e.grupo : nullptr; break;
            case TipoHorario::Docente: clave = &e.docente; break;
            case TipoHorario::Aula: clave = grupo ? &e.aula : nullptr; break;
        }
        if (!clave || clave->empty()) continue;
        auto [it, nuevo] = porClave.try_emplace(*clave);
        if (nuevo) claves.push_back(*clave);
        it->second.push_back(i);
    }
    const Catalogo& c = a.catalogo;
    OrdenarClaves(claves, [&](const std::string& k) {
        switch (tipo) {
            case TipoHorario::Grupo: return c.Grupo(k);
            case TipoHorario::Docente: return c.Docente(k);
            case TipoHorario::Aula: return c.Aula(k);
        }
        return -1L;
    });
    std::vector<std::pair<std::string, std::vector<std::size_t>>> r;
    r.reserve(claves.size());
    for (std::string& k : claves) {
        std::vector<std::size_t> entradas = std::move(porClave.at(k));
        r.emplace_back(std::move(k), std::move(entradas));
    }
    return r;
}

void ConstruirHorarios(const Analisis& a, const std::vector<bool>& conHallazgo, std::vector<Horario>& horarios) {
    for (std::size_t p = 0; p < a.plantillas.size(); ++p) {
        const Marco m = MarcoDe(a.catalogo, a.plantillas[p]);
        for (const TipoHorario tipo : {TipoHorario::Grupo, TipoHorario::Docente, TipoHorario::Aula})
            for (const auto& [clave, entradas] : EntradasPor(a, p, tipo))
                horarios.push_back(HorarioDe(a, m, tipo, a.plantillas[p], clave, entradas, conHallazgo));
    }
}

}  // namespace ph::revision
