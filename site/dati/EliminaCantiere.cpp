#include "site/dati/EliminaCantiere.h"

#include "core/Globali.h"
#include "core/ModClassi.h"
#include "platform/errore.h"
#include "platform/ui/dialoghi.h"
#include "site/dati/cCantieri.h"

namespace ui = platform::ui;

namespace ModCantieri {

namespace {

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

QStringList IstruzioniEliminaCantiere(qint32 codice)
{
    QStringList out;
    for (const Tabella& t : TabelleCantiere)
        out << QStringLiteral("DELETE * FROM ") + QLatin1String(t.nome) + QStringLiteral(" WHERE ") +
                   QLatin1String(t.colonna) + QStringLiteral(" = ") + QString::number(codice);
    return out;
}

bool EliminaCantiere(cCantieri& cantiere, const QString& titolo)
{
    const int tipoPrima = cantiere.TipoOper;
    const qint32 codice = cantiere.CantCod;
    const bool fatto = ModClassi::InTransazione(
        [&] {
            cantiere.EliminaRecord(QString::number(codice), NomeUtente, 0);
            // The site row must go with its children, or nothing goes.
            if (cantiere.StatoOper() != ModClassi::statoOk) return false;
            for (const QString& sql : IstruzioniEliminaCantiere(codice)) {
                TestoSQL = sql;
                ModClassi::Connessione().Execute(TestoSQL);
            }
            return true;
        },
        [&](const platform::Errore& e) { ui::MsgBox(e.Description(), ui::vbOKOnly | ui::vbExclamation, titolo); });
    if (!fatto) cantiere.TipoOper = tipoPrima;
    return fatto;
}

} // namespace ModCantieri
