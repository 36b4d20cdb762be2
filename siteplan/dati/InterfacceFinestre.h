#pragma once
// What the chronoprogram's windows publish to the windows that open or call
// them, of this subsystem or another (registered with the windows:
// siteplan/finestre/RegistraFinestre.cpp). Callers include this header, never
// the window's; no widget here.
#include <QString>
#include <QtGlobal>

// A window opened on one site of one principal contractor.
class IFinestraCantiere {
public:
    virtual ~IFinestraCantiere() = default;
    virtual void ImpostaCantiere(qint32 CantCod, qint32 PrincCod) = 0;
};

// The scaffolding description, opened on one of its tabs.
class IDescrizionePonteggio {
public:
    virtual ~IDescrizionePonteggio() = default;
    virtual void ImpostaPonteggio(qint32 CantCod, int IndTab) = 0;
};

// The activity sheet: a site's activity (0: a new one).
class ISchedaAttivita : public IFinestraCantiere {
public:
    virtual void ImpostaAttivita(qint32 AttiCod) = 0;
};

// The interference chart, as its list, its evaluation sheet and the main
// window's interference menu reach it.
class IGraficoInterferenze {
public:
    virtual ~IGraficoInterferenze() = default;
    // The interference last pointed at.
    virtual qint32 InterferenzaCorrente() const = 0;
    virtual void Valuta_Interferenza(int NumInterf) = 0;
    virtual void pibInterf_MouseDown(int Index, int Button, int Shift, double X, double Y) = 0;
    // One of the interference menu's commands on the current interference.
    virtual void GestionePicInterf(int Oper_Interferenza) = 0;
    // Marker `numero` shows the stored state (0 or 2).
    virtual void ImpostaStatoSegnale(int numero, int stato) = 0;
};

// The interference factors window as the evaluation opens it on one factor
// of an interference (0 for a new one); its call mode ("G" there, "I" on the
// catalogue to pick from) comes through IChiamata.
class IFattoriInterferenza {
public:
    virtual ~IFattoriInterferenza() = default;
    virtual void ImpostaFattore(qint32 CantCod, qint32 PrincCod, qint32 InteId, qint32 FainId) = 0;
};

// The evaluation sheet of one interference, as its factors' window reaches it.
class IValutaInterferenza {
public:
    virtual ~IValutaInterferenza() = default;
    // Reloads the grid of the interference's factors.
    virtual void GrigliaFain() = 0;
};
