#pragma once
// The bodies of the fuzz targets, shared with the regression test that replays every
// finding kept in tests/fuzz/regresiones/. Each takes the input bytes and a scratch folder.
#include "common/dbf/dbf.h"
#include "common/error.h"
#include "common/xml.h"
#include "export/lectura_solucion.h"
#include "import/etapas.h"
#include "import/importacion.h"
#include "revision/revision.h"
#include "revision/salida.h"
#include "transfer/dialogos.h"
#include "transfer/dias_horas.h"
#include "transfer/idioma.h"
#include "transfer/plantillas.h"
#include "transfer/tablas_trabajo.h"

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

// Any two files through the whole review and every output it writes: the summary, the HTML
// page and the three CSV files. It must end in a review or a ph::Error refusing a file.
// Gives the number of findings (0 also when refused).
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
        (void)revision::LineasResumen(r);
        (void)revision::HtmlRevision(r);
        revision::GuardarCsvHallazgos(r, carpeta + "/hallazgos.csv");
        revision::GuardarCsvCambios(r, carpeta + "/cambios.csv");
        revision::GuardarCsvDocentes(r, carpeta + "/docentes.csv");
        return r.hallazgos.size();
    } catch (const Error&) {
    }
    return 0;
}

}  // namespace ph::fuzz
