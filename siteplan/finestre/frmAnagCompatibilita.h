#pragma once
// "Compatibilità interferenze": the standard compatibility texts that the
// evaluation of an interference offers.
#include "siteplan/finestre/FinestraCatalogo.h"

class QPlainTextEdit;

class frmAnagCompatibilita : public FinestraCatalogo {
    Q_OBJECT
public:
    explicit frmAnagCompatibilita(QWidget* parent = nullptr);

    QString CampiTabula() override { return QStringLiteral("txtCompDes/"); }
    QString SetObj() override { return QStringLiteral("txtCompDes/"); }
    QString SetFld() override { return QStringLiteral("CompDes/"); }
    void DefaultCampiKey() override;
    Q_INVOKABLE void txtCompId_DisplayDes() { MostraScelto(); }

    usrText* txtCompId; // the hidden key field
    QPlainTextEdit* txtCompDes;

protected:
    bool ControlloRegistra() override;
};
