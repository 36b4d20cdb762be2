/*
 * Checks that the record classes for substances, workstations and the link between workers and
 * workstations keep the right values in memory, in the SQL they build and in the database. The
 * tests fill an object, write it with Inserisci and read the row into a second object with Leggi,
 * so that a value left in the first cannot hide a column that was not stored. After an operation
 * StatoOper tells the outcome: 0 for done, 1 for failed, 2 for declined by the user. Answers to
 * message boxes are queued with dialoghi.Rispondi before the call that shows them.
 */
#include "ergonomics/dati/cPostazioniVDT.h"
#include "ergonomics/dati/cSostanze.h"
#include "core/ModClassi.h"
#include "ergonomics/dati/cPostazioniVdt_Lavoratori.h"
#include "tests/ergonomics/dati/ergo.h"

using namespace tavro::test;
namespace ui = platform::ui;

namespace {

class SostanzeTest : public ErgoTest {};

// The order of v matters: {2, 3, 1, 1, 0, 1} puts 2 in SostIleVal and the last 1 in SostPccVal.
// That last assignment recomputes SostLivEsp, so the level is current on return.
void Fattori(cSostanze& s, std::array<double, 6> v)
{
    s.SostIleVal = v[0];
    s.SostSfVal = v[1];
    s.SostTiVal = v[2];
    s.SostTpVal = v[3];
    s.SostDptVal = v[4];
    s.SostPccVal = v[5];
}

TEST_F(SostanzeTest, LivelloDiEsposizioneDerivato)
{
    struct Caso {
        std::array<double, 6> fattori;
        qint16 calcolo;
        double misurato;
        double livello;
    };
    // With SostCalcoloRischio 0 the level is the sum of the six factors, and 0.5 replaces a sum of
    // 0 or less: 2+3+1+1+0+1 gives 8, while 1+1-3+0-1+0 is -2 and gives 0.5. With 1 the level is
    // SostLiMiVal, where a measured 0 gives 0.5 too.
    const Caso casi[] = {
        {{1, 1, -3, 0, -1, 0}, 0, 0, 0.5}, // a sum not above 0
        {{2, 3, 1, 1, 0, 1}, 0, 0, 8},
        {{0, 0, 0, 0, 0, 0}, 0, 0, 0.5},
        {{2, 3, 1, 1, 0, 1}, 1, 3, 3}, // measured: the factors do not count
        {{2, 3, 1, 1, 0, 1}, 1, 0, 0.5},
    };
    for (const Caso& c : casi) {
        cSostanze s;
        // Set before the values, because changing it does not recompute the level; the assignments
        // that follow do, under the mode chosen here.
        s.SostCalcoloRischio = c.calcolo;
        Fattori(s, c.fattori);
        s.SostLiMiVal = c.misurato;
        EXPECT_DOUBLE_EQ(s.SostLivEsp, c.livello);
        EXPECT_DOUBLE_EQ(s.Indice_LivEsposizione(), c.livello);
    }

    cSostanze s;
    Fattori(s, {2, 3, 1, 1, 0, 1});
    s.SostCalcoloRischio = 1; // no recompute of its own
    EXPECT_DOUBLE_EQ(s.SostLivEsp, 8);
    s.SostIfuVal = 40; // not an input
    EXPECT_DOUBLE_EQ(s.SostLivEsp, 8);
    // The first input assigned since the change of mode, so the level moves from 8 to 3 only now.
    s.SostLiMiVal = 3;
    EXPECT_DOUBLE_EQ(s.SostLivEsp, 3);
    s.SostLivEsp = 99; // the derived level stays
    EXPECT_DOUBLE_EQ(s.SostLivEsp, 3);

    // A stored level that does not match its factors is kept as read.
    s.SostDes = QStringLiteral("Toluene");
    s.Inserisci();
    ASSERT_EQ(s.StatoOper(), 0);
    // 7.5 matches neither the factors (8) nor the measured value (3), so finding it after Leggi
    // shows that reading does not recompute.
    ConnessioneDati->Execute(QStringLiteral("UPDATE Sostanze SET SostLivEsp = 7.5"));
    cSostanze l;
    ASSERT_TRUE(l.Leggi(QString::number(s.SostId), 0));
    EXPECT_DOUBLE_EQ(l.SostLivEsp, 7.5);
    l.SostCalcoloRischio = 0;
    // SostPccVal is already 1, yet assigning the same value still recomputes. The row was stored
    // with mode 1, so without the return to 0 above the result would be the measured 3.
    l.SostPccVal = 1;
    EXPECT_DOUBLE_EQ(l.SostLivEsp, 8);
}

TEST_F(SostanzeTest, ColonneFlagEApostrofi)
{
    cSostanze s;
    s.Pulisci();
    s.SostDittaCod = 4;
    s.SostDes = QStringLiteral("Olio d'oliva");
    s.SostProduttore = QStringLiteral("L'Oleificio");
    s.SostIfu = 2;
    s.SostIfuVal = 0.5;
    s.SostSf = 5;
    s.SostSfVal = 2.25;
    s.SostClasseRischio = QStringLiteral("Non Basso");
    s.SostIGVal = 1.5;
    s.SostIndicaRischio = 4.5;
    s.SostValPrev(1) = true;
    s.SostValPrev(6) = true;
    const QString insert = s.TestoInsert();
    // An apostrophe is doubled inside the SQL literal and comes back single when the row is read.
    EXPECT_TRUE(insert.contains(QStringLiteral("'Olio d''oliva'")));
    EXPECT_TRUE(insert.contains(QStringLiteral(", 2, 0.5, ")));
    // A true flag is written as 255 and a false one as 0. The six flags close the column list,
    // right after SostIGVal.
    EXPECT_TRUE(insert.endsWith(QStringLiteral("1.5, 255, 0, 0, 0, 0, 255)")));
    s.Inserisci();
    ASSERT_EQ(s.StatoOper(), 0);
    EXPECT_EQ(s.SostId, 1);

    cSostanze l;
    ASSERT_TRUE(l.Leggi(QStringLiteral("1"), 0));
    EXPECT_EQ(l.SostDes, QStringLiteral("Olio d'oliva"));
    EXPECT_EQ(l.SostProduttore, QStringLiteral("L'Oleificio"));
    EXPECT_DOUBLE_EQ(l.SostIfuVal, 0.5);
    EXPECT_DOUBLE_EQ(l.SostSfVal, 2.25);
    // This is SostSfVal alone: if SostIfuVal took part in the sum, the level would be 2.75.
    EXPECT_DOUBLE_EQ(l.SostLivEsp, 2.25);
    EXPECT_EQ(l.SostClasseRischio, QStringLiteral("Non Basso"));
    EXPECT_TRUE(l.SostValPrev(1));
    EXPECT_FALSE(l.SostValPrev(2));
    EXPECT_TRUE(l.SostValPrev(6));

    l.Pulisci();
    for (int i = 1; i <= 6; ++i) EXPECT_FALSE(l.SostValPrev(i)) << i;
    EXPECT_EQ(l.SostId, 0);
    // Flags are numbered from 1 to 6, and the indexes just outside raise error 9. The try block is
    // needed because EXPECT_THROW checks the type of the exception but not its number.
    for (int i : {0, 7}) {
        try {
            l.SostValPrev(i) = true;
            ADD_FAILURE() << i;
        } catch (const platform::Errore& e) {
            EXPECT_EQ(e.Number(), 9);
        }
        EXPECT_THROW((void)l.SostValPrev(i), platform::Errore);
    }

    // With 1 as second argument Leggi reports a missing row in a message box, which this OK
    // answers.
    dialoghi.Rispondi(ui::vbOK);
    EXPECT_FALSE(l.Leggi(QStringLiteral("8"), 1));
    EXPECT_EQ(l.SostId, 8); // an empty read keeps the key
    dialoghi.Rispondi(ui::vbYes);
    l.EliminaRecord(QStringLiteral("1"), NomeUtente, 1);
    EXPECT_EQ(l.StatoOper(), 0);
    EXPECT_EQ(Testi(), (QStringList{QStringLiteral("Sostanza inesistente"),
                                    QStringLiteral("Confermi la cancellazione della sostanza selezionata?")}));
}

TEST_F(SostanzeTest, CopiaDiSostanzaEDiPostazione)
{
    cSostanze s;
    s.Pulisci();
    s.SostDittaCod = 4;
    s.SostDes = QStringLiteral("Acetone");
    s.SostValPrev(3) = true;
    Fattori(s, {1, 2, 0, 0, 0, 0});
    s.Inserisci();
    long nuova = -1;
    // The new key comes back both as the result and in nuova, while s stays on the original
    // record.
    EXPECT_EQ(s.Copia(QString::number(s.SostId), nuova), 2);
    EXPECT_EQ(nuova, 2);
    EXPECT_EQ(s.SostId, 1);
    EXPECT_EQ(s.SostDes, QStringLiteral("Acetone"));
    cSostanze c;
    ASSERT_TRUE(c.Leggi(QStringLiteral("2"), 0));
    EXPECT_EQ(c.SostDes, QStringLiteral("Copia di Acetone"));
    // Description and key are the two fields expected to differ. Once they are made equal, one
    // comparison of the insert texts covers the other columns.
    c.SostDes = s.SostDes;
    c.SostId = s.SostId;
    EXPECT_EQ(c.TestoInsert(), s.TestoInsert());
    s.SostDes.clear();
    // With no key the copy is made from the object's own fields, so the cleared description leaves
    // just the prefix and its trailing space.
    s.Copia(QString(), nuova);
    EXPECT_EQ(Conta(QStringLiteral("Sostanze WHERE SostDes = 'Copia di '")), 1);

    cPostazioniVDT p;
    p.Pulisci();
    p.VdtDittaCod = 4;
    p.VdtDes = QStringLiteral("Terminale");
    p.VdtAttivita = QStringLiteral("Contabilita' clienti");
    p.Inserisci();
    ASSERT_EQ(p.StatoOper(), 0);
    EXPECT_EQ(p.VdtId, 1);
    EXPECT_EQ(p.Copia(QStringLiteral("1"), nuova), 2);
    EXPECT_EQ(p.VdtId, 1);
    EXPECT_EQ(p.VdtDes, QStringLiteral("Terminale"));
    cPostazioniVDT q;
    ASSERT_TRUE(q.Leggi(QStringLiteral("2"), 0));
    EXPECT_EQ(q.VdtDes, QStringLiteral("Copia di Terminale"));
    EXPECT_EQ(q.VdtAttivita, QStringLiteral("Contabilita' clienti"));
    EXPECT_EQ(q.VdtDittaCod, 4);

    // A copy that cannot be inserted has no key: never the original's.
    Rifiuta(QStringLiteral("Sostanze"), QStringLiteral("INSERT"));
    Rifiuta(QStringLiteral("Postazioni_VDT"), QStringLiteral("INSERT"));
    // One answer for each of the two copies that fail below.
    dialoghi.Rispondi(ui::vbOK);
    dialoghi.Rispondi(ui::vbOK);
    s.SostDes = QStringLiteral("Acetone");
    EXPECT_EQ(s.Copia(QStringLiteral("1"), nuova), 0);
    // nuova still held 2 from the workstation copy, so a failed copy must overwrite it.
    EXPECT_EQ(nuova, 0);
    EXPECT_EQ(s.StatoOper(), 1);
    EXPECT_EQ(s.SostId, 1);
    EXPECT_EQ(p.Copia(QStringLiteral("1"), nuova), 0);
    EXPECT_EQ(p.StatoOper(), 1);
    EXPECT_EQ(p.VdtId, 1);
    EXPECT_EQ(dialoghi.Mostrati().size(), 2u);
}

TEST_F(SostanzeTest, LavoratoreAssociatoAPostazione)
{
    cPostazioniVdt_Lavoratori l;
    l.Pulisci();
    l.LapvDittaCod = 4;
    l.LapvLavoId = 12;
    l.LapvVdtId = 3;
    l.Inserisci();
    ASSERT_EQ(l.StatoOper(), 0);
    // Unlike SostId and VdtId, so the test has to name key 1 itself from here on.
    EXPECT_EQ(l.LapvId, 0); // the key is not read back
    EXPECT_EQ(Conta(QStringLiteral("Lavoratori_Postazioni_VDT WHERE LapvLavoId = 12 AND LapvVdtId = 3 AND "
                                   "LapvTempo = 0 AND LapvId = 1")),
              1);
    ASSERT_TRUE(l.Leggi(QStringLiteral("1"), 0));
    l.LapvTempo = 18;
    l.Aggiorna(QStringLiteral("1"), NomeUtente);
    ASSERT_EQ(l.StatoOper(), 0);
    cPostazioniVdt_Lavoratori r;
    ASSERT_TRUE(r.Leggi(QStringLiteral("1"), 0));
    EXPECT_EQ(r.LapvTempo, 18);
    EXPECT_EQ(r.LapvDittaCod, 4);
    dialoghi.Rispondi(ui::vbNo);
    r.EliminaRecord(QStringLiteral("1"), NomeUtente, 1);
    EXPECT_EQ(r.StatoOper(), 2);
    EXPECT_EQ(Testi(), QStringList{QStringLiteral(
                           "Confermi la cancellazione della Postazione VDT associata al lavoratore selezionata?")});
}

} // namespace
