// Safety-cost arithmetic and the document names of the catalogue sheets: a
// name never leads outside the site template folder.
#include "core/Globali.h"
#include "siteplan/dati/CostiCantiere.h"
#include "siteplan/dati/DocumentiSchede.h"
#include "tests/core/dbcore.h"

#include <QDir>
#include <QFile>

using namespace tavro::test;
namespace doc = ModDocumentiSchede;

namespace {

// Amounts round to the cent with halves going up: 7 × 1.005 is 7.035 and must give 7.04, although
// 1.005 is stored in binary slightly below its written value, so plain rounding of the product may
// fall to 7.03.
TEST(CostiCantiere, TotaleVoceAlCentesimo)
{
    struct Caso {
        double qta, prezzo, totale;
    };
    // The last case shows that size costs no cents: 9999999 × 9999.99 is exactly 99999890000.01.
    // EXPECT_DOUBLE_EQ allows four units in the last place, far less than a cent even here.
    const Caso casi[] = {{3, 12.5, 37.5}, {1, 0.1, 0.1}, {3, 0.1, 0.3}, {7, 1.005, 7.04}, {2, 0.125, 0.25}, {1, 0.005, 0.01}, {0, 99.99, 0}, {9999999, 9999.99, 99999890000.01}};
    for (const Caso& c : casi) EXPECT_DOUBLE_EQ(ModCosti::TotaleVoce(c.qta, c.prezzo), c.totale) << c.qta << " " << c.prezzo;
}

class CostiDb : public DbCore {};

TEST_F(CostiDb, TotaleESuoPostoNelCantiere)
{
    EXPECT_EQ(ModCosti::TotaleCantiere(4), 0.0);
    ConnessioneDati->Execute(QStringLiteral("INSERT INTO Cantieri (CantCod, CantRaso) VALUES (4, 'Scuola')"));
    // Site 5 gets a cost row but no row in Cantieri: its 100 must stay out of the total of site 4,
    // and it later stands for a site whose total has nowhere to go.
    for (const char* r : {"(4, 'A', 3, 12.5, 37.5)", "(4, 'B', 1, 0.1, 0.1)", "(4, 'C', 1, 0.2, 0.2)",
                          "(5, 'Altro', 1, 100, 100)"})
        ConnessioneDati->Execute(
            QStringLiteral("INSERT INTO Costi_Cantiere (CocaCantCod, CocaDes, CocaQta, CocaImpUni, CocaImpTot) VALUES ") +
            QString::fromLatin1(r));
    // 37.5 + 0.1 + 0.2 in binary is 37.800000000000004: the cents are kept.
    EXPECT_EQ(ModCosti::TotaleCantiere(4), 37.8);
    EXPECT_TRUE(ModCosti::AggiornaCostiCantiere(4, ModCosti::TotaleCantiere(4)));
    EXPECT_EQ(ConnessioneDati->Execute(QStringLiteral("SELECT CantImpLavoriSic FROM Cantieri WHERE CantCod = 4"))
                  .Fields(0)
                  .toDouble(),
              37.8);
    // Site 0, or a site without a row: nothing written.
    EXPECT_FALSE(ModCosti::AggiornaCostiCantiere(0, 5));
    EXPECT_FALSE(ModCosti::AggiornaCostiCantiere(5, 100));
    EXPECT_EQ(ModCosti::NomeCantiere(4), QStringLiteral("Scuola"));
    const auto voci = ModCosti::VociCantiere(4);
    ASSERT_EQ(voci.size(), 3);
    EXPECT_EQ(voci[0].Descrizione, QStringLiteral("A"));
    EXPECT_EQ(voci[0].ImportoTotale, 37.5);
}

// Points the global DirDati at a scratch tree, prog/Dati beside prog/Bin/10, so that the document
// functions resolve their folder there. The old value is put back after each test; left changed,
// it would reach later tests in the same process.
class DocumentiTest : public DbCore {
protected:
    void SetUp() override
    {
        DbCore::SetUp();
        prima_ = DirDati;
        DirDati = Percorso(QStringLiteral("prog/Dati")) + u'/';
        QDir().mkpath(DirDati);
        QDir().mkpath(Percorso(QStringLiteral("prog/Bin/10")));
    }
    void TearDown() override
    {
        DirDati = prima_;
        DbCore::TearDown();
    }
    // A failed ASSERT_TRUE leaves only this helper, not the calling test. The file is closed when
    // f goes out of scope, so the bytes can be read back once it returns.
    static void Scrivi(const QString& file, const QByteArray& dati)
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(dati);
    }
    QString prima_;
};

TEST_F(DocumentiTest, SoloNomiSempliciNellaCartellaDeiModelli)
{
    EXPECT_EQ(doc::CartellaDocumenti(), QDir::cleanPath(Percorso(QStringLiteral("prog/Bin/10"))));
    Scrivi(doc::Destinazione(QStringLiteral("Scavi.doc")), "x");
    Scrivi(Percorso(QStringLiteral("prog/segreto.doc")), "x");
    // A folder with a document's name: the name passes, but no document is present.
    QDir().mkpath(doc::Destinazione(QStringLiteral("cartella.doc")));
    QFile::link(Percorso(QStringLiteral("prog/segreto.doc")), doc::Destinazione(QStringLiteral("collegato.doc")));

    struct Caso {
        const char* nome;
        bool semplice, presente;
    };
    // The two answers differ: semplice judges the text alone, presente also asks for a file inside
    // the folder. Even x..doc is refused, though its dots climb nowhere.
    const Caso casi[] = {
        {"Scavi.doc", true, true}, {"scavi.doc", true, false}, // names compare by case on disk
        {"Mancante.doc", true, false},
        {"../segreto.doc", false, false},
        {"..", false, false},
        {".", false, false},
        {"", false, false},
        {"   ", false, false},
        {"a/b.doc", false, false},
        {"a\\b.doc", false, false},
        {"/etc/passwd", false, false},
        {"C:segreto.doc", false, false},
        {"x..doc", false, false},
        {"riga\nnuova.doc", false, false},
        {"cartella.doc", true, false},
        {"collegato.doc", true, false}, // a link leading outside
    };
    for (const Caso& c : casi) {
        const QString nome = QString::fromUtf8(c.nome);
        EXPECT_EQ(doc::NomeSemplice(nome), c.semplice) << c.nome;
        EXPECT_EQ(doc::DocumentoPresente(nome), c.presente) << c.nome;
    }
    EXPECT_TRUE(doc::EModello(QStringLiteral("MO10.DAT")));
    EXPECT_FALSE(doc::EModello(QStringLiteral("MO10.doc")));
}

TEST_F(DocumentiTest, LaCopiaSostituisceInUnPasso)
{
    const QString origine = Percorso(QStringLiteral("nuovo.doc"));
    Scrivi(origine, "nuovo");
    const QString arrivo = doc::Destinazione(QStringLiteral("Scavi.doc"));
    // The old text is the longer one, so a copy that wrote over it without cutting would read
    // nuovoio.
    Scrivi(arrivo, "vecchio");
    ASSERT_TRUE(doc::CopiaDocumento(origine, arrivo));
    QFile f(arrivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("nuovo"));
    // A source that is gone: false, the document in place is whole.
    EXPECT_FALSE(doc::CopiaDocumento(Percorso(QStringLiteral("manca.doc")), arrivo));
    // Hidden files count too: a temporary file left by either copy would make this 2.
    EXPECT_EQ(QDir(doc::CartellaDocumenti()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

} // namespace
