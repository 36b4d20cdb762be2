// The amounts of the site window and its planning entry points: man-days,
// safety charges, the chronoprogram and interference charts, the
// scaffolding description and the tie-rod check. Each window is opened by
// name; one that is not there yet says so.
#include "site/finestre/frmCantieri.h"

#include "core/Globali.h"
#include "core/ModClassi.h"
#include "core/RegistroFinestre.h"
#include "core/cOpzioni.h"
#include "core/modFunzioni.h"
#include "forms/FinestraComune.h"
#include "forms/TestoMessaggio.h"
#include "forms/usrText.h"
#include "platform/regional/regional.h"
#include "platform/ui/dialoghi.h"
#include "site/dati/ImportiCantiere.h"
#include "site/finestre/frmCantieri_Attivita.h"
#include "site/finestre/frmCantieri_Descrittivi.h"
#include "site/finestre/frmCantieri_Generali.h"
#include "site/finestre/frmCantieri_Imprese.h"
#include "site/finestre/frmCantieri_Lavoratori.h"
#include "site/finestre/frmCantieri_Ponteggio.h"
#include "site/finestre/frmCantieri_Revisioni.h"
#include "siteplan/dati/InterfacceFinestre.h"

#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QTabWidget>

namespace ui = platform::ui;

namespace {

// Computes man-days and safety charges for the site window and opens the planning windows by name.
// Conditions are checked before a window is opened, and each refusal has its own message. The
// codes of site and principal reach a window through a callback given to ApriPerNome, together
// with the sentence to use when that window is not available. Amounts are read and shown on the
// general page, with the user's options as input for the man-days.
QString NonDisponibile(const QString& cosa) { return cosa + QStringLiteral(" non è ancora disponibile."); }

// True when the text reads as a date under the regional settings, so a blank or partial label can
// be tested without an error to catch.
bool EData(const QString& testo) { return platform::regional::TestoAData(testo).has_value(); }

} // namespace

// For a contract Index plays no part, and the charges are blanked before the computation so that a
// missing result leaves no old figure. Otherwise 0 computes the man-days and any other value opens
// the cost estimate.
void frmCantieri::cmdCalcEnt_Click(int Index)
{
    CantieriGenerali& g = *Generali;
    if (ModuloCorrente == 2) {
        g.txtImpLavoriSic->LetText(QString());
        if (const auto oneri = ModCantieri::OneriContratto(CodiceCantiere(), CodicePrincipale()))
            MostraImporto(g.txtImpLavoriSic, *oneri);
        return;
    }
    cOpzioni opzioni;
    opzioni.LeggiNuovo(QStringLiteral("1"), NomeUtente, 1, 1);
    if (Index == 0) {
        using ModCantieri::UominiGiorno;
        const UominiGiorno u =
            ModCantieri::EntitaUominiGiorno(Importo(g.txtImpLavori), opzioni.PersPercMaestranza, opzioni.PersCostoUomo,
                                            modFunzioni::ValoreVal(g.txtMaxLavPresunti->text()));
        // Missing options or too high a result stop here and leave the previous man-days in place.
        // Nessuno clears the field and, like Calcolati, goes on to report the change.
        switch (u.esito) {
        case UominiGiorno::SenzaOpzioni:
            ui::MsgBox(QStringLiteral("Per calcolare gli uomini-giorno impostare nelle opzioni il costo giorno uomo e "
                                      "la percentuale maestranze."),
                       ui::vbOKOnly | ui::vbInformation, windowTitle());
            return;
        case UominiGiorno::Eccessivi:
            ui::MsgBox(QStringLiteral("Il numero di uomini-giorno calcolato supera %1.")
                           .arg(ModCantieri::MassimoUominiGiorno),
                       ui::vbOKOnly | ui::vbExclamation, windowTitle());
            return;
        case UominiGiorno::Nessuno: g.txtEntUomoGiorni->LetText(QString()); break;
        case UominiGiorno::Calcolati: g.txtEntUomoGiorni->LetText(QString::number(u.giorni)); break;
        }
        // Computed, not typed: a change of the site all the same.
        CampoCantiere_Cambia(g.txtEntUomoGiorni);
    } else {
        FinestraComune::ApriPerNome<IFinestraCantiere>(
            this, QStringLiteral("frmStimaCosti"), [this](IFinestraCantiere& f) { f.ImpostaCantiere(CodiceCantiere(), 0); },
            NonDisponibile(QStringLiteral("La stima dei costi della sicurezza")));
    }
}

// Index 0 asks for the chronoprogram, any other value for the interferences. The period check
// comes first and covers both.
void frmCantieri::cmdCrono_Click(int Index)
{
    const auto avviso = [this](const QString& testo, int icona, const QString& titolo) {
        ui::MsgBox(testo, ui::vbOKOnly | icona, titolo);
    };
    if (SSTab->currentIndex() == 2) {
        if (CodicePrincipale() == 0) avviso(ModSicurCant::TestoMessaggio(134), ui::vbInformation, windowTitle());
        return;
    }
    // A contract skips this check, which is about the dates of the site.
    if (ModuloCorrente != 2) {
        const CantieriGenerali& g = *Generali;
        // Both dates must be readable and the duration above zero: two valid dates with a count of
        // 0 are still refused.
        const bool completo = EData(g.lblDataIniLav->text()) && EData(g.lblDataFineLav->text()) &&
                              modFunzioni::ValoreVal(g.lblGiorniCantiere->text()) > 0;
        if (!completo) {
            avviso(QStringLiteral("Periodo durata cantiere non indicato"), ui::vbExclamation,
                   Index == 0 ? QStringLiteral("Gestione Cronoprogramma") : QStringLiteral("Gestione Interferenze"));
            return;
        }
    }
    // Shared by both windows, so they work on the same site and principal.
    const std::function<void(IFinestraCantiere&)> codici = [this](IFinestraCantiere& f) {
        f.ImpostaCantiere(CodiceCantiere(), CodicePrincipale());
    };
    if (Index == 0) {
        FinestraComune::ApriPerNome(this, QStringLiteral("frmCronoProg"), codici,
                                    NonDisponibile(QStringLiteral("Il cronoprogramma delle attività")));
        return;
    }
    // An empty result means there is no count to judge, and the method ends without a message of
    // its own. That differs from a count of zero, which is reported below.
    const auto attivita = ModCantieri::ContaAttivita(CodiceCantiere(), CodicePrincipale());
    if (!attivita) return;
    if (*attivita == 0) {
        avviso(QStringLiteral("Nessuna attività presente"), ui::vbExclamation, QStringLiteral("Verifica interferenze"));
        return;
    }
    // Zero has been dealt with above, so this catches a single activity: an interference needs at
    // least two, and with 2 the window opens.
    if (*attivita < 2) {
        avviso(QStringLiteral("Numero attività insufficienti"), ui::vbInformation,
               QStringLiteral("Verifica interferenze"));
        return;
    }
    // The interference window finds the periods on loading and says so
    // itself when there is none.
    FinestraComune::ApriPerNome(this, QStringLiteral("frmCronoInterf"), codici,
                                NonDisponibile(QStringLiteral("La gestione delle interferenze")));
}

// Index is handed on unchanged beside the site's code and tells the window which description to
// work on.
void frmCantieri::cmdDesPont_Click(int Index)
{
    FinestraComune::ApriPerNome<IDescrizionePonteggio>(
        this, QStringLiteral("frmPimusDes"),
        [this, Index](IDescrizionePonteggio& f) { f.ImpostaPonteggio(CodiceCantiere(), Index); },
        NonDisponibile(QStringLiteral("La descrizione del ponteggio")));
}

void frmCantieri::cmdTirante_Click()
{
    // The tie-rod window reads the site's code and name from this window.
    FinestraComune::ApriPerNome(this, QStringLiteral("frmTirante"), {},
                                NonDisponibile(QStringLiteral("La verifica del tirante d'aria")));
}
