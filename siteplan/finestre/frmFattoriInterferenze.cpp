/*
 * Edits the risk factors of interferences, either as a general catalogue or for one interference
 * of a site. ModoCatalogo splits the two: the catalogue works on site 0 with the grid in view, the
 * other mode shows just the detail for the site, principal and interference it was given. One
 * cFattoriInterferenze object, fattore_, carries the record between database and fields:
 * MostraFattore copies it to the screen and ScriviFattore copies it back. After a save or a
 * deletion AggiornaValutazione has an open evaluation window reload its factors.
 */
#include "siteplan/finestre/frmFattoriInterferenze.h"

#include "core/Immagini.h"
#include "core/ModClassi.h"
#include "core/ModelloRecordset.h"
#include "core/modFunzioni.h"
#include "forms/ControlliScheda.h"
#include "forms/FinestraComune.h"
#include "forms/ModSicurCant.h"
#include "forms/TestoMessaggio.h"
#include "forms/frmComuni.h"
#include "forms/frmSceltaGriglia.h"
#include "forms/modTextEditBox.h"
#include "forms/modTextEditBox_Formati.h"
#include "forms/usrText.h"
#include "platform/errore.h"
#include "platform/ui/dialoghi.h"
#include "siteplan/dati/cFattoriInterferenze.h"
#include "core/RegistroFinestre.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

namespace ui = platform::ui;

namespace {

// MostraFattore keeps this text and ScriviFattore compares the field with it, so the format
// decides what counts as an unchanged cost.
QString TestoCosto(double costo) { return modTextEditBox::FormattaNumero(costo, QStringLiteral("0.00")); }

} // namespace

frmFattoriInterferenze::frmFattoriInterferenze(QWidget* parent) : FinestraArchivio<QDialog>(parent)
{
    setObjectName(QStringLiteral("frmFattoriInterferenze"));
    setWindowTitle(QStringLiteral("Fattori di rischio da interferenze"));
    setAttribute(Qt::WA_DeleteOnClose);

    CreaGriglia();
    ControlliScheda::ImpostaColonne(Grid, {{"FainId", "Codice", 750},
                                           {"FainFattore", "Fattore di rischio", 3400},
                                           {"FainMisure", "Misure per eliminare / ridurre rischio", 3850},
                                           {"FainCosto", "Costi", 1200}});
    // Formats go by column position: the first three entries are empty, and the fourth applies to
    // the cost.
    Formati(Grid)->ImpostaFormati({{}, {}, {}, {1, QStringLiteral("#,##0.00;0.00;0.00"), 1}});
    Grid->horizontalHeader()->setStretchLastSection(true);

    fraDett = new QGroupBox(this);
    fraDett->setObjectName(QStringLiteral("fraDett"));
    txtFainId = FinestraComune::Campo(fraDett, QStringLiteral("txtFainId"));
    txtFainId->setFixedWidth(90);
    // The code is shown but cannot be typed; it is filled from the record or from the list.
    txtFainId->setEnabled(false);
    txtChiave = txtFainId;
    riattivaDopoErrore_ = true;
    cmdLook[0] = new PulsanteElenco(this);
    cmdLook[0]->setObjectName(QStringLiteral("cmdLook(0)"));
    cmdLook[0]->setToolTip(QStringLiteral("Mostra elenco"));
    cmdLook[0]->setIcon(Immagini::IconaStandard(this, QStyle::SP_FileDialogDetailedView));
    const char* const etichette[] = {"Fattore di rischio", "Misure per eliminare / ridurre rischio"};
    auto* dett = new QGridLayout(fraDett);
    dett->addWidget(new QLabel(QStringLiteral("Codice"), fraDett), 0, 0);
    auto* riga = new QHBoxLayout;
    riga->addWidget(txtFainId);
    riga->addStretch();
    dett->addLayout(riga, 0, 1);
    for (int i = 0; i < 2; ++i) {
        auto* l = new QLabel(QString::fromUtf8(etichette[i]), fraDett);
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // Index 0 is the factor and index 1 the measures, in the order of the labels above. The
        // reading, writing and checking methods depend on it.
        rtbDes[size_t(i)] = new QPlainTextEdit(fraDett);
        rtbDes[size_t(i)]->setObjectName(ControlliScheda::Indice("rtbDes", i));
        dett->addWidget(l, i + 1, 0);
        dett->addWidget(rtbDes[size_t(i)], i + 1, 1);
    }
    dett->addWidget(new QLabel(QStringLiteral("Costi per la sicurezza"), fraDett), 3, 0);
    txtCosto = FinestraComune::Campo(fraDett, QStringLiteral("txtCosto"));
    txtCosto->setFixedWidth(120);
    auto* rigaCosto = new QHBoxLayout;
    rigaCosto->addWidget(txtCosto);
    rigaCosto->addStretch();
    dett->addLayout(rigaCosto, 3, 1);
    dett->setColumnStretch(1, 1);

    QHBoxLayout* pulsanti = CreaPulsantiPropri({Archivio::Comando::Nuovo, Archivio::Comando::Registra,
                                                Archivio::Comando::Elimina, Archivio::Comando::Annulla},
                                               true);
    // Two names for one button: the base class creates it as cmdSalva, this class uses
    // cmdRegistra.
    cmdRegistra = cmdSalva;
    pulsanti->addWidget(cmdLook[0]);

    auto* principale = new QVBoxLayout(this);
    principale->addWidget(Grid, 1);
    principale->addWidget(fraDett);
    principale->addLayout(pulsanti);
    resize(860, 600);

    connect(cmdNuovo, &QPushButton::clicked, this, [this] { cmdNuovo_Click(); });
    connect(cmdRegistra, &QPushButton::clicked, this, &frmFattoriInterferenze::cmdRegistra_Click);
    connect(cmdElimina, &QPushButton::clicked, this, &frmFattoriInterferenze::cmdElimina_Click);
    connect(cmdAnnulla, &QPushButton::clicked, this, [this] { cmdAnnulla_Click(); });
    connect(cmdLook[0], &PulsanteElenco::MouseDown, this, [this](Qt::MouseButton) { cmdLook_MouseDown(); });
}

frmFattoriInterferenze::~frmFattoriInterferenze() = default;

bool frmFattoriInterferenze::ModoCatalogo() const
{
    // Both "M" and "I" work on the catalogue. They part in AggiornaValutazione, where "M" alone
    // skips the refresh.
    return TipoChiamata == QLatin1String("M") || TipoChiamata == QLatin1String("I");
}

void frmFattoriInterferenze::Form_Load()
{
    if (!IniziaCaricamento()) return;
    fattore_ = std::make_unique<cFattoriInterferenze>();
    // Two decimals, as the costs are shown everywhere else.
    FinestraComune::ImpostaImporto(*txtCosto, modTextEditBox::FormatoDueDecimaliZero);
    if (!ModoCatalogo()) {
        // Only the detail is in view.
        Grid->hide();
        resize(width(), modFunzioni::Px(4125));
        // A code handed in opens that factor for editing; 0 means none was chosen, so the fields
        // are emptied and a new one is started.
        if (FainId != 0) {
            txtFainId->LetText(QString::number(FainId));
            LeggiFattore();
        } else {
            PulisciCampi();
            cmdNuovo_Click();
        }
        return;
    }
    // Aggiorna_Griglia selects by CantCod and ScriviFattore writes all three into the record, so
    // values left by a caller would take the catalogue to the wrong rows.
    CantCod = 0;
    PrincCod = 0;
    InteId = 0;
    Ripristina();
}

cRecord* frmFattoriInterferenze::Record() { return fattore_.get(); }

void frmFattoriInterferenze::OnOffControlliForm()
{
    // List and detail are enabled in turn: while a record is being edited another cannot be looked
    // up, and without one the fields are closed.
    const bool vuoto = AbilitaPulsanti();
    cmdLook[0]->setEnabled(vuoto);
    fraDett->setEnabled(!vuoto);
}

void frmFattoriInterferenze::Aggiorna_Griglia()
{
    // The catalogue is every row of site 0; an interference's factors are
    // those of its site, principal and number.
    QString sql = QStringLiteral("Select * from ") + fattore_->NomeTabella() + QStringLiteral(" Where FainCantCod = ") +
                  QString::number(CantCod);
    // For site 5, principal 2 and interference 3 the condition becomes FainCantCod = 5 And
    // FainImprPrinc = 2 And FainInteId = 3. The catalogue stops at FainCantCod = 0.
    if (!ModoCatalogo())
        sql += QStringLiteral(" And FainImprPrinc = ") + QString::number(PrincCod) +
               QStringLiteral(" And FainInteId = ") + QString::number(InteId);
    sql += QStringLiteral(" Order by FainId ");
    ModClassi::CaricaGriglia(Grid, sql, fattore_->TipoOper);
}

void frmFattoriInterferenze::PulisciCampi()
{
    txtCosto->LetText(QString());
    for (QPlainTextEdit* t : rtbDes) t->clear();
    // The remembered cost goes together with the fields, otherwise the next record could be saved
    // with the cost of the one before.
    costoLetto_ = 0;
    costoMostrato_.clear();
    fattore_->Pulisci();
}

void frmFattoriInterferenze::MettiFuoco()
{
    if (rtbDes[0]->isEnabled() && rtbDes[0]->isVisible()) rtbDes[0]->setFocus();
}

void frmFattoriInterferenze::MostraFattore()
{
    // With no record in hand the fields stay as they are.
    if (fattore_->TipoOper == ModClassi::tipoNessuna) return;
    txtFainId->LetText(QString::number(fattore_->FainId));
    rtbDes[0]->setPlainText(fattore_->FainFattore);
    rtbDes[1]->setPlainText(fattore_->FainMisure);
    // The exact value is kept beside its two-decimal text, for ScriviFattore to return if the user
    // leaves the text alone.
    costoLetto_ = fattore_->FainCosto;
    costoMostrato_ = TestoCosto(costoLetto_);
    txtCosto->LetText(costoMostrato_);
}

bool frmFattoriInterferenze::ControllaDati()
{
    // Factor and measures are both required; the cost may stay empty.
    if (rtbDes[1]->toPlainText().isEmpty() || rtbDes[0]->toPlainText().isEmpty()) {
        ui::MsgBox(ModSicurCant::TestoMessaggio(100), ui::vbOKOnly | ui::vbInformation, windowTitle());
        PosizionaFocus();
        return false;
    }
    return true;
}

void frmFattoriInterferenze::ScriviFattore()
{
    // A row of another scope (a catalogue factor chosen from the list while
    // editing an interference's factors) is taken as a new factor here: the
    // row itself stays where it is.
    if (fattore_->TipoOper == ModClassi::tipoTrovato &&
        (fattore_->FainCantCod != CantCod || (!ModoCatalogo() && (fattore_->FainImprPrinc != PrincCod ||
                                                                  fattore_->FainInteId != InteId))))
        fattore_->TipoOper = ModClassi::tipoNuovo;
    // These must follow the comparison above, which needs the scope the row was read with.
    // Example: a catalogue factor with site 0, chosen while working on site 5, differs and becomes
    // a new row; only then does it take site 5.
    fattore_->FainCantCod = CantCod;
    fattore_->FainImprPrinc = PrincCod;
    fattore_->FainInteId = InteId;
    fattore_->FainFattore = rtbDes[0]->toPlainText();
    fattore_->FainMisure = rtbDes[1]->toPlainText();
    QString testo = txtCosto->text();
    // A cost read as 12.3456 is shown with two decimals; if the text is untouched, 12.3456 is
    // stored again and not its rounded form. The test for an empty text stops a blank field from
    // matching a blank memory after PulisciCampi.
    if (!costoMostrato_.isEmpty() && testo == costoMostrato_) {
        fattore_->FainCosto = costoLetto_;
    } else {
        try {
            // Stored as shown: two decimals, halves away from zero.
            fattore_->FainCosto =
                modFunzioni::Arrotonda(ModSicurCant::ValoreNumerico(testo), 2, modFunzioni::Meta::LontanoDaZero);
        } catch (const platform::Errore&) {
            // Text that cannot be turned into a number does not stop the save; the cost becomes 0.
            // Where it can, 0.125 is stored as 0.13 and -0.125 as -0.13.
            fattore_->FainCosto = 0;
        }
    }
}

void frmFattoriInterferenze::cmdRegistra_Click()
{
    // A save that does not go through ends here, leaving the entry open and the evaluation window
    // as it was.
    if (!Registra()) return;
    DopoOperazione();
    AggiornaValutazione();
}

void frmFattoriInterferenze::cmdElimina_Click()
{
    FinestraArchivio::cmdElimina_Click();
    // Called whatever the outcome of the deletion, since the base method's result is not looked
    // at; at worst the list is reloaded unchanged.
    AggiornaValutazione();
}

void frmFattoriInterferenze::AggiornaValutazione()
{
    if (TipoChiamata == QLatin1String("M")) return;
    // The window is looked up by its interface among the open ones; if there is none, nothing is
    // refreshed.
    if (IValutaInterferenza* v = RegistroFinestre::Aperta<IValutaInterferenza>()) v->GrigliaFain();
}

void frmFattoriInterferenze::cmdLook_MouseDown()
{
    if (!cmdLook[0]->isEnabled()) return;
    // The record is read only when the list reports a choice; leaving it without one keeps the
    // window as it is.
    if (ModClassi::CercaConLookUp(fattore_->NomeTabella(), txtFainId, QString(), 0, 0, nullptr)) LeggiFattore();
}

void frmFattoriInterferenze::Grid_DblClick()
{
    // Rows can be opened only while the grid is enabled.
    if (Grid->isEnabled()) SelezionaRiga();
}

void frmFattoriInterferenze::done(int r)
{
    // Unloading comes first: QDialog::done hides the window and, with WA_DeleteOnClose set in the
    // constructor, leads to its deletion.
    Form_Unload();
    QDialog::done(r);
}
