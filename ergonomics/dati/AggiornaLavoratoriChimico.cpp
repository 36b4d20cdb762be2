/*
 * Works out a worker's risk class from the substances linked to him and stores it for a list of
 * workers. Ricalcola calls ClasseLavoratore for each worker, which reads the classes and leaves
 * the choice to ValutaClasseRischio. The list from LavoratoriSostanza has to be taken before
 * Ricalcola deletes the links, since afterwards the linked workers can no longer be found. A false
 * result can come after some workers were already updated.
 */
#include "ergonomics/dati/AggiornaLavoratoriChimico.h"

#include "company/dati/cLavoratori.h"
#include "core/ModClassi.h"
#include "core/modFunzioni.h"
#include "platform/errore.h"

#include <QStringList>

namespace AggiornaLavoratoriChimico {

QString ValutaClasseRischio(const QStringList& classi, long& colore)
{
    QString testo;
    // Also the colour that goes with an empty result.
    colore = ColoreBasso;
    for (const QString& classe : classi) {
        if (classe == QStringLiteral("Cancerogeno")) {
            testo = classe;
            colore = ColoreCancerogeno;
            // Nothing outranks this class, so the rest of the list cannot change the result.
            break;
        }
        if (classe == QStringLiteral("Non Basso")) {
            testo = classe;
            // "Basso" is taken only while the text is empty, so "Basso", "Non Basso", "Basso" ends
            // as "Non Basso".
            colore = ColoreNonBasso;
        } else if (classe == QStringLiteral("Basso") && testo.isEmpty()) {
            testo = classe;
        }
    }
    return testo;
}

std::optional<QList<qint32>> LavoratoriSostanza(qint32 sostId)
{
    QList<qint32> out;
    try {
        platform::db::Recordset rs = ModClassi::Connessione().Execute(
            QStringLiteral("Select LasoLavoId From Lavoratori_Sostanze Where LasoSostId = ? Order by LasoId"),
            {qint64(sostId)});
        for (; !rs.Eof(); rs.MoveNext()) out << qint32(modFunzioni::ValoreVal(rs.Fields(0)));
    } catch (const platform::Errore& e) {
        ModClassi::AvvisoErrore(e);
        return std::nullopt;
    }
    return out;
}

std::optional<QString> ClasseLavoratore(qint32 lavoId)
{
    QStringList classi;
    try {
        platform::db::Recordset rs = ModClassi::Connessione().Execute(
            QStringLiteral("SELECT SostClasseRischio  FROM Lavoratori_Sostanze INNER JOIN Sostanze ON "
                           "Lavoratori_Sostanze.LasoSostId = Sostanze.SostId  WHERE LasoLavoId = ?"),
            {qint64(lavoId)});
        for (; !rs.Eof(); rs.MoveNext()) classi << modFunzioni::NullAStringa(rs.Fields(0));
    } catch (const platform::Errore& e) {
        ModClassi::AvvisoErrore(e);
        return std::nullopt;
    }
    // Needed by the signature only; the colour is dropped.
    long colore = 0;
    return ValutaClasseRischio(classi, colore);
}

bool Ricalcola(qint32 sostId, const QList<qint32>& lavoratori, bool eliminaCollegamenti, const QString& utente)
{
    // The links go first so that the classes read below no longer count this substance.
    if (eliminaCollegamenti) {
        try {
            ModClassi::Connessione().Execute(QStringLiteral("Delete * From Lavoratori_Sostanze Where LasoSostId = ?"),
                                             {qint64(sostId)});
        } catch (const platform::Errore& e) {
            ModClassi::AvvisoErrore(e);
            return false;
        }
    }
    for (qint32 id : lavoratori) {
        const std::optional<QString> classe = ClasseLavoratore(id);
        // An empty class is a valid result and is stored; only a failed query stops here.
        if (!classe) return false;
        cLavoratori l;
        if (!l.Leggi(QString::number(id), ModClassi::SenzaMessaggio)) continue;
        l.LavoRischioChimico = *classe;
        l.Aggiorna(QString::number(id), utente);
        // The executor has shown its warning.
        if (l.StatoOper() != ModClassi::statoOk) return false;
    }
    return true;
}

} // namespace AggiornaLavoratoriChimico
