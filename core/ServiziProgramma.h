#pragma once
// What the layers below the windows ask of the program while they run: the
// lookup window, and the steps of the data-entry framework an input field
// takes on its validation. The program installs them once at start-up (app);
// while none is installed every lookup answers "nothing chosen", a code
// counts as found, a key field loads nothing and the user's answer is 0.
#include <QString>

#include <optional>

class QWidget;
class usrText;

class IServiziProgramma {
public:
    virtual ~IServiziProgramma() = default;
    // The lookup window, modal, for a table and its extra keys: the chosen
    // key, no value when nothing was chosen.
    virtual std::optional<QString> FinestraLookUp(const QString& tabella, const QString& multiKey) = 0;
    // true when the table holds a row for the code (the field's text when
    // `codice` is empty).
    virtual bool LeggiRigaCodice(QWidget* finestra, const QString& tabella, usrText& campo, const QString& codice) = 0;
    // Reads, or offers to create, the record of a key field's value.
    virtual void CaricaDaChiave(QWidget* finestra) = 0;
    // The framework's last answer of the user (6 Yes, 7 No).
    virtual int LeggiRispostaUtente() = 0;
};

namespace ServiziProgramma {

// The installed services; nullptr when none.
IServiziProgramma* Servizi();
// Installs `servizi` (nullptr: none) and returns those it replaces.
IServiziProgramma* Installa(IServiziProgramma* servizi);

} // namespace ServiziProgramma
