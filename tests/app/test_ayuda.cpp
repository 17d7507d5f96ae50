// The help in the desktop program, with the ITACA.chm the build makes: F1 opens the topic
// of the focused control in the help window, the help button opens the contents, the
// window goes back and forward, and a missing or damaged file gives a message.
#include "Ayuda.h"
#include "CursoExport.h"
#include "MainForm.h"
#include "Plantihoras.h"
#include "RevisionHorario.h"
#include "VentanaAyuda.h"
#include "apoyo/apoyo.h"
#include "apoyo_app.h"

#include <QComboBox>
#include <QFileInfo>
#include <QImage>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

using prueba_app::Guion;

namespace {

// The help file the build writes into the binaries folder; every test but the damaged-file one
// uses it.
const QString kChm = QStringLiteral(PH_BINARIOS "/ITACA.chm");

VentanaAyuda* Abierta() {
    // A help window that exists but is hidden counts as not open, so QVERIFY(!Abierta()) holds in
    // both cases.
    VentanaAyuda* v = VentanaAyudaAbierta();
    return v && v->isVisible() ? v : nullptr;
}

void PulsarF1En(QWidget* ventana, QWidget* control) {
    // Focus goes first so that F1, sent to the window, is taken with this control as the context.
    control->setFocus();
    QTest::keyClick(ventana, Qt::Key_F1);
}

}  // namespace

class PruebaAyuda : public QObject {
    Q_OBJECT

private slots:
    // Stops the whole run at once when the help file was not built, instead of failing each test.
    void initTestCase() { QVERIFY2(QFileInfo(kChm).isFile(), qPrintable("falta " + kChm + ": compile ayuda_chm")); }
    void init() { PonerArchivoAyuda(kChm); }
    // Deleting any help window and clearing the file makes every test start with no window and its
    // own file.
    void cleanup() {
        delete VentanaAyudaAbierta();
        PonerArchivoAyuda({});
    }

    // Context 1: the main window and the language; 3: the transfers; 4: the review.
    void f1EnLaVentanaPrincipal_data() {
        // Columns: the object name of the control, the topic file F1 must open and that topic's
        // document title.
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("tema");
        QTest::addColumn<QString>("titulo");
        const QString principal = "ventana_principal.html", transferencias = "transferencias.html";
        const QString tPrincipal = "La ventana principal y el idioma",
                      tTransferencias = "Las transferencias paso a paso";
        QTest::newRow("idioma") << "ComboBoxValCast" << principal << tPrincipal;
        QTest::newRow("botón de ayuda") << "Button1" << principal << tPrincipal;
        QTest::newRow("OK de ida") << "BExportar" << transferencias << tTransferencias;
        QTest::newRow("OK de vuelta") << "BImportar" << transferencias << tTransferencias;
        QTest::newRow("Salir") << "BClose" << transferencias << tTransferencias;
        QTest::newRow("Revisar horario") << "BRevisar"
                                         << "revision.html"
                                         << "Revisar el archivo de horarios antes de subirlo a ITACA";
    }
    void f1EnLaVentanaPrincipal() {
        QFETCH(QString, control);
        QFETCH(QString, tema);
        QFETCH(QString, titulo);
        ph::prueba::CarpetaTemporal dir;
        Guion guion;
        TMForm f({}, QString::fromStdString(dir / "Sesionix.ini"));
        f.show();
        // Key events are only delivered once the window is active.
        QVERIFY(QTest::qWaitForWindowActive(&f));
        auto* w = f.findChild<QWidget*>(control);
        QVERIFY(w);
        PulsarF1En(&f, w);
        VentanaAyuda* v = Abierta();
        QVERIFY(v);
        QCOMPARE(v->TemaActual(), tema);
        QCOMPARE(v->Navegador->documentTitle(), titulo);
        // No message box appeared, so the help opened without an error message.
        QVERIFY(guion.Mensajes().isEmpty());
    }

    // In the template and course dialogs the language combo leads to the main window's topic, and
    // Continuar leads to the transfers topic.
    void f1EnLosDialogos() {
        Guion guion;
        TPlantillas p(nullptr);
        p.rutaCentro = prueba_app::Dato("centro.xml");
        p.show();
        QVERIFY(QTest::qWaitForWindowActive(&p));
        PulsarF1En(&p, p.ComboBoxValCast);
        QVERIFY(Abierta());
        QCOMPARE(Abierta()->TemaActual(), QString("ventana_principal.html"));
        PulsarF1En(&p, p.BitBtnContinuar);
        QCOMPARE(Abierta()->TemaActual(), QString("transferencias.html"));
        // The help of a modal dialog belongs to it, so it takes input while the dialog is open.
        QCOMPARE(Abierta()->parentWidget(), &p);
        // Hiding the template dialog lets the course dialog become the active window.
        p.hide();

        TCurExp c(nullptr);
        c.show();
        QVERIFY(QTest::qWaitForWindowActive(&c));
        PulsarF1En(&c, c.ComboBoxCurso);
        QCOMPARE(Abierta()->TemaActual(), QString("ventana_principal.html"));
        PulsarF1En(&c, c.BitBtnContinuar);
        QCOMPARE(Abierta()->TemaActual(), QString("transferencias.html"));
    }

    // F1 anywhere in the review window opens the review's topic.
    void f1EnLaRevision() {
        Guion guion;
        ph::revision::Revision r;
        // A review with only a template set is enough to build the window.
        r.plantillas = {"MATI"};
        TRevisionHorario v(r, QStringLiteral("horarios.xml"), nullptr);
        v.show();
        // Asked to activate so the wait below does not depend on the window manager.
        v.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&v));
        // Both a table and a button lead to the same topic.
        for (QWidget* w : QList<QWidget*>{v.TablaHallazgos, v.BCerrar}) {
            PulsarF1En(&v, w);
            QVERIFY(Abierta());
            QCOMPARE(Abierta()->TemaActual(), QString("revision.html"));
            QCOMPARE(Abierta()->Navegador->documentTitle(),
                     QString("Revisar el archivo de horarios antes de subirlo a ITACA"));
            // Deleting between rounds makes each F1 open a new window rather than reuse one.
            delete VentanaAyudaAbierta();
        }
        QVERIFY(guion.Mensajes().isEmpty());
    }

    void elBotonAbreElContenido() {
        ph::prueba::CarpetaTemporal dir;
        Guion guion;
        TMForm f({}, QString::fromStdString(dir / "Sesionix.ini"));
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        f.Button1->click();
        VentanaAyuda* v = Abierta();
        QVERIFY(v);
        // The contents button opens the first topic.
        QCOMPARE(v->TemaActual(), QString("inicio.html"));
        QCOMPARE(v->Navegador->documentTitle(), QString("Qué hace Pasahorario"));
        // The table of contents, read from the file: every topic, in order.
        QStringList temas;
        // Only the first level is read, in the order the file gives.
        for (int i = 0; i < v->Contenido->topLevelItemCount(); ++i) temas << v->Contenido->topLevelItem(i)->text(0);
        QCOMPARE(temas, (QStringList{"Qué hace Pasahorario", "La ventana principal y el idioma",
                                     "Las transferencias paso a paso", "El informe de la transferencia y el ensayo",
                                     "Revisar el archivo de horarios antes de subirlo a ITACA",
                                     "Los mensajes del programa", "pasahorario-cli, para el personal de informática"}));
        // The transfers entry has subtopics.
        QVERIFY(v->Contenido->topLevelItem(2)->childCount() > 0);
        // Accented entries read as the Windows viewer reads them (Windows-1252), not as
        // "revisiÃ³n".
        QStringList revision;
        // Index 4 is the review entry; its children carry accented titles.
        for (int i = 0; i < v->Contenido->topLevelItem(4)->childCount(); ++i)
            revision << v->Contenido->topLevelItem(4)->child(i)->text(0);
        QCOMPARE(revision,
                 (QStringList{"La ventana de la revisión", "La página HTML, sección a sección",
                              "Las clases de hallazgo", "Altas y bajas", "Los horarios y las horas de los docentes"}));
        // The first entry is selected when the contents open.
        QCOMPARE(v->Contenido->currentItem(), v->Contenido->topLevelItem(0));
    }

    void atrasAdelanteYContenido() {
        ph::prueba::CarpetaTemporal dir;
        Guion guion;
        TMForm f({}, QString::fromStdString(dir / "Sesionix.ini"));
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        f.Button1->click();
        VentanaAyuda* v = Abierta();
        QVERIFY(v);
        // On the first page there is no history either way.
        QVERIFY(!v->BAtras->isEnabled());
        QVERIFY(!v->BAdelante->isEnabled());

        // A click in the table of contents.
        QTreeWidgetItem* mensajes = v->Contenido->topLevelItem(5);
        const QRect sitio = v->Contenido->visualItemRect(mensajes);
        // The item's rectangle is in viewport coordinates, so the click goes to the viewport.
        QTest::mouseClick(v->Contenido->viewport(), Qt::LeftButton, {}, sitio.center());
        QCOMPARE(v->TemaActual(), QString("mensajes.html"));
        // F1 in the window goes to the transfers, in the same help window.
        PulsarF1En(&f, f.BExportar);
        // F1 while help is shown reuses the same window.
        QCOMPARE(Abierta(), v);
        QCOMPARE(v->TemaActual(), QString("transferencias.html"));

        // History now runs inicio, mensajes, transferencias: two steps back reach inicio, and
        // forward then returns to mensajes.
        QVERIFY(v->BAtras->isEnabled());
        v->BAtras->click();
        QCOMPARE(v->TemaActual(), QString("mensajes.html"));
        v->BAtras->click();
        QCOMPARE(v->TemaActual(), QString("inicio.html"));
        QVERIFY(!v->BAtras->isEnabled());
        QVERIFY(v->BAdelante->isEnabled());
        v->BAdelante->click();
        QCOMPARE(v->TemaActual(), QString("mensajes.html"));
        // BInicio goes to inicio.html from anywhere in the history.
        v->BInicio->click();
        QCOMPARE(v->TemaActual(), QString("inicio.html"));
    }

    // The pictures are the real windows: the main window's has its size.
    void lasImagenesSonLasVentanas() {
        ph::prueba::CarpetaTemporal dir;
        Guion guion;
        TMForm f({}, QString::fromStdString(dir / "Sesionix.ini"));
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        PulsarF1En(&f, f.ComboBoxValCast);
        VentanaAyuda* v = Abierta();
        QVERIFY(v);
        // The picture is read from the help file through the browser, the way a page shows it. It
        // measures 632x266, the size the screenshot program draws the main window at.
        const QVariant datos =
            v->Navegador->loadResource(QTextDocument::ImageResource, UrlTema("capturas/main_interactivo.png"));
        const QImage imagen = QImage::fromData(datos.toByteArray());
        QVERIFY(!imagen.isNull());
        QCOMPARE(imagen.size(), QSize(632, 266));
        // A picture the file does not hold yields an empty QVariant.
        QVERIFY(v->Navegador->loadResource(QTextDocument::ImageResource, UrlTema("capturas/no_existe.png")).isNull());
    }

    // The help window closes with the window it belongs to: a program that Sesionix started
    // still ends when its main window closes.
    void laAyudaSeCierraConSuVentana() {
        ph::prueba::CarpetaTemporal dir;
        Guion guion;
        // QPointer becomes null when the help window is deleted, so it can be checked after f is
        // gone.
        QPointer<VentanaAyuda> v;
        {
            // Started with the exportar arguments, as when another program launches it.
            TMForm f({"exportar", "x"}, QString::fromStdString(dir / "Sesionix.ini"));
            f.show();
            QVERIFY(QTest::qWaitForWindowActive(&f));
            f.Button1->click();
            v = Abierta();
            QVERIFY(v);
        }
        // Null here shows the help window was destroyed with the main window at the end of the
        // block.
        QVERIFY(v.isNull());
    }

    void sinArchivoOConArchivoDanado_data() {
        // An empty value writes no file, so the help file is missing.
        QTest::addColumn<QByteArray>("contenido");  // empty: no file
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("falta") << QByteArray() << "No se encuentra el archivo de ayuda «%1».";
        QTest::newRow("dañado") << QByteArray("esto no es un archivo de ayuda")
                                << "El archivo de ayuda «%1» está dañado o no es un archivo de ayuda.";
    }
    void sinArchivoOConArchivoDanado() {
        QFETCH(QByteArray, contenido);
        QFETCH(QString, mensaje);
        ph::prueba::CarpetaTemporal dir;
        const QString chm = QString::fromStdString(dir / "ITACA.chm");
        // Only non-empty content is written; the "falta" row leaves the path absent.
        if (!contenido.isEmpty()) ph::prueba::EscribirArchivo(chm.toStdString(), contenido.toStdString());
        PonerArchivoAyuda(chm);
        Guion guion;
        TMForm f({}, QString::fromStdString(dir / "Sesionix.ini"));
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        // The button and F1 each try to open the help, and each fails on its own.
        f.Button1->click();
        PulsarF1En(&f, f.BExportar);
        QVERIFY(!Abierta());
        const QString esperado = mensaje.arg(chm);
        // Two identical messages, one from the button and one from F1, each with the file's path
        // in place of %1.
        QCOMPARE(guion.Mensajes(), (QStringList{esperado, esperado}));
    }
};

// QTEST_MAIN makes the application and runs the slots. The moc include is needed because the
// Q_OBJECT class is in this file.
QTEST_MAIN(PruebaAyuda)
#include "test_ayuda.moc"
