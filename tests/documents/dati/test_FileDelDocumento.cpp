// The files of a build: the built document waits in the temporary folder
// under a name with the process id, a build removes what killed builds left
// there and nothing else; a save leaves nothing beside its target; a failed
// save and a damaged template say what happened before the reason.
#include "documents/dati/Costruttore.h"

#include "platform/wordproc/interno.h"
#include "platform/wordproc/modelli.h"
#include "tests/documents/dati/documento_prova.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>

using namespace documents;
using tavro::test::RapportoProva;
namespace wp = platform::wordproc;

namespace {

class FileDelDocumento : public ::testing::Test {
protected:
    void SetUp() override
    {
        tmpdir_ = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(temporanea.path()));
        wp::CompilaModello("Ditta <vv_Nome>\n", modelli.filePath("princ.dat"));
    }
    void TearDown() override
    {
        if (tmpdir_.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", tmpdir_);
    }
    std::unique_ptr<DocumentoCostruito> Costruisci()
    {
        Costruttore doc(modelli.path() + u'/', "princ.dat", rapporto);
        return documents::Costruisci(doc, 3, [&doc] { doc.InserisciVariabileWord("<vv_Nome>", "Rossi"); });
    }
    static void Scrivi(const QString& file)
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }

    QTemporaryDir temporanea, modelli, uscite;
    RapportoProva rapporto;
    QByteArray tmpdir_;
};

TEST_F(FileDelDocumento, TemporaneiDelProcessoEAvanziRimossi)
{
    const QDir tmp(temporanea.path());
    const QString avanzo = "tavro_documento_4194305-AbC123.docx"; // beyond any process id
    const QString dellUtente = "tavro_documento_rapporto.docx";
    Scrivi(tmp.filePath(avanzo));
    Scrivi(tmp.filePath(dellUtente));
    // LibreOffice's working folders: of a killed build, and of this process
    const QString cartellaAvanzo = "tavro_impaginazione_4194305-AbC123";
    const QString cartellaViva = QString("tavro_impaginazione_%1-AbC123").arg(QCoreApplication::applicationPid());
    for (const QString& c : {cartellaAvanzo, cartellaViva}) {
        ASSERT_TRUE(tmp.mkpath(c + "/profilo"));
        Scrivi(tmp.filePath(c + "/documento.docx"));
    }

    auto doc = Costruisci();
    ASSERT_TRUE(doc) << rapporto.messaggi.join("\n").toStdString();
    EXPECT_FALSE(tmp.exists(avanzo));
    EXPECT_TRUE(tmp.exists(dellUtente));
    EXPECT_FALSE(tmp.exists(cartellaAvanzo));
    EXPECT_TRUE(tmp.exists(cartellaViva + "/documento.docx"));
    const QFileInfo costruito(doc->Percorso());
    EXPECT_EQ(costruito.absolutePath(), QFileInfo(temporanea.path()).absoluteFilePath());
    EXPECT_TRUE(QRegularExpression(QString("^tavro_documento_%1-[A-Za-z0-9]{6}\\.docx$").arg(QCoreApplication::applicationPid()))
                    .match(costruito.fileName())
                    .hasMatch())
        << costruito.fileName().toStdString();

    // Saved twice over the same target: only the target beside it.
    const QString destinazione = QDir(uscite.path()).filePath("Rischio_Master_00012.docx");
    doc->SalvaCome(destinazione);
    doc->SalvaCome(destinazione);
    EXPECT_EQ(QDir(uscite.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Rischio_Master_00012.docx"});
    EXPECT_TRUE(tavro::test::TestoConIntestazioni(destinazione).contains("Ditta Rossi"));

    // A failed save: what, where, then the system's reason; the document can
    // still be saved.
    const QString manca = QDir(uscite.path()).filePath("manca/doc.docx");
    try {
        doc->SalvaCome(manca);
        ADD_FAILURE() << "salvato in una cartella che non c'è";
    } catch (const platform::Errore& e) {
        EXPECT_EQ(e.Number(), 75);
        EXPECT_EQ(e.Description(), QString("Impossibile scrivere il file %1 (%2).")
                                       .arg(manca, QString::fromLocal8Bit(std::strerror(ENOENT))));
    }
    doc.reset();
    EXPECT_FALSE(costruito.exists());
    EXPECT_EQ(tmp.entryList(QDir::Files | QDir::Hidden), QStringList{dellUtente});
}

TEST_F(FileDelDocumento, ModelloDanneggiatoDiceCosaEPoiIlMotivo)
{
    const QString file = modelli.filePath("princ.dat");
    wp::interno::Pacchetto p = wp::interno::LeggiPacchetto(file);
    p.Aggiungi("word/document.xml", "<w:document xmlns:w=\"" + std::string(wp::interno::NsW) +
                                        "\"><w:body><w:p></w:body></w:document>");
    wp::interno::ScriviPacchetto(p, file);

    EXPECT_FALSE(Costruisci());
    ASSERT_EQ(rapporto.codici, QList<int>{ErrCompilazione});
    EXPECT_EQ(rapporto.messaggi[0], "Errore in fase di compilazione/stampa documento.\r\r5792 Il file princ.dat non è un "
                                    "documento valido o è danneggiato: la parte word/document.xml non si legge "
                                    "(Start-end tags mismatch).");
    EXPECT_EQ(QDir(temporanea.path()).entryList(QDir::Files | QDir::Hidden), QStringList{});
}

} // namespace
