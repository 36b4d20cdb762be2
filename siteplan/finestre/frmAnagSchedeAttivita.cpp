/*
 * Builds the catalogue window in which a risk sheet ties a site activity to a description and a
 * document. The activity code in txtAnatId has two uses: it is a field of the record and also the
 * filter of the grid, so choosing an activity for a new sheet narrows the list through
 * DefaultCampiKey. When a stored sheet is read, AdjExternal fetches the activity's description and
 * passes it through the same txtAnatId_DisplayDes that serves a choice from the list.
 * ControlloRegistra and ControlloElimina decide whether a save or a deletion may go on.
 */
#include "siteplan/finestre/frmAnagSchedeAttivita.h"

#include "core/modFunzioni.h"
#include "forms/FinestraComune.h"
#include "forms/ModSicurCant.h"
#include "forms/ModSicurCantHelp.h"
#include "forms/frmComuni.h"
#include "forms/usrText.h"
#include "platform/ui/dialoghi.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <iterator>

namespace fw = ModSicurCant;
namespace ui = platform::ui;

frmAnagSchedeAttivita::frmAnagSchedeAttivita(QWidget* parent)
    : FinestraCatalogo(QStringLiteral("frmAnagSchedeAttivita"), QStringLiteral("Schede rischio attività"),
                       QStringLiteral("Anag_Schede_Rischio"), QStringLiteral("txtSkriId"), parent)
{
    // The key field is created by the base class; this pointer is a second name for the same
    // widget.
    txtSkriId = txtChiave;
    // Each pair is a heading and the query column under it. The order fixes the column numbers 0
    // to 3 that DefaultCampiKey relies on for the widths.
    fw::ImpostaColonneGriglia(Grid, {{QStringLiteral("Codice"), QStringLiteral("SkriId")},
                                     {QStringLiteral("Attività di cantiere"), QStringLiteral("AnatDes")},
                                     {QStringLiteral("Descrizione scheda"), QStringLiteral("SkriDes")},
                                     {QStringLiteral("Documento allegato"), QStringLiteral("SkriDoc")}});
    auto* ricerca = new QHBoxLayout;
    ricerca->addWidget(new QLabel(QStringLiteral("Ricerca schede"), FraLiv1));
    ricerca->addWidget(AggiungiElenco(1, 6));
    ricerca->addStretch();
    dettaglio_->addLayout(ricerca, 0, 1);

    txtAnatId = FinestraComune::Campo(FraLiv1, QStringLiteral("txtAnatId"));
    txtAnatId->setFixedWidth(90);
    lblAnatDes = new QLabel(FraLiv1);
    lblAnatDes->setObjectName(QStringLiteral("lblAnatDes"));
    lblAnatDes->setFrameShape(QFrame::Panel);
    lblAnatDes->setFrameShadow(QFrame::Sunken);
    // Without this a label does not paint its own background, and the grey set in the palette
    // below would not show.
    lblAnatDes->setAutoFillBackground(true);
    QPalette p = lblAnatDes->palette();
    p.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
    lblAnatDes->setPalette(p);
    auto* attivita = new QHBoxLayout;
    attivita->addWidget(txtAnatId);
    attivita->addWidget(AggiungiElenco(0, 5));
    attivita->addWidget(lblAnatDes, 1);
    auto* l = new QLabel(QStringLiteral("Attività di cantiere"), FraLiv1);
    l->setObjectName(QStringLiteral("lblFieldLabel(0)"));
    l->setBuddy(txtAnatId);
    // The row number is taken once, before anything is added: adding the label raises rowCount(),
    // so a second call would put the field one row below its label.
    int r = dettaglio_->rowCount();
    dettaglio_->addWidget(l, r, 0);
    dettaglio_->addLayout(attivita, r, 1);

    txtSkriDes = FinestraComune::Campo(FraLiv1, QStringLiteral("txtSkriDes"));
    AggiungiCampo(QStringLiteral("Descrizione scheda"), txtSkriDes, QStringLiteral("lblFieldLabel(3)"));

    txtSkriDoc = FinestraComune::Campo(FraLiv1, QStringLiteral("txtSkriDoc"));
    cmdAllegaDoc = FinestraComune::Pulsante(FraLiv1, "cmdAllegaDoc", QString(), QStyle::SP_DirOpenIcon);
    cmdAllegaDoc->setToolTip(QStringLiteral("Ricerca il documento da allegare"));
    connect(cmdAllegaDoc, &QPushButton::clicked, this, &frmAnagSchedeAttivita::cmdAllegaDoc_Click);
    auto* documento = new QHBoxLayout;
    documento->addWidget(txtSkriDoc, 1);
    documento->addWidget(cmdAllegaDoc);
    auto* ld = new QLabel(QStringLiteral("Documento da allegare"), FraLiv1);
    ld->setObjectName(QStringLiteral("lblFieldLabel(1)"));
    ld->setBuddy(txtSkriDoc);
    r = dettaglio_->rowCount();
    dettaglio_->addWidget(ld, r, 0);
    dettaglio_->addLayout(documento, r, 1);
    Componi();
    resize(760, 540);
}

void frmAnagSchedeAttivita::SetCampi()
{
    FinestraComune::Imposta(*txtSkriDes, 100, 0);
    FinestraComune::Imposta(*txtSkriDoc, 50, 0);
    FinestraComune::Imposta(*txtAnatId, 7, 2);
    // A code that no catalogue activity has shows in red.
    txtAnatId->LetTabella(QStringLiteral("Anag_Attivita"));
}

void frmAnagSchedeAttivita::DefaultCampiKey()
{
    // The filter is whatever the activity field holds now. With 12 in it the grid lists the sheets
    // of activity 12; with a value of 0 it lists the whole catalogue.
    const double attivita = modFunzioni::ValoreVal(txtAnatId->text());
    QString sql;
    if (attivita != 0)
        sql = QStringLiteral("Select * from qSchedeAttivita Where AnatId = ") + fw::NumeroSQL(attivita) +
              QStringLiteral(" Order by AnatId, SkriId ");
    else
        sql = QStringLiteral("Select * from qSchedeAttivita Order by AnatId, SkriId ");
    fw::AssociaGriglia(this, QString(), sql, true, QStringLiteral("Grid"));
    // Loading sets the columns afresh: each heading is shown whole, the
    // document takes the rest.
    const int larghezze[] = {750, 2700, 3300};
    // The array has three entries, so columns 0 to 2 are set and column 3, the document, is left
    // alone.
    for (int i = 0; i < int(std::size(larghezze)); ++i) Grid->setColumnWidth(i, modFunzioni::Px(larghezze[i]));
}

void frmAnagSchedeAttivita::AdjExternal(const QString& modo)
{
    if (modo.toUpper() != QLatin1String("R1")) return;
    // Cleared before the lookup, so that a missing activity or a failed read leaves no description
    // of the sheet shown before.
    lblAnatDes->clear();
    try {
        if (fw::LeggiRigaCodice(this, QStringLiteral("Anag_Attivita"), txtAnatId, QString())) txtAnatId_DisplayDes();
    } catch (const platform::Errore& e) {
        ui::MsgBox(e.Description(), ui::vbOKOnly | ui::vbExclamation, windowTitle());
    }
}

void frmAnagSchedeAttivita::txtAnatId_DisplayDes()
{
    // The code must be in the field before the grid is reloaded, since DefaultCampiKey reads it
    // from there.
    txtAnatId->LetText(fw::RigaScelta.value(0));
    lblAnatDes->setText(fw::RigaScelta.value(1));
    // While a stored sheet is on show the grid keeps its rows; otherwise merely opening a sheet
    // would shrink the list to that sheet's activity.
    if (FlagOper != fw::OperMostrato) DefaultCampiKey();
}

void frmAnagSchedeAttivita::ControlliPropri(bool attivo)
{
    // The parameter works in reverse here: true locks the activity and the document button, false
    // opens them for entry.
    txtAnatId->LetEnabled(!attivo);
    cmdAllegaDoc->setEnabled(!attivo);
    // This label is enabled in both states. It is found by the object name given in the
    // constructor, so the two strings must stay equal.
    if (auto* l = findChild<QLabel*>(QStringLiteral("lblFieldLabel(0)"))) l->setEnabled(true);
}

bool frmAnagSchedeAttivita::ControlloRegistra()
{
    // The activity must be a number other than zero: " 12 " passes once trimmed, while "12a", "0"
    // and an empty field are refused. An empty description or document is refused by the same
    // test, before ControlloDocumento sees the texts.
    bool numero = false;
    const double attivita = txtAnatId->text().trimmed().toDouble(&numero);
    if (!numero || attivita == 0 || txtSkriDoc->text().trimmed().isEmpty() || txtSkriDes->text().trimmed().isEmpty()) {
        ui::MsgBox(fw::TestoMessaggio(100), ui::vbOKOnly | ui::vbExclamation, fw::TestoMessaggio(101));
        return false;
    }
    return ControlloDocumento(txtSkriDes->text(), txtSkriDoc->text());
}

bool frmAnagSchedeAttivita::ControlloElimina()
{
    // Riferito answers whether a site row uses this sheet, so its result is negated: a reference
    // found means that the deletion may not go on.
    return !Riferito(QStringLiteral("Select SricSkriCod from Schede_Rischio_Cantiere Where SricSkriCod = ") +
                         fw::NumeroSQL(Chiave()),
                     QStringLiteral("Operazione non possibile. La scheda selezionata è utilizzata da uno o più cantieri."));
}
