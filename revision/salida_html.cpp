// The review as one self-contained HTML document in Spanish: its style inside, no script,
// nothing fetched from anywhere. The summary comes first, then the findings class by
// class with what each means and what to do, the changes per teacher and per group, the
// teachers' hours, an index, and every timetable (revision/salida_html_horarios.cpp).
// Every text taken from the files is escaped.
#include "revision/salida_html.h"

#include "common/texto.h"
#include "revision/campos.h"
#include "revision/etiquetas.h"
#include "revision/mensajes.h"
#include "revision/resumen.h"
#include "revision/salida_comun.h"
#include "revision/salida_html_horarios.h"

#include <array>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>

namespace ph::revision {

namespace textos = mensajes::revision::pagina;

namespace {

using Clave = std::tuple<TipoHorario, std::string, std::string>;  // kind, template, key

// The style sheet sits inside the document. Its print rules start each section.horario on a new
// page, and they size table.semana from the custom property --letra, which each timetable's
// section sets in its own style attribute; 8pt is used when it is absent. The class td.n matches
// Celda's numeric cells, and tr.cero greys the rows whose count is zero. The gravity cell gets the
// class named by NombreGravedad, so .error and .aviso colour it only when those names match.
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

// Every cell's text goes through AnadirEscapado, so values from the files cannot open tags. numero
// only chooses the right-aligned class.
void Celda(std::string& h, const std::string& texto, bool numero = false) {
    h += numero ? "<td class=\"n\">" : "<td>";
    AnadirEscapado(h, texto);
    h += "</td>";
}

// A table's row of column titles.
void Cabecera(std::string& h, std::initializer_list<std::string_view> titulos) {
    // Titles are appended without escaping, because every caller passes fixed texts from mensajes
    // rather than values from the files.
    h += "<tr>";
    for (std::string_view t : titulos) {
        h += "<th>";
        h += t;
        h += "</th>";
    }
    h += "</tr>\n";
}

// The row of titles of a table of findings or changes: the titles before the entry's
// fields, the fields' in the order of their table, the titles after them.
void CabeceraCampos(std::string& h, std::initializer_list<std::string_view> antes,
                    std::initializer_list<std::string_view> despues) {
    // This walks ColumnasCampos, the same table CeldasCampos walks, so a title and the cell
    // beneath it always come from the same column entry.
    h += "<tr>";
    auto titulo = [&h](std::string_view t) {
        h += "<th>";
        h += t;
        h += "</th>";
    };
    for (std::string_view t : antes) titulo(t);
    for (const ColumnaCampo& c : ColumnasCampos()) titulo(c.titulo);
    for (std::string_view t : despues) titulo(t);
    h += "</tr>\n";
}

// The cells of an entry's fields, in the order of their table.
void CeldasCampos(std::string& h, const CamposEntrada& campos) {
    // Each field is read through the pointer to member in the column table, so adding a column to
    // that table adds it both here and in CabeceraCampos.
    for (const ColumnaCampo& c : ColumnasCampos()) Celda(h, campos.*c.campo);
}

// There are three cases. With both code and name, kCodigoYNombre is filled with the two. With only
// one of them, that one is shown alone. With neither, kSinCodigoNiNombre is shown. The result is
// unescaped, and its callers escape it: the row lambda in SeccionResumen does, and so does the
// document title.
std::string TextoCentro(const Revision& r) {
    if (!r.centroCodigo.empty() && !r.centroDenominacion.empty())
        return Rellenar(textos::kCodigoYNombre, {r.centroCodigo, r.centroDenominacion});
    const std::string& centro = r.centroCodigo.empty() ? r.centroDenominacion : r.centroCodigo;
    return centro.empty() ? std::string(textos::kSinCodigoNiNombre) : centro;
}

// A review with no templates shows kNinguna instead of an empty cell.
std::string Plantillas(const Revision& r) {
    return r.plantillas.empty() ? std::string(textos::kNinguna) : PlantillasEnLinea(r);
}

// The summary's table of classes lists every class, including those with no findings. Those rows
// get tr.cero and no link, because Hallazgos writes no heading with id clase-… for an empty class,
// so such a link would lead nowhere.
void SeccionResumen(std::string& h, const Revision& r, const Resumen& s) {
    h += "<section id=\"resumen\">\n<h1>";
    h += textos::kTitulo;
    h += "</h1>\n<table>\n";
    auto fila = [&h](std::string_view titulo, const std::string& valor) {
        h += "<tr><th>";
        h += titulo;
        h += "</th><td>" + EscaparHtml(valor) + "</td></tr>\n";
    };
    fila(textos::kFilaCentro, TextoCentro(r));
    fila(r.plantillas.size() == 1 ? textos::kFilaPlantilla : textos::kFilaPlantillas, Plantillas(r));
    fila(textos::kFilaCurso, r.curso.empty() ? std::string(textos::kNoConsta) : r.curso);
    fila(textos::kFilaEntradas,
         Rellenar(textos::kEntradas, {std::to_string(r.entradasGrupo), std::to_string(r.entradasOcupacion)}));
    fila(textos::kFilaErrores, std::to_string(s.errores));
    fila(textos::kFilaAvisos, std::to_string(s.avisos));
    fila(textos::kFilaCambios, Rellenar(textos::kAltasYBajas, {Cuenta(s.altas, textos::kAlta, textos::kAltas),
                                                               Cuenta(s.bajas, textos::kBaja, textos::kBajas)}));
    h += "</table>\n";
    // The verdict box is styled "mal" as soon as there is one error, whatever the number of
    // warnings.
    h += std::string("<p class=\"veredicto ") + (s.errores ? "mal" : "bien") + "\">" + Veredicto(s) + "</p>\n";

    h += "<table>\n";
    Cabecera(h, {textos::kColumnaGravedad, textos::kColumnaClase, textos::kColumnaNombre, textos::kColumnaHallazgos});
    for (ClaseHallazgo c : TodasClases()) {
        const std::size_t n = s.Cuantos(c);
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
    // These links point at the ids of the sections that HtmlRevision writes next, so a renamed id
    // must be renamed here as well.
    h += "<p><a href=\"#hallazgos\">" + std::string(textos::kSeccionHallazgos) + "</a> · <a href=\"#cambios\">" +
         std::string(textos::kSeccionCambios) + "</a> · <a href=\"#docentes\">" +
         std::string(textos::kSeccionDocentes) + "</a> · <a href=\"#indice\">" + std::string(textos::kSeccionIndice) +
         "</a></p>\n";
    h += "</section>\n";
}

// The classes come in TodasClases order, and only those counted in s get a heading. For each class
// the whole findings list is scanned and filtered, so the work grows with classes times findings.
// The explanation texts are escaped; the class titles and names are written as they stand.
void Hallazgos(std::string& h, const Revision& r, const Resumen& s) {
    h += "<section id=\"hallazgos\">\n<h2>" + std::string(textos::kSeccionHallazgos) + "</h2>\n";
    // The empty notice depends on r.hallazgos itself, not on the counts in s.
    if (r.hallazgos.empty()) h += "<p>" + std::string(textos::kSinHallazgos) + "</p>\n";
    for (ClaseHallazgo c : TodasClases()) {
        const std::size_t n = s.Cuantos(c);
        if (!n) continue;
        const char* gravedad = NombreGravedad(GravedadDe(c));
        const Explicacion e = ExplicacionDe(c);
        h += "<h3 id=\"clase-" + std::string(NombreClase(c)) + "\">" + TituloClase(c) + " (<code>" + NombreClase(c) +
             "</code>, <span class=\"" + gravedad + "\">" + gravedad + "</span>): " + std::to_string(n) + "</h3>\n";
        h += "<p class=\"explicacion\"><b>" + std::string(textos::kQueSignifica) + "</b> " +
             EscaparHtml(e.significado) + "</p>\n";
        h += "<p class=\"explicacion\"><b>" + std::string(textos::kQueHacer) + "</b> " + EscaparHtml(e.queHacer) +
             "</p>\n";
        h += "<table>\n";
        CabeceraCampos(h, {}, {textos::kColumnaDetalle});
        for (const Hallazgo& x : r.hallazgos) {
            if (x.clase != c) continue;
            h += "<tr>";
            CeldasCampos(h, x);
            Celda(h, x.detalle);
            h += "</tr>\n";
        }
        h += "</table>\n";
    }
    h += "</section>\n";
}

// indices are positions in r.cambios. An index past the end is skipped instead of read.
void TablaCambios(std::string& h, const Revision& r, const std::vector<std::size_t>& indices) {
    h += "<table>\n";
    CabeceraCampos(h, {textos::kColumnaCambio, textos::kColumnaTipo}, {});
    for (std::size_t i : indices) {
        if (i >= r.cambios.size()) continue;
        const Cambio& c = r.cambios[i];
        h += "<tr>";
        Celda(h, std::string(c.alta ? textos::kAlta : textos::kBaja));
        Celda(h, std::string(c.tipo == TipoEntrada::Grupo ? textos::kTipoGrupo : textos::kTipoOcupacion));
        CeldasCampos(h, c);
        h += "</tr>\n";
    }
    h += "</table>\n";
}

// The counts of every teacher or group, then the changes of each one that has some.
void CambiosPor(std::string& h, const Revision& r, const std::vector<CambiosDe>& lista, TipoHorario tipo,
                const char* id, std::string_view titulo, std::string_view columna) {
    // An empty list gives a paragraph and no table. Rows with neither additions nor removals are
    // greyed. After the count table, only entries that have changes get a heading and a table of
    // their own.
    h += "<h3 id=\"" + std::string(id) + "\">" + std::string(titulo) + "</h3>\n";
    if (lista.empty()) {
        h += "<p>" + std::string(textos::kNinguno) + "</p>\n";
        return;
    }
    h += "<table>\n";
    Cabecera(
        h, {columna, textos::kColumnaNombre, textos::kColumnaAltas, textos::kColumnaBajas, textos::kColumnaSinCambio});
    for (const CambiosDe& c : lista) {
        h += (c.altas + c.bajas) ? "<tr>" : "<tr class=\"cero\">";
        Celda(h, c.clave);
        Celda(h, NombreDeFila(c, tipo));
        Celda(h, std::to_string(c.altas), true);
        Celda(h, std::to_string(c.bajas), true);
        Celda(h, std::to_string(c.sinCambio), true);
        h += "</tr>\n";
    }
    h += "</table>\n";
    for (const CambiosDe& c : lista) {
        if (c.cambios.empty()) continue;
        // The heading names the entry in one of three ways. With no key, it uses NombreDeFila.
        // With a key and no name, it uses the key alone. With both, it uses kCodigoYNombre. The
        // pieces are escaped before Rellenar, because its result goes into the page unescaped. For
        // example, key "ABC" with an empty name gives just "ABC".
        const std::string quien = c.clave.empty() ? EscaparHtml(NombreDeFila(c, tipo))
                                  : c.nombre.empty()
                                      ? EscaparHtml(c.clave)
                                      : Rellenar(textos::kCodigoYNombre, {EscaparHtml(c.clave), EscaparHtml(c.nombre)});
        h += "<h4>" +
             Rellenar(textos::kCambiosDe, {quien, Cuenta(c.altas, textos::kAlta, textos::kAltas),
                                           Cuenta(c.bajas, textos::kBaja, textos::kBajas)}) +
             "</h4>\n";
        TablaCambios(h, r, c.cambios);
    }
}

// The ids cambios-docentes and cambios-grupos give each sub-list an anchor of its own.
void Cambios(std::string& h, const Revision& r, const Resumen& s) {
    h += "<section id=\"cambios\">\n<h2>" + std::string(textos::kTituloCambios) + "</h2>\n";
    h += "<p>" +
         Rellenar(textos::kIntroCambios,
                  {Cuenta(s.altas, textos::kAlta, textos::kAltas), Cuenta(s.bajas, textos::kBaja, textos::kBajas)}) +
         "</p>\n";
    CambiosPor(h, r, r.cambiosPorDocente, TipoHorario::Docente, "cambios-docentes", textos::kPorDocente,
               textos::kColumnaDocente);
    CambiosPor(h, r, r.cambiosPorGrupo, TipoHorario::Grupo, "cambios-grupos", textos::kPorGrupo, textos::kColumnaGrupo);
    h += "</section>\n";
}

// anclas maps a timetable's kind, template and key to its position. A teacher who has a teacher
// timetable in the same template gets a link to it; any other teacher is shown as plain text. An
// empty list closes the section early.
void Docentes(std::string& h, const Revision& r, const std::map<Clave, std::size_t>& anclas) {
    h += "<section id=\"docentes\">\n<h2>" + std::string(textos::kSeccionDocentes) + "</h2>\n";
    if (r.docentes.empty()) {
        h += "<p>" + std::string(textos::kSinDocentes) + "</p>\n</section>\n";
        return;
    }
    h += "<p>" + std::string(textos::kIntroDocentes) + "</p>\n";
    h += "<table>\n";
    Cabecera(h, {textos::kColumnaPlantilla, textos::kColumnaDocente, textos::kColumnaNombre, textos::kColumnaConGrupo,
                 textos::kColumnaDeOcupacion, textos::kColumnaSesiones, textos::kColumnaHuecos, textos::kColumnaDias});
    for (const EstadisticaDocente& d : r.docentes) {
        h += "<tr>";
        Celda(h, d.plantilla);
        const auto a = anclas.find({TipoHorario::Docente, d.plantilla, d.docente});
        if (a != anclas.end())
            h += "<td><a href=\"#" + IdHorario(a->second) + "\">" + EscaparHtml(d.docente) + "</a></td>";
        else Celda(h, d.docente);
        Celda(h, d.nombre);
        // The five counts follow the order of the header's last five columns, so the two lists
        // must change together.
        for (std::size_t n : {d.sesionesGrupo, d.sesionesOcupacion, d.sesiones, d.huecos, d.dias})
            Celda(h, std::to_string(n), true);
        h += "</tr>\n";
    }
    h += "</table>\n</section>\n";
}

void Indice(std::string& h, const Revision& r) {
    h += "<section id=\"indice\">\n<h2>" + std::string(textos::kSeccionIndice) + "</h2>\n";
    if (r.horarios.empty()) h += "<p>" + std::string(textos::kSinHorarios) + "</p>\n";
    // Per template, in the order of the timetables, then per kind: the timetables' places,
    // gathered in one pass (a schedule may name thousands of templates).
    const std::pair<TipoHorario, std::string_view> tipos[] = {{TipoHorario::Grupo, textos::kGrupos},
                                                              {TipoHorario::Docente, textos::kDocentes},
                                                              {TipoHorario::Aula, textos::kAulas}};
    // lugar gives each template its position in plantillas, in the order of first appearance.
    // dePlantilla[p][t] holds the indices of the timetables of template p whose kind is tipos[t].
    // A repeated template makes try_emplace return its existing position. For example, the
    // timetables (A, Grupo), (B, Docente), (A, Aula) give plantillas {A, B}, A's lists {0}, {},
    // {2}, and B's lists {}, {1}, {}. A kind outside tipos is never listed.
    std::vector<std::string> plantillas;
    std::vector<std::array<std::vector<std::size_t>, std::size(tipos)>> dePlantilla;
    std::unordered_map<std::string, std::size_t> lugar;
    for (std::size_t i = 0; i < r.horarios.size(); ++i) {
        const Horario& x = r.horarios[i];
        const auto [it, nueva] = lugar.try_emplace(x.plantilla, plantillas.size());
        if (nueva) {
            plantillas.push_back(x.plantilla);
            dePlantilla.emplace_back();
        }
        for (std::size_t t = 0; t < std::size(tipos); ++t)
            if (tipos[t].first == x.tipo) dePlantilla[it->second][t].push_back(i);
    }
    for (std::size_t p = 0; p < plantillas.size(); ++p) {
        h += "<h3>" + Rellenar(textos::kPlantillaDe, {EscaparHtml(plantillas[p])}) + "</h3>\n";
        for (std::size_t t = 0; t < std::size(tipos); ++t) {
            // A kind with no timetables in this template gets neither a heading nor a list.
            if (dePlantilla[p][t].empty()) continue;
            h += "<h4>" + std::string(tipos[t].second) + "</h4>\n<ul class=\"indice\">\n";
            for (const std::size_t i : dePlantilla[p][t])
                h += "<li><a href=\"#" + IdHorario(i) + "\">" + EscaparHtml(r.horarios[i].titulo) + "</a></li>\n";
            h += "</ul>\n";
        }
    }
    h += "</section>\n";
}

}  // namespace

// anclas is built before any section is written. With emplace, the first timetable wins when two
// share a kind, template and key. Resumir runs once, and its result feeds the summary, the
// findings and the changes. Each timetable receives its own position i, so its id matches the one
// that IdHorario(i) produces for the links in the index and the teachers' table.
std::string HtmlRevision(const Revision& r) {
    std::map<Clave, std::size_t> anclas;
    for (std::size_t i = 0; i < r.horarios.size(); ++i)
        anclas.emplace(Clave{r.horarios[i].tipo, r.horarios[i].plantilla, r.horarios[i].clave}, i);

    std::string h;
    // The reservation is only a capacity hint, and the string grows past it when needed. For
    // example, 10 findings, 5 changes and 2 timetables reserve 4096 + 3000 + 2000 + 16384 = 25480
    // bytes.
    h.reserve(4096 + r.hallazgos.size() * 300 + r.cambios.size() * 400 + r.horarios.size() * 8192);
    h += "<!DOCTYPE html>\n<html lang=\"es\">\n<head>\n<meta charset=\"utf-8\">\n";
    h += "<title>" + Rellenar(textos::kTituloDocumento, {EscaparHtml(TextoCentro(r))}) + "</title>\n";
    h += "<style>";
    h += kEstilo;
    h += "</style>\n</head>\n<body>\n";
    const Resumen s = Resumir(r);
    SeccionResumen(h, r, s);
    Hallazgos(h, r, s);
    Cambios(h, r, s);
    Docentes(h, r, anclas);
    Indice(h, r);
    const IndiceEstadisticas estadisticas(r);
    for (std::size_t i = 0; i < r.horarios.size(); ++i)
        HtmlHorario(h, r.horarios[i], i, estadisticas.De(r.horarios[i]));
    h += "</body>\n</html>\n";
    return h;
}

// The whole document is built in memory first; GuardarTexto then writes it atomically and raises
// ph::Error naming the file if it cannot.
void GuardarHtml(const Revision& r, const std::string& ruta) { GuardarTexto(ruta, HtmlRevision(r)); }

}  // namespace ph::revision
