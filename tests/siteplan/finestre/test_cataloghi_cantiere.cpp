// The five site catalogues on the data-entry framework: the empty window,
// each window's own refusals before a save and a delete, the risk sheets'
// grid narrowed to an activity, and the documents attached to a sheet (a
// hostile name refused, the overwrite question answered No by default, a
// template never replaced).
#include "core/Globali.h"
#include "forms/ModSicurCant.h"
#include "forms/ModSicurCantHelp.h"
#include "forms/TestoMessaggio.h"
#include "forms/frmComuni.h"
#include "forms/usrText.h"
#include "siteplan/dati/DocumentiSchede.h"
#include "siteplan/finestre/frmAnagCompatibilita.h"
#include "siteplan/finestre/frmAnagCostiSicurezza.h"
#include "siteplan/finestre/frmAnagSchedeAttivita.h"
#include "siteplan/finestre/frmAnagSchedeGrafici.h"
#include "siteplan/finestre/frmAttivita.h"
#include "siteplan/finestre/frmAnagMisurePrev.h"
#include "siteplan/finestre/frmStimaCosti.h"
#include "tests/support/clic.h"
#include "tests/support/digita.h"
#include "tests/core/dbcore.h"
#include "tests/support/griglie_intere.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <functional>

using namespace tavro::test;
namespace ui = platform::ui;
namespace fw = ModSicurCant;

namespace {

// Keeps the window under test in w and points the global data folder at a directory of the test's
// own. Both outlive a single test body, so TearDown has to undo them even when an assertion has
// ended the test early.
class CataloghiTest : public DbCore {
protected:
    void SetUp() override
    {
        DbCore::SetUp();
        // DirDati is a global of the program: the old value is kept so that TearDown can put it
        // back for the tests that follow.
        prima_ = DirDati;
        DirDati = Percorso(QStringLiteral("prog/Dati")) + u'/';
        QDir().mkpath(DirDati);
        QDir().mkpath(Percorso(QStringLiteral("prog/Bin/10")));
        fw::InstallaServiziLookUp();
    }
    void TearDown() override
    {
        // The window goes first, while the database it works on still exists. Deleting is harmless
        // if the test has already done it, because the QPointer is then null.
        delete w.data();
        // The framework's recordset is global too; replacing it with an empty one lets go of the
        // last window's rows before the base fixture is torn down.
        fw::RecordsetForm = platform::db::Recordset();
        DirDati = prima_;
        DbCore::TearDown();
    }
    template <typename T>
    T* Apri()
    {
        delete w.data(); // one window at a time: none is left open for the next test
        auto* f = new T;
        // Stored before anything else is done with the window, so TearDown can delete it whatever
        // happens next.
        w = f;
        // The property has to be in place before Form_Load runs, and the load is called by hand,
        // before the window is shown.
        f->setProperty("TipoChiamata", QStringLiteral("M"));
        f->Form_Load();
        f->show();
        return f;
    }
    // Makes row r current and then reads it into the fields, as two steps: the tests call this
    // where the way of choosing the row with mouse or keyboard does not matter.
    void Riga(FinestraCatalogo* f, int r)
    {
        f->Grid->setCurrentIndex(f->Grid->model()->index(r, 0));
        f->LeggiRigaGriglia();
    }
    // Replaces the whole content if the file exists, which the overwrite test relies on. A failed
    // open ends only this helper, not the calling test, since ASSERT returns from the function it
    // stands in.
    static void Scrivi(const QString& file, const QByteArray& dati)
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(dati);
    }
    // A file that cannot be opened reads as empty, so a comparison with expected content also
    // fails when the file is missing.
    static QByteArray Leggi(const QString& file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Registra with one message box expected: its text, title and icon.
    void RegistraRifiutato(FinestraCatalogo* f, const QString& testo, const QString& titolo, int icona)
    {
        dialoghi.Azzera();
        dialoghi.Rispondi(ui::vbOK);
        // A refused save must leave the operation in hand as it was, so the user can correct the
        // entry and save again; the value is compared after the click.
        const int prima = f->FlagOper;
        f->cmdOper[0]->click();
        ASSERT_EQ(dialoghi.Mostrati().size(), 1u);
        EXPECT_EQ(dialoghi.Mostrati()[0].testo, testo);
        EXPECT_EQ(dialoghi.Mostrati()[0].titolo, titolo);
        // The flags are compared whole and not masked: an icon alone means a single OK button, so
        // a box that also offered a choice would fail here.
        EXPECT_EQ(dialoghi.Mostrati()[0].flags, icona);
        EXPECT_EQ(f->FlagOper, prima);
    }
    // Becomes null by itself when the window is deleted, which is why the tests can write delete
    // w.data() freely and more than once.
    QPointer<QWidget> w;
    QString prima_;
};

TEST_F(CataloghiTest, FinestreVuoteERifiutiDiRegistrazione)
{
    const QString m100 = fw::TestoMessaggio(100), m101 = fw::TestoMessaggio(101);
    const QString nomeErrato =
        QStringLiteral("Nome di file errato o documento non presente nella cartella documenti della procedura");
    // This document really exists, so the cases that name Scavi.doc can only be refused for
    // another reason: a missing activity, a missing description or an unknown code.
    Scrivi(ModDocumentiSchede::Destinazione(QStringLiteral("Scavi.doc")), "doc");
    Scrivi(Percorso(QStringLiteral("prog/fuori.doc")), "doc");
    // Gets key 1 as the first row. In the cases below 1 is therefore a real activity, while 0 and
    // 99 are not.
    ConnessioneDati->Execute(QStringLiteral("INSERT INTO Anag_Attivita (AnatDes) VALUES ('Scavi')"));

    // One refused save: how to open the window, how to fill it, and the box expected in return.
    struct Caso {
        const char* nome;
        std::function<FinestraCatalogo*()> apri;
        std::function<void(FinestraCatalogo*)> compila;
        QString testo, titolo;
        int icona;
    };
    // These casts are not checked at run time. They hold because each case pairs a filling
    // function with the opener of the same window class.
    auto sr = [](FinestraCatalogo* f) { return static_cast<frmAnagSchedeAttivita*>(f); };
    auto sg = [](FinestraCatalogo* f) { return static_cast<frmAnagSchedeGrafici*>(f); };
    // Builds the filling function for a risk sheet. The inner lambda copies what it captures,
    // since it runs long after the parameters of the outer one are gone; the pointers themselves
    // refer to string literals and stay valid.
    auto sheet = [sr](const char* att, const char* des, const char* doc) {
        return [=](FinestraCatalogo* f) {
            sr(f)->txtAnatId->LetText(QString::fromUtf8(att));
            sr(f)->txtSkriDes->LetText(QString::fromUtf8(des));
            sr(f)->txtSkriDoc->LetText(QString::fromUtf8(doc));
        };
    };
    auto graf = [sg](const char* des, const char* doc) {
        return [=](FinestraCatalogo* f) {
            sg(f)->txtSkgrDes->LetText(QString::fromUtf8(des));
            sg(f)->txtSkgrDoc->LetText(QString::fromUtf8(doc));
        };
    };
    const QString ts = QStringLiteral("Schede rischio attività"), tg = QStringLiteral("Schede grafici");
    // One opener per window class, each returning the common base so that a single table can hold
    // them all.
    const auto R = [this] { return static_cast<FinestraCatalogo*>(Apri<frmAnagSchedeAttivita>()); };
    const auto G = [this] { return static_cast<FinestraCatalogo*>(Apri<frmAnagSchedeGrafici>()); };
    const auto C = [this] { return static_cast<FinestraCatalogo*>(Apri<frmAnagCostiSicurezza>()); };
    const auto P = [this] { return static_cast<FinestraCatalogo*>(Apri<frmAnagCompatibilita>()); };
    // The refusals come in three forms. A required value left out, blank or zero gives message 100
    // with the exclamation icon; a document name that is not accepted gives its own text under the
    // sheet's title; an activity code that does not exist gives message 100 again, but with the
    // critical icon.
    const Caso casi[] = {
        {"costo senza prezzo", C,
         [](FinestraCatalogo* f) {
             static_cast<frmAnagCostiSicurezza*>(f)->txtCosiDes->setPlainText(QStringLiteral("Transenne"));
         },
         m100, m101, ui::vbExclamation},
        {"costo prezzo 0", C,
         [](FinestraCatalogo* f) {
             static_cast<frmAnagCostiSicurezza*>(f)->txtCosiDes->setPlainText(QStringLiteral("Transenne"));
             static_cast<frmAnagCostiSicurezza*>(f)->txtCosiImpUni->LetText(QStringLiteral("0"));
         },
         m100, m101, ui::vbExclamation},
        {"costo senza descrizione", C,
         [](FinestraCatalogo* f) { static_cast<frmAnagCostiSicurezza*>(f)->txtCosiImpUni->LetText(QStringLiteral("3")); },
         m100, m101, ui::vbExclamation},
        {"compatibilità vuota", P,
         [](FinestraCatalogo* f) { static_cast<frmAnagCompatibilita*>(f)->txtCompDes->setPlainText(QStringLiteral("  ")); },
         m100, m101, ui::vbExclamation},
        {"scheda attività 0", R, sheet("0", "Armatura", "Scavi.doc"), m100, m101, ui::vbExclamation},
        {"scheda senza attività", R, sheet("", "Armatura", "Scavi.doc"), m100, m101, ui::vbExclamation},
        {"scheda senza documento", R, sheet("1", "Armatura", ""), m100, m101, ui::vbExclamation},
        {"scheda documento mancante", R, sheet("1", "Armatura", "Manca.doc"), nomeErrato, ts, ui::vbExclamation},
        {"scheda nome ostile", R, sheet("1", "Armatura", "../fuori.doc"), nomeErrato, ts, ui::vbExclamation},
        {"scheda percorso assoluto", R, sheet("1", "Armatura", "/etc/passwd"), nomeErrato, ts, ui::vbExclamation},
        {"scheda attività inesistente", R, sheet("99", "Armatura", "Scavi.doc"), m100, m101, ui::vbCritical},
        {"grafico senza descrizione", G, graf("", "Scavi.doc"), m100, m101, ui::vbExclamation},
        {"grafico nome ostile", G, graf("Planimetria", "..\\fuori.doc"), nomeErrato, tg, ui::vbExclamation},
        {"grafico documento mancante", G, graf("Planimetria", "Manca.doc"), nomeErrato, tg, ui::vbExclamation},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        FinestraCatalogo* f = c.apri();
        // Empty catalogue: only Nuovo and the search work.
        EXPECT_FALSE(f->Grid->isEnabled());
        EXPECT_TRUE(f->cmdOper[4]->isEnabled());
        EXPECT_FALSE(f->cmdOper[0]->isEnabled());
        EXPECT_FALSE(f->cmdOper[1]->isEnabled());
        EXPECT_FALSE(f->cmdOper[2]->isEnabled());
        // Button 4 starts a new entry. In these tests 0 saves, 1 cancels and 2 deletes.
        f->cmdOper[4]->click();
        c.compila(f);
        if (auto* s = qobject_cast<frmAnagSchedeAttivita*>(f)) {
            // A code typed by hand is checked when the field is left.
            s->txtAnatId->Valida();
        }
        // The helper clears the record of boxes first, so only what the save itself shows is
        // counted, not anything shown while the fields were being filled.
        RegistraRifiutato(f, c.testo, c.titolo, c.icona);
        delete w.data();
    }
    // After all the refusals the four tables must still be empty: a box shown after the row had
    // been stored would pass the checks above but not this one.
    for (const char* t : {"Anag_Schede_Rischio", "Anag_Schede_Grafici", "Anag_Costi_Sicurezza", "Compatibilita"})
        EXPECT_EQ(Conta(QString::fromLatin1(t)), 0) << t;

    // An activity with an empty description is saved: no check of its own.
    dialoghi.Azzera();
    auto* a = Apri<frmAttivita>();
    EXPECT_EQ(a->size(), QSize(400, 460));
    a->cmdOper[4]->click();
    a->cmdOper[0]->click();
    // Two rows: the one inserted by SQL at the start and the empty one just saved.
    EXPECT_EQ(Conta(QStringLiteral("Anag_Attivita")), 2);
    EXPECT_TRUE(dialoghi.Mostrati().empty());
}

TEST_F(CataloghiTest, EliminazioniRifiutateEConsentite)
{
    // Activity 1 and activity 2 have one risk sheet each, and site 3 uses risk sheet 1 and graphic
    // sheet 1. So the first row of each of the three catalogues is in use, while risk sheet 2 is
    // free to go.
    for (const char* s :
         {"INSERT INTO Anag_Attivita (AnatDes) VALUES ('Scavi')", "INSERT INTO Anag_Attivita (AnatDes) VALUES ('Getti')",
          "INSERT INTO Anag_Schede_Rischio (SkriAnatId, SkriDes, SkriDoc) VALUES (1, 'Armatura', 'a.doc')",
          "INSERT INTO Anag_Schede_Rischio (SkriAnatId, SkriDes, SkriDoc) VALUES (2, 'Casseri', 'b.doc')",
          "INSERT INTO Anag_Schede_Grafici (SkgrDes, SkgrDoc) VALUES ('Planimetria', 'p.doc')",
          "INSERT INTO Schede_Rischio_Cantiere (SricCantCod, SricAttiCod, SricSkriCod) VALUES (3, 1, 1)",
          "INSERT INTO Schede_Grafici_Cantiere (SgrcCantCod, SgrcAttiCod, SgrcSkgrCod) VALUES (3, 1, 1)"})
        ConnessioneDati->Execute(QString::fromLatin1(s));
    const QString usata = QStringLiteral("Operazione non possibile. La scheda selezionata è utilizzata da uno o più cantieri.");
    // Expects the delete to be turned down at once: exactly one box, with no confirmation asked
    // before it, and the row still on show afterwards.
    auto rifiuta = [&](FinestraCatalogo* f, const QString& testo) {
        Riga(f, 0);
        ASSERT_EQ(f->FlagOper, fw::OperMostrato);
        dialoghi.Azzera();
        dialoghi.Rispondi(ui::vbOK);
        f->cmdOper[2]->click();
        ASSERT_EQ(dialoghi.Mostrati().size(), 1u);
        EXPECT_EQ(dialoghi.Mostrati()[0].testo, testo);
        EXPECT_EQ(dialoghi.Mostrati()[0].titolo, f->windowTitle());
        EXPECT_EQ(dialoghi.Mostrati()[0].flags, ui::vbExclamation);
        EXPECT_EQ(f->FlagOper, fw::OperMostrato);
    };
    rifiuta(Apri<frmAttivita>(),
            QStringLiteral("Operazione non possibile. Una o più schede di rischio fanno riferimento all'attività selezionata."));
    rifiuta(Apri<frmAnagSchedeGrafici>(), usata);

    // Risk sheets: the grid lists every sheet with its activity; the used
    // one is refused, the other deleted after Yes.
    auto* s = Apri<frmAnagSchedeAttivita>();
    ASSERT_EQ(s->Grid->model()->rowCount(), 2);
    rifiuta(s, usata);
    // The refused row is still in the fields, so its activity's description is still shown.
    EXPECT_EQ(s->lblAnatDes->text(), QStringLiteral("Scavi"));
    // Cancels the row on show before the second one is read.
    s->cmdOper[1]->click();
    Riga(s, 1);
    EXPECT_EQ(s->txtSkriDes->text(), QStringLiteral("Casseri"));
    dialoghi.Azzera();
    dialoghi.Rispondi(ui::vbYes);
    s->cmdOper[2]->click();
    // Only the free sheet is gone; the one used by the site remains.
    EXPECT_EQ(Conta(QStringLiteral("Anag_Schede_Rischio")), 1);

    // A new sheet's activity chosen through the search narrows the grid;
    // Annulla brings back every sheet.
    ConnessioneDati->Execute(
        QStringLiteral("INSERT INTO Anag_Schede_Rischio (SkriAnatId, SkriDes, SkriDoc) VALUES (2, 'Disarmo', 'c.doc')"));
    s->cmdOper[4]->click();
    // Plays the search window's part without opening it: the form is registered as the one asking,
    // the chosen code and description are put in the shared result, and the field's own handler
    // then picks them up.
    fw::ImpostaFormLookUp(s);
    fw::RigaScelta = {QStringLiteral("2"), QStringLiteral("Getti")};
    s->txtAnatId_DisplayDes();
    // Casseri was deleted and Disarmo added, so activity 2 has one sheet and the whole catalogue
    // two. The grid therefore shows 1 now and 2 after cancelling.
    EXPECT_EQ(s->Grid->model()->rowCount(), 1);
    EXPECT_EQ(s->lblAnatDes->text(), QStringLiteral("Getti"));
    s->cmdOper[1]->click();
    EXPECT_EQ(s->Grid->model()->rowCount(), 2);
    delete w.data();

    // Cost items and compatibility texts are always deleted after Yes.
    ConnessioneDati->Execute(QStringLiteral("INSERT INTO Anag_Costi_Sicurezza (CosiDes, CosiImpUni) VALUES ('Transenne', 3.5)"));
    ConnessioneDati->Execute(QStringLiteral("INSERT INTO Compatibilita (CompDes) VALUES ('Lavorazioni sfalsate')"));
    for (FinestraCatalogo* f : {static_cast<FinestraCatalogo*>(Apri<frmAnagCostiSicurezza>())}) {
        Riga(f, 0);
        // The stored 3.5 is shown with a comma and two decimals.
        EXPECT_EQ(static_cast<frmAnagCostiSicurezza*>(f)->txtCosiImpUni->text(), QStringLiteral("3,50"));
        dialoghi.Rispondi(ui::vbYes);
        f->cmdOper[2]->click();
    }
    delete w.data();
    auto* p = Apri<frmAnagCompatibilita>();
    Riga(p, 0);
    dialoghi.Rispondi(ui::vbYes);
    p->cmdOper[2]->click();
    EXPECT_EQ(Conta(QStringLiteral("Anag_Costi_Sicurezza")), 0);
    EXPECT_EQ(Conta(QStringLiteral("Compatibilita")), 0);
    // Now the activity without sheets can go.
    delete w.data();
    // Removes only the sheets of activity 2. Activity 1 still has its own, which is why the row
    // deleted next is the second one.
    ConnessioneDati->Execute(QStringLiteral("DELETE FROM Anag_Schede_Rischio WHERE SkriAnatId = 2"));
    auto* a = Apri<frmAttivita>();
    Riga(a, 1);
    dialoghi.Rispondi(ui::vbYes);
    a->cmdOper[2]->click();
    EXPECT_EQ(Conta(QStringLiteral("Anag_Attivita WHERE AnatId = 2")), 0);
}

// Follows one new sheet through successive attempts to attach a document. The window stays open
// throughout, so the document field carries its value from one step to the next, and a refused
// attempt is recognised by the earlier name still being there.
TEST_F(CataloghiTest, DocumentoAllegato)
{
    namespace doc = ModDocumentiSchede;
    ConnessioneDati->Execute(QStringLiteral("INSERT INTO Anag_Attivita (AnatDes) VALUES ('Scavi')"));
    const QString fuori = Percorso(QStringLiteral("arrivi"));
    QDir().mkpath(fuori);
    // The contents differ between the two folders, so that reading a file back tells which copy it
    // is.
    Scrivi(fuori + QStringLiteral("/Scavi.doc"), "nuovo");
    Scrivi(fuori + QStringLiteral("/MO10.dat"), "falso modello");
    Scrivi(doc::Destinazione(QStringLiteral("Interno.doc")), "interno");
    Scrivi(doc::Destinazione(QStringLiteral("MO10.dat")), "modello");

    auto* s = Apri<frmAnagSchedeAttivita>();
    // A document can only be attached to an entry in hand: the button is off until a new one is
    // started.
    EXPECT_FALSE(s->cmdAllegaDoc->isEnabled());
    s->cmdOper[4]->click();
    EXPECT_TRUE(s->cmdAllegaDoc->isEnabled());

    // Cancelled: nothing.
    dialoghi.RispondiFile(std::nullopt);
    s->cmdAllegaDoc->click();
    EXPECT_EQ(s->txtSkriDoc->text(), QString());
    // The file chooser is recorded along with the message boxes. From here on a count of 2 means
    // the chooser and one box, and the box is at index 1.
    ASSERT_EQ(dialoghi.Mostrati().size(), 1u);
    EXPECT_EQ(dialoghi.Mostrati()[0].tipo, QStringLiteral("ApriFile"));

    // Chosen inside the folder: its name, nothing copied.
    dialoghi.RispondiFile(doc::Destinazione(QStringLiteral("Interno.doc")));
    s->cmdAllegaDoc->click();
    EXPECT_EQ(s->txtSkriDoc->text(), QStringLiteral("Interno.doc"));

    // From elsewhere: copied under its name.
    dialoghi.RispondiFile(fuori + QStringLiteral("/Scavi.doc"));
    s->cmdAllegaDoc->click();
    EXPECT_EQ(s->txtSkriDoc->text(), QStringLiteral("Scavi.doc"));
    EXPECT_EQ(Leggi(doc::Destinazione(QStringLiteral("Scavi.doc"))), QByteArray("nuovo"));

    // Again, the name is there: the question, No by default; No copies nothing.
    Scrivi(fuori + QStringLiteral("/Scavi.doc"), "più nuovo");
    dialoghi.Azzera();
    dialoghi.RispondiFile(fuori + QStringLiteral("/Scavi.doc"));
    dialoghi.Rispondi(ui::vbNo);
    s->cmdAllegaDoc->click();
    ASSERT_EQ(dialoghi.Mostrati().size(), 2u);
    EXPECT_EQ(dialoghi.Mostrati()[1].testo, QStringLiteral("Sovrascrivere il file ") + doc::Destinazione(QStringLiteral("Scavi.doc")));
    EXPECT_EQ(dialoghi.Mostrati()[1].titolo, QStringLiteral("File già esistente"));
    EXPECT_EQ(dialoghi.Mostrati()[1].flags, ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2);
    EXPECT_EQ(Leggi(doc::Destinazione(QStringLiteral("Scavi.doc"))), QByteArray("nuovo"));
    dialoghi.RispondiFile(fuori + QStringLiteral("/Scavi.doc"));
    dialoghi.Rispondi(ui::vbYes);
    s->cmdAllegaDoc->click();
    EXPECT_EQ(Leggi(doc::Destinazione(QStringLiteral("Scavi.doc"))), QByteArray("più nuovo"));

    // A template is never replaced, and its name does not enter the field.
    dialoghi.Azzera();
    // The source has the name of a file already in the folder, as in the step before, but here the
    // only answer is OK: no overwriting is offered.
    dialoghi.RispondiFile(fuori + QStringLiteral("/MO10.dat"));
    dialoghi.Rispondi(ui::vbOK);
    s->cmdAllegaDoc->click();
    ASSERT_EQ(dialoghi.Mostrati().size(), 2u);
    EXPECT_EQ(dialoghi.Mostrati()[1].titolo, QStringLiteral("File già esistente"));
    EXPECT_EQ(Leggi(doc::Destinazione(QStringLiteral("MO10.dat"))), QByteArray("modello"));
    EXPECT_EQ(s->txtSkriDoc->text(), QStringLiteral("Scavi.doc"));
    // Nor a sub-template the builders read, even before it is there; nor a
    // main template chosen in the folder as a sheet's document.
    Scrivi(fuori + QStringLiteral("/FATT_RISC"), "falso");
    // Two ways to the same refusal: a file from elsewhere whose name is reserved though nothing in
    // the folder bears it yet, and a file picked in the folder itself, where no copying would be
    // needed.
    for (const QString& scelto : {fuori + QStringLiteral("/FATT_RISC"), doc::Destinazione(QStringLiteral("MO10.dat"))}) {
        dialoghi.Azzera();
        dialoghi.RispondiFile(scelto);
        dialoghi.Rispondi(ui::vbOK);
        s->cmdAllegaDoc->click();
        ASSERT_EQ(dialoghi.Mostrati().size(), 2u) << scelto.toStdString();
        EXPECT_TRUE(dialoghi.Mostrati()[1].testo.contains(QStringLiteral("è un modello dei documenti di cantiere")));
        EXPECT_EQ(s->txtSkriDoc->text(), QStringLiteral("Scavi.doc"));
    }
    // The refusal must come before the copy, so no file of that name may have appeared.
    EXPECT_FALSE(QFile::exists(doc::Destinazione(QStringLiteral("FATT_RISC"))));

    // A file gone meanwhile.
    dialoghi.Azzera();
    // This path was never written, which stands for a file that vanished between the choice and
    // the copy.
    dialoghi.RispondiFile(fuori + QStringLiteral("/Sparito.doc"));
    dialoghi.Rispondi(ui::vbOK);
    s->cmdAllegaDoc->click();
    ASSERT_EQ(dialoghi.Mostrati().size(), 2u);
    EXPECT_EQ(dialoghi.Mostrati()[1].testo, QStringLiteral("Il file è inesistente!"));
    EXPECT_EQ(dialoghi.Mostrati()[1].flags, ui::vbCritical);

    // A sheet never names a main template, though the file is there.
    s->txtAnatId->LetText(QStringLiteral("1"));
    s->txtSkriDes->LetText(QStringLiteral("Armatura scavi"));
    // Typed straight into the field, past the chooser and its checks. The save must therefore
    // check the name again; the activity and the description are valid, so the name is the only
    // thing left to refuse.
    s->txtSkriDoc->LetText(QStringLiteral("MO10.dat"));
    dialoghi.Azzera();
    dialoghi.Rispondi(ui::vbOK);
    s->cmdOper[0]->click();
    ASSERT_EQ(dialoghi.Mostrati().size(), 1u);
    EXPECT_EQ(dialoghi.Mostrati()[0].testo, QStringLiteral("Il documento \"MO10.dat\" è un modello dei documenti di "
                                                           "cantiere e non può essere una scheda: allegare un "
                                                           "documento con un altro nome."));
    EXPECT_EQ(Conta(QStringLiteral("Anag_Schede_Rischio WHERE SkriDoc = 'MO10.dat'")), 0);

    // The sheet is saved with its activity and document name.
    s->txtSkriDoc->LetText(QStringLiteral("Scavi.doc"));
    // Saved without starting a new entry again: the refusal before left this one in hand with its
    // other fields filled.
    s->cmdOper[0]->click();
    EXPECT_EQ(Conta(QStringLiteral("Anag_Schede_Rischio WHERE SkriAnatId = 1 AND SkriDoc = 'Scavi.doc'")), 1);
    // Interno.doc, MO10.dat and Scavi.doc. Hidden files are counted too, so a leftover of an
    // interrupted or refused copy would show up here.
    EXPECT_EQ(QDir(doc::CartellaDocumenti()).entryList(QDir::Files | QDir::Hidden).size(), 3);
}

// With a row in their grids, the catalogues show every column heading whole.
TEST_F(CataloghiTest, IntestazioniInteroConUnaRiga)
{
    for (const char* sql : {"INSERT INTO Anag_Attivita (AnatDes) VALUES ('Scavi')",
                            "INSERT INTO Anag_Schede_Rischio (SkriAnatId, SkriDes, SkriDoc) VALUES (1, 'Armatura', 'a.doc')",
                            "INSERT INTO Anag_Schede_Grafici (SkgrDes, SkgrDoc) VALUES ('Recinzione', 'r.doc')",
                            "INSERT INTO Anag_Costi_Sicurezza (CosiDes, CosiImpUni) VALUES ('Parapetto', 12.5)"})
        ConnessioneDati->Execute(QString::fromUtf8(sql));
    QStringList tagli;
    // Measures one window and deletes it. The row count is asserted first because a grid without
    // rows would not put the headings to the test this is about.
    auto misura = [&](FinestraCatalogo* f) {
        ASSERT_GT(f->Grid->model()->rowCount(), 0) << qPrintable(f->objectName());
        tagli << tavro::test::TagliVisibili(f, f->objectName());
        delete w.data();
    };
    misura(Apri<frmAttivita>());
    misura(Apri<frmAnagSchedeAttivita>());
    misura(Apri<frmAnagSchedeGrafici>());
    misura(Apri<frmAnagCostiSicurezza>());
    // The findings of the four windows are gathered and reported together, so one failure does not
    // hide the others.
    EXPECT_TRUE(tagli.isEmpty()) << qPrintable(tagli.join(QLatin1Char('\n')));
}

// The catalogues and the cost estimate closed with an entry in hand: a
// new entry typed or a row changed asks message 107's question whether by
// Escape or by the close box, No keeps the window with what was typed, Yes
// closes storing nothing; a row read and left as it came closes at once.
TEST_F(CataloghiTest, ChiusuraConVoceNonRegistrataChiede)
{
    // One window with the object name of its description field, the statement that stores its one
    // row, and the table and column where a wrongly saved change would be found.
    struct Caso {
        const char* nome;
        std::function<FinestraCatalogo*()> apri;
        const char *campo, *riga, *conta, *colonna;
    };
    // The order matters for the risk sheets: their row refers to activity 1, which the first case
    // has inserted and left in place.
    const Caso casi[] = {
        {"attività", [this] { return static_cast<FinestraCatalogo*>(Apri<frmAttivita>()); }, "txtDes",
         "INSERT INTO Anag_Attivita (AnatDes) VALUES ('Scavi')", "Anag_Attivita", "AnatDes"},
        {"schede rischio", [this] { return static_cast<FinestraCatalogo*>(Apri<frmAnagSchedeAttivita>()); },
         "txtSkriDes", "INSERT INTO Anag_Schede_Rischio (SkriAnatId, SkriDes, SkriDoc) VALUES (1, 'Armatura', 'a.doc')",
         "Anag_Schede_Rischio", "SkriDes"},
        {"schede grafici", [this] { return static_cast<FinestraCatalogo*>(Apri<frmAnagSchedeGrafici>()); },
         "txtSkgrDes", "INSERT INTO Anag_Schede_Grafici (SkgrDes, SkgrDoc) VALUES ('Planimetria', 'p.doc')",
         "Anag_Schede_Grafici", "SkgrDes"},
        {"costi", [this] { return static_cast<FinestraCatalogo*>(Apri<frmAnagCostiSicurezza>()); }, "txtCosiDes",
         "INSERT INTO Anag_Costi_Sicurezza (CosiDes, CosiImpUni) VALUES ('Transenne', 3)", "Anag_Costi_Sicurezza", "CosiDes"},
        {"compatibilità", [this] { return static_cast<FinestraCatalogo*>(Apri<frmAnagCompatibilita>()); },
         "txtCompDes", "INSERT INTO Compatibilita (CompDes) VALUES ('Turni distinti')", "Compatibilita", "CompDes"},
        {"misure", [this] { return static_cast<FinestraCatalogo*>(Apri<frmAnagMisurePrev>()); }, "txtMiprDes",
         "INSERT INTO Misure_Prevenzione_Cant (MiprDes) VALUES ('Delimitare')", "Misure_Prevenzione_Cant", "MiprDes"},
        {"stima dei costi", [this] { return static_cast<FinestraCatalogo*>(Apri<frmStimaCosti>()); }, "txtDes",
         "INSERT INTO Costi_Cantiere (CocaCantCod, CocaDes, CocaQta, CocaImpUni, CocaImpTot) VALUES (0, 'Recinzione', "
         "1, 5, 5)",
         "Costi_Cantiere", "CocaDes"},
    };
    // The place a user clicks to type: the line of a field, the text box.
    const auto testo = [](FinestraCatalogo* f, const char* nome) {
        QWidget* c = f->findChild<QWidget*>(QString::fromLatin1(nome));
        if (auto* u = qobject_cast<usrText*>(c)) return static_cast<QWidget*>(u->txtEDIT());
        return c;
    };
    // Whatever is not a line edit is taken to be a QPlainTextEdit without a check, so a case with
    // another kind of field would need a branch of its own here.
    const auto letto = [](QWidget* c) {
        if (auto* l = qobject_cast<QLineEdit*>(c)) return l->text();
        return static_cast<QPlainTextEdit*>(c)->toPlainText();
    };
    const auto esc = [](QWidget* c) { QTest::keyClick(c, Qt::Key_Escape); };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        ConnessioneDati->Execute(QString::fromUtf8(c.riga));
        const QString tabella = QString::fromLatin1(c.conta);
        // Counted after the insert, so the row itself is included and any difference later comes
        // from the window.
        const int righe = Conta(tabella);

        // A new entry typed.
        FinestraCatalogo* f = c.apri();
        ASSERT_TRUE(ClicAlPosto(f->cmdOper[4]));
        QWidget* campo = testo(f, c.campo);
        ASSERT_TRUE(ClicAlPosto(campo));
        QTest::keyClicks(campo, QStringLiteral("Ponteggio di facciata"));
        dialoghi.Azzera();
        dialoghi.Rispondi(ui::vbNo);
        // First way out, Escape, answered No: the window stays and the typed text is intact.
        esc(campo);
        ASSERT_EQ(dialoghi.Mostrati().size(), 1u);
        EXPECT_EQ(dialoghi.Mostrati()[0].testo, fw::TestoMessaggio(107));
        EXPECT_EQ(dialoghi.Mostrati()[0].titolo, f->windowTitle());
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(letto(campo), QStringLiteral("Ponteggio di facciata"));
        dialoghi.Rispondi(ui::vbYes);
        // Second way out, the close box, answered Yes. The boxes were not cleared in between, so
        // the count goes from 1 to 2.
        f->close();
        EXPECT_EQ(dialoghi.Mostrati().size(), 2u);
        EXPECT_FALSE(f->isVisible());
        EXPECT_EQ(Conta(tabella), righe);
        delete w.data();

        // A row read from the grid: left as it came it closes at once; changed it asks.
        for (bool cambiata : {false, true}) {
            f = c.apri();
            ASSERT_EQ(f->Grid->model()->rowCount(), 1);
            // The row clicked, then Enter, as the grid reads a row.
            const QRect cella = f->Grid->visualRect(f->Grid->model()->index(0, 1));
            // visualRect gives coordinates within the viewport, so the click is sent there and not
            // to the grid.
            QTest::mouseClick(f->Grid->viewport(), Qt::LeftButton, {}, cella.center());
            QTest::keyClick(f->Grid, Qt::Key_Return);
            ASSERT_EQ(f->FlagOper, fw::OperMostrato);
            campo = testo(f, c.campo);
            if (cambiata) {
                ASSERT_TRUE(ClicAlPosto(campo));
                // Moves to the end first, wherever the click put the cursor, so that the addition
                // ends the text and the LIKE '%bis' below would find it if it were stored.
                QTest::keyClick(campo, Qt::Key_End);
                QTest::keyClicks(campo, QStringLiteral(" bis"));
            }
            dialoghi.Azzera();
            dialoghi.Rispondi(ui::vbYes);
            esc(campo);
            // The answer is queued in both rounds but needed only in the second: an untouched row
            // must close with no box at all.
            EXPECT_EQ(dialoghi.Mostrati().size(), cambiata ? 1u : 0u);
            EXPECT_FALSE(f->isVisible());
            delete w.data();
        }
        EXPECT_EQ(Conta(tabella), righe);
        // The row count alone would not notice an existing row being overwritten, so the text is
        // searched as well.
        EXPECT_EQ(Conta(tabella + QStringLiteral(" WHERE ") + QString::fromLatin1(c.colonna) + QStringLiteral(" LIKE '%bis'")), 0);
    }
}

// A cost item's unit price of a million and more typed as a user types it:
// every digit shown and stored.
TEST_F(CataloghiTest, PrezzoGrandeIntero)
{
    auto* f = Apri<frmAnagCostiSicurezza>();
    ASSERT_TRUE(ClicAlPosto(f->cmdOper[4]));
    ASSERT_TRUE(ClicAlPosto(f->txtCosiDes));
    QTest::keyClicks(f->txtCosiDes, QStringLiteral("Gru a torre"));
    // Typed without thousands separators and with a decimal comma; the field must show it grouped,
    // as 1.234.567,89.
    EXPECT_EQ(Digita(f->txtCosiImpUni, QStringLiteral("1234567,89")), QStringLiteral("1.234.567,89"));
    EXPECT_EQ(PixelOltre(f->txtCosiImpUni), 0);
    EXPECT_TRUE(ClicAlPosto(f->cmdOper[0]));
    // Compared as a number in the database, where the decimal sign is a point, so separators added
    // for display must not have reached the stored value.
    EXPECT_EQ(Conta(QStringLiteral("Anag_Costi_Sicurezza WHERE CosiImpUni = 1234567.89")), 1);
    EXPECT_TRUE(dialoghi.Mostrati().empty());
}

} // namespace
