/*
 * Maps a message number to its fixed Italian text through a single switch that keeps no state, so
 * callers may ask at any moment and decide themselves how to show the answer.
 */
#include "forms/TestoMessaggio.h"


namespace ModSicurCant {

QString TestoMessaggio(int codice)
{
    switch (codice) {
    case 100: return QStringLiteral("Campi obbligatori mancanti o valori inseriti incongruenti");
    case 101: return QStringLiteral("Controllo valori");
    // The leading space belongs to the text: it reads as the tail of a sentence whose subject
    // comes first.
    case 102: return QStringLiteral(" inesistente. Confermi la creazione");
    case 104: return QStringLiteral("Date incongruenti");
    case 107: return QStringLiteral("Intendi annullare le modifiche apportate?");
    case 114: return QStringLiteral("Partita IVA errata. Forzare inserimento?");
    case 115: return QStringLiteral("Codice fiscale errato. Forzare inserimento?");
    case 117: return QStringLiteral("Nessun ambiente inserito per l'azienda in gestione. Operazione non consentita.");
    case 118: return QStringLiteral("Annullare le modifiche apportate?");
    case 119: return QStringLiteral("Nessun gruppo inserito per l'azienda in gestione. Operazione non consentita.");
    case 133: return QStringLiteral("Nessuna impresa inserita per il cantiere in gestione. Operazione non consentita.");
    case 134:
        return QStringLiteral("Non \u00e8 stata definita nessuna impresa principale per il cantiere in gestione. "
                              "Operazione non consentita.");
    // An unknown number gives a null string, for which isEmpty() is true, so a caller can tell it
    // from a real text.
    default: return QString();
    }
}

} // namespace ModSicurCant
