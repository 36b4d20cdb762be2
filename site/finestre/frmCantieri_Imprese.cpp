// Tab 3 of the site window: the contractors, the entry of a company, its
// storing, its removal from the site with all its data, and the company grid
// the other company tabs share.
#include "site/finestre/frmCantieri_Imprese.h"

#include "company/dati/cAziende.h"
#include "core/Globali.h"
#include "core/ModClassi.h"
#include "core/ModelloRecordset.h"
#include "core/modFunzioni.h"
#include "forms/ControlliScheda.h"
#include "forms/FinestraComune.h"
#include "forms/TestoMessaggio.h"
#include "forms/usrText.h"
#include "platform/errore.h"
#include "platform/ui/dialoghi.h"
#include "site/dati/EliminaCantiere.h"
#include "site/dati/ModTAVRO_Cantieri.h"
#include "site/dati/cCantieri.h"
#include "site/finestre/frmAssociaImprese.h"
#include "site/finestre/frmCantieri_Principali.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

namespace ui = platform::ui;
using namespace ControlliScheda;
using modFunzioni::Px;

namespace {

// Codes go into the SQL text and the key field through this function. QString::number ignores the
// locale, so 12345 is written as 12345 with no thousands separator.
QString N(qint64 v) { return QString::number(v); }

} // namespace

// The company record exists from here on, but the widget pointers have no value until Crea runs,
// so Crea must come before any method that touches a control.
PaginaCantiereImprese::PaginaCantiereImprese(IOspiteCantiere& finestra)
    : PaginaCantiere(finestra), azienda_(std::make_unique<cAziende>())
{
}

// Defined here and not in the header because cAziende is only declared there, and unique_ptr needs
// the full type to delete the record.
PaginaCantiereImprese::~PaginaCantiereImprese() = default;

void PaginaCantiereImprese::Crea()
{
    // The company being entered or shown.
    FraImpr = Riquadro("FraImpr", QString(), this, 90, 3795, 6450, 1850);
    Etichetta(QStringLiteral("Codice"), FraImpr, 120, 280, 1450);
    txtImprCod = Campo(QStringLiteral("txtImprCod"), FraImpr, 1600, 280, 900);
    // The user cannot type a code. It comes from a grid row, from the lookup or from NuovoCodice,
    // and CodiceImpresa reads it back from this field.
    txtImprCod->setEnabled(false);
    Etichetta(QStringLiteral("Ragione sociale"), FraImpr, 120, 680, 1450);
    txtImprRaso = Campo(QStringLiteral("txtImprRaso"), FraImpr, 1600, 680, 4700);
    Etichetta(QStringLiteral("Indirizzo"), FraImpr, 120, 1080, 1450);
    txtImprInd = Campo(QStringLiteral("txtImprInd"), FraImpr, 1600, 1080, 4700);
    Etichetta(QStringLiteral("Cap-Città-Prov."), FraImpr, 120, 1480, 1450);
    txtImprCap = Campo(QStringLiteral("txtImprCap"), FraImpr, 1600, 1480, 800);
    txtImprCap->setToolTip(QStringLiteral("Codice avviamento postale (CAP)"));
    txtImprCitta = Campo(QStringLiteral("txtImprCitta"), FraImpr, 2450, 1480, 3250);
    txtImprProv = Campo(QStringLiteral("txtImprProv"), FraImpr, 5750, 1480, 550);
    fraImpr1 = Riquadro("fraImpr1", QString(), this, 7170, 360, 4700, 5300);
    // Places a label at `top` and its field 260 twips lower, so a top of 150 puts the field at
    // 410. The optional last argument hands back the label, needed for the two that ImpostaModulo
    // hides.
    auto campo = [this](const QString& didascalia, const char* nome, int top, QLabel** etichetta = nullptr) {
        QLabel* l = Etichetta(didascalia, fraImpr1, 120, top, 4450);
        if (etichetta) *etichetta = l;
        return Campo(QString::fromLatin1(nome), fraImpr1, 120, top + 260, 4450);
    };
    txtRapprLegale = campo(QStringLiteral("Datore di lavoro:"), "txtRapprLegale", 150);
    txtMedico = campo(QStringLiteral("Medico competente:"), "txtMedico", 870);
    txtRespServPrev = campo(QStringLiteral("Resp. del  servizio di  prevenzione e protezione:"), "txtRespServPrev", 1590);
    txtRespLavSic = campo(QStringLiteral("Rappresentante dei lavoratori per la sicurezza:"), "txtRespLavSic", 2310);
    txtTelFax = campo(QStringLiteral("Telefono e fax:"), "txtTelFax", 3030);
    txtDirTecnico = campo(QStringLiteral("Direttore tecnico di cantiere:"), "txtDirTecnico", 3750, &lblDirTecnico);
    lblDirTecnico->setObjectName(Indice("lblFieldLabel", 60));
    txtCapocantiere = campo(QStringLiteral("Capocantiere:"), "txtCapocantiere", 4470, &lblCapocantiere);
    lblCapocantiere->setObjectName(Indice("lblFieldLabel", 61));
    FraImpr->setEnabled(false);
    fraImpr1->setEnabled(false);
    // On tab 2 they cover the principal's labels while a new one is entered.
    for (QGroupBox* g : {FraImpr, fraImpr1}) g->setAutoFillBackground(true);

    GridImpr = ControlliScheda::Griglia("GridImpr", this, 90, 450, 7020, 3255);
    auto* modello = new ModelloRecordset(GridImpr);
    GridImpr->setModel(modello);
    // The columns follow the order of the Select in CaricaGriglia. Other methods count on the
    // positions: TestoRiga reads the name from column 1, and PosaSu hides the city as column 2.
    ImpostaColonne(GridImpr, {{"DittaCod", "Codice", 800}, {"DittaRaso", "Ragione sociale", 4200}, {"DittaCitta", "Città", 1800}});
    lblImpr = Etichetta(QStringLiteral("Impresa"), this, 4170, 525, 800);
    lblImpr->setObjectName(QStringLiteral("lblImpr"));
    lblDesImpr = Valore("lblDesImpr", this, 5055, 480, 5000);
    // These two labels have no use on this page. PosaSu shows them when it places the grid on
    // another tab.
    lblImpr->hide();
    lblDesImpr->hide();
}

// In module 2 the technical director and the foreman are not shown. The hidden fields are still
// filled by CaricaDatiImpresa and read by ScriviImpresa, so saving a company there keeps the
// values it already had.
void PaginaCantiereImprese::ImpostaModulo(int modulo)
{
    if (modulo != 2) return;
    for (QWidget* w : std::initializer_list<QWidget*>{lblDirTecnico, lblCapocantiere, txtDirTecnico, txtCapocantiere})
        w->hide();
}

void PaginaCantiereImprese::ImpostaCampi()
{
    using FinestraComune::Imposta;
    constexpr int Testo = 0, Codice = 1;
    for (usrText* t : {txtImprRaso, txtImprInd, txtImprCitta}) Imposta(*t, 100, Testo);
    Imposta(*txtImprProv, 2, Codice);
    for (usrText* t :
         {txtRapprLegale, txtMedico, txtRespServPrev, txtRespLavSic, txtTelFax, txtDirTecnico, txtCapocantiere})
        Imposta(*t, 50, Testo);
}

// The current company is the one in the key field, not the one in azienda_. MostraScelta and
// VerificaImpreseCantiere fill the field without reading the record, so the two can differ.
qint32 PaginaCantiereImprese::CodiceImpresa() const
{
    return modFunzioni::Intero<qint32>(modFunzioni::ValoreVal(txtImprCod->text()));
}

cRecord* PaginaCantiereImprese::Record() const { return azienda_.get(); }

QWidget* PaginaCantiereImprese::Griglia() const { return GridImpr; }

QList<QWidget*> PaginaCantiereImprese::Dettaglio() const { return {FraImpr, fraImpr1}; }

// The name is the one required field, and blanks alone do not count as a name.
bool PaginaCantiereImprese::Controlla() const { return !txtImprRaso->text().trimmed().isEmpty(); }

void PaginaCantiereImprese::Pulisci()
{
    azienda_->Pulisci();
    PulisciCampi();
}

// Each row of Rel_Cantieri_Impr_Sub links a contractor to a principal on a site, and a principal
// is also linked to itself. On site 5, principal 7 with contractor 8 gives the rows (5, 7, 7) and
// (5, 7, 8).
void PaginaCantiereImprese::CaricaGriglia(bool principali)
{
    QString sql = QStringLiteral("Select DittaCod, DittaRaso, DittaCitta ") + QStringLiteral(" FROM ") +
                  QStringLiteral("Rel_Cantieri_Impr_Sub");
    const QString cantiere = N(Finestra().CodiceCantiere());
    // The principals are the rows where both companies are the same and not 0. Without that
    // condition a principal would be listed once more for each of its contractors.
    if (principali) {
        sql += QStringLiteral(" INNER JOIN Aziende ON Rel_Cantieri_Impr_Sub.CaisImprPrinc = Aziende.DittaCod") +
               QStringLiteral(" Where CaisCantCod = ") + cantiere +
               QStringLiteral(" And CaisImprPrinc <> 0 And CaisImprSub = [CaisImprPrinc] ");
    } else {
        sql += QStringLiteral(" INNER JOIN Aziende ON Rel_Cantieri_Impr_Sub.CaisImprSub = Aziende.DittaCod") +
               QStringLiteral(" Where CaisCantCod = ") + cantiere + QStringLiteral(" And CaisImprPrinc = ") +
               N(Finestra().CodicePrincipale());
        // Both conditions keep the principal out of its contractors' list. Module 2 compares the
        // codes, while the other modules leave out the rows marked in CaisDuvri, which
        // InserisciImpresaCantiere sets to -1 for a principal.
        if (ModuloCorrente == 2)
            sql += QStringLiteral(" And  ( CaisImprPrinc <> [DITTACOD]) ");
        else
            sql += QStringLiteral(" And CaisDuvri = 0");
    }
    // The order also decides which company VerificaImpreseCantiere selects: the first row is the
    // one with the lowest code.
    sql += QStringLiteral(" Order by DittaCod ");
    ModClassi::CaricaGriglia(GridImpr, sql, 0);
}

// True means refused, so callers stop on true. With `griglia` it also reloads the shared grid and
// makes its first company the current one, which the caller's tab then works on. An exception
// while doing so is reported with the same message as an empty grid.
bool PaginaCantiereImprese::VerificaImpreseCantiere(bool griglia)
{
    // Shows the message and returns true, so one return statement both tells the user and refuses.
    const auto rifiuta = [this](int messaggio) {
        ui::MsgBox(ModSicurCant::TestoMessaggio(messaggio), ui::vbOKOnly | ui::vbInformation, Finestra().Titolo());
        return true;
    };
    try {
        // Tested before `griglia` is looked at, so Entra, which passes false, is refused as well
        // when module 2 has no principal.
        if (ModuloCorrente == 2 && Finestra().CodicePrincipale() == 0) return rifiuta(134);
        if (!griglia) return false;
        CaricaGriglia(false);
        QTableView* g = GridImpr;
        if (!g->model() || g->model()->rowCount() == 0) return rifiuta(133);
        // The key field and the label are set here together with the row. Otherwise CodiceImpresa
        // could still give the company chosen before the reload.
        g->setCurrentIndex(g->model()->index(0, 0));
        txtImprCod->LetText(N(CodiceRiga(g)));
        lblDesImpr->setText(TestoRiga(g, 1));
        return false;
    } catch (const std::exception&) {
        return rifiuta(133);
    }
}

// The grid and its labels are single widgets moved from tab to tab, not copies. What is changed
// here for the narrow layout, the hidden city column and the name's width, is put back by Entra.
void PaginaCantiereImprese::PosaSu(QWidget* scheda, int altezza)
{
    lblImpr->show();
    lblDesImpr->show();
    Colloca(lblImpr, scheda, 4170, 525);
    Colloca(lblDesImpr, scheda, 5055, 480);
    Colloca(GridImpr, scheda, 90, 900, 3810, altezza);
    // Code and name take 800 + 2750 = 3550 of the 3810 twips. The city's 1800 more would not fit.
    GridImpr->setColumnHidden(2, true);
    // The narrow grid shows the name whole, heading included.
    GridImpr->setColumnWidth(1, Px(2750));
}

// The record is not read here, so azienda_ may still hold another company. Code that follows a
// choice on another tab must take the company from CodiceImpresa.
void PaginaCantiereImprese::MostraScelta()
{
    txtImprCod->LetText(N(CodiceRiga(GridImpr)));
    lblDesImpr->setText(TestoRiga(GridImpr, 1));
}

// The font is copied and only its weight changed, so family and size stay. The default arguments
// give an empty title and normal weight, which undoes what the entry of a principal set; Entra
// moves the frames back but leaves title and font as they are.
void PaginaCantiereImprese::RiquadriSu(QWidget* scheda, const QString& titolo, bool grassetto)
{
    Colloca(FraImpr, scheda, 90, 3795);
    Colloca(fraImpr1, scheda, 7170, 360);
    FraImpr->setTitle(titolo);
    QFont carattere = FraImpr->font();
    carattere.setBold(grassetto);
    FraImpr->setFont(carattere);
}

// Takes back the widgets that other tabs borrowed, with the wide grid's columns and places as in
// Crea. This comes before the check, so the page is laid out again even when entry is refused with
// false.
bool PaginaCantiereImprese::Entra()
{
    GridImpr->setColumnHidden(2, false);
    GridImpr->setColumnWidth(1, Px(4200));
    Colloca(GridImpr, this, 90, 450, 7020, 3255);
    Colloca(FraImpr, this, 90, 3795);
    Colloca(fraImpr1, this, 7170, 360);
    // The detail buttons belong to the window, not to this page, so their place is set at each
    // entry.
    Finestra().Tasti().eliminaDettaglio->move(0, Px(975));
    Colloca(Finestra().Tasti().dettaglio, this, 6600, 3900);
    if (VerificaImpreseCantiere(false)) return false;
    // In module 2 the principals' tab uses the same frames and record. Emptying them keeps a
    // principal's data from showing as the contractor being entered.
    if (ModuloCorrente == 2) {
        azienda_->Pulisci();
        CaricaDatiImpresa();
    }
    return true;
}

// The reverse of ScriviImpresa, field by field. A field added to one must be added to the other,
// or a save would write back a value the user never saw.
void PaginaCantiereImprese::CaricaDatiImpresa()
{
    const cAziende& a = *azienda_;
    // Code 0 means no company and is shown as an empty field, not as the digit 0.
    txtImprCod->LetText(a.DittaCod == 0 ? QString() : N(a.DittaCod));
    txtImprRaso->LetText(a.DittaRaso);
    txtImprInd->LetText(a.DittaInd);
    txtImprCap->LetText(a.DittaCap);
    txtImprCitta->LetText(a.DittaCitta);
    txtImprProv->LetText(a.DittaProv);
    txtRapprLegale->LetText(a.DittaRapprLegale);
    txtMedico->LetText(a.DittaMedico);
    txtRespServPrev->LetText(a.DittaRespServPrev);
    txtRespLavSic->LetText(a.DittaRespLavSic);
    txtTelFax->LetText(a.DittaTelFax);
    txtDirTecnico->LetText(a.DittaDirTecnico);
    txtCapocantiere->LetText(a.DittaCapocantiere);
    // Stays null until ImpostaPrincipali is called, so the page also works without the principals'
    // tab.
    if (principali_) principali_->VisualizzaDatiImpresa(a);
}

// Selecting a row shows the company without opening it for editing: the record is read by its
// code, the fields are filled and the delete button is switched off.
void PaginaCantiereImprese::ImpresaScelta()
{
    azienda_->Leggi(N(CodiceRiga(GridImpr)), 0);
    CaricaDatiImpresa();
    Finestra().Tasti().eliminaDettaglio->setEnabled(false);
}

// The fields are filled and enabled, and the other tabs locked, only when the company is found.
// The record is then left with tipoTrovato, which later makes RegistraImpresa update it and not
// insert a new one. The detail state is set in both cases.
void PaginaCantiereImprese::ImpresaAperta()
{
    if (azienda_->LeggiNuovo(txtImprCod->text(), NomeUtente, 0, 1) && azienda_->TipoOper == ModClassi::tipoTrovato) {
        CaricaDatiImpresa();
        Abilita(true);
        Finestra().AbilitaSchede(false);
    }
    Finestra().StatoDettaglio(2);
}

// Nothing changes when the lookup gives no company. Otherwise AggiungiImpresa takes the picked
// code from the key field, and the grid is reloaded even if the company was already there.
void PaginaCantiereImprese::Chiama(bool principale)
{
    if (!ModClassi::CercaConLookUp(QStringLiteral("Aziende"), txtImprCod, QString(), 0, 0, nullptr)) return;
    AggiungiImpresa(principale);
    CaricaGriglia(principale);
}

// Looks for the exact link before adding it. On site 5 with principal 7, contractor 8 is sought as
// (5, 7, 8, 0), while a new principal 9 is sought as (5, 9, 9, -1). The window for workers and
// equipment opens only after a link was stored.
void PaginaCantiereImprese::AggiungiImpresa(bool principale)
{
    const qint32 impresa = CodiceImpresa();
    const auto presente = [this] {
        ui::MsgBox(QStringLiteral("Impresa già presente"), ui::vbOKOnly | ui::vbInformation, Finestra().Titolo());
    };
    // The query below would miss this case: it looks for CaisDuvri = 0, and the principal's own
    // row has -1. Without the test the principal could be added as its own contractor.
    if (ModuloCorrente == 2 && !principale && impresa == Finestra().CodicePrincipale()) return presente();
    const qint32 capo = principale ? impresa : Finestra().CodicePrincipale();
    const QString sql = QStringLiteral("Select CaisImprSub from Rel_Cantieri_Impr_Sub Where CaisCantCod = ") +
                        N(Finestra().CodiceCantiere()) + QStringLiteral(" And CaisImprPrinc = ") + N(capo) +
                        QStringLiteral(" And CaisImprsub = ") + N(impresa) + QStringLiteral(" And CaisDuvri = ") +
                        N(principale ? -1 : 0);
    if (ModClassi::HaRighe(sql)) return presente();
    // A company not linked has nothing to associate.
    if (InserisciImpresaCantiere(principale)) ApriAssociaImprese(capo);
}

// Gives false both when no row was written and when the database refuses, after showing the error.
// The error stops here, so inside the transaction of RegistraImpresa it arrives as a plain false.
bool PaginaCantiereImprese::InserisciImpresaCantiere(bool principale)
{
    const qint32 impresa = CodiceImpresa();
    // A principal is linked to itself, so both company columns get the same code.
    const qint32 capo = principale ? impresa : Finestra().CodicePrincipale();
    const QString sql =
        QStringLiteral("INSERT INTO Rel_Cantieri_Impr_Sub (CaisCantCod, CaisImprPrinc, CaisImprSub, CaisDuvri) "
                       "VALUES (") +
        N(Finestra().CodiceCantiere()) + u',' + N(capo) + u',' + N(impresa) + u',' + N(principale ? -1 : 0) + u')';
    try {
        long righe = 0;
        ModClassi::Connessione().Execute(sql, QVariantList(), &righe);
        return righe != 0;
    } catch (const platform::Errore& e) {
        ui::MsgBox(e.Description(), ui::vbOKOnly | ui::vbExclamation, Finestra().Titolo());
        return false;
    }
}

// The site and the two companies are set before Form_Load, so that they are there when the window
// loads. For a principal both companies are the same.
void PaginaCantiereImprese::ApriAssociaImprese(qint32 principale)
{
    frmAssociaImprese dialogo(Finestra().Vista());
    dialogo.TipoAssociazione = frmAssociaImprese::assLavoratori;
    dialogo.CantCod = Finestra().CodiceCantiere();
    dialogo.ImprPrinc = principale;
    dialogo.ImprSub = CodiceImpresa();
    dialogo.Form_Load();
    dialogo.exec();
    // After a lookup the entry frame may be disabled or on a tab not shown, so the focus goes to
    // the name only when it can take it.
    if (FraImpr->isEnabled() && txtImprRaso->isVisibleTo(Finestra().Vista()) && txtImprRaso->isEnabled()) txtImprRaso->SetFocus();
}

// The code is taken from the key field, which for a new company does not yet hold the new code.
// RegistraImpresa sets DittaCod again once it has one.
void PaginaCantiereImprese::ScriviImpresa()
{
    cAziende& a = *azienda_;
    a.DittaCod = CodiceImpresa();
    a.DittaRaso = txtImprRaso->text();
    a.DittaInd = txtImprInd->text();
    a.DittaCap = txtImprCap->text();
    a.DittaCitta = txtImprCitta->text();
    a.DittaProv = txtImprProv->text();
    a.DittaRapprLegale = txtRapprLegale->text();
    a.DittaMedico = txtMedico->text();
    a.DittaRespServPrev = txtRespServPrev->text();
    a.DittaRespLavSic = txtRespLavSic->text();
    a.DittaTelFax = txtTelFax->text();
    a.DittaDirTecnico = txtDirTecnico->text();
    a.DittaCapocantiere = txtCapocantiere->text();
}

// A company already found is only updated: its link to the site is not touched and `principale`
// plays no part. A new one gets a code, then is stored and linked. False leaves the caller knowing
// nothing new was stored.
bool PaginaCantiereImprese::RegistraImpresa(bool principale)
{
    cAziende& a = *azienda_;
    ScriviImpresa();
    if (a.TipoOper == ModClassi::tipoTrovato) {
        a.Aggiorna(txtImprCod->text(), NomeUtente);
        return a.StatoOper() == ModClassi::statoOk;
    }
    // A code of 0 means none could be given, and the work stops before anything is written.
    const qint32 codice = a.NuovoCodice();
    if (codice == 0) {
        ui::MsgBox(QStringLiteral("Non è stato possibile attribuire il codice azienda."), ui::vbOKOnly | ui::vbExclamation,
                   Finestra().Titolo());
        return false;
    }
    // The key field must hold the new code before the transaction, because
    // InserisciImpresaCantiere reads the company from it and not from the record.
    txtImprCod->LetText(N(codice));
    a.DittaCod = codice;
    // The company and its link on the site are stored together or not at all.
    const bool fatto = ModClassi::InTransazione(
        [&] {
            // The link is tried only if the company was stored. A false from either step makes the
            // whole transaction fail.
            a.Inserisci();
            return a.StatoOper() == ModClassi::statoOk && InserisciImpresaCantiere(principale);
        },
        [this](const platform::Errore& e) {
            ui::MsgBox(e.Description(), ui::vbOKOnly | ui::vbExclamation, Finestra().Titolo());
        });
    if (!fatto) {
        // The next try takes a new code again.
        txtImprCod->LetText(QString());
        return false;
    }
    // The window takes the new principal only once company and link are both stored.
    if (principale) Finestra().ImpostaImpresaPrincipale();
    return true;
}

// True whatever the outcome, even if the user answers no. EliminaImpresaCantiere gives its own
// messages and returns no result.
bool PaginaCantiereImprese::Elimina()
{
    EliminaImpresaCantiere(false);
    return true;
}

// Refuses a company tied to the site's sheet, asks the user, deletes in one transaction and
// reloads the grid. Company and site are copied at the start, because removing a principal changes
// what the window shows while the deletion is still running.
void PaginaCantiereImprese::EliminaImpresaCantiere(bool principale)
{
    const qint32 impresa = CodiceImpresa();
    const qint32 cantiere = Finestra().CodiceCantiere();
    const QString titolo = Finestra().Titolo();
    const auto rifiuta = [&titolo](const QString& testo) {
        ui::MsgBox(testo, ui::vbOKOnly | ui::vbInformation, titolo);
    };
    // The company of the site's scaffolding or demolition sheet stays.
    const auto impresaScheda = [cantiere](const char* sql) {
        // No row and a failed query both give 0, which matches no company with a code of its own,
        // so the removal goes on to the question.
        try {
            platform::db::Recordset rs = ModClassi::Connessione().Execute(QString::fromLatin1(sql) + N(cantiere));
            return rs.Eof() ? qint32(0) : qint32(modFunzioni::ValoreVal(rs.Fields(0)));
        } catch (const platform::Errore&) {
            return qint32(0);
        }
    };
    // The module is tested first, so the sheet's table is read only in the module that uses it.
    if (ModuloCorrente == 14 && impresa == impresaScheda("Select DemoImprCod From Demolizioni Where DemoCantCod = "))
        return rifiuta(QStringLiteral("Impresa interessata per la Demolizione. Operazione non possibile!"));
    if (ModuloCorrente == 13 && impresa == impresaScheda("Select PontImprCod From Ponteggi Where PontCantCod = "))
        return rifiuta(QStringLiteral("Impresa interessata per il Ponteggio. Operazione non possibile!"));

    const QString domanda =
        principale ? QStringLiteral("Confermi l'eliminazione dell'impresa committente dal cantiere in gestione e tutte "
                                    "le informazioni ") +
                         QStringLiteral("\n") +
                         QStringLiteral(" ad essa collegate, utili per la generazione del documento D.U.V.R.I.?")
                   : QStringLiteral("Confermi l'eliminazione dell'impresa dal cantiere in gestione e tutte le informazioni ") +
                         QStringLiteral("\n") + QStringLiteral(" ad essa collegate?");
    // The second button, No, is the default, so pressing Enter by habit deletes nothing.
    if (ui::MsgBox(domanda, ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2, titolo) != ui::vbYes) return;

    // Kept because the transaction blanks the principal shown, and a failure must put this text
    // back.
    const QString principaleDigitato = Finestra().PrincipaleMostrato();
    const bool fatto = ModClassi::InTransazione(
        [&] {
            // A contractor loses only its data under the current principal. The principal shown
            // stays the same, so a failure here leaves nothing to restore in the window.
            if (!principale) {
                ModCantieri::EliminaDatiImpresa(cantiere, Finestra().CodicePrincipale(), impresa, false, ModuloCorrente);
                ModTAVRO::AggiornaDateCantiere(Finestra().CantiereAperto(), cantiere, Finestra().CodicePrincipale());
                return true;
            }
            // The site is left without a principal, and its row must say so
            // or nothing goes. First: reading the site stores a first
            // revision for the principal read when it has none, and the
            // principal's revisions go with its data.
            Finestra().MostraPrincipale(QString());
            // If the site's row cannot be stored without its principal, the false returned here
            // ends the transaction before any company data is deleted.
            if (!Finestra().AggiornaImpresaPrincipale()) return false;
            // The contractors go before the principal's link to itself. If principal 7 has 8 and
            // 9, the pairs (7, 8) and (7, 9) are deleted before (7, 7).
            for (qint32 sub : ModCantieri::ImpreseDelPrincipale(cantiere, impresa))
                ModCantieri::EliminaDatiImpresa(cantiere, impresa, sub, true, ModuloCorrente);
            ModCantieri::EliminaDatiImpresa(cantiere, impresa, impresa, true, ModuloCorrente);
            // The site has no principal any more, so the dates are refreshed for principal 0.
            ModTAVRO::AggiornaDateCantiere(Finestra().CantiereAperto(), cantiere, 0);
            return true;
        },
        [&titolo](const platform::Errore& e) { ui::MsgBox(e.Description(), ui::vbOKOnly | ui::vbExclamation, titolo); });
    // Undoing the transaction restores the database but not the window, which was changed on the
    // way. The site is read again, with the module set in its record before the read.
    if (!fatto && principale) {
        // Back to the site as stored.
        Finestra().MostraPrincipale(principaleDigitato);
        cCantieri& c = Finestra().Cantiere();
        c.ReviModulo = qint16(ModuloCorrente);
        if (c.Leggi(QString::number(cantiere), 0)) Finestra().CaricaRevisioni();
        Finestra().VisualizzaImpresaPrincipale();
    }
    // Runs after a failure too, so the grid shows what is really stored.
    CaricaGriglia(principale);
}
