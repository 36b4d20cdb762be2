#pragma once
// A chemical substance or preparation of a company (table Sostanze), with the
// classes and factor values of the chemical-risk estimate and the exposure
// level derived from them, which the record keeps in line itself.
#include "core/cRecord.h"

class cSostanze;

// A value that the exposure level depends on: a write brings the level into
// line. Loading a row sets the stored value and recomputes nothing.
class FattoreEsposizione {
public:
    explicit FattoreEsposizione(cSostanze& s) : sostanza_(s) {}
    FattoreEsposizione& operator=(double v);
    FattoreEsposizione& operator=(const FattoreEsposizione& altro) { return *this = double(altro); }
    operator double() const { return valore_; }
    double& Valore() { return valore_; }

private:
    cSostanze& sostanza_;
    double valore_ = 0;
};

// The exposure level: a write recomputes it from its inputs, whatever the
// value given, so that the column always holds the derived level.
class LivelloEsposizione {
public:
    explicit LivelloEsposizione(cSostanze& s) : sostanza_(s) {}
    LivelloEsposizione& operator=(double);
    LivelloEsposizione& operator=(const LivelloEsposizione&) { return *this = 0.0; }
    operator double() const { return valore_; }
    double& Valore() { return valore_; }

private:
    cSostanze& sostanza_;
    double valore_ = 0;
};

class cSostanze : public cRecord {
public:
    cSostanze();

    qint32 SostId = 0;
    qint32 SostDittaCod = 0;
    QString SostDes;
    QString SostProduttore;
    QString SostAttivitaAss;
    qint16 SostIfu = 0; // frequency-of-use class
    double SostIfuVal = 0;
    qint16 SostIle = 0; // quantity class
    FattoreEsposizione SostIleVal{*this};
    qint16 SostSf = 0; // physical state
    FattoreEsposizione SostSfVal{*this};
    qint16 SostTi = 0; // type of plant
    FattoreEsposizione SostTiVal{*this};
    qint16 SostTp = 0; // type of process
    FattoreEsposizione SostTpVal{*this};
    qint16 SostDpt = 0; // technical protection devices
    FattoreEsposizione SostDptVal{*this};
    qint16 SostPcc = 0; // skin contact
    FattoreEsposizione SostPccVal{*this};
    double SostIndicaRischio = 0;
    QString SostClasseRischio;
    qint16 SostCalcoloRischio = 0; // 0 estimated from the factors, else measured
    qint16 SostLiMi = 0;           // class of the measured level
    FattoreEsposizione SostLiMiVal{*this};
    LivelloEsposizione SostLivEsp{*this};
    double SostIGVal = 0;
    // Answers of the preliminary evaluation, 1 to 6.
    Indicizzata<bool, 1, 6> SostValPrev;

    // Recomputes the exposure level, stores it in SostLivEsp and returns it.
    double Indice_LivEsposizione();
};
