/*
 * Edits the texts of one measure box in a modal dialog made of a grid, a detail frame and a lookup
 * button. The base class supplies the new, save, cancel and delete commands and works through the
 * overrides here, which clear, check and copy the fields to and from the record misura_. The
 * current module, AreaMipp and IndiceMipp both filter the grid and are written into each saved
 * record, so the opener has to set area and index before Form_Load.
 */
#include "company/finestre/frmAnagMisurePrevProt.h"

#include "company/dati/cMisurePrevProtGen.h"
#include "core/Globali.h"
#include "core/Immagini.h"
#include "core/ModClassi.h"
#include "core/ModelloRecordset.h"
#include "core/modFunzioni.h"
#include "forms/FinestraComune.h"
#include "forms/TestoMessaggio.h"
#include "forms/frmComuni.h"
#include "forms/usrText.h"
#include "platform/ui/dialoghi.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

namespace ui = platform::ui;

frmAnagMisurePrevProt::frmAnagMisurePrevProt(QWidget* parent) : FinestraArchivio<QDialog>(parent)
{
    setObjectName(QStringLiteral("frmAnagMisurePrevProt"));
    setWindowTitle(QStringLiteral("Gestione tabella Misure di Prevenzione e Protezione"));
    // Qt deletes the dialog once it has closed, so an opener must read nothing from it afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);

    ModelloRecordset* modello = CreaGriglia();
    modello->ImpostaColonne({QStringLiteral("MippId"), QStringLiteral("MippDes")},
                            {QStringLiteral("Codice"), QStringLiteral("Testo")});
    // Column 1, the text, takes the width that the code column leaves.
    Grid->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);

    fraDett = new QFrame(this);
    fraDett->setObjectName(QStringLiteral("fraDett"));
    fraDett->setFrameShape(QFrame::StyledPanel);
    txtMippId = new usrText(fraDett);
    txtMippId->setObjectName(QStringLiteral("txtMippId"));
    txtMippId->setFixedWidth(90);
    txtChiave = txtMippId;
    // Opened from another window; closing leaves the row's lock as it is.
    rilasciaAllaChiusura_ = false;
    riattivaDopoErrore_ = true;
    cmdLook[0] = new PulsanteElenco(this);
    cmdLook[0]->setObjectName(QStringLiteral("cmdLook(0)"));
    cmdLook[0]->setToolTip(QStringLiteral("Mostra elenco"));
    cmdLook[0]->setIcon(Immagini::IconaStandard(this, QStyle::SP_FileDialogDetailedView));
    lblFieldLabel = new QLabel(QStringLiteral("Descrizione"), fraDett);
    lblFieldLabel->setObjectName(QStringLiteral("lblFieldLabel"));
    txtDes = new QPlainTextEdit(fraDett);
    txtDes->setObjectName(QStringLiteral("txtDes"));
    txtDes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* dett = new QVBoxLayout(fraDett);
    auto* riga = new QHBoxLayout;
    riga->addWidget(new QLabel(QStringLiteral("Codice"), fraDett));
    riga->addWidget(txtMippId);
    riga->addStretch();
    dett->addLayout(riga);
    dett->addWidget(lblFieldLabel);
    dett->addWidget(txtDes, 1);

    // The base creates the buttons in this call. It has to come before the alias cmdRegistra and
    // the connections below, which use the pointers it sets.
    QHBoxLayout* pulsanti =
        CreaPulsantiPropri({Archivio::Comando::Nuovo, Archivio::Comando::Registra, Archivio::Comando::Annulla,
                            Archivio::Comando::Elimina});
    cmdRegistra = cmdSalva;
    // The search stands by the grid: it works while no text is in hand, when
    // the detail frame is disabled.
    pulsanti->addWidget(cmdLook[0]);

    auto* principale = new QVBoxLayout(this);
    principale->addWidget(Grid, 1);
    principale->addWidget(fraDett);
    principale->addLayout(pulsanti);
    resize(640, 460);

    connect(cmdNuovo, &QPushButton::clicked, this, [this] { cmdNuovo_Click(); });
    connect(cmdRegistra, &QPushButton::clicked, this, &frmAnagMisurePrevProt::cmdRegistra_Click);
    connect(cmdAnnulla, &QPushButton::clicked, this, [this] { cmdAnnulla_Click(); });
    connect(cmdElimina, &QPushButton::clicked, this, [this] { cmdElimina_Click(); });
    // The lookup answers to the press of the mouse, not to a completed click.
    connect(cmdLook[0], &PulsanteElenco::MouseDown, this, [this](Qt::MouseButton) { cmdLook_MouseDown(); });
}

frmAnagMisurePrevProt::~frmAnagMisurePrevProt() = default;

void frmAnagMisurePrevProt::Form_Load()
{
    // When the base refuses the load, the present record stays: replacing it would destroy the
    // object that Record() hands out.
    if (!IniziaCaricamento()) return;
    // The record comes before Ripristina, because loading the grid and clearing the fields both
    // dereference misura_.
    misura_ = std::make_unique<cMisurePrevProtGen>();
    Ripristina();
}

cRecord* frmAnagMisurePrevProt::Record() { return misura_.get(); }

void frmAnagMisurePrevProt::OnOffControlliForm()
{
    // Browsing and editing exclude each other: while browsing, the search is on and the detail
    // frame off; with a text in hand it is the reverse.
    const bool sfoglia = AbilitaPulsanti();
    cmdLook[0]->setEnabled(sfoglia);
    fraDett->setEnabled(!sfoglia);
}

void frmAnagMisurePrevProt::Aggiorna_Griglia()
{
    // The three filter values are numbers, so they need no quotes: module 8, area 2 and box 3 give
    // "Where MippModulo = 8 And MippArea = 2 And MippInd = 3".
    const QString sql = QStringLiteral("Select * from ") + misura_->NomeTabella() + QStringLiteral(" Where MippModulo = ") +
                        QString::number(ModuloCorrente) + QStringLiteral(" And MippArea = ") + QString::number(AreaMipp) +
                        QStringLiteral(" And MippInd = ") + QString::number(IndiceMipp);
    ModClassi::CaricaGriglia(Grid, sql, misura_->TipoOper);
}

void frmAnagMisurePrevProt::PulisciCampi()
{
    txtDes->clear();
    misura_->Pulisci();
}

void frmAnagMisurePrevProt::MettiFuoco() { txtDes->setFocus(); }

void frmAnagMisurePrevProt::RecordInCampi()
{
    // With no row read the record holds nothing to show, and the fields stay as they are.
    if (misura_->TipoOper == ModClassi::tipoNessuna) return;
    txtMippId->LetText(QString::number(misura_->MippId));
    txtDes->setPlainText(misura_->MippDes);
}

bool frmAnagMisurePrevProt::ControllaDati()
{
    if (txtDes->toPlainText().isEmpty()) {
        ui::MsgBox(ModSicurCant::TestoMessaggio(100), ui::vbOKOnly | ui::vbInformation, windowTitle());
        txtDes->setFocus();
        return false;
    }
    return true;
}

void frmAnagMisurePrevProt::CampiInRecord()
{
    // The three box values are set again at each save, so the row is found by the same filter that
    // Aggiorna_Griglia uses. The code MippId is not touched here.
    misura_->MippModulo = ModuloCorrente;
    misura_->MippArea = AreaMipp;
    misura_->MippInd = IndiceMipp;
    misura_->MippDes = txtDes->toPlainText();
}

void frmAnagMisurePrevProt::cmdLook_MouseDown()
{
    // The slot is public and can be called without the button, so the enabled state is tested here
    // too.
    if (!cmdLook[0]->isEnabled()) return;
    // The lookup is limited to the same module, area and box as the grid. The chosen code goes
    // through txtMippId, and Carica runs only when the lookup reports a choice.
    const QString chiavi = cMisurePrevProtGen::ChiaveLibreria(ModuloCorrente, AreaMipp, IndiceMipp);
    if (ModClassi::CercaConLookUp(misura_->NomeTabella(), txtMippId, chiavi, 0, 0, nullptr)) Carica();
}

void frmAnagMisurePrevProt::Grid_DblClick()
{
    if (Grid->isEnabled()) SelezionaRiga();
}

void frmAnagMisurePrevProt::done(int r)
{
    // The base's unloading runs while the window still stands; QDialog::done then hides it and
    // lets Qt schedule its deletion.
    Form_Unload();
    QDialog::done(r);
}
