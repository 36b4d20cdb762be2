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
    NuovaAzienda(5, QStringLiteral("Rossi Srl"));
    Sql(QStringLiteral("INSERT INTO Ambienti (AmbiId, AmbiDittaCod, AmbiDes, AmbiAtt) VALUES (7, 5, 'Officina', 'Saldatura')"));
    Sql(QStringLiteral("INSERT INTO Lavoratori_Tavro (LavoDittaCod, LavoAmbiId, LavoRaso, LavoMans) VALUES (5, 7, 'Bianchi Luca', 'Saldatore')"));
    Sql(QStringLiteral("INSERT INTO SorgentiRumore (SoruDittaCod, SoruDes, SoruLeq, SoruLpeak) VALUES (5, 'Saldatrice', 85.2, 120.1)"));
    Sql(QStringLiteral("INSERT INTO SorgentiVibrazioni (SoviDittaCod, SoviDes, SoviMb, SoviAwMb) VALUES (5, 'Smerigliatrice', -1, 2.5)"));
    Sql(QStringLiteral("INSERT INTO Attrezzature_Macchinari (AttrDittaCod, AttrDes, AttrMarchioCE, AttrVerifichePer) VALUES (5, 'Tornio', 'S', 'N')"));
    Sql(QStringLiteral("INSERT INTO Sostanze (SostDittaCod, SostDes) VALUES (5, 'Acetone')"));
    Sql(QStringLiteral("INSERT INTO Postazioni_VDT (VdtDittaCod, VdtDes) VALUES (5, 'Ufficio')"));
    QStringList tagli;
    int modulo = 0;
    auto misura = [&](const QString& dove) { tagli << TagliVisibili(f, QStringLiteral("modulo %1 %2").arg(modulo).arg(dove)); };
    for (const int m : {1, 3, 4, 5, 6, 7, 8, 9, 19, 20}) {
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
