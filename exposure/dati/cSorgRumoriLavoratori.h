#pragma once
// A worker's minutes per day at one noise source of his company (table
// Lavoratori_Rumori). The key is given by the database and not read back.
#include "core/cRecord.h"

class cSorgRumoriLavoratori : public cRecord {
public:
    cSorgRumoriLavoratori();

    qint32 SolaId = 0;
    qint32 SolaDittaCod = 0;
    qint32 SolaLavoId = 0;
    qint32 SolaSoruId = 0;
    Indicizzata<qint16, 1, 7> SolaTempo; // minutes of day 1..7
};
