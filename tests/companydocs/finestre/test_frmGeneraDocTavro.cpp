// The document window: build, the button's states, save and its retry,
// cancellation, the refused second request.
#include "companydocs/finestre/frmGeneraDocTavro.h"

#include "companydocs/finestre/RegistraFinestre.h"
#include "core/RegistroFinestre.h"

#include "company/dati/cAziende.h"
#include "core/Globali.h"
#include "forms/AzioniAzienda.h"
#include "platform/wordproc/wordproc.h"
#include "tests/documents/dati/documento_prova.h"
#include "tests/support/database_programma.h"

#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <cerrno>
#include <cstring>

namespace ui = platform::ui;

namespace {

// Drives the real window without a user: answers to dialogs are queued in `dialoghi` before the
// action that opens them, and the outcome is read from the button's caption, the log list and the
// progress bar. The caption tells the state: "Annulla" while building, "Salva" once built,
// "Chiudi" when there is nothing left to save.
class FinestraDocumento : public tavro::test::DatabaseProgramma {
protected:
    void SetUp() override
    {
        DatabaseProgramma::SetUp();
        // The data folder and the current module are globals, so their values are kept here and
        // put back in TearDown; otherwise a module chosen by one test would leak into the next.
        dirDati_ = DirDati;
        modulo_ = ModuloCorrente;
        DirDati = tavro::test::CartellaDist() + QStringLiteral("/Dati/");
        ModuloCorrente = 1;
        // The code shows up in the proposed file names padded to five digits, 7 as 00007.
        azienda.DittaCod = 7;
        azienda.DittaRaso = QStringLiteral("Rossi Srl");
        f = new frmGeneraDocTavro;
        f->ImpostaAzienda(azienda);
    }
    void TearDown() override
    {
        // The pointer is null when the window has already deleted itself, and deleting null does
        // nothing.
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

    cAziende azienda;
    // A QPointer becomes null when the window is destroyed, which is how the tests see that
    // closing it really deleted it.
    QPointer<frmGeneraDocTavro> f;
    QString dirDati_;
    int modulo_ = 0;
};

TEST_F(FinestraDocumento, CostruisceSalvaERiprovaIlSalvataggio)
{
    // Returns when the build is over, so the state can be checked on the next lines.
    f->Form_Load();
    EXPECT_EQ(f->windowTitle(), "Generazione documento in corso ...");
    EXPECT_TRUE(f->isModal() || f->windowModality() == Qt::ApplicationModal);
    ASSERT_EQ(f->cmdAnnulla->text(), "Salva") << Log().join("\n").toStdString();
    EXPECT_EQ(Log().last(), " .....Compilazione terminata");
    EXPECT_EQ(f->List1->currentRow(), f->List1->count() - 1);
    EXPECT_EQ(f->ProgressBar->maximum(), 14);
    EXPECT_LE(f->ProgressBar->value(), 14);

    // No file name stands for a cancelled save dialog. The built document is kept and the button
    // still offers to save it.
    dialoghi.RispondiFile(std::nullopt);
    f->cmdAnnulla->click();
    EXPECT_EQ(Log().last(), " Salvataggio annullato");
    EXPECT_EQ(f->ProgressBar->value(), 14);
    ASSERT_EQ(f->cmdAnnulla->text(), "Salva") << "il documento costruito si può ancora salvare";
    EXPECT_EQ(dialoghi.Mostrati().back().nomeFile, "Rischio_Master_00007.docx");
    EXPECT_EQ(dialoghi.Mostrati().back().filtro, "Documento DOCX (*.docx)|*.docx|");

    // The folder "manca" does not exist, so the write fails with ENOENT. The name has no extension
    // and the message shows it with ".docx" added.
    dialoghi.RispondiFile(Percorso("manca/doc"));
    // Answers the message box that reports the failure.
    dialoghi.Rispondi(ui::vbOK);
    f->cmdAnnulla->click();
    EXPECT_EQ(dialoghi.Mostrati().back().tipo, "MsgBox");
    // what happened first, then the system's reason
    EXPECT_EQ(dialoghi.Mostrati().back().testo,
              "Il documento non è stato salvato: sceglierne di nuovo la cartella o il nome.\r\r75 Impossibile "
              "scrivere il file " +
                  Percorso("manca/doc.docx") + " (" + QString::fromLocal8Bit(std::strerror(ENOENT)) + ").");
    // Still "Salva", so the same document can be saved elsewhere without building it again.
    EXPECT_EQ(f->cmdAnnulla->text(), "Salva");

    dialoghi.RispondiFile(Percorso("documento"));
    f->cmdAnnulla->click();
    EXPECT_TRUE(QFile::exists(Percorso("documento.docx")));
    EXPECT_EQ(Log().last(), " Salvataggio effettuato");
    EXPECT_EQ(f->cmdAnnulla->text(), "Chiudi");
    EXPECT_TRUE(f->cmdAnnulla->isEnabled());

    f->cmdAnnulla->click();
    // The window is deleted through a deferred event, which has to be delivered by hand because no
    // event loop is running here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(f);
}

TEST_F(FinestraDocumento, AnnullaConfermatoFermaLaCostruzioneSenzaErrori)
{
    // Form_Load does not return until the build ends, so the click is queued beforehand and lands
    // when the build processes events.
    QTimer::singleShot(0, f, [this] { f->cmdAnnulla->click(); });
    dialoghi.Rispondi(ui::vbYes);
    f->Form_Load();
    ASSERT_EQ(dialoghi.Mostrati().size(), 1u);
    EXPECT_EQ(dialoghi.Mostrati()[0].testo, "Annullare la procedura di generazione documento?");
    // The second button is the default, so pressing Enter by mistake does not cancel the build.
    EXPECT_EQ(dialoghi.Mostrati()[0].flags, ui::vbYesNo | ui::vbInformation | ui::vbDefaultButton2);
    EXPECT_TRUE(Log().contains(" Compilazione annullata dall'utente"));
    EXPECT_FALSE(Log().contains(" .....Compilazione terminata"));
    // The bar is filled after a cancellation too; it is the caption and Costruito that tell the
    // two outcomes apart.
    EXPECT_EQ(f->ProgressBar->value(), f->ProgressBar->maximum());
    EXPECT_EQ(f->cmdAnnulla->text(), "Chiudi");
    EXPECT_FALSE(f->Costruito());
}

TEST_F(FinestraDocumento, ChiusuraDuranteLaCostruzioneChiedeComeAnnulla)
{
    // Closing the window mid-build asks the same question as the button. With "No" the close is
    // refused and the build runs to its end.
    QTimer::singleShot(0, f, [this] { f->close(); });
    dialoghi.Rispondi(ui::vbNo);
    f->Form_Load();
    EXPECT_EQ(dialoghi.Mostrati().at(0).testo, "Annullare la procedura di generazione documento?");
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->cmdAnnulla->text(), "Salva");
}

TEST_F(FinestraDocumento, ModelloMancanteCodice1)
{
    ModuloCorrente = 2; // no document
    dialoghi.Rispondi(ui::vbOK);
    f->Form_Load();
    // One message and no more, even though nothing was built.
    ASSERT_EQ(dialoghi.Mostrati().size(), 1u);
    EXPECT_EQ(dialoghi.Mostrati()[0].testo,
              "Il documento non potrà essere generato, impossibile trovare il modello principale o secondario.");
    EXPECT_EQ(dialoghi.Mostrati()[0].flags, ui::vbOKOnly | ui::vbExclamation);
    EXPECT_EQ(f->cmdAnnulla->text(), "Chiudi");
}

TEST_F(FinestraDocumento, SecondaRichiestaRifiutata)
{
    // The fixture's window already exists, so the request for a second one is refused with a
    // message and the new window is deleted at once, while the first stays open.
    QPointer<QWidget> seconda = new frmGeneraDocTavro;
    dialoghi.Rispondi(ui::vbOK);
    MostraFinestraGenerazione(seconda);
    EXPECT_FALSE(seconda);
    ASSERT_EQ(dialoghi.Mostrati().size(), 1u);
    EXPECT_TRUE(frmGeneraDocTavro::Aperta());
}

// LibreOffice's layout of the contents, the build's last step: the bar shows
// it is busy meanwhile, then full; the log gives its time. A cancellation
// meanwhile stops it like any other step.
TEST_F(FinestraDocumento, ImpaginazioneNelProgressoENelLog)
{
    if (platform::wordproc::ProgrammaImpaginazione().isEmpty())
        GTEST_SKIP() << "LibreOffice non installato";
    const tavro::test::Ambiente impagina("TAVRO_IMPAGINAZIONE", "1");
    for (bool annulla : {false, true}) {
        // The first pass deletes its window at the end, so the second needs a new one for the same
        // company.
        if (!f) {
            f = new frmGeneraDocTavro;
            f->ImpostaAzienda(azienda);
        }
        bool occupata = false;
        QTimer giro;
        giro.setInterval(10);
        // A maximum of 0 is how a Qt progress bar shows it is busy. The timer fires while
        // Form_Load processes events and looks for that state.
        QObject::connect(&giro, &QTimer::timeout, [&] {
            if (occupata || f->ProgressBar->maximum() != 0)
                return;
            // Set before the click, so that a timer tick arriving while the dialog is handled does
            // not click again.
            occupata = true;
            EXPECT_EQ(Log().last(), " Impaginazione del documento con LibreOffice .....");
            if (annulla) {
                dialoghi.Rispondi(ui::vbYes);
                f->cmdAnnulla->click();
            }
        });
        giro.start();
        f->Form_Load();
        giro.stop();
        EXPECT_TRUE(occupata) << annulla;
        // The busy state must be undone on both paths, with the range back to 14 and the bar full.
        EXPECT_EQ(f->ProgressBar->maximum(), 14) << annulla;
        EXPECT_EQ(f->ProgressBar->value(), 14) << annulla;
        if (annulla) {
            EXPECT_EQ(Log().last(), " Compilazione annullata dall'utente");
            EXPECT_EQ(f->cmdAnnulla->text(), "Chiudi");
            EXPECT_FALSE(f->Costruito());
        } else {
            // Guards the index below: the layout line is the last but one, before the line that
            // closes the build.
            ASSERT_GE(Log().size(), 2);
            EXPECT_TRUE(Log()[Log().size() - 2].startsWith(" Numeri di pagina dell'indice da LibreOffice ("))
                << Log().join("\n").toStdString();
            EXPECT_EQ(f->cmdAnnulla->text(), "Salva");
            delete f.data();
        }
    }
}

} // namespace

// The company and stress windows open it by name: the registered window
// builds, stays modal until saved and closed, and the caller then goes on.
TEST_F(FinestraDocumento, ApertaPerNomeCostruisceESalva)
{
    // An open window would make the request by name be refused, so the fixture's own goes first.
    delete f.data();
    companydocs::RegistraFinestre();
    dialoghi.RispondiFile(Percorso("dal_nome.docx"));
    QStringList didascalie;
    QTimer giro;
    giro.setInterval(20);
    // The call below does not return until the window is closed, so a repeating timer plays the
    // user: it finds the visible window and presses its button.
    QObject::connect(&giro, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* d = qobject_cast<frmGeneraDocTavro*>(w);
            if (!d || !d->isVisible() || !d->cmdAnnulla->isEnabled())
                continue;
            const QString testo = d->cmdAnnulla->text();
            // During the build the button cancels, so it is left alone until its caption changes.
            if (testo == "Annulla")
                continue;
            // Recorded before the click, which changes the caption. The expected pair shows
            // exactly one save and one close.
            didascalie << testo;
            EXPECT_TRUE(d->isModal() || d->windowModality() != Qt::NonModal);
            d->cmdAnnulla->click();
        }
    });
    giro.start();
    AzioniAzienda::GeneraDocumento(azienda, QStringLiteral("Gestione azienda"));
    giro.stop();
    // The registry outlives the test, so the entry is taken out again.
    RegistroFinestre::Rimuovi(QStringLiteral("frmGeneraDocTavro"));
    EXPECT_EQ(didascalie, QStringList({"Salva", "Chiudi"}));
    EXPECT_TRUE(QFile::exists(Percorso("dal_nome.docx")));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(frmGeneraDocTavro::Aperta());
}

// The other documents open by name as module 1 does (the stress window's
// button calls the same routine) and save under their proposed names.
TEST_F(FinestraDocumento, ModuliCostruisconoESalvanoDalNome)
{
    delete f.data();
    companydocs::RegistraFinestre();
    // Module and proposed file name; each name ends with the padded company code.
    const std::pair<int, const char*> moduli[] = {
        {3, "Rischio_Chim_00007.docx"},
        {6, "Rischio_MMC_NIOSH_00007.docx"},
        {7, "Rischio_VDT_00007.docx"},
        {8, "Rischio_Inc_00007.docx"},
        {9, "PianoGestEmerg_00007.docx"},
        {19, "Rischio_MMC_SNOOK_00007.docx"},
        {20, "Rischio_MMC_OCRA_00007.docx"},
        {22, "DVR_stress_00007.docx"},
    };
    for (auto [modulo, nome] : moduli) {
        ModuloCorrente = modulo;
        dialoghi.RispondiFile(Percorso(nome));
        // A new timer for each module, stopped before the next pass.
        QTimer giro;
        giro.setInterval(20);
        QObject::connect(&giro, &QTimer::timeout, [&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* d = qobject_cast<frmGeneraDocTavro*>(w);
                // The same click saves first and closes at the next tick, once the caption has
                // become "Chiudi".
                if (d && d->isVisible() && d->cmdAnnulla->isEnabled() && d->cmdAnnulla->text() != "Annulla")
                    d->cmdAnnulla->click();
            }
        });
        giro.start();
        AzioniAzienda::GeneraDocumento(azienda, QStringLiteral("Stress lavoro correlato"));
        giro.stop();
        // Without this the closed window would still exist, and the next module's request would be
        // refused as a second one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The last dialog shown must be the save dialog; a message box after it would fail this
        // check.
        EXPECT_EQ(dialoghi.Mostrati().back().nomeFile, nome) << modulo;
        EXPECT_TRUE(QFile::exists(Percorso(nome))) << modulo;
        EXPECT_FALSE(frmGeneraDocTavro::Aperta()) << modulo;
    }
    RegistroFinestre::Rimuovi(QStringLiteral("frmGeneraDocTavro"));
}

TEST_F(FinestraDocumento, VibrazioniCostruitoESalvato)
{
    ModuloCorrente = 5;
    f->Form_Load();
    ASSERT_EQ(f->cmdAnnulla->text(), "Salva") << Log().join("\n").toStdString();
    // This line comes from the module's own chapter, so it tells that the right document was built
    // and not just any one.
    EXPECT_TRUE(Log().contains(" Compilazione valore accelerazione mano-braccio ....."));
    EXPECT_EQ(f->ProgressBar->maximum(), 14);
    dialoghi.RispondiFile(Percorso("vibrazioni"));
    f->cmdAnnulla->click();
    EXPECT_EQ(dialoghi.Mostrati().back().nomeFile, "Rischio_Vibra_00007.docx");
    EXPECT_TRUE(QFile::exists(Percorso("vibrazioni.docx")));
    EXPECT_EQ(f->cmdAnnulla->text(), "Chiudi");
}

TEST_F(FinestraDocumento, RumoreCostruitoESalvato)
{
    ModuloCorrente = 4;
    f->Form_Load();
    ASSERT_EQ(f->cmdAnnulla->text(), "Salva") << Log().join("\n").toStdString();
    EXPECT_TRUE(Log().contains(" Compilazione sezione Calcolo dei livelli di esposizione ....."));
    // The number of steps depends on the module: 13 here, against 14 for modules 1 and 5.
    EXPECT_EQ(f->ProgressBar->maximum(), 13);
    dialoghi.RispondiFile(Percorso("rumore"));
    f->cmdAnnulla->click();
    EXPECT_EQ(dialoghi.Mostrati().back().nomeFile, "Rischio_Rum_00007.docx");
    EXPECT_TRUE(QFile::exists(Percorso("rumore.docx")));
    EXPECT_EQ(f->cmdAnnulla->text(), "Chiudi");
}
