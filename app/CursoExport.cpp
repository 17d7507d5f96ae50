/*
 * Asks which course an export is for. CursoActual is both input and output: the caller sets it
 * between construction and showing, the first show copies it into LabelCurActual, each change of
 * the combo box's text overwrites that label, and every way of closing copies the label back into
 * CursoActual through done. Escape is swallowed, so the keyboard cannot cancel the dialog. Its
 * children carry different help contexts, so F1 opens the topic of whichever control has focus.
 */
#include "CursoExport.h"

#include "Ayuda.h"
#include "Estilo.h"
#include "PanelDegradado.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

TCurExp::TCurExp(QWidget* owner) : QDialog(owner) {
    setObjectName("CurExp");
    setWindowTitle(QStringLiteral("Curso de destino"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(FuenteBase());
    setFixedSize(380, 138);
    // The dialog's own context applies only where a child sets none; the panel, which covers the
    // whole dialog, sets its own.
    PonerContextoAyuda(this, IDH_VENTANA_PRINCIPAL);

    Draw3D4 = new PanelDegradado({colores::kCieloAzul, Qt::white, colores::kTituloInactivo}, this);
    Draw3D4->setObjectName("Draw3D4");
    Draw3D4->setGeometry(0, 0, 380, 138);
    PonerContextoAyuda(Draw3D4, IDH_TRANSFERENCIAS);

    LabelCurso = new QLabel(QStringLiteral("Seleccione el Curso para el que quiere Exportar el Resultado del Horario."),
                            Draw3D4);
    LabelCurso->setObjectName("LabelCurso");
    LabelCurso->setFont(FuenteArialNegrita(13));
    LabelCurso->setWordWrap(true);
    LabelCurso->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Colocar(LabelCurso, 6, 1, 315, 33);

    LabelCurSelected = new QLabel(QStringLiteral("Curso seleccionado actualmente:"), Draw3D4);
    LabelCurSelected->setObjectName("LabelCurSelected");
    LabelCurSelected->setFont(FuenteNegrita());
    LabelCurSelected->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PonerColorTexto(LabelCurSelected, colores::kAzul);
    Colocar(LabelCurSelected, 6, 46, 233, 24);

    LabelCurActual = new QLabel(QStringLiteral("-"), Draw3D4);
    LabelCurActual->setObjectName("LabelCurActual");
    LabelCurActual->setFont(FuenteNegrita(16));
    PonerColorTexto(LabelCurActual, colores::kRojo);
    Colocar(LabelCurActual, 270, 42);

    LabelSeleccion = new QLabel(QStringLiteral("Curso para el que se efecturá la Exportación:"), Draw3D4);
    LabelSeleccion->setObjectName("LabelSeleccion");
    LabelSeleccion->setFont(FuenteNegrita());
    PonerColorTexto(LabelSeleccion, colores::kRojo);
    ColocarHasta(LabelSeleccion, 7, 72, 265);

    ComboBoxCurso = new QComboBox(Draw3D4);
    ComboBoxCurso->setObjectName("ComboBoxCurso");
    ComboBoxCurso->setEditable(true);
    ComboBoxCurso->setInsertPolicy(QComboBox::NoInsert);
    ComboBoxCurso->setFont(FuenteNegrita());
    // Offers 2010 to 2020, but the box is editable, so any typed text becomes the course.
    for (int anio = 2010; anio <= 2020; ++anio) ComboBoxCurso->addItem(QString::number(anio));
    // Nothing is selected and the edit text is empty; the connection to ComboBoxCursoChange is
    // made further down, so these resets do not reach the label, which shows "-" until the first
    // show.
    ComboBoxCurso->setCurrentIndex(-1);
    ComboBoxCurso->setEditText(QString());
    ComboBoxCurso->setGeometry(267, 69, 105, ComboBoxCurso->sizeHint().height());
    PonerContextoAyuda(ComboBoxCurso, IDH_VENTANA_PRINCIPAL);

    BitBtnContinuar = new QPushButton(GlifoOk(), QStringLiteral("Continuar"), Draw3D4);
    BitBtnContinuar->setObjectName("BitBtnContinuar");
    BitBtnContinuar->setFont(FuenteNegrita());
    BitBtnContinuar->setGeometry(153, 102, 89, 25);
    BitBtnContinuar->setDefault(true);
    PonerContextoAyuda(BitBtnContinuar, IDH_TRANSFERENCIAS);

    // Only the combo box and the button take focus, so Tab moves between these two.
    setTabOrder(ComboBoxCurso, BitBtnContinuar);

    connect(ComboBoxCurso, &QComboBox::currentTextChanged, this,
            [this](const QString& texto) { ComboBoxCursoChange(texto); });
    connect(BitBtnContinuar, &QPushButton::clicked, this, [this] { BitBtnContinuarClick(); });
    InstalarTeclaAyuda(this);
    CentrarEnPantalla(this);
}

void TCurExp::keyPressEvent(QKeyEvent* evento) {
    // QDialog would reject() on Escape or Cancel; accepting the event here drops it, so the dialog
    // can only be left through Continuar or the title bar's close button.
    if (evento->key() == Qt::Key_Escape || evento->matches(QKeySequence::Cancel)) {
        evento->accept();
        return;
    }
    QDialog::keyPressEvent(evento);
}

void TCurExp::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    // Runs once, at the first show, after the caller has set CursoActual; without the flag,
    // showing the dialog again would put the stored course back over an edited label.
    if (!activado_) {
        activado_ = true;
        FormActivate();
    }
}

void TCurExp::FormActivate() {
    // The label was placed without a width and takes the size of its text, so it is resized after
    // each new text.
    LabelCurActual->setText(CursoActual);
    LabelCurActual->adjustSize();
}

void TCurExp::ComboBoxCursoChange(const QString& texto) {
    // Each keystroke in the editable box updates the label; clearing the box leaves an empty
    // label, and that empty text becomes the result.
    LabelCurActual->setText(texto);
    LabelCurActual->adjustSize();
}

void TCurExp::BitBtnContinuarClick() {
    CursoActual = LabelCurActual->text();
    // accept() ends in done(), which copies the label again, so the result is the same either way.
    accept();
}

void TCurExp::done(int r) {
    // Accept, reject and the title bar's close button all end here, so CursoActual holds the
    // label's text however the dialog was left, e.g. "2019" after choosing it, or the caller's
    // course if nothing was chosen.
    CursoActual = LabelCurActual->text();
    QDialog::done(r);
}
