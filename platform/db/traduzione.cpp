// The Jet dialect to SQLite. The text is split into tokens first, so that
// nothing inside a quoted literal or a [bracketed] name is ever rewritten.
#include "platform/db/db.h"
#include "platform/db/interno.h"
#include "platform/regional/regional.h"

#include <QDate>
#include <QHash>
#include <QRegularExpression>
#include <QTime>
#include <vector>

namespace platform::db {

namespace {

// A Parola is a bare word and a Nome keeps its square brackets; a Data holds what stood between
// the # marks, a Stringa is already in SQLite's quoting. Later passes delete a token by emptying
// testo, so the indexes of the others stay valid.
struct Tok {
    enum Tipo { Spazio,
                Parola,
                Nome,
                Stringa,
                Numero,
                Data,
                Simbolo };
    Tipo tipo;
    QString testo;
};

[[noreturn]] void Errato(const QString& cosa, const QString& jet)
{
    // Only the first 300 characters of the statement go into the message, so a huge text cannot
    // swell it.
    throw Errore(ErrGenerico, cosa + QStringLiteral(" nell'istruzione: ") + jet.left(300));
}

bool CarattereParola(QChar c)
{
    // The '$' keeps "Left$" one word; TraduciTesto drops it when it looks the function up.
    return c.isLetterOrNumber() || c == '_' || c == '$';
}

// Tokens point into the text (no copies) until a rewrite replaces them.
QString Pezzo(const QString& s, int da, int n) { return QString::fromRawData(s.constData() + da, n); }

// Cuts the text from left to right, and each branch must move i forward or the loop would not end.
// Blanks are tokens too, so joining them again gives a text close to the original. An unclosed
// quote, bracket, comment or date throws.
std::vector<Tok> Tokenizza(const QString& s)
{
    std::vector<Tok> out;
    out.reserve(s.size() / 3 + 4);
    const int n = s.size();
    int i = 0;
    while (i < n) {
        const QChar c = s.at(i);
        const int inizio = i;
        if (c.isSpace()) {
            while (i < n && s.at(i).isSpace()) ++i;
            out.push_back({Tok::Spazio, Pezzo(s, inizio, i - inizio)});
        } else if (c == '/' && i + 1 < n && s.at(i + 1) == '*') {
            const int fine = s.indexOf(QStringLiteral("*/"), i + 2);
            if (fine < 0) Errato(QStringLiteral("Commento non chiuso"), s);
            i = fine + 2;
            out.push_back({Tok::Spazio, QStringLiteral(" ")});
        } else if (c == '\'' || c == '"') {
            // Jet takes both quotes for text; SQLite only the apostrophe.
            ++i;
            bool chiuso = false, apostrofi = false;
            while (i < n) {
                const QChar d = s.at(i);
                if (d == c) {
                    // A doubled quote belongs to the text: 'l''ora' is one literal, not two.
                    if (i + 1 < n && s.at(i + 1) == c) {
                        i += 2;
                        continue;
                    }
                    ++i;
                    chiuso = true;
                    break;
                }
                if (d == '\'') apostrofi = true;
                ++i;
            }
            if (!chiuso) Errato(QStringLiteral("Testo tra apici non chiuso"), s);
            if (c == '\'') {
                // Apostrophe literals double their inner quotes just as SQLite does, so they pass
                // unchanged.
                out.push_back({Tok::Stringa, Pezzo(s, inizio, i - inizio)});
            } else {
                // The outer quotes go, doubled ones become single and apostrophes are doubled:
                // "dell'""A""" becomes 'dell''"A"'.
                QString v = s.mid(inizio + 1, i - inizio - 2);
                v.replace(QStringLiteral("\"\""), QStringLiteral("\""));
                if (apostrofi) v.replace('\'', QStringLiteral("''"));
                out.push_back({Tok::Stringa, QLatin1Char('\'') + v + QLatin1Char('\'')});
            }
        } else if (c == '[') {
            const int fine = s.indexOf(']', i + 1);
            if (fine < 0) Errato(QStringLiteral("Nome tra parentesi quadre non chiuso"), s);
            i = fine + 1;
            out.push_back({Tok::Nome, Pezzo(s, inizio, i - inizio)});
        } else if (c == '#') {
            const int fine = s.indexOf('#', i + 1);
            if (fine < 0) Errato(QStringLiteral("Data non chiusa da #"), s);
            i = fine + 1;
            // The marks are left out here; LetteraleData reads the content later, when the whole
            // statement is at hand for the error text.
            out.push_back({Tok::Data, Pezzo(s, inizio + 1, fine - inizio - 1)});
        } else if (c.isDigit() || (c == '.' && i + 1 < n && s.at(i + 1).isDigit())) {
            while (i < n && (s.at(i).isDigit() || s.at(i) == '.')) ++i;
            // An exponent is taken only if a digit follows, with or without a sign: "2E+3" is one
            // number, while "2else" gives the number 2 and the word else.
            if (i < n && (s.at(i) == 'e' || s.at(i) == 'E') && i + 1 < n &&
                (s.at(i + 1).isDigit() || ((s.at(i + 1) == '-' || s.at(i + 1) == '+') && i + 2 < n && s.at(i + 2).isDigit()))) {
                i += 2;
                while (i < n && s.at(i).isDigit()) ++i;
            }
            out.push_back({Tok::Numero, Pezzo(s, inizio, i - inizio)});
        } else if (c == '@' && i + 1 < n && s.at(i + 1) == '@') {
            i += 2;
            while (i < n && CarattereParola(s.at(i))) ++i;
            out.push_back({Tok::Parola, Pezzo(s, inizio, i - inizio)});
        } else if (CarattereParola(c)) {
            while (i < n && CarattereParola(s.at(i))) ++i;
            out.push_back({Tok::Parola, Pezzo(s, inizio, i - inizio)});
        } else {
            // Two-character operators stay whole, since the tests on boundaries compare the full
            // text of a symbol.
            static const char* doppi[] = {"<>", "<=", ">=", "||", "!=", "=="};
            bool fatto = false;
            if (i + 1 < n)
                for (const char* d : doppi)
                    if (c == QLatin1Char(d[0]) && s.at(i + 1) == QLatin1Char(d[1])) {
                        out.push_back({Tok::Simbolo, Pezzo(s, i, 2)});
                        i += 2;
                        fatto = true;
                        break;
                    }
            if (!fatto) {
                out.push_back({Tok::Simbolo, Pezzo(s, i, 1)});
                ++i;
            }
        }
    }
    return out;
}

bool E(const Tok& t, const char* parola)
{
    // Only bare words match, so a column [Select] or a text 'select' is never taken for the
    // keyword. A word inserted with a leading blank does not match either, as the whole text is
    // compared.
    return t.tipo == Tok::Parola && t.testo.compare(QLatin1String(parola), Qt::CaseInsensitive) == 0;
}
bool S(const Tok& t, const char* simbolo)
{
    return t.tipo == Tok::Simbolo && t.testo == QLatin1String(simbolo);
}

// Index of the next significant token at or after i (size() when none).
size_t Prossimo(const std::vector<Tok>& v, size_t i)
{
    while (i < v.size() && v[i].tipo == Tok::Spazio) ++i;
    return i;
}
// Looks backwards for a significant token and returns -1 when there is none, hence the signed
// index; callers pass i - 1 to leave out the token itself.
long Precedente(const std::vector<Tok>& v, long i)
{
    while (i >= 0 && v[static_cast<size_t>(i)].tipo == Tok::Spazio) --i;
    return i;
}

// "#mm/dd/yyyy#", "#mm/dd/yyyy hh:nn[:ss] [AM|PM]#", "#hh:nn[:ss]#",
// "#yyyy-mm-dd[ hh:nn:ss]#" to the stored form.
QString LetteraleData(const QString& dentro, const QString& jet)
{
    // Runs of blanks shrink to one, so the first blank is the border between date and time.
    const QString t = dentro.simplified();
    if (t.isEmpty()) Errato(QStringLiteral("Data non valida ##"), jet);
    // A literal with only a time keeps this day, the zero of Jet's dates.
    QDate data(1899, 12, 30);
    QString ora;
    const int spazio = t.indexOf(' ');
    QString parteData = t, parteOra;
    // A time alone must be recognised before the split at the blank, or "10:30 PM" would give
    // "10:30" as its date.
    if (t.contains(':') && !t.contains('/') && !t.contains('-')) {
        parteData.clear();
        parteOra = t;
    } else if (spazio > 0) {
        parteData = t.left(spazio);
        parteOra = t.mid(spazio + 1);
    }
    if (!parteData.isEmpty()) {
        // The flags start false, so a date in neither of the two shapes below fails the final
        // check.
        bool ok1 = false, ok2 = false, ok3 = false;
        // A first dash at position 2 or less means the month leads, as in 12-31-1999; in
        // 1999-12-31 it is at position 4 and the year leads.
        if (parteData.count('/') == 2 || (parteData.count('-') == 2 && parteData.indexOf('-') <= 2)) {
            const QStringList p = parteData.split(QRegularExpression(QStringLiteral("[/-]")));
            // The month comes first whatever the regional settings: #03/04/2020# is the 4th of
            // March.
            int m = p[0].toInt(&ok1), g = p[1].toInt(&ok2), a = p[2].toInt(&ok3);
            // One or two digits are completed to a full year first; a year such as 99 would
            // otherwise fall below the limit of 100.
            if (ok3 && p[2].size() <= 2) a = regional::AnnoQuattroCifre(a);
            data = QDate(a, m, g);
        } else if (parteData.count('-') == 2) {
            const QStringList p = parteData.split('-');
            data = QDate(p[0].toInt(&ok1), p[1].toInt(&ok2), p[2].toInt(&ok3));
        }
        // Jet's dates run from year 100 to 9999
        if (!(ok1 && ok2 && ok3) || !data.isValid() || data.year() < 100 || data.year() > 9999) Errato(QStringLiteral("Data non valida #") + dentro + '#', jet);
    }
    QTime tempo(0, 0, 0);
    if (!parteOra.isEmpty()) {
        QString o = parteOra.toUpper();
        // Minus one marks a 24-hour time; AM adds 0 and PM adds 12.
        int agg = -1;
        if (o.endsWith(QLatin1String("AM")) || o.endsWith(QLatin1String("PM"))) {
            agg = o.endsWith(QLatin1String("PM")) ? 12 : 0;
            o = o.left(o.size() - 2).trimmed();
        }
        const QStringList p = o.split(':');
        bool ok = p.size() >= 2 && p.size() <= 3;
        int h = 0, mi = 0, se = 0;
        if (ok) {
            // The third flag starts true because the seconds may be missing.
            bool a = false, b = false, c = true;
            h = p[0].toInt(&a);
            mi = p[1].toInt(&b);
            if (p.size() == 3) se = p[2].toInt(&c);
            ok = a && b && c;
        }
        if (ok && agg >= 0) {
            // With AM or PM the hour must be 1 to 12. The remainder turns 12 into 0 first: 12 AM
            // is 0, 12 PM is 12 and 3 PM is 15.
            if (h < 1 || h > 12) ok = false;
            else h = h % 12 + agg;
        }
        // QTime refuses values out of range, such as 24:00 or 10:75, and the next check turns that
        // into an error.
        tempo = QTime(h, mi, se);
        if (!ok || !tempo.isValid()) Errato(QStringLiteral("Ora non valida #") + dentro + '#', jet);
    }
    return QLatin1Char('\'') + DataInTesto(QDateTime(data, tempo)) + QLatin1Char('\'');
}

const QHash<QString, QString>& FunzioniJet()
{
    // Built once, at the first call. The keys are lower case and without '$', as the lookup in
    // TraduciTesto expects; a function not listed keeps its name.
    static const QHash<QString, QString> f = [] {
        QHash<QString, QString> m;
        for (const char* n : {"left", "right", "mid", "len", "date", "time", "now", "format", "val", "nz", "int", "fix",
                              "cint", "clng", "cdbl", "csng", "ccur", "cstr", "cbool", "cdate", "ucase", "lcase", "trim",
                              "ltrim", "rtrim", "year", "month", "day", "hour", "minute", "second", "weekday", "dateadd",
                              "datediff", "datepart", "dateserial", "datevalue", "timevalue", "instr", "isnull", "sgn", "space", "str",
                              "first", "last"})
            m.insert(QString::fromLatin1(n), QStringLiteral("jet_") + QString::fromLatin1(n));
        return m;
    }();
    return f;
}

// These words end an operand of &: in "a & b AS x" the right operand stops before AS.
bool ParolaConfine(const Tok& t)
{
    static const char* parole[] = {"AND", "OR", "NOT", "SELECT", "WHERE", "SET", "ON", "HAVING", "WHEN", "THEN",
                                   "ELSE", "END", "LIKE", "IS", "IN", "BETWEEN", "BY", "AS", "VALUES", "FROM",
                                   "ORDER", "GROUP", "INTO", "UNION", "CASE", "ASC", "DESC", "LIMIT", "XOR", "EQV"};
    if (t.tipo != Tok::Parola) return false;
    for (const char* p : parole)
        if (E(t, p)) return true;
    return false;
}
bool SimboloConfine(const Tok& t)
{
    if (t.tipo != Tok::Simbolo) return false;
    // Arithmetic signs are missing on purpose of precedence: in "a & b + 1" the right operand is
    // the whole of b + 1. The list needs "||" beside "&" because Concatenazioni has already
    // rewritten the earlier & of a chain when it looks back from the next.
    static const char* s[] = {",", "=", "<", ">", "<>", "<=", ">=", "!=", "==", "&", ";", "||"};
    for (const char* x : s)
        if (t.testo == QLatin1String(x)) return true;
    return false;
}

// Jet's & treats Null as "", writes numbers as regional text and
// binds looser than arithmetic: each operand (up to a comparison, a comma, a
// keyword or a bracket of the level) is wrapped as jet_testo((x)).
void Concatenazioni(std::vector<Tok>& v)
{
    // The wrappings are counted per token and the tokens rebuilt once, so a
    // long chain costs linear time; an operand between two & is wrapped once.
    const size_t n = v.size();
    // Entry k counts the wrappings that open or close just before token k. There is one entry more
    // than tokens, for an operand that ends with the text.
    std::vector<int> apre, chiude;
    size_t ultimoDa = SIZE_MAX, ultimoA = SIZE_MAX;
    auto avvolgi = [&](size_t da, size_t a) {
        // In "a & b & c" the operand b is first the right side of one & and then the left side of
        // the next. The two calls follow each other, so comparing with the last range is enough.
        if (da == ultimoDa && a == ultimoA) return;
        if (apre.empty()) {
            apre.assign(n + 1, 0);
            chiude.assign(n + 1, 0);
        }
        ++apre[da];
        ++chiude[a];
        ultimoDa = da;
        ultimoA = a;
    };
    for (size_t i = 0; i < n; ++i) {
        if (!S(v[i], "&")) continue;
        // left operand [inizio, i)
        long a = static_cast<long>(i) - 1;
        // Going backwards, a closing bracket raises the depth and an opening one lowers it. An
        // opening one at depth 0 is the bracket that holds this &, and ends the operand.
        int prof = 0;
        for (; a >= 0; --a) {
            const Tok& t = v[static_cast<size_t>(a)];
            if (S(t, ")")) ++prof;
            else if (S(t, "(")) {
                if (prof == 0) break;
                --prof;
            } else if (prof == 0 && (SimboloConfine(t) || ParolaConfine(t))) break;
        }
        // after the blanks, or the operand would glue to a keyword ("WHEREifnull")
        const size_t inizio = std::min(Prossimo(v, static_cast<size_t>(a + 1)), i);
        // right operand [destro, b)
        size_t b = i + 1;
        prof = 0;
        for (; b < n; ++b) {
            const Tok& t = v[b];
            if (S(t, "(")) ++prof;
            else if (S(t, ")")) {
                if (prof == 0) break;
                --prof;
            } else if (prof == 0 && (SimboloConfine(t) || ParolaConfine(t))) break;
        }
        // The minimum keeps the start within the operand when only blanks follow the &.
        const size_t destro = std::min(Prossimo(v, i + 1), b);
        avvolgi(inizio, i);
        avvolgi(destro, b);
        // The token stays in its place, so positions already counted remain right. "a & b" ends as
        // "jet_testo((a ))|| jet_testo((b))".
        v[i].testo = QStringLiteral("||");
    }
    if (apre.empty()) return;
    // This text and its closing pair are single symbols that S does not take for "(" or ")". The
    // depth count made later in TraduciTesto therefore skips both and stays balanced.
    const QString apri = QStringLiteral("jet_testo((");
    const QString chiudi = QStringLiteral("))");
    std::vector<Tok> out;
    out.reserve(n * 2);
    // Runs one step past the last token to write the closings due at the end of the text.
    for (size_t k = 0; k <= n; ++k) {
        // Closings go before openings at the same position, so one operand ends before another
        // begins.
        for (int c = 0; c < chiude[k]; ++c) out.push_back({Tok::Simbolo, chiudi});
        for (int c = 0; c < apre[k]; ++c) out.push_back({Tok::Simbolo, apri});
        if (k < n) out.push_back(std::move(v[k]));
    }
    v = std::move(out);
}

// Columns of these types receive COLLATE NOCASE in DefinizioniColonne, so that their comparisons
// ignore case as Jet's do.
bool TipoTesto(const Tok& t)
{
    for (const char* p : {"TEXT", "VARCHAR", "CHAR", "CHARACTER", "MEMO", "LONGTEXT", "STRING", "NTEXT", "NVARCHAR",
                          "NCHAR", "ALPHANUMERIC", "NOTE", "LONGCHAR"})
        if (E(t, p)) return true;
    return false;
}

// Column definitions of CREATE TABLE / ALTER TABLE ADD from token k (the
// first token after the opening bracket, or after ADD [COLUMN]).
void DefinizioniColonne(std::vector<Tok>& v, size_t k, bool unaSola)
{
    int prof = 0;
    // True while the next significant token is the column's name. That token is never compared
    // with the types, so a column may be called Text.
    bool inizioDef = true;
    bool tipoVisto = false;
    bool haCollate = false;
    // Position just after the type and its size, set for text types only. Zero means none, which
    // is no valid position here because a name always precedes the type.
    size_t dopoTipo = 0;
    // Yes/No: Null becomes 0 (NOT NULL ... ON CONFLICT REPLACE with DEFAULT 0)
    bool siNo = false, haDefault = false, haConflitto = false;
    size_t dopoNotNull = 0;
    // Completes the definition that ends at fine and returns how many tokens it inserted, so the
    // caller can move its index along. At most one of the two insertions happens, as a type is
    // either text or Yes/No; the first cannot shift the positions used by the second.
    auto chiudiDef = [&](size_t fine) {
        int aggiunti = 0;
        if (dopoTipo && !haCollate) {
            v.insert(v.begin() + static_cast<long>(dopoTipo), Tok{Tok::Parola, QStringLiteral(" COLLATE NOCASE")});
            ++aggiunti;
        }
        if (siNo && !haConflitto) {
            QString t;
            if (!dopoNotNull) t += QStringLiteral(" NOT NULL");
            t += QStringLiteral(" ON CONFLICT REPLACE");
            if (!haDefault) t += QStringLiteral(" DEFAULT 0");
            // ON CONFLICT belongs to the NOT NULL before it, so it goes right after one already
            // written: "YESNO NOT NULL DEFAULT 1" becomes "YESNO NOT NULL ON CONFLICT REPLACE
            // DEFAULT 1". Otherwise the whole clause goes at the end of the definition.
            v.insert(v.begin() + static_cast<long>(dopoNotNull ? dopoNotNull : fine), Tok{Tok::Parola, t});
            ++aggiunti;
        }
        return aggiunti;
    };
    for (size_t i = k; i < v.size(); ++i) {
        // This reference must not be used after chiudiDef, whose insertions can move the vector's
        // storage.
        Tok& t = v[i];
        if (t.tipo == Tok::Spazio) continue;
        if (S(t, "(")) {
            ++prof;
            continue;
        }
        if (S(t, ")")) {
            if (prof == 0) {
                i += chiudiDef(i);
                return;
            }
            --prof;
            continue;
        }
        // What stands in inner brackets, such as the 10,2 of a size or the list of a key, neither
        // ends a definition nor counts as a word of it.
        if (prof > 0) continue;
        if (S(t, ",")) {
            if (unaSola) break;
            // Moves i back onto the comma, which the insertions have pushed forward.
            i += chiudiDef(i);
            inizioDef = true;
            tipoVisto = haCollate = siNo = haDefault = haConflitto = false;
            dopoTipo = dopoNotNull = 0;
            continue;
        }
        if (inizioDef) {
            inizioDef = false;
            if (E(t, "CONSTRAINT") || E(t, "PRIMARY") || E(t, "UNIQUE") || E(t, "FOREIGN") || E(t, "CHECK")) {
                tipoVisto = true; // a table constraint, no type
                continue;
            }
            continue;
        }
        if (!tipoVisto) {
            tipoVisto = true;
            if (E(t, "COUNTER") || E(t, "AUTOINCREMENT") || E(t, "IDENTITY")) {
                // SQLite accepts AUTOINCREMENT only on an INTEGER PRIMARY KEY, so type and key are
                // written together: "ID COUNTER(1,1) PRIMARY KEY" keeps just one key clause.
                t = Tok{Tok::Parola, QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT")};
                // (seed, step) and a later PRIMARY KEY go
                size_t j = Prossimo(v, i + 1);
                if (j < v.size() && S(v[j], "(")) {
                    size_t c = j;
                    while (c < v.size() && !S(v[c], ")")) ++c;
                    v.erase(v.begin() + static_cast<long>(j), v.begin() + static_cast<long>(std::min(c + 1, v.size())));
                }
                // Searched again, because the erasure has changed what follows the type.
                j = Prossimo(v, i + 1);
                if (j < v.size() && E(v[j], "PRIMARY")) {
                    size_t kk = Prossimo(v, j + 1);
                    if (kk < v.size() && E(v[kk], "KEY")) v.erase(v.begin() + static_cast<long>(j), v.begin() + static_cast<long>(kk + 1));
                }
            } else if (E(t, "YESNO") || E(t, "BIT") || E(t, "BOOLEAN") || E(t, "LOGICAL")) {
                siNo = true;
            } else if (TipoTesto(t)) {
                size_t j = Prossimo(v, i + 1);
                dopoTipo = i + 1;
                if (j < v.size() && S(v[j], "(")) {
                    size_t c = j;
                    while (c < v.size() && !S(v[c], ")")) ++c;
                    // The collation must follow the size: "TEXT(50) COLLATE NOCASE".
                    dopoTipo = std::min(c + 1, v.size());
                }
            }
            continue;
        }
        if (E(t, "COLLATE")) haCollate = true;
        if (E(t, "DEFAULT")) haDefault = true;
        if (E(t, "CONFLICT")) haConflitto = true;
        if (E(t, "NULL")) {
            // Only NOT NULL counts; the NULL of DEFAULT NULL has another word before it.
            const long p = Precedente(v, static_cast<long>(i) - 1);
            if (p >= 0 && E(v[static_cast<size_t>(p)], "NOT")) dopoNotNull = i + 1;
        }
    }
    // Reached when no closing bracket ended the list, as with ALTER TABLE ADD.
    chiudiDef(v.size());
}

// Joins the tokens from da up to, but not including, a, which is cut to the number of tokens.
// Adding up the lengths first avoids growing the text piece by piece. "1--2", read as two minus
// signs, comes out as "1- -2".
QString Unisci(const std::vector<Tok>& v, size_t da = 0, size_t a = SIZE_MAX)
{
    QString s;
    a = std::min(a, v.size());
    qsizetype n = 0;
    for (size_t i = da; i < a; ++i) n += v[i].testo.size();
    s.reserve(n + 8);
    for (size_t i = da; i < a; ++i) {
        // two minus signs never glue into "--", which SQLite reads as a comment
        if (!v[i].testo.isEmpty() && v[i].testo.front() == '-' && s.endsWith('-')) s += ' ';
        s += v[i].testo;
    }
    return s;
}

// Works in passes: it splits the text, rewrites single words, wraps the operands of & and only
// then reads the statement's shape. The strings of the result may still point into jet, so the
// caller must copy them while jet lives.
Traduzione TraduciTesto(const QString& jet)
{
    std::vector<Tok> v = Tokenizza(jet);
    Traduzione r;

    // One statement: a ';' may only close the text.
    for (size_t i = 0; i < v.size(); ++i)
        if (S(v[i], ";")) {
            for (size_t j = i + 1; j < v.size(); ++j)
                if (v[j].tipo != Tok::Spazio && !S(v[j], ";"))
                    throw Errore(ErrGenerico, QStringLiteral("Il testo contiene più di un'istruzione: ") + jet.left(300));
            // The semicolon goes too, since a LIMIT may later be added at the end of the tokens.
            v.erase(v.begin() + static_cast<long>(i), v.end());
            break;
        }
    const size_t primo = Prossimo(v, 0);
    if (primo >= v.size()) throw Errore(ErrGenerico, QStringLiteral("Istruzione SQL vuota"));
    const bool select = E(v[primo], "SELECT");
    const bool create = E(v[primo], "CREATE");
    const bool alter = E(v[primo], "ALTER");
    r.insert = E(v[primo], "INSERT");
    r.dml = r.insert || E(v[primo], "UPDATE") || E(v[primo], "DELETE");

    // Per bracket level: a TOP n waiting for the end of its SELECT.
    std::vector<QString> limiti(1);
    int prof = 0;
    for (size_t i = 0; i < v.size(); ++i) {
        Tok& t = v[i];
        switch (t.tipo) {
        case Tok::Data:
            // The date becomes a quoted text token, so no later pass looks inside it.
            t = Tok{Tok::Stringa, LetteraleData(t.testo, jet)};
            break;
        case Tok::Simbolo:
            if (t.testo == QLatin1String("(")) {
                ++prof;
                if (limiti.size() <= static_cast<size_t>(prof)) limiti.resize(static_cast<size_t>(prof) + 1);
                limiti[static_cast<size_t>(prof)].clear();
            } else if (t.testo == QLatin1String(")")) {
                if (prof > 0) {
                    QString& l = limiti[static_cast<size_t>(prof)];
                    if (!l.isEmpty()) {
                        // The limit of an inner SELECT goes before its closing bracket: "(SELECT
                        // TOP 3 a FROM t ORDER BY a)" ends with " LIMIT 3)". The index then moves
                        // on, to stay on the bracket.
                        v.insert(v.begin() + static_cast<long>(i), Tok{Tok::Parola, QStringLiteral(" LIMIT ") + l});
                        l.clear();
                        ++i;
                    }
                    --prof;
                }
            } else if (t.testo == QLatin1String("*") && i > 0) {
                // DELETE * FROM, DELETE t.* FROM
                long p = Precedente(v, static_cast<long>(i) - 1);
                long q = p;
                // With "t.*" the step back passes the point and the table name to reach the word
                // before them. A star that does not follow DELETE, as in a product or Count(*), is
                // left alone.
                if (p >= 0 && S(v[static_cast<size_t>(p)], ".")) q = Precedente(v, Precedente(v, p - 1) - 1);
                if (q >= 0 && E(v[static_cast<size_t>(q)], "DELETE")) {
                    for (long x = q + 1; x <= static_cast<long>(i); ++x) v[static_cast<size_t>(x)].testo.clear();
                    // One blank stays so that DELETE and FROM cannot run together.
                    v[static_cast<size_t>(q + 1)].testo = QStringLiteral(" ");
                }
            }
            break;
        case Tok::Parola: {
            const size_t dopo = Prossimo(v, i + 1);
            const long prima = Precedente(v, static_cast<long>(i) - 1);
            // A word after a point is a column of some table, so it is never read as a keyword or
            // function.
            const bool qualificato = prima >= 0 && S(v[static_cast<size_t>(prima)], ".");
            const bool chiamata = dopo < v.size() && S(v[dopo], "(");
            if (qualificato) break;
            if (!chiamata && (E(t, "True") || E(t, "False"))) {
                // Jet stores True as -1, and comparisons with stored values rely on it.
                t = Tok{Tok::Numero, E(t, "True") ? QStringLiteral("-1") : QStringLiteral("0")};
            } else if (E(t, "@@IDENTITY")) {
                t = Tok{Tok::Parola, QStringLiteral("jet_identita()")};
                if (dopo < v.size() && E(v[dopo], "FROM")) {
                    // the table of "SELECT @@IDENTITY FROM t" does not matter
                    size_t fine = Prossimo(v, dopo + 1);
                    while (fine < v.size() && (v[fine].tipo == Tok::Parola || v[fine].tipo == Tok::Nome || S(v[fine], "."))) ++fine;
                    for (size_t x = i + 1; x < fine; ++x) v[x].testo.clear();
                }
                // Without an alias of its own the column takes the name Expr1000. Emptying the
                // FROM above also makes this test succeed.
                if (dopo >= v.size() || !E(v[dopo], "AS")) t.testo += QStringLiteral(" AS [Expr1000]");
            } else if (E(t, "TOP") && prima >= 0 &&
                       (E(v[static_cast<size_t>(prima)], "SELECT") || E(v[static_cast<size_t>(prima)], "DISTINCT") ||
                        E(v[static_cast<size_t>(prima)], "ALL") || E(v[static_cast<size_t>(prima)], "DISTINCTROW")) &&
                       dopo < v.size() && v[dopo].tipo == Tok::Numero) {
                const size_t poi = Prossimo(v, dopo + 1);
                if (poi < v.size() && E(v[poi], "PERCENT")) Errato(QStringLiteral("TOP ... PERCENT non gestito"), jet);
                // The number waits at its bracket level, because SQLite wants it at the end:
                // "SELECT TOP 5 a FROM t" becomes a SELECT with " LIMIT 5" after t.
                limiti[static_cast<size_t>(prof)] = v[dopo].testo;
                t.testo.clear();
                v[dopo].testo.clear();
            } else if (E(t, "DISTINCTROW")) {
                t.testo.clear();
            } else if (E(t, "Mod") && !chiamata) {
                t = Tok{Tok::Simbolo, QStringLiteral("%")};
            } else if (chiamata && !(prima >= 0 && (E(v[static_cast<size_t>(prima)], "TABLE") ||
                                                    E(v[static_cast<size_t>(prima)], "INTO") ||
                                                    E(v[static_cast<size_t>(prima)], "FROM") ||
                                                    E(v[static_cast<size_t>(prima)], "JOIN") ||
                                                    E(v[static_cast<size_t>(prima)], "UPDATE") ||
                                                    E(v[static_cast<size_t>(prima)], "EXISTS") ||
                                                    E(v[static_cast<size_t>(prima)], "REFERENCES")))) {
                // a table named like a function ("CREATE TABLE Date (...)") stays
                QString nome = t.testo.toLower();
                // "Left$" and "Left" share one entry, and both become jet_left.
                if (nome.endsWith('$')) nome.chop(1);
                const auto it = FunzioniJet().constFind(nome);
                if (it != FunzioniJet().constEnd()) t.testo = it.value();
            }
            break;
        }
        default:
            break;
        }
    }
    if (!limiti[0].isEmpty()) v.push_back(Tok{Tok::Parola, QStringLiteral(" LIMIT ") + limiti[0]});
    // Must run before the positions below are collected, as it rebuilds the vector and shifts the
    // tokens.
    Concatenazioni(v);

    // Significant tokens at the outer level, for the statement shapes.
    std::vector<size_t> sig;
    {
        int p = 0;
        for (size_t i = 0; i < v.size(); ++i) {
            if (v[i].tipo == Tok::Spazio || v[i].testo.isEmpty()) continue;
            if (S(v[i], "(")) {
                // An outer bracket is kept but not its content: "INSERT INTO t (a, b) VALUES (1,
                // 2)" gives INSERT, INTO, t, (, ), VALUES, (, ). Words of a subquery thus cannot
                // be mistaken for parts of the main statement.
                if (p++ == 0) sig.push_back(i);
                continue;
            }
            if (S(v[i], ")")) {
                if (--p == 0) sig.push_back(i);
                continue;
            }
            if (p == 0) sig.push_back(i);
        }
    }
    auto tok = [&](size_t k) -> const Tok& {
        // Past the end this empty blank is returned. It matches no word and no symbol, so the
        // shape tests need no check on the length.
        static const Tok vuoto{Tok::Spazio, QString()};
        return k < sig.size() ? v[sig[k]] : vuoto;
    };
    auto nome = [&](size_t k) { return k < sig.size() && (tok(k).tipo == Tok::Parola || tok(k).tipo == Tok::Nome); };

    if (select) {
        // SELECT ... INTO w FROM ...
        for (size_t k = 1; k + 1 < sig.size(); ++k)
            if (E(tok(k), "INTO") && nome(k + 1)) {
                r.forma = Traduzione::SelectInto;
                // The name is taken before its token is emptied below.
                r.tabella = tok(k + 1).testo;
                const size_t a = sig[k], b = sig[k + 1];
                for (size_t x = a; x <= b; ++x) v[x].testo.clear();
                r.sorgente = Unisci(v).trimmed();
                // The SELECT without its INTO becomes the source: "SELECT a INTO w FROM t" is run
                // as CREATE TABLE w AS followed by the rest.
                r.sql = QStringLiteral("CREATE TABLE ") + r.tabella + QStringLiteral(" AS ") + r.sorgente;
                return r;
            }
        // One table, no grouping: the recordset can be edited.
        bool semplice = true;
        size_t k = 1;
        for (; k < sig.size() && !E(tok(k), "FROM"); ++k)
            if (E(tok(k), "DISTINCT")) semplice = false;
        if (k < sig.size() && nome(k + 1)) {
            r.tabellaSelect = tok(k + 1).testo;
            size_t j = k + 2;
            if (S(tok(j), ".")) semplice = false;
            if (E(tok(j), "AS")) ++j;
            // Steps over an alias. A keyword is a word too, so those that may follow the table are
            // excluded.
            if (nome(j) && !E(tok(j), "WHERE") && !E(tok(j), "ORDER") && !E(tok(j), "LIMIT") && !E(tok(j), "GROUP")) ++j;
            for (; j < sig.size(); ++j)
                if (S(tok(j), ",") || E(tok(j), "JOIN") || E(tok(j), "GROUP") || E(tok(j), "UNION") ||
                    E(tok(j), "HAVING"))
                    semplice = false;
            r.tabellaSingola = semplice;
        }
    } else if (r.insert) {
        if (E(tok(1), "INTO") && nome(2)) r.tabella = tok(2).testo;
        // INSERT INTO t SELECT * FROM w ...: Jet matches the columns by name.
        if (E(tok(1), "INTO") && nome(2) && E(tok(3), "SELECT") && S(tok(4), "*") && E(tok(5), "FROM") && nome(6) &&
            (sig.size() == 7 || E(tok(7), "WHERE") || E(tok(7), "ORDER"))) {
            // Only this exact shape qualifies, with nothing after w but WHERE or ORDER; with an
            // alias or a join the statement keeps its plain form.
            r.forma = Traduzione::InsertSelectTutto;
            r.tabella = tok(2).testo;
            r.sorgente = tok(6).testo;
            r.resto = sig.size() > 7 ? Unisci(v, sig[7]) : QString();
        }
    } else if (create && E(tok(1), "TABLE") && nome(2) && S(tok(3), "(")) {
        r.forma = Traduzione::CreaTabella;
        r.tabella = tok(2).testo;
        // sig is out of date after this call, which inserts and erases tokens, so nothing may use
        // it from here on.
        DefinizioniColonne(v, sig[3] + 1, false);
    } else if (alter && E(tok(1), "TABLE") && nome(2)) {
        r.tabella = tok(2).testo;
        if (E(tok(3), "DROP")) {
            const size_t c = E(tok(4), "COLUMN") ? 5 : 4;
            if (nome(c)) r.forma = Traduzione::EliminaColonna;
        } else if (E(tok(3), "ADD")) {
            // A new column takes the same form as CREATE TABLE, and its definition gets the same
            // additions.
            r.forma = Traduzione::CreaTabella;
            const size_t c = E(tok(4), "COLUMN") ? 5 : 4;
            if (c < sig.size()) DefinizioniColonne(v, sig[c], true);
        }
    }
    r.sql = Unisci(v);
    return r;
}

// A token's text points into the statement: what outlives it is copied.
QString Copia(const QString& s) { return QString(s.constData(), s.size()); }

} // namespace

Traduzione TraduciInterno(const QString& jet)
{
    // SQLite would end the text at a NUL and run what comes before it
    if (jet.contains(QChar(0))) Errato(QStringLiteral("Carattere nullo non ammesso"), jet.left(jet.indexOf(QChar(0))));
    // The copies below must be made before jet can go away. The sql field needs none, as joining
    // the tokens built it anew.
    Traduzione r = TraduciTesto(jet);
    r.tabella = Copia(r.tabella);
    r.sorgente = Copia(r.sorgente);
    r.resto = Copia(r.resto);
    r.tabellaSelect = Copia(r.tabellaSelect);
    return r;
}

QString TraduciJet(const QString& jet)
{
    return TraduciInterno(jet).sql;
}

} // namespace platform::db
