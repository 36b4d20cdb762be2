// The copy window, offscreen: kind, origin read by code or lookup, the two
// closing messages and the refusal of an empty code.
#include "core/Globali.h"
#include "core/ModClassi.h"
#include "core/RegistroFinestre.h"
#include "forms/frmComuni.h"
#include "forms/usrText.h"
#include "site/finestre/RegistraFinestre.h"
#include "site/finestre/frmCopiaDittaCant.h"
#include "tests/support/database_programma.h"
#include "tests/support/servizi_finti.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>

using namespace tavro::test;
namespace ui = platform::ui;

namespace {

// Copies a company or a site through the copy window and checks the closing message against the
// rows created. Apri makes the window by name through the registry, as a caller without its type
// would, and sets the kind of copy as a property. The origin's code is then put in the box or
// supplied by a replaced lookup, and the confirm button or its handler runs the copy. The lookup
// service is shared between tests, so the fixture saves it and puts it back.
class FinestraCopia : public DatabaseProgramma {
protected:
    void SetUp() override
    {
        DatabaseProgramma::SetUp();
        // Saved before a test can replace it, so TearDown restores the real starting value.
        lookUp_ = tavro::test::Servizi().LookUp;
        // Registers the site windows, which lets RegistroFinestre::Crea build one from its name.
        site::RegistraFinestre();
        // The highest codes are 12 for companies and 1500 for sites, so the copies are expected as
        // 13 and 1501.
        for (const char* s : {"INSERT INTO Aziende (DittaCod, DittaRaso) VALUES (7, 'Alfa Srl')",
                              "INSERT INTO Aziende (DittaCod, DittaRaso) VALUES (12, 'Beta Spa')",
                              "INSERT INTO Lavoratori_Tavro (LavoDittaCod, LavoRaso) VALUES (7, 'Rossi')",
                              "INSERT INTO Cantieri (CantCod, CantRaso) VALUES (1500, 'Scuola')",
                              "INSERT INTO Attivita_di_cantiere (AttiCantCod, AttiDes) VALUES (1500, 'Scavi')"})
            ConnessioneDati->Execute(QString::fromLatin1(s));
    }
    void TearDown() override
    {
        delete f.data();
        tavro::test::Servizi().LookUp = lookUp_;
        DatabaseProgramma::TearDown();
    }
    // The window as the tools menu opens it.
    frmCopiaDittaCant* Apri(const char* tipo)
    {
        QWidget* w = RegistroFinestre::Crea(QStringLiteral("frmCopiaDittaCant"));
        f = qobject_cast<frmCopiaDittaCant*>(w);
        EXPECT_NE(f.data(), nullptr);
        // The kind is set before show(): "D" copies a company and "C" a site, and the caption,
        // label and code length follow from it.
        w->setProperty("TipoCopia", QString::fromLatin1(tipo));
        f->show();
        return f;
    }
    QString Nome(const QString& sql) { return ConnessioneDati->Execute(sql).Fields(0).toString(); }

    QPointer<frmCopiaDittaCant> f;
    // Taking the type from the member itself keeps the saved copy matched to it if its signature
    // changes.
    decltype(tavro::test::ServiziFinti::LookUp) lookUp_;
};

TEST_F(FinestraCopia, CopiaAziendaDalCodice)
{
    Apri("D");
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Copia azienda"));
    EXPECT_EQ(f->lblTitolo->text(), QStringLiteral("Codice ditta origine"));
    EXPECT_EQ(f->cmdLook->toolTip(), QStringLiteral("Mostra elenco"));
    EXPECT_EQ(f->cmdOper[0]->text(), QStringLiteral("&Conferma"));
    EXPECT_EQ(f->cmdOper[1]->text(), QStringLiteral("&Annulla"));
    EXPECT_LE(f->width(), 1024);
    EXPECT_EQ(f->txtCodice->MaxLength(), 9);
    f->txtCodice->LetText(QStringLiteral("7"));
    // The read is called directly after the code is set, in place of the user leaving the box.
    f->LeggiAzienda();
    EXPECT_EQ(f->lblRaso->text(), QStringLiteral("Alfa Srl"));
    dialoghi.Rispondi(ui::vbOK);
    f->cmdOper[0]->click();
    ASSERT_EQ(dialoghi.Mostrati().size(), 1u);
    EXPECT_EQ(dialoghi.Mostrati()[0].testo,
              QStringLiteral("Elaborazione terminata correttamente. \nLa nuova azienda è stata creata con il codice [ 13 ]"));
    EXPECT_EQ(dialoghi.Mostrati()[0].titolo, QStringLiteral("Copia azienda"));
    // The mask tests just the information icon, so other flags such as the buttons may be set as
    // well.
    EXPECT_EQ(dialoghi.Mostrati()[0].flags & ui::vbInformation, ui::vbInformation);
    EXPECT_FALSE(f->isVisible());
    // The company's workers are copied with it, under the new code 13 and with a prefix to their
    // name.
    EXPECT_EQ(Nome("SELECT LavoRaso FROM Lavoratori_Tavro WHERE LavoDittaCod = 13"), QStringLiteral("Copia di Rossi"));
}

// A site code past three digits is typed in full; the lookup reads it too.
TEST_F(FinestraCopia, CopiaCantiereDallElenco)
{
    Apri("C");
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Copia cantiere"));
    EXPECT_EQ(f->lblTitolo->text(), QStringLiteral("Codice cantiere origine"));
    EXPECT_EQ(f->txtCodice->MaxLength(), 10);
    // Stands in for the lookup list: it checks which table is asked for and answers with a code,
    // as if the user had picked that row.
    tavro::test::Servizi().LookUp = [](const QString& tabella, const QString&) -> std::optional<QString> {
        EXPECT_EQ(tabella, QStringLiteral("Cantieri"));
        return QStringLiteral("1500");
    };
    // The lookup fills the code and reads the name as well, so LeggiCantiere is not called here.
    f->cmdLook_MouseDown();
    EXPECT_EQ(f->txtCodice->text(), QStringLiteral("1500"));
    EXPECT_EQ(f->lblRaso->text(), QStringLiteral("Scuola"));
    dialoghi.Rispondi(ui::vbOK);
    f->cmdOper[0]->click();
    ASSERT_EQ(dialoghi.Mostrati().size(), 1u);
    EXPECT_EQ(dialoghi.Mostrati()[0].testo,
              QStringLiteral("Elaborazione terminata correttamente. \nIl nuovo cantiere è stato creato con il codice [ 1501 ]"));
    // The copied site's name starts with a space before "Copia", unlike the copied worker's name
    // in the company test.
    EXPECT_EQ(Nome("SELECT CantRaso FROM Cantieri WHERE CantCod = 1501"), QStringLiteral(" Copia di Scuola"));
    EXPECT_EQ(Conta("Attivita_di_cantiere WHERE AttiCantCod = 1501"), 1);
    // Read and copied, the site was opened in no module: no revision is issued.
    EXPECT_EQ(Conta("Revisioni"), 0);
}

// Separates a missing code from an unknown one: the first keeps the window open, the second closes
// it, and both copy nothing and show no message.
TEST_F(FinestraCopia, CodiceVuotoOInesistente)
{
    Apri("D");
    // Empty, zero: the window stays open and nothing is copied.
    for (const char* codice : {"", "0"}) {
        f->txtCodice->LetText(QString::fromLatin1(codice));
        f->cmdOper_Click(0);
        EXPECT_TRUE(f->isVisible()) << codice;
    }
    // A code of no company: no name, no message, the window closes.
    f->txtCodice->LetText(QStringLiteral("8"));
    f->LeggiAzienda();
    EXPECT_EQ(f->txtCodice->text(), QStringLiteral("8"));
    EXPECT_TRUE(f->lblRaso->text().isEmpty());
    f->cmdOper_Click(0);
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(dialoghi.Mostrati().empty());
    // The two seeded companies are still the only ones.
    EXPECT_EQ(Conta("Aziende"), 2);
}

// An origin shown and then deleted by another program before "Conferma":
// the copy says so, and copies nothing.
TEST_F(FinestraCopia, OrigineCancellataDopoLaLettura)
{
    // One row for each kind of copy: the origin's code, the statement that deletes it and the full
    // message expected.
    struct Caso {
        const char* tipo;
        const char* codice;
        const char* cancella;
        const char* testo;
    } casi[] = {
        {"D", "7", "DELETE FROM Aziende WHERE DittaCod = 7",
         "Elaborazione terminata con errore\nL'azienda 7 non esiste più: la copia non è stata fatta."},
        {"C", "1500", "DELETE FROM Cantieri WHERE CantCod = 1500",
         "Elaborazione terminata con errore\nIl cantiere 1500 non esiste più: la copia non è stata fatta."},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.tipo);
        delete f.data();
        Apri(c.tipo);
        f->txtCodice->LetText(QString::fromLatin1(c.codice));
        if (*c.tipo == 'D')
            f->LeggiAzienda();
        else
            f->LeggiCantiere();
        // A name on display proves that the origin was read while it existed, so the deletion
        // below really comes after the reading.
        EXPECT_FALSE(f->lblRaso->text().isEmpty());
        ConnessioneDati->Execute(QString::fromLatin1(c.cancella));
        // Counted after the origin is deleted and before the confirm, so an equal count afterwards
        // means that no copy was added.
        const long aziende = Conta("Aziende"), cantieri = Conta("Cantieri");
        // Clears the messages of the previous case, so that each case can expect exactly one.
        dialoghi.Azzera();
        dialoghi.Rispondi(ui::vbOK);
        f->cmdOper[0]->click();
        ASSERT_EQ(dialoghi.Mostrati().size(), 1u);
        EXPECT_EQ(dialoghi.Mostrati()[0].testo, QString::fromUtf8(c.testo));
        EXPECT_FALSE(f->isVisible());
        EXPECT_EQ(Conta("Aziende"), aziende);
        EXPECT_EQ(Conta("Cantieri"), cantieri);
    }
}

// A failing step: the message with the error's description, nothing kept.
TEST_F(FinestraCopia, ErroreMostrato)
{
    // Copying a site needs this table, so dropping it makes the copy fail with a database error.
    ConnessioneDati->Execute(QStringLiteral("DROP TABLE Tiranti_Aria"));
    Apri("C");
    f->txtCodice->LetText(QStringLiteral("1500"));
    dialoghi.Rispondi(ui::vbOK);
    f->cmdOper_Click(0);
    ASSERT_EQ(dialoghi.Mostrati().size(), 1u);
    const QString testo = dialoghi.Mostrati()[0].testo, inizio = QStringLiteral("Elaborazione terminata con errore\n");
    // Just the fixed opening is compared, because the rest is the error's own description.
    EXPECT_TRUE(testo.startsWith(inizio)) << testo.toStdString();
    EXPECT_GT(testo.size(), inizio.size()); // the error's description follows
    // A count of 2 here or below would mean that rows written before the failing step had been
    // kept.
    EXPECT_EQ(Conta("Cantieri"), 1);
    EXPECT_EQ(Conta("Attivita_di_cantiere"), 1);
    EXPECT_FALSE(f->isVisible());
}

} // namespace
