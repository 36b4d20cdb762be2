// The deletion cascades of the company window's pages: removing a substance
// or a noise source takes its links to the workers away
// and brings their stored class or exposure up to date, in one transaction
// with the item's own delete when the caller hands it over.
#include "company/finestre/frmAziende_Rumore.h"
#include "company/finestre/frmAziende_Sostanze.h"

#include "core/Globali.h"
#include "core/ModClassi.h"
#include "core/modFunzioni.h"
#include "ergonomics/dati/AggiornaLavoratoriChimico.h"
#include "exposure/dati/AggiornaLavoratori.h"
#include "forms/usrText.h"
#include "platform/ui/dialoghi.h"

namespace ui = platform::ui;

namespace {

// No is the default button, so a bare Enter declines; only an explicit Yes returns true.
bool Conferma(const QString& domanda, const QString& titolo)
{
    return ui::MsgBox(domanda, ui::vbYesNo | ui::vbInformation | ui::vbDefaultButton2, titolo) == ui::vbYes;
}

} // namespace

// Returns true only for a deletion that went through. After a mere change the result is false even
// when the recalculation succeeded, so false alone does not mean failure.
bool PaginaSostanze::AggiornaLavoratoriSostanza(short TipoOperazione, const QString& titolo,
                                        const std::function<bool()>& eliminaVoce)
{
    const qint32 id = qint32(modFunzioni::ValoreVal(txtSostId->text()));
    const bool elimina = TipoOperazione == ModClassi::tipoCancellato;
    const auto lavoratori = AggiornaLavoratoriChimico::LavoratoriSostanza(id);
    // No result at all is kept apart from an empty list: the first stops here with nothing
    // deleted, the second means that no worker is linked.
    if (!lavoratori) return false;
    if (lavoratori->isEmpty()) {
        // Linked to nobody: deleted without a question.
        if (!elimina) return false;
        // Without eliminaVoce this returns true with nothing deleted, leaving the item's own
        // delete to the caller.
        return !eliminaVoce || ModClassi::InTransazione(eliminaVoce);
    }
    if (elimina && !Conferma(QStringLiteral("La sostanza che si intende cancellare è associata a dei lavoratori. "
                                            "Prosegui con l'eliminazione?"),
                             titolo))
        return false;
    // The workers are recalculated first, and && skips eliminaVoce if that fails; either failure
    // makes the whole step return false to InTransazione.
    const bool ok = ModClassi::InTransazione(
        [&] { return AggiornaLavoratoriChimico::Ricalcola(id, *lavoratori, elimina, NomeUtente) && (!elimina || !eliminaVoce || eliminaVoce()); });
    return ok && elimina;
}

// Follows the same path as the substance cascade, with the instrument's error as an extra input to
// the recalculation.
bool PaginaRumore::AggiornaLavoratoriSorgenteRumore(short TipoOperazione, const QString& titolo,
                                      const std::function<bool()>& eliminaVoce)
{
    const qint32 id = qint32(modFunzioni::ValoreVal(txtSoruId->text()));
    const bool elimina = TipoOperazione == ModClassi::tipoCancellato;
    const auto lavoratori = AggiornaLavoratori::LavoratoriSorgenteRumore(id);
    if (!lavoratori) return false;
    if (lavoratori->isEmpty()) {
        // A changed source linked to nobody leaves no exposure to bring up to date.
        if (!elimina) return false;
        return !eliminaVoce || ModClassi::InTransazione(eliminaVoce);
    }
    if (elimina && !Conferma(QStringLiteral("La sorgente di rumore che si intende cancellare è associata a dei "
                                            "lavoratori. Prosegui con l'eliminazione?"),
                             titolo))
        return false;
    // Comes from the window's instrument page, so the exposures depend on what that page reports
    // at this moment.
    const double errore = Finestra().ErroreStrumento();
    const bool ok = ModClassi::InTransazione(
        [&] { return AggiornaLavoratori::RicalcolaRumore(id, *lavoratori, elimina, errore) && (!elimina || !eliminaVoce || eliminaVoce()); });
    // With elimina false, a successful recalculation still gives true && false, hence false.
    return ok && elimina;
}
