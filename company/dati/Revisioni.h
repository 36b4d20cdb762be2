#pragma once
// The check of a company's revision rows (description and date as typed, six
// rows in order), shared by every window that edits them.
#include <QList>
#include <QPair>
#include <QStringList>

#include <optional>

namespace ModAziende {

enum class EsitoRevisioni { Valide,
                            Incongruenti,
                            FuoriOrdine };

// Each row has both a description and a valid date or neither; a dated row
// after the first follows a dated row no later than itself. The first fault
// decides; rows out of order are shown (message 104), the other fault is left
// to the caller.
EsitoRevisioni ControllaRevisioni(const QStringList& descrizioni, const QStringList& date);

// The revision rows a read gives (description and date as text, Null as
// ""), at most six in the order read; nullopt when the read failed (its
// warning shown). Shared by the company's and the site's records.
std::optional<QList<QPair<QString, QString>>> LeggiRigheRevisioni(const QString& sql);

} // namespace ModAziende
