/*
 * Checks how the overlapping activities of one site and principal become periods, and how the
 * stored rows follow when dates change. The database tests insert activities, detect the periods
 * in memory, then register, reconcile or delete the numbered rows; dialog answers are set before
 * the call that asks. Two other tests compare the in-memory functions with an exhaustive search on
 * random data from a fixed seed. Expected results are short texts, such as "3-5:1,2," for days 3
 * to 5 shared by activities 1 and 2.
 */
#include "core/Globali.h"
#include "siteplan/dati/Interferenze.h"
#include "tests/support/database_programma.h"

#include <QRandomGenerator>

using namespace tavro::test;
using namespace ModInterferenze;
namespace ui = platform::ui;

namespace {

// Registrate() repeats this value and the next as literals in its SQL, so they must change
// together.
constexpr int Cantiere = 1;
constexpr int Principale = 7;

// Day 1 is 1 March 2009. Giorno(0) is a valid date, 28 February, so callers that use 0 for "no
// date" must test for it themselves.
QDate Giorno(int g) { return QDate(2009, 3, 1).addDays(g - 1); }

// Only company 1 is registered in Aziende; an activity given another company code therefore refers
// to a missing one. Helpers write straight to the tables, so objects under test see a change only
// when they read again.
class InterferenzeTest : public DatabaseProgramma {
protected:
    void SetUp() override
    {
        DatabaseProgramma::SetUp();
        ConnessioneDati->Execute(QStringLiteral("INSERT INTO Aziende (DittaCod, DittaRaso) VALUES (1, 'Impresa')"));
    }
    // Activity `cod` of days ini..fine of March 2009 (0: no date), carried
    // out by company 1 (registered) or another one.
    void Attivita(int cod, int ini, int fine, int impresa = 1, int cantiere = Cantiere, int principale = Principale)
    {
        // An empty QVariant is bound as NULL, which is how an activity comes to lack a date.
        ConnessioneDati->Execute(QStringLiteral("INSERT INTO Attivita_di_cantiere (AttiCod, AttiCantCod, AttiImprPrinc, "
                                                "AttiImprCod, AttiDataIni, AttiDataFine) VALUES (?, ?, ?, ?, ?, ?)"),
                                 {cod, cantiere, principale, impresa, ini ? QVariant(Giorno(ini)) : QVariant(),
                                  fine ? QVariant(Giorno(fine)) : QVariant()});
    }
    void SpostaFine(int cod, int fine)
    {
        ConnessioneDati->Execute(QStringLiteral("UPDATE Attivita_di_cantiere SET AttiDataFine = ? WHERE AttiCod = ?"),
                                 {Giorno(fine), cod});
    }
    // Periods as "s-e:list" with days of March.
    static QStringList Testo(const std::vector<Periodo>& periodi)
    {
        QStringList t;
        for (const Periodo& p : periodi)
            t << QStringLiteral("%1-%2:%3").arg(p.inizio.day()).arg(p.fine.day()).arg(TestoAtti(p.attivita));
        return t;
    }
    // Stored rows as "numero s-e list stato comp".
    QStringList Registrate()
    {
        // An empty InteComp still leaves its separating blank, hence expected texts with a closing
        // space such as "1 3-5 1,2, 2 ". Any nonzero InteChk_3, -1 included, adds " chk3".
        QStringList t;
        auto rs = ConnessioneDati->Execute(QStringLiteral("SELECT InteNumero, InteDataIni, InteDataFine, InteAtti, InteStato, "
                                                          "InteComp, InteChk_3 FROM Interferenze WHERE InteCantCod = 1 AND "
                                                          "InteImprPrinc = 7 ORDER BY InteNumero"));
        for (; !rs.Eof(); rs.MoveNext())
            t << QStringLiteral("%1 %2-%3 %4 %5 %6%7")
                     .arg(rs.Fields(0).toInt())
                     .arg(rs.Fields(1).toDate().day())
                     .arg(rs.Fields(2).toDate().day())
                     .arg(rs.Fields(3).toString())
                     .arg(rs.Fields(4).toInt())
                     .arg(rs.Fields(5).toString())
                     .arg(rs.Fields(6).toInt() ? QStringLiteral(" chk3") : QString());
        return t;
    }
    // Reads the factors of every site and principal, in order of insertion, so that a change to
    // rows outside the tested pair shows up too.
    QStringList Fattori()
    {
        QStringList t;
        auto rs = ConnessioneDati->Execute(
            QStringLiteral("SELECT FainCantCod, FainImprPrinc, FainInteId, FainFattore FROM Fattori_Interferenze ORDER BY FainId"));
        for (; !rs.Eof(); rs.MoveNext())
            t << QStringLiteral("%1/%2/%3 %4").arg(rs.Fields(0).toInt()).arg(rs.Fields(1).toInt()).arg(rs.Fields(2).toInt()).arg(rs.Fields(3).toString());
        return t;
    }
    // FainInteId receives the interference's number within its site and principal, not the InteId
    // of its row: when periods are renumbered, their factors have to be renumbered with them.
    void Fattore(int cantiere, int principale, int numero, const char* testo)
    {
        ConnessioneDati->Execute(QStringLiteral("INSERT INTO Fattori_Interferenze (FainCantCod, FainImprPrinc, FainInteId, "
                                                "FainFattore) VALUES (?, ?, ?, ?)"),
                                 {cantiere, principale, numero, QString::fromUtf8(testo)});
    }
};

TEST_F(InterferenzeTest, Rilevazione)
{
    struct Att {
        int ini, fine, impresa = 1;
    };
    struct Caso {
        const char* nome;
        std::vector<Att> attivita; // codes 1, 2, ... in order
        QStringList attesi;
    };
    // Both dates belong to an activity, so 1-5 and 5-8 share day 5. Each start or end cuts the
    // calendar, and a stretch counts when at least two activities cover it. In "tre annidate" day
    // 1 has only activity 1, day 2 has 1 and 2, days 3-4 have all three, and 5-10 is again 1 and
    // 2: it stays apart from 2-2.
    const std::vector<Caso> casi = {
        {"interna", {{1, 10}, {3, 5}}, {"3-5:1,2,"}},
        {"un giorno in comune", {{1, 5}, {5, 8}}, {"5-5:1,2,"}},
        {"stesse date", {{1, 10}, {1, 10}}, {"1-10:1,2,"}},
        {"tre annidate", {{1, 10}, {2, 10}, {3, 4}}, {"2-2:1,2,", "3-4:1,2,3,", "5-10:1,2,"}},
        // An end followed by a start: day 6, between C's end and D's start.
        {"tra una fine e un inizio", {{1, 10}, {2, 10}, {3, 5}, {7, 8}}, {"2-2:1,2,", "3-5:1,2,3,", "6-6:1,2,", "7-8:1,2,4,", "9-10:1,2,"}},
        {"fine e inizio consecutivi", {{1, 4}, {5, 8}}, {}},
        {"una sola", {{1, 10}}, {}},
        {"nessuna", {}, {}},
        // The company of B is not registered: B still bounds and covers the period.
        {"impresa mancante", {{1, 10}, {3, 5, 99}}, {"3-5:1,2,"}},
        // An activity lacking either date takes part in nothing: neither a
        // start on day 5 nor an end on day 8 splits the overlap 4-6.
        {"senza date", {{1, 10}, {0, 0}, {4, 6}, {0, 8}, {5, 0}}, {"4-6:1,3,"}},
    };
    for (const Caso& caso : casi) {
        // Emptying the table lets the codes restart from 1 in each case, as the expected lists
        // assume.
        ConnessioneDati->Execute(QStringLiteral("DELETE FROM Attivita_di_cantiere"));
        int cod = 0;
        for (const Att& a : caso.attivita) Attivita(++cod, a.ini, a.fine, a.impresa);
        // Another site's and another principal's activities take no part.
        Attivita(100, 1, 31, 1, 2, Principale);
        Attivita(101, 1, 31, 1, Cantiere, 8);
        Interferenze i(Cantiere, Principale);
        EXPECT_TRUE(i.RilevaInterferenze()) << caso.nome;
        EXPECT_EQ(Testo(i.Periodi()), caso.attesi) << caso.nome;
        EXPECT_EQ(i.Nperiodi(), caso.attesi.size()) << caso.nome;
    }
    // Finding no overlap, or no activity at all, is a normal result and shows no message.
    EXPECT_TRUE(dialoghi.Mostrati().empty());

    // Without the table the query fails: detection then returns false, holds no periods and shows
    // one message, unlike the case without activities, which returns true.
    ConnessioneDati->Execute(QStringLiteral("DROP TABLE Attivita_di_cantiere"));
    dialoghi.Rispondi(ui::vbOK);
    Interferenze i(Cantiere, Principale);
    EXPECT_FALSE(i.RilevaInterferenze());
    EXPECT_EQ(i.Nperiodi(), 0);
    ASSERT_EQ(dialoghi.Mostrati().size(), 1u);
    EXPECT_EQ(dialoghi.Mostrati()[0].testo, QStringLiteral("Errore in fase di Gestione interferenze"));
    EXPECT_EQ(dialoghi.Mostrati()[0].titolo, QStringLiteral("Interferenze delle attività"));
}

// The sweep gives what testing every candidate against every activity gives.
TEST(RilevaPeriodi, ComeIlConfrontoDiretto)
{
    // The fixed seed repeats the same 300 rounds on each run, so the round number printed on
    // failure is enough to find the data again.
    QRandomGenerator gen(39);
    for (int giro = 0; giro < 300; ++giro) {
        std::vector<Attivita> att;
        const int n = int(gen.bounded(1, 12));
        for (int k = 0; k < n; ++k) {
            // A start of 0 becomes a missing date, and about one end in eight is missing. A
            // negative length puts the end before the start: 5 with -2 gives 5-3.
            const int ini = int(gen.bounded(0, 20)), durata = int(gen.bounded(-2, 10));
            att.push_back({k + 1, ini ? Giorno(ini) : QDate(), gen.bounded(8) ? Giorno(ini + durata) : QDate()});
        }
        // Events are pairs of day and kind, 0 for a start and 1 for an end. Sorting puts a start
        // before an end of the same day, so a one-day activity yields a stretch of that day rather
        // than none.
        std::vector<std::pair<qint64, int>> ev;
        for (const Attivita& a : att)
            if (a.inizio.isValid() && a.fine.isValid()) {
                ev.emplace_back(a.inizio.toJulianDay(), 0);
                ev.emplace_back(a.fine.toJulianDay(), 1);
            }
        std::sort(ev.begin(), ev.end());
        ev.erase(std::unique(ev.begin(), ev.end()), ev.end());
        std::vector<Periodo> attesi;
        for (size_t k = 1; k < ev.size(); ++k) {
            // A stretch begins on a start's own day but on the day after an end, and finishes on
            // an end's own day but on the day before a start. An end on 5 and a start on 7 give
            // 6-6; an end on 4 and a start on 5 give 5-4, which is empty and skipped.
            const qint64 s = ev[k - 1].second == 0 ? ev[k - 1].first : ev[k - 1].first + 1;
            const qint64 e = ev[k].second == 1 ? ev[k].first : ev[k].first - 1;
            if (s > e) continue;
            QList<qint32> cop;
            // An activity whose end precedes its start still supplies cuts but can cover no
            // stretch, since s is not after e here. Codes are collected in ascending order, as att
            // was filled.
            for (const Attivita& a : att)
                if (a.inizio.isValid() && a.fine.isValid() && a.inizio.toJulianDay() <= s && a.fine.toJulianDay() >= e)
                    cop << a.cod;
            if (cop.size() > 1) attesi.push_back({QDate::fromJulianDay(s), QDate::fromJulianDay(e), cop});
        }
        ASSERT_EQ(RilevaPeriodi(att), attesi) << giro;
    }
}

// A marker's state: the first stored row by number whose dates enclose the
// period, found in one pass as testing every row for every period finds it.
TEST(StatiRacchiusi, ComeIlConfrontoDiretto)
{
    const std::vector<Periodo> periodi{{Giorno(3), Giorno(5), {}}, {Giorno(8), Giorno(9), {}}, {Giorno(12), Giorno(12), {}}};
    // Rows are deliberately out of number order. Period 3-5 is enclosed by row 2 alone; 8-9 by
    // rows 4, 2 and 1, of which 1 wins; 12 by row 1 alone.
    const std::vector<Registrata> righe{
        {4, Giorno(8), Giorno(9), Forzata},      // same dates, but lower numbers enclose it too
        {2, Giorno(1), Giorno(10), Valutata},    // encloses 3-5 and 8-9
        {1, Giorno(4), Giorno(20), NonValutata}, // starts inside 3-5: encloses 8-9 and 12
        {3, QDate(), Giorno(30), Valutata},      // no start: encloses nothing
    };
    EXPECT_EQ(StatiRacchiusi(periodi, righe), (std::vector<std::optional<qint16>>{Valutata, NonValutata, NonValutata}));
    // Row 1 encloses none of the periods and row 2 encloses all three but has no state: an
    // enclosing row without a state gives the same empty answer as no row.
    EXPECT_EQ(StatiRacchiusi(periodi, {{1, Giorno(4), Giorno(5), Valutata}, {2, Giorno(1), Giorno(12), std::nullopt}}),
              (std::vector<std::optional<qint16>>{std::nullopt, std::nullopt, std::nullopt}));

    QRandomGenerator gen(57);
    for (int giro = 0; giro < 300; ++giro) {
        std::vector<Periodo> p;
        for (int k = 0, n = int(gen.bounded(0, 8)); k < n; ++k) {
            const int ini = int(gen.bounded(1, 25));
            p.push_back({Giorno(ini), Giorno(ini + int(gen.bounded(0, 5))), {}});
        }
        std::vector<Registrata> r;
        for (int k = 0, n = int(gen.bounded(0, 10)); k < n; ++k) {
            const int ini = int(gen.bounded(1, 25));
            // Numbers run from 1 to 5 for up to nine rows, so duplicates occur; about one row in
            // four has no state.
            r.push_back({qint32(gen.bounded(1, 6)), Giorno(ini), Giorno(ini + int(gen.bounded(0, 9))),
                         gen.bounded(4) ? std::optional<qint16>(qint16(gen.bounded(3))) : std::nullopt});
        }
        std::vector<std::optional<qint16>> attesi;
        for (const Periodo& q : p) {
            // The strict comparison keeps the earlier row in the list when two enclosing rows
            // share a number, and StatiRacchiusi must settle such ties the same way.
            const Registrata* scelta = nullptr;
            for (const Registrata& x : r)
                if (x.inizio <= q.inizio && x.fine >= q.fine && (!scelta || x.numero < scelta->numero)) scelta = &x;
            attesi.push_back(scelta ? scelta->stato : std::nullopt);
        }
        ASSERT_EQ(StatiRacchiusi(p, r), attesi) << giro;
    }
}

// An empty text is a valid empty list, whereas a malformed one yields no value, so callers can
// tell the two apart. The closing comma is optional on reading.
TEST(LeggiAtti, SoloNumeriInteri)
{
    EXPECT_EQ(LeggiAtti(QStringLiteral("12,15,")), (QList<qint32>{12, 15}));
    EXPECT_EQ(LeggiAtti(QStringLiteral("12,15")), (QList<qint32>{12, 15}));
    EXPECT_EQ(LeggiAtti(QString()), QList<qint32>{});
    // One bad item refuses the whole text instead of being skipped. Blanks, signs, zero and
    // exponents are refused, as is 99999999999, which exceeds the 32-bit limit of 2147483647.
    for (const char* t : {"12,,15,", "12) OR (1=1", " 12,", "-1,", "0,", "1e3,", "99999999999,", "12;15,", ",", "+3,"})
        EXPECT_FALSE(LeggiAtti(QString::fromUtf8(t)).has_value()) << t;
    // The stored form ends with a comma; the SQL form must not, or a list in brackets would be a
    // syntax error.
    EXPECT_EQ(TestoAtti({12, 15}), QStringLiteral("12,15,"));
    EXPECT_EQ(ElencoSQL({12, 15}), QStringLiteral("12, 15"));
}

// Follows one site through registration, an unchanged check, a refused update and an accepted one.
// A new object is used after each change to the activities, since periods are those found by its
// last detection.
TEST_F(InterferenzeTest, RiconciliazioneTieneValutazioniEFattori)
{
    Attivita(1, 1, 10);
    Attivita(2, 3, 5);
    Attivita(3, 8, 12);
    Interferenze i(Cantiere, Principale);
    ASSERT_TRUE(i.RilevaInterferenze());
    // With nothing stored there is nothing to reconcile: this outcome leaves the first writing to
    // RegistraInterferenze, which works only while the pair has no rows.
    EXPECT_EQ(i.AllineaInterferenze(), Interferenze::Esito::NessunaRegistrata);
    ASSERT_TRUE(i.RegistraInterferenze());
    // New rows start in state 2, NonValutata; 0 is Valutata and 1 is Forzata, as the later checks
    // show.
    EXPECT_EQ(Registrate(), (QStringList{"1 3-5 1,2, 2 ", "2 8-10 1,3, 2 "}));
    EXPECT_FALSE(i.RegistraInterferenze()); // rows exist: nothing added
    EXPECT_EQ(i.ContaRegistrate(), 2);

    ConnessioneDati->Execute(QStringLiteral("UPDATE Interferenze SET InteStato = 0, InteComp = 'Compatibile', InteChk_3 = -1 "
                                            "WHERE InteNumero = 1"));
    ConnessioneDati->Execute(QStringLiteral("UPDATE Interferenze SET InteStato = 1 WHERE InteNumero = 2"));
    Fattore(Cantiere, Principale, 1, "rumore");
    Fattore(Cantiere, Principale, 2, "polveri");
    Fattore(Cantiere, Principale, 1, "cadute");
    // The 0/0/0 row and the one of principal 8 belong to no interference of this pair and must
    // survive the update, even though the latter shares number 1.
    Fattore(0, 0, 0, "catalogo");
    Fattore(Cantiere, 8, 1, "altro principale");
    const QStringList prima = Registrate();

    // Unchanged activities: no question, nothing written.
    Interferenze j(Cantiere, Principale);
    ASSERT_TRUE(j.RilevaInterferenze());
    EXPECT_EQ(j.AllineaInterferenze(), Interferenze::Esito::Invariate);
    EXPECT_EQ(j.Valutazioni()[0].comp, QStringLiteral("Compatibile"));
    EXPECT_EQ(j.Valutazioni()[1].stato, Forzata);
    EXPECT_TRUE(dialoghi.Mostrati().empty());
    EXPECT_EQ(Registrate(), prima);
    // The same InteId values show that the rows were left in place, not deleted and inserted again
    // with equal contents.
    EXPECT_EQ(Conta(QStringLiteral("Interferenze WHERE InteId IN (1, 2)")), 2);

    // A new period before the first, and C ends earlier: period 3-5 becomes
    // number 2, 8-10 becomes 8-9 (a new period).
    Attivita(4, 1, 2);
    SpostaFine(3, 9);
    Interferenze k(Cantiere, Principale);
    ASSERT_TRUE(k.RilevaInterferenze());
    EXPECT_EQ(Testo(k.Periodi()), (QStringList{"1-2:1,4,", "3-5:1,2,", "8-9:1,3,"}));
    dialoghi.Rispondi(ui::vbNo);
    // A refusal leaves rows and factors as they were, and the object keeps its detected periods:
    // the same k is asked again below without a new detection.
    EXPECT_EQ(k.AllineaInterferenze(), Interferenze::Esito::Rifiutate);
    EXPECT_EQ(Registrate(), prima);
    EXPECT_EQ(Fattori().size(), 5);
    ASSERT_EQ(dialoghi.Mostrati().size(), 1u);
    EXPECT_EQ(dialoghi.Mostrati()[0].testo,
              QStringLiteral("Il cronoprogramma delle attività ha subito delle variazioni.\nConfermi l'aggiornamento delle "
                             "interferenze? "));
    EXPECT_EQ(dialoghi.Mostrati()[0].titolo, QStringLiteral("Gestione interferenze"));
    EXPECT_EQ(dialoghi.Mostrati()[0].flags, ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton1);

    dialoghi.Rispondi(ui::vbYes);
    EXPECT_EQ(k.AllineaInterferenze(), Interferenze::Esito::Aggiornate);
    // Evaluations follow the period, not the number: 3-5 with activities 1 and 2 moves from 1 to 2
    // with its state, text and check. Old 8-10 does not match 8-9, so its forced state is lost and
    // the new row starts at 2.
    EXPECT_EQ(Registrate(), (QStringList{"1 1-2 1,4, 2 ", "2 3-5 1,2, 0 Compatibile chk3", "3 8-9 1,3, 2 "}));
    EXPECT_EQ(k.Valutazioni()[1].stato, Valutata);
    EXPECT_TRUE(k.Valutazioni()[1].chk[2]);
    EXPECT_EQ(k.Valutazioni()[2].stato, NonValutata);
    // Factors of period 3-5 follow it to number 2; those of the old 8-10 are gone.
    EXPECT_EQ(Fattori(), (QStringList{"1/7/2 rumore", "1/7/2 cadute", "0/0/0 catalogo", "1/8/1 altro principale"}));
}

// A site registered when a half-dated activity still split overlaps: the
// split periods are reconciled as any change of dates, and an evaluated
// interference elsewhere keeps its evaluation and its factors.
TEST_F(InterferenzeTest, AttivitaConUnaSolaDataRiconciliata)
{
    Attivita(1, 1, 10);
    Attivita(2, 3, 8);
    Attivita(3, 5, 0); // a start and no end
    Attivita(4, 12, 20);
    Attivita(5, 15, 18);
    Interferenze vecchia(Cantiere, Principale);
    // The periods are set by hand because detection would no longer produce them: the lone start
    // of activity 3 on day 5 cuts 3-8 into 3-4 and 5-8.
    vecchia.ImpostaPeriodi({{Giorno(3), Giorno(4), {1, 2}}, {Giorno(5), Giorno(8), {1, 2}}, {Giorno(15), Giorno(18), {4, 5}}});
    ASSERT_TRUE(vecchia.RegistraInterferenze());
    ConnessioneDati->Execute(QStringLiteral("UPDATE Interferenze SET InteStato = 0, InteComp = 'Compatibile', InteChk_3 = -1 "
                                            "WHERE InteNumero = 3"));
    ConnessioneDati->Execute(QStringLiteral("UPDATE Interferenze SET InteStato = 1 WHERE InteNumero = 2"));
    Fattore(Cantiere, Principale, 3, "rumore");
    Fattore(Cantiere, Principale, 2, "polveri");

    Interferenze i(Cantiere, Principale);
    ASSERT_TRUE(i.RilevaInterferenze());
    EXPECT_EQ(Testo(i.Periodi()), (QStringList{"3-8:1,2,", "15-18:4,5,"}));
    dialoghi.Rispondi(ui::vbYes);
    EXPECT_EQ(i.AllineaInterferenze(), Interferenze::Esito::Aggiornate);
    ASSERT_EQ(dialoghi.Mostrati().size(), 1u);
    EXPECT_EQ(dialoghi.Mostrati()[0].titolo, QStringLiteral("Gestione interferenze"));
    // Neither 3-4 nor 5-8 equals 3-8, so the merged period starts unevaluated and the forced state
    // of 5-8 goes. Period 15-18 is unchanged and drops from number 3 to 2 with its evaluation.
    EXPECT_EQ(Registrate(), (QStringList{"1 3-8 1,2, 2 ", "2 15-18 4,5, 0 Compatibile chk3"}));
    // Number 2 belonged to 5-8 before: its "polveri" must go, or it would end up attached to 15-18
    // beside the "rumore" that moves there.
    EXPECT_EQ(Fattori(), QStringList{"1/7/2 rumore"});
}

TEST_F(InterferenzeTest, ElencoAttivitaAlteratoContaComeVariato)
{
    Attivita(1, 1, 10);
    Attivita(2, 3, 5);
    Interferenze i(Cantiere, Principale);
    ASSERT_TRUE(i.RilevaInterferenze());
    ASSERT_TRUE(i.RegistraInterferenze());
    // The dates still match, but the activity list can no longer be read as codes. That alone
    // makes the row differ from its period: the question is asked, the list is rewritten as "1,2,"
    // and the evaluation returns to 2.
    ConnessioneDati->Execute(QStringLiteral("UPDATE Interferenze SET InteStato = 0, InteAtti = '1,2) OR (1=1'"));
    dialoghi.Rispondi(ui::vbYes);
    EXPECT_EQ(i.AllineaInterferenze(), Interferenze::Esito::Aggiornate);
    EXPECT_EQ(Registrate(), QStringList{"1 3-5 1,2, 2 "});
}

TEST_F(InterferenzeTest, EliminaERegistraDiNuovo)
{
    Attivita(1, 1, 10);
    Attivita(2, 2, 10);
    Attivita(3, 3, 4);
    Interferenze i(Cantiere, Principale);
    ASSERT_TRUE(i.RilevaInterferenze());
    ASSERT_TRUE(i.RegistraInterferenze());
    ConnessioneDati->Execute(QStringLiteral("UPDATE Interferenze SET InteStato = 0, InteComp = 'Valutata'"));
    Fattore(Cantiere, Principale, 2, "rumore");
    Fattore(Cantiere, 8, 2, "altro principale");
    // This row of principal 8 must outlive the deletion. It also takes InteId 4, after the three
    // rows registered above, which the last check relies on.
    ConnessioneDati->Execute(QStringLiteral("INSERT INTO Interferenze (InteCantCod, InteImprPrinc, InteNumero) VALUES (1, 8, 1)"));

    dialoghi.Rispondi(ui::vbNo);
    EXPECT_FALSE(i.EliminaInterferenze());
    EXPECT_EQ(i.ContaRegistrate(), 3);
    ASSERT_EQ(dialoghi.Mostrati().size(), 1u);
    EXPECT_EQ(dialoghi.Mostrati()[0].testo,
              QStringLiteral("Confermi la cancellazione di tutte le interfereze presenti e/o valutate?"));
    EXPECT_EQ(dialoghi.Mostrati()[0].titolo, QStringLiteral("Elimina interferenze"));
    // The second button is the default here, while the update question defaults to the first:
    // pressing Enter does not confirm the deletion.
    EXPECT_TRUE(dialoghi.Mostrati()[0].flags & ui::vbDefaultButton2);

    // No company row links the site and principal: the rows go all the same.
    dialoghi.Rispondi(ui::vbYes);
    EXPECT_TRUE(i.EliminaInterferenze());
    EXPECT_EQ(i.ContaRegistrate(), 0);
    EXPECT_EQ(Fattori(), QStringList{"1/8/2 altro principale"});
    EXPECT_EQ(Conta(QStringLiteral("Interferenze WHERE InteImprPrinc = 8")), 1);

    // Deleting the rows does not clear the periods held by i, so they can be registered again
    // without a new detection.
    ASSERT_TRUE(i.RegistraInterferenze());
    EXPECT_EQ(Registrate(), (QStringList{"1 2-2 1,2, 2 ", "2 3-4 1,2,3, 2 ", "3 5-10 1,2, 2 "}));
    // Numbers restart from 1, but the row ids do not: 1 to 4 were already used, so the three new
    // rows must lie above 4.
    EXPECT_EQ(Conta(QStringLiteral("Interferenze WHERE InteImprPrinc = 7 AND InteId > 4")), 3);
}

} // namespace
