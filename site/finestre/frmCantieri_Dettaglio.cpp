// The detail buttons of the site window (tabs 2 to 6) and the company grid
// they share: each command served by the current tab's page.
#include "site/finestre/frmCantieri.h"

#include "core/ModClassi.h"
#include "forms/ControlliScheda.h"
#include "forms/FinestraComune.h"
#include "forms/TestoMessaggio.h"
#include "forms/usrText.h"
#include "platform/ui/dialoghi.h"
#include "site/finestre/frmCantieri_Imprese.h"
#include "site/finestre/frmCantieri_Pagina.h"

#include <QFrame>
#include <QPushButton>
#include <QTableView>

namespace ui = platform::ui;
using namespace ControlliScheda;

void frmCantieri::StatoDettaglio(int modo)
{
    statoDettaglio_ = modo;
    cmdNuovoDett->setVisible(modo == 0);
    cmdAnnullaDett->setVisible(modo != 0);
    cmdSalvaDett->setEnabled(modo != 0);
    cmdEliminaDett->setEnabled(modo == 2);
    cmdAssocia->setEnabled(modo != 0);
    cmdCall->setEnabled(modo == 0);
    cmdGeneraDoc->setEnabled(modo == 0);
    // The entry frames live on the contractors' tab unless a page brings
    // them over.
    Imprese->RiquadriSu(Imprese);
    if (PaginaCantiere* p = Pagina()) p->StatoDettaglio(modo);
    // An entry opened shows what it holds now: a change is what is typed after.
    dettaglioMostrato_ = ValoriDettaglio();
}

void frmCantieri::AbilitaDettaglio(bool modifica) { Pagina()->Abilita(modifica); }

void frmCantieri::SpostaFuocoDettaglio() { Pagina()->Rifiutato(); }

void frmCantieri::AttivaDettaglio(bool attiva)
{
    PaginaCantiere* p = Pagina();
    AbilitaDettaglio(attiva);
    AbilitaSchede(!attiva);
    p->Pulisci();
    dettaglioMostrato_ = ValoriDettaglio();
}

void frmCantieri::ChiudiDettaglio()
{
    StatoDettaglio(0);
    AttivaDettaglio(false);
}

QStringList frmCantieri::ValoriDettaglio() const
{
    QStringList valori;
    for (const PaginaCantiere* p : Pagine())
        for (const QWidget* w : p->Dettaglio()) valori << FinestraComune::ValoriCampi(w);
    return valori;
}

void frmCantieri::cmdNuovoDett_Click()
{
    if (Pagina()->Nuovo()) return;
    StatoDettaglio(1);
    AttivaDettaglio(true);
}

void frmCantieri::cmdAnnullaDett_Click() { ChiudiDettaglio(); }

void frmCantieri::cmdSalvaDett_Click()
{
    PaginaCantiere* p = Pagina();
    if (!p->Controlla()) {
        ui::MsgBox(ModSicurCant::TestoMessaggio(100), ui::vbOKOnly | ui::vbExclamation, ModSicurCant::TestoMessaggio(101));
        SpostaFuocoDettaglio();
        return;
    }
    // Nothing stored: the entry stays as typed, to be mended or cancelled.
    if (!p->Registra()) return;
    StatoDettaglio(0);
    AbilitaDettaglio(false);
    AbilitaSchede(true);
    p->Pulisci();
}

void frmCantieri::cmdEliminaDett_Click()
{
    if (Pagina()->Elimina()) ChiudiDettaglio();
}

void frmCantieri::cmdCall_Click() { Pagina()->Chiama(); }

// The button shows on the contractors' tab alone.
void frmCantieri::cmdAssocia_Click() { Imprese->ApriAssociaImprese(CodicePrincipale()); }

void frmCantieri::GridImpr_RowColChange()
{
    if (ModClassi::CaricamentoGriglia || !Imprese->GridImpr->currentIndex().isValid()) return;
    Pagina()->ImpresaScelta();
}

void frmCantieri::GridImpr_DblClick()
{
    QTableView* g = Imprese->GridImpr;
    if (!g->currentIndex().isValid()) return;
    Imprese->txtImprCod->LetText(QString::number(CodiceRiga(g)));
    Pagina()->ImpresaAperta();
}
