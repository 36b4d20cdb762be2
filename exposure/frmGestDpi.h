#pragma once
// "Dispositivi di protezione per l'udito": the archive of hearing protectors
// shared by every company, a grid of every protector above the detail
// fields. From the archive menu (TipoChiamata "M") a child window of the
// main window that slides the module pane open again when it closes; from
// the noise evaluation window (TipoChiamata "G") a modal window.
#include "exposure/cDispositiviAttRumore.h"

#include <QWidget>
#include <memory>

class QFrame;
class QPushButton;
class QTableView;
class usrText;

class frmGestDpi : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString TipoChiamata MEMBER TipoChiamata)
public:
    explicit frmGestDpi(QWidget* parent = nullptr);
    ~frmGestDpi() override;

    QString TipoChiamata;

    // Opening: icon, position, record object, fields, idle state.
    Q_INVOKABLE void Form_Load();

    Q_INVOKABLE void SetCampi();
    Q_INVOKABLE void OnOffControlliForm();
    Q_INVOKABLE void Aggiorna_Griglia();

    QTableView* Grid;
    QFrame* fraDett;
    usrText* txtDpiId;
    usrText* txtDes;
    usrText* txtDpiH;
    usrText* txtDpiM;
    usrText* txtDpiL;
    usrText* txtDpiSNR;
    QPushButton* cmdNuovo;
    QPushButton* cmdElimina;
    QPushButton* cmdAnnulla;
    QPushButton* cmdSalva;

    cDispositiviAttRumore& Dispositivo() { return *dpi_; }

public slots:
    void cmdNuovo_Click();
    void cmdSalva_Click();
    void cmdElimina_Click();
    void cmdAnnulla_Click();
    void Grid_DblClick();

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Form_Unload();
    void Ripristina();
    void PulisciCampi();
    bool ControllaDati();
    void SelezionaRiga();
    void DopoOperazione();
    void PosizionaFocus();
    void RilasciaRecord();

    std::unique_ptr<cDispositiviAttRumore> dpi_;
    bool caricata_ = false;
    bool scaricata_ = false;
};

QWidget* CreaFrmGestDpi();
// The show step: modal when TipoChiamata is "G", otherwise a child window of
// the main window.
void MostraFrmGestDpi(QWidget* w);

// Shows a window modally above `sopra` and returns when it has closed (the
// window deletes itself on closing).
void MostraModale(QWidget* w, QWidget* sopra);
