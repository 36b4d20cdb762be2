/*
 * Copies the library risk factors, the rows of company 0 and environment 0, to a given company and
 * environment. It builds the row filter and the new column values as SQL text, then runs
 * CopiaTabellaLavoro inside a transaction it opens and closes itself.
 */
#include "company/ModTAVRO_Fattori.h"

#include "core/CopiaTabellaLavoro.h"
#include "core/Globali.h"
#include "platform/ui/dialoghi.h"

namespace ModTAVRO {

namespace ui = platform::ui;

bool CopiaFattoriRischioDefault(qint32 dittaCod, bool tuttiTipi, qint16 tipo, qint32 ambiId)
{
    // Returns false after showing the message, so each failing path can report and leave in one
    // statement.
    auto fallita = [](const QString& descrizione) {
        ui::MsgBox(QStringLiteral("Errore in fase di copia valori di default!\n") + descrizione,
                   ui::vbOKOnly | ui::vbCritical, QStringLiteral("Caricamento Fattori di Rischio"));
        return false;
    };
    if (!ConnessioneDati || !ConnessioneDati->IsOpen()) return fallita(QStringLiteral("Connessione al database non aperta."));
    platform::db::Connection& cn = *ConnessioneDati;
    const QString filtro = tuttiTipi ? QString() : QStringLiteral(" And FariTipo = ") + QString::number(tipo);
    // Tells the handler whether BeginTrans succeeded; if that call itself threw, there is nothing
    // to roll back.
    bool iniziata = false;
    try {
        cn.BeginTrans();
        iniziata = true;
        // The last argument answers true for a missing table and false for any other error.
        ModClassi::CopiaTabellaLavoro(
            cn, QStringLiteral("Fattori_Rischio"), QStringLiteral("FariDittaCod = 0 And FariAmbiId = 0 ") + filtro,
            QStringLiteral("FariDittaCod = ") + QString::number(dittaCod) + QStringLiteral(", FariAmbiId = ") +
                QString::number(ambiId),
            QStringLiteral("FariId"),
            [](const platform::Errore& e) { return e.Number() == platform::db::ErrTabellaInesistente; });
        cn.CommitTrans();
        return true;
    } catch (const platform::Errore& e) {
        if (iniziata) {
            // A failing rollback is swallowed so that the user sees the error that caused it.
            try {
                cn.RollbackTrans();
            } catch (const platform::Errore&) {
            }
        }
        return fallita(e.Description());
    }
}

} // namespace ModTAVRO
