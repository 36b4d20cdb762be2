/*
 * Supplies what the catalogue of prevention measures adds to FinestraCatalogo: a visible code with
 * a search list, a description, the query that fills the grid and the check on the entry. The
 * constructor places its fields in the layout by explicit row and column, then adjusts buttons
 * that the base class has already made, and calls Componi after that.
 */
#include "siteplan/finestre/frmAnagMisurePrev.h"

#include "forms/ModSicurCant.h"
#include "forms/frmComuni.h"
#include "forms/usrText.h"
#include "platform/ui/dialoghi.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>

namespace ui = platform::ui;
namespace fw = ModSicurCant;

frmAnagMisurePrev::frmAnagMisurePrev(QWidget* parent)
    : FinestraCatalogo(QStringLiteral("frmAnagMisurePrev"), QStringLiteral("Misure di prevenzione interferenze"),
                       QStringLiteral("Misure_Prevenzione_Cant"), QStringLiteral("txtMiprId"), parent)
{
    fw::ImpostaColonneGriglia(Grid, {{QStringLiteral("Codice"), QStringLiteral("MiprId")},
                                     {QStringLiteral("Testo"), QStringLiteral("MiprDes")}});

    // The key field is shown, with the search beside it.
    txtMiprId = txtChiave;
    // The field belongs to the base class; here it is made visible and able to take the focus by
    // click or Tab.
    txtMiprId->setVisible(true);
    txtMiprId->setFocusPolicy(Qt::StrongFocus);
    txtMiprId->setFixedWidth(90);
    dettaglio_->addWidget(new QLabel(QStringLiteral("Codice"), FraLiv1), 0, 0);
    auto* riga = new QHBoxLayout;
    riga->addWidget(txtMiprId);
    riga->addWidget(AggiungiElenco(0, 13));
    riga->addStretch();
    dettaglio_->addLayout(riga, 0, 1);
    lblFieldLabel = new QLabel(QStringLiteral("Descrizione"), FraLiv1);
    lblFieldLabel->setObjectName(QStringLiteral("lblFieldLabel"));
    txtMiprDes = new QPlainTextEdit(FraLiv1);
    txtMiprDes->setObjectName(QStringLiteral("txtMiprDes"));
    txtMiprDes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Row 0 holds the code and the search, so the description takes row 1; the label is aligned to
    // the top because the text box beside it is tall.
    dettaglio_->addWidget(lblFieldLabel, 1, 0, Qt::AlignTop);
    dettaglio_->addWidget(txtMiprDes, 1, 1);

    // The number is the button's position in cmdOper and must stay paired with its text: position
    // 4 gets "Nuovo", position 0 "Registra".
    for (const auto& [indice, suggerimento] :
         {std::pair{4, "Nuovo"}, std::pair{2, "Elimina"}, std::pair{1, "Annulla"}, std::pair{0, "Registra"}})
        cmdOper[size_t(indice)]->setToolTip(QString::fromLatin1(suggerimento));
    // Annulla here validates the field being typed first.
    cmdOper[1]->setProperty("CausesValidation", QVariant());
    Componi();
    resize(700, 520);
}

void frmAnagMisurePrev::DefaultCampiKey()
{
    const QString sql = QStringLiteral("Select * from ") + Tabella + QStringLiteral(" Order by MiprId ");
    fw::AssociaGriglia(this, QString(), sql, true, QStringLiteral("Grid"));
}

bool frmAnagMisurePrev::ControlloRegistra()
{
    // The text is tested as typed, without trimming: an empty description brings up the message
    // and the answer false, while a single space is accepted.
    if (!txtMiprDes->toPlainText().isEmpty()) return true;
    ui::MsgBox(fw::TestoMessaggio(100), ui::vbExclamation, fw::TestoMessaggio(101));
    return false;
}
