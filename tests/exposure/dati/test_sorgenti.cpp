// Record classes of the noise and vibration sources, links, protectors and
// types, and the statistics of a noise source's samples.
#include "exposure/dati/cDispositiviAttRumore.h"
#include "exposure/dati/cSorgRumori.h"
#include "exposure/dati/cSorgVibra.h"
#include "exposure/dati/cTipoSorgVibra.h"
#include "core/ModClassi.h"
#include "exposure/dati/cSorgRumoriLavoratori.h"
#include "exposure/dati/cVibrazioniLavoratori.h"
#include "tests/exposure/dati/esposizione.h"

using namespace tavro::test;

namespace {

using SorgentiTest = Esposizione;

// Exercises the record classes by filling an object, storing it and reading the row back, often
// through a second object, so that a field missed in either direction shows up. The statistics
// test needs no database and runs without the fixture; the others rely on it for tables, scripted
// dialog answers and row counts. StatoOper carries the outcome of a write: 0 for a stored record,
// 1 for a refused link, 2 for a deletion answered with No. Indexed fields must throw just outside
// their range.
TEST(Statistiche, Campioni)
{
    // Samples, the uncertainty passed in, then the expected results. For 84 and 86 the variance is
    // 2: 85 + 0.115 * 2 gives the expected 85.2, where an energy average would give 85.1. EA1 fits
    // sqrt(2 / 2 + 0.026 * 4 / 1) = 1.0507, and with u = 0.7 the total is sqrt(1.104 + 0.49) =
    // 1.26, expected as 1.3. One sample has no spread, yet 0.7 is expected although u is 0.
    const struct {
        std::vector<double> campioni;
        double u;
        int n;
        double media, devst, leq, ea1, eleq;
    } casi[] = {
        {{85.3}, 0, 1, 85.3, 0, 85.3, 0, 0.7},
        {{84, 86, 0}, 0.7, 2, 85, 1.4, 85.2, 1.0507, 1.3},
        {{84, -86, 86}, 0.7, 2, 85, 1.4, 85.2, 1.0507, 1.3}, // a negative sample is empty
        {{90, 90, 90, 90}, 1.2, 4, 90, 0, 90, 0, 1.2},
        {{80, 82, 84, 86, 88, 90, 92, 94, 96, 98}, 0.5, 10, 89, 6.1, 93.2, 2.7478, 2.8},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.campioni.size());
        cSorgRumori s;
        // The accessor counts from 1, the vector from 0; the row of ten samples fills the
        // accessor's whole range.
        for (size_t i = 0; i < c.campioni.size(); ++i) s.SoruMis(int(i) + 1) = c.campioni[i];
        s.CalcolaStatistiche(c.u);
        EXPECT_EQ(s.SoruNCamp, c.n);
        // The comparison tolerates only a few units in the last place, so the class itself has to
        // round: one decimal here, four for SoruEA1.
        EXPECT_DOUBLE_EQ(s.SoruMedia, c.media);
        EXPECT_DOUBLE_EQ(s.SoruDevSt, c.devst);
        EXPECT_DOUBLE_EQ(s.SoruLeq, c.leq);
        EXPECT_DOUBLE_EQ(s.SoruEA1, c.ea1);
        EXPECT_DOUBLE_EQ(s.SoruELeq, c.eleq);
    }
    // No valid sample: the statistics are 0, the level and its uncertainty stay.
    cSorgRumori s;
    // Planted values tell a result that is left alone from one that is reset to 0.
    s.SoruLeq = 88.8;
    s.SoruELeq = 1.1;
    s.SoruMedia = 5;
    s.SoruMis(3) = -1;
    s.CalcolaStatistiche(0.7);
    EXPECT_EQ(s.SoruNCamp, 0);
    EXPECT_EQ(s.SoruMedia, 0);
    EXPECT_DOUBLE_EQ(s.SoruLeq, 88.8);
    EXPECT_DOUBLE_EQ(s.SoruELeq, 1.1);
}

TEST_F(SorgentiTest, SorgenteDiRumoreERelativeCopie)
{
    cSorgRumori s;
    s.SoruDittaCod = Ditta;
    // The apostrophe has to survive both the insert and the copy, so the text must be quoted
    // properly in SQL.
    s.SoruDes = QStringLiteral("Tornio dell'officina");
    s.SoruMis(1) = 84;
    s.SoruMis(2) = 86;
    s.SoruLpeak = 130;
    s.CalcolaStatistiche(0.7);
    s.Inserisci();
    ASSERT_EQ(s.StatoOper(), 0);
    EXPECT_EQ(s.SoruId, 1);
    long nuova = 0;
    // The copy's key comes back through the second argument; the object itself stays on record 1
    // with its own description.
    s.Copia(QString(), nuova);
    EXPECT_EQ(nuova, 2);
    EXPECT_EQ(s.SoruId, 1);
    EXPECT_EQ(s.SoruDes, QStringLiteral("Tornio dell'officina"));

    cSorgRumori r;
    ASSERT_TRUE(r.Leggi(QStringLiteral("2"), 0));
    EXPECT_EQ(r.SoruDes, QStringLiteral("Copia di Tornio dell'officina"));
    EXPECT_DOUBLE_EQ(r.SoruMis(2), 86);
    EXPECT_DOUBLE_EQ(r.SoruLeq, 85.2);
    EXPECT_DOUBLE_EQ(r.SoruEA1, 1.0507);
    EXPECT_EQ(r.SoruNCamp, 2);
    // The indexes just outside 1 to 10. An assignment that does not throw reaches ADD_FAILURE.
    for (int i : {0, 11}) {
        try {
            r.SoruMis(i) = 1;
            ADD_FAILURE() << i;
        } catch (const platform::Errore& e) {
            EXPECT_EQ(e.Number(), 9);
        }
    }
}

TEST_F(SorgentiTest, CollegamentiEProtettori)
{
    cSorgRumoriLavoratori l;
    l.SolaId = 42;
    l.SolaDittaCod = Ditta;
    l.SolaLavoId = 3;
    l.SolaSoruId = 4;
    l.SolaTempo(7) = 30;
    l.Inserisci();
    ASSERT_EQ(l.StatoOper(), 0);
    EXPECT_EQ(l.SolaId, 42); // the new key is not read back
    // Comparing with 0 would not match NULL, so this also proves that a time never assigned is
    // stored as 0.
    EXPECT_EQ(Conta(QStringLiteral("Lavoratori_Rumori WHERE SolaTempo1 = 0 AND SolaTempo7 = 30")), 1);
    EXPECT_THROW(l.SolaTempo(8), platform::Errore);

    cDispositiviAttRumore d;
    // A key that is not there gives false and leaves the fields at 0, without a message (see the
    // last check).
    EXPECT_FALSE(d.Leggi(QStringLiteral("5"), 0));
    EXPECT_EQ(d.DpiSNR, 0);
    d.DpiDes = QStringLiteral("Cuffia");
    d.DpiSNR = 25;
    d.DpiM = 20;
    d.Inserisci();
    ASSERT_TRUE(d.Leggi(QStringLiteral("1"), 0));
    EXPECT_DOUBLE_EQ(d.DpiSNR, 25);
    EXPECT_TRUE(dialoghi.Mostrati().empty());
}

TEST_F(SorgentiTest, SorgenteDiVibrazioni)
{
    cSorgVibra s;
    s.SoviDittaCod = Ditta;
    s.SoviDes = QStringLiteral("Martello demolitore");
    s.Sovi(0) = true;
    s.SoviAw(0) = 7.0;
    s.SoviAw(1) = 0.9;
    s.SoviTipoAw(0) = QStringLiteral("C");
    s.SoviAbP(1) = 1.5;
    s.Inserisci();
    ASSERT_EQ(s.StatoOper(), 0);
    EXPECT_EQ(s.SoviId, 1);
    EXPECT_NE(s.TestoInsert().indexOf(QStringLiteral("255")), -1);
    // Index 0 is stored in SoviMb and index 1 in SoviCi. The test for a nonzero value accepts 1 as
    // well as -1 for true.
    EXPECT_EQ(Conta(QStringLiteral("SorgentiVibrazioni WHERE SoviMb <> 0 AND SoviCi = 0")), 1);
    long nuova = 0;
    s.Copia(QString(), nuova);
    EXPECT_EQ(nuova, 2);

    cSorgVibra r;
    ASSERT_TRUE(r.Leggi(QStringLiteral("2"), 0));
    EXPECT_EQ(r.SoviDes, QStringLiteral("Copia di Martello demolitore"));
    EXPECT_TRUE(r.Sovi(0));
    EXPECT_FALSE(r.Sovi(1));
    EXPECT_DOUBLE_EQ(r.SoviAw(1), 0.9);
    EXPECT_DOUBLE_EQ(r.SoviAbP(1), 1.5);
    EXPECT_EQ(r.SoviTipoAw(0), QStringLiteral("C"));
    EXPECT_THROW(r.SoviAw(2), platform::Errore);
    // Writing through the accessor is range checked like reading; only 0 and 1 are valid.
    EXPECT_THROW(r.SoviAw(-1) = 1, platform::Errore);

    // The letter is matched exactly: lower case, empty and unknown text all give -1.
    const struct {
        const char* tipo;
        int indice;
    } provenienze[] = {{"C", 0}, {"M", 1}, {"A", 2}, {"", -1}, {"m", -1}, {"X", -1}};
    for (const auto& p : provenienze) EXPECT_EQ(cSorgVibra::IndProvenienza(QString::fromLatin1(p.tipo)), p.indice);
}

TEST_F(SorgentiTest, IlSistemaDiUnCollegamentoESoloMoC)
{
    cVibrazioniLavoratori l;
    l.Pulisci();
    l.LaviDittaCod = Ditta;
    l.LaviLavoId = 1;
    l.LaviSoviId = 1;
    l.LaviTempo = 60;
    // The same object is inserted twice with only the letter changed, which makes two rows; LaviId
    // stays 0 because the new key is not read back.
    for (const char* lettera : {"M", "C"}) {
        l.LaviRifAw = QString::fromLatin1(lettera);
        l.Inserisci();
        EXPECT_EQ(l.StatoOper(), 0);
    }
    EXPECT_EQ(l.LaviId, 0);
    // A link created without K keeps 0.
    EXPECT_EQ(Conta(QStringLiteral("Lavoratori_Vibrazioni WHERE LaviCostante = 0")), 2);

    // The third value begins with a valid letter, so checking only the first character would let
    // it through.
    for (const char* lettera : {"m", "", "M' OR 'x'='x", "X"}) {
        SCOPED_TRACE(lettera);
        dialoghi.Rispondi(platform::ui::vbOK);
        l.LaviRifAw = QString::fromLatin1(lettera);
        l.Inserisci();
        EXPECT_EQ(l.StatoOper(), 1);
    }
    dialoghi.Rispondi(platform::ui::vbOK);
    // The object still holds the X of the last round, so an update of an existing row must be
    // refused just like an insert.
    l.Aggiorna(QStringLiteral("1"), NomeUtente);
    EXPECT_EQ(l.StatoOper(), 1);
    EXPECT_EQ(Conta(QStringLiteral("Lavoratori_Vibrazioni")), 2);
    EXPECT_EQ(Conta(QStringLiteral("Lavoratori_Vibrazioni WHERE LaviRifAw NOT IN ('M', 'C')")), 0);
}

TEST_F(SorgentiTest, IlDatabasePredefinitoHaLeTipologieDaScegliere)
{
    // A vibration source needs a type: a first day has them to pick from.
    EXPECT_GE(Conta(QStringLiteral("Tipologie_Sorg_Vibra")), 30);
    EXPECT_EQ(Conta(QStringLiteral("Tipologie_Sorg_Vibra WHERE Trim(TiviDes & '') = ''")), 0);
    // Equal counts with and without DISTINCT mean that no name occurs twice.
    EXPECT_EQ(Conta(QStringLiteral("(SELECT DISTINCT TiviDes FROM Tipologie_Sorg_Vibra)")),
              Conta(QStringLiteral("Tipologie_Sorg_Vibra")));
    cTipoSorgVibra t;
    ASSERT_TRUE(t.Leggi(QStringLiteral("1"), 0));
    EXPECT_EQ(t.TiviDes, QStringLiteral("Martello demolitore"));
}

TEST_F(SorgentiTest, Tipologie)
{
    // From an empty archive.
    Svuota(QStringLiteral("Tipologie_Sorg_Vibra"));
    cTipoSorgVibra t;
    t.TiviDes = QStringLiteral("Utensili dell'officina");
    t.Inserisci();
    // A name of blanks alone is accepted and stored untrimmed.
    t.TiviDes = QStringLiteral("   ");
    t.Inserisci();
    cTipoSorgVibra r;
    ASSERT_TRUE(r.Leggi(QStringLiteral("1"), 0));
    EXPECT_EQ(r.TiviDes, QStringLiteral("Utensili dell'officina"));
    ASSERT_TRUE(r.Leggi(QStringLiteral("2"), 0));
    EXPECT_EQ(r.TiviDes, QStringLiteral("   "));
    // Answering No must leave the row in place, hence the count of 2 below.
    dialoghi.Rispondi(platform::ui::vbNo);
    r.EliminaRecord(QStringLiteral("2"), NomeUtente, 1);
    EXPECT_EQ(r.StatoOper(), 2);
    EXPECT_EQ(Conta(QStringLiteral("Tipologie_Sorg_Vibra")), 2);
}

} // namespace
