#pragma once
// The program's services (core/ServiziProgramma.h) in the tests of the
// layers from forms/ up: installed from the start of each test program, with
// the data-entry framework's own key-field steps and no lookup window (every
// lookup answers "nothing chosen", every code counts as found). A test sets
// the answer it needs.
#include "core/ServiziProgramma.h"

#include <QString>
#include <functional>
#include <optional>

namespace tavro::test {

struct ServiziFinti final : IServiziProgramma {
    // Each unset: the answer of a program without the service.
    std::function<std::optional<QString>(const QString& tabella, const QString& multiKey)> LookUp;
    std::function<bool(QWidget* finestra, const QString& tabella, usrText& campo, const QString& codice)> RigaCodice;
    std::function<void(QWidget* finestra)> DaChiave;
    std::function<int()> Risposta;

    std::optional<QString> FinestraLookUp(const QString& tabella, const QString& multiKey) override
    {
        return LookUp ? LookUp(tabella, multiKey) : std::nullopt;
    }
    bool LeggiRigaCodice(QWidget* f, const QString& tabella, usrText& campo, const QString& codice) override
    {
        return !RigaCodice || RigaCodice(f, tabella, campo, codice);
    }
    void CaricaDaChiave(QWidget* finestra) override
    {
        if (DaChiave) DaChiave(finestra);
    }
    int LeggiRispostaUtente() override { return Risposta ? Risposta() : 0; }
};

// The tests' services, installed again (a test may have installed the
// program's own): its members as the framework starts them.
ServiziFinti& Servizi();

} // namespace tavro::test
