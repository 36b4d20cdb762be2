#pragma once
// Scripted dialog service for tests: every box shown is recorded; answers
// come from a queue, and a box with no answer queued fails the test.
#include "platform/ui/dialoghi.h"

#include <QString>
#include <deque>
#include <optional>
#include <variant>
#include <vector>

namespace tavro::test {

struct BoxMostrato {
    QString tipo; // "MsgBox", "InputBox", "ApriFile", "SalvaFile", "Colore", "Stampante"
    QString testo;
    QString titolo;
    int flags = 0;
    QString filtro; // file dialogs
    QString nomeFile;
    QString cartella; // file dialogs: the folder they open in
};

class DialoghiScriptati : public platform::ui::ServizioDialoghi {
public:
    // Queue the answer of the next box of that kind. An empty optional is
    // a cancel.
    void Rispondi(int risposta) { msg_.push_back(risposta); }
    void RispondiInput(std::optional<QString> r) { input_.push_back(std::move(r)); }
    void RispondiFile(std::optional<QString> r) { file_.push_back(std::move(r)); }
    void RispondiColore(std::optional<long> r) { colore_.push_back(r); }
    void RispondiStampante(bool ok) { stampante_.push_back(ok); }

    const std::vector<BoxMostrato>& Mostrati() const { return mostrati_; }
    void Azzera()
    {
        mostrati_.clear();
        msg_.clear();
        input_.clear();
        file_.clear();
        colore_.clear();
        stampante_.clear();
    }
    // Answers queued but never asked for.
    size_t RisposteInattese() const { return msg_.size() + input_.size() + file_.size() + colore_.size() + stampante_.size(); }

    int MsgBox(const QString& testo, int flags, const QString& titolo) override;
    std::optional<QString> InputBox(const QString& testo, const QString& titolo, const QString& predefinito) override;
    std::optional<QString> ApriFile(const platform::ui::RichiestaFile& r) override;
    std::optional<QString> SalvaFile(const platform::ui::RichiestaFile& r) override;
    std::optional<long> Colore(long iniziale) override;
    bool Stampante(QPrinter& stampante) override;

private:
    std::vector<BoxMostrato> mostrati_;
    std::deque<int> msg_;
    std::deque<std::optional<QString>> input_;
    std::deque<std::optional<QString>> file_;
    std::deque<std::optional<long>> colore_;
    std::deque<bool> stampante_;
};

} // namespace tavro::test
