// The measures tab of the company window: the risk summaries that enable
// the entries, the entries with their pages, the autosave of the texts and
// the library of general texts.
#include "company/dati/cAziende.h"
#include "company/finestre/RegistraFinestre.h"
#include "core/RegistroFinestre.h"
#include "core/modFunzioni.h"
#include "forms/IDocumentoAzienda.h"
#include "forms/TestoMessaggio.h"
#include "tests/company/finestre/frmaziende_fixture.h"
#include "tests/company/finestre/misure_finte.h"
#include "tests/support/servizi_finti.h"

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <functional>

using namespace tavro::test;
namespace ui = platform::ui;

namespace {

// Fixture for the measures tab. A test seeds the workers' rows, opens the window for a module and
// selects tab 10, and the helpers below read the entry buttons, their pictures and the text boxes
// back as lists of indexes. A whole state is then compared in one expectation: {1, 3} means that
// entries 1 and 3 answer the question and the others do not.
class MisureAziendaTest : public FinestraAziende {
protected:
    void SetUp() override
    {
        FinestraAziende::SetUp();
        company::RegistraFinestre();
    }
    // Tests here register their own windows under the program's names, through lambdas that hold
    // references to locals of the test body. The program's registration therefore runs again once
    // the body has ended, before the base class tears down the rest.
    void TearDown() override
    {
        company::RegistraFinestre();
        FinestraAziende::TearDown();
    }
    // Opens the window for a module with company 1 loaded.
    void ApriConAzienda(int modulo)
    {
        // The company outlives the window, so a test that opens several windows in a loop inserts
        // it once and finds it there on the later rounds.
        if (Conta(QStringLiteral("Aziende WHERE DittaCod = 1")) == 0) NuovaAzienda(1, QStringLiteral("Alfa Srl"));
        Apri(modulo);
        ASSERT_TRUE(Codice(QStringLiteral("1")));
        ASSERT_EQ(f->Azienda().TipoOper, ModClassi::tipoTrovato);
    }
    // Qt gives a widget the keyboard focus only while its window is active. Tests that rely on
    // entering or leaving a box call this after opening the window and before the first
    // setFocus().
    void Attiva()
    {
        f->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(f.data()));
    }
    // Both strings go into the statement as they are: the values must follow the order of the
    // columns and bring their own quotes, as in 'G', 84, 120. LavoRaso is filled here and must not
    // be among the columns.
    void Lavoratore(int ditta, const QString& colonne, const QString& valori)
    {
        Sql(QStringLiteral("INSERT INTO Lavoratori_Tavro (LavoDittaCod, LavoRaso, %1) VALUES (%2, 'X', %3)")
                .arg(colonne)
                .arg(ditta)
                .arg(valori));
    }
    // Entries whose level occurs (tag "1" and picture shown).
    QList<int> Presenti(const std::vector<QPushButton*>& pulsanti, const std::vector<QLabel*>& figure) const
    {
        QList<int> out;
        for (size_t i = 0; i < pulsanti.size(); ++i) {
            const bool tag = pulsanti[i]->property("Tag").toString() == QLatin1String("1");
            // The tag and the picture must agree for each entry. A mismatch is reported with its
            // index and the list still comes from the tags. isHidden() looks at the picture's own
            // flag, so the result does not depend on whether its parents are on screen.
            EXPECT_EQ(tag, !figure[i]->isHidden()) << "entry " << i;
            if (tag) out << int(i);
        }
        return out;
    }
    QList<int> Abilitati(const std::vector<QPushButton*>& pulsanti) const
    {
        QList<int> out;
        // isEnabled() is also false when a parent is disabled, so a disabled frame around the
        // buttons would give an empty list here.
        for (size_t i = 0; i < pulsanti.size(); ++i)
            if (pulsanti[i]->isEnabled()) out << int(i);
        return out;
    }
    // The buttons of the current module, copied into a vector because each module has an array of
    // its own. Modules 6 and 19 both use the area buttons through the default branch.
    std::vector<QPushButton*> Barra() const
    {
        switch (ModuloCorrente) {
        case 3: return {f->Misure->cmdMisurePrev.begin(), f->Misure->cmdMisurePrev.end()};
        case 4: return {f->Misure->cmdFasciaRum.begin(), f->Misure->cmdFasciaRum.end()};
        case 5: return {f->Misure->cmdFasciaVib.begin(), f->Misure->cmdFasciaVib.end()};
        default: return {f->Misure->cmdArea.begin(), f->Misure->cmdArea.end()};
        }
    }
    // The branches must match those of Barra(): Presenti() pairs the two vectors by position and
    // reads a picture for each button.
    std::vector<QLabel*> Figure() const
    {
        switch (ModuloCorrente) {
        case 3: return {f->Misure->PicChim.begin(), f->Misure->PicChim.end()};
        case 4: return {f->Misure->PicRum.begin(), f->Misure->PicRum.end()};
        case 5: return {f->Misure->PicVib.begin(), f->Misure->PicVib.end()};
        default: return {f->Misure->PicArea.begin(), f->Misure->PicArea.end()};
        }
    }
    QList<int> CaselleVisibili() const
    {
        QList<int> out;
        for (int i = 0; i < 9; ++i)
            if (!f->Misure->RtbMisPrev[size_t(i)]->isHidden()) out << i;
        return out;
    }
    // First column of the first row as text. The query must return a row, so the tests check the
    // count first where the row may be missing.
    QString Testo(const QString& sql) { return ConnessioneDati->Execute(sql).Fields(0).toString(); }
};

// Each case fills the workers' tables, opens the window for its module and checks three things:
// the entries present, the entry shown on arrival and the buttons left clickable.
TEST_F(MisureAziendaTest, IRiepiloghiAbilitanoLeVociPresentiTraILavoratori)
{
    struct Caso {
        const char* nome;
        int modulo;
        std::vector<std::pair<QString, QString>> lavoratori;        // columns, values (company 1)
        std::vector<std::tuple<int, const char*, const char*>> mmc; // company, Niosh, Snook
        QList<int> presenti;
        // Entry shown when the tab is reached: the lowest one present, or 0 when none is.
        int voce;
    };
    // The three noise and vibration lists fix the order of the values in the cases. The first has
    // only the daily level and its uncertainty, the second adds the weekly pair before the peak.
    const QString d = QStringLiteral("LavoValRumore, LavoLexD1, LavoELexD1, LavoLpeakMax");
    const QString w = QStringLiteral("LavoValRumore, LavoLexD1, LavoELexD1, LavoLexw, LavoELexw, LavoLpeakMax");
    // In the vibration cases 3.0 in the first column or 0.7 in the third gives entry 1, while 25
    // in the second gives entry 2 although the first holds just 1.0. Four zeros count as no
    // exposure and leave the entries absent.
    const QString v = QStringLiteral("LavoA8MB, LavoAbpMB, LavoA8CI, LavoAbpCI");
    // Entry 0 of the chemical module holds the general measures and is present even for 'Basso'. A
    // lower-case 'non basso' or 'Cancerogeno' adds entry 1, yet the tab still opens on 0.
    const QString c = QStringLiteral("LavoRischioChimico");
    // For noise the level and its uncertainty are added: 84.0 + 1.0 = 85.0 is still band B, entry
    // 1, and 84.0 + 1.1 = 85.1 is band C, entry 2. The peak can raise the band alone, as 138 does
    // with a level of 70. 'S' takes the weekly pair, 80.0 + 0.5, and ignores the daily 95. A
    // lower-case 'g' counts as weekly too: its 90 gives D while the 'G' rows with the same levels
    // give B from 84, so the two must not be merged.
    const Caso casi[] = {
        {"rumore: nessuna valutazione", 4, {{d, "'', 95, 2, 130"}}, {}, {}, 0},
        {"rumore: 84,0 + 1,0 e picco 130 in B", 4, {{d, "'G', 84.0, 1.0, 130"}}, {}, {1}, 1},
        {"rumore: 84,0 + 1,1 in C", 4, {{d, "'G', 84.0, 1.1, 130"}}, {}, {2}, 2},
        {"rumore: settimanale dal livello settimanale", 4, {{w, "'S', 95, 2, 80.0, 0.5, 100"}}, {}, {1}, 1},
        {"rumore: picco 138 in C", 4, {{d, "'G', 70.0, 0, 138"}}, {}, {2}, 2},
        {"rumore: B e D", 4, {{d, "'G', 84, 0, 120"}, {d, "'G', 90, 0, 120"}}, {}, {1, 3}, 1},
        {"rumore: 'g' minuscolo settimanale accanto a 'G' con gli stessi livelli",
         4, {{w, "'g', 84, 0, 90, 0, 120"}, {w, "'G', 84, 0, 90, 0, 120"}, {w, "'G', 84, 0, 90, 0, 120"}}, {}, {1, 3}, 1},
        {"vibrazioni: mano-braccio 3,0 in B", 5, {{v, "3.0, 0, 0, 0"}}, {}, {1}, 1},
        {"vibrazioni: breve periodo 25 in C", 5, {{v, "1.0, 25, 0, 0"}}, {}, {2}, 2},
        {"vibrazioni: tutto zero", 5, {{v, "0, 0, 0, 0"}}, {}, {}, 0},
        {"vibrazioni: corpo intero 0,7 in B", 5, {{v, "0, 0, 0.7, 0"}}, {}, {1}, 1},
        {"chimico: generali sempre", 3, {{c, "'Basso'"}}, {}, {0}, 0},
        {"chimico: non basso in minuscolo", 3, {{c, "'non basso'"}}, {}, {0, 1}, 0},
        {"chimico: cancerogeno", 3, {{c, "'Cancerogeno'"}}, {}, {0, 1}, 0},
        {"niosh: area nera come rossa", 6, {}, {{1, "Area Nera", ""}}, {2}, 2},
        {"niosh: gialla con lo spazio finale", 6, {}, {{1, "Area Gialla ", ""}, {1, "Area Verde", ""}}, {0, 1}, 0},
        {"niosh: altre aziende non contano", 6, {}, {{2, "Area Rossa", ""}}, {}, 0},
        {"snook: solo la sua colonna", 19, {}, {{1, "Area Rossa", "Area Verde"}}, {0}, 0},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        // Rows left from the previous case would add their own entries to this one, so both tables
        // are emptied before the window reads them.
        Sql(QStringLiteral("DELETE FROM Lavoratori_Tavro"));
        Sql(QStringLiteral("DELETE FROM Lavoratori_MMC"));
        for (const auto& [colonne, valori] : caso.lavoratori) Lavoratore(1, colonne, valori);
        // The MMC cases insert no row in Lavoratori_Tavro, so these worker ids match nobody and
        // the expected areas must come from Lavoratori_MMC and its company code. Entries 0, 1 and
        // 2 are green, yellow and red, with black counted as red.
        int id = 100;
        for (const auto& [ditta, niosh, snook] : caso.mmc)
            Sql(QStringLiteral("INSERT INTO Lavoratori_MMC (LammLavoId, LammDittaCod, LammAreaNiosh, LammAreaSnook) "
                               "VALUES (%1, %2, '%3', '%4')")
                    .arg(id++)
                    .arg(ditta)
                    .arg(QLatin1String(niosh), QLatin1String(snook)));
        ApriConAzienda(caso.modulo);
        Scheda(10);
        EXPECT_EQ(Presenti(Barra(), Figure()), caso.presenti);
        EXPECT_EQ(f->Misure->VoceMisure, caso.voce);
        // The entry shown is not clickable; the other present ones are.
        QList<int> attesi = caso.presenti;
        // With {1, 3} present and 1 shown, just 3 stays clickable. When nothing is present there
        // is nothing to remove and no button may be enabled.
        attesi.removeAll(caso.voce);
        EXPECT_EQ(Abilitati(Barra()), attesi);
        // The next case opens a window for another module, so this one is destroyed first.
        delete f.data();
    }
}

// Levels 84 and 90 make bands B and D present, entries 1 and 3. The rows leave out the uncertainty
// column and the band still follows from the level.
TEST_F(MisureAziendaTest, UnClicLasciaCliccabiliLeAltreVociPresenti)
{
    Lavoratore(1, QStringLiteral("LavoValRumore, LavoLexD1, LavoLpeakMax"), QStringLiteral("'G', 84, 120"));
    Lavoratore(1, QStringLiteral("LavoValRumore, LavoLexD1, LavoLpeakMax"), QStringLiteral("'G', 90, 120"));
    ApriConAzienda(4);
    Scheda(10);
    EXPECT_EQ(f->Misure->VoceMisure, 1);
    f->Misure->cmdFasciaRum[3]->click();
    EXPECT_EQ(f->Misure->VoceMisure, 3);
    // The click moves the disabled state from B to D. Band C has no worker and must not become
    // clickable along the way.
    EXPECT_EQ(Abilitati(Barra()), QList<int>{1});
    EXPECT_EQ(f->Misure->lblTitoloMisure->text(), QStringLiteral(" Fascia D "));
}

TEST_F(MisureAziendaTest, LeFasceADuePagineGiranoPaginaConLaFigura)
{
    // Levels 75, 84 and 86 fall in bands A, B and C, so the tab opens on A and both two-page bands
    // can be reached by a click.
    Lavoratore(1, QStringLiteral("LavoValRumore, LavoLexD1, LavoLpeakMax"), QStringLiteral("'G', 75, 120"));
    Lavoratore(1, QStringLiteral("LavoValRumore, LavoLexD1, LavoLpeakMax"), QStringLiteral("'G', 84, 120"));
    Lavoratore(1, QStringLiteral("LavoValRumore, LavoLexD1, LavoLpeakMax"), QStringLiteral("'G', 86, 120"));
    ApriConAzienda(4);
    Scheda(10);
    // Band A first: one box, no fixed texts, no page picture.
    EXPECT_EQ(f->Misure->lblTitoloMisure->text(), QStringLiteral(" Fascia A "));
    EXPECT_EQ(CaselleVisibili(), QList<int>{0});
    EXPECT_TRUE(f->Misure->PicPrecSucc[0]->isHidden());
    EXPECT_TRUE(f->Misure->PicPrecSucc[1]->isHidden());
    EXPECT_TRUE(f->Misure->fraMisureRumoA[0]->isHidden());
    EXPECT_TRUE(f->Misure->fraMisureRumoA[1]->isHidden());

    f->Misure->cmdFasciaRum[1]->click();
    EXPECT_EQ(f->Misure->PaginaVoce(), 1);
    EXPECT_EQ(CaselleVisibili(), (QList<int>{0, 1, 2, 3}));
    EXPECT_FALSE(f->Misure->PicPrecSucc[0]->isHidden());
    EXPECT_EQ(f->Misure->PicPrecSucc[0]->toolTip(), QStringLiteral("Pagina successiva"));
    EXPECT_FALSE(f->Misure->fraMisureRumoA[0]->isHidden());
    f->Misure->PicPrecSucc_Click();
    EXPECT_EQ(f->Misure->PaginaVoce(), 2);
    // The seven boxes of a two-page band are split 0 to 3 and 4 to 6, and each page has its own
    // picture and its own frame of fixed texts.
    EXPECT_EQ(CaselleVisibili(), (QList<int>{4, 5, 6}));
    EXPECT_FALSE(f->Misure->PicPrecSucc[1]->isHidden());
    EXPECT_EQ(f->Misure->PicPrecSucc[1]->toolTip(), QStringLiteral("Pagina precedente"));
    EXPECT_FALSE(f->Misure->fraMisureRumoA[1]->isHidden());
    EXPECT_TRUE(f->Misure->fraMisureRumoA[0]->isHidden());
    f->Misure->PicPrecSucc_Click();
    EXPECT_EQ(CaselleVisibili(), (QList<int>{0, 1, 2, 3}));
    // The page goes 1, 2, 1 and now 2 again. Band B must be left on its second page, or the click
    // on band C would not show that the page is reset.
    f->Misure->PicPrecSucc_Click();
    // Band C right after band B on its second page: page 1 of band C.
    f->Misure->cmdFasciaRum[2]->click();
    EXPECT_EQ(f->Misure->PaginaVoce(), 1);
    EXPECT_EQ(CaselleVisibili(), (QList<int>{0, 1, 2, 3}));
    EXPECT_EQ(f->Misure->lblTitoloMisure->text(), QStringLiteral(" Fascia C "));
    // The fixed texts stand beside their boxes.
    bool trovato = false;
    // The array also holds labels of other frames, so the one wanted is picked by its parent and
    // by the box number stored in its Casella property.
    for (QLabel* l : f->Misure->lblMisPrev) {
        if (l->parentWidget() != f->Misure->fraMisureRumoA[0] || l->property("Casella").toInt() != 2) continue;
        trovato = true;
        EXPECT_EQ(l->text(), QStringLiteral("Progettazione della struttura dei luoghi e dei posti\ndi lavoro"));
        // The label's position is relative to its own frame, so it is mapped to fraMisure before
        // it is compared with the box.
        EXPECT_EQ(l->mapTo(f->Misure->fraMisure, QPoint(0, 0)).y(), f->Misure->RtbMisPrev[2]->y());
    }
    // Without this flag the loop would pass even if no label matched.
    EXPECT_TRUE(trovato);
}

TEST_F(MisureAziendaTest, LasciareUnaCasellaSalvaLaVoceInserendoUnaVoltaPoiAggiornando)
{
    Lavoratore(1, QStringLiteral("LavoValRumore, LavoLexD1, LavoLpeakMax"), QStringLiteral("'G', 84, 120"));
    Lavoratore(1, QStringLiteral("LavoValRumore, LavoLexD1, LavoLpeakMax"), QStringLiteral("'G', 86, 120"));
    // No company loaded: passing through the tab and its boxes writes nothing.
    Apri(4);
    Attiva();
    f->Misure->RtbMisPrev[0]->setFocus();
    f->Misure->RtbMisPrev[0]->setPlainText(QStringLiteral("nessuna azienda"));
    // The texts are offered for saving in two ways, by the save button and by moving the focus to
    // the company code, and the table must stay empty after both.
    f->Misure->cmdSalvaMisure_Click();
    f->txtDittaCod->SetFocus();
    EXPECT_EQ(Conta(QStringLiteral("MisurePrevenzione")), 0);
    delete f.data();

    ApriConAzienda(4);
    Attiva();
    Scheda(10);
    ASSERT_EQ(f->Misure->VoceMisure, 1);
    QTextEdit* box = f->Misure->RtbMisPrev[2];
    box->setFocus();
    EXPECT_EQ(f->Misure->IndiceTesto, 2);
    QTest::keyClicks(box, QStringLiteral("Cuffie"));
    // A real mouse click takes the focus from the box, and leaving the box is what saves it.
    // click() would press the button without moving the focus.
    QTest::mouseClick(f->Misure->cmdFasciaRum[2], Qt::LeftButton);
    EXPECT_EQ(f->Misure->VoceMisure, 2);
    // A row is identified by company, module, environment and entry. MiprAmbiId is 0 for measures
    // of the company, and MiprTipo is the entry's index, here 1 for band B.
    const QString b = QStringLiteral("MisurePrevenzione WHERE MiprDittaCod = 1 AND MiprModulo = 4 AND MiprAmbiId = 0 "
                                     "AND MiprTipo = 1");
    EXPECT_EQ(Conta(b), 1);
    // The columns count from 1 and the boxes from 0, so box 2 is stored in MiprDes3.
    EXPECT_EQ(Testo(QStringLiteral("SELECT MiprDes3 FROM ") + b), QStringLiteral("Cuffie"));
    // Band C has no row yet: its box must be emptied and not keep the text typed for band B.
    EXPECT_TRUE(f->Misure->RtbMisPrev[2]->toPlainText().isEmpty());

    // Back to band B: its texts, changed and saved on leaving: same row.
    QTest::mouseClick(f->Misure->cmdFasciaRum[1], Qt::LeftButton);
    EXPECT_EQ(f->Misure->RtbMisPrev[2]->toPlainText(), QStringLiteral("Cuffie"));
    // The row's id is back in its field, which lets the next save update that row and not insert a
    // second one.
    EXPECT_FALSE(f->Misure->txtMiprId->text().isEmpty());
    f->Misure->RtbMisPrev[2]->setFocus();
    // Loading a text leaves the cursor at its start, so it is moved to the end for the typed words
    // to follow "Cuffie".
    f->Misure->RtbMisPrev[2]->moveCursor(QTextCursor::End);
    QTest::keyClicks(f->Misure->RtbMisPrev[2], QStringLiteral(" e tappi"));
    QTest::mouseClick(f->Misure->cmdFasciaRum[2], Qt::LeftButton);
    EXPECT_EQ(Conta(b), 1);
    EXPECT_EQ(Testo(QStringLiteral("SELECT MiprDes3 FROM ") + b), QStringLiteral("Cuffie e tappi"));
    EXPECT_EQ(Conta(QStringLiteral("MisurePrevenzione WHERE MiprDittaCod = 0")), 0);

    // Closing the window with a box in hand keeps its text.
    f->Misure->RtbMisPrev[0]->setFocus();
    QTest::keyClicks(f->Misure->RtbMisPrev[0], QStringLiteral("Turni"));
    f->close();
    // Band C was the entry shown at closing, so the text of box 0 must be in a row of type 2, in
    // MiprDes1.
    const QString c = QStringLiteral("MisurePrevenzione WHERE MiprDittaCod = 1 AND MiprTipo = 2");
    EXPECT_EQ(Conta(c), 1);
    EXPECT_EQ(Testo(QStringLiteral("SELECT MiprDes1 FROM ") + c), QStringLiteral("Turni"));
}

TEST_F(MisureAziendaTest, PassareDalleCaselleSenzaScrivereNonRiscriveLaVoce)
{
    Lavoratore(1, QStringLiteral("LavoValRumore, LavoLexD1, LavoLpeakMax"), QStringLiteral("'G', 84, 120"));
    // The row is written directly, so the window finds a saved text that nobody has typed into its
    // boxes.
    Sql(QStringLiteral("INSERT INTO MisurePrevenzione (MiprDittaCod, MiprModulo, MiprAmbiId, MiprTipo, MiprDes3) "
                       "VALUES (1, 4, 0, 1, 'Cuffie')"));
    const QString b = QStringLiteral("MisurePrevenzione WHERE MiprDittaCod = 1 AND MiprModulo = 4 AND MiprAmbiId = 0 "
                                     "AND MiprTipo = 1");
    // Rows this connection has written so far.
    auto scritte = [this] { return Testo(QStringLiteral("SELECT total_changes()")).toLong(); };
    ApriConAzienda(4);
    Attiva();
    Scheda(10);
    ASSERT_EQ(f->Misure->VoceMisure, 1);
    ASSERT_EQ(f->Misure->RtbMisPrev[2]->toPlainText(), QStringLiteral("Cuffie"));
    // total_changes() also counts an UPDATE that sets the values already there, so rewriting
    // "Cuffie" over itself would show, while a comparison of the texts would miss it. The count is
    // taken after the tab has loaded, which keeps whatever the opening wrote out of it.
    const long prima = scritte();
    // Into a box and out, to another entry, to another tab and back, the
    // save button: nothing typed, nothing written.
    f->Misure->RtbMisPrev[2]->setFocus();
    QTest::mouseClick(f->Misure->cmdFasciaRum[2], Qt::LeftButton);
    QTest::mouseClick(f->Misure->cmdFasciaRum[1], Qt::LeftButton);
    // Leaving the tab is another moment at which texts are saved, so it is tried without changes
    // here and with typed text further on.
    Scheda(11);
    Scheda(10);
    f->Misure->cmdSalvaMisure_Click();
    EXPECT_EQ(scritte(), prima);
    EXPECT_EQ(Testo(QStringLiteral("SELECT MiprDes3 FROM ") + b), QStringLiteral("Cuffie"));

    // A text typed, even put back as it was after a save, is written.
    QTextEdit* box = f->Misure->RtbMisPrev[2];
    box->setFocus();
    box->moveCursor(QTextCursor::End);
    QTest::keyClicks(box, QStringLiteral(" e tappi"));
    Scheda(11);
    EXPECT_EQ(Testo(QStringLiteral("SELECT MiprDes3 FROM ") + b), QStringLiteral("Cuffie e tappi"));
    Scheda(10);
    box->setFocus();
    // The text returns to what was first loaded, while the row now holds "Cuffie e tappi". A check
    // against the first loaded text would see no change and leave the longer one in the table.
    box->setPlainText(QStringLiteral("Cuffie"));
    Scheda(11);
    EXPECT_EQ(Testo(QStringLiteral("SELECT MiprDes3 FROM ") + b), QStringLiteral("Cuffie"));
    EXPECT_EQ(Conta(b), 1);
}

TEST_F(MisureAziendaTest, LaLibreriaAccodaIlTestoScelto)
{
    // The row belongs to module 3, area 0 and index 8, the same values the lookup must receive as
    // keys.
    Sql(QStringLiteral("INSERT INTO MisurePrevenzioneProtezioneGen (MippId, MippModulo, MippArea, MippInd, MippDes) "
                       "VALUES (7, 3, 0, 8, 'corsi annuali')"));
    QString tabella, chiavi;
    // Takes the place of the selection dialog: it records what it is asked and answers with the id
    // of the library row, from which the window has to fetch the text.
    tavro::test::Servizi().LookUp = [&](const QString& t, const QString& k) -> std::optional<QString> {
        tabella = t;
        chiavi = k;
        return QStringLiteral("7");
    };
    // No worker is inserted: the general measures of module 3 are present anyway and are the entry
    // shown.
    ApriConAzienda(3);
    Attiva();
    Scheda(10);
    f->Misure->PicPrecSucc_Click(); // page 2 of the general measures
    EXPECT_EQ(CaselleVisibili(), (QList<int>{7, 8}));
    QTextEdit* box = f->Misure->RtbMisPrev[8];
    box->setFocus();
    box->setPlainText(QStringLiteral("Formazione: "));
    // The click takes the focus away from box 8, so the window must remember which box the lookup
    // is for.
    QTest::mouseClick(f->Misure->cmdCercaMip, Qt::LeftButton);
    EXPECT_EQ(tabella, QStringLiteral("MisurePrevenzioneProtezioneGen"));
    EXPECT_EQ(chiavi, QStringLiteral("3;0;8"));
    // The text is appended with nothing in between; the space after the colon is the one already
    // in the box.
    EXPECT_EQ(box->toPlainText(), QStringLiteral("Formazione: corsi annuali"));
    EXPECT_TRUE(box->hasFocus());
    // Moving the focus is enough to save, the button is not pressed. This works because the box
    // got the focus back after the lookup.
    f->cmdSalvaMisure->setFocus();
    EXPECT_EQ(Testo(QStringLiteral("SELECT MiprDes9 FROM MisurePrevenzione WHERE MiprDittaCod = 1 AND MiprTipo = 0")),
              QStringLiteral("Formazione: corsi annuali"));

    // Nothing chosen: the box stays as it is.
    tavro::test::Servizi().LookUp = [](const QString&, const QString&) -> std::optional<QString> { return std::nullopt; };
    // The lookup now returns no value, as when the user cancels.
    box->setFocus();
    QTest::mouseClick(f->Misure->cmdCercaMip, Qt::LeftButton);
    EXPECT_EQ(box->toPlainText(), QStringLiteral("Formazione: corsi annuali"));
}

TEST_F(MisureAziendaTest, NuovaApreLEditorDellaLibreriaPerModuloAreaEIndice)
{
    int area = -1, indice = -1, aperte = 0;
    // The first lambda creates the window and the second is called in place of showing it. It
    // reads the values the caller has set by then and deletes the window, so no modal dialog stops
    // the test.
    RegistroFinestre::Registra(
        QStringLiteral("frmAnagMisurePrevProt"), [] { return new MisureFinte; },
        [&](QWidget* w) {
            ++aperte;
            area = w->property("AreaMipp").toInt();
            indice = w->property("IndiceMipp").toInt();
            delete w;
        });
    Lavoratore(1, QStringLiteral("LavoValRumore, LavoLexD1, LavoLpeakMax"), QStringLiteral("'G', 84, 120"));
    ApriConAzienda(4);
    Attiva();
    Scheda(10);
    f->Misure->RtbMisPrev[3]->setFocus();
    QTest::mouseClick(f->Misure->cmdNuovaMip, Qt::LeftButton);
    EXPECT_EQ(aperte, 1);
    // The area is the entry shown, 1 for band B, and the index is the focused box, 3.
    EXPECT_EQ(area, 1);
    EXPECT_EQ(indice, 3);
    EXPECT_TRUE(f->Misure->RtbMisPrev[3]->hasFocus());
    // The lookup buttons stand beside the focused box.
    EXPECT_EQ(f->Misure->cmdCercaMip->y(), f->Misure->RtbMisPrev[3]->y());
    // QRect::right() is x + width - 1, so 1 is added to get the first pixel past the box: with x
    // 10 and width 100, right() is 109 and the gap starts at 110.
    EXPECT_EQ(f->Misure->cmdCercaMip->x(), f->Misure->RtbMisPrev[3]->geometry().right() + 1 + modFunzioni::Px(15));
}

// The environment counts as registered when its id field is filled. The test first empties the
// field, then writes 12 into it without saving anything.
TEST_F(MisureAziendaTest, LaFinestraAntincendioSoloPerUnAmbienteRegistrato)
{
    ApriConAzienda(8);
    // Not saved yet: the window says why and does not open.
    f->Ambienti->txtAmbiId->LetText(QString());
    f->Ambienti->txtAmbiDes->LetText(QStringLiteral("Nuovo reparto"));
    // The answer is queued before the call, because the message is shown and answered inside it.
    dialoghi.Rispondi(ui::vbOK);
    f->Ambienti->ApriMisurePrevenzione(0, 1);
    ASSERT_EQ(dialoghi.Mostrati().size(), 1u);
    EXPECT_EQ(dialoghi.Mostrati()[0].testo, QStringLiteral("Registrare l'ambiente prima di compilarne le misure."));

    QVariantMap visti;
    bool nascosta = false;
    // The window's opener hides one of its pages, so the test window carries a tab widget with
    // two. The properties are copied out before the window is deleted.
    RegistroFinestre::Registra(
        QStringLiteral("frmMisurePrevenzione"),
        [] {
            auto* w = new MisureFinte;
            auto* t = new QTabWidget(w);
            t->setObjectName(QStringLiteral("SSTab"));
            t->addTab(new QWidget, QStringLiteral("0"));
            t->addTab(new QWidget, QStringLiteral("1"));
            return w;
        },
        [&](QWidget* w) {
            for (const char* p : {"NTab", "DittaCod", "AmbiId", "AmbiDes"}) visti[QLatin1String(p)] = w->property(p);
            nascosta = !w->findChild<QTabWidget*>()->isTabVisible(0);
            delete w;
        });
    f->Ambienti->txtAmbiId->LetText(QStringLiteral("12"));
    // The first argument is the page to open and arrives as NTab, the second is the page to hide.
    f->Ambienti->ApriMisurePrevenzione(1, 0);
    EXPECT_EQ(visti.value(QStringLiteral("NTab")).toInt(), 1);
    EXPECT_EQ(visti.value(QStringLiteral("DittaCod")).toInt(), 1);
    EXPECT_EQ(visti.value(QStringLiteral("AmbiId")).toInt(), 12);
    EXPECT_EQ(visti.value(QStringLiteral("AmbiDes")).toString(), QStringLiteral("Nuovo reparto"));
    EXPECT_TRUE(nascosta);
}

// A window opened by name that lacks the interface its caller hands the
// values through is not shown in its place: the user is told, under the
// company window's caption.
TEST_F(MisureAziendaTest, UnaFinestraSenzaLInterfacciaRichiestaNonSiApreELoSiDice)
{
    struct Caso {
        const char* finestra;
        int modulo;
        std::function<void(frmAziende&)> premi;
        const char* messaggio;
    };
    const char* const nonDisponibile = "La finestra richiesta non è disponibile in questa installazione.";
    const Caso casi[] = {
        {"frmMisurePrevenzione", 8,
         [](frmAziende& a) {
             a.Ambienti->txtAmbiId->LetText(QStringLiteral("12"));
             a.Ambienti->cmdMisurePreven->click();
         },
         nonDisponibile},
        {"frmAnagMisurePrevProt", 4,
         [](frmAziende& a) {
             a.SSTab->setCurrentIndex(10);
             a.Misure->RtbMisPrev[3]->setFocus();
             QTest::mouseClick(a.Misure->cmdNuovaMip, Qt::LeftButton);
         },
         nonDisponibile},
        {"frmGeneraDocTavro", 1, [](frmAziende& a) { a.cmdGeneraDoc->click(); },
         "La generazione del documento non è ancora disponibile."},
    };
    // The document window is found through the interface published for it and not by a name in the
    // caller. The registry is shared, so the publication is withdrawn after the loop.
    RegistroFinestre::Pubblica<IDocumentoAzienda>(QStringLiteral("frmGeneraDocTavro"));
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.finestra);
        const QString nome = QString::fromLatin1(c.finestra);
        int mostrate = 0;
        // A plain QDialog implements none of the interfaces asked for. The counter must stay at 0:
        // the check has to come before the window is shown.
        RegistroFinestre::Registra(nome, [] { return new QDialog; }, [&mostrate](QWidget*) { ++mostrate; });
        ApriConAzienda(c.modulo);
        // Messages from opening the window are dropped, so the one counted below comes from the
        // button pressed.
        dialoghi.Azzera();
        dialoghi.Rispondi(ui::vbOK);
        c.premi(*f);
        // Removed before the checks, since a failed assertion leaves the test at once and the
        // registered lambda refers to a counter that ends with this round.
        RegistroFinestre::Rimuovi(nome);
        EXPECT_EQ(mostrate, 0);
        ASSERT_EQ(dialoghi.Mostrati().size(), 1u);
        EXPECT_EQ(dialoghi.Mostrati()[0].testo, QString::fromUtf8(c.messaggio));
        EXPECT_EQ(dialoghi.Mostrati()[0].titolo, f->windowTitle());
        delete f.data();
    }
    RegistroFinestre::PubblicaInterfaccia(typeid(IDocumentoAzienda), QString());
}

} // namespace
