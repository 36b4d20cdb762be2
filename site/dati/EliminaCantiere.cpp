/*
 * Builds and runs the SQL deletes that take a site, one company on it or one activity out of the
 * database. The whole-site path runs its own transaction: the record class deletes the site row
 * first, then the statements built from the table list empty the other tables. The company and
 * activity paths open no transaction and let errors reach the caller, who must supply one to keep
 * the deletes together. All of them share the single connection given by ModClassi.
 */
#include "site/dati/EliminaCantiere.h"

#include "core/Globali.h"
#include "core/ModClassi.h"
#include "core/modFunzioni.h"
#include "platform/errore.h"
#include "platform/ui/dialoghi.h"
#include "site/dati/cCantieri.h"

namespace ui = platform::ui;

namespace ModCantieri {

namespace {

// Pairs a table with its column holding the site code. Both strings enter the SQL unescaped, so
// they must stay plain ASCII identifiers.
struct Tabella {
    const char* nome;
    const char* colonna;
};

// Revisioni last but two: every module's and principal's set goes, not only
// the one the record class deletes.
constexpr Tabella TabelleCantiere[] = {
    {"Rel_Lavo_Attr", "RelaCodCant"},
    {"Rel_Cantieri_Impr_Sub", "CaisCantCod"},
    {"Schede_Rischio_Cantiere", "SricCantCod"},
    {"Schede_Grafici_Cantiere", "SgrcCantCod"},
    {"Attivita_di_cantiere", "AttiCantCod"},
    {"Ponteggi", "PontCantCod"},
    {"Demolizioni_Attivita", "DeatCantCod"},
    {"Demolizioni", "DemoCantCod"},
    {"Interferenze", "InteCantCod"},
    {"Fattori_Interferenze", "FainCantCod"},
    {"Revisioni", "ReviCantCod"},
    {"Costi_Cantiere", "CocaCantCod"},
    {"Tiranti_Aria", "TiraCantCod"},
};

} // namespace

// Gives one statement per list entry, in list order, without running it. Code 12 turns the
// Ponteggi entry into "DELETE * FROM Ponteggi WHERE PontCantCod = 12".
QStringList IstruzioniEliminaCantiere(qint32 codice)
{
    QStringList out;
    for (const Tabella& t : TabelleCantiere)
        out << QStringLiteral("DELETE * FROM ") + QLatin1String(t.nome) + QStringLiteral(" WHERE ") +
                   QLatin1String(t.colonna) + QStringLiteral(" = ") + QString::number(codice);
    return out;
}

namespace {

QString N(qint64 v) { return QString::number(v); }

void Esegui(const QString& sql)
{
    ModClassi::Connessione().Execute(sql);
}

// Reads the first column of every row into a list, empty when nothing matches. The recordset is
// gone on return, so callers can delete from the same table while looping over the codes.
QList<qint32> Codici(const QString& sql)
{
    QList<qint32> out;
    platform::db::Recordset rs = ModClassi::Connessione().Execute(sql);
    for (; !rs.Eof(); rs.MoveNext()) out << qint32(modFunzioni::ValoreVal(rs.Fields(0)));
    return out;
}

void EliminaSchede(qint32 cantiere, qint32 attivita)
{
    Esegui(QStringLiteral("DELETE * FROM Schede_Rischio_Cantiere WHERE SricCantCod = ") + N(cantiere) +
           QStringLiteral(" AND SricAttiCod = ") + N(attivita));
    Esegui(QStringLiteral("DELETE * FROM Schede_Grafici_Cantiere WHERE SgrcCantCod = ") + N(cantiere) +
           QStringLiteral(" AND SgrcAttiCod = ") + N(attivita));
}

} // namespace

// For site 12, principal 3 and company 8 the link rows must match all three codes; with
// diPrincipale the company condition is dropped and every row under principal 3 matches.
void EliminaDatiImpresa(qint32 cantiere, qint32 principale, qint32 impresa, bool diPrincipale, int modulo)
{
    const QString c = N(cantiere), p = N(principale), s = N(impresa);
    Esegui(QStringLiteral("DELETE * FROM Rel_Lavo_Attr WHERE RelaCodCant = ") + c + QStringLiteral(" AND RelaImprPrinc = ") +
           p + (diPrincipale ? QString() : QStringLiteral(" AND RelaImprSub = ") + s));
    Esegui(QStringLiteral("DELETE * FROM Rel_Cantieri_Impr_Sub WHERE CaisCantCod = ") + c +
           QStringLiteral(" AND CaisImprPrinc = ") + p + (diPrincipale ? QString() : QStringLiteral(" AND CaisImprSub = ") + s));
    // The select and the delete share this condition, so the sheets removed belong to exactly the
    // activities removed.
    const QString attivita = QStringLiteral(" WHERE AttiCantCod = ") + c + QStringLiteral(" AND AttiImprPrinc = ") + p +
                             (diPrincipale ? QString() : QStringLiteral(" AND AttiImprCod = ") + s);
    // The sheets are found by activity code, so the codes must be read before the activity rows
    // go.
    for (qint32 a : Codici(QStringLiteral("SELECT AttiCod FROM Attivita_di_cantiere") + attivita))
        EliminaSchede(cantiere, a);
    Esegui(QStringLiteral("DELETE * FROM Attivita_di_cantiere") + attivita);
    // These rows are matched by site and company, without the principal; impresa counts here even
    // when diPrincipale is true.
    if (modulo != 2) {
        Esegui(QStringLiteral("DELETE * FROM Ponteggi WHERE PontCantCod = ") + c + QStringLiteral(" AND PontImprCod = ") + s);
        Esegui(QStringLiteral("DELETE * FROM Demolizioni_Attivita WHERE DeatCantCod = ") + c +
               QStringLiteral(" AND DeatImprCod = ") + s);
        Esegui(QStringLiteral("DELETE * FROM Demolizioni WHERE DemoCantCod = ") + c + QStringLiteral(" AND DemoImprCod = ") + s);
    }
    if (diPrincipale) {
        Esegui(QStringLiteral("DELETE * FROM Interferenze WHERE InteCantCod = ") + c + QStringLiteral(" AND InteImprPrinc = ") + p);
        Esegui(QStringLiteral("DELETE * FROM Fattori_Interferenze WHERE FainCantCod = ") + c +
               QStringLiteral(" AND FainImprPrinc = ") + p);
        // Limited to the given module: the principal's revisions of other modules stay.
        Esegui(QStringLiteral("DELETE * FROM Revisioni WHERE ReviCantCod = ") + c + QStringLiteral(" AND ReviModulo = ") +
               N(modulo) + QStringLiteral(" AND ReviImprPrinc = ") + p);
    }
}

void EliminaAttivita(qint32 cantiere, qint32 attivita)
{
    EliminaSchede(cantiere, attivita);
    Esegui(QStringLiteral("DELETE * FROM Attivita_di_cantiere WHERE AttiCantCod = ") + N(cantiere) +
           QStringLiteral(" AND AttiCod = ") + N(attivita));
}

QList<qint32> ImpreseDelPrincipale(qint32 cantiere, qint32 principale)
{
    // Rows with CaisImprSub 0 are left out, and a company with several rows is listed once for
    // each.
    return Codici(QStringLiteral("Select CaisImprSub From Rel_Cantieri_Impr_Sub Where CaisCantCod = ") + N(cantiere) +
                  QStringLiteral(" And CaisImprPrinc = ") + N(principale) + QStringLiteral(" And CaisImprSub <> 0 "));
}

bool EliminaCantiere(cCantieri& cantiere, const QString& titolo)
{
    const int tipoPrima = cantiere.TipoOper;
    // Copied before the record class runs, so the later statements use the code the site had at
    // the start.
    const qint32 codice = cantiere.CantCod;
    const bool fatto = ModClassi::InTransazione(
        [&] {
            cantiere.EliminaRecord(QString::number(codice), NomeUtente, 0);
            // The site row must go with its children, or nothing goes.
            if (cantiere.StatoOper() != ModClassi::statoOk) return false;
            for (const QString& sql : IstruzioniEliminaCantiere(codice)) ModClassi::Connessione().Execute(sql);
            return true;
        },
        [&](const platform::Errore& e) { ui::MsgBox(e.Description(), ui::vbOKOnly | ui::vbExclamation, titolo); });
    // The transaction covers the tables, not the object in memory, so its operation type is put
    // back by hand after a failure.
    if (!fatto) cantiere.TipoOper = tipoPrima;
    return fatto;
}

} // namespace ModCantieri
