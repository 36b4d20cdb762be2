#pragma once
// The document window: builds the current module's document for the company
// its caller set (property "cAzie", a cAziende* the caller keeps), showing
// the progress log, and then saves it where the user chooses. The one
// button's caption is the state: "Annulla" while building, "Salva" once
// built, "Chiudi" after a save or a build that did not complete.
//
// The window blocks the program's other windows from the start of the build
// until it closes; a second request while one is open is refused. Closing it
// during a build counts as "Annulla". The built document is kept (in a
// temporary file) until the window closes, so a failed or cancelled save can
// be tried again.
#include "companydocs/dati/DocumentoAzienda.h"

#include <QDialog>
#include <memory>

class QListWidget;
class QProgressBar;
class QPushButton;
class cAziende;

class frmGeneraDocTavro : public QDialog, public companydocs::Rapporto {
    Q_OBJECT
public:
    explicit frmGeneraDocTavro(QWidget* parent = nullptr);
    ~frmGeneraDocTavro() override;

    // Shows the window and runs the build (the caller has set "cAzie"); it
    // returns when the build has ended.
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
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    void ChiediAnnullamento();
    void SalvaDocumento();
    void Chiudi();

    cAziende* cAzie_ = nullptr;
    int modulo_ = 0;
    bool inCostruzione_ = false;
    bool annullato_ = false;
    int avanzamento_ = 0;
    std::unique_ptr<companydocs::DocumentoCostruito> documento_;
};

// Show step of the registry: refuses a second window, then loads it and keeps
// it modal until it closes.
void MostraFrmGeneraDocTavro(QWidget* w);
