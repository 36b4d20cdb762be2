#pragma once
// "Stima dei costi della sicurezza": the safety costs of one site as a list
// of items (description, quantity, unit price, total), typed or taken from
// the catalogue of cost items. Every save or delete recomputes the site total,
// shows it here and in the site window and stores it in the site row. The
// list prints as the report "Elenco spese oneri ". Shown modally from the
// site window, which sets CantCod first.
#include "siteplan/dati/InterfacceFinestre.h"
#include "siteplan/finestre/FinestraCatalogo.h"

class QLineEdit;

class frmStimaCosti : public FinestraCatalogo, public IFinestraCantiere {
    Q_OBJECT
    Q_PROPERTY(long CantCod MEMBER CantCod)
public:
    explicit frmStimaCosti(QWidget* parent = nullptr);

    long CantCod = 0;
    // The estimate is the site's, whatever the principal.
    void ImpostaCantiere(qint32 cantiere, qint32) override { CantCod = cantiere; }

    void Form_Load() override;
    QString CampiTabula() override { return QStringLiteral("txtDes/txtQta/txtImpUni/"); }
    QString SetObj() override { return QStringLiteral("{V1}/txtDes/txtQta/txtImpUni/txtTotCosto/txtCosiId/"); }
    QString SetFld() override
    {
        return QStringLiteral("CocaCantCod/CocaDes/CocaQta/CocaImpUni/CocaImpTot/CocaCosiId/");
    }
    QVariant WriteExternalVal(const QString& tipo) override;
    void SetCampi() override;
    void DefaultCampiKey() override;
    // A catalogue item chosen in the list: its key, description and price.
    Q_INVOKABLE void txtCosiId_DisplayDes();

    // Quantity times unit price into txtTotCosto.
    void CalcolaTotaleVoce();
    // The site total into this window and the site window's safety charges.
    void CalcolaTotaleCantiere();
    // The site total into the site row.
    void AggiornaCostiCantiere();
    double TotaleCantiere() const { return totale_; }

    usrText* txtCocaId; // the hidden key field
    usrText* txtCosiId; // the catalogue item taken, hidden
    QLineEdit* txtDes;
    usrText* txtQta;
    usrText* txtImpUni;
    usrText* txtTotCosto;
    QLabel* Label1;
    QLabel* lblImpTotCostiSicurezza;
    QPushButton* cmdStampa;

public slots:
    void cmdStampa_Click();

protected:
    void ControlliPropri(bool attivo) override;
    bool ElencoInTestata(int) const override { return false; }
    // The site comes first in Costi_Cantiere.
    int PosizioneChiave() const override { return 1; }
    bool ControlloRegistra() override;
    void DopoComando(int Index) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    double totale_ = 0;
};
