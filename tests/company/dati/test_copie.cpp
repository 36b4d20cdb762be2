// Copies of workers, environments and machines, and of the default risk
// factors: what is copied, and that a failure at any step leaves nothing.
#include "company/dati/ModTAVRO_Fattori.h"
#include "company/dati/cAmbienti.h"
#include "company/dati/cFattoriRischio.h"
#include "company/dati/cLavoratori.h"
#include "company/dati/cMacchinari.h"
#include "core/CopiaTabellaLavoro.h"
#include "core/Globali.h"
#include "core/ModClassi.h"
#include "tests/core/dbcore.h"
#include "tests/support/istruzioni_osservate.h"

#include <sqlite3.h>

using namespace tavro::test;
namespace ui = platform::ui;

namespace {

// Fixture for the copy tests. They take a snapshot of the whole database, run a copy that is made
// to fail, and compare; for copies that succeed, Righe lists source and copy in the same text
// form.
class CopieTest : public DbCore {
protected:
    void SetUp() override
    {
        // The base class goes first, because emptying the table needs the connection.
        DbCore::SetUp();
        // The copies are checked on risk factors of the tests' own.
        Svuota(QStringLiteral("Fattori_Rischio"));
    }
    void TearDown() override
    {
        // Observers set by the tests capture locals of the test body by reference, and those no
        // longer exist here. The hook is cleared first, while the connection is still there; the
        // null check covers a set-up that did not get that far.
        if (ConnessioneDati) ConnessioneDati->PrimaDiOgniIstruzione(nullptr);
        DbCore::TearDown();
    }
    void Esegui(const QString& sql) { ConnessioneDati->Execute(sql); }
    // A trigger that refuses an insert (several statements: straight to SQLite).
    void Rifiuta(const char* tabella, const char* condizione)
    {
        // ABORT undoes the refused statement but leaves the surrounding transaction open, so
        // taking back earlier steps is up to the copy. The trigger's name contains the table's, so
        // a table can have one of these at a time.
        const QByteArray sql = QByteArray("CREATE TRIGGER Rifiuta_") + tabella + " BEFORE INSERT ON " + tabella + " WHEN " +
                               condizione + " BEGIN SELECT RAISE(ABORT, 'inserimento rifiutato'); END";
        ASSERT_EQ(sqlite3_exec(ConnessioneDati->Handle(), sql.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
    }
    // Every row of every table and the list of tables, as text.
    QStringList Istantanea()
    {
        QStringList out;
        // The list of tables is part of the snapshot, so a table created and left behind by a copy
        // would show up even if empty. Temporary tables are not listed in sqlite_master;
        // VersioniSchema covers those.
        auto t = ConnessioneDati->Execute(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"));
        for (; !t.Eof(); t.MoveNext()) {
            const QString nome = t.Fields(0).toString();
            out << nome;
            auto rs = ConnessioneDati->Execute(QStringLiteral("SELECT * FROM [%1]").arg(nome));
            for (; !rs.Eof(); rs.MoveNext()) {
                QStringList r;
                for (int i = 0; i < rs.FieldCount(); ++i) r << rs.Fields(i).toString();
                out << r.join(u'|');
            }
        }
        return out;
    }
    // The schema's version numbers, of the file and of the connection's
    // temporary tables: a copy changes neither.
    QString VersioniSchema()
    {
        // SQLite raises these numbers whenever a table is created or dropped, so equal text before
        // and after shows that no work table was used, not even one removed again at the end.
        QString v;
        for (const char* sql : {"PRAGMA main.schema_version", "PRAGMA temp.schema_version"}) {
            sqlite3_stmt* st = nullptr;
            if (sqlite3_prepare_v2(ConnessioneDati->Handle(), sql, -1, &st, nullptr) == SQLITE_OK &&
                sqlite3_step(st) == SQLITE_ROW)
                v += QString::number(sqlite3_column_int(st, 0)) + u'/';
            // Needed whatever the step returned, since an unfinalized statement would keep the
            // connection from closing; on a null statement it does nothing.
            sqlite3_finalize(st);
        }
        return v;
    }
    // Rows of a query as "a|b|c" with the columns named.
    QStringList Righe(const QString& sql)
    {
        QStringList out;
        auto rs = ConnessioneDati->Execute(sql);
        for (; !rs.Eof(); rs.MoveNext()) {
            QStringList r;
            for (int i = 0; i < rs.FieldCount(); ++i) r << rs.Fields(i).toString();
            out << r.join(u'|');
        }
        return out;
    }

    // Worker 1 (company 7) with links in three of the four tables; worker 2 with links of his own.
    void DueLavoratori()
    {
        // The company has to exist, because the copy of a worker checks for it and refuses without
        // it.
        Esegui(QStringLiteral("INSERT INTO Aziende (DittaCod, DittaRaso) VALUES (7, 'Sette')"));
        cLavoratori l;
        l.LavoDittaCod = 7;
        l.LavoAmbiId = 4;
        l.LavoRaso = QStringLiteral("D'Angelo");
        l.LavoPrimoSoccorso = true;
        l.LavoRischioChimico = QStringLiteral("Basso");
        l.LavoMinTot(3) = 240;
        l.LavoLexD(3) = 84.5;
        l.LavoLpeakMax = 130;
        l.LavoA8CI = 0.45;
        l.Inserisci();
        ASSERT_EQ(l.LavoId, 1);
        // The same object is inserted again under a new key, so worker 2 equals worker 1 in what
        // was set above except for the name.
        l.LavoRaso = QStringLiteral("Altro");
        l.Inserisci();
        ASSERT_EQ(l.LavoId, 2);
        // Per worker two substances, three noise rows and one vibration row, and nothing in
        // Lavoratori_Postazioni_VDT: the copy also has to cope with a link table that has no rows.
        // Worker 2's links show whether the copy picks up rows of the wrong owner.
        for (int lavo : {1, 2}) {
            Esegui(QStringLiteral("INSERT INTO Lavoratori_Sostanze (LasoDittaCod, LasoLavoId, LasoSostId) VALUES (7, %1, 11), (7, %1, 12)").arg(lavo));
            Esegui(QStringLiteral("INSERT INTO Lavoratori_Rumori (SolaDittaCod, SolaLavoId, SolaSoruId, SolaTempo1, SolaTempo7) "
                                  "VALUES (7, %1, 21, 60, 0), (7, %1, 22, 30, 15), (7, %1, 23, 0, 480)")
                       .arg(lavo));
            Esegui(QStringLiteral("INSERT INTO Lavoratori_Vibrazioni (LaviDittaCod, LaviLavoId, LaviSoviId, LaviRifAw, LaviTempo, "
                                  "LaviCostante) VALUES (7, %1, 31, 'M', 90, 1.5)")
                       .arg(lavo));
        }
    }
};

TEST_F(CopieTest, LavoratoreConICollegamenti)
{
    DueLavoratori();
    cLavoratori l;
    ASSERT_TRUE(l.Leggi(QStringLiteral("1"), 0));
    const QString schema = VersioniSchema();
    // Key column and table in one string, split at the first blank below: "LasoId FROM
    // Lavoratori_Sostanze" becomes "SELECT Max(LasoId) FROM Lavoratori_Sostanze".
    const QStringList chiavi = {"LasoId FROM Lavoratori_Sostanze", "SolaId FROM Lavoratori_Rumori",
                                "LaviId FROM Lavoratori_Vibrazioni", "LapvId FROM Lavoratori_Postazioni_VDT"};
    std::vector<long> massime;
    // Taken before the copy, so that its keys can be told from the old ones. On an empty table Max
    // gives Null, which toLongLong turns into 0.
    for (const QString& c : chiavi)
        massime.push_back(ConnessioneDati->Execute(QStringLiteral("SELECT Max(") + c.section(u' ', 0, 0) + QStringLiteral(") ") +
                                                   c.section(u' ', 1))
                              .Fields(0)
                              .toLongLong());
    // Starts at -1, a value the copy does not give back: a new key is positive and a failure gives
    // 0.
    long nuova = -1;
    l.Copia(QStringLiteral("1"), nuova);
    ASSERT_EQ(nuova, 3);
    EXPECT_EQ(l.StatoOper(), 0);
    // The object stays on the source; the new worker is known to the caller through nuova alone.
    EXPECT_EQ(l.LavoId, 1);
    EXPECT_EQ(l.LavoRaso, QStringLiteral("D'Angelo"));

    // The new row equals the source in every column but key and name.
    const QString colonne = QStringLiteral("SELECT * FROM Lavoratori_Tavro WHERE LavoId = %1");
    QStringList sorgente = Righe(colonne.arg(1)), copia = Righe(colonne.arg(3));
    ASSERT_EQ(copia.size(), 1);
    // The first four columns are key, company, environment and name. From the fifth on the two
    // rows must be identical; the first four are checked one by one below.
    EXPECT_EQ(copia[0].section(u'|', 4), sorgente[0].section(u'|', 4));
    EXPECT_EQ(copia[0].section(u'|', 0, 2), QStringLiteral("3|7|4"));
    EXPECT_EQ(copia[0].section(u'|', 3, 3), QStringLiteral("Copia di D'Angelo"));

    struct Tab {
        const char* tabella;
        const char* proprietario;
        const char* chiave;
        const char* colonne;
    };
    // The columns compared leave out the key and the owner, the two that have to differ between a
    // link and its copy.
    const Tab tab[] = {
        {"Lavoratori_Sostanze", "LasoLavoId", "LasoId", "LasoDittaCod, LasoSostId"},
        {"Lavoratori_Rumori", "SolaLavoId", "SolaId",
         "SolaDittaCod, SolaSoruId, SolaTempo1, SolaTempo2, SolaTempo3, SolaTempo4, SolaTempo5, SolaTempo6, SolaTempo7"},
        {"Lavoratori_Vibrazioni", "LaviLavoId", "LaviId", "LaviDittaCod, LaviSoviId, LaviRifAw, LaviTempo, LaviCostante"},
        {"Lavoratori_Postazioni_VDT", "LapvLavoId", "LapvId", "LapvDittaCod, LapvVdtId, LapvTempo"},
    };
    for (size_t i = 0; i < 4; ++i) {
        const Tab& t = tab[i];
        SCOPED_TRACE(t.tabella);
        // The call with three arguments fills %1 to %3 at once. Later calls take the lowest marker
        // left: the worker goes into %4 and the sort key into %5. Sorting by key also checks that
        // the copied links keep the order of the source.
        const QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = %4 ORDER BY %5")
                                .arg(QLatin1String(t.colonne), QLatin1String(t.tabella), QLatin1String(t.proprietario));
        EXPECT_EQ(Righe(sql.arg(3).arg(QLatin1String(t.chiave))), Righe(sql.arg(1).arg(QLatin1String(t.chiave))));
        // New keys, beyond every key of the table before the copy.
        EXPECT_EQ(Conta(QStringLiteral("%1 WHERE %2 = 3 AND %3 <= %4")
                            .arg(QLatin1String(t.tabella), QLatin1String(t.proprietario), QLatin1String(t.chiave))
                            .arg(massime[i])),
                  0);
    }
    EXPECT_EQ(Conta(QStringLiteral("Lavoratori_Rumori WHERE SolaLavoId = 1")), 3);
    EXPECT_EQ(VersioniSchema(), schema);
    EXPECT_TRUE(dialoghi.Mostrati().empty());

    // The object still holds the source: saving it touches the source row only.
    l.Aggiorna(QString::number(l.LavoId), NomeUtente);
    // Had the object moved to the new key, the update would have changed row 3.
    EXPECT_EQ(Righe(colonne.arg(3)), copia);
}

TEST_F(CopieTest, UnPassoFallitoNonLasciaNulla)
{
    DueLavoratori();
    const QStringList prima = Istantanea();
    cLavoratori l;
    ASSERT_TRUE(l.Leggi(QStringLiteral("1"), 0));
    // One statement for each of the four link tables: each fails in turn.
    for (int statement = 1; statement <= 4; ++statement) {
        SCOPED_TRACE(statement);
        int visti = 0;
        // Set again in each round, because the observer refers to the counter and the number of
        // that round.
        tavro::test::OsservaPassiCopia(ModClassi::Connessione(), [&](const QString&) {
            // Equality holds once per round, so the statement chosen fails and whatever the copy
            // runs afterwards to clean up is let through.
            if (++visti == statement) throw platform::Errore(-2147467259, QStringLiteral("Disco pieno"));
        });
        dialoghi.Azzera();
        dialoghi.Rispondi(ui::vbOK);
        long nuova = -1;
        l.Copia(QStringLiteral("1"), nuova);
        // No further link table was tried after the failure: with statement 2, for example, the
        // count stays at 2.
        EXPECT_EQ(visti, statement);
        EXPECT_EQ(nuova, 0);
        EXPECT_EQ(l.StatoOper(), 1);
        EXPECT_EQ(l.LavoId, 1);
        EXPECT_EQ(l.LavoRaso, QStringLiteral("D'Angelo"));
        ASSERT_EQ(dialoghi.Mostrati().size(), 1u);
        EXPECT_EQ(dialoghi.Mostrati()[0].testo, QStringLiteral("Disco pieno"));
        // The worker's own row was inserted before the link tables, so this also shows that it was
        // taken back. Each round thus starts from the same data.
        EXPECT_EQ(Istantanea(), prima);
    }
    // The failed copies gave back their keys: the next one takes 3, and
    // runs one statement per link table.
    int statements = 0;
    // Replaces the last throwing observer, which would otherwise still be in place for this copy.
    tavro::test::OsservaPassiCopia(ModClassi::Connessione(), [&](const QString&) { ++statements; });
    long nuova = 0;
    l.Copia(QString(), nuova);
    EXPECT_EQ(nuova, 3);
    EXPECT_EQ(statements, 4);
}

// Another program may delete the worker or his company after the worker was
// read: the copy checks both inside its transaction and leaves no orphan.
TEST_F(CopieTest, SorgenteOAziendaSpariteNonLascianoOrfani)
{
    DueLavoratori();
    // What to delete behind the object's back, the message expected, and how to put the data back.
    // The company is restored after the first case so that the second fails for the missing worker
    // alone; nullptr means nothing to restore.
    struct {
        const char* lavoratore;
        const char* cancella;
        const char* messaggio;
        const char* ripristina;
    } casi[] = {
        {"1", "DELETE FROM Aziende WHERE DittaCod = 7", "L'azienda del lavoratore non esiste più: la copia non è stata fatta",
         "INSERT INTO Aziende (DittaCod, DittaRaso) VALUES (7, 'Sette')"},
        {"2", "DELETE FROM Lavoratori_Tavro WHERE LavoId = 2", "Lavoratore inesistente", nullptr},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.cancella);
        cLavoratori l;
        // Read before the delete: the object holds a complete worker, and the copy has to notice
        // the loss from the database, not from its own fields.
        ASSERT_TRUE(l.Leggi(QString::fromLatin1(c.lavoratore), 0));
        Esegui(QString::fromUtf8(c.cancella));
        // Taken after the delete, so the comparison concerns what the copy did and nothing else.
        const QStringList prima = Istantanea();
        dialoghi.Azzera();
        dialoghi.Rispondi(ui::vbOK);
        long nuova = -1;
        l.Copia(QString::fromLatin1(c.lavoratore), nuova);
        EXPECT_EQ(nuova, 0);
        EXPECT_EQ(l.StatoOper(), 1);
        ASSERT_EQ(dialoghi.Mostrati().size(), 1u);
        // UTF-8 because the first message contains an accented letter, which fromLatin1 would turn
        // into two characters.
        EXPECT_EQ(dialoghi.Mostrati()[0].testo, QString::fromUtf8(c.messaggio));
        EXPECT_EQ(Istantanea(), prima);
        if (c.ripristina) Esegui(QString::fromUtf8(c.ripristina));
    }
    // The environment's copy too.
    cAmbienti a;
    a.AmbiDittaCod = 7;
    a.AmbiDes = QStringLiteral("Magazzino");
    // Possible because the first case put company 7 back; the environment itself stays in place,
    // and its copy must fail for the missing company.
    a.Inserisci();
    Esegui(QStringLiteral("DELETE FROM Aziende WHERE DittaCod = 7"));
    dialoghi.Rispondi(ui::vbOK);
    long nuova = -1;
    a.Copia(QString(), nuova);
    EXPECT_EQ(nuova, 0);
    EXPECT_EQ(Conta(QStringLiteral("Ambienti")), 1);
}

TEST_F(CopieTest, InserimentoFallitoDaZero)
{
    DueLavoratori();
    // The condition matches the name given to copies, so ordinary inserts still pass and the copy
    // fails at its first row, before any link table.
    Rifiuta("Lavoratori_Tavro", "NEW.LavoRaso LIKE 'Copia di%'");
    const QStringList prima = Istantanea();
    cLavoratori l;
    ASSERT_TRUE(l.Leggi(QStringLiteral("1"), 0));
    dialoghi.Rispondi(ui::vbOK);
    long nuova = -1;
    l.Copia(QStringLiteral("1"), nuova);
    EXPECT_EQ(nuova, 0);
    EXPECT_EQ(l.StatoOper(), 1);
    EXPECT_EQ(l.LavoId, 1);
    EXPECT_EQ(dialoghi.Mostrati().size(), 1u);
    EXPECT_EQ(Istantanea(), prima);

    cMacchinari m;
    m.AttrDittaCod = 7;
    m.AttrDes = QStringLiteral("Gru");
    Rifiuta("Attrezzature_Macchinari", "NEW.AttrDes LIKE 'Copia di%'");
    // Passes although the trigger is already there: "Gru" does not start with "Copia di".
    m.Inserisci();
    ASSERT_EQ(m.AttrId, 1);
    dialoghi.Rispondi(ui::vbOK);
    m.Copia(QString(), nuova);
    EXPECT_EQ(nuova, 0);
    EXPECT_EQ(m.AttrId, 1);
    EXPECT_EQ(m.StatoOper(), 1);
}

TEST_F(CopieTest, AmbienteConIFattoriDiRischioEMacchinario)
{
    Esegui(QStringLiteral("INSERT INTO Aziende (DittaCod, DittaRaso) VALUES (7, 'Sette')"));
    cAmbienti a;
    a.AmbiDittaCod = 7;
    a.AmbiDes = QStringLiteral("Locale d'attesa");
    a.AmbiAtt = QStringLiteral("Saldatura");
    a.AmbiRischio(1) = true;
    a.AmbiRischio(3) = true;
    a.AmbiInfiamma = QStringLiteral("2 - Infiammabili");
    a.Inserisci();
    ASSERT_EQ(a.AmbiId, 1);
    // Flags 1 and 3 end up in the columns AmbiMacchine and AmbiIncendio, and the other columns
    // checked stay 0.
    EXPECT_EQ(Conta(QStringLiteral("Ambienti WHERE AmbiMacchine <> 0 AND AmbiIncendio <> 0 AND AmbiStruttura = 0 AND AmbiFattErgo = 0")), 1);

    // No factors: the copy still succeeds.
    long nuova = 0;
    // An empty key copies the record the object holds, here environment 1.
    a.Copia(QString(), nuova);
    ASSERT_EQ(nuova, 2);
    // Two of the three rows are identical, so a copy that merged duplicates would come out one
    // short. The text has a comma and apostrophes, which must arrive unchanged.
    for (int t : {0, 4, 4})
        Esegui(QStringLiteral("INSERT INTO Fattori_Rischio (FariDittaCod, FariAmbiId, FariTipo, FariFattore, FariDpi) "
                              "VALUES (7, 1, %1, 'Caduta dall''alto, l''operatore', 'Casco')")
                   .arg(t));
    a.Copia(QString(), nuova);
    ASSERT_EQ(nuova, 3);
    EXPECT_EQ(a.AmbiId, 1);
    EXPECT_EQ(a.AmbiDes, QStringLiteral("Locale d'attesa"));
    const QString fattori = QStringLiteral("SELECT FariDittaCod, FariTipo, FariFattore, FariNote, FariDpi FROM Fattori_Rischio "
                                           "WHERE FariAmbiId = %1 ORDER BY FariId");
    EXPECT_EQ(Righe(fattori.arg(3)), Righe(fattori.arg(1)));
    // Environment 2 was copied before the factors existed and must not receive them from the later
    // copy.
    EXPECT_EQ(Righe(fattori.arg(2)), QStringList());
    // The sources have keys 1 to 3, as the table was emptied in SetUp; the three copies come after
    // them.
    EXPECT_EQ(Conta(QStringLiteral("Fattori_Rischio WHERE FariId > 3")), 3);

    cAmbienti c;
    ASSERT_TRUE(c.Leggi(QStringLiteral("3"), 0));
    EXPECT_EQ(c.AmbiDes, QStringLiteral("Copia di Locale d'attesa"));
    EXPECT_EQ(c.AmbiAtt, QStringLiteral("Saldatura"));
    EXPECT_TRUE(c.AmbiRischio(1) && c.AmbiRischio(3) && !c.AmbiRischio(0) && !c.AmbiRischio(10));
    EXPECT_EQ(c.AmbiInfiamma, QStringLiteral("2 - Infiammabili"));

    cMacchinari m;
    m.AttrDittaCod = 7;
    m.AttrDes = QStringLiteral("Gru");
    m.AttrMarchioCE = QStringLiteral("C");
    m.AttrVerifichePer = QStringLiteral("O");
    m.Inserisci();
    m.Copia(QString(), nuova);
    EXPECT_EQ(nuova, 2);
    EXPECT_EQ(m.AttrId, 1);
    EXPECT_EQ(m.AttrDes, QStringLiteral("Gru"));
    EXPECT_EQ(Righe(QStringLiteral("SELECT AttrDittaCod, AttrDes, AttrMarchioCE, AttrVerifichePer FROM Attrezzature_Macchinari "
                                   "WHERE AttrId = 2")),
              QStringList{QStringLiteral("7|Copia di Gru|C|O")});
    EXPECT_TRUE(dialoghi.Mostrati().empty());
}

// Adds a library of default factors, the rows with company 0 and environment 0, to the emptied
// table. The types are mixed in key order, so a copy of one type has to select and cannot take a
// run of keys.
class FattoriDefault : public CopieTest {
protected:
    void SetUp() override
    {
        CopieTest::SetUp();
        // Library: three factors of type 4, two of type 5; a company's own factor besides.
        for (int t : {4, 4, 5, 4, 5})
            Esegui(QStringLiteral("INSERT INTO Fattori_Rischio (FariDittaCod, FariAmbiId, FariTipo, FariFattore, FariMisure) "
                                  "VALUES (0, 0, %1, 'Fattore %1', 'Misure d''uso')")
                       .arg(t));
        // Row 6, of the same type and also with environment 0, but owned by company 12: it must
        // not be taken for a default.
        Esegui(QStringLiteral("INSERT INTO Fattori_Rischio (FariDittaCod, FariAmbiId, FariTipo, FariFattore) VALUES (12, 0, 4, 'Proprio')"));
    }
    QStringList Libreria()
    {
        return Righe(QStringLiteral("SELECT * FROM Fattori_Rischio WHERE FariDittaCod = 0 ORDER BY FariId"));
    }
};

TEST_F(FattoriDefault, CopiaDiUnTipoODiTutti)
{
    const QStringList libreria = Libreria();
    // With false the type given selects the rows, here three of type 4. Company and environment
    // are replaced, 0 and 0 becoming 12 and 30, and the rest is kept.
    EXPECT_TRUE(ModTAVRO::CopiaFattoriRischioDefault(12, false, 4, 30));
    EXPECT_EQ(Righe(QStringLiteral("SELECT FariDittaCod, FariAmbiId, FariTipo, FariFattore, FariMisure FROM Fattori_Rischio "
                                   "WHERE FariAmbiId = 30 ORDER BY FariId")),
              QStringList(3, QStringLiteral("12|30|4|Fattore 4|Misure d'uso")));
    // Keys up to 6 belong to the rows of SetUp, so the copies must have new ones.
    EXPECT_EQ(Conta(QStringLiteral("Fattori_Rischio WHERE FariAmbiId = 30 AND FariId <= 6")), 0);
    EXPECT_EQ(Libreria(), libreria);

    // With true the type is not used as a filter: 0 is passed, yet the three rows of type 4 and
    // the two of type 5 arrive.
    EXPECT_TRUE(ModTAVRO::CopiaFattoriRischioDefault(12, true, 0, 31));
    EXPECT_EQ(Righe(QStringLiteral("SELECT FariTipo FROM Fattori_Rischio WHERE FariAmbiId = 31 ORDER BY FariTipo")),
              (QStringList{"4", "4", "4", "5", "5"}));
    // Twice: every default twice.
    EXPECT_TRUE(ModTAVRO::CopiaFattoriRischioDefault(12, false, 4, 30));
    // Rows already there are neither replaced nor recognised as duplicates: three and three make
    // six.
    EXPECT_EQ(Conta(QStringLiteral("Fattori_Rischio WHERE FariAmbiId = 30")), 6);

    // A type with no library row: nothing added, nothing shown.
    const long tutte = Conta(QStringLiteral("Fattori_Rischio"));
    EXPECT_TRUE(ModTAVRO::CopiaFattoriRischioDefault(12, false, 9, 30));
    EXPECT_EQ(Conta(QStringLiteral("Fattori_Rischio")), tutte);
    EXPECT_TRUE(dialoghi.Mostrati().empty());
}

TEST_F(FattoriDefault, ErroreAnnullaLaCopiaTabellaMancanteSaltata)
{
    const QStringList prima = Istantanea();
    // The copy is one statement.
    int statements = 0;
    // Throws at the first statement seen, so a count of 1 also shows that the copy does not go on
    // or try again.
    tavro::test::OsservaPassiCopia(ModClassi::Connessione(), [&](const QString&) {
        ++statements;
        throw platform::Errore(-2147467259, QStringLiteral("Disco pieno"));
    });
    dialoghi.Rispondi(ui::vbOK);
    EXPECT_FALSE(ModTAVRO::CopiaFattoriRischioDefault(12, false, 4, 30));
    EXPECT_EQ(statements, 1);
    ASSERT_EQ(dialoghi.Mostrati().size(), 1u);
    // The fixed sentence comes first and the text of the error follows on a new line.
    EXPECT_EQ(dialoghi.Mostrati()[0].testo, QStringLiteral("Errore in fase di copia valori di default!\nDisco pieno"));
    EXPECT_EQ(dialoghi.Mostrati()[0].titolo, QStringLiteral("Caricamento Fattori di Rischio"));
    EXPECT_EQ(dialoghi.Mostrati()[0].flags, ui::vbOKOnly | ui::vbCritical);
    EXPECT_EQ(Istantanea(), prima);
    // The database's "table not found" skips the copy, which then commits.
    tavro::test::OsservaPassiCopia(ModClassi::Connessione(), nullptr);
    dialoghi.Azzera();
    Esegui(QStringLiteral("DROP TABLE Fattori_Rischio"));
    EXPECT_TRUE(ModTAVRO::CopiaFattoriRischioDefault(12, false, 4, 30));
    EXPECT_TRUE(dialoghi.Mostrati().empty());
    // Level 0 shows that the skipped copy left no transaction open on the connection.
    EXPECT_EQ(ConnessioneDati->LivelloTransazione(), 0);
}

} // namespace
