// The module-22 document (work-related stress) built for a company with the
// worked examples of the group stress level, read back by table cell.
#include "companydocs/dati/Capitoli.h"
#include "companydocs/dati/DocumentoAzienda.h"

#include "company/dati/cAziende.h"
#include "ergonomics/dati/ModTAVRO_Stress.h"
#include "platform/wordproc/wordproc.h"
#include "tests/documents/dati/documento_prova.h"
#include "tests/support/database_programma.h"

#include <QLocale>
#include <QRegularExpression>

namespace wp = platform::wordproc;
using namespace companydocs;
using tavro::test::CartellaBinCostruita;
using tavro::test::RapportoProva;

namespace {

// Tables in the built document when the company has no groups, as the test without groups checks.
// Each group adds two, a results sheet and a measures sheet, so three groups give 13 + 6 = 19.
constexpr int TabelleModello = 13;

// Each test writes rows for company 12, builds the module-22 document through Costruisci and reads
// single cells back with Cella. Company 12 is the default of the helpers, so rows of another
// company need the code passed explicitly.
class DocumentoModulo22 : public tavro::test::DatabaseProgramma {
protected:
    void SetUp() override
    {
        DatabaseProgramma::SetUp();
        // The expected cells carry decimal commas such as "66,67", so the default locale must be
        // Italian before a document is built.
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        // A fatal failure in SetUp keeps the test body from running, so missing templates show up
        // as this one message.
        ASSERT_TRUE(QFile::exists(CartellaBinCostruita() + "/22/princ.dat")) << "modelli non costruiti";
        azienda.DittaCod = 12;
        azienda.DittaRaso = QStringLiteral("Servizi Bianchi");
        azienda.DittaCitta = QStringLiteral("Asti");
        azienda.DittaProv = QStringLiteral("AT");
        azienda.DittaRapprLegale = QStringLiteral("Bianchi Carlo");
        azienda.DittaMedico = QStringLiteral("Dott. Neri");
    }

    void Esegui(const QString& sql, const QVariantList& p = {}) { ConnessioneDati->Execute(sql, p); }

    // Returns the key of the new row, which is why the last id is read straight after the insert
    // on the same connection. The summary columns are left unset here; Aggiorna is what computes
    // them.
    qint64 Gruppo(const QString& des, qint32 ditta = 12)
    {
        Esegui("INSERT INTO Gruppi_Stress (GrupDittaCod, GrupDes) VALUES (?, ?)", {ditta, des});
        return ConnessioneDati->UltimoId();
    }
    // A questionnaire answering "No" to the questions listed, "Si" to the rest.
    void Questionario(qint64 gruppo, const QList<int>& no, qint32 ditta = 12)
    {
        // The two totals come from the size of the list, so it must hold distinct numbers from 1
        // to 19: a repeated question would be counted twice in the total but stored as a single
        // "No".
        QString campi = "QuestDittaCod, QuestGrupId, QuestTotRispNeg, QuestTotRispPos", valori = "?, ?, ?, ?";
        QVariantList p{ditta, gruppo, no.size(), 19 - no.size()};
        for (int i = 1; i <= 19; ++i) {
            campi += QStringLiteral(", QuestRisposta%1").arg(i);
            // "No" is stored as 0 and "Si" as -1. Column name and value are appended in the same
            // pass, which keeps the two lists aligned.
            valori += no.contains(i) ? ", 0" : ", -1";
        }
        Esegui("INSERT INTO Questionari (" + campi + ") VALUES (" + valori + ")", p);
    }
    // A questionnaire with `n` "No" answers, the first n questions.
    void Questionario(qint64 gruppo, int n, qint32 ditta = 12)
    {
        // With n = 5 the list is 1, 2, 3, 4, 5; with n = 0 it stays empty and every answer is
        // "Si".
        QList<int> no;
        for (int i = 1; i <= n; ++i)
            no << i;
        Questionario(gruppo, no, ditta);
    }
    // An ASSERT inside a helper leaves just the helper, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE to stop the test as well.
    void Aggiorna(qint64 gruppo) { ASSERT_EQ(ModTAVRO::AggiornaGruppo(qint32(gruppo), 12), 0); }

    std::unique_ptr<DocumentoCostruito> Costruisci() { return GeneraDocumento(azienda, 22, CartellaBinCostruita(), rapporto); }
    // Table, row and column all count from 1.
    static QString Cella(wp::Document d, int t, int r, int c) { return d.Tables(t).Cell(r, c).Range().Text(); }

    cAziende azienda;
    RapportoProva rapporto;
    wp::Application word;
};

// Groups {7}, {5, 6, 10} and {3, 8, 15, 19} "No" answers: the results
// sheets (stored summary) then the measures sheets (fresh counts), in key
// order.
TEST_F(DocumentoModulo22, RisultatiEMisurePerGruppo)
{
    const qint64 g1 = Gruppo("Magazzino");
    Questionario(g1, 7);
    const qint64 g2 = Gruppo("Uffici");
    Questionario(g2, 5);
    // Six "No" answers given out of order: the stored answers are the same as for the first six
    // questions.
    Questionario(g2, QList<int>{5, 1, 2, 3, 4, 6});
    Questionario(g2, 10);
    const qint64 g3 = Gruppo("Reparto produzione");
    for (int n : {3, 8, 15, 19})
        Questionario(g3, n);
    // The results sheets print the stored summary, so it has to be brought up to date before the
    // build.
    for (qint64 g : {g1, g2, g3})
        ASSERT_NO_FATAL_FAILURE(Aggiorna(g));
    // A group of company 13 must leave no trace: its two sheets would push the table count past
    // 19.
    Questionario(Gruppo("Altra ditta", 13), 19, 13);
    Esegui("INSERT INTO Revisioni_Tavro (ReviDittaCod, ReviModulo, ReviNum, ReviDes, ReviData) VALUES "
           "(12, 22, 1, 'Prima valutazione', #2011-02-01#)");

    auto doc = Costruisci();
    ASSERT_TRUE(doc) << rapporto.messaggi.join("\n").toStdString();
    EXPECT_TRUE(rapporto.codici.isEmpty());
    EXPECT_TRUE(rapporto.log.contains(" Compilazione presentazione risultati ....."));
    wp::Document d = word.Documents().Open(doc->Percorso(), true);

    // the company tables of the module
    EXPECT_EQ(Cella(d, 1, 1, 2), "Servizi Bianchi");
    EXPECT_EQ(Cella(d, 1, 3, 2), "Asti (AT)");
    EXPECT_EQ(Cella(d, 2, 2, 2), "Prima valutazione");
    EXPECT_EQ(Cella(d, 5, 7, 2), "Bianchi Carlo");
    EXPECT_EQ(Cella(d, 7, 2, 1), "Bianchi Carlo");
    EXPECT_EQ(Cella(d, 10, 2, 1), "Dott. Neri");

    // Fatal on purpose, since the table indexes below hold only for this count.
    ASSERT_EQ(d.Tables().Count(), TabelleModello + 6);
    const int r = 13; // the results sheets follow the method's two tables (11, 12)
    struct Atteso {
        const char* gruppo;
        const char *tot, *a, *b, *c, *indice;
    };
    // Questionnaires fall in three bands by number of "No" answers, weighted 1, 2 and 3 in the
    // index. Uffici has 5 and 6 in the first and 10 in the second: (2 x 1 + 1 x 2) / 3 = 1,333.
    // Reparto produzione has 3, then 8, then 15 and 19: (1 + 2 + 2 x 3) / 4 = 2,25. The "\r" parts
    // the index from its label, two paragraphs of one cell.
    const Atteso attesi[] = {
        {"Magazzino", "1", "0", "1", "0", "2\rRischio Medio"},
        {"Uffici", "3", "2", "1", "0", "1,33333333333333\rRischio Basso"},
        {"Reparto produzione", "4", "1", "1", "2", "2,25\rRischio Alto"},
    };
    for (int i = 0; i < 3; ++i) {
        const Atteso& a = attesi[i];
        EXPECT_EQ(Cella(d, r + i, 1, 2), a.gruppo);
        EXPECT_EQ(Cella(d, r + i, 2, 3), a.tot) << a.gruppo;
        EXPECT_EQ(Cella(d, r + i, 3, 3), a.a) << a.gruppo;
        EXPECT_EQ(Cella(d, r + i, 4, 3), a.b) << a.gruppo;
        EXPECT_EQ(Cella(d, r + i, 5, 3), a.c) << a.gruppo;
        EXPECT_EQ(Cella(d, r + i, 6, 3), a.indice) << a.gruppo;
    }
    // measures: question i in row i + 2; a share only where some said "No"
    const int m = r + 3;
    EXPECT_EQ(Cella(d, m, 1, 2), "Magazzino");
    // Row 9 is question 7, the last one answered "No" in this group; row 10 is question 8, with
    // none.
    EXPECT_EQ(Cella(d, m, 9, 2), "1");
    EXPECT_EQ(Cella(d, m, 9, 3), "100,00");
    EXPECT_EQ(Cella(d, m, 10, 2), "0");
    EXPECT_EQ(Cella(d, m, 10, 3), "-") << "the template's own content";
    EXPECT_EQ(Cella(d, m + 1, 1, 2), "Uffici");
    EXPECT_EQ(Cella(d, m + 1, 3, 2), "3");
    EXPECT_EQ(Cella(d, m + 1, 3, 3), "100,00");
    // Question 6 has a "No" in the questionnaires with 6 and 10 but not in the one with 5: 2 of 3
    // is 66,67. Question 8, in row 10, has just the last: 1 of 3.
    EXPECT_EQ(Cella(d, m + 1, 8, 2), "2");
    EXPECT_EQ(Cella(d, m + 1, 8, 3), "66,67");
    EXPECT_EQ(Cella(d, m + 1, 10, 2), "1");
    EXPECT_EQ(Cella(d, m + 1, 10, 3), "33,33");
    EXPECT_EQ(Cella(d, m + 1, 21, 2), "0");
    EXPECT_EQ(Cella(d, m + 2, 5, 2), "4");
    // Question 10 has a "No" in the questionnaires with 15 and 19, 2 of 4; question 19, in row 21,
    // just in the last, 1 of 4.
    EXPECT_EQ(Cella(d, m + 2, 12, 3), "50,00");
    EXPECT_EQ(Cella(d, m + 2, 21, 2), "1");
    EXPECT_EQ(Cella(d, m + 2, 21, 3), "25,00");

    // each chapter's sheets precede the next heading, which stays whole
    const QString testo = d.Range().Text();
    // The "\r" on both sides makes the search match a whole paragraph. A heading merged with a
    // sheet would give -1 and fail the comparisons below.
    const int misure = testo.indexOf("\rMisure di prevenzione\r");
    const int conclusioni = testo.indexOf("\rConclusioni e firme\r");
    EXPECT_GT(misure, testo.indexOf("Risultati del gruppo omogeneo"));
    EXPECT_GT(conclusioni, testo.lastIndexOf("Misure di prevenzione del gruppo omogeneo"));
    EXPECT_LT(testo.lastIndexOf("Risultati del gruppo omogeneo"), misure);
}

// The share rests on the questionnaires as they are now: a summary not
// recomputed (0 or an old count) neither stops the build nor passes 100 %,
// and a group without questionnaires prints no share.
TEST_F(DocumentoModulo22, QuoteDalConteggioAttuale)
{
    // Question 1 gets two "No" answers out of three and question 2 gets one, hence 66,67 and 33,33
    // below, although the stored total is 0.
    const qint64 g1 = Gruppo("Mai ricalcolato");
    Questionario(g1, 2);
    Questionario(g1, 1);
    Questionario(g1, 0);
    const qint64 g2 = Gruppo("Conteggio vecchio");
    Questionario(g2, 1);
    Esegui("UPDATE Gruppi_Stress SET GrupTotQuest = 0 WHERE GrupId = ?", {g1});
    Esegui("UPDATE Gruppi_Stress SET GrupTotQuest = 0, GrupIndStress = 0 WHERE GrupId = ?", {g2});
    Gruppo("Vuoto");
    auto doc = Costruisci();
    ASSERT_TRUE(doc) << rapporto.messaggi.join("\n").toStdString();
    EXPECT_TRUE(rapporto.codici.isEmpty());
    wp::Document d = word.Documents().Open(doc->Percorso(), true);
    ASSERT_EQ(d.Tables().Count(), TabelleModello + 6);
    const int m = 13 + 3;
    EXPECT_EQ(Cella(d, 13, 2, 3), "0") << "the results sheet shows the stored summary";
    // Index and label are two paragraphs; here the one for the label is empty.
    EXPECT_EQ(Cella(d, 13, 6, 3), "0\r");
    EXPECT_EQ(Cella(d, m, 3, 2), "2");
    EXPECT_EQ(Cella(d, m, 3, 3), "66,67");
    EXPECT_EQ(Cella(d, m, 4, 3), "33,33");
    EXPECT_EQ(Cella(d, m + 1, 3, 3), "100,00");
    // Rows 3 to 21 are questions 1 to 19.
    for (int q = 3; q <= 21; ++q) {
        EXPECT_EQ(Cella(d, m + 2, q, 2), "0");
        EXPECT_EQ(Cella(d, m + 2, q, 3), "-");
    }
}

TEST_F(DocumentoModulo22, SenzaGruppiNessunaSchedaETestoIntegro)
{
    // With no group there is nothing to insert, and the headings around the insertion points must
    // survive as whole paragraphs.
    auto doc = Costruisci();
    ASSERT_TRUE(doc);
    wp::Document d = word.Documents().Open(doc->Percorso(), true);
    EXPECT_EQ(d.Tables().Count(), TabelleModello);
    const QString testo = d.Range().Text();
    EXPECT_TRUE(testo.contains("\rMisure di prevenzione\r"));
    EXPECT_TRUE(testo.contains("\rConclusioni e firme\r"));
    EXPECT_EQ(CapitoliDelModulo(22).size(), 6u);
}

// A real reader: LibreOffice opens the built document.
TEST_F(DocumentoModulo22, LibreOfficeApreIlDocumento)
{
    const qint64 g = Gruppo("Uffici");
    for (int n : {5, 6, 10})
        Questionario(g, n);
    ASSERT_NO_FATAL_FAILURE(Aggiorna(g));
    auto doc = Costruisci();
    ASSERT_TRUE(doc);
    const QString docx = Percorso("stress.docx");
    doc->SalvaCome(docx);
    // Set by the call below when the external tools are missing, so it is checked before the text
    // is.
    bool saltato = false;
    const QString testo = tavro::test::TestoDaLibreOffice(docx, Percorso(""), saltato);
    if (saltato)
        GTEST_SKIP() << "soffice o pdftotext non installati";
    EXPECT_TRUE(testo.contains("Servizi Bianchi"));
    EXPECT_TRUE(testo.contains("1,33333333333333"));
    EXPECT_TRUE(testo.contains("Rischio Basso"));
    // Questions 7 to 10 have a "No" in one questionnaire of three.
    EXPECT_TRUE(testo.contains("33,33"));
    // the measures sheet's heading "Risposte" stays whole in its column
    EXPECT_TRUE(testo.contains(QRegularExpression("Domanda\\s+Risposte")));
}

} // namespace
