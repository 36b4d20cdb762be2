/*
 * Checks the six planning records against a real test database, through the calls they share as
 * cRecord: read, read-or-create, delete, and then insert and update on the concrete classes. A
 * table of cases drives one sequence for all six, with the answers to the message boxes queued
 * beforehand and the boxes examined afterwards. TipoOper tells what kind of operation the record
 * ended in and StatoOper how it went, so the checks read both after a call. The remaining tests
 * write through one object and read back through another or through SQL, so that values left in
 * memory cannot make them pass.
 */
#include "core/Globali.h"
#include "core/ModClassi.h"
#include "siteplan/dati/cAttivitaCantiere.h"
#include "siteplan/dati/cDemolizioni.h"
#include "siteplan/dati/cFattoriInterferenze.h"
#include "siteplan/dati/cPonteggi.h"
#include "siteplan/dati/cSchedeRischio.h"
#include "tests/support/database_programma.h"

#include <functional>
#include <memory>

using namespace tavro::test;
namespace ui = platform::ui;

namespace {

// Adds nothing to the base fixture; it only gives these tests a suite name of their own.
class RecordCantiereTest : public DatabaseProgramma {};

// One record class and what the shared sequence expects from it: its table, a statement that
// stores key 4, and the exact texts of three messages.
struct Classe {
    const char* tabella;
    // Makes a fresh record for each case, so no TipoOper or StatoOper is carried over from the
    // class tested before.
    std::function<std::unique_ptr<cRecord>()> crea;
    const char* riga; // inserts the row of key 4
    const char* nonTrovato;
    const char* creazione;
    const char* cancellazione;
};

// Turns a class into a factory with one common type: the std::function converts the unique_ptr<T>
// made by the lambda into a unique_ptr<cRecord>, which lets six unrelated constructors sit in one
// table.
template <typename T>
std::function<std::unique_ptr<cRecord>()> Crea()
{
    return [] { return std::make_unique<T>(); };
}

// The protocol's kinds and outcomes, the same for every planning record.
TEST_F(RecordCantiereTest, StatiDelProtocollo)
{
    // The key is 4 in every row, but not in the same sort of column: four tables have an
    // identifier of their own, while Ponteggi and Demolizioni are keyed by the site code, so there
    // the 4 goes into PontCantCod and DemoCantCod.
    const std::vector<Classe> classi = {
        {"Attivita_di_cantiere", Crea<cAttivitaCantiere>(),
         "INSERT INTO Attivita_di_cantiere (AttiCod, AttiCantCod, AttiDes) VALUES (4, 1, 'Scavi')",
         "Scheda attività di cantiere inesistente", "Confermi la creazione della scheda attività di cantiere?",
         "Confermi la cancellazione della scheda attività di cantiere selezionata?"},
        {"Schede_Rischio_Cantiere", Crea<cSchedeRischio>(),
         "INSERT INTO Schede_Rischio_Cantiere (SricId, SricCantCod, SricAttiCod, SricSkriCod) VALUES (4, 1, 2, 3)",
         "Scheda rischio di cantiere inesistente", "Confermi la creazione della scheda rischio di cantiere?",
         "Confermi la cancellazione della scheda rischio di cantiere selezionata?"},
        {"Schede_Grafici_Cantiere", Crea<cSchedeGrafici>(),
         "INSERT INTO Schede_Grafici_Cantiere (SgrcId, SgrcCantCod, SgrcAttiCod, SgrcSkgrCod) VALUES (4, 1, 2, 3)",
         "Scheda grafica di cantiere inesistente", "Confermi la creazione della scheda grafica di cantiere?",
         "Confermi la cancellazione della scheda grafica di cantiere selezionata?"},
        {"Fattori_Interferenze", Crea<cFattoriInterferenze>(),
         "INSERT INTO Fattori_Interferenze (FainId, FainCantCod, FainFattore) VALUES (4, 1, 'Rumore')",
         "Fattore di rischio intereferenze inesistente", "Confermi la creazione del fattore di rischio intereferenze?",
         "Confermi la cancellazione del fattore di rischio interferenze selezionato?"},
        {"Ponteggi", Crea<cPonteggi>(), "INSERT INTO Ponteggi (PontCantCod, PontMarca) VALUES (4, 'Marca')",
         "Scheda ponteggio inesistente", "Confermi la creazione della scheda ponteggio?",
         "Confermi la cancellazione della scheda ponteggio selezionata?"},
        {"Demolizioni", Crea<cDemolizioni>(), "INSERT INTO Demolizioni (DemoCantCod, DemoDes) VALUES (4, 'Muro')",
         "Scheda demolizione inesistente", "Confermi la creazione della scheda demolizione?",
         "Confermi la cancellazione della scheda demolizione selezionata?"},
    };
    for (const Classe& c : classi) {
        SCOPED_TRACE(c.tabella);
        ConnessioneDati->Execute(QString::fromUtf8(c.riga));
        auto r = c.crea();
        EXPECT_EQ(r->NomeTabella(), QString::fromUtf8(c.tabella));

        dialoghi.Azzera();
        // A row found gives TipoOper 2 and StatoOper 0, and no box may appear even with the
        // message argument at 1: a box here would shift the indexes checked at the end of the
        // sequence.
        EXPECT_TRUE(r->Leggi(QStringLiteral("4"), 1));
        EXPECT_EQ(r->TipoOper, 2);
        EXPECT_EQ(r->StatoOper(), 0);
        EXPECT_TRUE(r->RecordTrovato(QStringLiteral("4")));
        EXPECT_FALSE(r->RecordTrovato(QStringLiteral("5")));

        dialoghi.Rispondi(ui::vbOK);
        // A missing row gives TipoOper 0 and StatoOper 3. The last argument decides whether the
        // user is told: 1 shows the box, 0 leaves it out.
        EXPECT_FALSE(r->Leggi(QStringLiteral("99"), 1));
        EXPECT_EQ(r->TipoOper, 0);
        EXPECT_EQ(r->StatoOper(), 3);
        EXPECT_FALSE(r->Leggi(QStringLiteral("99"), 0)); // silent

        dialoghi.Rispondi(ui::vbYes);
        // LeggiNuovo returns false even when the user agrees to create the record, because no row
        // was read. The caller has to look at TipoOper: 1 after Yes, 0 after No, the latter with
        // StatoOper 2 for a refusal.
        EXPECT_FALSE(r->LeggiNuovo(QStringLiteral("99"), NomeUtente, 1, 0));
        EXPECT_EQ(r->TipoOper, 1);
        dialoghi.Rispondi(ui::vbNo);
        EXPECT_FALSE(r->LeggiNuovo(QStringLiteral("99"), NomeUtente, 1, 0));
        EXPECT_EQ(r->TipoOper, 0);
        EXPECT_EQ(r->StatoOper(), 2);

        dialoghi.Rispondi(ui::vbNo);
        // With No the row must survive and StatoOper is 2 again; the same call answered Yes then
        // removes it and leaves TipoOper 3.
        r->EliminaRecord(QStringLiteral("4"), NomeUtente, 1);
        EXPECT_EQ(r->StatoOper(), 2);
        EXPECT_EQ(Conta(QString::fromUtf8(c.tabella)), 1);
        dialoghi.Rispondi(ui::vbYes);
        r->EliminaRecord(QStringLiteral("4"), NomeUtente, 1);
        EXPECT_EQ(r->TipoOper, 3);
        EXPECT_EQ(r->StatoOper(), 0);
        EXPECT_EQ(Conta(QString::fromUtf8(c.tabella)), 0);

        const auto& m = dialoghi.Mostrati();
        // Five boxes in order: not found (0), creation answered Yes (1) and No (2), deletion
        // answered No (3) and Yes (4). The silent read adds none. The size is asserted first
        // because the lines below index into the list.
        ASSERT_EQ(m.size(), 5u);
        EXPECT_EQ(m[0].testo, QString::fromUtf8(c.nonTrovato));
        EXPECT_EQ(m[1].testo, QString::fromUtf8(c.creazione));
        EXPECT_EQ(m[3].testo, QString::fromUtf8(c.cancellazione));
        EXPECT_TRUE(m[3].flags & ui::vbDefaultButton2);

        // A read that fails is a missing row with the error's outcome, even
        // right after a read that found one.
        ConnessioneDati->Execute(QString::fromUtf8(c.riga));
        ASSERT_TRUE(r->Leggi(QStringLiteral("4"), 0));
        // Renaming the table makes the next SELECT fail in the database itself. The outcome must
        // be StatoOper 1, not the 3 of a missing row, and the box appears although the message
        // argument is 0.
        ConnessioneDati->Execute(QStringLiteral("ALTER TABLE %1 RENAME TO Altrove").arg(QString::fromUtf8(c.tabella)));
        dialoghi.Azzera();
        dialoghi.Rispondi(ui::vbOK);
        EXPECT_FALSE(r->Leggi(QStringLiteral("4"), 0));
        EXPECT_EQ(r->TipoOper, 0);
        EXPECT_EQ(r->StatoOper(), 1);
        EXPECT_EQ(dialoghi.Mostrati().size(), 1u);
        // Gives the table its name back and empties it, so that the name Altrove is free again for
        // the next case.
        ConnessioneDati->Execute(QStringLiteral("ALTER TABLE Altrove RENAME TO %1").arg(QString::fromUtf8(c.tabella)));
        ConnessioneDati->Execute(QStringLiteral("DELETE FROM %1").arg(QString::fromUtf8(c.tabella)));
    }
}

TEST_F(RecordCantiereTest, AttivitaInserisciLeggeLaChiave)
{
    cAttivitaCantiere a;
    a.AttiCantCod = 3;
    a.AttiDes = QStringLiteral("Getto dell'armatura");
    a.AttiDataIni = QStringLiteral("01/03/2009");
    a.AttiDataFine = QStringLiteral("");
    a.AttiEffettuata = true;
    a.AttiImprCod = 12;
    a.AttiNote = QStringLiteral("Note con l'apostrofo []");
    a.AttiImprPrinc = 7;
    a.Inserisci();
    ASSERT_EQ(a.StatoOper(), 0);
    EXPECT_GT(a.AttiCod, 0);
    // The key column must stay out of the INSERT because the database assigns it; AttiCod is
    // filled in afterwards, which the check above sees as a value over 0.
    EXPECT_FALSE(a.TestoInsert().contains(QStringLiteral("AttiCod,")));
    const QString chiave = QString::number(a.AttiCod);

    cAttivitaCantiere r;
    ASSERT_TRUE(r.Leggi(chiave, 0));
    EXPECT_EQ(r.AttiDes, a.AttiDes);
    EXPECT_EQ(r.AttiNote, a.AttiNote);
    EXPECT_EQ(r.AttiDataIni, QStringLiteral("01/03/2009"));
    // An empty date goes in and comes back empty, not as some default day. Qt compares a null and
    // an empty QString as equal, so either would pass.
    EXPECT_EQ(r.AttiDataFine, QString());
    EXPECT_TRUE(r.AttiEffettuata);
    EXPECT_FALSE(r.AttiPonteggio);
    EXPECT_EQ(r.AttiImprPrinc, 7);

    r.AttiEffettuata = false;
    r.AttiDataFine = QStringLiteral("31/03/2009");
    r.Aggiorna(chiave, NomeUtente);
    ASSERT_EQ(r.StatoOper(), 0);
    // The property holds the date day first, the SQL literal month first: 31/03/2009 must be found
    // as #03/31/2009#. Clearing a flag that was true also shows that false is really written.
    EXPECT_EQ(Conta(QStringLiteral("Attivita_di_cantiere WHERE AttiEffettuata = 0 AND AttiDataFine = #03/31/2009#")), 1);

    // A link row's key is the database's and is not read back.
    cSchedeRischio s;
    s.SricCantCod = 3;
    s.SricAttiCod = r.AttiCod;
    s.SricSkriCod = 9;
    s.Inserisci();
    ASSERT_EQ(s.StatoOper(), 0);
    EXPECT_EQ(s.SricId, 0);
    EXPECT_EQ(Conta(QStringLiteral("Schede_Rischio_Cantiere WHERE SricSkriCod = 9 AND SricId > 0")), 1);

    cFattoriInterferenze f;
    f.FainCantCod = 3;
    f.FainFattore = QStringLiteral("Caduta dall'alto");
    f.FainCosto = 150.25;
    f.Inserisci();
    ASSERT_EQ(f.StatoOper(), 0);
    // Reads by key 1, so it relies on this being the first row ever inserted in the table.
    ASSERT_TRUE(f.Leggi(QStringLiteral("1"), 0));
    EXPECT_DOUBLE_EQ(f.FainCosto, 150.25);
    EXPECT_EQ(f.FainFattore, QStringLiteral("Caduta dall'alto"));
}

TEST_F(RecordCantiereTest, PonteggioTrentunoColonneEChiaveFissa)
{
    cPonteggi p;
    p.PontCantCod = 4;
    p.PontImprCod = 8;
    p.PontGioPrev = 30;
    p.PontMarca = QStringLiteral("L'Acciaio");
    p.PontTipo = 3;
    p.PontMontaggio = 2;
    // Descrizione hands out the text fields by index, valid from 0 to 20; the reads below tie 0 to
    // PontCarSito and 20 to PontCorrispondenzaPSC, and 21 must throw. The apostrophe in each text
    // tests the quoting of every one of these columns.
    for (int i = 0; i <= 20; ++i) p.Descrizione(i) = QStringLiteral("Testo %1 dell'area").arg(i);
    EXPECT_THROW(p.Descrizione(21), platform::Errore);
    p.Inserisci();
    ASSERT_EQ(p.StatoOper(), 0);

    cPonteggi r;
    ASSERT_TRUE(r.Leggi(QStringLiteral("4"), 0));
    EXPECT_EQ(r.PontMarca, p.PontMarca);
    EXPECT_EQ(r.PontTipo, 3);
    EXPECT_EQ(r.PontMontaggio, 2);
    EXPECT_EQ(r.PontCarSito, QStringLiteral("Testo 0 dell'area"));
    EXPECT_EQ(r.PontCorrispondenzaPSC, QStringLiteral("Testo 20 dell'area"));

    // The row is the key's, and its key is never rewritten from the property.
    ConnessioneDati->Execute(QStringLiteral("INSERT INTO Ponteggi (PontCantCod) VALUES (5)"));
    // The property now says 5 while the update is asked for key 4, and a row 5 exists that a
    // mistaken write would hit. Row 4 must get the new name, row 5 must stay NULL, and the
    // property must return to 4.
    r.PontCantCod = 5;
    r.PontPreposto = QStringLiteral("Rossi");
    r.Aggiorna(QStringLiteral("4"), NomeUtente);
    ASSERT_EQ(r.StatoOper(), 0);
    EXPECT_EQ(r.PontCantCod, 4);
    EXPECT_EQ(Conta(QStringLiteral("Ponteggi WHERE PontCantCod = 4 AND PontPreposto = 'Rossi'")), 1);
    EXPECT_EQ(Conta(QStringLiteral("Ponteggi WHERE PontCantCod = 5 AND PontPreposto IS NULL")), 1);
    EXPECT_FALSE(r.TestoUpdate(QStringLiteral("")).contains(QStringLiteral("PontCantCod")));
}

} // namespace
