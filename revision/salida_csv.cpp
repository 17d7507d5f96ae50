// The review's three CSV files: ';' between values, UTF-8 with a byte-order mark so that a
// spreadsheet shows the accents, a header row, lines ending in CR LF as the transfer
// report's. Values are written as they stand (stripped, as the review holds them), quoted
// as transfer/csv.h says.
#include "revision/salida.h"

#include "revision/salida_comun.h"
#include "transfer/csv.h"

#include <initializer_list>
#include <string>

namespace ph::revision {

namespace {

constexpr const char* kBom = "\xEF\xBB\xBF";
constexpr const char* kFin = "\r\n";

void Fila(std::string& texto, std::initializer_list<std::string> valores) {
    bool primero = true;
    for (const std::string& v : valores) {
        if (!primero) texto += ';';
        texto += CampoCsv(v);
        primero = false;
    }
    texto += kFin;
}

}  // namespace

void GuardarCsvHallazgos(const Revision& r, const std::string& ruta) {
    std::string texto = kBom;
    Fila(texto, {"gravedad", "clase", "plantilla", "dia_semana", "sesion_orden", "grupo", "curso", "contenido",
                 "docente", "aula", "ocupacion", "detalle"});
    for (const Hallazgo& h : r.hallazgos)
        Fila(texto, {NombreGravedad(GravedadDe(h.clase)), NombreClase(h.clase), h.plantilla, h.dia_semana,
                     h.sesion_orden, h.grupo, h.curso, h.contenido, h.docente, h.aula, h.ocupacion, h.detalle});
    GuardarTexto(ruta, texto);
}

void GuardarCsvCambios(const Revision& r, const std::string& ruta) {
    std::string texto = kBom;
    Fila(texto, {"cambio", "tipo", "plantilla", "dia_semana", "sesion_orden", "grupo", "curso", "contenido", "docente",
                 "aula", "ocupacion"});
    for (const Cambio& c : r.cambios)
        Fila(texto, {c.alta ? "alta" : "baja", NombreTipo(c.tipo), c.plantilla, c.dia_semana, c.sesion_orden, c.grupo,
                     c.curso, c.contenido, c.docente, c.aula, c.ocupacion});
    GuardarTexto(ruta, texto);
}

void GuardarCsvDocentes(const Revision& r, const std::string& ruta) {
    std::string texto = kBom;
    Fila(texto,
         {"plantilla", "docente", "nombre", "sesiones_grupo", "sesiones_ocupacion", "sesiones", "huecos", "dias"});
    for (const EstadisticaDocente& d : r.docentes)
        Fila(texto,
             {d.plantilla, d.docente, d.nombre, std::to_string(d.sesionesGrupo), std::to_string(d.sesionesOcupacion),
              std::to_string(d.sesiones), std::to_string(d.huecos), std::to_string(d.dias)});
    GuardarTexto(ruta, texto);
}

}  // namespace ph::revision
