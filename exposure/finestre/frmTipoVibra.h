#pragma once
// "Tipologie sorgenti di vibrazione": the catalogue of vibration-source
// types, a grid of every type above one description field. A child window
// of the main window; when it closes, the module pane slides open again.
#include "exposure/dati/cTipoSorgVibra.h"
#include "forms/FinestraArchivio.h"

#include <QWidget>
#include <array>
#include <memory>

class PulsanteElenco;
class QFrame;

class frmTipoVibra : public Archivio::FinestraArchivio<QWidget> {
    Q_OBJECT
public:
    explicit frmTipoVibra(QWidget* parent = nullptr);
    ~frmTipoVibra() override;

    // Opening: icon, position, record object, fields, shown, idle state.
    void Form_Load();

    Q_INVOKABLE void SetCampi();
    Q_INVOKABLE void OnOffControlliForm() override;
    Q_INVOKABLE void Aggiorna_Griglia() override;

    QFrame* fraDett;
    usrText* txtTiviId;
    usrText* txtTiviDes;
    std::array<PulsanteElenco*, 1> cmdLook{};

    cTipoSorgVibra& Tipologia() { return *tipo_; }

public slots:
    void cmdLook_MouseDown(int Index);

protected:
    cRecord* Record() override { return tipo_.get(); }
    usrText* CampoFocus() override { return txtTiviDes; }
    void PulisciCampi() override;
    bool ControllaDati() override;
    void CampiInRecord() override;
    void RecordInCampi() override;

private:
    std::unique_ptr<cTipoSorgVibra> tipo_;
};
