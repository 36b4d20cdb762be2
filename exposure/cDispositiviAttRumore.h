#pragma once
// A hearing protector of the archive shared by every company (table
// Dispositivi_Attenuazione_Rumore). The key is not read back after an insert.
#include "core/cRecord.h"

class cDispositiviAttRumore : public cRecord {
public:
    cDispositiviAttRumore();

    qint32 DpiId = 0;
    QString DpiDes;
    double DpiH = 0;
    double DpiM = 0;   // subtracted from the worker's peak
    double DpiL = 0;
    double DpiSNR = 0; // reduces the levels under the protector
};
