#pragma once
// The open company window, as the windows it opens reach it. The company
// window implements it and publishes it when it is registered
// (company/finestre/RegistraFinestre.cpp); callers include this header,
// never the window's.

class IAziendaAperta {
public:
    virtual ~IAziendaAperta() = default;
    // Reloads the grid of the company's workers (their exposures changed).
    virtual void GrigliaLavo() = 0;
};
