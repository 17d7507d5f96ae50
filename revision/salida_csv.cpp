// The review's three CSV files: ';' between values, UTF-8 with a byte-order mark so that a
// spreadsheet shows the accents, a header row, lines ending in CR LF as the transfer
// report's. Values are written as they stand (stripped, as the review holds them), quoted
// as transfer/csv.h says.
#include "revision/salida_csv.h"

#include "revision/campos.h"
#include "revision/salida_comun.h"
#include "transfer/csv.h"

#include <initializer_list>
#include <string>

namespace ph::revision {

namespace {

constexpr const char* kBom = "\xEF\xBB\xBF";
constexpr const char* kFin = "\r\n";

// Adds one value to the row being written.
void Valor(std::string& texto, bool& primero, const std::string& v) {
    if (!primero) texto += ';';
    texto += CampoCsv(v);
    primero = false;
}

void Fila(std::string& texto, std::initializer_list<std::string> valores) {
    bool primero = true;
    for (const std::string& v : valores) Valor(texto, primero, v);
    texto += kFin;
}

// A row of the findings or the changes: the values before the entry's fields, the fields
// in the order of the table of columns, the values after them.
void FilaCampos(std::string& texto, std::initializer_list<std::string> antes, const CamposEntrada& campos,
                std::initializer_list<std::string> despues) {
    bool primero = true;
    for (const std::string& v : antes) Valor(texto, primero, v);
    for (const ColumnaCampo& c : ColumnasCampos()) Valor(texto, primero, campos.*c.campo);
    for (const std::string& v : despues) Valor(texto, primero, v);
    texto += kFin;
}

// The header of such a row: the fields' names in their places.
CamposEntrada NombresCampos() {
    CamposEntrada nombres;
    for (const ColumnaCampo& c : ColumnasCampos()) nombres.*c.campo = c.nombre;
    return nombres;
}

}  // namespace

void GuardarCsvHallazgos(const Revision& r, const std::string& ruta) {
    std::string texto = kBom;
    FilaCampos(texto, {"gravedad", "clase"}, NombresCampos(), {"detalle"});
    for (const Hallazgo& h : r.hallazgos)
        FilaCampos(texto, {NombreGravedad(GravedadDe(h.clase)), NombreClase(h.clase)}, h, {h.detalle});
    GuardarTexto(ruta, texto);
}

void GuardarCsvCambios(const Revision& r, const std::string& ruta) {
    std::string texto = kBom;
    FilaCampos(texto, {"cambio", "tipo"}, NombresCampos(), {});
    for (const Cambio& c : r.cambios) FilaCampos(texto, {c.alta ? "alta" : "baja", NombreTipo(c.tipo)}, c, {});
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
