/*
 * Checks how stress questionnaires and their groups are stored, and how the summary of a group is
 * derived from its questionnaires. The summary tests usually create a group, add questionnaires
 * that carry its key and then call ModTAVRO::AggiornaGruppo, which writes the counts, the index
 * and the level to the group's row. That function returns just an outcome, 0 or 1, so the figures
 * are read back from the database.
 */
#include "core/ModClassi.h"
#include "ergonomics/dati/ModTAVRO_Stress.h"
#include "ergonomics/dati/cGruppi.h"
#include "ergonomics/dati/cQuestionari.h"
#include "tests/ergonomics/dati/ergo.h"

#include <cmath>

using namespace tavro::test;
namespace ui = platform::ui;

namespace {

class StressTest : public ErgoTest {
protected:
    qint32 NuovoGruppo(qint32 ditta, const QString& des)
    {
        cGruppi g;
        g.Pulisci();
        g.GrupDittaCod = ditta;
        g.GrupDes = des;
        g.Inserisci();
        // EXPECT and not ASSERT, since the fatal form needs a function that returns void.
        EXPECT_EQ(g.StatoOper(), 0);
        return g.GrupId;
    }
    // A questionnaire whose first `no` answers are "No".
    void NuovoQuestionario(qint32 ditta, qint32 gruppo, int no)
    {
        cQuestionari q;
        q.Pulisci();
        q.QuestDittaCod = ditta;
        q.QuestGrupId = gruppo;
        q.QuestMansione = QStringLiteral("Rif");
        // Pulisci has already set every answer to true, so just the "No" ones are written.
        for (int i = 1; i <= no; ++i) q.QuestRisposta(i) = false;
        // The totals are set by hand and must agree with the answers: 7 "No" give 7 and 12. Their
        // sum is 19, so no has to lie between 0 and 19.
        q.QuestTotRispNeg = no;
        q.QuestTotRispPos = 19 - no;
        q.Inserisci();
        EXPECT_EQ(q.StatoOper(), 0);
    }
};

TEST_F(StressTest, QuestionarioScrittoERiletto)
{
    cQuestionari nuovo;
    EXPECT_FALSE(nuovo.QuestRisposta(1)); // not cleared yet
    // There is no row 4: the call returns false without a message and leaves the object ready for
    // a new record, with every answer at "Si".
    EXPECT_FALSE(nuovo.LeggiNuovo(QStringLiteral("4"), NomeUtente, 0, 1));
    EXPECT_TRUE(dialoghi.Mostrati().empty());
    EXPECT_EQ(nuovo.TipoOper, 1);
    for (int i = 1; i <= 19; ++i) EXPECT_TRUE(nuovo.QuestRisposta(i)) << i;

    cQuestionari q;
    q.Pulisci();
    q.QuestDittaCod = 3;
    q.QuestGrupId = 8;
    q.QuestMansione = QStringLiteral("  Reparto dell'officina");
    q.QuestData = QStringLiteral("05/03/2024");
    q.QuestTotRispPos = 19;
    // The day-first text is written as a month-first literal, so 5 March becomes #03/05/2024#.
    // After the 19 answers comes the "No" total, then the "Si" total.
    EXPECT_TRUE(q.TestoInsert().contains(QStringLiteral("#03/05/2024#, ") + QStringList(19, "255").join(", ") +
                                         QStringLiteral(", 0, 19)")));
    q.Inserisci();
    ASSERT_EQ(q.StatoOper(), 0);
    EXPECT_EQ(q.QuestId, 1);
    EXPECT_EQ(Conta(QStringLiteral("Questionari WHERE QuestRisposta1 <> 0 AND QuestRisposta19 <> 0")), 1);

    q.QuestRisposta(7) = false;
    // Text that is not a date does not make the update fail: the date is read back as an empty
    // string.
    q.QuestData = QStringLiteral("non è una data");
    q.Aggiorna(QStringLiteral("1"), NomeUtente);
    ASSERT_EQ(q.StatoOper(), 0);

    cQuestionari l;
    ASSERT_TRUE(l.Leggi(QStringLiteral("1"), 1));
    EXPECT_EQ(l.QuestMansione, QStringLiteral("  Reparto dell'officina"));
    EXPECT_EQ(l.QuestData, QString());
    // One changed answer beside an unchanged one would reveal columns shifted by one place.
    EXPECT_FALSE(l.QuestRisposta(7));
    EXPECT_TRUE(l.QuestRisposta(8));
    EXPECT_EQ(l.QuestGrupId, 8);

    // Answers 0 and 20 do not exist.
    for (int i : {0, 20}) {
        EXPECT_THROW((void)l.QuestRisposta(i), platform::Errore);
        try {
            l.QuestRisposta(i) = false;
            ADD_FAILURE() << i;
        } catch (const platform::Errore& e) {
            EXPECT_EQ(e.Number(), 9);
        }
    }

    dialoghi.Rispondi(ui::vbOK);
    EXPECT_FALSE(l.Leggi(QStringLiteral("2"), 1));
    EXPECT_EQ(Testi(), QStringList{QStringLiteral("Questionario  inesistente")});
    EXPECT_TRUE(l.QuestRisposta(7)); // cleared: every answer "Si"
}

TEST_F(StressTest, GruppoScrittoConApostrofo)
{
    const qint32 id = NuovoGruppo(5, QStringLiteral("Addetti all'ufficio"));
    cGruppi g;
    ASSERT_TRUE(g.Leggi(QString::number(id), 0));
    EXPECT_EQ(g.GrupDes, QStringLiteral("Addetti all'ufficio"));
    // Before AggiornaGruppo runs, a new group has a count of zero and an empty level.
    EXPECT_EQ(g.GrupTotQuest, 0);
    EXPECT_EQ(g.GrupLivelloStress, QString());
}

// The four counts, the index and the level, for the "No" counts of the
// questionnaires of one group. A questionnaire of another company under the
// same group key is never counted.
TEST_F(StressTest, AggiornaGruppoContaEClassifica)
{
    struct Caso {
        std::vector<int> no;
        int a, b, c;
        double indice;
        const char* livello;
    };
    // Up to 6 "No" count in a, 7 to 13 in b, 14 or more in c. The index is (a + 2b + 3c) divided
    // by the number of questionnaires: {3, 8, 15, 19} gives (1 + 2 + 6) / 4 = 2.25. The level
    // changes between 4/3 (Basso) and 1.75 (Medio), and again between 13/6 (Medio) and 2.25
    // (Alto). With no questionnaires the index is 0 and the level is empty.
    const std::vector<Caso> casi = {
        {{7}, 0, 1, 0, 2.0, "Rischio Medio"},
        {{5, 6, 10}, 2, 1, 0, 4.0 / 3.0, "Rischio Basso"},
        {{3, 8, 15, 19}, 1, 1, 2, 2.25, "Rischio Alto"},
        {{6}, 1, 0, 0, 1.0, "Rischio Basso"},
        {{13}, 0, 1, 0, 2.0, "Rischio Medio"},
        {{14}, 0, 0, 1, 3.0, "Rischio Alto"},
        {{0, 19, 14}, 1, 0, 2, 7.0 / 3.0, "Rischio Alto"},
        {{6, 7, 13, 13}, 1, 3, 0, 1.75, "Rischio Medio"},
        {{6, 6, 13, 14, 14, 14}, 2, 1, 3, 13.0 / 6.0, "Rischio Medio"},
        {{}, 0, 0, 0, 0.0, ""},
    };
    // The cases share one database, so questionnaires of earlier groups are still there and must
    // not leak into later counts.
    for (size_t n = 0; n < casi.size(); ++n) {
        const Caso& caso = casi[n];
        const qint32 gruppo = NuovoGruppo(1, QStringLiteral("Gruppo %1").arg(n));
        // A stale summary is overwritten.
        ConnessioneDati->Execute(QStringLiteral("UPDATE Gruppi_Stress SET GrupTotQuest = 9, GrupIndStress = 9, "
                                                "GrupLivelloStress = 'vecchio' WHERE GrupId = %1")
                                     .arg(gruppo));
        for (int no : caso.no) NuovoQuestionario(1, gruppo, no);
        // If these 19 "No" were counted, case {7} would get (2 + 3) / 2 = 2.5 and not 2.
        NuovoQuestionario(2, gruppo, 19);
        EXPECT_EQ(ModTAVRO::AggiornaGruppo(gruppo, 1), 0);

        cGruppi g;
        ASSERT_TRUE(g.Leggi(QString::number(gruppo), 0));
        const std::string nome = "caso " + std::to_string(n);
        EXPECT_EQ(g.GrupTotQuest, int(caso.no.size())) << nome;
        EXPECT_EQ(g.GrupRispNegA, caso.a) << nome;
        EXPECT_EQ(g.GrupRispNegB, caso.b) << nome;
        EXPECT_EQ(g.GrupRispNegC, caso.c) << nome;
        EXPECT_NEAR(g.GrupIndStress, caso.indice, 1e-13) << nome;
        EXPECT_EQ(g.GrupLivelloStress, QString::fromUtf8(caso.livello)) << nome;
        EXPECT_EQ(g.GrupDittaCod, 1) << nome;
        EXPECT_EQ(g.GrupDes, QStringLiteral("Gruppo %1").arg(n)) << nome;
    }
    EXPECT_TRUE(dialoghi.Mostrati().empty());
}

TEST_F(StressTest, AggiornaGruppoSenzaGruppoNonScriveNulla)
{
    NuovoQuestionario(1, 42, 10);
    // A missing group is no error: the result is 0 and no row is created for it.
    EXPECT_EQ(ModTAVRO::AggiornaGruppo(42, 1), 0);
    EXPECT_EQ(Conta(QStringLiteral("Gruppi_Stress")), 0);
    EXPECT_TRUE(dialoghi.Mostrati().empty());

    // A failed update of the group is shown and answered.
    const qint32 gruppo = NuovoGruppo(1, QStringLiteral("G"));
    Rifiuta(QStringLiteral("Gruppi_Stress"), QStringLiteral("UPDATE"));
    dialoghi.Rispondi(ui::vbOK);
    EXPECT_EQ(ModTAVRO::AggiornaGruppo(gruppo, 1), 1);
    EXPECT_EQ(dialoghi.Mostrati().size(), 1u);
}

TEST_F(StressTest, IndiceScrittoConPuntoESenzaArrotondare)
{
    const qint32 gruppo = NuovoGruppo(1, QStringLiteral("G"));
    // Two questionnaires fall in the lowest band and one in the middle: (1 + 1 + 2) / 3 = 4/3,
    // which has no finite decimal form.
    for (int no : {5, 6, 10}) NuovoQuestionario(1, gruppo, no);
    ModTAVRO::AggiornaGruppo(gruppo, 1);
    const double letto = ConnessioneDati->Execute(QStringLiteral("SELECT GrupIndStress FROM Gruppi_Stress"))
                             .Fields(0)
                             .toDouble();
    EXPECT_NEAR(letto, 4.0 / 3.0, 1e-14);
    // The full value lies about 0.0033 from 1.33, while one rounded to two decimals would be at
    // distance 0 and fail.
    EXPECT_GT(std::abs(letto - 1.33), 1e-3);
}

} // namespace
