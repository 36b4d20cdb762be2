#pragma once
// Id lists of the workers and equipment already linked to a sub-contractor
// on a site.
#include <QString>

namespace ModStaTabelle {

// "3,7,12": ids linked to the sub-contractor under that principal on that
// site (only links whose worker/equipment exists and belongs to it); "" if none.
QString ElencoLavoratoriImpresa(long cantiere, long impresaPrincipale, long impresaSub);
QString ElencoAttrezzatureImpresa(long cantiere, long impresaPrincipale, long impresaSub);

} // namespace ModStaTabelle
