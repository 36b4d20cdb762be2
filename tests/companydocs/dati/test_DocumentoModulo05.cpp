// The vibration document (module 5) built for a small company with sources
// of both systems and workers at the band edges, read back from the built
// document.
#include "companydocs/dati/Capitoli.h"
#include "companydocs/dati/DocumentoAzienda.h"

#include "company/dati/cAziende.h"
#include "platform/wordproc/wordproc.h"
#include "tests/documents/dati/documento_prova.h"
#include "tests/support/database_programma.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace wp = platform::wordproc;
using namespace companydocs;
using tavro::test::CartellaBinCostruita;
using tavro::test::RapportoProva;

namespace {

class DocumentoModulo5 : public tavro::test::DatabaseProgramma {
protected:
    void SetUp() override
    {
        DatabaseProgramma::SetUp();
        ASSERT_TRUE(QFile::exists(CartellaBinCostruita() + "/05/princ.dat")) << "modelli non costruiti";
        azienda.DittaCod = 12;
        azienda.DittaRaso = QStringLiteral("Carpenterie Sud");
        azienda.DittaPersQualifVi = QStringLiteral("Ing. Sala");
        azienda.DittaDataMisureVi = QStringLiteral("10/05/2024");
        azienda.DittaLuogoMisureVi = QStringLiteral("Reparto taglio");
        azienda.DittaErrStruRu = 0.7;
    }

    void Esegui(const QString& sql, const QVariantList& p = {}) { ConnessioneDati->Execute(sql, p); }
    qint64 Tipo(const QString& des)
    {
        Esegui("INSERT INTO Tipologie_Sorg_Vibra (TiviDes) VALUES (?)", {des});
        return ConnessioneDati->UltimoId();
    }
    // A source with the values of one system or both (empty origin: none).
    struct Valori {
        double x, y, z, aw, abp;
        QString tipo, des;
    };
    qint64 Sorgente(qint64 ditta, qint64 tipo, const QString& des, const Valori* mb, const Valori* ci)
    {
        QString campi = "SoviDittaCod, SoviTiviId, SoviDes, SoviMb, SoviCi";
        QVariantList v{ditta, tipo, des, mb ? -1 : 0, ci ? -1 : 0};
        QString segni = "?, ?, ?, ?, ?";
        for (auto [val, suf] : {std::pair{mb, "Mb"}, std::pair{ci, "Ci"}}) {
            if (!val)
                continue;
            for (const char* c : {"SoviAwx", "SoviAwy", "SoviAwz", "SoviAw", "SoviAbP", "SoviTipoAw", "SoviDesVal"})
                campi += QStringLiteral(", %1%2").arg(c, suf);
            v << val->x << val->y << val->z << val->aw << val->abp << val->tipo << val->des;
            segni += ", ?, ?, ?, ?, ?, ?, ?";
        }
        Esegui("INSERT INTO SorgentiVibrazioni (" + campi + ") VALUES (" + segni + ")", v);
        return ConnessioneDati->UltimoId();
    }
    qint64 Lavoratore(const QString& nome, double a8mb, double abpmb, int minmb, double a8ci, double abpci, int minci)
    {
        Esegui("INSERT INTO Lavoratori_Tavro (LavoDittaCod, LavoRaso, LavoMans, LavoA8MB, LavoAbpMB, LavoMinTotMB, "
               "LavoA8CI, LavoAbpCI, LavoMinTotCI) VALUES (12, ?, 'Mans ' & ?, ?, ?, ?, ?, ?, ?)",
               {nome, nome, a8mb, abpmb, minmb, a8ci, abpci, minci});
        return ConnessioneDati->UltimoId();
    }
    void Legame(qint64 lavo, qint64 sovi, const char* rif, double costante, int tempo)
    {
        Esegui("INSERT INTO Lavoratori_Vibrazioni (LaviDittaCod, LaviLavoId, LaviSoviId, LaviRifAw, LaviCostante, "
               "LaviTempo) VALUES (12, ?, ?, ?, ?, ?)",
               {lavo, sovi, QString::fromLatin1(rif), costante, tempo});
    }

    // Three hand-arm sources (one with an origin the program does not know,
    // one also whole-body), a library source, five workers at the band
    // edges, their links, the instrument set and the measures of the bands.
    void Popola()
    {
        const qint64 smer = Tipo("Smerigliatrice"), carr = Tipo("Carrello elevatore");
        const Valori misurata{3.1, 2, 1.5, 4, 12.5, "M", "Misure del 2024"};
        const Valori ignota{1, 1, 1, 0, 0, "q", "Origine ignota"};
        const Valori altraMb{0.8, 0.6, 0.4, 1.1, 3, "A", "Banca dati"};
        const Valori costruttore{0.4, 0.3, 0.9, 0.9, 1.2, "C", "Libretto d'uso"};
        const qint64 s1 = Sorgente(12, smer, "Smerigliatrice X", &misurata, nullptr);
        Sorgente(12, smer, "Avvitatore Y", &ignota, nullptr);
        const qint64 s3 = Sorgente(12, carr, "Carrello Z", &altraMb, &costruttore);
        Sorgente(0, smer, "Di libreria", &misurata, nullptr);

        bassi = Lavoratore("Bassi Anna", 4.9, 12.5, 60, 0.99, 1.2, 30);
        Lavoratore("Conti Bruno", 4.91, 0, 45, 1.0, 0, 20);
        Lavoratore("Dini Carla", 2.49, 3, 15, 0, 0, 0);
        Lavoratore("Esposito Dario", 2.5, 0, 10, 0, 0, 0);
        const qint64 fabbri = Lavoratore("Fabbri Elio", 0, 25, 0, 0, 0, 0);
        Esegui("UPDATE Lavoratori_Tavro SET LavoIntFattore1 = True, LavoDesFattore1 = 'Freddo', LavoIntFattore3 = "
               "True, LavoDesFattore3 = 'Rumore', LavoDesFattore2 = 'non segnato' WHERE LavoId = ?",
               {fabbri});
        Legame(bassi, s1, "M", 1, 45);
        Legame(bassi, s3, "C", 1, 30);
        Legame(bassi, s3, "M", 0.5, 0);

        Esegui("INSERT INTO Strumenti (StruVibroMarca, StruVibroModello, StruVibroMatricola, StruAccelerMBMarca, "
               "StruAccelerCIMatricola, StruCalibraModello) VALUES ('Vibra', 'V1', 'SN1', 'Acc', 'SN3', 'Cal2')");
        azienda.DittaStruIdVi = qint32(ConnessioneDati->UltimoId());

        Esegui("INSERT INTO MisurePrevenzione (MiprDittaCod, MiprModulo, MiprTipo, MiprDes1) VALUES "
               "(12, 5, 0, 'Misure della fascia A')");
        Esegui("INSERT INTO MisurePrevenzione (MiprDittaCod, MiprModulo, MiprTipo, MiprDes1, MiprDes2, MiprDes9) "
               "VALUES (12, 5, 1, 'B uno', 'B due', 'B nove')");
        Esegui("INSERT INTO MisurePrevenzione (MiprDittaCod, MiprModulo, MiprTipo, MiprDes1) VALUES "
               "(12, 5, 1, 'Seconda riga di B')");
        Esegui("INSERT INTO MisurePrevenzione (MiprDittaCod, MiprModulo, MiprTipo, MiprDes1) VALUES "
               "(12, 5, 2, 'Misure della fascia C')");
        Esegui("INSERT INTO MisurePrevenzione (MiprDittaCod, MiprModulo, MiprTipo, MiprDes1) VALUES "
               "(12, 4, 0, 'Rumore: altro modulo')");
    }

    std::unique_ptr<DocumentoCostruito> Costruisci(const QString& bin = CartellaBinCostruita())
    {
        return GeneraDocumento(azienda, 5, bin, rapporto);
    }

    static QString Cella(wp::Document d, int t, int r, int c) { return d.Tables(t).Cell(r, c).Range().Text(); }
    static QStringList Riga(wp::Document d, int t, int r, int celle)
    {
        QStringList l;
        for (int c = 1; c <= celle; ++c)
            l << Cella(d, t, r, c);
        return l;
    }

    cAziende azienda;
    RapportoProva rapporto;
    qint64 bassi = 0;
};

// The summary letter is the engine's band of A(8) and the short-period
// value, the band whose measures the document prints beside it.
TEST(RiepilogoVibrazioni, LetteraComeLaFasciaDelleMisure)
{
    struct Caso {
        int sistema;
        double a8, abp;
        const char* lettera;
    };
    for (const Caso& c : {Caso{0, 4.9, 0, "B"}, Caso{0, 4.95, 0, "B"}, Caso{0, 5.0, 0, "C"}, Caso{0, 4.9, 20, "C"},
                          Caso{0, 2.49, 19.9, "A"}, Caso{0, 2.5, 0, "B"}, Caso{0, 0, 0, "Non Esposto"},
                          Caso{0, 0, 20, "C"}, Caso{0, 0, 3, "A"}, Caso{0, -1, 0, "A"}, Caso{1, 0.99, 0, "B"},
                          Caso{1, 1.0, 0, "C"}, Caso{1, 0.49, 1.5, "C"}, Caso{1, 0.5, 0, "B"},
                          Caso{1, 0, 0, "Non Esposto"}, Caso{1, 0, 1.5, "C"}})
        EXPECT_EQ(LetteraRiepilogoVibrazioni(c.sistema, c.a8, c.abp), QString::fromLatin1(c.lettera))
            << c.sistema << " " << c.a8 << " " << c.abp;
}

TEST_F(DocumentoModulo5, SorgentiSchedeFasceStrumentiEMisure)
{
    Popola();
    auto doc = Costruisci();
    ASSERT_TRUE(doc) << rapporto.messaggi.join("\n").toStdString();
    // the source of an unknown origin did not stop the build
    EXPECT_TRUE(rapporto.codici.isEmpty());
    EXPECT_EQ(rapporto.log.last(), " .....Compilazione terminata");
    EXPECT_TRUE(rapporto.log.contains(" Compilazione schede livelli di esposizione personale Corpo intero di : "));
    EXPECT_TRUE(rapporto.log.contains(QString(20, u' ') + "Conti Bruno ....."));
    EXPECT_TRUE(rapporto.log.contains(" Compilazione fasce di esposizione alle vibrazioni Mano-Braccio di : "));
    EXPECT_TRUE(rapporto.log.contains(" Compilazione schede Misure di prevenzione ....."));

    wp::Application word;
    wp::Document d = word.Documents().Open(doc->Percorso(), true);
    // sources of each system by description; the library's are not listed
    EXPECT_EQ(d.Tables(11).Rows().Count(), 5);
    EXPECT_EQ(Riga(d, 11, 3, 2), QStringList({"Smerigliatrice", "Avvitatore Y"}));
    EXPECT_EQ(Riga(d, 11, 5, 2), QStringList({"Smerigliatrice", "Smerigliatrice X"}));
    EXPECT_EQ(d.Tables(12).Rows().Count(), 3);
    EXPECT_EQ(Riga(d, 12, 3, 2), QStringList({"Carrello elevatore", "Carrello Z"}));

    // accelerations: axes one per line, A(w) with one decimal, the short-
    // period value as stored, the origin's description in its own column;
    // an unknown origin leaves the three columns as they were
    EXPECT_EQ(d.Tables(13).Rows().Count(), 7);
    EXPECT_EQ(Riga(d, 13, 5, 7), QStringList({"Smerigliatrice\rAvvitatore Y", "1,0\r1,0\r1,0", "---", "0", "", "", ""}));
    EXPECT_EQ(Riga(d, 13, 6, 7),
              QStringList({"Carrello elevatore\rCarrello Z", "0,8\r0,6\r0,4", "1,1", "3", "", "", "Banca dati"}));
    EXPECT_EQ(Riga(d, 13, 7, 7),
              QStringList({"Smerigliatrice\rSmerigliatrice X", "3,1\r2,0\r1,5", "4,0", "12,5", "", "Misure del 2024", ""}));
    EXPECT_EQ(Cella(d, 13, 3, 5), "C"); // the headings stay
    EXPECT_EQ(d.Tables(14).Rows().Count(), 5);
    EXPECT_EQ(Riga(d, 14, 5, 7),
              QStringList({"Carrello elevatore\rCarrello Z", "0,4\r0,3\r0,9", "0,9", "1,2", "Libretto d'uso", "", ""}));

    // other factors: a description only where its flag is set
    EXPECT_EQ(d.Tables(18).Rows().Count(), 6);
    EXPECT_EQ(Riga(d, 18, 6, 4), QStringList({"Fabbri Elio", "Freddo", "No", "Rumore"}));
    EXPECT_EQ(Riga(d, 18, 2, 4), QStringList({"Bassi Anna", "No", "No", "No"}));

    // Personal sheets: hand-arm for the four exposed workers, then whole
    // body for the two, each with its own sources in link order.
    const int primo = 19;
    EXPECT_EQ(Cella(d, primo, 1, 2), "Bassi Anna");
    EXPECT_EQ(Cella(d, primo, 2, 2), "Mans Bassi Anna");
    EXPECT_TRUE(Cella(d, primo, 3, 2).startsWith("Sistema mano-braccio"));
    EXPECT_EQ(Cella(d, primo, 4, 2), "60");
    EXPECT_EQ(Cella(d, primo, 5, 2), "4,9");
    EXPECT_EQ(Cella(d, primo, 6, 2), "12,5");
    EXPECT_EQ(d.Tables(primo + 1).Rows().Count(), 4);
    EXPECT_EQ(Riga(d, primo + 1, 3, 5), QStringList({"Smerigliatrice\rSmerigliatrice X", "4,0", "1,0", "12,5", "45"}));
    EXPECT_EQ(Riga(d, primo + 1, 4, 5), QStringList({"Carrello elevatore\rCarrello Z", "1,1", "0,5", "3,0", "---"}));
    // a worker without links keeps the empty row
    EXPECT_EQ(Cella(d, primo + 2, 1, 2), "Conti Bruno");
    EXPECT_EQ(d.Tables(primo + 3).Rows().Count(), 3);
    EXPECT_EQ(Cella(d, primo + 3, 3, 1), "");
    EXPECT_EQ(Cella(d, primo + 4, 1, 2), "Dini Carla");
    EXPECT_EQ(Cella(d, primo + 6, 1, 2), "Esposito Dario");
    EXPECT_EQ(Cella(d, primo + 8, 1, 2), "Bassi Anna");
    EXPECT_TRUE(Cella(d, primo + 8, 3, 2).startsWith("Corpo intero"));
    EXPECT_EQ(Cella(d, primo + 8, 5, 2), "1,0");
    EXPECT_EQ(Riga(d, primo + 9, 3, 5), QStringList({"Carrello elevatore\rCarrello Z", "0,9", "1,0", "1,2", "30"}));
    EXPECT_EQ(Cella(d, primo + 10, 1, 2), "Conti Bruno");

    // Summaries: every worker, the letter of the band of his A(8) and short-
    // period value (hand-arm B up to 4.99: 4.91 prints "4,9" and "B"; a
    // short-period value of 25 makes C even with A(8) 0).
    const int mb = primo + 12, ci = mb + 1;
    EXPECT_EQ(d.Tables(mb).Rows().Count(), 7);
    EXPECT_EQ(Riga(d, mb, 3, 4), QStringList({"Bassi Anna", "4,9", "12,5", "B"}));
    EXPECT_EQ(Riga(d, mb, 4, 4), QStringList({"Conti Bruno", "4,9", "---", "B"}));
    EXPECT_EQ(Riga(d, mb, 5, 4), QStringList({"Dini Carla", "2,5", "3,0", "A"}));
    EXPECT_EQ(Riga(d, mb, 6, 4), QStringList({"Esposito Dario", "2,5", "---", "B"}));
    EXPECT_EQ(Riga(d, mb, 7, 4), QStringList({"Fabbri Elio", "---", "25,0", "C"}));
    EXPECT_EQ(Riga(d, ci, 3, 4), QStringList({"Bassi Anna", "1,0", "1,2", "B"}));
    EXPECT_EQ(Riga(d, ci, 4, 4), QStringList({"Conti Bruno", "1,0", "---", "C"}));
    EXPECT_EQ(Riga(d, ci, 5, 4), QStringList({"Dini Carla", "---", "---", "Non Esposto"}));

    // instruments: the vibration set, the company's place and date
    const int mis = ci + 1;
    EXPECT_EQ(Riga(d, mis, 2, 4), QStringList({"Vibrometro", "Vibra", "V1", "SN1"}));
    EXPECT_EQ(Cella(d, mis, 3, 2), "Acc");
    EXPECT_EQ(Cella(d, mis, 4, 4), "SN3");
    EXPECT_EQ(Cella(d, mis, 5, 3), "Cal2");
    const QString testo = d.Range().Text();
    EXPECT_TRUE(testo.contains("Tecnico che ha eseguito le misurazioni: Ing. Sala\rData delle misurazioni: 10/05/2024\r"
                               "Luogo delle misurazioni: Reparto taglio\r"));
    EXPECT_TRUE(testo.contains("Errore strumentale: 0,7"));
    EXPECT_FALSE(testo.contains("<vv_"));

    // Measures of the bands A, B (the first row of the band, a sheet) and C.
    const int fasb = mis + 1;
    EXPECT_EQ(Cella(d, fasb, 1, 2), "B uno");
    EXPECT_EQ(Cella(d, fasb, 2, 2), "B due");
    EXPECT_EQ(Cella(d, fasb, 3, 2), "");
    EXPECT_EQ(Cella(d, fasb, 9, 2), "B nove");
    EXPECT_FALSE(testo.contains("Seconda riga di B"));
    EXPECT_FALSE(testo.contains("Rumore: altro modulo"));
    const int a = testo.indexOf("\rFascia A\rMisure della fascia A\rFascia B");
    const int c = testo.indexOf("\rFascia C (superamento dei valori limite di esposizione)\rMisure della fascia C\r");
    EXPECT_GT(a, testo.indexOf("Misure di prevenzione e protezione"));
    EXPECT_GT(c, a);
    EXPECT_LT(c, testo.indexOf("Conclusioni", c));
    EXPECT_TRUE(d.Bookmarks().Exists("book_Fascia")); // moved down with its removed line
    EXPECT_EQ(d.Tables().Count(), fasb + 1);
}

TEST_F(DocumentoModulo5, AziendaVuotaLasciaIlModello)
{
    auto doc = Costruisci();
    ASSERT_TRUE(doc) << rapporto.messaggi.join("\n").toStdString();
    EXPECT_TRUE(rapporto.codici.isEmpty());
    EXPECT_FALSE(rapporto.log.contains(" Compilazione schede Misure di prevenzione ....."));
    wp::Application word;
    wp::Document d = word.Documents().Open(doc->Percorso(), true);
    EXPECT_EQ(d.Tables().Count(), 19);
    for (int t : {11, 12})
        EXPECT_EQ(d.Tables(t).Rows().Count(), 3) << t;
    for (int t : {13, 14})
        EXPECT_EQ(d.Tables(t).Rows().Count(), 5) << t;
    EXPECT_EQ(d.Tables(18).Rows().Count(), 2);
    EXPECT_TRUE(d.Range().Text().contains("una fascia senza misure inserite non è riportata.\r\r\rConclusioni"));
}

// Only band B occurs and the company has no measures of it: nothing is
// written, but the band bookmark's two lines still give way to a page break.
TEST_F(DocumentoModulo5, SoloFasciaBSenzaMisure)
{
    Lavoratore("Bassi Anna", 3, 0, 60, 0, 0, 0);
    auto doc = Costruisci();
    ASSERT_TRUE(doc);
    wp::Application word;
    wp::Document d = word.Documents().Open(doc->Percorso(), true);
    const QString testo = d.Range().Text();
    EXPECT_FALSE(testo.contains("Fascia B ("));
    EXPECT_TRUE(testo.contains("una fascia senza misure inserite non è riportata.\r\v\rConclusioni"))
        << testo.toStdString();
}

// Without the whole-body sheet the hand-arm sheets are complete, the message
// is shown once and the chapters after it run.
TEST_F(DocumentoModulo5, SchedaCorpoInteroMancante)
{
    Popola();
    QTemporaryDir bin;
    ASSERT_TRUE(QDir().mkpath(bin.filePath("05")));
    for (const QFileInfo& f : QDir(CartellaBinCostruita() + "/05").entryInfoList(QDir::Files))
        if (f.fileName() != "espvCi.dat")
            ASSERT_TRUE(QFile::copy(f.filePath(), bin.filePath("05/" + f.fileName())));
    auto doc = Costruisci(bin.path());
    ASSERT_TRUE(doc);
    EXPECT_EQ(rapporto.codici, QList<int>{ErrModelloSecondario});
    EXPECT_TRUE(rapporto.log.contains(" Compilazione schede Misure di prevenzione ....."));
    wp::Application word;
    wp::Document d = word.Documents().Open(doc->Percorso(), true);
    // four hand-arm sheets, then the summaries
    EXPECT_EQ(d.Tables(25).Cell(1, 2).Range().Text(), "Esposito Dario");
    EXPECT_EQ(d.Tables(27).Cell(3, 1).Range().Text(), "Bassi Anna");
    EXPECT_EQ(d.Tables(27).Rows().Count(), 7);
    EXPECT_FALSE(d.Range().Text().contains("Corpo intero (vibrazioni trasmesse"));
}

// A real reader: LibreOffice opens the built document.
TEST_F(DocumentoModulo5, LibreOfficeApreIlDocumento)
{
    Popola();
    auto doc = Costruisci();
    ASSERT_TRUE(doc);
    const QString docx = Percorso("vibrazioni.docx");
    doc->SalvaCome(docx);
    bool saltato = false;
    const QString testo = tavro::test::TestoDaLibreOffice(docx, Percorso(""), saltato);
    if (saltato)
        GTEST_SKIP() << "soffice o pdftotext non installati";
    EXPECT_TRUE(testo.contains("Carpenterie Sud"));
    EXPECT_TRUE(testo.contains(QRegularExpression("Fabbri Elio\\s+---\\s+25,0\\s+C\\s")));
    EXPECT_TRUE(testo.contains("Fascia C (superamento dei valori limite di esposizione)"));
    EXPECT_TRUE(testo.contains(QRegularExpression("Vibrometro\\s+Vibra\\s+V1\\s+SN1")));
}

} // namespace
