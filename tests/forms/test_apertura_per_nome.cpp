// A window opened by name is handed its values through the interface its
// caller asks for; a window that does not publish it does not open.
#include "core/IChiamata.h"
#include "core/RegistroFinestre.h"
#include "forms/FinestraComune.h"
#include "tests/support/fixture.h"

#include <QDialog>
#include <utility>

namespace {

namespace ui = platform::ui;

// A window that publishes the interface and keeps the letter it was handed, for the test to read.
class ConChiamata : public QDialog, public IChiamata {
public:
    void ImpostaChiamata(Chiamata tipo) override { ricevuta = Lettera(tipo); }
    QString ricevuta;
};

class AperturaPerNome : public tavro::test::TestBase {
protected:
    void TearDown() override
    {
        // The registered functions capture variables of the test by reference, so they must go
        // before the next one.
        RegistroFinestre::Rimuovi(QStringLiteral("frmProva"));
        TestBase::TearDown();
    }
    QWidget chiamante;
};

// A plain QDialog lacks the interface. The call returns false, the show function is never reached
// and the caller's own text appears under the caller's caption.
TEST_F(AperturaPerNome, SenzaLInterfacciaRichiestaLaFinestraNonSiApreELoSiDice)
{
    int mostrate = 0;
    RegistroFinestre::Registra(
        QStringLiteral("frmProva"), [] { return new QDialog; }, [&mostrate](QWidget*) { ++mostrate; });
    chiamante.setWindowTitle(QStringLiteral("Chiamante"));
    dialoghi.Rispondi(ui::vbOK);
    EXPECT_FALSE(FinestraComune::ApriChiamata(&chiamante, QStringLiteral("frmProva"), Chiamata::Gestione,
                                              QStringLiteral("La finestra non è disponibile.")));
    EXPECT_EQ(mostrate, 0);
    ASSERT_EQ(dialoghi.Mostrati().size(), 1u);
    EXPECT_EQ(dialoghi.Mostrati()[0].testo, QStringLiteral("La finestra non è disponibile."));
    EXPECT_EQ(dialoghi.Mostrati()[0].titolo, QStringLiteral("Chiamante"));
}

TEST_F(AperturaPerNome, LaModalitaDiChiamataArrivaConLaSuaLettera)
{
    QString ricevuta;
    RegistroFinestre::Registra(
        QStringLiteral("frmProva"), [] { return new ConChiamata; },
        [&ricevuta](QWidget* w) { ricevuta = static_cast<ConChiamata*>(w)->ricevuta; });
    for (const auto& [tipo, lettera] : {std::pair(Chiamata::Menu, "M"), std::pair(Chiamata::Gestione, "G"),
                                        std::pair(Chiamata::Interferenza, "I")}) {
        // The letters differ, so a value left from the previous pass cannot hide a missed call: in
        // the second pass M would fail against G.
        EXPECT_TRUE(FinestraComune::ApriChiamata(&chiamante, QStringLiteral("frmProva"), tipo, QString()));
        EXPECT_EQ(ricevuta, QLatin1String(lettera));
    }
    EXPECT_TRUE(dialoghi.Mostrati().empty());
}

} // namespace
