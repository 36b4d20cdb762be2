// The vibration-source type window, offscreen, answered by scripted dialogs.
#include "core/RegistroFinestre.h"
#include "exposure/finestre/frmTipoVibra.h"
#include "forms/TestoMessaggio.h"
#include "forms/frmComuni.h"
#include "forms/usrText.h"
#include "tests/exposure/finestre/archivio_menu.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

using namespace tavro::test;
namespace ui = platform::ui;

namespace {

class TipoVibraTest : public ArchivioDaMenu<frmTipoVibra> {
protected:
    void SetUp() override
    {
        ArchivioDaMenu::SetUp();
        // From an empty archive, not the shipped types.
        Svuota(QStringLiteral("Tipologie_Sorg_Vibra"));
        RegistroFinestre::Registra(QStringLiteral("frmTipoVibra"), Archivio::Crea<frmTipoVibra>,
                                   Archivio::MostraFiglia<frmTipoVibra>);
        // Entry "Tipologie sorgenti vibrazioni".
        Apri(QStringLiteral("frmTipoVibra"), {}, {QStringLiteral("frmTipoVibra")});
    }
    // Enabled state of Nuovo, Elimina, Annulla, Registra, grid, list button, description.
    QString Stato() const
    {
        QString s;
        const QWidget* controlli[] = {f->cmdNuovo, f->cmdElimina, f->cmdAnnulla, f->cmdSalva, f->Grid, f->cmdLook[0]};
        for (const QWidget* w : controlli)
            s += w->isEnabled() ? u'1' : u'0';
        s += f->txtTiviDes->Enabled() ? u'1' : u'0';
        return s;
    }
    QString Descrizione(int riga) const { return f->Grid->model()->index(riga, 1).data().toString(); }
};

TEST_F(TipoVibraTest, NuovaModificaEliminaEChiusura)
{
    ASSERT_TRUE(f);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Tipologie sorgenti di vibrazione"));
    EXPECT_EQ(Stato(), QStringLiteral("1000110"));
    EXPECT_FALSE(f->txtTiviId->isVisible());

    // An empty description is refused with message 100 under the window's caption.
    f->cmdNuovo->click();
    EXPECT_EQ(Stato(), QStringLiteral("0011001"));
    dialoghi.Rispondi(ui::vbOK);
    f->cmdSalva->click();
    ASSERT_EQ(dialoghi.Mostrati().size(), 1u);
    EXPECT_EQ(dialoghi.Mostrati().back().testo,
              QStringLiteral("Campi obbligatori mancanti o valori inseriti incongruenti"));
    EXPECT_EQ(dialoghi.Mostrati().back().titolo, f->windowTitle());
    EXPECT_EQ(Conta(QStringLiteral("Tipologie_Sorg_Vibra")), 0);

    // Saved: idle again, the new type last and selected.
    for (const char* des : {"Utensili dell'officina", "Macchine movimento terra"}) {
        f->cmdNuovo->click();
        f->txtTiviDes->LetText(QString::fromUtf8(des));
        f->cmdSalva->click();
    }
    EXPECT_EQ(Stato(), QStringLiteral("1000110"));
    ASSERT_EQ(f->Grid->model()->rowCount(), 2);
    EXPECT_EQ(Descrizione(0), QStringLiteral("Utensili dell'officina"));
    EXPECT_EQ(f->Grid->currentIndex().row(), 1);

    // Enter on a row shows it; a change is written back.
    f->Grid->setCurrentIndex(f->Grid->model()->index(0, 0));
    QTest::keyClick(f->Grid, Qt::Key_Return);
    EXPECT_EQ(f->Tipologia().TipoOper, 2);
    EXPECT_EQ(f->txtTiviDes->text(), QStringLiteral("Utensili dell'officina"));
    EXPECT_EQ(Stato(), QStringLiteral("0111001"));
    f->txtTiviDes->LetText(QStringLiteral("Utensili portatili"));
    f->cmdSalva->click();
    EXPECT_EQ(Descrizione(0), QStringLiteral("Utensili portatili"));

    // Delete answered No keeps the type on screen; Yes deletes it even when a source uses it.
    const qint32 s = SorgenteVibrazioni(4, 0);
    ConnessioneDati->Execute(QStringLiteral("UPDATE SorgentiVibrazioni SET SoviTiviId = 1 WHERE SoviId = ?"), {s});
    f->Grid->setCurrentIndex(f->Grid->model()->index(0, 0));
    emit f->Grid->doubleClicked(f->Grid->currentIndex());
    dialoghi.Rispondi(ui::vbNo);
    f->cmdElimina->click();
    EXPECT_EQ(f->Tipologia().TipoOper, 2);
    EXPECT_EQ(f->txtTiviDes->text(), QStringLiteral("Utensili portatili"));
    dialoghi.Rispondi(ui::vbYes);
    f->cmdElimina->click();
    EXPECT_EQ(dialoghi.Mostrati().back().testo,
              QStringLiteral("Confermi la cancellazione della tipologia sorgenti vibrazioni selezionata?"));
    EXPECT_EQ(Stato(), QStringLiteral("1000110"));
    EXPECT_EQ(f->Grid->model()->rowCount(), 1);
    EXPECT_EQ(Conta(QStringLiteral("SorgentiVibrazioni WHERE SoviTiviId = 1")), 1);

    // "&Annulla" asks nothing and returns to idle.
    f->cmdNuovo->click();
    f->txtTiviDes->LetText(QStringLiteral("x"));
    const size_t box = dialoghi.Mostrati().size();
    f->cmdAnnulla->click();
    EXPECT_EQ(dialoghi.Mostrati().size(), box);
    EXPECT_EQ(f->txtTiviDes->text(), QString());
    EXPECT_EQ(Stato(), QStringLiteral("1000110"));

    // Closing slides the module pane open again.
    ChiusuraRiapreIModuli(*principale, principale->mdiArea->subWindowList().first());
}

// An archive window closed with a row changed and not stored asks message
// 107's question; No keeps it open with the row, Yes closes. A new row left
// as it came, or a field typed back, is no change.
TEST_F(TipoVibraTest, ChiusuraConModificheNonRegistrateChiede)
{
    ASSERT_TRUE(f);
    QMdiSubWindow* s = principale->mdiArea->subWindowList().first();
    f->cmdNuovo->click();
    EXPECT_FALSE(f->Modificato());
    f->txtTiviDes->LetText(QStringLiteral("Martelli"));
    EXPECT_TRUE(f->Modificato());
    f->txtTiviDes->LetText(QString());
    EXPECT_FALSE(f->Modificato());
    f->txtTiviDes->LetText(QStringLiteral("Martelli"));
    dialoghi.Rispondi(ui::vbNo);
    s->close();
    ASSERT_EQ(dialoghi.Mostrati().size(), 1u);
    EXPECT_EQ(dialoghi.Mostrati().back().testo, ModSicurCant::TestoMessaggio(107));
    EXPECT_EQ(dialoghi.Mostrati().back().titolo, f->windowTitle());
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->txtTiviDes->text(), QStringLiteral("Martelli"));
    dialoghi.Rispondi(ui::vbYes);
    ChiusuraRiapreIModuli(*principale, s);
    EXPECT_FALSE(f && f->isVisible());
    EXPECT_EQ(Conta(QStringLiteral("Tipologie_Sorg_Vibra")), 0);
}

} // namespace
