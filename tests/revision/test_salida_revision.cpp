// The review's outputs written from a review built by hand: the classes' stable names, the
// summary lines, the three CSV files byte for byte, the HTML document's order, its
// escaping and its self-containment, and files that cannot be written.
#include "apoyo/apoyo.h"
#include "common/error.h"
#include "revision/revision.h"
#include "revision/salida_csv.h"
#include "revision/salida_html.h"
#include "revision/salida_resumen.h"
#include "revision/salida_html_horarios.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace ph;
using namespace ph::revision;
using namespace ph::prueba;

namespace {

Hallazgo H(ClaseHallazgo c, std::vector<std::string> v, std::string detalle) {
    v.resize(9);
    Hallazgo h;
    h.clase = c;
    h.plantilla = v[0];
    h.dia_semana = v[1];
    h.sesion_orden = v[2];
    h.grupo = v[3];
    h.curso = v[4];
    h.contenido = v[5];
    h.docente = v[6];
    h.aula = v[7];
    h.ocupacion = v[8];
    h.detalle = std::move(detalle);
    return h;
}

Cambio C(bool alta, TipoEntrada tipo, std::vector<std::string> v) {
    v.resize(9);
    Cambio c;
    c.alta = alta;
    c.tipo = tipo;
    c.plantilla = v[0];
    c.dia_semana = v[1];
    c.sesion_orden = v[2];
    c.grupo = v[3];
    c.curso = v[4];
    c.contenido = v[5];
    c.docente = v[6];
    c.aula = v[7];
    c.ocupacion = v[8];
    return c;
}

// A small review: one error, two avisos, an alta and a baja, one teacher's hours and two
// timetables. Some values hold what CSV and HTML must escape.
Revision Pequena() {
    Revision r;
    r.centroCodigo = "46000001";
    r.centroDenominacion = "IES Prueba";
    r.curso = "2024";
    r.plantillas = {"P1"};
    r.entradasGrupo = 4;
    r.entradasOcupacion = 1;
    r.hallazgos = {
        H(ClaseHallazgo::DocenteDesconocido, {"P1", "L", "3", "1ESOA", "C1", "MAT", "X123", "A1", ""},
          "El docente «X123» no está en el archivo de centro; revise"),
        H(ClaseHallazgo::AulaVacia, {"P1", "M", "03", "1ESOB", "C1", "LEN", "D1", "", ""}, "Dice \"sin aula\""),
        H(ClaseHallazgo::DocenteSinHorario, {"P1", "", "", "", "", "", "D9", "", ""}, "línea 1\nlínea 2"),
    };
    r.cambios = {
        C(true, TipoEntrada::Grupo, {"P1", "L", "3", "1ESOA", "C1", "MAT", "D1", "A1", ""}),
        C(false, TipoEntrada::Ocupacion, {"P1", "X", "5", "", "", "", "D2", "", "GUARD"}),
    };
    r.cambiosPorDocente = {{"D1", "García, Ana", 1, 0, 3, {0}}, {"D2", "Pérez, Luis", 0, 1, 0, {1}}};
    r.cambiosPorGrupo = {{"1ESOA", "1º ESO A", 1, 0, 3, {0}}};
    EstadisticaDocente d;
    d.plantilla = "P1";
    d.docente = "D1";
    d.nombre = "García; Ana";
    d.sesionesGrupo = 10;
    d.sesionesOcupacion = 2;
    d.sesiones = 12;
    d.huecos = 3;
    d.dias = 5;
    r.docentes = {d};

    Horario g;
    g.tipo = TipoHorario::Grupo;
    g.plantilla = "P1";
    g.clave = "1ESOA";
    g.titulo = "Grupo 1ESOA: 1º ESO A";
    g.dias = {"L", "M"};
    // The second row is a session the template lacks.
    g.sesiones = {{"1", "08:00", "08:55", false}, {"7", "08:55", "09:50", true}};
    g.celdas.assign(2, std::vector<Celda>(2));
    g.celdas[0][0].elementos = {{{"Matemàtiques", "García, Ana", "A1"}, false}};
    g.celdas[1][1].elementos = {{{"Llengua", "Pérez, Luis", ""}, false}};
    g.celdas[1][1].conHallazgo = true;
    Horario p = g;
    p.tipo = TipoHorario::Docente;
    p.clave = "D1";
    p.titulo = "Docente D1: García, Ana";
    p.celdas.assign(2, std::vector<Celda>(2));
    p.celdas[0][0].elementos = {{{"1ESOA", "Matemàtiques", "A1"}, false}};
    p.celdas[0][1].elementos = {{{"Guàrdia"}, true}};
    r.horarios = {g, p};
    return r;
}

TEST(ClasesRevision, NombresGravedadesYTextos) {
    // The stable names and severities, typed out in the order of the summary.
    const std::vector<std::pair<std::string, std::string>> esperado = {
        {"plantilla_desconocida", "error"}, {"dia_no_valido", "error"},         {"sesion_fuera_de_plantilla", "error"},
        {"docente_vacio", "error"},         {"docente_desconocido", "error"},   {"grupo_desconocido", "error"},
        {"curso_no_es_del_grupo", "error"}, {"contenido_desconocido", "error"}, {"aula_desconocida", "error"},
        {"ocupacion_desconocida", "error"}, {"entrada_repetida", "error"},      {"aula_vacia", "aviso"},
        {"horas_distintas", "aviso"},       {"docente_en_dos_sitios", "aviso"}, {"aula_en_dos_sitios", "aviso"},
        {"docente_sin_horario", "aviso"}};
    ASSERT_EQ(TodasClases().size(), esperado.size());
    std::set<std::string> titulos;
    for (size_t i = 0; i < esperado.size(); ++i) {
        const ClaseHallazgo c = TodasClases()[i];
        EXPECT_EQ(static_cast<size_t>(c), i) << "TodasClases sigue el orden de la enumeración";
        EXPECT_EQ(NombreClase(c), esperado[i].first);
        EXPECT_EQ(NombreGravedad(GravedadDe(c)), esperado[i].second) << esperado[i].first;
        titulos.insert(TituloClase(c));
        const Explicacion e = ExplicacionDe(c);
        // What to do names where to do it.
        EXPECT_GT(std::string(e.significado).size(), 60u) << esperado[i].first;
        const std::string queHacer = e.queHacer;
        EXPECT_TRUE(queHacer.find("Sesionix") != std::string::npos || queHacer.find("ITACA") != std::string::npos)
            << esperado[i].first;
    }
    EXPECT_EQ(titulos.size(), esperado.size()) << "cada clase tiene su propio título";
}

TEST(SalidaRevision, LineasDelResumen) {
    const std::vector<std::string> esperado = {
        "Centro: 46000001 IES Prueba",
        "Plantilla: P1",
        "Curso escolar: 2024",
        "Entradas del archivo de horarios: 4 de grupo, 1 de ocupación",
        "Errores: 1",
        "  docente_desconocido (Docente desconocido): 1",
        "Avisos: 2",
        "  aula_vacia (Clase sin aula): 1",
        "  docente_sin_horario (Docente que se queda sin horario): 1",
        "Cambios frente al horario del archivo de centro: 1 alta, 1 baja",
    };
    EXPECT_EQ(LineasResumen(Pequena()), esperado);

    Revision limpia;
    limpia.plantillas = {"P1", "P2"};
    const std::vector<std::string> sinNada = {
        "Centro: (sin código ni nombre)",
        "Plantillas: P1, P2",
        "Curso escolar: (no consta)",
        "Entradas del archivo de horarios: 0 de grupo, 0 de ocupación",
        "Errores: ninguno.",
        "Avisos: ninguno.",
        "Cambios frente al horario del archivo de centro: 0 altas, 0 bajas",
    };
    EXPECT_EQ(LineasResumen(limpia), sinNada);

    // A value with line breaks (a school year "20&#10;25" in the file) stays on its line.
    Revision partida = Pequena();
    partida.curso = "20\n25";
    partida.centroDenominacion = "IES\r\nPrueba";
    partida.plantillas = {"P\t1"};
    const std::vector<std::string> lineas = LineasResumen(partida);
    ASSERT_GE(lineas.size(), 3u);
    EXPECT_EQ(lineas[0], "Centro: 46000001 IES  Prueba");
    EXPECT_EQ(lineas[1], "Plantilla: P 1");
    EXPECT_EQ(lineas[2], "Curso escolar: 20 25");
    partida.plantillas = {"P1", "P\n2"};
    EXPECT_EQ(LineasResumen(partida).at(1), "Plantillas: P1, P 2");
}

TEST(SalidaRevision, CsvByteAByte) {
    CarpetaTemporal carpeta;
    const Revision r = Pequena();
    GuardarCsvHallazgos(r, carpeta / "hallazgos.csv");
    GuardarCsvCambios(r, carpeta / "cambios.csv");
    GuardarCsvDocentes(r, carpeta / "docentes.csv");
    EXPECT_EQ(
        LeerArchivo(carpeta / "hallazgos.csv"),
        "\xEF\xBB\xBF"
        "gravedad;clase;plantilla;dia_semana;sesion_orden;grupo;curso;contenido;docente;aula;ocupacion;detalle\r\n"
        "error;docente_desconocido;P1;L;3;1ESOA;C1;MAT;X123;A1;;"
        "\"El docente «X123» no está en el archivo de centro; revise\"\r\n"
        "aviso;aula_vacia;P1;M;03;1ESOB;C1;LEN;D1;;;\"Dice \"\"sin aula\"\"\"\r\n"
        "aviso;docente_sin_horario;P1;;;;;;D9;;;\"línea 1\nlínea 2\"\r\n");
    EXPECT_EQ(LeerArchivo(carpeta / "cambios.csv"),
              "\xEF\xBB\xBF"
              "cambio;tipo;plantilla;dia_semana;sesion_orden;grupo;curso;contenido;docente;aula;ocupacion\r\n"
              "alta;grupo;P1;L;3;1ESOA;C1;MAT;D1;A1;\r\n"
              "baja;ocupacion;P1;X;5;;;;D2;;GUARD\r\n");
    EXPECT_EQ(LeerArchivo(carpeta / "docentes.csv"),
              "\xEF\xBB\xBF"
              "plantilla;docente;nombre;sesiones_grupo;sesiones_ocupacion;sesiones;huecos;dias\r\n"
              "P1;D1;\"García; Ana\";10;2;12;3;5\r\n");

    // A review without findings still writes the header.
    GuardarCsvHallazgos(Revision{}, carpeta / "vacio.csv");
    EXPECT_EQ(
        LeerArchivo(carpeta / "vacio.csv"),
        "\xEF\xBB\xBF"
        "gravedad;clase;plantilla;dia_semana;sesion_orden;grupo;curso;contenido;docente;aula;ocupacion;detalle\r\n");
}

TEST(SalidaRevision, HtmlEnOrdenYSinNadaDeFuera) {
    const std::string h = HtmlRevision(Pequena());
    EXPECT_EQ(h.rfind("<!DOCTYPE html>", 0), 0u);
    EXPECT_NE(h.find("<html lang=\"es\">"), std::string::npos);
    EXPECT_NE(h.find("<meta charset=\"utf-8\">"), std::string::npos);
    // Summary, findings, changes, index, then the timetables, in that order.
    const std::vector<std::string> orden = {"id=\"resumen\"", "id=\"hallazgos\"", "id=\"cambios\"",
                                            "id=\"indice\"",  "id=\"horario-1\"", "id=\"horario-2\""};
    size_t antes = 0;
    for (const std::string& marca : orden) {
        const size_t donde = h.find(marca);
        ASSERT_NE(donde, std::string::npos) << marca;
        EXPECT_GT(donde, antes) << marca;
        antes = donde;
    }
    for (const char* texto :
         {"IES Prueba", "Docente desconocido", "docente_desconocido", "Clase sin aula", "Matemàtiques", "Guàrdia",
          "Lunes", "Martes", "08:00", "Grupo 1ESOA: 1º ESO A", "href=\"#horario-1\"", "href=\"#horario-2\"", "@page",
          "A4 landscape", "break-before: page"})
        EXPECT_NE(h.find(texto), std::string::npos) << texto;
    // The row of the session the template lacks is marked in both timetables (the words
    // are also in the title of the class sesion_fuera_de_plantilla, once, in the summary).
    size_t fuera = 0;
    for (size_t i = h.find("fuera de la plantilla"); i != std::string::npos; i = h.find("fuera de la plantilla", i + 1))
        ++fuera;
    EXPECT_EQ(fuera, 3u);
    // Self-contained: no script, nothing fetched.
    for (const char* fuera : {"<script", "src=", "http:", "https:", "@import", "url(", "<link"})
        EXPECT_EQ(h.find(fuera), std::string::npos) << fuera;
}

// The index lists the templates in the order their timetables first appear, and within
// each its groups', teachers' and rooms' timetables, each kind in the timetables' order.
TEST(SalidaRevision, IndicePorPlantillaYTipo) {
    Revision r;
    const std::pair<TipoHorario, const char*> horarios[] = {{TipoHorario::Grupo, "P2"},    // horario-1
                                                            {TipoHorario::Docente, "P1"},  // horario-2
                                                            {TipoHorario::Aula, "P2"},     // horario-3
                                                            {TipoHorario::Grupo, "P1"},    // horario-4
                                                            {TipoHorario::Docente, "P2"},  // horario-5
                                                            {TipoHorario::Grupo, "P2"}};   // horario-6
    for (const auto& [tipo, plantilla] : horarios) {
        Horario x;
        x.tipo = tipo;
        x.plantilla = plantilla;
        x.titulo = "T";
        r.horarios.push_back(x);
    }
    const std::string h = HtmlRevision(r);
    const size_t desde = h.find("id=\"indice\""), hasta = h.find("</section>", desde);
    ASSERT_NE(hasta, std::string::npos);
    const std::string indice = h.substr(desde, hasta - desde);
    std::vector<std::string> enlaces;
    for (size_t i = indice.find("href=\"#"); i != std::string::npos; i = indice.find("href=\"#", i + 1))
        enlaces.push_back(indice.substr(i + 7, indice.find('"', i + 7) - i - 7));
    EXPECT_EQ(enlaces,
              (std::vector<std::string>{"horario-1", "horario-6", "horario-5", "horario-3", "horario-4", "horario-2"}));
    EXPECT_LT(indice.find(">Plantilla P2<"), indice.find(">Plantilla P1<"));
}

TEST(SalidaRevision, HtmlEscapaCadaTexto) {
    const std::string malo = "<b>x</b> & \"y\" 'z'";
    const std::string escapado = "&lt;b&gt;x&lt;/b&gt; &amp; &quot;y&quot; &#39;z&#39;";
    Revision r = Pequena();
    r.centroDenominacion = malo;
    r.curso = malo;
    r.plantillas = {malo};
    r.hallazgos[0].grupo = malo;
    r.hallazgos[0].detalle = malo;
    r.cambios[0].aula = malo;
    r.cambiosPorDocente[0].nombre = malo;
    r.docentes[0].nombre = malo;
    r.horarios[0].titulo = malo;
    r.horarios[0].plantilla = malo;
    r.horarios[0].dias[0] = malo;
    r.horarios[0].sesiones[0].hora_desde = malo;
    r.horarios[0].celdas[0][0].elementos[0].textos[1] = malo;
    const std::string h = HtmlRevision(r);
    EXPECT_EQ(h.find("<b>x"), std::string::npos);
    EXPECT_EQ(h.find("\"y\""), std::string::npos);
    EXPECT_EQ(h.find("'z'"), std::string::npos);
    // Every place shows it as text: the title, the summary (centre, year, template), the
    // finding's group and sentence, the change, the teacher's name twice, the
    // timetable's title, template and index entry, a day, a time and a cell.
    size_t veces = 0;
    for (size_t i = h.find(escapado); i != std::string::npos; i = h.find(escapado, i + 1)) ++veces;
    EXPECT_GE(veces, 14u);
}

TEST(SalidaRevision, ArchivoQueNoSePuedeEscribir) {
    CarpetaTemporal carpeta;
    const std::string ruta = Unir(carpeta / "no-existe", "revision.html");
    const Revision r = Pequena();
    using Escritor = void (*)(const Revision&, const std::string&);
    for (Escritor escribir : {Escritor(GuardarHtml), Escritor(GuardarCsvHallazgos), Escritor(GuardarCsvCambios),
                              Escritor(GuardarCsvDocentes)}) {
        try {
            escribir(r, ruta);
            ADD_FAILURE() << "se esperaba un error";
        } catch (const Error& e) {
            EXPECT_NE(std::string(e.what()).find("«" + ruta + "»"), std::string::npos) << e.what();
        }
    }
    // A folder where the file should go: the error names the file, and no temporary file
    // is left beside it.
    const std::string carpetaEnMedio = carpeta / "revision.html";
    std::filesystem::create_directory(RutaNativa(carpetaEnMedio));
    EXPECT_THROW(GuardarHtml(r, carpetaEnMedio), Error);
    EXPECT_TRUE(std::filesystem::is_directory(RutaNativa(carpetaEnMedio)));
    EXPECT_EQ(ArchivosDe(carpeta.ruta()), std::vector<std::string>{"revision.html"});
}

TEST(SalidaRevision, LetraDeImpresionSegunLasSesiones) {
    // Fourteen sessions, five days, every cell with an entry of three texts: the letters
    // shrink to fit, but stay readable, one line per text.
    Horario x;
    x.dias = {"L", "M", "X", "J", "V"};
    for (int s = 1; s <= 14; ++s) x.sesiones.push_back({std::to_string(s), "08:00", "08:55"});
    x.celdas.assign(14, std::vector<Celda>(5));
    for (auto& fila : x.celdas)
        for (Celda& c : fila) c.elementos = {{{"Matemàtiques aplicades", "García Pérez, Ana María", "Aula 12"}, false}};
    const Impresion catorce = ImpresionDe(x);
    EXPECT_GE(catorce.letra, 6.0);
    EXPECT_FALSE(catorce.compacta);
    // Four entries in every cell: each entry on one line.
    for (auto& fila : x.celdas)
        for (Celda& c : fila) c.elementos.resize(4, c.elementos.front());
    EXPECT_TRUE(ImpresionDe(x).compacta);
    const std::string h = HtmlRevision([&] {
        Revision r;
        r.horarios = {x};
        return r;
    }());
    EXPECT_NE(h.find("Matemàtiques aplicades · García Pérez, Ana María · Aula 12"), std::string::npos);
    // Fewer sessions, larger letters.
    x.sesiones.resize(6);
    x.celdas.resize(6);
    for (auto& fila : x.celdas)
        for (Celda& c : fila) c.elementos.resize(1);
    EXPECT_GT(ImpresionDe(x).letra, catorce.letra);
}

}  // namespace
