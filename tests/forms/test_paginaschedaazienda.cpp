// The company sheet's tabs as pages: the revisions' tab shows the stored rows
// when chosen and stores them through the record's save; the name is
// required.
#include "forms/PaginaSchedaAzienda.h"
#include "forms/SchedaAzienda.h"
#include "forms/usrText.h"

#include <QLabel>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// The window as the sheet's pages reach it.
class OspiteFinto : public IOspitePagina {
public:
    bool RecordCaricato() const override { return true; }
    qint64 CodiceRecord() const override { return 5; }
    bool RecordVariato() const override { return false; }
    void AbilitaSchede(bool) override {}
    void VariazioneCampo() override {}
    bool RegistraRecord() override
    {
        ++registrazioni;
        return registrato;
    }
    void PosaTastiDettaglio(int left, int top) override { tasti = {left, top}; }

    int registrazioni = 0;
    bool registrato = true;
    QPair<int, int> tasti{-1, -1};
};

class PaginaScheda : public ::testing::Test {
protected:
    PaginaScheda()
    {
        for (auto*& p : pagine) p = new PaginaSchedaAzienda(&ospite, &finestra);
        scheda = new SchedaAzienda(pagine[0], pagine[1], pagine[2], QStringLiteral("Motivazione"), &finestra);
    }
    PaginaSchedaAzienda* Revisioni() const { return pagine[2]; }

    OspiteFinto ospite;
    QWidget finestra;
    std::array<PaginaSchedaAzienda*, 3> pagine{};
    SchedaAzienda* scheda = nullptr;
};

TEST_F(PaginaScheda, LeRevisioniMostrateAllIngressoControllateERegistrateColRecord)
{
    std::optional<DatiScheda> registrati;
    QStringList controllate;
    bool ammesse = false;
    Revisioni()->ImpostaRevisioni([&] { return registrati; },
                                  [&](const QStringList& descrizioni, const QStringList&) {
                                      controllate = descrizioni;
                                      return ammesse;
                                  });
    EXPECT_EQ(scheda->PaginaRevisioni(), Revisioni());

    // No record read yet: the rows are numbered, what is typed stays.
    scheda->txtDesRev[1]->LetText(QStringLiteral("Scritta"));
    EXPECT_TRUE(Revisioni()->Entra());
    EXPECT_EQ(scheda->lblRev[5]->text(), QStringLiteral("05"));
    EXPECT_EQ(scheda->txtDesRev[1]->text(), QStringLiteral("Scritta"));
    EXPECT_EQ(ospite.tasti, (QPair<int, int>{10650, 450}));

    // A record read: its rows as stored replace what was typed.
    registrati = DatiScheda{};
    registrati->DesRev[0] = QStringLiteral("Emissione");
    registrati->DataRev[0] = QStringLiteral("01/02/2024");
    EXPECT_TRUE(Revisioni()->Entra());
    EXPECT_EQ(scheda->txtDesRev[0]->text(), QStringLiteral("Emissione"));
    EXPECT_EQ(scheda->txtDataRev[0]->text(), QStringLiteral("01/02/2024"));
    EXPECT_EQ(scheda->txtDesRev[1]->text(), QString());

    // The six rows on screen go to the check, whose answer decides.
    scheda->txtDesRev[5]->LetText(QStringLiteral("Ultima"));
    EXPECT_FALSE(Revisioni()->Controlla());
    ASSERT_EQ(controllate.size(), 6);
    EXPECT_EQ(controllate[0], QStringLiteral("Emissione"));
    EXPECT_EQ(controllate[5], QStringLiteral("Ultima"));
    ammesse = true;
    EXPECT_TRUE(Revisioni()->Controlla());

    // Stored by the record's save, with its answer; read back, as stored.
    ospite.registrato = false;
    EXPECT_FALSE(Revisioni()->Registra());
    ospite.registrato = true;
    EXPECT_TRUE(Revisioni()->Registra());
    EXPECT_EQ(ospite.registrazioni, 2);
    registrati->DesRev[5] = QStringLiteral("Registrata");
    Revisioni()->DopoRegistra(2);
    EXPECT_EQ(scheda->txtDesRev[5]->text(), QStringLiteral("Registrata"));
}

TEST_F(PaginaScheda, IlNomeDiSoliSpaziERifiutatoEIDatiSiRegistranoSoloColRecord)
{
    scheda->txtRaso->LetText(QStringLiteral("  "));
    EXPECT_FALSE(pagine[0]->Controlla());
    scheda->txtRaso->LetText(QStringLiteral("Rossi Srl"));
    EXPECT_TRUE(pagine[0]->Controlla());
    EXPECT_TRUE(pagine[1]->Controlla());
    // The data tabs store nothing by themselves: the record's Save does.
    EXPECT_TRUE(pagine[0]->Registra());
    EXPECT_TRUE(pagine[1]->Registra());
    EXPECT_EQ(ospite.registrazioni, 0);
}

} // namespace
