#pragma once
// "Copia dati da lavoratore": gives the current worker the evaluation of
// another worker of his company, for one kind (TipoDuplicazione 2 noise,
// 3 vibration of the system TipoAw, 4 display-screen workstations, 5 manual
// handling of the current module). The caller sets the properties, shows it
// modally ("frmDupRumoLav" in the window registry) and, when it closes,
// reloads its own data. The copy runs in one transaction.
#include "exposure/dati/IFinestreValori.h"
#include "forms/DialogoFinestra.h"

#include <QDialog>
#include <memory>

class QFrame;
class QLabel;
class QPushButton;
class QTableView;
class cAmbienti;
class cLavoratori;
class cMMCLavoratori;

class frmDupRumoLav : public DialogoFinestra, public IDuplicaValori {
    Q_OBJECT
    Q_PROPERTY(int TipoDuplicazione MEMBER TipoDuplicazione)
    Q_PROPERTY(qint32 LavoId MEMBER LavoId)
    Q_PROPERTY(QString TipoAw MEMBER TipoAw)
    Q_PROPERTY(qint32 DittaCod MEMBER DittaCod)

public:
    explicit frmDupRumoLav(QWidget* parent = nullptr);
    ~frmDupRumoLav() override;

    int TipoDuplicazione = 0;
    qint32 LavoId = 0;   // the worker who receives the copy
    QString TipoAw;      // "M" hand-arm, "C" whole body; kind 3 only
    void ImpostaDuplicazione(int tipo, qint32 ditta, qint32 lavoratore, const QString& sistema) override
    {
        TipoDuplicazione = tipo;
        DittaCod = ditta;
        LavoId = lavoratore;
        TipoAw = sistema;
    }
    qint32 DittaCod = 0; // set by some callers; the company is the worker's

    // Records, the current worker, position and the list of source workers.
    // False when the window has nothing to offer and must close at once (the
    // reason has been shown). Runs once.
    Q_INVOKABLE bool Form_Activate();
    // Builds and loads the list of the workers that can be copied from.
    Q_INVOKABLE void DefaultCampiKey();
    void MostraLavoratore();

    QTableView* Grid;
    QFrame* fraLavoratore;
    QLabel* lblRaso;
    QLabel* lblMans;
    QLabel* lblAmbi;
    QPushButton* cmdOk;
    QPushButton* cmdAnnulla;

public slots:
    void cmdOk_Click();
    void cmdAnnulla_Click();
    void Grid_RowColChange();

protected:
    // A window that never opened on its worker has no position to store.
    bool PosizioneDaSalvare() const override { return attivata_; }
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // The current module's manual-handling columns into the current worker's
    // existing row; false when its update failed (already shown).
    bool DuplicaMMC();

    std::unique_ptr<cLavoratori> lavoratore_;
    std::unique_ptr<cLavoratori> origine_;
    std::unique_ptr<cAmbienti> ambiente_;
    std::unique_ptr<cMMCLavoratori> mmc_;
    bool attivata_ = false;
    bool aperta_ = false;
};

void MostraFrmDupRumoLav(QWidget* w);
