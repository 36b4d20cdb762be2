#pragma once
// The demolition sheet of a site (table Demolizioni, key DemoCantCod = the
// site's code, one row per site).
#include "core/cRecord.h"

class cDemolizioni : public cRecord {
public:
    // The delete question (EliminaRecord with confirmation 1).
    static inline const QString TestoCancellazione =
        QStringLiteral("Confermi la cancellazione della scheda demolizione selezionata?");

    cDemolizioni();

    qint32 DemoCantCod = 0;
    qint32 DemoImprCod = 0; // demolition contractor, 0 none
    qint32 DemoGioPrev = 0;
    QString DemoDes;
    QString DemoAreaCirc;
};
