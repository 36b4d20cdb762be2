/*
 * Edits the safety cost items of the site in CantCod and keeps the site's total in step with them.
 * A row chosen from the lookup fills the item's fields, CalcolaTotaleVoce derives its total from
 * quantity and unit price, and ControlloRegistra decides whether the item may be saved. After a
 * save or a deletion DopoComando has the site total summed again and then stored. totale_ links
 * these two steps: CalcolaTotaleCantiere sets it and AggiornaCostiCantiere writes it, so the sum
 * must come first. CantCod has to be set before the items are loaded, as the grid's query filters
 * on it.
 */
#include "siteplan/finestre/frmStimaCosti.h"

#include "core/ModClassi.h"
#include "core/RegistroFinestre.h"
#include "core/modFunzioni.h"
#include "forms/FinestraComune.h"
#include "forms/ModSicurCant.h"
#include "forms/ModSicurCantHelp.h"
#include "forms/frmComuni.h"
#include "forms/modTextEditBox.h"
#include "forms/usrText.h"
#include "platform/errori.h"
#include "platform/printer/anteprima.h"
#include "platform/ui/dialoghi.h"
#include "site/dati/ICantiereAperto.h"
#include "siteplan/dati/CostiCantiere.h"
#include "siteplan/finestre/RepCostiCantiere.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableView>

#include <cmath>

namespace fw = ModSicurCant;
namespace ui = platform::ui;

namespace {

// A number read from an amount or quantity field; a blank or unreadable text
// counts as 0.
double Numero(const usrText* campo)
{
    QString testo = campo->text();
    try {
        return fw::ValoreNumerico(testo);
    } catch (const platform::Errore&) {
        return 0;
    }
}

// The text an amount field takes for a value (it shows it in its format).
QString TestoImporto(double valore) { return modTextEditBox::FormattaNumero(valore, QStringLiteral("0.00")); }

} // namespace

frmStimaCosti::frmStimaCosti(QWidget* parent)
    : FinestraCatalogo(QStringLiteral("frmStimaCosti"), QStringLiteral("Stima dei costi della sicurezza"),
                       QStringLiteral("Costi_Cantiere"), QStringLiteral("txtCocaId"), parent)
{
    // A second name for the base window's key field; both point to the same widget.
    txtCocaId = txtChiave;
    const QString importo = QStringLiteral("#,##0.00");
    fw::ImpostaColonneGriglia(Grid, {{QStringLiteral("Codice"), QStringLiteral("CocaId")},
                                     {QStringLiteral("Descrizione del costo"), QStringLiteral("CocaDes")},
                                     {QStringLiteral("Imp. unitario"), QStringLiteral("CocaImpUni"), 1, importo},
                                     {QStringLiteral("Quantità"), QStringLiteral("CocaQta")},
                                     {QStringLiteral("Totale Spesa"), QStringLiteral("CocaImpTot"), 1, importo}});
    txtCosiId = FinestraComune::Campo(FraLiv1, QStringLiteral("txtCosiId"));
    // Never shown: it holds the first value of the chosen lookup row, so it is kept out of the
    // focus order too.
    txtCosiId->setVisible(false);
    txtCosiId->setFocusPolicy(Qt::NoFocus);

    txtDes = new QLineEdit(FraLiv1);
    txtDes->setObjectName(QStringLiteral("txtDes"));
    auto* descrizione = new QHBoxLayout;
    descrizione->addWidget(txtDes, 1);
    descrizione->addWidget(AggiungiElenco(0, 10));
    auto* l0 = new QLabel(QStringLiteral("Descrizione"), FraLiv1);
    l0->setObjectName(QStringLiteral("lblFieldLabel(0)"));
    l0->setBuddy(txtDes);
    dettaglio_->addWidget(l0, 0, 0);
    dettaglio_->addLayout(descrizione, 0, 1, 1, 5);

    txtQta = FinestraComune::Campo(FraLiv1, QStringLiteral("txtQta"));
    txtImpUni = FinestraComune::Campo(FraLiv1, QStringLiteral("txtImpUni"));
    txtTotCosto = FinestraComune::Campo(FraLiv1, QStringLiteral("txtTotCosto"));
    const char* etichette[] = {"Quantità", "Importo unitario", "Totale costo"};
    usrText* campi[] = {txtQta, txtImpUni, txtTotCosto};
    // Each label and its field take two neighbouring grid columns, so the third pair, with i = 2,
    // lands in columns 4 and 5. Label names start from 1 because lblFieldLabel(0) is the
    // description's.
    for (int i = 0; i < 3; ++i) {
        auto* l = new QLabel(QString::fromUtf8(etichette[i]), FraLiv1);
        l->setObjectName(QStringLiteral("lblFieldLabel(%1)").arg(i + 1));
        l->setBuddy(campi[i]);
        campi[i]->setFixedWidth(130);
        dettaglio_->addWidget(l, 1, i * 2);
        dettaglio_->addWidget(campi[i], 1, i * 2 + 1);
    }
    dettaglio_->setColumnStretch(5, 1);

    auto* piede = new QWidget(this);
    auto* riga = new QHBoxLayout(piede);
    riga->setContentsMargins(0, 0, 0, 0);
    Label1 = new QLabel(QStringLiteral("Importo Totale oneri per la sicurezza"), piede);
    Label1->setObjectName(QStringLiteral("Label1"));
    lblImpTotCostiSicurezza = new QLabel(piede);
    lblImpTotCostiSicurezza->setObjectName(QStringLiteral("lblImpTotCostiSicurezza"));
    lblImpTotCostiSicurezza->setMinimumWidth(140);
    lblImpTotCostiSicurezza->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont grassetto = lblImpTotCostiSicurezza->font();
    grassetto.setBold(true);
    lblImpTotCostiSicurezza->setFont(grassetto);
    cmdStampa = FinestraComune::Pulsante(piede, "cmdStampa", QStringLiteral("&Stampa"), QStyle::SP_FileDialogContentsView);
    connect(cmdStampa, &QPushButton::clicked, this, &frmStimaCosti::cmdStampa_Click);
    riga->addWidget(Label1);
    riga->addWidget(lblImpTotCostiSicurezza);
    riga->addStretch();
    riga->addWidget(cmdStampa);
    Componi(piede);

    // The item total follows the quantity and the price as they are confirmed.
    for (usrText* t : {txtQta, txtImpUni})
        connect(t, &usrText::RiValidate, this, [this](bool&) { CalcolaTotaleVoce(); });
}

void frmStimaCosti::Form_Load()
{
    // Once the window is loaded a further call does nothing, so the fields and the grid are not
    // set up a second time.
    if (caricata_) return;
    FinestraCatalogo::Form_Load();
    fw::DimensionaForm(this, 7500, 11500);
}

QVariant frmStimaCosti::WriteExternalVal(const QString& tipo)
{
    // Answers the name V1, in either case, with the site code; other names get an empty text.
    if (tipo.toUpper() == QLatin1String("V1")) return QVariant::fromValue<qlonglong>(CantCod);
    return QVariant(QString());
}

void frmStimaCosti::SetCampi()
{
    using namespace modTextEditBox;
    FinestraComune::Imposta(*txtQta, 7, PresetCifra);
    // Currency: two decimals shown and stored.
    FinestraComune::ImpostaImporto(*txtImpUni, FormatoImporto);
    FinestraComune::ImpostaImporto(*txtTotCosto, FormatoImporto);
    // Computed, never typed: shown whole whatever it comes to, and never
    // refused on leaving; the save refuses a total beyond the largest amount.
    txtTotCosto->LetMaxLength(0);
    txtTotCosto->LetMaxValue(QString());
    txtTotCosto->LetMinValue(QString());
    FinestraComune::Imposta(*txtCosiId, 7, PresetCifra);
    // The total can't be typed over: CalcolaTotaleVoce supplies its text from the other two
    // fields.
    txtTotCosto->LetLocked(true);
}

void frmStimaCosti::DefaultCampiKey()
{
    // Restricts the grid to the items of this site, in key order.
    const QString sql = QStringLiteral("Select * from ") + Tabella + QStringLiteral(" Where CocaCantCod = ") +
                        fw::NumeroSQL(double(CantCod)) + QStringLiteral(" Order by CocaId ");
    fw::AssociaGriglia(this, QString(), sql, true, QStringLiteral("Grid"));
    // Loading sets the columns afresh: the description gets the room, each
    // heading is shown whole.
    const int larghezze[] = {750, 4500, 1500, 1100};
    // Four widths for five columns: the last, the total, keeps the width it has.
    for (int i = 0; i < int(std::size(larghezze)); ++i) Grid->setColumnWidth(i, modFunzioni::Px(larghezze[i]));
    // With no items, or no model on the grid, there is nothing to print.
    cmdStampa->setEnabled(Grid->model() && Grid->model()->rowCount() > 0);
    CalcolaTotaleCantiere();
}

void frmStimaCosti::ControlliPropri(bool attivo)
{
    // The site total stays readable in both states of the window, whatever the state of the other
    // controls.
    Label1->setEnabled(true);
    lblImpTotCostiSicurezza->setEnabled(true);
    if (auto* l = findChild<QLabel*>(QStringLiteral("lblFieldLabel(0)"))) l->setEnabled(!attivo);
    // Printing is switched off in either state; DefaultCampiKey turns it on again when it finds
    // rows in the grid.
    cmdStampa->setEnabled(false);
    if (!attivo && txtDes->isVisible()) txtDes->setFocus();
}

void frmStimaCosti::txtCosiId_DisplayDes()
{
    // The chosen row supplies, in order, the id, the description and the unit price. A missing
    // value comes as an empty text, and a price that can't be read counts as 0, which
    // ControlloRegistra later refuses.
    txtCosiId->LetText(fw::RigaScelta.value(0));
    txtDes->setText(fw::RigaScelta.value(1));
    QString prezzo = fw::RigaScelta.value(2);
    double valore = 0;
    try {
        valore = fw::ValoreNumerico(prezzo);
    } catch (const platform::Errore&) {
        valore = 0;
    }
    // The item total is worked out from the text in this field, so it is based on the price with
    // two decimals that the user sees.
    txtImpUni->LetText(TestoImporto(ModCosti::Centesimi(valore)));
    // A quantity already entered is kept. With a price of 12.50 a blank quantity becomes 1, while
    // a quantity of 4 stays 4.
    if (Numero(txtQta) == 0) txtQta->LetText(QStringLiteral("1"));
    CalcolaTotaleVoce();
}

void frmStimaCosti::CalcolaTotaleVoce()
{
    // Both factors are read from the fields as they stand, and blank or unreadable ones count as
    // 0.
    txtTotCosto->LetText(TestoImporto(ModCosti::TotaleVoce(Numero(txtQta), Numero(txtImpUni))));
}

bool frmStimaCosti::ControlloRegistra()
{
    // Brings the shown total into line with the current quantity and price even if neither field
    // has raised RiValidate since its last change.
    CalcolaTotaleVoce();
    // Quantity, price and description are all required. A blank number reads as 0 and a
    // description of spaces is trimmed to nothing, so both are refused here.
    if (Numero(txtQta) == 0 || Numero(txtImpUni) == 0 || txtDes->text().trimmed().isEmpty()) {
        ui::MsgBox(fw::TestoMessaggio(100), ui::vbOKOnly | ui::vbExclamation, fw::TestoMessaggio(101));
        return false;
    }
    // Neither the item nor the site total may grow beyond what an amount
    // field shows whole.
    const double voce = ModCosti::TotaleVoce(Numero(txtQta), Numero(txtImpUni));
    double sito = 0;
    try {
        // For an item already stored, its key is passed so that its old amount is not counted
        // beside the new one. If the site stands at 1000 with this item at 200, changing it to 300
        // gives 800 + 300 = 1100. A new item passes 0.
        sito = ModCosti::TotaleCantiere(CantCod, FlagOper == fw::OperMostrato ? long(Chiave()) : 0) + voce;
    } catch (const platform::Errore& e) {
        ModClassi::AvvisoErrore(e);
        // Without the site's sum the limit can't be checked, so the save is refused.
        return false;
    }
    const QString massimo = RepCostiCantiere::Importo(FinestraComune::ImportoMassimo);
    QString rifiuto;
    // The item is tested before the site, so an item too large by itself gets the message about
    // its own total. Absolute values apply the limit to negative amounts as well, and a total
    // equal to the maximum passes.
    if (std::abs(voce) > FinestraComune::ImportoMassimo)
        rifiuto = QStringLiteral("Il totale della voce (%1) supera l'importo massimo di %2: ridurre la quantità o "
                                 "l'importo unitario.")
                      .arg(RepCostiCantiere::Importo(voce), massimo);
    else if (std::abs(sito) > FinestraComune::ImportoMassimo)
        rifiuto = QStringLiteral("Con questa voce il totale dei costi del cantiere (%1) supererebbe l'importo massimo "
                                 "di %2.")
                      .arg(RepCostiCantiere::Importo(sito), massimo);
    if (rifiuto.isEmpty()) return true;
    ui::MsgBox(rifiuto, ui::vbOKOnly | ui::vbExclamation, windowTitle());
    return false;
}

void frmStimaCosti::DopoComando(int Index)
{
    // Only saving and deleting change the sum of the stored items; the other commands leave the
    // totals as they are.
    if (Index != fw::OpRegistra && Index != fw::OpElimina) return;
    CalcolaTotaleCantiere();
    AggiornaCostiCantiere();
}

void frmStimaCosti::CalcolaTotaleCantiere()
{
    try {
        totale_ = ModCosti::TotaleCantiere(CantCod);
    } catch (const platform::Errore& e) {
        ModClassi::AvvisoErrore(e);
        // After a failed read totale_ and the totals on screen keep their previous values.
        return;
    }
    // The site window, when open, gets the new total at once. A total of 0 reaches it as an empty
    // text, whereas the label here still shows the formatted amount.
    if (ICantiereAperto* cantiere = RegistroFinestre::Aperta<ICantiereAperto>())
        cantiere->MostraCostiSicurezza(totale_ == 0 ? QString() : TestoImporto(totale_));
    lblImpTotCostiSicurezza->setText(RepCostiCantiere::Importo(totale_));
}

void frmStimaCosti::AggiornaCostiCantiere()
{
    // Code 0 stands for no site, so there is no record to update.
    if (CantCod == 0) return;
    try {
        // Stores totale_ as last computed, without summing again, which is why
        // CalcolaTotaleCantiere has to run before.
        ModCosti::AggiornaCostiCantiere(CantCod, totale_);
    } catch (const platform::Errore&) {
        ui::MsgBox(QStringLiteral("Errore in fase di aggiornamento costi cantiere"), ui::vbOKOnly | ui::vbExclamation,
                   windowTitle());
    }
}

void frmStimaCosti::cmdStampa_Click()
{
    // Records the stage reached, to be shown in the error message: a failure while reading the
    // items gives "Posizione: 1", one in the preview gives 6.
    int passo = 0;
    try {
        passo = 1;
        RepCostiCantiere::Dati dati;
        dati.Voci = ModCosti::VociCantiere(CantCod);
        passo = 2;
        // A site without items opens no preview and shows no message.
        if (!dati.Voci.isEmpty()) {
            passo = 3;
            // The name is taken from the open site window if there is one, otherwise it is looked
            // up by site code.
            if (ICantiereAperto* cantiere = RegistroFinestre::Aperta<ICantiereAperto>())
                dati.Cantiere = cantiere->NomeCantiere();
            else
                dati.Cantiere = ModCosti::NomeCantiere(CantCod);
            passo = 4;
            // The printed total is the label's text, so it matches the figure on screen and is not
            // summed again from the items just read.
            dati.Totale = lblImpTotCostiSicurezza->text();
            passo = 6;
            platform::printer::Anteprima(RepCostiCantiere::Didascalia,
                                         [&dati](QPrinter& p) { RepCostiCantiere::Disegna(p, dati); });
            passo = 7;
        }
        passo = 8;
    } catch (const platform::Errore& e) {
        ui::MsgBox(QString::number(e.Number()) + e.Description() + QStringLiteral("\nPosizione: ") +
                       QString::number(passo),
                   ui::vbOKOnly | ui::vbExclamation, ui::TitoloApplicazione);
    }
}

void frmStimaCosti::resizeEvent(QResizeEvent* e)
{
    FinestraCatalogo::resizeEvent(e);
    // Resizing may start before Form_Load has run; until the window is loaded only the base class
    // handles it.
    if (caricata_) fw::DimensionaForm(this, 7500, 11500);
}
