// The site window at 1024x768: no caption, frame title, tab or column
// heading is cut, in any module it serves and on any of its tabs, and every
// grid shows all its columns.
#include "core/Globali.h"
#include "core/ModClassi.h"
#include "tests/support/clic.h"
#include "tests/support/griglie_intere.h"
#include "forms/usrText.h"
#include "site/dati/cCantieri.h"
#include "site/finestre/frmCantieri.h"
#include "site/finestre/frmCantieri_Lavoratori.h"
#include "tests/site/finestre/frmCantieriTest.h"
#include "tests/support/database_programma.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QPointer>
#include <QTabWidget>

using namespace tavro::test;

namespace {

// Opens the site window once for each module it serves, walks its visible tabs and gathers the cut
// texts and unreachable buttons found on the way. The seeded rows matter because headings and
// columns are measured with content in the grids. Each window is built after ModuloCorrente is set
// and destroyed before the next one.
class FinestraCantieriTagli : public DatabaseProgramma {
protected:
    void SetUp() override
    {
        DatabaseProgramma::SetUp();
        // Site 1 (no principal) and contract 2 (principal 5): one row in
        // every grid and list of each.
        for (const char* sql : {
                 "INSERT INTO Aziende (DittaCod, DittaRaso, DittaCitta) VALUES (5, 'Committente Spa', 'Padova')",
                 "INSERT INTO Aziende (DittaCod, DittaRaso, DittaCitta) VALUES (7, 'Edil Rossi', 'Abano Terme')",
                 "INSERT INTO Cantieri (CantCod, CantRaso, CantImprPrinc) VALUES (1, 'Scuola', 0)",
                 "INSERT INTO Cantieri (CantCod, CantRaso, CantImprPrinc) VALUES (2, 'Appalto', 5)",
                 "INSERT INTO Rel_Cantieri_Impr_Sub VALUES (1, 0, 7, 0), (2, 5, 5, -1), (2, 5, 7, 0)",
                 "INSERT INTO Lavoratori_Tavro (LavoId, LavoDittaCod, LavoRaso, LavoMans) VALUES (70, 7, 'Bianchi "
                 "Luca', 'Muratore')",
                 "INSERT INTO Attrezzature_Macchinari (AttrId, AttrDittaCod, AttrDes, AttrMarchioCE, AttrVerifichePer) "
                 "VALUES (71, 7, 'Betoniera', 'C', 'O')",
                 "INSERT INTO Rel_Lavo_Attr (RelaCodCant, RelaImprPrinc, RelaImprSub, RelaLavoId, RelaAttrId) VALUES "
                 "(1, 0, 7, 70, 0), (1, 0, 7, 0, 71), (2, 5, 7, 70, 0), (2, 5, 7, 0, 71)",
                 "INSERT INTO Attivita_di_cantiere (AttiCod, AttiCantCod, AttiImprPrinc, AttiImprCod, AttiDes, "
                 "AttiDataIni, AttiDataFine, AttiEffettuata) VALUES (1, 1, 0, 7, 'Scavo', '2009-03-01', '2009-03-31', "
                 "0), (2, 2, 5, 7, 'Scavo', '2009-03-01', '2009-03-31', 0)",
                 "INSERT INTO Anag_Attivita_Demolizione (AdemId, AdemDes, AdemDoc, AdemPrg) VALUES (901, 'Smontaggio "
                 "coperture', 'dem1.dat', 1)",
                 "INSERT INTO Ponteggi (PontCantCod, PontImprCod) VALUES (1, 7)",
                 "INSERT INTO Demolizioni (DemoCantCod, DemoImprCod) VALUES (1, 7)",
                 "INSERT INTO Demolizioni_Attivita (DeatCantCod, DeatImprCod, DeatAdemId) VALUES (1, 7, 901)",
             })
            ConnessioneDati->Execute(QString::fromUtf8(sql));
    }
    // The window is destroyed while the database is still there, and the global module returns to
    // 0 for the next test.
    void TearDown() override
    {
        delete f.data();
        ModuloCorrente = 0;
        DatabaseProgramma::TearDown();
    }
    QPointer<frmCantieri> f;
};

TEST_F(FinestraCantieriTagli, NessunTestoTagliatoInOgniModuloESchedaA1024x768)
{
    // Findings are collected and checked once at the end, so one run reports the faults of all
    // modules and tabs instead of stopping at the first.
    QStringList tagli;
    int modulo = 0;
    // Buttons a click does not reach are counted with the cut texts.
    auto misura = [&](const QString& dove) {
        // The lambda captures by reference, so modulo and f are read at each call and the label
        // names the module and window being measured then.
        const QString qui = QStringLiteral("modulo %1 %2").arg(modulo).arg(dove);
        tagli << TagliVisibili(f, qui) << PulsantiNonRaggiunti(f, qui);
    };
    for (const int m : {2, 10, 11, 12, 13, 14}) {
        modulo = m;
        delete f.data();
        ModuloCorrente = m;
        f = new frmCantieri;
        f->Form_Load();
        // The window is measured once before a site code is entered, then again tab by tab with
        // the site loaded.
        misura(QStringLiteral("senza cantiere"));
        bool cancel = false;
        // Module 2 gets code 2, the contract under principal 5; the other modules get site 1,
        // which has no principal.
        frmCantieriTest::CodiceDigitato(*f, QString::number(m == 2 ? 2 : 1), cancel);
        ASSERT_FALSE(cancel) << m;
        // If the record were not found, the loop below would measure empty tabs and could pass
        // without testing the grids.
        ASSERT_EQ(f->Cantiere().TipoOper, ModClassi::tipoTrovato) << m;
        for (int i = 0; i < frmCantieri::NumeroSchede; ++i) {
            // Which tabs are visible depends on the module, so hidden ones are skipped rather than
            // expected.
            if (!f->SchedaVisibile(i)) continue;
            f->SSTab->setCurrentIndex(i);
            // A refused tab would leave another one current, and its measurements would be filed
            // under the wrong label.
            ASSERT_EQ(f->SSTab->currentIndex(), i) << m;
            misura(QStringLiteral("scheda %1").arg(i));
            // The workers of every contractor: the grid as the other view.
            if (i == 4) {
                // The box is clicked on, measured and clicked off again, so the remaining tabs are
                // measured from the initial view.
                f->Lavoratori->chkTuttiLavo->click();
                misura(QStringLiteral("scheda 4, tutti i lavoratori"));
                f->Lavoratori->chkTuttiLavo->click();
            }
        }
    }
    // Scaffolding and demolition with nothing to list yet: the lists keep
    // the headings they are built with.
    for (const char* t : {"Attivita_di_cantiere", "Anag_Attivita_Demolizione", "Ponteggi", "Demolizioni",
                          "Demolizioni_Attivita"})
        ConnessioneDati->Execute(QStringLiteral("DELETE FROM ") + QString::fromLatin1(t));
    // The deletions leave Rel_Cantieri_Impr_Sub alone. Contractor 7 is therefore still eligible
    // and the demolition tab opens with empty lists instead of refusing.
    for (const int m : {13, 14}) {
        modulo = m;
        delete f.data();
        ModuloCorrente = m;
        f = new frmCantieri;
        f->Form_Load();
        bool cancel = false;
        frmCantieriTest::CodiceDigitato(*f, QStringLiteral("1"), cancel);
        f->SSTab->setCurrentIndex(m == 13 ? 7 : 8);
        ASSERT_EQ(f->SSTab->currentIndex(), m == 13 ? 7 : 8);
        misura(QStringLiteral("liste vuote"));
    }
    // The findings are joined one per line, so a failure prints them all.
    EXPECT_TRUE(tagli.isEmpty()) << qPrintable(tagli.join(QLatin1Char('\n')));
}

} // namespace
