#pragma once
// Every message box, input box and common dialog of the program goes through
// one service. The running program shows real Qt dialogs; tests install a
// scripted service (tests/support) that records each box and answers it.
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QPrinter;
class QWidget;

namespace platform::ui {

// Message box flags and answers, with the program's own values.
enum : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton1 = 0,
    vbDefaultButton2 = 256,
    vbDefaultButton3 = 512,
};
enum : int { vbOK = 1,
             vbCancel = 2,
             vbAbort = 3,
             vbRetry = 4,
             vbIgnore = 5,
             vbYes = 6,
             vbNo = 7 };

// Title used when a box gives none of its own.
inline const QString TitoloApplicazione = QStringLiteral("Tavro");

struct RichiestaFile {
    QString titolo;
    QString filtro;   // "Descrizione (*.mdb)|*.mdb|..." as the program writes it
    QString cartella; // initial folder, may be empty
    QString nomeFile; // proposed name, may be empty
    int flags = 0;
};

class ServizioDialoghi {
public:
    virtual ~ServizioDialoghi() = default;
    // Returns one of vbOK..vbNo.
    virtual int MsgBox(const QString& testo, int flags, const QString& titolo) = 0;
    // No value on cancel.
    virtual std::optional<QString> InputBox(const QString& testo, const QString& titolo,
                                            const QString& predefinito) = 0;
    // Full path of the chosen file; no value on cancel.
    virtual std::optional<QString> ApriFile(const RichiestaFile& r) = 0;
    virtual std::optional<QString> SalvaFile(const RichiestaFile& r) = 0;
    // Colour as the program keeps it: red in the low byte, then green, then blue.
    virtual std::optional<long> Colore(long iniziale) = 0;
    // Printer set-up on the given printer; false on cancel.
    virtual bool Stampante(QPrinter& stampante) = 0;
};

// The installed service, else the real one. Without a GUI application (a
// benchmark, a maintenance program, a run from a terminal) the real one
// shows nothing: a box writes its title and text to the error stream and
// answers with its declared default button (vbDefaultButton2/3), or when it
// declares none with its refusing answer (Cancel, else No, else Abort, else
// OK); the other dialogs give no value.
ServizioDialoghi& Dialoghi();
// Installs a service (tests); nullptr restores the real one. Not owned.
void ImpostaDialoghi(ServizioDialoghi* servizio);

// Convenience: an empty title is the application title.
int MsgBox(const QString& testo, int flags = vbOKOnly, const QString& titolo = QString());
std::optional<QString> InputBox(const QString& testo, const QString& titolo = QString(),
                                const QString& predefinito = QString());

// The main window, once it exists.
void ImpostaFinestraPrincipale(QWidget* w);
QWidget* FinestraPrincipale();
// The parent of a real dialog: the window the user works in (an open modal
// window, else the active one), so that it stays in front; the main window
// when no window of the program is active.
QWidget* GenitoreDialoghi();

// Turns a filter as the program writes it ("A (*.x)|*.x|B|*.y;*.z|") into
// Qt's form ("A (*.x);;B (*.y *.z)").
QString FiltroQt(const QString& filtro);

// Ending the program at once, without further window events. Tests replace
// the handler (it then throws FineProgramma, which the test catches).
struct FineProgramma {
    int codice;
};
[[noreturn]] void TerminaProgramma(int codice = 0);
void ImpostaTerminazione(std::function<void(int)> gestore);

} // namespace platform::ui
