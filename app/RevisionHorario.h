#pragma once
// The review window: what the core's review of a schedule file found, in three tabs
// ("Problemas", "Cambios", "Horarios"), with buttons that save the review as HTML or open it
// in the system's browser. It only shows a ph::revision::Revision; the review itself runs
// in the core, and the tables of findings and changes are models over it
// (ModelosRevision.h). Ctrl+Tab and Ctrl+PageDown go to the next tab, Ctrl+Shift+Tab and
// Ctrl+PageUp to the previous one, wherever the focus is, as in a Windows property sheet.
#include "revision/revision.h"

#include <QDialog>
#include <QString>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTabWidget;
class QTableView;
class QTableWidget;
class QTextBrowser;
class FiltroHallazgos;
class ModeloCambios;
class ModeloCambiosPor;
class ModeloHallazgos;
class PanelDegradado;

// Hands an HTML file to the system's browser; false when none took it. Tests replace it,
// so that no browser is started.
using AbridorNavegador = std::function<bool(const QString& rutaHtml)>;
void PonerAbridorNavegador(AbridorNavegador abridor);  // empty: back to the system's browser

class TRevisionHorario : public QDialog {
    Q_OBJECT
public:
    // rutaHorarios: the schedule file reviewed; "Guardar…" offers its name with
    // "_revision.html" beside it.
    TRevisionHorario(ph::revision::Revision revision, const QString& rutaHorarios, QWidget* owner);

    const ph::revision::Revision& Revision() const { return r_; }

    PanelDegradado* Draw3D1;
    QLabel* LabelTitulo;
    QLabel* LabelResumen;
    QTabWidget* Pestanas;
    // "Problemas"
    QListWidget* ListaClases;
    QCheckBox* CheckSoloErrores;
    QTableView* TablaHallazgos;
    QTextBrowser* TextoExplicacion;
    // "Cambios"
    QTableView* TablaCambiosPor;
    QTableView* TablaCambios;
    // "Horarios"
    QComboBox* ComboTipoHorario;
    QListWidget* ListaHorarios;
    QLabel* LabelHorario;
    QTableWidget* TablaHorario;
    QLabel* LabelEstadistica;
    // Buttons
    QPushButton* BGuardar;
    QPushButton* BNavegador;
    QPushButton* BCerrar;

    ModeloHallazgos* ModeloDeHallazgos;
    FiltroHallazgos* FiltroDeHallazgos;
    ModeloCambiosPor* ModeloDeCambiosPor;
    ModeloCambios* ModeloDeCambios;

    // The finding a row of TablaHallazgos shows (an index into Revision().hallazgos), -1
    // for none; rows keep their finding when the table is sorted or filtered.
    int HallazgoDeFila(int fila) const;

    void CheckSoloErroresClick();
    void TablaHallazgosChange();
    void TablaCambiosPorChange();
    void ComboTipoHorarioChange();
    void ListaHorariosChange();
    void BGuardarClick();
    void BNavegadorClick();

private:
    QWidget* CrearProblemas();
    QWidget* CrearCambios();
    QWidget* CrearHorarios();
    void AtajosDePestanas();
    void LlenarHallazgos();
    void MostrarHorario(int indice);  // index into Revision().horarios; -1 clears

    ph::revision::Revision r_;
    QString rutaHorarios_;
};
