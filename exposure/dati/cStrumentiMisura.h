#pragma once
// A set of measuring instruments (table Strumenti): "R" noise (sound level
// meter, microphone, calibrator and the instrument uncertainty) or "V"
// vibration (vibration meter, calibrator, hand-arm and whole-body
// accelerometers). Every row has the slots of all six instruments; dates are
// kept as regional text, "" for Null.
#include "core/cRecord.h"

class cStrumentiMisura : public cRecord {
public:
    cStrumentiMisura();

    qint32 StruId = 0;
    QString StruTipo;
    QString StruFonoMarca, StruFonoModello, StruFonoMatricola, StruFonoDataTara;
    QString StruMicroMarca, StruMicroModello, StruMicroMatricola, StruMicroDataTara;
    QString StruCalibraMarca, StruCalibraModello, StruCalibraMatricola, StruCalibraDataTara;
    QString StruVibroMarca, StruVibroModello, StruVibroMatricola, StruVibroDataTara;
    QString StruAccelerMBMarca, StruAccelerMBModello, StruAccelerMBMatricola, StruAccelerMBDataTara;
    QString StruAccelerCIMarca, StruAccelerCIModello, StruAccelerCIMatricola, StruAccelerCIDataTara;
    QString StruPersQualif;
    QString StruLuogoMisure;
    QString StruDataMisure;
    double StruErrore = 0;

    // The four slots of instrument i (0 sound level meter, 1 microphone,
    // 2 calibrator, 3 vibration meter, 4 hand-arm and 5 whole-body
    // accelerometer): make, model, serial number, calibration date.
    struct Slot {
        QString* marca;
        QString* modello;
        QString* matricola;
        QString* dataTara;
    };
    Slot Strumento(int i);
    static constexpr int NumeroStrumenti = 6;
};
