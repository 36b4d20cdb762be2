#include "forms/EasyPrint.h"
#include "platform/errore.h"
#include "platform/printer/stampante.h"
#include "tests/support/fixture.h"

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>

#include <optional>

using platform::printer::Printer;

namespace {

constexpr double kPtInMm = 25.4 / 72.0;
// Unprintable border of the pretend printer: left 4.23 mm, top 6 mm.
const QMarginsF kBordo(4.23, 6.0, 4.23, 6.0);

struct Parola {
    int pagina;
    QString testo;
    QRectF mm;
};

// Words of the PDF with their boxes in millimetres from the paper's corner,
// as poppler reads them.
std::vector<Parola> Parole(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(p.waitForFinished(30000));
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    std::vector<Parola> out;
    int pagina = 0;
    static const QRegularExpression re(
        QStringLiteral(R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    for (auto it = re.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(0).startsWith(QStringLiteral("<page"))) {
            ++pagina;
            continue;
        }
        const QPointF a(m.captured(1).toDouble() * kPtInMm, m.captured(2).toDouble() * kPtInMm);
        const QPointF b(m.captured(3).toDouble() * kPtInMm, m.captured(4).toDouble() * kPtInMm);
        out.push_back({pagina, m.captured(5), QRectF(a, b)});
    }
    return out;
}

std::optional<Parola> Trova(const std::vector<Parola>& parole, const QString& testo, int pagina = 1)
{
    for (const auto& p : parole)
        if (p.testo == testo && p.pagina == pagina) return p;
    return std::nullopt;
}

// One page rendered at 10 pixels per millimetre.
constexpr double kPxMm = 10.0;
QImage Rendi(const QString& pdf, int pagina, const QString& radice)
{
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("254"),
                                         QStringLiteral("-f"), QString::number(pagina), QStringLiteral("-l"),
                                         QString::number(pagina), QStringLiteral("-singlefile"), pdf, radice});
    EXPECT_TRUE(p.waitForFinished(60000));
    return QImage(radice + QStringLiteral(".png"));
}

bool Scuro(QRgb c) { return qGray(c) < 128; }
bool Rosso(QRgb c) { return qRed(c) > 200 && qGreen(c) < 80 && qBlue(c) < 80; }

// Bounding box, in mm, of the pixels inside `zona` (mm) that satisfy `test`.
template <class F>
QRectF Ingombro(const QImage& img, const QRectF& zona, F test)
{
    int x0 = INT_MAX, y0 = INT_MAX, x1 = -1, y1 = -1;
    for (int y = int(zona.top() * kPxMm); y < int(zona.bottom() * kPxMm) && y < img.height(); ++y)
        for (int x = int(zona.left() * kPxMm); x < int(zona.right() * kPxMm) && x < img.width(); ++x)
            if (test(img.pixel(x, y))) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
    if (x1 < 0) return {};
    return QRectF(QPointF(x0 / kPxMm, y0 / kPxMm), QPointF((x1 + 1) / kPxMm, (y1 + 1) / kPxMm));
}

bool PixelScuro(const QImage& img, double xmm, double ymm) { return Scuro(img.pixel(int(xmm * kPxMm), int(ymm * kPxMm))); }

class EasyPrintTest : public tavro::test::TestBase {
protected:
    void SetUp() override
    {
        TestBase::SetUp();
        pdf = Percorso(QStringLiteral("pagina.pdf"));
        platform::printer::StampaSuPdf(pdf, kBordo);
    }
    void TearDown() override
    {
        Printer().Azzera();
        TestBase::TearDown();
    }
    QString pdf;
};

TEST_F(EasyPrintTest, TestiMisuratiDalBordoDelFoglio)
{
    EasyPrint ep;
    // The origin is the paper's corner, not the printable area's.
    EXPECT_FLOAT_EQ(ep.CurrentX(), 0);
    EXPECT_FLOAT_EQ(ep.CurrentY(), 0);
    EXPECT_NEAR(Printer().CurrentX(), -4.23, 0.01);
    EXPECT_NEAR(Printer().CurrentY(), -6.0, 0.01);
    // The PDF page is a whole number of points: within 0.2 mm of the paper.
    EXPECT_NEAR(ep.PageWidth(), 210.0, 0.2);
    EXPECT_NEAR(ep.PageHeight(), 297.0, 0.2);

    ep.PrintLeft(20, 30, QStringLiteral("Sinistra"), 0, 0);
    ep.PrintRight(100, 40, QStringLiteral("Destra"), 0, 0);
    ep.PrintRight(100, 50, QStringLiteral("Rientrata"), 5, 0);
    ep.PrintCentre(105, 60, QStringLiteral("Centro"), 0);

    // Two lines: the indent is for the first only, the second loses its blanks
    // and stands one text height plus the spacing lower.
    ep.SpaziaturaLinea(2);
    QString due = QStringLiteral("Prima\r\n  Seconda  ");
    ep.PrintLeft(20, 80, due, 10, 0);
    EXPECT_EQ(due, QStringLiteral("Prima\r\n  Seconda  "));
    const float h = ep.TextHeight(QStringLiteral("Seconda"));
    // A text ending with a carriage return prints an empty last line.
    ep.PrintLeft(150, 80, QStringLiteral("Ultima\r"), 0, 0);
    EXPECT_NEAR(ep.CurrentY(), 80 + (h + 2) + h, 0.01);

    // Cuts: the beginning stays on the left, the end on the right; one line
    // hands the cut text back, several lines leave the caller's text alone.
    const QString lunga = QStringLiteral("Abcdefghijklmnopqrstuvwxyz0123456789Abcdefghijklmnopqrstuvwxyz");
    ASSERT_GT(ep.TextWidth(lunga), 45);
    QString sx = lunga, dx = lunga, multi = lunga + QStringLiteral("\r") + lunga;
    ep.PrintLeft(20, 110, sx, 0, 30);
    ep.PrintRight(190, 120, dx, 0, 30);
    ep.PrintLeft(20, 130, multi, 0, 30);
    EXPECT_TRUE(lunga.startsWith(sx) && sx.size() < lunga.size()) << sx.toStdString();
    EXPECT_TRUE(lunga.endsWith(dx) && dx.size() < lunga.size()) << dx.toStdString();
    EXPECT_LE(ep.TextWidth(sx), 30);
    EXPECT_GT(ep.TextWidth(lunga.left(sx.size() + 1)), 30);
    EXPECT_GT(ep.TextWidth(lunga.right(dx.size() + 1)), 30);
    EXPECT_EQ(multi, lunga + QStringLiteral("\r") + lunga);
    QString senzaTaglio = lunga;
    ep.PrintLeft(20, 140, senzaTaglio, 0, 0);
    EXPECT_EQ(senzaTaglio, lunga);
    ep.EndDoc();

    const auto parole = Parole(pdf);
    const auto s = Trova(parole, QStringLiteral("Sinistra"));
    const auto d = Trova(parole, QStringLiteral("Destra"));
    const auto r = Trova(parole, QStringLiteral("Rientrata"));
    const auto c = Trova(parole, QStringLiteral("Centro"));
    const auto p1 = Trova(parole, QStringLiteral("Prima"));
    const auto p2 = Trova(parole, QStringLiteral("Seconda"));
    const auto tsx = Trova(parole, sx), tdx = Trova(parole, dx), tpieno = Trova(parole, lunga);
    ASSERT_TRUE(s && d && r && c && p1 && p2 && tsx && tdx && tpieno);
    constexpr double tol = 0.3;
    EXPECT_NEAR(s->mm.left(), 20, tol);
    EXPECT_NEAR(d->mm.right(), 100, tol);
    EXPECT_NEAR(r->mm.right(), 95, tol);
    EXPECT_NEAR(c->mm.center().x(), 105, tol);
    EXPECT_NEAR(p1->mm.left(), 30, tol);
    EXPECT_NEAR(p2->mm.left(), 20, tol);
    EXPECT_NEAR(p2->mm.top() - p1->mm.top(), h + 2, tol);
    // Every text's top is at its YPos, whatever the font's ascent.
    const double alto = s->mm.top() - 30;
    EXPECT_LT(std::abs(alto), 1.0);
    EXPECT_NEAR(d->mm.top() - 40, alto, 0.1);
    EXPECT_NEAR(c->mm.top() - 60, alto, 0.1);
    EXPECT_NEAR(tsx->mm.left(), 20, tol);
    EXPECT_LE(tsx->mm.width(), 30 + tol);
    EXPECT_NEAR(tdx->mm.right(), 190, tol);
    EXPECT_LE(tdx->mm.width(), 30 + tol);
    EXPECT_GT(tpieno->mm.width(), 45);
    // The two lines of the multi-line text are cut one by one.
    int tagliate = 0;
    for (const auto& p : parole)
        if (p.testo == sx && std::abs(p.mm.left() - 20) < tol) ++tagliate;
    EXPECT_EQ(tagliate, 3);
}

TEST_F(EasyPrintTest, RiquadriLineeEImmagini)
{
    EasyPrint ep;
    ep.DrawWidth(12); // 0.25 mm at 1200 dpi
    float raggio = 10;
    ep.PrintShape(30, 150, 40, 12, raggio);
    EXPECT_FLOAT_EQ(raggio, 6); // half the shorter side, handed back
    float piccolo = 2;
    ep.PrintShape(30, 170, 40, 12, piccolo);
    EXPECT_FLOAT_EQ(piccolo, 2);
    ep.PrintShape(100, 150, 50, 20, 0);
    ep.PrintShape(30, 190, 80, 0, 0);
    EXPECT_NEAR(ep.CurrentX(), 110, 1e-4);
    EXPECT_NEAR(ep.CurrentY(), 190, 1e-4);
    ep.PrintShape(160, 180, 0, 30, 0);
    // Negative positions print where the last shape ended.
    float tondo = 3;
    ep.PrintShape(170, 240, 10, 10, tondo);
    ep.PrintLeft(-1, -1, QStringLiteral("Angolo"), 0, 0);
    // The printer's fill, set by other code, fills a plain box.
    Printer().FillStyle(platform::printer::vbFSSolid);
    Printer().FillColor(0x808080);
    ep.PrintShape(100, 240, 30, 10, 0);
    Printer().FillStyle(platform::printer::vbFSTransparent);

    // 60 x 30 pixels at 150 dpi: 10.16 x 5.08 mm of its own.
    QImage rossa(60, 30, QImage::Format_RGB32);
    rossa.fill(Qt::red);
    rossa.setDotsPerMeterX(5906);
    rossa.setDotsPerMeterY(5906);
    QLabel immagine;
    immagine.setPixmap(QPixmap::fromImage(rossa));
    ep.PrintPicture(30, 220, rossa, 0, 0);
    ep.PrintPicture(60, 220, immagine, 10, 20);
    ep.PrintPicture(100, 220, rossa, 0, 20);
    ep.PrintPicture(140, 220, rossa, 10, 0);
    ep.EndDoc();

    const auto angolo = Trova(Parole(pdf), QStringLiteral("Angolo"));
    ASSERT_TRUE(angolo);
    EXPECT_NEAR(angolo->mm.left(), 180, 0.3);
    EXPECT_LT(std::abs(angolo->mm.top() - 250), 1.0);

    const QImage img = Rendi(pdf, 1, Percorso(QStringLiteral("pagina")));
    ASSERT_FALSE(img.isNull());
    const auto vicino = [](const QRectF& a, const QRectF& b) {
        return std::abs(a.left() - b.left()) < 0.4 && std::abs(a.top() - b.top()) < 0.4 &&
               std::abs(a.right() - b.right()) < 0.4 && std::abs(a.bottom() - b.bottom()) < 0.4;
    };
    const struct {
        const char* nome;
        QRectF zona, atteso;
        bool rosso;
    } attesi[] = {
        {"riquadro arrotondato", {25, 145, 50, 20}, {30, 150, 40, 12}, false},
        {"riquadro", {95, 145, 60, 30}, {100, 150, 50, 20}, false},
        {"linea orizzontale", {25, 188, 90, 4}, {30, 190, 80, 0}, false},
        {"linea verticale", {155, 175, 10, 40}, {160, 180, 0, 30}, false},
        {"immagine, sua misura", {25, 215, 30, 20}, {30, 220, 10.16, 5.08}, true},
        {"immagine, larghezza e altezza", {55, 215, 40, 20}, {60, 220, 20, 10}, true},
        {"immagine, larghezza", {95, 215, 40, 20}, {100, 220, 20, 5.08}, true},
        {"immagine, altezza", {135, 215, 40, 20}, {140, 220, 10.16, 10}, true},
    };
    for (const auto& a : attesi) {
        const QRectF trovato = a.rosso ? Ingombro(img, a.zona, Rosso) : Ingombro(img, a.zona, Scuro);
        // Lines are 0.25 mm thick around their path.
        const QRectF atteso = a.rosso ? a.atteso : a.atteso.adjusted(-0.125, -0.125, 0.125, 0.125);
        EXPECT_TRUE(vicino(trovato, atteso)) << a.nome << ": " << trovato.left() << "," << trovato.top() << " "
                                             << trovato.width() << "x" << trovato.height();
    }
    // Rounded corners: the corner itself stays blank, the edges start r further.
    EXPECT_FALSE(PixelScuro(img, 30.3, 150.3));
    EXPECT_TRUE(PixelScuro(img, 36.5, 150.0));
    EXPECT_TRUE(PixelScuro(img, 30.0, 156.0));
    EXPECT_TRUE(PixelScuro(img, 31.76, 151.76)); // on the arc: r (1 - 1/sqrt 2) from both edges
    EXPECT_FALSE(PixelScuro(img, 30.3, 170.3));
    EXPECT_TRUE(PixelScuro(img, 32.5, 170.0));
    // The plain box is not filled unless the printer's fill says so.
    EXPECT_FALSE(PixelScuro(img, 125, 160));
    const QRgb pieno = img.pixel(int(115 * kPxMm), int(245 * kPxMm));
    EXPECT_TRUE(qAbs(qGray(pieno) - 128) < 10) << qGray(pieno);
}

TEST_F(EasyPrintTest, UnErroreUnMessaggioELaStampaContinua)
{
    EasyPrint ep;
    QLabel vuota;
    const struct {
        const char* caso;
        std::function<void()> chiamata;
        int numero;
    } casi[] = {
        {"posizione fuori scala", [&] { ep.PrintLeft(1e38f, 20, QStringLiteral("Mai"), 0, 0); }, 6},
        {"riquadro fuori scala", [&] { ep.PrintShape(3e38f, 20, 3e38f, 5, 0); }, 6},
        {"immagine mancante", [&] { ep.PrintPicture(20, 20, vuota, 0, 0); }, 481},
    };
    int y = 40;
    for (const auto& c : casi) {
        dialoghi.Azzera();
        dialoghi.Rispondi(platform::ui::vbOK);
        c.chiamata();
        ASSERT_EQ(dialoghi.Mostrati().size(), 1u) << c.caso;
        const auto& box = dialoghi.Mostrati().front();
        EXPECT_EQ(box.titolo, QStringLiteral("EasyPrint")) << c.caso;
        EXPECT_EQ(box.flags, platform::ui::vbCritical) << c.caso;
        const QStringList righe = box.testo.split(QLatin1Char('\n'));
        ASSERT_EQ(righe.size(), 3) << c.caso;
        EXPECT_EQ(righe[0], QStringLiteral("Errore nella routine di stampa"));
        EXPECT_EQ(righe[1], QStringLiteral("Errore numero: %1").arg(c.numero));
        EXPECT_FALSE(righe[2].isEmpty());
        // The next call prints, with no further box.
        ep.PrintLeft(20, float(y), QStringLiteral("Dopo%1").arg(y), 0, 0);
        EXPECT_EQ(dialoghi.Mostrati().size(), 1u) << c.caso;
        y += 10;
    }
    ep.EndDoc();
    const auto parole = Parole(pdf);
    for (int yy = 40; yy < y; yy += 10) {
        const auto p = Trova(parole, QStringLiteral("Dopo%1").arg(yy));
        ASSERT_TRUE(p) << yy;
        EXPECT_NEAR(p->mm.left(), 20, 0.3);
    }
    EXPECT_FALSE(Trova(parole, QStringLiteral("Mai")));
}

TEST_F(EasyPrintTest, StatoCondivisoEProprieta)
{
    EasyPrint a;
    a.FontSize(14);
    a.FontBold(true);
    a.ForeColor(0x0000FF);
    EasyPrint b; // a second object sees the one printer
    EXPECT_EQ(b.FontSize(), 14);
    EXPECT_TRUE(b.FontBold());
    EXPECT_EQ(b.ForeColor(), 0x0000FF);
    a.PrintShape(50, 60, 10, 10, 0);
    EXPECT_FLOAT_EQ(b.CurrentX(), 60);
    EXPECT_FLOAT_EQ(b.CurrentY(), 70);

    // A colour the printer refuses is black; a font it lacks is ignored.
    b.ForeColor(int32_t(0x80000005u));
    EXPECT_EQ(a.ForeColor(), 0);
    const QString prima = a.FontName();
    b.FontName(QStringLiteral("Nessun carattere cosi"));
    EXPECT_EQ(a.FontName(), prima);
    ASSERT_GT(a.FontCount(), 0);
    b.FontName(a.Fonts(0));
    EXPECT_EQ(a.FontName(), a.Fonts(0));

    a.SpaziaturaLinea(-3);
    EXPECT_FLOAT_EQ(a.SpaziaturaLinea(), 1);
    EXPECT_FLOAT_EQ(b.SpaziaturaLinea(), 0); // each object keeps its own spacing

    a.PaperSize(8);
    EXPECT_EQ(b.PaperSize(), 8);
    EXPECT_NEAR(b.PageWidth(), 297, 0.2);
    a.Orientation(2);
    EXPECT_NEAR(b.PageWidth(), 420, 0.2);
    // Other members pass the printer's error on.
    EXPECT_THROW(a.PaperSize(12345), platform::Errore);
    EXPECT_THROW(a.Orientation(70000), platform::Errore);
    EXPECT_THROW(a.DrawStyle(9), platform::Errore);
    EXPECT_TRUE(dialoghi.Mostrati().empty());
}

TEST_F(EasyPrintTest, PagineFineEAbbandono)
{
    EasyPrint ep;
    EXPECT_EQ(ep.Page(), 1);
    ep.PrintLeft(20, 20, QStringLiteral("Uno"), 0, 0);
    ep.NewPage();
    EXPECT_EQ(ep.Page(), 2);
    ep.PrintLeft(20, 20, QStringLiteral("Due"), 0, 0);
    ep.EndDoc();
    EXPECT_EQ(ep.Page(), 1);
    const auto parole = Parole(pdf);
    EXPECT_TRUE(Trova(parole, QStringLiteral("Uno"), 1));
    const auto due = Trova(parole, QStringLiteral("Due"), 2);
    ASSERT_TRUE(due);
    EXPECT_NEAR(due->mm.left(), 20, 0.3);

    QFile::remove(pdf);
    ep.PrintLeft(20, 20, QStringLiteral("Abbandonato"), 0, 0);
    ep.KillDoc();
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_EQ(ep.Page(), 1);
}

} // namespace
