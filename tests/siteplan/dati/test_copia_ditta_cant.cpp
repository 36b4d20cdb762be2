// The copy of a whole company or site on a real program database.
#include "core/CopiaTabellaLavoro.h"
#include "core/Globali.h"
#include "core/ModClassi.h"
#include "platform/errore.h"
#include "siteplan/dati/CopiaDittaCant.h"
#include "tests/support/database_programma.h"
#include "tests/support/istruzioni_osservate.h"

#include <QProcess>

using namespace tavro::test;
using CopiaDittaCant::Esito;

namespace {

class CopiaDittaCantTest : public DatabaseProgramma {
protected:
    void TearDown() override
    {
        if (ConnessioneDati) ConnessioneDati->PrimaDiOgniIstruzione(nullptr);
        ModuloCorrente = 0;
        DatabaseProgramma::TearDown();
    }
    void Sql(const char* s) { ConnessioneDati->Execute(QString::fromUtf8(s)); }
    // The first column of every row, joined by commas.
    QString Valori(const QString& sql)
    {
        auto rs = ConnessioneDati->Execute(sql);
        QStringList v;
        for (; !rs.Eof(); rs.MoveNext()) v << rs.Fields(0).toString();
        return v.join(u',');
    }

    // Company 7 of 12: two environments (A, B), workers Rossi (environment A,
    // evaluated, linked to every kind) and Bianchi (environment B, not
    // evaluated, noise source 2 only); company 12 has a worker of its own.
    void Azienda7()
    {
        Sql("INSERT INTO Aziende (DittaCod, DittaRaso) VALUES (7, 'Alfa Srl')");
        Sql("INSERT INTO Aziende (DittaCod, DittaRaso) VALUES (12, 'Beta Spa')");
        Sql("INSERT INTO Ambienti (AmbiId, AmbiDittaCod, AmbiDes) VALUES (1, 7, 'A')");
        Sql("INSERT INTO Ambienti (AmbiId, AmbiDittaCod, AmbiDes) VALUES (2, 7, 'B')");
        Sql("INSERT INTO Lavoratori_Tavro (LavoId, LavoDittaCod, LavoAmbiId, LavoRaso) VALUES (1, 7, 1, 'Rossi')");
        Sql("INSERT INTO Lavoratori_Tavro (LavoId, LavoDittaCod, LavoAmbiId, LavoRaso) VALUES (2, 7, 2, 'Bianchi')");
        Sql("INSERT INTO Lavoratori_Tavro (LavoId, LavoDittaCod, LavoRaso) VALUES (3, 12, 'Neri')");
        Sql("INSERT INTO Lavoratori_MMC (LammLavoId, LammDittaCod, LammAltezza) VALUES (1, 7, 170)");
        Sql("INSERT INTO SorgentiRumore (SoruId, SoruDittaCod, SoruDes) VALUES (1, 7, 'Tornio')");
        Sql("INSERT INTO SorgentiRumore (SoruId, SoruDittaCod, SoruDes) VALUES (2, 7, 'Pressa')");
        Sql("INSERT INTO Lavoratori_Rumori (SolaDittaCod, SolaLavoId, SolaSoruId, SolaTempo1) VALUES (7, 1, 1, 60)");
        Sql("INSERT INTO Lavoratori_Rumori (SolaDittaCod, SolaLavoId, SolaSoruId, SolaTempo1) VALUES (7, 1, 2, 30)");
        Sql("INSERT INTO Lavoratori_Rumori (SolaDittaCod, SolaLavoId, SolaSoruId, SolaTempo1) VALUES (7, 2, 2, 15)");
        Sql("INSERT INTO SorgentiVibrazioni (SoviId, SoviDittaCod, SoviDes) VALUES (1, 7, 'Martello')");
        Sql("INSERT INTO Lavoratori_Vibrazioni (LaviDittaCod, LaviLavoId, LaviSoviId) VALUES (7, 1, 1)");
        Sql("INSERT INTO Sostanze (SostId, SostDittaCod, SostDes) VALUES (1, 7, 'Solvente')");
        Sql("INSERT INTO Lavoratori_Sostanze (LasoDittaCod, LasoLavoId, LasoSostId) VALUES (7, 1, 1)");
        Sql("INSERT INTO Postazioni_VDT (VdtId, VdtDittaCod, VdtDes) VALUES (1, 7, 'Ufficio')");
        Sql("INSERT INTO Lavoratori_Postazioni_VDT (LapvDittaCod, LapvLavoId, LapvVdtId) VALUES (7, 1, 1)");
        Sql("INSERT INTO Fattori_Rischio (FariDittaCod, FariAmbiId, FariFattore) VALUES (7, 1, 'Rumore')");
        Sql("INSERT INTO Fattori_Rischio (FariDittaCod, FariAmbiId, FariFattore) VALUES (7, 2, 'Polveri')");
        Sql("INSERT INTO MisurePrevenzione (MiprDittaCod, MiprAmbiId) VALUES (7, 2)");
        Sql("INSERT INTO Attrezzature_Macchinari (AttrDittaCod, AttrDes) VALUES (7, 'Trapano')");
        // Module 0 (the current one) and module 1 each have their revisions.
        Sql("INSERT INTO Revisioni_Tavro (ReviDittaCod, ReviModulo, ReviNum, ReviDes, ReviData) "
            "VALUES (7, 0, 0, 'Emissione', '2024-01-10')");
        Sql("INSERT INTO Revisioni_Tavro (ReviDittaCod, ReviModulo, ReviNum, ReviDes, ReviData) "
            "VALUES (7, 0, 1, 'Aggiornamento', '2024-06-10')");
        Sql("INSERT INTO Revisioni_Tavro (ReviDittaCod, ReviModulo, ReviNum, ReviDes, ReviData) "
            "VALUES (7, 1, 0, 'Emissione', '2024-02-10')");
    }

    // Site 4 of 9 with three activities (the second with two risk sheets and
    // a graphic one), an interference of activities 1 and 2 with a factor,
    // scaffolding, demolition, tie-rod and contractor rows.
    void Cantiere4()
    {
        Sql("INSERT INTO Cantieri (CantCod, CantRaso, CantImprPrinc) VALUES (4, 'Scuola', 7)");
        Sql("INSERT INTO Cantieri (CantCod, CantRaso) VALUES (9, 'Ponte')");
        for (const char* s : {"INSERT INTO Attivita_di_cantiere (AttiCod, AttiCantCod, AttiImprPrinc, AttiDes) "
                              "VALUES (1, 4, 7, 'Scavi')",
                              "INSERT INTO Attivita_di_cantiere (AttiCod, AttiCantCod, AttiImprPrinc, AttiDes) "
                              "VALUES (2, 4, 7, 'Getti')",
                              "INSERT INTO Attivita_di_cantiere (AttiCod, AttiCantCod, AttiImprPrinc, AttiDes) "
                              "VALUES (3, 4, 7, 'Tetto')",
                              "INSERT INTO Attivita_di_cantiere (AttiCod, AttiCantCod, AttiDes) VALUES (5, 9, 'Altro')",
                              "INSERT INTO Schede_Rischio_Cantiere (SricCantCod, SricAttiCod, SricSkriCod) "
                              "VALUES (4, 2, 11)",
                              "INSERT INTO Schede_Rischio_Cantiere (SricCantCod, SricAttiCod, SricSkriCod) "
                              "VALUES (4, 2, 12)",
                              "INSERT INTO Schede_Grafici_Cantiere (SgrcCantCod, SgrcAttiCod, SgrcSkgrCod) "
                              "VALUES (4, 2, 21)",
                              "INSERT INTO Interferenze (InteCantCod, InteImprPrinc, InteNumero, InteAtti, InteStato) "
                              "VALUES (4, 7, 1, '1,2,', 0)",
                              "INSERT INTO Fattori_Interferenze (FainCantCod, FainImprPrinc, FainInteId, FainCosto) "
                              "VALUES (4, 7, 1, 150.5)",
                              "INSERT INTO Costi_Cantiere (CocaCantCod, CocaDes, CocaQta) VALUES (4, 'Recinzione', 2)",
                              "INSERT INTO Rel_Lavo_Attr (RelaCodCant, RelaImprPrinc, RelaImprSub, RelaLavoId, "
                              "RelaAttrId) VALUES (4, 7, 7, 1, 0)",
                              "INSERT INTO Demolizioni_Attivita (DeatCantCod, DeatImprCod, DeatAdemId) VALUES (4, 7, 3)",
                              "INSERT INTO Ponteggi (PontCantCod, PontImprCod, PontMarca, PontTipo) "
                              "VALUES (4, 7, 'Marca', 2)",
                              "INSERT INTO Demolizioni (DemoCantCod, DemoImprCod, DemoDes) VALUES (4, 7, 'Muro')",
                              "INSERT INTO Tiranti_Aria (TiraCantCod, TiraDistCalc, TiraFreccia) VALUES (4, 3.5, 0.2)",
                              "INSERT INTO Rel_Cantieri_Impr_Sub (CaisCantCod, CaisImprPrinc, CaisImprSub, CaisDuvri) "
                              "VALUES (4, 7, 7, -1)",
                              "INSERT INTO Revisioni (ReviModulo, ReviCantCod, ReviImprPrinc, ReviNum, ReviDes, ReviData) "
                              "VALUES (0, 4, 7, 0, 'Emissione', '2024-03-01')",
                              "INSERT INTO Revisioni (ReviModulo, ReviCantCod, ReviImprPrinc, ReviNum, ReviDes, ReviData) "
                              "VALUES (2, 4, 7, 0, 'Emissione', '2024-04-01')"})
            Sql(s);
    }
};

TEST_F(CopiaDittaCantTest, AziendaConLavoratoriERiferimenti)
{
    Azienda7();
    const CopiaDittaCant::Risultato r = CopiaDittaCant::CopiaAzienda(7);
    ASSERT_EQ(r.esito, Esito::Copiata) << r.descrizione.toStdString();
    EXPECT_EQ(r.nuovoCodice, 13);
    EXPECT_EQ(Valori("SELECT DittaRaso FROM Aziende WHERE DittaCod = 13"), " Copia di Alfa Srl");
    EXPECT_EQ(Valori("SELECT LavoRaso FROM Lavoratori_Tavro WHERE LavoDittaCod = 13 ORDER BY LavoId"),
              "Copia di Rossi,Copia di Bianchi");
    // Each copied worker is on the copy of his environment.
    EXPECT_EQ(Valori("SELECT LavoRaso || '/' || AmbiDes FROM Lavoratori_Tavro INNER JOIN Ambienti ON "
                     "LavoAmbiId = AmbiId WHERE LavoDittaCod = 13 AND AmbiDittaCod = 13 ORDER BY LavoId"),
              "Copia di Rossi/A,Copia di Bianchi/B");
    // Links: the copied workers' to the copied sources, none left on the origin's.
    EXPECT_EQ(Valori("SELECT LavoRaso || '/' || SoruDes || '/' || SolaTempo1 FROM (Lavoratori_Rumori INNER JOIN "
                     "Lavoratori_Tavro ON SolaLavoId = LavoId) INNER JOIN SorgentiRumore ON SolaSoruId = SoruId "
                     "WHERE SolaDittaCod = 13 AND LavoDittaCod = 13 AND SoruDittaCod = 13 ORDER BY SolaId"),
              "Copia di Rossi/Tornio/60,Copia di Rossi/Pressa/30,Copia di Bianchi/Pressa/15");
    for (const char* sql :
         {"SELECT COUNT(*) FROM Lavoratori_Vibrazioni INNER JOIN SorgentiVibrazioni ON LaviSoviId = SoviId "
          "WHERE LaviDittaCod = 13 AND SoviDittaCod = 13 AND SoviDes = 'Martello'",
          "SELECT COUNT(*) FROM Lavoratori_Sostanze INNER JOIN Sostanze ON LasoSostId = SostId "
          "WHERE LasoDittaCod = 13 AND SostDittaCod = 13 AND SostDes = 'Solvente'",
          "SELECT COUNT(*) FROM Lavoratori_Postazioni_VDT INNER JOIN Postazioni_VDT ON LapvVdtId = VdtId "
          "WHERE LapvDittaCod = 13 AND VdtDittaCod = 13 AND VdtDes = 'Ufficio'",
          // Risk factors and measures on the copied environments.
          "SELECT COUNT(*) FROM Fattori_Rischio INNER JOIN Ambienti ON FariAmbiId = AmbiId "
          "WHERE FariDittaCod = 13 AND AmbiDittaCod = 13 AND AmbiDes = 'A' AND FariFattore = 'Rumore'",
          "SELECT COUNT(*) FROM MisurePrevenzione INNER JOIN Ambienti ON MiprAmbiId = AmbiId "
          "WHERE MiprDittaCod = 13 AND AmbiDittaCod = 13 AND AmbiDes = 'B'",
          "SELECT COUNT(*) FROM Attrezzature_Macchinari WHERE AttrDittaCod = 13 AND AttrDes = 'Trapano'"})
        EXPECT_EQ(Valori(QString::fromLatin1(sql)), "1") << sql;
    EXPECT_EQ(Conta("Fattori_Rischio WHERE FariDittaCod = 13"), 2);
    // The worker without an evaluation gets an empty one.
    EXPECT_EQ(Valori("SELECT COALESCE(LammAltezza, 0) FROM Lavoratori_MMC WHERE LammDittaCod = 13 ORDER BY LammLavoId"),
              "170,0");
    // One set of revisions per module, as on the origin.
    EXPECT_EQ(Valori("SELECT ReviModulo || '/' || ReviNum || '/' || ReviDes FROM Revisioni_Tavro WHERE "
                     "ReviDittaCod = 13 ORDER BY ReviModulo, ReviNum"),
              "0/0/Emissione,0/1/Aggiornamento,1/0/Emissione");
    // The origin and the other company are untouched.
    EXPECT_EQ(Conta("Lavoratori_Tavro WHERE LavoDittaCod = 7"), 2);
    EXPECT_EQ(Conta("Lavoratori_Rumori WHERE SolaDittaCod = 7 AND SolaSoruId IN (1, 2)"), 3);
    EXPECT_EQ(Valori("SELECT LavoAmbiId FROM Lavoratori_Tavro WHERE LavoDittaCod = 7 ORDER BY LavoId"), "1,2");
    EXPECT_EQ(Conta("Lavoratori_Tavro WHERE LavoDittaCod = 13"), 2);
    EXPECT_TRUE(dialoghi.Mostrati().empty());
}

// The workers are copied in the order their company's list gives them (by
// environment), and their links get new keys in that order, each worker's
// links in their own order: in a table with an index on the worker and in
// one without.
TEST_F(CopiaDittaCantTest, ChiaviNuoveNellOrdineDeiLavoratoriCopiati)
{
    Sql("INSERT INTO Aziende (DittaCod, DittaRaso) VALUES (7, 'Alfa Srl')");
    Sql("INSERT INTO Lavoratori_Tavro (LavoId, LavoDittaCod, LavoAmbiId, LavoRaso) VALUES (1, 7, 2, 'Rossi')");
    Sql("INSERT INTO Lavoratori_Tavro (LavoId, LavoDittaCod, LavoAmbiId, LavoRaso) VALUES (2, 7, 1, 'Bianchi')");
    for (const char* s : {"(7, 1, 31)", "(7, 2, 12)", "(7, 1, 33)", "(7, 2, 11)", "(7, 1, 32)"}) {
        Sql(QByteArray("INSERT INTO Lavoratori_Sostanze (LasoDittaCod, LasoLavoId, LasoSostId) VALUES ") + s);
        Sql(QByteArray("INSERT INTO Lavoratori_Rumori (SolaDittaCod, SolaLavoId, SolaSoruId) VALUES ") + s);
    }
    ASSERT_EQ(CopiaDittaCant::CopiaAzienda(7).esito, Esito::Copiata);
    EXPECT_EQ(Valori("SELECT LavoRaso FROM Lavoratori_Tavro WHERE LavoDittaCod = 8 ORDER BY LavoId"),
              "Copia di Bianchi,Copia di Rossi");
    for (const char* sql : {"SELECT LavoRaso || '/' || LasoSostId FROM Lavoratori_Sostanze INNER JOIN "
                            "Lavoratori_Tavro ON LasoLavoId = LavoId WHERE LasoDittaCod = 8 ORDER BY LasoId",
                            "SELECT LavoRaso || '/' || SolaSoruId FROM Lavoratori_Rumori INNER JOIN "
                            "Lavoratori_Tavro ON SolaLavoId = LavoId WHERE SolaDittaCod = 8 ORDER BY SolaId"})
        EXPECT_EQ(Valori(QString::fromLatin1(sql)), "Copia di Bianchi/12,Copia di Bianchi/11,Copia di Rossi/31,"
                                                    "Copia di Rossi/33,Copia di Rossi/32")
            << sql;
}

TEST_F(CopiaDittaCantTest, OrigineInesistenteNonCopiaNulla)
{
    Azienda7();
    Cantiere4();
    EXPECT_EQ(CopiaDittaCant::CopiaAzienda(8).esito, Esito::NonCopiata);
    EXPECT_EQ(CopiaDittaCant::CopiaCantiere(5).esito, Esito::NonCopiata);
    EXPECT_EQ(Conta("Aziende"), 2);
    EXPECT_EQ(Conta("Cantieri"), 2);
    EXPECT_TRUE(dialoghi.Mostrati().empty());
}

TEST_F(CopiaDittaCantTest, CantiereConAttivitaESchede)
{
    Cantiere4();
    const CopiaDittaCant::Risultato r = CopiaDittaCant::CopiaCantiere(4);
    ASSERT_EQ(r.esito, Esito::Copiata) << r.descrizione.toStdString();
    EXPECT_EQ(r.nuovoCodice, 10);
    EXPECT_EQ(Valori("SELECT CantRaso FROM Cantieri WHERE CantCod = 10"), " Copia di Scuola");
    const QString codici = Valori("SELECT AttiCod FROM Attivita_di_cantiere WHERE AttiCantCod = 10 ORDER BY AttiCod");
    const QStringList nuovi = codici.split(u',');
    ASSERT_EQ(nuovi.size(), 3);
    for (const QString& c : nuovi) EXPECT_GT(c.toInt(), 5);
    EXPECT_EQ(Valori("SELECT AttiDes FROM Attivita_di_cantiere WHERE AttiCantCod = 10 ORDER BY AttiCod"),
              "Scavi,Getti,Tetto");
    // The second activity's sheets on its new code, with keys of their own.
    EXPECT_EQ(Valori("SELECT SricSkriCod FROM Schede_Rischio_Cantiere WHERE SricCantCod = 10 AND SricAttiCod = " +
                     nuovi[1] + " ORDER BY SricSkriCod"),
              "11,12");
    EXPECT_EQ(Valori("SELECT SgrcSkgrCod FROM Schede_Grafici_Cantiere WHERE SgrcCantCod = 10 AND SgrcAttiCod = " +
                     nuovi[1]),
              "21");
    EXPECT_EQ(Conta("Schede_Rischio_Cantiere"), 4);
    // The interference names the copied activities and keeps its factor.
    EXPECT_EQ(Valori("SELECT InteAtti FROM Interferenze WHERE InteCantCod = 10"), nuovi[0] + ',' + nuovi[1] + ',');
    EXPECT_EQ(Valori("SELECT InteAtti FROM Interferenze WHERE InteCantCod = 4"), "1,2,");
    EXPECT_EQ(Valori("SELECT FainInteId || '/' || FainCosto FROM Fattori_Interferenze WHERE FainCantCod = 10"),
              "1/150.5");
    // Rows keyed by the site keep every other column.
    EXPECT_EQ(Valori("SELECT PontImprCod || '/' || PontMarca || '/' || PontTipo FROM Ponteggi WHERE PontCantCod = 10"),
              "7/Marca/2");
    EXPECT_EQ(Valori("SELECT DemoImprCod || '/' || DemoDes FROM Demolizioni WHERE DemoCantCod = 10"), "7/Muro");
    EXPECT_EQ(Valori("SELECT TiraDistCalc || '/' || TiraFreccia FROM Tiranti_Aria WHERE TiraCantCod = 10"), "3.5/0.2");
    EXPECT_EQ(Valori("SELECT CaisImprPrinc || '/' || CaisImprSub || '/' || CaisDuvri FROM Rel_Cantieri_Impr_Sub "
                     "WHERE CaisCantCod = 10"),
              "7/7/-1");
    for (const char* t : {"Costi_Cantiere WHERE CocaCantCod = 10 AND CocaDes = 'Recinzione'",
                          "Rel_Lavo_Attr WHERE RelaCodCant = 10 AND RelaLavoId = 1",
                          "Demolizioni_Attivita WHERE DeatCantCod = 10 AND DeatAdemId = 3"})
        EXPECT_EQ(Conta(QString::fromLatin1(t)), 1) << t;
    // One set of revisions per module and principal.
    EXPECT_EQ(Valori("SELECT ReviModulo || '/' || ReviImprPrinc || '/' || ReviDes FROM Revisioni WHERE "
                     "ReviCantCod = 10 ORDER BY ReviModulo"),
              "0/7/Emissione,2/7/Emissione");
}

TEST_F(CopiaDittaCantTest, LaCopiaNonEmetteRevisioniDiModuliMaiAperti)
{
    // A site of module 10, copied from the tools menu with no module chosen
    // and after a contract was open: its revisions go with it, nothing else.
    Sql("INSERT INTO Cantieri (CantCod, CantRaso) VALUES (1, 'Scuola')");
    Sql("INSERT INTO Revisioni (ReviModulo, ReviCantCod, ReviImprPrinc, ReviNum, ReviDes, ReviData) "
        "VALUES (10, 1, 0, 0, 'Emissione', '2024-03-01')");
    for (int modulo : {0, 2}) {
        ModuloCorrente = modulo;
        ASSERT_EQ(CopiaDittaCant::CopiaCantiere(1).esito, Esito::Copiata);
    }
    ModuloCorrente = 0;
    EXPECT_EQ(Valori("SELECT ReviCantCod || '/' || ReviModulo FROM Revisioni ORDER BY ReviCantCod"), "1/10,2/10,3/10");
}

TEST_F(CopiaDittaCantTest, CantiereSenzaAttivita)
{
    Sql("INSERT INTO Cantieri (CantCod, CantRaso) VALUES (1, 'Vuoto')");
    const CopiaDittaCant::Risultato r = CopiaDittaCant::CopiaCantiere(1);
    ASSERT_EQ(r.esito, Esito::Copiata);
    EXPECT_EQ(r.nuovoCodice, 2);
    EXPECT_EQ(Conta("Attivita_di_cantiere"), 0);
}

// A statement failing undoes the whole copy: the first, one midway or the
// last, no row of the new code is left in any table.
TEST_F(CopiaDittaCantTest, ErroreAMetaNonLasciaNulla)
{
    // The statements of each copy, counted on a database of their own.
    int statements[2] = {0, 0};
    for (const bool azienda : {true, false}) {
        ASSERT_NO_FATAL_FAILURE(ApriDatabase());
        Azienda7();
        Cantiere4();
        int& n = statements[azienda ? 0 : 1];
        tavro::test::OsservaPassiCopia(ModClassi::Connessione(), [&](const QString&) { ++n; });
        ASSERT_EQ((azienda ? CopiaDittaCant::CopiaAzienda(7) : CopiaDittaCant::CopiaCantiere(4)).esito, Esito::Copiata);
    }
    // Company: the workers' four link tables, four tables by
    // company, the revisions' delete, three references carried over to
    // each of two environments and one to each of five sources. Site: the
    // activities' two kinds of sheets, ten tables, the interference's
    // activities, the revisions' delete.
    EXPECT_EQ(statements[0], 4 + 4 + 1 + 3 * 2 + 5);
    EXPECT_EQ(statements[1], 2 + 10 + 1 + 1);
    ASSERT_NO_FATAL_FAILURE(ApriDatabase());
    Azienda7();
    Cantiere4();
    for (const bool azienda : {true, false}) {
        const int n = statements[azienda ? 0 : 1];
        for (const int chiamata : {1, n / 2, n}) {
            int visti = 0;
            QString fallito;
            tavro::test::OsservaPassiCopia(ModClassi::Connessione(), [&](const QString& sql) {
                if (++visti == chiamata) {
                    fallito = sql;
                    throw platform::Errore(3000, QStringLiteral("Disco pieno"));
                }
            });
            const CopiaDittaCant::Risultato r =
                azienda ? CopiaDittaCant::CopiaAzienda(7) : CopiaDittaCant::CopiaCantiere(4);
            tavro::test::OsservaPassiCopia(ModClassi::Connessione(), nullptr);
            SCOPED_TRACE(fallito.toStdString());
            EXPECT_EQ(r.esito, Esito::Errore);
            EXPECT_EQ(r.descrizione, QStringLiteral("Disco pieno"));
            for (const char* t :
                 {"Aziende WHERE DittaCod = 13", "Lavoratori_Tavro WHERE LavoDittaCod = 13",
                  "Lavoratori_Rumori WHERE SolaDittaCod = 13", "Lavoratori_MMC WHERE LammDittaCod = 13",
                  "Ambienti WHERE AmbiDittaCod = 13", "Fattori_Rischio WHERE FariDittaCod = 13",
                  "Revisioni_Tavro WHERE ReviDittaCod = 13", "SorgentiRumore WHERE SoruDittaCod = 13",
                  "Postazioni_VDT WHERE VdtDittaCod = 13", "Cantieri WHERE CantCod = 10",
                  "Attivita_di_cantiere WHERE AttiCantCod = 10", "Schede_Rischio_Cantiere WHERE SricCantCod = 10",
                  "Costi_Cantiere WHERE CocaCantCod = 10", "Interferenze WHERE InteCantCod = 10",
                  "Revisioni WHERE ReviCantCod = 10", "Ponteggi WHERE PontCantCod = 10",
                  "Rel_Cantieri_Impr_Sub WHERE CaisCantCod = 10"})
                EXPECT_EQ(Conta(QString::fromLatin1(t)), 0) << t << " after failing statement " << chiamata;
            // The origin keeps its references.
            EXPECT_EQ(Valori("SELECT LavoAmbiId FROM Lavoratori_Tavro WHERE LavoDittaCod = 7 ORDER BY LavoId"), "1,2");
            EXPECT_EQ(Valori("SELECT InteAtti FROM Interferenze WHERE InteCantCod = 4"), "1,2,");
        }
    }
    // The copies run again once the fault is gone, under the same codes.
    EXPECT_EQ(CopiaDittaCant::CopiaAzienda(7).nuovoCodice, 13);
    EXPECT_EQ(CopiaDittaCant::CopiaCantiere(4).nuovoCodice, 10);
}

// Another program deletes the origin, or takes the next code, while the
// copy begins: it holds its write transaction until after the copy has
// started. The copy reads the origin and forms its code under its own write
// lock, so it sees what the other program committed.
class CopiaConAltroProgramma : public CopiaDittaCantTest {
protected:
    // Starts the other program with its statements and waits until it holds
    // them uncommitted; it commits 800 ms after it is told to go on.
    void Avvia(QProcess& p, const QStringList& statements)
    {
        p.start(QStringLiteral(TAVRO_SCRITTURA_PROCESSO), QStringList{file_, QStringLiteral("800")} + statements);
        ASSERT_TRUE(p.waitForStarted());
        ASSERT_EQ(Riga(p), QStringLiteral("pronto"));
    }
    QString Riga(QProcess& p)
    {
        while (!p.canReadLine())
            if (!p.waitForReadyRead(15000)) return QStringLiteral("(nessuna risposta) ") + p.readAllStandardError();
        return QString::fromUtf8(p.readLine()).trimmed();
    }
};

TEST_F(CopiaConAltroProgramma, OrigineCancellataOCodicePresoNelFrattempo)
{
    Azienda7();
    Cantiere4();
    struct Caso {
        bool azienda;
        QStringList statements;
        Esito esito;
        qint32 codice;
    };
    const Caso casi[] = {
        // Another copy took the next code: this one takes the one after.
        {true, {"INSERT INTO Aziende (DittaCod, DittaRaso) VALUES (13, ' Copia di Gamma')"}, Esito::Copiata, 14},
        {false, {"INSERT INTO Cantieri (CantCod, CantRaso) VALUES (10, ' Copia di Ponte')"}, Esito::Copiata, 11},
        {true,
         {"DELETE FROM Lavoratori_Tavro WHERE LavoDittaCod = 7", "DELETE FROM Ambienti WHERE AmbiDittaCod = 7",
          "DELETE FROM Aziende WHERE DittaCod = 7"},
         Esito::NonCopiata,
         0},
        {false, {"DELETE FROM Attivita_di_cantiere WHERE AttiCantCod = 4", "DELETE FROM Cantieri WHERE CantCod = 4"}, Esito::NonCopiata, 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.statements.join(u';').toStdString());
        const QString tabella = c.azienda ? QStringLiteral("Aziende") : QStringLiteral("Cantieri");
        const long prima = Conta(tabella);
        QProcess altro;
        ASSERT_NO_FATAL_FAILURE(Avvia(altro, c.statements));
        altro.write("\n");
        altro.waitForBytesWritten();
        const CopiaDittaCant::Risultato r = c.azienda ? CopiaDittaCant::CopiaAzienda(7) : CopiaDittaCant::CopiaCantiere(4);
        EXPECT_EQ(Riga(altro), QStringLiteral("fatto"));
        EXPECT_TRUE(altro.waitForFinished());
        EXPECT_EQ(r.esito, c.esito) << r.descrizione.toStdString();
        EXPECT_EQ(r.nuovoCodice, c.codice);
        if (c.esito == Esito::NonCopiata) {
            // No empty copy of what is gone.
            EXPECT_EQ(Conta(tabella), prima - 1);
        } else {
            EXPECT_EQ(Valori(c.azienda ? "SELECT DittaRaso FROM Aziende WHERE DittaCod = 14"
                                       : "SELECT CantRaso FROM Cantieri WHERE CantCod = 11"),
                      c.azienda ? " Copia di Alfa Srl" : " Copia di Scuola");
        }
    }
    EXPECT_TRUE(dialoghi.Mostrati().empty());
}

} // namespace
