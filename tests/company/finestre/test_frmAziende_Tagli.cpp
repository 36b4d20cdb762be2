// The company window at 1024x768: no caption, frame title, tab or column
// heading is cut, in any module it serves and on any of its tabs.
#include "tests/company/finestre/frmaziende_fixture.h"
#include "tests/support/griglie_intere.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace tavro::test;

namespace {

using FinestraAziendeTagli = FinestraAziende;

TEST_F(FinestraAziendeTagli, NessunTestoTagliatoInOgniModuloESchedaA1024x768)
{
    // One row in every grid, so that each tab shows its grid with a row
    // selected (headings drawn bold) and its detail area.
    UnaRigaPerGriglia();
    QStringList tagli;
    int modulo = 0;
    auto misura = [&](const QString& dove) { tagli << TagliVisibili(f, QStringLiteral("modulo %1 %2").arg(modulo).arg(dove)); };
    for (const int m : Moduli) {
        modulo = m;
        delete f.data();
        Apri(m);
        ASSERT_TRUE(Codice(QStringLiteral("5")));
        for (const int i : Visibili()) {
            Scheda(i);
            ASSERT_EQ(f->SSTab->currentIndex(), i) << m;
            misura(QStringLiteral("scheda %1").arg(i));
        }
        // The preventive measures: every entry of the module, both pages
        // (an entry's button is enabled by the workers it concerns: here it
        // is enabled for the layout's sake).
        if (!f->SchedaVisibile(10)) continue;
        Scheda(10);
        for (QFrame* voci : {f->Misure->fraTastiMisChimico, f->Misure->fraTastiMisRumore, f->Misure->fraTastiMisVibra, f->Misure->fraTastiMIsMMC}) {
            if (voci->isHidden()) continue;
            for (QPushButton* b : voci->findChildren<QPushButton*>()) {
                b->setEnabled(true);
                b->click();
                misura(QStringLiteral("misure \"%1\"").arg(b->text()));
                if (f->Misure->PicPrecSucc[0]->isHidden()) continue;
                QTest::mousePress(f->Misure->PicPrecSucc[0], Qt::LeftButton);
                misura(QStringLiteral("misure \"%1\" pagina 2").arg(b->text()));
            }
        }
    }
    EXPECT_TRUE(tagli.isEmpty()) << qPrintable(tagli.join(QLatin1Char('\n')));
}

} // namespace
