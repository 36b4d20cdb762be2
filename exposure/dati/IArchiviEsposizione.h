#pragma once
// The archives of vibration sources and of measuring-instrument sets, as
// the company window opens them as pickers ("G", through IChiamata): what
// they open on, and the key Importa handed back (0 when the window closed
// any other way). Each window implements its interface; the opener never
// includes the window.
#include <QString>
#include <QtGlobal>

class ISorgentiVibrazione {
public:
    virtual ~ISorgentiVibrazione() = default;
    // The sources of the company `DittaCod` (0 the library), on `SoviId`.
    virtual void ImpostaSorgente(qint64 DittaCod, qint64 SoviId) = 0;
    virtual qint64 SorgenteScelta() const = 0;
};

class IStrumentiMisura {
public:
    virtual ~IStrumentiMisura() = default;
    // "R" noise, "V" vibration.
    virtual void ImpostaTipoStrumento(const QString& TipoStrumento) = 0;
    virtual qint64 StrumentoScelto() const = 0;
};
