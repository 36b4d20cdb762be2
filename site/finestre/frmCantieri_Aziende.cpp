// The companies of a site in the site window: the picks of the lookup
// button, adding a company to the site, the choice of the principal and the
// company shown in the fields and labels.
#include "site/finestre/frmCantieri.h"

#include "company/dati/cAziende.h"
#include "core/Globali.h"
#include "core/ModClassi.h"
#include "core/modFunzioni.h"
#include "forms/ControlliScheda.h"
#include "forms/usrText.h"
#include "platform/errore.h"
#include "platform/ui/dialoghi.h"
#include "site/dati/ModTAVRO_Cantieri.h"
#include "site/dati/cCantieri.h"
#include "site/finestre/frmAssociaImprese.h"
#include "site/finestre/frmCantieri_Generali.h"
#include "site/finestre/frmCantieri_Imprese.h"
#include "site/finestre/frmCantieri_Lavoratori.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

namespace ui = platform::ui;
using namespace ControlliScheda;

namespace {

QString N(qint64 v) { return QString::number(v); }

} // namespace

// Taken from the key field, not from the grid or azienda_, so whatever writes txtImprCod decides
// which company the next operation works on.
qint32 frmCantieri::CodiceImpresa() const
{
    return modFunzioni::Intero<qint32>(modFunzioni::ValoreVal(Imprese->txtImprCod->text()));
}

// Picks a company on tabs 2 and 3, or an item of the current contractor on tabs 4 and 5; on other
// tabs it does nothing. A lookup closed without a choice ends the method before anything is
// written.
void frmCantieri::cmdCall_Click()
{
    const int tab = SSTab->currentIndex();
    if (tab == 2 || tab == 3) {
        // The lookup leaves the picked code in txtImprCod, where AggiungiImpresa finds it through
        // CodiceImpresa.
        if (!ModClassi::CercaConLookUp(QStringLiteral("Aziende"), Imprese->txtImprCod, QString(), 0, 0, nullptr)) return;
        AggiungiImpresa();
        GrigliaImpr();
        return;
    }
    if (tab != 4 && tab != 5) return;
    // Site, principal and contractor in this order, parted by semicolons: site 12, principal 7 and
    // contractor 31 give "12;7;31". The lookup receives them along with the table's name.
    const QString chiavi = N(CodiceCantiere()) + u';' + N(CodicePrincipale()) + u';' + N(CodiceImpresa());
    usrText* campo = tab == 4 ? Lavoratori->txtLavoId : Lavoratori->txtAttrId;
    const QString tabella = tab == 4 ? QStringLiteral("Lavoratori_Tavro") : QStringLiteral("Attrezzature_Macchinari");
    if (!ModClassi::CercaConLookUp(tabella, campo, chiavi, 0, 0, nullptr)) return;
    const qint32 id = modFunzioni::Intero<qint32>(modFunzioni::ValoreVal(campo->text()));
    try {
        if (tab == 4) {
            ModTAVRO::AssociaLavoratoriImpresa(CodiceCantiere(), CodicePrincipale(), CodiceImpresa(), id,
                                               ModTAVRO::AssociaAggiungi);
        } else {
            ModTAVRO::AssociaAttrezzatureImpresa(CodiceCantiere(), CodicePrincipale(), CodiceImpresa(), id,
                                                 ModTAVRO::AssociaAggiungi);
        }
    } catch (const platform::Errore& e) {
        ui::MsgBox(e.Description(), ui::vbOKOnly | ui::vbExclamation, windowTitle());
    }
    // Reached after a failed link too, so the grid shows the links really stored.
    if (tab == 4)
        GrigliaLavo();
    else
        GrigliaAttr();
}

// Refuses a company already on the site before inserting it, and opens the association dialog only
// if the row was written.
void frmCantieri::AggiungiImpresa()
{
    const int tab = SSTab->currentIndex();
    const qint32 impresa = CodiceImpresa();
    const auto presente = [this] {
        ui::MsgBox(QStringLiteral("Impresa già presente"), ui::vbOKOnly | ui::vbInformation, windowTitle());
    };
    // In module 2 the principal can't be added on tab 3 as a contractor under itself, so it is
    // reported as already there without a query.
    if (ModuloCorrente == 2 && tab == 3 && impresa == CodicePrincipale()) return presente();
    // On tab 2 the picked company is a principal and is linked under its own code: picking company
    // 31 looks for a row with 31 both as principal and as contractor.
    const qint32 principale = tab == 2 ? impresa : CodicePrincipale();
    TestoSQL = QStringLiteral("Select CaisImprSub from Rel_Cantieri_Impr_Sub Where CaisCantCod = ") +
               N(CodiceCantiere()) + QStringLiteral(" And CaisImprPrinc = ") + N(principale) +
               QStringLiteral(" And CaisImprsub = ") + N(impresa) + QStringLiteral(" And CaisDuvri = ") +
               N(FlagDuvri ? -1 : 0);
    if (ModClassi::HaRighe(TestoSQL)) return presente();
    // A company not linked has nothing to associate.
    if (InserisciImpresaCantiere()) ApriAssociaImprese();
}

bool frmCantieri::InserisciImpresaCantiere()
{
    const qint32 impresa = CodiceImpresa();
    const qint32 principale = SSTab->currentIndex() == 2 ? impresa : (FlagDuvri ? 0 : CodicePrincipale());
    TestoSQL = QStringLiteral("INSERT INTO Rel_Cantieri_Impr_Sub (CaisCantCod, CaisImprPrinc, CaisImprSub, CaisDuvri) "
                              "VALUES (") +
               N(CodiceCantiere()) + u',' + N(principale) + u',' + N(impresa) + u',' + N(FlagDuvri ? -1 : 0) + u')';
    try {
        long righe = 0;
        // The count of rows written comes back in righe; the method reports success only if it
        // isn't zero. A database error is shown here and becomes false, so the caller needs no
        // handling of its own.
        ModClassi::Connessione().Execute(TestoSQL, QVariantList(), &righe);
        return righe != 0;
    } catch (const platform::Errore& e) {
        ui::MsgBox(e.Description(), ui::vbOKOnly | ui::vbExclamation, windowTitle());
        return false;
    }
}

// Used both after adding a company and by the button. The dialog's fields must be filled before
// Form_Load, which is called by hand and comes before exec.
void frmCantieri::ApriAssociaImprese()
{
    frmAssociaImprese dialogo(this);
    dialogo.TipoAssociazione = frmAssociaImprese::assLavoratori;
    dialogo.CantCod = CodiceCantiere();
    // On tab 2 the company is its own principal, as in the link just written, so both codes are
    // the same.
    dialogo.ImprPrinc = SSTab->currentIndex() == 2 ? CodiceImpresa() : CodicePrincipale();
    dialogo.ImprSub = CodiceImpresa();
    dialogo.Form_Load();
    dialogo.exec();
    usrText* raso = Imprese->txtImprRaso;
    // The focus goes back to the name only if the field can take it: its frame and the field must
    // be enabled and the field not hidden within the window.
    if (Imprese->FraImpr->isEnabled() && raso->isVisibleTo(this) && raso->isEnabled()) raso->SetFocus();
}

void frmCantieri::cmdAssocia_Click() { ApriAssociaImprese(); }

// Nothing changes unless the user confirms. The new code is put into txtPrincCod before the
// recalculation and the update of the site that follow.
void frmCantieri::ImpostaImpresaPrincipale()
{
    if (ui::MsgBox(QStringLiteral("Considero l'azienda come azienda principale?"),
                   ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton1, windowTitle()) != ui::vbYes)
        return;
    txtPrincCod->LetText(Imprese->txtImprCod->text());
    cmdCalcEnt_Click(1);
    AggiornaImpresaPrincipale();
}

// Reads the site again before changing it, so the update starts from the stored values and alters
// the principal and the safety amount. The pages are refreshed only once the store has succeeded;
// on a failed read or write it returns false earlier.
bool frmCantieri::AggiornaImpresaPrincipale()
{
    cCantieri& c = *cantiere_;
    // The module is set before the read, which brings in the revisions along with the site.
    c.ReviModulo = qint16(ModuloCorrente);
    if (!c.Leggi(QString::number(CodiceCantiere()), 0)) {
        ui::MsgBox(QStringLiteral("Errore in fase di lettura / Aggiornamento Cantiere"), ui::vbOKOnly | ui::vbInformation,
                   windowTitle());
        return false;
    }
    // The revisions read are written back as they were; the new principal's
    // set is read afterwards.
    c.CantImprPrinc = CodicePrincipale();
    c.CantImpLavoriSic = Importo(Generali->txtImpLavoriSic);
    c.Aggiorna(QString::number(CodiceCantiere()), NomeUtente);
    if (c.StatoOper() != ModClassi::statoOk) return false;
    // From here the record points at the new principal's revisions; they are read first and then
    // shown.
    c.ReviImprPrinc = c.CantImprPrinc;
    c.LeggiRevisioni();
    CaricaRevisioni();
    // The grids filter on the principal, so their rows still belong to the previous one until they
    // are loaded again.
    GrigliaLavo();
    GrigliaAttr();
    GrigliaAtti();
    VisualizzaImpresaPrincipale();
    return true;
}

// Shows azienda_ as last read by the caller, in the fields and then in the labels, so that the two
// agree.
void frmCantieri::CaricaDatiImpresa()
{
    const cAziende& a = *azienda_;
    CantieriImprese& im = *Imprese;
    // A code of 0 stands for no company and is shown as an empty key, not as "0".
    im.txtImprCod->LetText(a.DittaCod == 0 ? QString() : N(a.DittaCod));
    im.txtImprRaso->LetText(a.DittaRaso);
    im.txtImprInd->LetText(a.DittaInd);
    im.txtImprCap->LetText(a.DittaCap);
    im.txtImprCitta->LetText(a.DittaCitta);
    im.txtImprProv->LetText(a.DittaProv);
    im.txtRapprLegale->LetText(a.DittaRapprLegale);
    im.txtMedico->LetText(a.DittaMedico);
    im.txtRespServPrev->LetText(a.DittaRespServPrev);
    im.txtRespLavSic->LetText(a.DittaRespLavSic);
    im.txtTelFax->LetText(a.DittaTelFax);
    im.txtDirTecnico->LetText(a.DittaDirTecnico);
    im.txtCapocantiere->LetText(a.DittaCapocantiere);
    VisualizzaDatiImpresa();
}

// Takes the values from the record and not from the fields, so text typed but not stored does not
// reach the labels.
void frmCantieri::VisualizzaDatiImpresa()
{
    const cAziende& a = *azienda_;
    CantieriImprese& im = *Imprese;
    im.lblImprRaso->setText(a.DittaRaso);
    im.lblImprInd->setText(a.DittaInd);
    im.lblImprCap->setText(a.DittaCap);
    im.lblImprCitta->setText(a.DittaCitta);
    im.lblImprProv->setText(a.DittaProv);
    im.lblRapprLegale->setText(a.DittaRapprLegale);
    im.lblMedico->setText(a.DittaMedico);
    im.lblRespServPrev->setText(a.DittaRespServPrev);
    im.lblRespLavSic->setText(a.DittaRespLavSic);
    im.lblTelFax->setText(a.DittaTelFax);
    im.lblDirTecnico1->setText(a.DittaDirTecnico);
    im.lblCapocantiere1->setText(a.DittaCapocantiere);
}

// What a double click does depends on the tab: on 3 it opens the company for editing, on 2 it
// offers to make it the principal, on 4 and 5 it only updates the name shown above the items.
void frmCantieri::GridImpr_DblClick()
{
    const int tab = SSTab->currentIndex();
    QTableView* g = Imprese->GridImpr;
    if (!g->currentIndex().isValid()) return;
    // Set before the branches, as tab 3 reads the record by this key and tab 2 compares it through
    // CodiceImpresa.
    Imprese->txtImprCod->LetText(N(CodiceRiga(g)));
    if (tab == 3) {
        if (azienda_->LeggiNuovo(Imprese->txtImprCod->text(), NomeUtente, 0, 1) &&
            azienda_->TipoOper == ModClassi::tipoTrovato) {
            CaricaDatiImpresa();
            AbilitaDettaglio(tab, true);
            AbilitaSchede(false);
        }
        StatoDettaglio(2);
    } else if (tab == 2) {
        // A double click on the company that is already the principal asks nothing.
        if (CodiceImpresa() != cantiere_->CantImprPrinc) ImpostaImpresaPrincipale();
    } else if (tab == 4 || tab == 5) {
        Imprese->lblDesImpr->setText(TestoRiga(g, 1));
    }
}

// Follows the current row without opening anything for editing: the company's data on tabs 2 and
// 3, its workers or equipment on tabs 4 and 5. Row changes during a load are skipped, which avoids
// a read for each of them.
void frmCantieri::GridImpr_RowColChange()
{
    if (ModClassi::CaricamentoGriglia) return;
    const int tab = SSTab->currentIndex();
    QTableView* g = Imprese->GridImpr;
    if (!g->currentIndex().isValid()) return;
    if (tab == 2 || tab == 3) {
        azienda_->Leggi(N(CodiceRiga(g)), 0);
        CaricaDatiImpresa();
        Imprese->cmdEliminaDett->setEnabled(tab == 2);
    } else if (tab == 4 || tab == 5) {
        // The grids below take the contractor from the row itself; the key is kept in step for
        // cmdCall_Click, which links new items to the company in this field.
        Imprese->txtImprCod->LetText(N(CodiceRiga(g)));
        Imprese->lblDesImpr->setText(TestoRiga(g, 1));
        if (tab == 4)
            GrigliaLavo();
        else
            GrigliaAttr();
    }
}
