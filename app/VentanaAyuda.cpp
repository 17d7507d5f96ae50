/*
 * Shows the help file in a window: a table of contents tree on the left and a text browser on the
 * right, with back, forward and contents buttons above them. Topic names become URLs of the
 * "ayuda" scheme through UrlTema, and the browser's loadResource answers those URLs with bytes
 * read from the ArchivoChm the window owns. The tree is built once from the file's contents list,
 * and each entry stores its "Local" target as user data. Clicking an entry opens its topic. Every
 * page change, including back and forward, marks the matching entry in the tree.
 */
#include "VentanaAyuda.h"

#include "ArchivoChm.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QRegularExpression>
#include <QSplitter>
#include <QStyle>
#include <QTextDocumentFragment>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

namespace {

// URL scheme that marks a resource as coming from the help file; loadResource serves no other
// scheme.
const char* const kEsquema = "ayuda";

// A value of the table of contents: HTML text with entities ("Qu&eacute; hace").
QString TextoDeHtml(const QString& html) { return QTextDocumentFragment::fromHtml(html).toPlainText(); }

}  // namespace

// Splits a topic at its first '#': "tema.htm#uno" gives path "/tema.htm" and fragment "uno".
// Without '#', the whole text becomes the path.
QUrl UrlTema(const QString& tema) {
    QUrl url;
    url.setScheme(QString::fromLatin1(kEsquema));
    const qsizetype almohadilla = tema.indexOf('#');
    url.setPath('/' + (almohadilla < 0 ? tema : tema.left(almohadilla)));
    if (almohadilla >= 0) url.setFragment(tema.mid(almohadilla + 1));
    return url;
}

NavegadorAyuda::NavegadorAyuda(const ArchivoChm& chm, QWidget* padre) : QTextBrowser(padre), chm_(chm) {
    setObjectName("NavegadorAyuda");
    // Links are followed inside the browser and never handed to an outside program, so every page
    // and image a topic links to comes through loadResource.
    setOpenLinks(true);
    setOpenExternalLinks(false);
}

// Relative links resolve against the current "ayuda:" source. The path, leading '/' included, goes
// to ArchivoChm::Leer. A missing entry or another scheme yields an empty QVariant, so nothing is
// shown for it.
QVariant NavegadorAyuda::loadResource(int tipo, const QUrl& url) {
    if (url.scheme() != QLatin1String(kEsquema)) return {};
    const std::optional<QByteArray> datos = chm_.Leer(url.path());
    if (!datos) return {};
    // Images go back as raw bytes for Qt to decode. Every other kind is returned as text.
    if (tipo == QTextDocument::ImageResource) return *datos;
    return QString::fromUtf8(*datos);  // the topics and the stylesheet are UTF-8
}

VentanaAyuda::VentanaAyuda(std::unique_ptr<ArchivoChm> chm, const QString& ruta, QWidget* padre)
    : QWidget(padre, Qt::Window), chm_(std::move(chm)), ruta_(ruta) {
    setObjectName("VentanaAyuda");
    setWindowTitle(QStringLiteral("Ayuda de Pasahorario"));

    BAtras = new QPushButton(style()->standardIcon(QStyle::SP_ArrowBack), QStringLiteral("&Atrás"), this);
    BAtras->setObjectName("BAtras");
    BAdelante = new QPushButton(style()->standardIcon(QStyle::SP_ArrowForward), QStringLiteral("A&delante"), this);
    BAdelante->setObjectName("BAdelante");
    BInicio = new QPushButton(style()->standardIcon(QStyle::SP_DirHomeIcon), QStringLiteral("&Contenido"), this);
    BInicio->setObjectName("BInicio");
    // With auto-default off, pressing Enter in the tree or browser does not trigger a button.
    for (QPushButton* b : {BAtras, BAdelante, BInicio}) b->setAutoDefault(false);
    // Both start disabled and are switched on and off only by the browser's history signals below.
    BAtras->setEnabled(false);
    BAdelante->setEnabled(false);

    Contenido = new QTreeWidget(this);
    Contenido->setObjectName("Contenido");
    Contenido->setHeaderHidden(true);
    Navegador = new NavegadorAyuda(*chm_, this);

    auto* botones = new QHBoxLayout;
    botones->addWidget(BAtras);
    botones->addWidget(BAdelante);
    botones->addWidget(BInicio);
    botones->addStretch();
    auto* division = new QSplitter(this);
    division->addWidget(Contenido);
    division->addWidget(Navegador);
    division->setStretchFactor(1, 1);
    // Initial widths in pixels. The stretch factor above gives any extra width to the browser.
    division->setSizes({230, 570});
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(botones);
    todo->addWidget(division, 1);
    resize(860, 620);

    connect(BAtras, &QPushButton::clicked, Navegador, &QTextBrowser::backward);
    connect(BAdelante, &QPushButton::clicked, Navegador, &QTextBrowser::forward);
    connect(BInicio, &QPushButton::clicked, this, [this] { MostrarTema({}); });
    connect(Navegador, &QTextBrowser::backwardAvailable, BAtras, &QWidget::setEnabled);
    connect(Navegador, &QTextBrowser::forwardAvailable, BAdelante, &QWidget::setEnabled);
    // Fires for links, back, forward and MostrarTema alike, so the tree always follows the page
    // shown.
    connect(Navegador, &QTextBrowser::sourceChanged, this, [this](const QUrl& url) { MarcarEnContenido(url); });
    // Entries without a "Local" target, such as plain headings, open nothing.
    connect(Contenido, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
        const QString tema = item->data(0, Qt::UserRole).toString();
        if (!tema.isEmpty()) MostrarTema(tema);
    });
    connect(Contenido, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        const QString tema = item->data(0, Qt::UserRole).toString();
        if (!tema.isEmpty()) MostrarTema(tema);
    });

    // The tree must be filled first, because the fallback start topic is the first top-level
    // entry's target.
    CargarContenido();
    inicio_ = chm_->TemaPorDefecto();
    if (inicio_.isEmpty() && Contenido->topLevelItemCount() > 0)
        inicio_ = Contenido->topLevelItem(0)->data(0, Qt::UserRole).toString();
}

// The browser reads from the help file: it goes before the file closes.
VentanaAyuda::~VentanaAyuda() { delete Navegador; }

// An empty topic means the start topic. If the URL is already shown, reload reads it again without
// adding an entry to the back/forward history.
void VentanaAyuda::MostrarTema(const QString& tema) {
    const QUrl url = UrlTema(tema.isEmpty() ? inicio_ : tema);
    if (Navegador->source() == url) Navegador->reload();
    else Navegador->setSource(url, QTextDocument::HtmlResource);
}

// The topic is the URL path without its leading '/'. Any fragment is dropped.
QString VentanaAyuda::TemaActual() const { return Navegador->source().path().mid(1); }

// The table of contents is an HTML list of <OBJECT type="text/sitemap"> entries, each with
// a "Name" and a "Local" parameter; a nested <UL> holds the entries below the one before.
void VentanaAyuda::CargarContenido() {
    // A missing or unreadable contents file leaves the tree empty, with no error shown.
    Contenido->clear();
    const std::optional<QByteArray> hhc = chm_->Leer(chm_->ArchivoContenido());
    if (!hhc) return;
    // The contents file is decoded as Latin-1, unlike the topics, which are read as UTF-8.
    const QString texto = QString::fromLatin1(*hhc);
    static const QRegularExpression pieza(
        QStringLiteral("<\\s*(/?)\\s*ul\\b[^>]*>|<object[^>]*text/sitemap[^>]*>(.*?)</object>"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    // Only double-quoted parameters with "name" before "value" are recognised.
    static const QRegularExpression parametro(
        QStringLiteral("<param\\s+name\\s*=\\s*\"([^\"]*)\"\\s+value\\s*=\\s*\"([^\"]*)\"\\s*/?>"),
        QRegularExpression::CaseInsensitiveOption);

    // nivel counts open <UL> tags. The outermost one pushes nothing, and each deeper one pushes
    // the last entry seen. For "<UL> A <UL> B </UL> C </UL>", B hangs under A and C returns to the
    // top.
    QList<QTreeWidgetItem*> padres;  // the entry each open <UL> hangs from (null: the top)
    QTreeWidgetItem* ultimo = nullptr;
    int nivel = 0;
    for (auto m = pieza.globalMatch(texto); m.hasNext();) {
        const QRegularExpressionMatch p = m.next();
        // A match with no body that does not mention "object" is an opening or closing <UL> tag.
        // An empty <OBJECT> falls through and is then skipped because it has no name.
        if (p.capturedLength(2) == 0 && !p.captured(0).contains(QLatin1String("object"), Qt::CaseInsensitive)) {
            if (p.captured(1).isEmpty()) {
                // If a nested <UL> comes before any entry, null is pushed, and its entries go to
                // the top.
                if (nivel++ > 0) padres.append(ultimo);
            } else if (nivel > 0) {
                // Surplus closing tags at level zero are ignored, so nivel never goes negative.
                if (--nivel > 0 && !padres.isEmpty()) padres.removeLast();
            }
            continue;
        }
        QString nombre, local;
        for (auto q = parametro.globalMatch(p.captured(2)); q.hasNext();) {
            const QRegularExpressionMatch r = q.next();
            if (r.captured(1).compare(QLatin1String("Name"), Qt::CaseInsensitive) == 0)
                nombre = TextoDeHtml(r.captured(2));
            if (r.captured(1).compare(QLatin1String("Local"), Qt::CaseInsensitive) == 0) local = r.captured(2);
        }
        // Entries without a Name are dropped. Those without a Local are kept as headings that open
        // nothing.
        if (nombre.isEmpty()) continue;
        QTreeWidgetItem* padre = padres.isEmpty() ? nullptr : padres.last();
        auto* item = padre ? new QTreeWidgetItem(padre) : new QTreeWidgetItem(Contenido);
        item->setText(0, nombre);
        item->setData(0, Qt::UserRole, local);
        ultimo = item;
    }
    Contenido->expandAll();
}

// An entry whose target matches path plus anchor wins at once. Otherwise the first entry matching
// the bare path is used. If neither exists, the selection is cleared.
void VentanaAyuda::MarcarEnContenido(const QUrl& url) {
    const QString tema = url.path().mid(1);
    const QString conAncla = url.hasFragment() ? tema + '#' + url.fragment() : tema;
    QTreeWidgetItem* elegido = nullptr;
    for (QTreeWidgetItemIterator it(Contenido); *it; ++it) {
        const QString local = (*it)->data(0, Qt::UserRole).toString();
        if (local == conAncla) {
            elegido = *it;
            break;
        }
        if (!elegido && local == tema) elegido = *it;
    }
    // Setting the current item emits none of the tree's signals while the blocker lives.
    QSignalBlocker bloqueo(Contenido);
    Contenido->setCurrentItem(elegido);
}
