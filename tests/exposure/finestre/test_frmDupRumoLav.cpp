// The copy of another worker's evaluation rows, offscreen, for its four kinds.
#include "core/CopiaTabellaLavoro.h"
#include "core/Globali.h"
#include "core/ModClassi.h"
#include "core/RegistroFinestre.h"
#include "exposure/finestre/RegistraFinestre.h"
#include "exposure/finestre/frmDupRumoLav.h"
#include "tests/ergonomics/dati/ergo.h"
#include "tests/support/istruzioni_osservate.h"

#include <QAbstractItemModel>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTimer>

using namespace tavro::test;
namespace ui = platform::ui;

namespace {

// Checks which workers the dialog offers as a source and what it writes for the receiving one.
// Crea sets the kind, the receiver and, for vibrations, the system; Form_Activate fills the list
// and returns false when nothing can be copied; OK then copies from the worker on the current grid
// row. Kinds 2, 3 and 4 add link rows and carry the matching summary columns of the worker record
// along. Kind 5 works on one row per worker, and the global ModuloCorrente decides which part of
// it counts. Injected failures must leave the stored data as it was.
constexpr qint32 Lavoratore = 7;

// Adds to the ergonomics fixture four workers, a slot for one dialog and query helpers that turn
// results into short strings.
class DupRumoLav : public ErgoTest {
protected:
    void SetUp() override
    {
        ErgoTest::SetUp();
        // Worker 8 belongs to this environment; the window shows its name, while worker 9 has none
        // to show.
        Sql("INSERT INTO Ambienti (AmbiId, AmbiDittaCod, AmbiDes) VALUES (1, 3, 'Officina')");
        // 7 receives; 8 and 9 are of his company (9 without an environment);
        // 10 is of another company.
        Sql("INSERT INTO Lavoratori_Tavro (LavoId, LavoDittaCod, LavoAmbiId, LavoRaso, LavoMans, LavoA8CI, "
            "LavoTempoVdt) VALUES (7, 3, 1, 'Rossi Mario', 'Tornitore', 0.4, 3)");
        // Nearly every summary column of the source is filled, so each test can see which ones its
        // kind carries over and which it must leave out.
        Sql("INSERT INTO Lavoratori_Tavro (LavoId, LavoDittaCod, LavoAmbiId, LavoRaso, LavoMans, LavoValRumore, "
            "LavoLexD1, LavoLexD7, LavoLpeakMax, LavoLexw, LavoDpiId, LavoMinTotMB, LavoA8MB, LavoAbpMB, LavoA8CI, "
            "LavoDesFattore2, LavoTempoVdt, LavoRischioVdt) VALUES (8, 3, 1, 'Bianchi Anna', 'Saldatrice', 'C', "
            "86.5, 80.25, 137.6, 85.1, 2, 240, 3.1, 2.2, 0.9, 'Freddo', 25, 'Esposto')");
        Sql("INSERT INTO Lavoratori_Tavro (LavoId, LavoDittaCod, LavoRaso) VALUES (9, 3, 'Verdi Luca')");
        // In the same environment but another company, so only the company can keep this worker
        // off the list.
        Sql("INSERT INTO Lavoratori_Tavro (LavoId, LavoDittaCod, LavoAmbiId, LavoRaso) VALUES (10, 4, 1, 'Neri Ada')");
    }
    void TearDown() override
    {
        delete f.data();
        // Removes any statement hook a test left on the connection; a hook that throws would
        // otherwise hit the cleanup too. The connection may be null if the setup failed.
        if (ConnessioneDati) ConnessioneDati->PrimaDiOgniIstruzione(nullptr);
        // A global, so a module chosen by one test would carry over into the next.
        ModuloCorrente = 0;
        ErgoTest::TearDown();
    }
    // Only creates and fills in the dialog. The caller still has to run Form_Activate or exec, and
    // must set ModuloCorrente before that when the kind is 5.
    frmDupRumoLav* Crea(int tipo, const QString& tipoAw = QString(), qint32 lavoId = Lavoratore)
    {
        delete f.data();
        f = new frmDupRumoLav;
        f->TipoDuplicazione = tipo;
        f->LavoId = lavoId;
        f->TipoAw = tipoAw;
        return f;
    }
    // The candidates' codes, "8,9".
    QString Elenco() const
    {
        // Codes in grid order, which the tests also use to pick a row by its index.
        QStringList v;
        const QAbstractItemModel* m = f->Grid->model();
        for (int r = 0; r < m->rowCount(); ++r) v << m->index(r, 0).data().toString();
        return v.join(u',');
    }
    QString Valori(const QString& sql)
    {
        // Joins the first column of all rows with commas; several columns are compared by
        // concatenating them in the SQL. The caller's ORDER BY fixes the order.
        auto rs = ConnessioneDati->Execute(sql);
        QStringList v;
        for (; !rs.Eof(); rs.MoveNext()) v << rs.Fields(0).toString();
        return v.join(u',');
    }
    // The column may be an expression, and the receiving worker is the default. A NULL reads as an
    // empty string.
    QString Lavo(const char* colonna, qint32 id = Lavoratore)
    {
        return Valori(QStringLiteral("SELECT ") + QString::fromLatin1(colonna) +
                      QStringLiteral(" FROM Lavoratori_Tavro WHERE LavoId = ") + QString::number(id));
    }
    void AttesoMessaggioVuoto()
    {
        // Exactly one message is required, so one shown twice fails as well. A failed ASSERT
        // leaves only this helper.
        ASSERT_EQ(dialoghi.Mostrati().size(), 1u);
        EXPECT_EQ(dialoghi.Mostrati()[0].testo,
                  QStringLiteral("Duplicazione non possibile.\nNessun lavoratore presente con sorgenti di rumore / "
                                 "vibrazioni associate."));
        EXPECT_EQ(dialoghi.Mostrati()[0].titolo, QStringLiteral("Copia dati da lavoratore"));
    }

    // Empties itself if the dialog is destroyed elsewhere, so the deletes in Crea and TearDown are
    // harmless then.
    QPointer<frmDupRumoLav> f;
};

// Noise rows: 7 has sources 1 and 2; 8 has 1, 2 and 3; 10 (other company) has 4.
void RigheRumore(DupRumoLav* t)
{
    Q_UNUSED(t);
    // Six rows in a new table take keys 1 to 6, which the tests count on when they look at the
    // keys of copied rows.
    ConnessioneDati->Execute(QStringLiteral(
        "INSERT INTO Lavoratori_Rumori (SolaDittaCod, SolaLavoId, SolaSoruId, SolaTempo1, SolaTempo7) VALUES "
        "(3, 7, 1, 10, 0), (3, 7, 2, 20, 0), (3, 8, 1, 100, 5), (3, 8, 2, 200, 0), (3, 8, 3, 300, 0), "
        "(4, 10, 4, 60, 0)"));
}

TEST_F(DupRumoLav, RumoreApertaPerNomeCopiaLeRigheConNuoveChiaviEIRiepiloghi)
{
    RigheRumore(this);
    exposure::RegistraFinestre();
    const QString nome = QStringLiteral("frmDupRumoLav");
    QPointer<QWidget> w = RegistroFinestre::Crea(nome);
    ASSERT_TRUE(w);
    // Set by property name, since the registry returns a plain QWidget.
    w->setProperty("TipoDuplicazione", 2);
    w->setProperty("LavoId", qlonglong(Lavoratore));
    w->setProperty("DittaCod", 3);
    f = qobject_cast<frmDupRumoLav*>(w.data());
    ASSERT_TRUE(f);
    QString elenco, raso, mansione, ambiente;
    bool ok = false;
    // Must be queued before the window is shown, because showing it blocks until it closes. The
    // timer fires in its event loop, saves what is displayed and clicks OK.
    QTimer::singleShot(0, f, [&] {
        elenco = Elenco();
        raso = f->lblRaso->text();
        mansione = f->lblMans->text();
        ambiente = f->lblAmbi->text();
        ok = f->cmdOk->isEnabled();
        f->cmdOk->click();
    });
    RegistroFinestre::ModoMostra(nome)(w);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Copia dati da lavoratore"));
    // 9 has no noise rows, 10 is of another company and 7 is the receiver, which leaves 8.
    EXPECT_EQ(elenco, QStringLiteral("8"));
    // The first candidate's details are shown without any selection by the user.
    EXPECT_EQ(raso, QStringLiteral("Bianchi Anna"));
    EXPECT_EQ(mansione, QStringLiteral("Saldatrice"));
    EXPECT_EQ(ambiente, QStringLiteral("Officina"));
    EXPECT_TRUE(ok);
    EXPECT_EQ(f->result(), QDialog::Accepted);
    // Two of his own and three copied under new keys; the source keeps his.
    EXPECT_EQ(Valori("SELECT SolaSoruId || '/' || SolaTempo1 || '/' || SolaTempo7 FROM Lavoratori_Rumori "
                     "WHERE SolaLavoId = 7 ORDER BY SolaId"),
              QStringLiteral("1/10/0,2/20/0,1/100/5,2/200/0,3/300/0"));
    EXPECT_EQ(Conta(QStringLiteral("Lavoratori_Rumori WHERE SolaLavoId = 8")), 3);
    // Keys 1 to 6 are taken by the seed, so the first copied row, the one with 100 minutes, must
    // get 7.
    EXPECT_EQ(Valori("SELECT MIN(SolaId) FROM Lavoratori_Rumori WHERE SolaLavoId = 7 AND SolaTempo1 = 100"),
              QStringLiteral("7"));
    // The noise summary as stored for the source; nothing of the others.
    EXPECT_EQ(Lavo("LavoValRumore || '/' || LavoLexD1 || '/' || LavoLexD7 || '/' || LavoLpeakMax || '/' || LavoLexw "
                   "|| '/' || LavoDpiId"),
              QStringLiteral("C/86.5/80.25/137.6/85.1/2"));
    // Worker 8 has 3.1 and 25 here. The receiver keeps 0.0 and 3, which proves that a noise copy
    // leaves the vibration and workstation columns alone.
    EXPECT_EQ(Lavo("LavoA8MB || '/' || LavoTempoVdt"), QStringLiteral("0.0/3"));
    EXPECT_EQ(Lavo("LavoRaso"), QStringLiteral("Rossi Mario"));
    // No temporary object named Wk... may stay behind on the connection, or it could get in the
    // way of the next copy.
    EXPECT_EQ(Conta(QStringLiteral("sqlite_temp_master WHERE name LIKE 'Wk%'")), 0);
}

TEST_F(DupRumoLav, VibrazioniCopiaSoloIlSistemaInCorso)
{
    // 8 has a hand-arm and a whole-body link; 9 only whole body; 7 already
    // has his own whole-body link.
    Sql("INSERT INTO Lavoratori_Vibrazioni (LaviDittaCod, LaviLavoId, LaviSoviId, LaviRifAw, LaviTempo, LaviCostante) "
        "VALUES (3, 8, 1, 'M', 120, 1), (3, 8, 2, 'C', 200, 1), (3, 9, 2, 'C', 50, 1), (3, 7, 5, 'C', 30, 1)");
    Crea(3, QStringLiteral("M"));
    ASSERT_TRUE(f->Form_Activate());
    // Worker 9 has only a whole-body link and is no source for hand-arm.
    EXPECT_EQ(Elenco(), QStringLiteral("8"));
    f->cmdOk->click();
    // Source, system and time run together: his own link 5, C, 30 comes first by key, then the
    // copied 1, M, 120. The whole-body link of worker 8 is not copied.
    EXPECT_EQ(Valori("SELECT LaviSoviId || LaviRifAw || LaviTempo FROM Lavoratori_Vibrazioni WHERE LaviLavoId = 7 "
                     "ORDER BY LaviId"),
              QStringLiteral("5C30,1M120"));
    // The hand-arm results and the factors; the worker's whole-body A(8) stays.
    EXPECT_EQ(Lavo("LavoMinTotMB || '/' || LavoA8MB || '/' || LavoAbpMB || '/' || LavoA8CI || '/' || "
                   "LavoDesFattore2"),
              QStringLiteral("240/3.1/2.2/0.4/Freddo"));

    // Whole body: both 8 and 9 are offered (7 himself never).
    Crea(3, QStringLiteral("C"));
    ASSERT_TRUE(f->Form_Activate());
    EXPECT_EQ(Elenco(), QStringLiteral("8,9"));
}

TEST_F(DupRumoLav, PostazioniVdt)
{
    Sql("INSERT INTO Lavoratori_Postazioni_VDT (LapvDittaCod, LapvLavoId, LapvVdtId, LapvTempo) VALUES "
        "(3, 8, 1, 15), (3, 8, 2, 10), (3, 9, 1, 5)");
    Crea(4);
    ASSERT_TRUE(f->Form_Activate());
    EXPECT_EQ(Elenco(), QStringLiteral("8,9"));
    EXPECT_EQ(f->lblAmbi->text(), QStringLiteral("Officina"));
    // A row without an environment shows none.
    f->Grid->setCurrentIndex(f->Grid->model()->index(1, 0));
    EXPECT_EQ(f->lblRaso->text(), QStringLiteral("Verdi Luca"));
    EXPECT_EQ(f->lblAmbi->text(), QString());
    // OK takes the worker on the current row, so the selection has to go back to 8 before the
    // click.
    f->Grid->setCurrentIndex(f->Grid->model()->index(0, 0));
    f->cmdOk->click();
    EXPECT_EQ(Valori("SELECT LapvVdtId || '/' || LapvTempo FROM Lavoratori_Postazioni_VDT WHERE LapvLavoId = 7 "
                     "ORDER BY LapvId"),
              QStringLiteral("1/15,2/10"));
    // The receiver's own 3 is replaced by the 25 stored for worker 8, along with the risk.
    EXPECT_EQ(Lavo("LavoTempoVdt || '/' || LavoRischioVdt"), QStringLiteral("25/Esposto"));
}

TEST_F(DupRumoLav, MovimentazioneManualeDelModulo)
{
    // 8 has all three evaluations; 9 (no environment) lifting only; 7 a
    // lifting evaluation of his own.
    Sql("INSERT INTO Lavoratori_MMC (LammLavoId, LammDittaCod, LammAltezza, LammAreaNiosh, LammSessoManiS, "
        "LammFiApplicataT, LammAreaSnook, LammOcraRecupero, LammAreaOcra) VALUES "
        "(8, 3, 120, 'Area Rossa', 2, 12.5, 'Area Gialla ', 3, 'Area Verde')");
    // Lifting only: the areas for pushing and for the check list stay unset, which keeps this
    // worker off the lists of modules 19 and 20.
    Sql("INSERT INTO Lavoratori_MMC (LammLavoId, LammDittaCod, LammAltezza, LammAreaNiosh) VALUES (9, 3, 90, 'Area Verde')");
    // Values that differ from those of worker 8 in each of the three parts, so a copy that goes
    // too far is visible.
    Sql("INSERT INTO Lavoratori_MMC (LammLavoId, LammDittaCod, LammAltezza, LammAreaNiosh, LammSessoManiS, "
        "LammOcraRecupero, LammAreaOcra) VALUES (7, 3, 75, 'Area Verde', 1, 1, '')");
    // Ends where the worker's code has to be added. IFNULL guards the check list columns, as one
    // NULL would turn the whole concatenation into NULL.
    const QString riga = QStringLiteral(
        "SELECT LammAltezza || '/' || LammAreaNiosh || '/' || LammSessoManiS || '/' || LammFiApplicataT || '/' || "
        "LammAreaSnook || '/' || IFNULL(LammOcraRecupero, '') || '/' || IFNULL(LammAreaOcra, '') FROM Lavoratori_MMC "
        "WHERE LammLavoId = ");

    // Module 19 into an existing row: only pushing, pulling and carrying.
    ModuloCorrente = 19;
    Crea(5);
    ASSERT_TRUE(f->Form_Activate());
    EXPECT_EQ(Elenco(), QStringLiteral("8"));
    f->cmdOk->click();
    // Height and lifting area stay 75 and Area Verde; 2, 12.5 and the area with its trailing blank
    // come from worker 8; the recovery value 1 and the empty last area are again his own.
    EXPECT_EQ(Valori(riga + u'7').toStdString(), "75/Area Verde/2/12.5/Area Gialla /1/");

    // Module 6: 9 has no environment, so 7 and 8; a worker without a row
    // gets the source's whole row.
    ModuloCorrente = 6;
    // A receiver with no evaluation row, so the copy has to create one instead of updating it.
    Sql("INSERT INTO Lavoratori_Tavro (LavoId, LavoDittaCod, LavoAmbiId, LavoRaso) VALUES (11, 3, 1, 'Gialli Eva')");
    Crea(5, QString(), 11);
    ASSERT_TRUE(f->Form_Activate());
    // Worker 7 is offered this time because the receiver is 11.
    EXPECT_EQ(Elenco(), QStringLiteral("7,8"));
    f->Grid->setCurrentIndex(f->Grid->model()->index(1, 0));
    EXPECT_EQ(f->lblRaso->text(), QStringLiteral("Bianchi Anna"));
    f->cmdOk->click();
    // Comparing the two rows as strings covers all three parts at once.
    EXPECT_EQ(Valori(riga + QStringLiteral("11")).toStdString(), Valori(riga + u'8').toStdString());
    // The source row must still be his: the copy gets the new worker's code, the original does not
    // change hands.
    EXPECT_EQ(Conta(QStringLiteral("Lavoratori_MMC WHERE LammLavoId = 8")), 1);

    // Module 20: nobody else has a check list but 8 and 11.
    ModuloCorrente = 20;
    // The copy above gave worker 11 a check list area too. Emptying it takes him off the list and
    // leaves 8.
    Sql("UPDATE Lavoratori_MMC SET LammAreaOcra = '' WHERE LammLavoId = 11");
    Crea(5);
    ASSERT_TRUE(f->Form_Activate());
    EXPECT_EQ(Elenco(), QStringLiteral("8"));
}

TEST_F(DupRumoLav, NessunaFonteOLavoratoreMancanteChiudono)
{
    // The answer has to be waiting before Form_Activate, which shows the message itself.
    dialoghi.Rispondi(ui::vbOK);
    // This test adds no link rows, so there is no one to copy from.
    Crea(2);
    EXPECT_FALSE(f->Form_Activate());
    AttesoMessaggioVuoto();
    EXPECT_FALSE(f->cmdOk->isEnabled());

    dialoghi.Azzera();
    dialoghi.Rispondi(ui::vbOK);
    // No worker 99 exists, and that is reported with its own text instead of the one for an empty
    // list.
    Crea(2, QString(), 99);
    EXPECT_FALSE(f->Form_Activate());
    ASSERT_EQ(dialoghi.Mostrati().size(), 1u);
    EXPECT_EQ(dialoghi.Mostrati()[0].testo, QStringLiteral("Lavoratore inesistente"));

    // Shown without the registry's step, the window still closes by itself. The timer only
    // keeps a broken window from hanging the test: it must not race a loaded machine.
    dialoghi.Azzera();
    dialoghi.Rispondi(ui::vbOK);
    Crea(4);
    QSignalSpy chiusa(f.data(), &QDialog::finished);
    // The result 5 differs from Rejected, so if the timer ever had to close the window the check
    // below would fail. With f as context, the timer is dropped when the dialog is destroyed.
    QTimer::singleShot(60000, f, [&] { static_cast<QDialog*>(f.data())->done(5); });
    f->exec();
    EXPECT_EQ(f->result(), QDialog::Rejected);
    AttesoMessaggioVuoto();
}

TEST_F(DupRumoLav, UnErroreNellaCopiaLasciaTuttoComEraELaFinestraAperta)
{
    RigheRumore(this);
    // The keys are part of the comparison, so rows deleted and written again would be noticed even
    // with the same sources.
    const QString righe = QStringLiteral("SELECT SolaId || '/' || SolaSoruId FROM Lavoratori_Rumori WHERE "
                                         "SolaLavoId = 7 ORDER BY SolaId");
    const QString prima = Valori(righe);
    Crea(2);
    ASSERT_TRUE(f->Form_Activate());
    QSignalSpy chiusa(f.data(), &QDialog::finished);
    // Twice: the window stays open for another try.
    for (int prova = 1; prova <= 2; ++prova) {
        SCOPED_TRACE(prova);
        // The hook throws during the copy steps, which puts the failure in the middle of the work
        // and not before it.
        tavro::test::OsservaPassiCopia(ModClassi::Connessione(), [](const QString&) {
            throw platform::Errore(-2147467259, QStringLiteral("Disco pieno"));
        });
        // Messages pile up over the rounds; without this the second round would count two.
        dialoghi.Azzera();
        dialoghi.Rispondi(ui::vbOK);
        f->cmdOk->click();
        ASSERT_EQ(dialoghi.Mostrati().size(), 1u);
        EXPECT_EQ(dialoghi.Mostrati()[0].testo, QStringLiteral("Errore in fase di copia valori!"));
        EXPECT_EQ(dialoghi.Mostrati()[0].titolo, QStringLiteral("Duplicazione valori da lavoratore"));
        EXPECT_EQ(dialoghi.Mostrati()[0].flags, ui::vbOKOnly | ui::vbCritical);
        EXPECT_EQ(Valori(righe), prima);
        // The summary must not arrive without its rows.
        EXPECT_EQ(Lavo("LavoValRumore"), QString());
        EXPECT_EQ(chiusa.size(), 0);
    }
    // A refused worker update (shown by the record) undoes the copied rows
    // and closes the window.
    tavro::test::OsservaPassiCopia(ModClassi::Connessione(), nullptr);
    // The rows are copied before the worker record is updated, so refusing the update shows
    // whether the copy is undone with it.
    Rifiuta(QStringLiteral("Lavoratori_Tavro"), QStringLiteral("UPDATE"));
    dialoghi.Azzera();
    dialoghi.Rispondi(ui::vbOK);
    f->cmdOk->click();
    ASSERT_EQ(dialoghi.Mostrati().size(), 1u);
    EXPECT_TRUE(dialoghi.Mostrati()[0].testo.contains(QStringLiteral("scrittura rifiutata")));
    EXPECT_EQ(Valori(righe), prima);
    // The spy has been listening since before the first attempt, so one closing in all means that
    // neither failed copy closed the window.
    EXPECT_EQ(chiusa.size(), 1);
}

TEST_F(DupRumoLav, UnErroreNellaCopiaDellaRigaIntera)
{
    ModuloCorrente = 6;
    // Worker 7 has no row of his own yet, which leads to the copy of the whole row.
    Sql("INSERT INTO Lavoratori_MMC (LammLavoId, LammDittaCod, LammAltezza, LammAreaNiosh) VALUES (8, 3, 120, 'Area Rossa')");
    Crea(5);
    ASSERT_TRUE(f->Form_Activate());
    tavro::test::OsservaPassiCopia(ModClassi::Connessione(), [](const QString&) {
        throw platform::Errore(-2147467259, QStringLiteral("Disco pieno"));
    });
    dialoghi.Rispondi(ui::vbOK);
    f->cmdOk->click();
    ASSERT_EQ(dialoghi.Mostrati().size(), 1u);
    // No partly filled row may remain, or the next attempt would take the path for an existing
    // row.
    EXPECT_EQ(Conta(QStringLiteral("Lavoratori_MMC WHERE LammLavoId = 7")), 0);
    // Another try goes through.
    tavro::test::OsservaPassiCopia(ModClassi::Connessione(), nullptr);
    // The same dialog is used again, to show that a failed copy leaves it and the connection fit
    // for work.
    f->cmdOk->click();
    EXPECT_EQ(Valori("SELECT LammAltezza || LammAreaNiosh FROM Lavoratori_MMC WHERE LammLavoId = 7"),
              QStringLiteral("120Area Rossa"));

    // Into the row he now has: a refused update (shown by the record) keeps
    // it as it was and closes the window.
    Sql("UPDATE Lavoratori_MMC SET LammAltezza = 130 WHERE LammLavoId = 8");
    // Installed after the change to 130 above, which the refusal would otherwise block as well.
    Rifiuta(QStringLiteral("Lavoratori_MMC"), QStringLiteral("UPDATE"));
    // A new dialog, because the receiver now has a row and the copy has to update it.
    Crea(5);
    ASSERT_TRUE(f->Form_Activate());
    QSignalSpy chiusa(f.data(), &QDialog::finished);
    dialoghi.Azzera();
    dialoghi.Rispondi(ui::vbOK);
    f->cmdOk->click();
    ASSERT_EQ(dialoghi.Mostrati().size(), 1u);
    EXPECT_TRUE(dialoghi.Mostrati()[0].testo.contains(QStringLiteral("scrittura rifiutata")));
    // Worker 8 now has 130, so 120 proves that nothing of the refused update was kept.
    EXPECT_EQ(Valori("SELECT LammAltezza FROM Lavoratori_MMC WHERE LammLavoId = 7"), QStringLiteral("120"));
    EXPECT_EQ(chiusa.size(), 1);
}

} // namespace
