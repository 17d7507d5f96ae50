#include "RevisionHorario.h"

#include "Ayuda.h"
#include "Estilo.h"
#include "Mensajes.h"
#include "Modal.h"
#include "PanelDegradado.h"

#include "revision/salida.h"
#include "revision/salida_comun.h"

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
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>
#include <utility>

namespace msj = ph::mensajes::escritorio;

namespace rv = ph::revision;

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

AbridorNavegador& AbridorElegido() {
    static AbridorNavegador abridor;
    return abridor;
}

const QColor kFondoHallazgo{0xFF, 0xD8, 0xD0};

// The day's full name, as the review's page writes it.
QString NombreDia(const std::string& letra) { return Q(rv::NombreDia(letra)); }

QIcon IconoGravedad(rv::Gravedad g) {
    return QApplication::style()->standardIcon(g == rv::Gravedad::Error ? QStyle::SP_MessageBoxCritical
                                                                        : QStyle::SP_MessageBoxWarning);
}

QString TextoGravedad(rv::Gravedad g) {
    return g == rv::Gravedad::Error ? QStringLiteral("Error") : QStringLiteral("Aviso");
}

QTableWidgetItem* Celda(const QString& texto) {
    auto* item = new QTableWidgetItem(texto);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return item;
}

// A table that shows rows whole, one selected row at a time, never edited.
QTableWidget* Tabla(const char* nombre, const QStringList& columnas, QWidget* padre) {
    auto* t = new QTableWidget(0, int(columnas.size()), padre);
    t->setObjectName(nombre);
    t->setHorizontalHeaderLabels(columnas);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->verticalHeader()->hide();
    t->setWordWrap(false);
    return t;
}

QPushButton* Boton(const QString& texto, const char* nombre, QWidget* padre) {
    auto* b = new QPushButton(texto, padre);
    b->setObjectName(nombre);
    b->setAutoDefault(true);  // Return and Enter press the focused button
    return b;
}

// "Docente desconocido (error): 2", one line per class found.
QString LineaClase(rv::ClaseHallazgo c, std::size_t n) {
    return QStringLiteral("%1 (%2): %3")
        .arg(QString::fromUtf8(rv::TituloClase(c)), QString::fromUtf8(rv::NombreGravedad(rv::GravedadDe(c))))
        .arg(n);
}

}  // namespace

void PonerAbridorNavegador(AbridorNavegador abridor) { AbridorElegido() = std::move(abridor); }

TRevisionHorario::TRevisionHorario(rv::Revision revision, const QString& rutaHorarios, QWidget* owner)
    : QDialog(owner), r_(std::move(revision)), rutaHorarios_(rutaHorarios) {
    setObjectName("RevisionHorario");
    setWindowTitle(QStringLiteral("Revisión del horario"));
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
    LabelTitulo = new QLabel(QStringLiteral("Revisión del horario antes de llevarlo a ITACA"), Draw3D1);
    LabelTitulo->setObjectName("LabelTitulo");
    LabelTitulo->setFont(FuenteArialNegrita(16));
    cabecera->addWidget(LabelTitulo);
    QString resumen = QStringLiteral("%1 %2").arg(Q(r_.centroCodigo), Q(r_.centroDenominacion)).trimmed();
    QStringList plantillas;
    for (const std::string& p : r_.plantillas) plantillas << Q(p);
    resumen += QStringLiteral(" · curso %1 · plantilla %2 · errores: %3 · avisos: %4 · altas: %5 · bajas: %6")
                   .arg(Q(r_.curso), plantillas.join(QStringLiteral(", ")))
                   .arg(r_.Errores())
                   .arg(r_.Avisos())
                   .arg(r_.Altas())
                   .arg(r_.Bajas());
    LabelResumen = new QLabel(resumen, Draw3D1);
    LabelResumen->setObjectName("LabelResumen");
    LabelResumen->setFont(FuenteNegrita());
    PonerColorTexto(LabelResumen, r_.Errores() > 0 ? colores::kRojo : colores::kAzul);
    cabecera->addWidget(LabelResumen);
    principal->addWidget(Draw3D1);

    Pestanas = new QTabWidget(this);
    Pestanas->setObjectName("Pestanas");
    Pestanas->addTab(CrearProblemas(), QStringLiteral("Problemas"));
    Pestanas->addTab(CrearCambios(), QStringLiteral("Cambios"));
    Pestanas->addTab(CrearHorarios(), QStringLiteral("Horarios"));
    auto* centro = new QHBoxLayout;
    centro->setContentsMargins(8, 0, 8, 0);
    centro->addWidget(Pestanas);
    principal->addLayout(centro, 1);

    auto* botones = new QHBoxLayout;
    botones->setContentsMargins(8, 0, 8, 0);
    BGuardar = Boton(QStringLiteral("Guardar…"), "BGuardar", this);
    BNavegador = Boton(QStringLiteral("Abrir en el navegador"), "BNavegador", this);
    BCerrar = Boton(QStringLiteral("Cerrar"), "BCerrar", this);
    BCerrar->setIcon(GlifoSalir());
    BCerrar->setDefault(true);
    botones->addWidget(BGuardar);
    botones->addWidget(BNavegador);
    botones->addStretch(1);
    botones->addWidget(BCerrar);
    principal->addLayout(botones);

    connect(BGuardar, &QPushButton::clicked, this, [this] { BGuardarClick(); });
    connect(BNavegador, &QPushButton::clicked, this, [this] { BNavegadorClick(); });
    connect(BCerrar, &QPushButton::clicked, this, &QDialog::accept);

    LlenarHallazgos();
    LlenarCambiosPor();
    ComboTipoHorarioChange();
    Pestanas->setCurrentIndex(0);
    TablaHallazgos->setFocus();
    InstalarTeclaAyuda(this);
    CentrarEnPantalla(this);
}

// --- Problemas -----------------------------------------------------------------------

QWidget* TRevisionHorario::CrearProblemas() {
    auto* hoja = new QWidget;
    auto* caja = new QVBoxLayout(hoja);

    ListaClases = new QListWidget(hoja);
    ListaClases->setObjectName("ListaClases");
    ListaClases->setFont(FuenteNegrita());
    for (rv::ClaseHallazgo c : rv::TodasClases()) {
        const std::size_t n = r_.Cuantos(c);
        if (n == 0) continue;
        auto* item = new QListWidgetItem(IconoGravedad(rv::GravedadDe(c)), LineaClase(c, n), ListaClases);
        item->setData(Qt::UserRole, int(c));
    }
    if (ListaClases->count() == 0) new QListWidgetItem(msj::Texto(msj::kNingunProblema), ListaClases);
    // As tall as its lines, up to six.
    const int filas = std::min(ListaClases->count(), 6);
    ListaClases->setFixedHeight(filas * ListaClases->sizeHintForRow(0) + 2 * ListaClases->frameWidth() + 2);
    caja->addWidget(ListaClases);

    CheckSoloErrores = new QCheckBox(QStringLiteral("Mostrar solo los errores"), hoja);
    CheckSoloErrores->setObjectName("CheckSoloErrores");
    caja->addWidget(CheckSoloErrores);

    TablaHallazgos = Tabla("TablaHallazgos",
                           {QStringLiteral("Gravedad"), QStringLiteral("Problema"), QStringLiteral("Día"),
                            QStringLiteral("Sesión"), QStringLiteral("Grupo"), QStringLiteral("Docente"),
                            QStringLiteral("Aula"), QStringLiteral("Contenido u ocupación")},
                           hoja);
    TextoExplicacion = new QTextBrowser(hoja);
    TextoExplicacion->setObjectName("TextoExplicacion");
    auto* division = new QSplitter(Qt::Vertical, hoja);
    division->addWidget(TablaHallazgos);
    division->addWidget(TextoExplicacion);
    division->setStretchFactor(0, 3);
    division->setStretchFactor(1, 1);
    caja->addWidget(division, 1);

    connect(CheckSoloErrores, &QCheckBox::toggled, this, [this] { CheckSoloErroresClick(); });
    connect(TablaHallazgos, &QTableWidget::itemSelectionChanged, this, [this] { TablaHallazgosChange(); });
    return hoja;
}

void TRevisionHorario::LlenarHallazgos() {
    // Errors first, each severity in the order the review found them.
    std::vector<int> orden;
    for (rv::Gravedad g : {rv::Gravedad::Error, rv::Gravedad::Aviso})
        for (std::size_t i = 0; i < r_.hallazgos.size(); ++i)
            if (rv::GravedadDe(r_.hallazgos[i].clase) == g) orden.push_back(int(i));

    TablaHallazgos->setSortingEnabled(false);
    TablaHallazgos->setRowCount(int(orden.size()));
    for (int fila = 0; fila < int(orden.size()); ++fila) {
        const rv::Hallazgo& h = r_.hallazgos[std::size_t(orden[std::size_t(fila)])];
        const rv::Gravedad g = rv::GravedadDe(h.clase);
        auto* gravedad = Celda(TextoGravedad(g));
        gravedad->setIcon(IconoGravedad(g));
        gravedad->setData(Qt::UserRole, orden[std::size_t(fila)]);
        TablaHallazgos->setItem(fila, 0, gravedad);
        auto* frase = Celda(Q(h.detalle));
        frase->setToolTip(Q(h.detalle));
        TablaHallazgos->setItem(fila, 1, frase);
        TablaHallazgos->setItem(fila, 2, Celda(h.dia_semana.empty() ? QString() : NombreDia(h.dia_semana)));
        TablaHallazgos->setItem(fila, 3, Celda(Q(h.sesion_orden)));
        TablaHallazgos->setItem(fila, 4, Celda(Q(h.grupo)));
        TablaHallazgos->setItem(fila, 5, Celda(Q(h.docente)));
        TablaHallazgos->setItem(fila, 6, Celda(Q(h.aula)));
        TablaHallazgos->setItem(fila, 7, Celda(Q(h.ocupacion.empty() ? h.contenido : h.ocupacion)));
    }
    // Sortable by any column on a click; until then, in the order above.
    TablaHallazgos->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    TablaHallazgos->setSortingEnabled(true);
    TablaHallazgos->resizeColumnsToContents();
    TablaHallazgos->setColumnWidth(1, std::min(TablaHallazgos->columnWidth(1), 420));
    TablaHallazgos->horizontalHeader()->setStretchLastSection(true);
    if (!orden.empty()) TablaHallazgos->selectRow(0);
    TablaHallazgosChange();
}

int TRevisionHorario::HallazgoDeFila(int fila) const {
    const QTableWidgetItem* item = TablaHallazgos->item(fila, 0);
    return item ? item->data(Qt::UserRole).toInt() : -1;
}

void TRevisionHorario::CheckSoloErroresClick() {
    const bool solo = CheckSoloErrores->isChecked();
    for (int fila = 0; fila < TablaHallazgos->rowCount(); ++fila) {
        const int i = HallazgoDeFila(fila);
        const bool aviso = i >= 0 && rv::GravedadDe(r_.hallazgos[std::size_t(i)].clase) == rv::Gravedad::Aviso;
        TablaHallazgos->setRowHidden(fila, solo && aviso);
    }
    // A hidden row is no longer the one explained.
    const QList<QTableWidgetItem*> elegidos = TablaHallazgos->selectedItems();
    if (!elegidos.isEmpty() && TablaHallazgos->isRowHidden(elegidos.first()->row())) TablaHallazgos->clearSelection();
    TablaHallazgosChange();
}

void TRevisionHorario::TablaHallazgosChange() {
    const QList<QTableWidgetItem*> elegidos = TablaHallazgos->selectedItems();
    const int i = elegidos.isEmpty() ? -1 : HallazgoDeFila(elegidos.first()->row());
    if (i < 0) {
        TextoExplicacion->setHtml(
            QStringLiteral("<p>Elija un problema de la lista para ver qué significa y qué hacer.</p>"));
        return;
    }
    const rv::Hallazgo& h = r_.hallazgos[std::size_t(i)];
    const rv::Explicacion e = rv::ExplicacionDe(h.clase);
    TextoExplicacion->setHtml(
        QStringLiteral("<p><b>%1</b> (%2)</p><p><b>Qué significa.</b> %3</p><p><b>Qué hacer.</b> %4</p>")
            .arg(QString::fromUtf8(rv::TituloClase(h.clase)).toHtmlEscaped(),
                 QString::fromUtf8(rv::NombreClase(h.clase)), QString::fromUtf8(e.significado).toHtmlEscaped(),
                 QString::fromUtf8(e.queHacer).toHtmlEscaped()));
}

// --- Cambios -------------------------------------------------------------------------

QWidget* TRevisionHorario::CrearCambios() {
    auto* hoja = new QWidget;
    auto* caja = new QVBoxLayout(hoja);
    auto* titulo = new QLabel(
        QStringLiteral("Lo que la carga cambia en el horario que ITACA tiene ahora, por docente y por grupo:"), hoja);
    titulo->setFont(FuenteNegrita());
    caja->addWidget(titulo);
    TablaCambiosPor = Tabla("TablaCambiosPor",
                            {QStringLiteral("Tipo"), QStringLiteral("Código"), QStringLiteral("Nombre"),
                             QStringLiteral("Altas"), QStringLiteral("Bajas"), QStringLiteral("Sin cambio")},
                            hoja);
    TablaCambios = Tabla("TablaCambios",
                         {QStringLiteral("Cambio"), QStringLiteral("Día"), QStringLiteral("Sesión"),
                          QStringLiteral("Grupo"), QStringLiteral("Curso"), QStringLiteral("Contenido"),
                          QStringLiteral("Docente"), QStringLiteral("Aula"), QStringLiteral("Ocupación")},
                         hoja);
    auto* division = new QSplitter(Qt::Vertical, hoja);
    division->addWidget(TablaCambiosPor);
    division->addWidget(TablaCambios);
    caja->addWidget(division, 1);
    connect(TablaCambiosPor, &QTableWidget::itemSelectionChanged, this, [this] { TablaCambiosPorChange(); });
    return hoja;
}

void TRevisionHorario::LlenarCambiosPor() {
    struct Fila {
        QString tipo;
        const rv::CambiosDe* de;
    };
    std::vector<Fila> filas;
    for (const rv::CambiosDe& d : r_.cambiosPorDocente) filas.push_back({QStringLiteral("Docente"), &d});
    for (const rv::CambiosDe& d : r_.cambiosPorGrupo) filas.push_back({QStringLiteral("Grupo"), &d});
    TablaCambiosPor->setRowCount(int(filas.size()));
    for (int f = 0; f < int(filas.size()); ++f) {
        const rv::CambiosDe& d = *filas[std::size_t(f)].de;
        auto* tipo = Celda(filas[std::size_t(f)].tipo);
        // The row's list: the teacher's rows first, then the groups', as above.
        tipo->setData(Qt::UserRole, f);
        TablaCambiosPor->setItem(f, 0, tipo);
        TablaCambiosPor->setItem(f, 1, Celda(Q(d.clave)));
        // The entries without a teacher (or group) have a row of their own, without a code.
        const bool docente = std::size_t(f) < r_.cambiosPorDocente.size();
        const QString sinClave = docente ? QStringLiteral("(sin docente)") : QStringLiteral("(sin grupo)");
        TablaCambiosPor->setItem(f, 2, Celda(d.clave.empty() ? sinClave : Q(d.nombre)));
        TablaCambiosPor->setItem(f, 3, Celda(QString::number(d.altas)));
        TablaCambiosPor->setItem(f, 4, Celda(QString::number(d.bajas)));
        TablaCambiosPor->setItem(f, 5, Celda(QString::number(d.sinCambio)));
    }
    TablaCambiosPor->resizeColumnsToContents();
    TablaCambiosPorChange();
}

void TRevisionHorario::TablaCambiosPorChange() {
    TablaCambios->setRowCount(0);
    const QList<QTableWidgetItem*> elegidos = TablaCambiosPor->selectedItems();
    if (elegidos.isEmpty()) return;
    const int f = TablaCambiosPor->item(elegidos.first()->row(), 0)->data(Qt::UserRole).toInt();
    const std::size_t docentes = r_.cambiosPorDocente.size();
    const rv::CambiosDe& d = std::size_t(f) < docentes ? r_.cambiosPorDocente[std::size_t(f)]
                                                       : r_.cambiosPorGrupo[std::size_t(f) - docentes];
    TablaCambios->setRowCount(int(d.cambios.size()));
    int fila = 0;
    for (std::size_t i : d.cambios) {
        if (i >= r_.cambios.size()) continue;
        const rv::Cambio& c = r_.cambios[i];
        TablaCambios->setItem(fila, 0, Celda(c.alta ? QStringLiteral("Alta") : QStringLiteral("Baja")));
        TablaCambios->setItem(fila, 1, Celda(c.dia_semana.empty() ? QString() : NombreDia(c.dia_semana)));
        TablaCambios->setItem(fila, 2, Celda(Q(c.sesion_orden)));
        TablaCambios->setItem(fila, 3, Celda(Q(c.grupo)));
        TablaCambios->setItem(fila, 4, Celda(Q(c.curso)));
        TablaCambios->setItem(fila, 5, Celda(Q(c.contenido)));
        TablaCambios->setItem(fila, 6, Celda(Q(c.docente)));
        TablaCambios->setItem(fila, 7, Celda(Q(c.aula)));
        TablaCambios->setItem(fila, 8, Celda(Q(c.ocupacion)));
        ++fila;
    }
    TablaCambios->setRowCount(fila);
    TablaCambios->resizeColumnsToContents();
}

// --- Horarios ------------------------------------------------------------------------

QWidget* TRevisionHorario::CrearHorarios() {
    auto* hoja = new QWidget;
    auto* caja = new QHBoxLayout(hoja);
    auto* izquierda = new QVBoxLayout;
    ComboTipoHorario = new QComboBox(hoja);
    ComboTipoHorario->setObjectName("ComboTipoHorario");
    ComboTipoHorario->addItem(QStringLiteral("Grupos"), int(rv::TipoHorario::Grupo));
    ComboTipoHorario->addItem(QStringLiteral("Docentes"), int(rv::TipoHorario::Docente));
    ComboTipoHorario->addItem(QStringLiteral("Aulas"), int(rv::TipoHorario::Aula));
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
    const bool variasPlantillas = r_.plantillas.size() > 1;
    const QSignalBlocker bloqueo(ListaHorarios);
    ListaHorarios->clear();
    for (std::size_t i = 0; i < r_.horarios.size(); ++i) {
        const rv::Horario& h = r_.horarios[i];
        if (h.tipo != tipo) continue;
        QString texto = Q(h.titulo);
        if (variasPlantillas) texto += QStringLiteral(" (%1)").arg(Q(h.plantilla));
        auto* item = new QListWidgetItem(texto, ListaHorarios);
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
    TablaHorario->clear();
    TablaHorario->setRowCount(0);
    TablaHorario->setColumnCount(0);
    LabelEstadistica->clear();
    if (indice < 0 || std::size_t(indice) >= r_.horarios.size()) {
        LabelHorario->setText(QStringLiteral("No hay ningún horario de este tipo."));
        return;
    }
    const rv::Horario& h = r_.horarios[std::size_t(indice)];
    LabelHorario->setText(Q(h.titulo));

    QStringList dias;
    for (const std::string& d : h.dias) dias << NombreDia(d);
    QStringList sesiones;
    for (const rv::FilaSesion& s : h.sesiones) {
        QString horas = Q(s.hora_desde);
        if (!s.hora_hasta.empty()) horas += QStringLiteral("–") + Q(s.hora_hasta);
        QString fila = horas.isEmpty() ? Q(s.sesion_orden) : Q(s.sesion_orden) + "\n" + horas;
        if (s.fueraDePlantilla) fila += QStringLiteral("\n(fuera de la plantilla)");
        sesiones << fila;
    }
    TablaHorario->setColumnCount(int(dias.size()));
    TablaHorario->setRowCount(int(sesiones.size()));
    TablaHorario->setHorizontalHeaderLabels(dias);
    TablaHorario->setVerticalHeaderLabels(sesiones);
    for (std::size_t fila = 0; fila < h.celdas.size() && fila < h.sesiones.size(); ++fila) {
        for (std::size_t col = 0; col < h.celdas[fila].size() && col < h.dias.size(); ++col) {
            const rv::Celda& c = h.celdas[fila][col];
            QStringList lineas;
            for (const rv::ElementoCelda& e : c.elementos) {
                QStringList textos;
                for (const std::string& t : e.textos)
                    if (!t.empty()) textos << Q(t);
                lineas << textos.join(QStringLiteral(" · "));
            }
            auto* item = Celda(lineas.join('\n'));
            if (c.conHallazgo) {
                item->setBackground(kFondoHallazgo);
                item->setIcon(IconoGravedad(rv::Gravedad::Aviso));
                item->setToolTip(QStringLiteral("Hay un problema en esta sesión: véalo en «Problemas»."));
            }
            TablaHorario->setItem(int(fila), int(col), item);
        }
    }

    if (h.tipo == rv::TipoHorario::Docente) {
        for (const rv::EstadisticaDocente& e : r_.docentes) {
            if (e.plantilla != h.plantilla || e.docente != h.clave) continue;
            LabelEstadistica->setText(
                QStringLiteral("Sesiones: %1 (de grupo %2, de ocupación %3) · huecos: %4 · días: %5")
                    .arg(e.sesiones)
                    .arg(e.sesionesGrupo)
                    .arg(e.sesionesOcupacion)
                    .arg(e.huecos)
                    .arg(e.dias));
            break;
        }
    }
}

// --- Buttons -------------------------------------------------------------------------

void TRevisionHorario::BGuardarClick() {
    const QFileInfo horarios(rutaHorarios_);
    const QString sugerida = horarios.dir().filePath(horarios.completeBaseName() + QStringLiteral("_revision.html"));
    QFileDialog d(this, QStringLiteral("Guardar la revisión del horario"));
    d.setObjectName("GuardarRevision");
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setNameFilter(QStringLiteral("*.html"));
    d.setDefaultSuffix(QStringLiteral("html"));
    d.selectFile(sugerida);
    if (MostrarModal(d) != QDialog::Accepted || d.selectedFiles().isEmpty()) return;
    const QString ruta = QDir::toNativeSeparators(d.selectedFiles().first());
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
    const bool abierto = abrir ? abrir(ruta) : QDesktopServices::openUrl(QUrl::fromLocalFile(ruta));
    if (!abierto) MostrarMensaje(this, msj::Relleno(msj::kSinNavegador, {ruta.toStdString()}));
}
