/*
 * Shared look helpers: fonts, text and background colours, placement of labels at fixed pixel
 * positions, centring on the screen and the program's icons. FuenteBase picks a font family once
 * per process, and the bold fonts build on it. Colocar places a label either at a given size or at
 * the size of its text; ColocarHasta first shrinks the label's font until the text fits before a
 * right-hand limit. The two glyphs are painted on a transparent 16×16 canvas.
 */
#include "Estilo.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

QFont FuenteBase() {
    // The lambda runs once, at the first call; the first preferred family that is installed wins,
    // and with neither the system's general font is used.
    static const QString familia = [] {
        const QStringList familias = QFontDatabase::families();
        for (const char* preferida : {"MS Sans Serif", "Microsoft Sans Serif"})
            if (familias.contains(QString::fromLatin1(preferida), Qt::CaseInsensitive))
                return QString::fromLatin1(preferida);
        return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    }();
    QFont f(familia);
    f.setPointSize(8);
    return f;
}

QFont FuenteArialNegrita(int pixeles) {
    QFont f(QStringLiteral("Arial"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(pixeles);
    f.setBold(true);
    return f;
}

QFont FuenteNegrita(int pixeles) {
    QFont f = FuenteBase();
    // A pixel size of 0 or less keeps the base font's 8-point size and only makes it bold.
    if (pixeles > 0) f.setPixelSize(pixeles);
    f.setBold(true);
    return f;
}

void PonerColorTexto(QWidget* w, const QColor& color) {
    QPalette p = w->palette();
    // Setting both WindowText and Text lets the same call colour labels and item views such as
    // lists.
    p.setColor(QPalette::WindowText, color);
    p.setColor(QPalette::Text, color);
    w->setPalette(p);
}

void PonerColorFondo(QWidget* w, const QColor& color) {
    QPalette p = w->palette();
    // Base is the background of entry fields and lists, not of the window itself.
    p.setColor(QPalette::Base, color);
    w->setPalette(p);
}

void Colocar(QLabel* etiqueta, int x, int y, int ancho, int alto) {
    // With no width given, the label takes the size of its text and the height argument is
    // ignored.
    if (ancho > 0) {
        etiqueta->setGeometry(x, y, ancho, alto);
    } else {
        etiqueta->adjustSize();
        etiqueta->move(x, y);
    }
}

void ColocarHasta(QLabel* etiqueta, int x, int y, int limite) {
    // The width available; e.g. x 6 and limit 166 leave 160 pixels.
    const int sitio = limite - x;
    QFont f = etiqueta->font();
    // First narrower letters, then, where the font has no narrower face, a smaller size.
    for (int paso = 0; paso < 8 && QFontMetrics(f).horizontalAdvance(etiqueta->text()) > sitio; ++paso) {
        if (paso == 0) {
            f.setStretch(QFont::SemiCondensed);
        } else {
            // A font set in pixels reports a point size of -1; 0.75 turns pixels into points at 96
            // dpi, so a 16-pixel font becomes 12 points and the first step gives 11.75.
            const qreal puntos = f.pointSizeF() > 0 ? f.pointSizeF() : f.pixelSize() * 0.75;
            f.setPointSizeF(puntos - 0.25);
        }
    }
    etiqueta->setFont(f);
    Colocar(etiqueta, x, y);
    // Text that still does not fit after the last pass is clipped to the available width.
    if (etiqueta->width() > sitio) etiqueta->resize(sitio, etiqueta->height());
}

void CentrarEnPantalla(QWidget* ventana) {
    QScreen* pantalla = ventana->screen() ? ventana->screen() : QGuiApplication::primaryScreen();
    // Centres within the available geometry, which leaves out areas the system reserves such as a
    // taskbar; with no screen found the window stays where it is.
    if (pantalla) ventana->move(pantalla->availableGeometry().center() - ventana->rect().center());
}

namespace {

QPixmap Lienzo() {
    QPixmap px(16, 16);
    px.fill(Qt::transparent);
    return px;
}

}  // namespace

QIcon IconoPrograma() {
    QIcon icono;
    for (int n : {16, 24, 32, 48, 64, 128, 256})
        icono.addFile(QStringLiteral(":/icono/pasahorario_%1.png").arg(n), QSize(n, n));
    return icono;
}

QIcon GlifoOk() {
    QPixmap px = Lienzo();
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath tick;
    tick.moveTo(2.5, 8.5);
    tick.lineTo(6.5, 12.5);
    tick.lineTo(13.5, 3.5);
    p.setPen(QPen(QColor(0x00, 0x80, 0x00), 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(tick);
    return QIcon(px);
}

QIcon GlifoSalir() {
    QPixmap px = Lienzo();
    QPainter p(&px);
    // The door frame, the open door leaf and its knob.
    p.setPen(QColor(0x40, 0x40, 0x40));
    p.setBrush(QColor(0x30, 0x30, 0x30));
    p.drawRect(4, 1, 9, 13);
    QPolygon hoja;
    hoja << QPoint(4, 1) << QPoint(9, 3) << QPoint(9, 15) << QPoint(4, 14);
    p.setBrush(QColor(0xC0, 0x80, 0x20));
    p.drawPolygon(hoja);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0xE0, 0x60));
    p.drawEllipse(QPoint(8, 9), 1, 1);
    return QIcon(px);
}
