#include "company/dati/Revisioni.h"

#include "forms/TestoMessaggio.h"
#include "platform/regional/regional.h"
#include "platform/ui/dialoghi.h"

#include <QDate>
#include <optional>

namespace ui = platform::ui;

namespace {

std::optional<QDate> DataValida(const QString& testo)
{
    if (testo.trimmed().isEmpty()) return std::nullopt;
    const auto d = platform::regional::TestoAData(testo);
    if (!d) return std::nullopt;
    return d->date();
}

} // namespace

namespace ModAziende {

EsitoRevisioni ControllaRevisioni(const QStringList& descrizioni, const QStringList& date)
{
    std::optional<QDate> precedente;
    for (qsizetype i = 0; i < descrizioni.size() && i < date.size(); ++i) {
        const bool descrizione = !descrizioni[i].trimmed().isEmpty();
        const std::optional<QDate> data = DataValida(date[i]);
        if (descrizione != data.has_value()) return EsitoRevisioni::Incongruenti;
        if (data && i > 0 && (!precedente || *precedente > *data)) {
            ui::MsgBox(ModSicurCant::TestoMessaggio(104), ui::vbOKOnly | ui::vbCritical,
                       ModSicurCant::TestoMessaggio(101));
            return EsitoRevisioni::FuoriOrdine;
        }
        precedente = data;
    }
    return EsitoRevisioni::Valide;
}

} // namespace ModAziende
