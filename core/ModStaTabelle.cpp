/*
 * Builds comma-separated id lists of what one sub-contractor has on a site, from Rel_Lavo_Attr
 * joined to the table that holds the entity itself. Both public functions go through one helper
 * and differ in the column prefix and the table they pass to it.
 */
#include "core/ModStaTabelle.h"

#include "core/Globali.h"
#include "core/ModClassi.h"
#include "core/modFunzioni.h"

namespace ModStaTabelle {

namespace {

// Ids of one kind of link ("Lavo" workers, "Attr" equipment) to the
// sub-contractor, kept only when its row in `tabella` exists and belongs to
// it, as "3,7,12".
QString Elenco(const QString& prefisso, const QString& tabella, long cantiere, long impresaPrincipale, long impresaSub)
{
    // The prefix makes up the column names: "Lavo" gives LavoId, RelaLavoId and LavoDittaCod, so a
    // table used here must follow that naming. The join on the DittaCod column is what drops
    // entities of another firm.
    const QString sql =
        QStringLiteral("Select %1Id  FROM Rel_Lavo_Attr INNER JOIN %2 ON (Rel_Lavo_Attr.Rela%1Id = %2.%1Id) AND "
                       " (Rel_Lavo_Attr.RelaImprSub = %2.%1DittaCod)  Where RelaCodCant = %3 And RelaImprPrinc = %4"
                       " And RelaImprSub = %5 And Rela%1Id <> 0  Order by RelaImprSub, Rela%1Id ")
            .arg(prefisso, tabella, QString::number(cantiere), QString::number(impresaPrincipale),
                 QString::number(impresaSub));
    platform::db::Recordset rs = ModClassi::Connessione().Execute(sql);
    const QString campo = prefisso + QStringLiteral("Id");
    QString elenco;
    for (; !rs.Eof(); rs.MoveNext())
        elenco += QString::number(qint64(modFunzioni::ValoreVal(rs.Fields(campo)))) + u',';
    // Each id brings its own comma, so 3 and 7 give "3,7," and the last one goes.
    if (!elenco.isEmpty()) elenco.chop(1);
    return elenco;
}

} // namespace

QString ElencoLavoratoriImpresa(long cantiere, long impresaPrincipale, long impresaSub)
{
    return Elenco(QStringLiteral("Lavo"), QStringLiteral("Lavoratori_Tavro"), cantiere, impresaPrincipale, impresaSub);
}

QString ElencoAttrezzatureImpresa(long cantiere, long impresaPrincipale, long impresaSub)
{
    return Elenco(QStringLiteral("Attr"), QStringLiteral("Attrezzature_Macchinari"), cantiere, impresaPrincipale,
                  impresaSub);
}

} // namespace ModStaTabelle
