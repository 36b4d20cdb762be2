/*
 * Checks, reads and writes the six revision rows of a document, each a description and a date kept
 * as text. The functions in ModAziende work on lists or on a query, while RevisioniDocumento keeps
 * the slots and asks its derived class, through RigheRevisioni, for the table and the key columns.
 * For saving it supplies the SQL text that deletes the old rows and inserts the current ones;
 * running it is left to the caller. Rows are meant to be filled from slot 0 without gaps, and both
 * checks enforce this.
 */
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

// Blank text and text that is not a date both give nullopt, so callers cannot tell them apart. Any
// time of day is dropped, leaving whole days to compare.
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
    // Stops at the end of the shorter list, so a longer one has its extra entries unchecked.
    for (qsizetype i = 0; i < descrizioni.size() && i < date.size(); ++i) {
        const bool descrizione = !descrizioni[i].trimmed().isEmpty();
        const std::optional<QDate> data = DataValida(date[i]);
        // The two sides differ when exactly one half of the row is filled; a full row and an empty
        // row both go on.
        if (descrizione != data.has_value()) return EsitoRevisioni::Incongruenti;
        // Equal dates pass. An empty row clears precedente, so a date after a gap counts as out of
        // order: with rows dated, empty, dated, the third one fails here.
        if (data && i > 0 && (!precedente || *precedente > *data)) {
            ui::MsgBox(ModSicurCant::TestoMessaggio(104), ui::vbOKOnly | ui::vbCritical,
                       ModSicurCant::TestoMessaggio(101));
            return EsitoRevisioni::FuoriOrdine;
        }
        precedente = data;
    }
    return EsitoRevisioni::Valide;
}

bool RevisioniAmmesse(const QStringList& descrizioni, const QStringList& date, RigheIncongruenti incongruenti)
{
    const EsitoRevisioni esito = ControllaRevisioni(descrizioni, date);
    // Rows out of order have already been shown by ControllaRevisioni, so a message is added just
    // for half-filled ones.
    if (esito == EsitoRevisioni::Incongruenti && incongruenti == RigheIncongruenti::Dette)
        ui::MsgBox(QStringLiteral("Dati revisioni errati o incongruenti"), ui::vbOKOnly | ui::vbExclamation,
                   ModSicurCant::TestoMessaggio(101));
    return esito == EsitoRevisioni::Valide;
}

std::optional<QList<QPair<QString, QString>>> LeggiRigheRevisioni(const QString& sql)
{
    std::optional<platform::db::Recordset> rs;
    try {
        rs = ModClassi::Connessione().Execute(sql);
    } catch (const platform::Errore& e) {
        ModClassi::AvvisoErrore(e);
        return std::nullopt;
    }
    QList<QPair<QString, QString>> righe;
    // The limit of six matches the slots that LeggiRevisioni fills by index without a check of its
    // own.
    for (; righe.size() < 6 && !rs->Eof(); rs->MoveNext())
        righe.append({modFunzioni::NullAStringa(rs->Fields(QStringLiteral("ReviDes"))),
                      modFunzioni::NullAStringa(rs->Fields(QStringLiteral("ReviData")))});
    return righe;
}

} // namespace ModAziende

namespace {

// Columns X = 5 and Y = 2 give "X = 5 AND Y = 2". An empty list gives an empty text and leaves the
// caller's WHERE without a condition, so at least one column is needed.
QString Condizione(const QList<QPair<QString, qint64>>& colonne)
{
    QStringList parti;
    for (const auto& [colonna, valore] : colonne) parti << colonna + QStringLiteral(" = ") + QString::number(valore);
    return parti.join(QStringLiteral(" AND "));
}

} // namespace

bool RevisioniDocumento::ControllaDatiDocumento(const QString& raso, MotivoDiSpazi motivoDiSpazi)
{
    auto rifiuta = [](const QString& testo) {
        ui::MsgBox(testo, ui::vbOKOnly | ui::vbInformation, QStringLiteral("Controllo dati"));
        return false;
    };
    if (raso.isEmpty()) return rifiuta(QStringLiteral("Ragione sociale mancante."));
    for (int i = 0; i <= 5; ++i) {
        const auto data = platform::regional::TestoAData(ReviData(i));
        const bool descrizione = !ReviDes(i).trimmed().isEmpty();
        // Decides whether an undated slot counts as filled. A reason of two blanks counts under
        // Rifiutato, so the row is refused, but not under Ammesso. A dated slot needs a reason
        // that is more than blanks in either case.
        const bool scritta = motivoDiSpazi == MotivoDiSpazi::Rifiutato ? !ReviDes(i).isEmpty() : descrizione;
        if ((data && !descrizione) || (!data && scritta))
            return rifiuta(QStringLiteral("Dati revisioni errati o incongruenti"));
        if (data && i > 0) {
            // The slot before must be dated too, so a gap is reported with the same message as a
            // date that goes back.
            const auto prima = platform::regional::TestoAData(ReviData(i - 1));
            if (!prima || prima->date() > data->date()) return rifiuta(ModSicurCant::TestoMessaggio(104));
        }
    }
    return true;
}

void RevisioniDocumento::SvuotaRevisioni()
{
    for (int i = 0; i <= 5; ++i) {
        ReviDes(i).clear();
        ReviData(i).clear();
    }
}

void RevisioniDocumento::Emissione()
{
    ReviDes(0) = QStringLiteral("Emissione");
    ReviData(0) = platform::regional::DataATesto(QDate::currentDate());
}

void RevisioniDocumento::LeggiRevisioni()
{
    // Cleared before the query, so a failed or short read does not leave rows of the previous
    // document in the slots.
    SvuotaRevisioni();
    const ChiaveRevisioni c = RigheRevisioni();
    const auto righe = ModAziende::LeggiRigheRevisioni(QStringLiteral("SELECT * FROM ") + c.tabella +
                                                       QStringLiteral(" WHERE ") + Condizione(c.colonne) +
                                                       QStringLiteral(" ORDER BY ReviNum"));
    // A failed read must stop here: taken for an empty document, it would have a first revision
    // stored for it.
    if (!righe) return;
    if (righe->isEmpty()) {
        if (EmissioneAllaLettura()) CreaPrimaRevisione();
        return;
    }
    for (int i = 0; i < righe->size(); ++i) {
        ReviDes(i) = righe->at(i).first;
        ReviData(i) = righe->at(i).second;
    }
}

// Builds the insert for one slot: key columns first, then the slot number as ReviNum, which is the
// order LeggiRevisioni sorts by. Names and values are collected in one loop so that they stay
// aligned.
QString RevisioniDocumento::SqlInserisciRiga(const ChiaveRevisioni& c, int num) const
{
    QString colonne, valori;
    for (const auto& [colonna, valore] : c.colonne) {
        colonne += colonna + QStringLiteral(", ");
        valori += QString::number(valore) + u',';
    }
    // The description goes through ApiciSQL before it is put between quotes; the date gets no
    // quotes here, as DataSQL supplies the whole literal.
    return QStringLiteral("INSERT INTO ") + c.tabella + QStringLiteral(" (") + colonne +
           QStringLiteral("ReviNum, ReviDes, ReviData) VALUES (") + valori + QString::number(num) +
           QStringLiteral(",'") + modFunzioni::ApiciSQL(ReviDes(num)) + QStringLiteral("',") +
           modFunzioni::DataSQL(ReviData(num)) + u')';
}

void RevisioniDocumento::CreaPrimaRevisione()
{
    // A failure has shown its warning; the read goes on with slot 0 set, so
    // the next save stores it.
    Emissione();
    const QString sql = SqlInserisciRiga(RigheRevisioni(), 0);
    // The status is turned into true or false, which is what this form of InTransazione takes from
    // its work function.
    ModClassi::InTransazione([&] { return ModClassi::EseguiSQL(ModClassi::Connessione(), sql) == ModClassi::statoOk; });
}

QString RevisioniDocumento::SqlEliminaRevisioni() const
{
    const ChiaveRevisioni c = RigheRevisioni();
    return QStringLiteral("DELETE * FROM ") + c.tabella + QStringLiteral(" WHERE ") + Condizione(c.colonne);
}

// Not const, because an undated slot 0 is overwritten in the object itself, description included,
// with "Emissione" and today's date.
QString RevisioniDocumento::SqlInserisciRevisioni()
{
    const ChiaveRevisioni c = RigheRevisioni();
    QString sql;
    for (int i = 0; i <= 5; ++i) {
        if (!platform::regional::TestoAData(ReviData(i))) {
            // The first undated slot after 0 ends the list: with dates in slots 0, 1 and 3, the
            // inserts cover 0 and 1.
            if (i > 0) break;
            Emissione();
        }
        // The separator also precedes the first insert, so the result can be appended directly to
        // another statement.
        sql += QStringLiteral("[]") + SqlInserisciRiga(c, i);
    }
    return sql;
}
