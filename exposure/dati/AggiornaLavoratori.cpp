/*
 * Finds the workers linked to a noise or vibration source and recomputes their stored results
 * through ModTAVRO, deleting the source's links first when asked. The caller must fetch the list
 * of workers before the deletion, because it is read from the same link rows that the deletion
 * removes.
 */
#include "exposure/dati/AggiornaLavoratori.h"

#include "exposure/dati/ModTAVRO_Esposizione.h"
#include "core/Globali.h"
#include "core/ModClassi.h"
#include "core/modFunzioni.h"
#include "platform/errore.h"

namespace AggiornaLavoratori {

namespace {

// The worker column of a link table, read for one source.
std::optional<QList<qint32>> Collegati(const QString& sql, qint32 id)
{
    QList<qint32> out;
    try {
        platform::db::Recordset rs = ModClassi::Connessione().Execute(sql, {qint64(id)});
        for (; !rs.Eof(); rs.MoveNext()) out << qint32(modFunzioni::ValoreVal(rs.Fields(0)));
    } catch (const platform::Errore& e) {
        // An empty optional marks a failed read, so the caller can tell it from a source with no
        // links, which gives an empty list.
        ModClassi::AvvisoErrore(e);
        return std::nullopt;
    }
    return out;
}

bool EliminaCollegamenti(const QString& sql, qint32 id)
{
    try {
        ModClassi::Connessione().Execute(sql, {qint64(id)});
    } catch (const platform::Errore& e) {
        ModClassi::AvvisoErrore(e);
        return false;
    }
    return true;
}

} // namespace

std::optional<QList<qint32>> LavoratoriSorgenteRumore(qint32 soruId)
{
    return Collegati(QStringLiteral("Select SolaLavoId From Lavoratori_Rumori Where SolaSoruId = ? Order by SolaId"),
                     soruId);
}

std::optional<QList<qint32>> LavoratoriSorgenteVibrazioni(qint32 soviId)
{
    return Collegati(
        QStringLiteral("Select LaviLavoId From Lavoratori_Vibrazioni Where LaviSoviId = ? Order by LaviId"), soviId);
}

// Stops at the first worker that fails, leaving earlier ones updated until the caller rolls back.
// Company 0 is passed because the engine uses the company only for vibration.
bool RicalcolaRumore(qint32 soruId, const QList<qint32>& lavoratori, bool eliminaCollegamenti,
                     double erroreStrumento)
{
    if (eliminaCollegamenti &&
        !EliminaCollegamenti(QStringLiteral("Delete * From Lavoratori_Rumori Where SolaSoruId = ?"), soruId))
        return false;
    // The engine has shown its warning of a failing step.
    for (qint32 id : lavoratori)
        if (!ModTAVRO::RicalcolaLavoratore(0, id, erroreStrumento, ModTAVRO::Ricalcolo::Rumore)) return false;
    return true;
}

bool RicalcolaVibrazioni(qint32 dittaCod, qint32 soviId, const QList<qint32>& lavoratori,
                         bool eliminaCollegamenti)
{
    // The links go before the recomputation because the engine reads the worker's links again; in
    // the other order the removed source would still count.
    if (eliminaCollegamenti &&
        !EliminaCollegamenti(QStringLiteral("Delete * From Lavoratori_Vibrazioni Where LaviSoviId = ?"), soviId))
        return false;
    // A failing step is skipped, as every step of the vibration computation.
    for (qint32 id : lavoratori) ModTAVRO::RicalcolaLavoratore(dittaCod, id, 0, ModTAVRO::Ricalcolo::Vibrazioni);
    return true;
}

} // namespace AggiornaLavoratori
