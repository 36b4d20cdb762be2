// The site window: opening and closing, its controls, the look of each
// module, the states of the site record, the moves between tabs and the
// registration of the window.
#include "site/finestre/frmCantieri.h"

#include "company/dati/cAziende.h"
#include "company/dati/cLavoratori.h"
#include "company/dati/cMacchinari.h"
#include "core/FinestraPrincipale.h"
#include "core/Globali.h"
#include "core/Immagini.h"
#include "core/ModClassi.h"
#include "core/ModClassi_TitoloModulo.h"
#include "core/modFunzioni.h"
#include "forms/ControlliScheda.h"
#include "forms/FinestraComune.h"
#include "forms/TestoMessaggio.h"
#include "forms/cComuni.h"
#include "forms/frmComuni.h"
#include "forms/modTextEditBox.h"
#include "forms/usrText.h"
#include "platform/errore.h"
#include "platform/ui/dialoghi.h"
#include "site/dati/cCantieri.h"
#include "site/finestre/frmCantieri_Attivita.h"
#include "site/finestre/frmCantieri_Descrittivi.h"
#include "site/finestre/frmCantieri_Generali.h"
#include "site/finestre/frmCantieri_Imprese.h"
#include "site/finestre/frmCantieri_Lavoratori.h"
#include "site/finestre/frmCantieri_Ponteggio.h"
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
    setAttribute(Qt::WA_DeleteOnClose);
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
    fraVisPrinc->hide();
    // The principal's code, kept out of sight: the company tabs set it.
    txtPrincCod = Campo(QStringLiteral("txtPrincCod"), this, 0, 0, 10);
    txtPrincCod->hide();
    txtAttiCod = Campo(QStringLiteral("txtAttiCod"), this, 0, 0, 10);
    txtAttiCod->hide();

    SSTab = new QTabWidget(this);
    SSTab->setObjectName(QStringLiteral("SSTab"));
    Geo(SSTab, 90, 750, 12300, 6300);
    std::array<QWidget*, NumeroSchede> pagine{};
    Generali = new CantieriGenerali(nullptr);
    Descrittivi = new CantieriDescrittivi(nullptr);
    pagine[0] = Generali;
    pagine[1] = Descrittivi;
    for (int i : {2, 3, 4, 5, 7, 8}) pagine[size_t(i)] = new QWidget;
    Attivita = new CantieriAttivita(nullptr);
    pagine[6] = Attivita;
    Revisioni = new CantieriRevisioni(nullptr);
    pagine[9] = Revisioni;
    const char* const didascalie[] = {"Dati generali", "Dati descrittivi", "Princ", "Imprese", "Lavoratori",
                                      "Macchine ed attrezzature", "Attività di cantiere", "Ponteggio",
                                      "Demolizione", "Revisioni"};
    for (int i = 0; i < NumeroSchede; ++i) {
        pagine[size_t(i)]->setObjectName(QStringLiteral("Scheda%1").arg(i));
        SSTab->addTab(pagine[size_t(i)], QString::fromUtf8(didascalie[i]));
    }
    Imprese = new CantieriImprese(pagine[2], pagine[3]);
    Lavoratori = new CantieriLavoratori(pagine[4], pagine[5]);
    PonteggioDemolizione = new CantieriPonteggioDemolizione(pagine[7], pagine[8]);

    cmdNuovo = Bottone("cmdNuovo", QStringLiteral("&Nuovo"), this, 90, 7150, 1150);
    cmdElimina = Bottone("cmdElimina", QStringLiteral("&Elimina"), this, 1290, 7150, 1150);
    cmdAnnulla = Bottone("cmdAnnulla", QStringLiteral("&Annulla"), this, 2490, 7150, 1150);
    cmdAnnulla->setProperty("CausesValidation", false);
    cmdSalva = Bottone("cmdSalva", QStringLiteral("&Registra"), this, 3690, 7150, 1150);
    cmdGeneraDoc = Bottone("cmdGeneraDoc", QStringLiteral("Gen. &doc."), this, 4890, 7150, 1350);
    cmdGeneraDoc->setToolTip(QStringLiteral("Genera documento"));
    cmdCrono[0] = Bottone("cmdCrono(0)", QStringLiteral("&Cronoprogr."), this, 8400, 7150, 1500);
    cmdCrono[1] = Bottone("cmdCrono(1)", QStringLiteral("&Interferenze"), this, 9950, 7150, 1500);
    for (QPushButton* b : cmdCrono) b->setToolTip(QStringLiteral("Visualizzazione del cronoprogramma delle attività"));
    setFixedSize(Px(12500), Px(7700));
}

void frmCantieri::CollegaEventi()
{
    connect(SSTab, &QTabWidget::currentChanged, this, &frmCantieri::SchedaCambiata);
    connect(cmdNuovo, &QPushButton::clicked, this, &frmCantieri::cmdNuovo_Click);
    connect(cmdSalva, &QPushButton::clicked, this, &frmCantieri::cmdSalva_Click);
    connect(cmdAnnulla, &QPushButton::clicked, this, &frmCantieri::cmdAnnulla_Click);
    connect(cmdElimina, &QPushButton::clicked, this, &frmCantieri::cmdElimina_Click);
    connect(cmdGeneraDoc, &QPushButton::clicked, this, &frmCantieri::cmdGeneraDoc_Click);
    connect(cmdLook0, &PulsanteElenco::MouseDown, this, [this](Qt::MouseButton) { cmdLook_Click(0); });
    connect(Generali->cmdLook1, &PulsanteElenco::MouseDown, this, [this](Qt::MouseButton) { cmdLook_Click(1); });
    connect(txtCantCod, &usrText::RiValidate, this, &frmCantieri::txtCantCod_RiValidate, Qt::DirectConnection);
    connect(Generali->txtComuCod, &usrText::RiValidate, this, &frmCantieri::txtComuCod_RiValidate,
            Qt::DirectConnection);
    for (int i = 0; i < 2; ++i) {
        connect(Generali->cmdCalcEnt[size_t(i)], &QPushButton::clicked, this, [this, i] { cmdCalcEnt_Click(i); });
        connect(cmdCrono[size_t(i)], &QPushButton::clicked, this, [this, i] { cmdCrono_Click(i); });
    }
    for (int i = 0; i < 4; ++i)
        connect(PonteggioDemolizione->cmdDesPont[size_t(i)], &QPushButton::clicked, this,
                [this, i] { cmdDesPont_Click(i); });
    connect(PonteggioDemolizione->cmdTirante, &QPushButton::clicked, this, &frmCantieri::cmdTirante_Click);
    PonteggioDemolizione->Collega(this);
    // Typed keys in the site's fields mark it changed; code filling them
    // does not.
    for (usrText* t : CampiCantiere()) connect(t, &usrText::Cambia, this, [this, t] { CampoCantiere_Cambia(t); });
    connect(Generali->txtRaso, &usrText::Cambia, this, [this] {
        if (Generali->txtRaso->text() != cantiere_->CantRaso) VariazioneCampo();
        lblRaso->setText(Generali->txtRaso->text());
    });
    QList<QTextEdit*> testi = {Generali->txtDesAttivita, Imprese->txtDesLavAppalto};
    for (QTextEdit* t : Descrittivi->txtDes) testi << t;
    for (QTextEdit* t : testi) connect(t, &QTextEdit::textChanged, this, &frmCantieri::TestoCantiere_Cambia);
    connect(Attivita->txtDesRelaInte, &QTextEdit::textChanged, this, [this] {
        if (!cantiere_ || inVisualizzazione_) return;
        if (Attivita->txtDesRelaInte->toPlainText() != cantiere_->CantDesRelaInte && !CampiVariati) {
            Attivita->cmdSalvaRelazione->setEnabled(true);
            Attivita->cmdAnnullaRelazione->setEnabled(true);
            VariazioneCampo();
        }
    });
    CollegaDettaglio();
}

void frmCantieri::Form_Load()
{
    if (caricata_) return;
    caricata_ = true;
    FinestraComune::Apri(this);
    cantiere_ = std::make_unique<cCantieri>();
    azienda_ = std::make_unique<cAziende>();
    comune_ = std::make_unique<cComuni>();
    lavoratore_ = std::make_unique<cLavoratori>();
    macchinario_ = std::make_unique<cMacchinari>();
    setWindowTitle(ModClassi::TitoloModulo(ModuloCorrente));
    SetCampi();
    modFunzioni::Cornice(this)->show();
    show();
    ImpostaSchede();
    StatoDettaglio(0);
    ReimpostaFinestra();
}

void frmCantieri::SetCampi()
{
    using FinestraComune::Imposta;
    enum : int { Testo = 0,
                 Codice = 1,
                 Intero = 2,
                 Data = 11,
                 Importo = 14 };
    // Site codes are 32-bit: ten digits reach every code the program gives.
    Imposta(*txtCantCod, 10, Intero);
    CantieriGenerali& g = *Generali;
    for (usrText* t : {g.txtRaso, g.txtInd, g.txtCitta}) Imposta(*t, 100, Testo);
    Imposta(*g.txtComuCod, 4, Codice);
    // No display format: a postal code keeps its leading zeros.
    Imposta(*g.txtCap, 5, Codice, 15);
    Imposta(*g.txtProv, 2, Codice);
    for (usrText* t : {g.txtCommitt, g.txtRespLav, g.txtCoordProg, g.txtCoordEsec}) Imposta(*t, 50, Testo);
    Imposta(*g.txtMaxLavPresunti, 5, Intero);
    Imposta(*g.txtEntUomoGiorni, 5, Intero);
    // Currency: two decimals shown and kept (format 13, zero blank).
    constexpr int FormatoValuta = 13;
    Imposta(*g.txtImpLavori, 14, Importo, FormatoValuta, 2);
    Imposta(*g.txtImpLavoriSic, 14, Importo, FormatoValuta, 2);
    CantieriImprese& im = *Imprese;
    for (usrText* t : {im.txtImprRaso, im.txtImprInd, im.txtImprCitta}) Imposta(*t, 100, Testo);
    Imposta(*im.txtImprProv, 2, Codice);
    for (usrText* t : {im.txtRapprLegale, im.txtMedico, im.txtRespServPrev, im.txtRespLavSic, im.txtTelFax,
                       im.txtDirTecnico, im.txtCapocantiere})
        Imposta(*t, 50, Testo);
    Imposta(*Lavoratori->txtNomi, 100, Testo);
    Imposta(*Lavoratori->txtMans, 100, Testo);
    Imposta(*Lavoratori->txtAttrDes, 100, Testo);
    Imposta(*txtPrincCod, 9, Intero);
    for (size_t i = 0; i < 6; ++i) {
        Imposta(*Revisioni->txtDataRev[i], 0, Data);
        Imposta(*Revisioni->txtDesRev[i], 100, Testo);
    }
}

void frmCantieri::ImpostaSchede()
{
    const int m = ModuloCorrente;
    if (m == 2) {
        SSTab->setTabText(2, QStringLiteral("Imprese committenti"));
        SSTab->setTabText(3, QStringLiteral("Imprese appaltatrici"));
        SSTab->setTabText(6, QStringLiteral("Attività"));
        lblCodice->setText(QStringLiteral("Codice appalto"));
        setWindowTitle(QStringLiteral("Anagrafica appalti"));
    }
    Imprese->ImpostaModulo(m);
    if (m == 11) cmdGeneraDoc->hide();
    Descrittivi->ImpostaModulo(m);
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

qint32 frmCantieri::CodiceCantiere() const
{
    return modFunzioni::Intero<qint32>(modFunzioni::ValoreVal(txtCantCod->text()));
}

qint32 frmCantieri::CodicePrincipale() const
{
    return modFunzioni::Intero<qint32>(modFunzioni::ValoreVal(txtPrincCod->text()));
}

void frmCantieri::ReimpostaFinestra()
{
    if (SSTab->currentIndex() != 0)
        SSTab->setCurrentIndex(0);
    else
        SSTab_Click(0);
    PulisciCampi();
    OnOffControlliForm();
    PosizionaFocus();
}

void frmCantieri::PulisciCampi()
{
    inVisualizzazione_ = true;
    SvuotaCampi(this);
    for (QTextEdit* t : findChildren<QTextEdit*>()) t->clear();
    inVisualizzazione_ = false;
    QCoreApplication::processEvents();
    cantiere_->Pulisci();
    cantiere_->TipoOper = ModClassi::tipoNessuna;
    valoriMostrati_.Memorizza(CampiCantiere());
}

void frmCantieri::OnOffControlliForm()
{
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
    const int tab = SSTab->currentIndex();
    if (cantiere_->TipoOper != ModClassi::tipoNessuna) {
        if (tab == 0 && Generali->txtRaso->isEnabled()) {
            Generali->txtRaso->SetFocus();
        } else if (tab == 1) {
            QTextEdit* t = Descrittivi->txtDes[ModuloCorrente == 12 ? 2 : 0];
            if (t->isEnabled() && t->isVisibleTo(Descrittivi)) t->setFocus();
        }
    } else if (tab == 0 && txtCantCod->isEnabled()) {
        txtCantCod->SetFocus();
    }
    CampiVariati = false;
}

void frmCantieri::SchedaCambiata(int nuova)
{
    const int prima = schedaPrecedente_;
    schedaPrecedente_ = nuova;
    SSTab_Click(prima);
}

void frmCantieri::Colloca(QWidget* w, int tab, int left, int top, int width, int height)
{
    if (w->parentWidget() != SSTab->widget(tab)) {
        const bool visibile = !w->isHidden();
        w->setParent(SSTab->widget(tab));
        w->setVisible(visibile);
    }
    w->setGeometry(Px(left), Px(top), width < 0 ? w->width() : Px(width), height < 0 ? w->height() : Px(height));
}

void frmCantieri::SSTab_Click(int PreviousTab)
{
    const int tab = SSTab->currentIndex();
    const int m = ModuloCorrente;
    const int t = cantiere_ ? cantiere_->TipoOper : ModClassi::tipoNessuna;
    lblRaso->setVisible(tab > 0);
    fraVisPrinc->setVisible(m == 2 && (tab == 3 || tab == 4 || tab == 5 || tab == 6 || tab == 9));
    if (t == ModClassi::tipoTrovato) {
        const bool principali = tab == 0 || tab == 1 || tab == 9;
        for (QPushButton* b : {cmdSalva, cmdAnnulla, cmdElimina}) b->setEnabled(principali);
    }
    CantieriImprese& im = *Imprese;
    im.cmdCall->setVisible(tab >= 2 && tab <= 5);
    im.cmdAssocia->setVisible(tab == 3);
    im.cmdSalvaDett->move(im.cmdSalvaDett->x(), Px(660));
    im.cmdSalvaDett->show();
    im.cmdEliminaDett->move(im.cmdEliminaDett->x(), Px(975));
    im.fraTastiDett->resize(Px(585), Px(1605));
    im.fraTastiDett->setVisible(tab >= 2 && tab <= 6);
    im.cmdEliminaDett->setEnabled(false);
    im.fraDesImprPrinc->setVisible(tab == 2);
    Attivita->fraTastiRelazione->setVisible(tab == 6 && m == 2);
    FlagDuvri = tab == 2;
    CantieriPonteggioDemolizione& pd = *PonteggioDemolizione;
    pd.fraTastiDemoPont->setVisible(tab == 7 || tab == 8);
    pd.chkAttSel->setVisible(!pd.fraTastiDemoPont->isHidden());
    SSTab->tabBar()->setTabEnabled(9, !(tab == 3 && (m == 10 || m == 11 || m == 12)) &&
                                          (t == ModClassi::tipoTrovato || SSTab->tabBar()->isTabEnabled(9)));
    if (!cantiere_) return;

    auto indietro = [&] { SSTab->setCurrentIndex(PreviousTab); };
    const bool impreseLavoratori = tab == 4 || tab == 5;
    im.lblImpr->setVisible(impreseLavoratori);
    im.lblDesImpr->setVisible(impreseLavoratori);
    switch (tab) {
    case 2:
        im.GridImpr->setColumnHidden(2, false);
        im.GridImpr->setColumnWidth(1, Px(4200));
        Colloca(im.GridImpr, 2, 90, 930, 7020, 2775);
        Colloca(im.fraTastiDett, 2, 6600, 3900);
        break;
    case 3:
        im.GridImpr->setColumnHidden(2, false);
        im.GridImpr->setColumnWidth(1, Px(4200));
        Colloca(im.GridImpr, 3, 90, 450, 7020, 3255);
        Colloca(im.FraImpr, 3, 90, 3795);
        Colloca(im.fraImpr1, 3, 7170, 360);
        im.cmdEliminaDett->move(0, Px(975));
        Colloca(im.fraTastiDett, 3, 6600, 3900);
        if (VerificaImpreseCantiere()) return indietro();
        if (m == 2) {
            azienda_->Pulisci();
            CaricaDatiImpresa();
        }
        break;
    case 4:
    case 5:
        Colloca(im.lblImpr, tab, 4170, 525);
        Colloca(im.lblDesImpr, tab, 5055, 480);
        Colloca(im.GridImpr, tab, 90, 900, 3810, tab == 4 ? 2900 : 3075);
        im.GridImpr->setColumnHidden(2, true);
        // The narrow grid shows the name whole, heading included.
        im.GridImpr->setColumnWidth(1, Px(2750));
        if (VerificaImpreseCantiere()) return indietro();
        Colloca(im.fraTastiDett, tab, 10650, tab == 4 ? 4080 : 4110, -1, 1305);
        break;
    case 6:
        Colloca(im.fraTastiDett, 6, 10680, 1020);
        im.cmdCall->hide();
        im.cmdSalvaDett->hide();
        im.cmdEliminaDett->move(0, Px(660));
        if (VerificaImpreseCantiere()) return indietro();
        GrigliaAtti();
        break;
    case 7:
    case 8:
        Colloca(pd.fraTastiDemoPont, tab, tab == 7 ? 6840 : 9060, tab == 7 ? 4890 : 3390);
        Colloca(pd.chkAttSel, tab, tab == 7 ? 6840 : 9060, tab == 7 ? 4500 : 3000);
        if (!CaricaImprese(tab)) {
            ui::MsgBox(ModSicurCant::TestoMessaggio(133), ui::vbOKOnly | ui::vbInformation, windowTitle());
            return indietro();
        }
        if (tab == 7) pd.CaricaPonteggio();
        else pd.CaricaDemolizione();
        (tab == 7 ? pd.cboPontImpr : pd.cboDemoImpr)->setFocus();
        break;
    case 9: CaricaRevisioni(); break;
    default: break;
    }
    ModoTuttiLavoratori();
    // The detail closed loads the grid of tabs 2 to 5 (once: not above too).
    AbilitaDettaglio(tab, false);
}

bool frmCantieri::CaricaImprese(int tab)
{
    return tab == 7 ? PonteggioDemolizione->CaricaImpresePonteggio() : PonteggioDemolizione->CaricaImpreseDemolizione();
}

void frmCantieri::GrigliaImpr()
{
    const int tab = SSTab->currentIndex();
    QString sql = QStringLiteral("Select DittaCod, DittaRaso, DittaCitta ") + QStringLiteral(" FROM ") +
                  QStringLiteral("Rel_Cantieri_Impr_Sub");
    const QString cantiere = QString::number(CodiceCantiere());
    const QString principale = QString::number(CodicePrincipale());
    if (tab == 2) {
        sql += QStringLiteral(" INNER JOIN Aziende ON Rel_Cantieri_Impr_Sub.CaisImprPrinc = Aziende.DittaCod") +
               QStringLiteral(" Where CaisCantCod = ") + cantiere +
               QStringLiteral(" And CaisImprPrinc <> 0 And CaisImprSub = [CaisImprPrinc] ");
    } else {
        // Tabs 4 to 6 list the contractors, as tab 3.
        sql += QStringLiteral(" INNER JOIN Aziende ON Rel_Cantieri_Impr_Sub.CaisImprSub = Aziende.DittaCod") +
               QStringLiteral(" Where CaisCantCod = ") + cantiere + QStringLiteral(" And CaisImprPrinc = ") + principale;
        if (ModuloCorrente == 2)
            sql += QStringLiteral(" And  ( CaisImprPrinc <> [DITTACOD]) ");
        else
            sql += QStringLiteral(" And CaisDuvri = ") + QString::number(FlagDuvri ? -1 : 0);
    }
    sql += QStringLiteral(" Order by DittaCod ");
    TestoSQL = sql;
    ModClassi::CaricaGriglia(Imprese->GridImpr, TestoSQL, 0);
}

bool frmCantieri::VerificaImpreseCantiere()
{
    const int tab = SSTab->currentIndex();
    const auto rifiuta = [this](int messaggio) {
        ui::MsgBox(ModSicurCant::TestoMessaggio(messaggio), ui::vbOKOnly | ui::vbInformation, windowTitle());
        return true;
    };
    try {
        if (ModuloCorrente == 2 && CodicePrincipale() == 0) return rifiuta(134);
        if (tab == 3) return false;
        GrigliaImpr();
        QTableView* g = Imprese->GridImpr;
        if (!g->model() || g->model()->rowCount() == 0) return rifiuta(133);
        g->setCurrentIndex(g->model()->index(0, 0));
        Imprese->txtImprCod->LetText(QString::number(CodiceRiga(g)));
        Imprese->lblDesImpr->setText(TestoRiga(g, 1));
        return false;
    } catch (const std::exception&) {
        return rifiuta(133);
    }
}

void frmCantieri::CaricaRevisioni()
{
    for (int i = 0; i <= 5; ++i) {
        Revisioni->lblRev[size_t(i)]->setText(QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')));
        Revisioni->txtDesRev[size_t(i)]->LetText(cantiere_->ReviDes(i));
        Revisioni->txtDataRev[size_t(i)]->LetText(cantiere_->ReviData(i));
    }
}

void frmCantieri::AbilitaDettaglio(int tab, bool modifica)
{
    switch (tab) {
    case 2:
    case 3:
        Imprese->FraImpr->setEnabled(modifica);
        Imprese->fraImpr1->setEnabled(modifica);
        if (modifica) {
            Imprese->GridImpr->setEnabled(false);
            Imprese->txtImprRaso->SetFocus();
        } else {
            GrigliaImpr();
        }
        break;
    case 4:
        Lavoratori->fraLavo->setEnabled(modifica);
        if (modifica) {
            Lavoratori->GridLavo->setEnabled(false);
            Lavoratori->txtNomi->SetFocus();
        } else {
            GrigliaLavo();
        }
        break;
    case 5:
        Lavoratori->FraAttr->setEnabled(modifica);
        if (modifica) {
            Lavoratori->GridAttr->setEnabled(false);
            Lavoratori->txtAttrDes->SetFocus();
        } else {
            GrigliaAttr();
        }
        break;
    default: break;
    }
}

void frmCantieri::cmdLook_Click(int Index)
{
    if (Index == 0) {
        if (ModClassi::CercaConLookUp(QStringLiteral("Cantieri"), txtCantCod, QString(), 0, 0, nullptr)) ApriCantiere();
    } else if (Index == 1) {
        if (ModClassi::CercaConLookUp(comune_->NomeTabella(), Generali->txtComuCod, QString(), 0, 0, nullptr))
            LeggiComune();
    }
}

void frmCantieri::cmdGeneraDoc_Click()
{
    const int m = ModuloCorrente;
    // The documents print the stored site: a new or changed one would come
    // out empty or stale.
    if (cantiere_->TipoOper == ModClassi::tipoNuovo || CampiVariati) {
        ui::MsgBox(QStringLiteral("Registrare le modifiche del cantiere prima di generare il documento."),
                   ui::vbOKOnly | ui::vbExclamation, windowTitle());
        return;
    }
    auto mancanti = [this] {
        ui::MsgBox(ModSicurCant::TestoMessaggio(100), ui::vbOKOnly | ui::vbCritical, ModSicurCant::TestoMessaggio(101));
    };
    // A control another tab may not have (yet) counts as filled.
    auto vuota = [this](const char* nome) {
        auto* c = findChild<QComboBox*>(QString::fromLatin1(nome));
        return c && c->currentText().isEmpty();
    };
    qint32 impresa = 0;
    if (m == 2 && CodicePrincipale() == 0) {
        ui::MsgBox(ModSicurCant::TestoMessaggio(134), ui::vbOKOnly | ui::vbInformation, windowTitle());
        return;
    }
    if (m == 12) {
        if (SSTab->currentIndex() != 3 || Imprese->txtImprRaso->text().isEmpty()) {
            ui::MsgBox(QStringLiteral("Selezionare l'impresa per la quale si desidera generare il documento."),
                       ui::vbOKOnly | ui::vbExclamation, ui::TitoloApplicazione);
            if (SSTab->currentIndex() != 3) SSTab->setCurrentIndex(3);
            return;
        }
        impresa = CodiceImpresa();
    }
    if (m == 13) {
        if (PonteggioDemolizione->cboPontImpr->currentText().isEmpty() || vuota("cboTipoPont") || vuota("cboMontPont"))
            return mancanti();
        impresa = PonteggioDemolizione->cboPontImpr->currentData().toInt();
    }
    if (m == 14) {
        auto* des = findChild<QWidget*>(QStringLiteral("txtDemoDes"));
        const bool senzaDes = des && des->property("plainText").toString().isEmpty() &&
                              des->property("text").toString().isEmpty();
        if (PonteggioDemolizione->cboDemoImpr->currentText().isEmpty() || senzaDes) return mancanti();
        impresa = PonteggioDemolizione->cboDemoImpr->currentData().toInt();
    }
    if (m == 2 || m == 10 || m == 12 || m == 13 || m == 14)
        FinestraComune::ApriInterfaccia<IDocumentoCantiere>(
            this, [&](IDocumentoCantiere& f) { f.ImpostaCantiere(CodiceCantiere(), CodicePrincipale(), impresa, FlagDuvri); },
            QStringLiteral("La generazione del documento non è disponibile."));
}

void frmCantieri::Form_Unload()
{
    if (scaricata_) return;
    scaricata_ = true;
    FinestraComune::SalvaPosizione(this);
    FinestraPrincipale::RiapriModuli();
}

void frmCantieri::closeEvent(QCloseEvent* e)
{
    if (ModificheNonRegistrate() && !FinestraComune::ChiudereSenzaRegistrare(this)) {
        e->ignore();
        return;
    }
    Form_Unload();
    QWidget::closeEvent(e);
}
