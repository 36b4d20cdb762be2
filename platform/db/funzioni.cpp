// What every connection registers: the case-insensitive collation (NOCASE),
// Jet's LIKE and the Jet functions that statements call; date helpers.
#include "platform/db/db.h"
#include "platform/db/interno.h"
#include "platform/db/val.h"
#include "platform/regional/regional.h"

#include <QHash>
#include <QLocale>
#include <cmath>
#include <sqlite3.h>
#include <vector>

namespace platform::db {

namespace {

// ---------------------------------------------------------------- collation

struct Pesi {
    // Two weight tables back the text order, one entry for each code point below U+0250. The
    // primary weight lets e and é sort together, the secondary one tells them apart again.
    char32_t primario[0x250];   // case folded, accent dropped
    char32_t secondario[0x250]; // case folded
    // Fills both tables together. É (U+00C9) folds to é, whose decomposition starts with a plain
    // e: its primary weight is e and its secondary weight é.
    Pesi()
    {
        for (char32_t c = 0; c < 0x250; ++c) {
            char32_t f = QChar::toCaseFolded(c);
            secondario[c] = f;
            char32_t base = f;
            if (c >= 0x80) {
                const QString d = QChar::decomposition(f);
                // Only canonical decompositions drop to their base letter. A compatibility one,
                // such as the raised ª, keeps its own weight and does not sort as an a.
                if (!d.isEmpty() && QChar::decompositionTag(f) == QChar::Canonical) base = QChar::toCaseFolded(d.at(0).unicode());
            }
            primario[c] = base;
        }
    }
};
const Pesi& pesi()
{
    // Built on the first call and then shared. The language makes the initialization of a local
    // static run once even if two threads arrive together.
    static const Pesi p;
    return p;
}

inline char32_t Primario(char32_t c)
{
    // Beyond the table only the case is folded, so an accented letter up there, such as ạ
    // (U+1EA1), keeps its accent even at the primary level.
    if (c < 0x250) return pesi().primario[c];
    return QChar::toCaseFolded(c);
}
inline char32_t Secondario(char32_t c)
{
    if (c < 0x250) return pesi().secondario[c];
    return QChar::toCaseFolded(c);
}

// Code point readers over UTF-8 and UTF-16.
struct Utf8 {
    const unsigned char* p;
    const unsigned char* fine;
    bool finito() const { return p >= fine; }
    // Reads one code point and moves past it. The caller checks finito() first. Malformed bytes
    // still advance p by at least one, so the reading loops end.
    char32_t leggi()
    {
        const unsigned char c = *p++;
        if (c < 0x80) return c;
        // n is the number of continuation bytes the lead byte announces, and 0x3F >> n keeps the
        // payload bits of that lead. For é, bytes C3 A9: n is 1, C3 & 1F is 3, and 3 << 6 | 29
        // gives E9.
        int n = c >= 0xF0 ? 3 : c >= 0xE0 ? 2
                            : c >= 0xC0   ? 1
                                          : 0;
        char32_t v = c & (0x3F >> n);
        while (n-- > 0 && p < fine && (*p & 0xC0) == 0x80) v = (v << 6) | (*p++ & 0x3F);
        return v;
    }
};
struct Utf16 {
    const QChar* p;
    const QChar* fine;
    bool finito() const { return p >= fine; }
    char32_t leggi()
    {
        const char16_t c = (p++)->unicode();
        // A surrogate pair becomes one code point, so both readers hand the same values to
        // Confronta. A surrogate without its partner is returned as it stands.
        if (QChar::isHighSurrogate(c) && p < fine && p->isLowSurrogate()) return QChar::surrogateToUcs4(c, (p++)->unicode());
        return c;
    }
};

// Orders two texts in two passes: first by primary weight over the whole length, then, when that
// ties, by secondary weight. "COTE" equals "cote", while "cote" comes just before "côte" and is
// not equal to it. Since the readers are taken by value, the caller's are not moved.
template <class L>
int Confronta(L a, L b)
{
    // The starting positions are kept for the second pass, because the first one consumes the
    // readers.
    const L a0 = a, b0 = b;
    bool soloAscii = true;
    while (!a.finito() && !b.finito()) {
        char32_t x = a.leggi(), y = b.leggi();
        if (x >= 0x80 || y >= 0x80) soloAscii = false;
        x = Primario(x);
        y = Primario(y);
        if (x != y) return x < y ? -1 : 1;
    }
    // The common part ties. If a still has characters, b is its prefix and sorts first, so a is
    // the greater.
    if (!a.finito()) return 1;
    if (!b.finito()) return -1;
    // ASCII characters have the same primary and secondary weight, so a second pass could find no
    // difference.
    if (soloAscii) return 0;
    a = a0;
    b = b0;
    // Testing a alone is enough: the first pass ended on both texts together, so they hold the
    // same number of code points.
    while (!a.finito()) {
        const char32_t x = Secondario(a.leggi()), y = Secondario(b.leggi());
        if (x != y) return x < y ? -1 : 1;
    }
    return 0;
}

// The callback SQLite calls for NOCASE. Lengths are in bytes and the texts need not end in a NUL,
// hence the explicit end pointers.
int CollazioneNoCase(void*, int na, const void* a, int nb, const void* b)
{
    const auto* pa = static_cast<const unsigned char*>(a);
    const auto* pb = static_cast<const unsigned char*>(b);
    return Confronta(Utf8{pa, pa + na}, Utf8{pb, pb + nb});
}

// --------------------------------------------------------------------- LIKE

// Jet's wildcards (* ? # [a-z] [!x]) and ADO's (% _), case ignored.
struct Modello {
    struct Elem {
        enum Tipo { Carattere,
                    Qualsiasi,
                    Uno,
                    Cifra,
                    Classe } tipo = Carattere;
        // The character to match, already folded by Secondario; it has a meaning for Carattere
        // only.
        char32_t c = 0;
        bool negata = false;
        // Closed ranges of folded code points for a Classe; a single character is stored as a
        // range from itself to itself.
        std::vector<std::pair<char32_t, char32_t>> intervalli;
    };
    std::vector<Elem> elem;

    // Compiles the pattern once into a list of elements that Corrisponde walks. An escape of 0
    // means that there is none.
    Modello(const unsigned char* s, int n, char32_t escape)
    {
        std::vector<char32_t> cp;
        // Decoded to code points first, so that the bracket and range tests can look ahead by
        // index without landing in the middle of a character.
        for (Utf8 u{s, s + n}; !u.finito();) cp.push_back(u.leggi());
        for (size_t i = 0; i < cp.size(); ++i) {
            const char32_t c = cp[i];
            Elem e;
            e.tipo = Elem::Carattere;
            // The character after the escape is taken literally, even a wildcard. An escape that
            // ends the pattern protects nothing and goes through the tests below like any other
            // character.
            if (escape && c == escape && i + 1 < cp.size()) {
                e.c = Secondario(cp[++i]);
            } else if (c == '*' || c == '%') {
                // A run of stars matches what one star does, so "a**b" yields the same elements as
                // "a*b".
                if (!elem.empty() && elem.back().tipo == Elem::Qualsiasi) continue;
                e.tipo = Elem::Qualsiasi;
            } else if (c == '?' || c == '_') {
                e.tipo = Elem::Uno;
            } else if (c == '#') {
                e.tipo = Elem::Cifra;
            } else if (c == '[') {
                size_t j = i + 1;
                while (j < cp.size() && cp[j] != ']') ++j;
                // A bracket that is never closed stands for itself, and the characters after it
                // are read as ordinary pattern.
                if (j >= cp.size()) {
                    e.c = '[';
                } else {
                    size_t k = i + 1;
                    // The negation is recognized only right after the bracket. "[!]" becomes a
                    // negated class without ranges, which matches any one character.
                    if (k < j && cp[k] == '!') {
                        e.negata = true;
                        ++k;
                    }
                    // An empty pair of brackets adds no element, so "a[]b" behaves as "ab".
                    if (k == j && !e.negata) {
                        i = j;
                        continue;
                    } // "[]" matches nothing, as in Jet
                    e.tipo = Elem::Classe;
                    for (; k < j; ++k) {
                        // A hyphen makes a range only with a character on both sides inside the
                        // brackets. "[a-c]" gives one range a..c, "[a-]" gives the two characters
                        // a and hyphen.
                        if (k + 2 < j && cp[k + 1] == '-') {
                            // The ends are folded as the tested text is, so "[A-C]" accepts both b
                            // and B.
                            e.intervalli.push_back({Secondario(cp[k]), Secondario(cp[k + 2])});
                            k += 2;
                        } else e.intervalli.push_back({Secondario(cp[k]), Secondario(cp[k])});
                    }
                    // Moves to the closing bracket; the loop's own increment then steps past it.
                    i = j;
                }
            } else {
                // The secondary weight ignores case but keeps accents: in a pattern, e does not
                // match é, although the collation sorts the two side by side.
                e.c = Secondario(c);
            }
            elem.push_back(std::move(e));
        }
    }

    // Tests one element against one character, which must already be folded by Secondario.
    // Qualsiasi ends in the default because Corrisponde handles it before calling here.
    static bool Uno(const Elem& e, char32_t c)
    {
        switch (e.tipo) {
        case Elem::Carattere: return e.c == c;
        case Elem::Uno: return true;
        case Elem::Cifra: return c >= '0' && c <= '9';
        case Elem::Classe: {
            bool dentro = false;
            for (const auto& [a, b] : e.intervalli)
                if (c >= a && c <= b) {
                    dentro = true;
                    break;
                }
            // Being in a range and being negated cancel out: "[!0-9]" accepts x (not inside,
            // negated) and refuses 5 (inside, negated).
            return dentro != e.negata;
        }
        default: return false;
        }
    }

    // Matches the whole text without recursion, going back to the latest star on a mismatch. With
    // "a*bc" on "abxbc", the first b is tried and fails at x; the star then takes "b" and "bx",
    // and the final "bc" matches.
    bool Corrisponde(const std::vector<char32_t>& t) const
    {
        // stella is the latest star met, SIZE_MAX while there is none; ritorno is where in the
        // text the part after that star was last tried.
        size_t p = 0, s = 0, stella = SIZE_MAX, ritorno = 0;
        while (s < t.size()) {
            if (p < elem.size() && elem[p].tipo == Elem::Qualsiasi) {
                // The star first takes nothing. Forgetting an earlier star is correct: whatever it
                // could take more, this later one can take as well.
                stella = p++;
                ritorno = s;
            } else if (p < elem.size() && Uno(elem[p], t[s])) {
                ++p;
                ++s;
            } else if (stella != SIZE_MAX) {
                // Mismatch after a star: the star takes one more character and the elements after
                // it start over from there.
                p = stella + 1;
                s = ++ritorno;
            } else return false;
        }
        while (p < elem.size() && elem[p].tipo == Elem::Qualsiasi) ++p;
        // The text is used up. Trailing stars match nothing at all, but any other element left
        // over means that the text was too short.
        return p == elem.size();
    }
};

// SQLite calls this for the LIKE operator with the pattern first: x LIKE p arrives as like(p, x).
// A NULL on either side gives NULL, which a WHERE does not accept as true.
void FunzioneLike(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    // SQLite can keep this data between rows while the pattern argument is a constant, so one
    // statement compiles its pattern once rather than for each row.
    auto* m = static_cast<Modello*>(sqlite3_get_auxdata(ctx, 0));
    if (!m) {
        char32_t esc = 0;
        if (argc == 3) {
            const auto* e = sqlite3_value_text(argv[2]);
            // The first character of the escape argument is the one used; an empty or NULL
            // argument leaves the escape off.
            if (e && *e) esc = Utf8{e, e + sqlite3_value_bytes(argv[2])}.leggi();
        }
        const auto* p = sqlite3_value_text(argv[0]);
        m = new Modello(p, sqlite3_value_bytes(argv[0]), esc);
        // From here SQLite owns the model and may destroy it at once when it cannot store it. That
        // is why the pointer is read back instead of being used directly.
        sqlite3_set_auxdata(ctx, 0, m, [](void* x) { delete static_cast<Modello*>(x); });
        m = static_cast<Modello*>(sqlite3_get_auxdata(ctx, 0));
        if (!m) m = new Modello(p, sqlite3_value_bytes(argv[0]), esc); // auxdata refused: leak-free below
    }
    const auto* v = sqlite3_value_text(argv[1]);
    std::vector<char32_t> t;
    for (Utf8 u{v, v + sqlite3_value_bytes(argv[1])}; !u.finito();) t.push_back(Secondario(u.leggi()));
    const bool ok = m->Corrisponde(t);
    // Frees the model only when SQLite did not keep it; deleting a kept one would make SQLite free
    // it a second time.
    if (m != sqlite3_get_auxdata(ctx, 0)) delete m;
    sqlite3_result_int(ctx, ok ? 1 : 0);
}

// ------------------------------------------------------------ value helpers

QString Testo(sqlite3_value* v)
{
    // The text is asked for before its length: the first call may convert the value to UTF-8, and
    // the length must be that of the converted form. NULL gives an empty string.
    const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
    return QString::fromUtf8(p, sqlite3_value_bytes(v));
}

void RisultatoTesto(sqlite3_context* ctx, const QString& s)
{
    const QByteArray b = s.toUtf8();
    // SQLITE_TRANSIENT makes SQLite take its own copy, as the byte array is destroyed on return.
    sqlite3_result_text(ctx, b.constData(), b.size(), SQLITE_TRANSIENT);
}

bool Nullo(sqlite3_value* v) { return sqlite3_value_type(v) == SQLITE_NULL; }

// Number from a value: numbers as they are, text in regional form or with a point.
std::optional<double> Numero(sqlite3_value* v)
{
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
    case SQLITE_FLOAT: return sqlite3_value_double(v);
    case SQLITE_TEXT: {
        const QString s = Testo(v).trimmed();
        // The regional reading is tried first and wins when a text would be accepted in both
        // forms. Text that neither accepts, NULL and blobs give no value, which most callers turn
        // into a type error.
        if (auto r = regional::TestoANumero(s)) return r;
        bool ok = false;
        const double d = s.toDouble(&ok);
        if (ok) return d;
        return std::nullopt;
    }
    default: return std::nullopt;
    }
}

// Weekday 1..7 counted from `primo` (1 = Sunday).
int GiornoSettimana(const QDate& d, int primo) { return ((d.dayOfWeek() % 7) + 1 - primo + 7) % 7 + 1; }

// Reads a value as a date: a number as a day count, a text in the stored form first, then as a
// regional date, then as a time. An invalid QDateTime means that nothing fitted.
QDateTime Data(sqlite3_value* v)
{
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
    case SQLITE_FLOAT: return SerialeInData(sqlite3_value_double(v));
    case SQLITE_TEXT: {
        const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
        QDateTime d = TestoInData(p, sqlite3_value_bytes(v));
        if (d.isValid()) return d;
        const QString t = Testo(v).trimmed();
        if (auto r = regional::TestoAData(t)) return *r;
        // A time alone is placed on 1899-12-30, day zero of the serial numbers; DataSolaOra
        // recognizes it by that day.
        if (auto o = regional::TestoAOra(t)) return QDateTime(QDate(1899, 12, 30), *o);
        return {};
    }
    default: return {};
    }
}

void RisultatoData(sqlite3_context* ctx, const QDateTime& d)
{
    // An invalid date becomes NULL. Functions that must refuse bad input therefore test isValid
    // themselves before they come here.
    if (!d.isValid()) sqlite3_result_null(ctx);
    else RisultatoTesto(ctx, DataInTesto(d));
}

void ErroreFunzione(sqlite3_context* ctx, const char* msg) { sqlite3_result_error(ctx, msg, -1); }
void Overflow(sqlite3_context* ctx) { ErroreFunzione(ctx, "Overflow"); }
void ArgomentoNonValido(sqlite3_context* ctx) { ErroreFunzione(ctx, "Argomento non valido"); }

// Whether x (NaN never) lies in [min, max].
bool Entro(double x, double min, double max) { return x >= min && x <= max; }
// The integer limit 2^63 - 1 has no exact double and would round up to 2^63, which no longer fits.
// Comparing against this value keeps the casts to qint64 defined.
constexpr double MaxInt64 = 9223372036854774784.0; // the largest double below 2^63

// Longest text Space gives: a text field holds far less, and a memo is
// not built by padding.
constexpr qint64 MaxSpazi = 10 * 1000 * 1000;

// Jet's dates run from year 100 to 9999.
bool DataAmmessa(const QDate& d) { return d.isValid() && d.year() >= 100 && d.year() <= 9999; }

// First day of the week (1 = Sunday .. 7; 0 = the system's, Sunday here),
// or 0 when out of range.
int PrimoGiorno(sqlite3_value* v)
{
    const qint64 p = sqlite3_value_int64(v);
    if (p < 0 || p > 7) return 0;
    // The result 0 is kept for the out-of-range case, so the system default given as 0 is returned
    // as 1. Callers test for 0 and raise an error.
    return p == 0 ? 1 : static_cast<int>(p);
}

qint64 ArrotondaPari(double d)
{
    // 2.5 gives 2 and 3.5 gives 4. The caller must have checked the range, since casting a double
    // that does not fit is undefined.
    return static_cast<qint64>(std::nearbyint(d)); // default rounding: half to even
}

// Regional number text, as CStr gives it.
QString NumeroTesto(sqlite3_value* v)
{
    // Integers are written directly: passing through a double would lose digits above 2^53.
    if (sqlite3_value_type(v) == SQLITE_INTEGER) return QString::number(sqlite3_value_int64(v));
    return regional::NumeroATesto(sqlite3_value_double(v));
}

bool DataSolaOra(const QDateTime& d) { return d.date() == QDate(1899, 12, 30); }

// The form a date takes when no format is given: the time alone on day zero, the date alone at
// midnight, both otherwise. Midnight of day zero counts as a time and gives "00:00:00".
QString DataPredefinita(const QDateTime& d)
{
    if (DataSolaOra(d)) return d.time().toString(QStringLiteral("HH:mm:ss"));
    const QString data = regional::DataATesto(d.date());
    if (d.time() == QTime(0, 0)) return data;
    return data + ' ' + d.time().toString(QStringLiteral("HH:mm:ss"));
}

// --------------------------------------------------------------- Format

QString FormatoData(const QDateTime& d, const QString& f)
{
    QString out;
    const int n = f.size();
    // True while the last date field written was an hour. Separators leave it alone, so in
    // "dd/mm/yyyy hh:mm" the first mm is the month and the second, reached after hh and the colon,
    // the minutes.
    bool dopoOra = false;
    for (int i = 0; i < n;) {
        const QChar c = f.at(i);
        const QChar l = c.toLower();
        int k = i;
        while (k < n && f.at(k).toLower() == l) ++k;
        // Length of the run of the same letter in either case; it selects between number, padded
        // number, short name and full name.
        const int r = k - i;
        if (l == 'y') {
            // Three or more y give the full year, fewer give two digits: 2007 becomes "07", where
            // the padding keeps the zero.
            out += r >= 3 ? QString::number(d.date().year()) : QString::number(d.date().year() % 100).rightJustified(2, '0');
            dopoOra = false;
        } else if (l == 'd') {
            if (r >= 4) out += QLocale().dayName(d.date().dayOfWeek());
            else if (r == 3) out += QLocale().dayName(d.date().dayOfWeek(), QLocale::ShortFormat);
            else out += QString::number(d.date().day()).rightJustified(r, '0');
            dopoOra = false;
        } else if (l == 'm') {
            // after an hour or before seconds, m is minutes
            bool minuti = dopoOra;
            // Looks past separators for the next letter: in "mm:ss" it is an s, so the m are
            // minutes even with no hour before them.
            int j = k;
            while (j < n && !f.at(j).isLetter()) ++j;
            if (j < n && f.at(j).toLower() == 's') minuti = true;
            // Minutes have one or two letters. A longer run stays a month name, even right after
            // an hour.
            if (minuti && r <= 2) out += QString::number(d.time().minute()).rightJustified(r, '0');
            else if (r >= 4) out += QLocale().monthName(d.date().month());
            else if (r == 3) out += QLocale().monthName(d.date().month(), QLocale::ShortFormat);
            else out += QString::number(d.date().month()).rightJustified(r, '0');
            dopoOra = false;
        } else if (l == 'h') {
            out += QString::number(d.time().hour()).rightJustified(std::min(r, 2), '0');
            dopoOra = true;
        } else if (l == 'n') {
            out += QString::number(d.time().minute()).rightJustified(std::min(r, 2), '0');
            dopoOra = false;
        } else if (l == 's') {
            out += QString::number(d.time().second()).rightJustified(std::min(r, 2), '0');
            dopoOra = false;
        } else if (c == '/') {
            out += regional::SeparatoreData();
            // Separators are taken one at a time, whatever run was counted above, so a doubled one
            // is written twice.
            k = i + 1;
        } else if (c == ':') {
            out += regional::SeparatoreOra();
            k = i + 1;
        } else if (c == '\\' && i + 1 < n) {
            // The character after a backslash is copied as it is and not read as a field.
            out += f.at(i + 1);
            k = i + 2;
        } else if (c == '"') {
            const int fine = f.indexOf('"', i + 1);
            // A quotation that is never closed takes the rest of the format as literal text.
            out += f.mid(i + 1, (fine < 0 ? n : fine) - i - 1);
            k = fine < 0 ? n : fine + 1;
        } else {
            out += c;
            k = i + 1;
        }
        i = k;
    }
    return out;
}

// Literal text of a number format: "quoted" and \escaped characters as they are.
QString Letterale(const QString& f)
{
    QString r;
    for (int i = 0; i < f.size(); ++i) {
        // A backslash at the very end has nothing to escape and is kept as a character.
        if (f[i] == '\\' && i + 1 < f.size()) r += f[++i];
        else if (f[i] != '"') r += f[i];
    }
    return r;
}

// Formats x by one picture. With "#,##0.00", 1234.5 is written as "1234.50", split at the point,
// grouped as 1 and 234, and joined with the regional separators.
QString FormatoNumero(double x, QString f)
{
    // sections: positive;negative;zero
    const QStringList sez = f.split(';');
    bool negativo = x < 0;
    // A section is used only when it is there and not empty; otherwise the first one serves, for
    // negatives with a minus in front.
    if (x == 0 && sez.size() >= 3 && !sez[2].isEmpty()) f = sez[2];
    else if (negativo && sez.size() >= 2 && !sez[1].isEmpty()) {
        // The negative section brings its own marks, so the sign is dropped: -5 with "0.00;(0.00)"
        // gives (5.00) and no minus.
        f = sez[1];
        x = -x;
        negativo = false;
    } else f = sez[0];
    // Bounds of the digit picture: from the first to just past the last placeholder outside quotes
    // and escapes. What lies before and after becomes prefix and suffix.
    int inizio = -1, fine = -1;
    bool virgolette = false;
    for (int i = 0; i < f.size(); ++i) {
        if (f[i] == '"') virgolette = !virgolette;
        else if (f[i] == '\\') ++i;
        else if (!virgolette && (f[i] == '0' || f[i] == '#' || f[i] == '.' || f[i] == ',')) {
            if (inizio < 0) inizio = i;
            fine = i + 1;
        }
    }
    // Without any placeholder the result is the literal text alone and the number does not appear.
    if (inizio < 0) return Letterale(f);
    const QString prefisso = Letterale(f.left(inizio)), suffisso = Letterale(f.mid(fine)), corpo = f.mid(inizio, fine - inizio);
    // A percent sign in the prefix or suffix shows the value times one hundred: 0.25 with "0%"
    // gives "25%".
    if (prefisso.contains('%') || suffisso.contains('%')) x *= 100;
    const int punto = corpo.indexOf('.');
    const QString intera = punto < 0 ? corpo : corpo.left(punto);
    const QString decimale = punto < 0 ? QString() : corpo.mid(punto + 1);
    // Zeros are positions that must be filled, # those that may be. They set the least integer
    // digits, and the least and most decimals: "0.0#" writes 2 as 2.0 and 2.345 with two decimals.
    const int minInt = intera.count('0');
    const int minDec = decimale.count('0');
    const int maxDec = decimale.count('0') + decimale.count('#');
    const bool migliaia = intera.contains(',');
    // Rounds to the most decimals allowed, on the absolute value; the sign is added at the end.
    // The optional trailing zeros are then cut off.
    QString s = QString::number(std::fabs(x), 'f', maxDec);
    QString pInt = s, pDec;
    if (const int p = s.indexOf('.'); p >= 0) {
        pInt = s.left(p);
        pDec = s.mid(p + 1);
    }
    while (pDec.size() > minDec && pDec.endsWith('0')) pDec.chop(1);
    // A lone zero before the point is dropped when the picture asks for no integer digit: 0.5 with
    // "#.00" starts at the decimal separator.
    if (pInt == QLatin1String("0") && minInt == 0) pInt.clear();
    while (pInt.size() < minInt) pInt.prepend('0');
    // Going from right to left keeps the positions still to come unchanged by each insertion:
    // 1234567 is cut at 4, then at 1.
    if (migliaia)
        for (int i = pInt.size() - 3; i > 0; i -= 3) pInt.insert(i, regional::SeparatoreMigliaia());
    QString r = pInt;
    // The separator is written only with decimals after it, so 3 with "0.##" is just "3".
    if (!pDec.isEmpty() || (punto >= 0 && minDec > 0)) r += regional::SeparatoreDecimale() + pDec;
    // True when the written digits are all zeros, grouping marks aside. A negative that rounds to
    // nothing then loses its minus: -0.001 with "0.00" gives zero without a sign.
    const bool zero = QString(pInt + pDec).count('0') == pInt.size() + pDec.size() - pInt.count(regional::SeparatoreMigliaia());
    return (negativo && !zero ? QStringLiteral("-") : QString()) + prefisso + r + suffisso;
}

// Decides between date and number from both the format and the value. A value that cannot be read
// as the format wants comes back as its own text, not as an error.
void FunzioneFormat(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (Nullo(argv[0])) {
        sqlite3_result_null(ctx);
        return;
    }
    const QString f = argc > 1 && !Nullo(argv[1]) ? Testo(argv[1]) : QString();
    const QString fl = f.toLower();
    const int tipo = sqlite3_value_type(argv[0]);
    const bool numero = tipo == SQLITE_INTEGER || tipo == SQLITE_FLOAT;
    QDateTime d;
    // Only the stored form counts as a date at this point; looser readings are tried later, once
    // the format is known to be for dates.
    if (!numero) d = TestoInData(reinterpret_cast<const char*>(sqlite3_value_text(argv[0])), sqlite3_value_bytes(argv[0]));
    if (f.isEmpty()) {
        if (numero) RisultatoTesto(ctx, NumeroTesto(argv[0]));
        else if (d.isValid()) RisultatoTesto(ctx, DataPredefinita(d));
        else RisultatoTesto(ctx, Testo(argv[0]));
        return;
    }
    // the named number formats hold date letters ("Standard", "Percent")
    static const QStringList nomiNumerici = {QStringLiteral("general number"), QStringLiteral("fixed"),
                                             QStringLiteral("standard"), QStringLiteral("percent"),
                                             QStringLiteral("yes/no"), QStringLiteral("true/false"),
                                             QStringLiteral("on/off")};
    // A date format is one named after a date or time, or one with date letters and neither 0 nor
    // #. So "dd/mm" is a date, while "0 mm" is a number followed by a literal.
    const bool formatoData = !nomiNumerici.contains(fl) &&
                             (fl.contains(QLatin1String("date")) || fl.contains(QLatin1String("time")) ||
                              (!fl.contains('0') && !fl.contains('#') &&
                               (fl.contains('d') || fl.contains('m') || fl.contains('y') || fl.contains('h') || fl.contains('n'))));
    if (formatoData) {
        // Numbers and regional texts get their chance here: 45000 with "dd/mm/yyyy" is read as a
        // day count and gives 15 March 2023.
        if (!d.isValid()) d = Data(argv[0]);
        if (!d.isValid()) {
            RisultatoTesto(ctx, Testo(argv[0]));
            return;
        }
        QString r;
        if (fl == QLatin1String("short date")) r = regional::DataATesto(d.date());
        else if (fl == QLatin1String("long date")) r = QLocale().toString(d.date(), QLocale::LongFormat);
        else if (fl == QLatin1String("short time")) r = d.time().toString(QStringLiteral("HH:mm"));
        else if (fl == QLatin1String("long time")) r = d.time().toString(QStringLiteral("HH:mm:ss"));
        else if (fl == QLatin1String("general date")) r = DataPredefinita(d);
        else r = FormatoData(d, f);
        RisultatoTesto(ctx, r);
        return;
    }
    const auto x = Numero(argv[0]);
    if (!x) {
        RisultatoTesto(ctx, Testo(argv[0]));
        return;
    }
    QString r;
    // Names are compared in lower case, but a custom picture is passed as written, so its literal
    // letters keep their case.
    if (fl == QLatin1String("general number")) r = regional::NumeroATesto(*x);
    else if (fl == QLatin1String("fixed")) r = FormatoNumero(*x, QStringLiteral("0.00"));
    else if (fl == QLatin1String("standard")) r = FormatoNumero(*x, QStringLiteral("#,##0.00"));
    else if (fl == QLatin1String("percent")) r = FormatoNumero(*x, QStringLiteral("0.00%"));
    else if (fl == QLatin1String("yes/no")) r = *x != 0 ? QStringLiteral("Sì") : QStringLiteral("No");
    else if (fl == QLatin1String("true/false")) r = *x != 0 ? QStringLiteral("Vero") : QStringLiteral("Falso");
    else if (fl == QLatin1String("on/off")) r = *x != 0 ? QStringLiteral("On") : QStringLiteral("Off");
    else r = FormatoNumero(*x, f);
    RisultatoTesto(ctx, r);
}

// ---------------------------------------------------------- Jet functions

#define ARGS sqlite3_context *ctx, [[maybe_unused]] int argc, [[maybe_unused]] sqlite3_value **argv
// Returns from the calling function with a NULL result when argument i is NULL. It must come
// before the argument is read, as Testo would turn NULL into an empty text.
#define NULL_IN(i)                \
    if (Nullo(argv[i])) {         \
        sqlite3_result_null(ctx); \
        return;                   \
    }

void fVal(ARGS)
{
    NULL_IN(0);
    sqlite3_result_double(ctx, Val(Testo(argv[0])));
}
void fNz(ARGS)
{
    // The value is passed on with its own type. With one argument a NULL becomes an empty text,
    // never zero.
    if (!Nullo(argv[0])) sqlite3_result_value(ctx, argv[0]);
    else if (argc > 1) sqlite3_result_value(ctx, argv[1]);
    else sqlite3_result_text(ctx, "", 0, SQLITE_STATIC);
}
void fInt(ARGS)
{
    NULL_IN(0);
    const auto x = Numero(argv[0]);
    if (!x) return ErroreFunzione(ctx, "Tipo non corrispondente");
    // Rounds downward, so -2.5 gives -3; fFix cuts toward zero and gives -2.
    const double r = std::floor(*x);
    if (!std::isfinite(r)) return Overflow(ctx);
    // The result is an integer when it fits in 64 bits, otherwise it stays a double and is not
    // refused.
    if (Entro(r, -MaxInt64, MaxInt64)) sqlite3_result_int64(ctx, static_cast<qint64>(r));
    else sqlite3_result_double(ctx, r);
}
void fFix(ARGS)
{
    NULL_IN(0);
    const auto x = Numero(argv[0]);
    if (!x) return ErroreFunzione(ctx, "Tipo non corrispondente");
    // Cuts toward zero for both signs: 2.7 gives 2 and -2.7 gives -2.
    const double r = std::trunc(*x);
    if (!std::isfinite(r)) return Overflow(ctx);
    if (Entro(r, -MaxInt64, MaxInt64)) sqlite3_result_int64(ctx, static_cast<qint64>(r));
    else sqlite3_result_double(ctx, r);
}
// CInt and CLng: Integer and Long ranges, as Jet checks them.
template <qint64 Min, qint64 Max>
void fCIntero(ARGS)
{
    NULL_IN(0);
    const auto x = Numero(argv[0]);
    if (!x) return ErroreFunzione(ctx, "Tipo non corrispondente");
    const double r = std::nearbyint(*x);
    // The range is tested on the rounded value: for CInt, 32767.4 becomes 32767 and passes, while
    // 32767.5 becomes 32768 and overflows. The test also comes before the cast, which needs a
    // value that fits.
    if (!Entro(r, double(Min), double(Max))) return Overflow(ctx);
    sqlite3_result_int64(ctx, ArrotondaPari(r));
}
void fCDbl(ARGS)
{
    NULL_IN(0);
    const auto x = Numero(argv[0]);
    if (!x) return ErroreFunzione(ctx, "Tipo non corrispondente");
    sqlite3_result_double(ctx, *x);
}
void fCBool(ARGS)
{
    NULL_IN(0);
    const auto x = Numero(argv[0]);
    // True is -1, as in Jet. Text that reads as a number is judged by its value; otherwise the
    // words for true and false are accepted, in English or Italian.
    if (x) sqlite3_result_int(ctx, *x != 0 ? -1 : 0);
    else {
        const QString s = Testo(argv[0]).trimmed().toLower();
        if (s == QLatin1String("true") || s == QLatin1String("vero")) sqlite3_result_int(ctx, -1);
        else if (s == QLatin1String("false") || s == QLatin1String("falso")) sqlite3_result_int(ctx, 0);
        else ErroreFunzione(ctx, "Tipo non corrispondente");
    }
}
void fCStr(ARGS)
{
    NULL_IN(0);
    const int t = sqlite3_value_type(argv[0]);
    if (t == SQLITE_INTEGER || t == SQLITE_FLOAT) return RisultatoTesto(ctx, NumeroTesto(argv[0]));
    // A text in the stored date form is rewritten in the regional form; other text is returned
    // unchanged.
    const QDateTime d = TestoInData(reinterpret_cast<const char*>(sqlite3_value_text(argv[0])), sqlite3_value_bytes(argv[0]));
    if (d.isValid()) return RisultatoTesto(ctx, DataPredefinita(d));
    sqlite3_result_value(ctx, argv[0]);
}
// An operand of &: Null as "", numbers as CStr writes them. A date is a
// text here, indistinguishable from a text column's: it stays as stored.
void fTestoConcatenato(ARGS)
{
    switch (sqlite3_value_type(argv[0])) {
    // SQL makes a concatenation with a NULL operand NULL as a whole; the empty text keeps the
    // other operand.
    case SQLITE_NULL: sqlite3_result_text(ctx, "", 0, SQLITE_STATIC); return;
    case SQLITE_INTEGER:
    case SQLITE_FLOAT: return RisultatoTesto(ctx, NumeroTesto(argv[0]));
    default: sqlite3_result_value(ctx, argv[0]);
    }
}
void fStr(ARGS)
{
    NULL_IN(0);
    const auto x = Numero(argv[0]);
    if (!x) return ErroreFunzione(ctx, "Tipo non corrispondente");
    // Up to 15 significant digits with a decimal point, whatever the regional settings. A leading
    // space holds the place of the sign when there is none: 12.5 gives " 12.5".
    QString s = QString::number(*x, 'g', 15);
    if (*x >= 0) s.prepend(' ');
    RisultatoTesto(ctx, s);
}
void fCDate(ARGS)
{
    NULL_IN(0);
    const QDateTime d = Data(argv[0]);
    if (!d.isValid()) return ErroreFunzione(ctx, "Tipo non corrispondente");
    RisultatoData(ctx, d);
}
void fDateValue(ARGS)
{
    NULL_IN(0);
    const QDateTime d = Data(argv[0]);
    if (!d.isValid()) return ErroreFunzione(ctx, "Tipo non corrispondente");
    // Keeps the day and resets the time to midnight; fTimeValue does the reverse, keeping the time
    // on day zero.
    RisultatoData(ctx, QDateTime(d.date(), QTime(0, 0)));
}
void fTimeValue(ARGS)
{
    NULL_IN(0);
    const QDateTime d = Data(argv[0]);
    if (!d.isValid()) return ErroreFunzione(ctx, "Tipo non corrispondente");
    RisultatoData(ctx, QDateTime(QDate(1899, 12, 30), d.time()));
}
void fLen(ARGS)
{
    NULL_IN(0);
    // Counts UTF-16 units, so a character outside the basic plane counts as two. The positions in
    // Left, Right, Mid and InStr are in the same units.
    sqlite3_result_int(ctx, static_cast<int>(Testo(argv[0]).size()));
}
void fLeft(ARGS)
{
    NULL_IN(0);
    // The floor at 0 matters: QString::left returns the whole text for a negative length.
    RisultatoTesto(ctx, Testo(argv[0]).left(std::max(0, sqlite3_value_int(argv[1]))));
}
void fRight(ARGS)
{
    NULL_IN(0);
    RisultatoTesto(ctx, Testo(argv[0]).right(std::max(0, sqlite3_value_int(argv[1]))));
}
void fMid(ARGS)
{
    NULL_IN(0);
    const int da = sqlite3_value_int(argv[1]);
    // Positions start at 1, so anything lower is an error. Mid("abcdef", 2, 3) becomes mid(1, 3)
    // and gives "bcd".
    if (da < 1) return ErroreFunzione(ctx, "Argomento non valido");
    const QString s = Testo(argv[0]);
    // A missing or NULL length takes everything to the end; a negative one gives an empty text.
    RisultatoTesto(ctx, argc > 2 && !Nullo(argv[2]) ? s.mid(da - 1, std::max(0, sqlite3_value_int(argv[2]))) : s.mid(da - 1));
}
void fUCase(ARGS)
{
    NULL_IN(0);
    RisultatoTesto(ctx, Testo(argv[0]).toUpper());
}
void fLCase(ARGS)
{
    NULL_IN(0);
    RisultatoTesto(ctx, Testo(argv[0]).toLower());
}
// Lati is a set of bits: 1 trims the left side, 2 the right, 3 both. Only plain spaces go; tabs
// and line breaks stay.
template <int Lati>
void fTrim(ARGS)
{
    NULL_IN(0);
    QString s = Testo(argv[0]);
    int a = 0, b = s.size();
    if (Lati & 1)
        while (a < b && s[a] == ' ') ++a;
    if (Lati & 2)
        while (b > a && s[b - 1] == ' ') --b;
    RisultatoTesto(ctx, s.mid(a, b - a));
}
void fSpace(ARGS)
{
    NULL_IN(0);
    const auto x = Numero(argv[0]);
    if (!x) return ErroreFunzione(ctx, "Tipo non corrispondente");
    const double n = std::nearbyint(*x);
    // Checked before the text is built, so a huge count does not allocate memory. A negative count
    // is an invalid argument, one that is too large an overflow.
    if (!Entro(n, 0, double(MaxSpazi))) return n < 0 ? ArgomentoNonValido(ctx) : Overflow(ctx);
    RisultatoTesto(ctx, QString(static_cast<qsizetype>(n), ' '));
}
void fInStr(ARGS)
{
    int da = 1, k = 0;
    // The start position is optional and comes first, so with three or more arguments the type of
    // the first decides: a text is the string to search, anything else the start. k is the index
    // of the searched string.
    if (argc >= 3 && sqlite3_value_type(argv[0]) != SQLITE_TEXT) {
        NULL_IN(0);
        da = sqlite3_value_int(argv[0]);
        k = 1;
    }
    NULL_IN(k);
    NULL_IN(k + 1);
    const QString a = Testo(argv[k]), b = Testo(argv[k + 1]);
    // Compare mode 0 is exact; a missing or other mode ignores case.
    const bool binario = argc > k + 2 && sqlite3_value_int(argv[k + 2]) == 0;
    // indexOf counts from 0 and gives -1 when nothing is found, so adding 1 yields 0 for "not
    // found". InStr(3, "banana", "a") searches from index 2, finds index 3 and returns 4.
    sqlite3_result_int(ctx, static_cast<int>(a.indexOf(b, std::max(0, da - 1), binario ? Qt::CaseSensitive : Qt::CaseInsensitive)) + 1);
}
void fIsNull(ARGS)
{
    sqlite3_result_int(ctx, Nullo(argv[0]) ? -1 : 0);
}
void fSgn(ARGS)
{
    NULL_IN(0);
    const double x = sqlite3_value_double(argv[0]);
    sqlite3_result_int(ctx, x > 0 ? 1 : x < 0 ? -1
                                              : 0);
}
void fNow(ARGS)
{
    const QDateTime n = QDateTime::currentDateTime();
    // The clock is read once, so date and time belong to the same moment even around midnight.
    // Milliseconds are dropped, as the stored form ends at seconds.
    RisultatoData(ctx, QDateTime(n.date(), QTime(n.time().hour(), n.time().minute(), n.time().second())));
}
void fDate(ARGS)
{
    RisultatoData(ctx, QDateTime(QDate::currentDate(), QTime(0, 0)));
}
void fTime(ARGS)
{
    const QTime t = QTime::currentTime();
    RisultatoData(ctx, QDateTime(QDate(1899, 12, 30), QTime(t.hour(), t.minute(), t.second())));
}
// One body for Year, Month, Day, Hour, Minute, Second and Weekday, chosen by Parte from 0 to 6 in
// that order. A value that is not a date is an error, while NULL gives NULL.
template <int Parte>
void fParteData(ARGS)
{
    NULL_IN(0);
    const QDateTime d = Data(argv[0]);
    if (!d.isValid()) return ErroreFunzione(ctx, "Tipo non corrispondente");
    int v = 0;
    switch (Parte) {
    case 0: v = d.date().year(); break;
    case 1: v = d.date().month(); break;
    case 2: v = d.date().day(); break;
    case 3: v = d.time().hour(); break;
    case 4: v = d.time().minute(); break;
    case 5: v = d.time().second(); break;
    case 6: {
        // Weeks start on Sunday unless told otherwise: a Monday is 2 by default and 1 when the
        // first day is given as 2.
        const int primo = argc > 1 && !Nullo(argv[1]) ? PrimoGiorno(argv[1]) : 1;
        if (!primo) return ArgomentoNonValido(ctx);
        v = GiornoSettimana(d.date(), primo);
        break;
    }
    }
    sqlite3_result_int(ctx, v);
}

// Adds n units to a date that Aggiungi has already put in UTC. An unknown interval or a count past
// the limit gives an invalid date.
QDateTime AggiungiUtc(const QString& intervallo, qint64 n, const QDateTime& d)
{
    const QString i = intervallo.toLower();
    // Beyond these counts any result leaves Jet's years: they also keep the
    // products below from overflowing.
    const qint64 limite = i == QLatin1String("yyyy") ? 10000
                          : i == QLatin1String("q")  ? 40000
                          : i == QLatin1String("m")  ? 120000
                          : i == QLatin1String("ww") ? 530000
                          : i == QLatin1String("h")  ? 88000000LL
                          : i == QLatin1String("n")  ? 5300000000LL
                          : i == QLatin1String("s")  ? 320000000000LL
                                                     : 3700000;
    if (n < -limite || n > limite) return {};
    if (i == QLatin1String("yyyy")) return d.addYears(static_cast<int>(n));
    // Month and year steps stay inside the target month: 31 January plus one month is the last day
    // of February.
    if (i == QLatin1String("q")) return d.addMonths(static_cast<int>(3 * n));
    if (i == QLatin1String("m")) return d.addMonths(static_cast<int>(n));
    // Day, day of year and weekday all add plain days; a week, below, adds seven.
    if (i == QLatin1String("d") || i == QLatin1String("y") || i == QLatin1String("w")) return d.addDays(n);
    if (i == QLatin1String("ww")) return d.addDays(7 * n);
    if (i == QLatin1String("h")) return d.addSecs(3600 * n);
    if (i == QLatin1String("n")) return d.addSecs(60 * n);
    if (i == QLatin1String("s")) return d.addSecs(n);
    return {};
}

QDateTime Aggiungi(const QString& intervallo, qint64 n, const QDateTime& locale)
{
    // wall-clock arithmetic, whatever the daylight saving of the dates
    const QDateTime d(locale.date(), locale.time(), Qt::UTC);
    const QDateTime r = AggiungiUtc(intervallo, n, d);
    return r.isValid() && DataAmmessa(r.date()) ? QDateTime(r.date(), r.time()) : QDateTime();
}

void fDateAdd(ARGS)
{
    NULL_IN(1);
    NULL_IN(2);
    const QDateTime d = Data(argv[2]);
    const auto n = Numero(argv[1]);
    if (!d.isValid() || !n) return ErroreFunzione(ctx, "Tipo non corrispondente");
    // The fraction of the count is dropped, not rounded: adding 1.9 days adds one.
    const double quanti = std::trunc(*n);
    if (!Entro(quanti, -MaxInt64, MaxInt64)) return Overflow(ctx);
    const QDateTime r = Aggiungi(Testo(argv[0]), static_cast<qint64>(quanti), d);
    // An unknown interval and a result outside the allowed years both arrive here as an invalid
    // date and give the same error.
    if (!r.isValid()) return ErroreFunzione(ctx, "Argomento non valido");
    RisultatoData(ctx, r);
}

// Seconds from a fixed origin, on the calendar (no time zone).
qint64 Secondi(const QDateTime& d)
{
    return d.date().toJulianDay() * 86400 + d.time().msecsSinceStartOfDay() / 1000;
}
// Division rounding down, for a positive b: Div(-1, 7) is -1 where plain division gives 0. Without
// it, periods before the origin would be counted wrongly.
qint64 Div(qint64 a, qint64 b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

void fDateDiff(ARGS)
{
    NULL_IN(1);
    NULL_IN(2);
    const QDateTime a = Data(argv[1]), b = Data(argv[2]);
    if (!a.isValid() || !b.isValid()) return ErroreFunzione(ctx, "Tipo non corrispondente");
    const QString i = Testo(argv[0]).toLower();
    qint64 r = 0;
    // Most intervals count boundaries crossed, not time elapsed: from 31 December to 1 January is
    // one year, one quarter and one month. "w" instead counts whole spans of seven days. In "ww",
    // day number plus 1 is a multiple of 7 on Sundays, so the quotient grows by one at each
    // Sunday.
    const qint64 ga = a.date().toJulianDay(), gb = b.date().toJulianDay();
    if (i == QLatin1String("yyyy")) r = b.date().year() - a.date().year();
    else if (i == QLatin1String("q")) r = (b.date().year() * 4 + (b.date().month() - 1) / 3) - (a.date().year() * 4 + (a.date().month() - 1) / 3);
    else if (i == QLatin1String("m")) r = (b.date().year() * 12 + b.date().month()) - (a.date().year() * 12 + a.date().month());
    else if (i == QLatin1String("d") || i == QLatin1String("y")) r = gb - ga;
    else if (i == QLatin1String("w")) r = (gb - ga) / 7;
    else if (i == QLatin1String("ww")) r = Div(gb + 1, 7) - Div(ga + 1, 7); // Sundays crossed
    else if (i == QLatin1String("h")) r = Div(Secondi(b), 3600) - Div(Secondi(a), 3600);
    else if (i == QLatin1String("n")) r = Div(Secondi(b), 60) - Div(Secondi(a), 60);
    else if (i == QLatin1String("s")) r = Secondi(b) - Secondi(a);
    else return ErroreFunzione(ctx, "Argomento non valido");
    sqlite3_result_int64(ctx, r);
}
void fDatePart(ARGS)
{
    NULL_IN(1);
    const QString i = Testo(argv[0]).toLower();
    const QDateTime d = Data(argv[1]);
    if (!d.isValid()) return ErroreFunzione(ctx, "Tipo non corrispondente");
    // For "ww", week 1 holds 1 January and a new week starts each Sunday. In 2024, which began on
    // a Monday, 6 January gives (6 + 1 - 1) / 7 + 1 = 1 and Sunday the 7th gives 2.
    int v = 0;
    if (i == QLatin1String("yyyy")) v = d.date().year();
    else if (i == QLatin1String("q")) v = (d.date().month() - 1) / 3 + 1;
    else if (i == QLatin1String("m")) v = d.date().month();
    else if (i == QLatin1String("y")) v = d.date().dayOfYear();
    else if (i == QLatin1String("d")) v = d.date().day();
    else if (i == QLatin1String("w")) {
        const int primo = argc > 2 && !Nullo(argv[2]) ? PrimoGiorno(argv[2]) : 1;
        if (!primo) return ArgomentoNonValido(ctx);
        v = GiornoSettimana(d.date(), primo);
    } else if (i == QLatin1String("ww")) v = (d.date().dayOfYear() + QDate(d.date().year(), 1, 1).dayOfWeek() % 7 - 1) / 7 + 1;
    else if (i == QLatin1String("h")) v = d.time().hour();
    else if (i == QLatin1String("n")) v = d.time().minute();
    else if (i == QLatin1String("s")) v = d.time().second();
    else return ErroreFunzione(ctx, "Argomento non valido");
    sqlite3_result_int(ctx, v);
}
void fDateSerial(ARGS)
{
    NULL_IN(0);
    NULL_IN(1);
    NULL_IN(2);
    // Jet takes Integer arguments; the result must fall in its years
    qint64 x[3];
    for (int i = 0; i < 3; ++i) {
        const auto n = Numero(argv[i]);
        if (!n) return ErroreFunzione(ctx, "Tipo non corrispondente");
        const double r = std::nearbyint(*n);
        // Checked after rounding, on each argument; the small range also keeps the month
        // arithmetic below far from overflow.
        if (!Entro(r, -32768, 32767)) return Overflow(ctx);
        x[i] = static_cast<qint64>(r);
    }
    qint64 a = x[0];
    // Years 0 to 99 are short forms and get their century from the regional rule; a negative year
    // goes on as it is.
    if (a >= 0 && a < 100) a = regional::AnnoQuattroCifre(static_cast<int>(a));
    // months carried into years first: no QDate of a year outside Jet's range
    const qint64 mesi = a * 12 + (x[1] - 1);
    const qint64 anno = mesi >= 0 ? mesi / 12 : -((-mesi + 11) / 12);
    const int mese = static_cast<int>(mesi - anno * 12) + 1;
    // One year of margin on either side, because the day can still bring the date back: 1 January
    // 10000 with day 0 is 31 December 9999. The exact limit is tested after that.
    if (anno < 99 || anno > 10000) return ArgomentoNonValido(ctx);
    // The day is an offset from the first of the month, so day 0 is the last day of the month
    // before: 2024, 3, 0 gives 29 February.
    const QDate d = QDate(static_cast<int>(anno), mese, 1).addDays(x[2] - 1);
    if (!DataAmmessa(d)) return ArgomentoNonValido(ctx);
    RisultatoData(ctx, QDateTime(d, QTime(0, 0)));
}
void fIdentita(ARGS)
{
    // Reads the caller's counter through the pointer given at registration, so each call sees its
    // current value. Zero means that no key has been given yet and reads as NULL.
    const auto* id = static_cast<const qint64*>(sqlite3_user_data(ctx));
    if (!id || *id == 0) sqlite3_result_null(ctx);
    else sqlite3_result_int64(ctx, *id);
}

// First and Last aggregates.
template <bool Ultimo>
void fPrimoStep(ARGS)
{
    // SQLite hands out one zeroed block per group and returns the same one for each row. It holds
    // the kept value, followed by a flag telling that a row was seen.
    auto** p = static_cast<sqlite3_value**>(sqlite3_aggregate_context(ctx, sizeof(sqlite3_value*) + sizeof(bool)));
    if (!p) return;
    bool* visto = reinterpret_cast<bool*>(p + 1);
    // Last replaces the value at each row, First keeps that of the first row, even a NULL one. The
    // value is duplicated because argv is valid during this call only.
    if (Ultimo || !*visto) {
        sqlite3_value_free(*p);
        *p = sqlite3_value_dup(argv[0]);
        *visto = true;
    }
}
void fPrimoFine(sqlite3_context* ctx)
{
    // Size 0 asks for the block without creating it: a group without rows has none and gives NULL.
    auto** p = static_cast<sqlite3_value**>(sqlite3_aggregate_context(ctx, 0));
    if (p && *p) {
        sqlite3_result_value(ctx, *p);
        // SQLite releases the block itself but not the duplicate it points to, which has to be
        // freed here.
        sqlite3_value_free(*p);
        *p = nullptr;
    } else sqlite3_result_null(ctx);
}

} // namespace

// The same matching as the SQL operator, for values already in memory. The value comes first here,
// the pattern second, and there is no escape character.
bool LikeJet(const QString& valore, const QString& modello)
{
    const QByteArray m = modello.toUtf8();
    const Modello mod(reinterpret_cast<const unsigned char*>(m.constData()), m.size(), 0);
    std::vector<char32_t> t;
    for (Utf16 u{valore.constData(), valore.constData() + valore.size()}; !u.finito();) t.push_back(Secondario(u.leggi()));
    return mod.Corrisponde(t);
}

// The same comparison as NOCASE, over UTF-16, so that texts compared in memory follow the order
// the database gives.
int ConfrontaTesti(const QString& a, const QString& b)
{
    return Confronta(Utf16{a.constData(), a.constData() + a.size()}, Utf16{b.constData(), b.constData() + b.size()});
}

QDateTime DataLocale(const QDate& d, const QTime& t)
{
    // A local-time QDateTime asks the system zone (a stat of the zone file)
    // each time it is made: the offset of each hour is asked once and the
    // value is made at that fixed offset, the same instant and wall time.
    // Values repeat in a table: the recent ones are shared, not made again.
    static thread_local QHash<qint64, int> scarti;
    static thread_local QHash<qint64, QDateTime> fatte;
    const qint64 ora = d.toJulianDay() * 24 + t.hour();
    // The key goes down to the second. Milliseconds are not part of it, so callers pass times in
    // whole seconds, as those here do.
    const qint64 chiave = ora * 3600 + t.minute() * 60 + t.second();
    auto f = fatte.constFind(chiave);
    if (f != fatte.constEnd()) return f.value();
    auto it = scarti.constFind(ora);
    if (it == scarti.constEnd()) {
        if (scarti.size() > 100000) scarti.clear();
        // The offset is asked at the start of the hour and serves all the times within it.
        it = scarti.insert(ora, QDateTime(d, QTime(t.hour(), 0)).offsetFromUtc());
    }
    // Emptied whole when it grows too large, and before the insertion, so the new entry survives.
    // Values are returned as copies, so clearing does not touch those already given out.
    if (fatte.size() > 20000) fatte.clear();
    return fatte.insert(chiave, QDateTime(d, t, Qt::OffsetFromUTC, it.value())).value();
}

// Writes the stored form, with fixed width and leading zeros, so that comparing two such texts as
// text also compares them as dates. DataLetta reads it back.
QString DataInTesto(const QDateTime& dt)
{
    const QDate d = dt.date();
    const QTime t = dt.time();
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", d.year(), d.month(), d.day(), t.hour(), t.minute(),
                  t.second());
    return QString::fromLatin1(buf);
}

// Recognizes the stored forms by length: 8 for a time, 10 for a date, 16 and 19 for a date with
// time, without or with seconds. Anything else gives null. The pointer leads into storage of this
// thread that a later call may change: copy the value before calling again.
const QDateTime* DataLetta(const char* s, int n)
{
    auto cifre = [s](int da, int k, int* v) {
        int r = 0;
        for (int i = da; i < da + k; ++i) {
            // The subtraction is unsigned, so characters below '0' wrap to large numbers and the
            // single comparison rejects both sides.
            const unsigned c = static_cast<unsigned char>(s[i]) - unsigned('0'); // one test per digit
            if (c > 9) return false;
            r = r * 10 + static_cast<int>(c);
        }
        *v = r;
        return true;
    };
    int a, m, g, h = 0, mi = 0, se = 0;
    if (n == 8 && s[2] == ':' && s[5] == ':') {
        if (!cifre(0, 2, &h) || !cifre(3, 2, &mi) || !cifre(6, 2, &se) || !QTime(h, mi, se).isValid()) return nullptr;
        static thread_local QDateTime ora;
        ora = DataLocale(QDate(1899, 12, 30), QTime(h, mi, se));
        return &ora;
    }
    // The length is settled before any character is looked at, so the fixed positions below stay
    // within the text.
    if (n != 10 && n != 19 && n != 16) return nullptr;
    if (s[4] != '-' || s[7] != '-' || !cifre(0, 4, &a) || !cifre(5, 2, &m) || !cifre(8, 2, &g)) return nullptr;
    if (n >= 16) {
        if ((s[10] != ' ' && s[10] != 'T') || s[13] != ':' || !cifre(11, 2, &h) || !cifre(14, 2, &mi)) return nullptr;
        if (n == 19 && (s[16] != ':' || !cifre(17, 2, &se))) return nullptr;
    }
    // validated first: the key below is unique only for valid fields
    if (m < 1 || m > 12 || g < 1 || g > QDate(a, m, 1).daysInMonth() || h > 23 || mi > 59 || se > 59) return nullptr;
    // stored values repeat: the text's numbers find the value made before
    static thread_local QHash<qint64, QDateTime> lette;
    // Each field gets room for its largest value: 16 for months, 32 for days and hours, 64 for
    // minutes and seconds. Two different moments therefore never share a key.
    const qint64 chiave = ((((static_cast<qint64>(a) * 16 + m) * 32 + g) * 32 + h) * 64 + mi) * 64 + se;
    if (auto it = lette.constFind(chiave); it != lette.constEnd()) return &it.value();
    const QDate d(a, m, g);
    const QTime t(h, mi, se);
    if (!d.isValid() || !t.isValid()) return nullptr;
    // Cleared before the insertion, so that the pointer returned below refers to an entry that is
    // still there.
    if (lette.size() > 20000) lette.clear();
    return &lette.insert(chiave, DataLocale(d, t)).value();
}

QDateTime TestoInData(const char* s, int n)
{
    const QDateTime* d = DataLetta(s, n);
    // Returns a copy, which the caller can keep across later calls, unlike the pointer from
    // DataLetta.
    return d ? *d : QDateTime();
}

QDateTime SerialeInData(double giorni)
{
    // Days since 1899-12-30; the fraction is the time of day (also for
    // negative values, as Jet counts them).
    // outside Jet's years (100 to 9999) a number is no date
    if (!Entro(giorni, -657434.0, 2958466.0)) return {};
    // The whole part moves the day and the fraction always runs forward from midnight: -1.25 is
    // one day before day zero, at 06:00.
    const double intero = std::trunc(giorni);
    const double frazione = std::fabs(giorni - intero);
    const QDate d = QDate(1899, 12, 30).addDays(static_cast<qint64>(intero));
    const int secondi = static_cast<int>(std::lround(frazione * 86400.0));
    // A fraction just under one can round up to 86400 seconds, which would wrap to midnight of the
    // same day; the cap keeps it at 23:59:59.
    return DataLocale(d, QTime(0, 0).addSecs(std::min(secondi, 86399)));
}

TipoDichiarato TipoDaDichiarazione(const char* decl)
{
    // SQLite reports no declared type for a result column that is an expression, and that gives
    // adEmpty.
    if (!decl || !*decl) return {adEmpty, 0};
    QByteArray t = QByteArray(decl).toUpper().trimmed();
    int dim = 0;
    if (const int p = t.indexOf('('); p >= 0) {
        const int q = t.indexOf(')', p);
        // Only the first number in the brackets counts: "VARCHAR(50)" gives 50 and "DECIMAL(10,2)"
        // gives 10. Text that is no number gives 0.
        dim = t.mid(p + 1, (q < 0 ? t.size() : q) - p - 1).split(',').value(0).trimmed().toInt();
        t = t.left(p).trimmed();
    }
    // Only the first word is kept, so "DOUBLE PRECISION" is looked up as DOUBLE.
    if (const int sp = t.indexOf(' '); sp >= 0) t = t.left(sp);
    // The order of the tests matters: exact names come before the looser searches that would also
    // catch them. SMALLINT and BIGINT contain INT, LONGTEXT contains TEXT.
    if (t == "YESNO" || t == "BIT" || t == "BOOLEAN" || t == "LOGICAL" || t == "LOGICAL1") return {adBoolean, 2};
    if (t == "DATETIME" || t == "DATE" || t == "TIME" || t == "TIMESTAMP") return {adDate, 8};
    if (t == "SMALLINT" || t == "SHORT" || t == "INTEGER2") return {adSmallInt, 2};
    if (t == "TINYINT" || t == "BYTE" || t == "INTEGER1") return {adTinyInt, 1};
    if (t == "BIGINT") return {adBigInt, 8};
    if (t == "COUNTER" || t == "AUTOINCREMENT" || t.contains("INT") || t == "LONG") return {adInteger, 4};
    if (t == "DOUBLE" || t == "FLOAT" || t == "FLOAT8" || t == "REAL" || t == "NUMBER" || t == "IEEEDOUBLE") return {adDouble, 8};
    if (t == "SINGLE" || t == "FLOAT4" || t == "IEEESINGLE") return {adSingle, 4};
    if (t == "CURRENCY" || t == "MONEY") return {adCurrency, 8};
    if (t == "DECIMAL" || t == "NUMERIC" || t == "DEC") return {adNumeric, 16};
    if (t == "MEMO" || t == "LONGTEXT" || t == "LONGCHAR" || t == "NOTE" || t == "NTEXT" || t == "CLOB") return {adLongVarWChar, 0};
    // A text column declared without a length reports 255 characters.
    if (t.contains("CHAR") || t.contains("TEXT") || t == "STRING" || t == "ALPHANUMERIC")
        return {adVarWChar, dim > 0 ? dim : 255};
    if (t.contains("BLOB") || t.contains("BINARY") || t == "IMAGE" || t == "OLEOBJECT" || t == "GENERAL") return {adLongVarBinary, 0};
    return {adVariant, 0};
}

void RegistraIdentita(sqlite3* db, const qint64* identita)
{
    // SQLite keeps the pointer, not the number, so the counter must outlive its use by the
    // connection. The function is not marked deterministic because its result changes as keys are
    // given.
    sqlite3_create_function_v2(db, "jet_identita", 0, SQLITE_UTF8, const_cast<qint64*>(identita), fIdentita, nullptr,
                               nullptr, nullptr);
}

void RegistraFunzioni(sqlite3* db, const qint64* identita)
{
    // Takes the place of SQLite's own NOCASE, which folds ASCII letters only. Indexes on such
    // columns are stored in this order: changing the weights would leave existing ones out of
    // order.
    sqlite3_create_collation_v2(db, "NOCASE", SQLITE_UTF8, nullptr, CollazioneNoCase, nullptr);
    // Deterministic functions give the same result for the same arguments, which lets SQLite
    // compute a call on constants once per statement.
    const int det = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    // Used for functions whose result may also depend on the clock or the regional settings, among
    // them those that read or write dates.
    const int vol = SQLITE_UTF8;
    struct F {
        const char* nome;
        int n;
        void (*f)(sqlite3_context*, int, sqlite3_value**);
        int flag;
    };
    // SQLite tells functions apart by name and number of arguments, so each accepted count has its
    // own row. A count that is not listed makes the statement fail. The "like" rows replace the
    // built-in behind the LIKE operator.
    const F funzioni[] = {
        {"like", 2, FunzioneLike, det},
        {"like", 3, FunzioneLike, det},
        {"jet_val", 1, fVal, det},
        {"jet_nz", 1, fNz, det},
        {"jet_nz", 2, fNz, det},
        {"jet_int", 1, fInt, det},
        {"jet_fix", 1, fFix, det},
        {"jet_cint", 1, fCIntero<-32768, 32767>, det},
        {"jet_clng", 1, fCIntero<-2147483648LL, 2147483647LL>, det},
        {"jet_cdbl", 1, fCDbl, det},
        {"jet_csng", 1, fCDbl, det},
        {"jet_ccur", 1, fCDbl, det},
        {"jet_cstr", 1, fCStr, vol},
        {"jet_testo", 1, fTestoConcatenato, vol},
        {"jet_str", 1, fStr, det},
        {"jet_cbool", 1, fCBool, det},
        {"jet_cdate", 1, fCDate, vol},
        {"jet_datevalue", 1, fDateValue, vol},
        {"jet_timevalue", 1, fTimeValue, vol},
        {"jet_len", 1, fLen, det},
        {"jet_left", 2, fLeft, det},
        {"jet_right", 2, fRight, det},
        {"jet_mid", 2, fMid, det},
        {"jet_mid", 3, fMid, det},
        {"jet_ucase", 1, fUCase, det},
        {"jet_lcase", 1, fLCase, det},
        {"jet_trim", 1, fTrim<3>, det},
        {"jet_ltrim", 1, fTrim<1>, det},
        {"jet_rtrim", 1, fTrim<2>, det},
        {"jet_space", 1, fSpace, det},
        {"jet_instr", 2, fInStr, det},
        {"jet_instr", 3, fInStr, det},
        {"jet_instr", 4, fInStr, det},
        {"jet_isnull", 1, fIsNull, det},
        {"jet_sgn", 1, fSgn, det},
        {"jet_now", 0, fNow, vol},
        {"jet_date", 0, fDate, vol},
        {"jet_time", 0, fTime, vol},
        {"jet_year", 1, fParteData<0>, vol},
        {"jet_month", 1, fParteData<1>, vol},
        {"jet_day", 1, fParteData<2>, vol},
        {"jet_hour", 1, fParteData<3>, vol},
        {"jet_minute", 1, fParteData<4>, vol},
        {"jet_second", 1, fParteData<5>, vol},
        {"jet_weekday", 1, fParteData<6>, vol},
        {"jet_weekday", 2, fParteData<6>, vol},
        {"jet_dateadd", 3, fDateAdd, vol},
        {"jet_datediff", 3, fDateDiff, vol},
        {"jet_datediff", 4, fDateDiff, vol},
        {"jet_datepart", 2, fDatePart, vol},
        {"jet_datepart", 3, fDatePart, vol},
        {"jet_dateserial", 3, fDateSerial, vol},
        {"jet_format", 1, FunzioneFormat, vol},
        {"jet_format", 2, FunzioneFormat, vol},
    };
    for (const F& f : funzioni) sqlite3_create_function_v2(db, f.nome, f.n, f.flag, nullptr, f.f, nullptr, nullptr, nullptr);
    RegistraIdentita(db, identita);
    // Aggregates have no plain function: the step runs for each row and the final call gives the
    // result. First and Last share the final call and differ in the step.
    sqlite3_create_function_v2(db, "jet_first", 1, SQLITE_UTF8, nullptr, nullptr, fPrimoStep<false>, fPrimoFine, nullptr);
    sqlite3_create_function_v2(db, "jet_last", 1, SQLITE_UTF8, nullptr, nullptr, fPrimoStep<true>, fPrimoFine, nullptr);
}

} // namespace platform::db
