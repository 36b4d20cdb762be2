// The safety and coordination plan of a fixture site, read back by table
// cell and page header; the skipped-step warning, a missing sheet file and a
// missing activity sub-template; LibreOffice opens the result.
#include "sitedocs/dati/DocumentoCantiere.h"

#include "platform/wordproc/interno.h"
#include "platform/wordproc/wordproc.h"
#include "tests/documents/dati/documento_prova.h"
#include "tests/support/database_programma.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace wp = platform::wordproc;
using namespace sitedocs;
using tavro::test::CartellaBinCostruita;
using tavro::test::RapportoProva;

namespace {

// Builds the plan of site 7 and reads it back by table, row and column. SetUp fixes the request,
// each test calls Popola to fill the database and may then drop tables, rows or a template before
// GeneraPSC runs; the document, messages and log are compared with what those rows should give.
// Many expectations are positions, so they depend on how many activities and interferences Popola
// stores and on their dates: one activity more shifts every later table.
class PianoSicurezza : public tavro::test::DatabaseProgramma {
protected:
    void SetUp() override
    {
        DatabaseProgramma::SetUp();
        // A fatal failure here leaves SetUp before the request is filled and keeps the test body
        // from running, so unbuilt templates show up as this one message.
        ASSERT_TRUE(QFile::exists(CartellaBinCostruita() + "/10/MO10.dat")) << "modelli non costruiti";
        richiesta.modulo = 10;
        richiesta.cantiere = 7;
        richiesta.principale = 3;
    }
    void Esegui(const QString& sql, const QVariantList& p = {}) { ConnessioneDati->Execute(sql, p); }
    // Returns the new row's id, used to link sheets and interferences. The dates are pasted into
    // the statement, so they must come as complete literals with their # signs.
    qint64 Attivita(const QString& des, const QString& ini, const QString& fine, int impresa, int principale = 3)
    {
        Esegui("INSERT INTO Attivita_di_cantiere (AttiCantCod, AttiImprPrinc, AttiImprCod, AttiDes, AttiDataIni, "
               "AttiDataFine, AttiNote) VALUES (7, ?, ?, ?, " +
                   ini + ", " + fine + ", ?)",
               {principale, impresa, des, "Note di " + des});
        return ConnessioneDati->UltimoId();
    }
    // A column name cannot be bound, so chk is joined to InteChk_ and that one column gets -1. The
    // measure text carries numero, which tells a test whose sheet it is reading.
    void Interferenza(int numero, int stato, const QString& ini, const QString& fine, const QString& atti, int chk)
    {
        Esegui("INSERT INTO Interferenze (InteCantCod, InteImprPrinc, InteNumero, InteDataIni, InteDataFine, InteAtti, "
               "InteStato, InteComp, InteMipr, InteChk_" +
                   QString::number(chk) + ") VALUES (7, 3, ?, " + ini + ", " +
                   fine + ", ?, ?, 'Compatibili', ?, -1)",
               {numero, atti, stato, "Misura " + QString::number(numero)});
    }
    // Site 7 under principal 3: data, revisions 0-2, two contractors with
    // their emergency workers, five activities (and one of another
    // principal), sheets linked to the first, interferences in every state.
    void Popola()
    {
        // Four different description texts, so that a swap shows. The column name does not tell
        // the heading: CantDesOpere's text is expected under the description of the area and
        // CantDesRischi's under that of the works.
        Esegui("INSERT INTO Cantieri (CantCod, CantInd, CantCitta, CantProv, CantCommitt, CantGiorniCantiere, "
               "CantEntUomoGiorni, CantDesAttivita, CantDesColl, CantDesArea, CantDesOpere, CantDesRischi, "
               "CantImprPrinc) VALUES (7, 'Via Po 3', 'Asti', 'AT', 'Comune di Asti', 0, 120, 'Nuova scuola', "
               "'Zona residenziale', 'Strada trafficata', 'Area pianeggiante', 'Struttura in cemento', 3)");
        for (int i = 0; i < 3; ++i)
            Esegui("INSERT INTO Revisioni (ReviModulo, ReviCantCod, ReviImprPrinc, ReviNum, ReviDes, ReviData) VALUES "
                   "(10, 7, 3, ?, ?, #2024-0" +
                       QString::number(i + 1) + "-15#)",
                   {i, "Revisione " + QString::number(i)});
        // Higher number and later date, but for module 12: the header must still show revision 2
        // of 15 March.
        Esegui("INSERT INTO Revisioni (ReviModulo, ReviCantCod, ReviImprPrinc, ReviNum, ReviDes, ReviData) VALUES "
               "(12, 7, 3, 4, 'Altro modulo', #2025-01-01#)");
        for (auto [cod, raso] : {std::pair{3, "Principale Spa"}, {4, "Edil Nord"}, {5, "Scavi Sud"}})
            Esegui("INSERT INTO Aziende (DittaCod, DittaRaso, DittaRapprLegale) VALUES (?, ?, ?)",
                   {cod, raso, QString("Legale ") + raso});
        // The principal's own row, flagged -1, stays out of the contractor table, which has a
        // heading and two rows.
        Esegui("INSERT INTO Rel_Cantieri_Impr_Sub VALUES (7, 3, 3, -1)");
        Esegui("INSERT INTO Rel_Cantieri_Impr_Sub VALUES (7, 3, 4, 0)");
        Esegui("INSERT INTO Rel_Cantieri_Impr_Sub VALUES (7, 3, 5, 0)");
        // The worker's id must be read before any other insert, since the assignment points to it.
        // The flags, -1 for yes, choose the emergency tables: Bianchi has both and appears in
        // tables 7 and 8.
        auto lavoratore = [this](int ditta, const QString& nome, int ps, int pi) {
            Esegui("INSERT INTO Lavoratori_Tavro (LavoDittaCod, LavoRaso, LavoPrimoSoccorso, LavoPrevIncendi) "
                   "VALUES (?, ?, ?, ?)",
                   {ditta, nome, ps, pi});
            Esegui("INSERT INTO Rel_Lavo_Attr (RelaCodCant, RelaImprPrinc, RelaImprSub, RelaLavoId, RelaAttrId) "
                   "VALUES (7, 3, ?, ?, 0)",
                   {ditta, ConnessioneDati->UltimoId()});
        };
        lavoratore(4, "Bianchi", -1, -1);
        lavoratore(5, "Alberti", -1, 0);
        lavoratore(5, "Conti", 0, -1);
        // Dates do not follow insertion order, so the expected order has to come from sorting. The
        // ids are taken as consecutive: scavo + 1 is Allestimento, scavo + 3 Recinzione, scavo + 5
        // the activity of principal 9. A row inserted in between would break the lists below.
        scavo = Attivita("Scavo", "#2024-05-02#", "#2024-05-20#", 5);
        Attivita("Allestimento", "#2024-05-01#", "#2024-05-03#", 4);
        Attivita("Fondazioni", "#2024-05-21#", "#2024-06-10#", 4);
        Attivita("Recinzione", "#2024-05-01#", "#2024-05-02#", 4); // same start: ends first
        Attivita("Murature", "#2024-06-11#", "#2024-07-30#", 4);
        // The earliest of all: it would head the chronoprogram if principal 9 were not filtered
        // out.
        Attivita("Altro principale", "#2024-04-01#", "#2024-04-02#", 4, 9);
        // The blanks around the file name must be trimmed, or this sheet would join the missing
        // ones in the messages.
        Esegui("INSERT INTO Anag_Schede_Grafici (SkgrId, SkgrDes, SkgrDoc) VALUES (1, 'Recinzione', "
               "' GraficoRecinzione.doc ')");
        Esegui("INSERT INTO Anag_Schede_Rischio (SkriId, SkriDes, SkriDoc) VALUES (1, 'Escavatore', "
               "'RischioEscavatore.doc')");
        Esegui("INSERT INTO Anag_Schede_Rischio (SkriId, SkriDes, SkriDoc) VALUES (2, 'Mancante', 'Manca.doc')");
        // The path leads back to a file SetUp has found, so the sheet must be refused for its
        // form, not because the file is absent.
        Esegui("INSERT INTO Anag_Schede_Rischio (SkriId, SkriDes, SkriDoc) VALUES (3, 'Fuori', '../10/MO10.dat')");
        Esegui("INSERT INTO Schede_Grafici_Cantiere (SgrcCantCod, SgrcAttiCod, SgrcSkgrCod) VALUES (7, ?, 1)", {scavo});
        for (int s : {1, 2, 3})
            Esegui("INSERT INTO Schede_Rischio_Cantiere (SricCantCod, SricAttiCod, SricSkriCod) VALUES (7, ?, ?)",
                   {scavo, s});
        const QString tre = QString("%1,%2,%3,").arg(scavo).arg(scavo + 1).arg(scavo + 5); // + another principal's
        Interferenza(2, 0, "#2024-05-03#", "#2024-05-03#", QString("%1,%2,").arg(scavo).arg(scavo + 1), 4);
        // Four ids, of which scavo + 5 belongs to principal 9: three activities remain, four table
        // rows with the heading. This one is inserted after number 2 but must be printed before
        // it.
        Interferenza(1, 0, "#2024-05-01#", "#2024-05-02#", tre + QString("%1,").arg(scavo + 3), 1);
        Interferenza(3, 1, "#2024-05-04#", "#2024-05-05#", "", 2);
        Interferenza(4, 2, "#2024-05-04#", "#2024-05-05#", "12,15,", 2);
        Interferenza(5, 0, "#2024-07-01#", "#2024-07-02#", "12) OR (1=1", 3);
    }
    static QString Cella(wp::Document d, int t, int r, int c) { return d.Tables(t).Cell(r, c).Range().Text(); }

    Richiesta richiesta;
    RapportoProva rapporto;
    qint64 scavo = 0;
};

TEST_F(PianoSicurezza, SitoCompletoInDocPSC)
{
    Popola();
    EXPECT_EQ(NomeProposto(10, 7), "Doc_PSC_00007.docx");
    auto doc = GeneraPSC(richiesta, CartellaBinCostruita(), rapporto);
    ASSERT_TRUE(doc) << rapporto.messaggi.join("\n").toStdString();
    // the missing sheet and the one outside the folder: a message each, the build goes on
    // the stored interferences are not the periods of the activities' dates: a warning ends the build
    EXPECT_EQ(rapporto.messaggi, (QStringList{"Manca il documento Manca.doc", "Manca il documento ../10/MO10.dat",
                                              TestoInterferenzeSuperate()}));
    EXPECT_EQ(rapporto.log.last(), " .....Compilazione terminata");
    const int a = rapporto.log.indexOf(QString(" Attività :  %1 - Scavo").arg(scavo));
    ASSERT_GE(a, 0);
    EXPECT_EQ(rapporto.log.mid(a + 1, 2), (QStringList{" -----> Scheda Recinzione", " -----> Scheda Escavatore"}));

    wp::Application word;
    wp::Document d = word.Documents().Open(doc->Percorso(), true);
    // revisions 0-2 in rows 2-4; contractors; first aid (1 heading row), fire squad (2)
    EXPECT_EQ(Cella(d, 2, 4, 2), "Revisione 2");
    EXPECT_EQ(Cella(d, 6, 2, 1), "Edil Nord");
    EXPECT_EQ(Cella(d, 6, 3, 2), "Legale Scavi Sud");
    EXPECT_EQ(d.Tables(6).Rows().Count(), 3);
    EXPECT_EQ(Cella(d, 7, 2, 2), "Bianchi");
    EXPECT_EQ(Cella(d, 7, 3, 2), "Alberti");
    EXPECT_EQ(Cella(d, 8, 3, 2), "Bianchi");
    EXPECT_EQ(Cella(d, 8, 4, 2), "Conti");
    // chronoprogram: rows 3-7, by start then end
    ASSERT_EQ(d.Tables(10).Rows().Count(), 7);
    const QStringList ordine{"Recinzione", "Allestimento", "Scavo", "Fondazioni", "Murature"};
    // Recinzione and Allestimento both start on 1 May; the first ends on the 2nd, the other on the
    // 3rd. With i = 2 Scavo falls in row 5 and table 13, the places checked after the loop.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Cella(d, 10, i + 3, 1), ordine[i]);
        // one activity sheet per activity, same order
        EXPECT_EQ(Cella(d, 11 + i, 1, 2), ordine[i]);
    }
    EXPECT_EQ(Cella(d, 10, 5, 4), "Scavi Sud");
    EXPECT_EQ(Cella(d, 13, 4, 2), "Scavi Sud");
    // interference sheets: state 0 only, 1 May first; three activities of principal 3
    ASSERT_EQ(d.Tables().Count(), 10 + 5 + 3 * 4 + 1);
    // Both end days count: 1 to 2 May gives 2, and 3 May alone gives 1 in table 20.
    EXPECT_EQ(Cella(d, 16, 3, 2), "2");
    EXPECT_EQ(d.Tables(17).Rows().Count(), 4);
    EXPECT_EQ(Cella(d, 17, 2, 1), "Recinzione");
    EXPECT_EQ(Cella(d, 17, 4, 1), "Scavo");
    // In a sheet's third table row n stands for InteChk_n: interference 1 has the first ticked,
    // interference 2 the fourth.
    EXPECT_EQ(Cella(d, 18, 1, 3), "SI");
    EXPECT_EQ(Cella(d, 19, 2, 2), "Misura 1");
    EXPECT_EQ(Cella(d, 20, 3, 2), "1");
    EXPECT_EQ(Cella(d, 22, 4, 3), "SI");
    EXPECT_EQ(Cella(d, 22, 1, 3), "NO");
    // an InteAtti that is not a list of numbers lists no activity
    EXPECT_EQ(Cella(d, 25, 2, 1), "");
    EXPECT_EQ(Cella(d, 27, 2, 2), "Misura 5");
    const QString testo = d.Range().Text();
    EXPECT_TRUE(testo.contains("Scheda grafica: recinzione"));
    // each description box under the heading of its meaning (boxes 1-4 of the
    // descriptive tab: CantDesColl, CantDesArea, CantDesOpere, CantDesRischi)
    const std::pair<const char*, const char*> descrizioni[] = {
        {"Contesto in cui si trova l'area di cantiere\r", "Zona residenziale"},
        {"Descrizione dell'area di cantiere\r", "Area pianeggiante"},
        {"Descrizione dettagliata delle opere\r", "Struttura in cemento"},
        {"e di quelli che l'area trasmette al cantiere.\r", "Strada trafficata"}};
    // Takes the text from the end of the heading to the next paragraph mark. The mark inside the
    // search string rules out places where the same words run on.
    for (auto [titolo, atteso] : descrizioni) {
        const QString t = QString::fromUtf8(titolo);
        const qsizetype i = testo.indexOf(t);
        ASSERT_GE(i, 0) << titolo;
        EXPECT_EQ(testo.mid(i + t.size()).section(u'\r', 0, 0), atteso) << titolo;
    }
    EXPECT_TRUE(testo.contains("Note di Scavo"));
    EXPECT_FALSE(testo.contains("<vv_"));
    auto pkg = wp::interno::LeggiPacchetto(doc->Percorso());
    const std::string intestazione = wp::interno::Serializza(*pkg.Dom("word/header1.xml"));
    EXPECT_NE(intestazione.find("Via Po 3, Asti - Rev. 02 del 15.03.24"), std::string::npos) << intestazione;
}

TEST_F(PianoSicurezza, PassoFallitoSaltatoEAvvisato)
{
    Popola();
    // Dropped after Popola, which writes to both tables. The steps that read them fail and the
    // rest of the build has to go on.
    Esegui("DROP TABLE Interferenze");
    Esegui("DROP TABLE Revisioni");
    auto doc = GeneraPSC(richiesta, CartellaBinCostruita(), rapporto);
    ASSERT_TRUE(doc);
    ASSERT_FALSE(rapporto.messaggi.isEmpty());
    EXPECT_TRUE(rapporto.messaggi.last().endsWith(":\r\nrevisioni\r\nschede interferenze")) << rapporto.messaggi.last().toStdString();
    EXPECT_TRUE(rapporto.log.contains(" Aggiornamento del sommario e dei riferimenti ....."));
    wp::Application word;
    // Only the twelve tables of the interference sheets are gone; the failed revision step removes
    // none.
    EXPECT_EQ(word.Documents().Open(doc->Percorso(), true).Tables().Count(), 10 + 5 + 1);
}

TEST_F(PianoSicurezza, SchedaAttivitaMancanteFineCostruzione)
{
    Popola();
    QTemporaryDir bin;
    ASSERT_TRUE(QDir().mkpath(bin.filePath("10")));
    // The test works on a copy without the activity sub-template, so the built folder stays whole
    // for the other tests.
    for (const QFileInfo& f : QDir(CartellaBinCostruita() + "/10").entryInfoList(QDir::Files)) {
        if (f.fileName() != "fatt_risc")
            ASSERT_TRUE(QFile::copy(f.filePath(), bin.filePath("10/" + f.fileName())));
    }
    EXPECT_FALSE(GeneraPSC(richiesta, bin.path(), rapporto));
    EXPECT_EQ(rapporto.messaggi, QStringList{TestoModelloMancante()});
    // a site without activities needs no activity sub-template
    rapporto = RapportoProva{};
    // The folder still lacks fatt_risc; with no activity left the build must succeed and leave out
    // the chronoprogram step.
    Esegui("DELETE FROM Attivita_di_cantiere");
    EXPECT_TRUE(GeneraPSC(richiesta, bin.path(), rapporto));
    EXPECT_FALSE(rapporto.log.contains(" Compilazione cronoprogramma attività di cantiere ....."));
}

TEST_F(PianoSicurezza, LibreOfficeApreIlDocumento)
{
    Popola();
    auto doc = GeneraPSC(richiesta, CartellaBinCostruita(), rapporto);
    ASSERT_TRUE(doc);
    const QString docx = Percorso("Doc_PSC_00007.docx");
    doc->SalvaCome(docx);
    bool saltato = false;
    const QString testo = tavro::test::TestoDaLibreOffice(docx, Percorso(""), saltato);
    // Missing tools skip only the reading back: the build has been checked by then.
    if (saltato)
        GTEST_SKIP() << "soffice o pdftotext non installati";
    EXPECT_TRUE(testo.contains("Piano di sicurezza e coordinamento"));
    EXPECT_TRUE(testo.contains("Fondazioni"));
    EXPECT_TRUE(testo.contains("Scheda di rischio: uso dell'escavatore"));
}

} // namespace
