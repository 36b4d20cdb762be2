// The module-7 document (display-screen work) built for a small company and
// read back by table cell: workstations, the synoptic table, one sheet per
// worker at a workstation with one row per link.
#include "companydocs/dati/Capitoli.h"
#include "companydocs/dati/DocumentoAzienda.h"

#include "company/dati/cAziende.h"
#include "platform/wordproc/wordproc.h"
#include "tests/documents/dati/documento_prova.h"
#include "tests/support/database_programma.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

namespace wp = platform::wordproc;
using namespace companydocs;
using tavro::test::CartellaBinCostruita;
using tavro::test::RapportoProva;

namespace {

// Tables of the document without any worker sheet. The last of them closes the document and the
// sheets go in before it, so the first sheet takes index 12 and the closing table moves on by one
// for each sheet.
constexpr int TabelleModello = 12;
// Table indexes, counted from 1. The workstation list has one heading row and the synoptic table
// two, so their data start at rows 2 and 3.
constexpr int Postazioni = 10, Sinottico = 11;

// Popola fills the database, Costruisci builds the module-7 document and Apri with Cella read it
// back. The tests that skip Popola see a company without workstations or workers.
class DocumentoModulo7 : public tavro::test::DatabaseProgramma {
protected:
    void SetUp() override
    {
        DatabaseProgramma::SetUp();
        // Hours are expected with a decimal comma, as in "25,0", so the locale must be set before
        // the build.
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        ASSERT_TRUE(QFile::exists(CartellaBinCostruita() + "/07/princ.dat")) << "modelli non costruiti";
        azienda.DittaCod = 12;
        azienda.DittaRaso = QStringLiteral("Studio Bianchi");
    }

    void Esegui(const QString& sql, const QVariantList& p = {}) { ConnessioneDati->Execute(sql, p); }
    // Gives the key of the latest insert, so it must be called before another row is written.
    qint64 Id() { return ConnessioneDati->UltimoId(); }

    qint64 Postazione(qint32 ditta, const QString& des, const QVariant& attivita)
    {
        Esegui("INSERT INTO Postazioni_VDT (VdtDittaCod, VdtDes, VdtAttivita) VALUES (?, ?, ?)", {ditta, des, attivita});
        return Id();
    }
    qint64 Lavoratore(qint32 ditta, const QString& nome, const QVariant& ore, const QVariant& esito)
    {
        // The job title is derived in the SQL from the name, which is therefore bound twice:
        // "Rossi Mario" gets "Mans Rossi Mario". Hours and result are variants so that a null can
        // be stored.
        Esegui("INSERT INTO Lavoratori_Tavro (LavoDittaCod, LavoAmbiId, LavoRaso, LavoMans, LavoTempoVdt, "
               "LavoRischioVdt) VALUES (?, 0, ?, 'Mans ' & ?, ?, ?)",
               {ditta, nome, nome, ore, esito});
        return Id();
    }
    // One row ties a worker to a workstation with the hours spent there, using the keys that
    // Lavoratore and Postazione return.
    void Legame(qint32 ditta, qint64 lavo, qint64 vdt, int ore)
    {
        Esegui("INSERT INTO Lavoratori_Postazioni_VDT (LapvDittaCod, LapvLavoId, LapvVdtId, LapvTempo) "
               "VALUES (?, ?, ?, ?)",
               {ditta, lavo, vdt, ore});
    }

    // Three workstations (one without an activity) and another company's;
    // Rossi at all three, Verdi never evaluated and at none, Bianchi at one.
    void Popola()
    {
        // Entered out of alphabetical order on purpose of the checks: the workstation list is
        // expected by description, while the rows of a sheet are expected in the order the links
        // were entered.
        const qint64 segreteria = Postazione(12, "Segreteria", "Contabilità");
        const qint64 amministrazione = Postazione(12, "Amministrazione", QVariant());
        const qint64 reception = Postazione(12, "Reception", "Accoglienza");
        const qint64 altrui = Postazione(13, "Altrui", "Mai qui");
        // The 25 hours are the sum of the three links, 10 + 10 + 5.
        const qint64 rossi = Lavoratore(12, "Rossi Mario", 25, "Esposto");
        Legame(12, rossi, segreteria, 10);
        Legame(12, rossi, amministrazione, 10);
        Legame(12, rossi, reception, 5);
        // Null hours print as "---" and a null result as "Non Esposto" in the synoptic table;
        // having no link, this worker gets no sheet.
        Lavoratore(12, "Verdi Luca", QVariant(), QVariant());
        const qint64 bianchi = Lavoratore(12, "Bianchi Anna", 8, "Non Esposto");
        Legame(12, bianchi, segreteria, 8);
        // A complete chain for company 13, so that a query missing its company filter would change
        // the row and table counts.
        Legame(13, Lavoratore(13, "Altra Ditta", 30, "Esposto"), altrui, 30);
    }

    // The template folder is a parameter so that a test can build from an incomplete copy.
    std::unique_ptr<DocumentoCostruito> Costruisci(const QString& bin = CartellaBinCostruita())
    {
        return GeneraDocumento(azienda, 7, bin, rapporto);
    }
    wp::Document Apri(const DocumentoCostruito& doc) { return word.Documents().Open(doc.Percorso(), true); }
    static QString Cella(wp::Document d, int t, int r, int c) { return d.Tables(t).Cell(r, c).Range().Text(); }

    cAziende azienda;
    RapportoProva rapporto;
    wp::Application word;
};

TEST_F(DocumentoModulo7, PostazioniSinotticoESchedePerLavoratore)
{
    Popola();
    auto doc = Costruisci();
    ASSERT_TRUE(doc) << rapporto.messaggi.join("\n").toStdString();
    EXPECT_TRUE(rapporto.codici.isEmpty());
    // every worker logs his line, with or without a sheet
    for (const char* nome : {"Rossi Mario", "Verdi Luca", "Bianchi Anna"})
        EXPECT_TRUE(rapporto.log.contains(QString(20, ' ') + " Lavoratore : " + nome)) << nome;
    EXPECT_EQ(rapporto.log.last(), " .....Compilazione terminata");
    wp::Document d = Apri(*doc);

    // workstations of the company by description; a null activity is empty
    ASSERT_EQ(d.Tables(Postazioni).Rows().Count(), 4);
    EXPECT_EQ(Cella(d, Postazioni, 2, 1), "Amministrazione");
    EXPECT_EQ(Cella(d, Postazioni, 2, 2), "");
    EXPECT_EQ(Cella(d, Postazioni, 3, 1), "Reception");
    EXPECT_EQ(Cella(d, Postazioni, 4, 1), "Segreteria");
    EXPECT_EQ(Cella(d, Postazioni, 4, 2), "Contabilità");
    // synoptic: every worker, hours with one decimal, result or "Non Esposto"
    ASSERT_EQ(d.Tables(Sinottico).Rows().Count(), 5);
    const QStringList attese[] = {{"Rossi Mario", "Mans Rossi Mario", "25,0", "Esposto"},
                                  {"Verdi Luca", "Mans Verdi Luca", "---", "Non Esposto"},
                                  {"Bianchi Anna", "Mans Bianchi Anna", "8,0", "Non Esposto"}};
    // Workers appear in the order they were entered, not by name; r + 3 skips the two heading
    // rows.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(Cella(d, Sinottico, r + 3, c + 1), attese[r][c]) << r << ' ' << c;

    // two sheets, Rossi's then Bianchi's, before the closing table; Verdi
    // has none
    ASSERT_EQ(d.Tables().Count(), TabelleModello + 2);
    // The sheets take indexes 12 and 13, and the closing table is then found at 14.
    const int s1 = TabelleModello, s2 = TabelleModello + 1;
    EXPECT_EQ(Cella(d, s1, 1, 2), "Rossi Mario");
    EXPECT_EQ(Cella(d, s1, 2, 2), "Mans Rossi Mario");
    EXPECT_EQ(Cella(d, s1, 3, 2), "25") << "as stored";
    EXPECT_EQ(Cella(d, s1, 4, 2), "Esposto");
    EXPECT_EQ(Cella(d, s1, 5, 1), "Postazione");
    // Five fixed rows, the fifth being the heading of the links, then one row per link: 5 + 3 = 8.
    // Bianchi's single link gives 6.
    ASSERT_EQ(d.Tables(s1).Rows().Count(), 8) << "three links: rows 6 to 8";
    const QStringList legami[] = {{"Segreteria", "Contabilità", "10"},
                                  {"Amministrazione", "", "10"},
                                  {"Reception", "Accoglienza", "5"}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(Cella(d, s1, r + 6, c + 1), legami[r][c]) << r << ' ' << c;
    EXPECT_EQ(Cella(d, s2, 1, 2), "Bianchi Anna");
    EXPECT_EQ(Cella(d, s2, 4, 2), "Non Esposto");
    ASSERT_EQ(d.Tables(s2).Rows().Count(), 6);
    EXPECT_EQ(Cella(d, s2, 6, 1), "Segreteria");
    EXPECT_EQ(Cella(d, s2, 6, 3), "8");
    EXPECT_EQ(Cella(d, TabelleModello + 2, 1, 1), "Datore di lavoro");
    // The sheets follow the chapter's introduction, the bookmark stays.
    const QString testo = d.Range().Text();
    // The sheet's title follows the introduction directly, with no empty paragraph left between
    // them.
    EXPECT_TRUE(testo.contains("trascorse a ciascuna.\rScheda di valutazione dell'esposizione al videoterminale\r"));
    EXPECT_TRUE(d.Bookmarks().Exists("book_TabVDT"));
}

// No workstation and no worker: the list tables keep their empty row, no
// sheet, and nothing of the document is deleted where the sheets would go.
TEST_F(DocumentoModulo7, AziendaVuotaNessunaSchedaNienteCancellato)
{
    auto doc = Costruisci();
    ASSERT_TRUE(doc);
    EXPECT_TRUE(rapporto.codici.isEmpty());
    wp::Document d = Apri(*doc);
    EXPECT_EQ(d.Tables().Count(), TabelleModello);
    // One heading row and one empty row here; two heading rows and one empty row in the synoptic
    // table.
    EXPECT_EQ(d.Tables(Postazioni).Rows().Count(), 2);
    EXPECT_EQ(Cella(d, Postazioni, 2, 1), "");
    EXPECT_EQ(d.Tables(Sinottico).Rows().Count(), 3);
    const QString testo = d.Range().Text();
    // The title is checked because a deletion at a wrong position could fall at the very start of
    // the text.
    EXPECT_TRUE(testo.startsWith("Valutazione del rischio da attività al videoterminale\r"));
    EXPECT_TRUE(testo.contains("trascorse a ciascuna.\r\r\rMisure di prevenzione e protezione\r"))
        << "the anchor line and the bookmark's line both stay";
}

// Without "tab.dat" the tables are filled, one code-2 message, no sheets.
TEST_F(DocumentoModulo7, SchedaMancanteCompletaIlResto)
{
    Popola();
    // A private copy of the module's templates, removed with its folder when the test ends; the
    // built templates stay untouched for the other tests.
    QTemporaryDir cartella;
    QDir bin(cartella.path());
    ASSERT_TRUE(QDir().mkpath(bin.filePath("07")));
    for (const QFileInfo& f : QDir(CartellaBinCostruita() + "/07").entryInfoList(QDir::Files)) {
        if (f.fileName() == "tab.dat")
            continue;
        ASSERT_TRUE(QFile::copy(f.filePath(), bin.filePath("07/" + f.fileName())));
    }
    auto doc = Costruisci(bin.path());
    ASSERT_TRUE(doc);
    // The exact list shows that the missing template is reported once, not once for each of the
    // two workers due a sheet.
    EXPECT_EQ(rapporto.codici, QList<int>{ErrModelloSecondario});
    // The workers' log lines belong to the step that makes the sheets, so they are missing too.
    EXPECT_FALSE(rapporto.log.contains(QString(20, ' ') + " Lavoratore : Rossi Mario"));
    wp::Document d = Apri(*doc);
    EXPECT_EQ(d.Tables().Count(), TabelleModello);
    EXPECT_EQ(d.Tables(Postazioni).Rows().Count(), 4);
    EXPECT_EQ(Cella(d, Sinottico, 3, 3), "25,0");
}

// LibreOffice opens the document; each sheet stands on a page of its own.
TEST_F(DocumentoModulo7, LibreOfficeUnaSchedaPerPagina)
{
    Popola();
    auto doc = Costruisci();
    ASSERT_TRUE(doc);
    const QString docx = Percorso("vdt.docx");
    doc->SalvaCome(docx);
    bool saltato = false;
    const QString testo = tavro::test::TestoDaLibreOffice(docx, Percorso(""), saltato);
    if (saltato)
        GTEST_SKIP() << "soffice o pdftotext non installati";
    // pdftotext ends each page with a form feed, so each piece is the text of one page.
    const QStringList pagine = testo.split(QChar(u'\f'));
    QList<int> conSchede;
    for (int i = 0; i < pagine.size(); ++i) {
        const int n = pagine[i].count("Scheda di valutazione dell'esposizione al videoterminale");
        // Two titles on one page would mean that a page break between sheets is missing.
        EXPECT_LE(n, 1) << i;
        if (n > 0)
            conSchede << i;
    }
    // Fatal because the two indexes are used below. With at most one title per page, two entries
    // mean two separate pages.
    ASSERT_EQ(conSchede.size(), 2);
    EXPECT_TRUE(pagine[conSchede[0]].contains("Rossi Mario"));
    EXPECT_TRUE(pagine[conSchede[1]].contains("Bianchi Anna"));
    EXPECT_FALSE(pagine[conSchede[1]].contains("Misure di prevenzione e protezione"));
    // The next chapter must start on the page right after the last sheet; this guards the index
    // before it is used.
    ASSERT_LT(conSchede[1] + 1, pagine.size());
    EXPECT_TRUE(pagine[conSchede[1] + 1].contains("Misure di prevenzione e protezione"));
}

} // namespace
