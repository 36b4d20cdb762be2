#pragma once
// The check of a company's revision rows (description and date as typed, six
// rows in order), shared by every window that edits them.
#include <QStringList>

namespace ModAziende {

enum class EsitoRevisioni { Valide,
                            Incongruenti,
                            FuoriOrdine };

// Each row has both a description and a valid date or neither; a dated row
// after the first follows a dated row no later than itself. The first fault
// decides; rows out of order are shown (message 104), the other fault is left
// to the caller.
EsitoRevisioni ControllaRevisioni(const QStringList& descrizioni, const QStringList& date);

} // namespace ModAziende
