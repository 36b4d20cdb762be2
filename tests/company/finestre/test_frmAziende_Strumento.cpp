// The company window's measuring instrument: the error kept as a number and
// stored only with the results computed from it, the company's measurement
// data left alone by a load, the choice, Registra, Annulla and Elimina.
#include "core/RegistroFinestre.h"
#include "tests/company/finestre/finestre_finte.h"
#include "tests/company/finestre/frmaziende_fixture.h"
#include "tests/support/clic.h"
#include "tests/support/servizi_finti.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

using namespace tavro::test;
namespace ui = platform::ui;

namespace {

// Opens the company window on a test database and checks that three things stay in step: the
// instrument error shown, the error stored in Aziende, and the results computed from it. A test
// inserts instruments first, then the company that refers to them, then calls Carica, because the
// load itself compares the errors and may recompute. Choices made afterwards go through a replaced
// lookup service or a fake archive window, and the outcome is read back from both the widgets and
// the tables. Answers to message boxes are queued before the action that asks.
class StrumentoAzienda : public FinestraAziende {
protected:
    // Takes back the registration that the archive test makes. Its callback refers to that test's
    // local variables, so it must not outlive the test. This runs after each test here, whether or
    // not it registered anything.
    void TearDown() override
    {
        RegistroFinestre::Rimuovi(QStringLiteral("frmStrumentiMisura"));
        FinestraAziende::TearDown();
    }
    // Gives the first column of the first row. No row gives an invalid QVariant, which reads as 0
    // or as empty text once converted.
    QVariant Valore(const QString& sql)
    {
        auto rs = ConnessioneDati->Execute(sql);
        return rs.Eof() ? QVariant() : rs.Fields(0);
    }
    // The two brands are built from the id, so a label tells both which instrument is shown and
    // which brand column was read: instrument 3 shows "Vibro 3" in the vibration module, where the
    // noise module would show "Fono 3".
    void Strumento(int id, const char* tipo, double errore, const char* persona = "", const char* luogo = "")
    {
        Sql(QStringLiteral("INSERT INTO Strumenti (StruId, StruTipo, StruErrore, StruFonoMarca, StruVibroMarca, "
                           "StruPersQualif, StruLuogoMisure) VALUES (%1, '%2', %3, 'Fono %1', 'Vibro %1', '%4', '%5')")
                .arg(id)
                .arg(QLatin1String(tipo))
                .arg(errore)
                .arg(QLatin1String(persona), QLatin1String(luogo)));
    }
    // Company 5 with a noise source measured 85, 87, 89 (statistics with an
    // error of 0.7) and the workers given linked to it.
    void AziendaConSorgente(int strumento, double errore, std::initializer_list<int> lavoratori)
    {
        // The one instrument id goes into both the noise and the vibration columns, so a test can
        // see that changing one leaves the other alone. The two qualified persons differ for the
        // same reason, and the place of measurement is left empty to show that a load does not
        // fill it.
        Sql(QStringLiteral("INSERT INTO Aziende (DittaCod, DittaRaso, DittaStruIdRu, DittaErrStruRu, DittaStruIdVi, "
                           "DittaPersQualifRu, DittaLuogoMisureRu, DittaPersQualifVi) "
                           "VALUES (5, 'Rossi', %1, %2, %1, 'Ing. Verdi', '', 'Geom. Neri')")
                .arg(strumento)
                .arg(errore));
        // The stored 1.4 agrees with an error of 0.7: sqrt(0.7² + 1.2415²) is about 1.425, kept to
        // one decimal. SoruEA1 is the part that does not depend on the instrument, so later
        // expectations follow from it and the new error alone.
        Sql(QStringLiteral("INSERT INTO SorgentiRumore (SoruId, SoruDittaCod, SoruDes, SoruMis1, SoruMis2, SoruMis3, "
                           "SoruLeq, SoruELeq, SoruEA1) VALUES (1, 5, 'Pressa', 85, 87, 89, 87.5, 1.4, 1.2415)"));
        for (int l : lavoratori) {
            // The -1 is a marker: a recomputation overwrites it, so a worker still at -1 was not
            // touched.
            Sql(QStringLiteral("INSERT INTO Lavoratori_Tavro (LavoId, LavoDittaCod, LavoRaso, LavoValRumore, LavoLexD1, "
                               "LavoELexD1) VALUES (%1, 5, 'L%1', 'G', -1, -1)")
                    .arg(l));
            // Links the worker to source 1, the one inserted above, which gives the recomputation
            // an exposure to work on.
            Sql(QStringLiteral("INSERT INTO Lavoratori_Rumori (SolaDittaCod, SolaLavoId, SolaSoruId, SolaTempo1) "
                               "VALUES (5, %1, 1, 480)")
                    .arg(l));
        }
    }
    // Opens the window afresh and loads company 5. The module decides which set of columns is in
    // play: 4 works on the noise columns, 5 on the vibration ones.
    void Carica(int modulo)
    {
        // The former window goes first, so that a second load in the same test starts from what
        // the database holds and not from widget state. On the first call there is nothing to
        // delete.
        delete f.data();
        Apri(modulo);
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(Codice(QStringLiteral("5")));
    }
    QPushButton* Bottone(const char* nome) { return f->findChild<QPushButton*>(QString::fromLatin1(nome)); }
    // The index in brackets is part of the object name. The tests read "lblMarca(0)" in module 4
    // and "lblMarca(3)" in module 5.
    QLabel* Etichetta(const char* nome) { return f->findChild<QLabel*>(QString::fromLatin1(nome)); }
    // The lookup answers with `chiave` and records the extra key it was given.
    void Scegli(const QString& chiave)
    {
        // The replacement always answers with a key, so a choice made through it is never
        // cancelled. It captures the fixture, and stays in place until another one is set.
        tavro::test::Servizi().LookUp = [this, chiave](const QString& tabella, const QString& multiKey) {
            EXPECT_EQ(tabella, QStringLiteral("Strumenti"));
            chiaveExtra = multiKey;
            return std::optional<QString>(chiave);
        };
        // The handler is called directly, so by the time Scegli returns the lookup has answered
        // and chiaveExtra is filled.
        f->Strumento->cmdCallStrumento_Click();
    }
    // What the window passed to narrow the lookup; in the noise module it is the instrument type,
    // "R".
    QString chiaveExtra;
};

// The company was computed with 0.7 and its instrument now says 1.04, shown as 1,0. The difference
// is found during the load, which stores the new error together with the recomputed source and
// worker.
TEST_F(StrumentoAzienda, CaricamentoConErroreCambiatoRicalcolaEMemorizzaSoloLErrore)
{
    // The archive's error has two decimals: it counts as the one shown.
    Strumento(1, "R", 1.04, "Tecnico dello strumento", "Laboratorio");
    AziendaConSorgente(1, 0.7, {1});
    Carica(4);
    EXPECT_EQ(f->Strumento->lblErrStru->text(), QStringLiteral("1,0"));
    EXPECT_DOUBLE_EQ(f->ErroreStrumento(), 1.0);
    EXPECT_DOUBLE_EQ(Valore(QStringLiteral("SELECT DittaErrStruRu FROM Aziende")).toDouble(), 1.0);
    // sqrt(1.0² + 1.2415²)
    EXPECT_DOUBLE_EQ(Valore(QStringLiteral("SELECT SoruELeq FROM SorgentiRumore")).toDouble(), 1.6);
    // It is enough that the marker is gone; the exact worker value is not checked here.
    EXPECT_NE(Valore(QStringLiteral("SELECT LavoELexD1 FROM Lavoratori_Tavro")).toDouble(), -1);
    // The company's own measurement data stay as stored, on screen and in
    // the database, whatever the instrument proposes.
    EXPECT_EQ(f->Strumento->txtPersQualif->text(), QStringLiteral("Ing. Verdi"));
    EXPECT_TRUE(f->Strumento->txtLuogoMisure->text().isEmpty());
    EXPECT_EQ(Valore(QStringLiteral("SELECT DittaPersQualifRu FROM Aziende")).toString(), QStringLiteral("Ing. Verdi"));
    EXPECT_TRUE(Valore(QStringLiteral("SELECT DittaLuogoMisureRu FROM Aziende")).toString().isEmpty());
    // What the load stored by itself does not count as an edit the user still has to save.
    EXPECT_FALSE(f->AziendaVariata);

    // Loaded again: the same error, nothing recomputed.
    Sql(QStringLiteral("UPDATE Lavoratori_Tavro SET LavoELexD1 = -5"));
    // The comparison must use the rounded error: 1.0 against the stored 1.0 is no change, while
    // the raw 1.04 would differ at each load and overwrite the -5.
    Carica(4);
    EXPECT_DOUBLE_EQ(Valore(QStringLiteral("SELECT LavoELexD1 FROM Lavoratori_Tavro")).toDouble(), -5);
    EXPECT_TRUE(dialoghi.Mostrati().empty());
}

// The source and worker 1 can be updated, but the trigger aborts the update of worker 2. The old
// values must then be back everywhere, so error, sources and workers have to be written as one
// unit.
TEST_F(StrumentoAzienda, RicalcoloFallitoLasciaErroreERisultatiComeErano)
{
    // The second worker cannot be updated.
    ApriDatabase(QStringLiteral("guasti.sql"),
                 "CREATE TRIGGER Bloccato BEFORE UPDATE ON Lavoratori_Tavro WHEN OLD.LavoId = 2 "
                 "BEGIN SELECT RAISE(ABORT, 'guasto'); END;\n");
    Strumento(1, "R", 1.0);
    AziendaConSorgente(1, 0.7, {1, 2});
    // Queued before the load, because the failure is reported while the company is being loaded.
    dialoghi.Rispondi(ui::vbOK);
    Carica(4);
    EXPECT_EQ(dialoghi.Mostrati().size(), 1u);
    EXPECT_DOUBLE_EQ(Valore(QStringLiteral("SELECT DittaErrStruRu FROM Aziende")).toDouble(), 0.7);
    EXPECT_DOUBLE_EQ(Valore(QStringLiteral("SELECT SoruELeq FROM SorgentiRumore")).toDouble(), 1.4);
    // Worker 1 is the telling one: nothing blocks its own update, so its -1 shows that the work
    // already done was undone.
    EXPECT_EQ(Conta(QStringLiteral("Lavoratori_Tavro WHERE LavoELexD1 = -1")), 2);
    // The window goes on with the error its results were computed with.
    EXPECT_EQ(f->Strumento->lblErrStru->text(), QStringLiteral("0,7"));
    EXPECT_DOUBLE_EQ(f->ErroreStrumento(), 0.7);

    // Once the failure is gone, the next load does it.
    Sql(QStringLiteral("DROP TRIGGER Bloccato"));
    // Nothing has to remember the failure: the stored error is still 0.7 against the instrument's
    // 1.0, so the ordinary comparison starts the recomputation again.
    Carica(4);
    EXPECT_DOUBLE_EQ(Valore(QStringLiteral("SELECT DittaErrStruRu FROM Aziende")).toDouble(), 1.0);
    EXPECT_EQ(Conta(QStringLiteral("Lavoratori_Tavro WHERE LavoELexD1 = -1")), 0);
}

// The instrument's 2.0 differs from the stored 0.7, which in the noise module would start a
// recomputation. The stored error and the results belong to noise, so in module 5 the value is
// only displayed.
TEST_F(StrumentoAzienda, ErroreDelVibrometroNonRicalcolaNienteENonSiMemorizza)
{
    Strumento(3, "V", 2.0);
    AziendaConSorgente(3, 0.7, {1});
    Carica(5);
    EXPECT_EQ(f->Strumento->lblErrStru->text(), QStringLiteral("2,0"));
    EXPECT_EQ(Etichetta("lblMarca(3)")->text(), QStringLiteral("Vibro 3"));
    EXPECT_EQ(f->Strumento->txtPersQualif->text(), QStringLiteral("Geom. Neri"));
    EXPECT_DOUBLE_EQ(Valore(QStringLiteral("SELECT DittaErrStruRu FROM Aziende")).toDouble(), 0.7);
    EXPECT_DOUBLE_EQ(Valore(QStringLiteral("SELECT SoruELeq FROM SorgentiRumore")).toDouble(), 1.4);
    EXPECT_EQ(Conta(QStringLiteral("Lavoratori_Tavro WHERE LavoELexD1 = -1")), 1);
}

// Both instruments have an error of 0.7, so changing between them recomputes nothing and the test
// sees only the choice itself and the state of the buttons and tabs.
TEST_F(StrumentoAzienda, SceltaRegistraAnnullaEdElimina)
{
    Strumento(1, "R", 0.7);
    Strumento(2, "R", 0.7, "Rossi", "Officina");
    AziendaConSorgente(1, 0.7, {});
    // One field empty and one filled: instrument 2 proposes "Rossi" and "Officina", and only the
    // first may be taken over.
    Sql(QStringLiteral("UPDATE Aziende SET DittaPersQualifRu = '', DittaLuogoMisureRu = 'Sede'"));
    Carica(4);
    Scheda(2);
    EXPECT_TRUE(f->Strumento->fraStru->isEnabled());
    EXPECT_EQ(Etichetta("lblMarca(0)")->text(), QStringLiteral("Fono 1"));

    // The instrument already associated: no change.
    Scegli(QStringLiteral("1"));
    // The lookup is narrowed to the type that belongs to the module.
    EXPECT_EQ(chiaveExtra, QStringLiteral("R"));
    EXPECT_FALSE(f->AziendaVariata);
    EXPECT_TRUE(f->SchedaSelezionabile(3));

    // Another one: the company changed, the other tabs locked; its defaults
    // fill only the empty fields.
    Scegli(QStringLiteral("2"));
    EXPECT_TRUE(f->AziendaVariata);
    EXPECT_FALSE(f->SchedaSelezionabile(3));
    EXPECT_TRUE(f->cmdAnnullaStrumento->isEnabled());
    EXPECT_EQ(Etichetta("lblMarca(0)")->text(), QStringLiteral("Fono 2"));
    EXPECT_EQ(f->Strumento->txtPersQualif->text(), QStringLiteral("Rossi"));
    // "Sede" was already there, so the instrument's "Officina" is not used.
    EXPECT_EQ(f->Strumento->txtLuogoMisure->text(), QStringLiteral("Sede"));

    // Annulla gives back the stored instrument and data.
    dialoghi.Rispondi(ui::vbYes);
    f->cmdAnnullaStrumento->click();
    EXPECT_EQ(dialoghi.Mostrati().back().testo, QStringLiteral("Intendi annullare le modifiche apportate?"));
    EXPECT_EQ(f->Strumento->txtStruId->text(), QStringLiteral("1"));
    EXPECT_EQ(Etichetta("lblMarca(0)")->text(), QStringLiteral("Fono 1"));
    EXPECT_TRUE(f->Strumento->txtPersQualif->text().isEmpty());
    EXPECT_FALSE(f->AziendaVariata);
    EXPECT_TRUE(f->SchedaSelezionabile(3));
    EXPECT_FALSE(f->cmdAnnullaStrumento->isEnabled());

    // Registra stores the choice with the data.
    Scegli(QStringLiteral("2"));
    // Saving also takes the person proposed by the instrument, since it was filled into the field
    // like typed text.
    f->cmdSalvaStrumento->click();
    EXPECT_EQ(Valore(QStringLiteral("SELECT DittaStruIdRu FROM Aziende")).toInt(), 2);
    EXPECT_EQ(Valore(QStringLiteral("SELECT DittaPersQualifRu FROM Aziende")).toString(), QStringLiteral("Rossi"));
    EXPECT_FALSE(f->AziendaVariata);
    EXPECT_TRUE(f->SchedaSelezionabile(3));

    // Elimina: No keeps it; Yes stores key 0 at once and switches the tab off.
    dialoghi.Rispondi(ui::vbNo);
    f->cmdEliminaStrumento->click();
    EXPECT_EQ(dialoghi.Mostrati().back().testo, QStringLiteral("Elimino lo strumento di misura associato all'azienda?"));
    EXPECT_EQ(Valore(QStringLiteral("SELECT DittaStruIdRu FROM Aziende")).toInt(), 2);
    dialoghi.Rispondi(ui::vbYes);
    f->cmdEliminaStrumento->click();
    // No association is stored as key 0, and without a press of Registra.
    EXPECT_EQ(Valore(QStringLiteral("SELECT DittaStruIdRu FROM Aziende")).toInt(), 0);
    EXPECT_TRUE(Etichetta("lblMarca(0)")->text().isEmpty());
    // The casts give the list a single element type, as the frame and the buttons are of different
    // classes.
    for (QWidget* w : {static_cast<QWidget*>(f->Strumento->fraStru), static_cast<QWidget*>(f->cmdSalvaStrumento),
                       static_cast<QWidget*>(f->cmdEliminaStrumento), static_cast<QWidget*>(f->cmdAnnullaStrumento)})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
}

// The window has a second way to remove the instrument, the general detail Delete. It asks with
// its own text but must leave the same state as cmdEliminaStrumento.
TEST_F(StrumentoAzienda, EliminaDelDettaglioTogliePureLoStrumento)
{
    Strumento(1, "R", 0.7);
    AziendaConSorgente(1, 0.7, {});
    Carica(4);
    Scheda(2);
    // The detail commands are on the tab: only Delete, for the instrument.
    ASSERT_TRUE(f->cmdEliminaDett->isVisibleTo(f));
    EXPECT_TRUE(f->cmdEliminaDett->isEnabled());
    EXPECT_FALSE(f->cmdNuovoDett->isEnabled());
    EXPECT_FALSE(f->cmdSalvaDett->isEnabled());
    dialoghi.Rispondi(ui::vbNo);
    ASSERT_TRUE(ClicAlPosto(f->cmdEliminaDett));
    ASSERT_EQ(dialoghi.Mostrati().size(), 1u);
    const BoxMostrato& box = dialoghi.Mostrati().back();
    EXPECT_EQ(box.testo, QStringLiteral("Elimino lo strumento di misura dall'azienda?"));
    // The second button is the default, so pressing Enter by habit answers No.
    EXPECT_EQ(box.flags, ui::vbYesNo | ui::vbDefaultButton2 | ui::vbQuestion);
    EXPECT_EQ(box.titolo, f->windowTitle());
    EXPECT_EQ(Valore(QStringLiteral("SELECT DittaStruIdRu FROM Aziende")).toInt(), 1);
    dialoghi.Rispondi(ui::vbYes);
    ASSERT_TRUE(ClicAlPosto(f->cmdEliminaDett));
    EXPECT_EQ(Valore(QStringLiteral("SELECT DittaStruIdRu FROM Aziende")).toInt(), 0);
    // Both columns started at 1; only the one of the module in use is cleared.
    EXPECT_EQ(Valore(QStringLiteral("SELECT DittaStruIdVi FROM Aziende")).toInt(), 1);
    EXPECT_TRUE(Etichetta("lblMarca(0)")->text().isEmpty());
    EXPECT_FALSE(f->cmdEliminaDett->isEnabled());
    EXPECT_FALSE(f->cmdEliminaStrumento->isEnabled());
    // The removal is already stored, so no tab stays locked as it would with a pending change.
    EXPECT_EQ(Selezionabili(), Visibili());

    // Back on a list tab, the detail commands are those of its browse state.
    Scheda(3);
    EXPECT_TRUE(f->cmdNuovoDett->isEnabled());
    EXPECT_FALSE(f->cmdSalvaDett->isEnabled());
    EXPECT_FALSE(f->cmdEliminaDett->isEnabled());
}

// Choosing an instrument with another error has two effects at different times: error and results
// are stored at once, the instrument id only by Registra. Annulla therefore has to recompute as
// well as restore the id.
TEST_F(StrumentoAzienda, SceltaConAltroErroreRicalcolaSubitoEAnnullaTornaIndietro)
{
    Strumento(1, "R", 0.7);
    Strumento(2, "R", 1.5);
    AziendaConSorgente(1, 0.7, {1});
    Carica(4);
    Scheda(2);
    Scegli(QStringLiteral("2"));
    // The results follow the error shown at once; the choice itself waits
    // for Registra.
    EXPECT_DOUBLE_EQ(f->ErroreStrumento(), 1.5);
    EXPECT_DOUBLE_EQ(Valore(QStringLiteral("SELECT DittaErrStruRu FROM Aziende")).toDouble(), 1.5);
    EXPECT_EQ(Valore(QStringLiteral("SELECT DittaStruIdRu FROM Aziende")).toInt(), 1);
    // sqrt(1.5² + 1.2415²) is about 1.947, so 1.9.
    EXPECT_DOUBLE_EQ(Valore(QStringLiteral("SELECT SoruELeq FROM SorgentiRumore")).toDouble(), 1.9);
    // Kept for the comparison after Annulla: the worker's value must come down again with the
    // smaller error.
    const double conNuovo = Valore(QStringLiteral("SELECT LavoELexD1 FROM Lavoratori_Tavro")).toDouble();
    EXPECT_NE(conNuovo, -1);
    // Annulla: the stored instrument, and the results with its error again.
    dialoghi.Rispondi(ui::vbYes);
    f->cmdAnnullaStrumento->click();
    EXPECT_DOUBLE_EQ(f->ErroreStrumento(), 0.7);
    EXPECT_DOUBLE_EQ(Valore(QStringLiteral("SELECT DittaErrStruRu FROM Aziende")).toDouble(), 0.7);
    EXPECT_DOUBLE_EQ(Valore(QStringLiteral("SELECT SoruELeq FROM SorgentiRumore")).toDouble(), 1.4);
    EXPECT_LT(Valore(QStringLiteral("SELECT LavoELexD1 FROM Lavoratori_Tavro")).toDouble(), conNuovo);
}

// Here the instrument comes from the archive window opened as a picker, which talks to the company
// window through properties: call mode and type go in, StrumentoId comes out.
TEST_F(StrumentoAzienda, ArchivioDegliStrumentiComeSelettore)
{
    Strumento(1, "V", 0);
    Strumento(2, "V", 0);
    AziendaConSorgente(1, 0.7, {});
    // The callback below holds this by reference, so setting it to 0 later changes what the next
    // opening returns.
    long importato = 2;
    QString chiamata;
    RegistroFinestre::Registra(
        QStringLiteral("frmStrumentiMisura"), [] { return new FinestraFinta; },
        [&](QWidget* w) {
            chiamata = w->property("TipoChiamata").toString() + w->property("TipoStrumento").toString();
            // With 0 the property is left unset, as when the archive is closed without importing.
            // The cast is needed because QVariant has no constructor of its own for long.
            if (importato) w->setProperty("StrumentoId", qlonglong(importato));
        });
    Carica(5);
    Scheda(2);
    Bottone("cmdTabellaStrumento")->click();
    // Mode "G" followed by type "V": the module has restricted the archive to its own kind of
    // instrument.
    EXPECT_EQ(chiamata, QStringLiteral("GV"));
    EXPECT_EQ(f->Strumento->txtStruId->text(), QStringLiteral("2"));
    EXPECT_TRUE(f->AziendaVariata);
    f->cmdSalvaStrumento->click();
    EXPECT_EQ(Valore(QStringLiteral("SELECT DittaStruIdVi FROM Aziende")).toInt(), 2);
    // Closed without importing: the association stays.
    importato = 0;
    // The company was saved just before, so an unchanged AziendaVariata shows that a return
    // without an import is not taken as an edit.
    Bottone("cmdTabellaStrumento")->click();
    EXPECT_EQ(f->Strumento->txtStruId->text(), QStringLiteral("2"));
    EXPECT_FALSE(f->AziendaVariata);
}

} // namespace
