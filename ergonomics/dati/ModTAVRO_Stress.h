#pragma once
// The stress level of a group, recomputed from its questionnaires.
#include <QString>
#include <QtGlobal>

class cGruppi;
class cQuestionari;

namespace ModTAVRO {

// Counts the questionnaires of the group (all, and those with fewer than 7,
// 7 to 13 and more than 13 "No" answers), works out the index and the level
// and writes them into the group's row. A group with no questionnaires gets
// counts 0, index 0 and no level. A failing count raises its error to the
// caller; the answer is the outcome of the group's read and update (0 also
// when the group does not exist, and then nothing is written).
int AggiornaGruppo(qint32 GrupId, qint32 DittaCod);

// "Rischio Basso" below 1.75, "Rischio Medio" from 1.75 to below 2.25,
// "Rischio Alto" from 2.25.
QString LivelloStress(double indice);

// The group of `chiave` (with conferma 1 its record class asks first) and
// its questionnaires, in one transaction. The outcome, 0 deleted, 2
// declined, 1 failed (shown).
int EliminaGruppo(cGruppi& gruppo, const QString& chiave, const QString& utente, int conferma);

// The questionnaire of `chiave` (with conferma 1 its record class asks
// first) and the recount of its group, in one transaction. Outcome as
// EliminaGruppo.
int EliminaQuestionario(cQuestionari& questionario, const QString& chiave, const QString& utente, int conferma,
                        qint32 DittaCod);

} // namespace ModTAVRO
