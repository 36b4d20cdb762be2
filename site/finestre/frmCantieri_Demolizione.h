#pragma once
// A page of the site window (frmCantieri): it builds its controls at their
// design places (twips) and knows how the module changes it.
#include "site/finestre/frmCantieri_Scheda.h"

#include <memory>

class QComboBox;
class QTextEdit;
class QTreeWidget;
class cDemolizioni;
class usrText;

// Tab 8 (module 14): the demolition sheet of the site and its activities,
// all of the catalogue or (the window's filter on) the sheet's own.
class PaginaCantiereDemolizione : public PaginaCantiereScheda {
public:
    explicit PaginaCantiereDemolizione(IOspiteCantiere& finestra);
    ~PaginaCantiereDemolizione() override;
    // The controls, built once the tabs are in the window (their order is
    // the tab order).
    void Crea();

    // The sheet and its activities deleted together (asked).
    bool Elimina() override;
    // The activity list, as the filter asks.
    void CaricaAttivita() override { CaricaAttivitaDemolizione(); }
    void CaricaAttivitaDemolizione();
    // The demolition contractors' list refilled (false: none); the tab
    // loaded (the site's demolition and its activities).
    bool CaricaImpreseDemolizione() { return CaricaImprese(); }
    void CaricaDemolizione() { Carica(); }

    cDemolizioni& Demolizione() { return *cDemo; }

    QComboBox* cboDemoImpr;
    usrText* txtDemoImpr; // the contractor's code, following the list
    usrText* txtDemoDur;
    QTextEdit* txtDemoDes;
    QTextEdit* txtAreaCirc;
    QTreeWidget* lvDemo;

    void cboDemoImpr_Click();

    // A description and a contractor.
    bool Completa() const override;

protected:
    QComboBox* ListaImprese() const override { return cboDemoImpr; }
    int SinistraTasti() const override { return 9060; }
    int AltoTasti() const override { return 3390; }
    cRecord& Scheda() const override;
    qint32 MostraScheda() override;
    QString ImpresaMancante() const override;
    // The sheet and its activities stored together.
    bool RegistraScheda() override;

private:
    void Aggiorna_Attivita_Demolizione();
    void ScriviDatiDemolizione();
    qint32 CodiceDemoImpr() const;

    std::unique_ptr<cDemolizioni> cDemo;
    QString tagDemoImpr_;
};
