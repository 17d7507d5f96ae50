/*
 * Main window of the transfer tool: one panel runs the transfer from the centre file, another the
 * transfer back, and a third button reviews an existing schedule file. Started with exactly two
 * parameters, the window runs in caller mode: it hides the review button, shows only the panel the
 * first parameter names, closes by itself after a completed transfer or one refused before
 * starting, and on closing writes a result code to an ini file. Each transfer asks for the centre
 * XML, runs the core with estado_ and the DialogosQt member, and then Terminar copies the language
 * and template lines back and decides the result code. estado_ keeps the file name, language and
 * template list from one run to the next.
 */
#include "MainForm.h"

#include "Ayuda.h"
#include "Estilo.h"
#include "Modal.h"
#include "PanelDegradado.h"
#include "RevisionHorario.h"

#include "common/carpeta.h"
#include "common/error.h"
#include "common/ini.h"
#include "common/texto.h"
#include "export/exportacion.h"
#include "export/mensajes.h"
#include "revision/revisar.h"
#include "transfer/idioma.h"
#include "transfer/informe.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <cstdio>
#include <exception>

namespace {

// Gradient stops for the two top panels (with white in the middle) and for the bottom panel.
const QColor kArribaA{0xF9, 0xD3, 0x7D};
const QColor kArribaC{0xFF, 0xEE, 0xDD};
const QColor kAbajoA{0xC2, 0xCD, 0xFE};
const QColor kAbajoB{0xCF, 0xF2, 0xFE};
const QColor kAbajoC{0xCC, 0xD8, 0xE6};

QString RutaIniPorDefecto() {
    // Read as UTF-16 on Windows: a folder's name may lie outside the ANSI code page.
    const QString entorno = qEnvironmentVariable("PASAHORARIO_INI");
    // A set environment variable wins over the file next to the executable; the constructor uses
    // this default only when no path is passed in.
    if (!entorno.isEmpty()) return entorno;
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Sesionix.ini"));
}

QLabel* Etiqueta(const QString& texto, const char* nombre, QWidget* padre) {
    auto* l = new QLabel(texto, padre);
    l->setObjectName(nombre);
    return l;
}

// Return and Enter press the focused button, as on Windows.
QPushButton* Boton(const QIcon& glifo, const QString& texto, const char* nombre, QWidget* padre) {
    auto* b = new QPushButton(glifo, texto, padre);
    b->setObjectName(nombre);
    // Auto-default lets Return and Enter press whichever of these buttons has focus.
    b->setAutoDefault(true);
    return b;
}

}  // namespace

TMForm::TMForm(const QStringList& parametros, const QString& rutaIni, QWidget* parent)
    : QWidget(parent), dialogos_(this), rutaIni_(rutaIni.isEmpty() ? RutaIniPorDefecto() : rutaIni) {
    setObjectName("MForm");
    setWindowTitle(QStringLiteral("Exportar e importar datos entre Sesionix e ITACA"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setFont(FuenteBase());
    setFixedSize(632, 266);
    setWindowIcon(IconoPrograma());
    PonerContextoAyuda(this, IDH_VENTANA_PRINCIPAL);
    // The controls must exist before DecidirModo, which hides panels and moves them.
    CrearControles();
    DecidirModo(parametros);
    InstalarTeclaAyuda(this);
    CentrarEnPantalla(this);
}

void TMForm::CrearControles() {
    // ITACA -> Sesionix.
    Draw3D2 = new PanelDegradado({kArribaA, Qt::white, kArribaC}, this);
    Draw3D2->setObjectName("Draw3D2");
    Draw3D2->setGeometry(0, 0, 315, 169);
    PonerContextoAyuda(Draw3D2, IDH_TRANSFERENCIAS);

    Label3 = Etiqueta(QStringLiteral("Transformar datos desde ITACA hacia Sesionix "), "Label3", Draw3D2);
    Label3->setFont(FuenteArialNegrita(16));
    Label3->setWordWrap(true);
    Label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Colocar(Label3, 24, 24, 265, 57);

    Label9 = Etiqueta(QStringLiteral("Recoger Textos en:"), "Label9", Draw3D2);
    Label9->setFont(FuenteNegrita());
    PonerColorTexto(Label9, colores::kRojo);
    ColocarHasta(Label9, 6, 73, 166);

    ComboBoxValCast = new QComboBox(Draw3D2);
    ComboBoxValCast->setObjectName("ComboBoxValCast");
    ComboBoxValCast->setEditable(true);
    ComboBoxValCast->setInsertPolicy(QComboBox::NoInsert);
    ComboBoxValCast->addItems({QString::fromUtf8(ph::kIdiomaValencia), QString::fromUtf8(ph::kIdiomaCastellano)});
    // The box is editable, so a language in estado_ that is not among the two items is still shown
    // as text.
    ComboBoxValCast->setCurrentText(QString::fromStdString(estado_.idioma));
    ComboBoxValCast->setFont(FuenteNegrita());
    ComboBoxValCast->setGeometry(168, 68, 133, ComboBoxValCast->sizeHint().height());
    PonerContextoAyuda(ComboBoxValCast, IDH_VENTANA_PRINCIPAL);

    BExportar = Boton(GlifoOk(), QStringLiteral("Aceptar"), "BExportar", Draw3D2);
    // This window is a plain QWidget, not a dialog; Return on it is handled in keyPressEvent,
    // which tries BExportar before BImportar.
    BExportar->setDefault(true);
    BExportar->setGeometry(88, 120, 89, 25);
    PonerContextoAyuda(BExportar, IDH_TRANSFERENCIAS);

    // Sesionix -> ITACA.
    Draw3D3 = new PanelDegradado({kArribaA, Qt::white, kArribaC}, this);
    Draw3D3->setObjectName("Draw3D3");
    Draw3D3->setGeometry(316, 0, 317, 169);
    PonerContextoAyuda(Draw3D3, IDH_TRANSFERENCIAS);

    Label4 = Etiqueta(QStringLiteral("Transformar datos desde Sesionix hacia ITACA"), "Label4", Draw3D3);
    Label4->setFont(FuenteArialNegrita(16));
    Label4->setWordWrap(true);
    Label4->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Colocar(Label4, 8, 24, 305, 57);

    BImportar = Boton(GlifoOk(), QStringLiteral("Aceptar"), "BImportar", Draw3D3);
    BImportar->setDefault(true);
    BImportar->setGeometry(96, 120, 89, 25);
    PonerContextoAyuda(BImportar, IDH_TRANSFERENCIAS);

    BRevisar = Boton(QIcon(), QStringLiteral("Revisar horario…"), "BRevisar", Draw3D3);
    BRevisar->setGeometry(194, 120, 113, 25);
    BRevisar->setToolTip(QStringLiteral("Revisa un archivo de horarios ya hecho, sin exportar de nuevo"));
    PonerContextoAyuda(BRevisar, IDH_REVISION);

    // Bottom panel.
    Draw3D1 = new PanelDegradado({kAbajoA, kAbajoB, kAbajoC}, this);
    Draw3D1->setObjectName("Draw3D1");
    Draw3D1->setGeometry(0, 168, 633, 97);
    PonerContextoAyuda(Draw3D1, IDH_TRANSFERENCIAS);

    Label1 = Etiqueta(QStringLiteral("Pasahorario para SX19 V-1.0"), "Label1", Draw3D1);
    Label1->setFont(FuenteNegrita());
    PonerColorTexto(Label1, colores::kRojo);
    Colocar(Label1, 8, 72);

    Button1 = Boton(QIcon(), QStringLiteral("F1 Ayuda"), "Button1", Draw3D1);
    Button1->setGeometry(48, 40, 75, 25);
    PonerContextoAyuda(Button1, IDH_VENTANA_PRINCIPAL);

    BClose = Boton(GlifoSalir(), QStringLiteral("&Salir"), "BClose", Draw3D1);
    BClose->setGeometry(256, 32, 89, 25);
    PonerContextoAyuda(BClose, IDH_TRANSFERENCIAS);

    ListBoxPlanti = new QListWidget(Draw3D1);
    ListBoxPlanti->setObjectName("ListBoxPlanti");
    ListBoxPlanti->setFont(FuenteNegrita());
    PonerColorTexto(ListBoxPlanti, colores::kAzul);
    ListBoxPlanti->setGeometry(576, 4, 49, 29);
    // Hidden: it only holds the template lines Terminar copies from estado_.
    ListBoxPlanti->hide();

    setTabOrder(ComboBoxValCast, BExportar);
    setTabOrder(BExportar, BImportar);
    setTabOrder(BImportar, BRevisar);
    setTabOrder(BRevisar, Button1);
    setTabOrder(Button1, BClose);

    connect(BExportar, &QPushButton::clicked, this, [this] { BExportarClick(); });
    connect(BImportar, &QPushButton::clicked, this, [this] { BImportarClick(); });
    connect(BRevisar, &QPushButton::clicked, this, [this] { BRevisarClick(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    // Closing goes through closeEvent, which writes the result code in caller mode.
    connect(BClose, &QPushButton::clicked, this, &QWidget::close);
}

void TMForm::DecidirModo(const QStringList& parametros) {
    // Any other count, none included, keeps both panels and the review button.
    if (parametros.size() != 2) return;
    NumParametros_ = 2;
    BRevisar->hide();  // Sesionix starts one transfer; the review comes at its end
    // ASCII lowercasing makes "Importar" and "IMPORTAR" match; a first parameter that is neither
    // word keeps both panels, though the window stays in caller mode.
    const std::string primero = ph::MinusculasAscii(parametros.first().toStdString());
    if (primero == "importar") {
        Draw3D2->hide();
        AlinearArriba(Draw3D3);
    }
    if (primero == "exportar") {
        Draw3D3->hide();
        AlinearArriba(Draw3D2);
    }
}

// Moves the panel to x 0 at the window's full width, keeping its height; e.g. Draw3D3 goes from x
// 316 and width 317 to x 0 and width 632.
void TMForm::AlinearArriba(PanelDegradado* panel) { panel->setGeometry(0, 0, width(), panel->height()); }

void TMForm::PedirArchivo() {
    const QString elegido = dialogos_.PedirArchivoXml(filenameXML());
    // Cancelling keeps the previous file name, so the transfer then runs on that name, whatever it
    // is.
    if (!elegido.isEmpty()) estado_.filenameXML = elegido.toStdString();
}

// BExportar runs ITACA -> Sesionix, the transfer the core calls the import (import/,
// ImportarDeItaca); BImportar runs Sesionix -> ITACA, the export. The buttons keep their
// Delphi-era names, which read the other way round: exporting ITACA's data, importing
// Sesionix's solution.
void TMForm::BExportarClick() {
    PedirArchivo();
    // Read after the file dialog, so a language chosen while it was open is the one the core gets.
    estado_.idioma = ComboBoxValCast->currentText().toStdString();
    ph::Informe informe;
    // The report path is built from the centre file with a tag naming the direction of the
    // transfer.
    dialogos_.rutaInforme = ph::RutaInforme(estado_.filenameXML, "importacion");
    const ph::ResultadoTransferencia r = ph::ImportarDeItaca(estado_, ph::CarpetaIntercambio(), dialogos_, &informe);
    Terminar(r);
}

void TMForm::BImportarClick() {
    // The reminder comes before the file dialog.
    dialogos_.Mensaje(std::string(ph::mensajes::exportacion::kRecordatorio));
    PedirArchivo();
    estado_.idioma = ComboBoxValCast->currentText().toStdString();
    ph::Informe informe;
    dialogos_.rutaInforme = ph::RutaInforme(estado_.filenameXML, "exportacion");
    // The final message reviews the schedule file the export has just written.
    dialogos_.rutaCentroRevision = estado_.filenameXML;
    // The review reads the files in the language the export uses.
    dialogos_.idiomaRevision = estado_.idioma;
    const ph::ResultadoTransferencia r =
        ph::ExportarAItaca(estado_, ph::CarpetaIntercambio(), dialogos_, nullptr, &informe);
    // Cleared once the export returns, so the final message of a later transfer in the other
    // direction does not review.
    dialogos_.rutaCentroRevision.clear();
    Terminar(r);
}

void TMForm::BRevisarClick() {
    const QString centro = dialogos_.PedirArchivoXml(filenameXML());
    // Cancelling the first dialog changes nothing, not even the stored centre file.
    if (centro.isEmpty()) return;
    estado_.filenameXML = centro.toStdString();

    QFileDialog d(this, QStringLiteral("Seleccione el archivo de horarios para ITACA que quiere revisar"));
    d.setObjectName("OpenDialogHorarios");
    d.setAcceptMode(QFileDialog::AcceptOpen);
    // ExistingFile, unlike the centre file's dialog: a schedule file that does not exist cannot be
    // reviewed.
    d.setFileMode(QFileDialog::ExistingFile);
    d.setNameFilter(QStringLiteral("*.xml"));
    d.setDefaultSuffix(QStringLiteral("xml"));
    // Proposes the schedule path the export would have written for this centre file.
    d.selectFile(QString::fromStdString(ph::revision::RutaHorariosDe(estado_.filenameXML)));
    if (MostrarModal(d) != QDialog::Accepted || d.selectedFiles().isEmpty()) return;
    const QString horarios = QDir::toNativeSeparators(d.selectedFiles().first());

    ph::revision::Revision r;
    dialogos_.Espera(true);
    try {
        r = ph::revision::RevisarArchivos(estado_.filenameXML, horarios.toStdString(),
                                          ComboBoxValCast->currentText().toStdString());
    } catch (const std::exception& e) {
        // The wait cursor comes down before the message box, so the box is not shown under it.
        dialogos_.Espera(false);
        MostrarMensaje(this, QString::fromStdString(e.what()));
        return;
    }
    dialogos_.Espera(false);
    // The review is moved into the window, which is shown modally and ends before this method
    // returns.
    TRevisionHorario ventana(std::move(r), horarios, this);
    MostrarModal(ventana);
}

void TMForm::Terminar(const ph::ResultadoTransferencia& r) {
    // What the template dialog handed back stays with the window for the next run.
    ComboBoxValCast->setCurrentText(QString::fromStdString(estado_.idioma));
    ListBoxPlanti->clear();
    for (const std::string& linea : estado_.ListBoxPlanti) ListBoxPlanti->addItem(QString::fromStdString(linea));

    // After a completed transfer, code 1 is kept and both buttons are disabled, so this window
    // cannot run a second transfer; in caller mode it closes at once, which writes the 1.
    if (r.completada) {
        CodigoResultado_ = 1;
        BExportar->setEnabled(false);
        BImportar->setEnabled(false);
        if (NumParametros_ == 2) close();
        return;
    }
    // Refused before anything was touched: Sesionix learns it from the code -1. Any other
    // error leaves the window as it was, ready for another try.
    if (ph::AntesDeEmpezar(r.tipo) && NumParametros_ == 2) {
        CodigoResultado_ = -1;
        close();
    }
}

void TMForm::keyPressEvent(QKeyEvent* evento) {
    const bool intro = evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter;
    // Keypad Enter carries KeypadModifier, so it is allowed; with any other modifier, e.g.
    // Ctrl+Return, the key goes to the default handling.
    if (intro && (evento->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        // BExportar first; when its panel is hidden, BImportar takes the key; once a completed
        // transfer has disabled both, Return falls through.
        for (QPushButton* b : {BExportar, BImportar}) {
            if (b->isVisible() && b->isEnabled()) {
                b->click();
                evento->accept();
                return;
            }
        }
    }
    QWidget::keyPressEvent(evento);
}

// Context 0 opens the help's contents.
void TMForm::Button1Click() { MostrarAyuda(this, 0); }

void TMForm::closeEvent(QCloseEvent* evento) {
    // Only caller mode writes the code; the stand-alone window leaves the ini file alone.
    if (NumParametros_ == 2) {
        try {
            ph::EscribirIni(rutaIni_.toStdString(), "Transformadores", "Transformado",
                            std::to_string(CodigoResultado_));
        } catch (const ph::Error& e) {
            // Sesionix reads a missing code as a failed transfer; the window is closing,
            // so the reason goes to the error output.
            std::fprintf(stderr, "%s\n", e.what());
        }
    }
    // Always accepted: a failed write does not keep the window open.
    evento->accept();
}
