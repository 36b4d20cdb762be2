// A worker's daily vibration exposure A(8) per body system.
#include "exposure/ModTAVRO.h"

#include "company/cLavoratori.h"
#include "core/Globali.h"
#include "core/modFunzioni.h"
#include "platform/errore.h"

#include <cmath>

namespace ModTAVRO {

namespace {

// Only the exact text "M" selects hand-arm; any other text, a lower-case "m" or an empty one
// included, is treated as whole body.
bool ManoBraccio(const QString& sistema) { return sistema == QLatin1String("M"); }

} // namespace

// Reads the worker's links with their sources once and accumulates the minutes, the highest
// short-period value and the A(8); CalcolaEsposizioneVibrazioni stores the last two. TestoSQL is
// declared outside this function, so each call overwrites the statement it held.
EsposizioneVibrazioni CalcolaVibrazioni(long dittaCod, long lavoId, const QString& sistema)
{
    EsposizioneVibrazioni r;
    const bool mb = ManoBraccio(sistema);
    // The system reaches the statement only as one of its two letters.
    TestoSQL = QStringLiteral("SELECT *, SoviDes, SoviAwMb, SoviAwCi, SoviTipoAwMb, SoviTipoAwCi, TiviDes, SoviAbpMB, "
                              "SoviAbpCI ") +
               QStringLiteral("FROM Lavoratori_Vibrazioni INNER JOIN (SorgentiVibrazioni LEFT JOIN "
                              "Tipologie_Sorg_Vibra ") +
               QStringLiteral("ON SorgentiVibrazioni.SoviTiviId = Tipologie_Sorg_Vibra.TiviId) ") +
               QStringLiteral("ON Lavoratori_Vibrazioni.LaviSoviId = SorgentiVibrazioni.SoviId ") +
               QStringLiteral(" Where LaviDittaCod = ") + QString::number(dittaCod) +
               QStringLiteral(" And LaviLavoId = ") + QString::number(lavoId) +
               (mb ? QStringLiteral(" And LaviRifAw = 'M' ") : QStringLiteral(" And LaviRifAw = 'C' ")) +
               QStringLiteral(" Order by LaviId ");
    if (!ConnessioneDati || !ConnessioneDati->IsOpen()) return r;
    platform::db::Recordset rs;
    try {
        rs = ConnessioneDati->Execute(TestoSQL);
    } catch (const platform::Errore&) {
        return r; // nothing to compute from: every value stays 0
    }
    // Field positions are looked up once, before the loop, and chosen by system; when one is not
    // found the result is returned with its zeros.
    const int cAw = rs.IndiceCampo(mb ? QStringLiteral("SoviAwMb") : QStringLiteral("SoviAwCi"));
    const int cAbp = rs.IndiceCampo(mb ? QStringLiteral("SoviAbPMb") : QStringLiteral("SoviAbPCi"));
    const int cK = rs.IndiceCampo(QStringLiteral("LaviCostante"));
    const int cT = rs.IndiceCampo(QStringLiteral("LaviTempo"));
    if (cAw < 0 || cAbp < 0 || cK < 0 || cT < 0) return r;
    double somma = 0;
    for (; !rs.Eof(); rs.MoveNext()) {
        const double aw = modFunzioni::ValoreDouble(rs.Fields(cAw));
        const double k = modFunzioni::ValoreDouble(rs.Fields(cK));
        const double abp = modFunzioni::ValoreDouble(rs.Fields(cAbp));
        const long t = modFunzioni::Intero<qint32>(modFunzioni::ValoreDouble(rs.Fields(cT)));
        // A source the worker does not use does not count for the short-period value.
        if (t != 0 && abp > r.abp) r.abp = abp;
        r.minuti += t;
        // The squares are weighted by time and summed, and the root is taken after the loop: 3.0
        // for 240 minutes and 4.0 for 120, with factor 1, give 2160 + 1920 = 4080, then 4080 / 480
        // = 8.5 and an A(8) of 2.92.
        if (t > 0) somma += (aw * k) * (aw * k) * t;
    }
    // Without minutes A(8) stays 0; the divisor 480 is the eight-hour reference day in minutes,
    // whatever the time entered.
    if (r.minuti > 0) {
        const double a8 = modFunzioni::Arrotonda(std::sqrt(somma / 480), 2);
        if (std::isfinite(a8)) r.a8 = a8;
    }
    return r;
}

void CalcolaEsposizioneVibrazioni(long dittaCod, long lavoId, const QString& sistema)
{
    const EsposizioneVibrazioni e = CalcolaVibrazioni(dittaCod, lavoId, sistema);
    cLavoratori lavoratore;
    // A worker that no longer exists has nothing to update.
    if (!lavoratore.Leggi(QString::number(lavoId), 0)) return;
    // Only the two fields of the requested system are replaced; the other system's fields keep
    // what Leggi loaded.
    if (ManoBraccio(sistema)) {
        lavoratore.LavoA8MB = e.a8;
        lavoratore.LavoAbpMB = e.abp;
    } else {
        lavoratore.LavoA8CI = e.a8;
        lavoratore.LavoAbpCI = e.abp;
    }
    lavoratore.Aggiorna(QString::number(lavoId), NomeUtente);
}

} // namespace ModTAVRO
