// The noise document (module 4) built for a small company and read back:
// sources, bands and need of protectors, interactions, the daily and weekly
// sheets, the instruments, and the measures of the bands in order.
#include "companydocs/dati/Capitoli.h"
#include "companydocs/dati/DocumentoAzienda.h"

#include "company/dati/cAziende.h"
#include "company/dati/cLavoratori.h"
#include "exposure/dati/ModTAVRO_Esposizione.h"
#include "platform/wordproc/interno.h"
#include "platform/wordproc/wordproc.h"
#include "tests/documents/dati/documento_prova.h"
#include "tests/support/database_programma.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace wp = platform::wordproc;
using namespace companydocs;

namespace {

using tavro::test::CartellaBinCostruita;

class DocumentoRumore : public tavro::test::DatabaseProgramma {
protected:
    void SetUp() override
    {
        DatabaseProgramma::SetUp();
        ASSERT_TRUE(QFile::exists(CartellaBinCostruita() + "/04/princ.dat")) << "modelli non costruiti";
        azienda.DittaCod = 12;
        azienda.DittaRaso = QStringLiteral("Fonderie Riunite");
        azienda.DittaPersQualifRu = QStringLiteral("Ing. Ferri");
        azienda.DittaDataMisureRu = QStringLiteral("12/03/2025");
        azienda.DittaLuogoMisureRu = QStringLiteral("Reparto fusione");
        azienda.DittaErrStruRu = 0.5;
    }

    void Esegui(const QString& sql, const QVariantList& p = {}) { ConnessioneDati->Execute(sql, p); }
    qint64 Inserisci(const QString& tabella, const QVariantMap& valori)
    {
        QStringList segni(valori.size(), QStringLiteral("?"));
        Esegui("INSERT INTO " + tabella + " (" + valori.keys().join(", ") + ") VALUES (" + segni.join(", ") + ")",
               valori.values());
        return ConnessioneDati->UltimoId();
    }
    qint64 Sorgente(const QString& des, const QVariantMap& v)
    {
        QVariantMap r = v;
        r["SoruDittaCod"] = 12;
        r["SoruDes"] = des;
        return Inserisci("SorgentiRumore", r);
    }
    qint64 Lavoratore(const QString& nome, const QVariantMap& v)
    {
        QVariantMap r = v;
        r.insert("LavoDittaCod", 12); // unless given
        if (v.contains("LavoDittaCod"))
            r["LavoDittaCod"] = v["LavoDittaCod"];
        r["LavoRaso"] = nome;
        r["LavoMans"] = "Mans " + nome;
        return Inserisci("Lavoratori_Tavro", r);
    }
    void Legame(qint64 lavo, qint64 soru, const QVariantList& minuti)
    {
        QVariantMap r{{"SolaDittaCod", 12}, {"SolaLavoId", lavo}, {"SolaSoruId", soru}};
        for (int g = 0; g < minuti.size(); ++g)
            r[QStringLiteral("SolaTempo%1").arg(g + 1)] = minuti[g];
        Inserisci("Lavoratori_Rumori", r);
    }
    void Misura(int tipo, const QStringList& testi)
    {
        QVariantMap r{{"MiprDittaCod", 12}, {"MiprModulo", 4}, {"MiprAmbiId", 0}, {"MiprTipo", tipo}};
        for (int i = 0; i < testi.size(); ++i)
            r[QStringLiteral("MiprDes%1").arg(i + 1)] = testi[i];
        Inserisci("MisurePrevenzione", r);
    }

    // Three sources; workers in bands C (daily, with a protector), A (daily),
    // D (weekly, protector gone), B (weekly), and one never evaluated and
    // linked to nothing; measures of the four bands.
    void Popola()
    {
        const qint64 compressore =
            Sorgente("Compressore", {{"SoruMis1", 85.2}, {"SoruMis2", 0}, {"SoruMis3", 87}, {"SoruLeq", 86.3}, {"SoruELeq", 1.2}, {"SoruLpeak", 130}});
        const qint64 smerigliatrice = Sorgente("Smerigliatrice", {});
        const qint64 tornio = Sorgente("Tornio", {{"SoruMis1", 80}, {"SoruLeq", 80}, {"SoruELeq", 0.9}, {"SoruLpeak", 125}});
        const qint64 dpi = Inserisci("Dispositivi_Attenuazione_Rumore",
                                     {{"DpiDes", "Inserti in schiuma"}, {"DpiSNR", 30}, {"DpiH", 32.4}, {"DpiM", 27}, {"DpiL", 24}});

        const qint64 bianchi = Lavoratore("Bianchi Anna", {{"LavoValRumore", "G"}, {"LavoMinTot1", 240}, {"LavoLexD1", 84.0}, {"LavoELexD1", 1.5}, {"LavoLpeakMax", 120}, {"LavoDpiId", dpi}, {"LavoDpiLex", 62.4}, {"LavoDpiLPeak", 95}, {"LavoLexD2", 99.0}, {"LavoRumoVibra", -1}});
        Legame(bianchi, compressore, {120});
        Legame(bianchi, tornio, {120});
        const qint64 gialli = Lavoratore("Gialli Ugo", {{"LavoValRumore", "G"}, {"LavoMinTot1", 60}, {"LavoLexD1", 70}, {"LavoELexD1", 1}, {"LavoLpeakMax", 100}});
        Legame(gialli, tornio, {60});
        const qint64 neri = Lavoratore("Neri Paolo", {{"LavoValRumore", "S"}, {"LavoLexw", 88}, {"LavoELexw", 1}, {"LavoLpeakMax", 128}, {"LavoDpiId", 999}, {"LavoDpiLex", 70}});
        Legame(neri, compressore, {480, 480, 480, 480, 480});
        const qint64 rossi =
            Lavoratore("Rossi Mario", {{"LavoValRumore", "S"}, {"LavoLexD1", 80.1}, {"LavoELexD1", 1.4}, {"LavoLexD2", 76}, {"LavoELexD2", 1.5}, {"LavoLexD5", 81.25}, {"LavoLexw", 78.5}, {"LavoELexw", 1.5}, {"LavoLpeakMax", 136}, {"LavoRumoOto", -1}, {"LavoDesRumoOto", "Solventi"}, {"LavoSegnali", 0}, {"LavoDesSegnali", "Non mostrato"}});
        Legame(rossi, compressore, {30, 0, 45});
        Legame(rossi, smerigliatrice, {10, 10, 10, 10, 10, 10, 10});
        Legame(rossi, tornio, {});
        Lavoratore("Verdi Luca", {});
        Lavoratore("Altra Ditta", {{"LavoDittaCod", 13}, {"LavoValRumore", "G"}, {"LavoLexD1", 95}});

        Misura(0, {"Misura A"});
        Misura(0, {"Misura A seconda"});
        Misura(1, {"B1", "B2", "B3"});
        Misura(2, {"C1", "C2", "C3", "C4", "C5", "C6", "C7"});
        Misura(3, {"Misura D"});
        Esegui("INSERT INTO MisurePrevenzione (MiprDittaCod, MiprModulo, MiprTipo, MiprDes1) VALUES (12, 5, 0, 'Misura di un altro modulo')");
        azienda.DittaStruIdRu = qint32(Inserisci(
            "Strumenti", {{"StruTipo", "R"}, {"StruFonoMarca", "Fonix"}, {"StruFonoModello", "F1"}, {"StruFonoMatricola", "123"}, {"StruFonoDataTara", QDate(2025, 2, 10)}, {"StruMicroMarca", "Micra"}, {"StruCalibraDataTara", QDate(2024, 11, 5)}}));
    }

    std::unique_ptr<DocumentoCostruito> Costruisci(const QString& bin = CartellaBinCostruita())
    {
        return GeneraDocumento(azienda, 4, bin, rapporto);
    }
    // The built templates less some.
    QString BinSenza(const QStringList& esclusi)
    {
        const QString bin = Percorso("Bin");
        QDir().mkpath(bin + "/04");
        for (const QFileInfo& f : QDir(CartellaBinCostruita() + "/04").entryInfoList(QDir::Files))
            if (!esclusi.contains(f.fileName()))
                EXPECT_TRUE(QFile::copy(f.filePath(), bin + "/04/" + f.fileName()));
        return bin;
    }

    static QString Cella(wp::Document d, int t, int r, int c) { return d.Tables(t).Cell(r, c).Range().Text(); }
    static QStringList Riga(wp::Document d, int t, int r, int da, int a)
    {
        QStringList celle;
        for (int c = da; c <= a; ++c)
            celle << Cella(d, t, r, c);
        return celle;
    }

    cAziende azienda;
    tavro::test::RapportoProva rapporto;
};

TEST_F(DocumentoRumore, IlPiccoCalcolatoStampatoConIlSuoDecimaleENellaSuaFascia)
{
    // A quiet day whose source peaks at 135,4 dB(C), computed as the
    // evaluation window computes it: band B and protectors advised, in the
    // band list as on the worker's sheet.
    const qint64 pressa = Sorgente("Pressa", {{"SoruMis1", 70}, {"SoruLeq", 70}, {"SoruEA1", 0.5}, {"SoruELeq", 0.5}, {"SoruLpeak", 135.4}});
    const qint64 id = Lavoratore("Bianchi Anna", {});
    Legame(id, pressa, {480, 0, 0, 0, 0, 0, 0});
    cLavoratori l;
    ASSERT_TRUE(l.Leggi(QString::number(id), 0));
    ModTAVRO::CalcolaEsposizioneRumore(l, azienda.DittaErrStruRu, true);
    auto doc = Costruisci();
    ASSERT_TRUE(doc);
    wp::Application word;
    wp::Document d = word.Documents().Open(doc->Percorso(), true);
    EXPECT_EQ(Riga(d, 9, 3, 1, 6), QStringList({"Bianchi Anna", "B", "Consigliato", "70,7", "---", "135,4"}));
    EXPECT_EQ(Cella(d, 11, 1, 2), "Bianchi Anna");
    EXPECT_EQ(Cella(d, 11, 8, 2), "135,4");
    EXPECT_EQ(Riga(d, 12, 4, 1, 5), QStringList({"Pressa", "70,0", "0,5", "135,4", "480"}));
}

TEST_F(DocumentoRumore, TabelleSchedeStrumentiEFasce)
{
    Popola();
    auto doc = Costruisci();
    ASSERT_TRUE(doc);
    EXPECT_TRUE(rapporto.codici.isEmpty());
    EXPECT_TRUE(rapporto.log.contains(QString(20, ' ') + "Rossi Mario ....."));
    EXPECT_TRUE(rapporto.log.contains(QString(20, ' ') + "Verdi Luca ....."));

    wp::Application word;
    wp::Document d = word.Documents().Open(doc->Percorso(), true);
    // main tables 1-10, a sheet of two tables for each of the five workers,
    // instruments, the B and C measure sheets, signatures
    ASSERT_EQ(d.Tables().Count(), 10 + 10 + 1 + 2 + 1);

    // sources by name: measurements above 0 one a line, dashes for zeros
    EXPECT_EQ(d.Tables(7).Rows().Count(), 5);
    EXPECT_EQ(Riga(d, 7, 3, 1, 5), QStringList({"Compressore", "85,2\r87,0", "86,3", "1,2", "130,0"}));
    EXPECT_EQ(Riga(d, 7, 4, 1, 5), QStringList({"Smerigliatrice", "---", "---", "---", "---"}));
    EXPECT_EQ(Cella(d, 7, 5, 2), "80,0");

    // band, need of protectors, daily or weekly X, peak; every worker
    struct Atteso {
        int riga;
        QStringList celle;
    };
    for (const Atteso& a : {Atteso{3, {"Bianchi Anna", "C", "Obbligatorio", "85,5", "---", "120,0"}},
                            Atteso{4, {"Gialli Ugo", "A", "Non necessario", "71,0", "---", "100,0"}},
                            Atteso{5, {"Neri Paolo", "D", "Obbligatorio", "---", "89,0", "128,0"}},
                            Atteso{6, {"Rossi Mario", "B", "Consigliato", "---", "80,0", "136,0"}},
                            Atteso{7, {"Verdi Luca", "A", "Non necessario", "---", "---", "---"}}})
        EXPECT_EQ(Riga(d, 9, a.riga, 1, 6), a.celle) << a.riga;
    EXPECT_EQ(d.Tables(9).Rows().Count(), 7);

    // interactions: a set flag shows its text, even empty
    EXPECT_EQ(Riga(d, 10, 3, 1, 4), QStringList({"Bianchi Anna", "", "No", "No"}));
    EXPECT_EQ(Riga(d, 10, 6, 1, 4), QStringList({"Rossi Mario", "No", "Solventi", "No"}));

    // Bianchi, daily: day 1 only, the protector block
    EXPECT_EQ(Cella(d, 11, 1, 2), "Bianchi Anna");
    EXPECT_EQ(Cella(d, 11, 2, 2), "Mans Bianchi Anna");
    for (const auto& [riga, testo] : std::vector<std::pair<int, QString>>{
             {4, "240"}, {5, "84,0"}, {6, "1,5"}, {7, "85,5"}, {8, "120,0"}, {9, "Inserti in schiuma"}, {11, "62,4"}, {12, "95,0"}})
        EXPECT_EQ(Cella(d, 11, riga, 2), testo) << riga;
    EXPECT_EQ(Riga(d, 11, 10, 3, 9), QStringList({"30", "H", "32", "M", "27", "L", "24"}));
    EXPECT_EQ(Cella(d, 12, 1, 2), "Bianchi Anna");
    EXPECT_EQ(d.Tables(12).Rows().Count(), 5);
    EXPECT_EQ(Riga(d, 12, 4, 1, 5), QStringList({"Compressore", "86,3", "1,2", "130,0", "120"}));
    EXPECT_EQ(Cella(d, 12, 5, 1), "Tornio");
    EXPECT_FALSE(d.Range().Text().contains("99,0")) << "livello del giorno 2 in una scheda giornaliera";
    EXPECT_EQ(Cella(d, 13, 1, 2), "Gialli Ugo");

    // Neri, weekly, protector deleted: the block stays as in the template
    EXPECT_EQ(Cella(d, 15, 1, 2), "Neri Paolo");
    EXPECT_EQ(Cella(d, 15, 13, 2), "89,0");
    EXPECT_EQ(Cella(d, 15, 15, 2), "Nessuno");
    EXPECT_EQ(Cella(d, 15, 16, 3), "---");
    EXPECT_EQ(Cella(d, 15, 17, 2), "---");

    // Rossi, weekly: the seven day rows, the week's results, three sources
    // with their levels in three lines and the minutes of each day
    const QStringList livelli{"80,1", "76,0", "---", "---", "81,3", "---", "---"};
    const QStringList incertezze{"1,4", "1,5", "---", "---", "---", "---", "---"};
    for (int g = 1; g <= 7; ++g) {
        EXPECT_EQ(Cella(d, 17, g + 3, 1), QStringLiteral("Giorno %1").arg(g));
        EXPECT_EQ(Cella(d, 17, g + 3, 3), livelli[g - 1]) << g;
        EXPECT_EQ(Cella(d, 17, g + 3, 6), incertezze[g - 1]) << g;
    }
    for (const auto& [riga, testo] :
         std::vector<std::pair<int, QString>>{{11, "78,5"}, {12, "1,5"}, {13, "80,0"}, {14, "136,0"}, {15, "Nessuno"}})
        EXPECT_EQ(Cella(d, 17, riga, 2), testo) << riga;
    EXPECT_EQ(d.Tables(18).Rows().Count(), 8);
    EXPECT_EQ(Riga(d, 18, 6, 1, 9),
              QStringList({"Compressore", "86,3\r1,2\r130,0", "30", "---", "45", "---", "---", "---", "---"}));
    EXPECT_EQ(Riga(d, 18, 7, 1, 3), QStringList({"Smerigliatrice", "---\r---\r---", "10"}));
    EXPECT_EQ(Cella(d, 18, 8, 1), "Tornio");

    // Verdi, never evaluated and linked to nothing: a weekly sheet of dashes
    // whose sources table keeps its one empty row
    EXPECT_EQ(Cella(d, 19, 1, 2), "Verdi Luca");
    for (int g = 1; g <= 7; ++g)
        EXPECT_EQ(Riga(d, 19, g + 3, 3, 3) + Riga(d, 19, g + 3, 6, 6), QStringList({"---", "---"})) << g;
    EXPECT_EQ(Riga(d, 19, 11, 2, 2) + Riga(d, 19, 13, 2, 2), QStringList({"---", "---"}));
    EXPECT_EQ(Cella(d, 20, 1, 2), "Verdi Luca");
    EXPECT_EQ(d.Tables(20).Rows().Count(), 6);
    EXPECT_EQ(Cella(d, 20, 6, 1), "");

    // instruments of the company's set
    EXPECT_EQ(Riga(d, 21, 2, 2, 5), QStringList({"Fonix", "F1", "123", "10/02/2025"}));
    EXPECT_EQ(Riga(d, 21, 3, 2, 5), QStringList({"Micra", "", "", ""}));
    EXPECT_EQ(Cella(d, 21, 4, 5), "05/11/2024");
    const QString testo = d.Range().Text();
    EXPECT_TRUE(testo.contains("\rTecnico che ha eseguito le misure: Ing. Ferri\rData delle misure: 12/03/2025\r"
                               "Luogo delle misure: Reparto fusione\r"));
    EXPECT_TRUE(testo.contains("Incertezza strumentale considerata: 0,5 dB."));

    // measures of bands A to D in order, the first row of each band
    EXPECT_EQ(Riga(d, 22, 1, 2, 2) + Riga(d, 22, 3, 2, 2) + Riga(d, 22, 4, 2, 2), QStringList({"B1", "B3", ""}));
    EXPECT_EQ(Cella(d, 23, 7, 2), "C7");
    // (after the contents, which list the typed and pasted headings too)
    const qsizetype inizio = testo.indexOf("Per ogni fascia di esposizione presente tra i lavoratori");
    const qsizetype a = testo.indexOf("\rFascia A\rMisura A\rFascia B (", inizio);
    const qsizetype c = testo.indexOf("\rFascia C (Superamento dei valori superiori di azione)\r", inizio);
    // the two lines of the bookmark gone, a page break (a paragraph reading
    // "\v") before the closing note
    const qsizetype dd =
        testo.indexOf("\rFascia D (Superamento dei valori limite di esposizione)\rMisura D\r\v\rNote conclusive", inizio);
    EXPECT_TRUE(inizio > 0 && a > inizio && c > a && dd > c) << inizio << ' ' << a << ' ' << c << ' ' << dd;
    // typed in the template's styles ("a titolo 3" and "a" are its first two)
    auto pkg = wp::interno::LeggiPacchetto(doc->Percorso());
    const QString xml = QString::fromStdString(wp::interno::Serializza(*pkg.Dom("word/document.xml")));
    for (const char* atteso : {"Tavro1\"/>(?:(?!</w:p>).)*>Fascia A<", "Tavro2\"/>(?:(?!</w:p>).)*>Misura A<",
                               "Tavro1\"/>(?:(?!</w:p>).)*>Fascia D \\(Superamento"})
        EXPECT_TRUE(xml.contains(QRegularExpression(QString::fromLatin1(atteso)))) << atteso;
    EXPECT_FALSE(testo.contains("Misura A seconda"));
    EXPECT_FALSE(testo.contains("Misura di un altro modulo"));
}

TEST_F(DocumentoRumore, AziendaVuotaEStrumentiMancanti)
{
    azienda.DittaStruIdRu = 77; // no such set: the uncertainty reads 0,7 whatever the company holds
    azienda.DittaPersQualifRu = QStringLiteral("  ");
    azienda.DittaDataMisureRu.clear();
    azienda.DittaLuogoMisureRu.clear();
    auto doc = Costruisci();
    ASSERT_TRUE(doc);
    EXPECT_TRUE(rapporto.codici.isEmpty());
    wp::Application word;
    wp::Document d = word.Documents().Open(doc->Percorso(), true);
    EXPECT_EQ(d.Tables().Count(), 12);
    for (int t : {7, 9, 10})
        EXPECT_EQ(d.Tables(t).Rows().Count(), 3) << t;
    EXPECT_EQ(Riga(d, 11, 2, 2, 5), QStringList({"", "", "", ""}));
    const QString testo = d.Range().Text();
    EXPECT_TRUE(testo.contains("Incertezza strumentale considerata: 0,7 dB."));
    EXPECT_FALSE(testo.contains("<vv_"));
    // no band occurs: the bookmark and its lines stay
    EXPECT_TRUE(d.Bookmarks().Exists("book_Fascia"));
    EXPECT_TRUE(testo.contains("una fascia senza misure inserite non è riportata.\r\r\rNote conclusive"));
    // who measured, when and where: nothing entered, and the text says so
    EXPECT_TRUE(testo.contains("\rTecnico che ha eseguito le misure: Nessun dato inserito.\rData delle misure: Nessun "
                               "dato inserito.\rLuogo delle misure: Nessun dato inserito.\r"));
}

// A missing weekly sheet ends the sheets at the first weekly worker; a
// missing band-C sheet ends the bands after B, without the clean-up.
TEST_F(DocumentoRumore, SchedeMancantiFermanoSoloIlLoroCapitolo)
{
    Popola();
    auto doc = Costruisci(BinSenza({"espw.dat", "fasc.dat"}));
    ASSERT_TRUE(doc);
    EXPECT_EQ(rapporto.codici, QList<int>({ErrModelloSecondario, ErrModelloSecondario}));
    EXPECT_EQ(rapporto.log.last(), " .....Compilazione terminata");
    wp::Application word;
    wp::Document d = word.Documents().Open(doc->Percorso(), true);
    // Bianchi and Gialli (daily) only
    EXPECT_EQ(d.Tables().Count(), 10 + 4 + 1 + 1 + 1);
    EXPECT_EQ(Cella(d, 13, 1, 2), "Gialli Ugo");
    EXPECT_EQ(Cella(d, 16, 1, 2), "B1");
    const QString testo = d.Range().Text();
    EXPECT_FALSE(rapporto.log.contains(QString(20, ' ') + "Neri Paolo .....")) << "scheda settimanale senza modello";
    EXPECT_FALSE(testo.contains("Fascia D"));
    EXPECT_TRUE(d.Bookmarks().Exists("book_Fascia"));
    EXPECT_TRUE(testo.contains("Incertezza strumentale considerata: 0,5 dB."));
}

TEST(TabelleModuli, Modulo4)
{
    EXPECT_EQ(CapitoliDelModulo(4).size(), 10u);
    EXPECT_STREQ(ImpostaModello(4)->prefissoFile, "Rischio_Rum_");
    EXPECT_STREQ(NecessitaDpiRumore("B"), "Consigliato");
    EXPECT_STREQ(NecessitaDpiRumore("D"), "Obbligatorio");
    EXPECT_STREQ(NecessitaDpiRumore(""), "");
}

// A real reader: LibreOffice opens the built document.
TEST_F(DocumentoRumore, LibreOfficeApreIlDocumento)
{
    Popola();
    auto doc = Costruisci();
    ASSERT_TRUE(doc);
    const QString docx = Percorso("rumore.docx");
    doc->SalvaCome(docx);
    bool saltato = false;
    const QString testo = tavro::test::TestoDaLibreOffice(docx, Percorso(""), saltato);
    if (saltato)
        GTEST_SKIP() << "soffice o pdftotext non installati";
    EXPECT_TRUE(testo.contains(QRegularExpression("Bianchi Anna\\s+C\\s+Obbligatorio\\s+85,5")));
    EXPECT_TRUE(testo.contains(QRegularExpression("Giorno 2\\s+LEX,d\\s+76,0\\s+dB\\(A\\)\\s+Incertezza U\\s+1,5")));
    EXPECT_TRUE(testo.contains("Fascia D (Superamento dei valori limite di esposizione)"));
    EXPECT_TRUE(testo.contains("Fonderie Riunite - Valutazione del rischio rumore"));
}

} // namespace
