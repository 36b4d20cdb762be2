#pragma once
// One filled stress questionnaire of a group (table Questionari): 19 yes/no
// answers, "Si" (true) being the favourable one, and their totals.
#include "core/cRecord.h"

class cQuestionari : public cRecord {
public:
    static constexpr int NumeroDomande = 19;

    cQuestionari();

    qint32 QuestId = 0;
    qint32 QuestDittaCod = 0;
    qint32 QuestGrupId = 0;
    QString QuestMansione; // the reference typed by the user
    QString QuestData;     // completion date as regional short text, "" when none
    Indicizzata<bool, 1, NumeroDomande> QuestRisposta;
    qint32 QuestTotRispNeg = 0;
    qint32 QuestTotRispPos = 0;

    // Cleared, a questionnaire answers "Si" to every question.
    void Pulisci();
    void CaricaCampi(platform::db::Recordset& rs) override;

private:
    void AzzeraCampi();
};
