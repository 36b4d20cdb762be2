#pragma once
// "Sorgenti di vibrazione": the vibration sources of one owner, the library
// (company 0) or a company. Opened from the main menu ("M", the library, not
// modal; closing it slides the module pane open again) or by the company
// window ("G", modal): Importa saves the source on screen and hands its key
// back in SoviId, 0 when the window closed any other way. The per-system
// controls are indexed by system: 0 hand-arm, 1 whole body.
#include "exposure/dati/IArchiviEsposizione.h"
#include "exposure/dati/cSorgVibra.h"
#include "exposure/dati/cTipoSorgVibra.h"

#include "forms/FinestraArchivio.h"

#include <QDialog>
#include <array>
#include <memory>

class PulsanteElenco;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;

class frmSorgVibra : public Archivio::FinestraArchivio<QDialog>, public ISorgentiVibrazione {
    Q_OBJECT
    Q_PROPERTY(QString TipoChiamata MEMBER TipoChiamata)
    Q_PROPERTY(long DittaCod MEMBER DittaCod)
    Q_PROPERTY(long SoviId MEMBER SoviId)

public:
    explicit frmSorgVibra(QWidget* parent = nullptr);
    ~frmSorgVibra() override;

    long DittaCod = 0;
    long SoviId = 0;
    void ImpostaSorgente(qint64 ditta, qint64 sorgente) override
    {
        DittaCod = long(ditta);
        SoviId = long(sorgente);
    }
    qint64 SorgenteScelta() const override { return SoviId; }

    // Icon, position, record objects, owner, fields, idle state.
    void Form_Load();
    Q_INVOKABLE void SetCampi();
    Q_INVOKABLE void OnOffControlliForm() override;
    Q_INVOKABLE void Aggiorna_Griglia() override;
    Q_INVOKABLE void OnOffValAw(int i);
    Q_INVOKABLE void OnOffFrameSovi(int i);

    cSorgVibra& Sorgente() { return *sovi_; }

    QFrame* fraDett;
    usrText* txtSoviId;
    usrText* txtSoviDes;
    usrText* txtTiviId;
    QLabel* lblTiviDes;
    std::array<PulsanteElenco*, 2> cmdLook{};
    std::array<QCheckBox*, 2> chkSovi{};
    std::array<QFrame*, 2> fraSovi{};
    std::array<QComboBox*, 2> cboAw{};
    std::array<QLabel*, 2> lblProvAw{};
    std::array<usrText*, 2> txtAwx{}, txtAwy{}, txtAwz{}, txtAw{}, txtAbP{}, txtDesVal{};
    std::array<QLabel*, 2> lblAwx{}, lblAwy{}, lblAwz{}, lblDesVal{};
    std::array<QLabel*, 4> lblAw{}; // 0, 1 the total values; 2, 3 "AbP"

public slots:
    void cmdLook_MouseDown(int Index);

protected:
    void showEvent(QShowEvent* e) override;
    cRecord* Record() override { return sovi_.get(); }
    usrText* CampoFocus() override { return txtSoviDes; }
    void PulisciCampi() override;
    bool ControllaDati() override;
    void CampiInRecord() override;
    void RecordInCampi() override;
    void DopoInserimento() override;
    void Consegna(long chiave) override;
    bool PuoEliminare() override;

    void DopoLettura() override;

private:
    void Form_Activate();
    void MostraTipologia();
    void CalcolaAw(const QString& awx, const QString& awy, const QString& awz, int i);

    std::unique_ptr<cSorgVibra> sovi_;
    std::unique_ptr<cTipoSorgVibra> tipo_;
    bool attivata_ = false;
};
