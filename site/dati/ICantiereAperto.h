#pragma once
// The open site window, as the planning windows and the site routines reach
// it: what they read from it and what they show in it. The site window
// implements it and publishes it when it is registered
// (site/finestre/RegistraFinestre.cpp); callers include this header, never
// the window's.
#include <QString>

class ICantiereAperto {
public:
    virtual ~ICantiereAperto() = default;

    // The site code as typed in its field.
    virtual QString CodiceMostrato() const = 0;
    // The company name shown above the tabs.
    virtual QString RagioneSocialeMostrata() const = 0;
    // The site's name field.
    virtual QString NomeCantiere() const = 0;

    // The work period as its labels show it: start, end, days.
    struct Periodo {
        QString inizio;
        QString fine;
        QString giorni;
    };
    virtual Periodo PeriodoMostrato() const = 0;
    virtual void MostraPeriodo(const Periodo& periodo) = 0;
    // The scaffolding's make, model and authorisation number as typed.
    struct Ponteggio {
        QString marca;
        QString modello;
        QString autorizzazione;
    };
    virtual Ponteggio PonteggioMostrato() const = 0;
    // The safety costs' amount field takes `importo` ("" for none).
    virtual void MostraCostiSicurezza(const QString& importo) = 0;
    // The activities' tab comes forward with its grid reloaded.
    virtual void MostraAttivita() = 0;
};
