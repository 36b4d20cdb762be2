/*
 * Fills in the catalogue window for graphic sheets, each a description with a document. The
 * constructor lays out the fields on top of the base class's grid and key field, and
 * DefaultCampiKey loads the grid with the whole table in key order. The checks before saving and
 * deleting hand their work to the base class, with this table's fields and query.
 */
#include "siteplan/finestre/frmAnagSchedeGrafici.h"

#include "core/modFunzioni.h"
#include "forms/FinestraComune.h"
#include "forms/ModSicurCant.h"
#include "forms/frmComuni.h"
#include "forms/usrText.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QTableView>
#include <QPushButton>
#include <QStyle>

namespace fw = ModSicurCant;

frmAnagSchedeGrafici::frmAnagSchedeGrafici(QWidget* parent)
    : FinestraCatalogo(QStringLiteral("frmAnagSchedeGrafici"), QStringLiteral("Schede grafici"),
                       QStringLiteral("Anag_Schede_Grafici"), QStringLiteral("txtSkgrId"), parent)
{
    // No field is created here: the base class already made the key field, and both names point to
    // it.
    txtSkgrId = txtChiave;
    fw::ImpostaColonneGriglia(Grid, {{QStringLiteral("Codice"), QStringLiteral("SkgrId")},
                                     {QStringLiteral("Descrizione grafico"), QStringLiteral("SkgrDes")},
                                     {QStringLiteral("Documento allegato"), QStringLiteral("SkgrDoc")}});
    auto* riga = new QHBoxLayout;
    riga->addWidget(new QLabel(QStringLiteral("Ricerca"), FraLiv1));
    riga->addWidget(AggiungiElenco(0, 7));
    riga->addStretch();
    dettaglio_->addLayout(riga, 0, 1);
    txtSkgrDes = FinestraComune::Campo(FraLiv1, QStringLiteral("txtSkgrDes"));
    AggiungiCampo(QStringLiteral("Descrizione grafico"), txtSkgrDes, QStringLiteral("lblFieldLabel(0)"));
    txtSkgrDoc = FinestraComune::Campo(FraLiv1, QStringLiteral("txtSkgrDoc"));
    cmdAllegaDoc = FinestraComune::Pulsante(FraLiv1, "cmdAllegaDoc", QString(), QStyle::SP_DirOpenIcon);
    cmdAllegaDoc->setToolTip(QStringLiteral("Ricerca il documento da allegare"));
    connect(cmdAllegaDoc, &QPushButton::clicked, this, &frmAnagSchedeGrafici::cmdAllegaDoc_Click);
    auto* documento = new QHBoxLayout;
    documento->addWidget(txtSkgrDoc, 1);
    documento->addWidget(cmdAllegaDoc);
    auto* l = new QLabel(QStringLiteral("Documento da allegare"), FraLiv1);
    l->setObjectName(QStringLiteral("lblFieldLabel(1)"));
    l->setBuddy(txtSkgrDoc);
    // Kept in a variable because adding the label already makes the layout one row longer; label
    // and field have to share the number.
    const int r = dettaglio_->rowCount();
    dettaglio_->addWidget(l, r, 0);
    dettaglio_->addLayout(documento, r, 1);
    Componi();
    resize(700, 500);
}

void frmAnagSchedeGrafici::SetCampi()
{
    FinestraComune::Imposta(*txtSkgrDes, 100, 0);
    FinestraComune::Imposta(*txtSkgrDoc, 50, 0);
}

void frmAnagSchedeGrafici::DefaultCampiKey()
{
    const QString sql = QStringLiteral("Select * from ") + Tabella + QStringLiteral(" Order by SkgrId ");
    fw::AssociaGriglia(this, QString(), sql, true, QStringLiteral("Grid"));
    // Loading sets the columns afresh: each heading is shown whole, the
    // document takes the rest.
    Grid->setColumnWidth(0, modFunzioni::Px(750));
    // Columns 0 and 1 have set widths, matching the order of the headings in the constructor. A
    // column inserted there would shift these numbers.
    Grid->setColumnWidth(1, modFunzioni::Px(5400));
}

// True means that the fields are locked, hence the negation.
void frmAnagSchedeGrafici::ControlliPropri(bool attivo) { cmdAllegaDoc->setEnabled(!attivo); }

// Both texts go over as typed, without trimming or a test for empty ones here; the answer is
// entirely that of ControlloDocumento.
bool frmAnagSchedeGrafici::ControlloRegistra() { return ControlloDocumento(txtSkgrDes->text(), txtSkgrDoc->text()); }

bool frmAnagSchedeGrafici::ControlloElimina()
{
    // One row in the site table with this code is enough to refuse: Riferito then gives true, and
    // the negation turns it into a no.
    return !Riferito(QStringLiteral("Select SgrcSkgrCod from Schede_Grafici_Cantiere Where SgrcSkgrCod = ") +
                         fw::NumeroSQL(Chiave()),
                     QStringLiteral("Operazione non possibile. La scheda selezionata è utilizzata da uno o più cantieri."));
}
