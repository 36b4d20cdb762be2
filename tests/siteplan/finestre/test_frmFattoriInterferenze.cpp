// The interference factors window in its three call modes: the catalogue
// from the menu and from the evaluation, and one interference's factors;
// costs with two decimals, kept as stored unless edited.
#include "core/Globali.h"
#include "core/ModClassi.h"
#include "core/RegistroFinestre.h"
#include "forms/TestoMessaggio.h"
#include "forms/usrText.h"
#include "siteplan/dati/cFattoriInterferenze.h"
#include "siteplan/finestre/frmFattoriInterferenze.h"
#include "siteplan/finestre/frmValutaInterf.h"
#include "siteplan/finestre/frmValutaInterf_Fattori.h"
#include "forms/TestiTagliati.h"
#include "tests/core/dbcore.h"
#include "tests/support/griglie_intere.h"

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>

#include "tests/support/digita.h"

using namespace tavro::test;
namespace ui = platform::ui;

namespace {

class FattoriInterferenzeTest : public DbCore {
protected:
    void SetUp() override
    {
        DbCore::SetUp();
        lookUp_ = ModClassi::FinestraLookUp;
        for (const char* sql : {
                 "INSERT INTO Fattori_Interferenze (FainId, FainCantCod, FainImprPrinc, FainInteId, FainFattore, "
                 "FainMisure, FainCosto) VALUES (50, 0, 0, 0, 'Polveri', 'Bagnatura', 150.257)",
                 "INSERT INTO Fattori_Interferenze (FainId, FainCantCod, FainImprPrinc, FainInteId, FainFattore, "
                 "FainMisure, FainCosto) VALUES (60, 7, 100, 1, 'Caduta', 'Parapetti', 0)",
             })
            ConnessioneDati->Execute(QString::fromUtf8(sql));
    }
    void TearDown() override
    {
        delete f.data();
        ModClassi::FinestraLookUp = lookUp_;
        ModuloCorrente = 0;
        DbCore::TearDown();
    }
    frmFattoriInterferenze* Apri(const char* modo, int fainId = 0)
    {
        delete f.data();
        f = new frmFattoriInterferenze;
        f->setProperty("TipoChiamata", QString::fromLatin1(modo));
        f->setProperty("CantCod", 7);
        f->setProperty("PrincCod", 100);
        f->setProperty("InteId", 1);
        f->setProperty("FainId", fainId);
        f->Form_Load();
        return f;
    }
    double Costo(int id)
    {
        return ConnessioneDati->Execute(QStringLiteral("SELECT FainCosto FROM Fattori_Interferenze WHERE FainId = %1").arg(id))
            .Fields(0)
            .toDouble();
    }
    void Riga(int r)
    {
        f->Grid->setCurrentIndex(f->Grid->model()->index(r, 0));
        f->Grid_DblClick();
    }

    QPointer<frmFattoriInterferenze> f;
    decltype(ModClassi::FinestraLookUp) lookUp_;
};

TEST_F(FattoriInterferenzeTest, CatalogoDalMenuEDallaValutazione)
{
    for (const char* modo : {"M", "I"}) {
        SCOPED_TRACE(modo);
        Apri(modo);
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Fattori di rischio da interferenze"));
        EXPECT_EQ(f->CantCod, 0);
        EXPECT_EQ(f->PrincCod, 0);
        EXPECT_EQ(f->InteId, 0);
        ASSERT_EQ(f->Grid->model()->rowCount(), 1); // the catalogue only
        EXPECT_FALSE(f->fraDett->isEnabled());
        EXPECT_TRUE(f->cmdNuovo->isEnabled());
        EXPECT_FALSE(f->cmdRegistra->isEnabled());
        EXPECT_LE(f->height(), 730);
        EXPECT_LE(f->minimumSizeHint().height(), 730);
    }

    // An empty measures text is refused.
    f->cmdNuovo->click();
    f->rtbDes[0]->setPlainText(QStringLiteral("Urti"));
    dialoghi.Rispondi(ui::vbOK);
    f->cmdRegistra->click();
    ASSERT_EQ(dialoghi.Mostrati().size(), 1u);
    EXPECT_EQ(dialoghi.Mostrati()[0].testo, ModSicurCant::TestoMessaggio(100));
    EXPECT_EQ(dialoghi.Mostrati()[0].flags, ui::vbOKOnly | ui::vbInformation);
    EXPECT_EQ(Conta(QStringLiteral("Fattori_Interferenze")), 2);

    // A new catalogue row with a cost of two decimals.
    f->rtbDes[1]->setPlainText(QStringLiteral("Delimitazione dell'area"));
    f->txtCosto->LetText(QStringLiteral("150,25"));
    f->cmdRegistra->click();
    EXPECT_EQ(Conta(QStringLiteral("Fattori_Interferenze WHERE FainCantCod = 0 AND FainImprPrinc = 0 AND FainInteId = 0 "
                                   "AND FainMisure = 'Delimitazione dell''area' AND FainCosto = 150.25")),
              1);
    EXPECT_EQ(f->Fattore().TipoOper, ModClassi::tipoNessuna);
    EXPECT_EQ(f->Grid->model()->rowCount(), 2);

    // Shown with two decimals; saved untouched, the stored cost stays as it was.
    Riga(0);
    EXPECT_EQ(f->txtCosto->text(), QStringLiteral("150,26"));
    EXPECT_TRUE(f->cmdElimina->isEnabled());
    f->rtbDes[0]->setPlainText(QStringLiteral("Polveri fini"));
    f->cmdRegistra->click();
    EXPECT_DOUBLE_EQ(Costo(50), 150.257);
    Riga(0);
    f->txtCosto->LetText(QStringLiteral("0"));
    f->cmdRegistra->click();
    EXPECT_DOUBLE_EQ(Costo(50), 0);
    Riga(0);
    EXPECT_EQ(f->txtCosto->text(), QStringLiteral("0,00"));
    // An edited cost is kept with the two decimals shown.
    f->txtCosto->LetText(QStringLiteral("10,005"));
    f->cmdRegistra->click();
    EXPECT_DOUBLE_EQ(Costo(50), 10.01);
    Riga(0);

    // Delete: No keeps the row on screen, Yes removes it and the grid goes
    // to the last row.
    dialoghi.Azzera();
    dialoghi.Rispondi(ui::vbNo);
    f->cmdElimina->click();
    EXPECT_EQ(Conta(QStringLiteral("Fattori_Interferenze WHERE FainId = 50")), 1);
    EXPECT_EQ(f->Fattore().TipoOper, ModClassi::tipoTrovato);
    dialoghi.Rispondi(ui::vbYes);
    f->cmdElimina->click();
    EXPECT_EQ(dialoghi.Mostrati().back().testo,
              QStringLiteral("Confermi la cancellazione del fattore di rischio interferenze selezionato?"));
    EXPECT_EQ(Conta(QStringLiteral("Fattori_Interferenze WHERE FainId = 50")), 0);
    EXPECT_EQ(f->Grid->currentIndex().row(), 0);
    EXPECT_EQ(f->Fattore().TipoOper, ModClassi::tipoNessuna);
}

TEST_F(FattoriInterferenzeTest, FattoriDiUnaInterferenza)
{
    // The evaluation window, open behind, follows each save.
    ModuloCorrente = 2;
    RegistroFinestre::Pubblica<IValutaInterferenza>(QStringLiteral("frmValutaInterf"));
    QPointer<frmValutaInterf> valuta = new frmValutaInterf;
    valuta->setProperty("CantCod", 7);
    valuta->setProperty("PrincCod", 100);
    valuta->setProperty("NInterferenza", 1);
    valuta->Form_Load();
    EXPECT_EQ(valuta->Fattori->Righe(), 1);

    // A new factor: stored under the interference, the detail emptied.
    Apri("G");
    EXPECT_TRUE(f->Grid->isHidden());
    EXPECT_EQ(f->Fattore().TipoOper, ModClassi::tipoNuovo);
    EXPECT_TRUE(f->fraDett->isEnabled());
    f->rtbDes[0]->setPlainText(QStringLiteral("Rumore"));
    f->rtbDes[1]->setPlainText(QStringLiteral("Turni"));
    f->txtCosto->LetText(QStringLiteral("1234,5"));
    f->cmdRegistra->click();
    EXPECT_EQ(Conta(QStringLiteral("Fattori_Interferenze WHERE FainCantCod = 7 AND FainImprPrinc = 100 AND FainInteId = 1 "
                                   "AND FainCosto = 1234.5")),
              1);
    EXPECT_TRUE(f->cmdNuovo->isEnabled());
    EXPECT_EQ(f->rtbDes[0]->toPlainText(), QString());
    EXPECT_EQ(valuta->Fattori->Righe(), 2);
    EXPECT_EQ(valuta->Fattori->lblCostiSicurezza->text(), QStringLiteral("1.234,50"));

    // An existing factor opened by its code.
    Apri("G", 60);
    EXPECT_EQ(f->rtbDes[1]->toPlainText(), QStringLiteral("Parapetti"));
    EXPECT_EQ(f->Fattore().TipoOper, ModClassi::tipoTrovato);

    // A catalogue factor chosen from the list while here becomes a factor of
    // the interference; the catalogue row stays.
    Apri("G");
    f->cmdAnnulla->click();
    ModClassi::FinestraLookUp = [](const QString&, const QString&) -> std::optional<QString> { return QStringLiteral("50"); };
    f->cmdLook_MouseDown();
    EXPECT_EQ(f->rtbDes[0]->toPlainText(), QStringLiteral("Polveri"));
    f->cmdRegistra->click();
    EXPECT_EQ(Conta(QStringLiteral("Fattori_Interferenze WHERE FainId = 50 AND FainCantCod = 0")), 1);
    EXPECT_EQ(Conta(QStringLiteral("Fattori_Interferenze WHERE FainCantCod = 7 AND FainFattore = 'Polveri' AND "
                                   "FainCosto = 150.257")),
              1);
    EXPECT_EQ(valuta->Fattori->Righe(), 3);
    delete valuta.data();
    EXPECT_TRUE(dialoghi.Mostrati().empty());
}

// The catalogue at 1024x768: every heading of the grid whole.
TEST_F(FattoriInterferenzeTest, NessunTestoTagliatoA1024x768)
{
    for (const char* modo : {"M", "I"}) {
        SCOPED_TRACE(modo);
        Apri(modo);
        f->show();
        ASSERT_GT(f->Grid->model()->rowCount(), 0);
        QStringList tagli = GriglieOltreIlBordo(f);
        for (const auto& t : TestiTagliati::Cerca(f)) tagli << TestiTagliati::Descrizione(t);
        EXPECT_TRUE(tagli.isEmpty()) << qPrintable(tagli.join(QLatin1Char('\n')));
    }
}

// A factor's cost of a million and more typed as a user types it: every
// digit shown and stored, up to the largest amount.
TEST_F(FattoriInterferenzeTest, CostoGrandeIntero)
{
    Apri("G");
    f->show();
    f->rtbDes[0]->setPlainText(QStringLiteral("Rumore"));
    f->rtbDes[1]->setPlainText(QStringLiteral("Turni"));
    EXPECT_EQ(Digita(f->txtCosto, QStringLiteral("999999999,99")), QStringLiteral("999999999,99"));
    EXPECT_EQ(PixelOltre(f->txtCosto), 0);
    EXPECT_TRUE(ClicAlPosto(f->cmdRegistra));
    EXPECT_EQ(Conta(QStringLiteral("Fattori_Interferenze WHERE FainCosto = 999999999.99")), 1);
    EXPECT_TRUE(dialoghi.Mostrati().empty());
}

} // namespace
