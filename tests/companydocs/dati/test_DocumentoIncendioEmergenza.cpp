// The fire-risk document (module 8) and the emergency plan (module 9) built
// for a small company and read back by table cell: environments, the fire-
// risk table, the characteristics and measures sheets per environment with
// each module's own texts.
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

constexpr int TabelleModulo8 = 16, TabelleModulo9 = 12;
constexpr int Ambienti = 14, RischioIncendio = 15;

class DocumentoIncendio : public tavro::test::DatabaseProgramma {
protected:
    void SetUp() override
    {
        DatabaseProgramma::SetUp();
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        for (const char* nn : {"08", "09"})
            ASSERT_TRUE(QFile::exists(CartellaBinCostruita() + "/" + nn + "/princ.dat")) << "modelli non costruiti";
        azienda.DittaCod = 12;
        azienda.DittaRaso = QStringLiteral("Officine Neri");
    }

    void Esegui(const QString& sql, const QVariantList& p = {}) { ConnessioneDati->Execute(sql, p); }
    qint64 Id() { return ConnessioneDati->UltimoId(); }

    qint64 Ambiente(qint32 ditta, const QString& des, const QVariantList& incendio = {})
    {
        Esegui("INSERT INTO Ambienti (AmbiDittaCod, AmbiDes, AmbiAtt) VALUES (?, ?, 'Att ' & ?)", {ditta, des, des});
        const qint64 id = Id();
        if (!incendio.isEmpty())
            Esegui("UPDATE Ambienti SET AmbiInfiamma = ?, AmbiSvilInc = ?, AmbiPropInc = ?, AmbiLivRisInc = ? "
                   "WHERE AmbiId = ?",
                   incendio + QVariantList{id});
        return id;
    }
    // Texts 1 to 14 of an environment for a module: prefix + number.
    void Testi(int modulo, qint64 ambiente, const QString& prefisso)
    {
        QString campi = "MiprDittaCod, MiprModulo, MiprAmbiId, MiprTipo", valori = "12, ?, ?, 0";
        QVariantList p{modulo, ambiente};
        for (int i = 1; i <= 14; ++i) {
            campi += QStringLiteral(", MiprDes%1").arg(i);
            valori += ", ?";
            p << prefisso + QString::number(i);
        }
        Esegui("INSERT INTO MisurePrevenzione (" + campi + ") VALUES (" + valori + ")", p);
    }
    void Lavoratore(const QString& nome, bool primoSoccorso, bool incendi)
    {
        Esegui("INSERT INTO Lavoratori_Tavro (LavoDittaCod, LavoAmbiId, LavoRaso, LavoMans, LavoPrimoSoccorso, "
               "LavoPrevIncendi) VALUES (12, ?, ?, 'Mans ' & ?, ?, ?)",
               {uffici, nome, nome, primoSoccorso ? -1 : 0, incendi ? -1 : 0});
    }

    // Created in the order Uffici, Magazzino, Officina (another company's
    // between them); Uffici evaluated, with texts of module 8; Magazzino
    // with texts of module 9 only; Officina neither evaluated nor texted.
    void Popola()
    {
        uffici = Ambiente(12, "Uffici", {"1 - A basso tasso di infiammabilità", "1 - Scarsa", "1 - Bassa", "Basso"});
        Ambiente(13, "Altrui", {"3 - Altamente infiammabili", "3 - Elevata", "3 - Notevole", "Elevato"});
        magazzino = Ambiente(12, "Magazzino", {"2 - Infiammabili", "2 - Favorita", "3 - Notevole", "Medio"});
        officina = Ambiente(12, "Officina");
        Testi(8, uffici, "Inc ");
        Testi(9, magazzino, "Emer ");
        Lavoratore("Rossi Mario", true, true);
        Lavoratore("Verdi Luca", false, true);
    }

    std::unique_ptr<DocumentoCostruito> Costruisci(int modulo, const QString& bin = CartellaBinCostruita())
    {
        return GeneraDocumento(azienda, modulo, bin, rapporto);
    }
    wp::Document Apri(const DocumentoCostruito& doc) { return word.Documents().Open(doc.Percorso(), true); }
    static QString Cella(wp::Document d, int t, int r, int c) { return d.Tables(t).Cell(r, c).Range().Text(); }

    cAziende azienda;
    RapportoProva rapporto;
    wp::Application word;
    qint64 uffici = 0, magazzino = 0, officina = 0;
};

TEST_F(DocumentoIncendio, Modulo8AmbientiRischioESchede)
{
    Popola();
    auto doc = Costruisci(8);
    ASSERT_TRUE(doc) << rapporto.messaggi.join("\n").toStdString();
    EXPECT_TRUE(rapporto.codici.isEmpty());
    wp::Document d = Apri(*doc);

    // teams
    EXPECT_EQ(d.Tables(10).Rows().Count(), 3);
    EXPECT_EQ(Cella(d, 10, 3, 1), "Rossi Mario");
    EXPECT_EQ(d.Tables(11).Rows().Count(), 4);
    // environments numbered alphabetically
    ASSERT_EQ(d.Tables(Ambienti).Rows().Count(), 4);
    const QStringList alfabetici{"Magazzino", "Officina", "Uffici"};
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(Cella(d, Ambienti, r + 2, 1), QString::number(r + 1));
        EXPECT_EQ(Cella(d, Ambienti, r + 2, 2), alfabetici[r]);
    }
    // fire risk in the database's order; never evaluated: four empty cells
    ASSERT_EQ(d.Tables(RischioIncendio).Rows().Count(), 4);
    const QStringList righe[] = {
        {"1 - Uffici", "1 - A basso tasso di infiammabilità", "1 - Scarsa", "1 - Bassa", "Basso"},
        {"2 - Magazzino", "2 - Infiammabili", "2 - Favorita", "3 - Notevole", "Medio"},
        {"3 - Officina", "", "", "", ""}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 5; ++c)
            EXPECT_EQ(Cella(d, RischioIncendio, r + 2, c + 1), righe[r][c]) << r << ' ' << c;

    // three characteristics sheets in creation order, then three measures
    // sheets, then the closing table
    ASSERT_EQ(d.Tables().Count(), TabelleModulo8 + 6);
    const int c1 = TabelleModulo8, m1 = TabelleModulo8 + 3;
    const QStringList nomi{"1 - Uffici", "2 - Magazzino", "3 - Officina"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Cella(d, c1 + i, 1, 2), nomi[i]);
        EXPECT_EQ(Cella(d, m1 + i, 1, 2), nomi[i]);
    }
    EXPECT_EQ(Cella(d, c1, 2, 2), "Att Uffici");
    // characteristics: texts 1 to 8; measures: texts 9 to 14
    for (int k = 1; k <= 8; ++k)
        EXPECT_EQ(Cella(d, c1, k + 2, 2), "Inc " + QString::number(k)) << k;
    for (int k = 9; k <= 14; ++k)
        EXPECT_EQ(Cella(d, m1, k - 7, 2), "Inc " + QString::number(k)) << k;
    EXPECT_EQ(d.Tables(c1).Rows().Count(), 10);
    EXPECT_EQ(d.Tables(m1).Rows().Count(), 7);
    // the plan's texts stay out of the fire-risk document: Magazzino and
    // Officina, without texts of the module, say so in every row
    const QString testo = d.Range().Text();
    EXPECT_FALSE(testo.contains("Emer "));
    for (int i : {1, 2}) {
        for (int r = 3; r <= 10; ++r)
            EXPECT_EQ(Cella(d, c1 + i, r, 2), "Nessun dato inserito.") << i << ' ' << r;
        for (int r = 2; r <= 7; ++r)
            EXPECT_EQ(Cella(d, m1 + i, r, 2), "Nessun dato inserito.") << i << ' ' << r;
    }
    EXPECT_EQ(Cella(d, m1 + 3, 1, 1), "Datore di lavoro");
    // each group of sheets follows its introduction; the bookmarks stay
    EXPECT_TRUE(testo.contains("una voce senza dati lo dice.\rCaratteristiche dell'ambiente di lavoro\r"));
    EXPECT_TRUE(testo.contains("una voce senza misure inserite lo dice.\rMisure preventive adottate nell'ambiente\r"));
    EXPECT_TRUE(d.Bookmarks().Exists("tab_ambicaratter"));
    EXPECT_TRUE(d.Bookmarks().Exists("book_Misure"));
}

TEST_F(DocumentoIncendio, Modulo9PianoConITestiDelPiano)
{
    Popola();
    auto doc = Costruisci(9);
    ASSERT_TRUE(doc) << rapporto.messaggi.join("\n").toStdString();
    EXPECT_TRUE(rapporto.codici.isEmpty());
    wp::Document d = Apri(*doc);
    EXPECT_EQ(Cella(d, 5, 2, 1), "Rossi Mario");
    EXPECT_EQ(Cella(d, 10, 3, 1), "Rossi Mario");
    EXPECT_EQ(Cella(d, 11, 4, 1), "Verdi Luca");
    ASSERT_EQ(d.Tables().Count(), TabelleModulo9 + 3);
    const int s = TabelleModulo9;
    EXPECT_EQ(Cella(d, s, 1, 2), "1 - Uffici");
    EXPECT_EQ(Cella(d, s + 1, 1, 2), "2 - Magazzino");
    EXPECT_EQ(Cella(d, s + 2, 1, 2), "3 - Officina");
    EXPECT_EQ(Cella(d, s + 1, 2, 2), "Att Magazzino");
    for (int k = 1; k <= 8; ++k)
        EXPECT_EQ(Cella(d, s + 1, k + 2, 2), "Emer " + QString::number(k)) << k;
    // the plan's captions, and the fire-risk texts kept out
    EXPECT_EQ(Cella(d, s, 3, 1), "Classe di rischio incendio");
    for (int r = 3; r <= 10; ++r) EXPECT_EQ(Cella(d, s, r, 2), "Nessun dato inserito.") << r;
    EXPECT_FALSE(d.Range().Text().contains("Inc "));
}

// A text left empty among those of an environment says that nothing was
// entered, as the rows of an environment without texts do; a text entered
// prints as typed.
TEST_F(DocumentoIncendio, UnaVoceSenzaDatiLoDice)
{
    Popola();
    Esegui("INSERT INTO MisurePrevenzione (MiprDittaCod, MiprModulo, MiprAmbiId, MiprTipo, MiprDes1, MiprDes12) "
           "VALUES (12, 8, ?, 0, '   ', 'Estintori a polvere da 6 kg')",
           {officina});
    auto doc = Costruisci(8);
    ASSERT_TRUE(doc) << rapporto.messaggi.join("\n").toStdString();
    wp::Document d = Apri(*doc);
    const int c3 = TabelleModulo8 + 2, m3 = TabelleModulo8 + 5;
    ASSERT_EQ(Cella(d, m3, 1, 2), "3 - Officina");
    for (int r = 3; r <= 10; ++r) EXPECT_EQ(Cella(d, c3, r, 2), "Nessun dato inserito.") << r;
    EXPECT_EQ(Cella(d, m3, 5, 1), "Assicurare l'estinzione di un incendio");
    EXPECT_EQ(Cella(d, m3, 5, 2), "Estintori a polvere da 6 kg");
    for (int r : {2, 3, 4, 6, 7}) EXPECT_EQ(Cella(d, m3, r, 2), "Nessun dato inserito.") << r;
}

// No environment: the lists keep their empty row, no sheet, and nothing is
// deleted at the selection (the title stays whole).
TEST_F(DocumentoIncendio, SenzaAmbientiNessunaSchedaNienteCancellato)
{
    for (int modulo : {8, 9}) {
        auto doc = Costruisci(modulo);
        ASSERT_TRUE(doc) << modulo;
        EXPECT_TRUE(rapporto.codici.isEmpty());
        wp::Document d = Apri(*doc);
        const QString testo = d.Range().Text();
        if (modulo == 8) {
            EXPECT_EQ(d.Tables().Count(), TabelleModulo8);
            EXPECT_EQ(d.Tables(Ambienti).Rows().Count(), 2);
            EXPECT_EQ(d.Tables(RischioIncendio).Rows().Count(), 2);
            EXPECT_TRUE(testo.startsWith("Valutazione del rischio incendio\r"));
            EXPECT_TRUE(testo.contains("una voce senza dati lo dice.\r\r\rMisure preventive adottate\r"));
        } else {
            EXPECT_EQ(d.Tables().Count(), TabelleModulo9);
            EXPECT_TRUE(testo.startsWith("Piano di emergenza ed evacuazione\r"));
        }
        d.Close();
    }
}

// A missing measures sheet: one code-2 message, the characteristics sheets
// are there and the build completes.
TEST_F(DocumentoIncendio, SchedaMisureMancante)
{
    Popola();
    QTemporaryDir cartella;
    QDir bin(cartella.path());
    ASSERT_TRUE(QDir().mkpath(bin.filePath("08")));
    for (const QFileInfo& f : QDir(CartellaBinCostruita() + "/08").entryInfoList(QDir::Files)) {
        if (f.fileName() == "mis.dat")
            continue;
        ASSERT_TRUE(QFile::copy(f.filePath(), bin.filePath("08/" + f.fileName())));
    }
    auto doc = Costruisci(8, bin.path());
    ASSERT_TRUE(doc);
    EXPECT_EQ(rapporto.codici, QList<int>{ErrModelloSecondario});
    wp::Document d = Apri(*doc);
    EXPECT_EQ(d.Tables().Count(), TabelleModulo8 + 3);
    EXPECT_EQ(Cella(d, TabelleModulo8 + 2, 1, 2), "3 - Officina");
    EXPECT_TRUE(d.Range().Text().contains("una voce senza misure inserite lo dice.\r\r\rConclusioni\r"));
}

} // namespace
