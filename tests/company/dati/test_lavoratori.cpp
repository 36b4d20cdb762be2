/*
 * Stores a worker through cLavoratori, reads it back into a second object and checks that the
 * columns keep their values, including quotes, decimals and the numbered ones. Riempi fills the
 * record for that round trip, while the other tests insert a row by hand or work on a blank
 * object. Reads and updates take the key as text, and Conta looks at the stored rows without going
 * through the class. A message box needs its answer queued in dialoghi before the call that shows
 * it.
 */
#include "company/dati/cLavoratori.h"
#include "core/ModClassi.h"
#include "tests/core/dbcore.h"

using namespace tavro::test;

namespace {

using LavoratoriTest = DbCore;

// A worker with every kind of column set to something other than its default.
void Riempi(cLavoratori& l)
{
    l.LavoDittaCod = 7;
    l.LavoAmbiId = 3;
    l.LavoRaso = QStringLiteral("D'Angelo [] Mario");
    l.LavoMans = QStringLiteral("Saldatore");
    l.LavoNote = QStringLiteral("l'operatore");
    l.LavoPrimoSoccorso = true;
    l.LavoMinTotMB = 120;
    l.LavoA8MB = 2.75;
    // Only factor 2 is set, so the later check that factor 1 is still false would catch an index
    // shifted by one.
    l.LavoIntFattore(2) = true;
    l.LavoDesFattore(3) = QStringLiteral("Freddo");
    l.LavoRischioChimico = QStringLiteral("Non Basso");
    l.LavoValRumore = QStringLiteral("S");
    for (int i = 1; i <= 7; ++i) {
        // The value depends on the index, so two swapped columns would show: index 2 stores 120,
        // index 7 stores 420, and LavoLexD(4) becomes 80.4.
        l.LavoMinTot(i) = qint16(60 * i);
        l.LavoLexD(i) = 80 + i / 10.0;
        l.LavoELexD(i) = i / 100.0;
    }
    l.LavoLpeakMax = 131.2;
    l.LavoLexw = 84.3;
    l.LavoDpiLpeak = 99.5;
    l.LavoTempoVdt = 21;
    l.LavoRischioVdt = QStringLiteral("Esposto");
    l.LavoDemolizione = true;
}

TEST_F(LavoratoriTest, InserisciLeggiAggiorna)
{
    cLavoratori l;
    Riempi(l);
    l.Inserisci();
    ASSERT_EQ(l.StatoOper(), 0);
    ASSERT_EQ(l.LavoId, 1);
    // Yes is written as 255 and kept by the database as yes.
    EXPECT_EQ(Conta(QStringLiteral("Lavoratori_Tavro WHERE LavoPrimoSoccorso <> 0 AND LavoPrevIncendi = 0")), 1);

    cLavoratori r;
    ASSERT_TRUE(r.Leggi(QStringLiteral("1"), 0));
    EXPECT_EQ(r.LavoRaso, l.LavoRaso);
    EXPECT_EQ(r.LavoNote, QStringLiteral("l'operatore"));
    EXPECT_TRUE(r.LavoPrimoSoccorso);
    EXPECT_FALSE(r.LavoPrevIncendi);
    EXPECT_EQ(r.LavoMinTotMB, 120);
    EXPECT_DOUBLE_EQ(r.LavoA8MB, 2.75);
    EXPECT_FALSE(r.LavoIntFattore(1));
    EXPECT_TRUE(r.LavoIntFattore(2));
    EXPECT_EQ(r.LavoDesFattore(3), QStringLiteral("Freddo"));
    EXPECT_EQ(r.LavoMinTot(7), 420);
    EXPECT_DOUBLE_EQ(r.LavoLexD(4), 80.4);
    EXPECT_DOUBLE_EQ(r.LavoELexD(7), 0.07);
    EXPECT_DOUBLE_EQ(r.LavoLpeakMax, 131.2);
    EXPECT_DOUBLE_EQ(r.LavoDpiLpeak, 99.5);
    EXPECT_EQ(r.LavoTempoVdt, 21);
    EXPECT_TRUE(r.LavoDemolizione);

    r.LavoMans = QStringLiteral("Capo turno");
    r.LavoMinTot(1) = 30;
    r.Aggiorna(QStringLiteral("1"), NomeUtente);
    ASSERT_EQ(r.StatoOper(), 0);
    // LavoMinTot2 must still be 60 * 2 = 120: the update rewrites the changed column and keeps its
    // neighbours as they were read.
    EXPECT_EQ(Conta(QStringLiteral("Lavoratori_Tavro WHERE LavoMans = 'Capo turno' AND LavoMinTot1 = 30 AND LavoMinTot2 = 120")), 1);

    EXPECT_TRUE(r.RecordTrovato(QStringLiteral("1")));
    EXPECT_FALSE(r.RecordTrovato(QStringLiteral("15")));
    // The key looked for stays in LavoId even when no such row exists.
    EXPECT_EQ(r.LavoId, 15);
}

TEST_F(LavoratoriTest, PiccoMassimoConIlSuoDecimale)
{
    // Inserted without the class, so the decimal is first tested on reading alone, then on the way
    // back through Aggiorna.
    ConnessioneDati->Execute(QStringLiteral("INSERT INTO Lavoratori_Tavro (LavoRaso, LavoLpeakMax) VALUES ('A', 135.4)"));
    cLavoratori l;
    ASSERT_TRUE(l.Leggi(QStringLiteral("1"), 0));
    EXPECT_DOUBLE_EQ(l.LavoLpeakMax, 135.4);
    l.Aggiorna(QStringLiteral("1"), NomeUtente);
    EXPECT_EQ(Conta(QStringLiteral("Lavoratori_Tavro WHERE LavoId = 1 AND LavoLpeakMax = 135.4")), 1);
}

TEST_F(LavoratoriTest, IndiciFuoriIntervalloErrore9)
{
    cLavoratori l;
    // True only for a platform::Errore numbered 9. No exception, or another number, gives false,
    // and an exception of another type escapes and fails the test.
    auto errore9 = [](auto&& f) {
        try {
            f();
        } catch (const platform::Errore& e) {
            return e.Number() == 9;
        }
        return false;
    };
    EXPECT_TRUE(errore9([&] { l.LavoMinTot(0) = 1; }));
    EXPECT_TRUE(errore9([&] { (void)l.LavoMinTot(8); }));
    EXPECT_TRUE(errore9([&] { (void)l.LavoLexD(8); }));
    EXPECT_TRUE(errore9([&] { l.LavoELexD(0) = 1; }));
    EXPECT_TRUE(errore9([&] { l.LavoIntFattore(4) = true; }));
    EXPECT_TRUE(errore9([&] { (void)l.LavoDesFattore(0); }));
    // The upper bounds themselves are accepted: 7 for the minutes, 3 for the factors. Both
    // families start at 1.
    EXPECT_FALSE(errore9([&] { l.LavoMinTot(7) = 1; }));
    EXPECT_FALSE(errore9([&] { l.LavoIntFattore(3) = true; }));
}

TEST_F(LavoratoriTest, LetturaDiUnLavoratoreMancante)
{
    cLavoratori l;
    EXPECT_FALSE(l.Leggi(QStringLiteral("4"), 0));
    EXPECT_TRUE(dialoghi.Mostrati().empty());
    // The second argument of Leggi decides whether a missing row is reported: 0 stayed silent
    // above, 1 shows one box, whose answer has to be waiting.
    dialoghi.Rispondi(platform::ui::vbOK);
    EXPECT_FALSE(l.Leggi(QStringLiteral("4"), 1));
    EXPECT_EQ(Testi(), QStringList{QStringLiteral("Lavoratore inesistente")});
}

} // namespace
