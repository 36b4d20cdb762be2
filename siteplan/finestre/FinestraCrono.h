#pragma once
// What the chronoprogram and the interference chart share: the site and
// principal they show, the title and period labels, and the chart with its
// period, activity rows and scroll bar.
#include "forms/grafici/GraficoCrono.h"
#include "siteplan/dati/InterfacceFinestre.h"

#include <QDialog>

class ICantiereAperto;
class QLabel;
class QHBoxLayout;

class FinestraCrono : public QDialog, public IFinestraCantiere {
    Q_OBJECT
    Q_PROPERTY(int CantCod MEMBER CantCod)
    Q_PROPERTY(int PrincCod MEMBER PrincCod)
    Q_PROPERTY(double NTwip READ NTwip)
    Q_PROPERTY(double LargMax READ LargMax)
    Q_PROPERTY(int MaxAttCrono READ MaxAttCrono)
    Q_PROPERTY(int MaxAttLette MEMBER MaxAttLette)
public:
    qint32 CantCod = 0;
    qint32 PrincCod = 0;
    qint32 MaxAttLette = 0;
    void ImpostaCantiere(qint32 cantiere, qint32 principale) override
    {
        CantCod = cantiere;
        PrincCod = principale;
    }

    double NTwip() const { return pibcrono->NTwip(); }
    double LargMax() const { return pibcrono->LargMax(); }
    int MaxAttCrono() const { return Grafici::RigheVisibili; }

    // The period, its scale, the title and the period labels. Module 2 takes
    // the span of the principal's dated activities; the other modules the
    // work period of the site window (or, without it, of the site row). A
    // period that is not two dates is said on the chart; the answer is then
    // false.
    bool CaricaPeriodo();
    // The activities of the site and principal, in date order with their
    // greys, drawn at once.
    void CaricaAttivita();
    void DisegnaCrono();
    bool PeriodoValido() const { return periodoValido_; }

    Grafici::GraficoCrono* pibcrono;
    QLabel* Label2;
    QLabel* lblTitolo;
    QLabel* lblDataIniCant;
    QLabel* lblDataFineCant;
    QLabel* lblGiorniCant;

protected:
    FinestraCrono(Grafici::GraficoCrono::Tipo tipo, const QString& titolo, QWidget* parent);
    // The caption of lblGiorniCant.
    virtual QString TestoGiorni() const;
    // The site window that opened the chart, found by name; nullptr when none.
    static ICantiereAperto* FinestraCantiere();

    QHBoxLayout* pulsanti_; // the row of the window's buttons
    QDate inizio_;
    QDate fine_;
    long giorni_ = 0;
    bool periodoValido_ = false;
};
