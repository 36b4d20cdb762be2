#pragma once
// A worker at a display-screen workstation (table Lavoratori_Postazioni_VDT)
// with the hours a week spent at it. The new key is not read back.
#include "core/cRecord.h"

class cPostazioniVdt_Lavoratori : public cRecord {
public:
    cPostazioniVdt_Lavoratori();

    qint32 LapvId = 0;
    qint32 LapvDittaCod = 0;
    qint32 LapvLavoId = 0;
    qint32 LapvVdtId = 0;
    qint16 LapvTempo = 0;
};
