#pragma once
// Help: the file "ITACA.chm" next to the executable. On Windows the system's HTML Help
// viewer (hh.exe) shows it; elsewhere the program's own help window (VentanaAyuda) shows
// the same topics, read out of the file. Each widget keeps its help context number in the
// dynamic property "HelpContext"; a widget without one (or with 0) takes that of its
// parent. The numbers are the help project's own (ayuda/contexto.h, its context map):
// IDH_VENTANA_PRINCIPAL, IDH_TRANSFERENCIAS, IDH_REVISION.
#include "ayuda/contexto.h"

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

inline const char* const kPropiedadContextoAyuda = "HelpContext";
void PonerContextoAyuda(QWidget* w, int contexto);
int ContextoAyuda(const QWidget* w);

// The help file: "ITACA.chm" in the executable's folder unless replaced.
QString ArchivoAyuda();
void PonerArchivoAyuda(const QString& ruta);  // empty: back to the default

// The topic of a context number: IDH_VENTANA_PRINCIPAL the main window and the language,
// IDH_TRANSFERENCIAS the transfers, IDH_REVISION the review of the schedule; empty for 0
// (the contents) and for a number the help does not know.
QString TemaDeContexto(int contexto);

// The arguments of Windows' HTML Help viewer hh.exe for a context: the file alone shows
// the contents ("ITACA.chm"); a context the help knows goes by its number through the
// file's context map ("-mapid 3 ITACA.chm"), as the help is built for.
QStringList ArgumentosVisorWindows(const QString& archivo, int contexto);

// Hands the file to a viewer; false when there is none. The default is the platform's
// viewer described above, on the topic of the context (0: the contents); the program's
// own window reports a help file it cannot read itself.
using AbridorAyuda = std::function<bool(const QString& archivo, int contexto)>;
void PonerAbridorAyuda(AbridorAyuda abridor);  // empty: back to the default

// Shows the help at the given context (0: the contents). When the file or a viewer is
// missing, a message says so.
void MostrarAyuda(QWidget* padre, int contexto);

// F1 in the window shows the topic of the focused widget (else of the window).
void InstalarTeclaAyuda(QWidget* ventana);

#ifndef _WIN32
class VentanaAyuda;
// The help window the default viewer opened last; null before the first help or once
// closed.
VentanaAyuda* VentanaAyudaAbierta();
#endif
