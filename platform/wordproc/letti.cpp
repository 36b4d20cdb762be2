// The packages an Application has read, kept for the files it opens again.
#include "platform/wordproc/interno.h"

#include <QDateTime>
#include <QFileInfo>

namespace platform::wordproc::interno {

namespace {

// Only templates and sheets are worth keeping; a large document is read each
// time it is opened.
constexpr qint64 MaxTenuto = 4 * 1024 * 1024;

} // namespace

Pacchetto App::Leggi(const QString& file)
{
    const QFileInfo info(file);
    const qint64 dimensione = info.size(), modifica = info.lastModified().toMSecsSinceEpoch();
    auto it = letti.find(file);
    if (it == letti.end() || it->second.dimensione != dimensione || it->second.modifica != modifica) {
        if (dimensione > MaxTenuto)
            return LeggiPacchetto(file);
        it = letti.insert_or_assign(file, Letto{dimensione, modifica, LeggiPacchetto(file)}).first;
    }
    // A copy of the bytes as read; each document parses its own.
    Pacchetto copia;
    copia.file = it->second.pkg.file;
    copia.ordine = it->second.pkg.ordine;
    for (const auto& [nome, parte] : it->second.pkg.parti)
        copia.parti[nome].dati = parte.dati;
    return copia;
}

} // namespace platform::wordproc::interno
