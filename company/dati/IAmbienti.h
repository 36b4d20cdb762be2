#pragma once
// The environment entry window, as the windows that open it reach it: opened
// on a company, it hands back the key of the environment it saved.
#include <QtGlobal>

class IAmbienti {
public:
    virtual ~IAmbienti() = default;
    virtual void ImpostaDitta(qint32 DittaCod) = 0;
    // The saved environment's key, 0 when closed without saving.
    virtual qint32 AmbienteRegistrato() const = 0;
};
