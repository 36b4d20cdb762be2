#pragma once
// The risk factors of the interference on the evaluation sheet (module 2):
// the grid of the factors with their measures and costs, the total, and the
// buttons that copy a factor from the catalogue, open one, add one and
// delete the selected ones. Each operation is stored at once.
#include <QWidget>
#include <array>
#include <memory>

class QGroupBox;
class QLabel;
class QPushButton;
class QTableView;
class cFattoriInterferenze;
class usrText;

class frmValutaInterf_Fattori : public QWidget {
    Q_OBJECT
public:
    explicit frmValutaInterf_Fattori(QWidget* parent = nullptr);
    ~frmValutaInterf_Fattori() override;

    // The interference whose factors are shown: site, principal, number.
    qint32 CantCod = 0;
    qint32 PrincCod = 0;
    qint32 Numero = 0;

    // Reloads the grid and the total of the interference's factors.
    void GrigliaFain();
    double TotaleCosti() const { return totale_; }
    int Righe() const;

    QTableView* GridFain;
    QLabel* lblFieldLabel1; // "Costi sicurezza" (lblFieldLabel(1))
    QLabel* lblCostiSicurezza;
    QGroupBox* fraTastiDett;
    QPushButton* cmdCall;
    QPushButton* cmdEliminaDett;
    QPushButton* cmdAssocia;
    QPushButton* cmdNuovo3; // cmdNuovo(3)
    usrText* txtFainId;

public slots:
    // A catalogue factor chosen in the lookup is copied into the interference.
    void cmdCall_Click();
    void cmdNuovo_Click();
    void GridFain_DblClick();
    void cmdAssocia_Click();
    void cmdEliminaDett_Click();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // The factors window on txtFainId (0: a new factor) in mode "G".
    void ApriFattore();
    void AbilitaElimina();

    std::unique_ptr<cFattoriInterferenze> scrittura_; // copies and deletes
    std::unique_ptr<cFattoriInterferenze> lettura_;   // the catalogue entry chosen
    double totale_ = 0;
};
