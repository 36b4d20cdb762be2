#include "company/dati/Revisioni.h"

#include "core/Globali.h"
#include "core/ModClassi.h"
#include "core/modFunzioni.h"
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

std::optional<QList<QPair<QString, QString>>> LeggiRigheRevisioni(const QString& sql)
{
    std::optional<platform::db::Recordset> rs;
    try {
        rs = ConnessioneDati->Execute(sql);
    } catch (const platform::Errore& e) {
        ModClassi::AvvisoErrore(e);
        return std::nullopt;
    }
    QList<QPair<QString, QString>> righe;
    for (; righe.size() < 6 && !rs->Eof(); rs->MoveNext())
        righe.append({modFunzioni::NullAStringa(rs->Fields(QStringLiteral("ReviDes"))),
                      modFunzioni::NullAStringa(rs->Fields(QStringLiteral("ReviData")))});
    return righe;
}

} // namespace ModAziende
