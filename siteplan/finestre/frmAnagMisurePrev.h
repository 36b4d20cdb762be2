#pragma once
// "Misure di prevenzione interferenze": the catalogue of ready-made measure
// texts (Misure_Prevenzione_Cant) that the interference evaluation takes
// texts from. A window of the data-entry framework: the framework reads,
// shows, writes and deletes the row for it. From the archive menu
// (TipoChiamata "M") a window of its own that slides the module pane open
// again when it closes; from the evaluation window ("G") modal. Unlike the
// other catalogues it shows its key field.
#include "siteplan/finestre/FinestraCatalogo.h"

class QPlainTextEdit;

class frmAnagMisurePrev : public FinestraCatalogo {
    Q_OBJECT
public:
    explicit frmAnagMisurePrev(QWidget* parent = nullptr);

    QString CampiTabula() override { return QStringLiteral("txtMiprDes/"); }
    QString SetObj() override { return QStringLiteral("txtMiprDes/"); }
    QString SetFld() override { return QStringLiteral("MiprDes/"); }
    void DefaultCampiKey() override;
    Q_INVOKABLE void txtMiprId_DisplayDes() { MostraScelto(); }

    usrText* txtMiprId;
    QPlainTextEdit* txtMiprDes;
    QLabel* lblFieldLabel;

public slots:
    // Double click or Enter in the grid: the row's record.
    void Grid_DblClick() { LeggiRigaGriglia(); }

protected:
    bool ControlloRegistra() override;
};
