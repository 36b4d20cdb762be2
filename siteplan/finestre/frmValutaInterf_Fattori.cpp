/*
 * Shows the risk factors of one interference in a grid with their summed cost, and writes each
 * copy or deletion to Fattori_Interferenze straight away. The owner sets CantCod, PrincCod and
 * Numero, then calls GrigliaFain, since the constructor loads nothing. Those three numbers select
 * the rows, mark the copies and are handed to the factor window. Copying, deleting and editing end
 * in GrigliaFain, so grid, total and delete button are refreshed together from the database. The
 * hidden txtFainId carries the chosen key from the handlers to the code that uses it.
 */
#include "siteplan/finestre/frmValutaInterf_Fattori.h"

#include "core/Globali.h"
#include "core/IChiamata.h"
#include "core/ModClassi.h"
#include "core/ModelloRecordset.h"
#include "core/modFunzioni.h"
#include "forms/ControlliScheda.h"
#include "forms/FinestraComune.h"
#include "forms/frmSceltaGriglia.h"
#include "forms/modTextEditBox_Formati.h"
#include "forms/usrText.h"
#include "platform/errore.h"
#include "platform/ui/dialoghi.h"
#include "siteplan/dati/InterfacceFinestre.h"
#include "siteplan/dati/cFattoriInterferenze.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>
#include <set>

namespace ui = platform::ui;

// Two row objects are kept so that reading the chosen entry into lettura_ leaves the row being
// built in scrittura_ untouched.
frmValutaInterf_Fattori::frmValutaInterf_Fattori(QWidget* parent)
    : QWidget(parent), scrittura_(std::make_unique<cFattoriInterferenze>()),
      lettura_(std::make_unique<cFattoriInterferenze>())
{
    setObjectName(QStringLiteral("PaginaFattori"));
    GridFain = new QTableView(this);
    GridFain->setObjectName(QStringLiteral("GridFain"));
    GridFain->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridFain->setSelectionMode(QAbstractItemView::ExtendedSelection);
    GridFain->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridFain->setModel(new ModelloRecordset(GridFain));
    // Column order matters: cmdEliminaDett_Click reads the key from column 0, and the fourth entry
    // of the format list below falls on FainCosto. Moving a column means changing both.
    ControlliScheda::ImpostaColonne(GridFain, {{"FainId", "Codice", 700},
                                               {"FainFattore", "Fattore di rischio", 3400},
                                               {"FainMisure", "Misure per eliminare / ridurre rischio", 3400},
                                               {"FainCosto", "Costi", 1200}});
    // Two decimals, a zero as 0,00: costs read alike everywhere.
    Formati(GridFain)->ImpostaFormati({{}, {}, {}, {1, QStringLiteral("#,##0.00;0.00;0.00"), 1}});
    GridFain->horizontalHeader()->setStretchLastSection(true);
    GridFain->installEventFilter(this);

    fraTastiDett = new QGroupBox(this);
    fraTastiDett->setObjectName(QStringLiteral("fraTastiDett"));
    auto bottone = [this](const char* nome, const char* testo, const char* suggerimento, QStyle::StandardPixmap icona) {
        QPushButton* b = FinestraComune::Pulsante(fraTastiDett, nome, QString::fromUtf8(testo), icona);
        b->setToolTip(QString::fromUtf8(suggerimento));
        return b;
    };
    cmdCall = bottone("cmdCall", "", "Mostra elenco", QStyle::SP_FileDialogDetailedView);
    cmdNuovo3 = bottone("cmdNuovo(3)", "", "Nuovo", QStyle::SP_FileIcon);
    cmdEliminaDett = bottone("cmdEliminaDett", "", "Elimina", QStyle::SP_TrashIcon);
    cmdAssocia = bottone("cmdAssocia", "Fattori", "Gestione tabella fattori di rischio da interferenze",
                         QStyle::SP_DirIcon);
    // Nothing is selected yet; AbilitaElimina turns the button on once a row is.
    cmdEliminaDett->setEnabled(false);
    // Never shown: the lookup is given this field for its choice, cmdNuovo_Click empties it and a
    // double click puts the row's key in it.
    txtFainId = FinestraComune::Campo(fraTastiDett, QStringLiteral("txtFainId"));
    txtFainId->hide();
    auto* tasti = new QVBoxLayout(fraTastiDett);
    for (QPushButton* b : {cmdCall, cmdNuovo3, cmdEliminaDett, cmdAssocia}) tasti->addWidget(b);
    tasti->addStretch();

    lblFieldLabel1 = new QLabel(QStringLiteral("Costi sicurezza"), this);
    lblFieldLabel1->setObjectName(QStringLiteral("lblFieldLabel(1)"));
    lblCostiSicurezza = new QLabel(this);
    lblCostiSicurezza->setObjectName(QStringLiteral("lblCostiSicurezza"));
    lblCostiSicurezza->setFrameShape(QFrame::Panel);
    lblCostiSicurezza->setFrameShadow(QFrame::Sunken);
    lblCostiSicurezza->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblCostiSicurezza->setMinimumWidth(120);

    auto* riga = new QHBoxLayout;
    riga->addWidget(GridFain, 1);
    riga->addWidget(fraTastiDett);
    auto* totale = new QHBoxLayout;
    totale->addStretch();
    totale->addWidget(lblFieldLabel1);
    totale->addWidget(lblCostiSicurezza);
    auto* colonna = new QVBoxLayout(this);
    colonna->setContentsMargins(0, 0, 0, 0);
    colonna->addLayout(riga, 1);
    colonna->addLayout(totale);

    connect(cmdCall, &QPushButton::clicked, this, &frmValutaInterf_Fattori::cmdCall_Click);
    connect(cmdNuovo3, &QPushButton::clicked, this, &frmValutaInterf_Fattori::cmdNuovo_Click);
    connect(cmdEliminaDett, &QPushButton::clicked, this, &frmValutaInterf_Fattori::cmdEliminaDett_Click);
    connect(cmdAssocia, &QPushButton::clicked, this, &frmValutaInterf_Fattori::cmdAssocia_Click);
    connect(GridFain, &QTableView::doubleClicked, this, &frmValutaInterf_Fattori::GridFain_DblClick);
    // Must follow setModel above, which gives the view a new selection model. Setting another
    // model later would leave this connection on the old one.
    connect(GridFain->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &frmValutaInterf_Fattori::AbilitaElimina);
}

// Defined here, where cFattoriInterferenze is a complete type: the header only declares it, and
// the unique_ptr members need the full type to delete it.
frmValutaInterf_Fattori::~frmValutaInterf_Fattori() = default;

int frmValutaInterf_Fattori::Righe() const { return GridFain->model() ? GridFain->model()->rowCount() : 0; }

void frmValutaInterf_Fattori::GrigliaFain()
{
    // List and total of the same factors: this site, principal and number.
    const QString filtro = QStringLiteral(" Where FainCantCod = ") + QString::number(CantCod) +
                           QStringLiteral(" And FainImprPrinc = ") + QString::number(PrincCod) +
                           QStringLiteral(" And FainInteId = ") + QString::number(Numero);
    const QString sql = QStringLiteral("Select * from Fattori_Interferenze") + filtro + QStringLiteral(" Order by FainId");
    ModClassi::CaricaGriglia(GridFain, sql, ModClassi::tipoNessuna);
    // Cleared before the query, so a failed sum shows zero instead of the total of the
    // interference shown before.
    totale_ = 0;
    try {
        const QString somma = QStringLiteral("Select Sum(FainCosto) As Totale from Fattori_Interferenze") + filtro;
        platform::db::Recordset rs = ModClassi::Connessione().Execute(somma);
        // A sum over no rows still returns one row, holding null, so Eof alone does not reveal an
        // empty list; ValoreDouble gets that null. Costs of 1000 and 250.5 give 1250.5.
        if (!rs.Eof()) totale_ = modFunzioni::ValoreDouble(rs.Fields(0));
    } catch (const platform::Errore& e) {
        ModClassi::AvvisoErrore(e);
    }
    lblCostiSicurezza->setText(modTextEditBox::FormattaNumero(totale_, QStringLiteral("#,##0.00")));
    AbilitaElimina();
}

void frmValutaInterf_Fattori::AbilitaElimina()
{
    // During a grid load the button keeps its state; GrigliaFain calls this again once the load is
    // over.
    if (ModClassi::CaricamentoGriglia) return;
    cmdEliminaDett->setEnabled(GridFain->selectionModel() && GridFain->selectionModel()->hasSelection());
}

bool frmValutaInterf_Fattori::eventFilter(QObject* o, QEvent* e)
{
    // Escape in the grid only turns the button off: the rows are not deselected here, and the key
    // still goes on to the grid. The next selection change sets the button again.
    if (o == GridFain && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape)
        cmdEliminaDett->setEnabled(false);
    return QWidget::eventFilter(o, e);
}

void frmValutaInterf_Fattori::cmdCall_Click()
{
    // A lookup that returns false leaves the table and the grid as they were.
    if (!ModClassi::CercaConLookUp(QStringLiteral("Fattori_Interferenze"), txtFainId, QString(), 0, 0, nullptr))
        return;
    if (!lettura_->Leggi(txtFainId->text(), ModClassi::SenzaMessaggio)) return;
    // The same object serves every copy, so values left from the previous one are cleared first.
    scrittura_->Pulisci();
    // The three keys come from this panel, not from the entry read, which may belong elsewhere;
    // only factor, measures and cost are taken from it. FainId is not copied either, so the
    // entry's key is not reused.
    scrittura_->FainCantCod = CantCod;
    scrittura_->FainImprPrinc = PrincCod;
    scrittura_->FainInteId = Numero;
    scrittura_->FainFattore = lettura_->FainFattore;
    scrittura_->FainMisure = lettura_->FainMisure;
    scrittura_->FainCosto = lettura_->FainCosto;
    scrittura_->Inserisci();
    GrigliaFain();
}

void frmValutaInterf_Fattori::cmdNuovo_Click()
{
    txtFainId->LetText(QString());
    ApriFattore();
}

void frmValutaInterf_Fattori::GridFain_DblClick()
{
    const qint64 codice = ControlliScheda::CodiceRiga(GridFain);
    // With no row code there is nothing to open, and going on would pass 0, which means a new
    // factor.
    if (codice == 0) return;
    txtFainId->LetText(QString::number(codice));
    ApriFattore();
}

void frmValutaInterf_Fattori::ApriFattore()
{
    // An emptied field stands for key 0, a new factor.
    const qint32 fattore = qint32(modFunzioni::ValoreVal(txtFainId->text()));
    FinestraComune::ApriPerNome<IFattoriInterferenza>(
        this, QStringLiteral("frmFattoriInterferenze"),
        [this, fattore](IFattoriInterferenza& f) {
            // The mode is set before the factor, and only on a window that also implements
            // IChiamata; the factor is passed in either case.
            if (auto* c = dynamic_cast<IChiamata*>(&f)) c->ImpostaChiamata(Chiamata::Gestione);
            f.ImpostaFattore(CantCod, PrincCod, Numero, fattore);
        },
        QString::fromUtf8("La gestione dei fattori di rischio non è disponibile."));
    // Reloads whether or not something was saved, as no result is checked.
    GrigliaFain();
}

void frmValutaInterf_Fattori::cmdAssocia_Click()
{
    // Opens the same window as ApriFattore in another mode, without passing it a site, principal
    // or number.
    FinestraComune::ApriChiamata(this, QStringLiteral("frmFattoriInterferenze"), Chiamata::Interferenza,
                                 QString::fromUtf8("La gestione dei fattori di rischio non è disponibile."));
}

void frmValutaInterf_Fattori::cmdEliminaDett_Click()
{
    QWidget* finestra = window();
    // The second button, No, is the default, so pressing Enter at once deletes nothing.
    const int risposta = ui::MsgBox(QStringLiteral("Confermi l'eliminazione delle righe selezionate?"),
                                    ui::vbYesNo | ui::vbExclamation | ui::vbDefaultButton2, finestra->windowTitle());
    if (risposta != ui::vbYes) {
        GridFain->clearSelection();
        AbilitaElimina();
        return;
    }
    // Keys are gathered before the first deletion, so the loop does not depend on the grid's rows.
    // The set keeps each key once, in ascending order: rows with keys 12 and 7 are deleted as 7,
    // then 12.
    std::set<qint64> codici;
    for (const QModelIndex& i : GridFain->selectionModel()->selectedRows())
        codici.insert(GridFain->model()->index(i.row(), 0).data().toLongLong());
    for (qint64 c : codici) scrittura_->EliminaRecord(QString::number(c), NomeUtente, 0);
    // One reload after the whole loop, not one per row.
    GrigliaFain();
}
