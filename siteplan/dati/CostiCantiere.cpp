/*
 * Computes and stores the safety costs of a site, with every amount it calculates passing through
 * Centesimi. TotaleCantiere sums the item totals already stored in Costi_Cantiere, so item changes
 * must be written before it is called. AggiornaCostiCantiere then puts the total it is given into
 * the site row without recomputing it.
 */
#include "siteplan/dati/CostiCantiere.h"

#include "core/ModClassi.h"
#include "core/modFunzioni.h"

namespace ModCosti {

double Centesimi(double importo) { return modFunzioni::Arrotonda(importo, 2, modFunzioni::Meta::LontanoDaZero); }

// Only the product is rounded, not the factors: 2.5 times 1.25 is 3.125, which becomes 3.13.
double TotaleVoce(double quantita, double prezzoUnitario) { return Centesimi(quantita * prezzoUnitario); }

double TotaleCantiere(long cantCod, long senzaVoce)
{
    auto rs = ModClassi::Connessione().Execute(
        QStringLiteral("SELECT Sum(CocaImpTot) AS Totale From Costi_Cantiere Where CocaCantCod = ? And CocaId <> ?"),
        {QVariant::fromValue<qlonglong>(cantCod), QVariant::fromValue<qlonglong>(senzaVoce)});
    // Sum over no rows yields a null rather than zero, which the return below turns into 0.
    const QVariant t = rs.RecordCount() > 0 ? rs.Fields(QStringLiteral("Totale")) : QVariant();
    rs.Close();
    // Rounded again because adding doubles can leave a tiny binary remainder.
    return t.isNull() ? 0.0 : Centesimi(t.toDouble());
}

bool AggiornaCostiCantiere(long cantCod, double totale)
{
    if (cantCod == 0) return false;
    long righe = 0;
    ModClassi::Connessione().Execute(QStringLiteral("UPDATE Cantieri SET CantImpLavoriSic = ? WHERE CantCod = ?"),
                                     {Centesimi(totale), QVariant::fromValue<qlonglong>(cantCod)}, &righe);
    // The count of updated rows tells a stored total from a site code that matches no row.
    return righe > 0;
}

QString NomeCantiere(long cantCod)
{
    auto rs = ModClassi::Connessione().Execute(QStringLiteral("Select CantRaso from Cantieri Where CantCod = ?"),
                                               {QVariant::fromValue<qlonglong>(cantCod)});
    const QString nome = rs.RecordCount() > 0 ? modFunzioni::NullAStringa(rs.Fields(0)) : QString();
    rs.Close();
    return nome;
}

QList<VoceCosto> VociCantiere(long cantCod)
{
    QList<VoceCosto> voci;
    auto rs = ModClassi::Connessione().Execute(
        QStringLiteral("Select CocaDes, CocaQta, CocaImpUni, CocaImpTot from Costi_Cantiere Where CocaCantCod = ? "
                       "Order by CocaId"),
        {QVariant::fromValue<qlonglong>(cantCod)});
    for (; !rs.Eof(); rs.MoveNext())
        voci << VoceCosto{modFunzioni::NullAStringa(rs.Fields(0)), rs.Fields(1).toDouble(), rs.Fields(2).toDouble(),
                          rs.Fields(3).toDouble()};
    rs.Close();
    return voci;
}

} // namespace ModCosti
