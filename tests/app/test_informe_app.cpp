// The report in the desktop program: "Proceso finalizado" keeps its text and gains the
// summary by category behind "Mostrar detalles…", and a button that saves the whole report
// as CSV beside the centre file.
#include "MainForm.h"
#include "RevisionHorario.h"
#include "apoyo/apoyo.h"
#include "apoyo_app.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include <memory>

using prueba_app::Guion;

namespace {

// Two teachers, one of whom has no classes in the chosen template and is removed; a line
// of the other template is skipped.
const char* const kCentro = R"(<?xml version="1.0" encoding="UTF-8"?>
<centro codigo="46000001" denominacion="IES Prova" curso="2026" version="1">
 <plantillas_horario>
  <plantilla_horario codigo="MATI" descripcion_val="Matí" descripcion_cas="Mañana" turno="M"/>
  <plantilla_horario codigo="VESP" descripcion_val="Vesprada" descripcion_cas="Tarde" turno="T"/>
 </plantillas_horario>
 <sesiones_horario>
  <sesion_horario plantilla="MATI" dia_semana="L" sesion_orden="1" hora_desde="08:00" hora_hasta="08:55"/>
 </sesiones_horario>
 <docentes>
  <docente apellido1="García" apellido2="López" nombre="Pau" tipo_docente="D" fecha_ingreso="" documento="111A" ensenanza="ESO" email1="" email2=""/>
  <docente apellido1="Martí" apellido2="Soler" nombre="Anna" tipo_docente="D" fecha_ingreso="" documento="222B" ensenanza="ESO" email1="" email2=""/>
 </docentes>
 <ensenanzas><ensenanza ensenanza="3" abreviatura="ESO"/></ensenanzas>
 <cursos><curso codigo="C1" padre="" abreviatura="1ESO" ensenanza="3"/></cursos>
 <cursos_grupo><curso_grupo grupo="1A" curso="C1"/></cursos_grupo>
 <grupos><grupo codigo="1A" nombre="1r ESO A" turno="M" ensenanza="3" tutor_ppal="111A" tutor_sec=""/></grupos>
 <contenidos><contenido codigo="MAT1" curso="C1" nombre_val="Matemàtiques" nombre_cas="Matemáticas"/></contenidos>
 <aulas><aula codigo="A1" nombre="Aula 1"/></aulas>
 <horarios_grupo>
  <horario_grupo plantilla="MATI" grupo="1A" curso="C1" contenido="MAT1" docente="111A" aula="A1"/>
  <horario_grupo plantilla="VESP" grupo="1A" curso="C1" contenido="MAT1" docente="222B" aula="A1"/>
 </horarios_grupo>
</centro>
)";

// Finds a button of the final box by its object name. It returns nullptr when the box has no such
// button, which the first test checks before using it.
QAbstractButton* Boton(QMessageBox& m, const char* nombre) { return m.findChild<QAbstractButton*>(nombre); }

}  // namespace

class PruebaInformeApp : public QObject {
    Q_OBJECT

    std::unique_ptr<ph::prueba::CarpetaTemporal> dir_;
    // Every path lives in the folder that init makes for each test.
    QString Ruta(const char* nombre) const { return QString::fromStdString(*dir_ / nombre); }
    QString Centro() const { return Ruta("centro.xml"); }
    // The report takes the centre file's base name plus "_informe_importacion.csv". The return
    // trip uses "_exportacion" instead, as unInformePorSentido shows.
    QString Informe() const { return Ruta("centro_informe_importacion.csv"); }

    // Runs the import through the window; enFinal acts on the final box.
    void Importar(Guion& guion, const std::function<int(QMessageBox&)>& enFinal) {
        guion.archivo = Centro();
        guion.respuestas = {false, true};  // only the chosen template; remove those without classes
        // Every box goes through enMensaje. Only "Proceso finalizado" is passed to enFinal; any
        // other box is answered Ok.
        guion.enMensaje = [&](QMessageBox& m) {
            return m.text() == "Proceso finalizado" ? enFinal(m) : int(QMessageBox::Ok);
        };
        TMForm f({}, Ruta("Sesionix.ini"));
        f.show();
        QTest::mouseClick(f.BExportar, Qt::LeftButton);
        // BExportar runs the whole import with the scripted answers, and CodigoResultado must be 1
        // once it ends.
        QCOMPARE(f.CodigoResultado(), 1);
    }

private slots:
    void init() {
        // Each test gets a fresh folder holding STEMP, PASAHORARIO_STEMP points to that STEMP, and
        // the centre file is written from kCentro.
        dir_ = std::make_unique<ph::prueba::CarpetaTemporal>();
        QDir().mkpath(Ruta("STEMP"));
        qputenv("PASAHORARIO_STEMP", Ruta("STEMP").toUtf8());
        ph::prueba::EscribirArchivo(Centro().toStdString(), kCentro);
    }
    // Resetting the pointer ends the folder's owner, so the next init starts on a new folder.
    void cleanup() { dir_.reset(); }

    void detallesConElResumenPorCategoria() {
        Guion guion;
        QString detalles, antes, abiertos, cerrados;
        Importar(guion, [&](QMessageBox& m) {
            detalles = m.detailedText();
            QAbstractButton* b = Boton(m, "MostrarDetalles");
            // Without the button the captions stay empty, and the comparisons below fail.
            if (!b) return int(QMessageBox::Ok);
            antes = b->text();
            // The box must be shown for isVisible on its text view to tell anything.
            m.show();
            b->click();
            abiertos = b->text();
            const bool visibles = m.findChild<QTextEdit*>()->isVisible();
            b->click();
            cerrados = b->text();
            m.hide();
            return visibles ? int(QMessageBox::Ok) : -1;
        });

        // Only the final box counts as a message. The two questions are answered from respuestas
        // and are not listed.
        QCOMPARE(guion.Mensajes(), QStringList{"Proceso finalizado"});
        // After the notices, the codes given for the first time: García, 1A, MAT1 and A1
        // (Martí, pruned, keeps none).
        QCOMPARE(detalles, QString("Líneas de horario de otras plantillas omitidas: 1\n"
                                   "Docentes quitados por no tener clases: 1\n"
                                   "Códigos cortos nuevos: 4\n"));
        QCOMPARE(antes, QString("Mostrar detalles…"));
        QCOMPARE(abiertos, QString("Ocultar detalles…"));
        QCOMPARE(cerrados, QString("Mostrar detalles…"));
        const prueba_app::Caja& final = guion.cajas.back();
        QCOMPARE(final.titulo, QString("Pasahorario"));
        // The final box keeps the program's title and adds a save button.
        QVERIFY(final.botones.contains("&Guardar informe…"));
        // Only saved when asked.
        QVERIFY(!QFile::exists(Informe()));
    }

    void guardarInformeJuntoAlCentro() {
        Guion guion;
        Importar(guion, [&](QMessageBox& m) {
            // Clicking GuardarInforme writes the CSV, and a second message then confirms it,
            // naming the path.
            Boton(m, "GuardarInforme")->click();
            return m.result();
        });

        QCOMPARE(guion.Mensajes(), (QStringList{"Proceso finalizado", "Informe guardado en «" + Informe() + "»."}));
        QVERIFY(QFile::exists(Informe()));
        const std::string bytes = ph::prueba::LeerArchivo(Informe().toStdString());
        // The file must begin with the UTF-8 byte order mark.
        QVERIFY(bytes.rfind("\xEF\xBB\xBF", 0) == 0);
        const QString csv = QString::fromStdString(bytes);
        // Each row is "category;detail". Here the pruned teacher appears by document number and as
        // "surnames, name".
        QVERIFY(csv.contains("Docentes quitados por no tener clases;docente «222B» (Martí Soler, Anna)"));
    }

    // The return trip saves its own report: the first one stays as it was.
    void unInformePorSentido() {
        {
            Guion guion;
            Importar(guion, [&](QMessageBox& m) {
                Boton(m, "GuardarInforme")->click();
                return m.result();
            });
        }
        // ida holds the first report's bytes, which are compared at the end to show the return
        // trip left that file as it was.
        const std::string ida = ph::prueba::LeerArchivo(Ruta("centro_informe_importacion.csv").toStdString());
        QVERIFY(QString::fromStdString(ida).contains("Docentes quitados por no tener clases"));
        std::string salida;
        // The simulated program works on STEMP and must exit with 0.
        QCOMPARE(ph::prueba::Ejecutar(
                     {ph::prueba::ProgramaConstruido("sesionix-simulado"), Ruta("STEMP").toStdString()}, &salida),
                 0);

        Guion guion;
        guion.archivo = Centro();
        guion.enMensaje = [&](QMessageBox& m) {
            if (m.text() == "Proceso finalizado") Boton(m, "GuardarInforme")->click();
            return int(QMessageBox::Ok);
        };
        TMForm f({}, Ruta("Sesionix.ini"));
        f.show();
        // BImportar runs the return trip, whose report gets the "_exportacion" suffix.
        QTest::mouseClick(f.BImportar, Qt::LeftButton);
        QCOMPARE(f.CodigoResultado(), 1);

        const QString vuelta = Ruta("centro_informe_exportacion.csv");
        QCOMPARE(guion.Mensajes().last(), "Informe guardado en «" + vuelta + "».");
        QVERIFY(QFile::exists(vuelta));
        QCOMPARE(ph::prueba::LeerArchivo(Ruta("centro_informe_importacion.csv").toStdString()), ida);
        // No report without a direction suffix is written.
        QVERIFY(!QFile::exists(Ruta("centro_informe.csv")));
    }

    // Sesionix's mode, by keyboard: Alt+G saves the report of the way back and the final
    // box stays open with all its buttons, so Alt+R still opens the review; the window
    // closes after it and 1 is written.
    void guardarNoCierraElMensaje() {
        {
            Guion guion;
            // A first import with no saving fills STEMP for the simulated program.
            Importar(guion, [](QMessageBox&) { return int(QMessageBox::Ok); });
        }
        std::string salida;
        QCOMPARE(ph::prueba::Ejecutar(
                     {ph::prueba::ProgramaConstruido("sesionix-simulado"), Ruta("STEMP").toStdString()}, &salida),
                 0);
        const QString vuelta = Ruta("centro_informe_exportacion.csv");

        Guion guion;
        guion.archivo = Centro();
        QStringList antes, despues, mensajes;  // mensajes: those shown over the final box
        bool abierto = false, guardado = false, cerrado = false;
        guion.enMensaje = [&](QMessageBox& m) {
            if (m.text() != "Proceso finalizado") {
                // Boxes are collected only once the final box's buttons have been read, which
                // keeps just those shown over it.
                if (!antes.isEmpty()) mensajes << m.text();
                return int(QMessageBox::Ok);
            }
            for (QAbstractButton* b : m.buttons()) antes << b->text();
            m.show();
            m.activateWindow();
            // Keyboard shortcuts need the box to be active. If it never becomes active, the
            // callback returns early and the checks below fail.
            if (!QTest::qWaitForWindowActive(&m)) return int(QMessageBox::Ok);
            QTest::keyClick(&m, Qt::Key_G, Qt::AltModifier);
            // Alt+G triggers "&Guardar informe…". The confirmation arriving within 5 seconds is
            // taken as proof that the save ran.
            guardado = QTest::qWaitFor([&] { return !mensajes.isEmpty(); }, 5000);
            QApplication::processEvents();
            abierto = m.isVisible();
            for (QAbstractButton* b : m.buttons())
                if (b->isVisible()) despues << b->text();
            m.activateWindow();
            if (!QTest::qWaitForWindowActive(&m)) return int(QMessageBox::Ok);
            // Alt+R triggers "&Revisar horario…", and after it the box must close.
            QTest::keyClick(&m, Qt::Key_R, Qt::AltModifier);
            cerrado = QTest::qWaitFor([&] { return !m.isVisible(); }, 5000);
            return m.result();
        };
        int revisiones = 0;
        // Counts the review windows the script is handed.
        guion.enRevision = [&](TRevisionHorario&) { ++revisiones; };
        // With these two arguments the window is expected to close after the final box and write
        // its code to Sesionix.ini.
        TMForm f({"importar", "x"}, Ruta("Sesionix.ini"));
        f.show();
        QTest::mouseClick(f.BImportar, Qt::LeftButton);

        QVERIFY(guardado);
        QCOMPARE(mensajes, QStringList{"Informe guardado en «" + vuelta + "»."});
        QVERIFY(QFile::exists(vuelta));
        QVERIFY(abierto);
        QVERIFY2(antes.contains("&Guardar informe…") && antes.contains("&Revisar horario…") &&
                     antes.contains("Aceptar") && antes.contains("Mostrar detalles…"),
                 qPrintable(antes.join(" | ")));
        // Sorting makes the comparison ignore button order. Equal lists mean saving lost no
        // button.
        antes.sort();
        despues.sort();
        QCOMPARE(despues, antes);
        QVERIFY(cerrado);
        QCOMPARE(revisiones, 1);
        QCOMPARE(f.CodigoResultado(), 1);
        QVERIFY(!f.isVisible());
        QCOMPARE(prueba_app::CodigoEscrito(Ruta("Sesionix.ini")), QString("1"));
    }

    void informeQueNoSePuedeGuardar() {
        Guion guion;
        QVERIFY(QDir().mkpath(Informe()));  // a folder stands where the file would go
        Importar(guion, [&](QMessageBox& m) {
            Boton(m, "GuardarInforme")->click();
            return m.result();
        });
        const QStringList mensajes = guion.Mensajes();
        QCOMPARE(mensajes.size(), 2);
        // The second message is the save failure, and it must name the path.
        QVERIFY2(mensajes[1].startsWith("No se puede guardar el archivo «" + Informe() + "»"), qPrintable(mensajes[1]));
    }
};

QTEST_MAIN(PruebaInformeApp)
#include "test_informe_app.moc"
