/*
 * Takes and frees record locks through rows of Semafori, and waits or asks while another user is
 * in the way. BloccaRecord loops over Prendi, which replaces the user's own row in one
 * transaction. Database exceptions in that step become the errore_ flag; each EseguiComando resets
 * it, so it has to be read before the next statement runs.
 */
#include "core/cSemafori.h"

#include "core/modFunzioni.h"
#include "platform/shell/shell.h"
#include "platform/ui/dialoghi.h"

#include <QCoreApplication>

namespace {

QString Q(const QString& s) { return u'\'' + modFunzioni::ApiciSQL(s) + u'\''; }

} // namespace

void cSemafori::EseguiComando(platform::db::Connection& cn, const QString& sql)
{
    errore_ = false;
    try {
        cn.Execute(sql);
    } catch (const platform::Errore&) {
        ImpostaErrore();
    }
}

bool cSemafori::SBloccaRecord(platform::db::Connection& cn, const QString& utente, const QString& tabella,
                              const QString& chiave)
{
    sql_ = QStringLiteral("DELETE * FROM ") + QStringLiteral("Semafori") + QStringLiteral(" WHERE SemaUtente = ") +
           Q(utente) + QStringLiteral(" And SemaTabella = ") + Q(tabella) + QStringLiteral(" And SemaCodice = ") +
           Q(chiave);
    EseguiComando(cn, sql_);
    return false;
}

bool cSemafori::Prendi(platform::db::Connection& cn, const QString& utente, const QString& tabella,
                       const QString& chiave)
{
    try {
        cn.BeginTrans();
    } catch (const platform::Errore&) {
        ImpostaErrore();
        return false;
    }
    // The user's own row goes first, otherwise the unique index would refuse a user who takes the
    // same record twice. After a failed delete the insert is skipped, because EseguiComando would
    // reset errore_ and the commit would go ahead.
    SBloccaRecord(cn, utente, tabella, chiave);
    if (!errore_) {
        // Refused by the unique index while another user holds the record.
        sql_ = QStringLiteral("INSERT INTO ") + QStringLiteral("Semafori") +
               QStringLiteral("(SemaUtente, SemaTabella, SemaCodice) ") + QStringLiteral(" VALUES (") + Q(utente) +
               QStringLiteral(", ") + Q(tabella) + u',' + Q(chiave) + u')';
        EseguiComando(cn, sql_);
    }
    try {
        if (errore_)
            cn.RollbackTrans();
        else
            cn.CommitTrans();
    } catch (const platform::Errore&) {
        // A failed commit has not stored the lock, so it counts as a failed take.
        ImpostaErrore();
    }
    return !errore_;
}

bool cSemafori::BloccaRecord(platform::db::Connection& cn, const QString& utente, const QString& tabella,
                             const QString& chiave, short messaggio)
{
    const QString query = QStringLiteral("SELECT SemaUtente FROM ") + QStringLiteral("Semafori") +
                          QStringLiteral(" WHERE SemaUtente <> ") + Q(utente) + QStringLiteral(" AND SemaTabella = ") +
                          Q(tabella) + QStringLiteral(" And SemaCodice = ") + Q(chiave);
    // Failed takes since the start or the last Yes, counted together by both branches. If nobody
    // ever holds the record, 100 pauses pass and the 101st failure returns false; with a constant
    // holder and messaggio 0, 99 pauses pass and the 100th failure asks.
    int tentativi = 0;
    for (;;) {
        if (Prendi(cn, utente, tabella, chiave)) return true;
        // Why did the take fail? Another holder, or a database error. A
        // failing query goes to the caller.
        platform::db::Recordset rs = cn.Execute(query);
        if (rs.Eof()) {
            // Nobody else holds it: a busy database is retried for a while, then it fails.
            if (++tentativi > TentativiPrimaDellaDomanda) return false;
            platform::shell::Pausa(AttesaMs);
            continue;
        }
        const QString detentore = modFunzioni::NullAStringa(rs.Fields(0));
        rs.Close();
        QString domanda = QStringLiteral("Record bloccato da ") + detentore + QStringLiteral(". Riprovo?");
        if (messaggio == 0) {
            if (++tentativi < TentativiPrimaDellaDomanda) {
                platform::shell::Pausa(AttesaMs);
                // Lets the windows react during the wait, so other event handlers can run before
                // this call returns.
                QCoreApplication::processEvents();
                continue;
            }
            domanda = QStringLiteral("TimeOut scaduto.\n") + domanda;
        }
        tentativi = 0;
        if (platform::ui::MsgBox(domanda, platform::ui::vbYesNo) != platform::ui::vbYes) return false;
    }
}
