/*
 * Finds and shows the program's help: it resolves the help file, maps context numbers to topics,
 * finds a widget's context by walking up its parents and opens the file at that context.
 * MostrarAyuda is the entry point: it checks that the file exists, then calls the opener set with
 * PonerAbridorAyuda or, when none is set, AbrirConElSistema, and reports each failure in a message
 * box. The chosen file and opener live in function-local statics, so a setter affects every later
 * call. On Windows the default starts the system viewer as a detached process; elsewhere it reuses
 * a single VentanaAyuda held by a QPointer and builds a new one when the file or the owning window
 * changes.
 */
#include "Ayuda.h"

#include "Mensajes.h"
#include "Modal.h"
#include "temas_contexto.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QShortcut>
#include <QWidget>

#ifdef _WIN32
#include <QProcess>
#else
#include "ArchivoChm.h"
#include "VentanaAyuda.h"

#include <memory>
#endif

namespace msj = ph::mensajes::escritorio;

namespace {

// A function-local static, so the path exists on first use whatever the order of static
// initialisation; empty means the default file next to the executable.
QString& ArchivoElegido() {
    static QString ruta;
    return ruta;
}

// Starts as an empty std::function, which MostrarAyuda takes as "use the platform's viewer".
AbridorAyuda& AbridorElegido() {
    static AbridorAyuda abridor;
    return abridor;
}

#ifdef _WIN32
// The parent is unused because a detached process has no owner window; false when the process
// cannot start, which MostrarAyuda turns into the "no program" message.
bool AbrirConElSistema(QWidget*, const QString& archivo, int contexto) {
    return QProcess::startDetached(QStringLiteral("hh.exe"), ArgumentosVisorWindows(archivo, contexto));
}
#else
// QPointer becomes null when the window deletes itself on close (WA_DeleteOnClose), so a closed
// window reads as absent instead of dangling.
QPointer<VentanaAyuda>& VentanaActual() {
    static QPointer<VentanaAyuda> v;
    return v;
}

// The program's own window, one at a time. It belongs to the window it was asked from:
// it closes with it (a program that Sesionix started still ends when its window closes),
// and a modal dialog's help takes input while the dialog is open.
bool AbrirConElSistema(QWidget* padre, const QString& archivo, int contexto) {
    QWidget* duena = padre ? padre->window() : nullptr;
    QPointer<VentanaAyuda>& v = VentanaActual();
    // Reused only for the same file and the same owning window; help asked from a modal dialog
    // after the main window's help gets a new window owned by the dialog.
    if (!v || v->Ruta() != archivo || v->parentWidget() != duena) {
        auto chm = std::make_unique<ArchivoChm>(archivo);
        if (!chm->Abierto()) {
            // The viewer is here; the file is what fails, and the message says so.
            MostrarMensaje(padre, msj::Relleno(msj::kAyudaDanada, {QDir::toNativeSeparators(archivo).toStdString()}));
            // True even though nothing opened, so MostrarAyuda does not stack a "no viewer"
            // message on top of this one.
            return true;
        }
        // The old window is deleted only once the new file has opened, so a file that fails to
        // open leaves the previous window as it was; deleting null does nothing.
        delete v.data();
        v = new VentanaAyuda(std::move(chm), archivo, duena);
        v->setAttribute(Qt::WA_DeleteOnClose);
    }
    v->MostrarTema(TemaDeContexto(contexto));
    v->show();
    v->raise();
    v->activateWindow();
    return true;
}
#endif

}  // namespace

#ifndef _WIN32
VentanaAyuda* VentanaAyudaAbierta() { return VentanaActual().data(); }
#endif

QStringList ArgumentosVisorWindows(const QString& archivo, int contexto) {
    const QString chm = QDir::toNativeSeparators(archivo);
    // The topic name only tests whether the help knows the number; the viewer is given the number
    // itself.
    if (TemaDeContexto(contexto).isEmpty()) return {chm};
    return {QStringLiteral("-mapid"), QString::number(contexto), chm};
}

QString TemaDeContexto(int contexto) {
    // A linear scan of the table; if a number appeared twice, its first entry would win.
    for (const TemaContexto& t : kTemasContexto)
        if (t.contexto == contexto) return QString::fromLatin1(t.tema);
    return {};
}

void PonerContextoAyuda(QWidget* w, int contexto) { w->setProperty(kPropiedadContextoAyuda, contexto); }

int ContextoAyuda(const QWidget* w) {
    // An unset property gives an invalid QVariant, whose toInt() is 0, so unset and 0 both pass on
    // to the parent; a null widget, or a chain without a context, gives 0.
    for (; w; w = w->parentWidget()) {
        int c = w->property(kPropiedadContextoAyuda).toInt();
        if (c != 0) return c;
    }
    return 0;
}

QString ArchivoAyuda() {
    if (!ArchivoElegido().isEmpty()) return ArchivoElegido();
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("ITACA.chm"));
}

void PonerArchivoAyuda(const QString& ruta) { ArchivoElegido() = ruta; }

void PonerAbridorAyuda(AbridorAyuda abridor) { AbridorElegido() = std::move(abridor); }

void MostrarAyuda(QWidget* padre, int contexto) {
    // Native separators only for the message text; the file check and the opener get the path as
    // stored.
    const QString archivo = QDir::toNativeSeparators(ArchivoAyuda());
    if (!QFileInfo(ArchivoAyuda()).isFile()) {
        MostrarMensaje(padre, msj::Relleno(msj::kAyudaNoEncontrada, {archivo.toStdString()}));
        return;
    }
    const AbridorAyuda& abrir = AbridorElegido();
    bool abierto = abrir ? abrir(ArchivoAyuda(), contexto) : AbrirConElSistema(padre, ArchivoAyuda(), contexto);
    if (!abierto) MostrarMensaje(padre, msj::Relleno(msj::kAyudaSinPrograma, {archivo.toStdString()}));
}

void InstalarTeclaAyuda(QWidget* ventana) {
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), ventana);
    // WindowShortcut fires only while this window is active, so each window that wants F1 installs
    // its own shortcut.
    f1->setContext(Qt::WindowShortcut);
    QObject::connect(f1, &QShortcut::activated, ventana, [ventana] {
        QWidget* foco = QApplication::focusWidget();
        // Focus in another window, or no focus at all, falls back to this window's own context.
        if (!foco || foco->window() != ventana) foco = ventana;
        MostrarAyuda(ventana, ContextoAyuda(foco));
    });
}
