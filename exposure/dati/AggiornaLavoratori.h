#pragma once
// The workers' stored noise and vibration results when a source's links go:
// who is linked to a source, and the removal of its links followed by the
// recomputation of those workers through the exposure engine. Every step
// runs on ConnessioneDati inside the caller's transaction; a failing step is
// reported here and answered false (or no list), and the caller rolls back.
#include <QList>
#include <optional>

namespace AggiornaLavoratori {

// The worker of each link row of the source, in link order (a worker linked
// twice is listed twice).
std::optional<QList<qint32>> LavoratoriSorgenteRumore(qint32 soruId);
std::optional<QList<qint32>> LavoratoriSorgenteVibrazioni(qint32 soviId);

// With eliminaCollegamenti the source's link rows are deleted first; then
// each listed worker's noise exposure is recomputed and stored: daily when
// his evaluation is daily ("G"), weekly otherwise. A listed worker that no
// longer exists is passed over.
bool RicalcolaRumore(qint32 soruId, const QList<qint32>& lavoratori, bool eliminaCollegamenti,
                     double erroreStrumento);
// The same for vibration: both systems (hand-arm "M", whole body "C") of
// every listed worker, whichever system the links belonged to.
bool RicalcolaVibrazioni(qint32 dittaCod, qint32 soviId, const QList<qint32>& lavoratori,
                         bool eliminaCollegamenti);

} // namespace AggiornaLavoratori
