/*
 * Maintains the library of hearing protectors, as a list above a panel with the description and
 * the H, M, L and SNR values. The FinestraArchivio base provides the grid and the buttons, and the
 * methods here add what is particular to this table. Data passes through the record dpi_:
 * RecordInCampi shows it in the fields and CampiInRecord takes the fields back. Form_Load creates
 * that record, so it has to run before the other steps. The window opens either modally over its
 * parent or as a window of its own.
 */
#include "exposure/finestre/frmGestDpi.h"

#include "core/ModClassi.h"
#include "core/ModelloRecordset.h"
#include "core/modFunzioni.h"
#include "forms/TestoMessaggio.h"
#include "forms/frmSceltaGriglia.h"
#include "forms/usrText.h"
#include "platform/regional/regional.h"
#include "platform/ui/dialoghi.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace ui = platform::ui;
using namespace Archivio;

namespace {

constexpr int Larghezza = 640;
constexpr int Altezza = 460;
// Workers named in the refusal of a delete; the rest are counted.
constexpr int LavoratoriElencati = 15;

} // namespace

frmGestDpi::frmGestDpi(QWidget* parent) : FinestraArchivio<QWidget>(parent)
{
    setObjectName(QStringLiteral("frmGestDpi"));
    setWindowTitle(QStringLiteral("Dispositivi di protezione per l'udito"));
    // The window deletes itself when closed, so a pointer to it must not be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    riattivaDopoErrore_ = true;

    ModelloRecordset* modello = CreaGriglia();
    modello->ImpostaColonne({QStringLiteral("DpiId"), QStringLiteral("DpiDes"), QStringLiteral("DpiH"),
                             QStringLiteral("DpiM"), QStringLiteral("DpiL"), QStringLiteral("DpiSNR")},
                            {QStringLiteral("Codice"), QStringLiteral("Descrizione"), QStringLiteral("      H"),
                             QStringLiteral("      M"), QStringLiteral("      L"), QStringLiteral("    SNR")});
    QVector<FormatoColonna> formati(6);
    // Columns 2 to 5 are the four attenuation values and share one format. Code and description
    // keep the default one.
    for (int i = 2; i <= 5; ++i) formati[i] = FormatoColonna{1, QStringLiteral("0.0"), 1};
    Formati(Grid)->ImpostaFormati(formati);
    Grid->setColumnHidden(0, true);
    Grid->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);

    fraDett = new QFrame(this);
    fraDett->setObjectName(QStringLiteral("fraDett"));
    fraDett->setFrameShape(QFrame::StyledPanel);
    // Hidden from the user, but it carries the key of the protector on show, and CampiInRecord
    // reads DpiId back from it.
    txtDpiId = Campo(fraDett, QStringLiteral("txtDpiId"));
    txtDpiId->setVisible(false);
    txtChiave = txtDpiId;
    txtDes = Campo(fraDett, QStringLiteral("txtDes"));
    txtDpiH = Campo(fraDett, QStringLiteral("txtDpiH"));
    txtDpiM = Campo(fraDett, QStringLiteral("txtDpiM"));
    txtDpiL = Campo(fraDett, QStringLiteral("txtDpiL"));
    txtDpiSNR = Campo(fraDett, QStringLiteral("txtDpiSNR"));
    auto* dett = new QGridLayout(fraDett);
    dett->addWidget(new QLabel(QStringLiteral("Descrizione"), fraDett), 0, 0);
    dett->addWidget(txtDes, 0, 1, 1, 8);
    // Each pair takes two columns of row 1: H uses 0 and 1, M 2 and 3, L 4 and 5, SNR 6 and 7. The
    // loop ends with colonna at 8, where the hidden key goes. The description's span of 8 from
    // column 1 and the stretch on column 8 rest on this count, so a fifth value would change both.
    const std::pair<const char*, usrText*> valori[] = {{"H", txtDpiH}, {"M", txtDpiM}, {"L", txtDpiL}, {"SNR", txtDpiSNR}};
    int colonna = 0;
    for (const auto& [etichetta, c] : valori) {
        dett->addWidget(new QLabel(QString::fromLatin1(etichetta), fraDett), 1, colonna++, Qt::AlignRight);
        c->setFixedWidth(80);
        dett->addWidget(c, 1, colonna++);
    }
    dett->addWidget(txtDpiId, 1, colonna);
    dett->setColumnStretch(8, 1);

    QHBoxLayout* pulsanti = CreaPulsanti();

    auto* principale = new QVBoxLayout(this);
    principale->addWidget(Grid, 1);
    principale->addWidget(fraDett);
    principale->addLayout(pulsanti);
    setMinimumSize(Larghezza, Altezza);
    resize(Larghezza, Altezza);
}

frmGestDpi::~frmGestDpi() = default;

void frmGestDpi::Form_Load()
{
    if (!IniziaCaricamento()) return;
    // The record has to exist before Ripristina, since steps such as Aggiorna_Griglia and
    // PulisciCampi use dpi_ without testing it.
    dpi_ = std::make_unique<cDispositiviAttRumore>();
    SetCampi();
    Ripristina();
}

void frmGestDpi::SetCampi()
{
    Imposta(*txtDes, 80, 0);
    for (usrText* c : {txtDpiH, txtDpiM, txtDpiL, txtDpiSNR}) Imposta(*c, 5, 19);
}

void frmGestDpi::OnOffControlliForm()
{
    // AbilitaPulsanti is called for its effect on the buttons as well as for its answer, which is
    // true when the details must not be edited.
    const bool inattivo = AbilitaPulsanti();
    fraDett->setEnabled(!inattivo);
    txtDes->LetEnabled(!inattivo);
}

void frmGestDpi::Aggiorna_Griglia()
{
    const QString sql = QStringLiteral("Select * from ") + dpi_->NomeTabella() + QStringLiteral(" Order by DpiId ");
    ModClassi::CaricaGriglia(Grid, sql, dpi_->TipoOper);
}

// Clears the hidden key along with the visible fields. If it stayed, CampiInRecord would put the
// previous protector's key into the emptied record.
void frmGestDpi::PulisciCampi()
{
    for (usrText* c : {txtDpiId, txtDes, txtDpiH, txtDpiM, txtDpiL, txtDpiSNR}) c->LetText(QString());
    dpi_->Pulisci();
}

bool frmGestDpi::ControllaDati()
{
    // Only the description is required; the values count 0 when empty.
    if (txtDes->text().isEmpty()) {
        ui::MsgBox(ModSicurCant::TestoMessaggio(100), ui::vbOKOnly | ui::vbInformation, windowTitle());
        txtDes->SetFocus();
        return false;
    }
    return true;
}

// The counterpart of RecordInCampi: ValoreDouble has to understand the decimal notation that
// NumeroATesto writes there, or a value would change by being shown and saved. A new field has to
// be added to both methods and to PulisciCampi.
void frmGestDpi::CampiInRecord()
{
    dpi_->DpiId = modFunzioni::Intero<qint32>(modFunzioni::ValoreDouble(txtDpiId->text()));
    dpi_->DpiDes = txtDes->text();
    dpi_->DpiH = modFunzioni::ValoreDouble(txtDpiH->text());
    dpi_->DpiM = modFunzioni::ValoreDouble(txtDpiM->text());
    dpi_->DpiL = modFunzioni::ValoreDouble(txtDpiL->text());
    dpi_->DpiSNR = modFunzioni::ValoreDouble(txtDpiSNR->text());
}

void frmGestDpi::RecordInCampi()
{
    // With no operation in progress on the record, the fields are left as they are.
    if (dpi_->TipoOper == ModClassi::tipoNessuna) return;
    txtDpiId->LetText(QString::number(dpi_->DpiId));
    txtDes->LetText(dpi_->DpiDes);
    txtDpiH->LetText(platform::regional::NumeroATesto(dpi_->DpiH));
    txtDpiM->LetText(platform::regional::NumeroATesto(dpi_->DpiM));
    txtDpiL->LetText(platform::regional::NumeroATesto(dpi_->DpiL));
    txtDpiSNR->LetText(platform::regional::NumeroATesto(dpi_->DpiSNR));
}

bool frmGestDpi::PuoEliminare()
{
    // A protector still assigned stays: the workers' levels under it would
    // otherwise be computed as if it attenuated nothing.
    QStringList lavoratori;
    // When the assignments can't be read the answer is false, since it is then unknown whether a
    // worker still uses the protector.
    try {
        lavoratori = dpi_->LavoratoriAssegnati(dpi_->DpiId);
    } catch (const platform::Errore& e) {
        ModClassi::AvvisoErrore(e);
        return false;
    }
    if (!lavoratori.isEmpty()) {
        // With 18 workers the message lists 15 names and then "... e altri 3". With 15 or fewer it
        // lists them all, without the last line.
        QStringList elenco = lavoratori.mid(0, LavoratoriElencati);
        if (lavoratori.size() > LavoratoriElencati)
            elenco << QStringLiteral("... e altri %1").arg(lavoratori.size() - LavoratoriElencati);
        ui::MsgBox(QStringLiteral("Il dispositivo è assegnato ai lavoratori seguenti e non può essere eliminato:\n") +
                       elenco.join(u'\n'),
                   ui::vbOKOnly | ui::vbExclamation, windowTitle());
        PosizionaFocus();
        return false;
    }
    return true;
}

void MostraFrmGestDpi(QWidget* w)
{
    auto* f = qobject_cast<frmGestDpi*>(w);
    if (!f) return;
    if (f->TipoChiamata == QLatin1String("G")) {
        f->Form_Load();
        // f may already be deleted when this returns, so the function leaves without touching it
        // again.
        MostraModale(f, f->parentWidget());
        return;
    }
    // From the main menu: a window of its own, as the other libraries that
    // windows also open as pickers.
    f->Form_Load();
    Archivio::MostraPropria(f);
}

// A null widget is ignored. The new parent is set together with Qt::Window, as without that flag
// the widget would be embedded in sopra instead of staying a window. It happens before showing
// because setParent hides the widget. The widget is deleted on closing, so the caller must not use
// w afterwards.
void MostraModale(QWidget* w, QWidget* sopra)
{
    if (!w) return;
    if (sopra && w->parentWidget() != sopra) w->setParent(sopra, w->windowFlags() | Qt::Window);
    w->setAttribute(Qt::WA_DeleteOnClose);
    FinestraComune::MostraEAttendi(w);
}
