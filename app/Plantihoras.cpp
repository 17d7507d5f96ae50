/*
 * Provides a dialog where the person picks a schedule template, and on import the language of its
 * texts, and sees its description, shift and session lines. On the first show, showEvent runs
 * FormActivate once. FormActivate loads the centre document unless centroCargado is set, fills the
 * template combo, picks a starting entry and refreshes the display. It reads idiomaVentana,
 * rutaCentro and centroCargado, so these must hold their values before the first show. Any change
 * of text in either combo runs ComboBoxPlantillaChange again. However the dialog ends, done stores
 * the chosen code in resultado and the shown shift in turno_plant.
 */
#include "Plantihoras.h"

#include "Ayuda.h"
#include "Estilo.h"
#include "PanelDegradado.h"

#include "common/carpeta.h"
#include "common/texto.h"
#include "transfer/idioma.h"
#include "transfer/plantillas.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// The exchange folder is read once here; FormActivate uses it to find the template recorded for
// the centre.
TPlantillas::TPlantillas(QWidget* owner) : QDialog(owner), carpetaIntercambio(ph::CarpetaIntercambio()) {
    setObjectName("Plantillas");
    setWindowTitle(QStringLiteral("Plantillas Horarias"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(FuenteBase());
    // Every child is placed by absolute coordinates inside this fixed size, and the gradient panel
    // covers the whole dialog.
    setFixedSize(369, 265);
    PonerContextoAyuda(this, IDH_VENTANA_PRINCIPAL);

    Draw3D4 = new PanelDegradado({colores::kCieloAzul, Qt::white, colores::kTituloInactivo}, this);
    Draw3D4->setObjectName("Draw3D4");
    Draw3D4->setGeometry(0, 0, 369, 265);
    PonerContextoAyuda(Draw3D4, IDH_TRANSFERENCIAS);

    Label9 = new QLabel(QStringLiteral("Recoger Textos en: -------------->"), Draw3D4);
    Label9->setObjectName("Label9");
    Label9->setFont(FuenteNegrita());
    PonerColorTexto(Label9, colores::kRojo);
    ColocarHasta(Label9, 6, 10, 203);

    ComboBoxValCast = new QComboBox(Draw3D4);
    ComboBoxValCast->setObjectName("ComboBoxValCast");
    // Editable with NoInsert: the person may type a value, but the typed text is never added as an
    // item.
    ComboBoxValCast->setEditable(true);
    ComboBoxValCast->setInsertPolicy(QComboBox::NoInsert);
    ComboBoxValCast->addItems({QString::fromUtf8(ph::kIdiomaValencia), QString::fromUtf8(ph::kIdiomaCastellano)});
    ComboBoxValCast->setFont(FuenteNegrita());
    ComboBoxValCast->setGeometry(205, 6, 133, ComboBoxValCast->sizeHint().height());
    PonerContextoAyuda(ComboBoxValCast, IDH_VENTANA_PRINCIPAL);

    LabelPlantillas = new QLabel(
        QStringLiteral("Seleccione la Plantilla Horaria que quiere aplicar a su Horario en Sesionix."), Draw3D4);
    LabelPlantillas->setObjectName("LabelPlantillas");
    LabelPlantillas->setFont(FuenteArialNegrita(13));
    LabelPlantillas->setWordWrap(true);
    LabelPlantillas->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Colocar(LabelPlantillas, 6, 33, 321, 33);

    Label1 = new QLabel(QStringLiteral("HORAS"), Draw3D4);
    Label1->setObjectName("Label1");
    Label1->setFont(FuenteArialNegrita(16));
    PonerColorTexto(Label1, colores::kGranate);
    Colocar(Label1, 228, 61);

    ComboBoxPlantilla = new QComboBox(Draw3D4);
    ComboBoxPlantilla->setObjectName("ComboBoxPlantilla");
    // Editable, so a code that CodigosPlantilla did not list can still be typed and described.
    ComboBoxPlantilla->setEditable(true);
    ComboBoxPlantilla->setInsertPolicy(QComboBox::NoInsert);
    ComboBoxPlantilla->setCompleter(nullptr);  // no completion while typing
    ComboBoxPlantilla->setFont(FuenteNegrita());
    PonerColorFondo(ComboBoxPlantilla, colores::kAmarillo);
    ComboBoxPlantilla->setGeometry(8, 80, 129, ComboBoxPlantilla->sizeHint().height());

    ListBox1 = new QListWidget(Draw3D4);
    ListBox1->setObjectName("ListBox1");
    ListBox1->setFont(FuenteNegrita());
    PonerColorTexto(ListBox1, colores::kAzul);
    ListBox1->setGeometry(168, 80, 197, 149);

    Label3 = new QLabel(QStringLiteral("Horario:"), Draw3D4);
    Label3->setObjectName("Label3");
    Label3->setFont(FuenteNegrita());
    Colocar(Label3, 2, 105);

    LabelNombre = new QLabel(QStringLiteral("-"), Draw3D4);
    LabelNombre->setObjectName("LabelNombre");
    LabelNombre->setFont(FuenteNegrita());
    LabelNombre->setWordWrap(true);
    LabelNombre->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PonerColorTexto(LabelNombre, colores::kGranate);
    Colocar(LabelNombre, 2, 127, 162, 36);

    Label2 = new QLabel(QStringLiteral("Turno:"), Draw3D4);
    Label2->setObjectName("Label2");
    Label2->setFont(FuenteNegrita());
    Colocar(Label2, 2, 185);

    LabelTurno = new QLabel(QStringLiteral("-"), Draw3D4);
    LabelTurno->setObjectName("LabelTurno");
    LabelTurno->setFont(FuenteNegrita());
    LabelTurno->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PonerColorTexto(LabelTurno, colores::kGranate);
    Colocar(LabelTurno, 44, 185, 101, 23);

    BitBtnContinuar = new QPushButton(GlifoOk(), QStringLiteral("Continuar"), Draw3D4);
    BitBtnContinuar->setObjectName("BitBtnContinuar");
    BitBtnContinuar->setFont(FuenteNegrita());
    BitBtnContinuar->setGeometry(255, 234, 89, 25);
    // As the default button, Continuar takes Return.
    BitBtnContinuar->setDefault(true);
    PonerContextoAyuda(BitBtnContinuar, IDH_TRANSFERENCIAS);

    setTabOrder(ComboBoxValCast, ComboBoxPlantilla);
    setTabOrder(ComboBoxPlantilla, ListBox1);
    setTabOrder(ListBox1, BitBtnContinuar);

    // Both combos refresh the display, because the description depends on the language as well as
    // on the code.
    connect(ComboBoxPlantilla, &QComboBox::currentTextChanged, this, [this] { ComboBoxPlantillaChange(); });
    connect(ComboBoxValCast, &QComboBox::currentTextChanged, this, [this] { ComboBoxPlantillaChange(); });
    connect(BitBtnContinuar, &QPushButton::clicked, this, [this] { BitBtnContinuarClick(); });
    InstalarTeclaAyuda(this);
    CentrarEnPantalla(this);
}

QString TPlantillas::Idioma() const { return ComboBoxValCast->currentText(); }

QStringList TPlantillas::Lineas() const {
    QStringList lineas;
    for (int i = 0; i < ListBox1->count(); ++i) lineas << ListBox1->item(i)->text();
    return lineas;
}

void TPlantillas::keyPressEvent(QKeyEvent* evento) {
    // Escape and the Cancel shortcut are swallowed, so the keyboard never rejects the dialog; the
    // title bar's close still reaches done.
    if (evento->key() == Qt::Key_Escape || evento->matches(QKeySequence::Cancel)) {
        evento->accept();
        return;
    }
    QDialog::keyPressEvent(evento);
}

void TPlantillas::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    // showEvent fires on every show; activado_ limits FormActivate to the first one, so showing
    // the dialog again keeps the person's choice.
    if (!activado_) {
        activado_ = true;
        FormActivate();
    }
}

void TPlantillas::FormActivate() {
    if (Exportacion()) {
        Label9->setText(QStringLiteral("EXPORTACIÓN A ITACA"));
        Label9->setFont(FuenteNegrita());
        // In export mode the language combo is hidden, so the label widens to 363 across its
        // place.
        ColocarHasta(Label9, 6, 10, 363);
        ComboBoxValCast->hide();
        LabelPlantillas->setText(
            QStringLiteral("Seleccione la Plantilla Horaria que quiere aplicar para Exportar su Horario a ITACA."));
    }
    // This may refresh at once with the old list. The refresh at the end repeats it after the list
    // is filled.
    ComboBoxValCast->setCurrentText(idiomaVentana);

    // Reloads the document only when the centre was not already loaded.
    if (!centroCargado) doc_.Cargar(rutaCentro.toStdString());
    const std::vector<std::string> codigos = ph::CodigosPlantilla(Documento());
    // With no codes, the combo keeps the items it had.
    if (!codigos.empty()) {
        // Signals are blocked so that clearing and each addItem do not trigger a refresh; one
        // refresh runs at the end.
        const QSignalBlocker bloqueo(ComboBoxPlantilla);
        ComboBoxPlantilla->clear();
        for (const std::string& c : codigos) ComboBoxPlantilla->addItem(Q(c));
    }

    {
        const QSignalBlocker bloqueo(ComboBoxPlantilla);
        if (Exportacion()) {
            // Offer the template the last ITACA -> Sesionix transfer recorded, when the
            // centre file has it.
            ComboBoxPlantilla->setCurrentIndex(-1);
            ComboBoxPlantilla->setEditText(Q(ph::PlantillaRegistradaDelCentro(Documento(), carpetaIntercambio)));
        } else if (ComboBoxPlantilla->count() > 0) {
            ComboBoxPlantilla->setCurrentIndex(0);
        }
    }
    // Runs after the blockers are gone, so the labels and the list match whatever the combo ends
    // with.
    ComboBoxPlantillaChange();
}

void TPlantillas::ComboBoxPlantillaChange() {
    const std::string texto = ComboBoxPlantilla->currentText().toStdString();
    // The description and shift use both the code and the language; the session lines below depend
    // on the code only.
    const ph::DescripcionPlantilla d =
        ph::DescribirPlantilla(Documento(), texto, ComboBoxValCast->currentText().toStdString());
    LabelNombre->setText(Q(d.descripcion));
    LabelTurno->setText(Q(d.turno));
    ListBox1->clear();
    for (const std::string& linea : ph::LineasSesion(Documento(), texto)) ListBox1->addItem(Q(linea));
}

void TPlantillas::PonerResultados() {
    // The typed code passes through ph::QuitarControles before it is kept. The shift is whatever
    // the last refresh put in the label.
    resultado = Q(ph::QuitarControles(ComboBoxPlantilla->currentText().toStdString()));
    turno_plant = LabelTurno->text();
}

void TPlantillas::BitBtnContinuarClick() {
    PonerResultados();
    accept();
}

// Every way out, whether accept, reject or the close button, passes through here, so the results
// are always set. Continuar stores them twice, which gives the same values.
void TPlantillas::done(int r) {
    PonerResultados();
    QDialog::done(r);
}
