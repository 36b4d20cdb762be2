#include "app/FrmOpzioni.h"
#include "app/frmUtenti.h"
#include "app/modAvvio_Programma.h"
#include "core/ModClassi.h"
#include "core/cUtenti.h"
#include "core/modAvvio.h"
#include "forms/modTextEditBox.h"
#include "forms/usrText.h"
#include "tests/core/dbcore.h"

#include <QComboBox>
#include <QScreen>
#include <QTableView>
#include <QTest>

using namespace tavro::test;
namespace ui = platform::ui;

namespace {

class OpzioniFinestraTest : public DbCore {};

TEST_F(OpzioniFinestraTest, SenzaOpzioniIlCampoConFuocoTieneIlSuoSfondo)
{
    // No options row: the question is asked, and the input colour is not 0
    // (black behind black text) but the window background.
    dialoghi.Rispondi(ui::vbNo);
    modAvvio::CaricaOpzioni();
    EXPECT_EQ(ColoreInput, modTextEditBox::ColoreSfondoFinestra);
    EXPECT_EQ(Conta(QStringLiteral("Opzioni")), 0);
    ConnessioneDati->Execute(QStringLiteral("INSERT INTO Opzioni (PersCod, PersInputBackColor) VALUES (1, 255)"));
    modAvvio::CaricaOpzioni();
    EXPECT_EQ(ColoreInput, 255);
}

TEST_F(OpzioniFinestraTest, SiAllAvvioCreaLeOpzioniUnaVolta)
{
    // Yes makes the row with the window background as input colour; the next
    // start finds it and asks nothing.
    dialoghi.Rispondi(ui::vbYes);
    modAvvio::CaricaOpzioni();
    ASSERT_EQ(dialoghi.Mostrati().size(), 1u);
    const long sfondo = modAvvio::ColoreDaRegistrare(modTextEditBox::ColoreSfondoFinestra);
    EXPECT_NE(sfondo, 0);
    // A working day of 480 minutes (the noise evaluation checks its days
    // against it) and chronoprogram rows of 5 mm: a first day needs no visit
    // to the options.
    EXPECT_EQ(Conta(QStringLiteral("Opzioni WHERE PersCod = 1 AND PersInputBackColor = %1 AND PersFormatoCrono = 0 "
                                   "AND PersAltCrono = 5 AND PersMinRiferimento = 480")
                        .arg(sfondo)),
              1);
    EXPECT_EQ(ColoreInput, sfondo);
    modAvvio::CaricaOpzioni();
    EXPECT_EQ(dialoghi.Mostrati().size(), 1u);
    EXPECT_EQ(ColoreInput, sfondo);
}

TEST_F(OpzioniFinestraTest, CreazioneAccettataERegistrazione)
{
    dialoghi.Rispondi(ui::vbYes);
    FrmOpzioni f;
    EXPECT_EQ(dialoghi.Mostrati().at(0).testo, QStringLiteral("Confermi la creazione dei dati di personalizzazione?"));
    // The swatch of a new row is the window background, not black.
    EXPECT_EQ(f.txtBackColor->BackColor(), modTextEditBox::ColoreSfondoFinestra);
    EXPECT_EQ(f.cboFormato->currentText(), QStringLiteral("A3"));
    // The other options propose what a first start stores.
    EXPECT_EQ(f.txtAltCrono->text(), QStringLiteral("5"));
    EXPECT_EQ(f.txtMinRiferimento->text(), QStringLiteral("480"));

    dialoghi.RispondiColore(std::nullopt); // cancelled: nothing changes
    f.cmdColore_Click();
    EXPECT_EQ(f.txtBackColor->BackColor(), modTextEditBox::ColoreSfondoFinestra);
    dialoghi.RispondiColore(0x3366CC);
    f.cmdColore_Click();
    f.txtCostoUomo->LetText(QStringLiteral("15,5"));
    f.txtAltCrono->LetText(QStringLiteral("40"));
    f.cmdSalva_Click();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(Conta(QStringLiteral("Opzioni WHERE PersCod = 1 AND PersCostoUomo = 15.5 AND PersAltCrono = 40 "
                                   "AND PersInputBackColor = 3368652")),
              1);
    EXPECT_EQ(ColoreInput, 0x3366CC);
}

TEST_F(OpzioniFinestraTest, DopoIlNoRegistraValoriValidi)
{
    dialoghi.Rispondi(ui::vbNo);
    FrmOpzioni f;
    EXPECT_EQ(f.cboFormato->currentIndex(), -1);
    EXPECT_TRUE(f.txtAltCrono->text().isEmpty());
    f.cmdSalva_Click();
    auto rs = ConnessioneDati->Execute(QStringLiteral("SELECT * FROM Opzioni"));
    ASSERT_FALSE(rs.Eof());
    EXPECT_EQ(rs.Fields(QStringLiteral("PersFormatoCrono")).toInt(), 0);
    const long colore = rs.Fields(QStringLiteral("PersInputBackColor")).toLongLong();
    EXPECT_GE(colore, 0);
    EXPECT_LE(colore, 0xFFFFFF);
}

TEST_F(OpzioniFinestraTest, UnSalvataggioFallitoLasciaLaFinestraAperta)
{
    dialoghi.Rispondi(ui::vbYes);
    FrmOpzioni f;
    f.txtMinRiferimento->LetText(QStringLiteral("480"));
    ConnessioneDati->Execute(QStringLiteral("DROP TABLE Opzioni"));
    dialoghi.Rispondi(ui::vbOK); // the database error
    f.cmdSalva_Click();
    EXPECT_EQ(f.result(), 0);
    EXPECT_EQ(f.txtMinRiferimento->text(), QStringLiteral("480"));
    EXPECT_EQ(dialoghi.Mostrati().size(), 2u);
}

class UtentiFinestraTest : public DbCore {
protected:
    void Inserisci(const QString& cod, const QString& pwd, int liv)
    {
        ConnessioneDati->Execute(QStringLiteral("INSERT INTO Utenti (UtenCod, UtenPwd, UtenLiv) VALUES (?, ?, ?)"),
                                 {cod, cUtenti::HashPassword(pwd), liv});
    }
    void Apri(frmUtenti& f, const QString& cod)
    {
        for (int r = 0; r < f.Grid->model()->rowCount(); ++r)
            if (f.Grid->model()->index(r, 0).data().toString() == cod) f.Grid->setCurrentIndex(f.Grid->model()->index(r, 0));
        f.ScegliDaGriglia();
    }
    QString Password(const QString& cod)
    {
        return ConnessioneDati->Execute(QStringLiteral("SELECT UtenPwd FROM Utenti WHERE UtenCod = ?"), {cod})
            .Fields(0)
            .toString();
    }
};

TEST_F(UtentiFinestraTest, PasswordCorrenteENuovePasswordVuote)
{
    Inserisci(QStringLiteral("mario"), QStringLiteral("0123"), 1);
    const QString prima = Password(QStringLiteral("mario"));
    frmUtenti f;
    EXPECT_EQ(f.Grid->model()->columnCount(), 2); // no password column
    Apri(f, QStringLiteral("mario"));
    ASSERT_EQ(f.Utente().TipoOper, ModClassi::tipoTrovato);

    // Wrong current password: refused, the three fields emptied.
    f.txtPwdCorrente->LetText(QStringLiteral("123"));
    f.txtPwd->LetText(QStringLiteral("nuova"));
    f.txtConfPwd->LetText(QStringLiteral("nuova"));
    dialoghi.Rispondi(ui::vbOK);
    f.cmdSalva_Click();
    EXPECT_EQ(dialoghi.Mostrati().back().testo,
              QString::fromUtf8("La Password digitata non è valida. Ridigitare la password."));
    EXPECT_TRUE(f.txtPwd->text().isEmpty());
    EXPECT_EQ(Password(QStringLiteral("mario")), prima);

    // Right current password, both new fields empty: the password stays.
    f.txtPwdCorrente->LetText(QStringLiteral("0123"));
    f.cmdSalva_Click();
    EXPECT_EQ(f.Utente().TipoOper, 0);
    EXPECT_EQ(Password(QStringLiteral("mario")), prima);

    // And a new one replaces it, as a hash.
    Apri(f, QStringLiteral("mario"));
    f.txtPwdCorrente->LetText(QStringLiteral("0123"));
    f.txtPwd->LetText(QStringLiteral("0456"));
    f.txtConfPwd->LetText(QStringLiteral("0456"));
    f.cmdSalva_Click();
    EXPECT_TRUE(cUtenti::VerificaPassword(Password(QStringLiteral("mario")), QStringLiteral("0456")));
}

TEST_F(UtentiFinestraTest, SoloUtenteLivelliGestisceGliAltri)
{
    Inserisci(QStringLiteral("luigi"), QStringLiteral("x"), 1);
    frmUtenti f;
    EXPECT_FALSE(f.txtLiv->Enabled());
    Apri(f, QStringLiteral("luigi"));
    dialoghi.Rispondi(ui::vbOK);
    f.cmdElimina_Click();
    EXPECT_EQ(dialoghi.Mostrati().back().testo, QString::fromUtf8("Solo l'utente KOVRU può cancellare altri utenti."));
    EXPECT_EQ(Conta(QStringLiteral("Utenti")), 1);

    NomeUtente = QStringLiteral("kovru");
    frmUtenti g;
    EXPECT_TRUE(g.txtLiv->Enabled());
    Apri(g, QStringLiteral("luigi"));
    dialoghi.Rispondi(ui::vbYes);
    g.cmdElimina_Click();
    EXPECT_EQ(Conta(QStringLiteral("Utenti")), 0);
    EXPECT_EQ(g.Utente().TipoOper, 0);
}

} // namespace

namespace {

// The window's place is its client area: what is saved comes back exactly,
// however often the window is opened, and a place off the screen is pulled in.
TEST_F(OpzioniFinestraTest, NumeriAllineatiADestraEPosizioneRipristinataUguale)
{
    dialoghi.Rispondi(ui::vbNo);
    {
        FrmOpzioni f;
        for (usrText* t : {f.txtAltCrono, f.txtCostoUomo, f.txtPercMaestranza, f.txtMinRiferimento})
            EXPECT_EQ(t->alignment(), 1) << t->objectName().toStdString();
        EXPECT_EQ(f.txtBackColor->alignment(), 0);
        // A typed point in the percentage is the decimal separator.
        f.show();
        f.txtPercMaestranza->SetFocus();
        for (const char c : {'1', '2', '.', '5'}) QTest::keyClick(f.txtPercMaestranza->txtEDIT(), c);
        EXPECT_EQ(f.txtPercMaestranza->text(), QStringLiteral("12,5"));
        f.setGeometry(QRect(QPoint(130, 170), f.size()));
        f.reject();
    }
    for (int volta = 0; volta < 3; ++volta) {
        dialoghi.Rispondi(ui::vbNo);
        FrmOpzioni f;
        f.show();
        EXPECT_EQ(f.geometry().topLeft(), QPoint(130, 170)) << volta;
        f.reject();
    }
    {
        dialoghi.Rispondi(ui::vbNo);
        FrmOpzioni f;
        f.setGeometry(QRect(QPoint(5000, 4000), f.size()));
        f.reject();
    }
    dialoghi.Rispondi(ui::vbNo);
    FrmOpzioni f;
    f.show();
    const QRect schermo = f.screen()->availableGeometry();
    EXPECT_TRUE(schermo.contains(f.geometry())) << f.geometry().x() << "," << f.geometry().y();
    f.reject();
}

// Esc closes the options without saving.
TEST_F(OpzioniFinestraTest, EscChiudeSenzaRegistrare)
{
    dialoghi.Rispondi(ui::vbNo);
    FrmOpzioni f;
    f.show();
    f.txtAltCrono->SetFocus();
    f.txtAltCrono->LetText(QStringLiteral("40"));
    QTest::keyClick(f.txtAltCrono->txtEDIT(), Qt::Key_Escape);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.result(), QDialog::Rejected);
    EXPECT_EQ(Conta(QStringLiteral("Opzioni")), 0);
}

TEST_F(UtentiFinestraTest, PrioritaAllineataADestra)
{
    frmUtenti f;
    EXPECT_EQ(f.txtLiv->alignment(), 1);
    EXPECT_EQ(f.txtUtenCod->alignment(), 0);
}

} // namespace
