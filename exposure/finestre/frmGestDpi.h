#pragma once
// "Dispositivi di protezione per l'udito": the archive of hearing protectors
// shared by every company, a grid of every protector above the detail
// fields. From the archive menu (TipoChiamata "M") a child window of the
// main window that slides the module pane open again when it closes; from
// the noise evaluation window (TipoChiamata "G") a modal window.
#include "exposure/dati/cDispositiviAttRumore.h"
#include "forms/FinestraArchivio.h"

#include <QWidget>
#include <memory>

class QFrame;

class frmGestDpi : public Archivio::FinestraArchivio<QWidget> {
    Q_OBJECT
    Q_PROPERTY(QString TipoChiamata MEMBER TipoChiamata)
public:
    explicit frmGestDpi(QWidget* parent = nullptr);
    ~frmGestDpi() override;

    // Opening: icon, position, record object, fields, idle state.
    Q_INVOKABLE void Form_Load();

    Q_INVOKABLE void SetCampi();
    Q_INVOKABLE void OnOffControlliForm() override;
    Q_INVOKABLE void Aggiorna_Griglia() override;

    QFrame* fraDett;
    usrText* txtDpiId;
    usrText* txtDes;
    usrText* txtDpiH;
    usrText* txtDpiM;
    usrText* txtDpiL;
    usrText* txtDpiSNR;

    cDispositiviAttRumore& Dispositivo() { return *dpi_; }

protected:
    cRecord* Record() override { return dpi_.get(); }
    usrText* CampoFocus() override { return txtDes; }
    void PulisciCampi() override;
    bool ControllaDati() override;
    void CampiInRecord() override;
    void RecordInCampi() override;
    bool PuoEliminare() override;

private:
    std::unique_ptr<cDispositiviAttRumore> dpi_;
};

// The show step: modal when TipoChiamata is "G", otherwise a child window of
// the main window.
void MostraFrmGestDpi(QWidget* w);

// Shows a window modally above `sopra` and returns when it has closed (the
// window deletes itself on closing).
void MostraModale(QWidget* w, QWidget* sopra);
