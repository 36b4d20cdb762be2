/*
 * Turns drawing requests given in a chosen scale unit into QPainter calls on one shared QPrinter.
 * A drawing method converts its arguments to device pixels, then has Dati::Documento begin the job
 * if none is open and make the page breaks still pending, and only then paints. NewPage just
 * counts a break; EndDoc, KillDoc and Azzera close the job. The QPrinter can be replaced when a
 * start fails, so it is looked up afresh through StampanteSistema.
 */
#include "platform/printer/stampante.h"

#include "platform/errore.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPrinter>
#include <QPrinterInfo>

#include <cmath>
#include <limits>
#include <numbers>

namespace platform::printer {

namespace {

[[noreturn]] void ValoreNonValido() { throw Errore(380, QStringLiteral("Valore di proprietà non valido")); }
[[noreturn]] void Overflow() { throw Errore(6, QStringLiteral("Overflow")); }
[[noreturn]] void ErroreStampante() { throw Errore(482, QStringLiteral("Errore della stampante")); }

QColor ColoreRGB(long c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }

struct Carta {
    int codice;
    QPageSize::PageSizeId id;
};
// Printer-setting paper codes that have a Qt page size.
constexpr Carta kCarte[] = {
    {1, QPageSize::Letter},
    {3, QPageSize::Tabloid},
    {4, QPageSize::Ledger},
    {5, QPageSize::Legal},
    {7, QPageSize::Executive},
    {8, QPageSize::A3},
    {9, QPageSize::A4},
    {11, QPageSize::A5},
    {12, QPageSize::JisB4},
    {13, QPageSize::JisB5},
    {20, QPageSize::Envelope10},
    {27, QPageSize::EnvelopeDL},
    {66, QPageSize::A2},
};
// PaperSize reports this for a page size missing from the table. It is not in the table itself, so
// setting it is refused with 380.
constexpr int kCartaUtente = 256;

double UnitaPerPollice(int scala, double risoluzione)
{
    switch (scala) {
    case vbTwips: return 1440.0;
    case vbPoints: return 72.0;
    case vbPixels: return risoluzione;
    case vbInches: return 1.0;
    case vbMillimeters: return 25.4;
    case vbCentimeters: return 2.54;
    default: return 25.4;
    }
}

// The system printer. It is replaced when a start fails (RinnovaStampante),
// so nobody keeps a reference to it across a print.
std::unique_ptr<QPrinter>& Sistema()
{
    static std::unique_ptr<QPrinter> stampante = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return stampante;
}

QString NomeFile(const QString& file) { return QStringLiteral("«") + file + QStringLiteral("»"); }

} // namespace

QPrinter& StampanteSistema() { return *Sistema(); }

// The file name is looked at first, so output to a file passes without an installed printer.
// Otherwise the printer must be native, named and still known to the system; PDF output with no
// file name is refused.
QString StampanteNonDisponibile()
{
    const QPrinter& p = StampanteSistema();
    if (!p.outputFileName().isEmpty()) return {};
    if (p.outputFormat() == QPrinter::NativeFormat && !p.printerName().isEmpty() &&
        !QPrinterInfo::printerInfo(p.printerName()).isNull())
        return {};
    return QStringLiteral("Nessuna stampante disponibile: installare una stampante o sceglierla con "
                          "\"Imposta stampante predefinita\", poi ripetere la stampa.");
}

// Copies the settings one by one because a QPrinter cannot be copied. No painter may be active on
// the old printer, since the last line destroys it and leaves v dangling; Documento calls this
// just after begin has failed.
void RinnovaStampante()
{
    const QPrinter& v = StampanteSistema();
    auto n = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (v.outputFormat() == QPrinter::NativeFormat && !v.printerName().isEmpty())
        n->setPrinterName(v.printerName());
    else
        n->setOutputFormat(QPrinter::PdfFormat);
    n->setOutputFileName(v.outputFileName());
    n->setResolution(v.resolution());
    n->setFullPage(v.fullPage());
    n->setPageLayout(v.pageLayout());
    n->setCopyCount(v.copyCount());
    n->setCollateCopies(v.collateCopies());
    n->setColorMode(v.colorMode());
    n->setDuplex(v.duplex());
    n->setPageOrder(v.pageOrder());
    n->setPaperSource(v.paperSource());
    n->setDocName(v.docName());
    n->setCreator(v.creator());
    n->setPdfVersion(v.pdfVersion());
    n->setPrintRange(v.printRange());
    n->setFromTo(v.fromPage(), v.toPage());
    Sistema() = std::move(n);
}

namespace {

// Why a document could not start on the printer that refused it.
QString InizioRifiutato(const QPrinter& p)
{
    if (!p.outputFileName().isEmpty())
        return QStringLiteral("La stampa non può iniziare: il file ") + NomeFile(p.outputFileName()) +
               QStringLiteral(" non può essere scritto. Scegliere un'altra cartella e ripetere la stampa.");
    return QStringLiteral("La stampa non può iniziare: la stampante ") + NomeFile(p.printerName()) +
           QStringLiteral(" non risponde. Controllarla o sceglierne un'altra, poi ripetere la stampa.");
}

} // namespace

// Paper, orientation, copies and colour mode are not kept here: they live in the QPrinter, so
// Predefiniti leaves them alone.
struct Stampante::Dati {
    QPrinter& printer() const { return StampanteSistema(); }
    // Active while a document is open; the methods ask it instead of keeping a flag.
    QPainter painter;
    int scala = vbTwips;
    // Held in pixels, so a change of ScaleMode does not move it: 1440 twips at 600 dpi are stored
    // as 600 and read back as 1 in inches.
    double x = 0, y = 0; // current position, device pixels from the printable corner
    QFont font;
    long foreColor = 0;
    int fillStyle = vbFSTransparent;
    long fillColor = 0;
    int drawStyle = 0;
    int drawWidth = 1;
    int printQuality = -4;
    int pagina = 1;
    int saltiInSospeso = 0; // page breaks asked for and not yet made

    // Pixels per unit: at 600 dpi a twip is 600 / 1440 = 0.4167 pixels and a millimetre 600 / 25.4
    // = 23.62.
    double Fattore() const { return printer().resolution() / UnitaPerPollice(scala, printer().resolution()); }
    // Unit -> device pixel, refusing what the device cannot address.
    double Dispositivo(double v) const
    {
        const double p = v * Fattore();
        // The finite test is needed for NaN, which would slip past the size comparison because
        // that is false for NaN.
        if (!std::isfinite(p) || std::abs(p) > double(std::numeric_limits<int>::max())) Overflow();
        return p;
    }
    double Unita(double pixel) const { return pixel / Fattore(); }

    // On return the painter is active on the right page. Callers finish their own argument checks
    // first, since this may start a real print job.
    void Documento()
    {
        if (!painter.isActive()) {
            // No job is begun on a printer that cannot take one.
            if (const QString perche = StampanteNonDisponibile(); !perche.isEmpty()) throw NessunaStampante(perche);
            if (!painter.begin(&printer())) {
                // The refused printer would stay "active" and ignore any
                // printer chosen afterwards: a fresh one takes its settings.
                const QString perche = InizioRifiutato(printer());
                RinnovaStampante();
                throw NessunaStampante(perche);
            }
            // Breaks asked for before anything was drawn count: after two of them the first
            // drawing lands on page 3, behind two blank sheets.
            pagina = 1 + saltiInSospeso;
        }
        // The count drops only after newPage succeeds, so a break that fails is still pending when
        // the error is thrown.
        for (; saltiInSospeso > 0; --saltiInSospeso)
            if (!printer().newPage()) ErroreStampante();
    }
    QPen Penna() const
    {
        // Indexed by DrawStyle, whose setter keeps it within 0..6. Entry 6 is solid like 0; what
        // sets it apart is the inset made in LineBox.
        static constexpr Qt::PenStyle stili[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine,
                                                 Qt::DashDotDotLine, Qt::NoPen, Qt::SolidLine};
        QPen p(ColoreRGB(foreColor));
        p.setWidthF(drawWidth);
        p.setStyle(stili[drawStyle]);
        p.setCapStyle(Qt::FlatCap);
        p.setJoinStyle(Qt::MiterJoin);
        return p;
    }
    QBrush Riempimento() const
    {
        // Indexed by FillStyle, kept within 0..7 by its setter. Here 0 is solid and 1 is empty,
        // the reverse of Qt's own numbering, so the value cannot simply be cast.
        static constexpr Qt::BrushStyle stili[] = {Qt::SolidPattern, Qt::NoBrush, Qt::HorPattern, Qt::VerPattern,
                                                   Qt::FDiagPattern, Qt::BDiagPattern, Qt::CrossPattern,
                                                   Qt::DiagCrossPattern};
        return QBrush(ColoreRGB(fillColor), stili[fillStyle]);
    }
    void Predefiniti()
    {
        scala = vbTwips;
        x = y = 0;
        font = QFont(QGuiApplication::font().family());
        font.setPointSizeF(10);
        foreColor = 0;
        fillStyle = vbFSTransparent;
        fillColor = 0;
        drawStyle = 0;
        drawWidth = 1;
        pagina = 1;
        saltiInSospeso = 0;
    }
};

Stampante::Stampante() : d(std::make_unique<Dati>()) { d->Predefiniti(); }
Stampante::~Stampante() = default;

int Stampante::ScaleMode() const { return d->scala; }
void Stampante::ScaleMode(int unita)
{
    switch (unita) {
    case vbTwips:
    case vbPoints:
    case vbPixels:
    case vbInches:
    case vbMillimeters:
    case vbCentimeters: break;
    // The check comes before the assignment, so a refused unit leaves the old one in force.
    default: ValoreNonValido();
    }
    d->scala = unita;
}
double Stampante::ScaleWidth() const { return d->Unita(d->printer().pageRect(QPrinter::DevicePixel).width()); }
double Stampante::ScaleHeight() const { return d->Unita(d->printer().pageRect(QPrinter::DevicePixel).height()); }

double Stampante::CurrentX() const { return d->Unita(d->x); }
void Stampante::CurrentX(double x) { d->x = d->Dispositivo(x); }
double Stampante::CurrentY() const { return d->Unita(d->y); }
void Stampante::CurrentY(double y) { d->y = d->Dispositivo(y); }

QString Stampante::FontName() const { return d->font.family(); }
void Stampante::FontName(const QString& nome)
{
    for (const QString& f : QFontDatabase::families())
        if (f.compare(nome.trimmed(), Qt::CaseInsensitive) == 0) {
            d->font.setFamily(f);
            return;
        }
    ValoreNonValido();
}
double Stampante::FontSize() const { return d->font.pointSizeF(); }
void Stampante::FontSize(double punti)
{
    // Written as a negated range so that NaN is refused too. The upper limit of 2160 points is 30
    // inches.
    if (!(punti > 0 && punti <= 2160)) ValoreNonValido();
    d->font.setPointSizeF(punti);
}
bool Stampante::FontBold() const { return d->font.bold(); }
void Stampante::FontBold(bool b) { d->font.setBold(b); }
bool Stampante::FontItalic() const { return d->font.italic(); }
void Stampante::FontItalic(bool b) { d->font.setItalic(b); }
bool Stampante::FontUnderline() const { return d->font.underline(); }
void Stampante::FontUnderline(bool b) { d->font.setUnderline(b); }
int Stampante::FontCount() const { return int(QFontDatabase::families().size()); }
QString Stampante::Fonts(int indice) const
{
    const QStringList f = QFontDatabase::families();
    if (indice < 0 || indice >= f.size()) ValoreNonValido();
    return f.at(indice);
}

long Stampante::ForeColor() const { return d->foreColor; }
void Stampante::ForeColor(long colore)
{
    if (colore < 0 || colore > 0xFFFFFF) ValoreNonValido();
    d->foreColor = colore;
}
int Stampante::FillStyle() const { return d->fillStyle; }
void Stampante::FillStyle(int stile)
{
    if (stile < 0 || stile > 7) ValoreNonValido();
    d->fillStyle = stile;
}
long Stampante::FillColor() const { return d->fillColor; }
void Stampante::FillColor(long colore)
{
    if (colore < 0 || colore > 0xFFFFFF) ValoreNonValido();
    d->fillColor = colore;
}
int Stampante::DrawStyle() const { return d->drawStyle; }
void Stampante::DrawStyle(int stile)
{
    if (stile < 0 || stile > 6) ValoreNonValido();
    d->drawStyle = stile;
}
int Stampante::DrawWidth() const { return d->drawWidth; }
void Stampante::DrawWidth(int pixel)
{
    if (pixel < 1) ValoreNonValido();
    d->drawWidth = pixel;
}

int Stampante::PaperSize() const
{
    const QPageSize::PageSizeId id = d->printer().pageLayout().pageSize().id();
    for (const Carta& c : kCarte)
        if (c.id == id) return c.codice;
    return kCartaUtente;
}
void Stampante::PaperSize(int codice)
{
    for (const Carta& c : kCarte)
        if (c.codice == codice) {
            // On an open document the new paper starts with the next page.
            if (!d->printer().setPageSize(QPageSize(c.id))) ErroreStampante();
            return;
        }
    ValoreNonValido();
}
int Stampante::Orientation() const { return d->printer().pageLayout().orientation() == QPageLayout::Landscape ? 2 : 1; }
void Stampante::Orientation(int o)
{
    if (o != 1 && o != 2) ValoreNonValido();
    if (!d->printer().setPageOrientation(o == 2 ? QPageLayout::Landscape : QPageLayout::Portrait))
        ErroreStampante();
}
int Stampante::Copies() const { return d->printer().copyCount(); }
void Stampante::Copies(int n)
{
    if (n < 1) ValoreNonValido();
    d->printer().setCopyCount(n);
}
int Stampante::PrintQuality() const { return d->printQuality; }
void Stampante::PrintQuality(int q)
{
    // -1 draft .. -4 high, or dots per inch. The output keeps its own
    // resolution: positions are resolution-independent anyway.
    if (q == 0 || q < -4) ValoreNonValido();
    d->printQuality = q;
}
int Stampante::ColorMode() const { return d->printer().colorMode() == QPrinter::GrayScale ? 1 : 2; }
void Stampante::ColorMode(int m)
{
    if (m != 1 && m != 2) ValoreNonValido();
    d->printer().setColorMode(m == 1 ? QPrinter::GrayScale : QPrinter::Color);
}

int Stampante::GetDeviceCaps(int indice) const
{
    // The two rectangles differ by the unprintable border. With a 5 mm left margin at 600 dpi the
    // horizontal offset is about 5 / 25.4 * 600 = 118. Results are pixels whatever the ScaleMode.
    const QRectF carta = d->printer().paperRect(QPrinter::DevicePixel);
    const QRectF area = d->printer().pageRect(QPrinter::DevicePixel);
    switch (indice) {
    case HORZRES: return int(std::lround(area.width()));
    case VERTRES: return int(std::lround(area.height()));
    case LOGPIXELSX:
    case LOGPIXELSY: return d->printer().resolution();
    case PHYSICALWIDTH: return int(std::lround(carta.width()));
    case PHYSICALHEIGHT: return int(std::lround(carta.height()));
    case PHYSICALOFFSETX: return int(std::lround(area.left() - carta.left()));
    case PHYSICALOFFSETY: return int(std::lround(area.top() - carta.top()));
    default: return 0;
    }
}

double Stampante::TextWidth(const QString& testo) const
{
    // Measured against the printer, not the screen, so the width agrees with what Print draws. No
    // document is begun.
    return d->Unita(QFontMetricsF(d->font, &d->printer()).horizontalAdvance(testo));
}
// The text is ignored: the height is that of one line, the same step by which Print moves down.
double Stampante::TextHeight(const QString&) const { return d->Unita(QFontMetricsF(d->font, &d->printer()).height()); }

void Stampante::Print(const QString& testo)
{
    d->Documento();
    QPainter& p = d->painter;
    p.setFont(d->font);
    p.setPen(ColoreRGB(d->foreColor));
    const QFontMetricsF fm(d->font, &d->printer());
    // drawText wants the baseline, so the ascent is added to make the current position the top of
    // the text.
    p.drawText(QPointF(d->x, d->y + fm.ascent()), testo);
    d->x = 0;
    d->y += fm.height();
}

void Stampante::Line(double x1, double y1, double x2, double y2)
{
    // Converted before Documento, so an overflow throws without having begun a print job. LineBox,
    // Circle and PaintPicture keep the same order.
    const QPointF a(d->Dispositivo(x1), d->Dispositivo(y1)), b(d->Dispositivo(x2), d->Dispositivo(y2));
    d->Documento();
    d->painter.setPen(d->Penna());
    d->painter.drawLine(a, b);
    d->x = b.x();
    d->y = b.y();
}

void Stampante::LineBox(double x1, double y1, double x2, double y2)
{
    const QPointF a(d->Dispositivo(x1), d->Dispositivo(y1)), b(d->Dispositivo(x2), d->Dispositivo(y2));
    d->Documento();
    QPainter& p = d->painter;
    QPen penna = d->Penna();
    if (a.x() == b.x() || a.y() == b.y()) {
        p.setPen(penna);
        p.drawLine(a, b);
    } else {
        // The corners may come in any order; the inset below needs a positive width and height to
        // move the sides inwards.
        QRectF r = QRectF(a, b).normalized();
        if (d->drawStyle == 6) { // inside solid: the line stays within the box
            // Half the pen width, but at most half the shorter side. A 10-pixel pen insets a 100 x
            // 40 box by 5, but a 6 x 40 box by 3, which shrinks it to a line instead of turning it
            // inside out.
            const double m = std::min(penna.widthF() / 2, std::min(r.width(), r.height()) / 2);
            r.adjust(m, m, -m, -m);
        }
        p.setPen(penna);
        p.setBrush(d->Riempimento());
        p.drawRect(r);
        p.setBrush(Qt::NoBrush);
    }
    d->x = b.x();
    d->y = b.y();
}

void Stampante::Circle(double cx, double cy, double raggio, double inizio, double fine)
{
    const double x = d->Dispositivo(cx), y = d->Dispositivo(cy), r = std::abs(d->Dispositivo(raggio));
    constexpr double gradi = 180.0 / std::numbers::pi;
    double ampiezza = (fine - inizio) * gradi;
    if (!std::isfinite(ampiezza)) Overflow();
    // An end before the start goes round through zero: from 270 to 90 degrees gives -180, then
    // 180, the right half. Equal angles give 360, the whole circle.
    if (ampiezza <= 0) ampiezza += 360.0;
    d->Documento();
    const QRectF quadro(x - r, y - r, 2 * r, 2 * r);
    QPainterPath arco;
    // Without this move the path would start at its origin and arcTo would join it to the arc with
    // an extra line.
    arco.arcMoveTo(quadro, inizio * gradi);
    arco.arcTo(quadro, inizio * gradi, ampiezza);
    d->painter.setPen(d->Penna());
    d->painter.setBrush(Qt::NoBrush);
    d->painter.drawPath(arco);
    d->x = x;
    d->y = y;
}

void Stampante::PaintPicture(const QImage& immagine, double x, double y, double larghezza, double altezza)
{
    if (immagine.isNull()) throw Errore(481, QStringLiteral("Immagine non valida"));
    const double res = d->printer().resolution();
    // The picture's own size comes from its physical resolution.
    const double dpmX = immagine.dotsPerMeterX() > 0 ? immagine.dotsPerMeterX() : 96 / 0.0254;
    const double dpmY = immagine.dotsPerMeterY() > 0 ? immagine.dotsPerMeterY() : 96 / 0.0254;
    // Pixels become metres, then inches, then printer pixels: 300 pixels at 11811 per metre are 1
    // inch, so 600 at 600 dpi. A negative size is treated like 0. The axes are independent, so
    // giving only the width does not scale the height.
    const double w = larghezza > 0 ? d->Dispositivo(larghezza) : immagine.width() / dpmX * 39.37007874 * res;
    const double h = altezza > 0 ? d->Dispositivo(altezza) : immagine.height() / dpmY * 39.37007874 * res;
    const QRectF dove(d->Dispositivo(x), d->Dispositivo(y), w, h);
    d->Documento();
    d->painter.drawImage(dove, immagine);
}

int Stampante::Page() const { return d->pagina; }

QPainter& Stampante::Pittore()
{
    // Call Pittore again after NewPage: the pending break is made here, and a reference kept from
    // before would go on painting the old page. A transform left on the painter also affects
    // Print, Line and the other drawing methods.
    d->Documento();
    return d->painter;
}

QRectF Stampante::Foglio() const
{
    // The sheet's corner lies up and left of the painter's origin: with 5 mm margins at 600 dpi it
    // is about (-118, -118).
    const QRectF carta = d->printer().paperRect(QPrinter::DevicePixel);
    const QRectF area = d->printer().pageRect(QPrinter::DevicePixel);
    return QRectF(carta.left() - area.left(), carta.top() - area.top(), carta.width(), carta.height());
}

void Stampante::NewPage()
{
    ++d->saltiInSospeso;
    ++d->pagina;
    d->x = d->y = 0;
}

void Stampante::EndDoc()
{
    // The last break asked for makes no page of its own.
    if (d->saltiInSospeso > 0) --d->saltiInSospeso;
    // Of two breaks after the last drawing, one remains here and makes a blank sheet; of a single
    // break, none does. When nothing was drawn the breaks are dropped and nothing is printed.
    if (d->saltiInSospeso > 0 && d->painter.isActive()) d->Documento();
    d->saltiInSospeso = 0;
    if (d->painter.isActive() && !d->painter.end()) ErroreStampante();
    d->pagina = 1;
    d->x = d->y = 0;
}

void Stampante::KillDoc()
{
    d->saltiInSospeso = 0;
    // With no open job nothing is deleted, so a call after EndDoc leaves the finished file in
    // place.
    if (d->painter.isActive()) {
        // Abort has to come before end, which would otherwise complete the job.
        d->printer().abort();
        d->painter.end();
        // A file target keeps nothing of an abandoned document.
        if (!d->printer().outputFileName().isEmpty()) QFile::remove(d->printer().outputFileName());
    }
    d->pagina = 1;
    d->x = d->y = 0;
}

void Stampante::Azzera()
{
    // Pending breaks are discarded by Predefiniti without making sheets.
    if (d->painter.isActive()) d->painter.end();
    d->Predefiniti();
}

Stampante& Printer()
{
    static Stampante stampante;
    return stampante;
}

void StampaSuPdf(const QString& file, const QMarginsF& nonStampabileMm)
{
    // An open document is closed first, as QPrinter refuses a new format or file name while a job
    // is active.
    Printer().Azzera();
    QPrinter& p = StampanteSistema();
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(file);
    // Keeps the painter's origin at the corner inside the margins: with 5 mm on each side of the
    // A4 sheet, ScaleWidth in millimetres is about 200.
    p.setFullPage(false);
    p.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, nonStampabileMm,
                                QPageLayout::Millimeter));
    p.setCopyCount(1);
}

} // namespace platform::printer
