/*
 * Answers the core's questions and messages with Qt windows, all parented to the window given at
 * construction. Each question builds a dialog on the stack, shows it, makes sure its close handler
 * has run, then copies the dialog's fields into the core's std::string types. Finalizado can also
 * review the schedule file when rutaCentroRevision is set, put the review's counts or its failure
 * into the details, and open the review window after the final box. Espera counts the wait cursors
 * it puts up, so that surplus calls do nothing and the destructor takes down any left over.
 */
#include "DialogosQt.h"

#include "CursoExport.h"
#include "Mensajes.h"
#include "Modal.h"
#include "Plantihoras.h"
#include "RevisionHorario.h"

#include "revision/resumen.h"
#include "revision/revisar.h"
#include "transfer/informe.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>

#include <exception>
#include <optional>

namespace msj = ph::mensajes::escritorio;

namespace {

// fromStdString reads the bytes as UTF-8, so every core string passed through here is expected in
// UTF-8.
QString Q(const std::string& s) { return QString::fromStdString(s); }

// The dialog's closing handler sets its results: make sure it has run.
void AsegurarCierre(QDialog& d) {
    // Closing a dialog that is still visible runs its close handler, which fills its result fields
    // before they are read; a dialog already hidden is left alone.
    if (d.isVisible()) d.close();
}

}  // namespace

// Takes down every wait cursor this object still counts, so the application's override-cursor
// stack goes back to how it was before this object used it.
DialogosQt::~DialogosQt() {
    while (esperas_ > 0) Espera(false);
}

ph::EleccionPlantilla DialogosQt::ElegirPlantilla(const std::string& rutaCentro, bool exportacion,
                                                  const std::string& idioma) {
    return Elegir(nullptr, rutaCentro, exportacion, idioma);
}

ph::EleccionPlantilla DialogosQt::ElegirPlantillaEnDocumento(const ph::DocumentoXml& centro,
                                                             const std::string& rutaCentro, bool exportacion,
                                                             const std::string& idioma) {
    return Elegir(&centro, rutaCentro, exportacion, idioma);
}

ph::EleccionPlantilla DialogosQt::Elegir(const ph::DocumentoXml* centro, const std::string& rutaCentro,
                                         bool exportacion, const std::string& idioma) {
    TPlantillas d(ventana_);
    d.Tag = exportacion ? 2 : 0;
    d.rutaCentro = Q(rutaCentro);
    // Null when reached from ElegirPlantilla, so the dialog then has only the path; the pointer is
    // used only while the dialog lives, within this call.
    d.centroCargado = centro;
    d.idiomaVentana = Q(idioma);
    MostrarModal(d);
    AsegurarCierre(d);

    ph::EleccionPlantilla e;
    e.resultado = d.resultado.toStdString();
    e.turno_plant = d.turno_plant.toStdString();
    e.idioma = d.Idioma().toStdString();
    for (const QString& l : d.Lineas()) e.lineas.push_back(l.toStdString());
    return e;
}

bool DialogosQt::PreguntarTodasPlantillas(const std::string& mensaje) { return Confirmar(ventana_, Q(mensaje)); }

bool DialogosQt::PreguntarQuitarSinClases(const std::string& mensaje) { return Confirmar(ventana_, Q(mensaje)); }

std::string DialogosQt::ConfirmarCurso(const std::string& cursoActual) {
    TCurExp d(ventana_);
    d.CursoActual = Q(cursoActual);
    MostrarModal(d);
    AsegurarCierre(d);
    // The course as the dialog left it: a year the person chose or typed, or the course passed in
    // if nothing changed.
    return d.CursoActual.toStdString();
}

void DialogosQt::Mensaje(const std::string& texto) { MostrarMensaje(ventana_, Q(texto)); }

void DialogosQt::Finalizado(const std::string& texto, const ph::Informe* informe) {
    // With no report and no review there are no details to show, so a plain message is enough.
    if (!informe && rutaCentroRevision.empty()) {
        Mensaje(texto);
        return;
    }
    QString detalles = informe ? Q(ph::TextoResumen(*informe)) : QString();
    QString aviso;
    std::optional<ph::revision::Revision> revision;
    std::string rutaHorarios;
    if (!rutaCentroRevision.empty()) {
        // The schedule path derived from the centre file; it is also the path the review window
        // shows.
        rutaHorarios = ph::revision::RutaHorariosDe(rutaCentroRevision);
        // Espera(false) follows the catch, so the wait cursor comes down whether the review
        // succeeded or threw a std::exception.
        Espera(true);
        try {
            revision = ph::revision::RevisarArchivos(rutaCentroRevision, rutaHorarios, idiomaRevision);
        } catch (const std::exception& e) {
            // The reason for the failed review goes above the report's summary.
            detalles = msj::Relleno(msj::kNoSePudoRevisar, {e.what()}) + "\n" + detalles;
        }
        Espera(false);
        if (revision) {
            const ph::revision::Resumen resumen = ph::revision::Resumir(*revision);
            // The review's lines come before the report's summary, and AvisoFinal gives the
            // separate notice line.
            detalles = Q(ph::revision::LineasFinal(resumen)) + detalles;
            aviso = Q(ph::revision::AvisoFinal(resumen));
        }
    }
    // Saving the report leaves the box open: the review stays one button away.
    GuardarInforme guardar;
    // Without a report the callback stays empty.
    if (informe)
        guardar = [this, informe](QWidget* caja) {
            try {
                informe->GuardarCsv(rutaInforme);
                // The path as the system writes it (backslashes on Windows).
                MostrarMensaje(caja, msj::Relleno(msj::kInformeGuardado,
                                                  {QDir::toNativeSeparators(Q(rutaInforme)).toStdString()}));
            } catch (const std::exception& e) {
                // The error is shown over the final box, which stays open so saving can be tried
                // again.
                MostrarMensaje(caja, Q(e.what()));
            }
        };
    // Whether a review exists decides if the final box offers the review button.
    const RespuestaFinal respuesta = MostrarFinal(ventana_, Q(texto), detalles, revision.has_value(), aviso, guardar);
    if (respuesta == RespuestaFinal::RevisarHorario) {
        // Moves the review into the window; this line runs only for the RevisarHorario answer, and
        // the window is shown modally before Finalizado returns.
        TRevisionHorario d(std::move(*revision), QDir::toNativeSeparators(Q(rutaHorarios)), ventana_);
        MostrarModal(d);
    }
}

void DialogosQt::Espera(bool activa) {
    if (activa) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        ++esperas_;
    } else if (esperas_ > 0) {
        QApplication::restoreOverrideCursor();
        --esperas_;
    }
}

QString DialogosQt::PedirArchivoXml(const QString& rutaAnterior) {
    QFileDialog d(ventana_, QStringLiteral("Seleccione Archivo XML obtenido de ÍTACA"));
    d.setObjectName("OpenDialogXML");
    d.setAcceptMode(QFileDialog::AcceptOpen);
    // AnyFile also accepts a name that does not exist yet; what to do with it is left to the
    // transfer.
    d.setFileMode(QFileDialog::AnyFile);
    d.setNameFilter(QStringLiteral("*.xml"));  // the filter reads "*.xml", as its pattern
    d.setDefaultSuffix(QStringLiteral("xml"));
    if (!rutaAnterior.isEmpty()) d.selectFile(rutaAnterior);
    // Cancelling returns an empty text, which callers take as "keep the previous path".
    if (MostrarModal(d) != QDialog::Accepted) return {};
    const QStringList elegidos = d.selectedFiles();
    // The path as the system writes it (backslashes on Windows): it is shown in messages.
    return elegidos.isEmpty() ? QString() : QDir::toNativeSeparators(elegidos.first());
}
