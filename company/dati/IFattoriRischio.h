#pragma once
// The risk factors window as the company window opens it ("G", through
// IChiamata): the factors of one type of one environment of a company. The
// window implements it; the opener never includes the window.
#include <QtGlobal>

class IFattoriRischio {
public:
    virtual ~IFattoriRischio() = default;
    virtual void ImpostaFattori(qint32 DittaCod, qint32 AmbiId, qint16 tipoRischio) = 0;
};
