#pragma once
// "Fattori di rischio da interferenze": the risk factors of interferences
// with their measures and safety cost. From the archive menu ("M", a window
// of its own that slides the module pane open again) and from the
// evaluation's catalogue button ("I", modal) the catalogue (site 0); from the
// evaluation's new-factor button and grid ("G", modal, only the detail in
// view) the factors of one interference, InteId holding its number.
#include "forms/FinestraArchivio.h"
#include "siteplan/dati/InterfacceFinestre.h"

#include <QDialog>
#include <array>
#include <memory>

class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class PulsanteElenco;
class cFattoriInterferenze;

class frmFattoriInterferenze : public Archivio::FinestraArchivio<QDialog>, public IFattoriInterferenza {
    Q_OBJECT
    Q_PROPERTY(QString TipoChiamata MEMBER TipoChiamata)
    Q_PROPERTY(int CantCod MEMBER CantCod)
    Q_PROPERTY(int PrincCod MEMBER PrincCod)
    Q_PROPERTY(int InteId MEMBER InteId)
    Q_PROPERTY(int FainId MEMBER FainId)
public:
    explicit frmFattoriInterferenze(QWidget* parent = nullptr);
    ~frmFattoriInterferenze() override;

    qint32 CantCod = 0;
    qint32 PrincCod = 0;
    qint32 InteId = 0; // the interference's number (FainInteId)
    qint32 FainId = 0; // "G": the factor to open, 0 for a new one
    void ImpostaFattore(qint32 cantiere, qint32 principale, qint32 interferenza, qint32 fattore) override
    {
        CantCod = cantiere;
        PrincCod = principale;
        InteId = interferenza;
        FainId = fattore;
    }

    Q_INVOKABLE void Form_Load();
    Q_INVOKABLE void OnOffControlliForm() override;
    Q_INVOKABLE void Aggiorna_Griglia() override;
    // The catalogue (modes "M" and "I") or one interference's factors.
    bool ModoCatalogo() const;

    cFattoriInterferenze& Fattore() { return *fattore_; }

    QGroupBox* fraDett;
    usrText* txtFainId;
    std::array<PulsanteElenco*, 1> cmdLook{};
    std::array<QPlainTextEdit*, 2> rtbDes{};
    usrText* txtCosto;
    QPushButton* cmdRegistra; // the base's cmdSalva, under this window's name

public slots:
    void cmdRegistra_Click();
    void cmdElimina_Click();
    void cmdLook_MouseDown();
    void Grid_DblClick();

protected:
    void done(int r) override;

    cRecord* Record() override;
    void MettiFuoco() override;
    void PulisciCampi() override;
    bool ControllaDati() override;
    void CampiInRecord() override { ScriviFattore(); }
    void RecordInCampi() override { MostraFattore(); }
    // The factor of the key field read (a missing one offered for creation)
    // and shown.
    void LeggiFattore() { Carica(); }
    // The record's factor into the fields / the fields into the record.
    void MostraFattore();
    void ScriviFattore();

private:
    // The evaluation window, when open, reloads its factors and total.
    void AggiornaValutazione();

    std::unique_ptr<cFattoriInterferenze> fattore_;
    // The cost as read and as shown: an unedited cost is written back as read.
    double costoLetto_ = 0;
    QString costoMostrato_;
};
