// The company window's frame: its shape per module, its states, the tab
// change and its opening and closing.
#include "company/dati/cAziende.h"
#include "core/RegistroFinestre.h"
#include "core/modFunzioni.h"
#include "forms/SchedaAzienda.h"
#include "forms/TestoMessaggio.h"
#include "tests/company/finestre/frmaziende_fixture.h"
#include "tests/support/documenti_finti.h"
#include "tests/support/finestra_ospite.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

using namespace tavro::test;
namespace ui = platform::ui;

namespace {

using FinestraAziendeTest = FinestraAziende;

// Asks whether the widget itself was hidden. isVisible would also be false for a widget on a tab
// that is not current, which would make these checks depend on the tab shown.
bool Mostrato(const QWidget* w) { return !w->isHidden(); }

// Lists the workers' grid columns that are not hidden, by their number in the model, so the list
// does not depend on their widths or on where they are drawn.
QList<int> ColonneLavoratori(const frmAziende& f)
{
    QList<int> out;
    for (int c = 0; c < f.Lavoratori->GridLavo->model()->columnCount(); ++c)
        if (!f.Lavoratori->GridLavo->isColumnHidden(c)) out << c;
    return out;
}

// Opens the window once for each module it serves and compares the whole shape with a table:
// title, tabs, worker columns, evaluation button, measure type and frames.
TEST_F(FinestraAziendeTest, OgniModuloHaLeSueSchedeColonneEPulsanteDiValutazione)
{
    struct Caso {
        int modulo;
        const char* titolo;
        QList<int> schede;
        QList<int> colonne;
        const char* valutazione; // "" : button hidden
        const char* tipoMisura;
    };
    // Tabs and columns are numbered from 0. Module 4, for instance, shows tabs 2 and 4, which
    // module 3 lacks, and adds worker columns 6 and 7 to the common 0, 1 and 2.
    const Caso casi[] = {
        {1, " Valutazione del rischio Master", {0, 1, 3, 6, 7, 9, 11}, {0, 1, 2, 4, 5}, "", ""},
        {3, " Valutazione del rischio chimico", {0, 1, 3, 7, 9, 10, 11}, {0, 1, 2, 3}, "Valutazione Esposizione Rischio Chimico", ""},
        {4, " Valutazione del rischio rumore", {0, 1, 2, 3, 4, 9, 10, 11}, {0, 1, 2, 6, 7}, "Dati Esposizione Rischio Rumore", "R"},
        {5, " Valutazione del rischio vibrazioni", {0, 1, 2, 3, 5, 9, 10, 11}, {0, 1, 2, 8, 9, 18, 19}, "Dati Esposizione Rischio Vibrazioni", "V"},
        {6, " Valutazione del rischio mov. manuale carichi - NIOSH", {0, 1, 3, 9, 10, 11}, {0, 1, 2, 10, 11}, "Valutazione Rischio MMC", ""},
        {7, " Valutazione del rischio all'esposizione a videoterminali", {0, 1, 3, 8, 9, 11}, {0, 1, 2, 16, 17}, "Valutazione Rischio VDT", ""},
        {8, " Valutazione del rischio incendio", {0, 1, 3, 9, 10, 11}, {0, 1, 2, 4, 5}, "", ""},
        {9, "Piano di gestione delle emergenze", {0, 1, 3, 9, 11}, {0, 1, 2, 4, 5}, "", ""},
        {19, " Valutazione del rischio mov. manuale carichi - SNOOK-CIRIELLO", {0, 1, 3, 9, 10, 11}, {0, 1, 2, 12, 13}, "Valutazione Rischio MMC", ""},
        {20, " Valutazione del rischio mov. manuale carichi - OCRA", {0, 1, 3, 9, 10, 11}, {0, 1, 2, 14, 15}, "Valutazione Rischio MMC", ""},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.modulo);
        Apri(c.modulo);
        const int m = c.modulo;
        EXPECT_EQ(f->windowTitle(), QString::fromUtf8(c.titolo));
        EXPECT_EQ(Visibili(), c.schede);
        EXPECT_EQ(ColonneLavoratori(*f), c.colonne);
        // An empty text in the table means the button is hidden, so its caption is compared only
        // when there is one.
        EXPECT_EQ(Mostrato(f->Lavoratori->cmdValutaLav), *c.valutazione != 0);
        if (*c.valutazione) {
            EXPECT_EQ(f->Lavoratori->cmdValutaLav->text(), QString::fromUtf8(c.valutazione));
        }
        EXPECT_EQ(f->TipoMisura, QString::fromLatin1(c.tipoMisura));
        EXPECT_EQ(f->SSTab->tabText(2), QStringLiteral("Strumen&ti di Misura"));
        EXPECT_EQ(f->SSTab->tabText(9), QStringLiteral("&Lavoratori"));
        // Frames of the module, and only those.
        EXPECT_EQ(Mostrato(f->Ambienti->fraRischiSicurezza) && Mostrato(f->Ambienti->fraRischiSalute) && Mostrato(f->Ambienti->fraRischiTrasv),
                  m == 1);
        // The right-hand side is the list of modules that show the frame. Comparing it with
        // equality checks both directions: shown for those modules, hidden for the others.
        EXPECT_EQ(Mostrato(f->Ambienti->fraLivRisInc), m == 8);
        EXPECT_EQ(Mostrato(f->Ambienti->fraTastiMisure), m == 8 || m == 9);
        EXPECT_EQ(Mostrato(f->Ambienti->cmdCaratteristiche), m == 8 || m == 9);
        EXPECT_EQ(Mostrato(f->Ambienti->cmdMisurePreven), m != 9);
        EXPECT_EQ(Mostrato(f->Strumento->FraFono) && Mostrato(f->Strumento->fraMicro), m == 4);
        EXPECT_EQ(Mostrato(f->Strumento->fraVibro) && Mostrato(f->Strumento->fraAccMB) && Mostrato(f->Strumento->fraAccCI), m == 5);
        EXPECT_EQ(Mostrato(f->Sostanze->fraSostanze), m == 1);
        EXPECT_EQ(Mostrato(f->Sostanze->fraSostanze1), m == 3);
        EXPECT_EQ(Mostrato(f->Misure->lblInformaIncendio), m == 8);
        EXPECT_EQ(Mostrato(f->Misure->fraMisure), m == 3 || m == 4 || m == 5 || m == 6 || m == 19 || m == 20);
        // Modules 1, 8 and 9, which show further frames on the environments tab, get the narrow
        // frame; the others get 12850. Px converts both to pixels.
        EXPECT_EQ(f->Ambienti->FraAmbi->width(), modFunzioni::Px(m == 1 || m == 8 || m == 9 ? 6765 : 12850));
        const bool spostate = m != 1 && m != 8 && m != 9;
        EXPECT_EQ(f->Lavoratori->chkPrimoSoccorso->pos(),
                  spostate ? QPoint(modFunzioni::Px(6650), modFunzioni::Px(300)) : f->Lavoratori->chkPrimoSoccorso->pos());
        // Opened on tab 0, no company, waiting for its code: no other tab.
        EXPECT_EQ(f->SSTab->currentIndex(), 0);
        // Tab 0 is current but does not count as selectable while no company is loaded, so the
        // list is empty and not {0}.
        EXPECT_TRUE(Selezionabili().isEmpty());
        EXPECT_EQ(f->Azienda().TipoOper, 0);
        // Apri overwrites f without deleting the old window, so it has to go before the next
        // round.
        delete f.data();
    }
    EXPECT_TRUE(dialoghi.Mostrati().empty());
}

TEST_F(FinestraAziendeTest, DettagliDiModuloDelleGriglieEDelPannelloMisure)
{
    Apri(1);
    // With columns 4 and 5 hidden in module 1, columns 2 and 3 take 3900 each.
    EXPECT_TRUE(f->Sostanze->GridSost->isColumnHidden(4));
    EXPECT_TRUE(f->Sostanze->GridSost->isColumnHidden(5));
    EXPECT_EQ(f->Sostanze->GridSost->columnWidth(2), modFunzioni::Px(3900));
    EXPECT_EQ(f->Sostanze->GridSost->columnWidth(3), modFunzioni::Px(3900));
    delete f.data();

    Apri(5);
    EXPECT_EQ(f->Lavoratori->GridLavo->columnWidth(1), modFunzioni::Px(2300));
    EXPECT_EQ(f->Lavoratori->GridLavo->columnWidth(2), modFunzioni::Px(1700));
    // The set-up passes through the measures tab: band A, box 0 only.
    EXPECT_TRUE(Mostrato(f->Misure->RtbMisPrev[0]));
    EXPECT_FALSE(Mostrato(f->Misure->RtbMisPrev[6]));
    EXPECT_FALSE(Mostrato(f->Misure->RtbMisPrev[7]));
    EXPECT_FALSE(Mostrato(f->Misure->RtbMisPrev[8]));
    delete f.data();

    Apri(9);
    EXPECT_EQ(f->Ambienti->fraTastiMisure->y(), modFunzioni::Px(5000));
    delete f.data();

    // Module 8: the note and the environments on tab 10, the measure save
    // button but no measure buttons.
    Apri(8);
    // The company is added after the window has opened: it is read when its code is entered, not
    // at loading.
    NuovaAzienda(3, QStringLiteral("Forno"));
    ASSERT_TRUE(Codice(QStringLiteral("3")));
    Scheda(10);
    // There is a single environments grid, moved to the page of the tab that needs it, so its
    // parent tells where it is now.
    EXPECT_EQ(f->Ambienti->GridAmbi->parentWidget(), f->Pagina[10]);
    EXPECT_TRUE(Mostrato(f->cmdSalvaMisure));
    // The measures button takes the exact place of the company save button, and leaving tab 10
    // must hide it again or it would cover that button.
    EXPECT_EQ(f->cmdSalvaMisure->pos(), f->cmdSalva->pos());
    EXPECT_FALSE(Mostrato(f->Misure->fraTastiMisChimico) || Mostrato(f->Misure->fraTastiMisRumore) ||
                 Mostrato(f->Misure->fraTastiMisVibra) || Mostrato(f->Misure->fraTastiMIsMMC));
    Scheda(0);
    EXPECT_FALSE(Mostrato(f->cmdSalvaMisure));
}

TEST_F(FinestraAziendeTest, CampiImpostatiPerTipo)
{
    Apri(4);
    EXPECT_EQ(f->txtDittaCod->MaxLength(), 9);
    EXPECT_EQ(f->Scheda->txtRaso->MaxLength(), 100);
    EXPECT_EQ(f->Scheda->txtComuCod[1]->MaxLength(), 4);
    EXPECT_EQ(f->Scheda->txtCofi->MinLength(), 11);
    EXPECT_EQ(f->Scheda->txtPiva->MaxLength(), 11);
    EXPECT_EQ(f->Scheda->txtAttivita->MaxLength(), 500);
    EXPECT_EQ(f->Scheda->txtDataRev[5]->MaxLength(), 10);
    EXPECT_EQ(f->Strumento->txtDataMisure->DataFormat(), QStringLiteral("dd/mm/yyyy"));
    EXPECT_TRUE(f->Rumore->txtLeq->Locked());
    EXPECT_TRUE(f->Rumore->txtEleq->Locked());
    EXPECT_EQ(f->Vibrazioni->txtSoviDes->BackColor(), 0xE0E0E0L);
    EXPECT_EQ(f->Vibrazioni->txtAwx[1]->DecimalDigits(), 1);
    EXPECT_TRUE(f->Scheda->txtRaso->ToolTipText().isEmpty());
    // A postal code keeps its leading zeros.
    EXPECT_TRUE(f->Scheda->txtCap[0]->DataFormat().isEmpty());
    EXPECT_EQ(f->Scheda->txtCap[0]->FormattaTesto(QStringLiteral("00184")), QStringLiteral("00184"));
}

TEST_F(FinestraAziendeTest, StatiDellAziendaAbilitanoComandiESchede)
{
    Apri(4);
    NuovaAzienda(5, QStringLiteral("Rossi Srl"));
    Sql(QStringLiteral("INSERT INTO Ambienti (AmbiDittaCod, AmbiDes) VALUES (5, 'Officina')"));
    // The order of the list is new, save, cancel, delete, document, code frame, company details.
    // The first state, with no company, allows just a new company or a code.
    auto comandi = [this] {
        return QList<bool>{f->cmdNuovo->isEnabled(), f->cmdSalva->isEnabled(), f->cmdAnnulla->isEnabled(),
                           f->cmdElimina->isEnabled(), f->cmdGeneraDoc->isEnabled(), f->fraCodice->isEnabled(),
                           f->Scheda->fraDett1->isEnabled()};
    };
    EXPECT_EQ(comandi(), (QList<bool>{true, false, false, false, false, true, false}));

    // A new company: only tab 0, no delete, the document can be started.
    f->cmdNuovo->click();
    EXPECT_EQ(f->Azienda().TipoOper, 1);
    // While a company is being entered the code frame is closed, so another one cannot be read
    // over it, and delete stays off because nothing is stored yet.
    EXPECT_EQ(comandi(), (QList<bool>{false, true, true, false, true, false, true}));
    EXPECT_TRUE(Selezionabili().isEmpty());
    EXPECT_EQ(f->SSTab->currentIndex(), 0);
    f->cmdAnnulla->click();
    EXPECT_EQ(f->Azienda().TipoOper, 0);

    // A stored company: every tab; the company commands only on 0, 1, 11.
    ASSERT_TRUE(Codice(QStringLiteral("5")));
    EXPECT_EQ(f->Azienda().TipoOper, 2);
    EXPECT_EQ(comandi(), (QList<bool>{false, true, true, true, true, false, true}));
    EXPECT_EQ(Selezionabili(), Visibili());
    // Visits the visible tabs in turn. On tab 3, for example, save, cancel and delete must all be
    // off, and on tab 11 they must be on again: the change of tab has to set them both ways.
    for (int t : Visibili()) {
        Scheda(t);
        const bool propri = t == 0 || t == 1 || t == 11;
        EXPECT_EQ(f->cmdSalva->isEnabled(), propri) << t;
        EXPECT_EQ(f->cmdAnnulla->isEnabled(), propri) << t;
        EXPECT_EQ(f->cmdElimina->isEnabled(), propri) << t;
        // isVisibleTo answers as if the window were shown, so the result depends on the tab and
        // not on the state of the window on screen.
        EXPECT_EQ(f->lblRaso->isVisibleTo(f), t > 0) << t;
        EXPECT_EQ(f->fraTastiStrumento->isVisibleTo(f), t == 2) << t;
    }
    // Every tab change resets the measure entry.
    f->Misure->VoceMisure = 3;
    Scheda(1);
    EXPECT_EQ(f->Misure->VoceMisure, 0);
    Scheda(11);
    EXPECT_EQ(f->Scheda->lblRev[3]->text(), QStringLiteral("03"));
    EXPECT_EQ(f->Scheda->txtDesRev[0]->text(), QStringLiteral("Emissione"));
    EXPECT_TRUE(dialoghi.Mostrati().empty());
}

TEST_F(FinestraAziendeTest, ChiusuraConModificheNonRegistrateChiede)
{
    Apri(1);
    NuovaAzienda(5, QStringLiteral("Rossi Srl"));
    // The answer is queued before close because the question is asked during that call. The empty
    // wait then lets the event loop delete a window that did close, which clears f.
    const auto chiudi = [this](int risposta) {
        dialoghi.Rispondi(risposta);
        f->close();
        QTest::qWait(0);
    };
    // A stored company changed by a key, then a new company with a name typed:
    // No keeps the window and the change, the question as the other windows ask it.
    ASSERT_TRUE(Codice(QStringLiteral("5")));
    QTest::keyClicks(f->Scheda->txtRaso->txtEDIT(), QStringLiteral("x"));
    chiudi(ui::vbNo);
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->isVisible());
    EXPECT_NE(f->Scheda->txtRaso->text(), QStringLiteral("Rossi Srl"));
    // Saving first means the cancel that follows has nothing to ask, so the number of questions
    // stays at two: one for the changed company and one for the new one.
    f->cmdSalva->click();
    f->cmdAnnulla->click();
    f->cmdNuovo->click();
    QTest::keyClicks(f->Scheda->txtRaso->txtEDIT(), QStringLiteral("Nuova"));
    chiudi(ui::vbNo);
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->isVisible());
    ASSERT_EQ(dialoghi.Mostrati().size(), 2u);
    for (const auto& b : dialoghi.Mostrati()) {
        EXPECT_EQ(b.testo, ModSicurCant::TestoMessaggio(107));
        EXPECT_EQ(b.titolo, f->windowTitle());
        // The second button of a Yes/No box is No, so pressing Enter by mistake keeps the changes.
        EXPECT_EQ(b.flags, ui::vbYesNo | ui::vbDefaultButton2 | ui::vbInformation);
    }
    chiudi(ui::vbYes);
    EXPECT_FALSE(f);
    EXPECT_EQ(dialoghi.Mostrati().size(), 3u);

    // Nothing changed (a company read, a key that moves only): no question.
    Apri(1);
    ASSERT_TRUE(Codice(QStringLiteral("5")));
    // The End key reaches the field and moves the cursor but leaves the text alone, so closing
    // asks nothing and the count stays at three.
    QTest::keyClick(f->Scheda->txtRaso->txtEDIT(), Qt::Key_End);
    f->close();
    QTest::qWait(0);
    EXPECT_FALSE(f);
    EXPECT_EQ(dialoghi.Mostrati().size(), 3u);
}

TEST_F(FinestraAziendeTest, IconeStandardDecodificateUnaVolta)
{
    // A second opening reuses the pictures of the first instead of decoding
    // them again.
    Apri(8);
    // Apri is about to overwrite f; this pointer keeps hold of the first window, which must stay
    // alive for the comparison.
    QPointer<frmAziende> primo = f;
    Apri(8);
    for (const char* nome : {"cmdRischio(0)", "cmdCercaMip", "cmdNuovaMip"}) {
        const auto* a = primo->findChild<QPushButton*>(QString::fromLatin1(nome));
        const auto* b = f->findChild<QPushButton*>(QString::fromLatin1(nome));
        ASSERT_TRUE(a && b) << nome;
        // Two null icons could compare equal as well, so the picture must exist before the keys
        // mean anything.
        EXPECT_FALSE(a->icon().isNull()) << nome;
        // Equal cache keys mean that both icons share the same picture data; a second decoding
        // would give a new key.
        EXPECT_EQ(a->icon().cacheKey(), b->icon().cacheKey()) << nome;
    }
    delete primo.data();
}

// Counts the paints a widget receives.
class ContaDipinti : public QObject {
public:
    int n = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) ++n;
        // False passes the event on, so the widget still paints normally while it is being
        // counted.
        return false;
    }
};

TEST_F(FinestraAziendeTest, AperturaDipintaUnaVoltaSolaAttivaColFuocoNelCodice)
{
    // Opened and then given a company before the events run, as a user's
    // first key does: painted once, filled, not empty first. Active and with
    // the focus in the code field as soon as it is open.
    NuovaAzienda(5, QStringLiteral("Rossi Srl"));
    for (int modulo : {1, 4}) {
        ModuloCorrente = modulo;
        // Built by hand and not through Apri, because the counter must be in place before
        // Form_Load; paints made while loading would otherwise be missed.
        f = new frmAziende;
        ContaDipinti dipinti;
        f->SSTab->installEventFilter(&dipinti);
        f->Form_Load();
        EXPECT_EQ(dipinti.n, 0) << modulo;
        EXPECT_TRUE(f->isActiveWindow()) << modulo;
        EXPECT_TRUE(f->txtDittaCod->txtEDIT()->hasFocus()) << modulo;
        ASSERT_TRUE(Codice(QStringLiteral("5")));
        // Repaint requests made since opening are merged and delivered here. Exactly one paint
        // means the tabs were not drawn empty before the company was filled in.
        QCoreApplication::processEvents();
        EXPECT_EQ(dipinti.n, 1) << modulo;
        // Accepting the code moves the focus on from the code field to the company name.
        EXPECT_TRUE(f->Scheda->txtRaso->txtEDIT()->hasFocus()) << modulo;
        f->SSTab->removeEventFilter(&dipinti);
        delete f.data();
    }
}

TEST_F(FinestraAziendeTest, UnTastoNeiDatiDellAziendaBloccaLeAltreSchede)
{
    Apri(1);
    NuovaAzienda(5, QStringLiteral("Rossi Srl"));
    ASSERT_TRUE(Codice(QStringLiteral("5")));
    ASSERT_EQ(f->lblRaso->text(), QStringLiteral("Rossi Srl"));

    // A key that leaves the name as stored locks nothing; the label follows.
    QTest::keyClick(f->Scheda->txtRaso->txtEDIT(), Qt::Key_End);
    // The comparison is with the stored text, not with the fact that a key was pressed: End
    // changes nothing, the "x" below does.
    EXPECT_FALSE(f->AziendaVariata);
    EXPECT_EQ(Selezionabili(), Visibili());
    QTest::keyClicks(f->Scheda->txtRaso->txtEDIT(), QStringLiteral("x"));
    EXPECT_TRUE(f->AziendaVariata);
    EXPECT_EQ(f->lblRaso->text(), f->Scheda->txtRaso->text());
    // Only the tab with the unsaved change stays open, so the user cannot leave it without saving
    // or cancelling.
    EXPECT_EQ(Selezionabili(), QList<int>{0});

    // Cancel asks first; No keeps the changes, Yes drops them.
    dialoghi.Rispondi(ui::vbNo);
    // After No, TipoOper is still 2, so the company stays loaded. Yes brings it back to 0 and
    // empties both the name field and the label.
    f->cmdAnnulla->click();
    ASSERT_EQ(dialoghi.Mostrati().size(), 1u);
    const BoxMostrato& box = dialoghi.Mostrati().back();
    EXPECT_EQ(box.testo, QStringLiteral("Intendi annullare le modifiche apportate?"));
    EXPECT_EQ(box.titolo, f->windowTitle());
    EXPECT_EQ(box.flags, ui::vbYesNo | ui::vbDefaultButton2 | ui::vbInformation);
    EXPECT_EQ(f->Azienda().TipoOper, 2);
    dialoghi.Rispondi(ui::vbYes);
    f->cmdAnnulla->click();
    EXPECT_EQ(f->Azienda().TipoOper, 0);
    EXPECT_TRUE(f->Scheda->txtRaso->text().isEmpty());
    EXPECT_TRUE(f->lblRaso->text().isEmpty());

    // Any other company field locks too, once its text changes (a key that
    // only moves does not); the production cycle by its text.
    ASSERT_TRUE(Codice(QStringLiteral("5")));
    // Left and Tab are sent to two other fields as keys that change no text, so neither may lock
    // the tabs.
    QTest::keyClick(f->Scheda->txtCofi->txtEDIT(), Qt::Key_Left);
    QTest::keyClick(f->Scheda->txtTelFax->txtEDIT(), Qt::Key_Tab);
    EXPECT_FALSE(f->AziendaVariata);
    EXPECT_EQ(Selezionabili(), Visibili());
    QTest::keyClicks(f->Scheda->txtCofi->txtEDIT(), QStringLiteral("R"));
    EXPECT_EQ(Selezionabili(), QList<int>{0});
    f->cmdSalva->click(); // saved: the tabs are free again
    EXPECT_FALSE(f->AziendaVariata);
    EXPECT_EQ(Selezionabili(), Visibili());
    Scheda(1);
    // The text is set without a key press, so the lock must come from the change of text itself.
    // The tab left open is 1, the current one, not tab 0.
    f->Scheda->txtDesAttivita->setPlainText(QStringLiteral("Saldatura"));
    EXPECT_EQ(Selezionabili(), QList<int>{1});
}

TEST_F(FinestraAziendeTest, SchedaLavoratoriSenzaAmbientiRifiutataConAmbientiMostraIPrimi)
{
    Apri(1);
    NuovaAzienda(5, QStringLiteral("Rossi Srl"));
    ASSERT_TRUE(Codice(QStringLiteral("5")));
    // Starts from tab 3 so that the refusal can be told from a reset: the window must come back to
    // 3, not to 0.
    Scheda(3);
    dialoghi.Rispondi(ui::vbOK);
    Scheda(9);
    ASSERT_EQ(dialoghi.Mostrati().size(), 1u);
    EXPECT_EQ(dialoghi.Mostrati().back().testo, ModSicurCant::TestoMessaggio(117));
    EXPECT_EQ(dialoghi.Mostrati().back().titolo, QStringLiteral("Gestione azienda"));
    EXPECT_EQ(dialoghi.Mostrati().back().flags, ui::vbOKOnly | ui::vbInformation);
    EXPECT_EQ(f->SSTab->currentIndex(), 3);

    Sql(QStringLiteral("INSERT INTO Ambienti (AmbiId, AmbiDittaCod, AmbiDes) VALUES (7, 5, 'Officina')"));
    Sql(QStringLiteral("INSERT INTO Ambienti (AmbiId, AmbiDittaCod, AmbiDes) VALUES (8, 5, 'Magazzino')"));
    // This environment belongs to company 6 and must not be listed, hence 2 rows in the grid and
    // not 3.
    Sql(QStringLiteral("INSERT INTO Ambienti (AmbiId, AmbiDittaCod, AmbiDes) VALUES (9, 6, 'Altrui')"));
    // Workers 0 and 1 go to environment 7 and worker 2 to environment 8. With the first
    // environment selected, the grid and the total must therefore show 2, not 3.
    for (int i = 0; i < 3; ++i)
        Sql(QStringLiteral("INSERT INTO Lavoratori_Tavro (LavoDittaCod, LavoAmbiId, LavoRaso) VALUES (5, %1, 'L%2')")
                .arg(i == 2 ? 8 : 7)
                .arg(i));
    Scheda(9);
    EXPECT_EQ(f->SSTab->currentIndex(), 9);
    EXPECT_EQ(f->Ambienti->GridAmbi->parentWidget(), f->Pagina[9]);
    EXPECT_EQ(f->Ambienti->GridAmbi->model()->rowCount(), 2);
    // The workers' tab hides column 2 of the shared grid. Going back to tab 3 must show it again,
    // or the environments tab would lose it.
    EXPECT_TRUE(f->Ambienti->GridAmbi->isColumnHidden(2));
    EXPECT_EQ(f->Ambienti->txtAmbiId->text(), QStringLiteral("7"));
    EXPECT_EQ(f->Lavoratori->lblAmbi->text(), QStringLiteral("Officina"));
    EXPECT_EQ(f->Lavoratori->GridLavo->model()->rowCount(), 2);
    EXPECT_EQ(f->Lavoratori->lblTotaleLav->text(), QStringLiteral("2"));
    // The detail buttons are shared in the same way and follow the current tab; tab 3 also puts
    // them back in its own position.
    EXPECT_EQ(f->fraTastiDett->parentWidget(), f->Pagina[9]);
    EXPECT_FALSE(f->Lavoratori->fraLavo->isEnabled());
    Scheda(3);
    EXPECT_EQ(f->Ambienti->GridAmbi->parentWidget(), f->Pagina[3]);
    EXPECT_FALSE(f->Ambienti->GridAmbi->isColumnHidden(2));
    EXPECT_EQ(f->fraTastiDett->pos(), QPoint(modFunzioni::Px(6960), modFunzioni::Px(4545)));
}

// Calls the two private switches directly. ModalitaDettaglio opens or closes the detail frames and
// locks the rest; AbilitaTastiDettaglio sets the buttons for no detail (0), a new one (1) or a
// stored one (2).
TEST_F(FinestraAziendeTest, InterruttoriDelDettaglio)
{
    Apri(1);
    NuovaAzienda(5, QStringLiteral("Rossi Srl"));
    ASSERT_TRUE(Codice(QStringLiteral("5")));
    Scheda(3);
    // Left-over text, to prove that entering the detail mode empties the fields.
    f->Ambienti->txtAmbiDes->LetText(QStringLiteral("resto"));
    frmAziendeTest::ModalitaDettaglio(*f, true);
    EXPECT_TRUE(f->Ambienti->FraAmbi->isEnabled());
    EXPECT_TRUE(f->Ambienti->fraRischiSalute->isEnabled());
    // The grid is closed and the other tabs are locked while a detail is open, so the selection
    // cannot change under it.
    EXPECT_FALSE(f->Ambienti->GridAmbi->isEnabled());
    EXPECT_TRUE(f->Ambienti->txtAmbiDes->text().isEmpty());
    EXPECT_EQ(Selezionabili(), QList<int>{3});
    frmAziendeTest::AbilitaTastiDettaglio(*f, 1);
    EXPECT_FALSE(Mostrato(f->cmdNuovoDett));
    EXPECT_TRUE(Mostrato(f->cmdAnnullaDett));
    EXPECT_TRUE(f->cmdSalvaDett->isEnabled());
    EXPECT_FALSE(f->cmdEliminaDett->isEnabled());
    EXPECT_FALSE(f->cmdGeneraDoc->isEnabled());
    frmAziendeTest::AbilitaTastiDettaglio(*f, 2);
    // State 2 differs from 1 in that the detail can be deleted.
    EXPECT_TRUE(f->cmdEliminaDett->isEnabled());
    // Both switches are needed to go back: the first frees the tabs and closes the frames, the
    // second restores the new button and the document command.
    frmAziendeTest::ModalitaDettaglio(*f, false);
    frmAziendeTest::AbilitaTastiDettaglio(*f, 0);
    EXPECT_FALSE(f->Ambienti->FraAmbi->isEnabled());
    EXPECT_FALSE(f->Ambienti->fraRischiSalute->isEnabled());
    EXPECT_TRUE(Mostrato(f->cmdNuovoDett));
    EXPECT_FALSE(Mostrato(f->cmdAnnullaDett));
    EXPECT_TRUE(f->cmdGeneraDoc->isEnabled());
    EXPECT_EQ(Selezionabili(), Visibili());
}

TEST_F(FinestraAziendeTest, DocumentoNonAncoraDisponibileLoDice)
{
    Apri(1);
    NuovaAzienda(5, QStringLiteral("Rossi Srl"));
    ASSERT_TRUE(Codice(QStringLiteral("5")));
    dialoghi.Rispondi(ui::vbOK);
    // No document window is registered yet, so the command answers with a single box under the
    // window's own title.
    f->cmdGeneraDoc->click();
    ASSERT_EQ(dialoghi.Mostrati().size(), 1u);
    EXPECT_EQ(dialoghi.Mostrati().back().titolo, f->windowTitle());

    // A registered document window gets the window's own company object.
    QPointer<tavro::test::DocumentoAziendaFinto> doc;
    // The factory stores the window it creates in doc, by reference, so the registration must be
    // removed before doc goes out of scope.
    RegistroFinestre::Registra(
        QStringLiteral("frmGeneraDocTavro"), [&doc] { return doc = new tavro::test::DocumentoAziendaFinto; },
        [](QWidget*) {});
    tavro::test::DocumentoAziendaFinto::Pubblica();
    f->cmdGeneraDoc->click();
    // Removed before the assertion below: if that failed, the test would return at once and leave
    // the registry holding a dead reference.
    RegistroFinestre::Rimuovi(QStringLiteral("frmGeneraDocTavro"));
    ASSERT_TRUE(doc);
    // The addresses are compared: the document works on the same object as the window, not on a
    // copy that could fall behind.
    EXPECT_EQ(doc->azienda, &f->Azienda());
    delete doc.data();
}

TEST_F(FinestraAziendeTest, DaiPulsantiDeiModuliComeFigliaChiusaRiapreIlPannelloERitrovaLaPosizione)
{
    RegistraFinestreAziende();
    FinestraOspite principale;
    principale.show();
    // Sets the module before opening, since the window takes its shape from it while loading, then
    // checks that there is one child window. A wrong widget type leaves f null, which the callers
    // assert.
    auto apri = [&](int modulo) {
        ModuloCorrente = modulo;
        principale.Apri(QStringLiteral("frmAziende"));
        EXPECT_EQ(principale.mdiArea->subWindowList().size(), 1);
        QMdiSubWindow* s = principale.mdiArea->subWindowList().first();
        f = qobject_cast<frmAziende*>(s->widget());
        return s;
    };
    QMdiSubWindow* s = apri(7);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->windowTitle(), QStringLiteral(" Valutazione del rischio all'esposizione a videoterminali"));
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(Visibili(), (QList<int>{0, 1, 3, 8, 9, 11}));
    // Typed by the user: the code, then Tab, reads the company and goes on
    // to its name.
    NuovaAzienda(5, QStringLiteral("Rossi Srl"));
    // Real key presses need an active window with the focus in the code field, so both are checked
    // before typing.
    principale.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&principale));
    ASSERT_TRUE(f->txtDittaCod->txtEDIT()->hasFocus());
    QTest::keyClicks(f->txtDittaCod->txtEDIT(), QStringLiteral("5"));
    QTest::keyClick(f->txtDittaCod->txtEDIT(), Qt::Key_Tab);
    EXPECT_EQ(f->Azienda().TipoOper, 2);
    EXPECT_TRUE(f->Scheda->txtRaso->txtEDIT()->hasFocus());
    EXPECT_FALSE(f->AziendaVariata);
    EXPECT_EQ(Selezionabili(), Visibili());
    // A position unlikely to be the default, so that finding it again after reopening means it was
    // remembered.
    s->move(60, 45);
    // Both signs of the module panel are switched off first; closing the child must be what turns
    // them on.
    principale.MostraModuli = false;
    principale.Timer1->stop();
    s->close();
    EXPECT_TRUE(principale.MostraModuli);
    EXPECT_TRUE(principale.Timer1->isActive());
    // Stopped before the event loop runs, so the panel's timer cannot fire during the test.
    principale.Timer1->stop();
    QTest::qWait(0);
    EXPECT_FALSE(f);
    EXPECT_TRUE(principale.mdiArea->subWindowList().isEmpty());

    s = apri(19);
    ASSERT_TRUE(f);
    // The second opening uses module 19 and the first used 7, so the position is remembered across
    // modules.
    EXPECT_EQ(s->pos(), QPoint(60, 45));
    EXPECT_TRUE(Mostrato(f->Lavoratori->cmdValutaLav));
    s->close();
    principale.Timer1->stop();
    QTest::qWait(0);
    // The window was registered for this test through RegistraFinestreAziende; the entry is
    // removed so that later tests do not find it.
    RegistroFinestre::Rimuovi(QStringLiteral("frmAziende"));
}

} // namespace
