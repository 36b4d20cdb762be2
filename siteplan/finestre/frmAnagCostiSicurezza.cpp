/*
 * Supplies what the safety cost catalogue adds to FinestraCatalogo: a description and a unit
 * price, their grid columns, the query that fills the grid and the check on the entry. The header
 * lists the fields and their table columns in two parallel strings, so a new field has to take the
 * same position in both.
 */
#include "siteplan/finestre/frmAnagCostiSicurezza.h"

#include "core/modFunzioni.h"
#include "forms/FinestraComune.h"
#include "forms/ModSicurCant.h"
#include "forms/frmComuni.h"
#include "forms/modTextEditBox.h"
#include "forms/usrText.h"
#include "platform/errori.h"
#include "platform/ui/dialoghi.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QTableView>
#include <QPlainTextEdit>

namespace fw = ModSicurCant;
namespace ui = platform::ui;

frmAnagCostiSicurezza::frmAnagCostiSicurezza(QWidget* parent)
    : FinestraCatalogo(QStringLiteral("frmAnagCostiSicurezza"), QStringLiteral("Costi della sicurezza"),
                       QStringLiteral("Anag_Costi_Sicurezza"), QStringLiteral("txtCosiId"), parent)
{
    txtCosiId = txtChiave;
    fw::ImpostaColonneGriglia(Grid, {{QStringLiteral("Codice"), QStringLiteral("CosiId")},
                                     {QStringLiteral("Descrizione costo"), QStringLiteral("CosiDes")},
                                     {QStringLiteral("Importo unitario"), QStringLiteral("CosiImpUni"), 1,
                                      QStringLiteral("#,##0.00")}});
    auto* riga = new QHBoxLayout;
    riga->addWidget(new QLabel(QStringLiteral("Ricerca"), FraLiv1));
    riga->addWidget(AggiungiElenco(0, 9));
    riga->addStretch();
    dettaglio_->addLayout(riga, 0, 1);
    txtCosiDes = new QPlainTextEdit(FraLiv1);
    txtCosiDes->setObjectName(QStringLiteral("txtCosiDes"));
    txtCosiDes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves on to the price instead of being typed into the description.
    txtCosiDes->setTabChangesFocus(true);
    AggiungiCampo(QStringLiteral("Descrizione costo"), txtCosiDes, QStringLiteral("lblFieldLabel(0)"));
    txtCosiImpUni = FinestraComune::Campo(FraLiv1, QStringLiteral("txtCosiImpUni"));
    txtCosiImpUni->setFixedWidth(140);
    // The stretch takes the spare width, keeping the narrow price field at the left of its cell.
    auto* prezzo = new QHBoxLayout;
    prezzo->addWidget(txtCosiImpUni);
    prezzo->addStretch();
    auto* l = new QLabel(QStringLiteral("Importo unitario"), FraLiv1);
    l->setObjectName(QStringLiteral("lblFieldLabel(1)"));
    l->setBuddy(txtCosiImpUni);
    // The row count is read once, before anything is added: adding the label makes it grow, and a
    // second reading would put the price one row below its label.
    const int r = dettaglio_->rowCount();
    dettaglio_->addWidget(l, r, 0);
    dettaglio_->addLayout(prezzo, r, 1);
    Componi();
    resize(700, 540);
}

void frmAnagCostiSicurezza::SetCampi()
{
    // Currency: two decimals shown and stored.
    FinestraComune::ImpostaImporto(*txtCosiImpUni, modTextEditBox::FormatoImporto);
}

void frmAnagCostiSicurezza::DefaultCampiKey()
{
    const QString sql = QStringLiteral("Select * from ") + Tabella + QStringLiteral(" Order by CosiId ");
    fw::AssociaGriglia(this, QString(), sql, true, QStringLiteral("Grid"));
    // Loading sets the columns afresh: the description gets the room, each
    // heading is shown whole.
    Grid->setColumnWidth(0, modFunzioni::Px(750));
    Grid->setColumnWidth(1, modFunzioni::Px(5400));
}

bool frmAnagCostiSicurezza::ControlloRegistra()
{
    double prezzo = 0;
    // A price that can't be read as a number is treated as 0, so it ends in the same message as a
    // missing one instead of letting the error escape.
    try {
        QString testo = txtCosiImpUni->text();
        prezzo = fw::ValoreNumerico(testo);
    } catch (const platform::Errore&) {
        prezzo = 0;
    }
    // Both fields are needed: a price of 0 is refused even with a description, and a description
    // of blanks even with a price.
    if (prezzo != 0 && !txtCosiDes->toPlainText().trimmed().isEmpty()) return true;
    ui::MsgBox(fw::TestoMessaggio(100), ui::vbOKOnly | ui::vbExclamation, fw::TestoMessaggio(101));
    return false;
}
