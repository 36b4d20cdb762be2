/*
 * Translates a module number into the window title shown for it, as a plain switch with no state.
 * Numbers without a case give an empty string, so a caller can test isEmpty() to recognise them.
 * The titles are returned exactly as written, including the leading space that most of them have,
 * so code that compares or joins them must allow for it.
 */
#include "core/ModClassi_TitoloModulo.h"

namespace ModClassi {

QString TitoloModulo(int modulo)
{
    switch (modulo) {
    case 1: return QStringLiteral(" Valutazione del rischio Master");
    case 2: return QStringLiteral(" Elaborazione del Documento Unico Valutazione Rischi Interferenze (D.U.V.R.I.)");
    case 3: return QStringLiteral(" Valutazione del rischio chimico");
    case 4: return QStringLiteral(" Valutazione del rischio rumore");
    case 5: return QStringLiteral(" Valutazione del rischio vibrazioni");
    case 6: return QStringLiteral(" Valutazione del rischio mov. manuale carichi - NIOSH");
    case 7: return QStringLiteral(" Valutazione del rischio all'esposizione a videoterminali");
    case 8: return QStringLiteral(" Valutazione del rischio incendio");
    case 9: return QStringLiteral("Piano di gestione delle emergenze");
    case 10: return QStringLiteral(" Elaborazione dei Piani di Sicurezza e Coordinamento");
    case 11: return QStringLiteral(" Elaborazione del cronoprogramma lavori");
    case 12: return QStringLiteral(" Elaborazione dei Piani Operativi di Sicurezza");
    case 13: return QStringLiteral(" Elaborazione dei Pi.M.U.S.");
    case 14: return QStringLiteral(" Elaborazione dei Piani di Demolizione");
    case 15: return QStringLiteral(" Schede grafiche per la gestione della Sicurezza nei Cantieri");
    case 16: return QStringLiteral(" Modulistica per la gestione sicurezza sul lavoro in Azienda");
    case 17: return QStringLiteral(" Modulistica per la gestione sicurezza lavoro in Cantieri ");
    case 18: return QStringLiteral(" Banca Dati Legislativa");
    case 19: return QStringLiteral(" Valutazione del rischio mov. manuale carichi - SNOOK-CIRIELLO");
    case 20: return QStringLiteral(" Valutazione del rischio mov. manuale carichi - OCRA");
    // The numbering skips 21, which reaches the default and gives an empty title just as 0 or 23
    // does. A new module needs its own case here, or its window gets no title text.
    case 22: return QStringLiteral(" Stress da lavoro correlato");
    default: return QString();
    }
}

} // namespace ModClassi
