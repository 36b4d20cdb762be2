/*
 * Lets the user browse, look up and edit the catalogue of vibration-source types, reading it
 * through one SQL query and editing it through one record object. The constructor only builds and
 * wires the controls; Form_Load creates the record, and the grid, lookup, load and store methods
 * all need it. The overrides are hooks for the shared archive base, which moves data between
 * fields and record through them. A lookup puts a key in the hidden key field and then loads that
 * row.
 */
#include "exposure/finestre/frmTipoVibra.h"

#include "core/Immagini.h"
#include "core/ModClassi.h"
#include "core/ModelloRecordset.h"
#include "core/modFunzioni.h"
#include "forms/TestoMessaggio.h"
#include "forms/frmComuni.h"
#include "forms/usrText.h"
#include "platform/ui/dialoghi.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

namespace ui = platform::ui;
using namespace Archivio;

namespace {

constexpr int Larghezza = 520;
constexpr int Altezza = 420;

} // namespace

frmTipoVibra::frmTipoVibra(QWidget* parent) : FinestraArchivio<QWidget>(parent)
{
    setObjectName(QStringLiteral("frmTipoVibra"));
    setWindowTitle(QStringLiteral("Tipologie sorgenti di vibrazione"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Always opened from the main menu; closing leaves the row's lock as it is.
    TipoChiamata = QStringLiteral("M");
    rilasciaAllaChiusura_ = false;

    ModelloRecordset* modello = CreaGriglia();
    Grid->horizontalHeader()->setStretchLastSection(true);
    modello->ImpostaColonne({QStringLiteral("TiviId"), QStringLiteral("TiviDes")},
                            {QStringLiteral("Codice"), QStringLiteral("Descrizione")});

    fraDett = new QFrame(this);
    fraDett->setObjectName(QStringLiteral("fraDett"));
    fraDett->setFrameShape(QFrame::StyledPanel);
    txtTiviId = Campo(fraDett, QStringLiteral("txtTiviId"));
    // The key stays a real field though hidden: the lookup writes the chosen key into it, and
    // txtChiave gives the base class access to it.
    txtTiviId->setVisible(false);
    txtChiave = txtTiviId;
    txtTiviDes = Campo(fraDett, QStringLiteral("txtTiviDes"));
    txtTiviDes->setMinimumWidth(330);
    cmdLook[0] = new PulsanteElenco(fraDett);
    cmdLook[0]->setObjectName(QStringLiteral("cmdLook(0)"));
    cmdLook[0]->setToolTip(QStringLiteral("Mostra elenco"));
    cmdLook[0]->setIcon(Immagini::IconaStandard(this, QStyle::SP_FileDialogDetailedView));
    auto* dett = new QHBoxLayout(fraDett);
    auto* etichetta = new QLabel(QStringLiteral("Descrizione"), fraDett);
    etichetta->setObjectName(QStringLiteral("lblFieldLabel(0)"));
    dett->addWidget(etichetta);
    dett->addWidget(txtTiviDes, 1);
    dett->addWidget(cmdLook[0]);
    dett->addWidget(txtTiviId);

    QHBoxLayout* pulsanti = CreaPulsanti();

    auto* principale = new QVBoxLayout(this);
    principale->addWidget(Grid, 1);
    principale->addWidget(fraDett);
    principale->addLayout(pulsanti);
    setMinimumSize(Larghezza, Altezza);
    resize(Larghezza, Altezza);

    connect(cmdLook[0], &PulsanteElenco::MouseDown, this, [this](Qt::MouseButton) { cmdLook_MouseDown(0); });
}

frmTipoVibra::~frmTipoVibra() = default;

// The record must exist before the window is shown and reset, because the hooks dereference tipo_
// without a check. When IniziaCaricamento refuses, nothing is created or shown.
void frmTipoVibra::Form_Load()
{
    if (!IniziaCaricamento()) return;
    tipo_ = std::make_unique<cTipoSorgVibra>();
    SetCampi();
    MostraNellArea(this);
    Ripristina();
}

void frmTipoVibra::SetCampi() { Imposta(*txtTiviDes, 50, 0); }

void frmTipoVibra::OnOffControlliForm()
{
    // AbilitaPulsanti tells whether the form is idle. Lookup and description are enabled in
    // opposite states, so another row cannot be looked up during an edit.
    const bool inattivo = AbilitaPulsanti();
    cmdLook[0]->setEnabled(inattivo);
    txtTiviDes->LetEnabled(!inattivo);
}

void frmTipoVibra::Aggiorna_Griglia()
{
    const QString sql = QStringLiteral("Select * from ") + tipo_->NomeTabella() + QStringLiteral(" Order by TiviId ");
    ModClassi::CaricaGriglia(Grid, sql, tipo_->TipoOper);
}

void frmTipoVibra::PulisciCampi()
{
    // Fields and record are emptied together, so no old value survives in one of them.
    txtTiviId->LetText(QString());
    txtTiviDes->LetText(QString());
    tipo_->Pulisci();
}

bool frmTipoVibra::ControllaDati()
{
    // Blanks pass: only an empty description is refused.
    if (txtTiviDes->text().isEmpty()) {
        ui::MsgBox(ModSicurCant::TestoMessaggio(100), ui::vbOKOnly | ui::vbInformation, windowTitle());
        PosizionaFocus();
        return false;
    }
    return true;
}

// Just the description is copied; the key on screen is never written back to the record.
void frmTipoVibra::CampiInRecord() { tipo_->TiviDes = txtTiviDes->text(); }

void frmTipoVibra::RecordInCampi()
{
    // With no operation under way the record holds nothing to show, so the fields keep their text.
    if (tipo_->TipoOper == ModClassi::tipoNessuna) return;
    txtTiviId->LetText(QString::number(tipo_->TiviId));
    txtTiviDes->LetText(tipo_->TiviDes);
}

void frmTipoVibra::cmdLook_MouseDown(int)
{
    // A lookup that returns false loads nothing and leaves the current row on screen.
    if (ModClassi::CercaConLookUp(tipo_->NomeTabella(), txtTiviId, QString(), 0, 0, nullptr)) Carica();
}
