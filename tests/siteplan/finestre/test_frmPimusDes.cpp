// The scaffolding description editor: the tab asked for, the question only
// after a real edit, the save of the 21 texts, and a sheet gone meanwhile.
#include "core/Globali.h"
#include "core/ModClassi.h"
#include "forms/TestoMessaggio.h"
#include "siteplan/finestre/frmPimusDes.h"
#include "tests/support/database_programma.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>

using namespace tavro::test;
namespace ui = platform::ui;

namespace {

// The tests drive the real dialog over a database holding one site and one scaffolding row, both
// for site 3. Apri builds the window and loads it, the tests act through its widgets, and Colonna
// or a second Apri shows what reached the table. Replies to message boxes are given to dialoghi
// before the click that raises them, and the boxes shown are read back afterwards. The fixture
// owns the window through f.
class PimusDesTest : public DatabaseProgramma {
protected:
    void SetUp() override
    {
        DatabaseProgramma::SetUp();
        ConnessioneDati->Execute(QStringLiteral("INSERT INTO Cantieri (CantCod, CantRaso) VALUES (3, 'Condominio')"));
        ConnessioneDati->Execute(QStringLiteral(
            "INSERT INTO Ponteggi (PontCantCod, PontImprCod, PontPreposto, PontTipo, PontMontaggio, PontCarSito, "
            "PontProcContr) VALUES (3, 7, 'Bianchi', 2, 1, 'Pianeggiante', 'Settimanali')"));
    }
    void TearDown() override
    {
        // The window goes before the database it was loaded from. If a test never opened one, f is
        // null and delete does nothing.
        delete f.data();
        DatabaseProgramma::TearDown();
    }
    // Can be called again within a test: the previous window is deleted first, so the new one can
    // only show what the database holds. The properties must be set before Form_Load, which uses
    // them to pick the site and the tab.
    frmPimusDes* Apri(int tab)
    {
        delete f.data();
        f = new frmPimusDes;
        f->setProperty("CantCod", 3);
        f->setProperty("IndTab", tab);
        f->Form_Load();
        return f;
    }
    // The column name goes into the SQL as it is, so pass only literal names. The value comes back
    // as text, which is why a numeric code is compared with "7".
    QString Colonna(const char* nome)
    {
        return ConnessioneDati
            ->Execute(QStringLiteral("SELECT %1 FROM Ponteggi WHERE PontCantCod = 3").arg(QString::fromLatin1(nome)))
            .Fields(0)
            .toString();
    }
    QPointer<frmPimusDes> f;
};

TEST_F(PimusDesTest, ApreLaSchedaChiestaConITestiDelPonteggio)
{
    Apri(3);
    EXPECT_EQ(f->SSTab->currentIndex(), 3);
    EXPECT_EQ(f->SSTab->tabText(3), QStringLiteral("Caratteristiche dell'area (1)"));
    EXPECT_EQ(f->SSTab->count(), 5);
    EXPECT_EQ(f->lblRaso->text(), QStringLiteral("Condominio"));
    EXPECT_EQ(f->txtPimusDes[0]->toPlainText(), QStringLiteral("Pianeggiante"));
    EXPECT_EQ(f->txtPimusDes[19]->toPlainText(), QStringLiteral("Settimanali"));
    // Index 20 stands on the first tab, index 19 on the last.
    EXPECT_TRUE(f->SSTab->widget(0)->isAncestorOf(f->txtPimusDes[20]));
    EXPECT_TRUE(f->SSTab->widget(4)->isAncestorOf(f->txtPimusDes[19]));
    EXPECT_FALSE(f->Modificato());
    // Nothing typed: cancel closes at once.
    f->cmdOper[1]->click();
    EXPECT_EQ(f->result(), QDialog::Rejected);
    EXPECT_TRUE(dialoghi.Mostrati().empty());
}

TEST_F(PimusDesTest, AnnullaChiedeSoloDopoUnaModifica)
{
    Apri(0);
    // One character typed and deleted again is an edit.
    QTest::keyClicks(f->txtPimusDes[1], QStringLiteral("x"));
    // The text is back to what was loaded, so comparing contents would find no change; Modificato
    // must be true all the same.
    QTest::keyClick(f->txtPimusDes[1], Qt::Key_Backspace);
    EXPECT_TRUE(f->Modificato());
    dialoghi.Rispondi(ui::vbNo);
    // Rejected is 0, which is also a new dialog's result. With -1 set first, finding -1 after the
    // click proves that No did not close the window.
    f->setResult(-1);
    f->cmdOper[1]->click();
    ASSERT_EQ(dialoghi.Mostrati().size(), 1u);
    EXPECT_EQ(dialoghi.Mostrati()[0].testo, QStringLiteral("Annullare le modifiche apportate?"));
    EXPECT_EQ(dialoghi.Mostrati()[0].titolo, f->windowTitle());
    EXPECT_EQ(dialoghi.Mostrati()[0].flags, ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2);
    EXPECT_EQ(f->result(), -1); // still open
    dialoghi.Rispondi(ui::vbYes);
    f->cmdOper[1]->click();
    EXPECT_EQ(f->result(), QDialog::Rejected);
}

TEST_F(PimusDesTest, RegistraITestiELasciaIDatiDellaScheda)
{
    Apri(0);
    // The apostrophe checks that the save quotes the text properly for SQL.
    f->txtPimusDes[0]->setPlainText(QStringLiteral("Zona dell'area urbana"));
    f->txtPimusDes[20]->setPlainText(QStringLiteral("Conforme"));
    f->cmdOper[0]->click();
    EXPECT_EQ(f->result(), QDialog::Accepted);
    EXPECT_EQ(Colonna("PontCarSito"), QStringLiteral("Zona dell'area urbana"));
    EXPECT_EQ(Colonna("PontCorrispondenzaPSC"), QStringLiteral("Conforme"));
    // This text was loaded but not edited, so the save must leave it as it was. The next two
    // columns are not among the edited texts and must survive too.
    EXPECT_EQ(Colonna("PontProcContr"), QStringLiteral("Settimanali"));
    EXPECT_EQ(Colonna("PontPreposto"), QStringLiteral("Bianchi"));
    EXPECT_EQ(Colonna("PontImprCod"), QStringLiteral("7"));
    Apri(0);
    EXPECT_EQ(f->txtPimusDes[0]->toPlainText(), QStringLiteral("Zona dell'area urbana"));
    EXPECT_TRUE(dialoghi.Mostrati().empty());
}

TEST_F(PimusDesTest, SchedaEliminataNelFrattempoRestaAperta)
{
    Apri(2);
    f->txtPimusDes[11]->setPlainText(QStringLiteral("Note"));
    // The row disappears behind the open window, so the save has nothing to update. It must say
    // so, and the typed text must stay on screen.
    ConnessioneDati->Execute(QStringLiteral("DELETE FROM Ponteggi"));
    dialoghi.Rispondi(ui::vbOK);
    f->cmdOper[0]->click();
    ASSERT_EQ(dialoghi.Mostrati().size(), 1u);
    EXPECT_EQ(dialoghi.Mostrati()[0].testo, ModClassi::TestoRecordInesistente);
    EXPECT_NE(f->result(), QDialog::Accepted);
    EXPECT_EQ(f->txtPimusDes[11]->toPlainText(), QStringLiteral("Note"));
}

} // namespace
