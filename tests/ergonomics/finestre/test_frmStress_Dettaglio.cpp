// The stress window's environments and workers tabs: the shared detail
// buttons, their states, and the deletes with what depends on each row.
#include "company/dati/EliminaAzienda.h"
#include "company/dati/cLavoratori.h"
#include "forms/TestoMessaggio.h"
#include "tests/ergonomics/finestre/stress_fixture.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

using namespace tavro::test;
namespace ui = platform::ui;

namespace {

// Supplies the rows that the detail tabs work on, written with SQL so that the deletes can be
// checked against known dependants. The tests follow the state of the detail through
// StatoDettaglio: 0 at rest, 1 new row, 2 opened row.
class StressDettaglio : public FinestraStress {
protected:
    // Environment 1 with worker 1 (and his links), environment 2 without
    // workers but with a risk factor and a measure text.
    void Ambienti()
    {
        // Both workers of the loop below go to environment 1 and get one row in each link table,
        // 10 link rows in all. The window does not see rows written this way until it reads them,
        // so call this before moving to the tab that shows them.
        Sql(QStringLiteral("INSERT INTO Ambienti (AmbiId, AmbiDittaCod, AmbiDes) VALUES (1, 5, 'Officina')"));
        Sql(QStringLiteral("INSERT INTO Ambienti (AmbiId, AmbiDittaCod, AmbiDes) VALUES (2, 5, 'Ufficio')"));
        Sql(QStringLiteral("INSERT INTO Fattori_Rischio (FariDittaCod, FariAmbiId) VALUES (5, 2)"));
        Sql(QStringLiteral("INSERT INTO MisurePrevenzione (MiprDittaCod, MiprAmbiId) VALUES (5, 2)"));
        for (int l : {1, 2}) {
            Sql(QStringLiteral("INSERT INTO Lavoratori_Tavro (LavoId, LavoDittaCod, LavoAmbiId, LavoRaso) "
                               "VALUES (%1, 5, 1, 'Lavoratore %1')")
                    .arg(l));
            for (const char* t : Legami) {
                const QString tabella = QString::fromLatin1(t);
                // Each link table has its own column prefix; the last branch is
                // Lavoratori_Postazioni_VDT, the one name not tested for.
                const QString pre = tabella == QLatin1String("Lavoratori_Rumori")       ? QStringLiteral("Sola")
                                    : tabella == QLatin1String("Lavoratori_Vibrazioni") ? QStringLiteral("Lavi")
                                    : tabella == QLatin1String("Lavoratori_Sostanze")   ? QStringLiteral("Laso")
                                    : tabella == QLatin1String("Lavoratori_MMC")        ? QStringLiteral("Lamm")
                                                                                        : QStringLiteral("Lapv");
                Sql(QStringLiteral("INSERT INTO %1 (%2DittaCod, %2LavoId) VALUES (5, %3)").arg(tabella, pre).arg(l));
            }
        }
    }
    // The sum over the five tables: 5 means that all the links Ambienti created are there, 0 that
    // none is left, and a value between them a partial delete.
    long Legati(int lavoratore)
    {
        long n = 0;
        n += Conta(QStringLiteral("Lavoratori_Rumori WHERE SolaLavoId = %1").arg(lavoratore));
        n += Conta(QStringLiteral("Lavoratori_Vibrazioni WHERE LaviLavoId = %1").arg(lavoratore));
        n += Conta(QStringLiteral("Lavoratori_Sostanze WHERE LasoLavoId = %1").arg(lavoratore));
        n += Conta(QStringLiteral("Lavoratori_MMC WHERE LammLavoId = %1").arg(lavoratore));
        n += Conta(QStringLiteral("Lavoratori_Postazioni_VDT WHERE LapvLavoId = %1").arg(lavoratore));
        return n;
    }
    // A table added here also needs its prefix in Ambienti and its count in Legati, otherwise it
    // would get the prefix of the last branch and be missing from the sum.
    static constexpr const char* Legami[] = {"Lavoratori_Rumori", "Lavoratori_Vibrazioni", "Lavoratori_Sostanze",
                                             "Lavoratori_MMC", "Lavoratori_Postazioni_VDT"};
};

TEST_F(StressDettaglio, AmbienteNuovoModificatoEObbligatorio)
{
    Leggi(5);
    Scheda(frmStress::SchedaAmbienti);
    // With no environments there is nothing to choose, so the list is locked.
    EXPECT_FALSE(f->Ambienti->GridAmbi->isEnabled());
    f->cmdNuovoDett->click();
    EXPECT_EQ(frmStressTest::StatoDettaglio(*f), 1);
    EXPECT_TRUE(f->Ambienti->FraAmbi->isEnabled());
    // While a row is being edited the other tabs are closed, so the detail cannot be left half
    // done.
    EXPECT_EQ(Selezionabili(), QList<int>{frmStress::SchedaAmbienti});
    EXPECT_FALSE(f->cmdGeneraDoc->isEnabled());

    // The description is mandatory.
    dialoghi.Rispondi(ui::vbOK);
    f->cmdSalvaDett->click();
    EXPECT_EQ(dialoghi.Mostrati().back().testo, ModSicurCant::TestoMessaggio(100));
    EXPECT_EQ(dialoghi.Mostrati().back().titolo, ModSicurCant::TestoMessaggio(101));
    // The refusal comes before anything is written.
    EXPECT_EQ(Conta(QStringLiteral("Ambienti")), 0);

    f->Ambienti->txtAmbiDes->LetText(QStringLiteral("Magazzino"));
    f->Ambienti->txtAmbiAtt->LetText(QStringLiteral("Stoccaggio"));
    f->cmdSalvaDett->click();
    EXPECT_EQ(Conta(QStringLiteral("Ambienti WHERE AmbiDittaCod = 5 AND AmbiDes = 'Magazzino' AND "
                                   "AmbiAtt = 'Stoccaggio'")),
              1);
    EXPECT_EQ(frmStressTest::StatoDettaglio(*f), 0);
    EXPECT_FALSE(f->Ambienti->FraAmbi->isEnabled());
    ASSERT_EQ(Righe(f->Ambienti->GridAmbi), 1);
    EXPECT_EQ(Selezionabili().size(), frmStress::NumeroSchede);

    // The double-click handler works on the current row, so the row has to be chosen first.
    Riga(f->Ambienti->GridAmbi, 0);
    f->Ambienti->GridAmbi_DblClick();
    EXPECT_EQ(frmStressTest::StatoDettaglio(*f), 2);
    EXPECT_EQ(f->Ambienti->txtAmbiDes->text(), QStringLiteral("Magazzino"));
    f->Ambienti->txtAmbiDes->LetText(QStringLiteral("Deposito"));
    f->cmdSalvaDett->click();
    // The activity was not retyped: it must have been loaded when the row was opened, or this save
    // would have emptied it.
    EXPECT_EQ(Conta(QStringLiteral("Ambienti WHERE AmbiDes = 'Deposito' AND AmbiAtt = 'Stoccaggio'")), 1);
    EXPECT_EQ(Conta(QStringLiteral("Ambienti")), 1);
}

TEST_F(StressDettaglio, UnAmbienteConLavoratoriNonSiEliminaQuelloSenzaPortaViaFattoriEMisure)
{
    Leggi(5);
    // Written after the company is open and before the tab is chosen, which is when the list picks
    // up the rows.
    Ambienti();
    Scheda(frmStress::SchedaAmbienti);
    ASSERT_EQ(Righe(f->Ambienti->GridAmbi), 2);
    Riga(f->Ambienti->GridAmbi, 0);
    f->Ambienti->GridAmbi_DblClick();
    // A single OK is queued: with workers present the delete is refused at once, without asking
    // for confirmation.
    dialoghi.Rispondi(ui::vbOK);
    f->cmdEliminaDett->click();
    EXPECT_EQ(Testi().last(), ModAziende::TestoAmbienteConLavoratori());
    EXPECT_EQ(Conta(QStringLiteral("Ambienti WHERE AmbiId = 1")), 1);
    // Leaves the opened row, so that the second environment can be chosen.
    f->cmdAnnullaDett->click();

    Riga(f->Ambienti->GridAmbi, 1);
    f->Ambienti->GridAmbi_DblClick();
    dialoghi.Rispondi(ui::vbYes);
    f->cmdEliminaDett->click();
    EXPECT_EQ(Testi().last(), QStringLiteral("Confermi la cancellazione dell'ambiente selezionato?"));
    EXPECT_EQ(Conta(QStringLiteral("Ambienti WHERE AmbiId = 2")), 0);
    // The environment takes its dependants along: the one risk factor and the one measure text
    // both belonged to environment 2.
    EXPECT_EQ(Conta(QStringLiteral("Fattori_Rischio WHERE FariDittaCod = 5")), 0);
    EXPECT_EQ(Conta(QStringLiteral("MisurePrevenzione")), 0);
    EXPECT_EQ(Righe(f->Ambienti->GridAmbi), 1);
    EXPECT_EQ(frmStressTest::StatoDettaglio(*f), 0);
}

TEST_F(StressDettaglio, LavoratoriDellAmbienteScelto)
{
    Leggi(5);
    // No environment: the workers tab refuses and the tab stays.
    Scheda(frmStress::SchedaAmbienti);
    dialoghi.Rispondi(ui::vbOK);
    Scheda(frmStress::SchedaLavoratori);
    EXPECT_EQ(Testi().last(), ModSicurCant::TestoMessaggio(117));
    // The refused change must put the tab back where it was, not leave an empty workers tab in
    // front.
    EXPECT_EQ(f->SSTab->currentIndex(), frmStress::SchedaAmbienti);

    Ambienti();
    Scheda(frmStress::SchedaLavoratori);
    // Nothing was chosen in the list, so the first environment is taken, with its two workers.
    EXPECT_EQ(f->Lavoratori->lblAmbi->text(), QStringLiteral("Officina"));
    EXPECT_EQ(Righe(f->Lavoratori->GridLavo), 2);
    EXPECT_EQ(f->Lavoratori->lblTotaleLav->text(), QStringLiteral("2"));

    // A new worker goes to the environment chosen in the list.
    Riga(f->Ambienti->GridAmbi, 1);
    // The workers follow the chosen environment, and the second one has none.
    EXPECT_EQ(Righe(f->Lavoratori->GridLavo), 0);
    f->cmdNuovoDett->click();
    // The new worker is saved to the environment chosen in this list, so the choice is frozen
    // while he is being entered.
    EXPECT_FALSE(f->Ambienti->GridAmbi->isEnabled());
    f->Lavoratori->txtNomi->LetText(QStringLiteral("Verdi Anna"));
    f->Lavoratori->chkPrimoSoccorso->setChecked(true);
    f->cmdSalvaDett->click();
    // The environment comes from the list and not from the form, and a ticked box is stored as -1.
    EXPECT_EQ(Conta(QStringLiteral("Lavoratori_Tavro WHERE LavoRaso = 'Verdi Anna' AND LavoAmbiId = 2 AND "
                                   "LavoDittaCod = 5 AND LavoPrimoSoccorso = -1")),
              1);
    EXPECT_EQ(f->Lavoratori->lblTotaleLav->text(), QStringLiteral("1"));

    // All the company's workers; then nothing can be added or opened.
    f->Lavoratori->chkTuttiLavo->click();
    // Two workers of the first environment and the one just added to the second.
    EXPECT_EQ(f->Lavoratori->lblTotaleLav->text(), QStringLiteral("3"));
    EXPECT_FALSE(f->Ambienti->GridAmbi->isEnabled());
    // With everybody listed there is no single environment to add to, so the shared buttons are
    // locked and the double click below opens nothing.
    EXPECT_FALSE(f->fraTastiDett->isEnabled());
    Riga(f->Lavoratori->GridLavo, 0);
    f->Lavoratori->GridLavo_DblClick();
    EXPECT_EQ(frmStressTest::StatoDettaglio(*f), 0);
}

TEST_F(StressDettaglio, EliminareUnLavoratorePortaViaISuoiLegami)
{
    Leggi(5);
    Ambienti();
    Scheda(frmStress::SchedaLavoratori);
    // Moving to the second row first makes the return to the first a real change of row, which
    // then has to show that worker's data.
    Riga(f->Lavoratori->GridLavo, 1);
    Riga(f->Lavoratori->GridLavo, 0);
    EXPECT_EQ(f->Lavoratori->txtNomi->text(), QStringLiteral("Lavoratore 1"));
    f->Lavoratori->GridLavo_DblClick();
    EXPECT_EQ(frmStressTest::StatoDettaglio(*f), 2);
    // Must hold before the deletes, otherwise the later zero would prove nothing.
    ASSERT_EQ(Legati(1), 5);

    dialoghi.Rispondi(ui::vbNo);
    f->cmdEliminaDett->click();
    EXPECT_EQ(Testi().last(), QStringLiteral("Confermi la cancellazione del lavoratore selezionato?"));
    EXPECT_EQ(Legati(1), 5);

    // A failing link delete keeps the worker and every link.
    Rifiuta(QStringLiteral("Lavoratori_MMC"), QStringLiteral("DELETE"));
    // Yes to the question, then OK to the error message.
    dialoghi.Rispondi(ui::vbYes);
    dialoghi.Rispondi(ui::vbOK);
    f->cmdEliminaDett->click();
    EXPECT_EQ(dialoghi.Mostrati().back().titolo, QStringLiteral("Eliminazione lavoratore"));
    EXPECT_EQ(Conta(QStringLiteral("Lavoratori_Tavro WHERE LavoId = 1")), 1);
    EXPECT_EQ(Legati(1), 5);

    Sql(QStringLiteral("DROP TRIGGER Rifiuta_Lavoratori_MMC_DELETE"));
    dialoghi.Rispondi(ui::vbYes);
    // The row is still open after the failure, so the same command can be repeated without
    // choosing the worker again.
    f->cmdEliminaDett->click();
    EXPECT_EQ(Conta(QStringLiteral("Lavoratori_Tavro WHERE LavoId = 1")), 0);
    EXPECT_EQ(Legati(1), 0);
    // The links of the other worker in the same environment are not touched.
    EXPECT_EQ(Legati(2), 5);
    EXPECT_EQ(Righe(f->Lavoratori->GridLavo), 1);
    EXPECT_EQ(frmStressTest::StatoDettaglio(*f), 0);
}

} // namespace
