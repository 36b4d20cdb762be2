// The hearing-protector archive, opened from the archive menu, offscreen,
// answered by scripted dialogs.
#include "core/RegistroFinestre.h"
#include "exposure/finestre/frmGestDpi.h"
#include "exposure/finestre/frmValRumori.h"
#include "forms/frmSceltaGriglia.h"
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

class GestDpi : public ArchivioDaMenu<frmGestDpi> {
protected:
    void SetUp() override
    {
        ArchivioDaMenu::SetUp();
        RegistraFinestreRumore();
        // Entry "Dispositivi di protezione per l'udito".
        Apri(QStringLiteral("frmGestDpi"), {{QStringLiteral("TipoChiamata"), QStringLiteral("M")}},
             {QStringLiteral("frmValRumori"), QStringLiteral("frmGestDpi")});
    }
    // Enabled state of Nuovo, Elimina, Annulla, Registra, grid, description.
    QString Stato() const
    {
        QString s;
        for (const QWidget* w : {static_cast<QWidget*>(f->cmdNuovo), static_cast<QWidget*>(f->cmdElimina),
                                 static_cast<QWidget*>(f->cmdAnnulla), static_cast<QWidget*>(f->cmdSalva),
                                 static_cast<QWidget*>(f->Grid)})
            s += w->isEnabled() ? u'1' : u'0';
        s += f->txtDes->Enabled() ? u'1' : u'0';
        return s;
    }
    void Scegli(int riga)
    {
        f->Grid->setCurrentIndex(f->Grid->model()->index(riga, 1));
        QTest::keyClick(f->Grid, Qt::Key_Return);
    }
    QStringList Riga(qint32 id)
    {
        auto rs = ConnessioneDati->Execute(
            QStringLiteral("SELECT DpiDes, DpiH, DpiM, DpiL, DpiSNR FROM Dispositivi_Attenuazione_Rumore WHERE DpiId = ?"),
            {id});
        QStringList r;
        if (!rs.Eof())
            for (int i = 0; i < 5; ++i) r << rs.Fields(i).toString();
        return r;
    }
};

TEST_F(GestDpi, NuovoModificaEdEliminazione)
{
    ASSERT_TRUE(f);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Dispositivi di protezione per l'udito"));
    EXPECT_EQ(f->TipoChiamata, QStringLiteral("M"));
    // From the menu a window of its own above the main window, not a child
    // of its area.
    EXPECT_TRUE(principale->mdiArea->subWindowList().isEmpty());
    EXPECT_TRUE(f->isWindow());
    EXPECT_EQ(f->parentWidget(), principale.get());
    EXPECT_EQ(Stato(), QStringLiteral("100010"));

    // A description is required; the values count 0 when left empty.
    f->cmdNuovo->click();
    EXPECT_EQ(Stato(), QStringLiteral("001101"));
    dialoghi.Rispondi(ui::vbOK);
    f->cmdSalva->click();
    EXPECT_EQ(dialoghi.Mostrati().back().testo, QStringLiteral("Campi obbligatori mancanti o valori inseriti incongruenti"));
    EXPECT_EQ(dialoghi.Mostrati().back().titolo, f->windowTitle());
    f->txtDes->LetText(QStringLiteral("Inserti in schiuma"));
    f->cmdSalva->click();
    EXPECT_EQ(Stato(), QStringLiteral("100010"));
    ASSERT_EQ(f->Grid->model()->rowCount(), 1);
    const qint32 id = f->Grid->model()->index(0, 0).data().toInt();
    EXPECT_EQ(Riga(id), (QStringList{"Inserti in schiuma", "0", "0", "0", "0"}));

    // Chosen from the grid, changed with decimals, shown with one decimal.
    Scegli(0);
    EXPECT_EQ(Stato(), QStringLiteral("011101"));
    f->txtDpiH->LetText(QStringLiteral("30,5"));
    f->txtDpiM->LetText(QStringLiteral("25"));
    f->txtDpiSNR->LetText(QStringLiteral("28"));
    f->cmdSalva->click();
    EXPECT_EQ(Riga(id), (QStringList{"Inserti in schiuma", "30.5", "25", "0", "28"}));
    EXPECT_EQ(TestoCella(f->Grid, 0, 2), QStringLiteral("30,5"));
    EXPECT_EQ(TestoCella(f->Grid, 0, 3), QStringLiteral("25,0"));
    EXPECT_TRUE(f->Grid->isColumnHidden(0));

    // A protector assigned to a worker is kept, and the archive says to whom.
    ConnessioneDati->Execute(QStringLiteral("INSERT INTO Aziende (DittaCod, DittaRaso) VALUES (1, 'Officine')"));
    const qint32 lav = Lavoratore(QStringLiteral("Bianchi"));
    ConnessioneDati->Execute(QStringLiteral("UPDATE Lavoratori_Tavro SET LavoDpiId = ? WHERE LavoId = ?"), {id, lav});
    Scegli(0);
    dialoghi.Rispondi(ui::vbOK);
    f->cmdElimina->click();
    EXPECT_EQ(dialoghi.Mostrati().back().testo,
              QString::fromUtf8("Il dispositivo è assegnato ai lavoratori seguenti e non può essere eliminato:\n"
                                "Bianchi (Officine)"));
    EXPECT_EQ(dialoghi.Mostrati().back().flags, ui::vbOKOnly | ui::vbExclamation);
    EXPECT_EQ(Conta(QStringLiteral("Dispositivi_Attenuazione_Rumore")), 1);
    EXPECT_EQ(Stato(), QStringLiteral("011101"));

    // Unassigned: No keeps it loaded, Yes deletes it.
    ConnessioneDati->Execute(QStringLiteral("UPDATE Lavoratori_Tavro SET LavoDpiId = 0"));
    dialoghi.Rispondi(ui::vbNo);
    f->cmdElimina->click();
    EXPECT_EQ(Stato(), QStringLiteral("011101"));
    EXPECT_EQ(f->txtDes->text(), QStringLiteral("Inserti in schiuma"));
    dialoghi.Rispondi(ui::vbYes);
    f->cmdElimina->click();
    EXPECT_EQ(dialoghi.Mostrati().back().testo,
              QStringLiteral("Confermi la cancellazione del dispositivo di attenuazione rumore?"));
    EXPECT_EQ(Conta(QStringLiteral("Dispositivi_Attenuazione_Rumore")), 0);
    EXPECT_EQ(Stato(), QStringLiteral("100010"));

    // Closing the window slides the module pane open again.
    ChiusuraRiapreIModuli(*principale, f);
}

TEST_F(GestDpi, DallaValutazioneNonRiapreIlPannello)
{
    ASSERT_TRUE(f);
    // Opened modally by the noise window: its closing leaves the pane alone.
    auto* g = qobject_cast<frmGestDpi*>(RegistroFinestre::Crea(QStringLiteral("frmGestDpi")));
    ASSERT_TRUE(g);
    g->TipoChiamata = QStringLiteral("G");
    g->Form_Load();
    principale->MostraModuli = false;
    principale->Timer1->stop();
    g->close();
    EXPECT_FALSE(principale->MostraModuli);
    EXPECT_FALSE(principale->Timer1->isActive());
}

} // namespace
