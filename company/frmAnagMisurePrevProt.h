#pragma once
// "Gestione tabella Misure di Prevenzione e Protezione": the editor of the
// library texts offered for one measure box (the current module, the area
// AreaMipp and the box IndiceMipp). Always modal; the opener may give it its
// own caption before showing it.
#include <QDialog>
#include <array>
#include <memory>

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableView;
class PulsanteElenco;
class cMisurePrevProtGen;
class usrText;

class frmAnagMisurePrevProt : public QDialog {
    Q_OBJECT
    Q_PROPERTY(int AreaMipp READ LeggiArea WRITE ScriviArea)
    Q_PROPERTY(int IndiceMipp READ LeggiIndice WRITE ScriviIndice)
public:
    explicit frmAnagMisurePrevProt(QWidget* parent = nullptr);
    ~frmAnagMisurePrevProt() override;

    qint16 AreaMipp = 0;
    qint16 IndiceMipp = 0;

    // Opening: position, record object, grid, browse state.
    Q_INVOKABLE void Form_Load();
    Q_INVOKABLE void OnOffControlliForm();
    Q_INVOKABLE void Aggiorna_Griglia();

    cMisurePrevProtGen& Misura() { return *misura_; }

    QTableView* Grid;
    std::array<PulsanteElenco*, 1> cmdLook{};
    QFrame* fraDett;
    usrText* txtMippId;
    QPlainTextEdit* txtDes;
    QLabel* lblFieldLabel;
    QPushButton* cmdNuovo;
    QPushButton* cmdRegistra;
    QPushButton* cmdAnnulla;
    QPushButton* cmdElimina;

public slots:
    void cmdNuovo_Click();
    void cmdRegistra_Click();
    void cmdAnnulla_Click();
    void cmdElimina_Click();
    void cmdLook_MouseDown();
    void Grid_DblClick();

protected:
    void closeEvent(QCloseEvent* e) override;
    void done(int r) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    int LeggiArea() const { return AreaMipp; }
    void ScriviArea(int v) { AreaMipp = qint16(v); }
    int LeggiIndice() const { return IndiceMipp; }
    void ScriviIndice(int v) { IndiceMipp = qint16(v); }

    void AggiornaEPulisci();
    void Pulisci();
    void Fuoco();
    void Mostra();
    void LeggiCodice();
    void DopoOperazione();
    void Form_Unload();

    std::unique_ptr<cMisurePrevProtGen> misura_;
    bool caricata_ = false;
    bool scaricata_ = false;
};

QWidget* CreaFrmAnagMisurePrevProt();
// Loads the window with the members its opener set and shows it modally.
void MostraFrmAnagMisurePrevProt(QWidget* w);
