// The review's HTML in a real browser: Debian's chromium, headless, prints it to PDF and
// pdftotext (poppler-utils) reads every page back. Each timetable must start its own page
// with its title, show every cell's texts with their accents, and fit that one page, up to
// 14 sessions a day, however full its cells. Also the review of the sample school's round
// trip, as pasahorario-cli writes it: every one of its timetables on a page of its own.
#include "apoyo/apoyo.h"
#include "apoyo/cli_prueba.h"
#include "common/texto.h"
#include "revision/revision.h"
#include "revision/salida_html.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

using namespace ph;
using namespace ph::revision;
using namespace ph::prueba;

namespace {

// Debian's chromium, where it is installed.
std::string Chromium() {
    for (const char* ruta : {"/usr/bin/chromium", "/usr/bin/chromium-browser"})
        if (std::filesystem::exists(ruta)) return ruta;
    return {};
}

// Prints the HTML file to a PDF beside it, with a new empty profile of its own and nothing
// but the page on the paper (no date, title or address in the margins).
std::string Imprimir(const std::string& html, const CarpetaTemporal& carpeta) {
    const std::string pdf = carpeta / "revision.pdf";
    const std::string perfil = carpeta / "perfil";
    std::filesystem::create_directory(perfil);
    Salida s = EjecutarAparte(
        Orden{{Chromium(), "--headless", "--no-sandbox", "--disable-gpu", "--no-first-run",
               "--disable-background-networking", "--disable-component-update", "--disable-sync",
               "--user-data-dir=" + perfil, "--no-pdf-header-footer", "--print-to-pdf=" + pdf, "file://" + html},
              {{"HOME", carpeta.ruta()}},
              {}});
    EXPECT_EQ(s.codigo, 0) << s.errores;
    EXPECT_TRUE(std::filesystem::exists(pdf)) << s.errores;
    return pdf;
}

// The text of every page, as pdftotext reads it (it ends each page with a form feed).
std::vector<std::string> Paginas(const std::string& pdf) {
    std::string texto;
    EXPECT_EQ(Ejecutar({"/usr/bin/pdftotext", "-enc", "UTF-8", pdf, "-"}, &texto), 0) << texto;
    std::vector<std::string> paginas;
    std::string pagina;
    for (char c : texto) {
        if (c == '\f') {
            paginas.push_back(pagina);
            pagina.clear();
        } else {
            pagina += c;
        }
    }
    if (pagina.find_first_not_of(" \n") != std::string::npos) paginas.push_back(pagina);
    return paginas;
}

std::string PrimeraLinea(const std::string& pagina) {
    std::istringstream s(pagina);
    for (std::string l; std::getline(s, l);)
        if (!AllTrim(l).empty()) return AllTrim(l);
    return {};
}

// Runs of blanks and line breaks made one blank, so that a text that wraps in its cell is
// found whole.
std::string Normal(const std::string& texto) {
    std::string r;
    for (char c : texto) {
        const bool blanco = c == ' ' || c == '\n' || c == '\t';
        if (!blanco) r += c;
        else if (!r.empty() && r.back() != ' ') r += ' ';
    }
    return r;
}

Horario Semana(TipoHorario tipo, const std::string& titulo, std::vector<std::string> dias, int sesiones) {
    Horario x;
    x.tipo = tipo;
    x.plantilla = "P1";
    x.titulo = titulo;
    x.dias = std::move(dias);
    for (int s = 1; s <= sesiones; ++s) {
        const int minutos = 8 * 60 + (s - 1) * 55;
        auto hora = [](int m) {
            char t[8];
            std::snprintf(t, sizeof t, "%02d:%02d", m / 60, m % 60);
            return std::string(t);
        };
        x.sesiones.push_back({std::to_string(s), hora(minutos), hora(minutos + 55)});
    }
    x.celdas.assign(std::size_t(sesiones), std::vector<Celda>(x.dias.size()));
    return x;
}

// A review whose first pages hold many findings and changes, then four timetables: a
// group's of 14 sessions and 5 days with an entry in every cell; a teacher's of 14
// sessions and 7 days with two long entries (one an occupation) in every cell; two rooms'
// of 6 and 4 sessions (small enough to share a page, were it not for the page break); and
// a group's of 14 sessions whose every cell holds three entries.
Revision Revision14() {
    Revision r;
    r.centroCodigo = "46000001";
    r.centroDenominacion = "IES Tossal de l'Àlber";
    r.curso = "2024";
    r.plantillas = {"P1"};
    for (int i = 0; i < 80; ++i) {
        Hallazgo h;
        h.clase = i % 2 ? ClaseHallazgo::AulaVacia : ClaseHallazgo::DocenteDesconocido;
        h.plantilla = "P1";
        h.dia_semana = "L";
        h.sesion_orden = std::to_string(i % 14 + 1);
        h.grupo = "1ESOA";
        h.docente = "D" + std::to_string(i);
        h.detalle = "Un hallazgo de prueba número " + std::to_string(i) + ".";
        r.hallazgos.push_back(h);
    }
    const char* materias[] = {"Matemàtiques",       "Ciències naturals",    "Educació física",
                              "Llengua castellana", "Geografía e historia", "Música",
                              "Tecnologia"};
    const char* personas[] = {"Àngela Muñoz", "Núria Pérez", "José Ibáñez", "Mònica Roig"};
    Horario grupo = Semana(TipoHorario::Grupo, "Grupo 1ESOA: 1º ESO A", {"L", "M", "X", "J", "V"}, 14);
    Horario docente =
        Semana(TipoHorario::Docente, "Docente 12345678Z: Ibáñez Güell, José", {"L", "M", "X", "J", "V", "S", "D"}, 14);
    Horario aula = Semana(TipoHorario::Aula, "Aula 101: Laboratori de Ciències", {"L", "M", "X", "J", "V"}, 6);
    Horario aula2 = Semana(TipoHorario::Aula, "Aula 102: Gimnàs", {"L", "M", "X", "J", "V"}, 4);
    aula2.celdas[3][4].elementos = {{{"4ESOC", "Educació física", "Jesús Martí"}, false}};
    Horario lleno = Semana(TipoHorario::Grupo, "Grupo 2BACH: 2º Bachillerato Ciencias", {"L", "M", "X", "J", "V"}, 14);
    for (std::size_t s = 0; s < 14; ++s) {
        for (std::size_t d = 0; d < 7; ++d) {
            // Marks each cell's texts apart: "[3.12]" is no part of "[3.1]".
            const std::string donde = "[" + std::to_string(d + 1) + "." + std::to_string(s + 1) + "]";
            if (d < 5) {
                grupo.celdas[s][d].elementos = {
                    {{std::string(materias[(s + d) % 7]) + " " + donde, personas[(s + d) % 4], "Aula " + donde},
                     false}};
                grupo.celdas[s][d].conHallazgo = (s + d) % 5 == 0;
                for (int k = 0; k < 3; ++k)
                    lleno.celdas[s][d].elementos.push_back(
                        {{std::string(materias[(s + d + std::size_t(k)) % 7]) + " " + donde + "/" + std::to_string(k),
                          personas[(s + std::size_t(k)) % 4], "Aula " + std::to_string(k) + donde},
                         false});
            }
            docente.celdas[s][d].elementos = {
                {{"2BACH-C " + donde, "Matemàtiques aplicades a les ciències socials " + donde, "Aula " + donde},
                 false},
                {{"Guàrdia de pati i biblioteca " + donde}, true}};
            if (s < 6 && d < 5)
                aula.celdas[s][d].elementos = {{{"3ESOB " + donde, materias[s % 7], personas[d % 4]}, false}};
        }
    }
    r.horarios = {grupo, docente, aula, aula2, lleno};
    return r;
}

TEST(RevisionNavegador, CadaHorarioEnSuPaginaConSusTextos) {
    if (Chromium().empty())
        GTEST_SKIP() << "chromium no está instalado (paquete de Debian chromium, que instala "
                        "scripts/dependencias): no se prueba la impresión de la revisión.";
    ASSERT_TRUE(std::filesystem::exists("/usr/bin/pdftotext")) << "falta pdftotext (paquete de Debian poppler-utils)";
    CarpetaTemporal carpeta;
    const Revision r = Revision14();
    const std::string html = carpeta / "revisión.html";
    GuardarHtml(r, html);
    const std::vector<std::string> paginas = Paginas(Imprimir(html, carpeta));
    ASSERT_GT(paginas.size(), r.horarios.size());
    std::string primeras;  // for the messages: how each page begins
    for (std::size_t p = 0; p < paginas.size(); ++p)
        primeras += "  página " + std::to_string(p + 1) + ": " + PrimeraLinea(paginas[p]) + "\n";
    SCOPED_TRACE("Primera línea de cada página:\n" + primeras);

    // The front matter first, then one page per timetable, each headed by its title.
    const std::size_t primera = paginas.size() - r.horarios.size();
    EXPECT_EQ(PrimeraLinea(paginas[0]), "Revisión del archivo de horarios");
    for (std::size_t p = 0; p < primera; ++p)
        for (const Horario& x : r.horarios) EXPECT_NE(PrimeraLinea(paginas[p]), x.titulo) << "página " << p + 1;
    for (std::size_t i = 0; i < r.horarios.size(); ++i) {
        const Horario& x = r.horarios[i];
        const std::string& pagina = paginas[primera + i];
        EXPECT_EQ(PrimeraLinea(pagina), x.titulo) << "página " << primera + i + 1 << ":\n" << pagina;
        const std::string texto = Normal(pagina);
        for (const std::string& dia : {std::string("Lunes"), std::string("Miércoles")})
            EXPECT_NE(texto.find(dia), std::string::npos) << x.titulo;
        if (x.dias.size() == 7) {
            for (const char* dia : {"Sábado", "Domingo"}) EXPECT_NE(texto.find(dia), std::string::npos) << x.titulo;
        }
        EXPECT_NE(texto.find(x.sesiones.back().hora_desde), std::string::npos) << x.titulo;
        for (const auto& fila : x.celdas)
            for (const Celda& c : fila)
                for (const ElementoCelda& e : c.elementos)
                    for (const std::string& t : e.textos)
                        EXPECT_NE(texto.find(t), std::string::npos)
                            << "«" << t << "» no está en la página de «" << x.titulo << "»:\n"
                            << pagina;
    }
}

// The titles of the timetables of a review's HTML, in order, as text.
std::vector<std::string> TitulosHorarios(const std::string& html) {
    std::vector<std::string> r;
    const std::string seccion = "<section class=\"horario\"";
    for (size_t i = html.find(seccion); i != std::string::npos; i = html.find(seccion, i + 1)) {
        const size_t desde = html.find("<h2>", i) + 4;
        std::string t = html.substr(desde, html.find("</h2>", desde) - desde);
        for (const auto& [entidad, caracter] : {std::pair<std::string, std::string>{"&lt;", "<"},
                                                {"&gt;", ">"},
                                                {"&quot;", "\""},
                                                {"&#39;", "'"},
                                                {"&amp;", "&"}})
            for (size_t j = t.find(entidad); j != std::string::npos; j = t.find(entidad, j + 1))
                t.replace(j, entidad.size(), caracter);
        r.push_back(t);
    }
    return r;
}

TEST(RevisionNavegador, IdaYVueltaDelCentroDeEjemplo) {
    if (Chromium().empty())
        GTEST_SKIP() << "chromium no está instalado (paquete de Debian chromium, que instala "
                        "scripts/dependencias): no se prueba la impresión de la revisión.";
    CarpetaTemporal carpeta, stemp;
    const std::string centro = carpeta / "centro.xml";
    std::filesystem::copy_file(kEjemplo, centro);
    ASSERT_EQ(Cli({"itaca-a-sesionix", centro, "--stemp", stemp.ruta()}).codigo, 0);
    ASSERT_EQ(Simular(stemp.ruta()).codigo, 0);
    const std::string html = carpeta / "revision.html";
    const Salida s = Cli({"sesionix-a-itaca", centro, "--stemp", stemp.ruta(), "--revision", html});
    ASSERT_EQ(s.codigo, 0) << s.errores;

    const std::vector<std::string> titulos = TitulosHorarios(LeerArchivo(html));
    // The sample school's groups, teachers and rooms: dozens of timetables.
    ASSERT_GT(titulos.size(), 20u);
    const std::vector<std::string> paginas = Paginas(Imprimir(html, carpeta));
    ASSERT_GT(paginas.size(), titulos.size());
    const std::size_t primera = paginas.size() - titulos.size();
    EXPECT_EQ(PrimeraLinea(paginas[0]), "Revisión del archivo de horarios");
    for (std::size_t i = 0; i < titulos.size(); ++i)
        EXPECT_EQ(PrimeraLinea(paginas[primera + i]), titulos[i]) << "página " << primera + i + 1;
    for (std::size_t p = 0; p < primera; ++p)
        EXPECT_NE(PrimeraLinea(paginas[p]).rfind("Grupo ", 0), 0u) << "página " << p + 1;
}

}  // namespace
