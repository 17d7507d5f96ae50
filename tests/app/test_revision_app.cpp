// The review in the desktop program: the window with its three tabs and its buttons, the
// final message of the export with the review's counts, and the review of a schedule file
// made earlier from the main window's panel.
#include "Ayuda.h"
#include "MainForm.h"
#include "PanelDegradado.h"
#include "RevisionHorario.h"
#include "apoyo/apoyo.h"
#include "apoyo_app.h"

#include "common/dbf/dbf.h"
#include "common/ini.h"
#include "import/importacion.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <memory>

using prueba_app::Dato;
using prueba_app::Guion;
namespace rv = ph::revision;

namespace {

rv::Hallazgo Hallazgo(rv::ClaseHallazgo c, const char* dia, const char* sesion, const char* grupo, const char* docente,
                      const char* aula, const char* contenido, const char* detalle) {
    rv::Hallazgo h;
    h.clase = c;
    h.plantilla = "MATI";
    h.dia_semana = dia;
    h.sesion_orden = sesion;
    h.grupo = grupo;
    h.curso = "C1";
    h.contenido = contenido;
    h.docente = docente;
    h.aula = aula;
    h.detalle = detalle;
    return h;
}

// A review made by hand: an error and an aviso, two changes of one teacher, and the
// timetables of a group and of a teacher in a template of two days and two sessions.
rv::Revision RevisionHecha() {
    rv::Revision r;
    r.centroCodigo = "46000001";
    r.centroDenominacion = "IES Prova";
    r.curso = "2019";
    r.plantillas = {"MATI"};
    r.entradasGrupo = 3;
    r.hallazgos.push_back(Hallazgo(rv::ClaseHallazgo::DocenteDesconocido, "L", "1", "1A", "99999999Z", "A01", "MAT1",
                                   "El docente 99999999Z no está en el archivo de centro."));
    r.hallazgos.push_back(Hallazgo(rv::ClaseHallazgo::AulaVacia, "M", "2", "1A", "22222222B", "", "VAL1",
                                   "La clase de 1A de VAL1 no tiene aula."));
    rv::Cambio alta;
    alta.alta = true;
    alta.dia_semana = "L";
    alta.sesion_orden = "1";
    alta.grupo = "1A";
    alta.curso = "C1";
    alta.contenido = "MAT1";
    alta.docente = "99999999Z";
    alta.aula = "A01";
    rv::Cambio baja = alta;
    baja.alta = false;
    baja.dia_semana.clear();
    baja.sesion_orden.clear();
    baja.docente = "11111111A";
    r.cambios = {alta, baja};
    r.cambiosPorDocente = {{"11111111A", "Ferrer Puig, Anna", 0, 1, 2, {1}}, {"99999999Z", "", 1, 0, 0, {0}}};
    r.cambiosPorGrupo = {{"1A", "1r ESO A", 1, 1, 2, {0, 1}}};

    rv::Horario g;
    g.tipo = rv::TipoHorario::Grupo;
    g.plantilla = "MATI";
    g.clave = "1A";
    g.titulo = "Grupo 1A: 1r ESO A";
    g.dias = {"L", "M"};
    g.sesiones = {{"1", "08:00", "08:55"}, {"2", "08:55", "09:50"}};
    g.celdas.assign(2, std::vector<rv::Celda>(2));
    g.celdas[0][0].elementos = {{{"Matemàtiques", "99999999Z", "A01"}, false}};
    g.celdas[0][0].conHallazgo = true;
    g.celdas[1][1].elementos = {{{"Valencià", "Martí Soler, Joan", ""}, false}};
    rv::Horario d = g;
    d.tipo = rv::TipoHorario::Docente;
    d.clave = "22222222B";
    d.titulo = "Docente 22222222B: Martí Soler, Joan";
    d.celdas.assign(2, std::vector<rv::Celda>(2));
    d.celdas[1][1].elementos = {{{"1A", "Valencià", ""}, false}, {{"Guàrdia"}, true}};
    r.horarios = {g, d};
    r.docentes = {{"MATI", "22222222B", "Martí Soler, Joan", 1, 1, 1, 0, 1}};
    return r;
}

QStringList Lineas(const QListWidget* l) {
    QStringList r;
    for (int i = 0; i < l->count(); ++i) r << l->item(i)->text();
    return r;
}

QString Texto(const QTableWidget* t, int fila, int col) {
    const QTableWidgetItem* i = t->item(fila, col);
    return i ? i->text() : QString();
}

// What a table over a model shows: a cell, a row, a column, the row chosen.
QString Texto(const QTableView* t, int fila, int col) { return t->model()->index(fila, col).data().toString(); }

QStringList Fila(const QTableView* t, int fila) {
    QStringList r;
    for (int c = 0; c < t->model()->columnCount(); ++c) r << Texto(t, fila, c);
    return r;
}

QStringList Columna(const QTableView* t, int col) {
    QStringList r;
    for (int f = 0; f < t->model()->rowCount(); ++f) r << Texto(t, f, col);
    return r;
}

int Filas(const QTableView* t) { return t->model()->rowCount(); }

int FilaElegida(const QTableView* t) {
    const QModelIndexList filas = t->selectionModel()->selectedRows();
    return filas.isEmpty() ? -1 : filas.first().row();
}

// The centre file of the tests beside a schedule file written by hand: one entry without
// fault, one whose teacher the centre file does not know and that has no room.
const char* const kHorarios = R"(<?xml version="1.0" encoding="UTF-8"?>
<centro codigo="46000001" denominacion="IES Prova de Finestres" curso="2019" version="1.4" fecha_exportacion="01/09/2019 10:00:00">
  <horarios_grupo>
    <horario_grupo plantilla="MATI" dia_semana="L" sesion_orden="1" hora_desde="08:00" hora_hasta="08:55" grupo="1A" ensenanza="3" curso="C1" contenido="MAT1" docente="11111111A" aula="A01" idioma=""/>
    <horario_grupo plantilla="MATI" dia_semana="M" sesion_orden="2" hora_desde="08:55" hora_hasta="09:50" grupo="1A" ensenanza="3" curso="C1" contenido="VAL1" docente="99999999Z" aula="" idioma=""/>
  </horarios_grupo>
  <horarios_ocupaciones>
  </horarios_ocupaciones>
</centro>
)";

}  // namespace

class PruebaRevisionApp : public QObject {
    Q_OBJECT

    std::unique_ptr<ph::prueba::CarpetaTemporal> dir_;
    QString Ruta(const char* nombre) const { return QString::fromStdString(*dir_ / nombre); }
    QString Ini() const { return Ruta("Sesionix.ini"); }
    std::vector<QString> abiertos_;  // what the browser was handed

    // The sample school imported, placed by sesionix-simulado, and in its solution one
    // lesson whose teacher code and one whose room code the work tables do not have.
    void PrepararEscuelaConFallos(const QString& centro) {
        QVERIFY(QFile::copy(QString::fromUtf8(PH_EJEMPLOS) + "/centro.xml", centro));
        {
            ph::EstadoVentana estado;
            estado.filenameXML = centro.toStdString();
            ph::prueba::DialogosGuion respuestas;
            QVERIFY(ph::ImportarDeItaca(estado, Ruta("STEMP").toStdString(), respuestas).completada);
        }
        QCOMPARE(
            ph::prueba::Ejecutar({ph::prueba::ProgramaConstruido("sesionix-simulado"), Ruta("STEMP").toStdString()}),
            0);
        {
            ph::TablaDbf soluc;
            soluc.Abrir(QDir(Ruta("STEMP")).filePath("SOLUC.DBF").toStdString());
            soluc.First();
            // Lessons are the rows with a group.
            while (!soluc.Eof() && soluc.AsString("CODGRUPO").empty()) soluc.Next();
            QVERIFY(!soluc.Eof());
            soluc.Edit();
            soluc.SetString("PROF", "NOHAYPROF");
            soluc.Post();
            soluc.Next();
            while (!soluc.Eof() && soluc.AsString("CODGRUPO").empty()) soluc.Next();
            QVERIFY(!soluc.Eof());
            soluc.Edit();
            soluc.SetString("AULA", "NOHAYAULA");
            soluc.Post();
            soluc.Cerrar();
        }
    }

private slots:
    void init() {
        dir_ = std::make_unique<ph::prueba::CarpetaTemporal>();
        QDir().mkpath(Ruta("STEMP"));
        qputenv("PASAHORARIO_STEMP", Ruta("STEMP").toUtf8());
        abiertos_.clear();
        PonerAbridorNavegador([this](const QString& ruta) {
            abiertos_.push_back(ruta);
            return true;
        });
    }
    void cleanup() {
        PonerAbridorNavegador({});
        QVERIFY(!QApplication::overrideCursor());
        dir_.reset();
    }

    void problemas() {
        TRevisionHorario v(RevisionHecha(), Ruta("ResultadoSesionixcentro.xml"), nullptr);
        v.show();
        QCOMPARE(v.windowTitle(), QString("Revisión del horario"));
        QCOMPARE(v.Pestanas->currentIndex(), 0);
        QCOMPARE(v.Pestanas->tabText(0), QString("&Problemas"));
        QCOMPARE(v.Pestanas->tabText(1), QString("Ca&mbios"));
        QCOMPARE(v.Pestanas->tabText(2), QString("&Horarios"));
        QVERIFY2(v.LabelResumen->text().contains("errores: 1 · avisos: 1 · altas: 1 · bajas: 1"),
                 qPrintable(v.LabelResumen->text()));
        // One line per class found, errors first.
        QCOMPARE(Lineas(v.ListaClases), (QStringList{"Docente desconocido (error): 1", "Clase sin aula (aviso): 1"}));
        // In the review's order, every field as the HTML page shows it; the first finding
        // selected and explained.
        QCOMPARE(Filas(v.TablaHallazgos), 2);
        QCOMPARE(Fila(v.TablaHallazgos, 0),
                 (QStringList{"Error", "El docente 99999999Z no está en el archivo de centro.", "MATI", "L", "1", "1A",
                              "C1", "MAT1", "99999999Z", "A01", ""}));
        QCOMPARE(Fila(v.TablaHallazgos, 1), (QStringList{"Aviso", "La clase de 1A de VAL1 no tiene aula.", "MATI", "M",
                                                         "2", "1A", "C1", "VAL1", "22222222B", "", ""}));
        QVERIFY(!v.TablaHallazgos->model()->index(0, 0).data(Qt::DecorationRole).isNull());
        QCOMPARE(FilaElegida(v.TablaHallazgos), 0);
        const QString explicacion = v.TextoExplicacion->toPlainText();
        QVERIFY2(
            explicacion.contains("El documento del docente de la entrada no es el de ningún docente del archivo de "
                                 "centro."),
            qPrintable(explicacion));
        QVERIFY2(explicacion.contains("Compruebe en ITACA el documento del docente."), qPrintable(explicacion));

        // Another row, another explanation.
        v.TablaHallazgos->selectRow(1);
        QVERIFY(v.TextoExplicacion->toPlainText().contains("La clase de un grupo no tiene aula."));

        // Errors only.
        v.CheckSoloErrores->click();
        QCOMPARE(Columna(v.TablaHallazgos, 0), QStringList{"Error"});
        QVERIFY(v.TextoExplicacion->toPlainText().contains("Elija un problema"));
        v.CheckSoloErrores->click();
        QCOMPARE(Columna(v.TablaHallazgos, 0), (QStringList{"Error", "Aviso"}));

        // Sorted by the sentence: each row keeps its own finding and explanation.
        v.TablaHallazgos->sortByColumn(1, Qt::AscendingOrder);
        QCOMPARE(Texto(v.TablaHallazgos, 0, 1), QString("El docente 99999999Z no está en el archivo de centro."));
        v.TablaHallazgos->sortByColumn(1, Qt::DescendingOrder);
        QCOMPARE(Texto(v.TablaHallazgos, 0, 1), QString("La clase de 1A de VAL1 no tiene aula."));
        QCOMPARE(v.HallazgoDeFila(0), 1);
        QCOMPARE(v.HallazgoDeFila(1), 0);
        QCOMPARE(v.HallazgoDeFila(2), -1);
        v.TablaHallazgos->selectRow(0);
        QVERIFY(v.TextoExplicacion->toPlainText().contains("La clase de un grupo no tiene aula."));
    }

    void cambios() {
        TRevisionHorario v(RevisionHecha(), Ruta("ResultadoSesionixcentro.xml"), nullptr);
        v.show();
        QCOMPARE(Filas(v.TablaCambiosPor), 3);
        QCOMPARE(Fila(v.TablaCambiosPor, 0), (QStringList{"Docente", "11111111A", "Ferrer Puig, Anna", "0", "1", "2"}));
        QCOMPARE(Fila(v.TablaCambiosPor, 2), (QStringList{"Grupo", "1A", "1r ESO A", "1", "1", "2"}));
        QCOMPARE(Filas(v.TablaCambios), 0);
        v.TablaCambiosPor->selectRow(2);
        QCOMPARE(Filas(v.TablaCambios), 2);
        QCOMPARE(Fila(v.TablaCambios, 0),
                 (QStringList{"alta", "grupo", "", "L", "1", "1A", "C1", "MAT1", "99999999Z", "A01", ""}));
        QCOMPARE(Fila(v.TablaCambios, 1),
                 (QStringList{"baja", "grupo", "", "", "", "1A", "C1", "MAT1", "11111111A", "A01", ""}));
        v.TablaCambiosPor->selectRow(0);
        QCOMPARE(Filas(v.TablaCambios), 1);
        QCOMPARE(Texto(v.TablaCambios, 0, 0), QString("baja"));

        // The entries without a teacher: a row without a code, named so.
        rv::Revision r = RevisionHecha();
        r.cambiosPorDocente.push_back({"", "", 1, 0, 0, {0}});
        TRevisionHorario w(std::move(r), Ruta("ResultadoSesionixcentro.xml"), nullptr);
        QCOMPARE(Fila(w.TablaCambiosPor, 2), (QStringList{"Docente", "", "(sin docente)", "1", "0", "0"}));
        w.TablaCambiosPor->selectRow(2);
        QCOMPARE(Filas(w.TablaCambios), 1);
        QCOMPARE(Texto(w.TablaCambios, 0, 0), QString("alta"));
    }

    void horarios() {
        TRevisionHorario v(RevisionHecha(), Ruta("ResultadoSesionixcentro.xml"), nullptr);
        v.show();
        QCOMPARE(v.ComboTipoHorario->currentText(), QString("Grupos"));
        QCOMPARE(Lineas(v.ListaHorarios), QStringList{"Grupo 1A: 1r ESO A"});
        QCOMPARE(v.LabelHorario->text(), QString("Grupo 1A: 1r ESO A"));
        QTableWidget* t = v.TablaHorario;
        QCOMPARE(t->columnCount(), 2);
        QCOMPARE(t->rowCount(), 2);
        QCOMPARE(t->horizontalHeaderItem(0)->text(), QString("Lunes"));
        QCOMPARE(t->horizontalHeaderItem(1)->text(), QString("Martes"));
        QCOMPARE(t->verticalHeaderItem(0)->text(), QString("1\n08:00–08:55"));
        QCOMPARE(t->verticalHeaderItem(1)->text(), QString("2\n08:55–09:50"));
        QCOMPARE(Texto(t, 0, 0), QString("Matemàtiques · 99999999Z · A01"));
        QCOMPARE(Texto(t, 0, 1), QString());
        QCOMPARE(Texto(t, 1, 0), QString());
        QCOMPARE(Texto(t, 1, 1), QString("Valencià · Martí Soler, Joan"));
        // The slot with a finding is marked, the others are not.
        QVERIFY(t->item(0, 0)->background().style() != Qt::NoBrush);
        QVERIFY(t->item(1, 1)->background().style() == Qt::NoBrush);
        QCOMPARE(v.LabelEstadistica->text(), QString());

        v.ComboTipoHorario->setCurrentIndex(1);
        QCOMPARE(Lineas(v.ListaHorarios), QStringList{"Docente 22222222B: Martí Soler, Joan"});
        QCOMPARE(Texto(t, 1, 1), QString("1A · Valencià\nGuàrdia"));
        QCOMPARE(v.LabelEstadistica->text(), QString("1 sesión (1 con grupo, 1 de ocupación), 0 huecos, 1 día"));

        v.ComboTipoHorario->setCurrentIndex(2);
        QCOMPARE(v.ListaHorarios->count(), 0);
        QCOMPARE(v.LabelHorario->text(), QString("No hay ningún horario de este tipo."));
        QCOMPARE(t->rowCount(), 0);
    }

    // Entries at a session the template lacks get a row of their own, said in its heading.
    void sesionFueraDePlantilla() {
        rv::Revision r = RevisionHecha();
        rv::Horario& g = r.horarios[0];
        rv::FilaSesion fuera{"7", "14:00", "14:55"};
        fuera.fueraDePlantilla = true;
        g.sesiones.push_back(fuera);
        g.celdas.push_back(std::vector<rv::Celda>(2));
        g.celdas[2][0].elementos = {{{"Matemàtiques", "Ferrer Puig, Anna", "A01"}, false}};
        TRevisionHorario v(std::move(r), Ruta("ResultadoSesionixcentro.xml"), nullptr);
        QCOMPARE(v.TablaHorario->rowCount(), 3);
        QCOMPARE(v.TablaHorario->verticalHeaderItem(1)->text(), QString("2\n08:55–09:50"));
        QCOMPARE(v.TablaHorario->verticalHeaderItem(2)->text(), QString("7\n14:00–14:55\nfuera de la plantilla"));
        QCOMPARE(Texto(v.TablaHorario, 2, 0), QString("Matemàtiques · Ferrer Puig, Anna · A01"));
    }

    void guardarYNavegador() {
        Guion guion;
        guion.archivo = Ruta("revision.html");
        TRevisionHorario v(RevisionHecha(), Ruta("ResultadoSesionixcentro.xml"), nullptr);
        v.show();
        v.BGuardar->click();
        QCOMPARE(guion.archivoInicial, Ruta("ResultadoSesionixcentro_revision.html"));
        QCOMPARE(guion.Mensajes(), QStringList{"Revisión guardada en «" + Ruta("revision.html") + "»."});
        const QString html = QString::fromStdString(ph::prueba::LeerArchivo(Ruta("revision.html").toStdString()));
        QVERIFY2(html.contains("<html"), qPrintable(html.left(200)));
        QVERIFY(html.contains("El docente 99999999Z no está en el archivo de centro."));
        QVERIFY(html.contains("Grupo 1A: 1r ESO A"));

        // Cancelled: nothing written, nothing said.
        guion.archivo.clear();
        v.BGuardar->click();
        QCOMPARE(guion.Mensajes().size(), 1);

        // The browser gets the same document, from a file of its own.
        v.BNavegador->click();
        QCOMPARE(abiertos_.size(), std::size_t(1));
        QVERIFY(abiertos_[0].endsWith(".html"));
        QCOMPARE(QString::fromStdString(ph::prueba::LeerArchivo(abiertos_[0].toStdString())), html);
        QFile::remove(abiertos_[0]);
        QCOMPARE(guion.Mensajes().size(), 1);

        // No browser: the person is told.
        PonerAbridorNavegador([](const QString&) { return false; });
        v.BNavegador->click();
        QCOMPARE(guion.Mensajes().size(), 2);
        QVERIFY2(guion.Mensajes()[1].startsWith("No hay ningún navegador para abrir la revisión «"),
                 qPrintable(guion.Mensajes()[1]));
    }

    void tecladoYAyuda() {
        TRevisionHorario v(RevisionHecha(), Ruta("ResultadoSesionixcentro.xml"), nullptr);
        v.show();
        v.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&v));
        // Return presses the focused button; Escape closes the window, as "Cerrar" does.
        QVERIFY(v.BCerrar->isDefault());
        QTest::keyClick(&v, Qt::Key_Escape);
        QVERIFY(!v.isVisible());
        QCOMPARE(v.result(), int(QDialog::Rejected));

        TRevisionHorario w(RevisionHecha(), Ruta("ResultadoSesionixcentro.xml"), nullptr);
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.BCerrar->setFocus();
        QTest::keyClick(w.BCerrar, Qt::Key_Return);
        QVERIFY(!w.isVisible());
        QCOMPARE(w.result(), int(QDialog::Accepted));
        // The review's number in the help's context map.
        QCOMPARE(ContextoAyuda(&w), 4);
        QCOMPARE(TemaDeContexto(4), QString("revision.html"));
    }

    // The tabs from the keyboard, as in a Windows property sheet: Ctrl+Tab and Ctrl+PageDown
    // go to the next tab, Ctrl+Shift+Tab and Ctrl+PageUp to the previous one, wherever the
    // focus is (a table's too); Alt and a tab's letter go to that tab.
    void pestanasConTeclado() {
        TRevisionHorario v(RevisionHecha(), Ruta("ResultadoSesionixcentro.xml"), nullptr);
        v.show();
        v.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&v));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(v.TablaHallazgos));
        auto pulsar = [&v](Qt::Key tecla, Qt::KeyboardModifiers modificadores) {
            QTest::keyClick(QApplication::focusWidget(), tecla, modificadores);
            return v.Pestanas->currentIndex();
        };
        const Qt::KeyboardModifiers ctrl = Qt::ControlModifier, ctrlMayus = Qt::ControlModifier | Qt::ShiftModifier;
        QCOMPARE(pulsar(Qt::Key_Tab, ctrl), 1);
        QCOMPARE(pulsar(Qt::Key_Tab, ctrl), 2);
        QCOMPARE(pulsar(Qt::Key_Tab, ctrl), 0);  // round again
        QCOMPARE(pulsar(Qt::Key_Backtab, ctrlMayus), 2);
        QCOMPARE(pulsar(Qt::Key_Tab, ctrlMayus), 1);
        QCOMPARE(pulsar(Qt::Key_PageDown, ctrl), 2);
        QCOMPARE(pulsar(Qt::Key_PageDown, ctrl), 0);
        QCOMPARE(pulsar(Qt::Key_PageUp, ctrl), 2);

        // The focus in a table of another tab.
        v.Pestanas->setCurrentIndex(1);
        v.TablaCambiosPor->setFocus();
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(v.TablaCambiosPor));
        QCOMPARE(pulsar(Qt::Key_PageDown, ctrl), 2);
        v.TablaHorario->setFocus();
        QCOMPARE(pulsar(Qt::Key_PageUp, ctrl), 1);
        QCOMPARE(pulsar(Qt::Key_Tab, ctrl), 2);

        // Each tab's letter, none of them a button's.
        QCOMPARE(pulsar(Qt::Key_P, Qt::AltModifier), 0);
        QCOMPARE(pulsar(Qt::Key_H, Qt::AltModifier), 2);
        QCOMPARE(pulsar(Qt::Key_M, Qt::AltModifier), 1);
        QStringList letras;
        for (int i = 0; i < v.Pestanas->count(); ++i)
            letras << QKeySequence::mnemonic(v.Pestanas->tabText(i)).toString();
        QCOMPARE(letras, (QStringList{"Alt+P", "Alt+M", "Alt+H"}));
        for (const QAbstractButton* b : v.findChildren<QAbstractButton*>())
            QVERIFY2(!letras.contains(QKeySequence::mnemonic(b->text()).toString()), qPrintable(b->text()));
    }

    // The export in Sesionix's two-parameter mode on the sample school, with a teacher code
    // and a room code in the solution that the work tables do not have: the final message
    // keeps its text, says there are errors, counts them in its details, and opens the
    // review on the error; the window closes after it and 1 is written.
    void exportacionConRevision() {
        const QString centro = Ruta("centro.xml");
        PrepararEscuelaConFallos(centro);
        if (QTest::currentTestFailed()) return;

        Guion guion;
        guion.archivo = centro;
        QString detalles, aviso;
        QStringList botones;
        int icono = -1;
        bool avisoEntero = false;
        guion.enMensaje = [&](QMessageBox& m) {
            if (m.text() != "Proceso finalizado") return int(QMessageBox::Ok);
            detalles = m.detailedText();
            aviso = m.informativeText();
            icono = m.icon();
            // The line under the message is one line, whole.
            m.show();
            QApplication::processEvents();
            if (auto* l = m.findChild<QLabel*>("qt_msgbox_informativelabel"))
                avisoEntero = !l->wordWrap() && l->contentsRect().width() >= l->fontMetrics().horizontalAdvance(aviso);
            m.hide();
            for (QAbstractButton* b : m.buttons()) botones << b->text();
            if (QAbstractButton* revisar = m.findChild<QAbstractButton*>("RevisarHorario")) revisar->click();
            return m.result();
        };
        int pestana = -1;
        QStringList primera, clases;
        guion.enRevision = [&](TRevisionHorario& v) {
            pestana = v.Pestanas->currentIndex();
            primera = Fila(v.TablaHallazgos, 0);
            clases = Lineas(v.ListaClases);
        };
        TMForm f({"importar", "x"}, Ini());
        f.show();
        QTest::mouseClick(f.BImportar, Qt::LeftButton);

        QCOMPARE(guion.Mensajes().last(), QString("Proceso finalizado"));
        QCOMPARE(aviso, QString("El horario tiene 1 error que ITACA no podrá colocar: pulse «Revisar horario…»."));
        QCOMPARE(icono, int(QMessageBox::Warning));
        QVERIFY(avisoEntero);
        QVERIFY(botones.contains("&Revisar horario…"));
        QVERIFY(botones.contains("&Guardar informe…"));
        QVERIFY2(detalles.startsWith("Revisión del horario\n  Errores: 1\n  Avisos: "), qPrintable(detalles));
        QVERIFY2(detalles.contains("\n  Altas: ") && detalles.contains("\n  Bajas: "), qPrintable(detalles));
        QCOMPARE(guion.Contar("TRevisionHorario"), 1);
        QCOMPARE(pestana, 0);
        QCOMPARE(primera.value(0), QString("Error"));
        QCOMPARE(primera.value(8), QString());  // the entry went out without a teacher
        QVERIFY2(clases.first() == "Entrada sin docente (error): 1", qPrintable(clases.join(" | ")));
        QVERIFY2(clases.filter(QRegularExpression("^Clase sin aula \\(aviso\\): [1-9]")).size() == 1,
                 qPrintable(clases.join(" | ")));
        QCOMPARE(f.CodigoResultado(), 1);
        QVERIFY(!f.isVisible());
        QCOMPARE(
            QString::fromStdString(ph::LeerIni(Ini().toStdString(), "Transformadores", "Transformado").value_or("")),
            QString("1"));
    }

    // The same start as a person at the keyboard goes through it, with the program's own
    // modal loops (no box is answered from inside): Return on the reminder, the path typed
    // into the open-file dialog and Return, Return in the template and course dialogs;
    // in the final message Alt+R ("Revisar horario…"), and Escape in the review window.
    void tecladoDeSesionix() {
        const QString centro = Ruta("centro.xml");
        PrepararEscuelaConFallos(centro);
        if (QTest::currentTestFailed()) return;

        QStringList pasos;
        QString aviso, detalles, primera;
        int pestana = -1;
        QTimer teclista;
        QElapsedTimer reloj;
        reloj.start();
        QPointer<QWidget> atendido;
        connect(&teclista, &QTimer::timeout, this, [&] {
            // A person types into a box once it is on show and active (on a display without a
            // window manager, nobody else makes it active).
            QWidget* m = QApplication::activeModalWidget();
            if (!m || !m->isVisible()) return;
            if (m == atendido || !m->isActiveWindow()) {
                // A box that does not go on its key: the run must still end, as a failure.
                if (reloj.elapsed() > 30000) {
                    if (auto* d = qobject_cast<QDialog*>(m)) d->reject();
                    pasos << "(cerrado a la fuerza)";
                    reloj.restart();
                } else if (m != atendido) {
                    m->activateWindow();
                }
                return;
            }
            reloj.restart();
            QWidget* foco = QApplication::focusWidget() && QApplication::focusWidget()->window() == m
                                ? QApplication::focusWidget()
                                : m;
            atendido = m;
            if (auto* caja = qobject_cast<QMessageBox*>(m)) {
                pasos << "mensaje: " + caja->text();
                if (caja->text() == "Proceso finalizado") {
                    aviso = caja->informativeText();
                    detalles = caja->detailedText();
                    QTest::keyClick(foco, Qt::Key_R, Qt::AltModifier);
                } else {
                    QTest::keyClick(foco, Qt::Key_Return);
                }
            } else if (auto* archivo = qobject_cast<QFileDialog*>(m)) {
                pasos << "archivo";
                auto* nombre = archivo->findChild<QLineEdit*>("fileNameEdit");
                if (!nombre) return archivo->reject();
                nombre->setFocus();
                nombre->clear();
                QTest::keyClicks(nombre, centro);
                QTest::keyClick(nombre, Qt::Key_Return);
            } else if (auto* revision = qobject_cast<TRevisionHorario*>(m)) {
                pasos << "revisión";
                pestana = revision->Pestanas->currentIndex();
                primera = Texto(revision->TablaHallazgos, 0, 1);
                QTest::keyClick(foco, Qt::Key_Escape);
            } else {
                pasos << m->metaObject()->className();
                QTest::keyClick(foco, Qt::Key_Return);
            }
        });
        teclista.start(50);

        TMForm f({"importar", "x"}, Ini());
        f.show();
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QCOMPARE(QApplication::focusWidget(), f.BImportar);
        QTest::keyClick(f.BImportar, Qt::Key_Return);
        teclista.stop();

        QCOMPARE(pasos,
                 (QStringList{
                     "mensaje: Deberá Abrir el fichero XML de ITACA,\ndesde el cual realizó la Importación a Sesionix",
                     "archivo", "TPlantillas", "TCurExp", "mensaje: Proceso finalizado", "revisión"}));
        QCOMPARE(aviso, QString("El horario tiene 1 error que ITACA no podrá colocar: pulse «Revisar horario…»."));
        QVERIFY2(detalles.startsWith("Revisión del horario\n  Errores: 1\n"), qPrintable(detalles));
        QCOMPARE(pestana, 0);
        QVERIFY2(primera.contains("docente") || primera.contains("Docente"), qPrintable(primera));
        QCOMPARE(f.CodigoResultado(), 1);
        QVERIFY(!f.isVisible());
        QCOMPARE(
            QString::fromStdString(ph::LeerIni(Ini().toStdString(), "Transformadores", "Transformado").value_or("")),
            QString("1"));
    }

    // From the panel, without an export: the centre file, then the schedule file beside
    // it (offered by itself); the counts worked out by hand for kHorarios.
    void revisarDesdeElPanel() {
        const QString centro = Ruta("centro.xml");
        QVERIFY(QFile::copy(Dato("centro.xml"), centro));
        ph::prueba::EscribirArchivo(Ruta("ResultadoSesionixcentro.xml").toStdString(), kHorarios);
        TMForm f({}, Ini());
        f.show();
        QVERIFY(f.BRevisar->isVisible());
        QCOMPARE(f.BRevisar->text(), QString("Revisar horario…"));

        Guion guion;
        guion.archivos = {centro, Ruta("ResultadoSesionixcentro.xml")};
        QStringList resumen, clases, grupo;
        guion.enRevision = [&](TRevisionHorario& v) {
            resumen << v.LabelResumen->text();
            clases = Lineas(v.ListaClases);
            for (int c = 0; c < v.TablaHorario->columnCount(); ++c)
                grupo << v.TablaHorario->horizontalHeaderItem(c)->text();
            for (int r = 0; r < v.TablaHorario->rowCount(); ++r) grupo << v.TablaHorario->verticalHeaderItem(r)->text();
        };
        QTest::mouseClick(f.BRevisar, Qt::LeftButton);
        QCOMPARE(guion.Contar("QFileDialog"), 2);
        QCOMPARE(guion.archivoInicial, Ruta("ResultadoSesionixcentro.xml"));
        QCOMPARE(guion.Contar("TRevisionHorario"), 1);
        QVERIFY2(resumen.value(0).contains("errores: 1 · avisos: 2 · altas: 1 · bajas: 4"),
                 qPrintable(resumen.value(0)));
        QCOMPARE(clases, (QStringList{"Docente desconocido (error): 1", "Clase sin aula (aviso): 1",
                                      "Docente que se queda sin horario (aviso): 1"}));
        QCOMPARE(grupo, (QStringList{"Lunes", "Martes", "1\n08:00–08:55", "2\n08:55–09:50", "10\n13:00–13:55"}));
        // Nothing transferred: the buttons stay, nothing is written beside the centre file.
        QVERIFY(f.BImportar->isEnabled());
        QCOMPARE(f.CodigoResultado(), 0);
        QCOMPARE(guion.Mensajes(), QStringList{});

        // A schedule file that is not XML: the core's message, no window.
        ph::prueba::EscribirArchivo(Ruta("roto.xml").toStdString(), "esto no es XML");
        guion.archivos = {centro, Ruta("roto.xml")};
        QTest::mouseClick(f.BRevisar, Qt::LeftButton);
        QCOMPARE(guion.Contar("TRevisionHorario"), 1);
        QCOMPARE(guion.Mensajes().size(), 1);
        QVERIFY2(guion.Mensajes()[0].contains("roto.xml"), qPrintable(guion.Mensajes()[0]));

        // Cancelled at the second file: nothing happens.
        guion.archivos = {centro, ""};
        QTest::mouseClick(f.BRevisar, Qt::LeftButton);
        QCOMPARE(guion.Contar("TRevisionHorario"), 1);
        QCOMPARE(guion.Mensajes().size(), 1);
    }

    void panelSinRevisarEnModoSesionix_data() {
        QTest::addColumn<QStringList>("parametros");
        QTest::addColumn<bool>("visible");
        QTest::newRow("interactivo") << QStringList{} << true;
        QTest::newRow("importar") << QStringList{"importar", "x"} << false;
        QTest::newRow("otra palabra") << QStringList{"transformar", "x"} << false;
    }
    void panelSinRevisarEnModoSesionix() {
        QFETCH(QStringList, parametros);
        QFETCH(bool, visible);
        TMForm f(parametros, Ini());
        f.show();
        QCOMPARE(f.BRevisar->isVisible(), visible);
        if (visible) {
            // Inside its panel, beside the OK button, clear of it.
            QVERIFY(f.Draw3D3->rect().contains(f.BRevisar->geometry()));
            QVERIFY(!f.BRevisar->geometry().intersects(f.BImportar->geometry()));
        }
        f.close();
    }
};

QTEST_MAIN(PruebaRevisionApp)
#include "test_revision_app.moc"
