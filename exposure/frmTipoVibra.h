#pragma once
// "Tipologie sorgenti di vibrazione": the catalogue of vibration-source
// types, a grid of every type above one description field. A child window
// of the main window; when it closes, the module pane slides open again.
#include "exposure/cTipoSorgVibra.h"

#include <QWidget>
#include <array>
#include <memory>

class PulsanteElenco;
class QFrame;
class QPushButton;
class QTableView;
class usrText;

class frmTipoVibra : public QWidget {
    Q_OBJECT
public:
    explicit frmTipoVibra(QWidget* parent = nullptr);
    ~frmTipoVibra() override;

    // Opening: icon, position, record object, fields, shown, idle state.
    void Form_Load();

    Q_INVOKABLE void SetCampi();
    Q_INVOKABLE void OnOffControlliForm();
    Q_INVOKABLE void Aggiorna_Griglia();

    QTableView* Grid;
    QFrame* fraDett;
    usrText* txtTiviId;
    usrText* txtTiviDes;
    std::array<PulsanteElenco*, 1> cmdLook{};
    QPushButton* cmdNuovo;
    QPushButton* cmdElimina;
    QPushButton* cmdAnnulla;
    QPushButton* cmdSalva;

    cTipoSorgVibra& Tipologia() { return *tipo_; }

public slots:
    void cmdNuovo_Click();
    void cmdSalva_Click();
    void cmdElimina_Click();
    void cmdAnnulla_Click();
    void cmdLook_MouseDown(int Index);
    void Grid_DblClick();

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Form_Unload();
    void Ripristina();
    void PulisciCampi();
    bool ControllaDati();
    void CampiInRecord();
    void RecordInCampi();
    bool LeggiTipologia();
    void CaricaTipologia();
    void SelezionaRiga();
    void DopoOperazione();
    void PosizionaFocus();
    void RilasciaRecord();

    std::unique_ptr<cTipoSorgVibra> tipo_;
    bool caricata_ = false;
    bool scaricata_ = false;
};

// The factory and show step the main window uses for "frmTipoVibra".
QWidget* CreaFrmTipoVibra();
void MostraFrmTipoVibra(QWidget* w);
