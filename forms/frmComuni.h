#pragma once
// "Comuni Italiani": creates, changes and deletes the municipalities of table
// Comuni, each with its region from table Regioni. A child window of the main
// window; when it closes, the module pane slides open again.
#include "forms/cComuni.h"

#include <QStringList>
#include <QWidget>
#include <array>
#include <memory>

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class usrText;

// The list button beside a code field. It acts on the press of any mouse
// button and never takes the focus, so that it works while the code field
// refuses to be left (an empty code).
class PulsanteElenco : public QWidget {
    Q_OBJECT
public:
    explicit PulsanteElenco(QWidget* parent = nullptr);
    QSize sizeHint() const override;
    void setIcon(const QIcon& icona);

signals:
    void MouseDown(Qt::MouseButton bottone);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    QIcon icona_;
    bool premuto_ = false;
};

class frmComuni : public QWidget {
    Q_OBJECT
public:
    explicit frmComuni(QWidget* parent = nullptr);
    ~frmComuni() override;

    // Opening: icon, position, record object, fields, shown, regions, empty
    // form. Runs once the window sits where it will be shown.
    void Form_Load();

    Q_INVOKABLE void SetCampi();
    Q_INVOKABLE void OnOffControlliForm();

    QFrame* Frm1;
    QFrame* fraDett;
    std::array<QLabel*, 6> lblFieldLabel{};
    usrText* txtComuCod;
    std::array<PulsanteElenco*, 1> cmdLook{};
    usrText* txtDes;
    usrText* txtCap;
    usrText* txtProv;
    QComboBox* cmbRegione;
    usrText* txtPreTel;
    QPushButton* cmdSalva;
    QPushButton* cmdAnnulla;
    QPushButton* cmdElimina;

    cComuni& Comune() { return *comune_; }
    // Region code of each entry of the region list, by position.
    const QStringList& CodiciRegioni() const { return codiciRegioni_; }

public slots:
    void cmdSalva_Click();
    void cmdAnnulla_Click();
    void cmdElimina_Click();
    void cmdLook_MouseDown(int Index);
    void txtComuCod_RiValidate(bool& Cancel);
    // A municipality in hand whose fields the user changed since it came on screen.
    bool Modificato() const;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void Form_Unload();
    void CaricaRegioni();
    void AzzeraForm();
    void PulisciCampi();
    void ImpostaFocus();
    void LeggiComune();
    void MostraComune();
    void DopoRicerca();
    bool ControllaCampi();
    void CampiInClasse();
    void FineOperazione();
    void SbloccaComune();
    // Drops the entry of a region code not in Regioni added for the last
    // municipality shown.
    void TogliRegioneEstranea();

    std::unique_ptr<cComuni> comune_;
    QStringList codiciRegioni_;
    int regioniElencate_ = 0; // entries read from Regioni
    bool caricata_ = false;
    bool scaricata_ = false;
    QStringList fotografia_; // the fields as the municipality came on screen
};

// The factory and show step the main window uses for "frmComuni".
