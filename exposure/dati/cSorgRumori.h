#pragma once
// A company's noise source (table SorgentiRumore): ten sampled levels and
// the statistics derived from them, beside the peak the user enters.
#include "core/cRecord.h"

class cSorgRumori : public cRecord {
public:
    cSorgRumori();

    qint32 SoruId = 0;
    qint32 SoruDittaCod = 0;
    QString SoruDes;
    Indicizzata<double, 1, 10> SoruMis; // samples in dB(A); not above 0: empty
    double SoruLeq = 0;
    double SoruELeq = 0;
    double SoruLpeak = 0;
    double SoruMedia = 0;
    double SoruDevSt = 0;
    qint16 SoruNCamp = 0;
    double SoruEA1 = 0;

    // Recomputes the statistics from the samples with the instrument
    // uncertainty u (0 or less counts 0.7 dB); writes nothing to the database.
    void CalcolaStatistiche(double u);
};
