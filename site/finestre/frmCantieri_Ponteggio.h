#pragma once
// A page of the site window (frmCantieri): it builds its controls at their
// design places (twips) and knows how the module changes it.
#include "site/finestre/frmCantieri_Pagina.h"

#include <QObject>
#include <QString>
#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QFrame;
class QPushButton;
class QTextEdit;
class QTreeWidget;
class QTreeWidgetItem;
class usrText;
class cDemolizioni;
class cPonteggi;

// Tabs 7 and 8: the scaffolding sheet (module 13) and the demolition sheet
// (module 14) of the site, each with its activity list, the three buttons
// they share, and the buttons of the scaffolding description and of the
// tie-rod check. One page for both tabs: a module shows one of them.
class CantieriPonteggioDemolizione : public QObject, public PaginaCantiere {
public:
    CantieriPonteggioDemolizione(frmCantieri& finestra, QWidget* tab7, QWidget* tab8);
    ~CantieriPonteggioDemolizione() override;

    // Connects the page to its window (once, after the window's controls).
    void Collega();

    // The sheet's contractor offered, its sheet loaded, the focus on it;
    // false for a site without contractors (the user told).
    bool Entra() override;
    void Scelta(bool corrente) override;
    // A change typed: the sheet's save and cancel serve.
    void CampoVariato() override;
    bool ModificheInSospeso() const override;
    // The lists of contractors of both sheets, and the module's sheet, as
    // a site read shows them.
    void CaricaImprese();
    void CaricaScheda();

    // The contractors a site may give the sheet: its contractors without a
    // principal, outside the client companies. False when there is none.
    bool CaricaImpreseDemolizione();
    bool CaricaImpresePonteggio();
    void CaricaDemolizione();
    void CaricaPonteggio();
    void CaricaAttivitaDemolizione();
    void CaricaAttivitaPonteggio();
    void AbilitaDescrizioniPonteggio(bool flag);

    cDemolizioni& Demolizione() { return *cDemo; }
    cPonteggi& Ponteggio() { return *cPont; }

    // ---- tab 7 ----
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
    // ---- tab 8 ----
    QComboBox* cboDemoImpr;
    usrText* txtDemoImpr; // the contractor's code, following the list
    usrText* txtDemoDur;
    QTextEdit* txtDemoDes;
    QTextEdit* txtAreaCirc;
    QTreeWidget* lvDemo;
    QCheckBox* chkAttSel;
    // ---- shared by both tabs ----
    QFrame* fraTastiDemoPont;
    QPushButton* cmdSalvaDemoPont;
    QPushButton* cmdAnnullaDemoPont;
    QPushButton* cmdEliminaDemoPont;

    void cmdSalvaDemoPont_Click();
    void cmdAnnullaDemoPont_Click();
    void cmdEliminaDemoPont_Click();
    void cboDemoImpr_Click();
    void cboPontImpr_Click();
    void cboTipoPont_Click();
    void cboMontPont_Click();
    void cmdDesPont_Click(int Index);
    void cmdTirante_Click();

private:
    // The scaffolding's tab is the one shown (else the demolition's).
    bool SuPonteggio() const;
    bool CaricaImprese(QComboBox* combo);
    // Selects the combo's item of that contractor; warns when it is missing.
    void SelezionaImpresa(QComboBox* combo, qint32 codice, const QString& avviso);
    // Fills a checked list from a statement; the ticked rows are those whose
    // second column is among `spuntati`.
    void RiempiLista(QTreeWidget* lista, const QString& sql, const QVariantList& parametri,
                     const QString& intestazione);
    void Spunta(QTreeWidget* lista, const QString& sql, const QVariantList& parametri);
    void Aggiorna_Attivita_Demolizione();
    bool Aggiorna_Attivita_Ponteggio();
    void ScriviDatiDemolizione();
    void ScriviDatiPonteggio();
    void SalvaDemolizione();
    void SalvaPonteggio();
    void EliminaDemolizione();
    qint32 CodiceDemoImpr() const;
    QString Chiave() const;
    void Avviso(const QString& testo) const;

    QWidget* tab7_;
    QWidget* tab8_;
    std::unique_ptr<cDemolizioni> cDemo;
    std::unique_ptr<cPonteggi> cPont;
    QString tagDemoImpr_, tagPontImpr_, tagTipoPont_, tagMontPont_;
};
