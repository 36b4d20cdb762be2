/*
 * Answers the program's dialogs without showing anything. Each call first records what it was
 * asked, then takes the oldest answer from the queue of its kind; with that queue empty it adds a
 * test failure and returns a fallback, so the code under test goes on instead of blocking. Answers
 * are used in the order they were queued, separately for each kind, except that opening and saving
 * a file share one queue.
 */
#include "tests/support/dialoghi_scriptati.h"

#include <gtest/gtest.h>

namespace tavro::test {

namespace {
std::string Descrivi(const BoxMostrato& b)
{
    return (b.tipo + QStringLiteral(" \"") + b.testo + QStringLiteral("\" titolo \"") + b.titolo + '"').toStdString();
}
} // namespace

int DialoghiScriptati::MsgBox(const QString& testo, int flags, const QString& titolo)
{
    mostrati_.push_back({QStringLiteral("MsgBox"), testo, titolo, flags, {}, {}});
    if (msg_.empty()) {
        ADD_FAILURE() << "box inatteso: " << Descrivi(mostrati_.back());
        // The safest answer: No to a question, OK/Cancel otherwise.
        switch (flags & 7) {
        // The mask keeps the button set and drops the icon bits: vbYesNo with a question icon is 4
        // + 32 = 36, and 36 & 7 = 4, so the answer is No.
        case platform::ui::vbYesNo:
        case platform::ui::vbYesNoCancel: return platform::ui::vbNo;
        case platform::ui::vbOKCancel:
        case platform::ui::vbRetryCancel: return platform::ui::vbCancel;
        default: return platform::ui::vbOK;
        }
    }
    const int r = msg_.front();
    msg_.pop_front();
    return r;
}

std::optional<QString> DialoghiScriptati::InputBox(const QString& testo, const QString& titolo, const QString& predefinito)
{
    // The proposed text goes into nomeFile, since the record has no member of its own for it.
    mostrati_.push_back({QStringLiteral("InputBox"), testo, titolo, 0, {}, predefinito});
    if (input_.empty()) {
        ADD_FAILURE() << "input inatteso: " << Descrivi(mostrati_.back());
        return std::nullopt;
    }
    auto r = input_.front();
    input_.pop_front();
    return r;
}

std::optional<QString> DialoghiScriptati::ApriFile(const platform::ui::RichiestaFile& r)
{
    // The request's title fills testo as well, so a list of the shown texts still has an entry for
    // a file dialog.
    mostrati_.push_back({QStringLiteral("ApriFile"), r.titolo, r.titolo, r.flags, r.filtro, r.nomeFile, r.cartella});
    if (file_.empty()) {
        ADD_FAILURE() << "dialogo di apertura inatteso: " << r.filtro.toStdString();
        return std::nullopt;
    }
    auto x = file_.front();
    file_.pop_front();
    return x;
}

std::optional<QString> DialoghiScriptati::SalvaFile(const platform::ui::RichiestaFile& r)
{
    mostrati_.push_back({QStringLiteral("SalvaFile"), r.titolo, r.titolo, r.flags, r.filtro, r.nomeFile, r.cartella});
    if (file_.empty()) {
        ADD_FAILURE() << "dialogo di salvataggio inatteso: " << r.nomeFile.toStdString();
        return std::nullopt;
    }
    auto x = file_.front();
    file_.pop_front();
    return x;
}

std::optional<long> DialoghiScriptati::Colore(long iniziale)
{
    mostrati_.push_back({QStringLiteral("Colore"), QString::number(iniziale), {}, 0, {}, {}});
    if (colore_.empty()) {
        ADD_FAILURE() << "dialogo colore inatteso";
        return std::nullopt;
    }
    auto x = colore_.front();
    colore_.pop_front();
    return x;
}

bool DialoghiScriptati::Stampante(QPrinter&)
{
    mostrati_.push_back({QStringLiteral("Stampante"), {}, {}, 0, {}, {}});
    if (stampante_.empty()) {
        ADD_FAILURE() << "dialogo stampante inatteso";
        return false;
    }
    const bool x = stampante_.front();
    stampante_.pop_front();
    return x;
}

} // namespace tavro::test
