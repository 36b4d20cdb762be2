#pragma once
// A vibration source (table SorgentiVibrazioni): company code 0 is the
// library. Each per-system value is indexed by the system: 0 hand-arm
// (columns ending in "Mb"), 1 whole body ("Ci").
#include "core/cRecord.h"

class cSorgVibra : public cRecord {
public:
    cSorgVibra();

    qint32 SoviId = 0;
    qint32 SoviDittaCod = 0;
    QString SoviDes;
    qint32 SoviTiviId = 0;
    Indicizzata<bool, 0, 1> Sovi; // SoviMb, SoviCi
    Indicizzata<double, 0, 1> SoviAwx;
    Indicizzata<double, 0, 1> SoviAwy;
    Indicizzata<double, 0, 1> SoviAwz;
    Indicizzata<double, 0, 1> SoviAw;      // total value used by the exposure
    Indicizzata<QString, 0, 1> SoviTipoAw; // origin: "C", "M" or "A"
    Indicizzata<QString, 0, 1> SoviDesVal;
    Indicizzata<double, 0, 1> SoviAbP; // short-period value

    // Position of an origin letter in the list "Costruttore", "Misurazioni",
    // "Altro"; -1 for any other text.
    static int IndProvenienza(const QString& tipo);
};
