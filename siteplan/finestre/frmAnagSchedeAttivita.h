#pragma once
// "Schede rischio attività": the risk sheets of the catalogue activities,
// each with a word-processor document in the site template folder. The grid
// lists the sheets with their activity, those of one activity while a new
// sheet's activity is chosen. A sheet that a site uses cannot be deleted.
#include "siteplan/finestre/FinestraCatalogo.h"

class frmAnagSchedeAttivita : public FinestraCatalogo {
    Q_OBJECT
public:
    explicit frmAnagSchedeAttivita(QWidget* parent = nullptr);

    QString CampiTabula() override { return QStringLiteral("txtAnatId/txtSkriDes/txtSkriDoc/"); }
    QString SetObj() override { return QStringLiteral("txtAnatId/txtSkriDes/txtSkriDoc/[R1]/"); }
    QString SetFld() override { return QStringLiteral("SkriAnatId/SkriDes/SkriDoc/"); }
    void SetCampi() override;
    void DefaultCampiKey() override;
    // "R1": the activity's description from the catalogue.
    void AdjExternal(const QString& modo) override;
    Q_INVOKABLE void txtAnatId_DisplayDes();
    Q_INVOKABLE void txtSkriId_DisplayDes() { MostraScelto(); }

    usrText* txtSkriId; // the hidden key field
    usrText* txtAnatId;
    QLabel* lblAnatDes;
    usrText* txtSkriDes;
    usrText* txtSkriDoc;
    QPushButton* cmdAllegaDoc;

public slots:
    void cmdAllegaDoc_Click() { AllegaDocumento(txtSkriDoc); }

protected:
    void ControlliPropri(bool attivo) override;
    // cmdLook(0), the activity, works while a sheet is entered.
    bool ElencoInTestata(int indice) const override { return indice != 0; }
    bool ControlloRegistra() override;
    bool ControlloElimina() override;
};
