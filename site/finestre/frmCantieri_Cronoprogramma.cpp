// The planning entry points of the site window: the chronoprogram and the
// interference charts, each window opened by name; one that is not there
// yet says so.
#include "site/finestre/frmCantieri.h"

#include "core/Globali.h"
#include "core/ModClassi.h"
#include "core/modFunzioni.h"
#include "forms/FinestraComune.h"
#include "forms/TestoMessaggio.h"
#include "platform/regional/regional.h"
#include "platform/ui/dialoghi.h"
#include "site/dati/ImportiCantiere.h"
#include "site/dati/cCantieri.h"
#include "site/finestre/frmCantieri_Generali.h"
#include "site/finestre/frmCantieri_Principali.h"
#include "siteplan/dati/InterfacceFinestre.h"

#include <QLabel>
#include <QTabWidget>

namespace ui = platform::ui;

namespace {

// The subject arrives with its article, and the adjective reads the same for masculine and
// feminine, so both callers can share the sentence.
QString NonDisponibile(const QString& cosa) { return cosa + QStringLiteral(" non è ancora disponibile."); }

// Judges the text shown in a label: whatever TestoAData cannot turn into a value counts as no
// date.
bool EData(const QString& testo) { return platform::regional::TestoAData(testo).has_value(); }

} // namespace

// Index 0 asks for the chronoprogram, other values for the interference chart. The checks run in
// order and the first that fails ends the click, so no window opens before a site is open and its
// period is complete.
void frmCantieri::cmdCrono_Click(int Index)
{
    const auto avviso = [this](const QString& testo, int icona, const QString& titolo) {
        ui::MsgBox(testo, ui::vbOKOnly | icona, titolo);
    };
    const QString titolo = Index == 0 ? QStringLiteral("Gestione Cronoprogramma") : QStringLiteral("Gestione Interferenze");
    if (cantiere_->TipoOper == ModClassi::tipoNessuna) {
        // Nothing to plan yet: the user is told what to do first.
        avviso(ModuloCorrente == 2
                   ? QStringLiteral("Nessun appalto aperto: indicare il codice dell'appalto o sceglierlo dall'elenco.")
                   : QStringLiteral("Nessun cantiere aperto: indicare il codice del cantiere o sceglierlo dall'elenco."),
               ui::vbExclamation, titolo);
        return;
    }
    // From the principals tab no window opens; a message appears only when the principal's code is
    // 0.
    if (Pagina() == Principali) {
        if (CodicePrincipale() == 0) avviso(ModSicurCant::TestoMessaggio(134), ui::vbInformation, windowTitle());
        return;
    }
    // Module 2 skips the period check. Elsewhere both dates must be readable and the days above
    // zero: two good dates with 0 days are still refused.
    if (ModuloCorrente != 2) {
        const PaginaCantiereGenerali& g = *Generali;
        const bool completo = EData(g.lblDataIniLav->text()) && EData(g.lblDataFineLav->text()) &&
                              modFunzioni::ValoreVal(g.lblGiorniCantiere->text()) > 0;
        if (!completo) {
            avviso(QStringLiteral("Periodo durata cantiere non indicato"), ui::vbExclamation, titolo);
            return;
        }
    }
    // Handed to ApriPerNome in both cases, so either window gets the same pair of codes.
    const std::function<void(IFinestraCantiere&)> codici = [this](IFinestraCantiere& f) {
        f.ImpostaCantiere(CodiceCantiere(), CodicePrincipale());
    };
    if (Index == 0) {
        FinestraComune::ApriPerNome(this, QStringLiteral("frmCronoProg"), codici,
                                    NonDisponibile(QStringLiteral("Il cronoprogramma delle attività")));
        return;
    }
    // An empty result is not a count of zero: the click ends here without a message of its own.
    const auto attivita = ModCantieri::ContaAttivita(CodiceCantiere(), CodicePrincipale());
    if (!attivita) return;
    if (*attivita == 0) {
        avviso(QStringLiteral("Nessuna attività presente"), ui::vbExclamation, QStringLiteral("Verifica interferenze"));
        return;
    }
    // Interference takes at least two activities. Zero has been answered above, so a count of 1
    // stops here and 2 goes on.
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
