/*
 * Describes the seven work tables, each by name and fields with type and width, and wraps the
 * dBase steps a transfer performs on them: locating a table's file in a folder, deleting it with
 * its .MDX index, creating it empty, opening it, reading or setting fields and counting rows. Each
 * description is a function-local static built on first call, so the returned references stay
 * valid for the whole program. BorrarTemporalesAbandonados sweeps leftover temporary files of the
 * code table and of every work table's .DBF, and QuitarTemporalesAbandonados reports each one
 * removed.
 */
#include "transfer/tablas_trabajo.h"

#include "common/carpeta.h"
#include "common/escritura_atomica.h"
#include "common/texto.h"
#include "transfer/mensajes.h"
#include "transfer/tabla_codigos.h"

#include <algorithm>
#include <filesystem>

namespace ph {

namespace {
constexpr TipoCampo C = TipoCampo::Texto;
constexpr TipoCampo I = TipoCampo::Entero;
constexpr TipoCampo F = TipoCampo::Flotante;
constexpr TipoCampo L = TipoCampo::Logico;
}  // namespace

// Text fields carry their width in characters; the integer, float and logical fields here all give
// width 0.
const TablaTrabajo& TablaPROFT() {
    static const TablaTrabajo t{"PROFT",
                                {{"ABREV", C, 10},
                                 {"NOMBRE", C, 80},
                                 {"DEPART", C, 40},
                                 {"EMAIL", C, 100},
                                 {"DNI", C, 14},
                                 {"X_EMPLEADO", C, 10},
                                 {"F_TOMAPOS", C, 10},
                                 {"ENSENANZA", C, 5}}};
    return t;
}

const TablaTrabajo& TablaCURSOST() {
    static const TablaTrabajo t{
        "CURSOST",
        {{"ABREV", C, 3}, {"TURNO", C, 1}, {"NIVEL", C, 5}, {"CURSO", C, 3}, {"CLAVE", C, 10}, {"ESTUD", C, 40}}};
    return t;
}

const TablaTrabajo& TablaGRUPOST() {
    static const TablaTrabajo t{"GRUPOST",
                                {{"ABREV", C, 10},
                                 {"TURNO", C, 1},
                                 {"NIVEL", C, 5},
                                 {"CURSO", C, 3},
                                 {"GRUPO", C, 2},
                                 {"DESCRIP", C, 80},
                                 {"MARCO", C, 1},
                                 {"CLAVE", C, 10},
                                 {"CLAVECURSO", C, 10},
                                 {"ENSENANZA", C, 10},
                                 {"TUTOR", C, 10}}};
    return t;
}

// ESTAREA separates occupations from subjects and ABREV_ITACA is the ITACA identity when
// CodigosDeTablasTrabajo rebuilds codes.
const TablaTrabajo& TablaASIGNOMT() {
    static const TablaTrabajo t{"ASIGNOMT",
                                {{"COD", C, 10},
                                 {"CODLARGO", C, 10},
                                 {"NOMBRE", C, 80},
                                 {"MATERIA", C, 8},
                                 {"CODTAREA", C, 12},
                                 {"ESTAREA", L, 0},
                                 {"DENIVEL", C, 5},
                                 {"DECURSO", C, 3},
                                 {"ABREV_ITACA", C, 20}}};
    return t;
}

// An empty ABREV_ITACA marks a room without an ITACA code; CodigosDeTablasTrabajo then identifies
// it by NOMBRE.
const TablaTrabajo& TablaAULAT() {
    static const TablaTrabajo t{"AULAT",
                                {{"ABREV", C, 10},
                                 {"NOMBRE", C, 80},
                                 {"EDIFICIO", C, 1},
                                 {"MAXALUM", I, 0},
                                 {"DEPCENTRO", C, 10},
                                 {"ABREV_ITACA", C, 20}}};
    return t;
}

const TablaTrabajo& TablaASIGT() {
    static const TablaTrabajo t{"ASIGT",
                                {{"CASIG", C, 10},
                                 {"CPROF", C, 10},
                                 {"CGRUP", C, 10},
                                 {"CAULA", C, 10},
                                 {"TURNO", C, 1},
                                 {"NIVEL", C, 5},
                                 {"CURSO", C, 3},
                                 {"GRUPO", C, 2},
                                 {"HORAS", F, 0},
                                 {"SESIONES", C, 20},
                                 {"NCONEX", C, 4},
                                 {"CLAVE", C, 10},
                                 {"CLAVECURSO", C, 10},
                                 {"CTAREA", C, 10},
                                 {"ASIG_ITACA", C, 20}}};
    return t;
}

// MARCOXML of the first row is what PlantillaRegistrada reads back as the recorded template.
const TablaTrabajo& TablaDIASHORAST() {
    static const TablaTrabajo t{"DIASHORAST",
                                {{"DIHO", C, 10},
                                 {"CODDIHO", C, 10},
                                 {"DIA", C, 20},
                                 {"TEXTODIA", C, 20},
                                 {"HORA", C, 8},
                                 {"TEXTOHOR", C, 15},
                                 {"HORADESDE", C, 8},
                                 {"HORAHASTA", C, 8},
                                 {"MINUTOS", C, 8},
                                 {"MARCO", C, 1},
                                 {"MARCOXML", C, 10},
                                 {"SESION_ORDEN", I, 0}}};
    return t;
}

// The order here is the order ContarFilas reports its counts in and the order
// BorrarTemporalesAbandonados tries names against.
std::vector<const TablaTrabajo*> TablasTrabajo() {
    return {&TablaPROFT(), &TablaCURSOST(), &TablaGRUPOST(),   &TablaASIGNOMT(),
            &TablaAULAT(), &TablaASIGT(),   &TablaDIASHORAST()};
}

// BuscarEnCarpeta decides which file in the folder answers to nombre plus extension; the
// two-argument calls in this file rely on a default extension.
std::string RutaTabla(const std::string& carpeta, const std::string& nombre, const char* extension) {
    return BuscarEnCarpeta(carpeta, nombre + extension);
}

// Deletes the .DBF through TablaDbf and then its .MDX if present, so no old index is left beside a
// table made afresh.
void BorrarTabla(const std::string& carpeta, const std::string& nombre) {
    TablaDbf::Borrar(RutaTabla(carpeta, nombre, ".DBF"));
    BorrarSiExiste(RutaTabla(carpeta, nombre, ".MDX"));
}

// Collects names first and deletes afterwards, so the folder is not changed while it is being
// listed. A listing error ends the walk with what was found, entries whose type cannot be read are
// skipped, and only names actually deleted are returned.
std::vector<std::string> BorrarTemporalesAbandonados(const std::string& carpeta) {
    std::vector<std::string> candidatos;
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator(RutaNativa(carpeta), ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        std::error_code ecTipo;
        if (!it->is_regular_file(ecTipo)) continue;
        const std::string nombre = TextoDeRuta(it->path().filename());
        // A name is a candidate if it is a temporary of the code table or of any work table's
        // .DBF; continue and break add each name at most once.
        if (EsTemporalDe(nombre, kArchivoCodigos)) {
            candidatos.push_back(nombre);
            continue;
        }
        for (const TablaTrabajo* t : TablasTrabajo()) {
            if (EsTemporalDe(nombre, std::string(t->nombre) + ".DBF")) {
                candidatos.push_back(nombre);
                break;
            }
        }
    }
    std::sort(candidatos.begin(), candidatos.end());  // the report lists them in a stable order
    std::vector<std::string> borrados;
    for (const std::string& nombre : candidatos)
        if (TablaDbf::Borrar(Unir(carpeta, nombre))) borrados.push_back(nombre);
    return borrados;
}

// One note per deleted file, giving its full path and the fixed consequence text.
void QuitarTemporalesAbandonados(const std::string& carpeta, const Anotador& avisos) {
    for (const std::string& nombre : BorrarTemporalesAbandonados(carpeta))
        avisos.Anotar(Categoria::TemporalBorrado,
                      Rellenar(mensajes::transferencia::informe::kTemporalArchivo, {Unir(carpeta, nombre)}),
                      std::string(mensajes::transferencia::informe::kTemporalConsecuencia));
}

void CrearVacia(const std::string& carpeta, const TablaTrabajo& tabla) {
    // An existing file of another letter case is replaced under its own name, so that the
    // folder never holds two tables that differ only in case.
    TablaDbf::Crear(RutaTabla(carpeta, tabla.nombre), tabla.campos);
}

// Deleting first clears both the old .DBF and its .MDX before the empty table is made; any
// previous rows are lost.
void CrearTablaTrabajo(const std::string& carpeta, const TablaTrabajo& tabla) {
    BorrarTabla(carpeta, tabla.nombre);
    CrearVacia(carpeta, tabla);
}

// exclusivo is passed straight to TablaDbf::Abrir.
void AbrirTabla(TablaDbf& tabla, const std::string& carpeta, const std::string& nombre, bool exclusivo) {
    tabla.Abrir(RutaTabla(carpeta, nombre), exclusivo);
}

// Recreates the table empty and opens it with AbrirTabla's default mode.
TablaDbf CrearYAbrirTabla(const std::string& carpeta, const TablaTrabajo& trabajo) {
    CrearTablaTrabajo(carpeta, trabajo);
    TablaDbf tabla;
    AbrirTabla(tabla, carpeta, trabajo.nombre);
    return tabla;
}

// Empty both when no row has clave equal to valor and when the matching row's field is empty; the
// result does not tell the two apart.
std::string CampoBuscado(TablaDbf& tabla, const char* clave, const std::string& valor, const char* campo) {
    return tabla.Locate(clave, valor) ? tabla.AsString(campo) : std::string();
}

// Sets each field in the list's order on the table's current row.
void PonerTextos(TablaDbf& tabla, std::initializer_list<std::pair<const char*, std::string>> campos) {
    for (const auto& [campo, valor] : campos) tabla.SetString(campo, valor);
}

// -1 marks a table that is missing or cannot be opened, so 0 still means a table that exists and
// is empty. With only PROFT present and holding 12 rows, the result begins ("PROFT", 12),
// ("CURSOST", -1).
std::vector<std::pair<std::string, long>> ContarFilas(const std::string& carpeta) {
    std::vector<std::pair<std::string, long>> filas;
    for (const TablaTrabajo* t : TablasTrabajo()) {
        long n = -1;
        try {
            TablaDbf tabla;
            AbrirTabla(tabla, carpeta, t->nombre, false);
            n = tabla.RecordCount();
        } catch (const std::exception&) {
        }
        filas.emplace_back(t->nombre, n);
    }
    return filas;
}

}  // namespace ph
