/*
 * Copies the default risk factors into an environment and tells whether the library has any of a
 * given type. The copy runs inside ModClassi::InTransazione, which receives the work and the
 * message to show on error as two functions. The query uses the same library condition, company 0
 * and environment 0, so the two must change together.
 */
#include "company/dati/ModTAVRO_Fattori.h"

#include "core/CopiaTabellaLavoro.h"
#include "core/Globali.h"
#include "core/ModClassi.h"
#include "platform/errore.h"
#include "platform/ui/dialoghi.h"

namespace ModTAVRO {

namespace ui = platform::ui;

bool CopiaFattoriRischioDefault(qint32 dittaCod, bool tuttiTipi, qint16 tipo, qint32 ambiId)
{
    // With tipo 3 the condition gains " And FariTipo = 3"; with tuttiTipi it gains nothing and
    // every type is copied.
    const QString filtro = tuttiTipi ? QString() : QStringLiteral(" And FariTipo = ") + QString::number(tipo);
    return ModClassi::InTransazione(
        [&] {
            // The second text picks the rows to copy, the third gives the columns that change in
            // the copies, and FariId is the key column.
            ModClassi::CopiaTabellaLavoro(
                ModClassi::Connessione(), QStringLiteral("Fattori_Rischio"),
                QStringLiteral("FariDittaCod = 0 And FariAmbiId = 0 ") + filtro,
                QStringLiteral("FariDittaCod = ") + QString::number(dittaCod) + QStringLiteral(", FariAmbiId = ") +
                    QString::number(ambiId),
                QStringLiteral("FariId"),
                [](const platform::Errore& e) { return e.Number() == platform::db::ErrTabellaInesistente; });
            // Reached when the copy has not thrown; true reports success to InTransazione.
            return true;
        },
        [](const platform::Errore& e) {
            ui::MsgBox(QStringLiteral("Errore in fase di copia valori di default!\n") + e.Description(),
                       ui::vbOKOnly | ui::vbCritical, QStringLiteral("Caricamento Fattori di Rischio"));
        });
}

bool EsistonoFattoriRischioDefault(qint16 tipo)
{
    // Without an open connection the answer is false and no query is tried.
    if (!ModClassi::ConnessioneAperta()) return false;
    try {
        // One row is enough: a result already at its end means that the library has none of this
        // type.
        return !ModClassi::Connessione()
                    .Execute(QStringLiteral("SELECT FariId FROM Fattori_Rischio WHERE FariDittaCod = 0 And FariAmbiId = 0 "
                                            "And FariTipo = ?"),
                             {qint64(tipo)})
                    .Eof();
    } catch (const platform::Errore&) {
        return false;
    }
}

} // namespace ModTAVRO
