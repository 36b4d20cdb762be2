#pragma once
// A stress group of a company (table Gruppi_Stress) with the summary of its
// questionnaires, which only ModTAVRO::AggiornaGruppo computes.
#include "core/cRecord.h"

class cGruppi : public cRecord {
public:
    cGruppi();

    qint32 GrupId = 0;
    qint32 GrupDittaCod = 0;
    QString GrupDes;
    qint32 GrupTotQuest = 0;
    qint32 GrupRispNegA = 0; // questionnaires with fewer than 7 "No"
    qint32 GrupRispNegB = 0; // 7 to 13
    qint32 GrupRispNegC = 0; // more than 13
    double GrupIndStress = 0;
    QString GrupLivelloStress;
};
