// The detail tabs of the company window (environments, machinery, workers):
// the commands with the database checked, the fire-risk level, the
// evaluation launcher and the deletion cascades.
#include "company/dati/cLavoratori.h"
#include "core/Globali.h"
#include "core/RegistroFinestre.h"
#include "ergonomics/dati/AggiornaLavoratoriChimico.h"
#include "exposure/dati/AggiornaLavoratori.h"
#include "exposure/dati/ModTAVRO_Esposizione.h"
#include "forms/TestoMessaggio.h"
#include "platform/regional/regional.h"
#include "tests/company/finestre/finestre_finte.h"
#include "tests/company/finestre/frmaziende_fixture.h"
#include "tests/support/clic.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using namespace tavro::test;
namespace ui = platform::ui;

namespace {

// The company code shared by the helpers and the window. Several tests also write it as a plain 5
// inside their SQL text ("AmbiDittaCod = 5", "VALUES (5, %1, 7)"), so a change here has to be made
// there too.
constexpr int Ditta = 5;

// Fixture for the detail tabs. A test puts rows in with the SQL helpers, opens the window on the
// company with Carica, drives the controls, then reads the tables back with Valore and Conta.
// Ambiente and Lavoratore need only the connection, so they can run before Carica; the window then
// finds those rows when the company is selected.
class Dettaglio : public FinestraAziende {
protected:
    // Undoes what this class added before the base teardown runs: first the statement hook on the
    // connection, skipped when there is no connection, then the window names that Sostituto
    // registered. The callbacks behind those names hold references to locals of a test that has
    // ended, so they must not outlive it.
    void TearDown() override
    {
        if (ConnessioneDati) ConnessioneDati->PrimaDiOgniIstruzione(nullptr);
        for (const QString& n : registrate_) RegistroFinestre::Rimuovi(n);
        FinestraAziende::TearDown();
    }
    // Opens the window for one module, creates the company and selects it by its code. It has to
    // stay a void function, because ASSERT_TRUE returns from the function it stands in.
    void Carica(int modulo)
    {
        Apri(modulo);
        NuovaAzienda(Ditta, QStringLiteral("Ditta prova"));
        ASSERT_TRUE(Codice(QString::number(Ditta)));
    }
    // First column of the first row. The text returned for an empty result keeps "no row" apart
    // from an empty or null value. As a number that text converts to 0, so a check against 0 is
    // worth something only once the row is known to exist.
    QVariant Valore(const QString& sql)
    {
        auto rs = ConnessioneDati->Execute(sql);
        return rs.Eof() ? QVariant(QStringLiteral("<nessuna riga>")) : rs.Fields(0);
    }
    // The id is asked of the same connection straight after the insert; another insert between the
    // two lines would change the answer.
    qint64 Inserisci(const QString& sql)
    {
        Sql(sql);
        return ConnessioneDati->UltimoId();
    }
    qint64 Ambiente(const QString& des)
    {
        return Inserisci(QStringLiteral("INSERT INTO Ambienti (AmbiDittaCod, AmbiDes) VALUES (%1, '%2')")
                             .arg(Ditta)
                             .arg(des));
    }
    // Inserts a worker without the form, with fixed non-zero measures (99, 9, 9). The quotes are
    // part of the statement, so the default null valRumore is stored as empty text and not as
    // NULL. The last arg call takes both strings at once, so a "%4" inside nome would not be taken
    // for a placeholder.
    qint64 Lavoratore(const QString& nome, qint64 ambiente, const QString& valRumore = QString())
    {
        return Inserisci(QStringLiteral("INSERT INTO Lavoratori_Tavro (LavoDittaCod, LavoAmbiId, LavoRaso, "
                                        "LavoValRumore, LavoLexw, LavoA8MB, LavoA8CI) VALUES (%1, %2, '%3', '%4', "
                                        "99, 9, 9)")
                             .arg(Ditta)
                             .arg(ambiente)
                             .arg(nome, valRumore));
    }
    // A click on a row, away from the current cell (a row or column change).
    void Riga(QTableView* g, int r)
    {
        // Setting the index that is already current emits no change, so the column alternates.
        // With the current cell at (0, 1), Riga(g, 0) goes to (0, 0); from (0, 0) it goes to (0,
        // 1). With no current cell the row is -1 and column 1 is used.
        const int c = g->currentIndex().row() == r && g->currentIndex().column() == 1 ? 0 : 1;
        g->setCurrentIndex(g->model()->index(r, c));
    }
    // A window under the name for the test only; `chiusura` runs as it shows.
    void Sostituto(const QString& nome, std::function<void(QWidget*)> chiusura)
    {
        // Noted before the registration so that TearDown removes the name. A name registered
        // several times, as in the loop over the modules, is listed and removed as many times.
        registrate_ << nome;
        RegistroFinestre::Registra(
            nome, [] { return new FinestraFinta; },
            [chiusura](QWidget* w) {
                // The callback takes the place of the user's work in the window. The widget is
                // deleted right after it, so a test must copy the properties it wants to check
                // inside the callback and keep no pointer to w.
                chiusura(w);
                delete w;
            });
    }

    QStringList registrate_;
};

// ------------------------------------------------------------ fire level

TEST_F(Dettaglio, LivelloRischioIncendioDalleTreScelte)
{
    Carica(8);
    struct Caso {
        // The expected texts fit a level drawn from the sum of the scores: 3 gives Basso, 5 and 7
        // give Medio, 8 and 9 give Elevato, and below 3 the label is left alone. The case {3, 0,
        // 0} shows that a single choice can be enough, while {1, 0, 0} is not.
        int infiamma, sviluppo, propagazione; // scores, 0 = no choice
        const char* atteso;
    };
    const Caso casi[] = {
        {1, 1, 1, "Basso"},
        {1, 1, 3, "Medio"},
        {3, 3, 2, "Elevato"},
        {3, 3, 3, "Elevato"},
        {3, 0, 0, "Basso"},
        {1, 0, 0, "prima"},
        {2, 2, 3, "Medio"},
        {0, 0, 0, "prima"},
    };
    for (const Caso& c : casi) {
        // Back to no choice before each case, since choosing the index already shown emits no
        // change: the first two cases both start with 1, 1. The label gets "prima" after the
        // clearing and before the choices, so finding "prima" at the end means that no choice
        // wrote a level.
        f->Ambienti->cboInfiamma->setCurrentIndex(-1);
        f->Ambienti->cboSvilInc->setCurrentIndex(-1);
        f->Ambienti->cboPropInc->setCurrentIndex(-1);
        f->Ambienti->lblLivelloRischioInc->setText(QStringLiteral("prima"));
        // Score to index: 3 becomes index 2, and 0 becomes -1, which is no choice.
        f->Ambienti->cboInfiamma->setCurrentIndex(c.infiamma - 1);
        f->Ambienti->cboSvilInc->setCurrentIndex(c.sviluppo - 1);
        f->Ambienti->cboPropInc->setCurrentIndex(c.propagazione - 1);
        EXPECT_EQ(f->Ambienti->lblLivelloRischioInc->text(), QString::fromLatin1(c.atteso))
            << c.infiamma << c.sviluppo << c.propagazione;
    }
}

// With module 8 an environment without a fire level is refused: message 100, no row written and
// the form still in editing. The same form is then completed and saved, which shows that the
// refusal lost nothing.
TEST_F(Dettaglio, Modulo8RifiutaUnAmbienteSenzaLivello)
{
    Carica(8);
    Scheda(3);
    ASSERT_TRUE(ClicAlPosto(f->cmdNuovoDett));
    f->Ambienti->txtAmbiDes->LetText(QStringLiteral("Magazzino"));
    // The answer is queued before the click because the message opens, and must be answered, while
    // the click is still being handled.
    dialoghi.Rispondi(ui::vbOK);
    ASSERT_TRUE(ClicAlPosto(f->cmdSalvaDett));
    EXPECT_EQ(dialoghi.Mostrati().back().testo, ModSicurCant::TestoMessaggio(100));
    EXPECT_EQ(Conta(QStringLiteral("Ambienti")), 0);
    EXPECT_TRUE(f->cmdSalvaDett->isEnabled()); // still editing

    // Indexes 0, 0, 2 are scores 1, 1, 3, the Medio case of the table in the test above. The
    // column for the third choice keeps the whole text of the entry, not just its number.
    f->Ambienti->cboInfiamma->setCurrentIndex(0);
    f->Ambienti->cboSvilInc->setCurrentIndex(0);
    f->Ambienti->cboPropInc->setCurrentIndex(2);
    ASSERT_TRUE(ClicAlPosto(f->cmdSalvaDett));
    EXPECT_EQ(Valore(QStringLiteral("SELECT AmbiLivRisInc FROM Ambienti")).toString(), QStringLiteral("Medio"));
    EXPECT_EQ(Valore(QStringLiteral("SELECT AmbiPropInc FROM Ambienti")).toString(), QStringLiteral("3 - Notevole"));
}

// ------------------------------------------------------------ environments

TEST_F(Dettaglio, AmbienteCreatoDuplicatoEdEliminatoConCiòCheNeDipende)
{
    Carica(1);
    Scheda(3);
    ASSERT_TRUE(ClicAlPosto(f->cmdNuovoDett));
    f->Ambienti->txtAmbiDes->LetText(QStringLiteral("Officina"));
    f->Ambienti->txtAmbiAtt->LetText(QStringLiteral("Saldatura"));
    // Two boxes out of eleven are ticked, 0 and 7. They decide the stored flags checked below and,
    // once the row is shown again, which risk buttons appear.
    f->Ambienti->chkRischio[0]->setChecked(true);
    f->Ambienti->chkRischio[7]->setChecked(true);
    ASSERT_TRUE(ClicAlPosto(f->cmdSalvaDett));
    ASSERT_EQ(Conta(QStringLiteral("Ambienti WHERE AmbiDes = 'Officina' AND AmbiDittaCod = 5")), 1);
    // Compared with "not 0" so that the test does not depend on which number the database uses for
    // true. The AmbiMacchine check next to it proves that an unticked box stays 0; the count above
    // has already made sure that the row exists.
    EXPECT_NE(Valore(QStringLiteral("SELECT AmbiAgenCanc FROM Ambienti")).toInt(), 0);
    EXPECT_EQ(Valore(QStringLiteral("SELECT AmbiMacchine FROM Ambienti")).toInt(), 0);
    EXPECT_TRUE(f->Ambienti->txtAmbiDes->text().isEmpty());

    const qint64 id = Valore(QStringLiteral("SELECT AmbiId FROM Ambienti")).toLongLong();
    // Two dependent rows, written directly, for the steps below: the duplicate must copy the risk
    // factor, and the deletion must remove both rows of this environment.
    Sql(QStringLiteral("INSERT INTO Fattori_Rischio (FariDittaCod, FariAmbiId, FariTipo) VALUES (5, %1, 7)").arg(id));
    Sql(QStringLiteral("INSERT INTO MisurePrevenzione (MiprDittaCod, MiprAmbiId, MiprModulo) VALUES (5, %1, 8)")
            .arg(id));
    // A row change shows the environment: exactly the buttons of its flags.
    Riga(f->Ambienti->GridAmbi, 0);
    EXPECT_EQ(f->Ambienti->txtAmbiDes->text(), QStringLiteral("Officina"));
    // isHidden tells whether the button itself was hidden. isVisible would also be false when a
    // parent is not on screen, and would say nothing about the flags.
    for (int i = 0; i < 11; ++i) EXPECT_EQ(!f->Ambienti->cmdRischio[size_t(i)]->isHidden(), i == 0 || i == 7) << i;

    ASSERT_TRUE(f->cmdDuplicaDett->isEnabled());
    ASSERT_TRUE(ClicAlPosto(f->cmdDuplicaDett));
    EXPECT_EQ(Conta(QStringLiteral("Ambienti WHERE AmbiDes = 'Copia di Officina'")), 1);
    EXPECT_EQ(Conta(QStringLiteral("Fattori_Rischio WHERE FariDittaCod = 5")), 2);
    EXPECT_EQ(f->Ambienti->GridAmbi->model()->rowCount(), 2);

    // With a worker it stays, and says why.
    const qint64 lavoratore = Lavoratore(QStringLiteral("Rossi"), id);
    dialoghi.Rispondi(ui::vbOK);
    Riga(f->Ambienti->GridAmbi, 0);
    // The double click opens the row for editing, and the delete command is used from there. Row 0
    // is still the original after the duplication, as the checks on its id at the end confirm. The
    // refused deletion leaves the row open, so the second click on delete needs no new selection.
    f->Ambienti->GridAmbi_DblClick();
    ASSERT_TRUE(ClicAlPosto(f->cmdEliminaDett));
    EXPECT_TRUE(dialoghi.Mostrati().back().testo.contains(QStringLiteral("lavoratori")));
    EXPECT_EQ(Conta(QStringLiteral("Ambienti")), 2);

    // Removed behind the window's back: the second attempt has to look in the database again for
    // workers, not rely on what the first one found.
    Sql(QStringLiteral("DELETE FROM Lavoratori_Tavro WHERE LavoId = %1").arg(lavoratore));
    dialoghi.Rispondi(ui::vbYes);
    ASSERT_TRUE(ClicAlPosto(f->cmdEliminaDett));
    EXPECT_EQ(Conta(QStringLiteral("Ambienti WHERE AmbiId = %1").arg(id)), 0);
    EXPECT_EQ(Conta(QStringLiteral("Fattori_Rischio WHERE FariAmbiId = %1").arg(id)), 0);
    EXPECT_EQ(Conta(QStringLiteral("MisurePrevenzione")), 0);
    EXPECT_EQ(Conta(QStringLiteral("Fattori_Rischio WHERE FariDittaCod = 5")), 1); // the copy's
}

// A risk button on an environment not yet saved has to store it first, because the window it opens
// is given the environment's id. The id also goes into txtAmbiId, and from then on a click or a
// save updates that row and does not insert another.
TEST_F(Dettaglio, PulsanteRischioSalvaPrimaLAmbienteEApreIFattori)
{
    Carica(1);
    Scheda(3);
    ASSERT_TRUE(ClicAlPosto(f->cmdNuovoDett));
    f->Ambienti->txtAmbiDes->LetText(QStringLiteral("Ufficio"));
    f->Ambienti->chkRischio[4]->setChecked(true);
    QVariantList ricevuti;
    // The values are appended, so the comparison with the four expected ones has to stand before
    // the second click, which adds four more.
    Sostituto(QStringLiteral("frmFattoriRischio"), [&](QWidget* w) {
        ricevuti << w->property("TipoChiamata") << w->property("DittaCod") << w->property("AmbiId")
                 << w->property("tipoRischio");
    });
    f->Ambienti->cmdRischio[4]->click();
    ASSERT_EQ(Conta(QStringLiteral("Ambienti")), 1);
    const qint64 id = Valore(QStringLiteral("SELECT AmbiId FROM Ambienti")).toLongLong();
    EXPECT_EQ(f->Ambienti->txtAmbiId->text(), QString::number(id));
    // The last value, 4, is the index of the button clicked.
    EXPECT_EQ(ricevuti, (QVariantList{QStringLiteral("G"), Ditta, id, 4}));
    // A second click and the save update the same row.
    f->Ambienti->txtAmbiDes->LetText(QStringLiteral("Ufficio tecnico"));
    f->Ambienti->cmdRischio[4]->click();
    ASSERT_TRUE(ClicAlPosto(f->cmdSalvaDett));
    EXPECT_EQ(Conta(QStringLiteral("Ambienti")), 1);
    EXPECT_EQ(Valore(QStringLiteral("SELECT AmbiDes FROM Ambienti")).toString(), QStringLiteral("Ufficio tecnico"));
}

// ---------------------------------------------------------------- machinery

TEST_F(Dettaglio, MacchinarioConMarcaturaEVerifiche)
{
    Carica(1);
    Scheda(6);
    ASSERT_TRUE(ClicAlPosto(f->cmdNuovoDett));
    // The apostrophe is deliberate test data: the name must get through the save and the
    // duplication, and it is doubled in the SQL text that looks for the copy.
    f->Macchinari->txtAttrDes->LetText(QStringLiteral("Gru dell'officina"));
    f->Macchinari->cboMarchioCE->setCurrentIndex(2);
    f->Macchinari->cboVerifichePer->setCurrentIndex(0);
    ASSERT_TRUE(ClicAlPosto(f->cmdSalvaDett));
    // Both columns are read in one go. The choice at index 2 is stored as the letter C and the one
    // at index 0 as S, hence "C/S"; the grid turns the C back into its description.
    EXPECT_EQ(Valore(QStringLiteral("SELECT AttrMarchioCE & '/' & AttrVerifichePer FROM Attrezzature_Macchinari"))
                  .toString(),
              QStringLiteral("C/S"));
    ASSERT_EQ(f->Macchinari->GridAttr->model()->rowCount(), 1);
    EXPECT_EQ(f->Macchinari->GridAttr->model()->index(0, 2).data().toString(), QStringLiteral("Conforme R.E.S."));

    // Backspace clears a choice; the save stores the empty letter.
    f->Macchinari->GridAttr_DblClick();
    EXPECT_EQ(f->Macchinari->cboMarchioCE->currentIndex(), 2);
    QTest::keyClick(f->Macchinari->cboMarchioCE, Qt::Key_Backspace);
    EXPECT_EQ(f->Macchinari->cboMarchioCE->currentIndex(), -1);
    ASSERT_TRUE(ClicAlPosto(f->cmdSalvaDett));
    // QString() compares equal to any empty string, so this accepts an empty text as well as NULL,
    // but not the text Valore returns when there is no row.
    EXPECT_EQ(Valore(QStringLiteral("SELECT AttrMarchioCE FROM Attrezzature_Macchinari")).toString(), QString());
    EXPECT_EQ(f->Macchinari->GridAttr->model()->index(0, 2).data().toString(), QString());

    Riga(f->Macchinari->GridAttr, 0);
    ASSERT_TRUE(ClicAlPosto(f->cmdDuplicaDett));
    EXPECT_EQ(Conta(QStringLiteral("Attrezzature_Macchinari WHERE AttrDes = 'Copia di Gru dell''officina' "
                                   "AND AttrVerifichePer = 'S'")),
              1);
    // An unknown stored letter shows no choice.
    Sql(QStringLiteral("UPDATE Attrezzature_Macchinari SET AttrMarchioCE = 'X'"));
    Scheda(0); // back on the tab, the grid is loaded again
    Scheda(6);
    // By way of row 1, so that going to row 0 is a real change of row and the detail is filled
    // again from the reloaded grid. The update above has no WHERE, so both rows carry the X.
    Riga(f->Macchinari->GridAttr, 1);
    Riga(f->Macchinari->GridAttr, 0);
    EXPECT_EQ(f->Macchinari->cboMarchioCE->currentIndex(), -1);
    dialoghi.Rispondi(ui::vbYes);
    f->Macchinari->GridAttr_DblClick();
    ASSERT_TRUE(ClicAlPosto(f->cmdEliminaDett));
    EXPECT_EQ(Conta(QStringLiteral("Attrezzature_Macchinari")), 1);
}

// ------------------------------------------------------------------ workers

TEST_F(Dettaglio, LavoratoreCreatoDuplicatoConCollegamentiEdEliminato)
{
    // Inserted before the window opens, so it is already the current environment when the workers
    // tab is shown. The new worker takes his LavoAmbiId from it, which is why txtAmbiId is
    // asserted before anything is created.
    const qint64 ambiente = Ambiente(QStringLiteral("Reparto"));
    Carica(1);
    Scheda(9);
    ASSERT_EQ(f->Ambienti->txtAmbiId->text(), QString::number(ambiente));
    ASSERT_TRUE(ClicAlPosto(f->cmdNuovoDett));
    f->Lavoratori->txtNomi->LetText(QStringLiteral("Bianchi"));
    f->Lavoratori->chkPrimoSoccorso->setChecked(true);
    ASSERT_TRUE(ClicAlPosto(f->cmdSalvaDett));
    ASSERT_EQ(Conta(QStringLiteral("Lavoratori_Tavro WHERE LavoAmbiId = %1 AND LavoDittaCod = 5").arg(ambiente)), 1);
    const qint64 id = Valore(QStringLiteral("SELECT LavoId FROM Lavoratori_Tavro")).toLongLong();
    // Columns 4 and 5 show two of the worker's flags as Si or No. The one box ticked above gives
    // the Si in column 4.
    EXPECT_EQ(f->Lavoratori->TestoGrigliaLavo(0, 4), QStringLiteral("Si"));
    EXPECT_EQ(f->Lavoratori->TestoGrigliaLavo(0, 5), QStringLiteral("No"));
    EXPECT_EQ(f->Lavoratori->lblTotaleLav->text(), QStringLiteral("1"));

    // Each entry is a table with its columns in the order company, worker, so one INSERT pattern
    // serves all four. Lavoratori_MMC is written apart because it also carries a value to be
    // copied.
    const char* const collegamenti[] = {"Lavoratori_Sostanze (LasoDittaCod, LasoLavoId)",
                                        "Lavoratori_Rumori (SolaDittaCod, SolaLavoId)",
                                        "Lavoratori_Vibrazioni (LaviDittaCod, LaviLavoId)",
                                        "Lavoratori_Postazioni_VDT (LapvDittaCod, LapvLavoId)"};
    for (const char* c : collegamenti)
        Sql(QStringLiteral("INSERT INTO %1 VALUES (5, %2)").arg(QString::fromLatin1(c)).arg(id));
    Sql(QStringLiteral("INSERT INTO Lavoratori_MMC (LammLavoId, LammDittaCod, LammIndiceNiosh) VALUES (%1, 5, 1.25)")
            .arg(id));

    // The copy: "Copia di", his links and his manual-handling row.
    Riga(f->Lavoratori->GridLavo, 0);
    ASSERT_TRUE(ClicAlPosto(f->cmdDuplicaDett));
    const qint64 copia = Valore(QStringLiteral("SELECT LavoId FROM Lavoratori_Tavro WHERE LavoRaso = 'Copia di Bianchi'"))
                             .toLongLong();
    // Also proves that the copy exists: with no such row the text from Valore converts to 0, which
    // is not greater than id.
    ASSERT_GT(copia, id);
    for (const char* t : {"Lavoratori_Sostanze WHERE LasoLavoId = %1", "Lavoratori_Rumori WHERE SolaLavoId = %1",
                          "Lavoratori_Vibrazioni WHERE LaviLavoId = %1", "Lavoratori_Postazioni_VDT WHERE LapvLavoId = %1"})
        EXPECT_EQ(Conta(QString::fromLatin1(t).arg(copia)), 1) << t;
    // 1.25 is exact in binary, so an exact comparison holds after the round trip through the
    // database.
    EXPECT_EQ(Valore(QStringLiteral("SELECT LammIndiceNiosh FROM Lavoratori_MMC WHERE LammLavoId = %1").arg(copia))
                  .toDouble(),
              1.25);
    EXPECT_EQ(f->Lavoratori->GridLavo->model()->rowCount(), 2);
    // The form goes on showing the original after the duplication, not the copy.
    EXPECT_EQ(f->Lavoratori->txtNomi->text(), QStringLiteral("Bianchi"));

    // No to the question keeps everything.
    dialoghi.Rispondi(ui::vbNo);
    Riga(f->Lavoratori->GridLavo, 0);
    f->Lavoratori->GridLavo_DblClick();
    ASSERT_TRUE(ClicAlPosto(f->cmdEliminaDett));
    EXPECT_EQ(dialoghi.Mostrati().back().testo, QStringLiteral("Confermi la cancellazione del lavoratore selezionato?"));
    EXPECT_EQ(Conta(QStringLiteral("Lavoratori_Tavro")), 2);
    EXPECT_EQ(Conta(QStringLiteral("Lavoratori_MMC")), 2);

    // Yes removes the worker, his links and his evaluation, not the copy's.
    dialoghi.Rispondi(ui::vbYes);
    // No new selection is made: the No above left the worker open, so the same command can be
    // given again.
    ASSERT_TRUE(ClicAlPosto(f->cmdEliminaDett));
    EXPECT_EQ(Conta(QStringLiteral("Lavoratori_Tavro WHERE LavoId = %1").arg(id)), 0);
    // Each table held two rows, the original's and the copy's. One left means that the deletion
    // went by worker and not by company, since both belong to company 5.
    for (const char* t : {"Lavoratori_Sostanze", "Lavoratori_Rumori", "Lavoratori_Vibrazioni",
                          "Lavoratori_Postazioni_VDT", "Lavoratori_MMC"})
        EXPECT_EQ(Conta(QString::fromLatin1(t)), 1) << t;
    EXPECT_EQ(f->Lavoratori->GridLavo->model()->rowCount(), 1);
}

// The source worker has no Lavoratori_MMC row, yet his copy gets one. It is found by an id greater
// than the original's and by company code 0, not 5, so a query by company does not return it.
TEST_F(Dettaglio, CopiaDiUnLavoratoreSenzaValutazioneMMCNeHaUnaVuota)
{
    const qint64 ambiente = Ambiente(QStringLiteral("Reparto"));
    const qint64 id = Lavoratore(QStringLiteral("Verdi"), ambiente);
    Carica(6);
    Scheda(9);
    Riga(f->Lavoratori->GridLavo, 0);
    ASSERT_TRUE(ClicAlPosto(f->cmdDuplicaDett));
    EXPECT_EQ(Conta(QStringLiteral("Lavoratori_Tavro")), 2);
    EXPECT_EQ(Conta(QStringLiteral("Lavoratori_MMC WHERE LammLavoId > %1 AND LammDittaCod = 0").arg(id)), 1);
}

TEST_F(Dettaglio, TuttiIDipendentiDisabilitaAmbientiEComandi)
{
    const qint64 a1 = Ambiente(QStringLiteral("A"));
    const qint64 a2 = Ambiente(QStringLiteral("B"));
    Lavoratore(QStringLiteral("Uno"), a1);
    Lavoratore(QStringLiteral("Due"), a2);
    Lavoratore(QStringLiteral("Tre"), a2);
    Carica(1);
    Scheda(9);
    // One worker in environment A, the current one; with the box ticked the total becomes 3, over
    // both environments.
    EXPECT_EQ(f->Lavoratori->lblTotaleLav->text(), QStringLiteral("1"));
    f->Lavoratori->chkTuttiLavo->click();
    EXPECT_EQ(f->Lavoratori->lblTotaleLav->text(), QStringLiteral("3"));
    EXPECT_FALSE(f->Ambienti->GridAmbi->isEnabled());
    EXPECT_FALSE(f->cmdNuovoDett->isEnabled());
    Riga(f->Lavoratori->GridLavo, 2);
    EXPECT_EQ(f->Lavoratori->txtNomi->text(), QStringLiteral("Tre"));
    // With all workers listed a row can be looked at but not edited: the double click leaves the
    // frame disabled.
    f->Lavoratori->GridLavo_DblClick();
    EXPECT_FALSE(f->Lavoratori->fraLavo->isEnabled());
}

// ---------------------------------------------------------------- launcher

TEST_F(Dettaglio, ValutazioneSoloPerUnLavoratoreRegistrato)
{
    // The launcher saves the worker before it opens the evaluation, because the window receives
    // his id. The test goes through the two cases where nothing may open, no name and a failed
    // save, then a first evaluation that inserts the worker and a second that updates him.
    const qint64 ambiente = Ambiente(QStringLiteral("Reparto"));
    Carica(4);
    Scheda(9);
    int aperture = 0;
    QVariantList ricevuti;
    QVariant errore;
    Sostituto(QStringLiteral("frmValRumori"), [&](QWidget* w) {
        ++aperture;
        ricevuti << w->property("LavoId") << w->property("DittaCod");
        errore = w->property("ErroreStrumentoRumore");
        // What an evaluation stores on the worker's row.
        Sql(QStringLiteral("UPDATE Lavoratori_Tavro SET LavoValRumore = 'S', LavoLexw = 80.4, LavoELexw = 1.2, "
                           "LavoLpeakMax = 0 WHERE LavoId = %1")
                .arg(w->property("LavoId").toLongLong()));
    });

    // An empty name opens nothing.
    ASSERT_TRUE(ClicAlPosto(f->cmdNuovoDett));
    f->Lavoratori->cmdValutaLav_Click();
    EXPECT_EQ(aperture, 0);
    EXPECT_EQ(Conta(QStringLiteral("Lavoratori_Tavro")), 0);

    // A save the database refuses opens nothing either.
    f->Lavoratori->txtNomi->LetText(QStringLiteral("Neri"));
    // With the table renamed the save fails in the database itself. The name is put back before
    // the next attempt, which uses the text still in the form.
    Sql(QStringLiteral("ALTER TABLE Lavoratori_Tavro RENAME TO Lavoratori_Via"));
    dialoghi.Rispondi(ui::vbOK);
    f->Lavoratori->cmdValutaLav_Click();
    EXPECT_EQ(aperture, 0);
    EXPECT_EQ(dialoghi.RisposteInattese(), 0u); // the database's warning
    Sql(QStringLiteral("ALTER TABLE Lavoratori_Via RENAME TO Lavoratori_Tavro"));

    f->Lavoratori->cmdValutaLav_Click();
    ASSERT_EQ(aperture, 1);
    const qint64 id = Valore(QStringLiteral("SELECT LavoId FROM Lavoratori_Tavro")).toLongLong();
    EXPECT_EQ(f->Lavoratori->txtLavoId->text(), QString::number(id));
    EXPECT_EQ(ricevuti.value(0).toLongLong(), id);
    EXPECT_EQ(ricevuti.value(1).toLongLong(), Ditta);
    // A property that was never set reads as an invalid QVariant, which would convert to 0.0.
    // Validity is asserted first, so that a missing value is not taken for a number.
    ASSERT_TRUE(errore.isValid()); // the instrument error, handed as a number
    EXPECT_DOUBLE_EQ(errore.toDouble(), f->ErroreStrumento());
    EXPECT_FALSE(f->Lavoratori->ValutazioneAperta);
    // 80.4 was written by the callback straight into the table and never passed through the form,
    // so finding it here means that the worker was read again after the window closed.
    EXPECT_EQ(f->Lavoratori->Lavoratore().LavoLexw, 80.4); // re-read
    EXPECT_EQ(f->Lavoratori->txtNomi->text(), QStringLiteral("Neri"));
    EXPECT_EQ(Valore(QStringLiteral("SELECT LavoAmbiId FROM Lavoratori_Tavro")).toLongLong(), ambiente);

    // Evaluated again: the same worker, updated.
    f->Lavoratori->txtMans->LetText(QStringLiteral("Tornitore"));
    f->Lavoratori->cmdValutaLav_Click();
    EXPECT_EQ(aperture, 2);
    EXPECT_EQ(Conta(QStringLiteral("Lavoratori_Tavro WHERE LavoMans = 'Tornitore'")), 1);
    EXPECT_EQ(Conta(QStringLiteral("Lavoratori_Tavro")), 1);

    f->GrigliaLavo();
    EXPECT_EQ(f->Lavoratori->TestoGrigliaLavo(0, 6), QStringLiteral("---"));
    // 80.4 + 1.2 = 81.6, the level plus its uncertainty as the callback stored them. The text is
    // put together around the regional decimal separator, so the test passes with a comma as well
    // as with a point.
    EXPECT_EQ(f->Lavoratori->TestoGrigliaLavo(0, 7),
              QStringLiteral("81") + platform::regional::SeparatoreDecimale() + QStringLiteral("6"));
}

TEST_F(Dettaglio, ValutazionePerModuloApreLaSuaFinestra)
{
    struct Caso {
        int modulo;
        const char* finestra;
    };
    // Modules 6, 19 and 20 share one window; the others have their own.
    const Caso casi[] = {{3, "frmAssociaValori"}, {5, "frmValVibrazioni"}, {6, "frmValMMC"}, {19, "frmValMMC"}, {20, "frmValMMC"}, {7, "frmValVdt"}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.finestra);
        // Each pass creates company 5 again through Carica, so the company and the environment of
        // the pass before have to go first.
        Sql(QStringLiteral("DELETE FROM Aziende"));
        Sql(QStringLiteral("DELETE FROM Ambienti"));
        Ambiente(QStringLiteral("Reparto"));
        QString aperta;
        QVariant tipo;
        // Registered anew in each pass, even for a window name already used, because the callback
        // writes to aperta and tipo, which are locals of this pass. Its UPDATE has no WHERE and so
        // reaches every worker in the table.
        Sostituto(QString::fromLatin1(c.finestra), [&](QWidget* w) {
            aperta = QString::fromLatin1(c.finestra);
            tipo = w->property("TipoAssociazione");
            Sql(QStringLiteral("UPDATE Lavoratori_Tavro SET LavoRischioChimico = 'Basso', LavoTempoVdt = 0"));
        });
        // The window of the pass before is closed before Carica opens another for the next module.
        // Deleting a null pointer does nothing, so a pass with no window yet is fine.
        delete f.data();
        Carica(c.modulo);
        Scheda(9);
        ASSERT_TRUE(ClicAlPosto(f->cmdNuovoDett));
        f->Lavoratori->txtNomi->LetText(QStringLiteral("Gialli"));
        f->Lavoratori->cmdValutaLav_Click();
        EXPECT_EQ(aperta, QString::fromLatin1(c.finestra));
        EXPECT_EQ(f->Lavoratori->Lavoratore().LavoRischioChimico, QStringLiteral("Basso"));
        // Module 3 ends differently from the rest: the value is already in the grid and the grid
        // is enabled again, while for the other modules it stays disabled after the evaluation. A
        // change to the launcher has to keep both endings.
        if (c.modulo == 3) {
            EXPECT_EQ(tipo.toInt(), 1);
            EXPECT_EQ(f->Lavoratori->TestoGrigliaLavo(0, 3), QStringLiteral("Basso"));
            EXPECT_TRUE(f->Lavoratori->GridLavo->isEnabled());
        } else {
            EXPECT_FALSE(f->Lavoratori->GridLavo->isEnabled());
        }
        // A stored 0 must appear as "0", not as a blank or as the dashes used in the noise
        // columns.
        if (c.modulo == 7) {
            EXPECT_EQ(f->Lavoratori->TestoGrigliaLavo(0, 16), QStringLiteral("0"));
        }
    }
}
} // namespace
