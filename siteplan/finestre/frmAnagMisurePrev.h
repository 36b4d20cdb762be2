#pragma once
// "Misure di prevenzione interferenze": the catalogue of ready-made measure
// texts (Misure_Prevenzione_Cant) that the interference evaluation takes
// texts from. A window of the data-entry framework: the framework reads,
// shows, writes and deletes the row for it. From the archive menu
// (TipoChiamata "M") a window of its own that slides the module pane open
// again when it closes; from the evaluation window ("G") modal.
#include "core/IChiamata.h"
#include "forms/FinestraDati.h"

#include <array>

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableView;
class PulsanteElenco;
class usrText;

class frmAnagMisurePrev : public FinestraDati, public IChiamata {
    Q_OBJECT
    Q_PROPERTY(QString TipoChiamata MEMBER TipoChiamata)
public:
    explicit frmAnagMisurePrev(QWidget* parent = nullptr);

    QString TipoChiamata;
    void ImpostaChiamata(const QString& tipo) override { TipoChiamata = tipo; }

    // Opening: icon, table, position, tab order, the empty window, the grid.
    void Form_Load();

    QString CampiTabula() override { return QStringLiteral("txtMiprDes/"); }
    QString SetObj() override { return QStringLiteral("txtMiprDes/"); }
    QString SetFld() override { return QStringLiteral("MiprDes/"); }
    void DefaultCampiKey() override;
    void ControlliTestata(bool attivo) override;
    Q_INVOKABLE void txtMiprId_DisplayDes();

    QTableView* Grid;
    QFrame* FraLiv1;
    usrText* txtMiprId;
    std::array<PulsanteElenco*, 1> cmdLook{};
    QPlainTextEdit* txtMiprDes;
    QLabel* lblFieldLabel;
    std::array<QPushButton*, 5> cmdOper{}; // 0 Registra, 1 Annulla, 2 Elimina, 4 Nuovo; no 3

public slots:
    void cmdOper_Click(int Index);
    void cmdLook_MouseDown(Qt::MouseButton tasto);
    // Double click or Enter in the grid: the row's record.
    void Grid_DblClick();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void Form_Unload();
    bool caricata_ = false;
    bool scaricata_ = false;
};

QWidget* CreaFrmAnagMisurePrev();
// Loads the window; "G" shows it modally, anything else as a window of its own.
void MostraFrmAnagMisurePrev(QWidget* w);
