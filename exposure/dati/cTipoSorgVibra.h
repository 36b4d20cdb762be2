#pragma once
// A type of vibration source (table Tipologie_Sorg_Vibra). The key is given
// by the database and not read back.
#include "core/cRecord.h"

class cTipoSorgVibra : public cRecord {
public:
    cTipoSorgVibra();

    qint32 TiviId = 0;
    QString TiviDes;
};
