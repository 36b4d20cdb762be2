/*
 * Declares the dialog with its widgets as public pointers, so other code can reach the fields
 * directly, while the loading and saving steps stay private.
 */
#pragma once
// The options window: the one row of Opzioni, edited modally.
#include "core/cOpzioni.h"

#include <QDialog>
#include <memory>

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QTabWidget;
class usrText;

class FrmOpzioni : public QDialog {
    Q_OBJECT
public:
    explicit FrmOpzioni(QWidget* parent = nullptr);
    ~FrmOpzioni() override;

    Q_INVOKABLE void SetCampi();

    QTabWidget* tabOpzioni;
    QFrame* Frame1;
    QLabel* lblFieldLabel[6];
    usrText* txtBackColor;
    QPushButton* cmdColore;
    QComboBox* cboFormato;
    usrText* txtAltCrono;
    usrText* txtCostoUomo;
    usrText* txtPercMaestranza;
    usrText* txtMinRiferimento;
    QPushButton* cmdSalva;
    QPushButton* cmdAnnulla;

    // Usable from the end of construction; the dialog owns the object, so the reference must not
    // be kept after the dialog is destroyed.
    cOpzioni& Opzioni() { return *opzioni_; }

public slots:
    void cmdColore_Click();
    void cmdSalva_Click();
    void cmdAnnulla_Click();

protected:
    void done(int r) override;

private:
    void LeggiOpzioni();
    void MostraOpzioni();
    void CampiInClasse();

    std::unique_ptr<cOpzioni> opzioni_;
    QString chiave_;
    bool posizioneSalvata_ = false;
};
