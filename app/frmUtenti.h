#pragma once
// User maintenance ("Tabella Utenti"): creates users, changes their password
// and level, deletes them. Creating or deleting another user and changing
// levels needs the login named by the setting UtenteLivelli; a user changes
// only their own password, with the current one.
#include "core/cUtenti.h"

#include <QWidget>
#include <memory>

class QFrame;
class QLabel;
class QPushButton;
class QTableView;
class usrText;

class frmUtenti : public QWidget {
    Q_OBJECT
public:
    explicit frmUtenti(QWidget* parent = nullptr);
    ~frmUtenti() override;

    Q_INVOKABLE void SetCampi();
    Q_INVOKABLE void OnOffControlliForm();
    Q_INVOKABLE void Aggiorna_Griglia();

    QFrame* Frame1;
    QFrame* FraLiv1;
    QLabel* lblFieldLabel[5];
    usrText* txtUtenCod;
    usrText* txtPwd;
    usrText* txtConfPwd;
    usrText* txtLiv;
    usrText* txtPwdCorrente;
    QTableView* Grid;
    QPushButton* cmdSalva;
    QPushButton* cmdElimina;
    QPushButton* cmdAnnulla;

    cUtenti& Utente() { return *utente_; }
    // The login that may manage users and levels (setting UtenteLivelli).
    static QString UtenteLivelli();

public slots:
    void cmdSalva_Click();
    void cmdElimina_Click();
    void cmdAnnulla_Click();
    void txtUtenCod_RiValidate(bool& Cancel);
    void txtConfPwd_Validate();
    void ScegliDaGriglia();

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    bool LeggiUtente();
    void MostraUtente();
    void CampiInClasse();
    void ApriUtente();
    void ImpostaFocus();
    void PulisciPassword();
    void PulisciCampi();
    void AzzeraForm();
    void SbloccaUtente();
    void FineOperazione();
    bool ControllaPassword();
    bool Amministratore() const;
    // Whether the user in the form is the one running the program.
    bool Proprio() const;
    void Avviso(const QString& testo);
    // A password refused: the warning, the password fields emptied, the focus to `fuoco`.
    void RifiutaPassword(const QString& testo, usrText* fuoco);

    std::unique_ptr<cUtenti> utente_;
};
