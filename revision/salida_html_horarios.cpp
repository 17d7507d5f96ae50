// The weekly timetables of the review's HTML document.
//
// The print style puts each timetable on a page of its own (A4 landscape, 8 mm margins).
// A browser splits a table that is taller than the page, so the size of the letters is
// chosen here, per timetable: the largest size at which the rows, each as tall as the
// lines of its fullest cell, fit the page below the title. Lines are estimated
// generously (a wide average letter, words that do not fill a line), so that the real
// table is shorter than the estimate. Cells crowded with entries (optional subjects at one
// hour, say) would need tiny letters with one line per text; such a timetable runs each
// entry's texts on as one line instead.
#include "revision/salida_html_horarios.h"

#include "common/texto.h"
#include "revision/etiquetas.h"
#include "revision/mensajes.h"
#include "revision/salida_comun.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>

namespace ph::revision {

namespace textos = mensajes::revision::pagina;

namespace {

// Page and table measures, in millimetres.
constexpr double kAncho = 297.0 - 16.0;  // A4 landscape less both margins
constexpr double kAlto = 210.0 - 16.0;
constexpr double kCabecera = 26.0;             // title, subtitle, legend and their margins
constexpr double kColumnaSesion = 22.0;        // as the style's th.sesion
constexpr double kRellenoCelda = 2.0 + 0.4;    // side padding plus borders
constexpr double kRellenoFila = 0.8 + 0.4;     // top and bottom padding plus borders
constexpr double kEntreElementos = 0.8;        // the line and gap between two entries of a cell
constexpr double kPunto = 25.4 / 72.0;         // one point in millimetres
constexpr double kInterlineado = 1.2;          // as the style's line-height
constexpr double kLetraAncha = 0.62;           // a generous average letter width, in ems
constexpr double kRelleno = 0.8;               // a line holds at most this share of its letters
constexpr double kLetraMinimaPorLineas = 6.0;  // below it, entries go on one line
constexpr double kLetraMinima = 3.0;
const std::string kSeparador{kSeparadorTextos};

std::size_t Caracteres(std::string_view s) {
    std::size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

// Lines that a text of n characters takes in a column of that width at that size.
double Lineas(std::size_t n, double ancho, double letra) {
    const double porLinea = std::max(1.0, std::floor(ancho / (kLetraAncha * letra * kPunto) * kRelleno));
    return std::max(1.0, std::ceil(double(n) / porLinea));
}

// What the estimate needs of a timetable, counted once: the characters of every text.
struct Medidas {
    struct Fila {
        std::size_t orden = 0, horas = 0;
        bool fuera = false;
        // [day][entry][text]: the characters of each non-empty text
        std::vector<std::vector<std::vector<std::size_t>>> celdas;
    };
    std::vector<Fila> filas;
    std::size_t columnas = 1;
};

Medidas Medir(const Horario& x) {
    Medidas m;
    m.columnas = std::max<std::size_t>(1, x.dias.size());
    for (std::size_t f = 0; f < x.sesiones.size(); ++f) {
        const FilaSesion& s = x.sesiones[f];
        Medidas::Fila fila;
        fila.orden = Caracteres(s.sesion_orden);
        fila.horas = Caracteres(s.hora_desde) + 1 + Caracteres(s.hora_hasta);
        fila.fuera = s.fueraDePlantilla;
        if (f < x.celdas.size())
            for (const Celda& c : x.celdas[f]) {
                auto& celda = fila.celdas.emplace_back();
                for (const ElementoCelda& e : c.elementos) {
                    auto& elemento = celda.emplace_back();
                    for (const std::string& t : e.textos)
                        if (!t.empty()) elemento.push_back(Caracteres(t));
                }
            }
        m.filas.push_back(std::move(fila));
    }
    return m;
}

double AltoCelda(const std::vector<std::vector<std::size_t>>& celda, double ancho, double letra, bool compacta) {
    const std::size_t separador = Caracteres(kSeparador);
    double lineas = 0, separaciones = 0;
    for (std::size_t k = 0; k < celda.size(); ++k) {
        double delElemento = 0;
        if (compacta) {
            // The texts of an entry run on as one line, separated.
            std::size_t n = 0;
            for (std::size_t t : celda[k]) n += t;
            if (!celda[k].empty()) n += separador * (celda[k].size() - 1);
            delElemento = Lineas(n, ancho, letra);
        } else {
            for (std::size_t t : celda[k]) delElemento += Lineas(t, ancho, letra);
        }
        lineas += std::max(1.0, delElemento);
        if (k > 0) separaciones += kEntreElementos;
    }
    return std::max(1.0, lineas) * kInterlineado * letra * kPunto + separaciones;
}

double AltoTabla(const Medidas& m, double letra, bool compacta) {
    const double ancho = (kAncho - kColumnaSesion) / double(m.columnas) - kRellenoCelda;
    const double anchoSesion = kColumnaSesion - kRellenoCelda;
    const double linea = kInterlineado * letra * kPunto;
    double alto = linea * 2 + kRellenoFila;  // the row of the days' names (a name may wrap)
    for (const Medidas::Fila& f : m.filas) {
        // The session's cell: its order, then its times at 85 % of the size, and the mark of
        // a session the template lacks.
        double fila =
            Lineas(f.orden, anchoSesion, letra) * linea + Lineas(f.horas, anchoSesion, letra * 0.85) * linea * 0.85;
        if (f.fuera) fila += Lineas(Caracteres(textos::kFueraDePlantilla), anchoSesion, letra * 0.85) * linea * 0.85;
        for (const auto& celda : f.celdas) fila = std::max(fila, AltoCelda(celda, ancho, letra, compacta));
        alto += fila + kRellenoFila;
    }
    return alto;
}

std::string Numero(double v) {
    char texto[32];
    std::snprintf(texto, sizeof texto, "%.2f", v);
    return texto;
}

std::string_view QueHorario(TipoHorario t) {
    switch (t) {
        case TipoHorario::Grupo: return textos::kDelGrupo;
        case TipoHorario::Docente: return textos::kDelDocente;
        case TipoHorario::Aula: return textos::kDelAula;
    }
    return {};
}

}  // namespace

std::string IdHorario(std::size_t i) { return "horario-" + std::to_string(i + 1); }

Impresion ImpresionDe(const Horario& x) {
    const Medidas m = Medir(x);
    constexpr double kPaso = 0.25, kMayor = 8.5;
    // The estimate shrinks with the size, so the largest size that fits is found by halves
    // over the sizes kMayor, kMayor - kPaso, ... down to the least of each layout.
    for (const bool compacta : {false, true}) {
        const double minima = compacta ? kLetraMinima : kLetraMinimaPorLineas;
        auto cabe = [&](int paso) { return AltoTabla(m, kMayor - paso * kPaso, compacta) <= kAlto - kCabecera; };
        int hasta = int((kMayor - minima) / kPaso + 0.5);  // the smallest size's step
        if (!cabe(hasta)) continue;
        int desde = 0;
        while (desde < hasta) {
            const int medio = (desde + hasta) / 2;
            if (cabe(medio)) hasta = medio;
            else desde = medio + 1;
        }
        return {kMayor - hasta * kPaso, compacta};
    }
    return {kLetraMinima, true};
}

void HtmlHorario(std::string& h, const Horario& x, std::size_t i, const EstadisticaDocente* e) {
    const Impresion impresion = ImpresionDe(x);
    h += "<section class=\"horario\" id=\"" + IdHorario(i) + "\" style=\"--letra: " + Numero(impresion.letra) +
         "pt\">\n";
    h += "<h2>" + EscaparHtml(x.titulo) + "</h2>\n";
    std::string sub =
        Rellenar(textos::kPlantillaDe, {EscaparHtml(x.plantilla)}) + kSeparador + std::string(QueHorario(x.tipo));
    if (e) sub += kSeparador + TextoEstadistica(*e);
    h += "<p class=\"sub\">" + sub + "</p>\n";
    if (x.sesiones.empty() || x.dias.empty()) {
        h += "<p>" + std::string(textos::kSinSesiones) + "</p>\n</section>\n";
        return;
    }
    bool marcadas = false;
    h += "<table class=\"semana\">\n<tr><th class=\"sesion\">" + std::string(textos::kColumnaSesion) + "</th>";
    for (const std::string& d : x.dias) h += "<th>" + EscaparHtml(NombreDia(d)) + "</th>";
    h += "</tr>\n";
    for (std::size_t f = 0; f < x.sesiones.size(); ++f) {
        const FilaSesion& s = x.sesiones[f];
        h += s.fueraDePlantilla ? "<tr class=\"fuera\"><th class=\"sesion\">" : "<tr><th class=\"sesion\">";
        h += EscaparHtml(s.sesion_orden);
        if (const std::string horas = HorasDe(s); !horas.empty()) {
            // A line may break after the dash between the two times.
            std::string texto = EscaparHtml(horas);
            texto.insert(EscaparHtml(s.hora_desde).size() + std::string_view("–").size(), "<wbr>");
            h += "<br><span class=\"hora\">" + texto + "</span>";
        }
        if (const std::string marca = MarcaDe(s); !marca.empty())
            h += "<br><span class=\"hora\">" + EscaparHtml(marca) + "</span>";
        h += "</th>";
        for (std::size_t d = 0; d < x.dias.size(); ++d) {
            const Celda* c = (f < x.celdas.size() && d < x.celdas[f].size()) ? &x.celdas[f][d] : nullptr;
            if (!c) {
                h += "<td></td>";
                continue;
            }
            marcadas = marcadas || c->conHallazgo;
            h += c->conHallazgo ? "<td class=\"marcada\">" : "<td>";
            for (const ElementoCelda& el : c->elementos) {
                h += el.ocupacion ? "<div class=\"el ocu\">" : "<div class=\"el\">";
                bool primero = true;
                for (const std::string& t : TextosDe(el)) {
                    if (!primero) h += impresion.compacta ? kSeparador : "<br>";
                    AnadirEscapado(h, t);
                    primero = false;
                }
                h += "</div>";
            }
            h += "</td>";
        }
        h += "</tr>\n";
    }
    h += "</table>\n";
    if (marcadas)
        h += "<p class=\"leyenda\">" +
             Rellenar(textos::kLeyenda, {"<a href=\"#hallazgos\">" + std::string(textos::kListaHallazgos) + "</a>"}) +
             "</p>\n";
    h += "</section>\n";
}

}  // namespace ph::revision
