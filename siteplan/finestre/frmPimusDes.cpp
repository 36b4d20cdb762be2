/*
 * Loads the descriptive texts of a site's scaffolding sheet into plain text editors and writes
 * them all back on request. The table Testi drives the layout, and its indice ties each editor to
 * the same slot of ponteggio_->Descrizione on both load and save. Form_Load creates the record
 * objects, so it has to run before cmdOper_Click can save. Two flags work together: caricamento_
 * marks text set by the code, so that modificato_ records only what changes afterwards.
 */
#include "siteplan/finestre/frmPimusDes.h"

#include "core/FinestraPrincipale.h"
#include "core/Globali.h"
#include "core/ModClassi.h"
#include "forms/FinestraArchivio.h"
#include "forms/FinestraComune.h"
#include "forms/TestoMessaggio.h"
#include "platform/errore.h"
#include "platform/ui/dialoghi.h"
#include "site/dati/cCantieri.h"
#include "siteplan/dati/cPonteggi.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>

namespace ui = platform::ui;

namespace {

// tab is the page that holds the field, indice its slot in txtPimusDes and in the record. The two
// orders are independent: text 20 stands on the first page, right after text 4.
struct Testo {
    int tab;
    int indice;
    const char* etichetta; // lines separated by '\n'
};

// In the order the fields stand on their tabs.
const Testo Testi[] = {
    {0, 0, "Caratteristiche del sito"},
    {0, 1, "Presenza di linee elettriche"},
    {0, 2, "Presenza di traffico veicolare\ne pedonale"},
    {0, 3, "Interferenze esterne eventuali"},
    {0, 4, "Vie di transito in cantiere "},
    {0, 20, "Corrispondenza indicazioni PSC "},
    {1, 5, "Altezza"},
    {1, 6, "Irregolarità nelle facciate"},
    {1, 7, "Condizioni di appoggio dei montanti"},
    {1, 8, "Ancoraggi (caratteristiche)"},
    {1, 9, "Sostegni contro il ribaltamento\n(caratteristiche)"},
    {1, 10, "eventuali ponti di carico\n(caratteristiche)"},
    {2, 11, "Varie ed eventuali"},
    {3, 12, "Allestimento dell'area di cantiere "},
    {3, 13, "Accessibilità al cantiere"},
    {3, 14, "Stoccaggio dei materiali"},
    {3, 15, "Delimitazione / recinzione delle\ndiverse aree di cantiere interessate"},
    {4, 16, "Approvvigionamento/allontanamento\ndei materiali dal cantiere"},
    {4, 17, "Aree di stoccaggio provvisorie dei \nmateriali con modalità di \nsegnalazione degli ingombri"},
    {4, 18, "Modifica della viabilità nella zona \ncircostante il cantiere"},
    {4, 19, "Procedure di controllo"},
};

// The position of a title is the page number used by Testi and by IndTab, so moving one means
// renumbering the other two.
const char* const Schede[] = {"&Contesto ambientale", "Particolarità dell'opera da realizzare", "Altro",
                              "Caratteristiche dell'area (1)", "Caratteristiche dell'area (2)"};

} // namespace

frmPimusDes::frmPimusDes(QWidget* parent) : DialogoFinestra(parent)
{
    setObjectName(QStringLiteral("frmPimusDes"));
    setWindowTitle(QString::fromUtf8(
        "Aspetti tecnico-organizzativi, ambientali e caratteristiche dell'area interessata dal ponteggio"));
    setModal(true);
    auto* testata = new QFrame(this);
    testata->setFrameShape(QFrame::StyledPanel);
    auto* rigaTestata = new QHBoxLayout(testata);
    rigaTestata->addWidget(new QLabel(QStringLiteral("Descrizione del cantiere"), testata));
    lblRaso = new QLabel(testata);
    lblRaso->setObjectName(QStringLiteral("lblRaso"));
    lblRaso->setFrameShape(QFrame::Panel);
    lblRaso->setFrameShadow(QFrame::Sunken);
    rigaTestata->addWidget(lblRaso, 1);

    SSTab = new QTabWidget(this);
    SSTab->setObjectName(QStringLiteral("SSTab"));
    std::array<QGridLayout*, 5> griglie{};
    for (int t = 0; t < 5; ++t) {
        auto* pagina = new QWidget;
        pagina->setObjectName(QStringLiteral("Scheda%1").arg(t));
        griglie[size_t(t)] = new QGridLayout(pagina);
        griglie[size_t(t)]->setColumnStretch(1, 1);
        SSTab->addTab(pagina, QString::fromUtf8(Schede[t]));
    }
    for (const Testo& t : Testi) {
        QGridLayout* g = griglie[size_t(t.tab)];
        // An empty QGridLayout already counts one row, so the first field goes to row 1, the next
        // to row 2, and so on; row 0 stays empty.
        const int riga = g->rowCount();
        auto* etichetta = new QLabel(QString::fromUtf8(t.etichetta), SSTab->widget(t.tab));
        etichetta->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        auto* campo = new QTextEdit(SSTab->widget(t.tab));
        campo->setObjectName(QStringLiteral("txtPimusDes(%1)").arg(t.indice));
        // Saving takes only the plain text, so formatting is refused already when it is pasted.
        campo->setAcceptRichText(false);
        campo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        // Tab moves to the next field instead of entering a tab character in the text.
        campo->setTabChangesFocus(true);
        g->addWidget(etichetta, riga, 0);
        g->addWidget(campo, riga, 1);
        txtPimusDes[size_t(t.indice)] = campo;
        // textChanged is also emitted by setPlainText; without the check on caricamento_, loading
        // the sheet would count as an edit.
        connect(campo, &QTextEdit::textChanged, this, [this] {
            if (!caricamento_) modificato_ = true;
        });
    }
    cmdOper[0] = FinestraComune::Pulsante(this, "cmdOper(0)", QStringLiteral("&Registra"));
    cmdOper[1] = FinestraComune::Pulsante(this, "cmdOper(1)", QStringLiteral("&Annulla"));
    for (int i = 0; i < 2; ++i) connect(cmdOper[size_t(i)], &QPushButton::clicked, this, [this, i] { cmdOper_Click(i); });
    auto* colonna = new QVBoxLayout(this);
    colonna->addWidget(testata);
    colonna->addWidget(SSTab, 1);
    colonna->addLayout(FinestraComune::RigaPulsanti({cmdOper[0], cmdOper[1]}));
    resize(960, 660);
}

frmPimusDes::~frmPimusDes() = default;

void frmPimusDes::Form_Load()
{
    if (caricata_) return;
    caricata_ = true;
    FinestraComune::Apri(this);
    cantiere_ = std::make_unique<cCantieri>();
    ponteggio_ = std::make_unique<cPonteggi>();
    caricamento_ = true;
    // If the site cannot be read the label stays empty and the loading goes on.
    if (cantiere_->Leggi(QString::number(CantCod), ModClassi::SenzaMessaggio)) lblRaso->setText(cantiere_->CantRaso);
    // An error here is shown under the window's title and leaves the fields not yet reached empty;
    // the window opens all the same.
    try {
        ponteggio_->Leggi(QString::number(CantCod), ModClassi::SenzaMessaggio);
        for (int i = 0; i < NumeroTesti; ++i) txtPimusDes[size_t(i)]->setPlainText(ponteggio_->Descrizione(i));
    } catch (const platform::Errore& e) {
        ui::MsgBox(e.Description(), ui::vbOKOnly, QStringLiteral("Modulo: ") + windowTitle());
    }
    // With five tabs, 0 to 4 are accepted; a value such as -1 or 5 leaves the current tab in
    // place.
    if (IndTab >= 0 && IndTab < SSTab->count()) SSTab->setCurrentIndex(IndTab);
    caricamento_ = false;
    // Cleared last, so that the window starts out as unmodified whatever the load did.
    modificato_ = false;
}

void frmPimusDes::cmdOper_Click(int Index)
{
    try {
        if (Index == 0) {
            // Every text is copied into the record, edited or not, so the update starts from
            // exactly what the window shows.
            for (int i = 0; i < NumeroTesti; ++i) ponteggio_->Descrizione(i) = txtPimusDes[size_t(i)]->toPlainText();
            ponteggio_->Aggiorna(QString::number(CantCod), NomeUtente);
            // A failed save (or a sheet deleted meanwhile, which the update
            // reports) keeps the window and what was typed.
            if (ponteggio_->StatoOper() == ModClassi::statoOk) accept();
            return;
        }
        // The question is put only when something was edited; a refusal returns to the window with
        // the texts untouched.
        if (modificato_ && !FinestraComune::AnnullareModifiche(this)) return;
        QDialog::reject();
    } catch (const platform::Errore& e) {
        // An error thrown by the save ends here before accept is reached, so the window stays open
        // with what was typed.
        ui::MsgBox(e.Description(), ui::vbOKOnly);
    }
}

void frmPimusDes::reject()
{
    // Escape and the close box save nothing and ask nothing.
    QDialog::reject();
}
