#pragma once
// A risk factor of an interference with its measures and cost (table
// Fattori_Interferenze, autonumber key FainId, not read back on insert).
// FainInteId is the interference's InteNumero; site, principal and number 0
// make a catalogue row.
#include "core/cRecord.h"

class cFattoriInterferenze : public cRecord {
public:
    cFattoriInterferenze();

    qint32 FainId = 0;
    qint32 FainCantCod = 0;
    qint32 FainImprPrinc = 0;
    qint32 FainInteId = 0;
    QString FainFattore;
    QString FainMisure;
    double FainCosto = 0;
};
