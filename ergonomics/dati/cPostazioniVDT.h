#pragma once
// A display-screen workstation of a company (table Postazioni_VDT).
#include "core/cRecord.h"

class cPostazioniVDT : public cRecord {
public:
    cPostazioniVDT();

    qint32 VdtId = 0;
    qint32 VdtDittaCod = 0;
    QString VdtDes;
    QString VdtAttivita;
};
