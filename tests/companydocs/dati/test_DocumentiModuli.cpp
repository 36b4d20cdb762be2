// Every company document, built for one fixture company with the contents
// laid out by LibreOffice, and read back as LibreOffice shows it. A module
// whose document is written adds its number to Moduli: the fixture already
// holds data for the shared chapters.
#include "companydocs/dati/Capitoli.h"
#include "companydocs/dati/DocumentoAzienda.h"

#include "company/dati/cAziende.h"
#include "platform/wordproc/interno.h"
#include "platform/wordproc/wordproc.h"
#include "tests/documents/dati/documento_prova.h"
#include "tests/support/database_programma.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <algorithm>

namespace wp = platform::wordproc;
using namespace companydocs;
using tavro::test::CartellaBinCostruita;
using tavro::test::RapportoProva;

namespace {

// The modules whose document is built.
const std::vector<int> Moduli = {1, 3, 4, 5, 6, 7, 8, 9, 19, 20, 22};

// A module with chapters is in the list, and every module of the list has
// its template row and its chapters.
TEST(ElencoDocumenti, OgniModuloConCapitoliProvato)
{
    // The two loops check opposite directions: this one finds a module that gained chapters but
    // was left out of Moduli, the next one a number in Moduli that has nothing to build. The scan
    // stops at 99, so a module with a higher number would go unnoticed here.
    for (int m = 0; m <= 99; ++m) {
        if (!CapitoliDelModulo(m).empty())
            EXPECT_NE(std::find(Moduli.begin(), Moduli.end(), m), Moduli.end()) << "modulo " << m << " non provato";
    }
    for (int m : Moduli) {
        EXPECT_NE(ImpostaModello(m), nullptr) << m;
        EXPECT_FALSE(CapitoliDelModulo(m).empty()) << m;
    }
}

// The company exists as the cAziende object alone, while Popola writes its rows with the code 12
// spelled out in the SQL. DittaCod and those literals must stay equal, or the build finds no data.
class DocumentiModuli : public tavro::test::DatabaseProgramma {
protected:
    void SetUp() override
    {
        DatabaseProgramma::SetUp();
        // setDefault changes the locale of the whole process, so the text the build formats does
        // not depend on the language of the machine running the tests.
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        azienda.DittaCod = 12;
        // The name ends with a full stop on purpose: a sentence that closes with the name and adds
        // its own stop would show "S.r.l..", which the test looks for.
        azienda.DittaRaso = QStringLiteral("Fonderie Azzurre S.r.l.");
        azienda.DittaInd = QStringLiteral("Via Roma 1");
        azienda.DittaCitta = QStringLiteral("Brescia");
        azienda.DittaProv = QStringLiteral("BS");
        azienda.DittaAttivita = QStringLiteral("Fonderia di metalli");
        azienda.DittaDesAttivita = QStringLiteral("Fusione e finitura di getti in ghisa.");
        azienda.DittaRapprLegale = QStringLiteral("Azzurri Carlo");
    }

    void Esegui(const QString& sql, const QVariantList& p = {}) { ConnessioneDati->Execute(sql, p); }
    qint64 Id() { return ConnessioneDati->UltimoId(); }

    // Two environments with their fire evaluation and texts, three workers
    // (teams, display-screen links), a machine, a substance, a stress group,
    // and a revision of every document.
    void Popola()
    {
        // The order of the names fixes the indexes used below: ambienti[0] is "Reparto fusione"
        // and ambienti[1] is "Uffici".
        QList<qint64> ambienti;
        for (const char* des : {"Reparto fusione", "Uffici"}) {
            Esegui("INSERT INTO Ambienti (AmbiDittaCod, AmbiDes, AmbiAtt, AmbiIncendio, AmbiInfiamma, AmbiSvilInc, "
                   "AmbiPropInc, AmbiLivRisInc) VALUES (12, ?, 'Lavorazioni', -1, '2 - Infiammabili', '2 - Favorita', "
                   "'2 - Limitata', 'Medio')",
                   {QString::fromUtf8(des)});
            ambienti << Id();
        }
        Esegui("INSERT INTO Fattori_Rischio (FariDittaCod, FariAmbiId, FariTipo, FariFattore) VALUES (12, ?, 3, "
               "'Metallo fuso')",
               {ambienti[0]});
        // Modules 8 and 9 get prevention texts for the first environment alone. "Uffici" stays
        // without, which is what makes the module 8 document print "Nessun dato inserito.".
        for (int modulo : {8, 9})
            Esegui("INSERT INTO MisurePrevenzione (MiprDittaCod, MiprModulo, MiprAmbiId, MiprTipo, MiprDes1, MiprDes9) "
                   "VALUES (12, ?, ?, 0, 'Testo uno', 'Testo nove')",
                   {modulo, ambienti[0]});
        Esegui("INSERT INTO Postazioni_VDT (VdtDittaCod, VdtDes, VdtAttivita) VALUES (12, 'Ufficio tecnico', "
               "'Disegno')");
        // The id is kept now because the worker inserts below change what Id() returns.
        const qint64 postazione = Id();
        // `ambiente` is an index into ambienti, not a database id. `squadre` sets both team flags
        // together, and `ore` is the display-screen time, with 0 meaning no workstation link.
        const struct {
            const char* nome;
            int ambiente;
            bool squadre;
            int ore;
        } lavoratori[] = {{"Rossi Mario", 0, true, 0}, {"Verdi Luca", 0, false, 0}, {"Neri Paola", 1, true, 25}};
        for (const auto& l : lavoratori) {
            // Flags are stored as -1 for true. More than 20 hours gives "Esposto" and otherwise
            // the default QVariant binds a null: Neri Paola with 25 is exposed, the other two with
            // 0 have no display-screen risk.
            Esegui("INSERT INTO Lavoratori_Tavro (LavoDittaCod, LavoAmbiId, LavoRaso, LavoMans, LavoPrimoSoccorso, "
                   "LavoPrevIncendi, LavoTempoVdt, LavoRischioVdt, LavoRischioChimico) VALUES (12, ?, ?, 'Operaio', "
                   "?, ?, ?, ?, 'Basso')",
                   {ambienti[l.ambiente], QString::fromUtf8(l.nome), l.squadre ? -1 : 0, l.squadre ? -1 : 0, l.ore,
                    l.ore > 20 ? QVariant(QStringLiteral("Esposto")) : QVariant()});
            // Id() is evaluated before the new INSERT runs, so it still names the worker just
            // added. Any statement placed between the two inserts could break the link.
            if (l.ore > 0)
                Esegui("INSERT INTO Lavoratori_Postazioni_VDT (LapvDittaCod, LapvLavoId, LapvVdtId, LapvTempo) "
                       "VALUES (12, ?, ?, ?)",
                       {Id(), postazione, l.ore});
        }
        Esegui("INSERT INTO Attrezzature_Macchinari (AttrDittaCod, AttrDes, AttrMarchioCE, AttrVerifichePer) "
               "VALUES (12, 'Forno a induzione', 'S', 'S')");
        Esegui("INSERT INTO Sostanze (SostDittaCod, SostDes, SostProduttore, SostIndicaRischio, SostClasseRischio) "
               "VALUES (12, 'Resina fenolica', 'Chimica Spa', 8, 'Basso')");
        Esegui("INSERT INTO Gruppi_Stress (GrupDittaCod, GrupDes, GrupTotQuest, GrupRispNegA, GrupRispNegB, "
               "GrupRispNegC, GrupIndStress, GrupLivelloStress) VALUES (12, 'Produzione', 1, 1, 0, 0, 1, "
               "'Rischio Basso')");
        // Here too Id() is read before the insert, and gives the stress group created just above.
        Esegui("INSERT INTO Questionari (QuestDittaCod, QuestGrupId, QuestMansione) VALUES (12, ?, 'Operaio')", {Id()});
        // Number 1 dated 5 March 2024 is what the page header must later show as "Rev. 01 del
        // 05.03.24", so the two have to be changed together.
        for (int m : Moduli)
            Esegui("INSERT INTO Revisioni_Tavro (ReviDittaCod, ReviModulo, ReviNum, ReviDes, ReviData) VALUES "
                   "(12, ?, 1, 'Prima revisione', #2024-03-05#)",
                   {m});
    }

    cAziende azienda;
};

TEST_F(DocumentiModuli, OgniModuloCostruisceELibreOfficeLoApre)
{
    if (platform::wordproc::ProgrammaImpaginazione().isEmpty())
        GTEST_SKIP() << "LibreOffice non installato";
    // A named local lives until the end of the test body, so the setting covers all the builds of
    // the loop; an unnamed temporary would be gone before the first one.
    const tavro::test::Ambiente impagina("TAVRO_IMPAGINAZIONE", "1");
    Popola();
    QStringList docx;
    for (int m : Moduli) {
        // A new report for each module keeps its log and error codes apart, so the positions
        // counted from the end of the log belong to this build.
        RapportoProva rapporto;
        auto doc = GeneraDocumento(azienda, m, CartellaBinCostruita(), rapporto);
        // A failed build ends the test instead of moving on: docx must get one entry per module,
        // because the texts are later matched to Moduli by position.
        ASSERT_TRUE(doc) << "modulo " << m << ": " << rapporto.messaggi.join("\n").toStdString();
        EXPECT_TRUE(rapporto.codici.isEmpty()) << m;
        // the layout is the build's last step before its end
        ASSERT_GE(rapporto.log.size(), 3);
        // Counted from the end, the log reads: layout started, page numbers taken from
        // LibreOffice, build finished. The size check above keeps these indexes from going below
        // zero.
        EXPECT_EQ(rapporto.log[rapporto.log.size() - 3], " Impaginazione del documento con LibreOffice .....") << m;
        EXPECT_TRUE(rapporto.log[rapporto.log.size() - 2].startsWith(" Numeri di pagina dell'indice da LibreOffice ("))
            << m << ": " << rapporto.log[rapporto.log.size() - 2].toStdString();
        {
            // The inner scope destroys the reading Application and its document before the same
            // file is saved under another name.
            wp::Application word;
            wp::Document d = word.Documents().Open(doc->Percorso(), true);
            const QString testo = d.Range().Text();
            EXPECT_TRUE(testo.contains("Fonderie Azzurre S.r.l.")) << m;
            EXPECT_FALSE(testo.contains("S.r.l..")) << m << ": la frase finisce con il nome dell'azienda";
            EXPECT_FALSE(testo.contains("<vv_")) << m << ": segnaposto non sostituiti";
        }
        // The proposed names differ by module, as they must: the PDFs land in one folder under the
        // base name of their document, and equal names would overwrite one another.
        docx << Percorso(NomeProposto(m, azienda.DittaCod));
        doc->SalvaCome(docx.last());
    }
    bool saltato = false;
    // One LibreOffice run converts all eleven documents, with a time limit of 180 + 11 × 30 = 510
    // seconds. A document that fails leaves a null string in its place, so the positions still
    // match.
    const QStringList testi = tavro::test::TestiDaLibreOffice(docx, Percorso(""), saltato);
    if (saltato)
        GTEST_SKIP() << "soffice o pdftotext non installati";
    for (int i = 0; i < testi.size(); ++i) {
        EXPECT_TRUE(testi[i].contains("Fonderie Azzurre S.r.l.")) << docx[i].toStdString();
        EXPECT_FALSE(testi[i].contains("S.r.l..")) << docx[i].toStdString();
        // the page header, wrapped or not
        EXPECT_TRUE(testi[i].simplified().contains("Rev. 01 del 05.03.24")) << docx[i].toStdString();
        // what nobody entered is said so, as the reader sees the page: the
        // fire sheets of the environment without texts, the noise
        // measurements without technician, date or place
        const QString piano = testi[i].simplified();
        // "Testo nove" comes from the row of the first environment and "Nessun dato inserito."
        // from the one without rows, so both cases are seen in one document.
        if (Moduli[size_t(i)] == 8) {
            EXPECT_TRUE(piano.contains("Testo nove"));
            EXPECT_TRUE(piano.contains("Nessun dato inserito."));
            EXPECT_FALSE(piano.contains("Estintori di tipo e numero adeguati"));
        }
        if (Moduli[size_t(i)] == 4)
            EXPECT_TRUE(piano.contains("Tecnico che ha eseguito le misure: Nessun dato inserito."));
        // every entry of the contents gives the page of its heading
        int voci = 0;
        // `voci` is filled by the call with the number of contents entries found. The check that
        // it exceeds 5 matters because an empty error list would also result from finding no
        // entries at all.
        const QStringList errate = tavro::test::VociIndiceErrate(testi[i], voci);
        EXPECT_GT(voci, 5) << docx[i].toStdString();
        EXPECT_TRUE(errate.isEmpty()) << docx[i].toStdString() << ":\n" << errate.join("\n").toStdString();
    }
}

// Without LibreOffice on the PATH the build keeps the page numbers counted
// from the page breaks, asks the word processor to refresh them, and says so.
TEST_F(DocumentiModuli, SenzaLibreOfficeNumeriStimati)
{
    // An empty folder as the whole PATH hides an installed LibreOffice. It is declared before the
    // variable that points to it, so it is removed after that one goes.
    const QTemporaryDir vuota;
    const tavro::test::Ambiente impagina("TAVRO_IMPAGINAZIONE", "1");
    const tavro::test::Ambiente percorso("PATH", QFile::encodeName(vuota.path()));
    Popola();
    RapportoProva rapporto;
    auto doc = GeneraDocumento(azienda, 4, CartellaBinCostruita(), rapporto);
    ASSERT_TRUE(doc) << rapporto.messaggi.join("\n").toStdString();
    EXPECT_EQ(rapporto.log.mid(rapporto.log.size() - 2),
              QStringList({" LibreOffice non trovato: numeri di pagina dell'indice stimati, da aggiornare all'apertura "
                           "del documento",
                           " .....Compilazione terminata"}));
    auto pkg = wp::interno::LeggiPacchetto(doc->Percorso());
    // updateFields in the settings part is the flag that makes a word processor refresh its
    // fields, the contents included, when it opens the document.
    EXPECT_NE(wp::interno::Serializza(*pkg.Dom("word/settings.xml")).find("updateFields"), std::string::npos);
    wp::Application word;
    const QStringList paragrafi = word.Documents().Open(doc->Percorso(), true).Range().Text().split(u'\r');
    // The list is searched for a whole paragraph, so the title, the tab and the page number must
    // match exactly: an entry ending in "\t23" would not pass for "\t2".
    EXPECT_TRUE(paragrafi.contains("Revisioni del documento\t2")) << paragrafi.join("|").toStdString();
    EXPECT_TRUE(paragrafi.contains("Criteri di valutazione\t2"));
}

} // namespace
