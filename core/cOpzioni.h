#pragma once
// The options row (table Opzioni, PersCod = 1).
#include "core/cRecord.h"

class cOpzioni : public cRecord {
public:
    cOpzioni();

    QString PersCod;
    qint32 PersInputBackColor = 0;
    qint16 PersFormatoCrono = 0;
    qint32 PersAltCrono = 0;
    double PersCostoUomo = 0;
    double PersPercMaestranza = 0;
    qint16 PersMinRiferimento = 0;
};

// What a new options row holds, so that a first day works without a visit
// to the options: a day of 480 reference minutes and the chronoprogram
// printed on A3 with rows 5 mm high, the height its print takes when the
// option is not set. The cost of a man-day and the labour share stay 0: no
// figure fits every site, and the site window asks for them when missing.
constexpr qint16 MinutiRiferimentoIniziali = 480;
constexpr qint32 AltezzaCronoIniziale = 5;
void ValoriIniziali(cOpzioni& opzioni);
