// The noise evaluation window, offscreen, for a worker of a fixture company;
// dialogs and lookups scripted.
#include "company/dati/IAziendaAperta.h"
#include "core/ModClassi.h"
#include "core/RegistroFinestre.h"
#include "core/modFunzioni.h"
#include "exposure/finestre/frmGestDpi.h"
#include "exposure/dati/ModTAVRO_Esposizione.h"
#include "exposure/finestre/frmValRumori.h"
#include "exposure/finestre/frmValRumori_Dpi.h"
#include "exposure/finestre/frmValRumori_Esposizione.h"
#include "exposure/finestre/frmValRumori_Interazione.h"
#include "forms/frmComuni.h"
#include "forms/frmSceltaGriglia.h"
#include "forms/usrText.h"
#include "tests/exposure/dati/esposizione.h"
#include "tests/support/servizi_finti.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <optional>
#include <sqlite3.h>

using namespace tavro::test;
namespace ui = platform::ui;

namespace {

// Stands in for the company window that opens the noise window.
class AziendeFinta : public QWidget, public IAziendaAperta {
    Q_OBJECT
public:
    // The object name is set before publishing because it is the key under which the interface is
    // registered; published earlier, the entry would sit under an empty name.
    AziendeFinta()
    {
        setObjectName(QStringLiteral("frmAziende"));
        RegistroFinestre::Pubblica<IAziendaAperta>(objectName());
    }
    // Counts the calls instead of reloading a grid, so a test can tell how many recomputations
    // reached the company window.
    void GrigliaLavo() override { ++ricaricata; }
    int ricaricata = 0;
};

// Fixture for the noise window. SetUp seeds company, options and worker; a test then inserts
// sources and links, calls `Apri`, and compares what the labels show with what `Campo` reads back
// from the database. Links have to be in place before `Apri` if they are to count in the first
// computation.
class ValRumori : public Esposizione {
protected:
    void SetUp() override
    {
        Esposizione::SetUp();
        // Makes the noise windows known to the registry; TearDown takes the same names out again,
        // so that they do not linger for other tests of the program.
        RegistraFinestreRumore();
        // 0.7 is the instrument error the window falls back on when `Apri` gets no value; the
        // expected uncertainties below are built on it.
        ConnessioneDati->Execute(QStringLiteral("INSERT INTO Aziende (DittaCod, DittaRaso, DittaErrStruRu) "
                                                "VALUES (1, 'Officine', 0.7)"));
        // 480 is the reference for a day's minutes: the levels are normalised to it, and the
        // closing check compares the day totals with it.
        ConnessioneDati->Execute(QStringLiteral("INSERT INTO Opzioni (PersCod, PersMinRiferimento) VALUES (1, 480)"));
        lavoratore = Lavoratore();
    }
    void TearDown() override
    {
        // A test that closed its window leaves `f` null, so there is nothing to delete. For one
        // still open the delete-on-close attribute goes off first, so that the explicit delete is
        // the one deletion it gets.
        if (f) {
            f->setAttribute(Qt::WA_DeleteOnClose, false);
            delete f.data();
        }
        RegistroFinestre::Rimuovi(QStringLiteral("frmValRumori"));
        RegistroFinestre::Rimuovi(QStringLiteral("frmGestDpi"));
        // The base fixture goes last: the window must be gone before what it works on is taken
        // down.
        Esposizione::TearDown();
    }

    // `errore`: the instrument error the company window hands over, if any.
    void Apri(std::optional<double> errore = {})
    {
        // Can be called again within a test once the previous window has closed; `f` then follows
        // the new one.
        f = new frmValRumori;
        f->DittaCod = Ditta;
        f->LavoId = lavoratore;
        // With no value the property stays unset, which is different from setting it to 0: the
        // window then takes the company's own error.
        if (errore) f->setProperty("ErroreStrumentoRumore", *errore);
        // Company, worker and instrument error must be set by now, because the load reads them to
        // fill the labels and run the first computation.
        f->Form_Load();
        f->show();
    }
    // Types into a minutes cell (day 1..7) as the user does, ending with `fine`.
    void Digita(int riga, int giorno, const QString& testo, Qt::Key fine = Qt::Key_Return)
    {
        // The day columns start at 6: day 1 is 5 + 1 = 6, day 7 is 12. `Cella(0, 6)` in the tests
        // is therefore day 1 of the first row.
        const QModelIndex i = f->Esposizione->GridSola->model()->index(riga, 5 + giorno);
        f->Esposizione->GridSola->setCurrentIndex(i);
        f->Esposizione->GridSola->edit(i);
        // While a cell is being edited, `indexWidget` hands back its open editor. Null means that
        // the cell did not go into editing.
        auto* editor = qobject_cast<QLineEdit*>(f->Esposizione->GridSola->indexWidget(i));
        // A fatal assertion returns from this helper alone, not from the calling test, and needs a
        // function returning void.
        ASSERT_TRUE(editor);
        editor->selectAll();
        // Empties the cell first, so an empty `testo` amounts to clearing it.
        QTest::keyClick(editor, Qt::Key_Backspace);
        // Sent key by key, not with setText, so that the editor's own filtering of characters is
        // exercised too.
        QTest::keyClicks(editor, testo);
        QTest::keyClick(editor, fine);
    }
    // Whether the window has closed (and deleted itself).
    bool Chiusa()
    {
        // A window that deletes itself on close does so through a deferred event, and no event
        // loop runs here to deliver it. Sending those events by hand completes the deletion, after
        // which the QPointer is null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return !f;
    }
    // Reads the model's own text, without the formatting the view adds: a level of 95 is "95" here
    // and "95,0" through `TestoCella`.
    QString Cella(int riga, int colonna) { return f->Esposizione->GridSola->model()->index(riga, colonna).data().toString(); }
    // Reads one column of the worker's row straight from the database, past the window. The name
    // is pasted into the statement, so pass a plain column name.
    QVariant Campo(const QString& colonna)
    {
        return ConnessioneDati
            ->Execute(QStringLiteral("SELECT %1 FROM Lavoratori_Tavro WHERE LavoId = %2").arg(colonna).arg(lavoratore))
            .Fields(0);
    }
    // Colours are compared as the raw numbers held in the label's properties. A label without the
    // property would read as 0, since an invalid QVariant converts to 0.
    static long Sfondo(const QLabel* l) { return long(l->property("BackColor").toLongLong()); }
    static long Testo(const QLabel* l) { return long(l->property("ForeColor").toLongLong()); }
    // Runs `azione` on the modal window once it is shown.
    static void AlModale(std::function<void(QWidget*)> azione)
    {
        // A modal window blocks its caller in an event loop of its own, so the test cannot act on
        // it after opening it. The timer fires inside that loop; it must be started before the
        // click that opens the window.
        auto* t = new QTimer;
        t->setInterval(5);
        // `azione` is copied into the lambda because `AlModale` has returned long before the timer
        // fires.
        QObject::connect(t, &QTimer::timeout, [t, azione] {
            QWidget* w = QApplication::activeModalWidget();
            // Keeps polling until another modal window is up and visible. The noise window itself
            // is skipped, or the action could run on the wrong window.
            if (!w || !w->isVisible() || w->inherits("frmValRumori")) return;
            // Stopped before the action runs: if the action processes events, a further tick would
            // run it a second time.
            t->stop();
            t->deleteLater();
            azione(w);
            // Closes the window if the action left it open; otherwise the modal loop, and the test
            // with it, would not return.
            if (w->isVisible()) w->close();
        });
        t->start();
    }

    // Key of the worker's row, created anew in SetUp.
    qint32 lavoratore = 0;
    // A QPointer because the window deletes itself when closed; turning null is how `Chiusa` and
    // TearDown notice.
    QPointer<frmValRumori> f;
};

// Follows one source from an empty cell to the stored result, then tries the limits of the minutes
// cell and the clearing of it.
TEST_F(ValRumori, ITempiDigitatiDannoLivelliEColoriDellaFascia)
{
    // The arguments are level, uncertainty and peak: 90.0 with 0.5, and 130.
    const qint32 s = SorgenteRumore(90.0, 0.5, 130);
    CollegaRumore(lavoratore, s, {0, 0, 0, 0, 0, 0, 0});
    Apri();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Gestione scheda valutazione sorgenti di rumore"));
    EXPECT_DOUBLE_EQ(f->ES, 0.7);
    EXPECT_EQ(f->lblLavo->text(), QStringLiteral("Rossi"));
    EXPECT_TRUE(f->OptValRumore[0]->isChecked());
    // With no evaluation type stored the window opens as daily, and the weekly sections stay
    // hidden.
    EXPECT_FALSE(f->Esposizione->frasett[0]->isVisible());
    EXPECT_EQ(f->Esposizione->lblTempo[0]->text(), QString());
    // A link without minutes gives no level; dashes stand for that, not a zero.
    EXPECT_EQ(f->Esposizione->lblSommaLexg->text(), QStringLiteral("---"));
    EXPECT_EQ(Cella(0, 1), QStringLiteral("S"));
    // The window has to fit a 1024 by 768 screen; a wider layout fails here.
    EXPECT_LE(f->minimumSizeHint().width(), 1024);
    EXPECT_LE(f->minimumSizeHint().height(), 768);
    EXPECT_LE(f->width(), 1024);

    // Letters and signs are dropped; Enter stores the cell and recomputes.
    Digita(0, 1, QStringLiteral("2a4,-0"));
    EXPECT_EQ(Cella(0, 6), QStringLiteral("240"));
    EXPECT_EQ(ConnessioneDati->Execute(QStringLiteral("SELECT SolaTempo1 FROM Lavoratori_Rumori")).Fields(0).toInt(), 240);
    EXPECT_EQ(f->Esposizione->lblTempo[0]->text(), QStringLiteral("240"));
    // 240 of 480 minutes halves the energy: 90 + 10·log10(240/480) = 86.99, shown as 87,0.
    EXPECT_EQ(f->Esposizione->lblLexgg[0]->text(), QStringLiteral("87,0"));
    // Instrument and source errors combine as a root of squares: sqrt(0.7² + 0.5²) = 0.86, shown
    // as 0,9.
    EXPECT_EQ(f->Esposizione->lblELexgg[0]->text(), QStringLiteral("0,9"));
    // What is banded is the level plus its uncertainty, 87.0 + 0.9 = 87.9. The text and colour of
    // the limit band below follow from that sum.
    EXPECT_EQ(f->Esposizione->lblSommaLexg->text(), QStringLiteral("87,9"));
    EXPECT_EQ(Sfondo(f->Esposizione->lblSommaLexg), 255);
    EXPECT_EQ(f->Esposizione->lblLpeakMax->text(), QStringLiteral("130,0"));
    // The same background as a figure that is not banded: a peak of 130 raises no band, so the
    // verdict here rests on the level.
    EXPECT_EQ(Sfondo(f->Esposizione->lblLpeakMax), 14737632);
    EXPECT_EQ(f->Esposizione->lblLimitiFasce->text(), QStringLiteral("Superamento dei Valori Limite"));
    // The verdict's text takes the same number as the background of the figure that caused it.
    EXPECT_EQ(Testo(f->Esposizione->lblLimitiFasce), 255);
    // Enter moved on to day 2.
    EXPECT_EQ(f->Esposizione->GridSola->currentIndex().column(), 7);

    // The stored worker row is the engine's result for the stored links.
    const QVariant lex = Campo(QStringLiteral("LavoLexD1")), elex = Campo(QStringLiteral("LavoELexD1"));
    // Stored with one decimal, as shown: 87.0, not the 86.99 of the bare formula.
    EXPECT_DOUBLE_EQ(lex.toDouble(), 87.0);
    EXPECT_DOUBLE_EQ(elex.toDouble(), 0.9);
    cLavoratori motore;
    // The engine is run on a separately read row, so the window's own state cannot influence the
    // comparison.
    ASSERT_TRUE(motore.Leggi(QString::number(lavoratore), 0));
    double u = 0.7;
    ModTAVRO::CalcolaEsposizioneRumore(motore, u, true);
    // Compared exactly, not nearly: the same links must give the very same stored number.
    EXPECT_EQ(motore.LavoLexD(1), lex.toDouble());
    EXPECT_EQ(motore.LavoELexD(1), elex.toDouble());
    EXPECT_DOUBLE_EQ(motore.LavoLpeakMax, Campo(QStringLiteral("LavoLpeakMax")).toDouble());
    EXPECT_EQ(motore.LavoMinTot(1), Campo(QStringLiteral("LavoMinTot1")).toInt());

    // Above 30000 is refused and the cell stays in editing; 30000 is stored.
    dialoghi.Rispondi(ui::vbOK);
    Digita(0, 2, QStringLiteral("30001"));
    // The list keeps the dialogs shown since the start of the test, so a size of 1 also proves
    // that the earlier typing raised none.
    ASSERT_EQ(dialoghi.Mostrati().size(), 1u);
    EXPECT_EQ(dialoghi.Mostrati().back().testo, QStringLiteral("Valore non possibile"));
    EXPECT_EQ(dialoghi.Mostrati().back().flags, ui::vbOKOnly);
    auto* editor = qobject_cast<QLineEdit*>(f->Esposizione->GridSola->indexWidget(f->Esposizione->GridSola->currentIndex()));
    ASSERT_TRUE(editor && editor->isVisible());
    // Escape drops the refused text; the stored value is still the 0 the link was created with.
    QTest::keyClick(editor, Qt::Key_Escape);
    EXPECT_EQ(ConnessioneDati->Execute(QStringLiteral("SELECT SolaTempo2 FROM Lavoratori_Rumori")).Fields(0).toInt(), 0);
    // The upper limit is inclusive, and Tab stores the cell just as Enter does.
    Digita(0, 2, QStringLiteral("30000"), Qt::Key_Tab);
    EXPECT_EQ(ConnessioneDati->Execute(QStringLiteral("SELECT SolaTempo2 FROM Lavoratori_Rumori")).Fields(0).toInt(), 30000);

    // Clearing a cell stores 0.
    Digita(0, 1, QString());
    EXPECT_EQ(ConnessioneDati->Execute(QStringLiteral("SELECT SolaTempo1 FROM Lavoratori_Rumori")).Fields(0).toInt(), 0);
    // Day 2 still holds 30000 minutes, yet there is no level: the daily evaluation looks at day 1.
    EXPECT_EQ(f->Esposizione->lblSommaLexg->text(), QStringLiteral("---"));
    EXPECT_EQ(f->Esposizione->lblLimitiFasce->text(), QStringLiteral("Esposizione al di sotto dei valori inferiori di azione"));
    EXPECT_EQ(Testo(f->Esposizione->lblLimitiFasce), 16711680);
    f->close(); // day 1 empty: no question
    EXPECT_TRUE(Chiusa());
    // The engine no longer shows into it: a computation after the close only
    // hands its levels back to the caller.
    cLavoratori dopo;
    ASSERT_TRUE(dopo.Leggi(QString::number(lavoratore), 0));
    const ModTAVRO::EsposizioneRumore e = ModTAVRO::CalcolaEsposizioneRumore(dopo, u, true);
    // The returned arrays count from 0 and the worker's accessors from 1, so `minuti[0]` belongs
    // with `LavoMinTot(1)`.
    EXPECT_EQ(e.minuti[0], dopo.LavoMinTot(1));
    EXPECT_EQ(e.lex[0], dopo.LavoLexD(1));
}

TEST_F(ValRumori, IlPiccoConIlSuoDecimaleStaNellaFasciaMostrata)
{
    // The peak the window bands is the peak stored for the company window and
    // the documents, decimal included: 135,4 is above the lower action value.
    const struct {
        double picco;
        const char* testo;
        const char* fascia;
        long sfondo;
    } casi[] = {{135.4, "135,4", "Superamento dei Valori Inferiori di azione", 49152},
                {131.2, "131,2", "Esposizione al di sotto dei valori inferiori di azione", 14737632}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.picco);
        // Removes the link of the previous round, so that one source alone determines the peak.
        ConnessioneDati->Execute(QStringLiteral("DELETE FROM Lavoratori_Rumori"));
        // A level of 70 for the full 480 minutes stays far below the bands, which leaves the peak
        // as the sole reason for the verdict.
        CollegaRumore(lavoratore, SorgenteRumore(70.0, 0.5, c.picco), {0, 0, 0, 0, 0, 0, 0});
        Apri();
        // The full reference time also means that closing at the end of the round raises no
        // question.
        Digita(0, 1, QStringLiteral("480"));
        EXPECT_EQ(f->Esposizione->lblLpeakMax->text(), QString::fromUtf8(c.testo));
        EXPECT_EQ(Sfondo(f->Esposizione->lblLpeakMax), c.sfondo);
        EXPECT_EQ(f->Esposizione->lblLimitiFasce->text(), QString::fromUtf8(c.fascia));
        EXPECT_DOUBLE_EQ(Campo(QStringLiteral("LavoLpeakMax")).toDouble(), c.picco);
        f->close();
        // Fatal because the next round opens a new window and overwrites `f`.
        ASSERT_TRUE(Chiusa());
    }
}

TEST_F(ValRumori, SorgentiAggiunteDallElencoEdEliminate)
{
    const qint32 s1 = SorgenteRumore(85.0, 1.0, 120);
    const qint32 s2 = SorgenteRumore(95.0, 0.5, 125);
    Apri();
    // With no links there is nothing to edit or delete. Bulk insertion and copying from another
    // worker are offered just in this state, and go off once a source is linked.
    EXPECT_FALSE(f->Esposizione->GridSola->isEnabled());
    EXPECT_TRUE(f->Esposizione->cmdInsMultiplo->isEnabled());
    EXPECT_TRUE(f->Esposizione->cmdCopiaLav->isEnabled());
    EXPECT_FALSE(f->Esposizione->cmdEliminaSoru->isEnabled());

    // Picked again and again until cancelled; a source already linked is ignored.
    QStringList chiesti;
    // One answer per lookup, in order: two sources, the first one again, then the cancel that ends
    // the picking. The queue must hold as many answers as the window asks for.
    std::deque<std::optional<QString>> scelte{QString::number(s2), QString::number(s1), QString::number(s2),
                                              std::nullopt};
    tavro::test::Servizi().LookUp = [&](const QString& tabella, const QString& chiavi) {
        chiesti << tabella + u'|' + chiavi;
        auto r = scelte.front();
        scelte.pop_front();
        return r;
    };
    QTest::mousePress(f->Esposizione->cmdLook, Qt::LeftButton);
    QTest::mouseRelease(f->Esposizione->cmdLook, Qt::LeftButton);
    // Four requests for four answers: the repeated source in third place does not end the picking.
    // The 1 is the company's key.
    EXPECT_EQ(chiesti, QStringList(4, QStringLiteral("SorgentiRumore|1")));
    // Three picks but two links, as the repeated one was ignored.
    EXPECT_EQ(Conta(QStringLiteral("Lavoratori_Rumori")), 2);
    EXPECT_EQ(Cella(0, 1), QStringLiteral("S"));
    EXPECT_EQ(Cella(0, 2), QStringLiteral("95"));
    EXPECT_EQ(TestoCella(f->Esposizione->GridSola, 0, 2), QStringLiteral("95,0"));
    EXPECT_TRUE(f->Esposizione->GridSola->isEnabled());
    EXPECT_FALSE(f->Esposizione->cmdInsMultiplo->isEnabled());
    EXPECT_FALSE(f->Esposizione->cmdCopiaLav->isEnabled());
    for (int c : {0, 3, 4}) EXPECT_TRUE(f->Esposizione->GridSola->isColumnHidden(c));

    Digita(0, 1, QStringLiteral("60"));
    Digita(1, 1, QStringLiteral("400"));
    // Sources add up as energies, weighted by time: 60 minutes at 95 bring about 3.95 and 400
    // minutes at 85 about 2.64, in units of 10^8; 10·log10 of the sum is 88.2.
    EXPECT_EQ(f->Esposizione->lblSommaLexg->text(), QStringLiteral("89,2")); // 88.2 + 1.0

    // No: the selection is cleared, nothing deleted.
    f->Esposizione->GridSola->selectRow(0);
    dialoghi.Rispondi(ui::vbNo);
    f->Esposizione->cmdEliminaSoru->click();
    EXPECT_EQ(dialoghi.Mostrati().back().testo, QStringLiteral("Confermi l'eliminazione delle sorgenti di rumore selezionate?"));
    EXPECT_EQ(dialoghi.Mostrati().back().flags, ui::vbYesNo | ui::vbExclamation | ui::vbDefaultButton2);
    EXPECT_FALSE(f->Esposizione->GridSola->selectionModel()->hasSelection());
    EXPECT_FALSE(f->Esposizione->cmdEliminaSoru->isEnabled());
    EXPECT_EQ(Conta(QStringLiteral("Lavoratori_Rumori")), 2);

    // Yes: the link goes, the source stays, the exposure follows.
    f->Esposizione->GridSola->selectRow(0);
    EXPECT_TRUE(f->Esposizione->cmdEliminaSoru->isEnabled());
    dialoghi.Rispondi(ui::vbYes);
    f->Esposizione->cmdEliminaSoru->click();
    EXPECT_EQ(Conta(QStringLiteral("Lavoratori_Rumori")), 1);
    // Deleting works on the link between worker and source; the company's archive keeps both
    // sources.
    EXPECT_EQ(Conta(QStringLiteral("SorgentiRumore")), 2);
    EXPECT_EQ(f->Esposizione->lblLexgg[0]->text(), QStringLiteral("84,3"));
    // The row that remains is the one with 400 minutes, which shows that the selected row was the
    // one deleted.
    EXPECT_EQ(f->Esposizione->lblTempo[0]->text(), QStringLiteral("400"));

    // With no association dialog registered, the button says so. Other tests
    // of this program register the real one, which would wait for a click.
    dialoghi.Rispondi(ui::vbYes);
    // Removes the last link, since the association button is enabled only for a worker without
    // sources.
    f->Esposizione->GridSola->selectAll();
    f->Esposizione->cmdEliminaSoru->click();
    EXPECT_TRUE(f->Esposizione->cmdInsMultiplo->isEnabled());
    RegistroFinestre::Rimuovi(QStringLiteral("frmAssociaValori"));
    dialoghi.Rispondi(ui::vbOK);
    f->Esposizione->cmdInsMultiplo->click();
    EXPECT_EQ(dialoghi.Mostrati().back().testo, QStringLiteral("Funzione non disponibile in questa versione."));
}

TEST_F(ValRumori, GiornalieraESettimanale)
{
    const qint32 s = SorgenteRumore(85.0, 0.5, 120);
    CollegaRumore(lavoratore, s, {480, 480, 480, 480, 480, 0, 0});
    // Set before opening: the window takes the evaluation type from the worker's row, 'S' for
    // weekly and 'G' for daily.
    ConnessioneDati->Execute(QStringLiteral("UPDATE Lavoratori_Tavro SET LavoValRumore = 'S'"));
    Apri();
    EXPECT_TRUE(f->OptValRumore[1]->isChecked());
    EXPECT_TRUE(f->Esposizione->frasett[0]->isVisible());
    EXPECT_TRUE(f->Esposizione->frasett[1]->isVisible());
    // The third section belongs to the daily evaluation; it takes the place of the other two when
    // the type changes.
    EXPECT_FALSE(f->Esposizione->frasett[2]->isVisible());
    EXPECT_EQ(f->Esposizione->lblTempo[4]->text(), QStringLiteral("480"));
    // A day without minutes shows an empty label, not 0.
    EXPECT_EQ(f->Esposizione->lblTempo[5]->text(), QString());
    // Five equal days of 480 minutes at 85 average to 85.0.
    EXPECT_EQ(f->Esposizione->lblLexw->text(), QStringLiteral("85,0"));
    EXPECT_EQ(f->Esposizione->lblElexw->text(), QStringLiteral("0,7"));
    // 85.0 + 0.7 = 85.7, above the upper action value of 85 but below the limit value of 87.
    EXPECT_EQ(f->Esposizione->lblSommaLexw->text(), QStringLiteral("85,7"));
    EXPECT_EQ(Sfondo(f->Esposizione->lblSommaLexw), 33023);
    EXPECT_EQ(f->Esposizione->lblLimitiFasce->text(), QStringLiteral("Superamento dei Valori Superiori di azione"));
    // Day 1 with its own uncertainty, not banded in the weekly evaluation.
    EXPECT_EQ(f->Esposizione->lblSommaLexg->text(), QStringLiteral("85,9"));
    // 85.0 + 0.9 = 85.9 would be banded too if the evaluation were daily. Colour goes to the
    // figure of the evaluation in force.
    EXPECT_EQ(Sfondo(f->Esposizione->lblSommaLexg), 14737632);
    EXPECT_EQ(Campo(QStringLiteral("LavoValRumore")).toString(), QStringLiteral("S"));
    // Days 6 and 7 are empty and are left out of the check; the other five match 480.
    EXPECT_TRUE(f->ControllaTempi());

    // Daily: stored at once, the weekly sections hidden.
    f->OptValRumore[0]->click();
    // No save button is involved: choosing the option recomputes and stores the row.
    EXPECT_EQ(Campo(QStringLiteral("LavoValRumore")).toString(), QStringLiteral("G"));
    EXPECT_FALSE(f->Esposizione->frasett[0]->isVisible());
    EXPECT_TRUE(f->Esposizione->frasett[2]->isVisible());
    // Going over to daily resets the stored weekly level, so that an old figure does not stay in
    // the row; going back computes it afresh.
    EXPECT_DOUBLE_EQ(Campo(QStringLiteral("LavoLexw")).toDouble(), 0);
    // The options can be changed only on the first tab.
    f->SSTab->setCurrentIndex(1);
    EXPECT_FALSE(f->OptValRumore[1]->isEnabled());
    EXPECT_TRUE(f->cmdRegistra->isVisible());
    f->SSTab->setCurrentIndex(0);
    // The save button serves the interactions and is hidden on the exposure tab, where changes are
    // stored as they are made.
    EXPECT_FALSE(f->cmdRegistra->isVisible());
    f->OptValRumore[1]->click();
    EXPECT_EQ(Campo(QStringLiteral("LavoValRumore")).toString(), QStringLiteral("S"));
    EXPECT_DOUBLE_EQ(Campo(QStringLiteral("LavoLexw")).toDouble(), 85.0);
}

TEST_F(ValRumori, ChiusuraConIlControlloDeiTempi)
{
    const qint32 s = SorgenteRumore(85.0, 0.5, 120);
    CollegaRumore(lavoratore, s, {300, 0, 0, 0, 0, 0, 0});
    Apri();
    // Daily, 300 of 480: asked; No keeps the window.
    dialoghi.Rispondi(ui::vbNo);
    // The exit button goes through the same check as closing the window.
    f->cmdUscita->click();
    ASSERT_EQ(dialoghi.Mostrati().size(), 1u);
    EXPECT_EQ(dialoghi.Mostrati().back().testo,
              QString::fromUtf8("La somma tempo/minuti inserita é diversa dal valore di riferimento indicato.\n"
                                "Confermi la registrazione? "));
    EXPECT_EQ(dialoghi.Mostrati().back().titolo, f->windowTitle());
    EXPECT_EQ(dialoghi.Mostrati().back().flags, ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2);
    // Fatal, because the lines after it use `f`. `Chiusa` also delivers a pending deletion, so a
    // window merely hidden would not pass.
    ASSERT_FALSE(Chiusa());
    EXPECT_TRUE(f->isVisible());

    // Weekly: 300 on day 1 asks too; with 480 on days 1-5 and days 6-7 empty it does not.
    f->OptValRumore[1]->click();
    EXPECT_FALSE(f->ControllaTempi());
    Digita(0, 1, QStringLiteral("480"));
    for (int g = 2; g <= 5; ++g) Digita(0, g, QStringLiteral("480"));
    EXPECT_TRUE(f->ControllaTempi());
    // One worked day off the reference is enough: 400 on day 3 fails the weekly check although the
    // other four are right.
    Digita(0, 3, QStringLiteral("400"));
    EXPECT_FALSE(f->ControllaTempi());

    // Unsaved interactions are asked about first; No stops the closing there.
    f->SSTab->setCurrentIndex(1);
    f->Interazione->chkRumoOto->click();
    EXPECT_TRUE(f->Interazione->txtDesRumoOto->isEnabled());
    // Ticking the box counts as an edit; nothing is stored until the save button is used.
    EXPECT_TRUE(f->ModificheInterazione());
    dialoghi.Rispondi(ui::vbNo);
    f->close();
    EXPECT_EQ(dialoghi.Mostrati().back().testo,
              QStringLiteral("Annullare le modifiche apportate alla scheda 'Interazione altri fattori?"));
    ASSERT_FALSE(Chiusa());

    // Yes to them, No to the minutes question: the window stays, and so do
    // the edits, asked about again at the next close.
    dialoghi.Rispondi(ui::vbYes);
    // Answers are used in the order of the questions: first the interactions, then the minutes.
    dialoghi.Rispondi(ui::vbNo);
    f->close();
    ASSERT_FALSE(Chiusa());
    // The Yes given to the first question takes effect only if the window really closes.
    EXPECT_TRUE(f->ModificheInterazione());

    // Yes drops them; then the minutes question, answered Yes, closes.
    dialoghi.Rispondi(ui::vbYes);
    dialoghi.Rispondi(ui::vbYes);
    f->close();
    // One dialog from the exit button, one from the first close and two from each of the next two:
    // 1 + 1 + 2 + 2 = 6. Index 4 is thus the first question of the last close.
    ASSERT_EQ(dialoghi.Mostrati().size(), 6u);
    EXPECT_EQ(dialoghi.Mostrati()[4].testo,
              QStringLiteral("Annullare le modifiche apportate alla scheda 'Interazione altri fattori?"));
    EXPECT_TRUE(Chiusa());
    // The dropped edit must not have reached the database on the way out.
    EXPECT_FALSE(Campo(QStringLiteral("LavoRumoOto")).toBool());
}

// A day total beyond what the worker row can hold is shown and checked as summed.
TEST_F(ValRumori, TotaleGiornalieroOltreLaColonna)
{
    const qint32 s = SorgenteRumore(80.0, 0.5, 120);
    CollegaRumore(lavoratore, s, {20000, 0, 0, 0, 0, 0, 0});
    // The same source is linked twice directly in the database, which picking in the window would
    // ignore. Each cell is within the 30000 limit; their sum of 40000 is not.
    CollegaRumore(lavoratore, s, {20000, 0, 0, 0, 0, 0, 0});
    Apri();
    // The total carries a thousands separator and comes from the sum itself, not from the stored
    // column.
    EXPECT_EQ(f->Esposizione->lblTempo[0]->text(), QStringLiteral("40.000"));
    // 40000 differs from 480, so closing asks its question and needs the Yes queued below.
    EXPECT_FALSE(f->ControllaTempi());
    dialoghi.Rispondi(ui::vbYes);
    f->close();
    EXPECT_TRUE(Chiusa());
}

// With the company window open, its instrument uncertainty is used and its
// worker grid reloaded after each recomputation.
TEST_F(ValRumori, FinestraAziendeAperta)
{
    const qint32 s = SorgenteRumore(90.0, 0.5, 130);
    CollegaRumore(lavoratore, s, {240, 0, 0, 0, 0, 0, 0});
    // Must exist before `Apri`, as the load already runs a computation and looks for the published
    // company window.
    AziendeFinta aziende;
    Apri(1.0);
    // The value handed over wins over the company's 0.7.
    EXPECT_DOUBLE_EQ(f->ES, 1.0);
    EXPECT_EQ(f->Esposizione->lblELexgg[0]->text(), QStringLiteral("1,1")); // sqrt(1 + 0.25)
    // One reload for the computation done at load; the option click adds the second.
    EXPECT_EQ(aziende.ricaricata, 1);
    f->OptValRumore[1]->click();
    EXPECT_EQ(aziende.ricaricata, 2);
}

TEST_F(ValRumori, InterazioniRegistrate)
{
    Apri();
    // A description field is enabled by its own checkbox, so the tests tick the box before filling
    // the field.
    EXPECT_FALSE(f->Interazione->cboRumoVibra->isEnabled());
    f->SSTab->setCurrentIndex(1);
    f->Interazione->chkRumoVibra->click();
    f->Interazione->cboRumoVibra->setCurrentIndex(1);
    f->Interazione->chkSegnali->click();
    // The apostrophe has to survive the storing; unescaped in a quoted SQL text it would end the
    // string early.
    f->Interazione->txtDesSegnali->setText(QStringLiteral("Sirena d'allarme"));
    f->cmdRegistra->click();
    EXPECT_FALSE(f->ModificheInterazione());
    EXPECT_TRUE(Campo(QStringLiteral("LavoRumoVibra")).toBool());
    EXPECT_EQ(Campo(QStringLiteral("LavoDesRumoVibra")).toString(), QStringLiteral("WBV"));
    EXPECT_EQ(Campo(QStringLiteral("LavoDesSegnali")).toString(), QStringLiteral("Sirena d'allarme"));
    f->close(); // nothing pending, no minutes: no question
    EXPECT_TRUE(Chiusa());
    // A new window has just the database to go by, so what it shows was really stored.
    Apri();
    EXPECT_TRUE(f->Interazione->chkSegnali->isChecked());
    EXPECT_TRUE(f->Interazione->txtDesSegnali->isEnabled());
    EXPECT_EQ(f->Interazione->cboRumoVibra->currentText(), QStringLiteral("WBV"));
    EXPECT_FALSE(f->ModificheInterazione());

    // A store that fails is shown and the changes stay pending.
    const QByteArray sql = "CREATE TRIGGER Blocca BEFORE UPDATE ON Lavoratori_Tavro WHEN new.LavoDesSegnali = "
                           "'Clacson' BEGIN SELECT RAISE(ABORT, 'lavoratore bloccato'); END";
    // The trigger fires for the text 'Clacson' alone, so other updates of the worker's row still
    // succeed. ABORT undoes the failing statement.
    ASSERT_EQ(sqlite3_exec(ConnessioneDati->Handle(), sql.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
    f->SSTab->setCurrentIndex(1);
    f->Interazione->txtDesSegnali->setText(QStringLiteral("Clacson"));
    dialoghi.Rispondi(ui::vbOK);
    f->cmdRegistra->click();
    EXPECT_TRUE(dialoghi.Mostrati().back().testo.contains(QStringLiteral("lavoratore bloccato")));
    EXPECT_TRUE(f->ModificheInterazione());
    EXPECT_EQ(Campo(QStringLiteral("LavoDesSegnali")).toString(), QStringLiteral("Sirena d'allarme"));
    f->SSTab->setCurrentIndex(0);
    // Were the pending text written along with the exposure, the trigger would stop this update as
    // well. That 'S' is stored shows that a recomputation leaves unsaved interactions out.
    f->OptValRumore[1]->click(); // a recomputation stores the row
    EXPECT_EQ(Campo(QStringLiteral("LavoValRumore")).toString(), QStringLiteral("S"));
    EXPECT_EQ(Campo(QStringLiteral("LavoDesSegnali")).toString(), QStringLiteral("Sirena d'allarme"));
}

TEST_F(ValRumori, ValutazioniDellaProtezione)
{
    // The values sit on both sides of each border. A band includes its lower end: 70 is already
    // acceptable, 75 good, 80 acceptable again and 85 insufficient. The last entry is a sum that
    // in binary need not equal 84.9 exactly, yet must land in the same band.
    const struct {
        double livello;
        const char* testo;
    } livelli[] = {{69.9, "Iperprotezione"}, {70, "Accettabile"}, {74.9, "Accettabile"}, {75, "Buona"}, {79.9, "Buona"}, {80, "Accettabile"}, {84.9, "Accettabile"}, {85, "Insufficiente"}, {84.1 + 0.8, "Accettabile"}};
    for (const auto& c : livelli)
        EXPECT_EQ(PaginaRumoriDpi::ValutaProtezione(c.livello), QString::fromLatin1(c.testo)) << c.livello;
    // The peak is judged as a whole number. 138.5 and 138.6 fall on different sides, so the half
    // goes down to 138 here while 138.6 becomes 139.
    EXPECT_EQ(PaginaRumoriDpi::ValutaProtezionePicco(modFunzioni::Intero<qint32>(138.5)), QStringLiteral("Accettabile"));
    EXPECT_EQ(PaginaRumoriDpi::ValutaProtezionePicco(modFunzioni::Intero<qint32>(138.6)), QStringLiteral("Insufficiente"));
    EXPECT_EQ(PaginaRumoriDpi::ValutaProtezionePicco(modFunzioni::Intero<qint32>(139.5)), QStringLiteral("Insufficiente"));
}

TEST_F(ValRumori, ProtettoreAssegnatoERimosso)
{
    const qint32 s = SorgenteRumore(90.0, 0.5, 130);
    CollegaRumore(lavoratore, s, {240, 0, 0, 0, 0, 0, 0});
    const qint32 dpi = Protettore(25, 20);
    Apri();
    // 0 in the key field means that no protector is assigned.
    EXPECT_EQ(f->Dpi->txtDpiId->text(), QStringLiteral("0"));
    EXPECT_EQ(f->Dpi->lblDpiLex->text(), QStringLiteral("---"));
    EXPECT_EQ(f->Dpi->lblValuDpiLex->text(), QString());
    EXPECT_FALSE(f->Dpi->cmdCancDpi->isEnabled());

    QStringList chiesti;
    // Picks the one protector in the archive and notes what was asked for; the request carries no
    // company key, unlike the one for sources.
    tavro::test::Servizi().LookUp = [&](const QString& tabella, const QString& chiavi) {
        chiesti << tabella + u'|' + chiavi;
        return std::optional<QString>(QString::number(dpi));
    };
    f->SSTab->setCurrentIndex(2);
    // The tab starts from the exposure's figures: level with uncertainty, and peak.
    EXPECT_EQ(f->Dpi->lblSommaLex->text(), QStringLiteral("87,9"));
    EXPECT_EQ(f->Dpi->lblLPeak->text(), QStringLiteral("130,0"));
    QTest::mousePress(f->Dpi->cmdLook, Qt::LeftButton);
    QTest::mouseRelease(f->Dpi->cmdLook, Qt::LeftButton);
    EXPECT_EQ(chiesti, QStringList{QStringLiteral("Dispositivi_Attenuazione_Rumore|")});
    EXPECT_EQ(f->Dpi->lblDpiDes->text(), QStringLiteral("P"));
    EXPECT_EQ(f->Dpi->lblDpiSNR->text(), QStringLiteral("25"));
    // 18 less than the 87.9 above. At 69.9 the result is just under 70, hence the verdict of
    // overprotection.
    EXPECT_EQ(f->Dpi->lblDpiLex->text(), QStringLiteral("69,9"));
    EXPECT_EQ(f->Dpi->lblValuDpiLex->text(), QStringLiteral("Iperprotezione"));
    // The peak drops by the protector's second figure: 130 - 20 = 110.
    EXPECT_EQ(f->Dpi->lblDpiLPeak->text(), QStringLiteral("110,0"));
    EXPECT_EQ(f->Dpi->lblValuDpiLPeak->text(), QStringLiteral("Accettabile"));
    // Picking a protector stores it at once, without the save button.
    EXPECT_EQ(Campo(QStringLiteral("LavoDpiId")).toInt(), dpi);
    EXPECT_DOUBLE_EQ(Campo(QStringLiteral("LavoDpiLex")).toDouble(), 69.9);
    EXPECT_TRUE(f->Dpi->cmdCancDpi->isEnabled());

    // "Calcolo" refuses a key that is not in the archive.
    f->Dpi->txtDpiId->LetText(QStringLiteral("99"));
    dialoghi.Rispondi(ui::vbOK);
    f->Dpi->cmdCalcDpi->click();
    EXPECT_EQ(dialoghi.Mostrati().back().testo, QStringLiteral("Dispositivo di protezione per l'udito inesistente."));
    // A refused key leaves the earlier assignment in the row.
    EXPECT_EQ(Campo(QStringLiteral("LavoDpiId")).toInt(), dpi);
    // Puts the valid key back, so that the removal below starts from a consistent field.
    f->Dpi->txtDpiId->LetText(QString::number(dpi));

    // Removing the assignment keeps the protector in the archive.
    dialoghi.Rispondi(ui::vbYes);
    f->Dpi->cmdCancDpi->click();
    EXPECT_EQ(dialoghi.Mostrati().back().testo,
              QStringLiteral("Confermi l'eliminazione del dispositivo di protezione per l'udito?"));
    // Removal brings the tab back to the state it had before the protector was picked, key 0
    // included.
    EXPECT_EQ(f->Dpi->txtDpiId->text(), QStringLiteral("0"));
    EXPECT_EQ(f->Dpi->lblDpiDes->text(), QString());
    EXPECT_EQ(f->Dpi->lblDpiLex->text(), QStringLiteral("---"));
    EXPECT_EQ(f->Dpi->lblValuDpiLPeak->text(), QString());
    EXPECT_EQ(Campo(QStringLiteral("LavoDpiId")).toInt(), 0);
    EXPECT_DOUBLE_EQ(Campo(QStringLiteral("LavoDpiLex")).toDouble(), 0);
    EXPECT_EQ(Conta(QStringLiteral("Dispositivi_Attenuazione_Rumore")), 1);
}

// A statement of the window that fails is shown with the database's
// description and leaves the grid and the stored exposure as they were.
TEST_F(ValRumori, IstruzioniFallite)
{
    const qint32 s = SorgenteRumore(90.0, 0.5, 130);
    CollegaRumore(lavoratore, s, {240, 0, 0, 0, 0, 0, 0});
    // A second link, so that a deletion can fail halfway through a selection.
    CollegaRumore(lavoratore, s, {0, 0, 0, 0, 0, 0, 0});
    Apri();
    const QByteArray sql = "CREATE TRIGGER Blocca BEFORE UPDATE ON Lavoratori_Rumori BEGIN SELECT RAISE(ABORT, "
                           "'aggiornamento bloccato'); END; CREATE TRIGGER BloccaD BEFORE DELETE ON Lavoratori_Rumori "
                           "WHEN old.SolaId = 2 BEGIN SELECT RAISE(ABORT, 'cancellazione bloccata'); END";
    // The triggers are created once the window is loaded, so that they strike just the actions
    // under test. Updates of links are blocked altogether, deletions for the second link alone.
    ASSERT_EQ(sqlite3_exec(ConnessioneDati->Handle(), sql.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
    dialoghi.Rispondi(ui::vbOK);
    Digita(0, 1, QStringLiteral("480"));
    ASSERT_EQ(dialoghi.Mostrati().size(), 1u);
    EXPECT_TRUE(dialoghi.Mostrati().back().testo.contains(QStringLiteral("aggiornamento bloccato")));
    // The cell returns to the stored 240 and does not keep the refused 480.
    EXPECT_EQ(Cella(0, 6), QStringLiteral("240"));
    EXPECT_EQ(f->Esposizione->lblTempo[0]->text(), QStringLiteral("240"));
    EXPECT_EQ(Campo(QStringLiteral("LavoMinTot1")).toInt(), 240);

    // Both selected rows stay when one of them cannot be deleted.
    f->Esposizione->GridSola->selectAll();
    dialoghi.Rispondi(ui::vbYes);
    // Two answers: Yes to the confirmation, then OK to the error that follows.
    dialoghi.Rispondi(ui::vbOK);
    f->Esposizione->cmdEliminaSoru->click();
    EXPECT_TRUE(dialoghi.Mostrati().back().testo.contains(QStringLiteral("cancellazione bloccata")));
    // The first link could be deleted by itself, so finding two means that its deletion was undone
    // with the failed one.
    EXPECT_EQ(Conta(QStringLiteral("Lavoratori_Rumori")), 2);
    EXPECT_EQ(f->Esposizione->GridSola->model()->rowCount(), 2);
    EXPECT_EQ(f->Esposizione->lblTempo[0]->text(), QStringLiteral("240"));
}

TEST_F(ValRumori, ArchivioProtettoriApertoDallaFinestraModale)
{
    Apri();
    QString chiamata;
    bool modale = false;
    // Set up before the click, which does not return until the archive window closes. The captured
    // locals are still alive at that point.
    AlModale([&](QWidget* w) {
        // Read while the window is open, as it may no longer exist after the click returns.
        chiamata = w->property("TipoChiamata").toString();
        modale = w->objectName() == QLatin1String("frmGestDpi");
        w->close();
    });
    f->SSTab->setCurrentIndex(2);
    f->Dpi->cmdGestioneDpi->click();
    EXPECT_TRUE(modale);
    EXPECT_EQ(chiamata, QStringLiteral("G"));
    // Closing the archive must not take the noise window with it.
    ASSERT_FALSE(Chiusa());
    EXPECT_TRUE(f->isVisible());
}

} // namespace

#include "test_frmValRumori.moc"
