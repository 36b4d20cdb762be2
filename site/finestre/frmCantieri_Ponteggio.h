#pragma once
// A page of the site window (frmCantieri): it builds its controls at their
// design places (twips) and knows how the module changes it.
#include "site/finestre/frmCantieri_Scheda.h"

#include <array>
#include <memory>

class QComboBox;
class QPushButton;
class QTreeWidget;
class cPonteggi;
class usrText;

// Tab 7 (module 13): the scaffolding sheet of the site, the activities that
// use the scaffolding, and the buttons of the scaffolding description and
// of the tie-rod check.
class PaginaCantierePonteggio : public PaginaCantiereScheda {
public:
    explicit PaginaCantierePonteggio(IOspiteCantiere& finestra);
    ~PaginaCantierePonteggio() override;
    // The controls, built once the tabs are in the window (their order is
    // the tab order).
    void Crea();

    // The sheet deleted (asked); the activities' ticks stay.
    bool Elimina() override;
    // The site's activities, ticked where they use the scaffolding.
    void CaricaAttivita() override { CaricaAttivitaPonteggio(); }
    void CaricaAttivitaPonteggio();
    // The scaffolding contractors' list refilled (false: none); the tab
    // loaded (the site's scaffolding and its activities).
    bool CaricaImpresePonteggio() { return CaricaImprese(); }
    void CaricaPonteggio() { Carica(); }

    cPonteggi& Ponteggio() { return *cPont; }

    QComboBox* cboPontImpr;
    usrText* txtPontImpr; // the stored contractor's code
    usrText* txtPontDur;
    usrText* txtPrepostoPont;
    usrText* txtProgPont;
    usrText* txtMarcaPont;
    usrText* txtModPont;
    usrText* txtNamPont;
    QComboBox* cboTipoPont;
    QComboBox* cboMontPont;
    QTreeWidget* lvPont;
    std::array<QPushButton*, 4> cmdDesPont{};
    QPushButton* cmdTirante;

    void cboPontImpr_Click();
    void cboTipoPont_Click();
    void cboMontPont_Click();
    void cmdDesPont_Click(int Index);
    void cmdTirante_Click();

    // A contractor, a kind of scaffolding and a way of assembling it.
    bool Completa() const override;

protected:
    QComboBox* ListaImprese() const override { return cboPontImpr; }
    int SinistraTasti() const override { return 6840; }
    int AltoTasti() const override { return 4890; }
    cRecord& Scheda() const override;
    qint32 MostraScheda() override;
    QString ImpresaMancante() const override;
    // The sheet and its activities' ticks stored.
    bool RegistraScheda() override;

private:
    void AbilitaDescrizioniPonteggio(bool flag);
    bool Aggiorna_Attivita_Ponteggio();
    void ScriviDatiPonteggio();

    std::unique_ptr<cPonteggi> cPont;
    QString tagPontImpr_, tagTipoPont_, tagMontPont_;
};
