// The controls of the stress window and their places (twips).
#include "ergonomics/finestre/frmStress.h"

#include "company/dati/ModAziende.h"
#include "company/dati/Revisioni.h"
#include "company/dati/cAziende.h"
#include "core/modFunzioni.h"
#include "ergonomics/finestre/frmStress_Ambienti.h"
#include "ergonomics/finestre/frmStress_Gruppi.h"
#include "ergonomics/finestre/frmStress_Lavoratori.h"
#include "ergonomics/finestre/frmStress_Questionari.h"
#include "forms/ControlliScheda.h"
#include "forms/PaginaSchedaAzienda.h"
#include "forms/SchedaAzienda.h"
#include "forms/frmComuni.h"
#include "forms/usrText.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

using modFunzioni::Px;
using namespace ControlliScheda;

// Builds the window's controls at fixed places and joins the company sheet and the four list pages
// into one set of tabs. The order matters: CreaSchede must fill Pagina and Ambienti before the
// detail buttons take a list page as parent and the company sheet takes its three pages. The
// constructor connects the signals only afterwards, so nothing done here reaches the window's
// slots. The record azienda_ already exists by then, and the revisions' page reads it through a
// callback.
void frmStress::CreaControlli()
{
    fraCodice = Riquadro("fraCodice", QString(), this, 90, 30, 3700, 600);
    Etichetta(QStringLiteral("Codice azienda"), fraCodice, 120, 170, 1500);
    txtDittaCod = Campo(QStringLiteral("txtDittaCod"), fraCodice, 1650, 170, 1300);
    // Only the company lookup is made here; places 0 and 1 are filled further down with the
    // company sheet's own buttons.
    cmdLook[2] = Elenco(QStringLiteral("cmdLook(2)"), QStringLiteral("Mostra elenco"), fraCodice, 3000, 150);
    lblRaso = Valore("lblRaso", this, 3900, 180, 7700);
    lblRaso->hide(); // shown on every tab but the first

    SSTab = new QTabWidget(this);
    SSTab->setObjectName(QStringLiteral("SSTab"));
    // Ends at 690 + 6750 = 7440, just above the button row at 7530, and at 90 + 11820 = 11910
    // across, inside the window's 12000.
    Geo(SSTab, 90, 690, 11820, 6750);
    CreaSchede();

    cmdNuovo = Bottone("cmdNuovo", QStringLiteral("&Nuovo"), this, 90, 7530, 1300);
    cmdElimina = Bottone("cmdElimina", QStringLiteral("&Elimina"), this, 1440, 7530, 1300);
    cmdSalva = Bottone("cmdSalva", QStringLiteral("&Registra"), this, 2790, 7530, 1300);
    cmdAnnulla = Bottone("cmdAnnulla", QStringLiteral("&Annulla"), this, 4140, 7530, 1300);
    cmdAnnulla->setProperty("CausesValidation", false);
    cmdGeneraDoc = Bottone("cmdGeneraDoc", QStringLiteral("&Genera doc."), this, 7300, 7530, 1900);
    cmdGeneraDoc->setToolTip(QStringLiteral("Genera documento"));
    cmdStampaQuest = Bottone("cmdStampaQuest", QStringLiteral("&Questionario"), this, 9300, 7530, 1900);
    cmdStampaQuest->setToolTip(QStringLiteral("Apre il modulo del questionario"));
    cmdStampaQuest->setProperty("CausesValidation", false);

    // Detail buttons: new and cancel share one place. Placed on a list tab
    // by the tab change.
    fraTastiDett = new QFrame(Ambienti);
    fraTastiDett->setObjectName(QStringLiteral("fraTastiDett"));
    // The first parent is only a start: SSTab_Click moves the frame to the list page shown, at
    // these same coordinates, so a change of place must be made in both.
    Geo(fraTastiDett, 10650, 4545, 800, 1650);
    cmdNuovoDett = Bottone("cmdNuovoDett", QStringLiteral("Nuovo"), fraTastiDett, 0, 0, 800);
    cmdNuovoDett->setToolTip(QStringLiteral("Nuovo"));
    cmdAnnullaDett = Bottone("cmdAnnullaDett", QStringLiteral("Annulla"), fraTastiDett, 0, 0, 800);
    cmdAnnullaDett->setToolTip(QStringLiteral("Annulla"));
    cmdAnnullaDett->setProperty("CausesValidation", false);
    cmdEliminaDett = Bottone("cmdEliminaDett", QStringLiteral("Elimina"), fraTastiDett, 0, 410, 800);
    cmdEliminaDett->setToolTip(QStringLiteral("Elimina"));
    cmdSalvaDett = Bottone("cmdSalvaDett", QStringLiteral("Registra"), fraTastiDett, 0, 820, 800);
    cmdSalvaDett->setToolTip(QStringLiteral("Registra"));
    // Matches the initial detail state 0, browsing: New is visible, Cancel hidden in the same
    // place, and Delete and Save are off because no row is open.
    cmdAnnullaDett->hide();
    cmdEliminaDett->setEnabled(false);
    cmdSalvaDett->setEnabled(false);

    // Tabs 0, 1 and 6: the company sheet. Its revisions' tab shows the
    // company's rows as stored and tells rows of one half only.
    const auto foglio = [this](int scheda) { return static_cast<PaginaSchedaAzienda*>(Pagina[size_t(scheda)]); };
    // The cast in foglio is unchecked, so it may be used only for the three indexes where
    // CreaSchede puts a PaginaSchedaAzienda, never for a list tab.
    Scheda = new SchedaAzienda(foglio(SchedaDati), foglio(SchedaAltriDati), foglio(SchedaRevisioni),
                               QStringLiteral("Motivazione"), this);
    // The first callback builds the sheet from azienda_ each time it is called, so it gives the
    // company held at that moment, not the one at set-up.
    Scheda->PaginaRevisioni()->ImpostaRevisioni(
        [this] { return std::optional(ModAziende::Scheda(*azienda_)); },
        [](const QStringList& descrizioni, const QStringList& date) {
            return ModAziende::RevisioniAmmesse(descrizioni, date, ModAziende::RigheIncongruenti::Dette);
        });
    // These are the sheet's buttons under a second name, not new ones, which is why CollegaEventi
    // connects only index 2.
    cmdLook[0] = Scheda->cmdLook[0];
    cmdLook[1] = Scheda->cmdLook[1];
    // The controls have absolute places and no layout moves them, so the window must not be
    // resized.
    setFixedSize(Px(12000), Px(8050));
}

// Each parent list is built before its child, which takes it by reference; the parent learns of
// the child only afterwards, through ImpostaFigli.
void frmStress::CreaSchede()
{
    // The company sheet lays itself out on the pages of tabs 0, 1 and 6; the
    // lists are pages of their own, those of tabs 3 and 5 listing the rows
    // of the one chosen in the grid of the tab before.
    Ambienti = new PaginaStressAmbienti(*this);
    Lavoratori = new PaginaStressLavoratori(*this, *Ambienti);
    Gruppi = new PaginaStressGruppi(*this);
    Questionari = new PaginaStressQuestionari(*this, *Gruppi);
    Ambienti->ImpostaFigli(Lavoratori, Lavoratori->lblAmbi);
    Gruppi->ImpostaFigli(Questionari, Questionari->lblGruppo);
    const auto foglio = [this] { return new PaginaSchedaAzienda(this); };
    // The position in this array is the tab index and must follow the Scheda enum: SchedaGruppi is
    // 4, so Gruppi stands fifth. The captions below keep the same order.
    Pagina = {foglio(), foglio(), Ambienti, Lavoratori, Gruppi, Questionari, foglio()};
    const char* const didascalie[NumeroSchede] = {"&Dati generali", "&Altri dati azienda", "Am&bienti", "&Lavoratori",
                                                  "&Gruppi", "&Questionari", "&Revisioni"};
    for (size_t i = 0; i < Pagina.size(); ++i) {
        Pagina[i]->setObjectName(QStringLiteral("Scheda%1").arg(i));
        // The tab widget takes over the page as its child. Adding the first page also makes it
        // current, which agrees with schedaCorrente_ starting at 0.
        SSTab->addTab(Pagina[i], QString::fromUtf8(didascalie[i]));
    }
}
