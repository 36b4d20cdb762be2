// Module 8 (fire risk): the fire-risk evaluation of each environment. The
// environment list is a shared chapter (CapitoliComuni.cpp), the sheets per
// environment are shared with the emergency plan (CapitoliAmbienti.cpp).
#include "companydocs/dati/Capitoli.h"
#include "companydocs/dati/DocumentoAzienda.h"

namespace companydocs {

// One row per environment, numbered in the database's order: "n - name",
// the three factors and the level as the company window stored them (empty
// for an environment never evaluated).
void CompilaRischioIncendio(Documento& doc)
{
    doc.ScriviLog(QStringLiteral(" Compilazione valutazione rischio incendio ....."));
    platform::db::Recordset rs =
        doc.Leggi(QStringLiteral("SELECT AmbiDes, AmbiInfiamma, AmbiSvilInc, AmbiPropInc, AmbiLivRisInc FROM Ambienti "
                                 "WHERE AmbiDittaCod = ?"),
                  {doc.Ditta()});
    Elenco elenco(doc, tabelle::m08_princ::rischio_incendio, 1);
    for (int n = 1; !rs.Eof(); rs.MoveNext(), ++n)
        elenco.Riga({QString::number(n) + QStringLiteral(" - ") + T(rs, "AmbiDes"), T(rs, "AmbiInfiamma"),
                     T(rs, "AmbiSvilInc"), T(rs, "AmbiPropInc"), T(rs, "AmbiLivRisInc")});
}

} // namespace companydocs
