// The module-3 document (chemical agents) built for a small company and read
// back by table cell: the substances, the risk per worker, one sheet per
// substance (normal, aggravated, unknown classes) and the measures sheets.
#include "companydocs/dati/Capitoli.h"
#include "companydocs/dati/DocumentoAzienda.h"

#include "company/dati/cAziende.h"
#include "platform/wordproc/wordproc.h"
#include "tests/documents/dati/documento_prova.h"
#include "tests/support/database_programma.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace wp = platform::wordproc;
using namespace companydocs;
using tavro::test::CartellaBinCostruita;
using tavro::test::RapportoProva;

namespace {

// Tests of module 3 fill the database with rows for company 12, call GeneraDocumento, then reopen
// the file it produced and compare cell texts and table counts. The fixture's insert helpers have
// to run before Costruisci, because the build reads what they stored, and Apri comes last. Sheets
// are inserted before the template's last table, so the index of a later table depends on how many
// substances and measures were stored. Rows of another company and another module are mixed in to
// show that they stay out. A separate group checks the text lookups without a database.
constexpr int TabelleModello = 28;
const char* const Trattini = "---";

// Each test gets a fresh fixture, so the codes and log lines in rapporto come only from the builds
// of that test.
class DocumentoModulo3 : public tavro::test::DatabaseProgramma {
protected:
    void SetUp() override
    {
        DatabaseProgramma::SetUp();
        // The expected cells use the decimal comma, as in "4,5" for a stored 4.5, so the default
        // locale is fixed here instead of taken from the machine.
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        // A fatal failure in SetUp makes the framework skip the test body, so missing templates
        // are reported once here and not as a series of wrong cells.
        ASSERT_TRUE(QFile::exists(CartellaBinCostruita() + "/03/princ.dat")) << "modelli non costruiti";
        azienda.DittaCod = 12;
        azienda.DittaRaso = QStringLiteral("Vernici Rossi");
    }

    void Esegui(const QString& sql, const QVariantList& p = {}) { ConnessioneDati->Execute(sql, p); }
    // Returns the key of the latest insert, so it has to be read before another row is inserted.
    qint64 Id() { return ConnessioneDati->UltimoId(); }

    // The seven classes (Null for a null column) and values, risk, flags.
    qint64 Sostanza(qint32 ditta, const QString& des, const QVariantList& classi, const QString& altro = QString())
    {
        // The bound list is company, des three times, then the seven classes in the order Ifu,
        // Ile, Sf, Ti, Tp, Dpt, Pcc. The values after them are fixed: 1, 2, 3, 4.5, -1, 0 and 0.5
        // for those same parameters, then 12.5 as the index. Sheet rows 5 to 11 follow this order,
        // so class Ti and its 4.5 are read back in row 8.
        Esegui("INSERT INTO Sostanze (SostDittaCod, SostDes, SostProduttore, SostAttivitaAss, SostIfu, SostIle, SostSf, "
               "SostTi, SostTp, SostDpt, SostPcc, SostIfuVal, SostIleVal, SostSfVal, SostTiVal, SostTpVal, SostDptVal, "
               "SostPccVal, SostIndicaRischio, SostClasseRischio) VALUES (?, ?, 'Prod ' & ?, 'Att ' & ?, ?, ?, ?, ?, ?, "
               "?, ?, 1, 2, 3, 4.5, -1, 0, 0.5, 12.5, 'Non Basso')",
               QVariantList{ditta, des, des, des} + classi);
        const qint64 id = Id();
        // altro is pasted in as the SET list and must be valid SQL assignments. It runs after the
        // insert, so it can override the fixed values: Sapone ends with index 3 and class Basso
        // instead of 12.5 and Non Basso.
        if (!altro.isEmpty())
            Esegui("UPDATE Sostanze SET " + altro + " WHERE SostId = ?", {id});
        return id;
    }
    void Gravita(qint64 sost, const QString& ig, double val)
    {
        Esegui("INSERT INTO Sostanze_IndGrav (SoigDittaCod, SoigSostId, SoigIg, SoigIgVal) VALUES (12, ?, ?, ?)",
               {sost, ig, val});
    }
    qint64 Lavoratore(qint32 ditta, const QString& nome, const QString& rischio)
    {
        Esegui("INSERT INTO Lavoratori_Tavro (LavoDittaCod, LavoAmbiId, LavoRaso, LavoMans, LavoRischioChimico) "
               "VALUES (?, 0, ?, 'Mans ' & ?, ?)",
               {ditta, nome, nome, rischio});
        return Id();
    }
    void Legame(qint32 ditta, qint64 lavo, qint64 sost)
    {
        Esegui("INSERT INTO Lavoratori_Sostanze (LasoDittaCod, LasoLavoId, LasoSostId) VALUES (?, ?, ?)",
               {ditta, lavo, sost});
    }
    void Misure(int modulo, int tipo, const QStringList& testi)
    {
        // Columns and placeholders grow together, one MiprDes per text, so position i of the list
        // lands in column i + 1. Columns past the end of the list are not named in the insert. An
        // empty string in the list still takes its place, which keeps "Otto" at number 8.
        QString campi = "MiprDittaCod, MiprModulo, MiprAmbiId, MiprTipo", valori = "12, ?, 0, ?";
        QVariantList p{modulo, tipo};
        for (int i = 0; i < testi.size(); ++i) {
            campi += QStringLiteral(", MiprDes%1").arg(i + 1);
            valori += ", ?";
            p << testi[i];
        }
        Esegui("INSERT INTO MisurePrevenzione (" + campi + ") VALUES (" + valori + ")", p);
    }

    // A solvent with its severity classes, an aggravated paint, a cleaner
    // whose classes have no text, a soap whose severity is 0; workers
    // linked to them (one to a substance that is gone), another company's.
    void Popola()
    {
        // The two trailing spaces are deliberate test data: the cells are expected to keep them,
        // while the log line is expected without them.
        solvente = Sostanza(12, "Solvente  ", {2, 1, 2, 5, 1, 1, 0});
        Gravita(solvente, "R11", 4);
        Gravita(solvente, "R36", 4);
        // R67 sorts after R36 but has the lower value 2, so it must lose. This shows that the
        // value is compared first and the description only settles the tie at 4.
        Gravita(solvente, "R67", 2);
        // The two SostValPrev flags make this substance aggravated. Its classes and severity are
        // filled in all the same, so the test can tell that the sheet ignores them.
        vernice = Sostanza(12, "Vernice", {4, 5, 6, 6, 2, 0, 1}, "SostValPrev3 = -1, SostValPrev6 = -1");
        Gravita(vernice, "R20", 3);
        // The classes cover several ways to have no text: a null, a negative number, and numbers
        // beyond those that have one.
        detergente = Sostanza(12, "Detergente", {5, QVariant(), -1, 7, 3, 2, 2});
        Gravita(detergente, "R38", 0.5);
        sapone = Sostanza(12, "Sapone", {0, 0, 4, 0, 0, 0, 1}, "SostCalcoloRischio = 1, SostLiMiVal = 3, "
                                                               "SostIndicaRischio = 3, SostClasseRischio = 'Basso'");
        Gravita(sapone, "R00", 0);
        Sostanza(13, "Altrui", {0, 0, 0, 0, 0, 0, 0});
        const qint64 rossi = Lavoratore(12, "Rossi Mario", "Non Basso");
        Legame(12, rossi, solvente);
        Legame(12, rossi, vernice);
        const qint64 verdi = Lavoratore(12, "Verdi Luca", "Basso");
        // No substance has key 9999, so this link is orphaned. Verdi must still be listed, through
        // the second link.
        Legame(12, verdi, 9999);
        Legame(12, verdi, sapone);
        // Neri has no link to a substance and must therefore be absent from the table of risk per
        // worker.
        Lavoratore(12, "Neri Paolo", "");
        // This link belongs to company 13 but points to a substance of company 12, so the worker
        // would show up if links were matched by substance alone.
        Legame(13, Lavoratore(13, "Altra Ditta", "Basso"), solvente);
    }

    // The folder can be replaced so that a test can build from a template set with a file left
    // out.
    std::unique_ptr<DocumentoCostruito> Costruisci(const QString& bin = CartellaBinCostruita())
    {
        return GeneraDocumento(azienda, 3, bin, rapporto);
    }
    // Opens the built document: every check below reads it.
    wp::Document Apri(const DocumentoCostruito& doc)
    {
        return word.Documents().Open(doc.Percorso(), true);
    }
    // Table, row and column count from 1. Paragraphs inside a cell are separated by \r, which is
    // why several substances read as "Solvente  \rVernice".
    static QString Cella(wp::Document d, int t, int r, int c) { return d.Tables(t).Cell(r, c).Range().Text(); }

    cAziende azienda;
    RapportoProva rapporto;
    wp::Application word;
    qint64 solvente = 0, vernice = 0, detergente = 0, sapone = 0;
};

TEST_F(DocumentoModulo3, SostanzeRischioPerLavoratoreESchede)
{
    Popola();
    Misure(3, 0, {"Uno", "Due", "", "", "", "", "", "Otto", "Nove"});
    Misure(3, 1, {"Aspirazione", "", "", "", "", "", "Sette", "Otto non stampato"});
    Misure(4, 1, {"Rumore: mai qui"});
    auto doc = Costruisci();
    // The result converts to false when the build fails; stopping here keeps *doc from being
    // dereferenced, and the collected messages explain the failure.
    ASSERT_TRUE(doc) << rapporto.messaggi.join("\n").toStdString();
    EXPECT_TRUE(rapporto.codici.isEmpty());
    EXPECT_TRUE(rapporto.log.contains(" -----> Sostanza: Solvente"));
    EXPECT_EQ(rapporto.log.last(), " .....Compilazione terminata");
    wp::Document d = Apri(*doc);

    // substances list: the company's only, in the database's order
    EXPECT_EQ(d.Tables(26).Rows().Count(), 5);
    EXPECT_EQ(Cella(d, 26, 2, 1), "Solvente  ");
    EXPECT_EQ(Cella(d, 26, 3, 2), "Prod Vernice");
    EXPECT_EQ(Cella(d, 26, 5, 3), "Att Sapone");
    // risk per worker: linked workers once, their substances one per line
    ASSERT_EQ(d.Tables(27).Rows().Count(), 3);
    EXPECT_EQ(Cella(d, 27, 2, 1), "Rossi Mario");
    EXPECT_EQ(Cella(d, 27, 2, 2), "Mans Rossi Mario");
    EXPECT_EQ(Cella(d, 27, 2, 3), "Solvente  \rVernice");
    EXPECT_EQ(Cella(d, 27, 2, 4), "Non Basso");
    EXPECT_EQ(Cella(d, 27, 3, 1), "Verdi Luca");
    EXPECT_EQ(Cella(d, 27, 3, 3), "Sapone") << "the link to a substance that is gone prints nothing";
    EXPECT_EQ(Cella(d, 27, 3, 4), "Basso");

    // four sheets in key order after table 27, then the general and
    // specific measures
    ASSERT_EQ(d.Tables().Count(), TabelleModello + 4 + 2);
    // The sheets take indexes 28 to 31, the general measures 32 and the specific ones 33. The
    // template's own table 28 is pushed to 34, which equals the expected count 28 + 4 + 2.
    const int s1 = 28, s2 = s1 + 1, s3 = s1 + 2, s4 = s1 + 3;
    // a plain substance: class texts and values, severity, risk
    EXPECT_EQ(Cella(d, s1, 1, 2), "Solvente  ");
    EXPECT_EQ(Cella(d, s1, 2, 2), "Prod Solvente  ");
    EXPECT_EQ(Cella(d, s1, 3, 2), "Att Solvente  ");
    EXPECT_EQ(Cella(d, s1, 4, 2), "R36") << "equal values: the description that sorts last";
    EXPECT_EQ(Cella(d, s1, 4, 4), "4");
    EXPECT_EQ(Cella(d, s1, 5, 2), "Frequentemente ( 11-25 % dell'orario settimanale di lavoro )");
    EXPECT_EQ(Cella(d, s1, 5, 4), "1");
    EXPECT_EQ(Cella(d, s1, 6, 2), ">0,1 <=1 Kg o litri usati per settimana per addetto esposto");
    EXPECT_EQ(Cella(d, s1, 7, 2), "Liquido, con temperatura di ebollizione 50-150°C");
    EXPECT_EQ(Cella(d, s1, 8, 2), "Manuale");
    EXPECT_EQ(Cella(d, s1, 8, 4), "4,5");
    EXPECT_EQ(Cella(d, s1, 9, 2), "Con apporto di energia termica nel processo");
    EXPECT_EQ(Cella(d, s1, 9, 4), "-1");
    EXPECT_EQ(Cella(d, s1, 10, 2), "Idonea ma senza piani di manutenzione programmata");
    EXPECT_EQ(Cella(d, s1, 11, 2), "Con possibilità di contatto cutaneo");
    EXPECT_EQ(Cella(d, s1, 11, 4), "0,5");
    EXPECT_EQ(Cella(d, s1, 12, 2), "12,5");
    EXPECT_EQ(Cella(d, s1, 13, 2), "Non Basso");
    EXPECT_EQ(Cella(d, s1, 12, 1), "Indice di rischio");
    // an aggravated substance: merged rows with the conditions, "---" elsewhere
    EXPECT_EQ(Cella(d, s2, 1, 2), "Vernice");
    EXPECT_EQ(Cella(d, s2, 12, 1), "Superamento in almeno il 10% della popolazione dei valori BEI\r"
                                   "Esposizione a sensibilizzanti");
    EXPECT_EQ(Cella(d, s2, 13, 1), "Algoritmo numerico non applicabile: Classe di Rischio non basso");
    // The merge leaves row 12 with one cell, so asking for column 2 must fail; a returned text
    // would mean that the row was not merged.
    EXPECT_THROW(d.Tables(s2).Cell(12, 2), platform::Errore) << "merged into one cell";
    for (int r = 4; r <= 11; ++r) {
        EXPECT_EQ(Cella(d, s2, r, 2), Trattini) << r;
        EXPECT_EQ(Cella(d, s2, r, 4), Trattini) << r;
    }
    // classes without a text print nothing and the build goes on; a
    // severity below 1 is printed as stored
    for (int r : {5, 6, 7, 8, 9})
        EXPECT_EQ(Cella(d, s3, r, 2), "") << r;
    EXPECT_EQ(Cella(d, s3, 10, 2), "");
    EXPECT_EQ(Cella(d, s3, 11, 2), "");
    // The number is printed even though the class beside it has no text: the two columns are
    // filled independently.
    EXPECT_EQ(Cella(d, s3, 5, 4), "1");
    EXPECT_EQ(Cella(d, s3, 4, 2), "R38");
    EXPECT_EQ(Cella(d, s3, 4, 4), "0,5");
    EXPECT_EQ(Cella(d, s3, 13, 2), "Non Basso");
    // a measured substance whose highest severity is 0 shows 1
    EXPECT_EQ(Cella(d, s4, 4, 4), "1");
    EXPECT_EQ(Cella(d, s4, 7, 2), "Solido, non respirabile (Granuli o scaglie)");
    EXPECT_EQ(Cella(d, s4, 12, 2), "3");
    EXPECT_EQ(Cella(d, s4, 13, 2), "Basso");

    // measures: the general texts 1-9, the specific 1-7 only
    const int g = s4 + 1, s = s4 + 2;
    EXPECT_EQ(Cella(d, g, 1, 2), "Uno");
    EXPECT_EQ(Cella(d, g, 3, 2), "");
    EXPECT_EQ(Cella(d, g, 9, 2), "Nove");
    EXPECT_EQ(Cella(d, s, 1, 2), "Aspirazione");
    EXPECT_EQ(Cella(d, s, 7, 2), "Sette");
    // The specific row was stored with eight texts, so seven rows here prove that the eighth was
    // dropped.
    EXPECT_EQ(d.Tables(s).Rows().Count(), 7);

    // The headings around the sheets are whole, in order, and the
    // specific sheet took the place of the bookmark's text.
    const QString testo = d.Range().Text();
    // indexOf gives -1 for a heading that is not found. Requiring the first position to be above 0
    // and each later one to be larger therefore checks presence and order together.
    const int schede = testo.indexOf("Schede di valutazione delle sostanze");
    const int generali = testo.indexOf("\rMisure generali di prevenzione\r");
    const int specifiche = testo.indexOf("\rMisure specifiche di protezione e prevenzione\r");
    const int fine = testo.indexOf("\rConclusioni\r");
    EXPECT_TRUE(schede > 0 && schede < generali && generali < specifiche && specifiche < fine)
        << schede << ' ' << generali << ' ' << specifiche << ' ' << fine;
    EXPECT_FALSE(testo.contains("Nessuna misura specifica di protezione e prevenzione inserita."));
    EXPECT_FALSE(testo.contains("Rumore: mai qui"));
}

// Without measure rows every row of the general sheet and the bookmark's
// text say that nothing was entered; an empty specific row removes the
// bookmark's text.
TEST_F(DocumentoModulo3, MisureSenzaRigheOConRigaSpecificaVuota)
{
    // The \r on both sides means that the sentence must stand as a paragraph of its own.
    const QString frase = QStringLiteral("\rNessuna misura specifica di protezione e prevenzione inserita.\r");
    {
        auto doc = Costruisci();
        ASSERT_TRUE(doc);
        wp::Document d = Apri(*doc);
        // The one added table is the general measures sheet, which is inserted even without data.
        // With no substance sheets before it, it sits at index 28.
        ASSERT_EQ(d.Tables().Count(), TabelleModello + 1);
        ASSERT_EQ(d.Tables(28).Rows().Count(), 9);
        for (int r = 1; r <= 9; ++r) EXPECT_EQ(Cella(d, 28, r, 2), "Nessun dato inserito.") << r;
        const QString testo = d.Range().Text();
        EXPECT_TRUE(testo.contains(frase));
        EXPECT_TRUE(testo.contains("\rMisure specifiche di protezione e prevenzione\r"));
        EXPECT_TRUE(testo.contains("\rConclusioni\r"));
        // no substance: the sheets' bookmark and its line stay untouched
        EXPECT_TRUE(d.Bookmarks().Exists("Scheda"));
        // With nothing to list, these tables keep the rows of the template: three in tables 24 and
        // 25, two in the others.
        for (int t : {19, 24, 25, 26, 27})
            EXPECT_EQ(d.Tables(t).Rows().Count(), t == 24 || t == 25 ? 3 : 2) << t;
        d.Close();
    }
    // The row exists, but its first seven texts are empty and the eighth does not count. The
    // bookmark's sentence must go, yet no specific sheet is added, so the table count stays 28 +
    // 1.
    Misure(3, 1, {"", "", "", "", "", "", "", "Otto: non conta"});
    auto doc = Costruisci();
    ASSERT_TRUE(doc);
    wp::Document d = Apri(*doc);
    EXPECT_EQ(d.Tables().Count(), TabelleModello + 1);
    const QString testo = d.Range().Text();
    EXPECT_FALSE(testo.contains(frase));
    EXPECT_TRUE(testo.contains("\rMisure specifiche di protezione e prevenzione\r"));
    EXPECT_TRUE(testo.contains("\rConclusioni\r"));
}

TEST_F(DocumentoModulo3, SchedaSostanzaMancanteMessaggioEResto)
{
    Popola();
    QTemporaryDir bin;
    ASSERT_TRUE(QDir().mkpath(bin.filePath("03")));
    for (const QFileInfo& f : QDir(CartellaBinCostruita() + "/03").entryInfoList(QDir::Files)) {
        // Everything except the substance sheet is copied, so the main template and the measures
        // sheets still load from the temporary folder.
        if (f.fileName() != "schrc.dat") {
            ASSERT_TRUE(QFile::copy(f.filePath(), bin.filePath("03/" + f.fileName())));
        }
    }
    auto doc = Costruisci(bin.path());
    ASSERT_TRUE(doc);
    // There are four substances to print but the list must hold exactly one code, so the missing
    // template is reported once and not per substance.
    EXPECT_EQ(rapporto.codici, QList<int>{ErrModelloSecondario});
    wp::Document d = Apri(*doc);
    EXPECT_EQ(d.Tables().Count(), TabelleModello + 1) << "no sheet, the general measures";
    // The worker table is still filled, which shows that the failure is limited to the sheets.
    EXPECT_EQ(d.Tables(27).Rows().Count(), 3);
}

TEST(TestiChimici, ParametriEAggravanti)
{
    EXPECT_EQ(TestoParametroChimico("Dpt", 1), "Idonea ma senza piani di manutenzione programmata");
    EXPECT_EQ(TestoParametroChimico("Ile", 5), ">1000 Kg o litri usati per settimana per addetto esposto");
    EXPECT_EQ(TestoParametroChimico("Ti", 3), "A ciclo confinato ma con scarico/carico manuali e con periodici e "
                                              "limitati interventi manuali (prelievo campioni)");
    // Out-of-range classes, an unknown code and a code in the wrong letter case all give an empty
    // text instead of an error. The build relies on this for Detergente.
    for (auto [codice, classe] : {std::pair{"Ifu", 5}, {"Ifu", -1}, {"ifu", 0}, {"Xyz", 0}, {"Pcc", 2}})
        EXPECT_EQ(TestoParametroChimico(codice, classe), "") << codice << ' ' << classe;
    EXPECT_EQ(TestoAggravante(2), "Presenza di patologie professionali");
    EXPECT_EQ(TestoAggravante(5), "Precedenti indagini aziendali con riscontro di valori superiori al 50% dei TLV");
    EXPECT_EQ(TestoAggravante(1), "");
    EXPECT_EQ(TestoAggravante(7), "");
    EXPECT_EQ(CapitoliDelModulo(3).size(), 10u);
}

// A real reader: LibreOffice opens the built document.
TEST_F(DocumentoModulo3, LibreOfficeApreIlDocumento)
{
    Popola();
    Misure(3, 1, {"Aspirazione localizzata"});
    auto doc = Costruisci();
    ASSERT_TRUE(doc);
    const QString docx = Percorso("chimico.docx");
    doc->SalvaCome(docx);
    bool saltato = false;
    const QString testo = tavro::test::TestoDaLibreOffice(docx, Percorso(""), saltato);
    // The helper sets saltato when its tools are not installed. The test is then skipped, since an
    // empty text would fail the checks below for no fault of the document.
    if (saltato)
        GTEST_SKIP() << "soffice o pdftotext non installati";
    EXPECT_TRUE(testo.contains("Vernici Rossi"));
    EXPECT_TRUE(testo.contains("Algoritmo numerico non applicabile"));
    // The caption and its value are separate cells, and text extraction can put any run of spaces
    // or line breaks between them, so the pattern accepts any whitespace.
    EXPECT_TRUE(testo.contains(QRegularExpression("Tipo di impianto\\s+Manuale")));
    EXPECT_TRUE(testo.contains("Aspirazione localizzata"));
}

} // namespace
