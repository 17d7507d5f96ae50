#pragma once
// The review window's tables as Qt models over the review's own data: its findings, the
// rows of changes per teacher and per group, and the changes of one such row. The models
// read the ph::revision::Revision the window holds; they copy nothing and never change it.
// Their columns of an entry's fields are the core's table of fields (revision/campos.h),
// the same columns the HTML page and the CSV files show.
#include "revision/revision.h"

#include <QAbstractTableModel>
#include <QSortFilterProxyModel>

#include <cstddef>
#include <vector>

// The role whose value is the place in the review's list of the item a row shows.
inline constexpr int kRolIndice = Qt::UserRole;

// The findings, in the review's order: severity, the sentence, then the entry's fields.
class ModeloHallazgos : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int kColumnaGravedad = 0;
    static constexpr int kColumnaDetalle = 1;
    static constexpr int kPrimerCampo = 2;

    ModeloHallazgos(const std::vector<ph::revision::Hallazgo>& hallazgos, QObject* padre);

    int rowCount(const QModelIndex& padre = {}) const override;
    int columnCount(const QModelIndex& padre = {}) const override;
    QVariant data(const QModelIndex& indice, int rol = Qt::DisplayRole) const override;
    QVariant headerData(int seccion, Qt::Orientation orientacion, int rol = Qt::DisplayRole) const override;

private:
    const std::vector<ph::revision::Hallazgo>& hallazgos_;
};

// The findings that the window shows: all, or only the errors; sortable by any column.
class FiltroHallazgos : public QSortFilterProxyModel {
    Q_OBJECT
public:
    FiltroHallazgos(const std::vector<ph::revision::Hallazgo>& hallazgos, QObject* padre);
    void SoloErrores(bool solo);

protected:
    bool filterAcceptsRow(int fila, const QModelIndex& padre) const override;

private:
    const std::vector<ph::revision::Hallazgo>& hallazgos_;
    bool soloErrores_ = false;
};

// The rows of changes: every teacher's (cambiosPorDocente), then every group's
// (cambiosPorGrupo), with their counts.
class ModeloCambiosPor : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ModeloCambiosPor(const ph::revision::Revision& r, QObject* padre);

    int rowCount(const QModelIndex& padre = {}) const override;
    int columnCount(const QModelIndex& padre = {}) const override;
    QVariant data(const QModelIndex& indice, int rol = Qt::DisplayRole) const override;
    QVariant headerData(int seccion, Qt::Orientation orientacion, int rol = Qt::DisplayRole) const override;

    // The teacher's or group's changes a row shows (null for no row).
    const ph::revision::CambiosDe* CambiosDeFila(int fila) const;

private:
    struct Fila {
        ph::revision::TipoHorario tipo;
        const ph::revision::CambiosDe* de;
    };
    std::vector<Fila> filas_;
};

// The changes of one teacher or group: the kind of change and of entry, then the entry's
// fields.
class ModeloCambios : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int kPrimerCampo = 2;

    ModeloCambios(const std::vector<ph::revision::Cambio>& cambios, QObject* padre);
    // Shows the changes of that row (null: none).
    void Mostrar(const ph::revision::CambiosDe* de);

    int rowCount(const QModelIndex& padre = {}) const override;
    int columnCount(const QModelIndex& padre = {}) const override;
    QVariant data(const QModelIndex& indice, int rol = Qt::DisplayRole) const override;
    QVariant headerData(int seccion, Qt::Orientation orientacion, int rol = Qt::DisplayRole) const override;

private:
    const std::vector<ph::revision::Cambio>& cambios_;
    std::vector<std::size_t> filas_;  // places in cambios_, in the row's order
};
