#include "forms/grafici/GeometriaCrono.h"
#include "forms/grafici/GraficoCrono.h"
#include "forms/grafici/StampaCrono.h"
#include "platform/printer/stampante.h"
#include "tests/support/fixture.h"

#include <QFile>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QScrollBar>
#include <QTest>

using namespace Grafici;

namespace {

const QDate k1Marzo(2007, 3, 1);

QRgb Grigio(int i)
{
    static constexpr int grigi[] = {225, 200, 175, 150};
    const int g = grigi[i % 4];
    return qRgb(g, g, g);
}

AttivitaCrono Attivita(int codice, const QDate& inizio, const QDate& fine)
{
    return AttivitaCrono{QString::number(codice), QStringLiteral("Attività %1").arg(codice), inizio, fine,
                         Grigio(codice - 1)};
}

std::vector<AttivitaCrono> Attivita(int quante)
{
    std::vector<AttivitaCrono> v;
    for (int i = 1; i <= quante; ++i) v.push_back(Attivita(i, k1Marzo.addDays(i % 9), k1Marzo.addDays(i % 9 + 1)));
    return v;
}

class GraficiTest : public tavro::test::TestBase {};

TEST_F(GraficiTest, ScalaDelGiornoArrotondataComeIlGrafico)
{
    const struct {
        long giorni;
        double nTwip, largMax;   // activity chart: 3 decimals, whole width
        double nTwipI, largMaxI; // interference chart: 1 decimal, exact width
    } casi[] = {
        {10, 796.5, 7965, 796.5, 7965},
        {7, 1137.857, 7964, 1137.9, 7965.3},
        {30, 265.5, 7965, 265.5, 7965},
        {1, 7965, 7965, 7965, 7965},
    };
    for (const auto& c : casi) {
        const Scala s = ScalaCronoprogramma(7965, c.giorni);
        EXPECT_DOUBLE_EQ(s.NTwip, c.nTwip) << c.giorni;
        EXPECT_DOUBLE_EQ(s.LargMax, c.largMax) << c.giorni;
        const Scala i = ScalaInterferenze(7965, c.giorni);
        EXPECT_DOUBLE_EQ(i.NTwip, c.nTwipI) << c.giorni;
        EXPECT_NEAR(i.LargMax, c.largMaxI, 1e-9) << c.giorni;
    }
}

TEST_F(GraficiTest, BarreDelWidgetAlleQuoteDelProgetto)
{
    GraficoCrono g(GraficoCrono::Tipo::Cronoprogramma);
    g.ImpostaPeriodo(k1Marzo, 10);
    EXPECT_DOUBLE_EQ(g.NTwip(), 796.5);
    EXPECT_DOUBLE_EQ(g.LineaDestra(), 2565 + 7965);
    const struct {
        const char* caso;
        QDate inizio, fine;
        bool disegnata;
        double left, width;
        long giorni;
    } casi[] = {
        {"dal terzo giorno per due", QDate(2007, 3, 3), QDate(2007, 3, 4), true, 4158, 1593, 2},
        {"primo giorno", k1Marzo, k1Marzo, true, 2565, 796.5, 1},
        {"prima del periodo, non tagliata", QDate(2007, 2, 28), QDate(2007, 3, 2), true, 2565 - 796.5, 2389.5, 3},
        {"oltre la fine, non tagliata", QDate(2007, 3, 10), QDate(2007, 3, 12), true, 9733.5, 2389.5, 3},
        {"senza data di fine", QDate(2007, 3, 3), QDate(), false, 0, 0, 0},
    };
    std::vector<AttivitaCrono> v;
    for (const auto& c : casi) v.push_back(Attivita(int(v.size()) + 1, c.inizio, c.fine));
    g.ImpostaAttivita(v);
    ASSERT_EQ(g.Righe().size(), std::size(casi));
    for (size_t i = 0; i < std::size(casi); ++i) {
        const auto& c = casi[i];
        const auto& r = g.Righe()[i];
        EXPECT_EQ(r.riga, int(i) + 1) << c.caso;
        EXPECT_DOUBLE_EQ(r.barra.Top, (double(i)) * 315 + 180) << c.caso;
        EXPECT_EQ(r.barra.disegnata, c.disegnata) << c.caso;
        EXPECT_DOUBLE_EQ(r.barra.Left, c.left) << c.caso;
        EXPECT_DOUBLE_EQ(r.barra.Width, c.width) << c.caso;
        EXPECT_EQ(r.barra.Giorni, c.giorni) << c.caso;
    }
    EXPECT_EQ(SuggerimentoBarra(v[0]), QStringLiteral("[ 03/03/2007 - 04/03/2007 ] - Attività 1"));

    // A double click on the first bar names its activity; beside it, nothing.
    std::vector<int> cliccate;
    QObject::connect(&g, &GraficoCrono::barraDoppioClic, [&](int i) { cliccate.push_back(i); });
    const auto pixel = [](double x, double y) { return QPoint(int(x / 15), int(y / 15)); };
    QTest::mouseDClick(&g, Qt::LeftButton, {}, pixel(GraficoCrono::LeftBox + 4158 + 800, 180 + 110));
    QTest::mouseDClick(&g, Qt::LeftButton, {}, pixel(GraficoCrono::LeftBox + 3000, 180 + 110));
    EXPECT_EQ(cliccate, std::vector<int>{0});
    EXPECT_DOUBLE_EQ(TopRiga(17), 5220);
}

TEST_F(GraficiTest, DiciassetteRigheEPoiLaBarraDiScorrimento)
{
    GraficoCrono g(GraficoCrono::Tipo::Cronoprogramma);
    g.ImpostaPeriodo(k1Marzo, 10);
    g.ImpostaAttivita(Attivita(17));
    EXPECT_FALSE(g.VsCrono()->isEnabled());
    EXPECT_TRUE(g.VsCrono()->isHidden());
    EXPECT_EQ(g.Righe().size(), 17u);

    g.ImpostaAttivita(Attivita(18));
    ASSERT_TRUE(g.VsCrono()->isEnabled());
    EXPECT_FALSE(g.VsCrono()->isHidden());
    EXPECT_EQ(g.VsCrono()->minimum(), 1);
    EXPECT_EQ(g.VsCrono()->maximum(), 2);
    EXPECT_EQ(g.VsCrono()->value(), 1);
    g.VsCrono()->setValue(2);
    ASSERT_EQ(g.Righe().size(), 17u);
    EXPECT_EQ(g.Righe().front().attivita, 1); // activity 2 on row 1
    EXPECT_EQ(g.Righe().front().riga, 1);
    EXPECT_EQ(g.Righe().back().attivita, 17); // activity 18 on row 17
    EXPECT_EQ(g.Righe().back().riga, 17);

    // A reload with fewer activities leaves no rows nor scroll bar behind.
    g.ImpostaAttivita(Attivita(5));
    EXPECT_FALSE(g.VsCrono()->isEnabled());
    EXPECT_TRUE(g.VsCrono()->isHidden());
    EXPECT_EQ(g.Righe().size(), 5u);
}

TEST_F(GraficiTest, SegnaliCentratiSottoIlPeriodo)
{
    GraficoCrono g(GraficoCrono::Tipo::Interferenze);
    g.ImpostaPeriodo(k1Marzo, 10);
    g.ImpostaPeriodi({{QDate(2007, 3, 3), QDate(2007, 3, 4)}, {k1Marzo, QDate(2007, 3, 10)}});
    const Segnale s = g.GeometriaSegnale(1);
    EXPECT_DOUBLE_EQ(s.x1, 4158);
    EXPECT_DOUBLE_EQ(s.x2, 5751);
    EXPECT_DOUBLE_EQ(s.left, 4932);
    const Segnale tutto = g.GeometriaSegnale(2);
    EXPECT_DOUBLE_EQ(tutto.x1, 2565);
    EXPECT_DOUBLE_EQ(tutto.x2, 10530);
    EXPECT_EQ(g.StatoSegnale(1), GraficoCrono::Nessuno);
    g.StatoSegnale(2, GraficoCrono::Forzata);
    EXPECT_EQ(g.StatoSegnale(2), GraficoCrono::Forzata);
    EXPECT_EQ(g.StatoSegnale(3), GraficoCrono::Nessuno); // no such marker
}

// The background and the markers are kept between paints: what a change
// of period, of scale or of state alters shows at the next paint.
TEST_F(GraficiTest, IlGraficoMostraOgniCambiamento)
{
    GraficoCrono g(GraficoCrono::Tipo::Interferenze);
    g.ImpostaPeriodo(k1Marzo, 10);
    g.ImpostaAttivita(Attivita(18));
    g.ImpostaPeriodi({{QDate(2007, 3, 3), QDate(2007, 3, 4)}});
    g.StatoSegnale(1, GraficoCrono::Valutata);
    const auto pixel = [&g](double xTwip, double yTwip) {
        return QColor(g.grab().toImage().pixel(int(xTwip / 15), int(yTwip / 15)));
    };
    const Segnale s = g.GeometriaSegnale(1);
    const double xSegnale = s.left + LatoSegnale / 2, ySegnale = AltezzaBox + 225;
    // A period line, above the first row (x in the box).
    const auto rossa = [&](double x) {
        for (double dx : {-15.0, 0.0, 15.0})
            if (pixel(GraficoCrono::LeftBox + x + dx, 60) == QColor(200, 0, 0)) return true;
        return false;
    };
    EXPECT_EQ(pixel(xSegnale, ySegnale), QColor(0, 160, 0));
    EXPECT_TRUE(rossa(5751)); // the period's right edge
    g.StatoSegnale(1, GraficoCrono::Forzata);
    EXPECT_EQ(pixel(xSegnale, ySegnale), QColor(240, 200, 0));
    g.VsCrono()->setValue(2);
    EXPECT_EQ(pixel(xSegnale, ySegnale), QColor(240, 200, 0));

    g.ImpostaPeriodo(k1Marzo, 20); // half the day width: the right edge moves to 4158
    EXPECT_FALSE(rossa(5751));
    EXPECT_TRUE(rossa(4158));
}

// A paint event draws only what it exposes (a line crossing it included);
// without an exposed rectangle, as on paper, everything is drawn.
TEST_F(GraficiTest, SoloLaParteEspostaSenzaRitaglioTutto)
{
    Grafico g(QSizeF(3000, 3000)); // 200 x 200 pixels at 15 twips a pixel
    g.Riquadro(QRectF(150, 150, 300, 300), Qt::blue, QColor());
    g.Linea(1800, 0, 1800, 3000); // right of the exposed quarter
    g.Linea(0, 1200, 3000, 1200); // across it
    g.Disco(QRectF(2400, 2400, 450, 450), Qt::red, QColor());
    const auto dipingi = [&g](const QRectF& esposto) {
        QImage img(200, 200, QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        g.paint(p, QRectF(0, 0, 200, 200), esposto);
        return img;
    };
    const auto scuro = [](const QImage& img, int x, int y) { return qGray(img.pixel(x, y)) < 128; };
    const QImage parte = dipingi(QRectF(0, 0, 100, 100));
    EXPECT_EQ(parte.pixel(20, 20), QColor(Qt::blue).rgb());
    EXPECT_TRUE(scuro(parte, 50, 80) || scuro(parte, 50, 79)) << "a line crossing the exposed part";
    EXPECT_EQ(parte.pixel(175, 175), QColor(Qt::white).rgb()) << "a disc outside it";
    EXPECT_FALSE(scuro(parte, 120, 150) || scuro(parte, 119, 150)) << "a line outside it";
    const QImage tutto = dipingi(QRectF());
    EXPECT_EQ(tutto.pixel(175, 175), QColor(Qt::red).rgb());
    EXPECT_TRUE(scuro(tutto, 120, 150) || scuro(tutto, 119, 150));
}

TEST_F(GraficiTest, ImpaginazioneDallaCartaEDalleOpzioni)
{
    // A4 landscape in twips.
    const double w = 297 * TwipPerMm, h = 210 * TwipPerMm;
    const struct {
        const char* caso;
        long alt;
        int attivita;
        double H;
        int R, P;
    } casi[] = {
        {"altezza 5, 60 attività", 5, 60, 283.5, 28, 3},
        {"altezza 5, 28 attività", 5, 28, 283.5, 28, 1},
        {"altezza 0, mai impostata: 5", 0, 60, 283.5, 28, 3},
        {"altezza negativa: 5", -3, 10, 283.5, 28, 1},
        {"altezza 1 come registrata", 1, 10, 56.7, 144, 1},
        {"altezza 100 come registrata", 100, 3, 5670, 1, 3},
        {"altezza 150 vale 100", 150, 3, 5670, 1, 3},
        {"nessuna attività", 5, 0, 283.5, 28, 0},
    };
    for (const auto& c : casi) {
        const auto imp = Impagina(w, h, c.alt, 10, c.attivita);
        ASSERT_TRUE(imp) << c.caso;
        EXPECT_NEAR(imp->H, c.H, 1e-9) << c.caso;
        EXPECT_EQ(imp->R, c.R) << c.caso;
        EXPECT_EQ(imp->P, c.P) << c.caso;
        EXPECT_DOUBLE_EQ(imp->Wd, 1267.1) << c.caso; // (16838 - 3033 - 1134) / 10, 1 decimal
        EXPECT_NEAR(imp->Wc, 12671, 1e-9) << c.caso;
    }
    EXPECT_FALSE(Impagina(w, 3000, 5, 10, 5)) << "no row fits";
}

TEST_F(GraficiTest, PassoDelleDateSullAsse)
{
    const double w5 = 600, w6 = 720;
    const struct {
        double wd;
        long giorni;
        int passo;
        bool piccolo;
        int tacche;
    } casi[] = {
        {800, 10, 1, false, 10},
        {650, 10, 1, true, 10},
        {400, 30, 3, false, 11}, // 29 = 9 x 3 + 2: an extra tick for the end
        {300, 31, 4, false, 9},  // 30 = 7 x 4 + 2
        {240, 31, 5, false, 7},  // 30 = 6 x 5: the last tick is the end
    };
    for (const auto& c : casi) {
        const ScalaDate s = CalcolaScalaDate(c.wd, w5, w6, c.giorni);
        EXPECT_EQ(s.passo, c.passo) << c.wd;
        EXPECT_EQ(s.piccolo, c.piccolo) << c.wd;
        EXPECT_EQ(s.tacche, c.tacche) << c.wd;
    }
}

// The printout on a PDF through the system printer.
class StampaCronoTest : public tavro::test::TestBase {
protected:
    void SetUp() override
    {
        TestBase::SetUp();
        pdf = Percorso(QStringLiteral("crono.pdf"));
        platform::printer::StampaSuPdf(pdf);
    }
    void TearDown() override
    {
        platform::printer::Printer().Azzera();
        TestBase::TearDown();
    }
    QString Testo(int pagina) const
    {
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QString::number(pagina), QStringLiteral("-l"),
                                              QString::number(pagina), QStringLiteral("-layout"), pdf,
                                              QStringLiteral("-")});
        EXPECT_TRUE(p.waitForFinished(30000));
        return QString::fromUtf8(p.readAllStandardOutput());
    }
    int Pagine() const
    {
        QProcess p;
        p.start(QStringLiteral("pdfinfo"), {pdf});
        EXPECT_TRUE(p.waitForFinished(30000));
        const QString info = QString::fromUtf8(p.readAllStandardOutput());
        for (const QString& riga : info.split(QLatin1Char('\n')))
            if (riga.startsWith(QStringLiteral("Pages:"))) return riga.mid(6).trimmed().toInt();
        return -1;
    }
    QString pdf;
};

DatiCrono Dati(int attivita)
{
    DatiCrono d;
    d.titolo = QStringLiteral("Scuola di via Roma");
    d.inizio = k1Marzo;
    d.fine = QDate(2007, 3, 10);
    d.giorni = 10;
    d.attivita = Attivita(attivita);
    d.attivita[0] = Attivita(1, k1Marzo, QDate(2007, 3, 5));
    return d;
}

TEST_F(StampaCronoTest, SessantaAttivitaSuTrePagineA4)
{
    StampaCrono(Dati(60), 1, 5);
    EXPECT_EQ(Pagine(), 3); // the break after the last page adds none
    // pdftotext collapses runs of blanks.
    const QString uno = Testo(1).simplified();
    EXPECT_TRUE(uno.contains(QStringLiteral("Cronoprogramma delle attività")));
    EXPECT_TRUE(uno.contains(QStringLiteral("Cantiere : Scuola di via Roma")));
    EXPECT_TRUE(uno.contains(QStringLiteral("Periodo 01/03/2007 - 10/03/2007")));
    EXPECT_TRUE(uno.contains(QStringLiteral("( Giorni durata cantiere : 10 )")));
    EXPECT_TRUE(uno.contains(QStringLiteral("Pagina 1/3")));
    EXPECT_TRUE(uno.contains(QStringLiteral("Attività 1 01/03/2007 - 05/03/2007 5 gg")));
    EXPECT_TRUE(uno.contains(QStringLiteral("Attività 28")));
    EXPECT_FALSE(uno.contains(QStringLiteral("Attività 29")));
    const QString tre = Testo(3).simplified();
    EXPECT_TRUE(tre.contains(QStringLiteral("Pagina 3/3")));
    EXPECT_TRUE(tre.contains(QStringLiteral("Attività 57")));
    EXPECT_TRUE(tre.contains(QStringLiteral("Attività 60")));
    EXPECT_FALSE(tre.contains(QStringLiteral("Attività 56")));

    QPrinter& p = platform::printer::StampanteSistema();
    EXPECT_EQ(p.pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_EQ(p.pageLayout().pageSize().id(), QPageSize::A4);
}

TEST_F(StampaCronoTest, SenzaAttivitaNessunaPagina)
{
    StampaCrono(DatiCrono{QStringLiteral("Vuoto"), k1Marzo, k1Marzo, 1, {}}, 1, 5);
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST_F(StampaCronoTest, CartaSenzaPostoPerUnaRigaRifiutataConUnMessaggio)
{
    platform::printer::StampanteSistema().setPageSize(QPageSize(QSizeF(60, 60), QPageSize::Millimeter));
    dialoghi.Rispondi(platform::ui::vbOK);
    StampaCrono(Dati(3), 2, 5); // 2: the printer's own paper
    ASSERT_EQ(dialoghi.Mostrati().size(), 1u);
    EXPECT_EQ(dialoghi.Mostrati().front().titolo, QStringLiteral("Cronoprogramma delle attività"));
    EXPECT_FALSE(QFile::exists(pdf));
}

// No printer at all, or a file that cannot be written: the print says so
// plainly, and the printer chosen next takes the next print.
TEST_F(StampaCronoTest, SenzaStampanteLoDiceEPoiStampaSullaStampanteScelta)
{
    const struct {
        const char* caso;
        QString file;
        QString inizio;
    } casi[] = {
        {"nessuna stampante", QString(), QStringLiteral("Nessuna stampante disponibile: ")},
        {"file in una cartella che non c'è", Percorso(QStringLiteral("manca/crono.pdf")),
         QStringLiteral("La stampa non può iniziare: il file «")},
    };
    for (const auto& c : casi) {
        dialoghi.Azzera();
        QFile::remove(pdf);
        platform::printer::StampaSuPdf(c.file);
        if (platform::printer::StampanteNonDisponibile().isEmpty() != !c.file.isEmpty()) continue; // a printer installed
        dialoghi.Rispondi(platform::ui::vbOK);
        StampaCrono(Dati(3), 1, 5);
        ASSERT_EQ(dialoghi.Mostrati().size(), 1u) << c.caso;
        const auto& box = dialoghi.Mostrati().front();
        EXPECT_TRUE(box.testo.startsWith(c.inizio)) << c.caso << ": " << box.testo.toStdString();
        EXPECT_FALSE(box.testo.contains(QStringLiteral("Errore numero"))) << c.caso;
        EXPECT_EQ(box.flags, platform::ui::vbExclamation) << c.caso;
        EXPECT_EQ(box.titolo, QStringLiteral("Cronoprogramma delle attività")) << c.caso;

        platform::printer::StampaSuPdf(pdf); // the printer chosen afterwards
        StampaCrono(Dati(3), 1, 5);
        EXPECT_EQ(dialoghi.Mostrati().size(), 1u) << c.caso;
        EXPECT_EQ(Pagine(), 1) << c.caso;
    }
}

} // namespace
