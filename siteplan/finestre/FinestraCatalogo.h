#pragma once
// What the site catalogue windows and the safety-cost estimate share on the
// data-entry framework: the grid of the rows, the frame of the fields with
// the hidden key field, the commands cmdOper (0 Registra, 1 Annulla,
// 2 Elimina, 4 Nuovo), the lookup buttons, picking a row from the grid, the
// header and entry states, and closing. Each window adds its fields, its own
// checks before a save or a delete, and its members of the form protocol.
#include "core/IChiamata.h"
#include "forms/FinestraDati.h"

#include <array>

class PulsanteElenco;
class QFrame;
class QGridLayout;
class QLabel;
class QPushButton;
class QTableView;
class usrText;

class FinestraCatalogo : public FinestraDati, public IChiamata {
    Q_OBJECT
    Q_PROPERTY(QString TipoChiamata MEMBER TipoChiamata)
public:
    QString TipoChiamata;
    void ImpostaChiamata(const QString& tipo) override { TipoChiamata = tipo; }

    // Opening: icon, table, position, tab order, SetCampi, the empty window
    // and the grid.
    virtual void Form_Load();

    // Header state (attivo) or entry state: the commands, the grid, the
    // lookup buttons; then the window's own controls.
    void ControlliTestata(bool attivo) override;

    QTableView* Grid = nullptr;
    QFrame* FraLiv1 = nullptr;
    usrText* txtChiave = nullptr;          // the hidden key field (its objectName is the window's)
    std::array<QPushButton*, 5> cmdOper{}; // no 3
    std::array<PulsanteElenco*, 2> cmdLook{};

public slots:
    void cmdOper_Click(int Index);
    // Double click or Enter in the grid: the row of its first column's key.
    void LeggiRigaGriglia();

protected:
    FinestraCatalogo(const QString& nome, const QString& titolo, const QString& tabella, const QString& chiave,
                     QWidget* parent);

    // A field of the frame, with its label on the left, on a new line.
    void AggiungiCampo(const QString& etichetta, QWidget* campo, const QString& nomeEtichetta = QString());
    // A lookup button of the framework search of `tipoHelp`.
    PulsanteElenco* AggiungiElenco(int indice, int tipoHelp);
    // Grid, frame and commands in the window's layout, after the fields.
    void Componi(QWidget* sotto = nullptr);

    // The window's controls in each state.
    virtual void ControlliPropri(bool /*attivo*/) {}
    // Lookup buttons work in the header state (searching a row).
    virtual bool ElencoInTestata(int /*indice*/) const { return true; }
    // Own checks: false stops the save or the delete (the window has said why).
    virtual bool ControlloRegistra() { return true; }
    virtual bool ControlloElimina() { return true; }
    // After a command has run (whatever its outcome).
    virtual void DopoComando(int /*Index*/) {}

    // Where the key lies in a row of the window's table.
    virtual int PosizioneChiave() const { return 0; }
    // A _DisplayDes member: field 0 of the chosen row into the key field,
    // then the framework reads that row.
    void MostraScelto();
    // The delete refusal: true (after the warning) when the statement finds
    // a row that refers to the row shown.
    bool Riferito(const QString& sql, const QString& messaggio);
    // The key shown, as a number.
    double Chiave() const;

    // Sheets with a document. The save check: message 100 when the
    // description or the document name is empty, the "Nome di file errato"
    // warning when the name is not a bare name of a file in the template
    // folder; false after the message.
    bool ControlloDocumento(const QString& descrizione, const QString& documento);
    // cmdAllegaDoc: a file chosen in the dialog goes into the template folder
    // under its own name (a file already there is asked about, No by default;
    // a template *.dat is never replaced) and its name into `campo`.
    void AllegaDocumento(usrText* campo);

    bool eventFilter(QObject* o, QEvent* e) override;
    // The close box and Escape ask before an entry changed since it came on
    // screen goes unsaved; No keeps the window with the entry.
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    virtual void Form_Unload();

    QGridLayout* dettaglio_ = nullptr;
    QString tabella_;
    std::array<int, 2> tipoHelp_{};
    bool caricata_ = false;
    bool scaricata_ = false;

private:
    void cmdLook_MouseDown(int indice, Qt::MouseButton tasto);
    // False when the user keeps a changed entry rather than close.
    bool PuoChiudere();
};

// Loads the window; "G" (from another window) shows it modally, anything
// else as a window of its own.
void MostraFinestraCatalogo(QWidget* w);
// Loads the window and shows it modally.
void MostraFinestraModale(QWidget* w);
