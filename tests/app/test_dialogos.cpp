// The template dialog, the course dialog, the boxes and the help, on their own.
#include "Ayuda.h"
#include "CursoExport.h"
#include "DialogosQt.h"
#include "MainForm.h"
#include "PanelDegradado.h"
#include "Plantihoras.h"
#include "apoyo/apoyo.h"
#include "apoyo_app.h"

#include "import/importacion.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

using prueba_app::Dato;
using prueba_app::Guion;

namespace {

// Fills the exchange folder as an import of the centre file with that template would.
// Empty when the import completed, else what went wrong: the caller checks it with
// QVERIFY2, which ends the test (a QCOMPARE in here would end only this function).
[[nodiscard]] QString RegistrarPlantilla(const std::string& carpeta, const QString& centro,
                                         const std::string& plantilla) {
    ph::EstadoVentana estado;
    estado.filenameXML = centro.toStdString();
    ph::prueba::DialogosGuion guion;
    guion.fijarPlantilla = true;
    guion.plantilla = plantilla;
    auto r = ph::ImportarDeItaca(estado, carpeta, guion);
    if (r.completada) return {};
    return "la importación de «" + centro + "» no se completó: " + QString::fromStdString(r.mensaje);
}

// The lines the MATI template lists in centro.xml, in the dialog's order: the session number
// right-aligned in two characters, then its start and end times. Session 1 gives " 1 de 08:00 a
// 08:55" and session 10 gives "10 de 13:00 a 13:55".
const QStringList kLineasMati{" 1 de 08:00 a 08:55", " 2 de 08:55 a 09:50", "10 de 13:00 a 13:55"};

}  // namespace

// Each private slot is a Qt Test case. A slot ending in _data fills the rows that QFETCH reads in
// the slot of the same name without the suffix.
class PruebaDialogos : public QObject {
    Q_OBJECT

private slots:
    // With a fresh temporary exchange folder, the dialog opens on the first of the centre's two
    // templates and on the window's language. Clicking Continuar then copies the shown code and
    // its turn into resultado and turno_plant.
    void plantillasImportacionMuestraLaPrimera() {
        ph::prueba::CarpetaTemporal stemp;
        TPlantillas d(nullptr);
        d.rutaCentro = Dato("centro.xml");
        d.idiomaVentana = "CASTELLANO";
        d.carpetaIntercambio = stemp.ruta();
        d.show();
        QCOMPARE(d.ComboBoxPlantilla->count(), 2);
        QCOMPARE(d.ComboBoxPlantilla->currentText(), QString("MATI"));
        QCOMPARE(d.ComboBoxValCast->currentText(), QString("CASTELLANO"));
        // The language box is visible in this mode. With Tag 2, the export test below finds it
        // hidden.
        QVERIFY(d.ComboBoxValCast->isVisibleTo(&d));
        QCOMPARE(d.LabelNombre->text(), QString("Horario de mañana"));
        QCOMPARE(d.LabelTurno->text(), QString("M"));
        QCOMPARE(d.Lineas(), kLineasMati);  // the session 10 after the session 2
        d.BitBtnContinuar->click();
        QCOMPARE(d.resultado, QString("MATI"));
        QCOMPARE(d.turno_plant, QString("M"));
    }

    // Only the exact listed code fills the name, the turn and the lines. A stray space or tab,
    // another letter case or an empty box all leave "-" and no lines. resultado drops the
    // surrounding spaces and tab but keeps the case: "MATI " gives "MATI", while "mati" stays
    // "mati".
    void plantillasTextoEscrito_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QString>("turno");
        QTest::addColumn<int>("lineas");
        QTest::addColumn<QString>("resultado");
        QTest::newRow("código de la lista") << "VESP"
                                            << "Horari de vesprada"
                                            << "V" << 2 << "VESP";
        QTest::newRow("espacio detrás") << "MATI "
                                        << "-"
                                        << "-" << 0 << "MATI";
        QTest::newRow("tabulador delante") << "\tMATI"
                                           << "-"
                                           << "-" << 0 << "MATI";
        QTest::newRow("otra caja de letra") << "mati"
                                            << "-"
                                            << "-" << 0 << "mati";
        QTest::newRow("vacío") << ""
                               << "-"
                               << "-" << 0 << "";
    }
    void plantillasTextoEscrito() {
        QFETCH(QString, texto);
        QFETCH(QString, nombre);
        QFETCH(QString, turno);
        QFETCH(int, lineas);
        QFETCH(QString, resultado);
        TPlantillas d(nullptr);
        d.rutaCentro = Dato("centro.xml");
        // In Valencian the VESP row expects "Horari de vesprada", which checks that the
        // description follows the window's language.
        d.idiomaVentana = "VALENCIÁ";
        d.show();
        d.ComboBoxPlantilla->setFocus();
        // Selecting all and deleting empties the editable box first, so currentText ends up
        // exactly as texto.
        d.ComboBoxPlantilla->lineEdit()->selectAll();
        d.ComboBoxPlantilla->lineEdit()->del();
        if (texto.contains('\t')) d.ComboBoxPlantilla->lineEdit()->insert(texto);  // a typed tab would move the focus
        else QTest::keyClicks(d.ComboBoxPlantilla->lineEdit(), texto);
        // The box keeps the text as entered, blanks included. The trimming shows only in
        // resultado.
        QCOMPARE(d.ComboBoxPlantilla->currentText(), texto);
        QCOMPARE(d.LabelNombre->text(), nombre);
        QCOMPARE(d.LabelTurno->text(), turno);
        QCOMPARE(d.ListBox1->count(), lineas);
        // Continuar also stores the turn as shown, so turno_plant gets "-" when nothing matched.
        d.BitBtnContinuar->click();
        QCOMPARE(d.resultado, resultado);
        QCOMPARE(d.turno_plant, turno);
    }

    // Only the exact "VALENCIÁ" gives the Valencian description. Lower case or a missing accent
    // fall back to the Castilian one.
    void plantillasIdiomaCambiaLaDescripcion_data() {
        QTest::addColumn<QString>("idioma");
        QTest::addColumn<QString>("nombre");
        QTest::newRow("VALENCIÁ") << "VALENCIÁ"
                                  << "Horari de matí";
        QTest::newRow("CASTELLANO") << "CASTELLANO"
                                    << "Horario de mañana";
        QTest::newRow("minúsculas") << "valenciá"
                                    << "Horario de mañana";
        QTest::newRow("sin acento") << "VALENCIA"
                                    << "Horario de mañana";
    }
    void plantillasIdiomaCambiaLaDescripcion() {
        QFETCH(QString, idioma);
        QFETCH(QString, nombre);
        TPlantillas d(nullptr);
        d.rutaCentro = Dato("centro.xml");
        d.idiomaVentana = "VALENCIÁ";
        d.show();
        QCOMPARE(d.LabelNombre->text(), QString("Horari de matí"));
        // setEditText changes the language box's text, and the label is expected to follow at once
        // without any other step.
        d.ComboBoxValCast->setEditText(idioma);
        QCOMPARE(d.LabelNombre->text(), nombre);
        d.close();  // the close box gives the results too
        // Idioma() returns the box text as entered, so "valenciá" stays in lower case.
        QCOMPARE(d.Idioma(), idioma);
        // With no other choice made, closing reports the template the dialog started on.
        QCOMPARE(d.resultado, QString("MATI"));
    }

    // The export dialog starts on the template the last import recorded, when the
    // centre file has it.
    void plantillasExportacionEmpiezaEnLaRegistrada_data() {
        QTest::addColumn<QString>("centroImportado");  // empty: no import before
        QTest::addColumn<QString>("plantillaImportada");
        QTest::addColumn<QString>("inicial");
        QTest::addColumn<QString>("turno");
        QTest::addColumn<int>("lineas");
        QTest::newRow("sin importación previa") << ""
                                                << ""
                                                << ""
                                                << "-" << 0;
        QTest::newRow("registrada VESP") << "centro.xml"
                                         << "VESP"
                                         << "VESP"
                                         << "V" << 2;
        QTest::newRow("registrada MATI") << "centro.xml"
                                         << "MATI"
                                         << "MATI"
                                         << "M" << 3;
        // TARD was recorded through otras_plantillas.xml and is not among centro.xml's two codes,
        // so the dialog starts empty with turn "-".
        QTest::newRow("registrada de otro centro") << "otras_plantillas.xml"
                                                   << "TARD"
                                                   << ""
                                                   << "-" << 0;
    }
    void plantillasExportacionEmpiezaEnLaRegistrada() {
        QFETCH(QString, centroImportado);
        QFETCH(QString, plantillaImportada);
        QFETCH(QString, inicial);
        QFETCH(QString, turno);
        QFETCH(int, lineas);
        ph::prueba::CarpetaTemporal stemp;
        // Only rows that name a centre run an import first. Each row has its own temporary folder,
        // so a record cannot carry over from an earlier row.
        if (!centroImportado.isEmpty()) {
            const QString fallo = RegistrarPlantilla(stemp.ruta(), Dato(centroImportado.toUtf8().constData()),
                                                     plantillaImportada.toStdString());
            QVERIFY2(fallo.isEmpty(), qPrintable(fallo));
        }

        TPlantillas d(nullptr);
        // Tag 2 puts the dialog in export mode: it gets another title and prompt, and the language
        // box is hidden.
        d.Tag = 2;
        d.rutaCentro = Dato("centro.xml");
        d.idiomaVentana = "CASTELLANO";
        // The dialog looks for the recorded template in the same folder the import filled.
        d.carpetaIntercambio = stemp.ruta();
        d.show();
        QCOMPARE(d.Label9->text(), QString("EXPORTACIÓN A ITACA"));
        QVERIFY(!d.ComboBoxValCast->isVisibleTo(&d));
        QCOMPARE(d.LabelPlantillas->text(),
                 QString("Seleccione la Plantilla Horaria que quiere aplicar para Exportar su Horario a ITACA."));
        QCOMPARE(d.ComboBoxPlantilla->count(), 2);
        QCOMPARE(d.ComboBoxPlantilla->currentText(), inicial);
        QCOMPARE(d.LabelTurno->text(), turno);
        QCOMPARE(d.ListBox1->count(), lineas);
        d.close();
        // Closing reports the starting template and its turn. With no template, Lineas() is empty,
        // just like the list.
        QCOMPARE(d.resultado, inicial);
        QCOMPARE(d.turno_plant, turno);
        QCOMPARE(d.Lineas().size(), lineas);
    }

    // accion is a comma-separated list of steps: "lista:X" picks X from the list, "escribir:X"
    // types X, and "borrar" clears the edit line. aspa closes with the window's close box instead
    // of Continuar. In "lista:2015,borrar" the clear comes last, so both the label and the course
    // end up empty.
    void cursoActual_data() {
        QTest::addColumn<QString>("accion");
        QTest::addColumn<bool>("aspa");
        QTest::addColumn<QString>("etiqueta");
        QTest::addColumn<QString>("curso");
        QTest::newRow("sin tocar, Continuar") << "" << false << "2019"
                                              << "2019";
        QTest::newRow("2018 de la lista, aspa") << "lista:2018" << true << "2018"
                                                << "2018";
        QTest::newRow("2021 escrito") << "escribir:2021" << false << "2021"
                                      << "2021";
        QTest::newRow("elegido y borrado") << "lista:2015,borrar" << false << ""
                                           << "";
    }
    void cursoActual() {
        QFETCH(QString, accion);
        QFETCH(bool, aspa);
        QFETCH(QString, etiqueta);
        QFETCH(QString, curso);
        TCurExp d(nullptr);
        d.CursoActual = "2019";
        // Before show the label holds "-". show copies CursoActual into it, while the editable box
        // starts empty with 11 entries.
        QCOMPARE(d.LabelCurActual->text(), QString("-"));
        d.show();
        QCOMPARE(d.LabelCurActual->text(), QString("2019"));
        QCOMPARE(d.ComboBoxCurso->currentText(), QString());
        QCOMPARE(d.ComboBoxCurso->count(), 11);
        for (const QString& paso : accion.split(',', Qt::SkipEmptyParts)) {
            if (paso.startsWith("lista:")) {
                // mid(6) drops the "lista:" prefix. findText then gives the entry's index.
                d.ComboBoxCurso->setCurrentIndex(d.ComboBoxCurso->findText(paso.mid(6)));
            } else if (paso.startsWith("escribir:")) {
                d.ComboBoxCurso->setFocus();
                // mid(9) drops the "escribir:" prefix, and the year is typed key by key into the
                // box.
                QTest::keyClicks(d.ComboBoxCurso->lineEdit(), paso.mid(9));
            } else if (paso == "borrar") {
                d.ComboBoxCurso->lineEdit()->clear();
            }
        }
        // The label tracks the box: it shows the chosen or typed year, is empty after a clear, and
        // keeps CursoActual when nothing was touched.
        QCOMPARE(d.LabelCurActual->text(), etiqueta);
        // The close box and Continuar both store the label's year in CursoActual: "2018" after the
        // close box, and an empty string after a clear.
        if (aspa) d.close();
        else d.BitBtnContinuar->click();
        QCOMPARE(d.CursoActual, curso);
    }

    void cajasDeConfirmacion_data() {
        QTest::addColumn<bool>("respuesta");
        QTest::newRow("Sí") << true;
        QTest::newRow("No") << false;
    }
    void cajasDeConfirmacion() {
        QFETCH(bool, respuesta);
        // The Guion answers each question box from respuestas in order and records every box shown
        // in cajas. That is why two questions take two answers.
        Guion guion;
        guion.respuestas = {respuesta, respuesta};
        DialogosQt dialogos(nullptr);
        // The question's \r\n is turned into \n, as the last check in this test shows.
        QCOMPARE(dialogos.PreguntarTodasPlantillas("¿Todas?\r\nSeguro"), respuesta);
        QCOMPARE(dialogos.PreguntarQuitarSinClases("¿Quitar?"), respuesta);
        // Each of the two calls shows one box, and both ask with the same title, question icon and
        // Sí/No buttons.
        QCOMPARE(int(guion.cajas.size()), 2);
        for (const auto& c : guion.cajas) {
            QCOMPARE(c.titulo, QString("Confirmar"));
            QCOMPARE(c.icono, int(QMessageBox::Question));
            QCOMPARE(c.botones.size(), 2);
            QVERIFY(c.botones.contains("&Sí"));
            QVERIFY(c.botones.contains("&No"));
        }
        QCOMPARE(guion.cajas[0].texto, QString("¿Todas?\nSeguro"));
    }

    void mensajeConTituloDelPrograma() {
        Guion guion;
        DialogosQt dialogos(nullptr);
        // Mensaje shows a box titled with the program's name, no icon and a single Aceptar button.
        // It also turns \r\n into \n.
        dialogos.Mensaje("Deberá Abrir\r\nel fichero");
        QCOMPARE(int(guion.cajas.size()), 1);
        QCOMPARE(guion.cajas[0].titulo, QString("Pasahorario"));
        QCOMPARE(guion.cajas[0].texto, QString("Deberá Abrir\nel fichero"));
        QCOMPARE(guion.cajas[0].botones, QStringList{"Aceptar"});
        QCOMPARE(guion.cajas[0].icono, int(QMessageBox::NoIcon));
    }

    void dialogoDeArchivo() {
        Guion guion;
        DialogosQt dialogos(nullptr);
        guion.archivo = Dato("centro.xml");
        // The start file and the picked one are independent: the dialog starts on
        // otras_plantillas.xml and gets back centro.xml. The title, filter, suffix and start file
        // it was given are recorded for the checks below.
        QCOMPARE(dialogos.PedirArchivoXml(Dato("otras_plantillas.xml")), Dato("centro.xml"));
        QCOMPARE(guion.cajas[0].titulo, QString("Seleccione Archivo XML obtenido de ÍTACA"));
        QCOMPARE(guion.filtrosArchivo, QStringList{"*.xml"});
        QCOMPARE(guion.sufijoArchivo, QString("xml"));
        QCOMPARE(guion.archivoInicial, Dato("otras_plantillas.xml"));
        guion.archivo.clear();
        // When the script picks no file, the call returns an empty string whatever the start file.
        QCOMPARE(dialogos.PedirArchivoXml(Dato("centro.xml")), QString());
    }

    void esperaPoneYQuitaElCursor() {
        DialogosQt dialogos(nullptr);
        QVERIFY(!QApplication::overrideCursor());
        // Espera(true) sets the wait cursor as the application's override cursor, and
        // Espera(false) removes it.
        dialogos.Espera(true);
        QVERIFY(QApplication::overrideCursor());
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        dialogos.Espera(false);
        dialogos.Espera(false);  // one more than put up: nothing else to take down
        QVERIFY(!QApplication::overrideCursor());
    }

    // In the main window, the window itself, Button1 and the language box give context 1. The
    // Draw3D panels and the transfer and close buttons give 3, and BRevisar gives 4. Label3 has no
    // number of its own and takes its panel's.
    void contextosDeAyuda_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("contexto");
        QTest::newRow("ventana") << "MForm" << 1;
        QTest::newRow("Button1") << "Button1" << 1;
        QTest::newRow("ComboBoxValCast") << "ComboBoxValCast" << 1;
        QTest::newRow("Draw3D1") << "Draw3D1" << 3;
        QTest::newRow("Draw3D2") << "Draw3D2" << 3;
        QTest::newRow("Draw3D3") << "Draw3D3" << 3;
        QTest::newRow("BExportar") << "BExportar" << 3;
        QTest::newRow("BImportar") << "BImportar" << 3;
        QTest::newRow("BClose") << "BClose" << 3;
        QTest::newRow("BRevisar") << "BRevisar" << 4;
        QTest::newRow("Label3 toma el de su panel") << "Label3" << 3;
    }
    void contextosDeAyuda() {
        QFETCH(QString, control);
        QFETCH(int, contexto);
        ph::prueba::CarpetaTemporal dir;
        // The window gets no arguments and an ini file inside a fresh temporary folder.
        TMForm f({}, QString::fromStdString(dir / "Sesionix.ini"));
        // "MForm" stands for the window itself. Any other name is looked up among its children by
        // object name.
        QWidget* w = control == "MForm" ? &f : f.findChild<QWidget*>(control);
        QVERIFY(w);
        QCOMPARE(ContextoAyuda(w), contexto);
    }

    // Windows' viewer opens a context by its number through the help file's own map
    // ("hh.exe -mapid 3 ITACA.chm"), and the contents with the file alone.
    void ordenDelVisorDeWindows_data() {
        // Only contexts 1, 3 and 4 get "-mapid N". Context 0 and a number outside those open the
        // file alone.
        QTest::addColumn<int>("contexto");
        QTest::addColumn<QStringList>("antesDelArchivo");
        QTest::newRow("ventana principal") << 1 << QStringList{"-mapid", "1"};
        QTest::newRow("transferencias") << 3 << QStringList{"-mapid", "3"};
        QTest::newRow("revisión") << 4 << QStringList{"-mapid", "4"};
        QTest::newRow("contenido") << 0 << QStringList{};
        QTest::newRow("número que la ayuda no tiene") << 2 << QStringList{};
    }
    void ordenDelVisorDeWindows() {
        QFETCH(int, contexto);
        QFETCH(QStringList, antesDelArchivo);
        const QString chm = "C:/Archivos de programa/Pasahorario/ITACA.chm";
        // In every row the help file comes last, converted with QDir::toNativeSeparators.
        QCOMPARE(ArgumentosVisorWindows(chm, contexto), antesDelArchivo + QStringList{QDir::toNativeSeparators(chm)});
    }

    void contextosDeAyudaDeLosDialogos() {
        TPlantillas p(nullptr);
        // The template and course dialogs follow the main window's scheme: the dialog and its
        // input box give 1, while Draw3D4 and Continuar give 3.
        QCOMPARE(ContextoAyuda(&p), 1);
        QCOMPARE(ContextoAyuda(p.ComboBoxValCast), 1);
        QCOMPARE(ContextoAyuda(p.Draw3D4), 3);
        QCOMPARE(ContextoAyuda(p.BitBtnContinuar), 3);
        TCurExp c(nullptr);
        QCOMPARE(ContextoAyuda(&c), 1);
        QCOMPARE(ContextoAyuda(c.ComboBoxCurso), 1);
        QCOMPARE(ContextoAyuda(c.Draw3D4), 3);
        QCOMPARE(ContextoAyuda(c.BitBtnContinuar), 3);
    }

    // The three cases are a missing help file, an opener that reports failure, and one that
    // succeeds. The expected message is matched by its start only.
    void ayuda_data() {
        QTest::addColumn<bool>("existe");
        QTest::addColumn<bool>("visor");
        QTest::addColumn<QString>("mensaje");  // the start of the message; empty: none
        QTest::newRow("falta el archivo") << false << true << "No se encuentra el archivo de ayuda";
        QTest::newRow("falta un visor") << true << false << "No hay ningún programa";
        QTest::newRow("se abre") << true << true << "";
    }
    void ayuda() {
        QFETCH(bool, existe);
        QFETCH(bool, visor);
        QFETCH(QString, mensaje);
        ph::prueba::CarpetaTemporal dir;
        const QString chm = QString::fromStdString(dir / "ITACA.chm");
        // The file only has to exist; this test never reads its content.
        if (existe) ph::prueba::EscribirArchivo(chm.toStdString(), "ayuda");
        PonerArchivoAyuda(chm);
        QStringList abiertos;
        // The opener records each call as "file#context" and returns visor as its success.
        PonerAbridorAyuda([&](const QString& archivo, int contexto) {
            abiertos << QString("%1#%2").arg(archivo).arg(contexto);
            return visor;
        });
        Guion guion;
        TMForm f({}, QString::fromStdString(dir / "Sesionix.ini"));
        f.show();
        // Waiting until the window is active lets the F1 presses reach the focused widget.
        QVERIFY(QTest::qWaitForWindowActive(&f));

        // There are three requests: Button1 asks for context 0, F1 on the language box for 1, and
        // F1 on BExportar for 3.
        f.Button1->click();
        f.ComboBoxValCast->setFocus();
        QTest::keyClick(&f, Qt::Key_F1);
        f.BExportar->setFocus();
        QTest::keyClick(&f, Qt::Key_F1);

        if (existe) {
            // When the file exists, every request reaches the opener in order, even when it
            // reports failure. When the file is missing, the opener is never called.
            QCOMPARE(abiertos, (QStringList{chm + "#0", chm + "#1", chm + "#3"}));
        } else {
            QVERIFY(abiertos.isEmpty());
        }
        const QStringList mensajes = guion.Mensajes();
        if (mensaje.isEmpty()) {
            QVERIFY(mensajes.isEmpty());
        } else {
            // Each of the three requests shows its own message, and every one names the help file.
            QCOMPARE(mensajes.size(), 3);
            for (const QString& m : mensajes) {
                QVERIFY2(m.startsWith(mensaje), qPrintable(m));
                QVERIFY2(m.contains("ITACA.chm"), qPrintable(m));
            }
        }
        // Both hooks are reset so that this test's opener and path stay out of the later cases.
        PonerAbridorAyuda({});
        PonerArchivoAyuda({});
    }
};

QTEST_MAIN(PruebaDialogos)
#include "test_dialogos.moc"
