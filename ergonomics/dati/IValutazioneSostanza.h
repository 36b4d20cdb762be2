#pragma once
// The evaluation of a chemical agent as the company window opens it: one
// substance of a company (0: a new one), and the figures of the risk panel
// handed to the caller at each computation. The window implements it; the
// opener never includes the window.
#include <QString>
#include <QtGlobal>

#include <functional>

class IValutazioneSostanza {
public:
    using Rischio = std::function<void(const QString& frequenza, const QString& livelloEsposizione,
                                       const QString& gravita, const QString& indiceRischio, const QString& classe)>;

    virtual ~IValutazioneSostanza() = default;
    virtual void ImpostaSostanza(qint32 DittaCod, qint32 SostId) = 0;
    virtual void AlRischioCalcolato(Rischio rischio) = 0;
};
