/*
 * Finds a desktop program for an office application code and opens documents picked by the user.
 * PercorsoApplicazioneOffice tries the code's candidates in turn and returns a command for the
 * caller to start. ApriDocumentoOffice goes another way: it uses the code only for the dialog's
 * filter and leaves the choice of program to the desktop.
 */
#include "core/ModOffice.h"

#include "platform/shell/shell.h"
#include "platform/ui/dialoghi.h"

#include <utility>
#include <vector>

namespace ModOffice {

namespace {

// `nome` points at string literals, which live for the whole run, so the struct owns nothing
// there.
struct Candidato {
    const char* nome;
    QStringList argomenti;
};

// Programs of the common desktop suites, the first found wins.
std::vector<Candidato> Candidati(long applicazione)
{
    switch (applicazione) {
    case Access: return {{"lobase", {}}, {"libreoffice", {QStringLiteral("--base")}}};
    case Excel:
        // Order is preference. The dedicated launcher comes first and needs no arguments; the
        // general libreoffice program needs a switch to open the right component.
        return {{"localc", {}}, {"libreoffice", {QStringLiteral("--calc")}}, {"gnumeric", {}}, {"calligrasheets", {}}};
    case Outlook: return {{"thunderbird", {}}, {"evolution", {}}, {"kmail", {}}};
    case Powerpoint: return {{"loimpress", {}}, {"libreoffice", {QStringLiteral("--impress")}}};
    case Word:
        return {{"lowriter", {}}, {"libreoffice", {QStringLiteral("--writer")}}, {"abiword", {}}, {"calligrawords", {}}};
    case FrontPage: return {{"libreoffice", {QStringLiteral("--web")}}, {"bluegriffon", {}}};
    default: return {};
    }
}

} // namespace

QString NomeAutomazione(long applicazione)
{
    switch (applicazione) {
    case Access: return QStringLiteral("Access.Application");
    case Excel: return QStringLiteral("Excel.Application");
    case Outlook: return QStringLiteral("Outlook.Application");
    case Powerpoint: return QStringLiteral("Powerpoint.Application");
    case Word: return QStringLiteral("Word.Application");
    case FrontPage: return QStringLiteral("FrontPage.Application");
    default: return QString();
    }
}

QString FiltroApplicazione(long applicazione)
{
    switch (applicazione) {
    case Access: return QStringLiteral("DataBase Microsoft Access (*.mdb)|*.mdb|");
    case Excel: return QStringLiteral("Foglio elettronico Microsoft Excel (*.xls)|*.xls|");
    case Word: return QStringLiteral("Documento Microsoft Word (*.doc)|*.doc|");
    default: return QString();
    }
}

ComandoOffice PercorsoApplicazioneOffice(long applicazione)
{
    for (const Candidato& c : Candidati(applicazione)) {
        // With only gnumeric installed, code 2 misses localc and libreoffice, then returns
        // gnumeric's path with no arguments.
        const QString p = platform::shell::TrovaProgramma({QString::fromLatin1(c.nome)});
        if (!p.isEmpty()) return ComandoOffice{p, c.argomenti};
    }
    const QString nome = NomeAutomazione(applicazione);
    // The section call keeps what precedes the first dot: "Word.Application" shows as "Word". The
    // command returned afterwards is empty, so callers must check Valido() before starting it.
    platform::ui::MsgBox(QStringLiteral("L'applicazione Microsoft ") + nome.section('.', 0, 0) + QStringLiteral(" non risulta installata sul PC."),
                         platform::ui::vbExclamation);
    return ComandoOffice{};
}

void ApriDocumentoOffice(long applicazione)
{
    platform::ui::RichiestaFile r;
    // The filter is a description and a pattern, each ended by "|"; codes such as Outlook have
    // none and pass an empty filter.
    r.filtro = FiltroApplicazione(applicazione);
    r.flags = 6152;
    const std::optional<QString> scelto = platform::ui::Dialoghi().ApriFile(r);
    // Cancelling and an empty name both end here without a message; only a file that cannot be
    // opened is reported.
    if (!scelto || scelto->isEmpty()) return;
    if (!platform::shell::ApriDocumento(*scelto))
        platform::ui::MsgBox(QStringLiteral("Impossibile aprire \"") + *scelto +
                                 QStringLiteral("\": nessun programma disponibile per visualizzarlo."),
                             platform::ui::vbExclamation);
}

} // namespace ModOffice
