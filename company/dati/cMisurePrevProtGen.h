#pragma once
// The library of general prevention and protection texts (table
// MisurePrevenzioneProtezioneGen, autonumber key MippId, not read back after
// an insert). A text belongs to one measure box of a window: module, area
// (band, area, group or tab) and index of the box.
#include "core/cRecord.h"

class cMisurePrevProtGen : public cRecord {
public:
    cMisurePrevProtGen();

    qint32 MippId = 0;
    qint32 MippModulo = 0;
    qint16 MippArea = 0;
    qint32 MippInd = 0;
    QString MippDes;

    // The extra keys of the library lookup of one box: "4;1;2".
    static QString ChiaveLibreria(int modulo, int area, int indice);
};
