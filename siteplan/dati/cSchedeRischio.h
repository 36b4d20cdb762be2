#pragma once
// Links of an activity to the sheets that describe it: a risk sheet
// (Schede_Rischio_Cantiere) or a graphic sheet (Schede_Grafici_Cantiere).
// Keys are the database's; the insert does not read them back, and no
// uniqueness is enforced (the writer removes an activity's links first).
#include "core/cRecord.h"

class cSchedeRischio : public cRecord {
public:
    cSchedeRischio();

    qint32 SricId = 0;
    qint32 SricCantCod = 0;
    qint32 SricAttiCod = 0;
    qint32 SricSkriCod = 0; // Anag_Schede_Rischio.SkriId
};

class cSchedeGrafici : public cRecord {
public:
    cSchedeGrafici();

    qint32 SgrcId = 0;
    qint32 SgrcCantCod = 0;
    qint32 SgrcAttiCod = 0;
    qint32 SgrcSkgrCod = 0; // Anag_Schede_Grafici.SkgrId
};
