// The site window's amounts typed as a user types them: works amount and
// safety charges keep every digit up to the largest amount, either sign, in
// what they show and in what is stored; a larger one is refused saying why.
#include "core/Globali.h"
#include "forms/TestoMessaggio.h"
#include "forms/usrText.h"
#include "site/finestre/frmCantieri.h"
#include "site/finestre/frmCantieri_Generali.h"
#include "tests/support/database_programma.h"
#include "tests/support/digita.h"

#include <QPointer>
#include <QPushButton>

using namespace tavro::test;
namespace ui = platform::ui;

namespace {

class ImportiCantiere : public DatabaseProgramma {
protected:
    void TearDown() override
    {
        delete f.data();
        DatabaseProgramma::TearDown();
    }
    QPointer<frmCantieri> f;
};

TEST_F(ImportiCantiere, InteriFinoAlMassimo)
{
    ModuloCorrente = 10;
    f = new frmCantieri;
    f->Form_Load();
    f->show();
    f->cmdNuovo->click();
    PaginaCantiereGenerali& g = *f->Generali;
    g.txtRaso->LetText(QStringLiteral("Scuola"));
    for (usrText* c : {g.txtImpLavori, g.txtImpLavoriSic}) {
        SCOPED_TRACE(c->objectName().toStdString());
        EXPECT_EQ(Digita(c, QStringLiteral("-999999999,99")), QStringLiteral("-999.999.999,99"));
        EXPECT_EQ(PixelOltre(c), 0);
        dialoghi.Azzera();
        dialoghi.Rispondi(ui::vbOK);
        Digita(c, QStringLiteral("12345678901,5"));
        ASSERT_EQ(dialoghi.Mostrati().size(), 1u);
        EXPECT_EQ(dialoghi.Mostrati()[0].testo,
                  QStringLiteral("Il valore deve essere compreso tra -999999999,99 e 999999999,99."));
        EXPECT_TRUE(c->txtEDIT()->hasFocus());
        EXPECT_EQ(Digita(c, QStringLiteral("999999999,99")), QStringLiteral("999.999.999,99"));
        EXPECT_EQ(PixelOltre(c), 0);
    }
    f->cmdSalva->click();
    EXPECT_EQ(Conta(QStringLiteral("Cantieri WHERE CantImpLavori = 999999999.99 AND CantImpLavoriSic = 999999999.99")), 1);
}

} // namespace
