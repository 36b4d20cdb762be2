// The catalogues of the archive menu: opened by name in call mode "M",
// not modal, and closing them slides the module pane open again.
#include "app/frmMain.h"
#include "core/RegistroFinestre.h"
#include "forms/FinestraComune.h"
#include "siteplan/finestre/RegistraFinestre.h"
#include "tests/core/dbcore.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>

using namespace tavro::test;

namespace {

class MenuArchiviTest : public DbCore {};

TEST_F(MenuArchiviTest, CataloghiDelMenuNonModaliRiapronoIModuli)
{
    siteplan::RegistraFinestre();
    for (const char* nome : {"frmSchedeRischio", "frmValutaInterf", "frmGestInter", "frmFattoriInterferenze",
                             "frmAnagMisurePrev", "frmAttivita", "frmAnagSchedeAttivita", "frmAnagSchedeGrafici",
                             "frmAnagCostiSicurezza", "frmAnagCompatibilita", "frmStimaCosti"})
        EXPECT_TRUE(RegistroFinestre::Registrata(QString::fromLatin1(nome))) << nome;

    frmMain principale;
    principale.show();
    struct Voce {
        int indice;
        const char* nome;
    };
    for (const Voce v : {Voce{12, "frmAnagMisurePrev"}, Voce{15, "frmFattoriInterferenze"}, Voce{7, "frmAttivita"},
                         Voce{8, "frmAnagSchedeAttivita"}, Voce{9, "frmAnagSchedeGrafici"},
                         Voce{10, "frmAnagCostiSicurezza"}, Voce{11, "frmAnagCompatibilita"}}) {
        SCOPED_TRACE(v.nome);
        principale.mnuArchivi_Click(v.indice);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !principale.Timer1->isActive(); }, 5000));
        QPointer<QWidget> w = RegistroFinestre::FinestraAperta(QString::fromLatin1(v.nome));
        ASSERT_TRUE(w);
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(w->property("TipoChiamata").toString(), QStringLiteral("M"));
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        principale.MostraModuli = false;
        principale.Timer1->stop();
        w->close();
        EXPECT_TRUE(principale.MostraModuli);
        principale.Timer1->stop();
        QTest::qWait(0);
        delete w.data();
    }
    for (const char* nome : {"frmSchedeRischio", "frmValutaInterf", "frmGestInter", "frmFattoriInterferenze",
                             "frmAnagMisurePrev", "frmAttivita", "frmAnagSchedeAttivita", "frmAnagSchedeGrafici",
                             "frmAnagCostiSicurezza", "frmAnagCompatibilita", "frmStimaCosti"})
        RegistroFinestre::Rimuovi(QString::fromLatin1(nome));
    EXPECT_TRUE(dialoghi.Mostrati().empty());
}

} // namespace
