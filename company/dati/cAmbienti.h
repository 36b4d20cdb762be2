#pragma once
// A work environment of a company (table Ambienti, autonumber key AmbiId):
// eleven risk flags, whose index is the risk type of its risk factors, and
// the inputs and level of the fire-risk estimate.
#include "core/cRecord.h"

class cAmbienti : public cRecord {
public:
    cAmbienti();

    qint32 AmbiId = 0;
    qint32 AmbiDittaCod = 0;
    QString AmbiDes;
    QString AmbiAtt;
    // AmbiStruttura .. AmbiFattErgo, by risk type 0..10.
    Indicizzata<bool, 0, 10> AmbiRischio;
    QString AmbiInfiamma;
    QString AmbiSvilInc;
    QString AmbiPropInc;
    QString AmbiLivRisInc;

    // Position of a stored fire input in its pick list: "1 - ..." 0, "2 - ..."
    // 1, "3 - ..." 2; -1 for anything else (no item chosen).
    static qint16 IndLivRischio(const QString& testo);

    // Copies the loaded environment ("Copia di " + description) with its risk
    // factors in one transaction. nuovaChiave is the new environment's key, 0
    // when nothing was copied; the object keeps the environment it held.
    void Copia(const QString& chiaveCorrente, long& nuovaChiave);

protected:
    // The source and its company must still exist.
    QString CopiaImpossibile(qint32 sorgente) const override;
};
