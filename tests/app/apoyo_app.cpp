/*
 * Answers the program's modal boxes in tests and records them. Guion sets Presentar as the
 * presenter while it lives. Presentar turns each dialog into a Caja in cajas and answers it by
 * kind. File dialogs get names from the archivos queue, then archivo. Message boxes get OK or the
 * enMensaje hook, and confirmations take the respuestas queue. The program's own dialogs are
 * shown, given to a hook and closed. Mensajes and Contar read cajas afterwards, and Dato and
 * CodigoEscrito give fixture paths and ini values.
 */
#include "apoyo_app.h"

#include "CursoExport.h"
#include "Modal.h"
#include "Plantihoras.h"
#include "RevisionHorario.h"
#include "common/ini.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace prueba_app {

Guion::Guion() {
    PonerPresentador([this](QDialog& d) { return Presentar(d); });
}

// The presenter captures this, so it is cleared before the Guion goes away; otherwise a later box
// would call into a destroyed object.
Guion::~Guion() { PonerPresentador({}); }

QStringList Guion::Mensajes() const {
    QStringList r;
    // Confirmations are left out, so only boxes answered with OK or by enMensaje are listed.
    for (const Caja& c : cajas)
        if (c.clase == "QMessageBox" && c.icono != QMessageBox::Question) r << c.texto;
    return r;
}

int Guion::Contar(const QString& clase) const {
    int n = 0;
    // Each matching box adds one, as the bool converts to 1.
    for (const Caja& c : cajas) n += c.clase == clase;
    return n;
}

int Guion::Presentar(QDialog& d) {
    Caja caja;
    caja.titulo = d.windowTitle();
    // True only when a cursor override is active and its shape is the wait cursor.
    caja.conEspera = QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;

    if (auto* f = qobject_cast<QFileDialog*>(&d)) {
        caja.clase = "QFileDialog";
        cajas.push_back(caja);
        archivoInicial = QDir::toNativeSeparators(f->selectedFiles().value(0));
        filtrosArchivo = f->nameFilters();
        sufijoArchivo = f->defaultSuffix();
        // The queue answers first. Once it is empty, archivo answers every later file dialog, and
        // an empty answer means Cancel.
        QString respuesta = archivo;
        if (!archivos.empty()) {
            respuesta = archivos.front();
            archivos.pop_front();
        }
        if (respuesta.isEmpty()) return QDialog::Rejected;
        f->selectFile(respuesta);
        return QDialog::Accepted;
    }
    if (auto* m = qobject_cast<QMessageBox*>(&d)) {
        caja.clase = "QMessageBox";
        caja.texto = m->text();
        caja.icono = m->icon();
        for (QAbstractButton* b : m->buttons()) caja.botones << b->text();
        cajas.push_back(caja);
        // Boxes other than questions return enMensaje's result, or OK when no hook is set.
        if (m->icon() != QMessageBox::Question) return enMensaje ? enMensaje(*m) : int(QMessageBox::Ok);
        if (enPregunta) enPregunta(*m);
        // With respuestas used up every further confirmation is answered No.
        bool si = false;
        if (!respuestas.empty()) {
            si = respuestas.front();
            respuestas.pop_front();
        }
        return si ? QMessageBox::Yes : QMessageBox::No;
    }

    // The program's own dialogs: shown (which fills them), acted on, closed.
    d.show();
    if (auto* p = qobject_cast<TPlantillas*>(&d)) {
        caja.clase = "TPlantillas";
        if (enPlantillas) enPlantillas(*p);
        // With cerrarConAspa set the dialog closes without Continuar, so the result is whatever
        // closing leaves.
        if (cerrarConAspa) p->close();
        else p->BitBtnContinuar->click();
    } else if (auto* c = qobject_cast<TCurExp*>(&d)) {
        caja.clase = "TCurExp";
        if (enCurso) enCurso(*c);
        if (cerrarConAspa) c->close();
        else c->BitBtnContinuar->click();
    } else if (auto* r = qobject_cast<TRevisionHorario*>(&d)) {
        caja.clase = "TRevisionHorario";
        if (enRevision) enRevision(*r);
        // The review window closes by BCerrar whatever cerrarConAspa says.
        r->BCerrar->click();
    } else {
        // Any other dialog is recorded under its class name and accepted.
        caja.clase = d.metaObject()->className();
        d.accept();
    }
    // Recorded only after acting on it, so a box opened by a hook comes earlier in cajas than this
    // dialog.
    cajas.push_back(caja);
    return d.result();
}

// As the system writes paths (backslashes on Windows), as the program hands them on.
QString Dato(const char* nombre) { return QDir::toNativeSeparators(QString::fromUtf8(PH_DATOS) + "/app/" + nombre); }

QString CodigoEscrito(const QString& ini) {
    // When the key or file is missing, the text "(falta)" is written in place of a code.
    return QString::fromStdString(
        ph::LeerIni(ini.toStdString(), "Transformadores", "Transformado").value_or("(falta)"));
}

}  // namespace prueba_app
