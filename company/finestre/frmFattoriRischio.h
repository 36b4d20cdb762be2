#pragma once
// "Fattori di rischio": the risk factors of one risk type. From the archive
// menu (TipoChiamata "M") the library of default factors (company 0,
// environment 0), any type chosen in a list, a child window of the main
// window that slides the module pane open again when it closes; from the
// company window ("G") the factors of one environment and type, modal, with
// the import of the defaults.
#include "company/dati/IFattoriRischio.h"
#include "forms/FinestraArchivio.h"

#include <QDialog>
#include <array>
#include <memory>

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class cFattoriRischio;

class frmFattoriRischio : public Archivio::FinestraArchivio<QDialog>, public IFattoriRischio {
    Q_OBJECT
    Q_PROPERTY(QString TipoChiamata MEMBER TipoChiamata)
    Q_PROPERTY(int DittaCod MEMBER DittaCod)
    Q_PROPERTY(int AmbiId MEMBER AmbiId)
    Q_PROPERTY(int tipoRischio READ LeggiTipo WRITE ScriviTipo)
public:
    explicit frmFattoriRischio(QWidget* parent = nullptr);
    ~frmFattoriRischio() override;

    qint32 DittaCod = 0;
    qint32 AmbiId = 0;
    qint16 tipoRischio = 0;
    void ImpostaFattori(qint32 ditta, qint32 ambiente, qint16 tipo) override
    {
        DittaCod = ditta;
        AmbiId = ambiente;
        tipoRischio = tipo;
    }

    // Opening: position, record object, caption, mode, refresh.
    Q_INVOKABLE void Form_Load();
    Q_INVOKABLE void OnOffControlliForm() override;
    Q_INVOKABLE void Aggiorna_Griglia() override;
    bool ModoLibreria() const { return TipoChiamata == QLatin1String("M"); }

    cFattoriRischio& Fattore() { return *fattore_; }

    QGroupBox* fraTipoRischio;
    QComboBox* cboFattRischio;
    QGroupBox* fraDett;
    usrText* txtFariId;
    std::array<QPlainTextEdit*, 5> rtbDes{};
    QPushButton* cmdRegistra; // the base's cmdSalva, under this window's name
    QPushButton* cmdRipristina;

public slots:
    void cboFattRischio_Click();
    // Reads the row on screen while the grid is in use.
    void Grid_DblClick();
    void cmdRegistra_Click() { cmdSalva_Click(); }
    void cmdRipristina_Click();

protected:
    void done(int r) override;

    cRecord* Record() override;
    void MettiFuoco() override;
    void PulisciCampi() override;
    bool ControllaDati() override;
    void CampiInRecord() override;
    void RecordInCampi() override;

private:
    int LeggiTipo() const { return tipoRischio; }
    void ScriviTipo(int t) { tipoRischio = qint16(t); }
    void Didascalia();
    // Deletes the environment's factors of the type and copies the defaults
    // in one transaction: false, with nothing changed, when either failed.
    bool SostituisciConDefault();

    std::unique_ptr<cFattoriRischio> fattore_;
};
