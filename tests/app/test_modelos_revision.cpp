// The review window's models over a review made by hand: Qt's model tester checks each one
// as a model, and each shows the review's own data, in its order, with the columns of the
// core's table of fields.
#include "ModelosRevision.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QTest>

namespace rv = ph::revision;

namespace {

// Builds a finding on MATI, session 1, group 1A. Only its class, day, teacher and sentence vary.
rv::Hallazgo Hallazgo(rv::ClaseHallazgo c, const char* dia, const char* docente, const char* detalle) {
    rv::Hallazgo h;
    h.clase = c;
    h.plantilla = "MATI";
    h.dia_semana = dia;
    h.sesion_orden = "1";
    h.grupo = "1A";
    h.docente = docente;
    h.detalle = detalle;
    return h;
}

rv::Revision Hecha() {
    rv::Revision r;
    // The findings come in the order warning, error, warning, as the hallazgos test reads them, so
    // the model cannot be sorting by severity.
    r.hallazgos = {Hallazgo(rv::ClaseHallazgo::AulaVacia, "M", "B", "sin aula"),
                   Hallazgo(rv::ClaseHallazgo::DocenteDesconocido, "L", "Z", "docente desconocido"),
                   Hallazgo(rv::ClaseHallazgo::HorasDistintas, "X", "B", "otras horas")};
    rv::Cambio alta;
    alta.alta = true;
    alta.plantilla = "MATI";
    alta.dia_semana = "L";
    alta.sesion_orden = "1";
    alta.grupo = "1A";
    alta.docente = "Z";
    rv::Cambio baja;
    baja.alta = false;
    baja.tipo = rv::TipoEntrada::Ocupacion;
    baja.plantilla = "MATI";
    baja.docente = "A";
    baja.ocupacion = "GUA";
    // There are two changes: index 0 adds a group entry for teacher Z, and index 1 removes teacher
    // A's occupation GUA.
    r.cambios = {alta, baja};
    // Each summary holds a code, a name, counts of additions, removals and unchanged entries, and
    // indexes into cambios. A points at the removal (1); the nameless teacher and group 1A point
    // at the addition (0).
    r.cambiosPorDocente = {{"A", "Ferrer Puig, Anna", 0, 1, 2, {1}}, {"", "", 1, 0, 0, {0}}};
    r.cambiosPorGrupo = {{"1A", "1r ESO A", 1, 0, 4, {0}}};
    return r;
}

QStringList Fila(const QAbstractItemModel& m, int fila) {
    QStringList r;
    // Reads every column of one row as display text.
    for (int c = 0; c < m.columnCount(); ++c) r << m.index(fila, c).data().toString();
    return r;
}

QStringList Titulos(const QAbstractItemModel& m) {
    QStringList r;
    for (int c = 0; c < m.columnCount(); ++c) r << m.headerData(c, Qt::Horizontal).toString();
    return r;
}

}  // namespace

class PruebaModelosRevision : public QObject {
    Q_OBJECT

private slots:
    void hallazgos() {
        const rv::Revision r = Hecha();
        ModeloHallazgos m(r.hallazgos, nullptr);
        // The tester checks the model's structure now and on every later change, and reports
        // failures through QtTest.
        QAbstractItemModelTester probador(&m, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(m.rowCount(), 3);
        QCOMPARE(Titulos(m), (QStringList{"Gravedad", "Problema", "Plantilla", "Día", "Sesión", "Grupo", "Curso",
                                          "Contenido", "Docente", "Aula", "Ocupación"}));
        // The review's order, whatever the severity.
        QCOMPARE(Fila(m, 0), (QStringList{"Aviso", "sin aula", "MATI", "M", "1", "1A", "", "", "B", "", ""}));
        QCOMPARE(Fila(m, 1),
                 (QStringList{"Error", "docente desconocido", "MATI", "L", "1", "1A", "", "", "Z", "", ""}));
        // kRolIndice gives the finding's position in the review: 2 for the third one.
        QCOMPARE(m.index(2, 0).data(kRolIndice).toInt(), 2);
        // The severity column carries an icon, while the day column has none.
        QVERIFY(!m.index(1, 0).data(Qt::DecorationRole).isNull());
        QVERIFY(m.index(1, 3).data(Qt::DecorationRole).isNull());
        QCOMPARE(m.index(1, 1).data(Qt::ToolTipRole).toString(), QString("docente desconocido"));
        // Row 3 is past the last of the three rows, so its index is invalid.
        QVERIFY(!m.index(3, 0).isValid());
    }

    void filtroDeErrores() {
        const rv::Revision r = Hecha();
        ModeloHallazgos m(r.hallazgos, nullptr);
        FiltroHallazgos f(r.hallazgos, nullptr);
        f.setSourceModel(&m);
        QAbstractItemModelTester probador(&f, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(f.rowCount(), 3);
        // SoloErrores keeps only error rows. The one left is index 1, the unknown teacher.
        f.SoloErrores(true);
        QCOMPARE(f.rowCount(), 1);
        QCOMPARE(f.index(0, 0).data(kRolIndice).toInt(), 1);
        f.SoloErrores(false);
        QCOMPARE(f.rowCount(), 3);
        // Sorted by the sentence, each row keeps its finding.
        f.sort(ModeloHallazgos::kColumnaDetalle, Qt::AscendingOrder);
        QCOMPARE(f.index(0, 1).data().toString(), QString("docente desconocido"));
        QCOMPARE(f.index(0, 0).data(kRolIndice).toInt(), 1);
        // "sin aula", index 0, sorts after "otras horas" and lands last.
        QCOMPARE(f.index(2, 0).data(kRolIndice).toInt(), 0);
    }

    void cambiosPor() {
        const rv::Revision r = Hecha();
        ModeloCambiosPor m(r, nullptr);
        QAbstractItemModelTester probador(&m, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(Titulos(m), (QStringList{"Tipo", "Código", "Nombre", "Altas", "Bajas", "Sin cambio"}));
        // Teacher rows come first, then group rows, each in the review's order.
        QCOMPARE(m.rowCount(), 3);
        QCOMPARE(Fila(m, 0), (QStringList{"Docente", "A", "Ferrer Puig, Anna", "0", "1", "2"}));
        // An empty code shows "(sin docente)" as its name.
        QCOMPARE(Fila(m, 1), (QStringList{"Docente", "", "(sin docente)", "1", "0", "0"}));
        QCOMPARE(Fila(m, 2), (QStringList{"Grupo", "1A", "1r ESO A", "1", "0", "4"}));
        // CambiosDeFila maps a row to its summary across both lists: row 1 is the second teacher
        // and row 2 the first group. Rows outside the model give nullptr.
        QCOMPARE(m.CambiosDeFila(2), &r.cambiosPorGrupo[0]);
        QCOMPARE(m.CambiosDeFila(1), &r.cambiosPorDocente[1]);
        QCOMPARE(m.CambiosDeFila(3), nullptr);
        QCOMPARE(m.CambiosDeFila(-1), nullptr);
    }

    void cambios() {
        const rv::Revision r = Hecha();
        ModeloCambios m(r.cambios, nullptr);
        QAbstractItemModelTester probador(&m, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(Titulos(m), (QStringList{"Cambio", "Tipo", "Plantilla", "Día", "Sesión", "Grupo", "Curso", "Contenido",
                                          "Docente", "Aula", "Ocupación"}));
        // The model stays empty until Mostrar picks a summary.
        QCOMPARE(m.rowCount(), 0);
        m.Mostrar(&r.cambiosPorDocente[0]);
        QCOMPARE(m.rowCount(), 1);
        // Only the removal's own fields are filled. Its day, session and group stay empty.
        QCOMPARE(Fila(m, 0), (QStringList{"baja", "ocupación", "MATI", "", "", "", "", "", "A", "", "GUA"}));
        // Here kRolIndice is the change's position in cambios, 1 for the removal.
        QCOMPARE(m.index(0, 0).data(kRolIndice).toULongLong(), 1ull);
        m.Mostrar(&r.cambiosPorGrupo[0]);
        QCOMPARE(Fila(m, 0), (QStringList{"alta", "grupo", "MATI", "L", "1", "1A", "", "", "Z", "", ""}));
        // A row whose list names a change the review does not have shows nothing for it.
        const rv::CambiosDe rota{"X", "", 1, 0, 0, {7, 0}};
        m.Mostrar(&rota);
        // Index 7 is skipped, so of {7, 0} only change 0 is shown.
        QCOMPARE(m.rowCount(), 1);
        // Passing nullptr empties the table.
        m.Mostrar(nullptr);
        QCOMPARE(m.rowCount(), 0);
    }
};

QTEST_MAIN(PruebaModelosRevision)
#include "test_modelos_revision.moc"
