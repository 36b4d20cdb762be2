// The pick-list windows and the chosen-row state.
#include "tests/forms/test_lookup_fixture.h"

#include "forms/frmScelta.h"
#include "forms/frmSceltaGriglia.h"
#include "platform/settings/settings.h"

#include <QComboBox>
#include <QLineEdit>
#include <QStyle>
#include <QTableView>
#include <QTest>
#include <QToolButton>

namespace tavro::test {
namespace {

// Twips as the windows size themselves.
constexpr int Px(long twips) { return int(twips / 15); }

// The helpers are static, so the lambdas given to AlModale can call them while capturing just the
// window.
class Scelta : public LookUpTest {
protected:
    static QStringList Intestazioni(QTableView* g)
    {
        QStringList h;
        for (int i = 0; i < g->model()->columnCount(); ++i) h << g->model()->headerData(i, Qt::Horizontal).toString();
        return h;
    }
    // Rows are read in model order, so comparing the result checks the sorting as well as the
    // content. Hidden columns can be read too, which is how the tests see the codes.
    static QStringList Colonna(QTableView* g, int c)
    {
        QStringList v;
        for (int r = 0; r < g->model()->rowCount(); ++r) v << TestoCella(g, r, c);
        return v;
    }
    static void Riga(QTableView* g, int c, const QString& valore)
    {
        for (int r = 0; r < g->model()->rowCount(); ++r)
            if (TestoCella(g, r, c) == valore) {
                // Column 1 becomes current whatever column was searched, because column 0 is
                // hidden in several windows. With equal texts the first row wins.
                g->setCurrentIndex(g->model()->index(r, 1));
                return;
            }
        // This failure does not stop the test: the current row stays where it was, and a key sent
        // afterwards would act on that row.
        ADD_FAILURE() << "riga non trovata: " << valore.toStdString();
    }
    static QString Impostazione(const QString& finestra, const QString& chiave)
    {
        return platform::settings::GetSetting(RadiceImpostazioni + u'\\' + finestra, QStringLiteral("Posizioni"), chiave);
    }
};

TEST_F(Scelta, OgniFinestraSiApreConTitoloDimensioniEColonne)
{
    // Sizes are in twips. A negative righe skips the row count, as for the list of Comuni.
    struct Caso {
        const char* nome;
        const char* titolo;
        long altezza, larghezza;
        QStringList intestazioni;
        bool chiaveNascosta;
        int righe;
    };
    const Caso casi[] = {
        {"frmHAttivita", "Elenco attività di cantiere", 6645, 6000, {"Codice", "Descrizione attività di cantiere"}, true, 3},
        {"frmHCostiSicurezza", "Elenco Costi della sicurezza", 6645, 11500, {"Codice", "Descrizione costi della sicurezza", "Imp. unitario"}, true, 2},
        {"frmHMisurePrev", "Elenco testi misure eliminazione rischi da interferenze ", 6645, 11500, {"Codice", "Testo"}, true, 2},
        {"frmHSchedeGrafici", "Elenco Schede grafici", 6645, 11500, {"Codice", "Descrizione grafico", "Documento da allegare"}, true, 2},
        {"frmHCompatibilita", "Elenco testi compatibilità interferenze delle attività", 6645, 11500, {"Codice", "Testo"}, true, 2},
        {"frmHCantieri", "Elenco cantieri", 6645, 11500, {"Cod.", "Denominazione", "Indirizzo", "Città", "Data inizio lavori", "Data fine lavori"}, false, 2},
        {"frmHSchedeAttivita", "Elenco Schede rischio attività", 6645, 11500, {"Codice", "Attività di cantiere", "Descrizione scheda", "Documento allegato"}, true, 3},
        {"frmHComuni", "Help Comuni", 6645, 7995, {"Codice", "Descrizione", "Prov.", "Prefisso", "C.A.P.", "Regione"}, false, -1},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        auto* f = qobject_cast<frmScelta*>(ModSicurCant::FinestraScelta(QString::fromUtf8(c.nome)));
        ASSERT_NE(f, nullptr);
        f->show();
        EXPECT_EQ(f->windowTitle(), QString::fromUtf8(c.titolo));
        // The window is expected 105 twips taller than the table says: 6645 + 105 = 6750, and 6750
        // / 15 = 450 pixels. Px drops the remainder, so a width of 11500 gives 766.
        EXPECT_EQ(f->size(), QSize(Px(c.larghezza), Px(c.altezza + 105)));
        EXPECT_EQ(Intestazioni(f->Grid), c.intestazioni);
        EXPECT_EQ(f->Grid->isColumnHidden(0), c.chiaveNascosta);
        if (c.righe >= 0) {
            EXPECT_EQ(f->Grid->model()->rowCount(), c.righe);
        }
        // Among these windows, those 11500 wide are expected to have cmdOper. In the narrower ones
        // the pointer must be null.
        EXPECT_EQ(f->cmdOper != nullptr, c.larghezza == 11500);
        // First opening: search by the first column (hidden or not), sorted by it.
        EXPECT_EQ(f->cmbRicerca->count(), c.intestazioni.size());
        EXPECT_EQ(f->cmbRicerca->currentIndex(), 0);
        EXPECT_TRUE(f->Filtra().endsWith(QStringLiteral(" Order By ") + f->Definizione().Colonne.at(0).DataField +
                                         QStringLiteral(" ASC")));
        EXPECT_EQ(ModSicurCant::SwScelta, 0);
        // The same window is kept for the next opening.
        EXPECT_EQ(ModSicurCant::FinestraScelta(QString::fromUtf8(c.nome)), f);
        f->reject();
    }
    // This window has two grids and a type of its own, so it is checked apart from the table
    // above.
    auto* s = qobject_cast<frmHAttivitaSchede*>(ModSicurCant::FinestraScelta(QStringLiteral("frmHAttivitaSchede")));
    ASSERT_NE(s, nullptr);
    s->show();
    EXPECT_EQ(s->windowTitle(), QStringLiteral("Elenco attività - Schede rischio"));
    EXPECT_EQ(s->size(), QSize(Px(10000), Px(5605)));
    EXPECT_EQ(Intestazioni(s->Grid), (QStringList{"Codice", "Descrizione"}));
    EXPECT_EQ(Intestazioni(s->GridSkri), (QStringList{"Codice", "Descrizione"}));
    s->reject();
    // An unknown window name gives null, and the next check makes sure that no message was shown
    // for it.
    EXPECT_EQ(ModSicurCant::FinestraScelta(QStringLiteral("frmHNessuna")), nullptr);
    EXPECT_TRUE(dialoghi.Mostrati().empty());
}

// The site catalogues' pick-lists as shown: texts that begin alike are read
// whole, each heading too, and a list of one text column gives it the
// width of the window.
TEST_F(Scelta, TestiDeiCataloghiInteriNellaLarghezzaDellaFinestra)
{
    // The two texts are the same for their first 26 characters, so a column that cut them early
    // would show two rows looking alike.
    const QString simili[] = {QStringLiteral("Scavi a sezione obbligata con mezzo meccanico"),
                              QStringLiteral("Scavi a sezione obbligata a mano e con martello")};
    for (const char* tabella : {"Anag_Attivita (AnatDes)", "Compatibilita (CompDes)", "Misure_Prevenzione_Cant (MiprDes)",
                                "Anag_Costi_Sicurezza (CosiDes)"})
        for (const QString& t : simili)
            ConnessioneDati->Execute(QStringLiteral("INSERT INTO %1 VALUES (?)").arg(QString::fromLatin1(tabella)), {t});
    for (const char* nome : {"frmHAttivita", "frmHCompatibilita", "frmHMisurePrev", "frmHCostiSicurezza"}) {
        SCOPED_TRACE(nome);
        auto* f = qobject_cast<frmScelta*>(ModSicurCant::FinestraScelta(QString::fromUtf8(nome)));
        ASSERT_NE(f, nullptr);
        f->show();
        QTableView* g = f->Grid;
        const QFontMetrics fm(g->font());
        // Qt's item views leave the focus margin plus one pixel on both sides of a cell's text.
        // With a metric of 2 that makes 2 * (2 + 1) = 6 pixels.
        const int margini = 2 * (g->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, g) + 1);
        const int mostrate = g->model()->rowCount();
        ASSERT_GE(mostrate, 2);
        int visibili = 0, larghezza = 0;
        for (int c = 0; c < g->model()->columnCount(); ++c) {
            if (g->isColumnHidden(c)) continue;
            ++visibili;
            larghezza += g->columnWidth(c);
            QStringList testi{g->model()->headerData(c, Qt::Horizontal).toString()};
            for (int r = 0; r < mostrate; ++r) testi << TestoCella(g, r, c);
            for (const QString& t : testi)
                EXPECT_LE(fm.horizontalAdvance(t) + margini, g->columnWidth(c)) << c << ": " << t.toStdString();
        }
        // The columns shown fill the grid but for the room of a scroll bar.
        EXPECT_GE(larghezza, g->viewport()->width() - 25) << visibili;
        // Wider columns than the viewport would force the user to scroll sideways.
        EXPECT_LE(larghezza, g->viewport()->width());
        f->reject();
    }
    EXPECT_TRUE(dialoghi.Mostrati().empty());
}

TEST_F(Scelta, ComuniMostranoLaRegioneEAccettanoUnCodiceConApostrofo)
{
    // The doubled quote is SQL for a single one: the stored code is X'1.
    Esegui(QStringLiteral("INSERT INTO Comuni (ComuCod, ComuDes, ComuProv, ComuReg) VALUES ('X''1', 'Prova', 'TO', '1')"));
    auto* f = qobject_cast<frmScelta*>(ModSicurCant::FinestraScelta(QStringLiteral("frmHComuni")));
    ASSERT_NE(f, nullptr);
    // The action is set up before ApriScelta, which gives its answer once the window has closed.
    AlModale([f](QWidget*) {
        // Setting the text filters at once. The apostrophe has to reach the query as data, or it
        // would end the SQL string early and the row would not be found.
        f->TxtValIni->setText(QStringLiteral("X'"));
        ASSERT_EQ(f->Grid->model()->rowCount(), 1);
        // The grid shows the region's name although the row stores the code 1.
        EXPECT_EQ(TestoCella(f->Grid, 0, 5), QStringLiteral("Piemonte"));
        f->Grid->doubleClicked(f->Grid->currentIndex());
    });
    EXPECT_EQ(ModSicurCant::ApriScelta(f), 1);
    // Every column of Comuni, by position; the region as its code.
    EXPECT_EQ(ModSicurCant::RigaScelta, (QStringList{"X'1", "Prova", "TO", "", "", "1"}));
}

TEST_F(Scelta, LaSceltaRiempieRigaSceltaEILCloseBoxNo)
{
    auto* f = qobject_cast<frmScelta*>(ModSicurCant::FinestraScelta(QStringLiteral("frmHCostiSicurezza")));
    ASSERT_NE(f, nullptr);
    AlModale([f](QWidget* w) {
        EXPECT_EQ(w, f);
        // The grid shows the price formatted, while RigaScelta below holds the plain stored value,
        // 30 and not 30,00.
        EXPECT_EQ(TestoCella(f->Grid, 0, 2), QStringLiteral("12,50"));
        Riga(f->Grid, 1, QStringLiteral("Cartellonistica"));
        QTest::keyClick(f->Grid, Qt::Key_Return);
    });
    EXPECT_EQ(ModSicurCant::ApriScelta(f), 1);
    // All columns of the source, the unit price at 2.
    EXPECT_EQ(ModSicurCant::RigaScelta, (QStringList{"2", "Cartellonistica", "30", "n"}));

    // Closed with its close box: 0, the row read before stays.
    AlModale([](QWidget* w) { w->close(); });
    EXPECT_EQ(ModSicurCant::ApriScelta(f), 0);
    EXPECT_EQ(ModSicurCant::RigaScelta.value(1), QStringLiteral("Cartellonistica"));

    // An initial row replaces the state before the window opens.
    AlModale([](QWidget* w) { w->close(); });
    // Closing chooses nothing, so the row passed in is still there afterwards.
    EXPECT_EQ(ModSicurCant::ApriScelta(f, {QStringLiteral("7"), QStringLiteral("x")}), 0);
    EXPECT_EQ(ModSicurCant::RigaScelta, (QStringList{"7", "x"}));

    // A row deleted since the grid was filled: chosen, but every field empty.
    AlModale([this, f](QWidget*) {
        // The grid keeps showing the deleted row, but choosing reads it again from the table. The
        // answer is still 1, so a caller cannot take 1 to mean that the fields are filled.
        Esegui(QStringLiteral("DELETE FROM Anag_Costi_Sicurezza WHERE CosiId = 1"));
        Riga(f->Grid, 1, QStringLiteral("Recinzione di cantiere"));
        QTest::keyClick(f->Grid, Qt::Key_Enter);
    });
    EXPECT_EQ(ModSicurCant::ApriScelta(f), 1);
    EXPECT_EQ(ModSicurCant::RigaScelta, (QStringList{"", "", "", ""}));
    EXPECT_TRUE(dialoghi.Mostrati().empty());

    // A row that cannot be read at all: the warning, and no choice.
    dialoghi.Rispondi(platform::ui::vbOK);
    AlModale([this, f](QWidget*) {
        // Renaming the table while the window is open lets the grid fill normally and makes just
        // the reading of the chosen row fail.
        Esegui(QStringLiteral("ALTER TABLE Anag_Costi_Sicurezza RENAME TO Altri_Costi"));
        QTest::keyClick(f->Grid, Qt::Key_Return);
    });
    EXPECT_EQ(ModSicurCant::ApriScelta(f), 0);
    EXPECT_EQ(dialoghi.Mostrati().size(), 1u);
}

TEST_F(Scelta, RicercaOrdinamentoERicordoDellaFinestra)
{
    auto* f = qobject_cast<frmScelta*>(ModSicurCant::FinestraScelta(QStringLiteral("frmHMisurePrev")));
    ASSERT_NE(f, nullptr);
    f->show();
    // The first order is by code: temporale has code 1 and spaziale 2. Sorting by text swaps them,
    // so the heading click has a visible effect.
    EXPECT_EQ(Colonna(f->Grid, 1), (QStringList{"Sfasamento temporale", "Sfasamento spaziale"}));
    f->Grid_HeadClick(1);
    EXPECT_EQ(Colonna(f->Grid, 1), (QStringList{"Sfasamento spaziale", "Sfasamento temporale"}));
    f->Grid_HeadClick(1); // always ascending
    EXPECT_EQ(Colonna(f->Grid, 1), (QStringList{"Sfasamento spaziale", "Sfasamento temporale"}));

    f->cmbRicerca->setCurrentIndex(1);
    // Qt emits activated for a user's choice and not for setCurrentIndex, so the test emits it for
    // the window to react.
    f->cmbRicerca->activated(1);
    EXPECT_EQ(f->cmbFiltro->currentText(), QStringLiteral("Inizia  Con"));
    // Lower case typed here finds "Sfasamento temporale", so the search must ignore case.
    f->TxtValIni->setText(QStringLiteral("sfasamento t"));
    EXPECT_EQ(Colonna(f->Grid, 0), QStringList{"1"});
    f->TxtValIni->setText(QStringLiteral("zzz"));
    EXPECT_FALSE(f->Grid->isEnabled());
    // Enter in the value box chooses nothing.
    QTest::keyClick(f->TxtValIni, Qt::Key_Return);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(ModSicurCant::SwScelta, 0);
    // A code typed where the code is a number is read as a number.
    f->cmbRicerca->setCurrentIndex(0);
    f->cmbRicerca->activated(0);
    // Put into the query as typed, 1=1 would match both rows and leave the grid enabled. No row
    // may match here.
    f->TxtValIni->setText(QStringLiteral("0 OR 1=1"));
    EXPECT_FALSE(f->Grid->isEnabled());
    f->TxtValIni->setText(QStringLiteral("2"));
    EXPECT_EQ(Colonna(f->Grid, 0), QStringList{"2"});
    // Back to column 1 before closing, so that the stored value differs from the 0 of a first
    // opening.
    f->cmbRicerca->setCurrentIndex(1);
    f->cmbRicerca->activated(1);
    f->move(120, 80);
    f->reject();
    EXPECT_EQ(Impostazione(QStringLiteral("frmHMisurePrev"), QStringLiteral("Ordinamento")), QStringLiteral("1"));
    EXPECT_EQ(Impostazione(QStringLiteral("frmHMisurePrev"), QStringLiteral("Ricerca")), QStringLiteral("1"));

    // Reopening restores position, order and search column, but the value typed is cleared.
    f->show();
    EXPECT_EQ(f->TxtValIni->text(), QString());
    EXPECT_EQ(f->cmbRicerca->currentIndex(), 1);
    EXPECT_EQ(f->pos(), QPoint(120, 80));
    EXPECT_EQ(Colonna(f->Grid, 1), (QStringList{"Sfasamento spaziale", "Sfasamento temporale"}));
    f->reject();
    EXPECT_TRUE(dialoghi.Mostrati().empty());
}

TEST_F(Scelta, AttivitaESchedeSiAggiornanoPerAttivita)
{
    auto* f = qobject_cast<frmHAttivitaSchede*>(ModSicurCant::FinestraScelta(QStringLiteral("frmHAttivitaSchede")));
    ASSERT_NE(f, nullptr);
    AlModale([f](QWidget*) {
        // On opening, the second grid already holds the sheets of the activity that is current.
        EXPECT_EQ(Colonna(f->GridSkri, 1), (QStringList{"Scavo a sezione", "Scavo di sbancamento"}));
        Riga(f->Grid, 1, QStringLiteral("Murature"));
        EXPECT_EQ(Colonna(f->GridSkri, 1), QStringList{"Muri in blocchi"});
        // An activity without sheets empties and disables the second grid, yet can still be
        // chosen: RigaScelta comes from the activities, not from the sheets.
        Riga(f->Grid, 1, QStringLiteral("Pulizie"));
        EXPECT_EQ(f->GridSkri->model()->rowCount(), 0);
        EXPECT_FALSE(f->GridSkri->isEnabled());
        QTest::keyClick(f->Grid, Qt::Key_Return);
    });
    EXPECT_EQ(ModSicurCant::ApriScelta(f), 1);
    EXPECT_EQ(ModSicurCant::RigaScelta, (QStringList{"3", "Pulizie"}));
    // Only the position is stored.
    EXPECT_FALSE(Impostazione(QStringLiteral("frmHAttivitaSchede"), QStringLiteral("Top")).isEmpty());
    EXPECT_TRUE(Impostazione(QStringLiteral("frmHAttivitaSchede"), QStringLiteral("Ordinamento")).isEmpty());
    EXPECT_TRUE(dialoghi.Mostrati().empty());
}

} // namespace
} // namespace tavro::test
