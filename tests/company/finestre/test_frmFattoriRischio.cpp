// The risk-factors window: the library from the archive menu, the factors of
// an environment from the company window, and the import of the defaults.
#include "company/dati/cFattoriRischio.h"
#include "company/finestre/RegistraFinestre.h"
#include "company/finestre/frmFattoriRischio.h"
#include "core/CopiaTabellaLavoro.h"
#include "core/Globali.h"
#include "core/ModClassi.h"
#include "core/modFunzioni.h"
#include "forms/TestoMessaggio.h"
#include "forms/usrText.h"
#include "tests/core/dbcore.h"
#include "tests/support/finestra_ospite.h"
#include "tests/support/istruzioni_osservate.h"

#include <QComboBox>
#include <QGroupBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

using namespace tavro::test;
namespace ui = platform::ui;

namespace {

// Checks the risk-factors window in its two uses, editing the library and editing the factors of
// one environment, and the import that copies the first into the second. Library and environments
// share the table Fattori_Rischio; library rows are those with company 0 and environment 0. SetUp
// puts seven known rows there, Apri hands over the properties and loads the window, and the tests
// compare what the grid shows (Righe) with what the table holds (Fattori). Message box answers are
// queued in the order the window asks.
class FattoriRischioTest : public DbCore {
protected:
    void SetUp() override
    {
        DbCore::SetUp();
        // A library of the test's own in place of the shipped one (company 0,
        // environment 0), and an environment's own rows.
        Svuota(QStringLiteral("Fattori_Rischio"));
        // Types 0, 7 and 10 have library rows and type 3 has none, which the test of an import
        // without defaults depends on.
        Fattore(0, 0, 0, "Pavimenti");
        Fattore(0, 0, 7, "Amianto");
        Fattore(0, 0, 7, "Silice");
        Fattore(0, 0, 10, "Posture");
        // The row an import for environment 5 and type 7 replaces. The two after it differ from it
        // in type only and in environment only, so a delete with too wide a condition would show.
        Fattore(1, 5, 7, "Vecchio");
        Fattore(1, 5, 3, "Altro tipo");
        Fattore(1, 6, 7, "Altro ambiente");
    }
    // The window goes before the connection it works on. The statement observer is cleared next,
    // so that one set to throw cannot disturb the base class's own cleanup.
    void TearDown() override
    {
        delete f.data();
        if (ConnessioneDati) ConnessioneDati->PrimaDiOgniIstruzione(nullptr);
        DbCore::TearDown();
    }
    // Fills the key columns and the factor text and leaves the other texts to the table's
    // defaults.
    void Fattore(int ditta, int ambiente, int tipo, const char* testo)
    {
        ConnessioneDati->Execute(QStringLiteral("INSERT INTO Fattori_Rischio (FariDittaCod, FariAmbiId, FariTipo, "
                                                "FariFattore) VALUES (%1, %2, %3, '%4')")
                                     .arg(ditta)
                                     .arg(ambiente)
                                     .arg(tipo)
                                     .arg(QLatin1String(testo)));
    }
    // The properties must be set before Form_Load, which acts on them. A window from an earlier
    // call is not deleted here, so a test that opens twice deletes the first one itself.
    frmFattoriRischio* Apri(const char* modo, int ditta = 0, int ambiente = 0, int tipo = 0)
    {
        f = new frmFattoriRischio;
        f->setProperty("TipoChiamata", QString::fromLatin1(modo));
        f->setProperty("DittaCod", ditta);
        f->setProperty("AmbiId", ambiente);
        f->setProperty("tipoRischio", tipo);
        f->Form_Load();
        return f;
    }
    // The factor texts the grid shows, in order.
    QStringList Righe() const
    {
        QStringList out;
        // Column 1 holds the factor text. A factor stored without it still gives an entry, an
        // empty string.
        for (int r = 0; r < f->Grid->model()->rowCount(); ++r) out << f->Grid->model()->index(r, 1).data().toString();
        return out;
    }
    // The argument is a bare WHERE condition. Ordering by id gives the order of insertion, which
    // lets the result be compared directly with the grid.
    QStringList Fattori(const QString& dove)
    {
        QStringList out;
        auto rs = ConnessioneDati->Execute(QStringLiteral("SELECT FariFattore FROM Fattori_Rischio WHERE ") + dove +
                                           QStringLiteral(" ORDER BY FariId"));
        for (; !rs.Eof(); rs.MoveNext()) out << rs.Fields(0).toString();
        return out;
    }

    // Becomes null when the window is deleted elsewhere, by a test or by a parent window, so the
    // delete in TearDown is then harmless.
    QPointer<frmFattoriRischio> f;
};

TEST_F(FattoriRischioTest, DalMenuLaLibreriaPerTipologiaSenzaImportazione)
{
    // Company 4, environment 9 and type 5 are passed on purpose: mode "M" must ignore them and
    // start from the library's first type, 0.
    Apri("M", 4, 9, 5);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Fattori di rischio - Strutture"));
    EXPECT_EQ(f->DittaCod, 0);
    EXPECT_EQ(f->AmbiId, 0);
    EXPECT_EQ(Righe(), QStringList{QStringLiteral("Pavimenti")});
    // The window is never shown here, so isVisible would be false for each widget; isHidden tells
    // what the window itself has hidden.
    EXPECT_TRUE(f->cmdRipristina->isHidden());
    EXPECT_TRUE(f->fraTipoRischio->isEnabled());
    EXPECT_EQ(f->Grid->height(), modFunzioni::Px(2085));
    EXPECT_EQ(f->cboFattRischio->itemText(3), QStringLiteral("Incendio -Esplosioni"));

    // The handler is called by hand after the index is set. The position in the list is the value
    // stored in FariTipo, so 10 finds "Posture".
    f->cboFattRischio->setCurrentIndex(10);
    f->cboFattRischio_Click();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Fattori di rischio - Fattori ergonomici"));
    EXPECT_EQ(Righe(), QStringList{QStringLiteral("Posture")});

    // A factor begun, the type changed, then saved: stored under the new type.
    f->cmdNuovo_Click();
    f->rtbDes[4]->setPlainText(QStringLiteral("Guanti"));
    f->cboFattRischio->setCurrentIndex(8);
    f->cboFattRischio_Click();
    // The type is taken when saving, not when the factor was begun: it was 10 at cmdNuovo and is
    // stored as 8.
    f->cmdRegistra_Click();
    EXPECT_EQ(Conta(QStringLiteral("Fattori_Rischio WHERE FariDittaCod = 0 AND FariAmbiId = 0 AND FariTipo = 8 "
                                   "AND FariDpi = 'Guanti'")),
              1);
    // The insertion is closed, so a further save would not repeat it.
    EXPECT_EQ(f->Fattore().TipoOper, ModClassi::tipoNessuna);
}

TEST_F(FattoriRischioTest, DaUnAmbienteIFattoriDiUnaTipologia)
{
    Apri("G", 1, 5, 7);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Fattori di rischio - Agenti cancerogeni"));
    EXPECT_EQ(Righe(), QStringList{QStringLiteral("Vecchio")});
    EXPECT_EQ(f->Grid->height(), modFunzioni::Px(2685));
    // The caller has fixed the type, so it cannot be changed from here.
    EXPECT_FALSE(f->fraTipoRischio->isEnabled());
    EXPECT_FALSE(f->cmdRipristina->isHidden());
    EXPECT_TRUE(f->cmdRipristina->isEnabled());

    // Five empty texts are refused; one is enough.
    f->cmdNuovo_Click();
    // An import replaces the rows of the type, so it is not offered while one of them is being
    // written.
    EXPECT_FALSE(f->cmdRipristina->isEnabled());
    dialoghi.Rispondi(ui::vbOK);
    f->cmdRegistra_Click();
    ASSERT_EQ(dialoghi.Mostrati().size(), 1u);
    EXPECT_EQ(dialoghi.Mostrati()[0].testo, ModSicurCant::TestoMessaggio(100));
    EXPECT_EQ(dialoghi.Mostrati()[0].titolo, f->windowTitle());
    // The seven rows of SetUp: the refused save added nothing.
    EXPECT_EQ(Conta(QStringLiteral("Fattori_Rischio")), 7);
    f->rtbDes[4]->setPlainText(QStringLiteral("Maschera FFP3"));
    f->cmdRegistra_Click();
    // The new factor has only its protective equipment text, so it appears with an empty factor
    // column after the old one.
    EXPECT_EQ(Righe(), (QStringList{QStringLiteral("Vecchio"), QString()}));
    EXPECT_EQ(Conta(QStringLiteral("Fattori_Rischio WHERE FariDittaCod = 1 AND FariAmbiId = 5 AND FariTipo = 7 "
                                   "AND FariDpi = 'Maschera FFP3'")),
              1);
    EXPECT_EQ(f->Fattore().TipoOper, ModClassi::tipoNessuna);

    // A double click reads the factor; Annulla drops the edits unasked.
    f->Grid->setCurrentIndex(f->Grid->model()->index(0, 0));
    f->Grid_DblClick();
    EXPECT_EQ(f->rtbDes[0]->toPlainText(), QStringLiteral("Vecchio"));
    EXPECT_TRUE(f->cmdElimina->isEnabled());
    // The grid is locked during an edit, so the selection cannot move away from the factor in the
    // boxes.
    EXPECT_FALSE(f->Grid->isEnabled());
    const QString codice = f->txtFariId->text();
    f->rtbDes[0]->setPlainText(QStringLiteral("cambiato"));
    f->cmdAnnulla_Click();
    // Annulla goes back to the same factor and does not clear the selection.
    EXPECT_EQ(f->txtFariId->text(), codice);
    EXPECT_EQ(Fattori(QStringLiteral("FariId = ") + codice), QStringList{QStringLiteral("Vecchio")});
}

TEST_F(FattoriRischioTest, LImportazioneSostituisceIFattoriDellaTipologia)
{
    // Empty grid: no question.
    Apri("G", 1, 8, 7);
    // Environment 8 has no factors, so nothing would be lost and the copy starts without asking.
    f->cmdRipristina_Click();
    EXPECT_TRUE(dialoghi.Mostrati().empty());
    EXPECT_EQ(Righe(), (QStringList{QStringLiteral("Amianto"), QStringLiteral("Silice")}));
    // Apri would only overwrite the pointer, and TearDown deletes just the last window.
    delete f.data();

    // No to the second question: nothing changes.
    Apri("G", 1, 5, 7);
    dialoghi.Rispondi(ui::vbYes);
    // There are two confirmations in a row, and No to the second must still stop everything. The
    // first one is checked below, with No as its default button.
    dialoghi.Rispondi(ui::vbNo);
    f->cmdRipristina_Click();
    ASSERT_EQ(dialoghi.Mostrati().size(), 2u);
    EXPECT_EQ(dialoghi.Mostrati()[0].testo,
              QStringLiteral("Tutti le descrizioni dei fattori di rischio per la tipologia selezionata verranno "
                             "eliminate.\r\nVerranno inserite le descrizioni presenti nella tabella 'Fattori di "
                             "Rischio'. \r\nConfermi l'operazione?"));
    EXPECT_EQ(dialoghi.Mostrati()[0].flags, ui::vbYesNo | ui::vbExclamation | ui::vbDefaultButton2);
    EXPECT_EQ(Righe(), QStringList{QStringLiteral("Vecchio")});

    // Two Yes: the defaults in place of the old ones, nothing else touched.
    dialoghi.Azzera();
    // Azzera has emptied the list of boxes, so both answers are queued anew.
    dialoghi.Rispondi(ui::vbYes);
    dialoghi.Rispondi(ui::vbYes);
    f->cmdRipristina_Click();
    EXPECT_EQ(Righe(), (QStringList{QStringLiteral("Amianto"), QStringLiteral("Silice")}));
    // The same environment with another type, then another environment with the same type, then
    // the library itself: the three neighbours a replacement could damage.
    EXPECT_EQ(Fattori(QStringLiteral("FariDittaCod = 1 AND FariAmbiId = 5 AND FariTipo = 3")),
              QStringList{QStringLiteral("Altro tipo")});
    EXPECT_EQ(Fattori(QStringLiteral("FariAmbiId = 6")), QStringList{QStringLiteral("Altro ambiente")});
    EXPECT_EQ(Fattori(QStringLiteral("FariDittaCod = 0 AND FariTipo = 7")),
              (QStringList{QStringLiteral("Amianto"), QStringLiteral("Silice")}));
}

TEST_F(FattoriRischioTest, SenzaFattoriPredefinitiLImportazioneLoDiceENonTocca)
{
    // No library row of type 3: the import would only empty the environment.
    Apri("G", 1, 5, 3);
    dialoghi.Rispondi(ui::vbOK);
    f->cmdRipristina_Click();
    // A single box and no question: the missing defaults are noticed before the user is asked to
    // confirm or any row is deleted.
    ASSERT_EQ(dialoghi.Mostrati().size(), 1u);
    EXPECT_EQ(dialoghi.Mostrati()[0].testo,
              QStringLiteral("Nessun fattore di rischio predefinito per la tipologia \"Incendio - Esplosioni\": i "
                             "fattori di rischio dell'ambiente restano invariati.\r\nI fattori predefiniti si "
                             "inseriscono da \"Archivi di base\", \"Fattori di rischio\"."));
    EXPECT_EQ(dialoghi.Mostrati()[0].flags, ui::vbOKOnly | ui::vbInformation);
    EXPECT_EQ(dialoghi.Mostrati()[0].titolo, f->windowTitle());
    EXPECT_EQ(Righe(), QStringList{QStringLiteral("Altro tipo")});
    EXPECT_EQ(Conta(QStringLiteral("Fattori_Rischio")), 7);
}

// The database the build ships, untouched.
class FattoriPredefiniti : public FattoriRischioTest {
protected:
    // Calls DbCore directly and skips the SetUp of the parent class, which would empty the table.
    // The helpers and TearDown are still inherited.
    void SetUp() override { DbCore::SetUp(); }
};

TEST_F(FattoriPredefiniti, OgniTipologiaHaIFattoriDaImportare)
{
    EXPECT_EQ(Conta(QStringLiteral("Fattori_Rischio WHERE FariDittaCod <> 0 OR FariAmbiId <> 0")), 0);
    // Types run from 0 to 10, eleven in all, and each must have at least three library rows so
    // that an import always finds something.
    for (int tipo = 0; tipo <= 10; ++tipo)
        EXPECT_GE(Conta(QStringLiteral("Fattori_Rischio WHERE FariTipo = %1").arg(tipo)), 3) << tipo;
    // Each names its hazard; what is in place is for the user to say.
    EXPECT_EQ(Conta(QStringLiteral("Fattori_Rischio WHERE Trim(FariFattore & '') = '' OR Trim(FariNote & '') = '' "
                                   "OR Trim(FariConseguenze & '') = ''")),
              0);
    EXPECT_EQ(Conta(QStringLiteral("Fattori_Rischio WHERE FariMisure <> '' OR FariDpi <> ''")), 0);

    // An environment of a first day takes the physical agents' defaults.
    Apri("G", 1, 5, 5);
    // The import below runs without queued answers, which works only on an empty grid.
    ASSERT_EQ(f->Grid->model()->rowCount(), 0);
    f->cmdRipristina_Click();
    EXPECT_TRUE(dialoghi.Mostrati().empty());
    // Same texts in the same order: the copy keeps the order of the library.
    EXPECT_EQ(Righe(), Fattori(QStringLiteral("FariDittaCod = 0 AND FariTipo = 5")));
    EXPECT_EQ(Righe().value(0), QStringLiteral("Rumore"));
    EXPECT_EQ(Conta(QStringLiteral("Fattori_Rischio WHERE FariDittaCod = 1 AND FariAmbiId = 5")),
              Conta(QStringLiteral("Fattori_Rischio WHERE FariDittaCod = 0 AND FariTipo = 5")));
}

// The delete of the old factors and the copy of the defaults must succeed or fail together. An
// error thrown at a step of the copy stands for a failure halfway, when the old rows could already
// be gone.
TEST_F(FattoriRischioTest, UnaCopiaFallitaLasciaIFattoriDiPrima)
{
    Apri("G", 1, 5, 7);
    // Twice: a failed copy leaves the panel ready for another.
    for (int prova = 1; prova <= 2; ++prova) {
        SCOPED_TRACE(prova);
        // The observer is set again in each round, so the second attempt fails in the same way as
        // the first.
        tavro::test::OsservaPassiCopia(ModClassi::Connessione(), [](const QString&) {
            throw platform::Errore(-2147467259, QStringLiteral("Disco pieno"));
        });
        dialoghi.Azzera();
        dialoghi.Rispondi(ui::vbYes);
        dialoghi.Rispondi(ui::vbYes);
        // Three answers per round: the two confirmations, then the error message.
        dialoghi.Rispondi(ui::vbOK);
        f->cmdRipristina_Click();
        ASSERT_EQ(dialoghi.Mostrati().size(), 3u);
        EXPECT_TRUE(dialoghi.Mostrati()[2].testo.startsWith(QStringLiteral("Errore in fase di copia valori di default!")));
        EXPECT_EQ(Righe(), QStringList{QStringLiteral("Vecchio")});
        EXPECT_EQ(Fattori(QStringLiteral("FariDittaCod = 1 AND FariAmbiId = 5 AND FariTipo = 7")),
                  QStringList{QStringLiteral("Vecchio")});
        // Back to level 0: a transaction left open would still hold the next attempt, and its
        // changes would depend on it.
        EXPECT_EQ(ConnessioneDati->LivelloTransazione(), 0);
    }
    EXPECT_EQ(Conta(QStringLiteral("Fattori_Rischio")), 7);
}

// This one goes through the window registry and a host window, where the other tests create the
// window themselves. It checks who owns the window and what the host does once it is closed.
TEST_F(FattoriRischioTest, DalMenuArchiviUnaFinestraPropriaCheRiapreIlPannello)
{
    company::RegistraFinestre();
    FinestraOspite principale;
    principale.show();
    principale.Apri(QStringLiteral("frmFattoriRischio"), {{QStringLiteral("TipoChiamata"), QStringLiteral("M")}}, false);
    // Not a child window of the main window: a window of its own above it,
    // not modal.
    EXPECT_TRUE(principale.mdiArea->subWindowList().isEmpty());
    // The registry made the window, so f only observes it. Its parent is the local host, which
    // deletes it at the end of the test and leaves f null for TearDown.
    f = qobject_cast<frmFattoriRischio*>(RegistroFinestre::FinestraAperta(QStringLiteral("frmFattoriRischio")));
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->isWindow());
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->parentWidget(), &principale);
    EXPECT_FALSE(f->isModal());
    EXPECT_TRUE(f->ModoLibreria());
    EXPECT_EQ(Righe(), QStringList{QStringLiteral("Pavimenti")});
    // Set to false so that the true found after closing can only come from the close.
    principale.MostraModuli = false;
    f->close();
    EXPECT_TRUE(principale.MostraModuli);
    EXPECT_TRUE(principale.Timer1->isActive());
    // It was enough to see the timer started; stopping it keeps its action from running in the
    // test.
    principale.Timer1->stop();
}

} // namespace
