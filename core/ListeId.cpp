/*
 * Builds comma-separated id lists for one combination of cantiere, main impresa and sub impresa.
 * The two public functions each compose a join of Rel_Lavo_Attr with their own table and pass it
 * to Elenco, which runs it and folds the rows into text. ConnessioneDati must already hold a
 * connection, and each call overwrites the shared TestoSQL.
 */
#include "core/ListeId.h"

#include "core/Globali.h"
#include "core/modFunzioni.h"

namespace ModStaTabelle {

namespace {

QString Elenco(const QString& sql, const QString& campo)
{
    TestoSQL = sql;
    platform::db::Recordset rs = ConnessioneDati->Execute(TestoSQL);
    QString elenco;
    for (; !rs.Eof(); rs.MoveNext())
        elenco += QString::number(qint64(modFunzioni::ValoreVal(rs.Fields(campo)))) + u',';
    // Ids 4 and 7 arrive here as "4,7,", and the last comma goes. No rows give an empty string,
    // which a caller must test before using the list in a statement.
    if (!elenco.isEmpty()) elenco.chop(1);
    return elenco;
}

} // namespace

QString ElencoLavoratoriImpresa(long cantiere, long impresaPrincipale, long impresaSub)
{
    // The join matches the ditta as well as the id, so a worker now filed under another ditta is
    // left out. There is no DISTINCT: an id linked by several rows is repeated.
    return Elenco(QStringLiteral("Select LavoId ") + QStringLiteral(" FROM ") + QStringLiteral("Rel_Lavo_Attr") +
                      QStringLiteral(" INNER JOIN Lavoratori_Tavro ON (Rel_Lavo_Attr.RelaLavoId = "
                                     "Lavoratori_Tavro.LavoId) AND ") +
                      QStringLiteral(" (Rel_Lavo_Attr.RelaImprSub = Lavoratori_Tavro.LavoDittaCod) ") +
                      QStringLiteral(" Where RelaCodCant = ") + QString::number(cantiere) +
                      QStringLiteral(" And RelaImprPrinc = ") + QString::number(impresaPrincipale) +
                      QStringLiteral(" And RelaImprSub = ") + QString::number(impresaSub) +
                      QStringLiteral(" And RelaLavoId <> 0 ") + QStringLiteral(" Order by RelaImprSub, RelaLavoId "),
                  QStringLiteral("LavoId"));
}

QString ElencoAttrezzatureImpresa(long cantiere, long impresaPrincipale, long impresaSub)
{
    // Rows with RelaAttrId 0 carry no equipment id and are filtered out.
    return Elenco(QStringLiteral("Select AttrId ") + QStringLiteral(" FROM ") + QStringLiteral("Rel_Lavo_Attr") +
                      QStringLiteral(" INNER JOIN Attrezzature_Macchinari ON (Rel_Lavo_Attr.RelaAttrId = "
                                     "Attrezzature_Macchinari.AttrId) AND ") +
                      QStringLiteral(" (Rel_Lavo_Attr.RelaImprSub = Attrezzature_Macchinari.AttrDittaCod) ") +
                      QStringLiteral(" Where RelaCodCant = ") + QString::number(cantiere) +
                      QStringLiteral(" And RelaImprPrinc = ") + QString::number(impresaPrincipale) +
                      QStringLiteral(" And RelaImprSub = ") + QString::number(impresaSub) +
                      QStringLiteral(" And RelaAttrId <> 0 ") + QStringLiteral(" Order by RelaImprSub, RelaAttrId "),
                  QStringLiteral("AttrId"));
}

} // namespace ModStaTabelle
