#pragma once
// "Gestione scheda valutazione rischio VDT": the display-screen workstations
// one worker uses, with the hours a week at each, the weekly total and the
// class it gives. The company window sets LavoId and DittaCod and shows it
// modally. Link rows are stored at every change; the worker's total and
// class only by "&Registra" (AggiornaLavoratore).
#include "exposure/dati/IFinestreValori.h"
#include "forms/DialogoFinestra.h"

#include <QDialog>
#include <QVariant>
#include <array>
#include <memory>

class PulsanteElenco;
class QLabel;
class QPushButton;
class QTabWidget;
class QTableView;
class QToolButton;
class cLavoratori;
class cPostazioniVDT;
class cPostazioniVdt_Lavoratori;
class usrText;

class frmValVdt : public DialogoFinestra, public IValutazioneLavoratore {
    Q_OBJECT
    Q_PROPERTY(qint32 LavoId MEMBER LavoId)
    Q_PROPERTY(qint32 DittaCod MEMBER DittaCod)

public:
    explicit frmValVdt(QWidget* parent = nullptr);
    ~frmValVdt() override;

    qint32 LavoId = 0;
    qint32 DittaCod = 0;
    void ImpostaLavoratore(qint32 ditta, qint32 lavoratore) override
    {
        DittaCod = ditta;
        LavoId = lavoratore;
    }

    // Icon, position, record objects, then SettaValori. Runs once, at the
    // latest when first shown.
    Q_INVOKABLE void Form_Load() override;
    // Reads the worker and fills the window.
    Q_INVOKABLE void SettaValori();
    // Reloads the grid and sets the buttons.
    Q_INVOKABLE void SettaGrigliaLapv();
    // Writes the total and the class into the worker row.
    Q_INVOKABLE void AggiornaLavoratore();
    void CalcolaTempoVdt();
    void AggiungiPostazione();

    // Grid events of the hours column (row and column of the grid).
    void GridLapv_ColEdit(int riga, int colonna);
    // A typed character: 0 drops it; Enter becomes Tab.
    void GridLapv_KeyPress(int& carattere);
    void GridLapv_BeforeColUpdate(int riga, int colonna, const QString& valore, bool& annulla);
    void GridLapv_AfterColUpdate(int riga, int colonna, const QString& valore);
    void GridLapv_SelChange();
    void cmdLook_MouseDown(int indice);

    cLavoratori& Lavoratore() { return *lavoratore_; }
    // The hours of the cell being edited, as its editing began.
    qint16 ValoreCella = 0;

    QLabel* lblLavo;
    QTabWidget* SSTab1;
    usrText* txtVdtId;
    std::array<PulsanteElenco*, 1> cmdLook{};
    QToolButton* cmdInsMultiplo;
    QToolButton* cmdCopiaLav;
    QToolButton* cmdElimina;
    QTableView* GridLapv;
    QLabel* lblTempo;
    QLabel* lblEsposizione;
    QPushButton* cmdRegistra;
    QPushButton* cmdUscita;

public slots:
    void cmdInsMultiplo_Click();
    void cmdCopiaLav_Click();
    void cmdElimina_Click();
    void cmdRegistra_Click();
    void cmdUscita_Click();
    void reject() override;

protected:
private:
    // The question before leaving with a total or class not stored.
    bool PuoChiudere();
    // Grid column that shows a field, -1 when none.
    int ColonnaCampo(const QString& campo) const;
    qint32 LapvIdRiga(int riga) const;

    std::unique_ptr<cLavoratori> lavoratore_;
    std::unique_ptr<cPostazioniVDT> postazione_;
    std::unique_ptr<cPostazioniVdt_Lavoratori> collegamento_;
    bool caricata_ = false;
};
