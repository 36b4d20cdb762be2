#include "lockcomp/cSemafori.h"

#include "platform/errore.h"
#include "platform/shell/shell.h"
#include "platform/ui/dialoghi.h"

#include <QApplication>
#include <QRegularExpression>

#include <unistd.h>

namespace {

const QString Titolo = QStringLiteral("Tavrosema");

qint64 g_processo = 0;

qint64 Processo() { return g_processo > 0 ? g_processo : qint64(::getpid()); }

// A process of this computer that can no longer be signalled has ended; an
// id we may not signal belongs to a running process of another account.
bool ProcessoAttivo(qint64 pid)
{
    return pid <= 0 || platform::shell::ProcessoAttivo(pid); // an unknown id is never taken over
}

} // namespace

void cSemafori::ImpostaProcesso(qint64 pid) { g_processo = pid; }

QString cSemafori::ChiaveRecord(const QString& valKey)
{
    static const QRegularExpression intero(QStringLiteral("^\\s*([+-]?)0*(\\d+)\\s*$"));
    static const QRegularExpression decimale(QStringLiteral("^\\s*[+-]?(\\d+\\.?\\d*|\\.\\d+)\\s*$"));
    const QRegularExpressionMatch m = intero.match(valKey);
    if (m.hasMatch()) {
        // Integers of any length, without a float's rounding.
        const QString cifre = m.captured(2);
        if (cifre == QStringLiteral("0")) return cifre;
        return (m.captured(1) == QStringLiteral("-") ? QStringLiteral("-") : QString()) + cifre;
    }
    if (decimale.match(valKey).hasMatch()) {
        bool ok = false;
        const double v = valKey.trimmed().toDouble(&ok);
        if (ok) return QString::number(v, 'g', 15);
    }
    return valKey;
}

void cSemafori::EseguiComando(platform::db::Connection& cn, const QString& sql, const QVariantList& parametri)
{
    errore_ = false;
    try {
        cn.Execute(sql, parametri);
    } catch (const platform::Errore&) {
        ImpostaErrore();
    }
}

bool cSemafori::SBloccaRecord(platform::db::Connection& connessione, const QString& NomeTabella,
                              const QString& valKey, const QString& Utente)
{
    sql_ = QStringLiteral("DELETE FROM Semafori WHERE SemaUtente = ? AND SemaTabella = ? AND SemaCodice = ? "
                          "AND SemaComputer = ? AND SemaProcesso = ?");
    EseguiComando(connessione, sql_,
                  {Utente, NomeTabella, ChiaveRecord(valKey), platform::shell::NomeComputer(), Processo()});
    return false;
}

bool cSemafori::Prendi(platform::db::Connection& cn, const QString& tabella, const QString& chiave,
                       const QString& utente, QString& detentore)
{
    const QString computer = platform::shell::NomeComputer();
    const qint64 pid = Processo();
    // A few rounds: a holder may free the record between the take and the
    // look at who holds it, or turn out to be a process that has ended.
    for (int giro = 0; giro < 3; ++giro) {
        // The take: one statement, so two holders never both find the record free.
        sql_ = QStringLiteral("INSERT INTO Semafori (SemaUtente, SemaTabella, SemaCodice, SemaComputer, SemaProcesso) "
                              "SELECT ?, ?, ?, ?, ? WHERE NOT EXISTS "
                              "(SELECT 1 FROM Semafori WHERE SemaTabella = ? AND SemaCodice = ?)");
        EseguiComando(cn, sql_, {utente, tabella, chiave, computer, pid, tabella, chiave});
        if (errore_) return false;

        // A failing query reaches the caller.
        sql_ = QStringLiteral("SELECT SemaUtente, SemaComputer, SemaProcesso FROM Semafori "
                              "WHERE SemaTabella = ? AND SemaCodice = ?");
        platform::db::Recordset rs = cn.Execute(sql_, {tabella, chiave});
        if (rs.Eof()) continue; // freed meanwhile
        const QString suoUtente = rs.Fields(0).toString();
        const QString suoComputer = rs.Fields(1).toString();
        const qint64 suoPid = rs.Fields(2).toLongLong();
        rs.Close();
        if (suoUtente.compare(utente, Qt::CaseInsensitive) == 0 && suoComputer == computer && suoPid == pid)
            return true;
        if (suoComputer == computer && suoPid != pid && !ProcessoAttivo(suoPid)) {
            // Left by a process of this computer that has ended: only that
            // row goes, never a lock taken meanwhile by a live holder.
            sql_ = QStringLiteral("DELETE FROM Semafori WHERE SemaTabella = ? AND SemaCodice = ? "
                                  "AND SemaUtente = ? AND SemaComputer = ? AND SemaProcesso = ?");
            EseguiComando(cn, sql_, {tabella, chiave, suoUtente, suoComputer, suoPid});
            if (errore_) return false;
            continue;
        }
        detentore = suoUtente;
        return false;
    }
    detentore.clear();
    return false;
}

bool cSemafori::Riprova(const QString& domanda)
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return false;
    return platform::ui::MsgBox(domanda, platform::ui::vbYesNo, Titolo) == platform::ui::vbYes;
}

bool cSemafori::BloccaRecord(platform::db::Connection& connessione, const QString& NomeTabella,
                             const QString& valKey, const QString& Utente, e_MessaggioBlocco EnumMessaggio)
{
    const QString chiave = ChiaveRecord(valKey);
    int attese = 0;
    for (;;) {
        QString detentore;
        if (Prendi(connessione, NomeTabella, chiave, Utente, detentore)) return true;
        if (errore_) return false;
        const QString domanda = QStringLiteral("Record bloccato da ") + detentore + QStringLiteral(". Riprovo?");
        if (EnumMessaggio == SiMessaggioblocco) {
            if (!Riprova(domanda)) return false;
            continue;
        }
        // Silent retries for 10 seconds, each after a pause, then the question.
        if (attese < AttesaMassimaMs / AttesaMs) {
            ++attese;
            platform::shell::Pausa(AttesaMs);
            continue;
        }
        if (!Riprova(QStringLiteral("TimeOut scaduto.\n") + domanda)) return false;
        attese = 0;
    }
}

cSemafori* Tavrosema_CreaOggetto(const char* classe)
{
    if (classe && qstrcmp(classe, "cSemafori") == 0) return new cSemafori;
    return nullptr;
}

void Tavrosema_DistruggiOggetto(cSemafori* oggetto) { delete oggetto; }
