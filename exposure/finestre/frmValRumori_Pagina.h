#pragma once
// What a page of the noise evaluation window asks of the window besides the
// page protocol: the worker evaluated, the evaluation's kind and the
// exposure computed again.
#include "forms/PaginaFinestra.h"

#include <QString>
#include <functional>

class cLavoratori;

class IOspiteRumori : public IOspitePagina {
public:
    // The company and the worker evaluated.
    virtual qint32 Ditta() const = 0;
    virtual cLavoratori& Lavoratore() = 0;
    // Daily (not weekly) evaluation.
    virtual bool Giornaliera() const = 0;
    // The instrument uncertainty of the computation.
    virtual double ErroreStrumento() const = 0;
    // The worker's exposure computed, stored and shown again.
    virtual void Ricalcola() = 0;
    // Everything read and shown again.
    virtual void Ricarica() = 0;
    // Opens a dialog by name, modally, `prepara` handing it its values
    // first; false (and why, to the user) when it is not there or `prepara`
    // refuses it (it does not publish what is asked of it).
    virtual bool ApriDialogo(const QString& nome, const std::function<bool(QWidget*)>& prepara) = 0;
    // The window's caption, the title of the pages' messages.
    virtual QString Titolo() const = 0;
};
