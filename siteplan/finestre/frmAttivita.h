#pragma once
// "Attività di cantiere": the catalogue of site activities, the headings
// under which the risk sheets are grouped. An activity that a risk sheet
// refers to cannot be deleted.
#include "siteplan/finestre/FinestraCatalogo.h"

class frmAttivita : public FinestraCatalogo {
    Q_OBJECT
public:
    explicit frmAttivita(QWidget* parent = nullptr);

    QString CampiTabula() override { return QStringLiteral("txtDes/"); }
    QString SetObj() override { return QStringLiteral("txtDes/"); }
    QString SetFld() override { return QStringLiteral("AnatDes/"); }
    void SetCampi() override;
    void DefaultCampiKey() override;

    usrText* txtAnatId; // the hidden key field
    usrText* txtDes;

protected:
    void ControlliPropri(bool attivo) override;
    bool ControlloElimina() override;
    void resizeEvent(QResizeEvent* e) override;
};
