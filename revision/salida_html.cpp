// The review as one self-contained HTML document in Spanish: its style inside, no script,
// nothing fetched from anywhere. The summary comes first, then the findings class by
// class with what each means and what to do, the changes per teacher and per group, the
// teachers' hours, an index, and every timetable (revision/salida_html_horarios.cpp).
// Every text taken from the files is escaped.
#include "revision/salida.h"

#include "revision/salida_comun.h"
#include "revision/salida_html_horarios.h"

#include <algorithm>
#include <map>
#include <string>
#include <tuple>

namespace ph::revision {

namespace {

using Clave = std::tuple<TipoHorario, std::string, std::string>;  // kind, template, key

const char* const kEstilo =
    "body { font-family: \"Liberation Sans\", Arial, Helvetica, sans-serif; font-size: 10pt; color: #1b1b1b;\n"
    "       background: #ffffff; margin: 12px 18px; }\n"
    "h1 { font-size: 16pt; color: #8b1a1a; border-bottom: 2px solid #f9d37d; padding-bottom: 4px; }\n"
    "h2 { font-size: 13pt; color: #1f3b73; margin-top: 22px; }\n"
    "h3 { font-size: 11pt; color: #1f3b73; }\n"
    "h4 { font-size: 10pt; margin: 10px 0 2px 0; }\n"
    "table { border-collapse: collapse; margin: 6px 0 10px 0; }\n"
    "th, td { border: 1px solid #b8c4e8; padding: 2px 5px; vertical-align: top; text-align: left; }\n"
    "th { background: #e4eafe; }\n"
    "td.n { text-align: right; }\n"
    "tr.cero td { color: #8a8a8a; }\n"
    ".error { color: #a00000; font-weight: bold; }\n"
    ".aviso { color: #8a5a00; font-weight: bold; }\n"
    ".veredicto { padding: 6px 10px; border-left: 5px solid; }\n"
    ".veredicto.mal { background: #fde8e8; border-color: #c62828; }\n"
    ".veredicto.bien { background: #e8f5e9; border-color: #2e7d32; }\n"
    ".explicacion { margin: 2px 0 6px 0; }\n"
    "ul.indice { columns: 3; }\n"
    ".horario h2 { margin: 0 0 2px 0; }\n"
    ".horario .sub { margin: 0 0 4px 0; color: #555555; }\n"
    "table.semana { table-layout: fixed; width: 100%; }\n"
    "table.semana th.sesion { width: 22mm; }\n"
    "table.semana td, table.semana th { overflow-wrap: anywhere; }\n"
    "table.semana .hora { font-weight: normal; font-size: 85%; }\n"
    ".el { margin-bottom: 2px; }\n"
    ".el + .el { border-top: 1px dotted #9aa5c8; padding-top: 1px; }\n"
    ".ocu { font-style: italic; color: #4a4a4a; }\n"
    "td.marcada { background: #fff1c9; box-shadow: inset 3px 0 0 #e0a000; }\n"
    "tr.fuera th, tr.fuera td { background: #fde8e8; }\n"
    ".leyenda { font-size: 90%; color: #555555; }\n"
    "@page { size: A4 landscape; margin: 8mm; }\n"
    "@media print {\n"
    "  * { -webkit-print-color-adjust: exact; print-color-adjust: exact; }\n"
    "  body { margin: 0; font-size: 9pt; }\n"
    "  a { color: inherit; text-decoration: none; }\n"
    "  section.horario { break-before: page; page-break-before: always; break-inside: avoid; "
    "page-break-inside: avoid; }\n"
    "  .horario h2 { font-size: 12pt; }\n"
    "  .horario .sub, .horario .leyenda { font-size: 8pt; }\n"
    "  table.semana { font-size: var(--letra, 8pt); line-height: 1.2; margin: 0; }\n"
    "  table.semana td, table.semana th { padding: 0.4mm 1mm; }\n"
    "  table.semana .el { margin-bottom: 0.3mm; }\n"
    "  table.semana .el + .el { padding-top: 0.2mm; }\n"
    "  tr { break-inside: avoid; }\n"
    "}\n";

void Celda(std::string& h, const std::string& texto, bool numero = false) {
    h += numero ? "<td class=\"n\">" : "<td>";
    AnadirEscapado(h, texto);
    h += "</td>";
}

std::string TextoCentro(const Revision& r) {
    std::string centro = r.centroCodigo;
    if (!r.centroDenominacion.empty()) centro += (centro.empty() ? "" : " — ") + r.centroDenominacion;
    return centro.empty() ? "(sin código ni nombre)" : centro;
}

std::string Plantillas(const Revision& r) {
    if (r.plantillas.empty()) return "ninguna";
    std::string t;
    for (const std::string& p : r.plantillas) t += (t.empty() ? "" : ", ") + p;
    return t;
}

void Resumen(std::string& h, const Revision& r) {
    const std::size_t errores = ContarGravedad(r, Gravedad::Error), avisos = ContarGravedad(r, Gravedad::Aviso);
    const std::size_t altas = ContarAltas(r);
    h += "<section id=\"resumen\">\n<h1>Revisión del archivo de horarios</h1>\n<table>\n";
    auto fila = [&h](const char* titulo, const std::string& valor) {
        h += "<tr><th>";
        h += titulo;
        h += "</th><td>" + EscaparHtml(valor) + "</td></tr>\n";
    };
    fila("Centro", TextoCentro(r));
    fila(r.plantillas.size() == 1 ? "Plantilla" : "Plantillas", Plantillas(r));
    fila("Curso escolar", r.curso.empty() ? "(no consta)" : r.curso);
    fila("Entradas",
         std::to_string(r.entradasGrupo) + " de grupo, " + std::to_string(r.entradasOcupacion) + " de ocupación");
    fila("Errores", std::to_string(errores));
    fila("Avisos", std::to_string(avisos));
    fila("Cambios", Cuenta(altas, "alta", "altas") + ", " + Cuenta(r.cambios.size() - altas, "baja", "bajas"));
    h += "</table>\n";
    if (errores)
        h += "<p class=\"veredicto mal\">Hay " + std::to_string(errores) + (errores == 1 ? " error" : " errores") +
             ": ITACA no podrá colocar esas entradas tal como están. Corríjalos antes de subir el archivo.</p>\n";
    else
        h += "<p class=\"veredicto bien\">Ningún error: ITACA puede colocar todas las entradas." +
             std::string(avisos ? " Mire los avisos antes de subir el archivo." : "") + "</p>\n";

    h += "<table>\n<tr><th>Gravedad</th><th>Clase</th><th>Nombre</th><th>Hallazgos</th></tr>\n";
    for (ClaseHallazgo c : TodasClases()) {
        const std::size_t n = ContarClase(r, c);
        const char* gravedad = NombreGravedad(GravedadDe(c));
        h += n ? "<tr>" : "<tr class=\"cero\">";
        h += std::string("<td class=\"") + (n ? gravedad : "") + "\">" + gravedad + "</td>";
        h += n ? "<td><a href=\"#clase-" + std::string(NombreClase(c)) + "\">" + TituloClase(c) + "</a></td>"
               : "<td>" + std::string(TituloClase(c)) + "</td>";
        h += "<td><code>" + std::string(NombreClase(c)) + "</code></td>";
        Celda(h, std::to_string(n), true);
        h += "</tr>\n";
    }
    h += "</table>\n";
    h += "<p><a href=\"#hallazgos\">Hallazgos</a> · <a href=\"#cambios\">Cambios</a> · "
         "<a href=\"#docentes\">Horas de los docentes</a> · <a href=\"#indice\">Índice de horarios</a></p>\n";
    h += "</section>\n";
}

void Hallazgos(std::string& h, const Revision& r) {
    h += "<section id=\"hallazgos\">\n<h2>Hallazgos</h2>\n";
    if (r.hallazgos.empty()) h += "<p>No se ha encontrado ningún error ni aviso.</p>\n";
    for (ClaseHallazgo c : TodasClases()) {
        const std::size_t n = ContarClase(r, c);
        if (!n) continue;
        const char* gravedad = NombreGravedad(GravedadDe(c));
        const Explicacion e = ExplicacionDe(c);
        h += "<h3 id=\"clase-" + std::string(NombreClase(c)) + "\">" + TituloClase(c) + " (<code>" + NombreClase(c) +
             "</code>, <span class=\"" + gravedad + "\">" + gravedad + "</span>): " + std::to_string(n) + "</h3>\n";
        h += "<p class=\"explicacion\"><b>Qué significa:</b> " + EscaparHtml(e.significado) + "</p>\n";
        h += "<p class=\"explicacion\"><b>Qué hacer:</b> " + EscaparHtml(e.queHacer) + "</p>\n";
        h += "<table>\n<tr><th>Plantilla</th><th>Día</th><th>Sesión</th><th>Grupo</th><th>Curso</th>"
             "<th>Contenido</th><th>Docente</th><th>Aula</th><th>Ocupación</th><th>Detalle</th></tr>\n";
        for (const Hallazgo& x : r.hallazgos) {
            if (x.clase != c) continue;
            h += "<tr>";
            for (const std::string* v : {&x.plantilla, &x.dia_semana, &x.sesion_orden, &x.grupo, &x.curso, &x.contenido,
                                         &x.docente, &x.aula, &x.ocupacion, &x.detalle})
                Celda(h, *v);
            h += "</tr>\n";
        }
        h += "</table>\n";
    }
    h += "</section>\n";
}

void TablaCambios(std::string& h, const Revision& r, const std::vector<std::size_t>& indices) {
    h += "<table>\n<tr><th>Cambio</th><th>Tipo</th><th>Plantilla</th><th>Día</th><th>Sesión</th><th>Grupo</th>"
         "<th>Curso</th><th>Contenido</th><th>Docente</th><th>Aula</th><th>Ocupación</th></tr>\n";
    for (std::size_t i : indices) {
        if (i >= r.cambios.size()) continue;
        const Cambio& c = r.cambios[i];
        h += "<tr>";
        Celda(h, c.alta ? "alta" : "baja");
        Celda(h, c.tipo == TipoEntrada::Grupo ? "grupo" : "ocupación");
        for (const std::string* v : {&c.plantilla, &c.dia_semana, &c.sesion_orden, &c.grupo, &c.curso, &c.contenido,
                                     &c.docente, &c.aula, &c.ocupacion})
            Celda(h, *v);
        h += "</tr>\n";
    }
    h += "</table>\n";
}

// The counts of every teacher or group, then the changes of each one that has some.
void CambiosPor(std::string& h, const Revision& r, const std::vector<CambiosDe>& lista, const char* id,
                const char* titulo, const char* columna) {
    h += "<h3 id=\"" + std::string(id) + "\">" + titulo + "</h3>\n";
    if (lista.empty()) {
        h += "<p>Ninguno.</p>\n";
        return;
    }
    h += "<table>\n<tr><th>" + std::string(columna) +
         "</th><th>Nombre</th><th>Altas</th><th>Bajas</th><th>Sin cambio</th></tr>\n";
    for (const CambiosDe& c : lista) {
        h += (c.altas + c.bajas) ? "<tr>" : "<tr class=\"cero\">";
        Celda(h, c.clave);
        Celda(h, c.nombre);
        Celda(h, std::to_string(c.altas), true);
        Celda(h, std::to_string(c.bajas), true);
        Celda(h, std::to_string(c.sinCambio), true);
        h += "</tr>\n";
    }
    h += "</table>\n";
    for (const CambiosDe& c : lista) {
        if (c.cambios.empty()) continue;
        h += "<h4>" + EscaparHtml(c.clave) + (c.nombre.empty() ? "" : " — " + EscaparHtml(c.nombre)) + ": " +
             Cuenta(c.altas, "alta", "altas") + ", " + Cuenta(c.bajas, "baja", "bajas") + "</h4>\n";
        TablaCambios(h, r, c.cambios);
    }
}

void Cambios(std::string& h, const Revision& r) {
    const std::size_t altas = ContarAltas(r);
    h += "<section id=\"cambios\">\n<h2>Cambios frente al horario del archivo de centro</h2>\n";
    h += "<p>Comparado con el horario que ya tiene ITACA (el que lleva el archivo de centro), subir el "
         "archivo de horarios da " +
         Cuenta(altas, "alta", "altas") + " (entradas nuevas) y " + Cuenta(r.cambios.size() - altas, "baja", "bajas") +
         " (entradas que ya no están).</p>\n";
    CambiosPor(h, r, r.cambiosPorDocente, "cambios-docentes", "Por docente", "Docente");
    CambiosPor(h, r, r.cambiosPorGrupo, "cambios-grupos", "Por grupo", "Grupo");
    h += "</section>\n";
}

void Docentes(std::string& h, const Revision& r, const std::map<Clave, std::size_t>& anclas) {
    h += "<section id=\"docentes\">\n<h2>Horas de los docentes</h2>\n";
    if (r.docentes.empty()) {
        h += "<p>Ningún docente tiene entradas en un día válido.</p>\n</section>\n";
        return;
    }
    h += "<p>Sesiones distintas de cada docente en la semana: con un grupo, de ocupación y en total; huecos "
         "(sesiones libres entre la primera y la última de un día) y días con alguna entrada.</p>\n";
    h += "<table>\n<tr><th>Plantilla</th><th>Docente</th><th>Nombre</th><th>Con grupo</th><th>De ocupación</th>"
         "<th>Sesiones</th><th>Huecos</th><th>Días</th></tr>\n";
    for (const EstadisticaDocente& d : r.docentes) {
        h += "<tr>";
        Celda(h, d.plantilla);
        const auto a = anclas.find({TipoHorario::Docente, d.plantilla, d.docente});
        if (a != anclas.end())
            h += "<td><a href=\"#" + IdHorario(a->second) + "\">" + EscaparHtml(d.docente) + "</a></td>";
        else Celda(h, d.docente);
        Celda(h, d.nombre);
        for (std::size_t n : {d.sesionesGrupo, d.sesionesOcupacion, d.sesiones, d.huecos, d.dias})
            Celda(h, std::to_string(n), true);
        h += "</tr>\n";
    }
    h += "</table>\n</section>\n";
}

void Indice(std::string& h, const Revision& r) {
    h += "<section id=\"indice\">\n<h2>Índice de horarios</h2>\n";
    if (r.horarios.empty()) h += "<p>No hay ningún horario que mostrar.</p>\n";
    // Per template, in the order of the timetables, then per kind.
    std::vector<std::string> plantillas;
    for (const Horario& x : r.horarios)
        if (std::find(plantillas.begin(), plantillas.end(), x.plantilla) == plantillas.end())
            plantillas.push_back(x.plantilla);
    const std::pair<TipoHorario, const char*> tipos[] = {
        {TipoHorario::Grupo, "Grupos"}, {TipoHorario::Docente, "Docentes"}, {TipoHorario::Aula, "Aulas"}};
    for (const std::string& p : plantillas) {
        h += "<h3>Plantilla " + EscaparHtml(p) + "</h3>\n";
        for (const auto& [tipo, titulo] : tipos) {
            std::string lista;
            for (std::size_t i = 0; i < r.horarios.size(); ++i)
                if (r.horarios[i].tipo == tipo && r.horarios[i].plantilla == p)
                    lista +=
                        "<li><a href=\"#" + IdHorario(i) + "\">" + EscaparHtml(r.horarios[i].titulo) + "</a></li>\n";
            if (!lista.empty())
                h += "<h4>" + std::string(titulo) + "</h4>\n<ul class=\"indice\">\n" + lista + "</ul>\n";
        }
    }
    h += "</section>\n";
}

}  // namespace

std::string HtmlRevision(const Revision& r) {
    std::map<Clave, std::size_t> anclas;
    for (std::size_t i = 0; i < r.horarios.size(); ++i)
        anclas.emplace(Clave{r.horarios[i].tipo, r.horarios[i].plantilla, r.horarios[i].clave}, i);

    std::string h;
    h.reserve(4096 + r.hallazgos.size() * 300 + r.cambios.size() * 400 + r.horarios.size() * 8192);
    h += "<!DOCTYPE html>\n<html lang=\"es\">\n<head>\n<meta charset=\"utf-8\">\n";
    h += "<title>Revisión del archivo de horarios: " + EscaparHtml(TextoCentro(r)) + "</title>\n";
    h += "<style>";
    h += kEstilo;
    h += "</style>\n</head>\n<body>\n";
    Resumen(h, r);
    Hallazgos(h, r);
    Cambios(h, r);
    Docentes(h, r, anclas);
    Indice(h, r);
    std::map<std::pair<std::string, std::string>, const EstadisticaDocente*> estadisticas;
    for (const EstadisticaDocente& d : r.docentes) estadisticas.emplace(std::make_pair(d.plantilla, d.docente), &d);
    for (std::size_t i = 0; i < r.horarios.size(); ++i) {
        const Horario& x = r.horarios[i];
        const EstadisticaDocente* e = nullptr;
        if (x.tipo == TipoHorario::Docente)
            if (const auto it = estadisticas.find({x.plantilla, x.clave}); it != estadisticas.end()) e = it->second;
        HtmlHorario(h, x, i, e);
    }
    h += "</body>\n</html>\n";
    return h;
}

void GuardarHtml(const Revision& r, const std::string& ruta) { GuardarTexto(ruta, HtmlRevision(r)); }

}  // namespace ph::revision
