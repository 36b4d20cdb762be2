// The module-1 document built for a small company, read back by table cell
// and placeholder; the error codes, cancellation and the save.
#include "companydocs/dati/Capitoli.h"
#include "companydocs/dati/DocumentoAzienda.h"

#include "company/dati/cAziende.h"
#include "platform/wordproc/interno.h"
#include "platform/wordproc/wordproc.h"
#include "tests/documents/dati/documento_prova.h"
#include "tests/support/database_programma.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace wp = platform::wordproc;
using namespace companydocs;
using tavro::test::CartellaBinCostruita;
using tavro::test::RapportoProva;

namespace {

// Each test builds the module 1 document at most once through the shared `rapporto`, whose log and
// codes pile up and are not cleared. A test that needs a second build uses a report of its own.
class DocumentoModulo1 : public tavro::test::DatabaseProgramma {
protected:
    void SetUp() override
    {
        DatabaseProgramma::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so templates that were not
        // built give this message instead of a string of unrelated errors.
        ASSERT_TRUE(QFile::exists(CartellaBinCostruita() + "/01/princ.dat")) << "modelli non costruiti";
        azienda.DittaCod = 12;
        // The name holds a placeholder and an ampersand: the first shows whether inserted text is
        // searched again for placeholders, the second whether it is escaped in the XML.
        azienda.DittaRaso = QStringLiteral("Officine <vv_RSPP> & Figli");
        azienda.DittaInd = QStringLiteral("Via Roma 12");
        azienda.DittaCitta = QStringLiteral("Torino");
        azienda.DittaProv = QStringLiteral("TO");
        azienda.DittaRespServPrev = QStringLiteral("Bianchi Anna");
        // The Windows line end must come out as a single paragraph break, which the range text
        // shows as one \r.
        azienda.DittaDesAttivita = QStringLiteral("Lavorazioni meccaniche\r\nsu commessa");
    }

    void Esegui(const QString& sql, const QVariantList& p = {}) { ConnessioneDati->Execute(sql, p); }
    // Each name in `flag` becomes a column set to -1: two names append ", AmbiStruttura,
    // AmbiAgenChim" to the columns and ", -1, -1" to the values. Column names cannot be bound as
    // parameters, so they go into the SQL as they are. `des` is bound twice, the second time to
    // give "Attività di Officina".
    qint64 Ambiente(const QString& des, const QStringList& flag)
    {
        QString campi = "AmbiDittaCod, AmbiDes, AmbiAtt", valori = "12, ?, 'Attività di ' & ?";
        for (const QString& f : flag) {
            campi += ", " + f;
            valori += ", -1";
        }
        Esegui("INSERT INTO Ambienti (" + campi + ") VALUES (" + valori + ")", {des, des});
        return ConnessioneDati->UltimoId();
    }
    void Lavoratore(const QString& nome, qint64 ambi, bool ps = false, bool pi = false)
    {
        // The parameters follow the question marks, not the columns: the name is passed twice,
        // once as itself and once to make the job title, such as "Mans Verdi Luca".
        Esegui("INSERT INTO Lavoratori_Tavro (LavoDittaCod, LavoAmbiId, LavoRaso, LavoMans, LavoNote, "
               "LavoPrimoSoccorso, LavoPrevIncendi) VALUES (12, ?, ?, 'Mans ' & ?, 'Nota', ?, ?)",
               {ambi, nome, nome, ps ? -1 : 0, pi ? -1 : 0});
    }
    void Fattore(qint64 ambi, int tipo, const QString& fattore)
    {
        // The type decides the sheet the factor lands on: in these tests 0 goes to the structures
        // sheet and 4 to the chemical one. The remaining texts are single letters, so a swapped
        // column is easy to spot.
        Esegui("INSERT INTO Fattori_Rischio (FariDittaCod, FariAmbiId, FariTipo, FariFattore, FariNote, "
               "FariConseguenze, FariMisure, FariDpi) VALUES (12, ?, ?, ?, 'n', 'c', 'm', 'd')",
               {ambi, tipo, fattore});
    }
    // Two environments (one with structures and chemical agents, one with
    // no area), four workers (one whose environment is gone), teams,
    // revisions, machines, substances and risk factors.
    void Popola()
    {
        // The ids are kept in the fixture because the build log names an area by its id.
        officina = Ambiente("Officina", {"AmbiStruttura", "AmbiAgenChim"});
        uffici = Ambiente("Uffici", {});
        Lavoratore("Rossi Mario", officina, true, true);
        Lavoratore("Verdi Luca", officina, false, true);
        Lavoratore("Neri Paolo", uffici);
        // No environment has the id 9999, so this worker must not show in the workers' list.
        Lavoratore("Gialli Ugo", 9999);
        // A worker of company 13 placed in an environment of company 12: selecting by environment
        // alone would raise the head count of "Officina" from 2 to 3.
        Esegui("INSERT INTO Lavoratori_Tavro (LavoDittaCod, LavoAmbiId, LavoRaso) VALUES (13, ?, 'Altra Ditta')",
               {officina});
        // Revision 3 goes in before revision 0, so insertion order cannot produce the expected
        // table. The one for module 4 has the highest number and latest date, and would reach the
        // page header if the module were ignored.
        Esegui("INSERT INTO Revisioni_Tavro (ReviDittaCod, ReviModulo, ReviNum, ReviDes, ReviData) VALUES "
               "(12, 1, 3, 'Aggiornamento macchine', #2009-03-05#)");
        Esegui("INSERT INTO Revisioni_Tavro (ReviDittaCod, ReviModulo, ReviNum, ReviDes, ReviData) VALUES "
               "(12, 1, 0, 'Emissione', #2008-01-10#)");
        Esegui("INSERT INTO Revisioni_Tavro (ReviDittaCod, ReviModulo, ReviNum, ReviDes, ReviData) VALUES "
               "(12, 4, 5, 'Rumore', #2010-01-10#)");
        // The three machines cover the coded columns: C and O have texts of their own, a
        // lower-case s and a null give empty cells, S and N give "Si" and "No".
        Esegui("INSERT INTO Attrezzature_Macchinari (AttrDittaCod, AttrDes, AttrMarchioCE, AttrVerifichePer) "
               "VALUES (12, 'Tornio', 'C', 'O')");
        Esegui("INSERT INTO Attrezzature_Macchinari (AttrDittaCod, AttrDes, AttrMarchioCE, AttrVerifichePer) "
               "VALUES (12, 'Trapano', 's', Null)");
        Esegui("INSERT INTO Attrezzature_Macchinari (AttrDittaCod, AttrDes, AttrMarchioCE, AttrVerifichePer) "
               "VALUES (12, 'Pressa', 'S', 'N')");
        Esegui("INSERT INTO Sostanze (SostDittaCod, SostDes, SostProduttore, SostAttivitaAss) VALUES "
               "(12, 'Olio da taglio', 'Lubrix', 'Tornitura')");
        Fattore(officina, 0, "Pavimento scivoloso");
        Fattore(officina, 0, "Scaffalature");
        Fattore(officina, 4, "Oli minerali");
        // Type 1 belongs to an area not flagged for "Officina", so its factor must produce no
        // sheet although the row exists.
        Fattore(officina, 1, "Non segnato: area assente");
    }

    // Returns null when the main template is missing, the compilation fails or the user cancels.
    // Tests that need an incomplete set of templates pass their own folder.
    std::unique_ptr<DocumentoCostruito> Costruisci(const QString& bin = CartellaBinCostruita())
    {
        return GeneraDocumento(azienda, 1, bin, rapporto);
    }

    // Tables, rows and columns count from 1, and row 1 is a heading, so data starts at row 2, or
    // at row 3 in tables with two heading rows.
    static QString Cella(wp::Document d, int t, int r, int c) { return d.Tables(t).Cell(r, c).Range().Text(); }

    cAziende azienda;
    RapportoProva rapporto;
    qint64 officina = 0, uffici = 0;
};

TEST_F(DocumentoModulo1, OgniCapitoloRiempitoNelleSueTabelle)
{
    Popola();
    auto doc = Costruisci();
    ASSERT_TRUE(doc) << rapporto.messaggi.join("\n").toStdString();
    EXPECT_TRUE(rapporto.codici.isEmpty());
    EXPECT_EQ(rapporto.log.first(), " Fase di inizializzazione documento .....");
    EXPECT_EQ(rapporto.log.last(), " .....Compilazione terminata");
    EXPECT_TRUE(rapporto.log.contains(QStringLiteral(" Area : %1 - Officina").arg(officina)));
    // The log names a sheet for an area that is flagged, and AmbiMacchine was not set for either
    // environment.
    EXPECT_TRUE(rapporto.log.contains(" -----> Scheda AmbiAgenChim"));
    EXPECT_FALSE(rapporto.log.contains(" -----> Scheda AmbiMacchine"));

    wp::Application word;
    wp::Document d = word.Documents().Open(doc->Percorso(), true);
    // revisions, oldest first, in the fixed table; another module's not shown
    EXPECT_EQ(Cella(d, 2, 2, 2), "Emissione");
    EXPECT_EQ(Cella(d, 2, 3, 2), "Aggiornamento macchine");
    EXPECT_EQ(Cella(d, 2, 4, 2), "");
    // The number of rows does not follow the data: with two revisions the rows after the third
    // stay blank.
    EXPECT_EQ(d.Tables(2).Rows().Count(), 7);
    // workers: the one without an environment is left out
    EXPECT_EQ(d.Tables(6).Rows().Count(), 4);
    // Four rows are the heading and three workers: of the five rows inserted, the one with the
    // missing environment and the one of the other company are absent.
    EXPECT_EQ(Cella(d, 6, 2, 1), "Rossi Mario");
    EXPECT_EQ(Cella(d, 6, 2, 3), "Officina");
    EXPECT_EQ(Cella(d, 6, 4, 4), "Nota");
    // teams: two header rows
    EXPECT_EQ(d.Tables(11).Rows().Count(), 3);
    EXPECT_EQ(Cella(d, 11, 3, 1), "Rossi Mario");
    // Two heading rows plus Rossi and Verdi, both on the fire team; the first-aid table above has
    // Rossi alone and so three rows.
    EXPECT_EQ(d.Tables(12).Rows().Count(), 4);
    EXPECT_EQ(Cella(d, 12, 4, 2), "Mans Verdi Luca");
    // environments with their head counts
    EXPECT_EQ(Cella(d, 18, 2, 1), "Officina");
    EXPECT_EQ(Cella(d, 18, 2, 2), "2");
    EXPECT_EQ(Cella(d, 18, 3, 2), "1");
    // machinery: one table for both coded columns, exact case
    EXPECT_EQ(Cella(d, 19, 2, 2), "Conforme R.E.S.");
    EXPECT_EQ(Cella(d, 19, 2, 3), "Omolagazioni");
    EXPECT_EQ(Cella(d, 19, 3, 2), "");
    EXPECT_EQ(Cella(d, 19, 3, 3), "");
    EXPECT_EQ(Cella(d, 19, 4, 2), "Si");
    EXPECT_EQ(Cella(d, 19, 4, 3), "No");
    EXPECT_EQ(Cella(d, 20, 2, 1), "Olio da taglio");
    EXPECT_EQ(Cella(d, 20, 2, 3), "Tornitura");

    // Sheets above parte3: Officina (areas, workers), the fixed sheet, the
    // structures and chemical sheets; then Uffici (areas, workers).
    EXPECT_EQ(d.Tables().Count(), 20 + 5 + 2 + 1);
    // Tables 1 to 20 belong to the main template, 21 to 25 to "Officina", 26 and 27 to "Uffici",
    // and 28 follows the sheets. Rows 2 and 6 of table 21 are the two flagged areas, structures
    // and chemical agents.
    EXPECT_EQ(Cella(d, 21, 2, 2), "SI");
    EXPECT_EQ(Cella(d, 21, 3, 2), "NO");
    EXPECT_EQ(Cella(d, 21, 6, 2), "SI");
    EXPECT_EQ(Cella(d, 22, 1, 2), "Officina");
    EXPECT_EQ(Cella(d, 22, 4, 1), "Verdi Luca");
    EXPECT_EQ(Cella(d, 24, 3, 1), "Pavimento scivoloso");
    EXPECT_EQ(Cella(d, 24, 4, 1), "Scaffalature");
    EXPECT_EQ(Cella(d, 24, 4, 5), "d");
    EXPECT_EQ(Cella(d, 25, 3, 1), "Oli minerali");
    // Two heading rows and a single chemical factor; the structures sheet before it has two
    // factors, in rows 3 and 4.
    EXPECT_EQ(d.Tables(25).Rows().Count(), 3);
    // "Uffici" has no flags, so all eleven area rows say NO and no area sheet follows: its workers
    // come in the very next table.
    for (int r = 2; r <= 12; ++r)
        EXPECT_EQ(Cella(d, 26, r, 2), "NO") << r;
    EXPECT_EQ(Cella(d, 27, 3, 1), "Neri Paolo");

    // Placeholders: replaced once, literally (the company's own name holds one).
    const QString testo = d.Range().Text();
    // The \r right after the name shows that the sentence ends there, with nothing added behind
    // it.
    EXPECT_TRUE(testo.contains("Documento redatto per Officine <vv_RSPP> & Figli\r"));
    EXPECT_TRUE(testo.contains("Torino (TO)"));
    EXPECT_TRUE(testo.contains("Lavorazioni meccaniche\rsu commessa"));
    EXPECT_FALSE(testo.contains("<vv_DataStampa>"));
    EXPECT_FALSE(testo.contains("<vv_AreaLav>"));
    EXPECT_TRUE(testo.indexOf("Ambiente di lavoro: Officina") < testo.indexOf("Ambiente di lavoro: Uffici"));
    EXPECT_TRUE(testo.indexOf("Ambiente di lavoro: Uffici") < testo.indexOf("Conclusioni"));
    // Page headers live in their own part of the package and are not in the range text, so the XML
    // is read directly and the name appears escaped. Revision 3 of 5 March 2009 is shown, padded
    // to "03" and "05.03.09".
    auto pkg = wp::interno::LeggiPacchetto(doc->Percorso());
    const std::string testa = wp::interno::Serializza(*pkg.Dom("word/header1.xml"));
    EXPECT_NE(testa.find("Officine &lt;vv_RSPP&gt; &amp; Figli - Documento di valutazione dei rischi - Rev. 03 del 05.03.09"),
              std::string::npos)
        << testa;
}

TEST_F(DocumentoModulo1, AziendaVuotaLasciaLeTabelleComeNelModello)
{
    auto doc = Costruisci();
    ASSERT_TRUE(doc);
    wp::Application word;
    wp::Document d = word.Documents().Open(doc->Percorso(), true);
    // The 20 tables of the main template plus the one after the sheets: no environments, no
    // sheets.
    EXPECT_EQ(d.Tables().Count(), 21);
    // A heading and the blank row of the template. That row takes the first record when there is
    // one, which is why three workers give four rows and not five.
    for (int t : {6, 18, 19, 20})
        EXPECT_EQ(d.Tables(t).Rows().Count(), 2) << t;
    // without revisions the header keeps its placeholders
    auto pkg = wp::interno::LeggiPacchetto(doc->Percorso());
    EXPECT_NE(wp::interno::Serializza(*pkg.Dom("word/header1.xml")).find("&lt;ReviN&gt;"), std::string::npos);
}

TEST_F(DocumentoModulo1, SchedaDiAreaMancanteFermaSoloIlCapitolo)
{
    Popola();
    QTemporaryDir bin;
    ASSERT_TRUE(QDir().mkpath(bin.filePath("01")));
    // Copies the module's template folder without the chemical agents sheet. "Officina" needs that
    // sheet, so the build meets the gap halfway through the environments chapter.
    for (const QFileInfo& f : QDir(CartellaBinCostruita() + "/01").entryInfoList(QDir::Files))
        if (f.fileName() != "rsalch.dat")
            ASSERT_TRUE(QFile::copy(f.filePath(), bin.filePath("01/" + f.fileName())));
    auto doc = Costruisci(bin.path());
    ASSERT_TRUE(doc);
    // The error is reported once and the document is still returned, unlike a missing main
    // template, which gives no document at all.
    ASSERT_EQ(rapporto.codici, QList<int>{ErrModelloSecondario});
    EXPECT_EQ(rapporto.messaggi[0],
              "Il documento non verrà generato interamente, impossibile trovare il modello secondario.");
    wp::Application word;
    wp::Document d = word.Documents().Open(doc->Percorso(), true);
    // Officina's sheet, the fixed sheet and the structures sheet; nothing after
    EXPECT_EQ(d.Tables().Count(), 20 + 4 + 1);
    // The structures sheet comes before the chemical one and was already in place when the chapter
    // stopped, so it keeps its data; "Uffici" would have come later and is absent.
    EXPECT_EQ(Cella(d, 24, 3, 1), "Pavimento scivoloso");
    EXPECT_FALSE(d.Range().Text().contains("Ambiente di lavoro: Uffici"));
    EXPECT_EQ(rapporto.log.last(), " .....Compilazione terminata");
    // An incomplete document can still be saved by the user.
    const QString salvato = Percorso("salvato.docx");
    doc->SalvaCome(salvato);
    EXPECT_TRUE(QFile::exists(salvato));
}

TEST_F(DocumentoModulo1, ModelloPrincipaleMancanteNessunaCostruzione)
{
    QTemporaryDir bin;
    // The template is looked for before anything is logged, so the log stays empty and the error
    // code is the sole trace.
    EXPECT_FALSE(Costruisci(bin.path()));
    EXPECT_EQ(rapporto.codici, QList<int>{ErrModelloPrincipale});
    EXPECT_EQ(rapporto.messaggi[0],
              "Il documento non potrà essere generato, impossibile trovare il modello principale o secondario.");
    EXPECT_TRUE(rapporto.log.isEmpty());
    // a module without a document has no template either
    RapportoProva r;
    // Module 2 fails with the template folder complete, because it has no row in the table of
    // templates. It needs its own report, since the shared one already holds the first code.
    EXPECT_FALSE(GeneraDocumento(azienda, 2, CartellaBinCostruita(), r));
    EXPECT_EQ(r.codici, QList<int>{ErrModelloPrincipale});
}

TEST_F(DocumentoModulo1, ErroreDiCompilazioneCodice999)
{
    // Without this table the machinery query fails in the middle of the build. The exception must
    // not leave GeneraDocumento: it becomes a code and a message with the fixed opening checked
    // below.
    ConnessioneDati->Execute("DROP TABLE Attrezzature_Macchinari");
    EXPECT_FALSE(Costruisci());
    ASSERT_EQ(rapporto.codici, QList<int>{ErrCompilazione});
    EXPECT_TRUE(rapporto.messaggi[0].startsWith("Errore in fase di compilazione/stampa documento.\r\r"));
    EXPECT_FALSE(rapporto.log.contains(" .....Compilazione terminata"));
}

TEST_F(DocumentoModulo1, AnnullamentoDuranteUnCapitolo)
{
    Popola();
    // The report counts the calls to Annullato and answers true from the seventh on. Adding or
    // removing such a call earlier in the build moves the stop to another place, and this number
    // must follow.
    rapporto.annullaDopo = 7; // at the second worker of the workers' list
    EXPECT_FALSE(Costruisci());
    // Cancelling is not an error: no document comes back, but no code or message is reported
    // either.
    EXPECT_TRUE(rapporto.codici.isEmpty());
    EXPECT_FALSE(rapporto.log.contains(" .....Compilazione terminata"));
    EXPECT_TRUE(rapporto.log.contains(" Compilazione dati occupazionali ....."));
    EXPECT_FALSE(rapporto.log.contains(" Compilazione addetti pronto soccorso ....."));
}

TEST_F(DocumentoModulo1, SalvataggioFallitoSiRipete)
{
    auto doc = Costruisci();
    ASSERT_TRUE(doc);
    // The path is copied now because it is needed after `doc` is destroyed, to check that the
    // working file went with it.
    const QString temporaneo = doc->Percorso();
    EXPECT_TRUE(QFile::exists(temporaneo));
    try {
        // A failed save throws and must leave the document usable, since the same object is saved
        // again below, as when the user picks another folder.
        doc->SalvaCome(Percorso("manca/documento.docx"));
        ADD_FAILURE() << "salvato in una cartella che non esiste";
    } catch (const platform::Errore& e) {
        EXPECT_FALSE(e.Description().isEmpty());
    }
    const QString file = Percorso("Rischio_Master_00012.docx");
    // A file with the proposed name already exists, so the second save must replace it. Finding
    // the 21 tables afterwards proves that the old content is gone.
    QFile vecchio(file);
    ASSERT_TRUE(vecchio.open(QIODevice::WriteOnly));
    vecchio.write("vecchio");
    vecchio.close();
    doc->SalvaCome(file);
    wp::Application word;
    EXPECT_EQ(word.Documents().Open(file, true).Tables().Count(), 21);
    doc.reset();
    EXPECT_FALSE(QFile::exists(temporaneo)) << "la copia di lavoro resta sul disco";
    EXPECT_EQ(NomeProposto(1, 12), "Rischio_Master_00012.docx");
}

TEST(TabelleModuli, ModelliEPrefissi)
{
    struct Caso {
        int modulo;
        const char *modello, *prefisso;
        int massimo;
    };
    // Modules 6, 19 and 20 are worth listing together: their template names differ by one letter
    // from "princ.dat", which makes a swap easy to miss.
    for (const Caso& c : {Caso{1, "princ.dat", "Rischio_Master_", 14}, Caso{6, "princn.dat", "Rischio_MMC_NIOSH_", 10},
                          Caso{19, "princs.dat", "Rischio_MMC_SNOOK_", 10}, Caso{20, "princo.dat", "Rischio_MMC_OCRA_", 10},
                          Caso{22, "princ.dat", "DVR_stress_", 10}, Caso{9, "princ.dat", "PianoGestEmerg_", 10}}) {
        const ModelloModulo* m = ImpostaModello(c.modulo);
        ASSERT_TRUE(m) << c.modulo;
        EXPECT_STREQ(m->nomeModello, c.modello);
        EXPECT_STREQ(m->prefissoFile, c.prefisso);
        EXPECT_EQ(m->massimo, c.massimo);
    }
    EXPECT_EQ(ImpostaModello(2), nullptr);
    // The folder is the module number padded to two digits, with a closing slash so that a file
    // name can be appended directly.
    EXPECT_EQ(CartellaModelli("/p/Bin", 4), "/p/Bin/04/");
    EXPECT_EQ(CapitoliDelModulo(1).size(), 10u);
    EXPECT_TRUE(CapitoliDelModulo(2).empty());
    EXPECT_STREQ(TestoMarchioCE("C"), "Conforme R.E.S.");
    // The codes are case-sensitive: a lower-case "o" has no text, while the capital one is used
    // for the lathe in the test of the chapters.
    EXPECT_STREQ(TestoMarchioCE("o"), "");
}

// A real reader: LibreOffice opens the built document and turns it into a PDF.
TEST_F(DocumentoModulo1, LibreOfficeApreIlDocumento)
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (soffice.isEmpty() || pdftotext.isEmpty())
        GTEST_SKIP() << "soffice o pdftotext non installati";
    Popola();
    auto doc = Costruisci();
    ASSERT_TRUE(doc);
    const QString docx = Percorso("master.docx");
    doc->SalvaCome(docx);
    QProcess lo;
    // A profile inside the test folder keeps the conversion apart from the user's own LibreOffice
    // settings and from an instance already running.
    lo.start(soffice, {QStringLiteral("-env:UserInstallation=file://") + Percorso("profilo"), "--headless",
                       "--convert-to", "pdf", "--outdir", Percorso(""), docx});
    ASSERT_TRUE(lo.waitForFinished(180000));
    const QString pdf = Percorso("master.pdf");
    ASSERT_TRUE(QFile::exists(pdf)) << lo.readAllStandardError().toStdString();
    // The variable is used here as the full name of the copy, and QFile::copy does not overwrite,
    // so a PDF kept from an earlier run stays as it is.
    if (qEnvironmentVariableIsSet("TAVRO_CONSERVA_PDF"))
        QFile::copy(pdf, qEnvironmentVariable("TAVRO_CONSERVA_PDF"));
    QProcess pt;
    // With -layout the cells of a row stay on one line, which the searches for "Strutture"
    // followed by "SI" rely on. The final dash sends the text to standard output.
    pt.start(pdftotext, {"-layout", pdf, "-"});
    ASSERT_TRUE(pt.waitForFinished(60000));
    const QString testo = QString::fromUtf8(pt.readAllStandardOutput());
    EXPECT_TRUE(testo.contains("Officine <vv_RSPP> & Figli"));
    EXPECT_TRUE(testo.contains("Neri Paolo"));
    EXPECT_TRUE(testo.contains(QRegularExpression("Strutture\\s+SI")));
    EXPECT_TRUE(testo.contains(QRegularExpression("Macchine\\s+NO")));
    EXPECT_TRUE(testo.contains("Rev. 03 del 05.03.09"));
}

} // namespace
