// The site window: opening and closing, its controls, the look of each
// module, the states of the site record and of the detail buttons, and the
// moves between tabs.
#include "site/finestre/frmCantieri.h"

#include "core/FinestraPrincipale.h"
#include "core/Globali.h"
#include "core/Immagini.h"
#include "core/ModClassi.h"
#include "core/ModClassi_TitoloModulo.h"
#include "core/modFunzioni.h"
#include "forms/ControlliScheda.h"
#include "forms/FinestraComune.h"
#include "forms/TestoMessaggio.h"
#include "forms/frmComuni.h"
#include "forms/modTextEditBox.h"
#include "forms/usrText.h"
#include "platform/errore.h"
#include "platform/ui/dialoghi.h"
#include "site/dati/cCantieri.h"
#include "site/finestre/frmCantieri_Attivita.h"
#include "site/finestre/frmCantieri_Attrezzature.h"
#include "site/finestre/frmCantieri_Demolizione.h"
#include "site/finestre/frmCantieri_Descrittivi.h"
#include "site/finestre/frmCantieri_Generali.h"
#include "site/finestre/frmCantieri_Imprese.h"
#include "site/finestre/frmCantieri_Lavoratori.h"
#include "site/finestre/frmCantieri_Ponteggio.h"
#include "site/finestre/frmCantieri_Principali.h"
#include "site/finestre/frmCantieri_Revisioni.h"
#include "sitedocs/dati/IDocumentoCantiere.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>

namespace ui = platform::ui;
using namespace ControlliScheda;
using modFunzioni::Px;

namespace {

// Tabs each module shows besides 0, 3, 4 and 9.
bool SchedaDelModulo(int modulo, int tab)
{
    // Module 10, for one, adds tabs 1, 5 and 6; module 13 adds 6 and 7 but not 5; module 14 adds 5
    // and 8 but not 6. A tab number not listed is not shown.
    switch (tab) {
    case 0:
    case 3:
    case 4:
    case 9: return true;
    case 1: return modulo == 10 || modulo == 11 || modulo == 12;
    case 2: return modulo == 2;
    case 5: return modulo != 13;
    case 6: return modulo != 14;
    case 7: return modulo == 13;
    case 8: return modulo == 14;
    default: return false;
    }
}

} // namespace

frmCantieri::frmCantieri(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmCantieri"));
    // The window deletes itself once a close is accepted, so nothing may go on using a plain
    // pointer to it after that.
    setAttribute(Qt::WA_DeleteOnClose);
    // The controls come before their connections. Adding the tabs already changes the current one,
    // and with nothing connected yet that sets off no handler.
    CreaControlli();
    CollegaEventi();
}

frmCantieri::~frmCantieri() = default;

void frmCantieri::CreaControlli()
{
    QGroupBox* Frame1 = Riquadro("Frame1", QString(), this, 90, 30, 12300, 660);
    fraCodice = Riquadro("fraCodice", QString(), Frame1, 60, 20, 3700, 600);
    lblCodice = Etichetta(QStringLiteral("Codice cantiere"), fraCodice, 120, 170, 1500);
    lblCodice->setObjectName(Indice("lblFieldLabel", 0));
    txtCantCod = Campo(QStringLiteral("txtCantCod"), fraCodice, 1650, 170, 1450);
    cmdLook0 = new PulsanteElenco(fraCodice);
    cmdLook0->setObjectName(QStringLiteral("cmdLook(0)"));
    cmdLook0->setToolTip(QStringLiteral("Mostra elenco"));
    cmdLook0->setIcon(Immagini::IconaStandard(this, QStyle::SP_FileDialogDetailedView));
    Geo(cmdLook0, 3150, 150, 390, 330);
    lblRaso = Valore("lblRaso", Frame1, 3850, 200, 3900);
    fraVisPrinc = Riquadro("fraVisPrinc", QString(), Frame1, 7800, 20, 4450, 600);
    QLabel* l73 = Etichetta(QStringLiteral("Impresa committente"), fraVisPrinc, 90, 200, 1950);
    l73->setObjectName(Indice("lblFieldLabel", 73));
    lblPrincDes = Valore("lblPrincDes", fraVisPrinc, 2050, 170, 2300);
    // Stays hidden until SSTab_Click finds module 2 and a page that asks for it.
    fraVisPrinc->hide();
    // The principal's code, kept out of sight: the company tabs set it.
    txtPrincCod = Campo(QStringLiteral("txtPrincCod"), this, 0, 0, 10);
    txtPrincCod->hide();

    SSTab = new QTabWidget(this);
    SSTab->setObjectName(QStringLiteral("SSTab"));
    Geo(SSTab, 90, 750, 12300, 6300);
    Generali = new PaginaCantiereGenerali(*this);
    Descrittivi = new PaginaCantiereDescrittivi(*this);
    // The company pages share the contractors' page (its grid, its entry
    // frames and its company): each is handed it.
    Imprese = new PaginaCantiereImprese(*this);
    Principali = new PaginaCantierePrincipali(*this, *Imprese);
    // The two pages refer to each other: Principali takes Imprese in its constructor, so the link
    // back can be given only now.
    Imprese->ImpostaPrincipali(Principali);
    Lavoratori = new PaginaCantiereLavoratori(*this, *Imprese);
    Attrezzature = new PaginaCantiereAttrezzature(*this, *Imprese);
    Attivita = new PaginaCantiereAttivita(*this, *Imprese);
    Revisioni = new PaginaCantiereRevisioni(*this);
    Ponteggio = new PaginaCantierePonteggio(*this);
    Demolizione = new PaginaCantiereDemolizione(*this);
    // The position here is the tab number used by SchedaDelModulo, by the captions below and by
    // the setTabText calls of ImpostaSchede: 3, for example, is the contractors' tab. A page moved
    // here must be moved in all of them.
    const std::array<QWidget*, NumeroSchede> schede = {Generali, Descrittivi, Principali, Imprese, Lavoratori,
                                                       Attrezzature, Attivita, Ponteggio, Demolizione, Revisioni};
    const char* const didascalie[] = {"Dati generali", "Dati descrittivi", "Princ", "Imprese", "Lavoratori",
                                      "Macchine ed attrezzature", "Attività di cantiere", "Ponteggio",
                                      "Demolizione", "Revisioni"};
    for (int i = 0; i < NumeroSchede; ++i) {
        schede[size_t(i)]->setObjectName(QStringLiteral("Scheda%1").arg(i));
        SSTab->addTab(schede[size_t(i)], QString::fromUtf8(didascalie[i]));
    }
    // The company, worker and sheet pages build their controls once in the
    // window, in this order: it is the tab order.
    Principali->Crea();
    Imprese->Crea();
    // Made between two pages so that the detail buttons follow the contractors' fields in the tab
    // order.
    CreaTastiDettaglio(Imprese);
    Lavoratori->Crea();
    Attrezzature->Crea();
    Ponteggio->Crea();
    Demolizione->Crea();
    CreaTastiScheda(Ponteggio);
    // The same pages in the same order as schede, this time as PaginaCantiere. Pagina() indexes
    // this array with the current tab, so the two lists must be changed together.
    pagine_ = {Generali, Descrittivi, Principali, Imprese, Lavoratori,
               Attrezzature, Attivita, Ponteggio, Demolizione, Revisioni};

    cmdNuovo = Bottone("cmdNuovo", QStringLiteral("&Nuovo"), this, 90, 7150, 1150);
    // A new site needs no code: the empty code field must not hold the click.
    cmdNuovo->setProperty("CausesValidation", false);
    cmdElimina = Bottone("cmdElimina", QStringLiteral("&Elimina"), this, 1290, 7150, 1150);
    cmdAnnulla = Bottone("cmdAnnulla", QStringLiteral("&Annulla"), this, 2490, 7150, 1150);
    cmdAnnulla->setProperty("CausesValidation", false);
    cmdSalva = Bottone("cmdSalva", QStringLiteral("&Registra"), this, 3690, 7150, 1150);
    cmdGeneraDoc = Bottone("cmdGeneraDoc", QStringLiteral("Gen. &doc."), this, 4890, 7150, 1350);
    cmdGeneraDoc->setToolTip(QStringLiteral("Genera documento"));
    cmdCrono[0] = Bottone("cmdCrono(0)", QStringLiteral("&Cronoprogr."), this, 8400, 7150, 1500);
    cmdCrono[1] = Bottone("cmdCrono(1)", QStringLiteral("&Interferenze"), this, 9950, 7150, 1500);
    for (QPushButton* b : cmdCrono) {
        b->setToolTip(QStringLiteral("Visualizzazione del cronoprogramma delle attività"));
        // They serve in every state and say themselves what they lack.
        b->setProperty("CausesValidation", false);
    }
    // The controls have fixed places, so the window does not resize. The tabs end at 750 + 6300 =
    // 7050, the buttons start at 7150, and 7700 leaves room below them.
    setFixedSize(Px(12500), Px(7700));
}

void frmCantieri::CreaTastiDettaglio(QWidget* scheda)
{
    fraTastiDett = new QFrame(scheda);
    fraTastiDett->setObjectName(QStringLiteral("fraTastiDett"));
    Geo(fraTastiDett, 6600, 3900, 585, 1605);
    // The buttons show an icon and no caption, so the text goes to the accessible name, where
    // screen readers find it. They are 300 high and set 315 apart: 30, 345, 660, 975, 1290.
    auto tasto = [&](const char* nome, const char* testo, const char* suggerimento, int top, QStyle::StandardPixmap p) {
        QPushButton* b = Bottone(nome, QString(), fraTastiDett, 0, top, 585, 300);
        b->setIcon(Immagini::IconaStandard(scheda, p));
        b->setToolTip(QString::fromUtf8(suggerimento));
        b->setAccessibleName(QString::fromUtf8(testo));
        return b;
    };
    cmdCall = tasto("cmdCall", "Elenco", "Mostra elenco", 30, QStyle::SP_FileDialogDetailedView);
    cmdNuovoDett = tasto("cmdNuovoDett", "Nuovo", "Nuovo", 345, QStyle::SP_FileIcon);
    // Has the same place as cmdNuovoDett, 345, so one of the two must be hidden while the other
    // shows; the window starts with Nuovo.
    cmdAnnullaDett = tasto("cmdAnnullaDett", "Annulla", "Annulla operazione", 345, QStyle::SP_DialogCancelButton);
    cmdAnnullaDett->hide();
    cmdSalvaDett = tasto("cmdSalvaDett", "Registra", "Registra", 660, QStyle::SP_DialogSaveButton);
    cmdEliminaDett = tasto("cmdEliminaDett", "Elimina", "Elimina", 975, QStyle::SP_TrashIcon);
    cmdAssocia = tasto("cmdAssocia", "Associa", "Associa lavoratori-macchinari", 1290, QStyle::SP_FileDialogListView);
}

void frmCantieri::CreaTastiScheda(QWidget* scheda)
{
    fraTastiDemoPont = new QFrame(scheda);
    fraTastiDemoPont->setObjectName(QStringLiteral("fraTastiDemoPont"));
    Geo(fraTastiDemoPont, 6840, 4890, 2900, 400);
    cmdSalvaDemoPont = Bottone("cmdSalvaDemoPont", QStringLiteral("Registra"), fraTastiDemoPont, 0, 0, 900);
    cmdAnnullaDemoPont = Bottone("cmdAnnullaDemoPont", QStringLiteral("Annulla"), fraTastiDemoPont, 950, 0, 900);
    cmdEliminaDemoPont = Bottone("cmdEliminaDemoPont", QStringLiteral("Elimina"), fraTastiDemoPont, 1900, 0, 900);
    cmdSalvaDemoPont->setToolTip(QStringLiteral("Registra"));
    cmdAnnullaDemoPont->setToolTip(QStringLiteral("Annulla"));
    cmdEliminaDemoPont->setToolTip(QStringLiteral("Elimina"));
    // The three start disabled; a page can reach them through Tasti() to switch them on.
    cmdSalvaDemoPont->setEnabled(false);
    cmdAnnullaDemoPont->setEnabled(false);
    cmdEliminaDemoPont->setEnabled(false);
    chkAttSel = new QCheckBox(QString::fromUtf8("Tutte le attività selezionate"), scheda);
    chkAttSel->setObjectName(QStringLiteral("chkAttSel"));
    Geo(chkAttSel, 6840, 4500, 3500, 300);
}

void frmCantieri::CollegaEventi()
{
    // The signal gives just the new index; SchedaCambiata adds the tab that was left.
    connect(SSTab, &QTabWidget::currentChanged, this, &frmCantieri::SchedaCambiata);
    connect(cmdNuovo, &QPushButton::clicked, this, &frmCantieri::cmdNuovo_Click);
    connect(cmdSalva, &QPushButton::clicked, this, &frmCantieri::cmdSalva_Click);
    connect(cmdAnnulla, &QPushButton::clicked, this, &frmCantieri::cmdAnnulla_Click);
    connect(cmdElimina, &QPushButton::clicked, this, &frmCantieri::cmdElimina_Click);
    connect(cmdGeneraDoc, &QPushButton::clicked, this, &frmCantieri::cmdGeneraDoc_Click);
    connect(cmdLook0, &PulsanteElenco::MouseDown, this, [this](Qt::MouseButton) { cmdLook_Click(0); });
    connect(Generali->cmdLook1, &PulsanteElenco::MouseDown, this, [this](Qt::MouseButton) { cmdLook_Click(1); });
    // A direct connection runs the check inside the signal, so it is over before the field that
    // raised it goes on.
    connect(txtCantCod, &usrText::RiValidate, this, &frmCantieri::txtCantCod_RiValidate, Qt::DirectConnection);
    connect(Generali->txtComuCod, &usrText::RiValidate, Generali, &PaginaCantiereGenerali::txtComuCod_RiValidate,
            Qt::DirectConnection);
    for (int i = 0; i < 2; ++i) {
        connect(Generali->cmdCalcEnt[size_t(i)], &QPushButton::clicked, this, [this, i] { cmdCalcEnt_Click(i); });
        connect(cmdCrono[size_t(i)], &QPushButton::clicked, this, [this, i] { cmdCrono_Click(i); });
    }
    connect(cmdSalvaDemoPont, &QPushButton::clicked, this, &frmCantieri::cmdSalvaDemoPont_Click);
    connect(cmdAnnullaDemoPont, &QPushButton::clicked, this, &frmCantieri::cmdAnnullaDemoPont_Click);
    connect(cmdEliminaDemoPont, &QPushButton::clicked, this, &frmCantieri::cmdEliminaDemoPont_Click);
    connect(chkAttSel, &QCheckBox::clicked, Demolizione, &PaginaCantiereDemolizione::CaricaAttivita);
    // Typed keys in the site's fields mark it changed; code filling them
    // does not.
    for (usrText* t : CampiCantiere()) connect(t, &usrText::Cambia, this, [this, t] { CampoCantiere_Cambia(t); });
    connect(Generali->txtRaso, &usrText::Cambia, this, [this] {
        // A text equal to the record's name is not a change. The label is copied in both cases,
        // because it stands in for the field on the other tabs.
        if (Generali->txtRaso->text() != cantiere_->CantRaso) VariazioneCampo();
        lblRaso->setText(Generali->txtRaso->text());
    });
    // The contract's works text is not among them: its tab has no Save, and
    // the site's save on the general tabs stores it.
    QList<QTextEdit*> testi = {Generali->txtDesAttivita};
    for (QTextEdit* t : Descrittivi->txtDes) testi << t;
    for (QTextEdit* t : testi) connect(t, &QTextEdit::textChanged, this, &frmCantieri::TestoCantiere_Cambia);
    connect(cmdCall, &QPushButton::clicked, this, &frmCantieri::cmdCall_Click);
    connect(cmdAssocia, &QPushButton::clicked, this, &frmCantieri::cmdAssocia_Click);
    connect(cmdNuovoDett, &QPushButton::clicked, this, &frmCantieri::cmdNuovoDett_Click);
    connect(cmdSalvaDett, &QPushButton::clicked, this, &frmCantieri::cmdSalvaDett_Click);
    connect(cmdAnnullaDett, &QPushButton::clicked, this, &frmCantieri::cmdAnnullaDett_Click);
    connect(cmdEliminaDett, &QPushButton::clicked, this, &frmCantieri::cmdEliminaDett_Click);
    QTableView* g = Imprese->GridImpr;
    // The selection model goes with the grid's model: setModel on the view makes a new one, and
    // this connection would stay with the old.
    connect(g->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &frmCantieri::GridImpr_RowColChange);
    connect(g, &QTableView::doubleClicked, this, &frmCantieri::GridImpr_DblClick);
    // A click on the row already current shows it too.
    connect(g, &QTableView::clicked, this, &frmCantieri::GridImpr_RowColChange);
}

void frmCantieri::Form_Load()
{
    // A second call would replace the record and empty a window already in use.
    if (caricata_) return;
    caricata_ = true;
    FinestraComune::Apri(this);
    // Made before ReimpostaFinestra, which clears the record and reads its state without testing
    // for null.
    cantiere_ = std::make_unique<cCantieri>();
    cantiere_->PrimaRevisioneAllaLettura = true;
    setWindowTitle(ModClassi::TitoloModulo(ModuloCorrente));
    SetCampi();
    modFunzioni::Cornice(this)->show();
    show();
    ImpostaSchede();
    StatoDettaglio(0);
    // Comes last: it empties the fields and sets the focus, so the module's tabs must already be
    // in place.
    ReimpostaFinestra();
}

void frmCantieri::SetCampi()
{
    // Site codes are 32-bit: ten digits reach every code the program gives.
    constexpr int Intero = 2;
    FinestraComune::Imposta(*txtCantCod, 10, Intero);
    Generali->ImpostaCampi();
    Imprese->ImpostaCampi();
    Lavoratori->ImpostaCampi();
    Attrezzature->ImpostaCampi();
    FinestraComune::Imposta(*txtPrincCod, 9, Intero);
    Revisioni->ImpostaCampi();
}

void frmCantieri::ImpostaSchede()
{
    const int m = ModuloCorrente;
    if (m == 2) {
        SSTab->setTabText(2, QStringLiteral("Imprese committenti"));
        SSTab->setTabText(3, QStringLiteral("Imprese appaltatrici"));
        SSTab->setTabText(6, QStringLiteral("Attività"));
        lblCodice->setText(QStringLiteral("Codice appalto"));
        // Replaces the title that Form_Load has set, so it must run after it.
        setWindowTitle(QStringLiteral("Anagrafica appalti"));
    }
    Imprese->ImpostaModulo(m);
    if (m == 11) cmdGeneraDoc->hide();
    Descrittivi->ImpostaModulo(m);
    // Tabs 0 and 9 are left out of the loop because they show in each module.
    for (int i = 1; i <= 8; ++i) SSTab->setTabVisible(i, SchedaDelModulo(m, i));
    cmdCrono[0]->setVisible(m == 2 || m == 10 || m == 11);
    cmdCrono[1]->setVisible(m == 2 || m == 10);
    Lavoratori->ImpostaModulo(m);
    Generali->ImpostaModulo(m);
    Attivita->ImpostaModulo(m);
    if (m == 12) cmdGeneraDoc->setText(QStringLiteral("Genera POS"));
    if (m == 10) cmdGeneraDoc->setText(QStringLiteral("Genera PSC"));
}

bool frmCantieri::SchedaVisibile(int i) const { return SSTab->isTabVisible(i); }

bool frmCantieri::SchedaSelezionabile(int i) const { return SSTab->isTabEnabled(i); }

bool frmCantieri::RecordCaricato() const
{
    // The record is missing until Form_Load has run, hence the first test. A site still being
    // entered is tipoNuovo and does not count as loaded, even with a code in the field.
    return cantiere_ && cantiere_->TipoOper == ModClassi::tipoTrovato && CodiceCantiere() > 0;
}

bool frmCantieri::RegistraRecord()
{
    // Takes the same path as the button, with its checks and messages; the click returns nothing,
    // so the outcome is read from the record afterwards.
    cmdSalva_Click();
    return cantiere_ && cantiere_->StatoOper() == ModClassi::statoOk;
}

qint32 frmCantieri::CodiceCantiere() const
{
    return modFunzioni::Intero<qint32>(modFunzioni::ValoreVal(txtCantCod->text()));
}

qint32 frmCantieri::CodicePrincipale() const
{
    return modFunzioni::Intero<qint32>(modFunzioni::ValoreVal(txtPrincCod->text()));
}

PaginaCantiere* frmCantieri::Pagina() const
{
    const int tab = SSTab->currentIndex();
    // QTabWidget answers -1 when it has no current tab; that gives nullptr, which SSTab_Click
    // tests before going on.
    return tab >= 0 && tab < NumeroSchede ? pagine_[size_t(tab)] : nullptr;
}

QList<PaginaCantiere*> frmCantieri::Pagine() const
{
    // A page held under two tabs would be listed once, so SSTab_Click would not call its Scelta
    // twice.
    QList<PaginaCantiere*> pagine;
    for (PaginaCantiere* p : pagine_)
        if (!pagine.contains(p)) pagine << p;
    return pagine;
}

void frmCantieri::ReimpostaFinestra()
{
    // setCurrentIndex signals only a real change. When tab 0 is already current the work of a tab
    // change has to be asked for directly.
    if (SSTab->currentIndex() != 0)
        SSTab->setCurrentIndex(0);
    else
        SSTab_Click(0);
    // The order matters: PulisciCampi sets the state to tipoNessuna, OnOffControlliForm reads it
    // to enable the code field, and a field still disabled could not take the focus.
    PulisciCampi();
    OnOffControlliForm();
    PosizionaFocus();
}

void frmCantieri::PulisciCampi()
{
    // Raised while code empties the controls, since clearing a text box sends the same textChanged
    // as typing does.
    inVisualizzazione_ = true;
    SvuotaCampi(this);
    for (QTextEdit* t : findChildren<QTextEdit*>()) t->clear();
    inVisualizzazione_ = false;
    QCoreApplication::processEvents();
    cantiere_->Pulisci();
    cantiere_->TipoOper = ModClassi::tipoNessuna;
    // Taken after the fields are emptied, so that the blanks are remembered as the values on show.
    valoriMostrati_.Memorizza(CampiCantiere());
}

void frmCantieri::OnOffControlliForm()
{
    // Three states come out of this. With no site, the code, its list and New are open; with a new
    // site, the data, Save and Cancel; with a site found, also Delete and the other tabs. A new
    // site therefore has to be saved before its companies or activities can be reached.
    const int t = cantiere_->TipoOper;
    const bool nessuna = t == ModClassi::tipoNessuna;
    for (QGroupBox* g : {Generali->fraDett1, Generali->fraDett2, Generali->fraDatiGen1}) g->setEnabled(!nessuna);
    cmdNuovo->setEnabled(nessuna);
    cmdSalva->setEnabled(!nessuna);
    cmdAnnulla->setEnabled(!nessuna);
    cmdGeneraDoc->setEnabled(!nessuna);
    cmdElimina->setEnabled(t == ModClassi::tipoTrovato);
    fraCodice->setEnabled(nessuna);
    cmdLook0->setEnabled(nessuna);
    // The code cannot be changed while a site is open, and the window's own colour makes it look
    // like a label.
    if (!nessuna) txtCantCod->LetBackColor(modTextEditBox::ColoreSfondoFinestra);
    // The current tab last: Qt moves off a disabled current tab while
    // another one can still be chosen.
    const bool selezionabili = cmdElimina->isEnabled();
    QTabBar* barra = SSTab->tabBar();
    for (int i = 0; i < SSTab->count(); ++i)
        if (i != SSTab->currentIndex() && SSTab->isTabVisible(i)) barra->setTabEnabled(i, selezionabili);
    barra->setTabEnabled(SSTab->currentIndex(), selezionabili);
}

void frmCantieri::PosizionaFocus()
{
    // No site yet: its code first, from the first tab.
    PaginaFinestra::FuocoRecord(Pagina(), cantiere_->TipoOper != ModClassi::tipoNessuna, txtCantCod);
    // Forgets the changes noted so far, so call this when the fields have just been filled or
    // emptied, not while the user has edits pending.
    CampiVariati = false;
}

QString frmCantieri::PrincipaleMostrato() const { return txtPrincCod->text(); }

void frmCantieri::MostraPrincipale(const QString& codice) { txtPrincCod->LetText(codice); }

TastiCantiere frmCantieri::Tasti() const
{
    // The values go in by position, so their order must follow the fields of TastiCantiere.
    return {fraTastiDett, cmdCall, cmdSalvaDett, cmdEliminaDett, fraTastiDemoPont,
            cmdSalvaDemoPont, cmdAnnullaDemoPont, cmdEliminaDemoPont, chkAttSel};
}

void frmCantieri::SchedaCambiata(int nuova)
{
    const int prima = schedaPrecedente_;
    // Stored before the call, because SSTab_Click may turn the change down and come back here.
    // Going from tab 0 to 4, prima is 0 and 4 is stored; if page 4 refuses, tab 0 is set again,
    // and the inner call finds 4 as the tab left and stores 0.
    schedaPrecedente_ = nuova;
    SSTab_Click(prima);
}

void frmCantieri::SSTab_Click(int PreviousTab)
{
    PaginaCantiere* pagina = Pagina();
    if (!pagina) return;
    const int m = ModuloCorrente;
    // Before Form_Load has made the record, a tab change is handled as if no site were open.
    const int t = cantiere_ ? cantiere_->TipoOper : ModClassi::tipoNessuna;
    // The site's name shows above the tabs where it is not typed.
    lblRaso->setVisible(pagina != Generali);
    fraVisPrinc->setVisible(m == 2 && pagina->MostraCommittente());
    // On a site found, the record's buttons serve only on pages that hold the site's own data. In
    // the other states what OnOffControlliForm has set stands.
    if (t == ModClassi::tipoTrovato)
        for (QPushButton* b : {cmdSalva, cmdAnnulla, cmdElimina}) b->setEnabled(pagina->DatiDelCantiere());
    cmdCall->setVisible(pagina->Elenco());
    cmdAssocia->setVisible(pagina == Imprese);
    // The detail buttons are shared, and a page may have moved them or resized their frame. Each
    // tab change first puts back the measures of CreaTastiDettaglio, before the new page has its
    // turn in Entra.
    cmdSalvaDett->move(cmdSalvaDett->x(), Px(660));
    cmdSalvaDett->show();
    cmdEliminaDett->move(cmdEliminaDett->x(), Px(975));
    fraTastiDett->resize(Px(585), Px(1605));
    fraTastiDett->setVisible(pagina->TastiDettaglio());
    cmdEliminaDett->setEnabled(false);
    fraTastiDemoPont->setVisible(pagina->TastiScheda());
    // Asks isHidden and not isVisible, which is also false when a parent, such as a page not on
    // show, is hidden.
    chkAttSel->setVisible(!fraTastiDemoPont->isHidden());
    for (PaginaCantiere* p : Pagine()) p->Scelta(p == pagina);
    // Kept for cmdGeneraDoc_Click, which passes it on to the document window.
    FlagDuvri = pagina == Principali;
    // Modules 10 to 12 keep the revisions from the contractors' tab.
    const int revisioni = SSTab->indexOf(Revisioni);
    QTabBar* barra = SSTab->tabBar();
    // In module 10 the tab goes off on the contractors' page and comes back on the next one if a
    // site is found. With no site found it keeps the state it had, so this line does not open what
    // OnOffControlliForm has closed.
    barra->setTabEnabled(revisioni, !(pagina == Imprese && (m == 10 || m == 11 || m == 12)) &&
                                        (t == ModClassi::tipoTrovato || barra->isTabEnabled(revisioni)));
    // The pages work on the record from here on, so without one the change ends with the look of
    // the tab.
    if (!cantiere_) return;

    Imprese->lblImpr->hide();
    Imprese->lblDesImpr->hide();
    // A page that refuses sends the user back. Setting the old tab runs this whole method again
    // for it, so the rest must not run here for the refused page.
    if (!pagina->Entra()) {
        SSTab->setCurrentIndex(PreviousTab);
        return;
    }
    ModoTuttiLavoratori();
    // The detail closed loads the page's grid (once: not on entering too).
    AbilitaDettaglio(false);
}

void frmCantieri::ModoTuttiLavoratori()
{
    // Off the workers' tab the company grid and the buttons serve as usual.
    const bool una = Pagina()->UnaImpresa();
    QTableView* g = Imprese->GridImpr;
    // The model is tested first because a view may have none; an empty grid is disabled as well,
    // there being no row to choose.
    g->setEnabled(una && g->model() && g->model()->rowCount() > 0);
    fraTastiDett->setEnabled(una);
    cmdNuovoDett->setEnabled(una);
}

// One set of buttons serves more than one sheet, so the page on show decides what is stored; the
// same goes for the delete below.
void frmCantieri::cmdSalvaDemoPont_Click() { Pagina()->Registra(); }

void frmCantieri::cmdAnnullaDemoPont_Click()
{
    // With nothing changed there is nothing to give up, and no question is asked.
    if (!CampiVariati) return;
    // The second button, No, is the default, so a hasty Enter keeps the edits.
    if (ui::MsgBox(ModSicurCant::TestoMessaggio(107), ui::vbYesNo | ui::vbInformation | ui::vbDefaultButton2,
                   windowTitle()) == ui::vbNo)
        return;
    Pagina()->Carica();
    // Lowered after the reload, so that nothing set off by filling the fields leaves it raised.
    CampiVariati = false;
}

void frmCantieri::cmdEliminaDemoPont_Click() { Pagina()->Elimina(); }

// The grid is one for both kinds of company; the argument is true on the principals' tab and tells
// the page which kind to load.
void frmCantieri::GrigliaImpr() { Imprese->CaricaGriglia(Pagina() == Principali); }

void frmCantieri::GrigliaLavo() { Lavoratori->Carica(); }

void frmCantieri::GrigliaAtti() { Attivita->Carica(); }

void frmCantieri::CaricaRevisioni() { Revisioni->MostraCantiere(*cantiere_); }

void frmCantieri::cmdCalcEnt_Click(int Index) { Generali->cmdCalcEnt_Click(Index); }

void frmCantieri::cmdLook_Click(int Index)
{
    // Index 0 is the button beside the site code and 1 the one on the general page; other values
    // do nothing.
    if (Index == 0) {
        if (ModClassi::CercaConLookUp(QStringLiteral("Cantieri"), txtCantCod, QString(), 0, 0, nullptr)) ApriCantiere();
    } else if (Index == 1) {
        Generali->CercaComune();
    }
}

void frmCantieri::cmdGeneraDoc_Click()
{
    const int m = ModuloCorrente;
    // The documents print the stored site: a new or changed one would come
    // out empty or stale.
    if (cantiere_->TipoOper == ModClassi::tipoNuovo || CampiVariati || Principali->TestoVariato(*cantiere_)) {
        ui::MsgBox(QStringLiteral("Registrare le modifiche del cantiere prima di generare il documento."),
                   ui::vbOKOnly | ui::vbExclamation, windowTitle());
        return;
    }
    // Returns nothing, which lets the checks below show the message and leave in a single return
    // statement.
    auto mancanti = [this] {
        ui::MsgBox(ModSicurCant::TestoMessaggio(100), ui::vbOKOnly | ui::vbCritical, ModSicurCant::TestoMessaggio(101));
    };
    qint32 impresa = 0;
    // In module 2 the document is opened for a site and a principal together, so a principal code
    // of 0 stops here.
    if (m == 2 && CodicePrincipale() == 0) {
        ui::MsgBox(ModSicurCant::TestoMessaggio(134), ui::vbOKOnly | ui::vbInformation, windowTitle());
        return;
    }
    if (m == 12) {
        // An operational plan is of a contractor: the one open on its tab.
        if (Pagina() != Imprese || Imprese->txtImprRaso->text().isEmpty()) {
            ui::MsgBox(QStringLiteral("Selezionare l'impresa per la quale si desidera generare il documento."),
                       ui::vbOKOnly | ui::vbExclamation, ui::TitoloApplicazione);
            // Takes the user to the tab where the contractor is chosen; the document has to be
            // asked for again from there.
            if (Pagina() != Imprese) SSTab->setCurrentWidget(Imprese);
            return;
        }
        impresa = Imprese->CodiceImpresa();
    }
    if (m == 13) {
        // The sheet's own check of its required fields, as its save makes it.
        if (!Ponteggio->Completa()) return mancanti();
        // The company's code is the data of the chosen entry, not its text; with no entry chosen
        // currentData is invalid and toInt gives 0.
        impresa = Ponteggio->cboPontImpr->currentData().toInt();
    }
    if (m == 14) {
        if (!Demolizione->Completa()) return mancanti();
        impresa = Demolizione->cboDemoImpr->currentData().toInt();
    }
    // Module 11 is not listed, in line with ImpostaSchede, which hides the button there. In
    // modules 2 and 10 impresa is still 0, since those documents are not tied to one contractor.
    if (m == 2 || m == 10 || m == 12 || m == 13 || m == 14)
        FinestraComune::ApriInterfaccia<IDocumentoCantiere>(
            this, [&](IDocumentoCantiere& f) { f.ImpostaCantiere(CodiceCantiere(), CodicePrincipale(), impresa, FlagDuvri); },
            QStringLiteral("La generazione del documento non è disponibile."));
}

void frmCantieri::Form_Unload()
{
    // Keeps the two steps below from running twice if the window is unloaded and then closed.
    if (scaricata_) return;
    scaricata_ = true;
    FinestraComune::SalvaPosizione(this);
    FinestraPrincipale::RiapriModuli();
}

void frmCantieri::closeEvent(QCloseEvent* e)
{
    // The question comes up only when there are unsaved changes; ignoring the event keeps the
    // window open with its fields untouched.
    if (ModificheNonRegistrate() && !FinestraComune::ChiudereSenzaRegistrare(this)) {
        e->ignore();
        return;
    }
    // Runs once the close is settled and while the window still exists, because its position is
    // read here and an accepted close deletes it.
    Form_Unload();
    QWidget::closeEvent(e);
}
