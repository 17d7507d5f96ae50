// The review's driver: both files read, every template that the schedule names reviewed
// on its own, and the counts of what was found.
#include "revision/revision.h"

#include "common/carpeta.h"
#include "common/error.h"
#include "common/texto.h"
#include "common/xml.h"
#include "revision/analisis.h"
#include "revision/entradas.h"
#include "revision/mensajes.h"
#include "transfer/cargar_centro.h"
#include "transfer/centro.h"
#include "transfer/mensajes.h"
#include "transfer/ruta_resultado.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace ph::revision {

// Groups the schedule's entries by template in first-met order and keeps the centre file's entries
// for those templates only. It then builds vectors parallel to horario, one value per entry.
Analisis::Analisis(const Catalogo& c, std::vector<Entrada> enHorario, std::vector<Entrada> enCentro)
    : catalogo(c), horario(std::move(enHorario)), centro(std::move(enCentro)) {
    std::unordered_map<std::string, std::size_t> lugar;
    for (std::size_t i = 0; i < horario.size(); ++i) {
        // try_emplace stores the next template number only for a template not yet met. For
        // example, templates A, B, A give plantillas {A, B} and delHorario {{0, 2}, {1}}.
        const auto [it, nueva] = lugar.try_emplace(horario[i].plantilla, plantillas.size());
        if (nueva) {
            plantillas.push_back(horario[i].plantilla);
            // delHorario grows in step with plantillas, so it->second indexes both.
            delHorario.emplace_back();
        }
        delHorario[it->second].push_back(i);
    }
    // Only the reviewed templates' part of the centre file's timetable is compared.
    delCentro.resize(plantillas.size());
    // Centre entries whose template the schedule never names are left out; a template with none
    // keeps an empty list.
    for (std::size_t j = 0; j < centro.size(); ++j)
        if (const auto it = lugar.find(centro[j].plantilla); it != lugar.end()) delCentro[it->second].push_back(j);

    std::unordered_map<std::string, std::uint32_t> huecos, valores;
    // Each distinct string gets the map's size at the moment it is first met. For example, "x",
    // "y", "x" give 0, 1, 0.
    auto numero = [](std::unordered_map<std::string, std::uint32_t>& m, const std::string& v) {
        return m.try_emplace(v, static_cast<std::uint32_t>(m.size())).first->second;
    };
    std::unordered_set<EntradaCompleta, HashCompleta, IgualCompleta> vistas;
    const std::size_t n = horario.size();
    // vistas stores a pointer to orden.back(). Reserving n before exactly n push_backs keeps orden
    // from reallocating, which would leave the earlier pointers dangling.
    orden.reserve(n);
    dia.reserve(n);
    hueco.reserve(n);
    docente.reserve(n);
    aula.reserve(n);
    repetida.reserve(n);
    vistas.reserve(n);
    for (const Entrada& e : horario) {
        orden.push_back(OrdenComparable(e.sesion_orden));
        dia.push_back(IndiceDia(e.dia_semana));
        hueco.push_back(numero(huecos, ClaveHueco(e)));
        // docente and aula share one numbering, so a teacher code and a room code with the same
        // text get the same number; huecos has a map of its own.
        docente.push_back(numero(valores, e.docente));
        aula.push_back(numero(valores, e.aula));
        // An entry equal under IgualCompleta to an earlier one is marked repeated; the first of
        // each such set stays unmarked.
        repetida.push_back(!vistas.insert({&e, &orden.back()}).second);
    }
}

// Reads the roots, builds the catalogue and the analysis, then runs the passes that fill r.
Revision Revisar(const DocumentoXml& centro, const DocumentoXml& horarios, const std::string& idioma) {
    Revision r;
    {
        const NodoXml raiz = centro.SeleccionarUno(centro::kRaiz);
        r.centroCodigo = Valor(raiz, centro::raiz::codigo);
        r.centroDenominacion = Valor(raiz, centro::raiz::denominacion);
        r.curso = Valor(horarios.SeleccionarUno(centro::kRaiz), centro::raiz::curso);
    }
    const Catalogo catalogo(centro, idioma);
    const Analisis a(catalogo, LeerEntradas(horarios), LeerEntradas(centro));
    r.plantillas = a.plantillas;
    for (const Entrada& e : a.horario) ++(e.tipo == TipoEntrada::Grupo ? r.entradasGrupo : r.entradasOcupacion);

    std::vector<bool> conHallazgo;
    // conHallazgo must be filled here before ConstruirHorarios reads it.
    BuscarHallazgos(a, r.hallazgos, conHallazgo);
    CalcularCambios(a, r);
    ConstruirHorarios(a, conHallazgo, r.horarios);
    CalcularEstadisticas(a, r.docentes);
    return r;
}

namespace {

// Loads a file of ITACA's vocabulary, refused as the transfers refuse a centre file.
void Cargar(DocumentoXml& doc, const std::string& ruta, const std::string& clase) {
    // A missing file is told apart from a refused one by its error type.
    if (!ExisteArchivo(ruta))
        throw Error(TipoError::FaltaEntrada, Rellenar(mensajes::revision::kNoExisteArchivo, {ruta}));
    if (const auto rechazo = RechazoDeCentro(doc, ruta, false, clase))
        throw Error(TipoError::EntradaRechazada, *rechazo);
}

}  // namespace

Revision RevisarArchivos(const std::string& rutaCentro, const std::string& rutaHorarios, const std::string& idioma) {
    DocumentoXml centro, horarios;
    Cargar(centro, rutaCentro, std::string(mensajes::transferencia::kClaseCentro));
    Cargar(horarios, rutaHorarios, std::string(mensajes::revision::kClaseHorarios));
    // Both files are loaded and checked before any review starts.
    return Revisar(centro, horarios, idioma);
}

std::string RutaHorariosDe(const std::string& rutaCentro) { return RutaResultado(rutaCentro); }

// Counts by scanning the findings on every call; Avisos calls it as well, so the list is walked
// again each time.
std::size_t Revision::Errores() const {
    return static_cast<std::size_t>(std::count_if(
        hallazgos.begin(), hallazgos.end(), [](const Hallazgo& h) { return GravedadDe(h.clase) == Gravedad::Error; }));
}

// Whatever is not graded Error is an aviso.
std::size_t Revision::Avisos() const { return hallazgos.size() - Errores(); }

// Counts by a full scan, with no cached table.
std::size_t Revision::Cuantos(ClaseHallazgo c) const {
    return static_cast<std::size_t>(
        std::count_if(hallazgos.begin(), hallazgos.end(), [c](const Hallazgo& h) { return h.clase == c; }));
}

std::size_t Revision::Altas() const {
    return static_cast<std::size_t>(
        std::count_if(cambios.begin(), cambios.end(), [](const Cambio& c) { return c.alta; }));
}

// Every change that is not an alta is a baja.
std::size_t Revision::Bajas() const { return cambios.size() - Altas(); }

}  // namespace ph::revision
