#pragma once
// "Costi della sicurezza": the safety cost items with their unit price, which
// the safety-cost estimate of a site takes item by item.
#include "siteplan/finestre/FinestraCatalogo.h"

class QPlainTextEdit;

class frmAnagCostiSicurezza : public FinestraCatalogo {
    Q_OBJECT
public:
    explicit frmAnagCostiSicurezza(QWidget* parent = nullptr);

    QString CampiTabula() override { return QStringLiteral("txtCosiDes/txtCosiImpUni/"); }
    QString SetObj() override { return QStringLiteral("txtCosiDes/txtCosiImpUni/"); }
    QString SetFld() override { return QStringLiteral("CosiDes/CosiImpUni/"); }
    void SetCampi() override;
    void DefaultCampiKey() override;
    Q_INVOKABLE void txtCosiId_DisplayDes() { MostraScelto(); }

    usrText* txtCosiId; // the hidden key field
    QPlainTextEdit* txtCosiDes;
    usrText* txtCosiImpUni;

protected:
    bool ControlloRegistra() override;
};
