// The company window shaped by module, and the switch between its tabs.
#include "company/finestre/frmAziende.h"
#include "company/finestre/frmAziende_Ambienti.h"
#include "company/finestre/frmAziende_Lavoratori.h"
#include "company/finestre/frmAziende_Misure.h"
#include "company/finestre/frmAziende_Strumento.h"

#include "company/dati/cAziende.h"
#include "core/Globali.h"
#include "core/ModClassi.h"
#include "core/modFunzioni.h"
#include "forms/SchedaAzienda.h"
#include "forms/usrText.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <initializer_list>

using modFunzioni::Px;

bool frmAziende::SchedaVisibile(int i) const { return SSTab->isTabVisible(i); }

bool frmAziende::SchedaSelezionabile(int i) const { return SSTab->tabBar()->isTabEnabled(i); }

void frmAziende::Posa(QWidget* w, int tab, int left, int top) { PosaSuScheda(w, Pagina[size_t(tab)], left, top); }

void frmAziende::PosaTastiDettaglio(int left, int top) { Posa(fraTastiDett, SSTab->currentIndex(), left, top); }

PaginaFinestra* frmAziende::PaginaCorrente() const
{
    const int t = SSTab->currentIndex();
    return t >= 0 && t < int(pagine_.size()) ? pagine_[size_t(t)] : nullptr;
}

void frmAziende::ImpostaSchede()
{
    const int m = ModuloCorrente;
    // 1. Captions.
    SSTab->setTabText(0, QStringLiteral("&Dati generali"));
    SSTab->setTabText(1, QStringLiteral("&Altri dati azienda"));
    SSTab->setTabText(2, QStringLiteral("Strumen&ti di Misura"));
    SSTab->setTabText(4, QStringLiteral("Sorgenti di rum&ore"));
    SSTab->setTabText(5, QStringLiteral("Sorgenti &vibrazioni"));
    // 2. Tabs of the module; 0, 1, 3, 9 and 11 are always there.
    SSTab->setTabVisible(2, ModuloTra(m, {4, 5}));
    SSTab->setTabVisible(4, m == 4);
    SSTab->setTabVisible(5, m == 5);
    SSTab->setTabVisible(6, m == 1);
    SSTab->setTabVisible(7, ModuloTra(m, {1, 3}));
    SSTab->setTabVisible(8, m == 7);
    SSTab->setTabVisible(10, !ModuloTra(m, {1, 7, 9}));
    // 3. The measure buttons and their save button.
    if (!ModuloTra(m, {1, 7, 9})) {
        SSTab->setCurrentIndex(10);
        for (QFrame* f : {Misure->fraTastiMisChimico, Misure->fraTastiMisRumore, Misure->fraTastiMisVibra, Misure->fraTastiMIsMMC})
            f->move(Px(180), Px(6200));
        SSTab->setCurrentIndex(0);
        cmdSalvaMisure->move(cmdSalva->pos());
    }
    // 5.
    TipoMisura = m == 4 ? QStringLiteral("R") : m == 5 ? QStringLiteral("V")
                                                       : QString();
    // 6. Instruments.
    Strumento->MostraComponenti(TipoMisura);
    // 7. Environments.
    Ambienti->ImpostaModulo(m);
    // 8. Substances: their page takes the module's look when built.
    // 9. Workers: the module's columns and evaluation button.
    Lavoratori->ImpostaModulo(m);
    // 10, 11. The measure panel of the module.
    Misure->ImpostaModulo(m);
}

void frmAziende::SSTab_Click(int PreviousTab)
{
    // Built first: it shows its tab's own controls below.
    PaginaFinestra* pagina = PaginaCorrente();
    // The company's name shows above the tabs where it is not typed.
    lblRaso->setVisible(!pagina || !pagina->PaginaPrincipale());
    if (azienda_ && azienda_->TipoOper == ModClassi::tipoTrovato) {
        // The company is saved, cancelled or deleted only from its own data.
        cmdSalva->setEnabled(pagina && pagina->DatiDelRecord());
        cmdAnnulla->setEnabled(cmdSalva->isEnabled());
        cmdElimina->setEnabled(cmdSalva->isEnabled());
    }
    cmdDuplicaDett->setEnabled(false);
    fraTastiDett->setEnabled(true);
    // Nothing is added to a tab of one row of the company.
    cmdNuovoDett->setEnabled(!(pagina && pagina->TastiRigaRecord()));
    // Each page shows, or holds back, what serves while its tab is current.
    for (size_t i = 0; i < pagine_.size(); ++i)
        if (PaginaFinestra* p = pagine_.Costruita(i)) p->Scelta(p == pagina);

    // A page places the shared controls on its tab itself.
    if (pagina && !pagina->Entra()) {
        SSTab->setCurrentIndex(PreviousTab);
        return;
    }
    // The detail closed loads the page's grid (the vibration page's, which
    // stays as it is, is loaded on entering).
    AbilitaAreaDettaglio(false);
    TastiDettaglioAzienda();
}
