#pragma once
// Site routines shared by the site window and the planning windows: the
// workers and equipment a company brings to a site, and the site's period
// derived from its activities.
#include <QString>
#include <QtGlobal>

class ICantiereAperto;

namespace ModTAVRO {

// Operation codes of the two association routines.
inline constexpr int AssociaAggiungi = 1;
inline constexpr int AssociaElimina = 3;

// Links (operation 1) or unlinks (operation 3) a worker / a piece of
// equipment of `impresa` on the site under the principal; any other operation
// does nothing. Unlinking id 0 removes every item of that company on the site
// under that principal, of both kinds. No transaction of their own (they run
// in the caller's); a failing statement raises platform::Errore.
void AssociaLavoratoriImpresa(qint32 cantiere, qint32 principale, qint32 impresa, qint32 lavoId, int operazione);
void AssociaAttrezzatureImpresa(qint32 cantiere, qint32 principale, qint32 impresa, qint32 attrId, int operazione);

// The site's period as stored by AggiornaDateCantiere: regional date texts
// ("" when no activity has that date) and the days both ends included.
struct DateCantiere {
    QString inizio;
    QString fine;
    qint32 giorni = 0;
};

// Recomputes the period of the site's activities under the principal (the
// earliest start and the latest end among the dated ones), stores it in the
// site row (the contract columns in module 2) and, when `finestra` is given,
// shows it there. No transaction of its own; a failing statement raises
// platform::Errore.
DateCantiere AggiornaDateCantiere(ICantiereAperto* finestra, qint32 cantiere, qint32 principale);

} // namespace ModTAVRO
