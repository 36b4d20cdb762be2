// The site document window: the plan built and saved, the save dialog's
// folder from "DirDoc" (the program's "Documenti" the first time) and the
// folder of the saved file remembered.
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
        DirDati = tavro::test::CartellaDist() + QStringLiteral("/Dati/");
        ModuloCorrente = 10;
        platform::settings::SaveSetting(RadiceImpostazioni, "OpzioniDati", "DirDoc", " ");
        ConnessioneDati->Execute("INSERT INTO Cantieri (CantCod, CantInd, CantCitta) VALUES (7, 'Via Po 3', 'Asti')");
        sitedocs::RegistraFinestre();
        f = qobject_cast<frmGeneraDoc*>(RegistroFinestre::Crea("frmGeneraDoc"));
        ASSERT_TRUE(f) << "finestra non registrata";
        f->setProperty("CantCod", 7);
        f->setProperty("ImprPrinc", 3);
    }
    void TearDown() override
    {
        delete f.data();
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

    QPointer<frmGeneraDoc> f;
    QString dirDati_;
    int modulo_ = 0;
};

TEST_F(FinestraDocumentoCantiere, CostruisceESalvaNellaCartellaRicordata)
{
    f->Form_Load();
    ASSERT_EQ(f->cmdAnnulla->text(), "Salva") << Log().join("\n").toStdString();
    EXPECT_EQ(f->objectName(), "frmGeneraDoc");
    EXPECT_TRUE(Log().contains(" Compilazione schede interferenze ....."));

    dialoghi.RispondiFile(std::nullopt);
    f->cmdAnnulla->click();
    const QString documenti = QDir(modAvvio::CartellaProgramma()).filePath("Documenti");
    EXPECT_EQ(dialoghi.Mostrati().back().nomeFile, "Doc_PSC_00007.docx");
    EXPECT_EQ(platform::settings::GetSetting(RadiceImpostazioni, "OpzioniDati", "DirDoc"), documenti);
    EXPECT_EQ(f->cmdAnnulla->text(), "Salva");

    ASSERT_TRUE(QDir().mkpath(Percorso("altra")));
    dialoghi.RispondiFile(Percorso("altra/Doc_PSC_00007.docx"));
    f->cmdAnnulla->click();
    EXPECT_TRUE(QFile::exists(Percorso("altra/Doc_PSC_00007.docx")));
    EXPECT_EQ(f->cmdAnnulla->text(), "Chiudi");
    EXPECT_EQ(QDir(platform::settings::GetSetting(RadiceImpostazioni, "OpzioniDati", "DirDoc")),
              QDir(Percorso("altra")));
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
        f->setProperty("CantCod", 7);
        f->setProperty("ImprPrinc", 3);
        f->setProperty("ImprCod", impresa);
        f->Form_Load();
        ASSERT_EQ(f->cmdAnnulla->text(), "Salva") << Log().join("\n").toStdString();
        dialoghi.RispondiFile(Percorso(nome));
        f->cmdAnnulla->click();
        EXPECT_TRUE(QFile::exists(Percorso(nome)));
        EXPECT_EQ(dialoghi.Mostrati().back().nomeFile, nome);
    }
}

} // namespace
