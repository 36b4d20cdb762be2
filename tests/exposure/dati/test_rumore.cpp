// The worker's noise exposure computed from rows of a real database file.
#include "exposure/dati/ModTAVRO_Esposizione.h"
#include "tests/exposure/dati/esposizione.h"

using namespace tavro::test;

namespace {

class RumoreTest : public Esposizione {
protected:
    // Computes and stores the worker's exposure, then reads the row back.
    std::unique_ptr<cLavoratori> Calcola(qint32 id, bool giornaliera, double u = 0.7)
    {
        auto l = Leggi(id);
        ModTAVRO::CalcolaEsposizioneRumore(*l, u, giornaliera);
        return Leggi(id);
    }
};

TEST_F(RumoreTest, EsempiGiornalieri)
{
    // One link of 240 minutes at 90.0 dB(A), EA1 0.5, peak 130.
    const qint32 uno = Lavoratore();
    CollegaRumore(uno, SorgenteRumore(90.0, 0.5, 130), {240, 0, 0, 0, 0, 0, 0});
    // 60 minutes at 95.0 (EA1 0.5) and 400 at 85.0 (EA1 1.0).
    const qint32 due = Lavoratore();
    CollegaRumore(due, SorgenteRumore(95.0, 0.5, 120), {60, 0, 0, 0, 0, 0, 0});
    CollegaRumore(due, SorgenteRumore(85.0, 1.0, 110), {400, 0, 0, 0, 0, 0, 0});

    const struct {
        qint32 id;
        int minuti;
        double lex, elex;
        int picco;
    } casi[] = {{uno, 240, 87.0, 0.9, 130}, {due, 460, 88.2, 1.0, 120}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.id);
        const auto l = Calcola(c.id, true);
        EXPECT_EQ(l->LavoValRumore, QStringLiteral("G"));
        EXPECT_EQ(l->LavoMinTot(1), c.minuti);
        EXPECT_DOUBLE_EQ(l->LavoLexD(1), c.lex);
        EXPECT_DOUBLE_EQ(l->LavoELexD(1), c.elex);
        EXPECT_DOUBLE_EQ(l->LavoLpeakMax, c.picco);
        EXPECT_EQ(l->LavoLexw, 0);
        EXPECT_EQ(l->LavoDpiLex, 0);
    }
    // The day sampling uncertainty of the second worker (0.693).
    double lex = 0, elex = 0, ecamp = 0, lexw = 0, elexw = 0;
    ModTAVRO::CalcolaLexLavoratore(due, true, 0, 0.7, lex, elex, ecamp, lexw, elexw);
    EXPECT_DOUBLE_EQ(ecamp, 0.7);
    // u 0: the day uncertainty is the sampling part alone, no 0.7 put in.
    EXPECT_DOUBLE_EQ(Calcola(uno, true, 0)->LavoELexD(1), 0.5);
}

TEST_F(RumoreTest, ConProtettore)
{
    const qint32 id = Lavoratore();
    CollegaRumore(id, SorgenteRumore(90.0, 0.5, 130), {240, 0, 0, 0, 0, 0, 0});
    {
        auto l = Leggi(id);
        l->LavoDpiId = Protettore(25, 20);
        l->Aggiorna(QString::number(id), NomeUtente);
    }
    auto l = Calcola(id, true);
    EXPECT_DOUBLE_EQ(l->LavoLexD(1), 87.0);
    EXPECT_DOUBLE_EQ(l->LavoDpiLex, 69.9); // 90 + 7 - 25 = 72 for 240 minutes: 69.0 + 0.9
    EXPECT_DOUBLE_EQ(l->LavoDpiLpeak, 110);

    // A protector that no longer exists counts SNR 0 and M 0.
    ConnessioneDati->Execute(QStringLiteral("DELETE FROM Dispositivi_Attenuazione_Rumore"));
    l = Calcola(id, true);
    EXPECT_DOUBLE_EQ(l->LavoDpiLex, 94.0 + 0.9);
    EXPECT_DOUBLE_EQ(l->LavoDpiLpeak, 130);

    // 80.0 is reduced by the protector, 79.9 is not.
    double lex = 0, elex = 0, ecamp = 0, lexw = 0, elexw = 0;
    const qint32 soglia = Lavoratore();
    const qint32 s80 = SorgenteRumore(80.0, 0, 100);
    CollegaRumore(soglia, s80, {240, 0, 0, 0, 0, 0, 0});
    ModTAVRO::CalcolaLexLavoratore(soglia, true, 10, 0, lex, elex, ecamp, lexw, elexw);
    EXPECT_DOUBLE_EQ(lex, 74.0); // 80 + 7 - 10 for half a day: 74.0397
    ConnessioneDati->Execute(QStringLiteral("UPDATE SorgentiRumore SET SoruLeq = 79.9 WHERE SoruId = ?"), {s80});
    ModTAVRO::CalcolaLexLavoratore(soglia, true, 10, 0, lex, elex, ecamp, lexw, elexw);
    EXPECT_DOUBLE_EQ(lex, 76.9); // 76.9397
}

TEST_F(RumoreTest, Settimanale)
{
    const qint32 cinque = Lavoratore();
    CollegaRumore(cinque, SorgenteRumore(85.0, 0.5, 100), {480, 480, 480, 480, 480, 0, 0});
    const qint32 sette = Lavoratore();
    CollegaRumore(sette, SorgenteRumore(85.0, 0.5, 100), {480, 480, 480, 480, 480, 480, 480});

    auto l = Calcola(cinque, false);
    EXPECT_EQ(l->LavoValRumore, QStringLiteral("S"));
    // 10·log10(480·10^8.5/480) + 0.05 = 85.05: the day level is 85.0 (half to even).
    EXPECT_DOUBLE_EQ(l->LavoLexD(5), 85.0);
    EXPECT_EQ(l->LavoMinTot(6), 0);
    EXPECT_DOUBLE_EQ(l->LavoLexw, 85.0);
    EXPECT_DOUBLE_EQ(l->LavoELexw, 0.7);
    // The sum is always divided by five days.
    EXPECT_DOUBLE_EQ(Calcola(sette, false)->LavoLexw, 86.5);

    // Back to daily: the other days and the week are written as 0.
    l = Calcola(sette, true);
    EXPECT_EQ(l->LavoMinTot(2), 0);
    EXPECT_EQ(l->LavoLexD(7), 0);
    EXPECT_EQ(l->LavoLexw, 0);
    EXPECT_EQ(l->LavoELexw, 0);
}

TEST_F(RumoreTest, PicchiEMinuti)
{
    // The peak is kept as the source gives it, and the peak under the
    // protector is that peak less M: 135,4 is above the lower action value.
    const qint32 dpi = Protettore(25, 20);
    for (const double picco : {136.5, 137.5, 135.4, 131.2}) {
        SCOPED_TRACE(picco);
        const qint32 id = Lavoratore();
        CollegaRumore(id, SorgenteRumore(85, 0.5, picco), {100, 0, 0, 0, 0, 0, 0});
        // A source without minutes on a computed day does not raise the peak.
        CollegaRumore(id, SorgenteRumore(85, 0.5, 150), {0, 0, 0, 0, 0, 0, 0});
        {
            auto l = Leggi(id);
            l->LavoDpiId = dpi;
            l->Aggiorna(QString::number(id), NomeUtente);
        }
        const auto l = Calcola(id, true);
        EXPECT_DOUBLE_EQ(l->LavoLpeakMax, picco);
        EXPECT_DOUBLE_EQ(l->LavoDpiLpeak, picco - 20);
        EXPECT_DOUBLE_EQ(ModTAVRO::RicalcolaLavoratore(Ditta, id, 0.7, ModTAVRO::Ricalcolo::Rumore)
                             ? Leggi(id)->LavoLpeakMax
                             : 0,
                         picco);
    }

    // Negative minutes add to the total only; a total of 0 has no level.
    const qint32 id = Lavoratore();
    const qint32 s = SorgenteRumore(90, 0.5, 120);
    CollegaRumore(id, s, {100, 0, 0, 0, 0, 0, 0});
    CollegaRumore(id, s, {-100, 0, 0, 0, 0, 0, 0});
    const auto l = Calcola(id, true);
    EXPECT_EQ(l->LavoMinTot(1), 0);
    EXPECT_EQ(l->LavoLexD(1), 0);
    EXPECT_EQ(l->LavoELexD(1), 0);

    // A day total beyond the column's range is not stored; the level still is.
    const qint32 lungo = Lavoratore();
    CollegaRumore(lungo, s, {30000, 0, 0, 0, 0, 0, 0});
    CollegaRumore(lungo, s, {30000, 0, 0, 0, 0, 0, 0});
    const auto m = Calcola(lungo, true);
    EXPECT_EQ(m->LavoMinTot(1), 0);
    EXPECT_DOUBLE_EQ(m->LavoLexD(1), 111.0); // 90 + 10·log10(60000/480) + 0.05 = 111.02
}

TEST_F(RumoreTest, SenzaCollegamentiESoloIlLavoratoreChiesto)
{
    const qint32 altro = Lavoratore(QStringLiteral("Bianchi"));
    CollegaRumore(altro, SorgenteRumore(90.0, 0.5, 130), {240, 0, 0, 0, 0, 0, 0});
    ASSERT_DOUBLE_EQ(Calcola(altro, true)->LavoLexD(1), 87.0);

    // A worker with stale values and no links gets zeros everywhere.
    const qint32 id = Lavoratore();
    {
        auto l = Leggi(id);
        l->LavoMinTot(3) = 50;
        l->LavoLexD(1) = 90;
        l->LavoLexw = 88;
        l->LavoLpeakMax = 120;
        l->Aggiorna(QString::number(id), NomeUtente);
    }
    const auto l = Calcola(id, false);
    EXPECT_EQ(l->LavoValRumore, QStringLiteral("S"));
    for (int d = 1; d <= 7; ++d) {
        EXPECT_EQ(l->LavoMinTot(d), 0);
        EXPECT_EQ(l->LavoLexD(d), 0);
        EXPECT_EQ(l->LavoELexD(d), 0);
    }
    EXPECT_EQ(l->LavoLpeakMax, 0);
    EXPECT_EQ(l->LavoLexw, 0);
    EXPECT_EQ(l->LavoELexw, 0);

    // The other worker kept his values.
    const auto a = Leggi(altro);
    EXPECT_DOUBLE_EQ(a->LavoLexD(1), 87.0);
    EXPECT_EQ(a->LavoValRumore, QStringLiteral("G"));
    EXPECT_TRUE(dialoghi.Mostrati().empty());
}

} // namespace
