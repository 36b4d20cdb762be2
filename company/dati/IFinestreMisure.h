#pragma once
// The prevention-measure windows, as the windows that open them hand them
// what they open on. Each window implements its interface; the opener casts
// the window the registry creates to it and never includes the window.
#include <QString>
#include <QtGlobal>

// The library of standard texts, opened on one area and one text box of
// the caller (the library key of new entries).
class ILibreriaMisure {
public:
    virtual ~ILibreriaMisure() = default;
    virtual void ImpostaVoce(int AreaMipp, int IndiceMipp) = 0;
};

// The fire-risk or emergency texts of one environment of a company.
class IMisurePrevenzione {
public:
    virtual ~IMisurePrevenzione() = default;
    virtual void ImpostaAmbiente(int NTab, qint32 DittaCod, qint32 AmbiId, const QString& AmbiDes) = 0;
    // The tab the caller does not offer is hidden.
    virtual void NascondiScheda(int scheda) = 0;
};
