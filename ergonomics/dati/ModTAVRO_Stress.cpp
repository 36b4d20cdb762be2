/*
 * Keeps a group's stress summary in step with its questionnaires: counts them by number of "No"
 * answers, turns the counts into a weighted index and a level, and stores all six values in the
 * group's row. Deleting a questionnaire runs the same recount for the group it belonged to, while
 * deleting a group removes its questionnaires after it. Both deletions run inside a transaction
 * and hand back an outcome code.
 */
#include "ergonomics/dati/ModTAVRO_Stress.h"

#include "core/Globali.h"
#include "core/ModClassi.h"
#include "core/modFunzioni.h"
#include "ergonomics/dati/cGruppi.h"
#include "ergonomics/dati/cQuestionari.h"

namespace ModTAVRO {

namespace {

// The filter is appended as it stands, so it must be empty or begin with a space and "And".
qint32 ContaQuestionari(qint32 grupId, qint32 dittaCod, const QString& filtro)
{
    const QString sql = QStringLiteral("Select count(QuestId) as Totale FROM ") + QStringLiteral("Questionari") +
                        QStringLiteral(" Where QuestDittaCod = ") + QString::number(dittaCod) +
                        QStringLiteral(" And QuestGrupId = ") + QString::number(grupId) + filtro;
    platform::db::Recordset rs = ModClassi::Connessione().Execute(sql);
    if (rs.Eof()) return 0;
    return modFunzioni::Intero<qint32>(modFunzioni::ValoreVal(rs.Fields(QStringLiteral("Totale"))));
}

} // namespace

QString LivelloStress(double indice)
{
    // The bounds belong to the higher level: exactly 1.75 is already medium and exactly 2.25
    // already high.
    if (indice < 1.75) return QStringLiteral("Rischio Basso");
    if (indice < 2.25) return QStringLiteral("Rischio Medio");
    return QStringLiteral("Rischio Alto");
}

int AggiornaGruppo(qint32 GrupId, qint32 DittaCod)
{
    ModClassi::Connessione(); // error 3704 when closed
    const qint32 t = ContaQuestionari(GrupId, DittaCod, QString());
    const qint32 a = ContaQuestionari(GrupId, DittaCod, QStringLiteral(" And QuestTotRispNeg < 7 "));
    const qint32 b = ContaQuestionari(GrupId, DittaCod, QStringLiteral(" And (QuestTotRispNeg between 7 And 13) "));
    const qint32 c = ContaQuestionari(GrupId, DittaCod, QStringLiteral(" And QuestTotRispNeg > 13 "));
    // An empty group has no index: it is left at 0 with no level.
    const qint32 somma = a + 2 * b + 3 * c;
    // The average weight, from 1 to 3 when the three bands cover all the questionnaires. With 2, 1
    // and 1 in the bands the sum is 2 + 2 + 3 = 7, and 7 / 4 = 1.75 gives "Rischio Medio".
    const double indice = t > 0 ? double(somma) / double(t) : 0.0;
    const QString livello = t > 0 ? LivelloStress(indice) : QString();

    cGruppi gruppo;
    // The row is read first so that the update writes back its other columns, such as the
    // description, unchanged.
    gruppo.LeggiNuovo(QString::number(GrupId), NomeUtente, 0, 1);
    // No such group: nothing to write. A failed read has been shown already.
    if (gruppo.TipoOper != ModClassi::tipoTrovato)
        return gruppo.StatoOper() == ModClassi::statoErrore ? ModClassi::statoErrore : ModClassi::statoOk;
    gruppo.GrupTotQuest = t;
    gruppo.GrupRispNegA = a;
    gruppo.GrupRispNegB = b;
    gruppo.GrupRispNegC = c;
    gruppo.GrupIndStress = indice;
    gruppo.GrupLivelloStress = livello;
    gruppo.Aggiorna(QString::number(GrupId), NomeUtente);
    return gruppo.StatoOper();
}

int EliminaGruppo(cGruppi& gruppo, const QString& chiave, const QString& utente, int conferma)
{
    // Reduced to a number before it is joined to the SQL text below.
    const qint64 id = qint64(modFunzioni::ValoreVal(chiave));
    return ModClassi::InTransazione(QStringLiteral("Eliminazione gruppo"), [&](platform::db::Connection& cn) {
        gruppo.EliminaRecord(chiave, utente, conferma);
        // Declined or failed, the deletion ends here and the questionnaires are not touched.
        if (gruppo.StatoOper() != ModClassi::statoOk) return gruppo.StatoOper();
        // Left behind, they would be listed with no group and counted by none.
        const QString sql = QStringLiteral("DELETE * FROM Questionari WHERE QuestGrupId = ") + QString::number(id);
        cn.Execute(sql);
        return int(ModClassi::statoOk);
    });
}

int EliminaQuestionario(cQuestionari& questionario, const QString& chiave, const QString& utente, int conferma,
                        qint32 DittaCod)
{
    return ModClassi::InTransazione(QStringLiteral("Eliminazione questionario"), [&](platform::db::Connection&) {
        // The group counted again is the questionnaire's own.
        questionario.Leggi(chiave, 0);
        // Taken before the deletion, while the record still holds the row just read.
        const qint32 gruppo = questionario.QuestGrupId;
        questionario.EliminaRecord(chiave, utente, conferma);
        if (questionario.StatoOper() != ModClassi::statoOk) return questionario.StatoOper();
        // Runs after the deletion, so the counts no longer include the questionnaire.
        return AggiornaGruppo(gruppo, DittaCod);
    });
}

} // namespace ModTAVRO
