#pragma once
// "Schede grafici": the graphic sheets, each with a word-processor document
// in the site template folder. A sheet that a site uses cannot be deleted.
#include "siteplan/finestre/FinestraCatalogo.h"

class frmAnagSchedeGrafici : public FinestraCatalogo {
    Q_OBJECT
public:
    explicit frmAnagSchedeGrafici(QWidget* parent = nullptr);

    QString CampiTabula() override { return QStringLiteral("txtSkgrDes/txtSkgrDoc/"); }
    QString SetObj() override { return QStringLiteral("txtSkgrDes/txtSkgrDoc/"); }
    QString SetFld() override { return QStringLiteral("SkgrDes/SkgrDoc/"); }
    void SetCampi() override;
    void DefaultCampiKey() override;
    Q_INVOKABLE void txtSkgrId_DisplayDes() { MostraScelto(); }

    usrText* txtSkgrId; // the hidden key field
    usrText* txtSkgrDes;
    usrText* txtSkgrDoc;
    QPushButton* cmdAllegaDoc;

public slots:
    void cmdAllegaDoc_Click() { AllegaDocumento(txtSkgrDoc); }

protected:
    void ControlliPropri(bool attivo) override;
    bool ControlloRegistra() override;
    bool ControlloElimina() override;
};
