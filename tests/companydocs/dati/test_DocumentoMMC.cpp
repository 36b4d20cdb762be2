// The manual-handling documents (module 6 lifting, 19 pushing/pulling/
// carrying, 20 check list) built for a company whose workers fall in every
// area, read back by table cell: synoptic rows, the sheets' cells that carry
// the stored values, and the areas chapter's order.
#include "companydocs/dati/Capitoli.h"
#include "companydocs/dati/DocumentoAzienda.h"

#include "company/dati/cAziende.h"
#include "platform/wordproc/wordproc.h"
#include "tests/documents/dati/documento_prova.h"
#include "tests/support/database_programma.h"

#include <QDir>
#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace wp = platform::wordproc;
using namespace companydocs;
using tavro::test::CartellaBinCostruita;
using tavro::test::RapportoProva;

namespace {

// Fixture for building one module's document and reading it back. A test inserts workers, their
// rows and the prevention measures, calls Costruisci, reopens the result with Apri and addresses
// cells by table, row and column, counted from 1. Sheets and measures are inserted before the
// closing signatures table, so table numbers after the synoptic ones depend on how many workers
// get a sheet. The report is shared by the builds of one test.
class DocumentoMMC : public tavro::test::DatabaseProgramma {
protected:
    void SetUp() override
    {
        DatabaseProgramma::SetUp();
        // The expected texts use the decimal comma ("0,75"). The default locale belongs to the
        // whole process and is not restored here.
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        // A fatal failure in SetUp keeps the test body from running, so unbuilt templates show up
        // as this message and not as a series of wrong cells.
        for (const char* f : {"/06/princn.dat", "/19/princs.dat", "/20/princo.dat"})
            ASSERT_TRUE(QFile::exists(CartellaBinCostruita() + f)) << "modelli non costruiti";
        // Must stay equal to the default company of Lavoratore and Riga and to the 12 written in
        // the SQL of Misure; otherwise the document finds none of the inserted rows.
        azienda.DittaCod = 12;
        azienda.DittaRaso = QStringLiteral("Logistica Verdi");
    }

    void Esegui(const QString& sql, const QVariantList& p = {}) { ConnessioneDati->Execute(sql, p); }

    // A worker, and his manual-handling row with the columns given (the
    // others null).
    qint64 Lavoratore(const QString& nome, qint32 ditta = 12)
    {
        // The job is derived from the name, so the checks can expect "Mans Anna" beside "Anna"
        // without passing it around.
        Esegui("INSERT INTO Lavoratori_Tavro (LavoDittaCod, LavoAmbiId, LavoRaso, LavoMans) VALUES (?, 0, ?, ?)",
               {ditta, nome, QStringLiteral("Mans ") + nome});
        // Read straight after the insert, before another one changes it; Riga needs this id to tie
        // its row to the worker.
        return ConnessioneDati->UltimoId();
    }
    // The company is stored here as well as on the worker, so a worker of another company needs
    // the same code passed to both helpers.
    void Riga(qint64 lavo, const QList<QPair<QString, QVariant>>& valori, qint32 ditta = 12)
    {
        // Names, marks and values grow together, one of each per pair: with only LammIndiceNiosh
        // given, the statement has three columns, three marks and three bound values. Column names
        // go into the SQL as they are; the values are bound.
        QString campi = "LammLavoId, LammDittaCod", segni = "?, ?";
        QVariantList p{lavo, ditta};
        for (const auto& [campo, valore] : valori) {
            campi += ", " + campo;
            segni += ", ?";
            p << valore;
        }
        Esegui("INSERT INTO Lavoratori_MMC (" + campi + ") VALUES (" + segni + ")", p);
    }
    // Needs exactly three texts, one for each description column, because the statement has five
    // marks and two are taken by module and type. Type 0 is the green area, 1 the yellow, 2 the
    // red.
    void Misure(int modulo, int tipo, const QVariantList& testi)
    {
        Esegui("INSERT INTO MisurePrevenzione (MiprDittaCod, MiprModulo, MiprAmbiId, MiprTipo, MiprDes1, MiprDes2, "
               "MiprDes3) VALUES (12, ?, 0, ?, ?, ?, ?)",
               QVariantList{modulo, tipo} + testi);
    }

    // The caller must test the pointer before using it; the reasons for a failed build are looked
    // for in rapporto.
    std::unique_ptr<DocumentoCostruito> Costruisci(int modulo)
    {
        return GeneraDocumento(azienda, modulo, CartellaBinCostruita(), rapporto);
    }
    wp::Document Apri(const DocumentoCostruito& doc) { return word.Documents().Open(doc.Percorso(), true); }
    static QString Cella(wp::Document d, int t, int r, int c) { return d.Tables(t).Cell(r, c).Range().Text(); }
    // Comparing a whole row at once makes a failure print all its cells, which shows a shifted
    // column immediately.
    static QStringList RigaTabella(wp::Document d, int t, int r, int celle)
    {
        QStringList l;
        for (int c = 1; c <= celle; ++c)
            l << Cella(d, t, r, c);
        return l;
    }
    // The texts that do not appear in the main text in the order given,
    // each after the previous one.
    static QStringList FuoriOrdine(wp::Document d, const QStringList& testi)
    {
        const QString tutto = d.Range().Text();
        QStringList mancanti;
        qsizetype da = 0;
        // The search resumes after the end of the last match, and a missing text leaves the
        // position where it was: in "abc" the list b, a gives back a. Matches cannot share a
        // paragraph mark, so "\rX\r" followed by "\rY\r" needs two marks between X and Y.
        for (const QString& t : testi) {
            const qsizetype i = tutto.indexOf(t, da);
            if (i < 0)
                mancanti << t;
            else
                da = i + t.size();
        }
        return mancanti;
    }

    cAziende azienda;
    // Collects the codes, messages and log lines of the builds. It is not emptied between two
    // builds in the same test.
    RapportoProva rapporto;
    wp::Application word;
};

using Valori = QList<QPair<QString, QVariant>>;
// An invalid QVariant, bound as a database null. It lets a test write the null explicitly, to set
// it apart from a stored 0 or -1.
const QVariant Nullo;

// ---------------------------------------------------------------- module 6

TEST_F(DocumentoMMC, Sollevamento)
{
    // The figures agree with each other: 15 x 1 x 1 x 0.63 x 0.9 x 0.95 x 0.75 is about 6.06, and
    // 4.545 / 6.06 is 0.75. The sheet is expected to show them as stored.
    Riga(Lavoratore("Anna"), {{"LammSessoEta", 2}, {"LammAltezza", 75}, {"LammDislocaVert", 25}, {"LammDistOrizz", 40},
                              {"LammAngolo", 30}, {"LammGiudizio", 1}, {"LammNumGesti", 1}, {"LammFreqDurata", 2},
                              {"LammFattPeso", 15}, {"LammFattAltezza", 1}, {"LammFattDislocaVert", 1},
                              {"LammFattDistOrizz", 0.63}, {"LammFattAngolo", 0.9}, {"LammFattGiudizio", 0.95},
                              {"LammFattFrequenza", 0.75}, {"LammPesoRaccNiosh", 6.06}, {"LammPesoSollevato", 4.545},
                              {"LammIndiceNiosh", 0.75}, {"LammAreaNiosh", "Area Verde"}});
    // The blank that ends "Area Gialla " is part of the stored text and is expected in the cell
    // too, so it must not be trimmed in one place only.
    Riga(Lavoratore("Bruno"), {{"LammSessoEta", 1}, {"LammGiudizio", 2}, {"LammIndiceNiosh", 1},
                               {"LammAreaNiosh", "Area Gialla "}});
    // null codes: no sex text, the grip cell as the template has it
    Riga(Lavoratore("Carlo"), {{"LammIndiceNiosh", 1.5}, {"LammAreaNiosh", "Area Rossa"}});
    Lavoratore("Dario"); // never evaluated
    // a row of the check list only: lifting values all 0
    Riga(Lavoratore("Elena"), {{"LammSessoEta", -1}, {"LammAltezza", 0}, {"LammGiudizio", 0}, {"LammFattPeso", 0},
                               {"LammIndiceNiosh", 0}, {"LammAreaNiosh", ""}, {"LammAreaOcra", "Area Rossa"}});
    // A red worker of company 13: if the company filter failed, the synoptic table would have a
    // sixth row and there would be a fifth sheet.
    Riga(Lavoratore("Altrui", 13), {{"LammIndiceNiosh", 2}, {"LammAreaNiosh", "Area Rossa"}}, 13);
    // Two red rows on purpose: only the first row of an area is printed.
    Misure(6, 2, {"Sollevatori", "Turni", "Corso"});
    Misure(6, 2, {"Seconda riga rossa", "", ""});
    // The null in the middle checks that an absent text leaves its own row blank and does not pull
    // the third text up.
    Misure(6, 1, {"Carrelli", Nullo, "Informazione"});
    // For the green area just the first text is expected, typed as a paragraph and not placed in a
    // table.
    Misure(6, 0, {"Pause regolari", "non stampato", ""});
    Misure(19, 0, {"Altro modulo", "", ""});

    auto doc = Costruisci(6);
    ASSERT_TRUE(doc) << rapporto.messaggi.join("\n").toStdString();
    EXPECT_TRUE(rapporto.codici.isEmpty());
    EXPECT_TRUE(rapporto.log.contains(QString(20, u' ') + " Lavoratore : Anna"));
    // Dario has no row in Lavoratori_MMC, so he appears in the synoptic table but gets neither a
    // sheet nor its log line.
    EXPECT_FALSE(rapporto.log.contains(QString(20, u' ') + " Lavoratore : Dario"));
    EXPECT_EQ(rapporto.log.count(" Compilazione schede Misure di prevenzione ....."), 2);
    wp::Document d = Apri(*doc);

    // synoptic table 15: every worker of the company, in the order entered
    const QStringList sinottico[] = {
        {"Anna", "Mans Anna", "0,75", "Area Verde"},  {"Bruno", "Mans Bruno", "1", "Area Gialla "},
        {"Carlo", "Mans Carlo", "1,5", "Area Rossa"}, {"Dario", "Mans Dario", "---", "Non Esposto"},
        {"Elena", "Mans Elena", "---", "Non Esposto"},
    };
    // Two heading rows come first, so worker i is on row 3 + i. The assertion is fatal because the
    // loop below reads those rows.
    ASSERT_EQ(d.Tables(15).Rows().Count(), 2 + 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(RigaTabella(d, 15, 3 + i, 4), sinottico[i]);

    // sheets: Anna, Bruno, Carlo, Elena (16-19), then the red and yellow
    // measures (20, 21) and the signatures
    ASSERT_EQ(d.Tables().Count(), 16 + 4 + 2);
    // each sheet whole, the bookmark still below them
    EXPECT_EQ(d.Range().Text().count("Scheda di valutazione del sollevamento"), 4);
    EXPECT_TRUE(d.Bookmarks().Exists("book_TabNiosh"));
    EXPECT_EQ(Cella(d, 16, 1, 2), "Anna");
    EXPECT_EQ(Cella(d, 16, 2, 2), "Mans Anna");
    // Each pair is the value in column 3 and its factor in column 4, for rows 3 to 10. The last
    // one, the duration code, has no factor.
    const char* const anna[][2] = {{"Femmine > 18 anni", "15"}, {"75", "1"},      {"25", "1"},     {"40", "0,63"},
                                   {"30", "0,9"},               {"Discreto", "0,95"}, {"1", "0,75"}, {"2", ""}};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(Cella(d, 16, 3 + i, 3), anna[i][0]) << "riga " << 3 + i;
        EXPECT_EQ(Cella(d, 16, 3 + i, 4), anna[i][1]) << "riga " << 3 + i;
    }
    EXPECT_EQ(Cella(d, 16, 11, 4), "6,06");
    EXPECT_EQ(Cella(d, 16, 12, 4), "4,545");
    EXPECT_EQ(Cella(d, 16, 13, 4), "0,75");
    // Table 17 is Bruno's: codes 1 for sex and age and 2 for the grip, each turned into its list
    // text.
    EXPECT_EQ(Cella(d, 17, 3, 3), "Maschi 15 - 18 anni");
    EXPECT_EQ(Cella(d, 17, 8, 3), "Scarso");
    EXPECT_EQ(Cella(d, 18, 1, 2), "Carlo");
    EXPECT_EQ(Cella(d, 18, 3, 3), "");
    EXPECT_EQ(Cella(d, 18, 8, 3), "");
    EXPECT_EQ(Cella(d, 18, 4, 3), "") << "a null value prints nothing";
    EXPECT_EQ(Cella(d, 19, 1, 2), "Elena");
    EXPECT_EQ(Cella(d, 19, 3, 3), "");
    // Code 0 is a real entry of the grip list, so a row cleared to 0 prints "Buono", while a null
    // grip (Carlo) prints nothing. In the sex list the value for no choice is -1.
    EXPECT_EQ(Cella(d, 19, 8, 3), "Buono");
    EXPECT_EQ(Cella(d, 19, 4, 3), "0");
    // The same 0 is "---" with "Non Esposto" in the synoptic table: the two places treat a zero
    // index differently.
    EXPECT_EQ(Cella(d, 19, 13, 4), "0") << "the sheet prints the stored 0";

    // the measures: red (first row only), yellow, green typed, in that order
    EXPECT_EQ(RigaTabella(d, 20, 1, 2).last(), "Sollevatori");
    EXPECT_EQ(Cella(d, 20, 2, 2), "Turni");
    EXPECT_EQ(Cella(d, 21, 1, 2), "Carrelli");
    EXPECT_EQ(Cella(d, 21, 2, 2), "");
    EXPECT_EQ(Cella(d, 21, 3, 2), "Informazione");
    // The paragraph marks make a heading match only as a whole paragraph. "Area Rossa" is also a
    // synoptic cell, but the search has already gone past the measures heading when it looks for
    // it.
    EXPECT_EQ(FuoriOrdine(d, {"\rSchede di valutazione\r", "Mans Anna", "Mans Elena", "\rMisure di prevenzione\r",
                              "\rArea Rossa\r", "Sollevatori", "\rArea Gialla\r", "Carrelli",
                              "\rArea Verde\rPause regolari\r", "\rConclusioni\r"}),
              QStringList());
    const QString tutto = d.Range().Text();
    EXPECT_FALSE(tutto.contains("Seconda riga rossa"));
    EXPECT_FALSE(tutto.contains("non stampato"));
    EXPECT_FALSE(tutto.contains("Altro modulo"));
}

// ---------------------------------------------------------------- module 19

// The texts of the codes: boundaries of the areas and codes not listed.
TEST(TestiMMC, CodiciEAree)
{
    // Only an exact 0 means not exposed; a negative index counts as green. The limits 0.75 and 1
    // belong to the lower area, so 0.76 is the first yellow value here and 1.01 the first red.
    EXPECT_EQ(TestoArea(0), "Non esposto");
    EXPECT_EQ(TestoArea(-0.2), "Area Verde");
    EXPECT_EQ(TestoArea(0.75), "Area Verde");
    EXPECT_EQ(TestoArea(0.76), "Area Gialla ");
    EXPECT_EQ(TestoArea(1), "Area Gialla ");
    EXPECT_EQ(TestoArea(1.01), "Area Rossa");
    EXPECT_EQ(TestoSessoEta(3), "Femmine 15 - 18 anni");
    EXPECT_EQ(TestoSessoEta(-1), "");
    EXPECT_EQ(TestoDistanzaSnook(4), "");
    // The second argument is the list code. Code 4 has a text even with a first argument of 5,
    // code 0 with the same 5 has none, and code 7 is not listed.
    EXPECT_EQ(TestoFrequenzaSnook(2, 1), "24 secondi");
    EXPECT_EQ(TestoFrequenzaSnook(5, 4), "5 minuto") << "codes 2-6 whatever the action";
    EXPECT_EQ(TestoFrequenzaSnook(5, 0), "");
    EXPECT_EQ(TestoFrequenzaSnook(0, 7), "");
    // Two texts come back joined by a semicolon. Codes not listed still give the bare separator,
    // so a split yields two empty parts and not one.
    EXPECT_EQ(TestoAltezzaSnook(1, 4), "Femmine;90 cm");
    EXPECT_EQ(TestoAltezzaSnook(2, 4), ";");
    EXPECT_EQ(TestoChecklistOcra(4, 11), "A dita strette") << "no score";
    EXPECT_EQ(TestoChecklistOcra(1, 0), ";");
    EXPECT_EQ(TestoChecklistOcra(3, 7), ";");
    EXPECT_EQ(TestoChecklistOcra(6, 1), ";");
    // Here the part after the semicolon is the score that goes with the text: 8 for code 12.
    EXPECT_EQ(TestoTempiOcra(3, 12), "Pressoché tutto il tempo;8");
    EXPECT_EQ(TestoTempiOcra(2, 1), ";");
    EXPECT_EQ(TestoDurataOcra(4), "301 - 360;0,925");
    EXPECT_EQ(TestoDurataOcra(8), ";");
    // Null and fractional values become -1, which the lists treat as no choice; 2.5 is not rounded
    // to a neighbouring code. An integer type such as qint16 passes unchanged.
    EXPECT_EQ(CodiceScelta(QVariant()), -1);
    EXPECT_EQ(CodiceScelta(QVariant(2.5)), -1);
    EXPECT_EQ(CodiceScelta(QVariant(qint16(3))), 3);
}

// The last letter of the columns tells the action: T pulling, S pushing, P carrying. A worker with
// at least one action gets all three sheets, the unused ones filled with dashes.
TEST_F(DocumentoMMC, TrainoSpintaTrasporto)
{
    Riga(Lavoratore("Anna"),
         {{"LammDistanzaT", 0}, {"LammFrequenzaT", 0}, {"LammSessoManiT", -1}, {"LammFiRaccomandataT", 20},
          {"LammFmRaccomandataT", 10}, {"LammFiApplicataT", 16}, {"LammFmApplicataT", 12}, {"LammFiIndRischioT", 0.8},
          {"LammFmIndRischioT", 1.2}, {"LammDistanzaS", 1}, {"LammFrequenzaS", 0}, {"LammSessoManiS", 5},
          {"LammFiIndRischioS", 0.75}, {"LammFmIndRischioS", 0.5}, {"LammDistanzaP", 2}, {"LammFrequenzaP", 0},
          {"LammSessoManiP", 3}, {"LammPesoRaccomandato", 15}, {"LammPesoTrasportato", 15}, {"LammPesoIndRischio", 1},
          {"LammAreaSnook", "Area Rossa"}});
    Lavoratore("Bruno"); // never evaluated
    // carrying only; a null list position counts as no choice
    Riga(Lavoratore("Carlo"), {{"LammDistanzaT", -1}, {"LammFrequenzaT", Nullo}, {"LammSessoManiT", -1},
                               {"LammFiRaccomandataT", 0}, {"LammDistanzaS", -1}, {"LammDistanzaP", 0},
                               {"LammFrequenzaP", 6}, {"LammSessoManiP", 0}, {"LammPesoIndRischio", 0.5},
                               {"LammAreaSnook", "Area Verde"}});
    // lifting only: no action, no sheet
    Riga(Lavoratore("Dario"), {{"LammDistanzaT", -1}, {"LammDistanzaS", -1}, {"LammDistanzaP", -1},
                               {"LammIndiceNiosh", 2}, {"LammAreaNiosh", "Area Rossa"}});
    Misure(19, 2, {"Carrelli motorizzati", "", ""});
    // Anna's carrying is yellow in table 15, yet no yellow measures are expected: the groups
    // follow the stored LammAreaSnook, which is red for her.
    Misure(19, 1, {"Giallo non usato", "", ""});
    Misure(19, 0, {"Percorsi sgombri", "", ""});

    auto doc = Costruisci(19);
    ASSERT_TRUE(doc) << rapporto.messaggi.join("\n").toStdString();
    EXPECT_TRUE(rapporto.codici.isEmpty());
    wp::Document d = Apri(*doc);

    // synoptic tables 13 (pulling), 14 (pushing), 15 (carrying)
    struct Atteso {
        // Only the last two cells of each row are listed, in the order of nomi; the comparison
        // adds name and job in front.
        int tabella;
        QStringList righe[4];
    };
    // The larger of the two indices counts: 0.8 and 1.2 give "1,2", red. For pushing, 0.75 is
    // printed as "0,8" but stays green, so the area comes from the value before rounding.
    const Atteso attesi[] = {
        {13, {{"1,2", "Area Rossa"}, {"---", "Non esposto"}, {"---", "Non esposto"}, {"---", "Non esposto"}}},
        {14, {{"0,8", "Area Verde"}, {"---", "Non esposto"}, {"---", "Non esposto"}, {"---", "Non esposto"}}},
        {15, {{"1,0", "Area Gialla "}, {"---", "Non esposto"}, {"0,5", "Area Verde"}, {"---", "Non esposto"}}},
    };
    const char* const nomi[] = {"Anna", "Bruno", "Carlo", "Dario"};
    for (const Atteso& a : attesi) {
        ASSERT_EQ(d.Tables(a.tabella).Rows().Count(), 2 + 4);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(RigaTabella(d, a.tabella, 3 + i, 4), QStringList({nomi[i], QStringLiteral("Mans ") + nomi[i]}) + a.righe[i])
                << a.tabella << " " << nomi[i];
    }

    // sheets of Anna (16-18) and Carlo (19-21), then the red measures
    ASSERT_EQ(d.Tables().Count(), 16 + 6 + 1);
    EXPECT_EQ(Cella(d, 16, 1, 2), "Anna");
    EXPECT_EQ(Cella(d, 16, 2, 2), "Mans Anna");
    // Only the first of a worker's three tables opens with name and job, so its data start at row
    // 4 and those of the other two at row 2.
    auto colonna3 = [&](int t, int da, int n) {
        QStringList l;
        for (int r = da; r < da + n; ++r)
            l << Cella(d, t, r, 3);
        return l;
    };
    // Sex and hand height come from a single code; -1 gives dashes in both cells.
    EXPECT_EQ(colonna3(16, 4, 10),
              QStringList({"2 metri", "15 secondi", "---", "---", "20", "10", "16", "12", "0,8", "1,2"}));
    EXPECT_EQ(colonna3(17, 2, 4), QStringList({"7,5 metri", "6 secondi", "Femmine", "60 cm"}));
    EXPECT_EQ(colonna3(17, 6, 6), QStringList({"", "", "", "", "0,75", "0,5"})) << "null forces: empty cells";
    // The sheet prints the index as stored, "1", where the synoptic table has one decimal, "1,0".
    EXPECT_EQ(colonna3(18, 2, 7), QStringList({"15 metri", "18 secondi", "Femmine", "70 cm", "15", "15", "1"}));
    EXPECT_EQ(Cella(d, 19, 1, 2), "Carlo");
    // The fifth cell is the recommended force, stored as 0: it prints dashes, whereas a null force
    // leaves the cell empty.
    EXPECT_EQ(colonna3(19, 4, 5), QStringList({"---", "---", "---", "---", "---"}));
    EXPECT_EQ(colonna3(20, 2, 4), QStringList({"---", "---", "---", "---"}));
    EXPECT_EQ(colonna3(21, 2, 7), QStringList({"2 metri", "8 ore", "Maschi", "110 cm", "", "", "0,5"}));

    // red then green; no yellow area, so no yellow measures
    EXPECT_EQ(Cella(d, 22, 1, 2), "Carrelli motorizzati");
    EXPECT_EQ(FuoriOrdine(d, {"\rMisure di prevenzione\r", "\rArea Rossa\r", "Carrelli motorizzati",
                              "\rArea Verde\rPercorsi sgombri\r", "\rConclusioni\r"}),
              QStringList());
    EXPECT_FALSE(d.Range().Text().contains("Giallo non usato"));
}

// ---------------------------------------------------------------- module 20

TEST_F(DocumentoMMC, ListaDiControllo)
{
    // Answers are stored as list codes, not scores: recovery 2 prints the score 1 and frequency 7
    // prints 10. LammOcraIndForzaC is null to be compared with the 0 of Bruno.
    Riga(Lavoratore("Anna"),
         {{"LammOcraAttivita", "Assemblaggio"}, {"LammIndiceOcra", 9.3}, {"LammAreaOcra", "Area Gialla "},
          {"LammOcraRecupero", 2}, {"LammOcraFrequenza", 7}, {"LammOcraIndForzaA", 1}, {"LammOcraForzaA", 3},
          {"LammOcraIndForzaB", 6}, {"LammOcraForzaB", 6}, {"LammOcraIndForzaC", Nullo}, {"LammOcraForzaC", 0},
          {"LammOcraPosturaA", 2}, {"LammOcraPosturaB", 6}, {"LammOcraPosturaC", 0}, {"LammOcraIndPostura", 2},
          {"LammOcraPosturaD", 12}, {"LammOcraPosturaE", 15}, {"LammOcraComplementA", 8},
          {"LammOcraComplementB", Nullo}, {"LammOcraDurataLavori", 7}});
    // a row of the lifting evaluation: the check list cleared to 0
    Valori sgombra{{"LammIndiceOcra", 0}, {"LammIndiceNiosh", 0.5}, {"LammAreaNiosh", "Area Verde"}};
    // Written as 0 and not left null, because some lists have an entry for 0 and then print a text
    // on the sheet.
    for (const char* c : {"LammOcraRecupero", "LammOcraFrequenza", "LammOcraForzaA", "LammOcraForzaB", "LammOcraForzaC",
                          "LammOcraPosturaA", "LammOcraPosturaB", "LammOcraPosturaC", "LammOcraPosturaD",
                          "LammOcraPosturaE", "LammOcraComplementA", "LammOcraComplementB", "LammOcraIndForzaA",
                          "LammOcraIndForzaB", "LammOcraIndForzaC", "LammOcraIndPostura", "LammOcraDurataLavori"})
        sgombra << qMakePair(QString::fromLatin1(c), QVariant(0));
    Riga(Lavoratore("Bruno"), sgombra);
    Lavoratore("Carlo"); // never evaluated
    // Black and red share one measures sheet; with Dario and Elena both present, a second copy of
    // it would raise the table count.
    Riga(Lavoratore("Dario"), {{"LammIndiceOcra", 25}, {"LammAreaOcra", "Area Nera"}});
    Riga(Lavoratore("Elena"), {{"LammIndiceOcra", 12}, {"LammAreaOcra", "Area Rossa"}});
    Riga(Lavoratore("Franco"), {{"LammAreaOcra", "area verde"}}); // no group
    Misure(20, 2, {"Rotazione", "Pause", "Formazione"});
    Misure(20, 1, {"Ausili", "", ""});

    auto doc = Costruisci(20);
    ASSERT_TRUE(doc) << rapporto.messaggi.join("\n").toStdString();
    EXPECT_TRUE(rapporto.codici.isEmpty());
    wp::Document d = Apri(*doc);

    ASSERT_EQ(d.Tables(17).Rows().Count(), 2 + 6);
    EXPECT_EQ(RigaTabella(d, 17, 3, 5), QStringList({"Anna", "Mans Anna", "Assemblaggio", "9,3", "Area Gialla "}));
    // An index of 0 gives dashes like a missing one. The area cell stays empty even though Bruno
    // has a green lifting area, which belongs to another method.
    EXPECT_EQ(RigaTabella(d, 17, 4, 5), QStringList({"Bruno", "Mans Bruno", "", "---", ""}));
    EXPECT_EQ(RigaTabella(d, 17, 5, 5), QStringList({"Carlo", "Mans Carlo", "", "---", ""}));
    EXPECT_EQ(Cella(d, 17, 6, 4), "25,0");

    // sheets of Anna, Bruno, Dario, Elena, Franco (18-22); one red sheet for
    // the black and the red area (23), the yellow one (24); the signatures
    ASSERT_EQ(d.Tables().Count(), 18 + 5 + 2);
    // Without sheets the signatures are table 18; the first sheet takes that number and pushes
    // them down.
    const int a = 18;
    EXPECT_EQ(RigaTabella(d, a, 1, 2).last(), "Anna");
    EXPECT_EQ(Cella(d, a, 3, 2), "Assemblaggio");
    EXPECT_EQ(Cella(d, a, 4, 2), "9,3");
    EXPECT_EQ(Cella(d, a, 5, 2), "Area Gialla ");
    EXPECT_TRUE(Cella(d, a, 7, 1).startsWith("Esistono due interruzioni di mattino"));
    EXPECT_EQ(Cella(d, a, 7, 2), "1");
    EXPECT_EQ(RigaTabella(d, a, 9, 2),
              QStringList({"Frequenze elevatissime (70 e oltre al minuto), non sono possibili interruzioni.", "10"}));
    // Rows 12, 14 and 16 are the three force groups, each with kind of action, time and score. The
    // scales differ: code 3 in the first group scores 24, code 6 in the second scores 8.
    EXPECT_EQ(Cella(d, a, 12, 1), "Schiacciare pulsanti");
    EXPECT_EQ(Cella(d, a, 12, 3), "5% del tempo");
    EXPECT_EQ(Cella(d, a, 12, 4), "24");
    EXPECT_TRUE(Cella(d, a, 14, 1).startsWith("Si usa il peso del corpo"));
    EXPECT_EQ(Cella(d, a, 14, 3), "1% del tempo");
    EXPECT_EQ(Cella(d, a, 14, 4), "8");
    EXPECT_EQ(Cella(d, a, 16, 1), "") << "a null kind of action";
    EXPECT_EQ(Cella(d, a, 16, 3), "");
    EXPECT_EQ(Cella(d, a, 16, 4), "");
    EXPECT_EQ(Cella(d, a, 19, 3), "2");
    EXPECT_EQ(Cella(d, a, 20, 2),
              "Il polso deve fare piegamenti estremi o assumere posizioni fastidiose per più della metà del tempo");
    EXPECT_EQ(Cella(d, a, 21, 2), "");
    EXPECT_EQ(Cella(d, a, 23, 3), "A dita strette");
    EXPECT_EQ(Cella(d, a, 23, 5), "Più della metà del tempo");
    EXPECT_EQ(Cella(d, a, 23, 6), "4");
    EXPECT_TRUE(Cella(d, a, 24, 2).startsWith("presenza di gesti lavorativi"));
    EXPECT_EQ(Cella(d, a, 24, 3), "1.5");
    // The first cell is dropped because it is not the answer; the two that follow are its text and
    // its score.
    EXPECT_EQ(RigaTabella(d, a, 26, 3).mid(1),
              QStringList({"I ritmi di lavoro sono completamente determinati dalla macchina", "2"}));
    EXPECT_EQ(RigaTabella(d, a, 27, 3).mid(1), QStringList({"", ""}));
    EXPECT_EQ(RigaTabella(d, a, 29, 3).mid(1), QStringList({"Superiore a 480", "1,5"}));

    const int b = 19; // answers 0: no text but the kind of action and grip
    EXPECT_EQ(RigaTabella(d, b, 7, 2), QStringList({"", ""}));
    for (int r : {12, 14, 16})
        EXPECT_EQ(Cella(d, b, r, 1), "Tirare o spingere leve");
    EXPECT_EQ(Cella(d, b, 23, 3), "A mano quasi completamente allargata");
    EXPECT_EQ(Cella(d, b, 23, 5), "");
    // Duration code 0 is the first band of its list and not a missing answer, hence a text and a
    // multiplier.
    EXPECT_EQ(RigaTabella(d, b, 29, 3).mid(1), QStringList({"60 - 120", "0,5"}));

    EXPECT_EQ(Cella(d, 23, 1, 2), "Rotazione");
    EXPECT_EQ(Cella(d, 24, 1, 2), "Ausili");
    const QString tutto = d.Range().Text();
    const qsizetype da = tutto.indexOf("\rMisure di prevenzione\r");
    // Only the chapter between the two headings is searched, since area names also occur in the
    // synoptic table and on the sheets.
    const QString misure = tutto.mid(da, tutto.indexOf("\rConclusioni\r") - da);
    EXPECT_EQ(misure.count("\rArea Rossa\r"), 1);
    EXPECT_FALSE(misure.contains("\rArea Verde\r")) << "lower-case green is no group";
    EXPECT_EQ(FuoriOrdine(d, {"\rArea Rossa\r", "Rotazione", "\rArea Gialla\r", "Ausili", "\rConclusioni\r"}),
              QStringList());
}

// No worker has an area of the module's method: no measures are written;
// a company without workers keeps the synoptic table as it is.
TEST_F(DocumentoMMC, NessunaAreaNessunLavoratore)
{
    // Red for lifting but with no pulling, pushing or carrying: module 19 must not take the area
    // of module 6.
    Riga(Lavoratore("Anna"), {{"LammDistanzaT", -1}, {"LammDistanzaS", -1}, {"LammDistanzaP", -1},
                              {"LammAreaNiosh", "Area Rossa"}});
    Misure(19, 2, {"Non stampato", "", ""});
    auto doc = Costruisci(19);
    ASSERT_TRUE(doc) << rapporto.messaggi.join("\n").toStdString();
    wp::Document d = Apri(*doc);
    EXPECT_EQ(d.Tables().Count(), 16) << "no sheet, no measures";
    EXPECT_FALSE(d.Range().Text().contains("Non stampato"));

    // No worker was inserted for company 14. The second build uses the same fixture with only the
    // code changed.
    azienda.DittaCod = 14;
    auto vuoto = Costruisci(6);
    ASSERT_TRUE(vuoto);
    wp::Document v = Apri(*vuoto);
    // Two headings and the template's blank row. With workers that row does not remain: five of
    // them give 2 + 5 rows.
    EXPECT_EQ(v.Tables(15).Rows().Count(), 3);
    EXPECT_EQ(RigaTabella(v, 15, 3, 4), QStringList({"", "", "", ""}));
    EXPECT_EQ(v.Tables().Count(), 16);
}

// A missing sheet template: code 2 once, the rest of the document built.
TEST_F(DocumentoMMC, SchedaMancante)
{
    QTemporaryDir bin;
    // QFile::copy does not create folders, so the module's subfolder has to exist first.
    ASSERT_TRUE(QDir().mkpath(bin.filePath("20")));
    // Just the main template and the red measures are copied; the check-list sheet and the yellow
    // measures are left out.
    for (const char* f : {"princo.dat", "ar.dat"})
        ASSERT_TRUE(QFile::copy(CartellaBinCostruita() + "/20/" + f, bin.filePath(QStringLiteral("20/") + f)));
    Riga(Lavoratore("Anna"), {{"LammIndiceOcra", 12}, {"LammAreaOcra", "Area Rossa"}});
    Riga(Lavoratore("Bruno"), {{"LammIndiceOcra", 9}, {"LammAreaOcra", "Area Gialla "}});
    Misure(20, 2, {"Rotazione", "", ""});
    Misure(20, 1, {"Ausili", "", ""});
    auto doc = GeneraDocumento(azienda, 20, bin.path(), rapporto);
    ASSERT_TRUE(doc);
    // Two workers need the missing sheet but it is reported once; the second code is for the
    // yellow measures.
    EXPECT_EQ(rapporto.codici, QList<int>({2, 2})) << "tabo.dat, then ag.dat";
    wp::Document d = Apri(*doc);
    EXPECT_EQ(d.Tables().Count(), 18 + 1);
    // With no worker sheets inserted, the red measures come right after the synoptic table 17.
    EXPECT_EQ(Cella(d, 18, 1, 2), "Rotazione");
}

// A check-list sheet that starts low on a page goes whole to the next one,
// its title with it, instead of leaving its last row ("Durata") alone.
TEST_F(DocumentoMMC, SchedaListaDiControlloIntera)
{
    Riga(Lavoratore("Anna"),
         {{"LammOcraAttivita", "Assemblaggio"}, {"LammIndiceOcra", 9.3}, {"LammAreaOcra", "Area Gialla "},
          {"LammOcraRecupero", 2}, {"LammOcraFrequenza", 7}, {"LammOcraIndForzaA", 1}, {"LammOcraForzaA", 3},
          {"LammOcraIndForzaB", 6}, {"LammOcraForzaB", 6}, {"LammOcraPosturaA", 2}, {"LammOcraPosturaB", 6},
          {"LammOcraIndPostura", 2}, {"LammOcraPosturaD", 12}, {"LammOcraPosturaE", 15},
          {"LammOcraComplementA", 8}, {"LammOcraDurataLavori", 4}});
    // These workers have no evaluation, so they add rows to the synoptic table without adding
    // sheets, and Anna's sheet starts further down the page.
    for (int i = 1; i <= 12; ++i) // synoptic rows above the sheet
        Lavoratore(QStringLiteral("Lavoratore %1").arg(i));
    auto doc = Costruisci(20);
    ASSERT_TRUE(doc);
    const QString docx = Percorso("ocra.docx");
    doc->SalvaCome(docx);
    bool saltato = false;
    const QString testo = tavro::test::TestoDaLibreOffice(docx, Percorso(""), saltato);
    // Tested before the text is used: without the external tools there is no text to judge, and
    // the test is skipped instead of failing.
    if (saltato)
        GTEST_SKIP() << "soffice o pdftotext non installati";
    // pdftotext ends each page with a form feed, so the position in the list gives the page.
    const QStringList pagine = testo.split(u'\f');
    // Returns the number of the first page that matches, counted from 1, or 0 when none does.
    auto pagina = [&pagine](const QRegularExpression& re) {
        for (int p = 0; p < pagine.size(); ++p)
            if (pagine[p].contains(re))
                return p + 1;
        return 0;
    };
    const int titolo = pagina(QRegularExpression("Scheda di valutazione della lista di controllo"));
    // Needed for the comparisons below: if none of the texts were found, all the page numbers
    // would be 0 and would still be equal.
    EXPECT_GT(titolo, 0);
    EXPECT_EQ(pagina(QRegularExpression("Lavoratore\\s+Anna")), titolo);
    EXPECT_EQ(pagina(QRegularExpression("\\n\\s*Durata\\s+301 - 360\\s+0,925")), titolo);
}

// The three documents open in LibreOffice.
TEST_F(DocumentoMMC, LibreOffice)
{
    // One worker with values for all three methods, so each module has something to print from the
    // same row.
    Riga(Lavoratore("Anna"), {{"LammSessoEta", 0}, {"LammIndiceNiosh", 1.2}, {"LammAreaNiosh", "Area Rossa"},
                              {"LammDistanzaT", 3}, {"LammFrequenzaT", 2}, {"LammSessoManiT", 1},
                              {"LammFiIndRischioT", 0.9}, {"LammAreaSnook", "Area Gialla "}, {"LammOcraRecupero", 6},
                              {"LammOcraDurataLavori", 3}, {"LammIndiceOcra", 6}, {"LammAreaOcra", "Area Verde"}});
    for (int m : {6, 19, 20})
        Misure(m, 0, {"Misura verde", "", ""});
    // The expected text is a pattern because the blanks between words depend on the page layout.
    // Each comes from the data above: sex code 0, distance code 3, and the green measure of module
    // 20.
    const struct {
        int modulo;
        const char* atteso;
    } casi[] = {{6, "Maschi\\s+>\\s+18\\s+anni"}, {19, "60\\s+metri"}, {20, "Misura\\s+verde"}};
    for (const auto& c : casi) {
        auto doc = Costruisci(c.modulo);
        ASSERT_TRUE(doc) << c.modulo;
        const QString docx = Percorso(QStringLiteral("mmc%1.docx").arg(c.modulo));
        doc->SalvaCome(docx);
        bool saltato = false;
        const QString testo = tavro::test::TestoDaLibreOffice(docx, Percorso(""), saltato);
        // The skip leaves the whole test at the first module, as the tools would be missing for
        // the others too.
        if (saltato)
            GTEST_SKIP() << "soffice o pdftotext non installati";
        EXPECT_TRUE(testo.contains("Logistica Verdi")) << c.modulo;
        EXPECT_TRUE(testo.contains(QRegularExpression(QString::fromUtf8(c.atteso)))) << c.modulo;
    }
}

} // namespace
