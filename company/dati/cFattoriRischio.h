#pragma once
// A risk factor of an environment for one risk type (table Fattori_Rischio,
// autonumber key FariId, not read back after an insert). Company 0 and
// environment 0 are the library of default factors.
#include "core/cRecord.h"

class cFattoriRischio : public cRecord {
public:
    cFattoriRischio();

    qint32 FariId = 0;
    qint32 FariDittaCod = 0;
    qint32 FariAmbiId = 0;
    qint16 FariTipo = 0;
    // FariFattore, FariNote, FariConseguenze, FariMisure, FariDpi.
    Indicizzata<QString, 0, 4> FariDes;

    // Name of a risk type 0..10; "" for any other number.
    static QString DesRischio(int tipo);
};
