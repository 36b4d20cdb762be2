#pragma once
// The user's texts of preventive measures (table MisurePrevenzione,
// autonumber key MiprId): up to sixteen per module, company, environment and
// kind. The windows keep one row per those four values.
#include "core/cRecord.h"

class cMisurePrevenzione : public cRecord {
public:
    cMisurePrevenzione();

    qint32 MiprId = 0;
    qint16 MiprModulo = 0;
    qint32 MiprDittaCod = 0;
    qint32 MiprAmbiId = 0;
    qint32 MiprTipo = 0;
    Indicizzata<QString, 1, 16> MiprDes;
};
