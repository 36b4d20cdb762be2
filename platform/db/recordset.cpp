// Detached recordsets: navigation, Filter and Sort in memory, Clone, and the
// edits of a recordset read from one table.
#include "platform/db/dati.h"
#include "platform/db/db.h"
#include "platform/db/interno.h"
#include "platform/regional/regional.h"

#include <algorithm>
#include <sqlite3.h>

namespace platform::db {

namespace {

// Used where an operation needs an open recordset. Eof, Bof, RecordCount, AbsolutePosition,
// FieldCount and IndiceCampo answer true, 0 or -1 on a closed one instead of coming here.
[[noreturn]] void Chiuso()
{
    throw Errore(ErrOggettoChiuso, QStringLiteral("Operazione non consentita: il recordset è chiuso"));
}

// Yes/No counts as a number because it is compared as -1 or 0. Dates do not: SetFilter converts
// their literals on a branch of its own.
bool Numerico(int tipo)
{
    switch (tipo) {
    case adSmallInt:
    case adInteger:
    case adSingle:
    case adDouble:
    case adCurrency:
    case adDecimal:
    case adTinyInt:
    case adBigInt:
    case adNumeric:
    case adBoolean:
        return true;
    default:
        return false;
    }
}

// Order of two values of a field: Null first, then by kind.
int ConfrontaValori(const QVariant& a, const QVariant& b)
{
    const bool na = a.isNull(), nb = b.isNull();
    if (na || nb) return na == nb ? 0 : (na ? -1 : 1);
    const int ta = a.typeId(), tb = b.typeId();
    if (ta == QMetaType::QString && tb == QMetaType::QString) return ConfrontaTesti(a.toString(), b.toString());
    if (ta == QMetaType::QDateTime && tb == QMetaType::QDateTime) {
        const QDateTime x = a.toDateTime(), y = b.toDateTime();
        return x < y ? -1 : (y < x ? 1 : 0);
    }
    bool oa = false, ob = false;
    const double x = a.toDouble(&oa), y = b.toDouble(&ob);
    // A string is kept out of the numeric comparison even when it would parse as a number: "10"
    // against 9 is compared as text, on the last line.
    if (oa && ob && ta != QMetaType::QString && tb != QMetaType::QString) return x < y ? -1 : (y < x ? 1 : 0);
    return ConfrontaTesti(a.toString(), b.toString());
}

// Literal of a filter: 'text' (apostrophes doubled), #date#, number, Null.
QVariant Letterale(const QString& f, int& i, const QString& tutto)
{
    while (i < f.size() && f[i].isSpace()) ++i;
    if (i >= f.size()) throw Errore(ErrGenerico, QStringLiteral("Filtro non valido (valore mancante): ") + tutto);
    const QChar c = f[i];
    if (c == '\'' || c == '"' || c == '#') {
        QString v;
        ++i;
        while (true) {
            if (i >= f.size()) throw Errore(ErrGenerico, QStringLiteral("Filtro non valido (valore non chiuso): ") + tutto);
            if (f[i] == c) {
                // A doubled delimiter stands for one character of the text: 'l''anno' gives
                // l'anno. This does not apply to #, where the next # closes the date.
                if (c != '#' && i + 1 < f.size() && f[i + 1] == c) {
                    v += c;
                    i += 2;
                    continue;
                }
                ++i;
                break;
            }
            v += f[i++];
        }
        if (c == '#') {
            // The Jet translation turns the #date# into a quoted SQLite literal; dropping its
            // first and last character leaves the text that TestoInData parses.
            const QString sql = TraduciJet(QLatin1Char('#') + v + QLatin1Char('#'));
            const QByteArray b = sql.mid(1, sql.size() - 2).toLatin1();
            return TestoInData(b.constData(), b.size());
        }
        return v;
    }
    const int inizio = i;
    while (i < f.size() && !f[i].isSpace()) ++i;
    const QString parola = f.mid(inizio, i - inizio);
    // Null becomes an invalid QVariant, the mark by which Soddisfa recognises it. An empty string
    // '' stays a valid value and is compared as text.
    if (parola.compare(QLatin1String("Null"), Qt::CaseInsensitive) == 0) return QVariant();
    // -1 is the value of Yes, the same number Soddisfa gives to a boolean that is true.
    if (parola.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) return -1;
    if (parola.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) return 0;
    bool ok = false;
    const double d = parola.toDouble(&ok);
    if (!ok) throw Errore(ErrGenerico, QStringLiteral("Filtro non valido (valore \"%1\"): %2").arg(parola, tutto));
    return d;
}

// Tells whether the value `v` of a field of type `tipo` meets one condition. Null follows rules of
// its own, settled before any comparison.
bool Soddisfa(const QVariant& v, const Condizione& c, int tipo)
{
    if (!c.valore.isValid()) { // Null literal
        if (c.op == QLatin1String("=")) return v.isNull();
        if (c.op == QLatin1String("<>")) return !v.isNull();
        return false;
    }
    // A Null value fails every comparison with a real literal, <> included: a row with Null in
    // Citta is not found by Citta <> 'Roma'. Only the Null literal above can select it.
    if (v.isNull()) return false;
    if (c.op == QLatin1String("LIKE")) return LikeJet(v.toString(), c.valore.toString());
    int r;
    // The declared type or the type of the value is enough to choose the numeric comparison, so a
    // computed column holding numbers is compared by number even if its declared type is not
    // numeric.
    if (Numerico(tipo) || v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong ||
        v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Bool) {
        const double x = v.typeId() == QMetaType::Bool ? (v.toBool() ? -1.0 : 0.0) : v.toDouble();
        const double y = c.valore.toDouble();
        r = x < y ? -1 : (y < x ? 1 : 0);
    } else r = ConfrontaValori(v, c.valore);
    if (c.op == QLatin1String("=")) return r == 0;
    if (c.op == QLatin1String("<>")) return r != 0;
    if (c.op == QLatin1String("<")) return r < 0;
    if (c.op == QLatin1String(">")) return r > 0;
    if (c.op == QLatin1String("<=")) return r <= 0;
    // Only >= is left here: SetFilter accepts no operators beyond those tested above and LIKE.
    return r >= 0;
}

} // namespace

Recordset::Recordset() = default;

// Brings the view up to date with the rows (after an edit, here or in a clone).
static void Allinea(const Recordset::Dati& d, Recordset::Vista& v)
{
    if (v.versione == d.versione) return;
    const long vecchiaCount = v.tutte ? d.nrighe : v.righe.size();
    // The position counts within the view, while `corrente` is the index of the row in the shared
    // data. It has to be taken before `righe` is cleared, since it is what finds the row again
    // after the rebuild.
    const int corrente = (v.pos >= 0 && v.pos < vecchiaCount) ? (v.tutte ? static_cast<int>(v.pos) : v.righe[v.pos]) : -1;
    const bool eraEof = v.pos >= vecchiaCount;
    v.versione = d.versione;
    const bool cancellazioni = !d.cancellata.isEmpty();
    // With no filter, sort or deleted rows, position and row index are the same number, so no list
    // is kept and `tutte` says so.
    if (v.condizioni.isEmpty() && v.chiavi.isEmpty() && !cancellazioni) {
        v.tutte = true;
        v.righe.clear();
    } else {
        v.tutte = false;
        v.righe.clear();
        for (int r = 0; r < d.nrighe; ++r) {
            if (cancellazioni && d.cancellata[r]) continue;
            bool ok = v.condizioni.isEmpty();
            // The groups are alternatives (OR) and the conditions within a group must all hold
            // (AND), so the first group fully met accepts the row.
            for (const auto& gruppo : v.condizioni) {
                bool tutti = true;
                for (const Condizione& c : gruppo)
                    if (!Soddisfa(d.Cella(r, c.col), c, d.campi[c.col].Type)) {
                        tutti = false;
                        break;
                    }
                if (tutti) {
                    ok = true;
                    break;
                }
            }
            if (ok) v.righe.push_back(r);
        }
        // `righe` is filled in read order and the sort is stable, so rows with equal keys keep
        // that order.
        if (!v.chiavi.isEmpty())
            std::stable_sort(v.righe.begin(), v.righe.end(), [&](int a, int b) {
                for (const auto& [col, disc] : v.chiavi) {
                    const int c = ConfrontaValori(d.Cella(a, col), d.Cella(b, col));
                    if (c != 0) return disc ? c > 0 : c < 0;
                }
                return false;
            });
    }
    const long count = v.tutte ? d.nrighe : v.righe.size();
    if (eraEof) {
        v.pos = count;
        return;
    }
    // A position before the first row is negative and passes through unchanged; the upper bound is
    // only a limit.
    if (corrente < 0) {
        v.pos = std::min(v.pos, count);
        return;
    }
    if (v.tutte) {
        v.pos = corrente;
        return;
    }
    const int idx = v.righe.indexOf(corrente);
    if (idx >= 0) {
        v.pos = idx;
        return;
    }
    // the current row is gone: stand on the next one in read order
    long p = 0;
    while (p < count && v.righe[p] < corrente) ++p;
    // Without a sort, `righe` is ascending: if rows 0 1 2 3 lose row 1, the list is 0 2 3 and p
    // stops at 1, which is row 2. With a sort, row indexes say nothing about order, so the same
    // position is kept, at most the end.
    v.pos = v.chiavi.isEmpty() ? p : std::min(v.pos, count);
}

// Opens the methods that need rows: after it `d_` is set and the view is current, so positions can
// be used. `v_` is not checked, hence the two pointers must be set and released together. It
// expands to two statements and cannot be the body of an if without braces.
#define DATI_O_CHIUSO  \
    if (!d_) Chiuso(); \
    Allinea(*d_, *v_)

namespace {
long Conta(const Recordset::Dati& d, const Recordset::Vista& v) { return v.tutte ? d.nrighe : v.righe.size(); }
// `pos` must already be between 0 and Conta - 1: it is not checked here.
long RigaDi(const Recordset::Vista& v, long pos) { return v.tutte ? pos : v.righe[pos]; }
} // namespace

// An empty recordset is both at Eof and at Bof, wherever the position stands. The view is brought
// up to date even in const methods like this one, because `v_` points to it.
bool Recordset::Eof() const
{
    if (!d_) return true;
    Allinea(*d_, *v_);
    return v_->pos >= Conta(*d_, *v_) || Conta(*d_, *v_) == 0;
}
bool Recordset::Bof() const
{
    if (!d_) return true;
    Allinea(*d_, *v_);
    return v_->pos < 0 || Conta(*d_, *v_) == 0;
}
void Recordset::MoveFirst()
{
    DATI_O_CHIUSO;
    v_->pos = 0;
    v_->suCancellata = false;
}
void Recordset::MoveLast()
{
    DATI_O_CHIUSO;
    v_->pos = Conta(*d_, *v_) - 1;
    v_->suCancellata = false;
    // On an empty recordset the position becomes 0, which equals the count and so reads as Eof.
    if (v_->pos < 0) v_->pos = 0;
}
void Recordset::MoveNext()
{
    DATI_O_CHIUSO;
    // After Delete the position already points to the row that followed the deleted one. This
    // first step only clears the flag; moving as well would skip a row in the usual loop that
    // deletes and then calls MoveNext.
    if (v_->suCancellata) {
        v_->suCancellata = false;
        return;
    }
    if (v_->pos >= Conta(*d_, *v_))
        throw Errore(ErrNessunRecordCorrente, QStringLiteral("Nessun record corrente: il recordset è alla fine (EOF)"));
    ++v_->pos;
}
void Recordset::MovePrevious()
{
    DATI_O_CHIUSO;
    v_->suCancellata = false;
    // From the first row one step back is allowed and gives -1, which is Bof; only a further step
    // throws. From Eof it returns to the last row.
    if (v_->pos < 0)
        throw Errore(ErrNessunRecordCorrente, QStringLiteral("Nessun record corrente: il recordset è all'inizio (BOF)"));
    --v_->pos;
}
long Recordset::RecordCount() const
{
    if (!d_) return 0;
    Allinea(*d_, *v_);
    return Conta(*d_, *v_);
}
// Counts from 1; 0 means there is no current row (closed, Bof or Eof).
long Recordset::AbsolutePosition() const
{
    if (!d_) return 0;
    Allinea(*d_, *v_);
    if (v_->pos < 0 || v_->pos >= Conta(*d_, *v_)) return 0;
    return v_->pos + 1;
}
void Recordset::SetAbsolutePosition(long pos)
{
    DATI_O_CHIUSO;
    if (pos < 1 || pos > Conta(*d_, *v_))
        throw Errore(ErrNessunRecordCorrente, QStringLiteral("Posizione fuori dal recordset: %1").arg(pos));
    v_->pos = pos - 1;
    v_->suCancellata = false;
}

int Recordset::FieldCount() const { return d_ ? d_->ncol : 0; }
const InfoCampo& Recordset::FieldInfo(int i) const
{
    if (!d_) Chiuso();
    if (i < 0 || i >= d_->ncol) throw Errore(ErrCampoInesistente, QStringLiteral("Campo %1 inesistente").arg(i));
    return d_->campi.at(i);
}
int Recordset::IndiceCampo(const QString& nome) const
{
    if (!d_) return -1;
    // The name as written is looked up first, which avoids building a lowercase copy. Then case is
    // ignored, and last the brackets are removed.
    const auto e = d_->esatto.constFind(nome);
    if (e != d_->esatto.constEnd()) return e.value();
    auto it = d_->indice.constFind(nome.toLower());
    if (it == d_->indice.constEnd()) it = d_->indice.constFind(SenzaQuadre(nome).toLower());
    return it == d_->indice.constEnd() ? -1 : it.value();
}
// `posizione` is only a hint, taken when it is in range, its `primo` entry is set and the name is
// identical, case included. Otherwise the search by name decides, so an outdated hint does not
// give the wrong column.
int Recordset::IndiceCampo(const QString& nome, int posizione) const
{
    if (d_ && posizione >= 0 && posizione < d_->ncol && d_->primo.size() == d_->ncol && d_->primo.at(posizione) &&
        d_->campi.at(posizione).Name == nome)
        return posizione;
    return IndiceCampo(nome);
}
QVariant Recordset::Fields(const QString& nome) const
{
    if (!d_) Chiuso();
    const int i = IndiceCampo(nome);
    if (i < 0) throw Errore(ErrCampoInesistente, QStringLiteral("Elemento non trovato nell'insieme: campo \"%1\"").arg(nome));
    return Fields(i);
}
QVariant Recordset::Fields(int i) const
{
    DATI_O_CHIUSO;
    if (i < 0 || i >= d_->ncol) throw Errore(ErrCampoInesistente, QStringLiteral("Campo %1 inesistente").arg(i));
    if (v_->suCancellata) throw Errore(ErrNessunRecordCorrente, QStringLiteral("Il record corrente è stato eliminato"));
    if (v_->pos < 0 || v_->pos >= Conta(*d_, *v_))
        throw Errore(ErrNessunRecordCorrente, QStringLiteral("Nessun record corrente (EOF o BOF)"));
    return d_->Cella(RigaDi(*v_, v_->pos), i);
}
// Reads a cell without moving the current position. `riga` counts from 0 in the filtered and
// sorted view, not in the shared rows; outside the range the result is an invalid QVariant, not an
// error.
QVariant Recordset::Valore(long riga, int colonna) const
{
    DATI_O_CHIUSO;
    if (riga < 0 || riga >= Conta(*d_, *v_) || colonna < 0 || colonna >= d_->ncol) return {};
    return d_->Cella(RigaDi(*v_, riga), colonna);
}

// Parses the text into groups of conditions: A = 1 AND B = 2 OR C = 3 becomes the group {A = 1, B
// = 2} and the group {C = 3}. An empty text or "0" removes the filter. The view is touched only
// once parsing has finished, so a text that throws leaves the previous filter in force.
void Recordset::SetFilter(const QString& filtro)
{
    DATI_O_CHIUSO;
    QVector<QVector<Condizione>> cond;
    const QString f = filtro.trimmed();
    if (!f.isEmpty() && f != QLatin1String("0")) {
        QVector<Condizione> gruppo;
        int i = 0;
        while (true) {
            while (i < f.size() && (f[i].isSpace() || f[i] == '(')) ++i;
            // field name
            int inizio = i;
            QString nome;
            if (i < f.size() && f[i] == '[') {
                const int fine = f.indexOf(']', i);
                if (fine < 0) throw Errore(ErrGenerico, QStringLiteral("Filtro non valido: ") + filtro);
                nome = f.mid(i + 1, fine - i - 1);
                i = fine + 1;
            } else {
                while (i < f.size() && (f[i].isLetterOrNumber() || f[i] == '_' || f[i] == '.')) ++i;
                nome = f.mid(inizio, i - inizio);
            }
            const int col = IndiceCampo(nome);
            if (nome.isEmpty() || col < 0)
                throw Errore(ErrCampoInesistente, QStringLiteral("Filtro non valido: campo \"%1\" inesistente in: %2").arg(nome, filtro));
            while (i < f.size() && f[i].isSpace()) ++i;
            QString op;
            // The operators of two characters come first: otherwise <= would be read as < and the
            // = would end up in the value.
            for (const char* o : {"<>", "<=", ">=", "=", "<", ">"})
                if (f.mid(i, static_cast<int>(strlen(o))) == QLatin1String(o)) {
                    op = QLatin1String(o);
                    break;
                }
            if (op.isEmpty() && f.mid(i, 4).compare(QLatin1String("LIKE"), Qt::CaseInsensitive) == 0) op = QStringLiteral("LIKE");
            if (op.isEmpty()) throw Errore(ErrGenerico, QStringLiteral("Filtro non valido (operatore mancante): ") + filtro);
            i += op.size();
            Condizione c{col, op, Letterale(f, i, filtro)};
            const int tipo = d_->campi.at(col).Type;
            // '5' against a number field is the number 5, as ADO coerces it
            if (c.valore.typeId() == QMetaType::QString && Numerico(tipo) && op != QLatin1String("LIKE")) {
                bool ok = false;
                // The form with the decimal point is tried before the regional one, so '1.234' is
                // read as 1.234 and never reaches TestoANumero.
                const double x = c.valore.toString().trimmed().toDouble(&ok);
                if (!ok) {
                    const auto r = regional::TestoANumero(c.valore.toString());
                    if (!r) throw Errore(ErrGenerico, QStringLiteral("Filtro non valido: \"%1\" non è un numero per %2")
                                                          .arg(c.valore.toString(), nome));
                    c.valore = *r;
                } else c.valore = x;
            } else if (c.valore.typeId() == QMetaType::QString && tipo == adDate) {
                // The stored form of a date is tried first, then the regional one.
                const QByteArray b = c.valore.toString().toLatin1();
                QDateTime d = TestoInData(b.constData(), b.size());
                if (!d.isValid())
                    if (auto r = regional::TestoAData(c.valore.toString())) d = *r;
                if (!d.isValid()) throw Errore(ErrGenerico, QStringLiteral("Filtro non valido: data \"%1\"").arg(c.valore.toString()));
                c.valore = d;
            } else if (c.valore.typeId() == QMetaType::Double && !Numerico(tipo) && tipo != adDate && tipo != adEmpty &&
                       tipo != adVariant) {
                c.valore = regional::NumeroATesto(c.valore.toDouble()).replace(regional::SeparatoreDecimale(), '.');
            }
            gruppo.push_back(c);
            while (i < f.size() && (f[i].isSpace() || f[i] == ')')) ++i;
            if (i >= f.size()) break;
            // The character after the keyword must not be a letter or digit, so a word that merely
            // begins with AND or OR is not taken for one.
            if (f.mid(i, 3).compare(QLatin1String("AND"), Qt::CaseInsensitive) == 0 && i + 3 < f.size() && !f[i + 3].isLetterOrNumber()) {
                i += 3;
            } else if (f.mid(i, 2).compare(QLatin1String("OR"), Qt::CaseInsensitive) == 0 && i + 2 < f.size() && !f[i + 2].isLetterOrNumber()) {
                i += 2;
                cond.push_back(gruppo);
                gruppo.clear();
            } else throw Errore(ErrGenerico, QStringLiteral("Filtro non valido: ") + filtro);
        }
        cond.push_back(gruppo);
    }
    v_->condizioni = cond;
    v_->filtro = cond.isEmpty() ? QString() : filtro;
    // A version different from that of the data forces Allinea to rebuild, although no row has
    // changed. SetSort and Clone do the same.
    v_->versione = d_->versione - 1;
    v_->pos = -2; // not EOF: Allinea keeps it, then we go to the first row
    Allinea(*d_, *v_);
    v_->pos = 0;
    v_->suCancellata = false;
}
QString Recordset::Filter() const { return v_ ? v_->filtro : QString(); }

// Takes names separated by commas, each with an optional ASC or DESC: "Cognome, Data DESC" gives
// two keys, the second descending. An empty text restores the read order. As with the filter, an
// unknown field throws before the current sort is replaced.
void Recordset::SetSort(const QString& ordine)
{
    DATI_O_CHIUSO;
    QVector<QPair<int, bool>> chiavi;
    for (const QString& parte : ordine.split(',', Qt::SkipEmptyParts)) {
        QString p = parte.trimmed();
        bool disc = false;
        if (p.endsWith(QLatin1String(" DESC"), Qt::CaseInsensitive)) {
            disc = true;
            // Five characters are the word DESC with the space before it.
            p.chop(5);
        } else if (p.endsWith(QLatin1String(" ASC"), Qt::CaseInsensitive)) p.chop(4);
        const int col = IndiceCampo(p.trimmed());
        if (col < 0) throw Errore(ErrCampoInesistente, QStringLiteral("Ordinamento non valido: campo \"%1\" inesistente").arg(p.trimmed()));
        chiavi.push_back({col, disc});
    }
    v_->chiavi = chiavi;
    v_->ordine = chiavi.isEmpty() ? QString() : ordine;
    v_->versione = d_->versione - 1;
    Allinea(*d_, *v_);
    v_->pos = 0;
    v_->suCancellata = false;
}
QString Recordset::Sort() const { return v_ ? v_->ordine : QString(); }

// The clone shares the rows but has its own view: it starts on the first row without the filter
// and sort of this one, and moves independently. Edits made through either are seen by the other
// at its next call.
Recordset Recordset::Clone() const
{
    if (!d_) Chiuso();
    Recordset r;
    r.d_ = d_;
    r.v_ = QSharedPointer<Vista>::create();
    r.v_->versione = d_->versione - 1;
    Allinea(*r.d_, *r.v_);
    r.v_->pos = 0;
    return r;
}

bool Recordset::IsOpen() const { return !d_.isNull(); }
// Releases only this object's hold on the rows; a clone goes on working with its own.
void Recordset::Close()
{
    d_.reset();
    v_.reset();
}

// ------------------------------------------------------------------ editing

namespace {

// The gate of every edit: the rows must come from a single table and the connection must still be
// open, since a recordset can outlive it.
Connection& ConnessioneDi(const Recordset::Dati& d)
{
    if (d.tabella.isEmpty())
        throw Errore(ErrGenerico, QStringLiteral("Il recordset non è aggiornabile (non viene da una sola tabella)"));
    if (!d.collegamento || !d.collegamento->conn)
        throw Errore(ErrOggettoChiuso, QStringLiteral("Il recordset non è aggiornabile: la connessione è chiusa"));
    return *d.collegamento->conn;
}

// Existing brackets are removed first, so a name given as [Data] is not bracketed twice.
QString Quadre(const QString& nome) { return QLatin1Char('[') + SenzaQuadre(nome) + QLatin1Char(']'); }

// Re-reads row `riga` (rowid `id`) from the table, so that what the
// database made of the values (yes/no, defaults, keys) is what we hold.
void Rileggi(Recordset::Dati& d, Connection& c, long riga, qint64 id)
{
    Recordset r = c.Execute(QStringLiteral("SELECT * FROM %1 WHERE _rowid_ = ?").arg(Quadre(d.tabella)), {id});
    if (r.Eof()) return;
    for (int i = 0; i < d.ncol; ++i) {
        // Columns are matched by name because SELECT * follows the order of the table, which may
        // differ from that of the recordset. A field not found keeps the value it had.
        const int j = r.IndiceCampo(d.campi.at(i).Name);
        // The cells lie in one array, row after row: with 5 columns, column 3 of row 2 is at 2 * 5
        // + 3 = 13. The cast makes the product in the wider type.
        if (j >= 0) d.valori[static_cast<qsizetype>(riga) * d.ncol + i] = r.Fields(j);
    }
}

// Called before any SQL is run, so a wrong name or count leaves both the table and the rows in
// memory as they were.
void ControllaCampi(const Recordset::Dati& d, const QStringList& campi, const QVariantList& valori)
{
    if (campi.size() != valori.size())
        throw Errore(ErrGenerico, QStringLiteral("Numero di campi e di valori diverso (%1 e %2)").arg(campi.size()).arg(valori.size()));
    for (const QString& c : campi)
        if (!d.indice.contains(SenzaQuadre(c).toLower()))
            throw Errore(ErrCampoInesistente, QStringLiteral("Elemento non trovato nell'insieme: campo \"%1\"").arg(c));
}

} // namespace

// Writes the row to the table first, then appends it to the shared rows and makes it current.
void Recordset::AddNew(const QStringList& campi, const QVariantList& valori)
{
    DATI_O_CHIUSO;
    Connection& c = ConnessioneDi(*d_);
    ControllaCampi(*d_, campi, valori);
    QStringList nomi, segni;
    for (const QString& n : campi) {
        nomi << Quadre(n);
        segni << QStringLiteral("?");
    }
    // With no fields the row is made of the table's defaults: SQLite does not accept an empty
    // column list.
    const QString sql = campi.isEmpty() ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(Quadre(d_->tabella))
                                        : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                              .arg(Quadre(d_->tabella), nomi.join(QStringLiteral(", ")), segni.join(','));
    c.Execute(sql, valori);
    // To be read right after the INSERT: another insert on the same connection would replace it.
    const qint64 id = sqlite3_last_insert_rowid(c.Handle());
    const long riga = d_->nrighe;
    // `valori`, `rowid` and, when in use, `cancellata` grow together by one row. The space must
    // exist before Rileggi, which writes into it, and the version changes only when the row is
    // complete.
    d_->valori.resize(d_->valori.size() + d_->ncol);
    d_->rowid.push_back(id);
    if (!d_->cancellata.isEmpty()) d_->cancellata.push_back(0);
    ++d_->nrighe;
    Rileggi(*d_, c, riga, id);
    ++d_->versione;
    Allinea(*d_, *v_);
    v_->suCancellata = false;
    const int idx = v_->tutte ? static_cast<int>(riga) : v_->righe.indexOf(static_cast<int>(riga));
    // A new row that does not satisfy the filter is not in the view; the position then goes to the
    // end.
    v_->pos = idx >= 0 ? idx : Conta(*d_, *v_);
}

void Recordset::Update(const QStringList& campi, const QVariantList& valori)
{
    DATI_O_CHIUSO;
    Connection& c = ConnessioneDi(*d_);
    ControllaCampi(*d_, campi, valori);
    if (v_->suCancellata || v_->pos < 0 || v_->pos >= Conta(*d_, *v_))
        throw Errore(ErrNessunRecordCorrente, QStringLiteral("Nessun record corrente da aggiornare"));
    if (campi.isEmpty()) return;
    const long riga = RigaDi(*v_, v_->pos);
    const qint64 id = d_->rowid[riga];
    QStringList set;
    for (const QString& n : campi) set << Quadre(n) + QStringLiteral(" = ?");
    QVariantList par = valori;
    // The rowid goes last because the ? of the WHERE follows those of the SET.
    par << id;
    c.Execute(QStringLiteral("UPDATE %1 SET %2 WHERE _rowid_ = ?").arg(Quadre(d_->tabella), set.join(QStringLiteral(", "))), par);
    Rileggi(*d_, c, riga, id);
    if (!v_->tutte) {
        ++d_->versione; // the row may leave the filter or move in the order
        // If the row has moved in the order the position follows it; if it no longer meets the
        // filter, the position passes to another row or to the end.
        Allinea(*d_, *v_);
    } else ++d_->versione, v_->versione = d_->versione;
}

void Recordset::Delete()
{
    DATI_O_CHIUSO;
    Connection& c = ConnessioneDi(*d_);
    if (v_->suCancellata || v_->pos < 0 || v_->pos >= Conta(*d_, *v_))
        throw Errore(ErrNessunRecordCorrente, QStringLiteral("Nessun record corrente da eliminare"));
    const long riga = RigaDi(*v_, v_->pos);
    c.Execute(QStringLiteral("DELETE FROM %1 WHERE _rowid_ = ?").arg(Quadre(d_->tabella)), {d_->rowid[riga]});
    // The flags are created at the first deletion. While the array is empty nothing has been
    // deleted, and Allinea can do without a list of rows.
    if (d_->cancellata.isEmpty()) d_->cancellata.resize(d_->nrighe);
    // The row is only marked and its cells stay in place, so the indexes held by other views and
    // by `rowid` remain valid.
    d_->cancellata[riga] = 1;
    ++d_->versione;
    // stays on the deleted row: the next MoveNext reaches the row after it
    const long pos = v_->pos;
    Allinea(*d_, *v_);
    // With rows 0 1 2 and row 1 deleted, the view is 0 2 and position 1 is now row 2. Deleting the
    // last row leaves the position equal to the count, that is at Eof.
    v_->pos = std::min(pos, Conta(*d_, *v_));
    // Until the next move, Fields, Update and a second Delete throw instead of acting on the row
    // that took this position.
    v_->suCancellata = true;
}

} // namespace platform::db
