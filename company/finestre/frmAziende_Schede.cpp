// The company window shaped by module, and the switch between its tabs.
#include "company/finestre/frmAziende.h"
#include "company/finestre/frmAziende_Ambienti.h"
#include "company/finestre/frmAziende_Lavoratori.h"
#include "company/finestre/frmAziende_Misure.h"
#include "company/finestre/frmAziende_Sostanze.h"
#include "company/finestre/frmAziende_Strumento.h"
#include "company/finestre/frmAziende_Vibrazioni.h"

#include "company/dati/cAziende.h"
#include "core/Globali.h"
#include "core/ModClassi.h"
#include "core/modFunzioni.h"
#include "forms/AzioniAzienda.h"
#include "forms/SchedaAzienda.h"
#include "forms/usrText.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>
#include <initializer_list>

using modFunzioni::Px;

bool frmAziende::SchedaVisibile(int i) const { return SSTab->isTabVisible(i); }

bool frmAziende::SchedaSelezionabile(int i) const { return SSTab->tabBar()->isTabEnabled(i); }

void frmAziende::Posa(QWidget* w, int tab, int left, int top)
{
    if (w->parentWidget() != Pagina[size_t(tab)]) w->setParent(Pagina[size_t(tab)]);
    w->move(Px(left), Px(top));
    // Above the tab's page, whenever that was built.
    w->raise();
    w->show();
}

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
    const int t = SSTab->currentIndex();
    const int m = ModuloCorrente;
    PaginaFinestra* p = PaginaCorrente();
    // The company's name shows above the tabs where it is not typed.
    lblRaso->setVisible(!p || !p->PaginaPrincipale());
    Misure->PicPrecSucc[0]->hide();
    Misure->PicPrecSucc[1]->hide();
    fraTastiStrumento->setVisible(t == 2);
    fraTastiSorgVibra->setVisible(t == 5);
    if (azienda_ && azienda_->TipoOper == ModClassi::tipoTrovato) {
        // The company is saved, cancelled or deleted only from its own data.
        cmdSalva->setEnabled(p && p->DatiDelRecord());
        cmdAnnulla->setEnabled(cmdSalva->isEnabled());
        cmdElimina->setEnabled(cmdSalva->isEnabled());
    }
    cmdDuplicaDett->setEnabled(false);
    if (t == 7) cmdEliminaDett->setEnabled(false);
    // The show-all switch of tab 9 locks the shared detail frame there only.
    const bool perAmbiente = t != 9 || !Lavoratori->chkTuttiLavo->isChecked();
    fraTastiDett->setEnabled(perAmbiente);
    // Nothing is added to a tab of one row of the company.
    cmdNuovoDett->setEnabled(perAmbiente && t != 2 && !(p && p->TastiRigaRecord()));
    Misure->VoceMisure = 0;
    Misure->MostraTastiMisure(t == 10, cmdSalvaMisure, cmdSalva);

    // A page places the shared controls on its tab itself.
    if (p && !p->Entra()) {
        SSTab->setCurrentIndex(PreviousTab);
        return;
    }
    switch (t) {
    case 3: {
        QTableView* GridAmbi = Ambienti->GridAmbi;
        GridAmbi->setColumnHidden(2, false);
        Posa(fraTastiDett, 3, ModuloTra(m, {1, 8, 9}) ? 6960 : 13050, 4545);
        Posa(GridAmbi, 3, 90, 510);
        // The grid comes back from tabs 9 and 10 with their column widths.
        GridAmbi->setColumnWidth(1, Px(2900));
        if (ModuloTra(m, {1, 8})) {
            GridAmbi->resize(Px(7365), Px(3945));
            GridAmbi->setColumnWidth(2, Px(3450));
        } else {
            GridAmbi->resize(Px(12850), Px(3945));
            GridAmbi->setColumnWidth(2, Px(8800));
        }
        break;
    }
    case 9: {
        QTableView* GridAmbi = Ambienti->GridAmbi;
        Posa(GridAmbi, 9, 90, 960);
        GridAmbi->resize(Px(3810), Px(2835));
        GridAmbi->setColumnHidden(2, true);
        GridAmbi->setColumnWidth(1, Px(2750));
        Ambienti->GrigliaAmbi();
        if (!AzioniAzienda::PrimoAmbiente(GridAmbi, Ambienti->txtAmbiId, Lavoratori->lblAmbi)) {
            SSTab->setCurrentIndex(PreviousTab);
            return;
        }
        Posa(fraTastiDett, 9, 13050, 4545);
        break;
    }
    case 10:
        Misure->Mostra();
        if (m == 8) {
            QTableView* GridAmbi = Ambienti->GridAmbi;
            Posa(GridAmbi, 10, 90, 510);
            GridAmbi->resize(Px(11130), Px(3615));
            GridAmbi->setColumnHidden(2, false);
            GridAmbi->setColumnWidth(1, Px(2900));
            GridAmbi->setColumnWidth(2, Px(7200));
            Ambienti->GrigliaAmbi();
        }
        break;
    default: break;
    }
    // The detail closed loads the grid of tabs 3, 4 and 6 to 9 (the
    // vibration page's, which stays as it is, is loaded above).
    AbilitaAreaDettaglio(false);
    TastiDettaglioAzienda();
}
