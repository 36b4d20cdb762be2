/*
 * Drives the questionnaire window through its own widgets and checks what a save leaves in the
 * database. Apri sets the company, group and questionnaire keys and shows the window; the tests
 * then choose answers and click cmdRegistra. A successful save closes the window, having written
 * the questionnaire and recounted its group. A rejected or failed one leaves the window open and
 * both tables as they were. Righe and Gruppo read the stored state, so the checks do not depend on
 * what the window displays.
 */
#include "core/ModClassi.h"
#include "core/modFunzioni.h"
#include "ergonomics/dati/cGruppi.h"
#include "ergonomics/dati/cQuestionari.h"
#include "ergonomics/finestre/frmQuestionario.h"
#include "forms/usrText.h"
#include "tests/ergonomics/dati/ergo.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using namespace tavro::test;
namespace ui = platform::ui;

namespace {

class QuestionarioTest : public ErgoTest {
protected:
    void SetUp() override
    {
        ErgoTest::SetUp();
        cGruppi g;
        g.Pulisci();
        g.GrupDittaCod = 1;
        g.GrupDes = QStringLiteral("Magazzino");
        g.Inserisci();
        // The key is available here because Inserisci reads it back. The tests hand it to the
        // window and look for it in the saved rows.
        gruppo_ = g.GrupId;
    }

    // Opened as the stress window does: its members set by name, then shown.
    std::unique_ptr<frmQuestionario> Apri(qint32 questId)
    {
        auto f = std::make_unique<frmQuestionario>();
        // Properties are set by string: Qt turns a misspelled name into a new dynamic property,
        // with no compile error, and the window would miss its key.
        f->setProperty("DittaCod", 1);
        f->setProperty("GrupId", gruppo_);
        f->setProperty("QuestId", questId);
        // show() returns at once, where exec() would block, so the test can go on to click buttons
        // and read result().
        f->show();
        return f;
    }
    // Takes question numbers counted from 1, the same as the indexes of optNo and optSi. Questions
    // left out keep the answer they have. This is not dialoghi.Rispondi, which queues answers for
    // message boxes.
    static void Rispondi(frmQuestionario& f, std::initializer_list<int> no)
    {
        for (int i : no) f.optNo[size_t(i)]->setChecked(true);
    }
    // Neither "Si" nor "No" chosen for question i.
    static void NessunaRisposta(frmQuestionario& f, int i)
    {
        for (QRadioButton* b : {f.optSi[size_t(i)], f.optNo[size_t(i)]}) {
            // Qt refuses to uncheck the chosen button of an exclusive set, so exclusivity is
            // lifted for the moment of the change and then put back.
            b->setAutoExclusive(false);
            b->setChecked(false);
            b->setAutoExclusive(true);
        }
    }
    std::unique_ptr<cGruppi> Gruppo()
    {
        auto g = std::make_unique<cGruppi>();
        EXPECT_TRUE(g->Leggi(QString::number(gruppo_), 0));
        return g;
    }
    QStringList Righe()
    {
        QStringList out;
        // Answers 1, 5 and 19 stand for all of them: the first, the last and one between. The
        // order by key makes the position in the list predictable.
        auto rs = ConnessioneDati->Execute(QStringLiteral(
            "SELECT QuestId, QuestDittaCod, QuestGrupId, QuestMansione, QuestData, QuestTotRispNeg, QuestTotRispPos, "
            "QuestRisposta1, QuestRisposta5, QuestRisposta19 FROM Questionari ORDER BY QuestId"));
        for (; !rs.Eof(); rs.MoveNext()) {
            QStringList r;
            // A null becomes empty text, so a missing date shows up as two bars side by side and
            // does not shift the later fields.
            for (int i = 0; i < rs.FieldCount(); ++i) r << modFunzioni::NullAStringa(rs.Fields(i));
            out << r.join(u'|');
        }
        return out;
    }

    qint32 gruppo_ = 0;
};

TEST_F(QuestionarioTest, NuovoQuestionarioSalvatoEGruppoRicontato)
{
    auto f = Apri(0);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Gestione del questionario \"Stress da lavoro correlato\" "));
    EXPECT_EQ(f->findChild<QLabel*>(QStringLiteral("lblDomanda(1)"))->text(),
              QStringLiteral(" Il tuo ambinte di lavoro è privo di una forte o continua rumorosità?"));
    EXPECT_EQ(f->findChild<QLabel*>(QStringLiteral("lblDomanda(19)"))->text(),
              QStringLiteral(" Il tuo stipendio è adeguato all'attività svolta? "));
    EXPECT_TRUE(f->findChild<QLabel*>(QStringLiteral("lblDomanda(16)"))->text().contains(QStringLiteral("il tuo   titolo di studio? ")));
    // Question 0 is not used; a new questionnaire starts with every answer at "Si".
    for (int i = 1; i <= 19; ++i) EXPECT_TRUE(f->optSi[size_t(i)]->isChecked()) << i;
    EXPECT_EQ(f->txtData->text(), QString());
    EXPECT_EQ(f->txtMansione->MaxLength(), 100);
    EXPECT_EQ(f->txtData->MaxLength(), 10);
    const QSize s = f->sizeHint();
    // The window has to fit a screen of 1024 by 768.
    EXPECT_LE(s.width(), 1024);
    EXPECT_LE(s.height(), 768);

    // The two buttons of a question exclude each other; the questions do not.
    f->optNo[4]->setChecked(true);
    EXPECT_FALSE(f->optSi[4]->isChecked());
    EXPECT_TRUE(f->optSi[5]->isChecked());
    f->optSi[4]->setChecked(true);
    EXPECT_FALSE(f->optNo[4]->isChecked());

    f->txtMansione->LetText(QStringLiteral("  Turno di notte"));
    f->cmdRegistra->click();
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(f->result(), QDialog::Accepted);
    // The leading spaces are stored as typed, the date is empty, and the totals are 0 "No" and 19
    // "Si".
    EXPECT_EQ(Righe(), QStringList{QStringLiteral("1|1|%1|  Turno di notte||0|19|True|True|True").arg(gruppo_)});
    const auto g = Gruppo();
    EXPECT_EQ(g->GrupTotQuest, 1);
    // The save has also recounted the group: no "No" at all falls in the lowest band, index 1.
    EXPECT_EQ(g->GrupRispNegA, 1);
    EXPECT_EQ(g->GrupLivelloStress, QStringLiteral("Rischio Basso"));
    EXPECT_TRUE(dialoghi.Mostrati().empty());
}

TEST_F(QuestionarioTest, RiapertoMostraLeRisposteEAggiornaLaStessaRiga)
{
    {
        auto f = Apri(0);
        f->txtMansione->LetText(QStringLiteral("Ufficio"));
        f->txtData->LetText(QStringLiteral("05/03/2024"));
        // Five "No" give totals 5 and 14. Answers 1 and 5 then read False in the row, and 19 stays
        // True.
        Rispondi(*f, {1, 2, 3, 4, 5});
        f->cmdRegistra->click();
        ASSERT_FALSE(f->isVisible());
    }
    EXPECT_EQ(Righe(), QStringList{QStringLiteral("1|1|%1|Ufficio|05/03/2024|5|14|False|False|True").arg(gruppo_)});

    auto f = Apri(1);
    EXPECT_EQ(f->txtMansione->text(), QStringLiteral("Ufficio"));
    EXPECT_EQ(f->txtData->text(), QStringLiteral("05/03/2024"));
    for (int i = 1; i <= 19; ++i) EXPECT_EQ(f->optNo[size_t(i)]->isChecked(), i <= 5) << i;
    // Added to the five already loaded, these make 7 "No", which moves the questionnaire from the
    // lowest band (up to 6) to the middle one and the group from index 1 to 2.
    Rispondi(*f, {6, 7});
    f->cmdRegistra->click();
    ASSERT_FALSE(f->isVisible());
    EXPECT_EQ(Righe(), QStringList{QStringLiteral("1|1|%1|Ufficio|05/03/2024|7|12|False|False|True").arg(gruppo_)});
    const auto g = Gruppo();
    // Still 1, because the save updated the existing row and did not add a second.
    EXPECT_EQ(g->GrupTotQuest, 1);
    EXPECT_EQ(g->GrupRispNegB, 1);
    EXPECT_EQ(g->GrupLivelloStress, QStringLiteral("Rischio Medio"));

    // A questionnaire that is gone opens empty and is saved as a new one.
    auto n = Apri(77);
    EXPECT_EQ(n->txtMansione->text(), QString());
    EXPECT_TRUE(n->optSi[6]->isChecked());
    n->txtMansione->LetText(QStringLiteral("Altro"));
    n->cmdRegistra->click();
    EXPECT_EQ(Righe().size(), 2);
    EXPECT_EQ(Gruppo()->GrupTotQuest, 2);
    EXPECT_TRUE(dialoghi.Mostrati().empty());
}

TEST_F(QuestionarioTest, RiferimentoVuotoODomandaSenzaRispostaRifiutati)
{
    auto f = Apri(0);
    // A reference made of spaces alone counts as empty, although leading spaces before other text
    // are kept.
    f->txtMansione->LetText(QStringLiteral("   "));
    dialoghi.Rispondi(ui::vbOK);
    f->cmdRegistra->click();
    ASSERT_EQ(dialoghi.Mostrati().size(), 1u);
    EXPECT_EQ(dialoghi.Mostrati()[0].testo, QStringLiteral("Inserire il riferimento del questionario"));
    EXPECT_EQ(dialoghi.Mostrati()[0].titolo, QStringLiteral("Controllo valori"));
    EXPECT_EQ(dialoghi.Mostrati()[0].flags, ui::vbOKOnly | ui::vbExclamation);

    f->txtMansione->LetText(QStringLiteral("Reparto"));
    // The reference is now valid, so the unanswered question is what stops this save.
    NessunaRisposta(*f, 12);
    dialoghi.Rispondi(ui::vbOK);
    f->cmdRegistra->click();
    ASSERT_EQ(dialoghi.Mostrati().size(), 2u);
    EXPECT_EQ(dialoghi.Mostrati()[1].testo, QStringLiteral("Ci sono domande a cui non è stata data una risposta "));
    EXPECT_EQ(dialoghi.Mostrati()[1].titolo, QStringLiteral("Controllo valori"));
    EXPECT_EQ(dialoghi.Mostrati()[1].flags, ui::vbOKOnly | ui::vbInformation);

    EXPECT_TRUE(f->isVisible());
    // Neither of the two attempts has written a questionnaire or touched the group.
    EXPECT_EQ(Conta(QStringLiteral("Questionari")), 0);
    EXPECT_EQ(Gruppo()->GrupTotQuest, 0);

    // Leaving saves nothing and asks nothing.
    f->cmdUscita->click();
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(f->result(), QDialog::Rejected);
    EXPECT_EQ(Conta(QStringLiteral("Questionari")), 0);
}

TEST_F(QuestionarioTest, SalvataggioFallitoNonLasciaNullaELaFinestraResta)
{
    // The questionnaire goes in, the group's recount fails: neither is kept.
    Rifiuta(QStringLiteral("Gruppi_Stress"), QStringLiteral("UPDATE"));
    auto f = Apri(0);
    f->txtMansione->LetText(QStringLiteral("Cantiere"));
    Rispondi(*f, {3, 9});
    dialoghi.Rispondi(ui::vbOK);
    f->cmdRegistra->click();
    EXPECT_EQ(dialoghi.Mostrati().size(), 1u);
    EXPECT_TRUE(f->isVisible());
    // The insert had gone through before the recount failed, so an empty table shows that both
    // belong to one transaction and were rolled back together.
    EXPECT_EQ(Conta(QStringLiteral("Questionari")), 0);
    EXPECT_EQ(Gruppo()->GrupTotQuest, 0);
    // No transaction may stay open, or the next save would run inside it.
    EXPECT_EQ(ConnessioneDati->LivelloTransazione(), 0);
    EXPECT_TRUE(f->optNo[3]->isChecked());
    EXPECT_EQ(f->txtMansione->text(), QStringLiteral("Cantiere"));

    // Once the database takes it, the same answers are saved once.
    sqlite3_exec(ConnessioneDati->Handle(), "DROP TRIGGER Rifiuta_Gruppi_Stress_UPDATE", nullptr, nullptr, nullptr);
    // No answer is queued this time, because a save that succeeds shows no message.
    f->cmdRegistra->click();
    EXPECT_FALSE(f->isVisible());
    // The undone insert has left its key free, so the row gets 1. Questions 3 and 9 are not among
    // the columns listed; they show in the totals, 2 and 17.
    EXPECT_EQ(Righe(), QStringList{QStringLiteral("1|1|%1|Cantiere||2|17|True|True|True").arg(gruppo_)});
    EXPECT_EQ(Gruppo()->GrupTotQuest, 1);
}

TEST_F(QuestionarioTest, AggiornamentoFallitoLasciaLaRigaComEra)
{
    {
        auto f = Apri(0);
        f->txtMansione->LetText(QStringLiteral("Ufficio"));
        f->cmdRegistra->click();
    }
    const QStringList prima = Righe();
    // A marker that a recount would replace: its survival shows that no new summary was kept.
    ConnessioneDati->Execute(QStringLiteral("UPDATE Gruppi_Stress SET GrupLivelloStress = 'come era'"));
    Rifiuta(QStringLiteral("Questionari"), QStringLiteral("UPDATE"));
    auto f = Apri(1);
    // Fourteen "No" would put the group in the top band, so a change that slipped through would be
    // plain both in the row and in the level.
    Rispondi(*f, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14});
    dialoghi.Rispondi(ui::vbOK);
    f->cmdRegistra->click();
    EXPECT_EQ(dialoghi.Mostrati().size(), 1u);
    EXPECT_TRUE(f->isVisible());
    // The fields and totals listed by Righe are the ones stored before the failed update.
    EXPECT_EQ(Righe(), prima);
    EXPECT_EQ(Gruppo()->GrupLivelloStress, QStringLiteral("come era"));
    EXPECT_EQ(ConnessioneDati->LivelloTransazione(), 0);
}

} // namespace
