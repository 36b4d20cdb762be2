#pragma once
// A hearing protector of the archive shared by every company (table
// Dispositivi_Attenuazione_Rumore). The key is not read back after an insert.
#include "core/cRecord.h"

#include <QStringList>

class cDispositiviAttRumore : public cRecord {
public:
    cDispositiviAttRumore();

    qint32 DpiId = 0;
    QString DpiDes;
    double DpiH = 0;
    double DpiM = 0; // subtracted from the worker's peak
    double DpiL = 0;
    double DpiSNR = 0; // reduces the levels under the protector

    // The workers the protector is assigned to, as "worker (company)" in
    // company and worker order; a protector assigned to anyone stays in the
    // archive, since their levels under it would be computed without it.
    QStringList LavoratoriAssegnati(qint32 dpiId) const;
};
