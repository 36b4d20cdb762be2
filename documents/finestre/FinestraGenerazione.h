#pragma once
// The window every document build shows: the progress log, a progress bar
// and one button whose caption is the state: "Annulla" while building,
// "Salva" once built, "Chiudi" after a save or a build that did not
// complete. A kind of document derives from it and gives the build
// (Genera) and the proposed file name; the window does the rest.
//
// The window blocks the program's other windows from the start of the build
// until it closes; a second request while one is open is refused. Closing it
// during a build counts as "Annulla". The built document is kept (in a
// temporary file) until the window closes, so a failed or cancelled save can
// be tried again.
#include "documents/dati/Costruttore.h"

#include <QDialog>
#include <memory>
#include <optional>

class QListWidget;
class QProgressBar;
class QPushButton;

class FinestraGenerazione : public QDialog, public documents::Rapporto {
    Q_OBJECT
public:
    explicit FinestraGenerazione(QWidget* parent = nullptr);
    ~FinestraGenerazione() override;

    // Shows the window and runs the build; it returns when the build has
    // ended.
    void Form_Load();
    // True while a document window is open.
    static bool Aperta();

    QListWidget* List1;
    QProgressBar* ProgressBar;
    QPushButton* cmdAnnulla;

    void cmdAnnulla_Click();
    bool Costruito() const { return documento_ != nullptr; }

    // Rapporto
    void ScriviLog(const QString& riga, bool avanza) override;
    void ImpostaMassimo(int massimo) override;
    void ImpostaAvanzamento(int valore) override;
    void MostraErrore(int codice, const QString& messaggio) override;
    bool Annullato() override;

protected:
    // Reads the caller's state (the current module) before the build starts.
    virtual void Prepara() {}
    // The build itself, reporting to this window.
    virtual std::unique_ptr<documents::DocumentoCostruito> Genera() = 0;
    // The file name the save dialog proposes.
    virtual QString NomeProposto() const = 0;
    // The folder the save dialog starts in (empty: the dialog's own), and
    // the file chosen, for a window that remembers its folder.
    virtual QString CartellaIniziale() { return QString(); }
    virtual void FileScelto(const QString&) {}

    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    void ChiediAnnullamento();
    // The save dialog: the file chosen, nothing when cancelled.
    std::optional<QString> ScegliFileDocumento();
    // The built document saved where the user chooses.
    void SalvaDocumento();
    // The end of a build the user saves or lets go: the save as above.
    void ChiudiDocumento() { SalvaDocumento(); }
    void Chiudi();

    bool inCostruzione_ = false;
    bool annullato_ = false;
    int avanzamento_ = 0;
    std::unique_ptr<documents::DocumentoCostruito> documento_;
};

// Show step of the registry for every document window: refuses a second
// window, then loads it and keeps it modal until it closes.
void MostraFinestraGenerazione(QWidget* w);
