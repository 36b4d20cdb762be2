#pragma once
// The program's run-time error numbers with their texts, as its error traps
// show them. Numbers the database and word-processor layers raise of their
// own are beside those layers (platform/db/db.h, platform/wordproc/wordproc.h);
// those the code above the platform raises are here.
#include "platform/errore.h"

namespace platform::errori {

inline constexpr long Overflow = 6;
inline constexpr long IndiceFuoriIntervallo = 9;
inline constexpr long TipoNonCorrispondente = 13;
inline constexpr long ControlloMancante = 730;
inline constexpr long NessunRecordCorrente = 3021; // as the database layer's ErrNessunRecordCorrente
inline constexpr long OggettoChiuso = 3704;        // as the database layer's ErrOggettoChiuso

// The text of a number of this list; empty for any other number.
inline QString Testo(long numero)
{
    switch (numero) {
    case Overflow: return QStringLiteral("Overflow");
    case IndiceFuoriIntervallo: return QStringLiteral("Indice non compreso nell'intervallo");
    case TipoNonCorrispondente: return QStringLiteral("Tipo non corrispondente");
    case ControlloMancante: return QStringLiteral("Il controllo '%1' non è stato trovato.");
    case NessunRecordCorrente:
        return QStringLiteral("Nessun record corrente.");
    case OggettoChiuso: return QStringLiteral("Operazione non consentita se l'oggetto è chiuso.");
    default: return QString();
    }
}

// The error of a number of this list with its text.
inline Errore Di(long numero) { return Errore(numero, Testo(numero)); }

} // namespace platform::errori
