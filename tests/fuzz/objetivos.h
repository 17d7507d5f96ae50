#pragma once
// The bodies of the fuzz targets, shared with the regression test that replays every
// finding kept in tests/fuzz/regresiones/. Each takes the input bytes and a scratch folder.
#include "common/dbf/dbf.h"
#include "common/error.h"
#include "common/xml.h"
#include "export/lectura_solucion.h"
#include "import/etapas.h"
#include "import/importacion.h"
#include "revision/resumen.h"
#include "revision/revisar.h"
#include "revision/revision.h"
#include "revision/salida_csv.h"
#include "revision/salida_html.h"
#include "revision/salida_resumen.h"
#include "transfer/dialogos.h"
#include "transfer/dias_horas.h"
#include "transfer/idioma.h"
#include "transfer/plantillas.h"
#include "transfer/tablas_trabajo.h"

#include <array>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace ph::fuzz {

inline void Escribir(const std::string& ruta, const uint8_t* datos, size_t n) {
    FILE* f = std::fopen(ruta.c_str(), "wb");
    if (!f) std::abort();
    if (n && std::fwrite(datos, 1, n, f) != n) std::abort();
    std::fclose(f);
}

// Any bytes as a dBase table: opening and reading every field of the first rows either
// works or raises ph::Error; nothing else may happen.
inline void ProbarDbf(const uint8_t* datos, size_t n, const std::string& carpeta) {
    const std::string ruta = carpeta + "/T.DBF";
    Escribir(ruta, datos, n);
    try {
        TablaDbf t;
        t.Abrir(ruta, true);
        auto campos = t.Campos();
        int filas = 0;
        for (t.First(); !t.Eof() && filas < 64; t.Next(), ++filas) {
            for (const auto& c : campos) {
                (void)t.AsString(c.nombre);
                try {
                    (void)t.AsInteger(c.nombre);
                } catch (const Error&) {
                }
                try {
                    (void)t.AsFloat(c.nombre);
                } catch (const Error&) {
                }
                try {
                    (void)t.AsBoolean(c.nombre);
                } catch (const Error&) {
                }
            }
        }
        if (!campos.empty()) t.Locate(campos[0].nombre, "A");
    } catch (const Error&) {
    }
}

namespace detalle {

inline void Fila(TablaDbf& t, std::initializer_list<std::pair<const char*, const char*>> valores) {
    t.Append();
    for (const auto& [campo, valor] : valores) t.SetString(campo, valor);
    t.Post();
}

}  // namespace detalle

// Small work tables for the solution target: one group, one subject, one occupation, one
// teacher, one room, a frame of two sessions.
inline void PrepararTablasSolucion(const std::string& carpeta) {
    using detalle::Fila;
    for (const TablaTrabajo* t : TablasTrabajo()) CrearTablaTrabajo(carpeta, *t);
    TablaDbf t;
    AbrirTabla(t, carpeta, "GRUPOST");
    Fila(t, {{"ABREV", "1A"}, {"CLAVE", "G1A"}, {"CLAVECURSO", "C1"}, {"ENSENANZA", "ESO"}});
    t.Cerrar();
    AbrirTabla(t, carpeta, "ASIGNOMT");
    Fila(t, {{"COD", "MAT"}, {"ABREV_ITACA", "MAT1"}});
    Fila(t, {{"COD", "*479"}, {"ABREV_ITACA", "OC479"}});
    t.Cerrar();
    AbrirTabla(t, carpeta, "PROFT");
    Fila(t, {{"ABREV", "GLP"}, {"DNI", "111A"}, {"ENSENANZA", "ESO"}});
    t.Cerrar();
    AbrirTabla(t, carpeta, "AULAT");
    Fila(t, {{"ABREV", "A1"}, {"ABREV_ITACA", "AULA1"}});
    t.Cerrar();
    CrearDiasHoras(carpeta, {" 1 de 08:00 a 08:55", " 2 de 08:55 a 09:50"}, "MATI", "VALENCIÁ");
}

// Any bytes as Sesionix's solution table, read through the tables above. Gives the number
// of entries both passes made (0 when the table was refused).
inline size_t ProbarSolucion(const uint8_t* datos, size_t n, const std::string& carpeta) {
    Escribir(carpeta + "/SOLUC.DBF", datos, n);
    try {
        TablaDbf soluc, grupos, prof, aulas, asig, dias;
        AbrirTabla(soluc, carpeta, "SOLUC");
        AbrirTabla(grupos, carpeta, "GRUPOST");
        AbrirTabla(prof, carpeta, "PROFT");
        AbrirTabla(aulas, carpeta, "AULAT");
        AbrirTabla(asig, carpeta, "ASIGNOMT");
        AbrirTabla(dias, carpeta, "DIASHORAST");
        TablasExportacion t{soluc, grupos, prof, aulas, asig, dias};
        const size_t clases = LeerHorariosGrupo(t, "MATI").size();
        return clases + LeerHorariosOcupaciones(t, "MATI").size();
    } catch (const Error&) {
    }
    return 0;
}

class DialogosFijos : public Dialogos {
public:
    EleccionPlantilla ElegirPlantilla(const std::string& ruta, bool, const std::string& idioma) override {
        DocumentoXml doc;
        doc.Cargar(ruta);
        auto codigos = CodigosPlantilla(doc);
        return ElegirPlantillaSinVentana(doc, codigos.empty() ? "" : codigos.front(), idioma);
    }
    // Alternates the answers, so that both ways through the timetable lines are fuzzed.
    bool PreguntarTodasPlantillas(const std::string&) override { return todas = !todas; }
    bool PreguntarQuitarSinClases(const std::string&) override { return true; }
    std::string ConfirmarCurso(const std::string& c) override { return c; }
    void Mensaje(const std::string&) override {}
    bool todas = false;
};

// Any bytes as a centre file, through the whole ITACA -> Sesionix transfer: it must end
// in one of its outcomes, never crash or hang.
inline void ProbarCentro(const uint8_t* datos, size_t n, const std::string& carpeta) {
    EstadoVentana estado;
    estado.filenameXML = carpeta + "/centro.xml";
    Escribir(estado.filenameXML, datos, n);
    DialogosFijos dialogos;
    (void)ImportarDeItaca(estado, carpeta, dialogos);
}

// The review reads two files. One input holds both: the centre file, a NUL byte, then the
// schedule file. No XML file holds a NUL byte, so the split is plain, and the fuzzer learns
// it from seeds made that way; without one, the same bytes are both files (a centre file
// carries a timetable of its own). An odd length reviews in Valencian, an even one in
// Spanish, so that both names of subjects and occupations are read.
inline constexpr char kSeparadorRevision = '\0';

namespace detalle {

[[noreturn]] inline void Falla(const char* que) {
    std::fprintf(stderr, "La revisión no cuadra: %s\n", que);
    std::abort();
}

// What holds for any review, whatever the files: the changes add up, per teacher and per
// group, to the entries read; each timetable has a cell for every session and day; the
// statistics count within a week.
inline void ComprobarRevision(const revision::Revision& r) {
    using revision::CambiosDe;
    auto cuadra = [&r](const std::vector<CambiosDe>& filas, bool porDocente) {
        size_t altas = 0, bajas = 0, sinCambio = 0;
        for (const CambiosDe& f : filas) {
            if (f.cambios.size() != f.altas + f.bajas) Falla("cambios de una fila");
            size_t a = 0;
            for (const size_t i : f.cambios) {
                if (i >= r.cambios.size()) Falla("índice de cambio");
                const revision::Cambio& c = r.cambios[i];
                if ((porDocente ? c.docente : c.grupo) != f.clave) Falla("cambio en la fila de otro");
                a += c.alta;
            }
            if (a != f.altas) Falla("altas de una fila");
            altas += f.altas;
            bajas += f.bajas;
            sinCambio += f.sinCambio;
        }
        return std::array<size_t, 3>{altas, bajas, sinCambio};
    };
    const auto docentes = cuadra(r.cambiosPorDocente, true);
    const auto grupos = cuadra(r.cambiosPorGrupo, false);
    size_t altasGrupo = 0, bajasGrupo = 0;
    for (const revision::Cambio& c : r.cambios)
        if (c.tipo == revision::TipoEntrada::Grupo) ++(c.alta ? altasGrupo : bajasGrupo);
    const revision::Resumen resumen = revision::Resumir(r);
    if (docentes[0] != resumen.altas || docentes[1] != resumen.bajas) Falla("cambios por docente");
    if (grupos[0] != altasGrupo || grupos[1] != bajasGrupo) Falla("cambios por grupo");
    // Each entry of the schedule is added or matches one of the centre file's.
    if (resumen.altas + docentes[2] != r.entradasGrupo + r.entradasOcupacion) Falla("entradas sin cuenta");
    if (grupos[0] + grupos[2] != r.entradasGrupo) Falla("entradas de grupo sin cuenta");

    for (const revision::Horario& h : r.horarios) {
        if (h.dias.empty() || h.dias.size() > 7) Falla("días de un horario");
        if (h.celdas.size() != h.sesiones.size()) Falla("filas de un horario");
        for (const auto& fila : h.celdas)
            if (fila.size() != h.dias.size()) Falla("columnas de un horario");
    }
    for (const revision::EstadisticaDocente& d : r.docentes) {
        if (d.sesiones > d.sesionesGrupo + d.sesionesOcupacion || d.sesiones < d.sesionesGrupo ||
            d.sesiones < d.sesionesOcupacion)
            Falla("sesiones de un docente");
        if (d.dias < 1 || d.dias > 7 || d.dias > d.sesiones) Falla("días de un docente");
    }
}

// The page's markup is its own: every '<' opens or closes one of the elements it writes, so
// no value from the files became markup.
inline void ComprobarHtml(const std::string& html) {
    static const char* const kElementos[] = {
        "!DOCTYPE", "html", "head", "meta", "title", "style", "body", "section", "h1", "h2",  "h3",  "h4", "table",
        "tr",       "th",   "td",   "p",    "a",     "code",  "span", "b",       "br", "wbr", "div", "ul", "li"};
    for (size_t i = html.find('<'); i != std::string::npos; i = html.find('<', i + 1)) {
        size_t j = i + 1;
        if (j < html.size() && html[j] == '/') ++j;
        const size_t desde = j;
        while (j < html.size() && (std::isalnum(static_cast<unsigned char>(html[j])) || html[j] == '!')) ++j;
        const std::string nombre = html.substr(desde, j - desde);
        bool conocido = false;
        for (const char* e : kElementos) conocido = conocido || nombre == e;
        if (!conocido || j >= html.size() || (html[j] != '>' && html[j] != ' ')) Falla("marca ajena en la página");
    }
}

}  // namespace detalle

// Any two files through the whole review and every output it writes: the summary, the HTML
// page and the three CSV files. It must end in a review or a ph::Error refusing a file,
// and the review must add up (detalle::ComprobarRevision). Gives the number of findings (0
// also when refused).
inline size_t ProbarRevision(const uint8_t* datos, size_t n, const std::string& carpeta) {
    const auto* fin = datos + n;
    const auto* corte = n ? static_cast<const uint8_t*>(std::memchr(datos, kSeparadorRevision, n)) : nullptr;
    const std::string centro = carpeta + "/centro.xml", horarios = carpeta + "/horarios.xml";
    if (corte) {
        Escribir(centro, datos, static_cast<size_t>(corte - datos));
        Escribir(horarios, corte + 1, static_cast<size_t>(fin - corte - 1));
    } else {
        Escribir(centro, datos, n);
        Escribir(horarios, datos, n);
    }
    try {
        const revision::Revision r =
            revision::RevisarArchivos(centro, horarios, n % 2 ? kIdiomaValencia : kIdiomaCastellano);
        detalle::ComprobarRevision(r);
        (void)revision::LineasResumen(r);
        detalle::ComprobarHtml(revision::HtmlRevision(r));
        revision::GuardarCsvHallazgos(r, carpeta + "/hallazgos.csv");
        revision::GuardarCsvCambios(r, carpeta + "/cambios.csv");
        revision::GuardarCsvDocentes(r, carpeta + "/docentes.csv");
        return r.hallazgos.size();
    } catch (const Error&) {
    }
    return 0;
}

}  // namespace ph::fuzz
