#pragma once
// A machine or piece of equipment of a company (table Attrezzature_Macchinari,
// autonumber key AttrId). The CE marking is "S", "N", "C" or empty, the
// periodic checks "S", "N", "O" or empty: the first letter of the item chosen.
#include "core/cRecord.h"

class cMacchinari : public cRecord {
public:
    cMacchinari();

    qint32 AttrId = 0;
    qint32 AttrDittaCod = 0;
    QString AttrDes;
    QString AttrMarchioCE;
    QString AttrVerifichePer;
};
