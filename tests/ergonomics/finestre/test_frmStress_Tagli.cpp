// The stress window at 1024x768: no caption, frame title, tab or column
// heading is cut, with a company read, on any of its tabs, every grid
// shows all its columns and every button takes a click at its place.
#include "tests/ergonomics/finestre/stress_fixture.h"
#include "tests/support/clic.h"
#include "tests/support/griglie_intere.h"

#include <QCheckBox>
#include <QCoreApplication>

using namespace tavro::test;

namespace {

using StressTagli = FinestraStress;

TEST_F(StressTagli, NessunTestoTagliatoInOgniSchedaA1024x768)
{
    // One row in every grid of the company.
    Sql(QStringLiteral("INSERT INTO Ambienti (AmbiId, AmbiDittaCod, AmbiDes, AmbiAtt) VALUES (7, 5, 'Officina', "
                       "'Saldatura')"));
    Sql(QStringLiteral("INSERT INTO Lavoratori_Tavro (LavoDittaCod, LavoAmbiId, LavoRaso, LavoMans) VALUES (5, 7, "
                       "'Bianchi Luca', 'Saldatore')"));
    Sql(QStringLiteral("INSERT INTO Gruppi_Stress (GrupId, GrupDittaCod, GrupDes, GrupTotQuest, GrupLivelloStress) "
                       "VALUES (3, 5, 'Magazzino', 1, 'Basso')"));
    Sql(QStringLiteral("INSERT INTO Questionari (QuestDittaCod, QuestGrupId, QuestMansione, QuestData, "
                       "QuestTotRispNeg) VALUES (5, 3, 'Magazziniere', '2009-03-01', 4)"));
    QStringList tagli;
    // Buttons a click does not reach are counted with the cut texts.
    auto misura = [&](const QString& dove) { tagli << TagliVisibili(f, dove) << PulsantiNonRaggiunti(f, dove); };
    Apri();
    misura(QStringLiteral("senza azienda"));
    delete f.data();
    Leggi(5);
    for (int i = 0; i < frmStress::NumeroSchede; ++i) {
        Scheda(i);
        ASSERT_EQ(f->SSTab->currentIndex(), i);
        misura(QStringLiteral("scheda %1").arg(i));
    }
    // The other view of the lists of tabs 3 and 5: every row of the company.
    for (const auto& [scheda, tutti] : {std::pair{3, f->Lavoratori->chkTuttiLavo}, std::pair{5, f->Questionari->chkTuttiQuest}}) {
        Scheda(scheda);
        tutti->click();
        misura(QStringLiteral("scheda %1, tutti").arg(scheda));
        tutti->click();
    }
    EXPECT_TRUE(tagli.isEmpty()) << qPrintable(tagli.join(QLatin1Char('\n')));
}

} // namespace
