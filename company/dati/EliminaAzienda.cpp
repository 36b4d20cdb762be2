/*
 * Deletes a company, an environment or a worker together with the rows that depend on it. The
 * three deletions share one pattern: inside InTransazione the record class removes its own row,
 * and if its status is ok EliminaDipendenti clears the tables listed for that kind of owner. Any
 * other status is returned at once, before a dependent row is touched. The lists of tables are the
 * part to extend when a new table refers to one of these owners.
 */
#include "company/dati/EliminaAzienda.h"

#include "company/dati/cAmbienti.h"
#include "company/dati/cAziende.h"
#include "company/dati/cLavoratori.h"
#include "core/Globali.h"
#include "core/ModClassi.h"
#include "core/modFunzioni.h"
#include "platform/errore.h"
#include "platform/errori.h"
#include "platform/ui/dialoghi.h"

namespace ui = platform::ui;

namespace ModAziende {

namespace {

// A table that holds rows of a company, an environment or a worker, and the
// column that names their owner.
struct Dipendente {
    const char* tabella;
    const char* colonna;
};

// Every table that carries the company code (the company row and its
// revisions are removed by cAziende).
constexpr Dipendente TabelleAzienda[] = {
    {"Ambienti", "AmbiDittaCod"},
    {"Attrezzature_Macchinari", "AttrDittaCod"},
    {"Sostanze", "SostDittaCod"},
    {"Lavoratori_Tavro", "LavoDittaCod"},
    {"MisurePrevenzione", "MiprDittaCod"},
    {"Fattori_Rischio", "FariDittaCod"},
    {"Revisioni_Tavro", "ReviDittaCod"},
    {"SorgentiRumore", "SoruDittaCod"},
    {"Lavoratori_Rumori", "SolaDittaCod"},
    {"SorgentiVibrazioni", "SoviDittaCod"},
    {"Lavoratori_Vibrazioni", "LaviDittaCod"},
    {"Postazioni_VDT", "VdtDittaCod"},
    {"Lavoratori_Postazioni_VDT", "LapvDittaCod"},
    {"Lavoratori_MMC", "LammDittaCod"},
    {"Lavoratori_Sostanze", "LasoDittaCod"},
    {"Sostanze_IndGrav", "SoigDittaCod"},
    {"Gruppi_Stress", "GrupDittaCod"},
    {"Questionari", "QuestDittaCod"},
};

// Workers also refer to an environment but are not listed, because EliminaAmbiente refuses while
// one is assigned.
constexpr Dipendente TabelleAmbiente[] = {
    {"Fattori_Rischio", "FariAmbiId"},
    {"MisurePrevenzione", "MiprAmbiId"},
};

// Rows found by the worker's key. Most of these tables also stand in TabelleAzienda, under their
// company column, so a new one usually needs an entry in both lists.
constexpr Dipendente TabelleLavoratore[] = {
    {"Lavoratori_Rumori", "SolaLavoId"},
    {"Lavoratori_Vibrazioni", "LaviLavoId"},
    {"Lavoratori_Sostanze", "LasoLavoId"},
    {"Lavoratori_Postazioni_VDT", "LapvLavoId"},
    {"Lavoratori_MMC", "LammLavoId"},
};

// The array size is deduced, so an entry added to a list is covered without further change. An
// error thrown by Execute is not caught here: it ends the loop and passes to the enclosing
// transaction.
template <size_t N>
void EliminaDipendenti(platform::db::Connection& cn, const Dipendente (&tabelle)[N], qint64 proprietario)
{
    for (const Dipendente& t : tabelle) {
        // For environment 12 the first statement is "DELETE * FROM Fattori_Rischio WHERE
        // FariAmbiId = 12".
        const QString sql = QStringLiteral("DELETE * FROM ") + QLatin1String(t.tabella) + QStringLiteral(" WHERE ") +
                            QLatin1String(t.colonna) + QStringLiteral(" = ") + QString::number(proprietario);
        cn.Execute(sql);
    }
}

// Keys arrive as text; turning them into a number means that the SQL built from them contains
// digits and not the text as received.
qint64 Numero(const QString& chiave) { return qint64(modFunzioni::ValoreVal(chiave)); }

} // namespace

bool EliminaAzienda(cAziende& a)
{
    // Both values are read before the record is deleted: the old TipoOper is put back on failure,
    // and the code must still be at hand for the dependent rows whatever the deletion does to the
    // object.
    const int tipoPrima = a.TipoOper;
    const qint32 codice = a.DittaCod;
    const QString titolo = QStringLiteral("Eliminazione ditta");
    if (codice <= 0) {
        // The rows of owner 0 are the libraries (vibration sources).
        ui::MsgBox(QStringLiteral("Nessuna azienda da eliminare."), ui::vbOKOnly | ui::vbExclamation, titolo);
        return false;
    }
    const int esito = ModClassi::InTransazione(titolo, [&](platform::db::Connection& cn) {
        // The final 0 is the conferma argument: no question is asked here, since the window has
        // already asked.
        a.EliminaRecord(QString::number(codice), NomeUtente, 0);
        if (a.StatoOper() != ModClassi::statoOk) return a.StatoOper();
        EliminaDipendenti(cn, TabelleAzienda, codice);
        // The cast gives this return the same type as the one above, as a lambda with a deduced
        // return type requires.
        return int(ModClassi::statoOk);
    });
    if (esito != ModClassi::statoOk) a.TipoOper = tipoPrima;
    return esito == ModClassi::statoOk;
}

QString TestoAmbienteConLavoratori()
{
    return QStringLiteral("All'ambiente selezionato sono assegnati dei lavoratori: eliminazione non consentita.");
}

// Looks for workers before the transaction opens and before the record class can ask for
// confirmation, so the user is not asked about a deletion that would then be refused.
int EliminaAmbiente(cAmbienti& ambiente, const QString& chiave, const QString& utente, int conferma)
{
    const qint64 id = Numero(chiave);
    try {
        // A failed count refuses too: nothing is deleted on a guess.
        const QString sql = QStringLiteral("Select LavoId From Lavoratori_Tavro Where LavoAmbiId = ") + QString::number(id);
        // A fresh result that is not at its end holds at least one worker, and one is enough to
        // refuse.
        if (!ModClassi::Connessione().Execute(sql).Eof()) {
            ui::MsgBox(TestoAmbienteConLavoratori(), ui::vbOKOnly | ui::vbInformation,
                       QStringLiteral("Gestione azienda"));
            return ModClassi::statoNo;
        }
    } catch (const platform::Errore& e) {
        ModClassi::AvvisoErrore(e);
        return ModClassi::statoErrore;
    }
    return ModClassi::InTransazione(QStringLiteral("Eliminazione ambiente"), [&](platform::db::Connection& cn) {
        ambiente.EliminaRecord(chiave, utente, conferma);
        // A declined confirmation also ends here, with status 2, and the risk factors and measures
        // stay.
        if (ambiente.StatoOper() != ModClassi::statoOk) return ambiente.StatoOper();
        EliminaDipendenti(cn, TabelleAmbiente, id);
        return int(ModClassi::statoOk);
    });
}

// Follows the same steps as EliminaAmbiente but without a preliminary check, since the rows that
// refer to a worker are deleted with him.
int EliminaLavoratore(cLavoratori& lavoratore, const QString& chiave, const QString& utente, int conferma)
{
    const qint64 id = Numero(chiave);
    return ModClassi::InTransazione(QStringLiteral("Eliminazione lavoratore"), [&](platform::db::Connection& cn) {
        lavoratore.EliminaRecord(chiave, utente, conferma);
        if (lavoratore.StatoOper() != ModClassi::statoOk) return lavoratore.StatoOper();
        EliminaDipendenti(cn, TabelleLavoratore, id);
        return int(ModClassi::statoOk);
    });
}

} // namespace ModAziende
