/*
 * Puts every test on the same starting point and lets it drive windows that block their caller.
 * SetUp builds the database from the script in Schema() and then resets the module number and the
 * pick-list state, which are shared by the whole program and outlive a test. A test may add rows
 * through Esegui before it opens a window. For a modal window it first hands its steps to AlModale
 * and then makes the blocking call, and a timer runs the steps from inside that window's event
 * loop.
 */
#pragma once
// Fixture of the lookup, pick-list and help tests: a fresh database with
// just the columns the lookup lists, pick-lists and code lookups read of the
// tables of later subsystems, a few rows in each, opened as the program-wide
// connection; and a way to act on the modal window that opens next.
#include "core/Globali.h"
#include "forms/ModSicurCantHelp.h"
#include "tests/forms/test_framework.h"
#include "tests/support/servizi_finti.h"

#include <QApplication>
#include <QTimer>
#include <functional>

namespace tavro::test {

// Tests derive from this class and rely on the exact rows of its script, so a row added or changed
// there can alter the counts, orders and keys they expect.
class LookUpTest : public DatabaseProvaTest {
protected:
    void SetUp() override
    {
        // Calls TestBase directly, so no SetUp of DatabaseProvaTest runs; the next line opens the
        // database with this fixture's own script.
        TestBase::SetUp();
        // A fatal failure inside ApriDatabase would leave only that function. The macro makes it
        // leave SetUp as well, and the test body is then not run on a missing database.
        ASSERT_NO_FATAL_FAILURE(ApriDatabase(QStringLiteral("elenchi.sql"), Schema()));
        ModuloCorrente = 0;
        // Other tests replace these services with their own doubles.
        ModSicurCant::InstallaServizi();
        // A choice left by an earlier test could otherwise be taken for the result of this one.
        ModSicurCant::SwScelta = 0;
        ModSicurCant::RigaScelta.clear();
        ModSicurCant::TipoHelp = 0;
        // A pointer kept from an earlier test could refer to a window that no longer exists.
        ModSicurCant::FormLookUp = nullptr;
    }

    void TearDown() override
    {
        // Tests set other modules, such as 2, 4 or 10, and the value would stay for the tests of
        // other fixtures.
        ModuloCorrente = 0;
        DatabaseProvaTest::TearDown();
    }

    // Runs `azione` on the modal window once it is shown (from inside its
    // event loop), so that a test never waits for a click.
    static void AlModale(std::function<void(QWidget*)> azione)
    {
        // The timer has no parent and outlives this call, so it deletes itself once it has acted.
        // One call serves one window, and must come before the code that opens it.
        auto* t = new QTimer;
        t->setInterval(5);
        QObject::connect(t, &QTimer::timeout, [t, azione] {
            QWidget* w = QApplication::activeModalWidget();
            // The window may not exist at the first ticks, so the timer keeps trying every 5 ms.
            if (!w || !w->isVisible()) return;
            // Stopped before the action, which may itself process events or open another window; a
            // further tick would run the action twice. The deletion is deferred because this code
            // runs inside the timer's own signal.
            t->stop();
            t->deleteLater();
            azione(w);
            // A window the action left open would keep the test waiting.
            if (w->isVisible()) {
                // The window can still be asked after the action, because the call that opened it
                // is waiting in its event loop and cannot go on until this handler returns.
                // Closing it lets that call return.
                ADD_FAILURE() << "window left open: " << w->objectName().toStdString();
                w->close();
            }
        });
        t->start();
    }

    // Uses the program-wide connection, so new rows are seen by lists opened afterwards. A list
    // already open keeps its rows until it runs a statement again.
    void Esegui(const QString& sql) { ConnessioneDati->Execute(sql); }

    // The script may run on a database that already has these tables: each is dropped before it is
    // created, and the view is dropped before the tables it reads. Text columns are NOCASE, which
    // is why searches such as "ro" for Rossi ignore case. Yes/no columns hold -1 for yes.
    static QByteArray Schema()
    {
        // The rows include near misses for the filters: sources of companies 1, 2 and 0, a measure
        // that differs only in its last key, a factor of site 7. In Rel_Lavo_Attr one row names
        // worker 2 with machine 0, the other machine 3 with worker 0, so each takes one entry out
        // of its own list. Activity 3 has no card and does not appear in the view. Costi_Cantiere
        // starts empty.
        return R"(
DROP VIEW IF EXISTS qSchedeAttivita;
DROP TABLE IF EXISTS Aziende;
CREATE TABLE Aziende (DittaCod INTEGER PRIMARY KEY, DittaRaso TEXT(100) COLLATE NOCASE,
    DittaInd TEXT(100) COLLATE NOCASE, DittaCitta TEXT(50) COLLATE NOCASE);
DROP TABLE IF EXISTS Cantieri;
CREATE TABLE Cantieri (CantCod INTEGER PRIMARY KEY, CantRaso TEXT(100) COLLATE NOCASE,
    CantInd TEXT(100) COLLATE NOCASE, CantCitta TEXT(50) COLLATE NOCASE, CantDataIniLav DATETIME,
    CantDataFineLav DATETIME, CantDataIniLavDuvri DATETIME, CantDataFineLavDuvri DATETIME);
DROP TABLE IF EXISTS Strumenti;
CREATE TABLE Strumenti (StruId INTEGER PRIMARY KEY, StruTipo TEXT(1) COLLATE NOCASE,
    StruFonoMarca TEXT(50) COLLATE NOCASE, StruFonoModello TEXT(50) COLLATE NOCASE,
    StruFonoMatricola TEXT(50) COLLATE NOCASE, StruFonoDataTara DATETIME,
    StruVibroMarca TEXT(50) COLLATE NOCASE, StruVibroModello TEXT(50) COLLATE NOCASE,
    StruVibroMatricola TEXT(50) COLLATE NOCASE, StruVibroDataTara DATETIME, StruErrore DOUBLE);
DROP TABLE IF EXISTS Tipologie_Sorg_Vibra;
CREATE TABLE Tipologie_Sorg_Vibra (TiviId INTEGER PRIMARY KEY, TiviDes TEXT(100) COLLATE NOCASE);
DROP TABLE IF EXISTS SorgentiVibrazioni;
CREATE TABLE SorgentiVibrazioni (SoviId INTEGER PRIMARY KEY, SoviTiviId INTEGER, SoviDes TEXT(100) COLLATE NOCASE,
    SoviAwMb DOUBLE, SoviAwCi DOUBLE, SoviAbpMb DOUBLE, SoviAbpCi DOUBLE, SoviMb YESNO, SoviCi YESNO,
    SoviDittaCod INTEGER);
DROP TABLE IF EXISTS Dispositivi_Attenuazione_Rumore;
CREATE TABLE Dispositivi_Attenuazione_Rumore (DpiId INTEGER PRIMARY KEY, DpiDes TEXT(100) COLLATE NOCASE,
    DpiH DOUBLE, DpiM DOUBLE, DpiL DOUBLE, DpiSNR DOUBLE);
DROP TABLE IF EXISTS SorgentiRumore;
CREATE TABLE SorgentiRumore (SoruId INTEGER PRIMARY KEY, SoruDes TEXT(100) COLLATE NOCASE, SoruLeq DOUBLE,
    SoruELeq DOUBLE, SoruLpeak DOUBLE, SoruDittaCod INTEGER);
DROP TABLE IF EXISTS Postazioni_VDT;
CREATE TABLE Postazioni_VDT (VdtId INTEGER PRIMARY KEY, VdtDes TEXT(100) COLLATE NOCASE,
    VdtAttivita TEXT(100) COLLATE NOCASE, VdtDittaCod INTEGER);
DROP TABLE IF EXISTS MisurePrevenzioneProtezioneGen;
CREATE TABLE MisurePrevenzioneProtezioneGen (MippId INTEGER PRIMARY KEY, MippDes TEXT(255) COLLATE NOCASE,
    MippModulo INTEGER, MippArea INTEGER, MippInd INTEGER);
DROP TABLE IF EXISTS Attrezzature_Macchinari;
CREATE TABLE Attrezzature_Macchinari (AttrId INTEGER PRIMARY KEY, AttrDittaCod INTEGER,
    AttrDes TEXT(100) COLLATE NOCASE);
DROP TABLE IF EXISTS Lavoratori_Tavro;
CREATE TABLE Lavoratori_Tavro (LavoId INTEGER PRIMARY KEY, LavoDittaCod INTEGER, LavoRaso TEXT(100) COLLATE NOCASE,
    LavoMans TEXT(100) COLLATE NOCASE);
DROP TABLE IF EXISTS Rel_Lavo_Attr;
CREATE TABLE Rel_Lavo_Attr (RelaCodCant INTEGER, RelaImprPrinc INTEGER, RelaImprSub INTEGER, RelaLavoId INTEGER,
    RelaAttrId INTEGER);
DROP TABLE IF EXISTS Fattori_Interferenze;
CREATE TABLE Fattori_Interferenze (FainId INTEGER PRIMARY KEY, FainFattore TEXT(255) COLLATE NOCASE,
    FainMisure TEXT(255) COLLATE NOCASE, FainCosto DOUBLE, FainCantCod INTEGER);
DROP TABLE IF EXISTS Anag_Attivita;
CREATE TABLE Anag_Attivita (AnatId INTEGER PRIMARY KEY, AnatDes TEXT(255) COLLATE NOCASE);
DROP TABLE IF EXISTS Anag_Schede_Rischio;
CREATE TABLE Anag_Schede_Rischio (SkriId INTEGER PRIMARY KEY, SkriDes TEXT(255) COLLATE NOCASE, SkriAnatId INTEGER,
    SkriDoc TEXT(255) COLLATE NOCASE);
CREATE VIEW qSchedeAttivita AS SELECT SkriId, AnatDes, SkriDes, SkriDoc
    FROM Anag_Schede_Rischio LEFT JOIN Anag_Attivita ON Anag_Schede_Rischio.SkriAnatId = Anag_Attivita.AnatId;
DROP TABLE IF EXISTS Anag_Schede_Grafici;
CREATE TABLE Anag_Schede_Grafici (SkgrId INTEGER PRIMARY KEY, SkgrDes TEXT(255) COLLATE NOCASE,
    SkgrDoc TEXT(255) COLLATE NOCASE);
DROP TABLE IF EXISTS Anag_Costi_Sicurezza;
CREATE TABLE Anag_Costi_Sicurezza (CosiId INTEGER PRIMARY KEY, CosiDes TEXT(255) COLLATE NOCASE, CosiImpUni DOUBLE,
    CosiUm TEXT(10) COLLATE NOCASE);
DROP TABLE IF EXISTS Costi_Cantiere;
CREATE TABLE Costi_Cantiere (CocaId INTEGER PRIMARY KEY, CocaCantCod INTEGER, CocaCosiId INTEGER);
DROP TABLE IF EXISTS Compatibilita;
CREATE TABLE Compatibilita (CompId INTEGER PRIMARY KEY, CompDes TEXT(255) COLLATE NOCASE);
DROP TABLE IF EXISTS Misure_Prevenzione_Cant;
CREATE TABLE Misure_Prevenzione_Cant (MiprId INTEGER PRIMARY KEY, MiprDes TEXT(255) COLLATE NOCASE);

INSERT INTO Aziende VALUES (1, 'Rossi Costruzioni', 'Via Roma 1', 'Torino');
INSERT INTO Aziende VALUES (2, 'Bianchi Srl', 'Via Po 2', 'Milano');
INSERT INTO Aziende VALUES (1234, 'Verdi Impianti', 'Corso Italia 3', 'Roma');
INSERT INTO Aziende VALUES (17, 'Anna''s Bar', 'Piazza Duomo', 'Asti');
INSERT INTO Cantieri VALUES (1, 'Scuola', 'Via A', 'Torino', '2023-01-10 00:00:00', '2023-06-30 00:00:00',
    '2023-02-01 00:00:00', '2023-05-01 00:00:00');
INSERT INTO Cantieri VALUES (2, 'Ponte', 'Via B', 'Cuneo', '2023-04-15 00:00:00', '2023-12-31 00:00:00', NULL, NULL);
INSERT INTO Strumenti VALUES (1, 'R', 'Fonix', 'F1', 'M1', '2022-03-01 00:00:00', NULL, NULL, NULL, NULL, 0.5);
INSERT INTO Strumenti VALUES (2, 'V', NULL, NULL, NULL, NULL, 'Vibra', 'V1', 'X9', '2022-05-02 00:00:00', 0);
INSERT INTO Strumenti VALUES (3, 'R', 'Sonus', 'S2', 'M2', '2021-01-01 00:00:00', NULL, NULL, NULL, NULL, 0.7);
INSERT INTO Tipologie_Sorg_Vibra VALUES (1, 'Martello');
INSERT INTO Tipologie_Sorg_Vibra VALUES (2, 'Escavatore');
INSERT INTO SorgentiVibrazioni VALUES (1, 1, 'Bosch GBH', 5.5, 0, 1, 0, -1, 0, 1);
INSERT INTO SorgentiVibrazioni VALUES (2, 2, 'CAT 320', 0, 0.8, 0, 1.2, 0, -1, 1);
INSERT INTO SorgentiVibrazioni VALUES (3, 1, 'Hilti', 7.1, 0, 0, 0, -1, 0, 0);
INSERT INTO Dispositivi_Attenuazione_Rumore VALUES (1, 'Cuffia', 32, 29, 0, 30);
INSERT INTO SorgentiRumore VALUES (1, 'Sega', 95.5, 0, 130, 1);
INSERT INTO SorgentiRumore VALUES (2, 'Tornio', 85, 0, 0, 2);
INSERT INTO SorgentiRumore VALUES (3, 'Pressa', 90, 0, 0, 0);
INSERT INTO Postazioni_VDT VALUES (1, 'PC 1', 'Contabilità', 1);
INSERT INTO Postazioni_VDT VALUES (2, 'PC 2', 'Segreteria', 2);
INSERT INTO MisurePrevenzioneProtezioneGen VALUES (1, 'Casco', 1, 2, 3);
INSERT INTO MisurePrevenzioneProtezioneGen VALUES (2, 'Guanti', 1, 2, 4);
INSERT INTO Attrezzature_Macchinari VALUES (1, 2, 'Gru');
INSERT INTO Attrezzature_Macchinari VALUES (2, 2, 'Betoniera');
INSERT INTO Attrezzature_Macchinari VALUES (3, 2, 'Trapano');
INSERT INTO Attrezzature_Macchinari VALUES (4, 1, 'Sega');
INSERT INTO Lavoratori_Tavro VALUES (3, 2, 'Neri Luca', 'Muratore');
INSERT INTO Lavoratori_Tavro VALUES (1, 2, 'Gialli Ugo', 'Carpentiere');
INSERT INTO Lavoratori_Tavro VALUES (2, 2, 'Blu Ada', 'Elettricista');
INSERT INTO Lavoratori_Tavro VALUES (5, 2, 'Neri Ezio', 'Manovale');
INSERT INTO Lavoratori_Tavro VALUES (4, 1, 'Rosa Pia', 'Impiegata');
INSERT INTO Rel_Lavo_Attr VALUES (1, 1, 2, 2, 0);
INSERT INTO Rel_Lavo_Attr VALUES (1, 1, 2, 0, 3);
INSERT INTO Fattori_Interferenze VALUES (1, 'Rumore', 'Turni', 1234.5, 0);
INSERT INTO Fattori_Interferenze VALUES (2, 'Polvere', 'Bagnare', 0, 0);
INSERT INTO Fattori_Interferenze VALUES (3, 'Altro', 'Altro cantiere', 5, 7);
INSERT INTO Anag_Attivita VALUES (1, 'Scavi');
INSERT INTO Anag_Attivita VALUES (2, 'Murature');
INSERT INTO Anag_Attivita VALUES (3, 'Pulizie');
INSERT INTO Anag_Schede_Rischio VALUES (10, 'Scavo a sezione', 1, 's1.doc');
INSERT INTO Anag_Schede_Rischio VALUES (11, 'Scavo di sbancamento', 1, 's2.doc');
INSERT INTO Anag_Schede_Rischio VALUES (20, 'Muri in blocchi', 2, 'm1.doc');
INSERT INTO Anag_Schede_Grafici VALUES (1, 'Recinzione', 'rec.doc');
INSERT INTO Anag_Schede_Grafici VALUES (2, 'Viabilità', 'via.doc');
INSERT INTO Anag_Costi_Sicurezza VALUES (1, 'Recinzione di cantiere', 12.5, 'm');
INSERT INTO Anag_Costi_Sicurezza VALUES (2, 'Cartellonistica', 30, 'n');
INSERT INTO Compatibilita VALUES (1, 'Compatibili');
INSERT INTO Compatibilita VALUES (2, 'Non compatibili');
INSERT INTO Misure_Prevenzione_Cant VALUES (1, 'Sfasamento temporale');
INSERT INTO Misure_Prevenzione_Cant VALUES (2, 'Sfasamento spaziale');
)";
    }
};

} // namespace tavro::test
