/*
 * Runs a document build inside a modal window and then lets the user save the result.
 * MostraFinestraGenerazione admits one window at a time through the pointer aperta and calls
 * Form_Load, which runs Prepara and then Genera. The build reports back through the Rapporto
 * methods, and because Annullato processes pending events, clicks and close requests are handled
 * in the middle of it. While inCostruzione_ is set, closing means asking to cancel; afterwards it
 * ends the window. documento_ owns the result from the end of Genera until the window closes.
 */
#include "documents/finestre/FinestraGenerazione.h"

#include "core/Globali.h"
#include "forms/FinestraComune.h"
#include "platform/errore.h"
#include "platform/ui/dialoghi.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

namespace ui = platform::ui;

namespace {

FinestraGenerazione* aperta = nullptr;

// cmdAnnulla_Click compares the button's text with these constants to choose its action, so the
// caption must be set from them.
const QString Annulla = QStringLiteral("Annulla");
const QString Salva = QStringLiteral("Salva");
const QString ChiudiTesto = QStringLiteral("Chiudi");

} // namespace

FinestraGenerazione::FinestraGenerazione(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Generazione documento in corso ..."));
    // Closing deletes the window, and its destructor frees aperta for the next one.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(520, 360);
    auto* l = new QVBoxLayout(this);
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    ProgressBar = new QProgressBar(this);
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    ProgressBar->setMinimum(0);
    ProgressBar->setValue(0);
    cmdAnnulla = new QPushButton(Annulla, this);
    cmdAnnulla->setObjectName(QStringLiteral("cmdAnnulla"));
    // As the dialog's only push button it would otherwise act as the default one and be pressed by
    // Enter.
    cmdAnnulla->setAutoDefault(false);
    l->addWidget(List1);
    l->addWidget(ProgressBar);
    l->addWidget(cmdAnnulla, 0, Qt::AlignRight);
    connect(cmdAnnulla, &QPushButton::clicked, this, &FinestraGenerazione::cmdAnnulla_Click);
    if (!aperta)
        aperta = this;
}

FinestraGenerazione::~FinestraGenerazione()
{
    if (aperta == this)
        aperta = nullptr;
}

bool FinestraGenerazione::Aperta() { return aperta != nullptr; }

void FinestraGenerazione::Form_Load()
{
    // Comes before the window is shown and events are processed, while the caller's state is still
    // as it was.
    Prepara();
    annullato_ = false;
    List1->clear();
    avanzamento_ = 0;
    ProgressBar->setValue(0);
    inCostruzione_ = true;
    setWindowModality(Qt::ApplicationModal);
    show();
    // Lets the window paint before Genera occupies the thread.
    QCoreApplication::processEvents();
    documento_ = Genera();
    inCostruzione_ = false;
    // Undoes the disabling done by ChiediAnnullamento; a null result leaves nothing to save, so
    // the button then only closes.
    cmdAnnulla->setEnabled(true);
    cmdAnnulla->setText(documento_ ? Salva : ChiudiTesto);
    cmdAnnulla->setFocus();
}

void FinestraGenerazione::ScriviLog(const QString& riga, bool avanza)
{
    List1->addItem(riga);
    List1->setCurrentRow(List1->count() - 1);
    if (avanza) {
        // QProgressBar ignores values beyond its range, so the counter is held at the maximum:
        // with a maximum of 10, an eleventh advancing line leaves it at 10.
        avanzamento_ = std::min(avanzamento_ + 1, ProgressBar->maximum());
        ProgressBar->setValue(avanzamento_);
    }
}

void FinestraGenerazione::ImpostaMassimo(int massimo)
{
    ProgressBar->setMaximum(massimo);
    if (annullato_)
        ProgressBar->setValue(massimo); // the bar stays full
}

void FinestraGenerazione::ImpostaAvanzamento(int valore)
{
    if (annullato_)
        return; // the bar stays full
    avanzamento_ = std::min(valore, ProgressBar->maximum());
    ProgressBar->setValue(avanzamento_);
}

void FinestraGenerazione::MostraErrore(int, const QString& messaggio)
{
    ui::MsgBox(messaggio, ui::vbOKOnly | ui::vbExclamation, ui::TitoloApplicazione);
}

bool FinestraGenerazione::Annullato()
{
    // A click waiting in the queue is handled here, before the flag is read; the build notices a
    // cancellation by calling this method.
    QCoreApplication::processEvents();
    return annullato_;
}

void FinestraGenerazione::cmdAnnulla_Click()
{
    const QString stato = cmdAnnulla->text();
    if (stato == Annulla)
        ChiediAnnullamento();
    else if (stato == Salva)
        ChiudiDocumento();
    else
        Chiudi();
}

void FinestraGenerazione::ChiediAnnullamento()
{
    if (!inCostruzione_ || annullato_)
        return;
    if (ui::MsgBox(QStringLiteral("Annullare la procedura di generazione documento?"),
                   ui::vbYesNo | ui::vbInformation | ui::vbDefaultButton2, ui::TitoloApplicazione) != ui::vbYes)
        return;
    // The build is suspended further down the stack while the question is open, and learns the
    // answer at its next call of Annullato.
    annullato_ = true;
    ScriviLog(QStringLiteral(" Compilazione annullata dall'utente"), true);
    // The counter moves too, so later advancing log lines stay at the full bar.
    avanzamento_ = ProgressBar->maximum();
    ProgressBar->setValue(avanzamento_);
    cmdAnnulla->setEnabled(false); // until the build has stopped
}

std::optional<QString> FinestraGenerazione::ScegliFileDocumento()
{
    ui::RichiestaFile r;
    r.titolo = QStringLiteral("Salva documento");
    r.filtro = QStringLiteral("Documento DOCX (*.docx)|*.docx|");
    r.nomeFile = NomeProposto();
    r.cartella = CartellaIniziale();
    r.flags = 2050; // overwrite prompt, path must exist
    return ui::Dialoghi().SalvaFile(r);
}

void FinestraGenerazione::SalvaDocumento()
{
    if (!documento_)
        return;
    cmdAnnulla->setEnabled(false);
    const std::optional<QString> scelto = ScegliFileDocumento();
    // documento_ and the caption "Salva" are left as they are, so the button can try again.
    if (!scelto) {
        ScriviLog(QStringLiteral(" Salvataggio annullato"), true);
        ProgressBar->setValue(ProgressBar->maximum());
    } else {
        QString file = *scelto;
        if (QFileInfo(file).suffix().isEmpty())
            file += QStringLiteral(".docx");
        try {
            // The order matters: a failed save throws before FileScelto and the caption change, so
            // the folder is not reported and the button still saves.
            documento_->SalvaCome(file);
            FileScelto(file);
            ScriviLog(QStringLiteral(" Salvataggio effettuato"), true);
            ProgressBar->setValue(ProgressBar->maximum());
            cmdAnnulla->setText(ChiudiTesto);
        } catch (const platform::Errore& e) {
            ui::MsgBox(QStringLiteral("Il documento non è stato salvato: sceglierne di nuovo la cartella o il nome.\r\r") +
                           QString::number(e.Number()) + u' ' + e.Description(),
                       ui::vbOKOnly | ui::vbExclamation, ui::TitoloApplicazione);
        }
    }
    cmdAnnulla->setEnabled(true);
    cmdAnnulla->setFocus();
}

void FinestraGenerazione::Chiudi()
{
    FinestraComune::SalvaPosizione(this);
    documento_.reset(); // the temporary copy goes with it
    // The qualified call is needed: this class's own reject() calls Chiudi and would recurse.
    QDialog::reject();
}

void FinestraGenerazione::closeEvent(QCloseEvent* e)
{
    if (inCostruzione_) {
        // Genera is still running on this object, so the window must survive until it returns.
        e->ignore();
        ChiediAnnullamento();
        return;
    }
    FinestraComune::SalvaPosizione(this);
    documento_.reset();
    QDialog::closeEvent(e);
}

void FinestraGenerazione::reject()
{
    if (inCostruzione_) {
        ChiediAnnullamento();
        return;
    }
    Chiudi();
}

void MostraFinestraGenerazione(QWidget* w)
{
    auto* f = qobject_cast<FinestraGenerazione*>(w);
    if (!f)
        return;
    // A different pointer means another window already existed when this one was constructed. This
    // one was never shown, so closing cannot delete it and it is deleted directly.
    if (aperta != f) {
        ui::MsgBox(QStringLiteral("È già aperta la finestra di generazione di un documento: chiuderla prima di "
                                  "generarne un altro."),
                   ui::vbOKOnly | ui::vbInformation, ui::TitoloApplicazione);
        delete f;
        return;
    }
    f->Form_Load();
    if (f->isVisible())
        f->exec();
}
