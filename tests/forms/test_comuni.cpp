/*
 * Drives the municipalities window through its own widgets and checks the outcome against the
 * Comuni table, read back with separate queries. The usual path is Apri to open the window, Codice
 * to enter a code, LetText or the region list to change values, a button click, then Riga to fetch
 * the stored row. An answer has to be queued with dialoghi.Rispondi before the action that raises
 * the box. A completed save, cancel or delete brings the window back to waiting for a code, which
 * InAttesaCodice checks. Regions are picked by name, since their codes do not follow the order of
 * the list.
 */
#include "core/Globali.h"
#include "core/ModClassi.h"
#include "forms/FinestraArchivio.h"
#include "forms/TestoMessaggio.h"
#include "forms/cComuni.h"
#include "forms/frmComuni.h"
#include "forms/usrText.h"
#include "tests/forms/comuni_fixture.h"
#include "tests/support/finestra_ospite.h"
#include "tests/support/servizi_finti.h"

#include <QComboBox>
#include <QFrame>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <memory>

using namespace tavro::test;
namespace ui = platform::ui;

namespace {

// Checks the opening state: the regions sorted by name without regard to case, the first one
// selected, and no message shown.
TEST_F(Comuni, SiApreSulleRegioniInOrdineDiNomeInAttesaDelCodice)
{
    Apri();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Comuni Italiani"));
    EXPECT_EQ(Conta(QStringLiteral("Comuni")), 7904);
    ASSERT_EQ(f->cmbRegione->count(), 20);
    QStringList nomi;
    for (int i = 0; i < f->cmbRegione->count(); ++i) nomi << f->cmbRegione->itemText(i);
    // The expected order is sorted here from the same names, so the check needs no fixed list of
    // regions.
    QStringList ordinati = nomi;
    std::sort(ordinati.begin(), ordinati.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    EXPECT_EQ(nomi, ordinati);
    EXPECT_EQ(nomi.first(), QStringLiteral("Abruzzo"));
    // Each entry's code is the one Regioni gives its name.
    EXPECT_EQ(f->CodiciRegioni().at(Regione(QStringLiteral("Lazio"))), QStringLiteral("C"));
    EXPECT_EQ(f->cmbRegione->currentIndex(), 0);
    EXPECT_TRUE(InAttesaCodice());
    EXPECT_TRUE(dialoghi.Mostrati().empty());
}

TEST_F(Comuni, CreaUnComuneConZeriInizialiEUnaRegioneScelta)
{
    Apri();
    // No to the creation question keeps the code typed, in the code field.
    dialoghi.Rispondi(ui::vbNo);
    // Codice returns false because the refusal opens no record; the detail frame stays disabled.
    EXPECT_FALSE(Codice(QStringLiteral("Z999")));
    EXPECT_EQ(UltimoBox().testo, QStringLiteral("Confermi la creazione del comune?"));
    EXPECT_EQ(f->txtComuCod->text(), QStringLiteral("Z999"));
    EXPECT_FALSE(f->fraDett->isEnabled());

    dialoghi.Rispondi(ui::vbYes);
    ASSERT_TRUE(Codice(QStringLiteral("Z999")));
    EXPECT_EQ(f->Comune().TipoOper, 1);
    EXPECT_TRUE(f->fraDett->isEnabled());
    EXPECT_TRUE(f->cmdSalva->isEnabled());
    EXPECT_TRUE(f->cmdAnnulla->isEnabled());
    // There is no stored row to delete yet, so a new record offers save and cancel but not delete.
    EXPECT_FALSE(f->cmdElimina->isEnabled());
    // The code and its list button are locked while a record is open, so the key cannot change
    // under the edits.
    EXPECT_FALSE(f->txtComuCod->Enabled());
    EXPECT_FALSE(f->cmdLook[0]->isEnabled());
    // A new municipality shows the alphabetically first region.
    EXPECT_EQ(f->cmbRegione->currentText(), QStringLiteral("Abruzzo"));

    f->txtDes->LetText(QStringLiteral("Borgo Nuovo"));
    f->txtProv->LetText(QStringLiteral("RM"));
    // Postal code and phone prefix must travel as text: as numbers, 00123 would come back as 123
    // and 06 as 6.
    f->txtCap->LetText(QStringLiteral("00123"));
    f->txtPreTel->LetText(QStringLiteral("06"));
    f->cmbRegione->setCurrentIndex(Regione(QStringLiteral("Lazio")));
    f->cmdSalva->click();
    // Riga gives code, description, province, phone prefix, postal code and region code, in that
    // order. The region is stored as its code, C for Lazio, not as its name.
    EXPECT_EQ(Riga(QStringLiteral("Z999")), (QStringList{"Z999", "Borgo Nuovo", "RM", "06", "00123", "C"}));
    EXPECT_TRUE(InAttesaCodice());

    // Read back, the zeros are still there.
    ASSERT_TRUE(Codice(QStringLiteral("Z999")));
    EXPECT_EQ(f->Comune().TipoOper, 2);
    EXPECT_EQ(f->txtCap->text(), QStringLiteral("00123"));
    EXPECT_EQ(f->txtPreTel->text(), QStringLiteral("06"));
    EXPECT_EQ(f->cmbRegione->currentText(), QStringLiteral("Lazio"));
    EXPECT_TRUE(f->cmdElimina->isEnabled());

    // A new one saved without touching the region gets the first region.
    f->cmdAnnulla->click();
    dialoghi.Rispondi(ui::vbYes);
    ASSERT_TRUE(Codice(QStringLiteral("Z998")));
    f->txtDes->LetText(QStringLiteral("Altro Borgo"));
    f->cmdSalva->click();
    // D is the code of Abruzzo, the region shown when the list is left alone.
    EXPECT_EQ(Riga(QStringLiteral("Z998")).value(5), QStringLiteral("D"));
}

TEST_F(Comuni, CambiaUnComuneEsistente)
{
    Apri();
    ASSERT_TRUE(Codice(QStringLiteral("A345")));
    EXPECT_TRUE(dialoghi.Mostrati().empty());
    EXPECT_EQ(f->txtDes->text(), QStringLiteral("L'Aquila"));
    EXPECT_EQ(f->txtProv->text(), QStringLiteral("AQ"));
    EXPECT_EQ(f->cmbRegione->currentText(), QStringLiteral("Abruzzo"));
    EXPECT_TRUE(f->cmdElimina->isEnabled());

    f->txtCap->LetText(QStringLiteral("67100"));
    f->txtPreTel->LetText(QStringLiteral("0862"));
    f->cmbRegione->setCurrentIndex(Regione(QStringLiteral("Molise")));
    f->cmdSalva->click();
    EXPECT_EQ(Riga(QStringLiteral("A345")), (QStringList{"A345", "L'Aquila", "AQ", "0862", "67100", "E"}));
    EXPECT_TRUE(InAttesaCodice());
    // The same count as at the start: saving a loaded record updates its row instead of adding
    // one.
    EXPECT_EQ(Conta(QStringLiteral("Comuni")), 7904);

    // "Annulla" drops the changes without a question.
    ASSERT_TRUE(Codice(QStringLiteral("A345")));
    f->txtDes->LetText(QStringLiteral("Altro nome"));
    f->cmdAnnulla->click();
    EXPECT_TRUE(InAttesaCodice());
    EXPECT_EQ(Riga(QStringLiteral("A345")).value(1), QStringLiteral("L'Aquila"));
}

// Two blanks count as a missing description. The save must be refused with message 100, leave the
// row as it was and keep the record open for correction.
TEST_F(Comuni, DescrizioneMancanteNonScriveNulla)
{
    Apri();
    ASSERT_TRUE(Codice(QStringLiteral("A345")));
    f->txtDes->LetText(QStringLiteral("  "));
    dialoghi.Rispondi(ui::vbOK);
    f->cmdSalva_Click();
    EXPECT_EQ(UltimoBox().testo, ModSicurCant::TestoMessaggio(100));
    // The wording is pinned here too, so a change to message 100 itself would also be noticed.
    EXPECT_EQ(UltimoBox().testo, QStringLiteral("Campi obbligatori mancanti o valori inseriti incongruenti"));
    EXPECT_EQ(UltimoBox().titolo, QStringLiteral("Comuni Italiani"));
    EXPECT_EQ(UltimoBox().flags, ui::vbOKOnly | ui::vbInformation);
    EXPECT_EQ(Riga(QStringLiteral("A345")).value(1), QStringLiteral("L'Aquila"));
    EXPECT_EQ(f->Comune().TipoOper, 2);
}

TEST_F(Comuni, EliminaDopoLaConferma)
{
    Apri();
    ASSERT_TRUE(Codice(QStringLiteral("A001")));
    dialoghi.Rispondi(ui::vbNo);
    f->cmdElimina->click();
    EXPECT_EQ(UltimoBox().testo, QStringLiteral("Confermi la cancellazione del comune selezionato?"));
    // Masked, since the flags hold other settings as well; the point is that the second button is
    // the default.
    EXPECT_EQ(UltimoBox().flags & ui::vbDefaultButton2, ui::vbDefaultButton2);
    // Declined: the record stays on screen and in the table.
    EXPECT_EQ(f->Comune().TipoOper, 2);
    EXPECT_EQ(f->txtComuCod->text(), QStringLiteral("A001"));
    // Six values mean that the row was found; for a row that is gone Riga returns an empty list,
    // as checked after the deletion.
    EXPECT_EQ(Riga(QStringLiteral("A001")).size(), 6);

    dialoghi.Rispondi(ui::vbYes);
    f->cmdElimina->click();
    EXPECT_TRUE(Riga(QStringLiteral("A001")).isEmpty());
    EXPECT_EQ(Conta(QStringLiteral("Comuni")), 7903);
    EXPECT_TRUE(InAttesaCodice());
}

TEST_F(Comuni, NomiConApostrofoRegistratiERitrovati)
{
    Apri();
    const int aosta = Regione(QStringLiteral("Valle d'Aosta"));
    ASSERT_GE(aosta, 0);
    // The last name is nothing but two apostrophes: it would come back shorter if a doubled
    // apostrophe were reduced once too often.
    const QString nomi[] = {QStringLiteral("L'Aquila"), QStringLiteral("Sant'Anna d'Aosta"), QStringLiteral("''")};
    int n = 0;
    for (const QString& nome : nomi) {
        SCOPED_TRACE(nome.toStdString());
        const QString cod = QStringLiteral("Y%1").arg(n++);
        dialoghi.Rispondi(ui::vbYes);
        ASSERT_TRUE(Codice(cod));
        f->txtDes->LetText(nome);
        f->cmbRegione->setCurrentIndex(aosta);
        f->cmdSalva->click();
        EXPECT_EQ(Riga(cod).value(1), nome);
        EXPECT_EQ(Riga(cod).value(5), QStringLiteral("2"));

        ASSERT_TRUE(Codice(cod));
        EXPECT_EQ(f->txtDes->text(), nome);
        EXPECT_TRUE(f->cmbRegione->currentText().startsWith(QStringLiteral("Valle d'Aosta")));
        f->cmdAnnulla->click();

        // Reads the same row through the record class too, so a mistake shared by the window's
        // save and load would not hide.
        cComuni c;
        ASSERT_TRUE(c.Leggi(cod, 0));
        EXPECT_EQ(c.ComuDes, nome);
    }
    // Two rows: the original A345 and Y0, created in the first round.
    EXPECT_EQ(Conta(QStringLiteral("Comuni WHERE ComuDes = 'L''Aquila'")), 2);
}

// A region code outside the list must survive an edit to another field. The window adds an entry
// for it while that municipality is open.
TEST_F(Comuni, RegioneNonInElencoConservata)
{
    // Both rows are altered before the window opens: A345 gets a code that no region has, A001
    // gets none.
    Sql(QStringLiteral("UPDATE Comuni SET ComuReg = 'Z' WHERE ComuCod = 'A345'"));
    Sql(QStringLiteral("UPDATE Comuni SET ComuReg = NULL WHERE ComuCod = 'A001'"));
    Apri();
    ASSERT_TRUE(Codice(QStringLiteral("A345")));
    ASSERT_EQ(f->cmbRegione->count(), 21);
    // Twenty regions take positions 0 to 19, so the extra entry comes last, at 20.
    EXPECT_EQ(f->cmbRegione->currentIndex(), 20);
    EXPECT_TRUE(f->cmbRegione->currentText().contains(QStringLiteral("Z")));
    f->txtCap->LetText(QStringLiteral("67100"));
    f->cmdSalva->click();
    EXPECT_EQ(Riga(QStringLiteral("A345")).value(5), QStringLiteral("Z"));
    EXPECT_EQ(Riga(QStringLiteral("A345")).value(4), QStringLiteral("67100"));
    // The extra entry belongs to that municipality only.
    EXPECT_EQ(f->cmbRegione->count(), 20);

    // An empty code shows the first region; another municipality's real one
    // is chosen over the extra entry.
    ASSERT_TRUE(Codice(QStringLiteral("A345")));
    // Choosing a listed region replaces the unknown code, so the save now writes D.
    f->cmbRegione->setCurrentIndex(Regione(QStringLiteral("Abruzzo")));
    f->cmdSalva->click();
    EXPECT_EQ(Riga(QStringLiteral("A345")).value(5), QStringLiteral("D"));
    ASSERT_TRUE(Codice(QStringLiteral("A001")));
    EXPECT_EQ(f->cmbRegione->count(), 20);
    EXPECT_EQ(f->cmbRegione->currentIndex(), 0);
}

TEST_F(Comuni, SenzaRegioniLoDiceERestaUsabile)
{
    struct Caso {
        const char* sql;
        const char* testo;
    };
    // An empty table and a missing one give different messages, but the window must stay usable in
    // both cases.
    const Caso casi[] = {
        {"DELETE FROM Regioni", "L'elenco delle regioni è vuoto."},
        {"DROP TABLE Regioni", "Impossibile leggere l'elenco delle regioni"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.sql);
        // The window from the previous round goes before its connection is replaced.
        delete f.data();
        ConnessioneDati = std::make_unique<platform::db::Connection>();
        // The first word of the statement names the file, DELETE.Mdb or DROP.Mdb, so each case
        // damages its own fresh database.
        ConnessioneDati->Open(NuovoDatabase(QString::fromUtf8(c.sql).section(u' ', 0, 0) + QStringLiteral(".Mdb")));
        dialoghi.Azzera();
        Sql(QString::fromUtf8(c.sql));
        dialoghi.Rispondi(ui::vbOK);
        Apri();
        ASSERT_EQ(dialoghi.Mostrati().size(), 1u);
        EXPECT_TRUE(UltimoBox().testo.startsWith(QString::fromUtf8(c.testo))) << UltimoBox().testo.toStdString();
        EXPECT_EQ(UltimoBox().titolo, QStringLiteral("Comuni Italiani"));
        EXPECT_EQ(f->cmbRegione->count(), 0);
        EXPECT_TRUE(InAttesaCodice());

        // A stored region code is shown and kept while another field changes.
        ASSERT_TRUE(Codice(QStringLiteral("A345")));
        // With no regions loaded, the single entry is the one added for the record's own code.
        EXPECT_EQ(f->cmbRegione->count(), 1);
        EXPECT_EQ(f->cmbRegione->currentIndex(), 0);
        f->txtProv->LetText(QStringLiteral("AA"));
        f->cmdSalva->click();
        EXPECT_EQ(Riga(QStringLiteral("A345")), (QStringList{"A345", "L'Aquila", "AA", "", "", "D"}));

        // A new municipality is saved without a region.
        dialoghi.Rispondi(ui::vbYes);
        ASSERT_TRUE(Codice(QStringLiteral("Z999")));
        // Nothing is selected, unlike the usual case where a new record shows the first region, so
        // the region is saved empty.
        EXPECT_EQ(f->cmbRegione->currentIndex(), -1);
        f->txtDes->LetText(QStringLiteral("Nuovo"));
        f->cmdSalva->click();
        EXPECT_EQ(Riga(QStringLiteral("Z999")), (QStringList{"Z999", "Nuovo", "", "", "", ""}));
        EXPECT_TRUE(InAttesaCodice());
    }
}

TEST_F(Comuni, IlPulsanteElencoCaricaIlComuneScelto)
{
    QStringList chiesti;
    // The fake list's reply; empty means that the user chose nothing. The lambda holds it by
    // reference, so assigning it later changes the next reply.
    std::optional<QString> scelta;
    tavro::test::Servizi().LookUp = [&](const QString& tabella, const QString& chiavi) {
        chiesti << tabella + u'|' + chiavi;
        return scelta;
    };
    Apri();
    // It acts while the empty code field holds the focus and refuses to let go.
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    ASSERT_TRUE(f->txtComuCod->txtEDIT()->hasFocus());
    // Nothing chosen: still waiting for a code.
    QTest::mousePress(f->cmdLook[0], Qt::LeftButton);
    QTest::mouseRelease(f->cmdLook[0], Qt::LeftButton);
    // The list is asked for the Comuni table with an empty second argument.
    EXPECT_EQ(chiesti, QStringList{QStringLiteral("Comuni|")});
    EXPECT_TRUE(InAttesaCodice());

    scelta = QStringLiteral("A345");
    // The right button must open the list just as the left one does.
    QTest::mousePress(f->cmdLook[0], Qt::RightButton);
    QTest::mouseRelease(f->cmdLook[0], Qt::RightButton);
    EXPECT_EQ(chiesti.size(), 2);
    EXPECT_EQ(f->Comune().TipoOper, 2);
    EXPECT_EQ(f->txtComuCod->text(), QStringLiteral("A345"));
    EXPECT_EQ(f->txtDes->text(), QStringLiteral("L'Aquila"));
    EXPECT_FALSE(f->cmdLook[0]->isEnabled());
    EXPECT_TRUE(f->txtDes->txtEDIT()->hasFocus());
}

TEST_F(Comuni, DaFiglioDellaFinestraPrincipaleRiapreIlPannelloAllaChiusura)
{
    FinestraOspite principale;
    principale.show();
    Archivio::MostraFiglia<frmComuni>(Archivio::Crea<frmComuni>());
    ASSERT_EQ(principale.mdiArea->subWindowList().size(), 1);
    QMdiSubWindow* s = principale.mdiArea->subWindowList().first();
    // Points the fixture's window at the child, so that its helpers act on this one.
    f = qobject_cast<frmComuni*>(s->widget());
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->cmbRegione->count(), 20);

    // Inside the child frame too, the list button acts while the empty code
    // field holds the focus.
    principale.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&principale));
    ASSERT_TRUE(f->txtComuCod->txtEDIT()->hasFocus());
    tavro::test::Servizi().LookUp = [](const QString&, const QString&) { return std::optional<QString>(QStringLiteral("A345")); };
    QTest::mousePress(f->cmdLook[0], Qt::LeftButton);
    QTest::mouseRelease(f->cmdLook[0], Qt::LeftButton);
    EXPECT_EQ(f->Comune().TipoOper, 2);
    EXPECT_EQ(f->txtDes->text(), QStringLiteral("L'Aquila"));

    // Both are set to the opposite of what is expected, so only closing the child can account for
    // the values checked next.
    principale.MostraModuli = false;
    principale.Timer1->stop();
    s->close();
    EXPECT_TRUE(principale.MostraModuli);
    EXPECT_TRUE(principale.Timer1->isActive());
    // Stopped again so that it does not fire during the rest of the test, then pending events get
    // a turn before the main window is destroyed.
    principale.Timer1->stop();
    QTest::qWait(0);
}


} // namespace

namespace {

// A required field left blank keeps the focus and says why, once for each
// attempt: the save's shortcut and a click on it alike.
TEST_F(Comuni, DescrizioneVuotaConIlFuocoLoDiceAllaRegistrazione)
{
    Apri();
    f->show();
    // Focus and keyboard shortcuts depend on an active window, so the test waits for that before
    // typing.
    QApplication::setActiveWindow(f);
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    ASSERT_TRUE(Codice(QStringLiteral("A345")));
    f->txtDes->SetFocus();
    f->txtDes->LetText(QString());
    ASSERT_TRUE(f->txtDes->txtEDIT()->hasFocus());
    dialoghi.Rispondi(ui::vbOK);
    QTest::keyClick(f->txtDes->txtEDIT(), Qt::Key_R, Qt::AltModifier);
    // Exactly one box: the check on leaving the field and the check on saving must not both report
    // the same blank.
    ASSERT_EQ(dialoghi.Mostrati().size(), 1u);
    EXPECT_EQ(UltimoBox().testo, ModSicurCant::TestoMessaggio(100));
    EXPECT_TRUE(f->txtDes->txtEDIT()->hasFocus());
    dialoghi.Rispondi(ui::vbOK);
    // A simulated mouse click, unlike click(), goes through the button's mouse and focus handling,
    // where the blank field has to hold on to the focus.
    QTest::mouseClick(f->cmdSalva, Qt::LeftButton);
    EXPECT_EQ(dialoghi.Mostrati().size(), 2u);
    EXPECT_TRUE(f->txtDes->txtEDIT()->hasFocus());
    EXPECT_EQ(Riga(QStringLiteral("A345")).value(1), QStringLiteral("L'Aquila"));
    // Filled in, the save goes through.
    f->txtDes->LetText(QStringLiteral("L'Aquila"));
    QTest::keyClick(f->txtDes->txtEDIT(), Qt::Key_R, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([this] { return InAttesaCodice(); }, 3000)); // a shortcut clicks after a moment
    // Still the two boxes from the failed attempts, so the successful save raised none.
    EXPECT_EQ(dialoghi.Mostrati().size(), 2u);
}

} // namespace
