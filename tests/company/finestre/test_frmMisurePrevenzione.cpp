// The fire and emergency window of an environment, and the new-environment
// dialog.
#include "company/dati/cMisurePrevenzione.h"
#include "company/finestre/RegistraFinestre.h"
#include "company/finestre/frmAmbienti.h"
#include "company/finestre/frmMisurePrevenzione.h"
#include "core/Globali.h"
#include "core/ModClassi.h"
#include "core/RegistroFinestre.h"
#include "forms/TestoMessaggio.h"
#include "forms/usrText.h"
#include "tests/company/finestre/misure_finte.h"
#include "tests/core/dbcore.h"
#include "tests/support/griglie_intere.h"
#include "tests/support/servizi_finti.h"

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>

using namespace tavro::test;
namespace ui = platform::ui;

namespace {

// Tests the fire and emergency window, which edits up to sixteen texts of one environment kept in
// a single row of MisurePrevenzione, and then the small dialog that creates an environment. The
// first window depends on the global ModuloCorrente, so the fixture sets it before each test and
// puts it back afterwards, together with the lookup service and the window registry. Apri shows
// and activates the window before loading it, because the tests type with real key events and
// check the focus. The dialog gives its result back through its AmbiId property, where 0 means
// that nothing was created.
class MisurePrevenzioneTest : public DbCore {
protected:
    void SetUp() override
    {
        DbCore::SetUp();
        // Kept so that TearDown can put back the service a test replaces.
        lookUp_ = tavro::test::Servizi().LookUp;
        ModuloCorrente = 8;
    }
    // The window is deleted while the services it may use are still those of the test. Registering
    // the real windows again replaces the fake editors, whose callbacks refer to local variables
    // of finished tests.
    void TearDown() override
    {
        delete f.data();
        tavro::test::Servizi().LookUp = lookUp_;
        company::RegistraFinestre();
        ModuloCorrente = 0;
        DbCore::TearDown();
    }
    // Opened as the company window does, without its modal loop.
    frmMisurePrevenzione* Apri(int ntab, int ambiente, int nascosta = -1)
    {
        // Nothing is deleted here first, so a test that opens again deletes the earlier window
        // itself.
        f = new frmMisurePrevenzione;
        f->setProperty("NTab", ntab);
        f->setProperty("DittaCod", 1);
        f->setProperty("AmbiId", ambiente);
        f->setProperty("AmbiDes", QStringLiteral("Magazzino"));
        // The tab is hidden before Form_Load, as the caller would do, so the load already finds it
        // missing when it picks the tab and the box to focus.
        if (nascosta >= 0) f->SSTab->setTabVisible(nascosta, false);
        f->show();
        f->activateWindow();
        // A widget has the focus only in an active window; without this wait the hasFocus checks
        // and the key events would depend on timing.
        EXPECT_TRUE(QTest::qWaitForWindowActive(f.data()));
        EXPECT_TRUE(f->Form_Load());
        return f;
    }
    // Adds to the text already in the box, at its end. The box gets the focus first, as with a
    // user, and keeps it afterwards, which the tests of the library buttons and of the close box
    // rely on.
    void Scrivi(int k, const QString& testo)
    {
        f->rtbDes[size_t(k)]->setFocus();
        f->rtbDes[size_t(k)]->moveCursor(QTextCursor::End);
        QTest::keyClicks(f->rtbDes[size_t(k)], testo);
    }
    // Does not check for an empty result, so the query must find a row.
    QString Testo(const QString& sql) { return ConnessioneDati->Execute(sql).Fields(0).toString(); }

    QPointer<frmMisurePrevenzione> f;
    decltype(tavro::test::ServiziFinti::LookUp) lookUp_;
};

TEST_F(MisurePrevenzioneTest, UnAmbienteSenzaRigaMostraSediciCaselleVuote)
{
    Apri(0, 5, 1);
    EXPECT_FALSE(f->SSTab->isTabVisible(1));
    EXPECT_EQ(f->SSTab->currentIndex(), 0);
    // Id 0 stands for a row not stored yet; it tells the next save to insert.
    EXPECT_EQ(f->txtMiprId->text(), QStringLiteral("0"));
    // The boxes are numbered from 1, like the columns MiprDes3 and MiprDes9 they are stored in.
    for (int i = 1; i <= 16; ++i) EXPECT_TRUE(f->rtbDes[size_t(i)]->toPlainText().isEmpty()) << i;
    EXPECT_TRUE(f->rtbDes[1]->hasFocus());
    EXPECT_EQ(f->lblDesAmbiente[0]->text(), QStringLiteral("Magazzino"));
    EXPECT_TRUE(f->fraPianoEmerg->isHidden());
    // Filling the boxes during the load must not count as an edit, or closing an untouched window
    // would ask.
    EXPECT_FALSE(f->Modificato());
}

// Every caption whole at 1024x768, on both tabs and with the emergency
// plan's captions, and the window inside the screen.
TEST_F(MisurePrevenzioneTest, NessunaDidascaliaTagliataA1024x768)
{
    QStringList tagli;
    for (const int modulo : {8, 9}) {
        ModuloCorrente = modulo;
        delete f.data();
        Apri(0, 5);
        // frameGeometry includes the title bar and borders, so it is the whole window that must
        // fit the screen.
        EXPECT_LE(f->frameGeometry().width(), 1024);
        EXPECT_LE(f->frameGeometry().height(), 768);
        for (int scheda = 0; scheda < 2; ++scheda) {
            // Module 9 has no second tab, so there is nothing to measure there.
            if (!f->SSTab->isTabVisible(scheda)) continue;
            f->SSTab->setCurrentIndex(scheda);
            tagli << TagliVisibili(f, QStringLiteral("modulo %1 scheda %2").arg(modulo).arg(scheda));
        }
    }
    EXPECT_TRUE(tagli.isEmpty()) << qPrintable(tagli.join(QLatin1Char('\n')));
}

// An environment with id 0 has no record to attach the measures to, so the load tells the user and
// returns false. Apri is not used because it expects the load to succeed.
TEST_F(MisurePrevenzioneTest, UnAmbienteNonRegistratoNonApreLaFinestra)
{
    f = new frmMisurePrevenzione;
    f->setProperty("DittaCod", 1);
    f->setProperty("AmbiId", 0);
    dialoghi.Rispondi(ui::vbOK);
    EXPECT_FALSE(f->Form_Load());
    ASSERT_EQ(dialoghi.Mostrati().size(), 1u);
    // Even if called after the refused load, the save must not write a row for environment 0.
    f->cmdRegistra_Click();
    EXPECT_EQ(Conta(QStringLiteral("MisurePrevenzione")), 0);
}

// Follows one row through its life: refused while empty, inserted, updated, edited from the other
// tab, deleted. The count of matching rows shows at each step whether the window inserted or
// updated.
TEST_F(MisurePrevenzioneTest, RegistrareDueVolteInserisceUnaVoltaPoiAggiorna)
{
    Apri(0, 5, 1);
    // All empty: refused.
    dialoghi.Rispondi(ui::vbOK);
    f->cmdRegistra_Click();
    ASSERT_EQ(dialoghi.Mostrati().size(), 1u);
    EXPECT_EQ(dialoghi.Mostrati()[0].testo, ModSicurCant::TestoMessaggio(100));
    EXPECT_EQ(Conta(QStringLiteral("MisurePrevenzione")), 0);

    Scrivi(3, QStringLiteral("Cemento armato"));
    QTest::mouseClick(f->cmdRegistra, Qt::LeftButton);
    EXPECT_FALSE(f->Modificato());
    // Table and condition together, so the same text serves both Conta and the SELECTs. These four
    // columns identify the row of an environment.
    const QString riga = QStringLiteral("MisurePrevenzione WHERE MiprModulo = 8 AND MiprDittaCod = 1 AND MiprAmbiId = 5 "
                                        "AND MiprTipo = 0");
    EXPECT_EQ(Conta(riga), 1);
    Scrivi(3, QStringLiteral(" e acciaio"));
    QTest::mouseClick(f->cmdRegistra, Qt::LeftButton);
    // Still one row: after the first save the window knows the id of its row, so the second one
    // updates it.
    EXPECT_EQ(Conta(riga), 1);
    EXPECT_EQ(Testo(QStringLiteral("SELECT MiprDes3 FROM ") + riga), QStringLiteral("Cemento armato e acciaio"));
    // Closing after the save asks nothing.
    EXPECT_TRUE(f->close());
    // The one box is the refusal of the empty save at the start.
    EXPECT_TRUE(dialoghi.Mostrati().size() == 1u);
    delete f.data();

    // From the measures tab: the characteristics stay as stored.
    Apri(1, 5, 0);
    // The characteristics tab is hidden this time, yet its boxes are loaded too. A save writes
    // both groups, so boxes left empty would wipe the stored texts.
    EXPECT_EQ(f->rtbDes[3]->toPlainText(), QStringLiteral("Cemento armato e acciaio"));
    // Box 9 is the first one of the measures tab.
    EXPECT_TRUE(f->rtbDes[9]->hasFocus());
    Scrivi(9, QStringLiteral("Divieto di fumo"));
    f->cmdRegistra_Click();
    EXPECT_EQ(Conta(riga), 1);
    EXPECT_EQ(Testo(QStringLiteral("SELECT MiprDes3 FROM ") + riga), QStringLiteral("Cemento armato e acciaio"));
    EXPECT_EQ(Testo(QStringLiteral("SELECT MiprDes9 FROM ") + riga), QStringLiteral("Divieto di fumo"));

    // Deleting asks; after Yes the boxes are empty and a save inserts anew.
    dialoghi.Rispondi(ui::vbYes);
    f->cmdElimina_Click();
    EXPECT_EQ(dialoghi.Mostrati().back().testo, QStringLiteral("Confermi l'eliminazione della misura di prevenzione?"));
    EXPECT_EQ(Conta(riga), 0);
    EXPECT_TRUE(f->rtbDes[3]->toPlainText().isEmpty());
    // The id is back to 0, otherwise the next save would try to update the deleted row.
    EXPECT_EQ(f->txtMiprId->text(), QStringLiteral("0"));
}

// Leaving by the button and by the close box must ask the same thing. No keeps the window and the
// text, Yes closes without storing.
TEST_F(MisurePrevenzioneTest, UscireConModificheChiedeSeAnnullarle)
{
    Apri(0, 5, 1);
    Scrivi(3, QStringLiteral("Legno"));
    dialoghi.Rispondi(ui::vbNo);
    QTest::mouseClick(f->cmdUscita, Qt::LeftButton);
    ASSERT_EQ(dialoghi.Mostrati().size(), 1u);
    EXPECT_EQ(dialoghi.Mostrati()[0].testo, QStringLiteral("Annullare le modifiche apportate?"));
    EXPECT_EQ(dialoghi.Mostrati()[0].flags, ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->rtbDes[3]->toPlainText(), QStringLiteral("Legno"));
    dialoghi.Rispondi(ui::vbYes);
    f->cmdUscita_Click();
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(Conta(QStringLiteral("MisurePrevenzione")), 0);
    delete f.data();

    // A change still in the box being edited counts when the close box is used.
    Apri(0, 5, 1);
    Scrivi(2, QStringLiteral("Scaffali"));
    dialoghi.Rispondi(ui::vbNo);
    // close returns false because the window refused the close event.
    EXPECT_FALSE(f->close());
    delete f.data();

    // A fresh window for another environment starts unchanged.
    dialoghi.Azzera();
    // Another environment in a new window: no trace of the unsaved text from the one before.
    Apri(0, 6, 1);
    EXPECT_TRUE(f->close());
    EXPECT_TRUE(dialoghi.Mostrati().empty());
}

TEST_F(MisurePrevenzioneTest, LibreriaEPianoDiEmergenza)
{
    // Module 8, area 1 and index 12 are the same three values the window has to ask for below.
    ConnessioneDati->Execute(QStringLiteral("INSERT INTO MisurePrevenzioneProtezioneGen (MippId, MippModulo, MippArea, "
                                            "MippInd, MippDes) VALUES (4, 8, 1, 12, 'estintori a polvere')"));
    QString chiavi;
    // Returns key 4 whatever is asked, so the check on the recorded key is what proves the right
    // list was requested.
    tavro::test::Servizi().LookUp = [&](const QString&, const QString& k) -> std::optional<QString> {
        chiavi = k;
        return QStringLiteral("4");
    };
    Apri(0, 5); // both tabs, as from the environment grid
    f->SSTab->setCurrentIndex(1);
    EXPECT_TRUE(f->rtbDes[9]->hasFocus());
    Scrivi(12, QStringLiteral("Presenti "));
    // The button takes the focus from box 12, so the window has to remember which box was last in
    // use.
    QTest::mouseClick(f->cmdLook[1], Qt::LeftButton);
    // Current module, area of the measures tab and number of the box.
    EXPECT_EQ(chiavi, QStringLiteral("8;1;12"));
    // The text from the library is added after what was typed and does not replace it.
    EXPECT_EQ(f->rtbDes[12]->toPlainText(), QStringLiteral("Presenti estintori a polvere"));
    EXPECT_TRUE(f->Modificato());
    EXPECT_TRUE(f->rtbDes[12]->hasFocus());

    // Values no call would pass, so an unchanged one shows that the editor was not reached.
    int area = -1, indice = -1;
    QString titolo;
    RegistroFinestre::Registra(
        QStringLiteral("frmAnagMisurePrevProt"), [] { return new MisureFinte; },
        [&](QWidget* w) {
            area = w->property("AreaMipp").toInt();
            indice = w->property("IndiceMipp").toInt();
            titolo = w->windowTitle();
            // The callback takes the place of showing the window and disposes of it, once the
            // properties and title have been read.
            delete w;
        });
    QTest::mouseClick(f->cmdNuovo[1], Qt::LeftButton);
    EXPECT_EQ(area, 1);
    // Still 12: the lookup gave the focus back to that box.
    EXPECT_EQ(indice, 12);
    EXPECT_EQ(titolo, QStringLiteral("Gestione tabella Misure adottate"));
    delete f.data();

    // Module 9: the emergency plan on the first tab, no measures tab.
    ModuloCorrente = 9;
    dialoghi.Azzera();
    Apri(0, 5);
    // No tab was hidden by the caller this time; the load hid it because of the module.
    EXPECT_FALSE(f->SSTab->isTabVisible(1));
    EXPECT_FALSE(f->fraPianoEmerg->isHidden());
    QStringList didascalie;
    for (QLabel* l : f->fraPianoEmerg->findChildren<QLabel*>()) didascalie << l->text();
    EXPECT_TRUE(didascalie.contains(QStringLiteral("Coordinatore delle emergenze")));
}

// The library's editor registered without the interface the window hands
// its area and index through is not shown: the user is told, under the
// window's caption.
TEST_F(MisurePrevenzioneTest, UnEditorDellaLibreriaSenzaLInterfacciaNonSiApre)
{
    int mostrate = 0;
    // A plain QDialog can be created but has no area and index to set. The counter shows whether
    // it was displayed all the same.
    RegistroFinestre::Registra(
        QStringLiteral("frmAnagMisurePrevProt"), [] { return new QDialog; }, [&mostrate](QWidget*) { ++mostrate; });
    Apri(0, 5);
    f->SSTab->setCurrentIndex(1);
    dialoghi.Azzera();
    dialoghi.Rispondi(ui::vbOK);
    QTest::mouseClick(f->cmdNuovo[1], Qt::LeftButton);
    EXPECT_EQ(mostrate, 0);
    ASSERT_EQ(dialoghi.Mostrati().size(), 1u);
    EXPECT_EQ(dialoghi.Mostrati()[0].testo,
              QString::fromUtf8("La finestra richiesta non è disponibile in questa installazione."));
    EXPECT_EQ(dialoghi.Mostrati()[0].titolo, f->windowTitle());
}

class AmbientiTest : public DbCore {
protected:
    // Runs on a plain pointer, which is null if no dialog was opened; deleting null does nothing.
    void TearDown() override
    {
        delete d;
        DbCore::TearDown();
    }
    // Deletes the former dialog first, so a result must be read from it before the next call.
    frmAmbienti* Apri(int ditta)
    {
        delete d;
        d = new frmAmbienti;
        d->setProperty("DittaCod", ditta);
        d->Form_Load();
        return d;
    }
    frmAmbienti* d = nullptr;
};

TEST_F(AmbientiTest, RestituisceIlNuovoAmbienteOZero)
{
    Apri(3);
    dialoghi.Rispondi(ui::vbOK);
    // The description is still empty, which is refused with a warning and no insert.
    d->cmdSalva_Click();
    ASSERT_EQ(dialoghi.Mostrati().size(), 1u);
    EXPECT_EQ(dialoghi.Mostrati()[0].testo, ModSicurCant::TestoMessaggio(100));
    EXPECT_EQ(dialoghi.Mostrati()[0].titolo, ModSicurCant::TestoMessaggio(101));
    EXPECT_EQ(dialoghi.Mostrati()[0].flags, ui::vbOKOnly | ui::vbExclamation);
    EXPECT_EQ(Conta(QStringLiteral("Ambienti")), 0);

    // Blanks pass as typed; an empty activity is stored empty.
    d->txtAmbiDes->LetText(QStringLiteral("   "));
    d->cmdSalva_Click();
    // Read before the next Apri, which deletes this dialog.
    const int primo = d->property("AmbiId").toInt();
    EXPECT_GT(primo, 0);
    EXPECT_EQ(Conta(QStringLiteral("Ambienti WHERE AmbiDittaCod = 3 AND AmbiDes = '   ' AND AmbiAtt = ''")), 1);

    // The same dialog shown again and closed with its close box: 0.
    Apri(3);
    // An id left from an earlier use is put in on purpose: closing without saving must answer 0,
    // not the old environment.
    d->setProperty("AmbiId", primo);
    d->Form_Load();
    d->show();
    d->close();
    EXPECT_EQ(d->property("AmbiId").toInt(), 0);

    Apri(3);
    d->txtAmbiDes->LetText(QStringLiteral("Officina"));
    d->txtAmbiAtt->LetText(QStringLiteral("Saldatura"));
    d->cmdSalva_Click();
    const int secondo = d->property("AmbiId").toInt();
    // Ids grow, so the second save made a new environment and did not change the first.
    EXPECT_GT(secondo, primo);
    EXPECT_EQ(Conta(QStringLiteral("Ambienti WHERE AmbiId = %1 AND AmbiAtt = 'Saldatura'").arg(secondo)), 1);

    Apri(3);
    d->txtAmbiDes->LetText(QStringLiteral("Ufficio"));
    d->cmdAnnulla_Click();
    EXPECT_EQ(d->property("AmbiId").toInt(), 0);
    // The two saved ones; neither the cancelled "Ufficio" nor the refused save left a row.
    EXPECT_EQ(Conta(QStringLiteral("Ambienti")), 2);
}

} // namespace
