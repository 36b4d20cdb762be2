/*
 * Supplies what the compatibility catalogue adds to FinestraCatalogo: the grid columns, a search
 * list, one description field, the query that fills the grid and the check on the entry. The
 * constructor adds the fields to the base layout and calls Componi after them.
 */
#include "siteplan/finestre/frmAnagCompatibilita.h"

#include "forms/ModSicurCant.h"
#include "forms/frmComuni.h"
#include "platform/ui/dialoghi.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>

namespace fw = ModSicurCant;
namespace ui = platform::ui;

frmAnagCompatibilita::frmAnagCompatibilita(QWidget* parent)
    : FinestraCatalogo(QStringLiteral("frmAnagCompatibilita"), QStringLiteral("Compatibilità interferenze"),
                       QStringLiteral("Compatibilita"), QStringLiteral("txtCompId"), parent)
{
    // A second name for the key field that the base class created, not another widget.
    txtCompId = txtChiave;
    fw::ImpostaColonneGriglia(Grid, {{QStringLiteral("Codice"), QStringLiteral("CompId")},
                                     {QStringLiteral("Descrizione"), QStringLiteral("CompDes")}});
    auto* riga = new QHBoxLayout;
    riga->addWidget(new QLabel(QStringLiteral("Ricerca"), FraLiv1));
    riga->addWidget(AggiungiElenco(0, 12));
    riga->addStretch();
    dettaglio_->addLayout(riga, 0, 1);
    txtCompDes = new QPlainTextEdit(FraLiv1);
    txtCompDes->setObjectName(QStringLiteral("txtCompDes"));
    txtCompDes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    AggiungiCampo(QStringLiteral("Descrizione"), txtCompDes, QStringLiteral("lblFieldLabel(0)"));
    Componi();
    resize(700, 520);
}

void frmAnagCompatibilita::DefaultCampiKey()
{
    // Ordering by key gives the grid the same sequence at each load.
    const QString sql = QStringLiteral("Select * from ") + Tabella + QStringLiteral(" Order by CompId ");
    fw::AssociaGriglia(this, QString(), sql, true, QStringLiteral("Grid"));
}

bool frmAnagCompatibilita::ControlloRegistra()
{
    // A description made of spaces alone counts as empty: the user gets the message and the answer
    // is false.
    if (!txtCompDes->toPlainText().trimmed().isEmpty()) return true;
    ui::MsgBox(fw::TestoMessaggio(100), ui::vbOKOnly | ui::vbExclamation, fw::TestoMessaggio(101));
    return false;
}
