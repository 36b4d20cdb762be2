// The catalogue of interference prevention measures on the data-entry
// framework: its four commands, the mode table, and a failed save that keeps
// what was typed.
#include "core/Globali.h"
#include "forms/ModSicurCant.h"
#include "forms/ModSicurCantHelp.h"
#include "forms/TestoMessaggio.h"
#include "forms/frmComuni.h"
#include "forms/usrText.h"
#include "siteplan/finestre/frmAnagMisurePrev.h"
#include "tests/core/dbcore.h"

#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>

using namespace tavro::test;
namespace ui = platform::ui;
namespace fw = ModSicurCant;

namespace {

// Fixture that owns one window at a time. f is a QPointer, so it turns null by itself if the
// window is destroyed during a test, and the delete in TearDown then does nothing.
class MisurePrevTest : public DbCore {
protected:
    void TearDown() override
    {
        delete f.data();
        // RecordsetForm belongs to the namespace and outlives the window. It is replaced with an
        // empty one once the window is gone and before the base teardown, or it would carry over
        // into the next test.
        fw::RecordsetForm = platform::db::Recordset();
        DbCore::TearDown();
    }
    // TipoChiamata is set before Form_Load so that the load can already read it. A second call
    // would overwrite f without deleting the first window, so a test calls this once.
    frmAnagMisurePrev* Apri()
    {
        f = new frmAnagMisurePrev;
        f->setProperty("TipoChiamata", QStringLiteral("M"));
        f->Form_Load();
        return f;
    }
    // Reads a record as a user would: selects the zero-based row r, then calls the double click
    // handler directly. The current index must be set first, since the handler receives no row.
    void Riga(int r)
    {
        f->Grid->setCurrentIndex(f->Grid->model()->index(r, 0));
        f->Grid_DblClick();
    }
    QPointer<frmAnagMisurePrev> f;
};

TEST_F(MisurePrevTest, NuovoRegistraAnnullaElimina)
{
    Apri();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Misure di prevenzione interferenze"));
    EXPECT_EQ(f->Tabella, QStringLiteral("Misure_Prevenzione_Cant"));
    // An empty catalogue: only Nuovo and the search can start work.
    EXPECT_FALSE(f->Grid->isEnabled());
    // Button indexes used throughout: 0 Registra, 1 Annulla, 2 Elimina, 4 Nuovo.
    EXPECT_TRUE(f->cmdOper[4]->isEnabled());
    EXPECT_TRUE(f->cmdLook[0]->isEnabled());
    EXPECT_FALSE(f->cmdOper[0]->isEnabled());
    EXPECT_FALSE(f->cmdOper[2]->isEnabled());
    EXPECT_FALSE(f->txtMiprDes->isEnabled());

    // Nuovo, Registra with an empty text: the warning and no row.
    f->cmdOper[4]->click();
    EXPECT_EQ(f->FlagOper, fw::OperNuovo);
    EXPECT_TRUE(f->cmdOper[0]->isEnabled());
    EXPECT_FALSE(f->Grid->isEnabled());
    // The reply is prepared before the click because the message is shown and answered while the
    // click is still running.
    dialoghi.Rispondi(ui::vbOK);
    f->cmdOper[0]->click();
    ASSERT_EQ(dialoghi.Mostrati().size(), 1u);
    EXPECT_EQ(dialoghi.Mostrati()[0].testo, fw::TestoMessaggio(100));
    EXPECT_EQ(dialoghi.Mostrati()[0].titolo, fw::TestoMessaggio(101));
    EXPECT_EQ(dialoghi.Mostrati()[0].flags, ui::vbExclamation);
    EXPECT_EQ(f->FlagOper, fw::OperNuovo);
    EXPECT_EQ(Conta(QStringLiteral("Misure_Prevenzione_Cant")), 0);

    // A typed code is not stored: the database gives it.
    f->txtMiprId->LetText(QStringLiteral("77"));
    f->txtMiprDes->setPlainText(QStringLiteral("Sfasare le lavorazioni nel tempo"));
    f->cmdOper[0]->click();
    EXPECT_EQ(Conta(QStringLiteral("Misure_Prevenzione_Cant WHERE MiprId = 1")), 1);
    // A successful save leaves the new-record mode and clears the text, and the grid, now with one
    // row, becomes usable.
    EXPECT_EQ(f->FlagOper, fw::OperChiave);
    EXPECT_EQ(f->txtMiprDes->toPlainText(), QString());
    EXPECT_TRUE(f->Grid->isEnabled());

    // Read from the grid, changed, Annulla: nothing written, no question.
    Riga(0);
    EXPECT_EQ(f->FlagOper, fw::OperMostrato);
    EXPECT_EQ(f->Var_Filtro, QStringLiteral("MiprId = 1"));
    EXPECT_EQ(f->txtMiprId->text(), QStringLiteral("1"));
    EXPECT_TRUE(f->cmdOper[2]->isEnabled());
    EXPECT_FALSE(f->cmdOper[4]->isEnabled());
    f->txtMiprDes->setPlainText(QStringLiteral("Cambiato"));
    f->cmdOper[1]->click();
    EXPECT_EQ(f->FlagOper, fw::OperChiave);
    // Searching for the old text proves both that the row is still there and that "Cambiato" never
    // reached it.
    EXPECT_EQ(Conta(QStringLiteral("Misure_Prevenzione_Cant WHERE MiprDes = 'Sfasare le lavorazioni nel tempo'")), 1);

    // Changed and saved: that row.
    Riga(0);
    f->txtMiprDes->setPlainText(QStringLiteral("Aree separate"));
    f->cmdOper[0]->click();
    // Key and text are tested together, so the row must have been updated in place. A second row
    // inserted by mistake would show up in the final count of 0.
    EXPECT_EQ(Conta(QStringLiteral("Misure_Prevenzione_Cant WHERE MiprId = 1 AND MiprDes = 'Aree separate'")), 1);

    // Elimina: No keeps the record shown and Elimina enabled; Yes deletes.
    Riga(0);
    // Forgets the warning from the first save, so that entry 0 below is the question asked by
    // Elimina.
    dialoghi.Azzera();
    dialoghi.Rispondi(ui::vbNo);
    f->cmdOper[2]->click();
    EXPECT_EQ(dialoghi.Mostrati()[0].testo, QStringLiteral("Confermi l'eliminazione  ?"));
    EXPECT_EQ(dialoghi.Mostrati()[0].titolo, QStringLiteral("Misure di prevenzione interferenze"));
    EXPECT_EQ(f->FlagOper, fw::OperMostrato);
    EXPECT_TRUE(f->cmdOper[2]->isEnabled());
    dialoghi.Rispondi(ui::vbYes);
    f->cmdOper[2]->click();
    EXPECT_EQ(Conta(QStringLiteral("Misure_Prevenzione_Cant")), 0);
    EXPECT_EQ(f->FlagOper, fw::OperChiave);
    // With its last row deleted the catalogue is empty again, and the grid is disabled as it was
    // on opening.
    EXPECT_FALSE(f->Grid->isEnabled());
}

// The unique index makes the database itself refuse the second "Presente", so the failure comes
// from the INSERT and not from the check for an empty text.
TEST_F(MisurePrevTest, UnSalvataggioFallitoTieneIlTestoScritto)
{
    ConnessioneDati->Execute(QStringLiteral("INSERT INTO Misure_Prevenzione_Cant (MiprDes) VALUES ('Presente')"));
    ConnessioneDati->Execute(QStringLiteral("CREATE UNIQUE INDEX UnicoTesto ON Misure_Prevenzione_Cant (MiprDes)"));
    Apri();
    f->cmdOper[4]->click();
    f->txtMiprDes->setPlainText(QStringLiteral("Presente"));
    dialoghi.Rispondi(ui::vbOK);
    f->cmdOper[0]->click();
    ASSERT_EQ(dialoghi.Mostrati().size(), 1u);
    EXPECT_EQ(dialoghi.Mostrati()[0].titolo, QStringLiteral("Modulo: Registrazione Misure di prevenzione interferenze"));
    EXPECT_EQ(Conta(QStringLiteral("Misure_Prevenzione_Cant")), 1);
    // The form stays in new-record mode with Registra enabled, so the text can be corrected and
    // saved again.
    EXPECT_EQ(f->FlagOper, fw::OperNuovo);
    EXPECT_EQ(f->txtMiprDes->toPlainText(), QStringLiteral("Presente"));
    EXPECT_TRUE(f->cmdOper[0]->isEnabled());

    // A code chosen in the search list reads its record.
    f->cmdOper[1]->click();
    // The search list is not opened. The form is named as its target and RigaScelta is filled with
    // code and description as if a row had been picked; both must be in place before the handler
    // runs. Code 1 is the row inserted at the start.
    fw::ImpostaFormLookUp(f);
    fw::RigaScelta = {QStringLiteral("1"), QStringLiteral("Presente")};
    f->txtMiprId_DisplayDes();
    EXPECT_EQ(f->FlagOper, fw::OperMostrato);
    EXPECT_EQ(f->txtMiprDes->toPlainText(), QStringLiteral("Presente"));
}

} // namespace
