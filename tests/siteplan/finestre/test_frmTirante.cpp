// The tie-rod window: loading from the site window and the stored row, the
// computations on accepted inputs, the refusals, the save of one row per
// site with its warning, and the printed attachment.
#include "core/Globali.h"
#include "core/ModClassi.h"
#include "forms/TestoMessaggio.h"
#include "forms/usrText.h"
#include "platform/printer/anteprima.h"
#include "siteplan/finestre/RepTirante.h"
#include "siteplan/finestre/frmTirante.h"
#include "tests/support/cantiere_aperto_finto.h"
#include "tests/support/database_programma.h"

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <optional>

using namespace tavro::test;
namespace ui = platform::ui;

namespace {

// Gives each test a site window with fixed data, from which the tie-rod window takes the site
// code, its name and the scaffold details. The windows are loaded but not shown, and buttons are
// clicked directly.
class TiranteTest : public DatabaseProgramma {
protected:
    void SetUp() override
    {
        DatabaseProgramma::SetUp();
        // The site window, as far as the tie-rod window reads it.
        auto* cantiere = new CantiereApertoFinto;
        // The code is text here, while the tie-rod window hands it back as the number 4.
        cantiere->codice = QStringLiteral("4");
        // Make, model and authorisation number, in the order in which they reappear on the printed
        // attachment.
        cantiere->ponteggio = {QStringLiteral("Ponteggi Nord"), QStringLiteral("TN 105"), QStringLiteral("12/2020")};
        cantiere->ragioneSociale = QStringLiteral("Scuola dell'infanzia");
        cantieri_ = cantiere;
    }
    void TearDown() override
    {
        // The tie-rod window goes first, before the site window it read from.
        delete f.data();
        delete cantieri_;
        // The preview callback captures a local variable of its test by reference, so it must not
        // outlive that test.
        platform::printer::ImpostaAnteprimaDocumento({});
        DatabaseProgramma::TearDown();
    }
    // Closes any earlier window and loads a new one, so calling it again within a test shows what
    // was really stored and not what the old window still held.
    frmTirante* Apri()
    {
        delete f.data();
        f = new frmTirante;
        f->Form_Load();
        return f;
    }
    // Typed and confirmed (the focus leaving the field): true when accepted.
    static bool Digita(usrText* campo, const QString& testo)
    {
        // Setting the text is not enough: the value is accepted or refused in the validation that
        // follows, and the results are recomputed when it is accepted.
        campo->LetText(testo);
        return campo->Valida();
    }
    // A failed assertion here ends this helper but not the test that called it, which goes on with
    // the fields filled so far.
    void Inputs()
    {
        // With the sag of 2,3 and one operator, the expected K can be checked by hand: 1,5 + 1 +
        // 1,75 + 0,2 + 1 + 2,3 = 7,75, less 2, the hypotenuse of 1,2 and 1,6, gives 5,75.
        for (auto [campo, testo] : {std::pair{f->txtLunghCord, "1,5"}, {f->txtDistCalc, "1"}, {f->txtEstens, "1,75"},
                                    {f->txtCedim, "0,2"}, {f->txtDistOper, "1"}, {f->txtLarghImp, "1,2"},
                                    {f->txtAltPunto, "1,6"}, {f->txtQuotaLav, "6"}, {f->txtLunghLinea, "10"}})
            ASSERT_TRUE(Digita(campo, QString::fromUtf8(testo)));
    }
    QWidget* cantieri_ = nullptr;
    QPointer<frmTirante> f;
};

TEST_F(TiranteTest, SenzaRigaSiApreVuotaEConfrontaConLaQuota)
{
    Apri();
    EXPECT_EQ(f->Cantiere(), 4);
    EXPECT_EQ(f->lblRaso->text(), QStringLiteral("Scuola dell'infanzia"));
    EXPECT_EQ(f->txtLunghCord->text(), QString());
    EXPECT_EQ(f->cboOper->currentText(), QStringLiteral("1"));
    EXPECT_EQ(f->txtFreccia->text(), QStringLiteral("0"));
    EXPECT_EQ(f->txtTirante->text(), QStringLiteral("0"));
    // With nothing entered both K and the working height count as 0, and equal heights do not
    // pass.
    EXPECT_EQ(f->lblVerifica->text(), QStringLiteral("Verifica Negativa"));
    // Both results are computed, so the user cannot type over them.
    EXPECT_TRUE(f->txtFreccia->Locked());
    EXPECT_TRUE(f->txtTirante->Locked());

    Inputs();
    EXPECT_EQ(f->txtFreccia->text(), QStringLiteral("2,3"));
    EXPECT_EQ(f->txtTirante->text(), QStringLiteral("5,75"));
    EXPECT_EQ(f->lblVerifica->text(), QStringLiteral("Verifica Positiva"));
    EXPECT_TRUE(f->lblVerifica->styleSheet().contains(QStringLiteral("0, 192, 0")));
    // Two operators: the sag and K follow at once.
    f->cboOper->setCurrentIndex(1);
    // The second operator adds 1 to the sag and therefore to K: 2,3 becomes 3,3 and 5,75 becomes
    // 6,75. That is above the working height of 6, so the check turns negative without any field
    // being confirmed again.
    EXPECT_EQ(f->txtFreccia->text(), QStringLiteral("3,3"));
    EXPECT_EQ(f->txtTirante->text(), QStringLiteral("6,75"));
    EXPECT_EQ(f->lblVerifica->text(), QStringLiteral("Verifica Negativa"));
    EXPECT_TRUE(f->lblVerifica->styleSheet().contains(QStringLiteral("255, 0, 0")));
    // A working height equal to K is negative.
    f->cboOper->setCurrentIndex(0);
    ASSERT_TRUE(Digita(f->txtQuotaLav, QStringLiteral("5,75")));
    EXPECT_EQ(f->lblVerifica->text(), QStringLiteral("Verifica Negativa"));
    // A negative check is shown in the label alone and raises no message.
    EXPECT_TRUE(dialoghi.Mostrati().empty());
}

TEST_F(TiranteTest, LineaArrotondataERifiuti)
{
    Apri();
    ASSERT_TRUE(Digita(f->txtLunghLinea, QStringLiteral("12,34")));
    EXPECT_EQ(f->txtLunghLinea->text(), QStringLiteral("12,3"));
    // The result agrees with the rounded length: 12,3 x 0,22 = 2,706, whereas 12,34 would give
    // 2,7148.
    EXPECT_EQ(f->txtFreccia->text(), QStringLiteral("2,706"));
    // Exactly 20 m is still accepted; the refusal starts just above it.
    ASSERT_TRUE(Digita(f->txtLunghLinea, QStringLiteral("20")));
    EXPECT_EQ(f->txtFreccia->text(), QStringLiteral("4,3"));

    // 20,1 m and beyond: refused and said why; nothing recomputed.
    dialoghi.Rispondi(ui::vbOK);
    EXPECT_FALSE(Digita(f->txtLunghLinea, QStringLiteral("20,1")));
    EXPECT_TRUE(dialoghi.Mostrati().back().testo.contains(QStringLiteral("20 m")));
    // A refused length leaves the results of the last accepted one in place.
    EXPECT_EQ(f->txtFreccia->text(), QStringLiteral("4,3"));
    // 99,99 is taken, 100 is not.
    EXPECT_TRUE(Digita(f->txtCedim, QStringLiteral("99,99")));
    // (the field's own limit: it says why when the focus tries to leave)
    EXPECT_FALSE(Digita(f->txtCedim, QStringLiteral("100")));
    EXPECT_EQ(dialoghi.Mostrati().back().titolo, ModSicurCant::TestoMessaggio(101));
    // Two values were refused but one message was shown, the one about the 20 m. Validation alone
    // refuses the 100 silently, so the title checked above belongs to that first message.
    EXPECT_EQ(dialoghi.Mostrati().size(), 1u);
}

// Follows one row through a first save, an update after reopening, and a cancelled change; each
// part relies on the row left by the previous one.
TEST_F(TiranteTest, UnaRigaPerCantiereConAvvisoSopraUnoEMezzo)
{
    Apri();
    Inputs();
    const QString avviso = QStringLiteral(" Messaggio di verifica");
    // Answers the advice shown on saving. K is 5,75 here, above the limit of 1,5, and the save
    // still goes through once the message is closed.
    dialoghi.Rispondi(ui::vbOK);
    f->cmdOper[0]->click();
    ASSERT_EQ(dialoghi.Mostrati().size(), 1u);
    EXPECT_EQ(dialoghi.Mostrati()[0].titolo, avviso);
    EXPECT_TRUE(dialoghi.Mostrati()[0].testo.startsWith(
        QStringLiteral("E' consigliabile ridurre quanto più possibile la lunghezza di caduta libera.\r\n")));
    EXPECT_EQ(f->result(), QDialog::Accepted);
    auto rs = ConnessioneDati->Execute(QStringLiteral("SELECT * FROM Tiranti_Aria"));
    ASSERT_FALSE(rs.Eof());
    EXPECT_EQ(rs.Fields(QStringLiteral("TiraCantCod")).toInt(), 4);
    EXPECT_DOUBLE_EQ(rs.Fields(QStringLiteral("TiraEstens")).toDouble(), 1.75);
    EXPECT_DOUBLE_EQ(rs.Fields(QStringLiteral("TiraFreccia")).toDouble(), 2.3);
    EXPECT_DOUBLE_EQ(rs.Fields(QStringLiteral("TiraTirante")).toDouble(), 5.75);
    EXPECT_DOUBLE_EQ(rs.Fields(QStringLiteral("TiraNumOper")).toDouble(), 1);

    // Reopened: the inputs come back; K of exactly 1,5 saves without the
    // warning, empty fields as 0, and the row is updated, not added.
    dialoghi.Azzera();
    Apri();
    EXPECT_EQ(f->txtEstens->text(), QStringLiteral("1,75"));
    EXPECT_EQ(f->txtTirante->text(), QStringLiteral("5,75"));
    ASSERT_TRUE(Digita(f->txtLunghCord, QStringLiteral("0")));
    ASSERT_TRUE(Digita(f->txtEstens, QString()));
    ASSERT_TRUE(Digita(f->txtLunghLinea, QStringLiteral("0")));
    ASSERT_TRUE(Digita(f->txtDistCalc, QStringLiteral("2,3")));
    // By the same sum as in Inputs, with the values reloaded from the row: 2,3 + 0,2 + 1 - 2 =
    // 1,5. It sits exactly on the limit, which does not trigger the advice.
    EXPECT_EQ(f->txtTirante->text(), QStringLiteral("1,5"));
    f->cmdOper[0]->click();
    EXPECT_TRUE(dialoghi.Mostrati().empty());
    EXPECT_EQ(Conta(QStringLiteral("Tiranti_Aria")), 1);
    // The field left empty is stored as 0, not as null.
    EXPECT_EQ(Conta(QStringLiteral("Tiranti_Aria WHERE TiraEstens = 0 AND TiraTirante = 1.5")), 1);

    // A stored count of operators other than 1 or 2 opens as 1.
    ConnessioneDati->Execute(QStringLiteral("UPDATE Tiranti_Aria SET TiraNumOper = 3"));
    Apri();
    // The list offers one or two operators, so a stored 3 has no entry to select and falls back to
    // the first.
    EXPECT_EQ(f->cboOper->currentText(), QStringLiteral("1"));
    // Cancel closes without a question and without saving.
    ASSERT_TRUE(Digita(f->txtCedim, QStringLiteral("2")));
    f->cmdOper[1]->click();
    EXPECT_EQ(f->result(), QDialog::Rejected);
    // The 2 was accepted by the field but never reached the table.
    EXPECT_EQ(Conta(QStringLiteral("Tiranti_Aria WHERE TiraCedim = 2")), 0);
}

TEST_F(TiranteTest, SalvataggioFallitoLasciaLaFinestraAperta)
{
    Apri();
    ASSERT_TRUE(Digita(f->txtCedim, QStringLiteral("1")));
    // The table is dropped after the window has loaded, so the failure happens in the save and not
    // in the opening.
    ConnessioneDati->Execute(QStringLiteral("DROP TABLE Tiranti_Aria"));
    dialoghi.Rispondi(ui::vbOK);
    f->cmdOper[0]->click();
    ASSERT_EQ(dialoghi.Mostrati().size(), 1u);
    EXPECT_EQ(dialoghi.Mostrati()[0].titolo, ui::TitoloApplicazione);
    EXPECT_NE(f->result(), QDialog::Accepted);
    // What was typed is still there, so the user does not lose it when the save fails.
    EXPECT_EQ(f->txtCedim->text(), QStringLiteral("1"));
}

TEST_F(TiranteTest, AllegatoInAnteprima)
{
    Apri();
    Inputs();
    std::optional<platform::printer::Documento> mostrato;
    // Keeps a copy of the document instead of showing it, so it can still be examined and painted
    // after the click.
    platform::printer::ImpostaAnteprimaDocumento([&](const platform::printer::Documento& d) { mostrato = d; });
    f->cmdStampa->click();
    ASSERT_TRUE(mostrato);
    EXPECT_EQ(mostrato->titolo, QStringLiteral("Stampa allegato Tirante d'aria"));
    EXPECT_EQ(mostrato->pagine, 1);
    EXPECT_EQ(f->result(), 0); // the window stays
    // Built from what the fields show at the time of the call, without a save or a print, which is
    // why the last check can change a field and simply ask again.
    const RepTirante r = f->Allegato();
    EXPECT_EQ(r.lblCantiere, QStringLiteral("Scuola dell'infanzia"));
    EXPECT_EQ(r.lblMarca, QStringLiteral("Ponteggi Nord"));
    EXPECT_EQ(r.lblModello, QStringLiteral("TN 105"));
    EXPECT_EQ(r.lblNumAut, QStringLiteral("12/2020"));
    EXPECT_EQ(r.lblval[3], QStringLiteral("1,75"));
    EXPECT_EQ(r.lblval[9], QStringLiteral("1"));
    EXPECT_EQ(r.lblval[10], QStringLiteral("2,3"));
    EXPECT_EQ(r.lblTirante, QStringLiteral("5,75"));
    // K of 5,75 is below the working height of 6; the sentence changes at the end, when the height
    // drops to 2.
    EXPECT_EQ(r.lblEsito,
              QStringLiteral("L'altezza di caduta del tirante d'aria risulta inferiore alla quota di lavoro"));
    // Every listed text is on the page, and the page paints.
    QStringList testi;
    const Grafici::Grafico g = r.Pagina();
    for (const auto& e : g.Elementi()) testi << e.testo;
    // Captions are searched word by word in the joined text, because one caption may be split over
    // several elements of the page.
    const QString tutto = testi.join(u' ');
    for (const QString& d : RepTirante::Didascalie())
        for (const QString& parola : d.split(u' ', Qt::SkipEmptyParts))
            EXPECT_TRUE(tutto.contains(parola)) << parola.toStdString();
    for (const char* t : {"Valutazione tirante d'aria", "Cantiere", "Marca", "Modello", "Num. Aut. Ministeriale",
                          "Ponteggi Nord", "5,75"})
        EXPECT_TRUE(testi.join(u'|').contains(QString::fromUtf8(t))) << t;
    const QImage pagina = platform::printer::PaginaInImmagine(*mostrato, 0, 60);
    ASSERT_FALSE(pagina.isNull());
    int scuri = 0;
    // Counts pixels darker than mid grey. A page that painted nothing would give 0, so the
    // threshold of 500 shows that text and lines were really drawn.
    for (int y = 0; y < pagina.height(); ++y)
        for (int x = 0; x < pagina.width(); ++x) scuri += qGray(pagina.pixel(x, y)) < 128;
    EXPECT_GT(scuri, 500);

    ASSERT_TRUE(Digita(f->txtQuotaLav, QStringLiteral("2")));
    EXPECT_EQ(f->Allegato().lblEsito,
              QStringLiteral("L'altezza di caduta del tirante d'aria non risulta inferiore alla quota di lavoro"));
}

} // namespace
