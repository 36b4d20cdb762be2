// The site document window: the plan built and saved, the save dialog's
// folder from "DirDoc" (the program's "Documenti" the first time, created;
// the home folder when it cannot be) and the folder of the saved file
// remembered; the messages of a save, of a window closed with no file saved
// and of a failed build.
#include "sitedocs/finestre/frmGeneraDoc.h"

#include "core/Globali.h"
#include "core/RegistroFinestre.h"
#include "core/modAvvio.h"
#include "platform/settings/settings.h"
#include "sitedocs/finestre/RegistraFinestre.h"
#include "tests/support/database_programma.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProgressBar>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>

namespace ui = platform::ui;

namespace {

class FinestraDocumentoCantiere : public tavro::test::DatabaseProgramma {
protected:
    void SetUp() override
    {
        DatabaseProgramma::SetUp();
        dirDati_ = DirDati;
        modulo_ = ModuloCorrente;
        programma_ = modAvvio::CartellaProgramma();
        modAvvio::ImpostaCartellaProgramma(Percorso("programma"));
        DirDati = tavro::test::CartellaDist() + QStringLiteral("/Dati/");
        ModuloCorrente = 10;
        platform::settings::SaveSetting(RadiceImpostazioni, "OpzioniDati", "DirDoc", " ");
        ConnessioneDati->Execute("INSERT INTO Cantieri (CantCod, CantInd, CantCitta) VALUES (7, 'Via Po 3', 'Asti')");
        sitedocs::RegistraFinestre();
        f = qobject_cast<frmGeneraDoc*>(RegistroFinestre::Crea("frmGeneraDoc"));
        ASSERT_TRUE(f) << "finestra non registrata";
        f->ImpostaCantiere(7, 3, 0, false);
    }
    void TearDown() override
    {
        delete f.data();
        modAvvio::ImpostaCartellaProgramma(programma_);
        DirDati = dirDati_;
        ModuloCorrente = modulo_;
        DatabaseProgramma::TearDown();
    }
    QStringList Log() const
    {
        QStringList l;
        for (int i = 0; i < f->List1->count(); ++i)
            l << f->List1->item(i)->text();
        return l;
    }

    // The window closed as a user closes it, by its title bar.
    void ChiudiFinestra()
    {
        f->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QPointer<frmGeneraDoc> f;
    QString dirDati_, programma_;
    int modulo_ = 0;
};

TEST_F(FinestraDocumentoCantiere, CostruisceESalvaNellaCartellaRicordata)
{
    f->Form_Load();
    ASSERT_EQ(f->cmdAnnulla->text(), "Salva") << Log().join("\n").toStdString();
    EXPECT_EQ(f->objectName(), "frmGeneraDoc");
    EXPECT_EQ(Log().mid(0, 2), (QStringList{" Fase di inizializzazione documento .....", " Apertura del documento base ....."}));
    EXPECT_TRUE(Log().contains(" Compilazione schede interferenze ....."));
    EXPECT_EQ(f->ProgressBar->value(), f->ProgressBar->maximum());

    // the first time: the program's "Documenti", made when missing
    dialoghi.RispondiFile(std::nullopt);
    f->cmdAnnulla->click();
    const QString documenti = QDir(modAvvio::CartellaProgramma()).filePath("Documenti");
    EXPECT_EQ(dialoghi.Mostrati().back().nomeFile, "Doc_PSC_00007.docx");
    EXPECT_EQ(dialoghi.Mostrati().back().cartella, documenti);
    EXPECT_TRUE(QFileInfo(documenti).isDir());
    EXPECT_EQ(platform::settings::GetSetting(RadiceImpostazioni, "OpzioniDati", "DirDoc"), documenti);
    EXPECT_EQ(f->cmdAnnulla->text(), "Salva");

    ASSERT_TRUE(QDir().mkpath(Percorso("altra")));
    dialoghi.RispondiFile(Percorso("altra/Doc_PSC_00007.docx"));
    dialoghi.Rispondi(ui::vbOK);
    f->cmdAnnulla->click();
    EXPECT_TRUE(QFile::exists(Percorso("altra/Doc_PSC_00007.docx")));
    EXPECT_EQ(dialoghi.Mostrati().back().testo, "Elaborazione terminata. \r\nDocumento Word correttamente compilato.");
    EXPECT_EQ(dialoghi.Mostrati().back().flags, ui::vbOKOnly | ui::vbInformation);
    EXPECT_EQ(f->cmdAnnulla->text(), "Chiudi");
    EXPECT_EQ(QDir(platform::settings::GetSetting(RadiceImpostazioni, "OpzioniDati", "DirDoc")),
              QDir(Percorso("altra")));

    // saved: closing says nothing more; the next dialog opens where the user saved
    const size_t mostrati = dialoghi.Mostrati().size();
    f->cmdAnnulla->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(dialoghi.Mostrati().size(), mostrati);
    f = qobject_cast<frmGeneraDoc*>(RegistroFinestre::Crea("frmGeneraDoc"));
    f->ImpostaCantiere(7, 0, 0, false);
    f->Form_Load();
    dialoghi.RispondiFile(std::nullopt);
    f->cmdAnnulla->click();
    EXPECT_EQ(QDir(dialoghi.Mostrati().back().cartella), QDir(Percorso("altra")));
}

// A window closed with no file saved: a built document not saved, a build
// the user stopped; after a failed build its own report says it all.
TEST_F(FinestraDocumentoCantiere, ChiusaSenzaSalvareNessunDocumento)
{
    const QString annullata = "Elaborazione annullata. \r\nIl documento Word non è stato generato.";
    f->Form_Load();
    ASSERT_EQ(f->cmdAnnulla->text(), "Salva");
    dialoghi.RispondiFile(std::nullopt);
    f->cmdAnnulla->click();
    dialoghi.Rispondi(ui::vbOK);
    ChiudiFinestra();
    EXPECT_FALSE(f);
    EXPECT_EQ(dialoghi.Mostrati().back().testo, annullata);
    EXPECT_EQ(dialoghi.Mostrati().back().flags, ui::vbOKOnly | ui::vbExclamation);

    // a build that fails: the code-2 report with the error, nothing on closing
    dialoghi.Azzera();
    ConnessioneDati->Execute("DROP TABLE Aziende");
    ModuloCorrente = 2;
    f = qobject_cast<frmGeneraDoc*>(RegistroFinestre::Crea("frmGeneraDoc"));
    f->ImpostaCantiere(7, 3, 0, false);
    dialoghi.Rispondi(ui::vbOK);
    f->Form_Load();
    ASSERT_EQ(f->cmdAnnulla->text(), "Chiudi");
    ASSERT_EQ(dialoghi.Mostrati().size(), 1u);
    const QString errore = dialoghi.Mostrati().back().testo;
    EXPECT_TRUE(errore.startsWith(annullata + "\r\n")) << errore.toStdString();
    EXPECT_TRUE(errore.contains(" - ")) << errore.toStdString();
    EXPECT_EQ(dialoghi.Mostrati().back().flags, ui::vbOKOnly | ui::vbExclamation);
    EXPECT_EQ(f->ProgressBar->value(), f->ProgressBar->maximum());
    f->cmdAnnulla->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(dialoghi.Mostrati().size(), 1u);
}

// A documents folder that cannot be made: the dialog opens in the home folder.
TEST_F(FinestraDocumentoCantiere, CartellaImpossibileApreNellaHome)
{
    QFile file(Percorso("un_file"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    platform::settings::SaveSetting(RadiceImpostazioni, "OpzioniDati", "DirDoc", Percorso("un_file/Documenti"));
    f->Form_Load();
    dialoghi.RispondiFile(std::nullopt);
    f->cmdAnnulla->click();
    EXPECT_EQ(dialoghi.Mostrati().back().cartella, QDir::homePath());
}

// The contract's, contractor's, scaffolding and demolition documents from the
// same window, each saved under its proposed name.
TEST_F(FinestraDocumentoCantiere, OgniModuloSalvaIlSuoDocumento)
{
    const std::tuple<int, int, const char*> casi[] = {
        {2, 0, "Doc_DUVRI_00007.docx"}, {12, 4, "Doc_POS_00004.docx"}, {13, 4, "Doc_Pimus_00007.docx"},
        {14, 5, "Doc_Pidem_00007.docx"}};
    for (auto [modulo, impresa, nome] : casi) {
        SCOPED_TRACE(modulo);
        delete f.data();
        ModuloCorrente = modulo;
        f = qobject_cast<frmGeneraDoc*>(RegistroFinestre::Crea("frmGeneraDoc"));
        ASSERT_TRUE(f);
        f->ImpostaCantiere(7, 3, impresa, false);
        f->Form_Load();
        ASSERT_EQ(f->cmdAnnulla->text(), "Salva") << Log().join("\n").toStdString();
        dialoghi.RispondiFile(Percorso(nome));
        dialoghi.Rispondi(ui::vbOK);
        f->cmdAnnulla->click();
        EXPECT_TRUE(QFile::exists(Percorso(nome)));
        ASSERT_GE(dialoghi.Mostrati().size(), 2u);
        EXPECT_EQ(dialoghi.Mostrati().end()[-2].nomeFile, nome);
        EXPECT_EQ(dialoghi.Mostrati().back().testo, "Elaborazione terminata. \r\nDocumento Word correttamente compilato.");
    }
}

} // namespace
