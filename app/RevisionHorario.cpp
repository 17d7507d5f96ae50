/*
 * Builds and drives the review window over one ph::revision::Revision, which the dialog owns in r_
 * and which every tab and button reads. The constructor lays out a heading with counts from
 * rv::Resumir, three tabs and three buttons, and only after all widgets and models exist does it
 * fill the tables and pick first rows. Lists and tables store indices into r_.hallazgos and
 * r_.horarios in their item data, so sorting, filtering or a subset of schedules never loses which
 * entry a row shows. Both buttons write the same HTML through rv::GuardarHtml: one to a path the
 * person chooses, the other to a temporary file handed to a browser.
 */
#include "RevisionHorario.h"

#include "Ayuda.h"
#include "Estilo.h"
#include "Mensajes.h"
#include "Modal.h"
#include "ModelosRevision.h"
#include "PanelDegradado.h"

#include "revision/etiquetas.h"
#include "revision/mensajes.h"
#include "revision/resumen.h"
#include "revision/salida_comun.h"
#include "revision/salida_html.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>
#include <utility>

namespace msj = ph::mensajes::escritorio;
namespace txt = ph::mensajes::escritorio::ventana;
namespace pagina = ph::mensajes::revision::pagina;
namespace rv = ph::revision;

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// A function-local static, so one opener exists per process; while it stays empty, BNavegadorClick
// falls back to QDesktopServices.
AbridorNavegador& AbridorElegido() {
    static AbridorNavegador abridor;
    return abridor;
}

// The background of timetable cells that carry a finding.
const QColor kFondoHallazgo{0xFF, 0xD8, 0xD0};

// The day's full name, as the review's page writes it.
QString NombreDia(const std::string& letra) { return Q(rv::NombreDia(letra)); }

// Only Gravedad::Error gets the critical icon; every other severity gets the warning icon.
QIcon IconoGravedad(rv::Gravedad g) {
    return QApplication::style()->standardIcon(g == rv::Gravedad::Error ? QStyle::SP_MessageBoxCritical
                                                                        : QStyle::SP_MessageBoxWarning);
}

// A table over a model that shows rows whole, one selected row at a time, never edited.
QTableView* Tabla(const char* nombre, QAbstractItemModel* modelo, QWidget* padre) {
    auto* t = new QTableView(padre);
    t->setObjectName(nombre);
    t->setModel(modelo);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->verticalHeader()->hide();
    t->setWordWrap(false);
    return t;
}

// Selectable and enabled but without Qt::ItemIsEditable, so a timetable cell can be chosen but
// never edited.
QTableWidgetItem* Celda(const QString& texto) {
    auto* item = new QTableWidgetItem(texto);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return item;
}

// The row chosen in a table, in its model; -1 for none.
int FilaElegida(const QTableView* t) {
    // With SelectRows and SingleSelection at most one whole row is selected, so the first entry is
    // the only one.
    const QModelIndexList filas = t->selectionModel()->selectedRows();
    return filas.isEmpty() ? -1 : filas.first().row();
}

QPushButton* Boton(const QString& texto, const char* nombre, QWidget* padre) {
    auto* b = new QPushButton(texto, padre);
    b->setObjectName(nombre);
    b->setAutoDefault(true);  // Return and Enter press the focused button
    return b;
}

// "Docente desconocido (error): 2", one line per class found.
QString LineaClase(rv::ClaseHallazgo c, std::size_t n) {
    return msj::Relleno(txt::kLineaClase,
                        {rv::TituloClase(c), rv::NombreGravedad(rv::GravedadDe(c)), std::to_string(n)});
}

}  // namespace

void PonerAbridorNavegador(AbridorNavegador abridor) { AbridorElegido() = std::move(abridor); }

TRevisionHorario::TRevisionHorario(rv::Revision revision, const QString& rutaHorarios, QWidget* owner)
    : QDialog(owner), r_(std::move(revision)), rutaHorarios_(rutaHorarios) {
    setObjectName("RevisionHorario");
    setWindowTitle(msj::Texto(txt::kTitulo));
    // CustomizeWindowHint drops Qt's default buttons, so only the listed ones appear: title,
    // maximize and close, with no minimize.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFont(FuenteBase());
    resize(900, 620);
    setMinimumSize(640, 420);
    PonerContextoAyuda(this, IDH_REVISION);

    auto* principal = new QVBoxLayout(this);
    principal->setContentsMargins(0, 0, 0, 8);

    // The heading, on the gradient of the other dialogs.
    Draw3D1 = new PanelDegradado({colores::kCieloAzul, Qt::white, colores::kTituloInactivo}, this);
    Draw3D1->setObjectName("Draw3D1");
    auto* cabecera = new QVBoxLayout(Draw3D1);
    cabecera->setContentsMargins(8, 6, 8, 6);
    LabelTitulo = new QLabel(msj::Texto(txt::kCabecera), Draw3D1);
    LabelTitulo->setObjectName("LabelTitulo");
    LabelTitulo->setFont(FuenteArialNegrita(16));
    cabecera->addWidget(LabelTitulo);
    // The counts colour the summary: red when there is at least one error, blue otherwise.
    const rv::Resumen s = rv::Resumir(r_);
    LabelResumen = new QLabel(msj::Relleno(txt::kResumen, {rv::CentroEnLinea(r_), r_.curso, rv::PlantillasEnLinea(r_),
                                                           std::to_string(s.errores), std::to_string(s.avisos),
                                                           std::to_string(s.altas), std::to_string(s.bajas)}),
                              Draw3D1);
    LabelResumen->setObjectName("LabelResumen");
    LabelResumen->setFont(FuenteNegrita());
    PonerColorTexto(LabelResumen, s.errores > 0 ? colores::kRojo : colores::kAzul);
    cabecera->addWidget(LabelResumen);
    principal->addWidget(Draw3D1);

    Pestanas = new QTabWidget(this);
    Pestanas->setObjectName("Pestanas");
    Pestanas->addTab(CrearProblemas(), msj::Texto(txt::kPestanaProblemas));
    Pestanas->addTab(CrearCambios(), msj::Texto(txt::kPestanaCambios));
    Pestanas->addTab(CrearHorarios(), msj::Texto(txt::kPestanaHorarios));
    auto* centro = new QHBoxLayout;
    centro->setContentsMargins(8, 0, 8, 0);
    centro->addWidget(Pestanas);
    // Stretch 1 gives the tabs all the height the heading and buttons leave.
    principal->addLayout(centro, 1);

    auto* botones = new QHBoxLayout;
    botones->setContentsMargins(8, 0, 8, 0);
    BGuardar = Boton(msj::Texto(txt::kGuardar), "BGuardar", this);
    BNavegador = Boton(msj::Texto(txt::kNavegador), "BNavegador", this);
    BCerrar = Boton(msj::Texto(txt::kCerrar), "BCerrar", this);
    BCerrar->setIcon(GlifoSalir());
    // Boton makes every button auto-default; this one is the default as well, so Return closes the
    // dialog unless another button has the focus.
    BCerrar->setDefault(true);
    botones->addWidget(BGuardar);
    botones->addWidget(BNavegador);
    botones->addStretch(1);
    botones->addWidget(BCerrar);
    principal->addLayout(botones);

    connect(BGuardar, &QPushButton::clicked, this, [this] { BGuardarClick(); });
    connect(BNavegador, &QPushButton::clicked, this, [this] { BNavegadorClick(); });
    connect(BCerrar, &QPushButton::clicked, this, &QDialog::accept);

    // These calls must follow all three Crear functions, since they use the widgets and models
    // those create. No selection or combo signal has fired yet, so each list and table is filled
    // explicitly here: the first finding, the lower changes table with no row chosen, and the
    // schedules of the combo's first kind.
    AtajosDePestanas();
    LlenarHallazgos();
    TablaCambiosPorChange();
    ComboTipoHorarioChange();
    Pestanas->setCurrentIndex(0);
    TablaHallazgos->setFocus();
    InstalarTeclaAyuda(this);
    CentrarEnPantalla(this);
}

// --- Tabs ----------------------------------------------------------------------------

void TRevisionHorario::AtajosDePestanas() {
    // As a Windows property sheet: from anywhere in the window, whatever widget has the
    // focus (a table takes Ctrl+Tab and Ctrl+PageDown for itself otherwise).
    auto pasar = [this](int paso) {
        // Adding n keeps the sum non-negative before the modulo: with 3 tabs, at tab 0 going back
        // gives (0 - 1 + 3) % 3 = 2, the last tab.
        const int n = Pestanas->count();
        if (n > 0) Pestanas->setCurrentIndex((Pestanas->currentIndex() + paso + n) % n);
    };
    // Shift+Tab can arrive as Key_Backtab, so both forms are bound for going back.
    const std::pair<QKeySequence, int> atajos[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_Tab), 1},
        {QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), -1},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), -1},
        {QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1},
    };
    for (const auto& [teclas, paso] : atajos) {
        auto* atajo = new QShortcut(teclas, this);
        // WindowShortcut fires whichever widget of this window has the focus, ahead of the table's
        // own handling of these keys.
        atajo->setContext(Qt::WindowShortcut);
        // The init-capture copies the step, since a structured binding cannot be captured directly
        // before C++20.
        connect(atajo, &QShortcut::activated, this, [pasar, paso = paso] { pasar(paso); });
    }
}

// --- Problemas -----------------------------------------------------------------------

QWidget* TRevisionHorario::CrearProblemas() {
    auto* hoja = new QWidget;
    auto* caja = new QVBoxLayout(hoja);

    const rv::Resumen resumen = rv::Resumir(r_);
    ListaClases = new QListWidget(hoja);
    ListaClases->setObjectName("ListaClases");
    ListaClases->setFont(FuenteNegrita());
    // Classes without findings are skipped; each line keeps its class as an int in Qt::UserRole.
    for (rv::ClaseHallazgo c : rv::TodasClases()) {
        const std::size_t n = resumen.Cuantos(c);
        if (n == 0) continue;
        auto* item = new QListWidgetItem(IconoGravedad(rv::GravedadDe(c)), LineaClase(c, n), ListaClases);
        item->setData(Qt::UserRole, int(c));
    }
    // When no class has findings, one plain line with no data says so, so the list always has at
    // least one row.
    if (ListaClases->count() == 0) new QListWidgetItem(msj::Texto(txt::kNingunProblema), ListaClases);
    // As tall as its lines, up to six.
    const int filas = std::min(ListaClases->count(), 6);
    // Height is the shown rows times the first row's height, plus the frame on both sides and 2
    // px: 3 classes at 18 px with a 1 px frame give 3*18 + 2 + 2 = 58.
    ListaClases->setFixedHeight(filas * ListaClases->sizeHintForRow(0) + 2 * ListaClases->frameWidth() + 2);
    caja->addWidget(ListaClases);

    CheckSoloErrores = new QCheckBox(msj::Texto(txt::kSoloErrores), hoja);
    CheckSoloErrores->setObjectName("CheckSoloErrores");
    caja->addWidget(CheckSoloErrores);

    // The table shows the filter's rows, not the model's, so a row number must go through
    // HallazgoDeFila to reach a finding.
    ModeloDeHallazgos = new ModeloHallazgos(r_.hallazgos, this);
    FiltroDeHallazgos = new FiltroHallazgos(r_.hallazgos, this);
    FiltroDeHallazgos->setSourceModel(ModeloDeHallazgos);
    TablaHallazgos = Tabla("TablaHallazgos", FiltroDeHallazgos, hoja);
    TextoExplicacion = new QTextBrowser(hoja);
    TextoExplicacion->setObjectName("TextoExplicacion");
    auto* division = new QSplitter(Qt::Vertical, hoja);
    division->addWidget(TablaHallazgos);
    division->addWidget(TextoExplicacion);
    // The findings table gets three parts of the height for each one part the explanation gets.
    division->setStretchFactor(0, 3);
    division->setStretchFactor(1, 1);
    caja->addWidget(division, 1);

    connect(CheckSoloErrores, &QCheckBox::toggled, this, [this] { CheckSoloErroresClick(); });
    // The selection model exists only after Tabla has set the model, so this connection must
    // follow Tabla.
    connect(TablaHallazgos->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { TablaHallazgosChange(); });
    return hoja;
}

void TRevisionHorario::LlenarHallazgos() {
    // In the review's order until a column's title is clicked.
    TablaHallazgos->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    TablaHallazgos->setSortingEnabled(true);
    TablaHallazgos->resizeColumnsToContents();
    // The detail column fits its text but stops at 420 px; the last column then takes any width
    // left.
    TablaHallazgos->setColumnWidth(ModeloHallazgos::kColumnaDetalle,
                                   std::min(TablaHallazgos->columnWidth(ModeloHallazgos::kColumnaDetalle), 420));
    TablaHallazgos->horizontalHeader()->setStretchLastSection(true);
    // Selecting row 0 already fires selectionChanged; the explicit call also covers an empty
    // table, where it shows the "choose a problem" text.
    if (FiltroDeHallazgos->rowCount() > 0) TablaHallazgos->selectRow(0);
    TablaHallazgosChange();
}

int TRevisionHorario::HallazgoDeFila(int fila) const {
    // Reads the finding's index from column 0 of the filtered row; an out-of-range row gives an
    // invalid QVariant and so -1.
    const QVariant i = FiltroDeHallazgos->index(fila, 0).data(kRolIndice);
    return i.isValid() ? i.toInt() : -1;
}

void TRevisionHorario::CheckSoloErroresClick() {
    // The chosen finding stays chosen if it is still shown; a hidden one is no longer the
    // one explained.
    const int fila = FilaElegida(TablaHallazgos);
    // The finding's index, not the row, is kept, because the filter renumbers rows.
    const int elegido = fila < 0 ? -1 : HallazgoDeFila(fila);
    FiltroDeHallazgos->SoloErrores(CheckSoloErrores->isChecked());
    TablaHallazgos->clearSelection();
    // Reselects the row that still shows the remembered finding; if the filter hid it, or none was
    // chosen, the table stays without a selection.
    for (int f = 0; elegido >= 0 && f < FiltroDeHallazgos->rowCount(); ++f)
        if (HallazgoDeFila(f) == elegido) TablaHallazgos->selectRow(f);
    TablaHallazgosChange();
}

void TRevisionHorario::TablaHallazgosChange() {
    const int fila = FilaElegida(TablaHallazgos);
    const int i = fila < 0 ? -1 : HallazgoDeFila(fila);
    if (i < 0) {
        TextoExplicacion->setHtml(QStringLiteral("<p>%1</p>").arg(msj::Texto(txt::kElijaProblema).toHtmlEscaped()));
        return;
    }
    // The class's title and name, then what it means and what to do, come from the explanation for
    // that class.
    const rv::Hallazgo& h = r_.hallazgos[std::size_t(i)];
    const rv::Explicacion e = rv::ExplicacionDe(h.clase);
    TextoExplicacion->setHtml(
        QStringLiteral("<p><b>%1</b> (%2)</p><p><b>%3</b> %4</p><p><b>%5</b> %6</p>")
            .arg(QString::fromUtf8(rv::TituloClase(h.clase)).toHtmlEscaped(),
                 QString::fromUtf8(rv::NombreClase(h.clase)), msj::Texto(txt::kQueSignifica).toHtmlEscaped(),
                 QString::fromUtf8(e.significado).toHtmlEscaped(), msj::Texto(txt::kQueHacer).toHtmlEscaped(),
                 QString::fromUtf8(e.queHacer).toHtmlEscaped()));
}

// --- Cambios -------------------------------------------------------------------------

QWidget* TRevisionHorario::CrearCambios() {
    auto* hoja = new QWidget;
    auto* caja = new QVBoxLayout(hoja);
    auto* titulo = new QLabel(msj::Texto(txt::kTituloCambios), hoja);
    titulo->setFont(FuenteNegrita());
    caja->addWidget(titulo);
    // The upper table lists over the whole revision; the lower one holds r_.cambios and shows only
    // the ones the upper row picks.
    ModeloDeCambiosPor = new ModeloCambiosPor(r_, this);
    ModeloDeCambios = new ModeloCambios(r_.cambios, this);
    TablaCambiosPor = Tabla("TablaCambiosPor", ModeloDeCambiosPor, hoja);
    TablaCambios = Tabla("TablaCambios", ModeloDeCambios, hoja);
    TablaCambiosPor->resizeColumnsToContents();
    auto* division = new QSplitter(Qt::Vertical, hoja);
    division->addWidget(TablaCambiosPor);
    division->addWidget(TablaCambios);
    caja->addWidget(division, 1);
    connect(TablaCambiosPor->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { TablaCambiosPorChange(); });
    return hoja;
}

void TRevisionHorario::TablaCambiosPorChange() {
    // The chosen row, or -1 with none, decides which changes the lower table shows; columns are
    // then resized to the new contents.
    ModeloDeCambios->Mostrar(ModeloDeCambiosPor->CambiosDeFila(FilaElegida(TablaCambiosPor)));
    TablaCambios->resizeColumnsToContents();
}

// --- Horarios ------------------------------------------------------------------------

QWidget* TRevisionHorario::CrearHorarios() {
    auto* hoja = new QWidget;
    auto* caja = new QHBoxLayout(hoja);
    auto* izquierda = new QVBoxLayout;
    ComboTipoHorario = new QComboBox(hoja);
    ComboTipoHorario->setObjectName("ComboTipoHorario");
    // Each entry carries its rv::TipoHorario as an int, read back in ComboTipoHorarioChange.
    ComboTipoHorario->addItem(msj::Texto(pagina::kGrupos), int(rv::TipoHorario::Grupo));
    ComboTipoHorario->addItem(msj::Texto(pagina::kDocentes), int(rv::TipoHorario::Docente));
    ComboTipoHorario->addItem(msj::Texto(pagina::kAulas), int(rv::TipoHorario::Aula));
    izquierda->addWidget(ComboTipoHorario);
    ListaHorarios = new QListWidget(hoja);
    ListaHorarios->setObjectName("ListaHorarios");
    izquierda->addWidget(ListaHorarios, 1);
    auto* lado = new QWidget(hoja);
    lado->setLayout(izquierda);
    lado->setFixedWidth(230);
    caja->addWidget(lado);

    auto* derecha = new QVBoxLayout;
    LabelHorario = new QLabel(hoja);
    LabelHorario->setObjectName("LabelHorario");
    LabelHorario->setFont(FuenteArialNegrita(13));
    derecha->addWidget(LabelHorario);
    TablaHorario = new QTableWidget(hoja);
    TablaHorario->setObjectName("TablaHorario");
    TablaHorario->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TablaHorario->setWordWrap(true);
    // Day columns share the width; rows grow to fit the multi-line session headers and cells.
    TablaHorario->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    TablaHorario->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    derecha->addWidget(TablaHorario, 1);
    LabelEstadistica = new QLabel(hoja);
    LabelEstadistica->setObjectName("LabelEstadistica");
    LabelEstadistica->setFont(FuenteNegrita());
    PonerColorTexto(LabelEstadistica, colores::kAzul);
    derecha->addWidget(LabelEstadistica);
    caja->addLayout(derecha, 1);

    connect(ComboTipoHorario, &QComboBox::currentIndexChanged, this, [this] { ComboTipoHorarioChange(); });
    connect(ListaHorarios, &QListWidget::currentRowChanged, this, [this] { ListaHorariosChange(); });
    return hoja;
}

void TRevisionHorario::ComboTipoHorarioChange() {
    const auto tipo = rv::TipoHorario(ComboTipoHorario->currentData().toInt());
    // With more than one template, the template's name is added to each title so schedules from
    // different templates can be told apart.
    const bool variasPlantillas = r_.plantillas.size() > 1;
    // Blocks currentRowChanged while the list is cleared and refilled, so the schedule is drawn
    // once, by the direct call at the end.
    const QSignalBlocker bloqueo(ListaHorarios);
    ListaHorarios->clear();
    for (std::size_t i = 0; i < r_.horarios.size(); ++i) {
        const rv::Horario& h = r_.horarios[i];
        if (h.tipo != tipo) continue;
        QString texto = Q(h.titulo);
        if (variasPlantillas) texto += QStringLiteral(" (%1)").arg(Q(h.plantilla));
        auto* item = new QListWidgetItem(texto, ListaHorarios);
        // Keeps the index into r_.horarios, since the list shows only the schedules of one kind.
        item->setData(Qt::UserRole, int(i));
    }
    if (ListaHorarios->count() > 0) ListaHorarios->setCurrentRow(0);
    ListaHorariosChange();
}

void TRevisionHorario::ListaHorariosChange() {
    const QListWidgetItem* item = ListaHorarios->currentItem();
    MostrarHorario(item ? item->data(Qt::UserRole).toInt() : -1);
}

void TRevisionHorario::MostrarHorario(int indice) {
    // Everything is emptied first, so an invalid index leaves a blank table and no statistics.
    TablaHorario->clear();
    TablaHorario->setRowCount(0);
    TablaHorario->setColumnCount(0);
    LabelEstadistica->clear();
    if (indice < 0 || std::size_t(indice) >= r_.horarios.size()) {
        LabelHorario->setText(msj::Texto(txt::kSinHorario));
        return;
    }
    const rv::Horario& h = r_.horarios[std::size_t(indice)];
    LabelHorario->setText(Q(h.titulo));

    QStringList dias;
    for (const std::string& d : h.dias) dias << NombreDia(d);
    QStringList sesiones;
    for (const rv::FilaSesion& s : h.sesiones) {
        // Each row header is the session's order, then its hours and its mark when they are not
        // empty, one per line: order "1" with hours and no mark gives two lines.
        QStringList lineas{Q(s.sesion_orden)};
        for (const std::string& t : {rv::HorasDe(s), rv::MarcaDe(s)})
            if (!t.empty()) lineas << Q(t);
        sesiones << lineas.join('\n');
    }
    TablaHorario->setColumnCount(int(dias.size()));
    TablaHorario->setRowCount(int(sesiones.size()));
    TablaHorario->setHorizontalHeaderLabels(dias);
    TablaHorario->setVerticalHeaderLabels(sesiones);
    // Bounded by both the cells and the sessions and days, so a ragged cell grid leaves cells
    // empty instead of reading past them.
    for (std::size_t fila = 0; fila < h.celdas.size() && fila < h.sesiones.size(); ++fila) {
        for (std::size_t col = 0; col < h.celdas[fila].size() && col < h.dias.size(); ++col) {
            const rv::Celda& c = h.celdas[fila][col];
            QStringList lineas;
            for (const rv::ElementoCelda& e : c.elementos) lineas << Q(rv::LineaDe(e));
            auto* item = Celda(lineas.join('\n'));
            // Any cell with a finding gets the shaded background, the warning icon whatever the
            // finding's severity, and a tooltip.
            if (c.conHallazgo) {
                item->setBackground(kFondoHallazgo);
                item->setIcon(IconoGravedad(rv::Gravedad::Aviso));
                item->setToolTip(msj::Texto(txt::kCeldaConProblema));
            }
            TablaHorario->setItem(int(fila), int(col), item);
        }
    }

    // Statistics appear only when the index finds some for this schedule; otherwise the label
    // stays cleared.
    if (const rv::EstadisticaDocente* e = rv::IndiceEstadisticas(r_).De(h))
        LabelEstadistica->setText(Q(rv::TextoEstadistica(*e)));
}

// --- Buttons -------------------------------------------------------------------------

void TRevisionHorario::BGuardarClick() {
    const QFileInfo horarios(rutaHorarios_);
    // completeBaseName drops only the last suffix: "a.b.xml" in folder d suggests
    // d/"a.b_revision.html".
    const QString sugerida = horarios.dir().filePath(horarios.completeBaseName() + QStringLiteral("_revision.html"));
    QFileDialog d(this, msj::Texto(txt::kGuardarRevision));
    d.setObjectName("GuardarRevision");
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setNameFilter(QStringLiteral("*.html"));
    d.setDefaultSuffix(QStringLiteral("html"));
    d.selectFile(sugerida);
    // Cancelling, or accepting with no file, does nothing.
    if (MostrarModal(d) != QDialog::Accepted || d.selectedFiles().isEmpty()) return;
    const QString ruta = QDir::toNativeSeparators(d.selectedFiles().first());
    // Any std::exception from writing the HTML is shown in a message, and the dialog stays open.
    try {
        rv::GuardarHtml(r_, ruta.toStdString());
        MostrarMensaje(this, msj::Relleno(msj::kRevisionGuardada, {ruta.toStdString()}));
    } catch (const std::exception& e) {
        MostrarMensaje(this, QString::fromStdString(e.what()));
    }
}

void TRevisionHorario::BNavegadorClick() {
    // The browser reads the file after this returns: it stays in the temporary folder.
    const QString ruta = QDir::toNativeSeparators(
        QDir::temp().filePath(QStringLiteral("pasahorario_revision_%1.html").arg(QCoreApplication::applicationPid())));
    try {
        rv::GuardarHtml(r_, ruta.toStdString());
    } catch (const std::exception& e) {
        MostrarMensaje(this, QString::fromStdString(e.what()));
        return;
    }
    const AbridorNavegador& abrir = AbridorElegido();
    // An empty opener means the system's browser, through QDesktopServices with a local file URL.
    const bool abierto = abrir ? abrir(ruta) : QDesktopServices::openUrl(QUrl::fromLocalFile(ruta));
    // When nothing opened the file, the message gives its path so the person can open it by hand.
    if (!abierto) MostrarMensaje(this, msj::Relleno(msj::kSinNavegador, {ruta.toStdString()}));
}
