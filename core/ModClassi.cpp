/*
 * Runs the program's reads, deletes and write batches, and turns database errors into a message
 * box and a status code. Reads and confirmed deletes report through the shared TipoOperCorrente
 * and StatoOperCorrente, which the next operation overwrites, so callers must look at them at
 * once. The write functions return their outcome instead and wrap their statements in a
 * Transazione. The last part opens the lookup window and moves the focus afterwards.
 */
#include "core/ModClassi.h"

#include "platform/errori.h"

#include "core/Globali.h"
#include "platform/regional/regional.h"
#include "platform/ui/dialoghi.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <limits>

namespace ModClassi {

platform::db::Connection& Connessione()
{
    if (!ConnessioneAperta()) throw platform::errori::Di(platform::errori::OggettoChiuso);
    return *ConnessioneDati;
}

bool ConnessioneAperta() { return ConnessioneDati && ConnessioneDati->IsOpen(); }

using platform::db::Connection;
using platform::db::Recordset;
namespace ui = platform::ui;

namespace {

// Description of the database error that has just occurred (Err.Description).
QString ultimoErrore;

// Keeps the text before showing it, so that AvvisoErrore() without arguments can show the same
// error again. The fixed 1 equals statoErrore, which lets callers return or store the result
// directly as their outcome.
int Avviso(const QString& descrizione)
{
    ultimoErrore = descrizione;
    ui::MsgBox(descrizione, ui::vbOKOnly | ui::vbExclamation);
    return 1;
}

} // namespace

int AvvisoErrore() { return Avviso(ultimoErrore); }
int AvvisoErrore(const platform::Errore& e) { return Avviso(e.Description()); }

std::optional<Recordset> LeggiChiave(int modo, Connection& cn, const QString& tabella, const QString& /*chiave*/,
                                     const QString& where, const QString& /*utente*/, int messaggio,
                                     const QString& testo, int /*blocco*/, const QVariantList& parametri)
{
    // Stays empty only when the statement fails. A read that finds nothing still returns a
    // recordset, standing at Eof, so callers must check StatoOperCorrente and not just whether
    // there is a value.
    std::optional<Recordset> rs;
    try {
        rs = cn.Execute(QStringLiteral("SELECT * FROM ") + tabella + where, parametri);
        TipoOperCorrente = tipoNessuna;
        if (rs->Eof()) {
            // Must be set before the question is asked: on a No, MessaggioOperazione replaces it
            // with statoNo. A confirmed new row therefore leaves statoNonTrovato together with
            // tipoNuovo.
            StatoOperCorrente = statoNonTrovato;
            if (modo == OpLetturaNuovo) {
                if (MessaggioOperazione(OpLetturaNuovo, messaggio, testo) == ui::vbYes) TipoOperCorrente = tipoNuovo;
            } else {
                MessaggioOperazione(modo, messaggio, testo);
            }
        } else {
            StatoOperCorrente = statoOk;
            TipoOperCorrente = tipoTrovato;
            rs->MoveFirst();
        }
    } catch (const platform::Errore& e) {
        StatoOperCorrente = AvvisoErrore(e);
    }
    return rs;
}

int MessaggioOperazione(int tipo, int messaggio, const QString& testo)
{
    if (tipo == OpLetturaNuovo || tipo == OpCancellazione) {
        // With the message flag off the question counts as answered Yes, so a delete called with
        // conferma 0 runs without asking.
        if (messaggio != 1) return ui::vbYes;
        // The second button, No, is the default, so a stray Enter neither creates nor deletes a
        // record.
        const int r = ui::MsgBox(testo, ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2);
        if (r == ui::vbNo) StatoOperCorrente = statoNo;
        return r;
    }
    if (messaggio == 1) ui::MsgBox(testo, ui::vbOKOnly | ui::vbInformation);
    return 0;
}

bool EsisteChiave(Connection& cn, const QString& tabella, const QString& where, int, const QString&)
{
    // A failing statement is answered false without a warning, so false means "no row or not
    // readable". HaRighe follows the same rule.
    try {
        return !cn.Execute(QStringLiteral("SELECT * FROM ") + tabella + where).Eof();
    } catch (const platform::Errore&) {
        return false;
    }
}

bool HaRighe(const QString& sql)
{
    if (sql.isEmpty() || !ConnessioneDati) return false;
    try {
        return !ConnessioneDati->Execute(sql).Eof();
    } catch (const platform::Errore&) {
        return false;
    }
}

void CancellaRecord(Connection& cn, const QString& tabella, const QString& /*chiave*/, const QString& where,
                    const QString& /*utente*/, const QString& domanda, int conferma)
{
    if (MessaggioOperazione(OpCancellazione, conferma, domanda) == ui::vbYes) {
        StatoOperCorrente = EseguiSQLRecord(cn, QStringLiteral("DELETE * FROM ") + tabella + where);
        TipoOperCorrente = tipoCancellato;
    } else {
        StatoOperCorrente = statoNo;
    }
}

// Record locks are not taken by the program's record classes; this is the
// point where a caller that takes them would release them.
void RilasciaBlocco(Connection&, const QString&, const QString&, const QString&) {}

// Scans once, tracking whether the position is inside a quoted literal. For example, "A '[]'[]B"
// gives "A '[]'" and "B": the first pair is text, the second a separator. An empty batch gives no
// pieces, but a trailing "[]" gives a final empty piece, which EseguiSQL rejects.
QStringList DividiBatch(const QString& batch)
{
    QStringList pezzi;
    if (batch.isEmpty()) return pezzi;
    QString corrente;
    QChar apice; // the quote that opened the literal we are in, or null
    for (qsizetype i = 0; i < batch.size(); ++i) {
        const QChar c = batch.at(i);
        if (apice.isNull()) {
            if (c == u'\'' || c == u'"') {
                apice = c;
            } else if (c == u'[' && i + 1 < batch.size() && batch.at(i + 1) == u']') {
                pezzi << corrente;
                corrente.clear();
                // Steps over the closing bracket; the loop's own increment has only passed the
                // opening one.
                ++i;
                continue;
            }
        } else if (c == apice) {
            // A doubled quote closes and reopens the literal: the state ends the same.
            apice = QChar();
        }
        corrente += c;
    }
    pezzi << corrente;
    return pezzi;
}

int EseguiSQL(Connection& cn, const QString& batch, int flagNuovaChiave, const QString& tabella, long* nuovaChiave)
{
    const QStringList istruzioni = DividiBatch(batch);
    // A failed batch: nothing of it is kept, then the warning once.
    try {
        // The statement counter is 16-bit: its last index must fit.
        if (istruzioni.size() - 1 > std::numeric_limits<qint16>::max())
            throw platform::errori::Di(platform::errori::Overflow);
        // Declared inside the try, so on an error it is destroyed before the handler opens the
        // message box.
        platform::db::Transazione t(cn);
        for (const QString& sql : istruzioni) {
            if (sql.trimmed().isEmpty())
                throw platform::Errore(platform::db::ErrGenerico, QStringLiteral("Testo del comando non valido."));
            cn.Execute(sql);
        }
        if (flagNuovaChiave != 0) {
            // @@IDENTITY holds the last autonumber made on this connection, whatever table it came
            // from. The insert whose key is wanted must therefore be the last one in the batch,
            // and the read must use the same connection.
            Recordset rs = cn.Execute(QStringLiteral("SELECT @@IDENTITY FROM ") + tabella);
            if (rs.Eof() || rs.FieldCount() == 0)
                throw platform::Errore(platform::db::ErrGenerico, QStringLiteral("Chiave del nuovo record non letta."));
            const long nuova = rs.Fields(0).toString().toLong();
            // Written before the commit, so the caller may rely on it only when statoOk is
            // returned.
            if (nuovaChiave) *nuovaChiave = nuova;
        }
        t.Conferma();
        return statoOk;
    } catch (const platform::Errore& e) {
        return AvvisoErrore(e);
    }
}

bool InTransazione(const std::function<bool()>& passi, const std::function<void(const platform::Errore&)>& errore)
{
    try {
        // Connessione() is called inside the try, so a closed connection reaches `errore` like a
        // failed statement.
        platform::db::Transazione t(Connessione());
        if (!passi()) {
            t.Annulla();
            return false;
        }
        t.Conferma();
        return true;
    } catch (const platform::Errore& e) {
        if (errore)
            errore(e);
        else
            AvvisoErrore(e);
        return false;
    }
}

// Adapts outcome codes to the true/false form above. A step answering statoNo rolls back and
// statoNo is returned unchanged. If the steps succeed but the commit raises an error, the handler
// replaces statoOk with statoErrore.
int InTransazione(const QString& titolo, const std::function<int(Connection&)>& passi)
{
    int esito = statoOk;
    InTransazione(
        [&] {
            esito = passi(Connessione());
            return esito == statoOk;
        },
        [&](const platform::Errore& e) {
            ui::MsgBox(e.Description(), ui::vbOKOnly | ui::vbCritical, titolo);
            esito = statoErrore;
        });
    return esito;
}

int EseguiSQLRecord(Connection& cn, const QString& sql) { return EseguiSQLRecord(cn, sql, QVariantList()); }

int EseguiSQLRecord(Connection& cn, const QString& sql, const QVariantList& parametri)
{
    try {
        platform::db::Transazione t(cn);
        long righe = 0;
        cn.Execute(sql, parametri, &righe);
        if (righe == 0) {
            // Ends the transaction before the warning, so it is not held open while the user
            // reads.
            t.Annulla();
            return Avviso(TestoRecordInesistente);
        }
        t.Conferma();
        return statoOk;
    } catch (const platform::Errore& e) {
        return AvvisoErrore(e);
    }
}

// Makes a number fit for statement text, where a comma would separate values: "12,5" becomes
// "12.5". Null gives an empty string, not "0". Commas in string values are replaced too, so it is
// not meant for free text.
QString VirgolaInPunto(const QVariant& valore)
{
    if (valore.isNull() || !valore.isValid()) return QString();
    QString testo;
    switch (valore.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        testo = platform::regional::NumeroATesto(valore.toDouble());
        break;
    case QMetaType::Bool:
        // -1 is how Access databases store True.
        testo = valore.toBool() ? QStringLiteral("-1") : QStringLiteral("0");
        break;
    default:
        testo = valore.toString();
    }
    if (testo.isEmpty()) return QString();
    testo.replace(u',', u'.');
    return testo;
}

namespace {
// Whether a field can take the focus: the widget and, for the program's input
// field, its own Enabled and Visible (they act on the text box inside).
bool PuoRicevereFuoco(const QWidget* w)
{
    if (!w || !w->isVisible() || !w->isEnabled()) return false;
    const QVariant abilitato = w->property("Enabled");
    const QVariant visibile = w->property("Visible");
    return (!abilitato.isValid() || abilitato.toBool()) && (!visibile.isValid() || visibile.toBool());
}
} // namespace

bool CercaConLookUp(const QString& tabella, QWidget* campo, const QString& multiKey, int inviaTab,
                    int focusAltro, QWidget* altro)
{
    std::optional<QString> scelta;
    if (FinestraLookUp) scelta = FinestraLookUp(tabella, multiKey);
    // Without a choice the field keeps its text, though the focus still moves below.
    if (scelta && campo) campo->setProperty("text", *scelta);
    if (PuoRicevereFuoco(campo))
        campo->setFocus();
    else if (focusAltro != 0 && altro)
        altro->setFocus();
    if (scelta && inviaTab != 0) {
        // Queued, as a typed Tab: the field is left and its validation runs.
        QWidget* bersaglio = QApplication::focusWidget() ? QApplication::focusWidget() : campo;
        if (bersaglio) {
            // The event queue takes ownership of posted events and deletes them, so they must be
            // created with new.
            QApplication::postEvent(bersaglio, new QKeyEvent(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier));
            QApplication::postEvent(bersaglio, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Tab, Qt::NoModifier));
        }
    }
    return scelta.has_value();
}

} // namespace ModClassi
