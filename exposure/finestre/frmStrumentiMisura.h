#pragma once
// The archive of the measuring-instrument sets of one kind ("R" noise, "V"
// vibration). Opened from the main menu ("M", not modal; closing it slides
// the module pane open again) or by the company window as the picker of its
// set ("G", modal): Importa saves the set on screen and hands its key back
// in StrumentoId, 0 when the window closed any other way.
#include "exposure/dati/IArchiviEsposizione.h"
#include "exposure/dati/cStrumentiMisura.h"

#include "forms/FinestraArchivio.h"

#include <QDialog>
#include <array>
#include <memory>

class PulsanteElenco;
class QGroupBox;
class QLabel;

class frmStrumentiMisura : public Archivio::FinestraArchivio<QDialog>, public IStrumentiMisura {
    Q_OBJECT
    Q_PROPERTY(QString TipoChiamata MEMBER TipoChiamata)
    Q_PROPERTY(QString TipoStrumento MEMBER TipoStrumento)
    Q_PROPERTY(long StrumentoId MEMBER StrumentoId)

public:
    explicit frmStrumentiMisura(QWidget* parent = nullptr);
    ~frmStrumentiMisura() override;

    QString TipoStrumento;
    long StrumentoId = 0;
    void ImpostaTipoStrumento(const QString& tipo) override { TipoStrumento = tipo; }
    qint64 StrumentoScelto() const override { return StrumentoId; }

    // Icon, position, record object, layout of the kind, fields, idle state.
    void Form_Load();
    Q_INVOKABLE void SetCampi();
    Q_INVOKABLE void OnOffControlliForm() override;
    Q_INVOKABLE void Aggiorna_Griglia() override;

    cStrumentiMisura& Strumento() { return *stru_; }
    bool Importato() const { return importato_; }

    usrText* txtStruId;
    // By instrument: 0 sound level meter, 1 microphone, 2 calibrator,
    // 3 vibration meter, 4 hand-arm and 5 whole-body accelerometer.
    std::array<QGroupBox*, 6> fraStrumento{};
    std::array<usrText*, 6> txtMarca{};
    std::array<usrText*, 6> txtModello{};
    std::array<usrText*, 6> txtMatricola{};
    std::array<usrText*, 6> txtDataTaratura{};
    // The lookup of the sound level meter (0) and of the vibration meter (1).
    std::array<PulsanteElenco*, 2> cmdLook{};
    QGroupBox* fraErrStru;
    usrText* txtErrStru;

public slots:
    void cmdLook_MouseDown(int Index);

protected:
    cRecord* Record() override { return stru_.get(); }
    usrText* CampoFocus() override;
    void PulisciCampi() override;
    bool ControllaDati() override;
    void CampiInRecord() override;
    void RecordInCampi() override;
    void DopoInserimento() override;
    void Consegna(long chiave) override;

private:
    bool Vibrazioni() const;
    void ImpostaTipo();

    std::unique_ptr<cStrumentiMisura> stru_;
};
