#pragma once
// The options row (table Opzioni, PersCod = 1).
#include "core/cRecord.h"

class cOpzioni : public cRecord {
public:
    cOpzioni();

    QString PersCod;
    qint32 PersInputBackColor = 0;
    qint16 PersFormatoCrono = 0;
    qint32 PersAltCrono = 0;
    double PersCostoUomo = 0;
    double PersPercMaestranza = 0;
    qint16 PersMinRiferimento = 0;
};
