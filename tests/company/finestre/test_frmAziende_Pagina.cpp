// The list pages of the company window are built when first reached: the
// window opens without them, and a page built late looks and works as one
// built with the window.
#include "tests/company/finestre/frmaziende_fixture.h"
#include "tests/support/clic.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <gtest/gtest.h>

using tavro::test::ClicAlPosto;
using tavro::test::FinestraAziende;
using tavro::test::PulsantiNonRaggiunti;

namespace {

class PagineAziende : public FinestraAziende {};

TEST_F(PagineAziende, AperturaSenzaPagineLaSchedaSceltaLaCostruisceVisibileECaricata)
{
    NuovaAzienda(5, QStringLiteral("Rossi Srl"));
    Sql(QStringLiteral("INSERT INTO SorgentiRumore (SoruDittaCod, SoruDes) VALUES (5, 'Pressa')"));
    Sql(QStringLiteral("INSERT INTO SorgentiRumore (SoruDittaCod, SoruDes) VALUES (5, 'Tornio')"));
    Sql(QStringLiteral("INSERT INTO SorgentiRumore (SoruDittaCod, SoruDes) VALUES (6, 'Altrui')"));
    Apri(4);
    ASSERT_TRUE(Codice(QStringLiteral("5")));
    EXPECT_EQ(f->Rumore.Costruita(), nullptr);
    EXPECT_EQ(f->Vibrazioni.Costruita(), nullptr);
    EXPECT_EQ(f->Sostanze.Costruita(), nullptr);
    EXPECT_EQ(f->Postazioni.Costruita(), nullptr);

    Scheda(4);
    ASSERT_NE(f->Rumore.Costruita(), nullptr);
    EXPECT_TRUE(f->Rumore->isVisible());
    EXPECT_TRUE(f->Rumore->GridSoru->isVisible());
    EXPECT_EQ(f->Rumore->GridSoru->model()->rowCount(), 2);
    EXPECT_FALSE(f->Rumore->FraSoru->isEnabled());
    // Its events are the window's: a row chosen is shown in the detail.
    f->Rumore->GridSoru->setCurrentIndex(f->Rumore->GridSoru->model()->index(1, 1));
    EXPECT_EQ(f->Rumore->txtSoruDes->text(), QStringLiteral("Tornio"));
    // Only the page of the tab chosen.
    EXPECT_EQ(f->Sostanze.Costruita(), nullptr);
}

TEST_F(PagineAziende, PaginaRaggiuntaPrimaDellaSchedaHaIlModuloEAppareConLaScheda)
{
    NuovaAzienda(5, QStringLiteral("Rossi Srl"));
    Sql(QStringLiteral("INSERT INTO Sostanze (SostDittaCod, SostDes) VALUES (5, 'Acetone')"));
    Sql(QStringLiteral("INSERT INTO Attrezzature_Macchinari (AttrDittaCod, AttrDes) VALUES (5, 'Gru')"));
    Apri(1);
    ASSERT_TRUE(Codice(QStringLiteral("5")));
    EXPECT_EQ(f->Macchinari.Costruita(), nullptr);
    // Reached by code while tab 0 is shown: built, hidden with its tab.
    EXPECT_TRUE(f->Sostanze->txtSostDes->text().isEmpty());
    EXPECT_FALSE(f->Sostanze->isVisible());
    // Module 1 edits substances on the page.
    EXPECT_FALSE(f->Sostanze->fraSostanze->isHidden());
    EXPECT_TRUE(f->Sostanze->fraSostanze1->isHidden());
    Scheda(7);
    EXPECT_TRUE(f->Sostanze->isVisible());
    EXPECT_EQ(f->Sostanze->GridSost->model()->rowCount(), 1);
    ASSERT_TRUE(ClicAlPosto(f->cmdNuovoDett));
    EXPECT_TRUE(f->Sostanze->fraSostanze->isEnabled());
    ASSERT_TRUE(ClicAlPosto(f->cmdAnnullaDett));

    // The machinery page too, loaded, its row shown when chosen.
    EXPECT_EQ(f->Macchinari.Costruita(), nullptr);
    Scheda(6);
    ASSERT_NE(f->Macchinari.Costruita(), nullptr);
    EXPECT_TRUE(f->Macchinari->GridAttr->isVisible());
    ASSERT_EQ(f->Macchinari->GridAttr->model()->rowCount(), 1);
    f->Macchinari->GridAttr->setCurrentIndex(f->Macchinari->GridAttr->model()->index(0, 1));
    EXPECT_EQ(f->Macchinari->txtAttrDes->text(), QStringLiteral("Gru"));
}

TEST_F(PagineAziende, UnCambioDiSchedaLeggeLeSueGriglieUnaVoltaSola)
{
    NuovaAzienda(5, QStringLiteral("Rossi Srl"));
    Sql(QStringLiteral("INSERT INTO Ambienti (AmbiId, AmbiDittaCod, AmbiDes) VALUES (7, 5, 'Officina')"));
    Sql(QStringLiteral("INSERT INTO Lavoratori_Tavro (LavoDittaCod, LavoAmbiId, LavoRaso) VALUES (5, 7, 'Bianchi')"));
    Sql(QStringLiteral("INSERT INTO SorgentiRumore (SoruDittaCod, SoruDes) VALUES (5, 'Pressa')"));
    Apri(4);
    ASSERT_TRUE(Codice(QStringLiteral("5")));
    struct Caso {
        int scheda;
        QTableView* griglia;
    };
    for (const Caso& c : {Caso{3, f->Ambienti->GridAmbi}, Caso{4, f->Rumore->GridSoru}, Caso{9, f->Lavoratori->GridLavo}}) {
        Scheda(0);
        QSignalSpy letture(c.griglia->model(), &QAbstractItemModel::modelReset);
        Scheda(c.scheda);
        EXPECT_EQ(letture.count(), 1) << "scheda " << c.scheda;
        EXPECT_EQ(c.griglia->model()->rowCount(), 1) << "scheda " << c.scheda;
    }
}

TEST_F(PagineAziende, OgniPulsanteDiOgniModuloESchedaRiceveIlClicAlSuoPosto)
{
    // The pages built on first use lie under the controls the tabs share
    // (the detail buttons, the environments' grid), whichever tab is reached
    // first; the detail opens and closes by mouse on every list tab.
    UnaRigaPerGriglia();
    QStringList coperti;
    for (const int m : Moduli) {
        delete f.data();
        Apri(m);
        ASSERT_TRUE(Codice(QStringLiteral("5")));
        for (const int i : Selezionabili()) {
            Scheda(i);
            const QString dove = QStringLiteral("modulo %1 scheda %2").arg(m).arg(i);
            coperti << PulsantiNonRaggiunti(f, dove);
            // A New that opens the tab's own window (vibration sources,
            // chemical risk) is not followed here.
            const bool nuovoInFinestra = (m == 5 && i == 5) || (m == 3 && i == 7);
            if (i < 3 || i > 9 || nuovoInFinestra || !f->cmdNuovoDett->isEnabled()) continue;
            ASSERT_TRUE(ClicAlPosto(f->cmdNuovoDett)) << qPrintable(dove);
            EXPECT_TRUE(f->cmdAnnullaDett->isVisible()) << qPrintable(dove);
            coperti << PulsantiNonRaggiunti(f, dove + QStringLiteral(" dettaglio aperto"));
            ASSERT_TRUE(ClicAlPosto(f->cmdAnnullaDett)) << qPrintable(dove);
            EXPECT_TRUE(f->cmdNuovoDett->isVisible()) << qPrintable(dove);
        }
    }
    EXPECT_TRUE(coperti.isEmpty()) << qPrintable(coperti.join(QLatin1Char('\n')));
}

TEST_F(PagineAziende, IComandiDiUnaSchedaServonoMentreELaCorrenteEDiNuovoAlRitorno)
{
    // What a tab's page shows or holds back while its tab is current, and
    // gives back when another tab is chosen, whichever tabs come around it.
    UnaRigaPerGriglia();
    for (const int m : {1, 5, 8}) {
        delete f.data();
        Apri(m);
        ASSERT_TRUE(Codice(QStringLiteral("5")));
        for (const int i : Selezionabili()) {
            Scheda(i);
            const std::string dove = "modulo " + std::to_string(m) + " scheda " + std::to_string(i);
            EXPECT_EQ(f->fraTastiStrumento->isVisibleTo(f), i == 2) << dove;
            EXPECT_EQ(f->fraTastiSorgVibra->isVisibleTo(f), i == 5) << dove;
            EXPECT_EQ(f->cmdSalvaMisure->isVisibleTo(f), i == 10) << dove;
            EXPECT_EQ(f->cmdSalva->isVisibleTo(f), i != 10) << dove;
            EXPECT_TRUE(f->fraTastiDett->isEnabled()) << dove;
            // Nothing is added to the company's own rows.
            EXPECT_EQ(f->cmdNuovoDett->isEnabled(), i != 2 && i != 11) << dove;
            // A substance is deleted once read from the grid.
            if (i == 7) EXPECT_FALSE(f->cmdEliminaDett->isEnabled()) << dove;
        }
    }

    // Module 8 chooses on tab 10 among the environments it has.
    Scheda(10);
    EXPECT_TRUE(f->Ambienti->GridAmbi->isEnabled());
    delete f.data();
    NuovaAzienda(6, QStringLiteral("Senza ambienti"));
    Apri(8);
    ASSERT_TRUE(Codice(QStringLiteral("6")));
    Scheda(10);
    EXPECT_EQ(f->Ambienti->GridAmbi->model()->rowCount(), 0);
    EXPECT_FALSE(f->Ambienti->GridAmbi->isEnabled());
    delete f.data();

    // All the workers shown: the detail buttons are held back on their tab
    // only, and again when it is chosen again.
    Apri(1);
    ASSERT_TRUE(Codice(QStringLiteral("5")));
    Scheda(9);
    ASSERT_TRUE(ClicAlPosto(f->Lavoratori->chkTuttiLavo));
    EXPECT_FALSE(f->fraTastiDett->isEnabled());
    EXPECT_FALSE(f->cmdNuovoDett->isEnabled());
    Scheda(3);
    EXPECT_TRUE(f->fraTastiDett->isEnabled());
    EXPECT_TRUE(f->cmdNuovoDett->isEnabled());
    Scheda(9);
    EXPECT_FALSE(f->fraTastiDett->isEnabled());
    EXPECT_FALSE(f->cmdNuovoDett->isEnabled());
    ASSERT_TRUE(ClicAlPosto(f->Lavoratori->chkTuttiLavo));
    EXPECT_TRUE(f->fraTastiDett->isEnabled());
    EXPECT_TRUE(f->cmdNuovoDett->isEnabled());
}

} // namespace
