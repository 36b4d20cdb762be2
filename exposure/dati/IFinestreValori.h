#pragma once
// The windows of a worker's evaluation, as the company window opens them (the
// evaluation of one worker), and the two that fill an evaluation from
// elsewhere, as the evaluation windows and the company window open them
// (several workers at once, or a copy from another worker). Each window
// implements its interface; the opener reaches it through it and never
// includes the window.
#include <QString>
#include <QtGlobal>

class IAssociaValori {
public:
    virtual ~IAssociaValori() = default;
    // Kind 1 substances, 2 noise sources, 3 vibration sources of the system
    // `TipoAw` ("M" hand-arm, "C" whole body; "" for other kinds), 4
    // display-screen workstations.
    virtual void ImpostaAssociazione(qint16 TipoAssociazione, qint32 DittaCod, qint32 LavoId,
                                     const QString& TipoAw) = 0;
};

class IDuplicaValori {
public:
    virtual ~IDuplicaValori() = default;
    // Kind 2 noise, 3 vibration of the system `TipoAw`, 4 display-screen
    // workstations, 5 manual handling; `LavoId` receives the copy.
    virtual void ImpostaDuplicazione(int TipoDuplicazione, qint32 DittaCod, qint32 LavoId, const QString& TipoAw) = 0;
};

// The evaluation of one worker of a company: noise, vibration, display
// screens, manual handling.
class IValutazioneLavoratore {
public:
    virtual ~IValutazioneLavoratore() = default;
    virtual void ImpostaLavoratore(qint32 DittaCod, qint32 LavoId) = 0;
};

// The noise evaluation also takes the company's instrument error, as a
// number, saved or not.
class IValutazioneRumore : public IValutazioneLavoratore {
public:
    virtual void ImpostaErroreStrumentoRumore(double errore) = 0;
};
