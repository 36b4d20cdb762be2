/*
 * Maps a questionnaire onto its table and makes "Si" the starting answer to all questions, both
 * when the record is cleared and when a read finds no row. The totals are plain columns here:
 * whoever sets the answers must set them too.
 */
#include "ergonomics/dati/cQuestionari.h"

cQuestionari::cQuestionari()
    : cRecord(QStringLiteral("Questionari"), {QStringLiteral("Questionario  inesistente"),
                                              QStringLiteral("Confermi la creazione del questionario ?"),
                                              QStringLiteral("Confermi la cancellazione del questionario selezionato?")})
{
    Chiave(QuestId, "QuestId", AutoNumero::Rileggi);
    Colonna(QuestDittaCod, "QuestDittaCod");
    Colonna(QuestGrupId, "QuestGrupId");
    Colonna(QuestMansione, "QuestMansione");
    Colonna(QuestData, "QuestData", Tipo::Data);
    // A "Si" is written as 255.
    Colonne(QuestRisposta, "QuestRisposta", 255);
    Colonna(QuestTotRispNeg, "QuestTotRispNeg");
    Colonna(QuestTotRispPos, "QuestTotRispPos");
}

void cQuestionari::AzzeraCampi()
{
    // The base clearing goes first, so that the answers set below stand whatever it leaves in
    // them.
    cRecord::AzzeraCampi();
    for (int i = 1; i <= NumeroDomande; ++i) QuestRisposta(i) = true;
}

void cQuestionari::Pulisci()
{
    cRecord::Pulisci();
    AzzeraCampi();
}

void cQuestionari::CaricaCampi(platform::db::Recordset& rs)
{
    if (rs.Eof())
        AzzeraCampi();
    else
        cRecord::CaricaCampi(rs);
}
