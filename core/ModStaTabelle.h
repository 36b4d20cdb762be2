#pragma once
// Id lists of the workers and equipment already linked to a sub-contractor
// on a site, and the operator list of the lookup window's search filter.
#include <QString>

class QComboBox;
class usrText;

namespace ModStaTabelle {

// "3,7,12": ids linked to the sub-contractor under that principal on that
// site (only links whose worker/equipment exists and belongs to it); "" if none.
QString ElencoLavoratoriImpresa(long cantiere, long impresaPrincipale, long impresaSub);
QString ElencoAttrezzatureImpresa(long cantiere, long impresaPrincipale, long impresaSub);

} // namespace ModStaTabelle

namespace modMessaggi {

// Fills the operators for the kind of the chosen field and sets up (or hides)
// the value field to match.
void RiempiOperatoriFiltro(QComboBox* operatori, usrText* valore, short tipo, const QString& formato);

} // namespace modMessaggi
