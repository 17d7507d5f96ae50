/*
 * Implements the review window's three table models and its findings filter as read-only views
 * that keep references and pointers into the review's vectors. ModeloHallazgos and ModeloCambios
 * share one column layout: two fixed columns, then one column per entry field from the core's
 * table of fields, so subtracting kPrimerCampo turns a model column into a field index.
 * FiltroHallazgos sits over the findings model and reads severity from the same vector by source
 * row. ModeloCambiosPor lists teacher rows, then group rows. A selected row's CambiosDe, from
 * CambiosDeFila, goes to ModeloCambios::Mostrar, which rebuilds its list of places in the changes
 * vector.
 */
#include "ModelosRevision.h"

#include "Mensajes.h"

#include "revision/campos.h"
#include "revision/etiquetas.h"
#include "revision/mensajes.h"

#include <QApplication>
#include <QIcon>
#include <QStyle>

namespace msj = ph::mensajes::escritorio;
namespace pagina = ph::mensajes::revision::pagina;
namespace rv = ph::revision;

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Guards every data call. The row must lie in [0, filas) and the column in [0, columnas), so an
// invalid or out-of-range index gives an empty QVariant instead of a read past the vector; with 3
// rows, row 3 is rejected.
bool FilaValida(const QModelIndex& i, std::size_t filas, int columnas) {
    return i.isValid() && i.row() >= 0 && std::size_t(i.row()) < filas && i.column() >= 0 && i.column() < columnas;
}

// The title of a column of an entry's field, from the core's table of fields.
QVariant TituloCampo(int columna) { return msj::Texto(rv::ColumnasCampos()[std::size_t(columna)].titulo); }

// Reads the member that the core's table points to for this field index. Callers pass a field
// index, not a model column, after subtracting kPrimerCampo; the table is indexed without a check.
QVariant ValorCampo(const rv::CamposEntrada& campos, int columna) {
    return Q(campos.*rv::ColumnasCampos()[std::size_t(columna)].campo);
}

// Kept as int so it adds to kPrimerCampo in columnCount without mixing signed and unsigned types.
constexpr int kCampos = int(rv::kNumCampos);

}  // namespace

// --- Findings --------------------------------------------------------------------------

ModeloHallazgos::ModeloHallazgos(const std::vector<rv::Hallazgo>& hallazgos, QObject* padre)
    : QAbstractTableModel(padre), hallazgos_(hallazgos) {}

// The model is flat: only the root parent has rows, and any valid parent reports none.
int ModeloHallazgos::rowCount(const QModelIndex& padre) const { return padre.isValid() ? 0 : int(hallazgos_.size()); }

int ModeloHallazgos::columnCount(const QModelIndex& padre) const {
    // Two fixed columns, severity and sentence, then one per field: with kPrimerCampo 2, column 2
    // shows field 0.
    return padre.isValid() ? 0 : kPrimerCampo + kCampos;
}

// A row's number is the finding's place in hallazgos_.
QVariant ModeloHallazgos::data(const QModelIndex& indice, int rol) const {
    if (!FilaValida(indice, hallazgos_.size(), columnCount())) return {};
    const rv::Hallazgo& h = hallazgos_[std::size_t(indice.row())];
    const rv::Gravedad g = rv::GravedadDe(h.clase);
    const int c = indice.column();
    // Answers on any column, so the window can get back to the finding from a sorted or filtered
    // proxy row after mapping it to the source.
    if (rol == kRolIndice) return indice.row();
    // Only the severity column carries an icon: the critical icon for errors, the warning icon for
    // every other severity.
    if (rol == Qt::DecorationRole && c == kColumnaGravedad)
        return QApplication::style()->standardIcon(g == rv::Gravedad::Error ? QStyle::SP_MessageBoxCritical
                                                                            : QStyle::SP_MessageBoxWarning);
    // The sentence column repeats its own text as its tooltip.
    if (rol == Qt::ToolTipRole && c == kColumnaDetalle) return Q(h.detalle);
    if (rol != Qt::DisplayRole) return {};
    if (c == kColumnaGravedad)
        return msj::Texto(g == rv::Gravedad::Error ? msj::ventana::kError : msj::ventana::kAviso);
    if (c == kColumnaDetalle) return Q(h.detalle);
    // Every other column is a field: for example, column 5 shows field 3.
    return ValorCampo(h, c - kPrimerCampo);
}

QVariant ModeloHallazgos::headerData(int seccion, Qt::Orientation orientacion, int rol) const {
    // Only horizontal display headers exist; any section outside the columns gets an empty value.
    if (orientacion != Qt::Horizontal || rol != Qt::DisplayRole || seccion < 0 || seccion >= columnCount()) return {};
    if (seccion == kColumnaGravedad) return msj::Texto(msj::ventana::kColumnaGravedad);
    if (seccion == kColumnaDetalle) return msj::Texto(msj::ventana::kColumnaProblema);
    return TituloCampo(seccion - kPrimerCampo);
}

FiltroHallazgos::FiltroHallazgos(const std::vector<rv::Hallazgo>& hallazgos, QObject* padre)
    : QSortFilterProxyModel(padre), hallazgos_(hallazgos) {}

void FiltroHallazgos::SoloErrores(bool solo) {
    // Setting the same value returns early, so no refilter runs.
    if (solo == soloErrores_) return;
    soloErrores_ = solo;
    // Re-runs filterAcceptsRow over the source rows.
    invalidateRowsFilter();
}

bool FiltroHallazgos::filterAcceptsRow(int fila, const QModelIndex& padre) const {
    // Reads the vector directly by source row. This holds because the source model's row fila is
    // hallazgos_[fila] in the same order.
    if (padre.isValid() || fila < 0 || std::size_t(fila) >= hallazgos_.size()) return false;
    return !soloErrores_ || rv::GravedadDe(hallazgos_[std::size_t(fila)].clase) == rv::Gravedad::Error;
}

// --- Rows of changes -------------------------------------------------------------------

namespace {

// Column indices, with kColumnasCambiosPor as their count; columns from kAltas on are the numeric
// ones.
enum ColumnaCambiosPor { kTipo, kCodigo, kNombre, kAltas, kBajas, kSinCambio, kColumnasCambiosPor };

}  // namespace

// Rows point into r's two vectors, so r must outlive the model and those vectors must not
// reallocate. With 4 teachers and 2 groups, row 4 is the first group.
ModeloCambiosPor::ModeloCambiosPor(const rv::Revision& r, QObject* padre) : QAbstractTableModel(padre) {
    for (const rv::CambiosDe& d : r.cambiosPorDocente) filas_.push_back({rv::TipoHorario::Docente, &d});
    for (const rv::CambiosDe& d : r.cambiosPorGrupo) filas_.push_back({rv::TipoHorario::Grupo, &d});
}

int ModeloCambiosPor::rowCount(const QModelIndex& padre) const { return padre.isValid() ? 0 : int(filas_.size()); }

int ModeloCambiosPor::columnCount(const QModelIndex& padre) const { return padre.isValid() ? 0 : kColumnasCambiosPor; }

const rv::CambiosDe* ModeloCambiosPor::CambiosDeFila(int fila) const {
    // Out of range, including -1 when nothing is selected, gives null, and Mostrar accepts null.
    return fila >= 0 && std::size_t(fila) < filas_.size() ? filas_[std::size_t(fila)].de : nullptr;
}

QVariant ModeloCambiosPor::data(const QModelIndex& indice, int rol) const {
    if (!FilaValida(indice, filas_.size(), columnCount())) return {};
    const Fila& f = filas_[std::size_t(indice.row())];
    if (rol == kRolIndice) return indice.row();
    // The count columns, altas, bajas and sinCambio, are right-aligned.
    if (rol == Qt::TextAlignmentRole && indice.column() >= kAltas)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    if (rol != Qt::DisplayRole) return {};
    switch (indice.column()) {
        case kTipo:
            return msj::Texto(f.tipo == rv::TipoHorario::Docente ? pagina::kColumnaDocente : pagina::kColumnaGrupo);
        case kCodigo: return Q(f.de->clave);
        case kNombre: return Q(rv::NombreDeFila(*f.de, f.tipo));
        case kAltas: return qulonglong(f.de->altas);
        case kBajas: return qulonglong(f.de->bajas);
        case kSinCambio: return qulonglong(f.de->sinCambio);
    }
    return {};
}

QVariant ModeloCambiosPor::headerData(int seccion, Qt::Orientation orientacion, int rol) const {
    if (orientacion != Qt::Horizontal || rol != Qt::DisplayRole) return {};
    switch (seccion) {
        case kTipo: return msj::Texto(pagina::kColumnaTipo);
        case kCodigo: return msj::Texto(msj::ventana::kColumnaCodigo);
        case kNombre: return msj::Texto(pagina::kColumnaNombre);
        case kAltas: return msj::Texto(pagina::kColumnaAltas);
        case kBajas: return msj::Texto(pagina::kColumnaBajas);
        case kSinCambio: return msj::Texto(pagina::kColumnaSinCambio);
    }
    return {};
}

// --- The changes of one row ------------------------------------------------------------

ModeloCambios::ModeloCambios(const std::vector<rv::Cambio>& cambios, QObject* padre)
    : QAbstractTableModel(padre), cambios_(cambios) {}

void ModeloCambios::Mostrar(const rv::CambiosDe* de) {
    // The reset brackets the rebuild so views drop their old rows. Places outside cambios_ are
    // left out, so data can index cambios_ unchecked.
    beginResetModel();
    filas_.clear();
    if (de)
        for (const std::size_t i : de->cambios)
            if (i < cambios_.size()) filas_.push_back(i);
    endResetModel();
}

int ModeloCambios::rowCount(const QModelIndex& padre) const { return padre.isValid() ? 0 : int(filas_.size()); }

int ModeloCambios::columnCount(const QModelIndex& padre) const { return padre.isValid() ? 0 : kPrimerCampo + kCampos; }

QVariant ModeloCambios::data(const QModelIndex& indice, int rol) const {
    if (!FilaValida(indice, filas_.size(), columnCount())) return {};
    const std::size_t i = filas_[std::size_t(indice.row())];
    const rv::Cambio& c = cambios_[i];
    // Gives the place in cambios_, not the view row.
    if (rol == kRolIndice) return qulonglong(i);
    if (rol != Qt::DisplayRole) return {};
    switch (indice.column()) {
        // Column 0 is alta or baja; column 1 is a group or an occupation entry.
        case 0: return msj::Texto(c.alta ? pagina::kAlta : pagina::kBaja);
        case 1: return msj::Texto(c.tipo == rv::TipoEntrada::Grupo ? pagina::kTipoGrupo : pagina::kTipoOcupacion);
        default: return ValorCampo(c, indice.column() - kPrimerCampo);
    }
}

QVariant ModeloCambios::headerData(int seccion, Qt::Orientation orientacion, int rol) const {
    if (orientacion != Qt::Horizontal || rol != Qt::DisplayRole || seccion < 0 || seccion >= columnCount()) return {};
    if (seccion == 0) return msj::Texto(pagina::kColumnaCambio);
    if (seccion == 1) return msj::Texto(pagina::kColumnaTipo);
    return TituloCampo(seccion - kPrimerCampo);
}
