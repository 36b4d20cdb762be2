#pragma once
// A municipality (table Comuni, text key ComuCod).
#include "core/cRecord.h"

class cComuni : public cRecord {
public:
    cComuni();

    QString ComuCod;
    QString ComuDes;
    QString ComuProv;
    QString ComuPreTel;
    QString ComuCap;
    QString ComuReg;
};
