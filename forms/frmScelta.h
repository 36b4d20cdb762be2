#pragma once
// The pick-list windows: one window class configured per catalogue (eight
// windows with a search), and the two-grid window of the site activities
// with their risk sheets.
#include <QDialog>
#include <QList>
#include <QString>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QTableView;
class QToolButton;

struct ColonnaScelta {
    QString Caption;
    QString DataField;
    enum Genere { Testo,
                  Numero,
                  Data } Tipo = Testo;
    bool Nascosta = false;
    QString Formato; // display format of a number ("0" when empty)
};

struct DefinizioneScelta {
    QString Nome; // window name, also the settings key
    QString Titolo;
    QString Sorgente; // the table whose row is read on a choice
    QString Elenco;   // what the grid reads (the source, or the source joined)
    long Altezza = 6645;
    long Larghezza = 11500;
    QList<ColonnaScelta> Colonne; // column 0 is the key
    bool ChiaveTesto = false;     // the key is text (municipalities)
};

// The definitions of the eight windows with a search ("" name: none).
DefinizioneScelta DefinizioneFinestraScelta(const QString& nome);

// What every pick-list window does alike: the load on the first show, the
// size kept fixed, Enter on Grid choosing its row, and the position (with the
// search state when `ricerca`) saved once on closing.
class FinestraElenco : public QDialog {
    Q_OBJECT
public:
    QTableView* Grid = nullptr;

    virtual void Form_Load() = 0;
    virtual void ScegliRiga() = 0;

    void done(int esito) override;

protected:
    FinestraElenco(QWidget* parent, long altezza, long larghezza, bool ricerca);

    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

    bool aperta_ = false;

private:
    const long altezza_;
    const long larghezza_;
    const bool ricerca_;
};

class frmScelta : public FinestraElenco {
    Q_OBJECT
public:
    explicit frmScelta(const DefinizioneScelta& def, QWidget* parent = nullptr);

    const DefinizioneScelta& Definizione() const { return def_; }

    QGroupBox* fraRicerca = nullptr;
    QComboBox* cmbRicerca = nullptr;
    QComboBox* cmbFiltro = nullptr;
    QLineEdit* TxtValIni = nullptr;
    QToolButton* cmdOper = nullptr; // only in the wide windows; no action

    void Form_Load() override;
    // Rebinds the list to the search and sort chosen: the statement bound
    // (empty when the filter is off or could not be built).
    QString Filtra();
    void ScegliRiga() override;
    void Grid_HeadClick(int colonna);

    Q_INVOKABLE void cmbRicerca_Click();
    Q_INVOKABLE void cmbFiltro_Click();

private:
    DefinizioneScelta def_;
};

class frmHAttivitaSchede : public FinestraElenco {
    Q_OBJECT
public:
    explicit frmHAttivitaSchede(QWidget* parent = nullptr);

    QTableView* GridSkri = nullptr;

    void Form_Load() override;
    void CaricaAttivita();
    void CaricaSchede();
    void ScegliRiga() override;

private:
    bool caricando_ = false;
};
