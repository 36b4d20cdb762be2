// The catalogues of the archive menu: opened by name in call mode "M",
// not modal, and closing them slides the module pane open again.
#include "core/RegistroFinestre.h"
#include "forms/FinestraComune.h"
#include "siteplan/finestre/RegistraFinestre.h"
#include "tests/core/dbcore.h"
#include "tests/support/finestra_ospite.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>

using namespace tavro::test;

namespace {

// Checks, through the window registry, that eleven names are registered and that seven of them
// open from a host window without blocking and hand control back to it on closing. Each pass of
// the second loop opens one window, inspects it, closes it and deletes it before the next. The
// names are taken out of the registry at the end, so the registration made here does not outlive a
// completed test.
class MenuArchiviTest : public DbCore {};

TEST_F(MenuArchiviTest, CataloghiDelMenuNonModaliRiapronoIModuli)
{
    siteplan::RegistraFinestre();
    for (const char* nome : {"frmSchedeRischio", "frmValutaInterf", "frmGestInter", "frmFattoriInterferenze",
                             "frmAnagMisurePrev", "frmAttivita", "frmAnagSchedeAttivita", "frmAnagSchedeGrafici",
                             "frmAnagCostiSicurezza", "frmAnagCompatibilita", "frmStimaCosti"})
        EXPECT_TRUE(RegistroFinestre::Registrata(QString::fromLatin1(nome))) << nome;

    FinestraOspite principale;
    principale.show();
    // Opened as the archive menu opens them (its entries: tests/app).
    for (const char* nome : {"frmAnagMisurePrev", "frmFattoriInterferenze", "frmAttivita", "frmAnagSchedeAttivita",
                             "frmAnagSchedeGrafici", "frmAnagCostiSicurezza", "frmAnagCompatibilita"}) {
        SCOPED_TRACE(nome);
        principale.Apri(QString::fromLatin1(nome), {{QStringLiteral("TipoChiamata"), QStringLiteral("M")}}, false);
        // The QPointer goes null if closing already deletes the window, which makes the delete
        // below harmless in either case.
        QPointer<QWidget> w = RegistroFinestre::FinestraAperta(QString::fromLatin1(nome));
        ASSERT_TRUE(w);
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(w->property("TipoChiamata").toString(), QStringLiteral("M"));
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        // Set to false by hand, so the true read after the close comes from that close and not
        // from an earlier pass.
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
