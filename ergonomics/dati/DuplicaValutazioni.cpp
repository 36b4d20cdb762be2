/*
 * Copies chosen groups of fields from one worker record, or one manual-handling record, to
 * another, the group being picked by a kind or module number. Results are copied together with the
 * inputs stored beside them and nothing is recomputed. The work is plain assignment between two
 * objects the caller already holds, with no load or save call here. Fields that are not named keep
 * their value in the destination, so a column added to an evaluation must be added to its case by
 * hand.
 */
#include "ergonomics/dati/DuplicaValutazioni.h"

#include "company/dati/cLavoratori.h"
#include "ergonomics/dati/cMMCLavoratori.h"

namespace DuplicaValutazioni {

// The comparison is exact: a small "m" or an empty text counts as "C".
QString SistemaVibrazioni(const QString& tipoAw)
{
    return tipoAw == QStringLiteral("M") ? QStringLiteral("M") : QStringLiteral("C");
}

// A kind without a case, dupMMC among them, leaves the destination as it was.
void CopiaRiepilogo(const cLavoratori& o, cLavoratori& d, int tipo, const QString& tipoAw)
{
    switch (tipo) {
    case dupRumore:
        d.LavoValRumore = o.LavoValRumore;
        // These indexed fields count from 1, so the loop runs from 1 to 7 and not from 0.
        for (int i = 1; i <= 7; ++i) {
            d.LavoMinTot(i) = o.LavoMinTot(i);
            d.LavoLexD(i) = o.LavoLexD(i);
            d.LavoELexD(i) = o.LavoELexD(i);
        }
        d.LavoLpeakMax = o.LavoLpeakMax;
        d.LavoLexw = o.LavoLexw;
        d.LavoELexw = o.LavoELexw;
        d.LavoRumoVibra = o.LavoRumoVibra;
        d.LavoDesRumoVibra = o.LavoDesRumoVibra;
        d.LavoRumoOto = o.LavoRumoOto;
        d.LavoDesRumoOto = o.LavoDesRumoOto;
        d.LavoSegnali = o.LavoSegnali;
        d.LavoDesSegnali = o.LavoDesSegnali;
        d.LavoDpiId = o.LavoDpiId;
        d.LavoDpiLex = o.LavoDpiLex;
        d.LavoDpiLpeak = o.LavoDpiLpeak;
        break;
    case dupVibrazioni:
        // Only the system whose links are copied: the other system's
        // results stay those of the worker's own links.
        if (SistemaVibrazioni(tipoAw) == QStringLiteral("M")) {
            d.LavoMinTotMB = o.LavoMinTotMB;
            d.LavoA8MB = o.LavoA8MB;
            d.LavoAbpMB = o.LavoAbpMB;
        } else {
            d.LavoMinTotCI = o.LavoMinTotCI;
            d.LavoA8CI = o.LavoA8CI;
            d.LavoAbpCI = o.LavoAbpCI;
        }
        // The interaction factors are held once and not per system, so they stand outside the
        // choice above: copying either system replaces them.
        for (int i = 1; i <= 3; ++i) {
            d.LavoIntFattore(i) = o.LavoIntFattore(i);
            d.LavoDesFattore(i) = o.LavoDesFattore(i);
        }
        break;
    // Time and risk are copied as a pair, so that the destination does not show a risk that
    // belongs to other hours.
    case dupVdt:
        d.LavoTempoVdt = o.LavoTempoVdt;
        d.LavoRischioVdt = o.LavoRischioVdt;
        break;
    default:
        break;
    }
}

// Each module owns its own set of columns in the same record, and one call copies one set. To
// carry over all three evaluations the caller has to call it with 6, 19 and 20.
void DuplicaMMC(const cMMCLavoratori& o, cMMCLavoratori& d, int modulo)
{
    switch (modulo) {
    case 6:
        d.LammSessoEta = o.LammSessoEta;
        d.LammFattPeso = o.LammFattPeso;
        d.LammAltezza = o.LammAltezza;
        d.LammFattAltezza = o.LammFattAltezza;
        d.LammDislocaVert = o.LammDislocaVert;
        d.LammFattDislocaVert = o.LammFattDislocaVert;
        d.LammDistOrizz = o.LammDistOrizz;
        d.LammFattDistOrizz = o.LammFattDistOrizz;
        d.LammAngolo = o.LammAngolo;
        d.LammFattAngolo = o.LammFattAngolo;
        d.LammGiudizio = o.LammGiudizio;
        d.LammFattGiudizio = o.LammFattGiudizio;
        d.LammNumGesti = o.LammNumGesti;
        d.LammFreqDurata = o.LammFreqDurata;
        d.LammFattFrequenza = o.LammFattFrequenza;
        d.LammPesoSollevato = o.LammPesoSollevato;
        d.LammPesoRaccNiosh = o.LammPesoRaccNiosh;
        d.LammIndiceNiosh = o.LammIndiceNiosh;
        d.LammAreaNiosh = o.LammAreaNiosh;
        break;
    case 19:
        // Three rounds here, for pushing, pulling and carrying, but two in the next loop: only
        // pushing and pulling have initial and maintenance forces. Carrying has a weight instead,
        // held in the single LammPeso fields below.
        for (int i = 1; i <= 3; ++i) {
            d.LammSessoMani(i) = o.LammSessoMani(i);
            d.LammDistanza(i) = o.LammDistanza(i);
            d.LammFrequenza(i) = o.LammFrequenza(i);
        }
        for (int i = 1; i <= 2; ++i) {
            d.LammFiApplicata(i) = o.LammFiApplicata(i);
            d.LammFmApplicata(i) = o.LammFmApplicata(i);
            d.LammFiRaccomandata(i) = o.LammFiRaccomandata(i);
            d.LammFmRaccomandata(i) = o.LammFmRaccomandata(i);
            d.LammFiIndRischio(i) = o.LammFiIndRischio(i);
            d.LammFmIndRischio(i) = o.LammFmIndRischio(i);
        }
        d.LammPesoTrasportato = o.LammPesoTrasportato;
        d.LammPesoRaccomandato = o.LammPesoRaccomandato;
        d.LammPesoIndRischio = o.LammPesoIndRischio;
        // The highest index and its area summarise the values above, so they have to come from the
        // same record as those.
        d.LammIndiceMaxSnook = o.LammIndiceMaxSnook;
        d.LammAreaSnook = o.LammAreaSnook;
        break;
    case 20:
        // The two arrays differ in length, 16 and 12, so they cannot share one loop bound.
        for (int i = 1; i <= 16; ++i) d.LammIndSchede(i) = o.LammIndSchede(i);
        for (int i = 1; i <= 12; ++i) d.LammValSchede(i) = o.LammValSchede(i);
        d.LammOcraValore = o.LammOcraValore;
        d.LammOcraDurataLavori = double(o.LammOcraDurataLavori);
        d.LammOcraFattMoltiplica = o.LammOcraFattMoltiplica;
        d.LammIndiceOcra = o.LammIndiceOcra;
        d.LammOcraAttivita = o.LammOcraAttivita;
        d.LammAreaOcra = o.LammAreaOcra;
        break;
    default:
        break;
    }
}

} // namespace DuplicaValutazioni
