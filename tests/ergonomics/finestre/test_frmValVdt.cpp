// The display-screen window, offscreen: the weekly total and class, the
// hours typed in the grid, adding through the list, deleting, the windows
// of other subsystems opened by name, and the closing question.
#include "core/Globali.h"
#include "core/ModClassi.h"
#include "core/ModelloRecordset.h"
#include "core/RegistroFinestre.h"
#include "ergonomics/finestre/RegistraFinestre.h"
#include "ergonomics/finestre/frmValVdt.h"
#include "forms/usrText.h"
#include "tests/ergonomics/dati/ergo.h"
#include "tests/support/servizi_finti.h"
#include "tests/support/valori_finti.h"

#include "tests/support/griglie_intere.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <deque>

using namespace tavro::test;
namespace ui = platform::ui;

namespace {

// Drives the window for one worker of one company and checks each step twice: in what the window
// shows and in the rows the database then holds. The fixture fills the tables and each test adds
// its own links, opens the window, then acts by clicks, typed keys or direct calls to the grid's
// handlers. Answers to message boxes are queued before the action that raises them. Hours go to
// the link table at once, while the worker's total and class wait for the register button, so the
// tests look at the two tables separately.
constexpr qint32 Lavoratore = 7;
constexpr qint32 Ditta = 3;
// Grid column of the weekly hours; column 1 holds the workstation's description.
constexpr int ColonnaOre = 2;

// Holds the window under test and the helpers around it. Tests that change rows by plain SQL while
// the window is open must make it read them again, through CalcolaTempoVdt, SettaGrigliaLapv or a
// new Apri.
class ValVdt : public ErgoTest {
protected:
    void SetUp() override
    {
        ErgoTest::SetUp();
        Sql("INSERT INTO Lavoratori_Tavro (LavoId, LavoDittaCod, LavoRaso) VALUES (7, 3, 'Rossi Mario')");
        // A second worker of the same company, already stored as exposed. Tests link workstations
        // to him to show that totals and deletions stay with worker 7.
        Sql("INSERT INTO Lavoratori_Tavro (LavoId, LavoDittaCod, LavoRaso, LavoTempoVdt, LavoRischioVdt) "
            "VALUES (8, 3, 'Bianchi Anna', 30, 'Esposto')");
        // The tests count on ids 1, 2 and 3 in this order: id 2 must be "Terminale ufficio".
        for (const char* d : {"Terminale cassa", "Terminale ufficio", "Portatile"})
            Sql(QStringLiteral("INSERT INTO Postazioni_VDT (VdtDittaCod, VdtDes) VALUES (3, '%1')").arg(d));
    }
    void TearDown() override
    {
        // The window goes before the base fixture is torn down. A test that opened none leaves a
        // null pointer here, which delete accepts.
        delete f.data();
        tavro::test::Servizi().LookUp = nullptr;
        for (const char* n : {"frmAssociaValori", "frmDupRumoLav"}) RegistroFinestre::Rimuovi(QString::fromLatin1(n));
        ErgoTest::TearDown();
    }
    // Links a worker to a workstation with its weekly hours. The company can differ from the
    // worker's own, which is how hours worked elsewhere are set up.
    void Collega(qint32 lavoId, qint32 vdtId, int ore, qint32 ditta = Ditta)
    {
        Sql(QStringLiteral("INSERT INTO Lavoratori_Postazioni_VDT (LapvDittaCod, LapvLavoId, LapvVdtId, LapvTempo) "
                           "VALUES (%1, %2, %3, %4)")
                .arg(ditta)
                .arg(lavoId)
                .arg(vdtId)
                .arg(ore));
    }
    // Opened as the company window does: members set by name, then shown.
    frmValVdt* Apri()
    {
        // A test may open the window several times; the previous one is destroyed first, so the
        // new one starts from what the database holds.
        delete f.data();
        f = new frmValVdt;
        f->setProperty("LavoId", Lavoratore);
        f->setProperty("DittaCod", Ditta);
        f->show();
        return f;
    }
    QAbstractItemModel* Griglia() const { return f->GridLapv->model(); }
    QString Cella(int riga, int colonna) const { return Griglia()->index(riga, colonna).data().toString(); }
    // Reads the links from the database and not from the grid, in order of insertion and across
    // companies. Each is given as "workstation:hours", so 8 hours at workstation 1 read "1:8".
    QStringList Ore(qint32 lavoId = Lavoratore)
    {
        QStringList out;
        auto rs = ConnessioneDati->Execute(QStringLiteral("SELECT LapvVdtId, LapvTempo FROM Lavoratori_Postazioni_VDT "
                                                          "WHERE LapvLavoId = ? ORDER BY LapvId"),
                                           QVariantList{lavoId});
        for (; !rs.Eof(); rs.MoveNext()) out << QStringLiteral("%1:%2").arg(rs.Fields(0).toInt()).arg(rs.Fields(1).toInt());
        return out;
    }
    // Types into the hours cell of a row through the grid's editor, then Enter.
    void Scrivi(int riga, const QString& tasti)
    {
        const QModelIndex i = Griglia()->index(riga, ColonnaOre);
        f->GridLapv->setCurrentIndex(i);
        f->GridLapv->edit(i);
        QLineEdit* e = Editore();
        // A failed ASSERT leaves this helper only, not the test that called it.
        ASSERT_TRUE(e);
        // With the old text selected the keys replace it; otherwise typing 12 over 8 would add to
        // the 8.
        e->selectAll();
        QTest::keyClicks(e, tasti);
        QTest::keyClick(e, Qt::Key_Return);
        QApplication::processEvents();
        // processEvents alone may leave a closed editor waiting for its deferred deletion.
        // Flushing it here keeps Editore from meeting a leftover at the next call.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The editor open in the grid, if any.
    QLineEdit* Editore() const
    {
        // Line edits still hidden inside the grid are passed over, so null means that no cell is
        // being edited.
        for (QLineEdit* e : f->GridLapv->findChildren<QLineEdit*>())
            if (!e->isHidden()) return e;
        return nullptr;
    }
    long Colore(const QLabel* l) const { return long(l->property("ForeColor").toLongLong()); }

    // Becomes null by itself when the window is destroyed, so Apri and TearDown can both delete it
    // without doing so twice.
    QPointer<frmValVdt> f;
};

TEST_F(ValVdt, TotaleSettimanaleEClasse)
{
    // 8 + 8 + 5 = 21 hours, the lowest whole total classed as exposed. The 40 hours of worker 8
    // must not enter the sum.
    Collega(Lavoratore, 1, 8);
    Collega(Lavoratore, 2, 8);
    Collega(Lavoratore, 3, 5);
    Collega(8, 1, 40);
    Apri();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Gestione scheda valutazione rischio VDT"));
    EXPECT_EQ(f->lblLavo->text(), QStringLiteral("Rossi Mario"));
    ASSERT_EQ(Griglia()->rowCount(), 3);
    EXPECT_EQ(Griglia()->headerData(2, Qt::Horizontal).toString(),
              QStringLiteral("Tempo di esposizione       (ore/settimana)"));
    EXPECT_EQ(Cella(1, 1), QStringLiteral("Terminale ufficio"));
    EXPECT_EQ(f->lblTempo->text(), QStringLiteral("21"));
    EXPECT_EQ(f->lblEsposizione->text(), QStringLiteral("Esposto"));
    EXPECT_EQ(Colore(f->lblEsposizione), 255);
    // A worker with workstations: no several-at-once, no copy.
    EXPECT_FALSE(f->cmdInsMultiplo->isEnabled());
    EXPECT_FALSE(f->cmdCopiaLav->isEnabled());
    EXPECT_TRUE(f->cmdElimina->isEnabled());

    // 5 lowered to 4: 20 hours are not yet exposed.
    f->GridLapv_ColEdit(2, ColonnaOre);
    // ColEdit keeps the value the cell had before the change. The handlers are called in the order
    // of a real edit: ColEdit, BeforeColUpdate, which may cancel, then AfterColUpdate, which
    // stores.
    EXPECT_EQ(f->ValoreCella, 5);
    bool annulla = false;
    f->GridLapv_BeforeColUpdate(2, ColonnaOre, QStringLiteral("4"), annulla);
    EXPECT_FALSE(annulla);
    f->GridLapv_AfterColUpdate(2, ColonnaOre, QStringLiteral("4"));
    EXPECT_EQ(Ore(), (QStringList{"1:8", "2:8", "3:4"}));
    EXPECT_EQ(Cella(2, ColonnaOre), QStringLiteral("4"));
    // Storing must leave the cursor on the edited cell, not send it back to the first row.
    EXPECT_EQ(f->GridLapv->currentIndex().row(), 2);
    EXPECT_EQ(f->GridLapv->currentIndex().column(), ColonnaOre);
    EXPECT_EQ(f->lblTempo->text(), QStringLiteral("20"));
    EXPECT_EQ(f->lblEsposizione->text(), QStringLiteral("Non Esposto"));
    EXPECT_EQ(Colore(f->lblEsposizione), 0);

    // Hours at another company's workstations count too; none at all: no class.
    Sql("UPDATE Lavoratori_Postazioni_VDT SET LapvTempo = 0 WHERE LapvLavoId = 7");
    // Worker 7's other links are now at 0, so a total of 1 can come only from this row of company
    // 4.
    Collega(Lavoratore, 9, 1, 4);
    f->CalcolaTempoVdt();
    EXPECT_EQ(f->lblTempo->text(), QStringLiteral("1"));
    EXPECT_EQ(f->lblEsposizione->text(), QStringLiteral("Non Esposto"));
    Sql("DELETE FROM Lavoratori_Postazioni_VDT WHERE LapvDittaCod = 4");
    f->CalcolaTempoVdt();
    EXPECT_EQ(f->lblTempo->text(), QStringLiteral("0"));
    // A total of 0 gives an empty class, while 1 hour already gives "Non Esposto".
    EXPECT_EQ(f->lblEsposizione->text(), QString());
}

// At 1024x768 every caption and heading is whole, with a row of the grid
// selected (its headings drawn bold).
TEST_F(ValVdt, NessunTestoTagliatoA1024x768)
{
    Collega(Lavoratore, 1, 12);
    Collega(Lavoratore, 2, 30);
    Apri();
    ASSERT_EQ(Griglia()->rowCount(), 2);
    f->GridLapv->setCurrentIndex(Griglia()->index(0, 1));
    // The frame geometry counts the title bar and borders too, as the whole window has to fit the
    // screen.
    EXPECT_LE(f->frameGeometry().width(), 1024);
    EXPECT_LE(f->frameGeometry().height(), 768);
    const QStringList tagli = TagliVisibili(f, QStringLiteral("frmValVdt"));
    EXPECT_TRUE(tagli.isEmpty()) << qPrintable(tagli.join(QLatin1Char('\n')));
}

TEST_F(ValVdt, OreScritteNellaGriglia)
{
    Collega(Lavoratore, 1, 8);
    Collega(Lavoratore, 2, 8);
    Apri();
    // Letters are dropped as they are typed.
    Scrivi(0, QStringLiteral("1a2"));
    // "1a2" is stored as 12, and 12 + 8 gives the 20 shown.
    EXPECT_EQ(Ore(), (QStringList{"1:12", "2:8"}));
    EXPECT_EQ(f->lblTempo->text(), QStringLiteral("20"));

    // 121 is refused and not stored; 120 is taken.
    dialoghi.Rispondi(ui::vbOK);
    // The answer is queued first because the message appears while the Enter key is still being
    // handled.
    Scrivi(1, QStringLiteral("121"));
    ASSERT_EQ(Testi(), QStringList{QStringLiteral("Valore non possibile")});
    EXPECT_EQ(dialoghi.Mostrati()[0].flags, ui::vbOKOnly);
    EXPECT_EQ(Ore(), (QStringList{"1:12", "2:8"}));
    // After the refusal the cell shows the stored 8 again, not the 121 typed.
    EXPECT_EQ(Cella(1, ColonnaOre), QStringLiteral("8"));
    Scrivi(1, QStringLiteral("120"));
    EXPECT_EQ(Ore(), (QStringList{"1:12", "2:120"}));
    EXPECT_EQ(f->lblTempo->text(), QStringLiteral("132"));
    EXPECT_EQ(f->lblEsposizione->text(), QStringLiteral("Esposto"));

    // The same value again writes nothing (a write would be refused here).
    Rifiuta(QStringLiteral("Lavoratori_Postazioni_VDT"), QStringLiteral("UPDATE"));
    Scrivi(1, QStringLiteral("120"));
    // Still the one message from the refused 121: an attempted update would have met the refusal
    // set above and added another.
    EXPECT_EQ(Testi().size(), 1);
    // Only the hours are edited.
    f->GridLapv->edit(Griglia()->index(0, 1));
    EXPECT_FALSE(Editore());
}

TEST_F(ValVdt, AggiuntaDaElencoEdEliminazione)
{
    Collega(8, 1, 10);
    Apri();
    // With no links there is nothing to edit or delete, so the grid and its button are off, while
    // the two ways of filling an empty list are on.
    EXPECT_FALSE(f->GridLapv->isEnabled());
    EXPECT_TRUE(f->cmdInsMultiplo->isEnabled());
    EXPECT_TRUE(f->cmdCopiaLav->isEnabled());
    EXPECT_FALSE(f->cmdElimina->isEnabled());

    // The list opens again after each choice; an id already linked or unknown adds nothing.
    std::deque<std::optional<QString>> scelte{QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("99"),
                                              QStringLiteral("1"), std::nullopt};
    QStringList chiavi;
    // Stands in for the selection list: records what it was asked for and gives the next choice.
    // The queue must end with an empty choice, since that is what stops the reopening.
    tavro::test::Servizi().LookUp = [&](const QString& tabella, const QString& multiKey) {
        chiavi << tabella + u'|' + multiKey;
        auto s = scelte.front();
        scelte.pop_front();
        return s;
    };
    f->cmdLook_MouseDown(0);
    EXPECT_TRUE(scelte.empty());
    EXPECT_EQ(chiavi.size(), 5);
    // The list is asked for the workstations of company 3, the one set on the window.
    EXPECT_EQ(chiavi[0], QStringLiteral("Postazioni_VDT|3"));
    // Of 2, 2, 99 and 1, the second 2 is already linked and 99 does not exist, so two rows remain,
    // in order of choice and with 0 hours.
    EXPECT_EQ(Ore(), (QStringList{"2:0", "1:0"}));
    EXPECT_EQ(Conta(QStringLiteral("Lavoratori_Postazioni_VDT WHERE LapvLavoId = 7 AND LapvDittaCod = 3")), 2);
    EXPECT_EQ(Griglia()->rowCount(), 2);
    EXPECT_FALSE(f->cmdInsMultiplo->isEnabled());
    EXPECT_FALSE(f->cmdCopiaLav->isEnabled());
    EXPECT_EQ(f->lblTempo->text(), QStringLiteral("0"));

    // Delete: nothing selected does nothing; No clears the selection; Yes deletes.
    f->GridLapv->clearSelection();
    // No answer is queued: with nothing selected the question must not even appear.
    f->cmdElimina->click();
    EXPECT_EQ(Ore().size(), 2);
    f->GridLapv->selectRow(0);
    EXPECT_TRUE(f->cmdElimina->isEnabled());
    dialoghi.Rispondi(ui::vbNo);
    f->cmdElimina->click();
    EXPECT_FALSE(f->GridLapv->selectionModel()->hasSelection());
    EXPECT_EQ(Ore().size(), 2);
    ASSERT_EQ(dialoghi.Mostrati().size(), 1u);
    EXPECT_EQ(dialoghi.Mostrati()[0].testo, QStringLiteral("Confermi l'eliminazione delle postazioni VDT selezionate?"));
    // No is the default button, so a hasty Enter deletes nothing.
    EXPECT_EQ(dialoghi.Mostrati()[0].flags, ui::vbYesNo | ui::vbExclamation | ui::vbDefaultButton2);
    EXPECT_EQ(dialoghi.Mostrati()[0].titolo, f->windowTitle());
    f->GridLapv->selectAll();
    dialoghi.Rispondi(ui::vbYes);
    f->cmdElimina->click();
    EXPECT_TRUE(Ore().isEmpty());
    // Worker 8 is linked to workstation 1 as well; deleting worker 7's link to it must leave his
    // in place.
    EXPECT_EQ(Ore(8), QStringList{"1:10"});
    EXPECT_TRUE(f->cmdInsMultiplo->isEnabled());
    EXPECT_TRUE(f->cmdCopiaLav->isEnabled());
}

TEST_F(ValVdt, AssociazioneECopiaApertePerNome)
{
    // Stand-ins for the windows of the noise and vibration subsystem.
    QVariantList associa, copia;
    RegistroFinestre::Registra(
        QStringLiteral("frmAssociaValori"), [] { return new ValoriFinti; }, [&](QWidget* w) {
        associa = {w->property("TipoAssociazione"), w->property("DittaCod"), w->property("LavoId")};
        Collega(Lavoratore, 3, 0); });
    RegistroFinestre::Registra(
        QStringLiteral("frmDupRumoLav"), [] { return new ValoriFinti; }, [&](QWidget* w) {
        copia = {w->property("TipoDuplicazione"), w->property("LavoId")};
        Collega(Lavoratore, 1, 30);
        // The copy changes the worker's row as well as the links, so the window must read both
        // again to agree with the database.
        Sql("UPDATE Lavoratori_Tavro SET LavoTempoVdt = 30, LavoRischioVdt = 'Esposto' WHERE LavoId = 7"); });
    Apri();
    f->cmdInsMultiplo->click();
    EXPECT_EQ(associa, (QVariantList{4, Ditta, Lavoratore}));
    EXPECT_EQ(Griglia()->rowCount(), 1);
    EXPECT_FALSE(f->cmdCopiaLav->isEnabled());
    Sql("DELETE FROM Lavoratori_Postazioni_VDT");
    // The links were removed behind the window's back; reloading the grid turns the copy button on
    // again.
    f->SettaGrigliaLapv();
    ASSERT_TRUE(f->cmdCopiaLav->isEnabled());
    f->cmdCopiaLav->click();
    EXPECT_EQ(copia, (QVariantList{4, Lavoratore}));
    // The worker, the grid and the total read again: nothing left to store.
    EXPECT_EQ(Griglia()->rowCount(), 1);
    EXPECT_EQ(f->lblTempo->text(), QStringLiteral("30"));
    // No answer is queued: the total of 30 matches the worker's stored row, so leaving asks
    // nothing.
    f->cmdUscita->click();
    EXPECT_FALSE(f->isVisible());

    // Not there: the button says so.
    RegistroFinestre::Rimuovi(QStringLiteral("frmAssociaValori"));
    Sql("DELETE FROM Lavoratori_Postazioni_VDT");
    Apri();
    dialoghi.Rispondi(ui::vbOK);
    f->cmdInsMultiplo->click();
    EXPECT_EQ(Testi(), QStringList{QStringLiteral("L'inserimento multiplo delle postazioni VDT non è disponibile.")});

    ergonomics::RegistraFinestre();
    // Once the subsystem has registered its windows, the name alone must give the real class. The
    // test owns the created window and deletes it.
    QPointer<QWidget> w = RegistroFinestre::Crea(QStringLiteral("frmValVdt"));
    ASSERT_TRUE(qobject_cast<frmValVdt*>(w.data()));
    delete w.data();
}

TEST_F(ValVdt, RegistraEDomandaInUscita)
{
    Collega(Lavoratore, 1, 8);
    Collega(Lavoratore, 2, 8);
    Collega(Lavoratore, 3, 5);
    // The stored total and class equal what 8 + 8 + 5 gives, so the window opens with nothing to
    // register.
    Sql("UPDATE Lavoratori_Tavro SET LavoTempoVdt = 21, LavoRischioVdt = 'Esposto' WHERE LavoId = 7");
    // Stored as shown: no question.
    Apri();
    f->cmdUscita->click();
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(Testi().isEmpty());

    Apri();
    f->GridLapv_ColEdit(2, ColonnaOre);
    // Hours become 8 + 8 + 4 = 20, which no longer matches the stored 21 and makes the closing
    // question due.
    f->GridLapv_AfterColUpdate(2, ColonnaOre, QStringLiteral("4"));
    EXPECT_EQ(f->lblTempo->text(), QStringLiteral("20"));
    dialoghi.Rispondi(ui::vbNo);
    f->cmdUscita->click();
    // No means do not discard, so the window stays open.
    EXPECT_TRUE(f->isVisible());
    ASSERT_EQ(dialoghi.Mostrati().size(), 1u);
    EXPECT_EQ(dialoghi.Mostrati()[0].testo, QStringLiteral("Annullare le modifiche apportate?"));
    EXPECT_EQ(dialoghi.Mostrati()[0].flags, ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2);
    // The worker row waits for "&Registra"; the hours are already stored.
    EXPECT_EQ(Conta(QStringLiteral("Lavoratori_Tavro WHERE LavoId = 7 AND LavoTempoVdt = 21")), 1);
    EXPECT_EQ(Ore(), (QStringList{"1:8", "2:8", "3:4"}));

    // A refused update keeps the question.
    Rifiuta(QStringLiteral("Lavoratori_Tavro"), QStringLiteral("UPDATE"));
    dialoghi.Rispondi(ui::vbOK);
    f->cmdRegistra->click();
    // The second message reports the refused update; the changes still count as unsaved.
    EXPECT_EQ(dialoghi.Mostrati().size(), 2u);
    dialoghi.Rispondi(ui::vbNo);
    f->cmdUscita->click();
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(dialoghi.Mostrati().size(), 3u);
    // Lifts the refusal so that the next register succeeds. The trigger's name is made of the
    // table and the operation given to Rifiuta.
    sqlite3_exec(ConnessioneDati->Handle(), "DROP TRIGGER Rifiuta_Lavoratori_Tavro_UPDATE", nullptr, nullptr, nullptr);

    f->cmdRegistra->click();
    EXPECT_TRUE(f->isVisible());
    // The name is checked too, as registering must change the total and class without disturbing
    // the rest of the row.
    EXPECT_EQ(Conta(QStringLiteral("Lavoratori_Tavro WHERE LavoId = 7 AND LavoTempoVdt = 20 AND "
                                   "LavoRischioVdt = 'Non Esposto' AND LavoRaso = 'Rossi Mario'")),
              1);
    f->close();
    EXPECT_FALSE(f->isVisible());
    // Still three messages: after a successful register, closing asks nothing.
    EXPECT_EQ(dialoghi.Mostrati().size(), 3u);

    // Yes closes without writing the worker row.
    Apri();
    f->GridLapv_ColEdit(2, ColonnaOre);
    f->GridLapv_AfterColUpdate(2, ColonnaOre, QStringLiteral("9"));
    dialoghi.Rispondi(ui::vbYes);
    // Closing by the window itself raises the same question as the exit button.
    f->close();
    EXPECT_FALSE(f->isVisible());
    // The hours now add up to 8 + 8 + 9 = 25, but the worker's row keeps the 20 registered before.
    EXPECT_EQ(Conta(QStringLiteral("Lavoratori_Tavro WHERE LavoId = 7 AND LavoTempoVdt = 20")), 1);
}

} // namespace
