// Both transfers through the real window, with a person's answers scripted.
#include "CursoExport.h"
#include "MainForm.h"
#include "Plantihoras.h"
#include "apoyo/apoyo.h"
#include "apoyo_app.h"
#include "transfer/tablas_trabajo.h"

#include "export/exportacion.h"
#include "export/mensajes.h"
#include "import/importacion.h"
#include "transfer/plantillas.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <memory>

using prueba_app::CodigoEscrito;
using prueba_app::Dato;
using prueba_app::Guion;

namespace {

// Looks for the table's entry in the row counts of the folder and returns its count. A table that
// is not listed gives -2, which can never equal an expected count.
long Filas(const std::string& carpeta, const std::string& tabla) {
    for (const auto& [nombre, n] : ph::ContarFilas(carpeta))
        if (nombre == tabla) return n;
    return -2;
}

}  // namespace

// Each test runs in a fresh temporary folder made by init. The transfer writes the schedule file
// there and the exchange tables in STEMP inside it.
class PruebaTransferencia : public QObject {
    Q_OBJECT

    std::unique_ptr<ph::prueba::CarpetaTemporal> dir_;
    QString Ruta(const char* nombre) const { return QString::fromStdString(*dir_ / nombre); }
    // init creates this exchange folder and publishes it through PASAHORARIO_STEMP, so the
    // window's transfers write their tables here.
    std::string Stemp() const { return *dir_ / "STEMP"; }
    QString Ini() const { return Ruta("Sesionix.ini"); }
    QString Centro() const { return Ruta("centro.xml"); }  // the schedule file is written beside it

private slots:
    // The folder must exist before mkpath makes STEMP inside it. The centre file is copied in so
    // that each test works on its own copy, beside which the schedule file is written.
    void init() {
        dir_ = std::make_unique<ph::prueba::CarpetaTemporal>();
        QDir().mkpath(QString::fromStdString(Stemp()));
        qputenv("PASAHORARIO_STEMP", QByteArray::fromStdString(Stemp()));
        QVERIFY(QFile::copy(Dato("centro.xml"), Centro()));
    }
    void cleanup() {
        // The transfer puts up a wait cursor; a test that left it pushed fails here.
        QVERIFY(!QApplication::overrideCursor());
        dir_.reset();
    }

    // Clicking BExportar runs the ITACA-to-Sesionix transfer, as the PROFT, DIASHORAST and ASIGT
    // tables checked below show.
    void importacionCompleta() {
        Guion guion;
        guion.archivo = Centro();
        // Scripted answers are consumed in the order the questions are asked: the first gets no,
        // the second yes.
        guion.respuestas = {false, true};
        QString modoDialogo;
        bool conCentroCargado = false;
        // Runs when the template dialog opens. Tag 0 is the mode this transfer opens it in,
        // against 2 in the export below.
        guion.enPlantillas = [&](TPlantillas& d) {
            modoDialogo = QString::number(d.Tag);
            // The dialog works on the centre file the transfer loaded: it is parsed once.
            conCentroCargado = d.centroCargado != nullptr;
            d.ComboBoxValCast->setEditText("CASTELLANO");
        };
        // Empty parameters mean interactive mode: the window stays open after the transfer and no
        // code is written to the ini file.
        TMForm f({}, Ini());
        f.show();
        QTest::mouseClick(f.BExportar, Qt::LeftButton);

        QCOMPARE(guion.Mensajes(), QStringList{"Proceso finalizado"});
        QCOMPARE(modoDialogo, QString("0"));
        QVERIFY(conCentroCargado);
        QCOMPARE(f.CodigoResultado(), 1);
        QVERIFY(!f.BExportar->isEnabled());
        QVERIFY(!f.BImportar->isEnabled());
        QVERIFY(f.isVisible());
        QVERIFY(!QFile::exists(Ini()));

        // What the template dialog chose stays with the window.
        QCOMPARE(f.ComboBoxValCast->currentText(), QString("CASTELLANO"));
        QStringList lineas;
        for (int i = 0; i < f.ListBoxPlanti->count(); ++i) lineas << f.ListBoxPlanti->item(i)->text();
        // One line per session of the chosen template, with the session number padded to two
        // characters.
        QCOMPARE(lineas, (QStringList{" 1 de 08:00 a 08:55", " 2 de 08:55 a 09:50", "10 de 13:00 a 13:55"}));
        QCOMPARE(QString::fromStdString(f.Estado().resultado), QString("MATI"));
        QCOMPARE(QString::fromStdString(f.Estado().turno_plant), QString("M"));

        // The questions are asked while the wait cursor is up, under "Confirmar".
        int preguntas = 0;
        // Only boxes titled "Confirmar" are counted, and each of them must have appeared under the
        // wait cursor.
        for (const auto& c : guion.cajas) {
            if (c.titulo != "Confirmar") continue;
            ++preguntas;
            QVERIFY(c.conEspera);
        }
        QVERIFY(preguntas >= 1);

        QCOMPARE(Filas(Stemp(), "PROFT"), 2L);
        QCOMPARE(Filas(Stemp(), "DIASHORAST"), 21L);  // three sessions, seven days
        QVERIFY(Filas(Stemp(), "ASIGT") > 0);
        // The template recorded in the exchange folder is the one the later export starts from.
        QCOMPARE(QString::fromStdString(ph::PlantillaRegistrada(Stemp())), QString("MATI"));

        f.close();
        // Closing the window in interactive mode still writes no ini file.
        QVERIFY(!QFile::exists(Ini()));
    }

    // In command-line mode a completed transfer closes the window and writes 1.
    void lineaDeOrdenesCierraYEscribeUno_data() {
        // The first word is not checked. Any non-empty parameter list puts the window in
        // command-line mode.
        QTest::addColumn<QStringList>("parametros");
        QTest::newRow("exportar") << QStringList{"EXPORTAR", "1"};
        QTest::newRow("otra palabra") << QStringList{"sesionix", "1"};
    }
    void lineaDeOrdenesCierraYEscribeUno() {
        QFETCH(QStringList, parametros);
        Guion guion;
        guion.archivo = Centro();
        // In command-line mode the window hides itself when the transfer completes and writes the
        // result code to the ini file.
        TMForm f(parametros, Ini());
        f.show();
        QTest::mouseClick(f.BExportar, Qt::LeftButton);
        QCOMPARE(guion.Mensajes(), QStringList{"Proceso finalizado"});
        QVERIFY(!f.isVisible());
        QCOMPARE(f.CodigoResultado(), 1);
        QCOMPARE(CodigoEscrito(Ini()), QString("1"));
    }

    // Sesionix -> ITACA after an import and Sesionix's solution, as Sesionix starts it.
    void exportacionCompleta() {
        {
            // The import and the simulated Sesionix run prepare the exchange tables and SOLUC.DBF
            // before the window exists. The block releases their objects first.
            ph::EstadoVentana estado;
            estado.filenameXML = Centro().toStdString();
            ph::prueba::DialogosGuion respuestas;
            QVERIFY(ph::ImportarDeItaca(estado, Stemp(), respuestas).completada);
            std::string salida;
            QCOMPARE(ph::prueba::Ejecutar({ph::prueba::ProgramaConstruido("sesionix-simulado"), Stemp()}, &salida), 0);
        }

        Guion guion;
        guion.archivo = Centro();
        guion.cerrarConAspa = true;
        QString inicial, cursoMostrado;
        int modoDialogo = -1;
        bool conCentroCargado = false;
        guion.enPlantillas = [&](TPlantillas& d) {
            modoDialogo = d.Tag;
            conCentroCargado = d.centroCargado != nullptr;
            inicial = d.ComboBoxPlantilla->currentText();
        };
        // Records the course the dialog proposes, then picks 2018. That choice is checked in the
        // written schedule file.
        guion.enCurso = [&](TCurExp& d) {
            cursoMostrado = d.CursoActual;
            d.ComboBoxCurso->setCurrentIndex(d.ComboBoxCurso->findText("2018"));
        };
        // Non-empty parameters again mean command-line mode. Here BImportar runs the
        // Sesionix-to-ITACA export.
        TMForm f({"importar", "x"}, Ini());
        f.show();
        QTest::mouseClick(f.BImportar, Qt::LeftButton);

        // The reminder text uses CRLF line ends, but the scripted boxes report "\n", so the text
        // is converted before comparing.
        const QString recordatorio =
            QString::fromStdString(std::string(ph::mensajes::exportacion::kRecordatorio)).replace("\r\n", "\n");
        QCOMPARE(guion.Mensajes(), (QStringList{recordatorio, "Proceso finalizado"}));
        QCOMPARE(inicial, QString("MATI"));  // recorded by the import
        QCOMPARE(modoDialogo, 2);
        QVERIFY(conCentroCargado);  // the centre file is parsed once
        QCOMPARE(cursoMostrado, QString("2019"));
        bool cursoConEspera = false;
        for (const auto& c : guion.cajas)
            if (c.clase == "TCurExp") cursoConEspera = c.conEspera;
        QVERIFY(cursoConEspera);
        QCOMPARE(f.CodigoResultado(), 1);
        QVERIFY(!f.BExportar->isEnabled());
        QVERIFY(!f.BImportar->isEnabled());
        QVERIFY(!f.isVisible());
        QCOMPARE(CodigoEscrito(Ini()), QString("1"));

        // The schedule file is named "ResultadoSesionix" followed by the centre file's name and
        // sits beside it.
        QFile salida(Ruta("ResultadoSesionixcentro.xml"));
        QVERIFY(salida.open(QIODevice::ReadOnly));
        const QByteArray xml = salida.readAll();
        QVERIFY(xml.contains("curso=\"2018\""));
        QVERIFY(xml.contains("horario_grupo"));
    }
};

QTEST_MAIN(PruebaTransferencia)
#include "test_transferencia.moc"
