#pragma once
// The noise evaluation window's tab "DPI-u": the worker's hearing protector,
// its attenuation, the level and peak without it (from the exposure tab)
// and under it, with their ratings.
#include "exposure/finestre/frmValRumori_Pagina.h"

#include <memory>

class PaginaRumoriEsposizione;
class PulsanteElenco;
class QLabel;
class QPushButton;
class cDispositiviAttRumore;
class usrText;

class PaginaRumoriDpi : public PaginaFinestra {
    Q_OBJECT
public:
    PaginaRumoriDpi(IOspiteRumori& ospite, const PaginaRumoriEsposizione& esposizione, QWidget* parent = nullptr);
    ~PaginaRumoriDpi() override;

    void ImpostaCampi();
    // The level and peak without the protector, as the exposure tab shows them.
    bool Entra() override;
    // Delete is on while a protector is assigned.
    void Scelta(bool corrente) override;
    // The worker's protector read and its effect computed.
    void Carica() override { CaricaDpi(); }
    void CaricaDpi();
    // The level and peak under the protector with their ratings.
    void Mostra() override;

    // Ratings of the level and of the peak (a whole number) under the protector.
    static QString ValutaProtezione(double livello);
    static QString ValutaProtezionePicco(qint32 picco);

    void cmdLook_MouseDown();
    void cmdCalcDpi_Click();
    void cmdCancDpi_Click();
    void cmdGestioneDpi_Click();

    usrText* txtDpiId;
    PulsanteElenco* cmdLook;
    QLabel* lblDpiDes;
    QPushButton* cmdCancDpi;
    QPushButton* cmdGestioneDpi;
    QLabel* lblDpiH;
    QLabel* lblDpiM;
    QLabel* lblDpiL;
    QLabel* lblDpiSNR;
    QPushButton* cmdCalcDpi;
    QLabel* lblLex;
    QLabel* lblELex;
    QLabel* lblSommaLex;
    QLabel* lblLPeak;
    QLabel* lblDpiLex;
    QLabel* lblValuDpiLex;
    QLabel* lblDpiLPeak;
    QLabel* lblValuDpiLPeak;

private:
    IOspiteRumori& ospite_;
    const PaginaRumoriEsposizione& esposizione_;
    std::unique_ptr<cDispositiviAttRumore> dpi_;
};
