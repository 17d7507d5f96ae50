/*
 * Collects the report's notices and turns them into titles, summaries, a CSV file and its path.
 * Anotar always appends a new notice, while Contar merges repeats of one category and element
 * through contados_, which maps each pair to its notice's index in avisos_. The summaries add up
 * the amounts per category in the order of the enumeration's values, and GuardarCsv writes the
 * notices in the order they were noted.
 */
#include "transfer/informe.h"

#include "common/carpeta.h"
#include "common/escritura_atomica.h"
#include "transfer/csv.h"
#include "transfer/mensajes.h"

namespace ph {

namespace m = mensajes::transferencia;

// The titles are string literals: data() ends in the literal's own null.
const char* TituloCategoria(Categoria c) {
    switch (c) {
        case Categoria::LineasOtraPlantilla: return m::informe::kLineasOtraPlantilla.data();
        case Categoria::LineaSinAsignacion: return m::informe::kLineaSinAsignacion.data();
        case Categoria::LineaDocenteDesconocido: return m::informe::kLineaDocenteDesconocido.data();
        case Categoria::LineaAulaDesconocida: return m::informe::kLineaAulaDesconocida.data();
        case Categoria::OcupacionDesconocida: return m::informe::kOcupacionDesconocida.data();
        case Categoria::OcupacionDocenteDesconocido: return m::informe::kOcupacionDocenteDesconocido.data();
        case Categoria::AsignacionSinLineas: return m::informe::kAsignacionSinLineas.data();
        case Categoria::TutorNoEncontrado: return m::informe::kTutorNoEncontrado.data();
        case Categoria::GrupoSinCurso: return m::informe::kGrupoSinCurso.data();
        case Categoria::CursoOmitido: return m::informe::kCursoOmitido.data();
        case Categoria::ContenidoSinCodigo: return m::informe::kContenidoSinCodigo.data();
        case Categoria::NivelBorrado: return m::informe::kNivelBorrado.data();
        case Categoria::CodigoRenumerado: return m::informe::kCodigoRenumerado.data();
        case Categoria::OcupacionNombreRepetido: return m::informe::kOcupacionNombreRepetido.data();
        case Categoria::GrupoQuitado: return m::informe::kGrupoQuitado.data();
        case Categoria::DocenteQuitado: return m::informe::kDocenteQuitado.data();
        case Categoria::DocumentoRepetido: return m::informe::kDocumentoRepetido.data();
        case Categoria::SolucionGrupoDesconocido: return m::informe::kSolucionGrupoDesconocido.data();
        case Categoria::SolucionAsignaturaDesconocida: return m::informe::kSolucionAsignaturaDesconocida.data();
        case Categoria::SolucionDocenteDesconocido: return m::informe::kSolucionDocenteDesconocido.data();
        case Categoria::SolucionAulaDesconocida: return m::informe::kSolucionAulaDesconocida.data();
        case Categoria::SolucionSesionDesconocida: return m::informe::kSolucionSesionDesconocida.data();
        case Categoria::SolucionSinDiaHora: return m::informe::kSolucionSinDiaHora.data();
        case Categoria::SolucionDiaFueraDeSemana: return m::informe::kSolucionDiaFueraDeSemana.data();
        case Categoria::TemporalBorrado: return m::informe::kTemporalBorrado.data();
        case Categoria::CodigoConservado: return m::informe::kCodigoConservado.data();
        case Categoria::CodigoNuevo: return m::informe::kCodigoNuevo.data();
        case Categoria::CodigoNoConservado: return m::informe::kCodigoNoConservado.data();
        case Categoria::CodigoReservado: return m::informe::kCodigoReservado.data();
        case Categoria::CodigoLiberado: return m::informe::kCodigoLiberado.data();
        case Categoria::TablaCodigosApartada: return m::informe::kTablaCodigosApartada.data();
    }
    // Reached only by a value outside the enumerators, such as one cast from an int.
    return "";
}

const std::vector<Categoria>& TodasCategorias() {
    // Built once, on the first call.
    static const std::vector<Categoria> todas = [] {
        std::vector<Categoria> v;
        // Covers the values 0 to TablaCodigosApartada, so it holds every category only while that
        // one stays last and the enumerators keep their default numbering.
        for (int c = 0; c <= int(Categoria::TablaCodigosApartada); ++c) v.push_back(Categoria(c));
        return v;
    }();
    return todas;
}

void Informe::Anotar(Categoria c, std::string elemento, std::string consecuencia) {
    // Makes no entry in contados_: a later Contar with the same category and element starts a
    // separate notice.
    avisos_.push_back({c, std::move(elemento), std::move(consecuencia), 1});
}

void Informe::Contar(Categoria c, const std::string& elemento, const std::string& consecuencia) {
    // The index is taken before the push, so it is the one the new notice gets; three calls for
    // template "T1" leave one notice with amount 3.
    auto [it, nuevo] = contados_.try_emplace({c, elemento}, avisos_.size());
    if (nuevo) avisos_.push_back({c, elemento, consecuencia, 1});
    else ++avisos_[it->second].cantidad;
}

long Informe::Total(Categoria c) const {
    long n = 0;
    // Adds the amounts, not the notices: a counted notice of amount 3 adds 3.
    for (const Aviso& a : avisos_)
        if (a.categoria == c) n += a.cantidad;
    return n;
}

bool EsAviso(Categoria c) {
    return c != Categoria::CodigoConservado && c != Categoria::CodigoNuevo && c != Categoria::CodigoReservado &&
           c != Categoria::CodigoLiberado;
}

std::vector<std::pair<std::string, long>> Informe::Resumen() const {
    // Keyed by the int value, so the map yields the categories in enumeration order, whatever
    // order they were noted in.
    std::map<int, long> n;
    for (const Aviso& a : avisos_) n[int(a.categoria)] += a.cantidad;
    std::vector<std::pair<std::string, long>> r;
    for (const auto& [c, total] : n) r.emplace_back(TituloCategoria(Categoria(c)), total);
    return r;
}

std::vector<std::pair<std::string, long>> Informe::Resumen(bool avisos) const {
    std::map<int, long> n;
    for (const Aviso& a : avisos_)
        if (EsAviso(a.categoria) == avisos) n[int(a.categoria)] += a.cantidad;
    std::vector<std::pair<std::string, long>> r;
    for (const auto& [c, total] : n) r.emplace_back(TituloCategoria(Categoria(c)), total);
    return r;
}

void Informe::GuardarCsv(const std::string& ruta) const {
    // UTF-8 with its byte order mark, so that spreadsheets read the accents.
    std::string texto = "\xEF\xBB\xBF" + std::string(m::informe::kCabeceraCsv) + "\r\n";
    // Each field passes through CampoCsv, so a ';' or a quote inside an element cannot shift the
    // columns.
    for (const Aviso& a : avisos_)
        texto += CampoCsv(TituloCategoria(a.categoria)) + ';' + CampoCsv(a.elemento) + ';' + CampoCsv(a.consecuencia) +
                 ';' + std::to_string(a.cantidad) + "\r\n";
    // The whole text is built in memory first and handed over in a single write.
    EscrituraAtomica archivo(ruta);
    archivo.Escribir(texto.data(), texto.size());
    archivo.Terminar();
}

std::string RutaInforme(const std::string& rutaCentro, const std::string& sentido) {
    std::string nombre = NombreDe(rutaCentro);
    const size_t punto = nombre.rfind('.');
    // punto > 0 keeps a name whose only dot is its first character, such as ".xml", whole;
    // "centro.v2.xml" loses only ".xml" and becomes "centro.v2".
    if (punto != std::string::npos && punto > 0) nombre.erase(punto);
    return CarpetaDe(rutaCentro) + nombre + "_informe_" + sentido + ".csv";
}

std::string TextoResumen(const Informe& informe) {
    const auto avisos = informe.Resumen(true);
    // The no-notice line depends on the notices alone: a report that holds only code categories
    // still starts with it.
    std::string texto = avisos.empty() ? std::string(m::informe::kSinAvisos) + "\n" : std::string();
    for (const auto& [titulo, total] : avisos) texto += titulo + ": " + std::to_string(total) + "\n";
    // The code categories follow the notices, each on its own line.
    for (const auto& [titulo, total] : informe.Resumen(false)) texto += titulo + ": " + std::to_string(total) + "\n";
    return texto;
}

}  // namespace ph
