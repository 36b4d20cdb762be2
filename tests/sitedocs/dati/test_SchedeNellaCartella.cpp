// A sheet named by a catalogue is a regular file of the template folder by
// its real path, never a main template; every template the site builders
// read is one that attaching a document never writes.
#include "sitedocs/dati/DocumentoCantiere.h"
#include "sitedocs/dati/PianiCantiere.h"

#include "siteplan/dati/DocumentiSchede.h"
#include "tests/documents/dati/documento_prova.h"

#include <QDir>
#include <QTemporaryDir>

using namespace sitedocs;

namespace {

TEST(SchedeNellaCartella, NomeControllatoSulPercorsoReale)
{
    QTemporaryDir bin, fuori;
    const QDir cartella(CartellaModelli(bin.path()));
    ASSERT_TRUE(QDir().mkpath(cartella.path()));
    auto scrivi = [](const QString& file) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    };
    for (const char* n : {"Scheda.doc", "MO10.dat", "Scheda_Telai.doc"})
        scrivi(cartella.filePath(n));
    scrivi(QDir(fuori.path()).filePath("segreto.doc"));
    ASSERT_TRUE(QFile::link(QDir(fuori.path()).filePath("segreto.doc"), cartella.filePath("Collegato.doc")));
    ASSERT_TRUE(QFile::link(cartella.filePath("Scheda.doc"), cartella.filePath("Interno.doc")));
    ASSERT_TRUE(QFile::link(cartella.filePath("MO10.dat"), cartella.filePath("Principale.doc")));
    ASSERT_TRUE(cartella.mkdir("Cartella.doc"));

    tavro::test::RapportoProva rapporto;
    DocumentoCantiere doc(Richiesta{}, cartella.path() + u'/', rapporto);
    const std::pair<const char*, bool> casi[] = {
        {"Scheda.doc", true},
        {"Scheda_Telai.doc", true}, // a scaffolding document is read as a sheet
        {"Interno.doc", true},      // a link inside the folder
        {"Collegato.doc", false},   // a link leading outside
        {"Principale.doc", false},  // a link to a main template
        {"MO10.dat", false},        // a main template
        {"mo10.DAT", false},
        {"Cartella.doc", false},
        {"Manca.doc", false},
        {"../10/Scheda.doc", false},
        {"", false},
    };
    for (auto [nome, atteso] : casi)
        EXPECT_EQ(doc.EsisteScheda(QString::fromUtf8(nome)), atteso) << nome;
}

// Every template a site builder opens by its fixed name.
TEST(SchedeNellaCartella, OgniModelloLettoProtetto)
{
    QStringList letti{"fatt_risc", "Anag_sub", "scheda_interferenze", "scheda_interferenze_duvr.Doc"};
    for (int m : {2, 10, 12, 13, 14})
        letti << NomeModello(m);
    for (int tipo : {1, 2, 3})
        letti << DocumentiPonteggio(tipo);
    for (const QString& n : letti) {
        EXPECT_TRUE(ModDocumentiSchede::EModelloLetto(n)) << n.toStdString();
        EXPECT_TRUE(ModDocumentiSchede::EModelloLetto(n.toUpper())) << n.toStdString();
    }
    for (const char* n : {"RischioEscavatore.doc", "Demo_Manuale.doc", "fatt_risc.doc", "Scheda.doc"})
        EXPECT_FALSE(ModDocumentiSchede::EModelloLetto(QString::fromUtf8(n))) << n;
}

} // namespace
