#pragma once
// "Fattori di rischio": the risk factors of one risk type. From the archive
// menu (TipoChiamata "M") the library of default factors (company 0,
// environment 0), any type chosen in a list, a child window of the main
// window that slides the module pane open again when it closes; from the
// company window ("G") the factors of one environment and type, modal, with
// the import of the defaults.
#include <QDialog>
#include <array>
#include <memory>

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableView;
class cFattoriRischio;
class usrText;

class frmFattoriRischio : public QDialog {
    Q_OBJECT
    Q_PROPERTY(QString TipoChiamata MEMBER TipoChiamata)
    Q_PROPERTY(int DittaCod MEMBER DittaCod)
    Q_PROPERTY(int AmbiId MEMBER AmbiId)
    Q_PROPERTY(int tipoRischio READ LeggiTipo WRITE ScriviTipo)
public:
    explicit frmFattoriRischio(QWidget* parent = nullptr);
    ~frmFattoriRischio() override;

    QString TipoChiamata;
    qint32 DittaCod = 0;
    qint32 AmbiId = 0;
    qint16 tipoRischio = 0;

    // Opening: position, record object, caption, mode, refresh.
    Q_INVOKABLE void Form_Load();
    Q_INVOKABLE void OnOffControlliForm();
    Q_INVOKABLE void Aggiorna_Griglia();
    bool ModoLibreria() const { return TipoChiamata == QLatin1String("M"); }

    cFattoriRischio& Fattore() { return *fattore_; }

    QTableView* Grid;
    QGroupBox* fraTipoRischio;
    QComboBox* cboFattRischio;
    QGroupBox* fraDett;
    usrText* txtFariId;
    std::array<QPlainTextEdit*, 5> rtbDes{};
    QPushButton* cmdNuovo;
    QPushButton* cmdRegistra;
    QPushButton* cmdAnnulla;
    QPushButton* cmdElimina;
    QPushButton* cmdRipristina;

public slots:
    void cboFattRischio_Click();
    void Grid_DblClick();
    void cmdNuovo_Click();
    void cmdRegistra_Click();
    void cmdElimina_Click();
    void cmdAnnulla_Click();
    void cmdRipristina_Click();

protected:
    void closeEvent(QCloseEvent* e) override;
    void done(int r) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    int LeggiTipo() const { return tipoRischio; }
    void ScriviTipo(int t) { tipoRischio = qint16(t); }
    void Didascalia();
    void Aggiorna();
    void Pulisci();
    void Fuoco();
    void Lettura();
    bool Controlla();
    void DopoOperazione();
    // Deletes the environment's factors of the type and copies the defaults
    // in one transaction: false, with nothing changed, when either failed.
    bool SostituisciConDefault();
    void Form_Unload();

    std::unique_ptr<cFattoriRischio> fattore_;
    bool caricata_ = false;
    bool scaricata_ = false;
};

QWidget* CreaFrmFattoriRischio();
// The show step: modal unless TipoChiamata is "M"; then a child window of
// the main window.
void MostraFrmFattoriRischio(QWidget* w);
