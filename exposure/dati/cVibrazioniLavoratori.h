#pragma once
// A worker's vibration source for one system (table Lavoratori_Vibrazioni):
// minutes per day and the multiplier K of the source's total value. The key
// is given by the database and not read back.
#include "core/cRecord.h"

class cVibrazioniLavoratori : public cRecord {
public:
    cVibrazioniLavoratori();

    qint32 LaviId = 0;
    qint32 LaviDittaCod = 0;
    qint32 LaviLavoId = 0;
    qint32 LaviSoviId = 0;
    QString LaviRifAw; // "M" hand-arm, "C" whole body
    qint16 LaviTempo = 0;
    double LaviCostante = 0;

protected:
    // Only "M" or "C" is written as the system of a link.
    QString ValoriNonAmmessi() const override;
};
