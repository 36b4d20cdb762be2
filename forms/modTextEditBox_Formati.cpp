/*
 * Turns values into display text under a pattern and holds the numbered patterns. Formatta is the
 * way in for text: TipoDelModello names the kind of pattern, platform::regional reads the value,
 * and the number, date or string formatter writes it. Numbers go on through Sezioni, which cuts
 * the pattern at its semicolons, and SezioneNumero, which lays the digits over the placeholders.
 * Escapes and quotes follow the same rules in each scanner, so a change to one belongs in the
 * others too. The formatters ask platform::regional for separators directly;
 * LeggiSeparatoriRegionali fills the copies that the input field reads.
 */
#include "forms/modTextEditBox_Formati.h"

#include "core/modFunzioni.h"

#include "platform/regional/regional.h"

#include <QDate>
#include <QLocale>
#include <QTime>
#include <algorithm>
#include <cmath>
#include <vector>

namespace modTextEditBox {

namespace {

namespace reg = platform::regional;

// Splits a pattern into its ";" sections, keeping escapes and quotes whole.
QStringList Sezioni(const QString& modello)
{
    QStringList out;
    QString corrente;
    bool virgolette = false;
    for (int i = 0; i < modello.size(); ++i) {
        const QChar c = modello.at(i);
        if (c == '"') virgolette = !virgolette;
        // Outside quotes a backslash takes the next character with it, so "\;" does not split.
        // Both characters stay in the section, because the scanners that read it later decode the
        // escape themselves.
        if (c == '\\' && !virgolette && i + 1 < modello.size()) {
            corrente += c;
            corrente += modello.at(++i);
            continue;
        }
        if (c == ';' && !virgolette) {
            out << corrente;
            corrente.clear();
            continue;
        }
        corrente += c;
    }
    // The last section is added even when empty, so an empty pattern still gives one section and
    // "0;;" gives three. FormattaNumero relies on empty sections being kept in their place.
    out << corrente;
    return out;
}

enum class Tipo { Zero,
                  Cancelletto,
                  Punto,
                  Virgola,
                  Letterale,
                  Percento };
struct Elemento {
    Tipo tipo;
    QString testo; // literal text
};

// Breaks one section into elements in pattern order, so that SezioneNumero can look ahead and
// count placeholders before it writes anything. A backslash at the very end has nothing to escape
// and is dropped.
std::vector<Elemento> ElementiNumero(const QString& sezione)
{
    std::vector<Elemento> out;
    for (int i = 0; i < sezione.size(); ++i) {
        const QChar c = sezione.at(i);
        if (c == '\\') {
            if (i + 1 < sezione.size()) out.push_back({Tipo::Letterale, QString(sezione.at(++i))});
        } else if (c == '"') {
            // A quote that is never closed runs to the end of the section; i then lands on the
            // size and the loop ends.
            const int fine = sezione.indexOf('"', i + 1);
            const int f = fine < 0 ? sezione.size() : fine;
            out.push_back({Tipo::Letterale, sezione.mid(i + 1, f - i - 1)});
            i = f;
        } else if (c == '0') {
            out.push_back({Tipo::Zero, {}});
        } else if (c == '#') {
            out.push_back({Tipo::Cancelletto, {}});
        } else if (c == '.') {
            // Each point becomes an element, but SezioneNumero takes the first one as the decimal
            // mark and writes nothing for the others.
            out.push_back({Tipo::Punto, {}});
        } else if (c == ',') {
            out.push_back({Tipo::Virgola, {}});
        } else if (c == '%') {
            out.push_back({Tipo::Percento, {}});
        } else {
            out.push_back({Tipo::Letterale, QString(c)});
        }
    }
    return out;
}

bool Segnaposto(const Elemento& e) { return e.tipo == Tipo::Zero || e.tipo == Tipo::Cancelletto; }

// Decimal digits of |valore| as a display format rounds them.
void Cifre(double valore, int decimali, QString& intere, QString& frazione)
{
    // SezioneNumero takes an empty intere to mean an integer part of zero, and reads one character
    // of frazione for each decimal asked for. Both have to hold for whatever fills these strings.
    modFunzioni::CifreArrotondate(valore, decimali, modFunzioni::Meta::LontanoDaZero, intere, frazione);
}

// Puts the separator before a digit when the digits still to come, itself included, are a multiple
// of three. "1234567" has 7 digits, so it breaks at index 1 (6 left) and index 4 (3 left): 1, 234,
// 567.
QString Raggruppa(const QString& cifre)
{
    const QString sep = QString(reg::SeparatoreMigliaia());
    QString out;
    const int n = cifre.size();
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out += sep;
        out += cifre.at(i);
    }
    return out;
}

// Lays the digits of |valore| over one section and returns the text without a sign, which
// FormattaNumero adds. The work goes in passes: find the decimal point, count placeholders, scale
// the value, round it to the number of decimal placeholders, assign digits to placeholders, then
// write the elements in order.
QString SezioneNumero(double valore, const QString& sezione, bool& tuttoZero)
{
    std::vector<Elemento> el = ElementiNumero(sezione);
    int punto = -1;
    for (int i = 0; i < int(el.size()); ++i)
        if (el[i].tipo == Tipo::Punto) {
            punto = i;
            break;
        }
    const int fineIntera = punto < 0 ? int(el.size()) : punto;

    // Integer placeholders, grouping and scaling commas.
    std::vector<int> posInt;
    for (int i = 0; i < fineIntera; ++i)
        if (Segnaposto(el[i])) posInt.push_back(i);
    bool raggruppa = false;
    int scala = 0;
    // A comma between the first and the last integer placeholder asks for grouping; one after the
    // last divides by 1000. "#,##0" groups, while "0,," shows 2500000 as 3 or 2 millions depending
    // on how the half is rounded. A comma before the first placeholder has no effect.
    for (int i = 0; i < fineIntera; ++i) {
        if (el[i].tipo != Tipo::Virgola) continue;
        if (!posInt.empty() && i > posInt.front() && i < posInt.back()) raggruppa = true;
        else if (!posInt.empty() && i > posInt.back()) ++scala;
    }
    // The least number of integer digits: the placeholders from the first "0" up to the point, "#"
    // among them. "#,##0" gives 1 and "0###" gives 4.
    int obbligatorie = 0;
    for (int k = 0; k < int(posInt.size()); ++k)
        if (el[posInt[k]].tipo == Tipo::Zero) {
            obbligatorie = int(posInt.size()) - k;
            break;
        }
    std::vector<int> posFraz;
    for (int i = fineIntera + 1; i < int(el.size()); ++i)
        if (Segnaposto(el[i])) posFraz.push_back(i);
    // Percent and scaling change the value before it is rounded, so the decimals kept are those of
    // the number shown: 0.256 under "0%" becomes 25.6 and then 26.
    for (const auto& e : el)
        if (e.tipo == Tipo::Percento) valore *= 100.0;
    for (int s = 0; s < scala; ++s) valore /= 1000.0;

    QString intere, frazione;
    Cifre(valore, int(posFraz.size()), intere, frazione);
    // True when no digit other than zero is left after rounding. It must be read before the
    // padding below puts zeros into intere.
    tuttoZero = intere.isEmpty() && std::none_of(frazione.cbegin(), frazione.cend(), [](QChar c) {
                    return c >= u'1' && c <= u'9';
                });
    // 7 under "0000000" becomes "0000007". Under "#" alone nothing is padded, so a zero leaves the
    // integer part empty.
    if (intere.size() < obbligatorie) intere = QString(obbligatorie - intere.size(), '0') + intere;

    // Trailing "#" decimals drop their zeros.
    std::vector<QString> cifraFraz(posFraz.size());
    for (int k = 0; k < int(posFraz.size()); ++k) cifraFraz[k] = frazione.at(k);
    // The scan goes from the right and stops at the first digit that must stay. 1.5 under
    // "######.##" has decimals "50": the last is cleared, the 5 is kept.
    for (int k = int(posFraz.size()) - 1; k >= 0; --k) {
        if (el[posFraz[k]].tipo == Tipo::Cancelletto && cifraFraz[k] == "0") cifraFraz[k].clear();
        else break;
    }

    // Which digits each integer placeholder writes, right to left; the
    // leftmost takes every digit left over.
    std::vector<QString> cifraInt(posInt.size());
    if (raggruppa) {
        // With grouping the whole number goes to the first placeholder and the others write
        // nothing, as the separators no longer match the placeholders one for one.
        if (!posInt.empty()) cifraInt[0] = Raggruppa(intere);
    } else {
        int resto = intere.size();
        for (int k = int(posInt.size()) - 1; k >= 0; --k) {
            // The first placeholder takes what is left, so no digit is lost: 12345 under "000"
            // gives 5, 4 and then "123".
            if (k == 0) cifraInt[k] = intere.left(resto);
            else if (resto > 0) cifraInt[k] = intere.at(--resto);
        }
    }

    QString out;
    bool intereScritte = !posInt.empty();
    int kInt = 0, kFraz = 0;
    for (int i = 0; i < int(el.size()); ++i) {
        const Elemento& e = el[i];
        // A section such as ".00" has no integer placeholder, so the integer digits are written
        // just before the point: 12.5 gives 12, the separator and 50.
        if (i == fineIntera && !intereScritte) {
            out += intere;
            intereScritte = true;
        }
        switch (e.tipo) {
        case Tipo::Zero:
        case Tipo::Cancelletto:
            if (i < fineIntera) out += cifraInt[kInt++];
            else out += cifraFraz[kFraz++];
            break;
        case Tipo::Punto:
            // The mark is written even when the "#" decimals after it have all been dropped.
            if (i == punto) out += reg::SeparatoreDecimale();
            break;
        case Tipo::Virgola: break;
        case Tipo::Percento: out += '%'; break;
        case Tipo::Letterale: out += e.testo; break;
        }
    }
    if (!intereScritte && punto < 0 && !posFraz.empty()) out = intere + out;
    return out;
}

// A character outside Latin-1 converts to 0, and the loop stops before the terminator, so such a
// character matches nothing. The set must be given in lower case.
bool Lettera(QChar c, const char* insieme)
{
    const char l = char(c.toLower().toLatin1());
    for (const char* p = insieme; *p; ++p)
        if (*p == l) return true;
    return false;
}

} // namespace

// Skips escaped and quoted text first, so a letter inside a literal does not turn a number pattern
// into a date pattern.
TipoModello TipoDelModello(const QString& modello)
{
    bool numero = false, data = false, testo = false;
    for (int i = 0; i < modello.size(); ++i) {
        const QChar c = modello.at(i);
        if (c == '\\') {
            ++i;
            continue;
        }
        if (c == '"') {
            const int f = modello.indexOf('"', i + 1);
            i = f < 0 ? modello.size() : f;
            continue;
        }
        if (c == '@' || c == '&') testo = true;
        else if (c == '0' || c == '#') numero = true;
        else if (Lettera(c, "dmyhnsw")) data = true;
    }
    // The order decides mixed patterns: a text placeholder wins over the rest, and a digit
    // placeholder wins over date letters, so "0 d" is a number pattern.
    if (testo) return TipoModello::Testo;
    if (data && !numero) return TipoModello::Data;
    if (numero) return TipoModello::Numero;
    // Only case marks or literals: a text pattern.
    return TipoModello::Testo;
}

// The sections stand for positive, negative and zero values. A missing or empty one falls back on
// the first, and sections after the third are not read.
QString FormattaNumero(double valore, const QString& modello)
{
    if (modello.isEmpty()) return reg::NumeroATesto(valore);
    const QStringList s = Sezioni(modello);
    QString sezione = s.value(0);
    bool segno = false;
    if (valore < 0) {
        // A section written for negatives carries its own sign, if any: -5 under format 14 shows
        // "0000005". Without one the first section is used and the minus is added at the end.
        if (s.size() >= 2 && !s.at(1).isEmpty()) sezione = s.at(1);
        else segno = true;
    } else if (valore == 0) {
        if (s.size() >= 3 && !s.at(2).isEmpty()) sezione = s.at(2);
    }
    bool zero = false;
    const QString r = SezioneNumero(valore, sezione, zero);
    // No minus goes before a value that rounds to zero: -0.004 under "0.00" shows zero without a
    // sign.
    return segno && !zero ? QStringLiteral("-") + r : r;
}

// Walks the pattern once, reading a run of the same letter as one field whose length picks the
// form: for the day, 1 is the plain number, 2 is padded, 3 the short name, 4 or more the long
// name. Names come from the default QLocale. Unlike the number formatter it does not split
// sections, so a ";" is written as it stands.
QString FormattaData(const QDateTime& valore, const QString& modello)
{
    const QDate d = valore.date();
    const QTime t = valore.time();
    const QLocale loc;
    QString out;
    // Tells minutes from months, since both are written "m". It is set by an hour and survives
    // literals, so in "hh:mm" the "mm" means minutes; a day field or the minutes themselves clear
    // it.
    bool dopoOra = false;
    for (int i = 0; i < modello.size(); ++i) {
        const QChar c = modello.at(i);
        if (c == '\\') {
            if (i + 1 < modello.size()) out += modello.at(++i);
            continue;
        }
        if (c == '"') {
            const int f = modello.indexOf('"', i + 1);
            const int fine = f < 0 ? modello.size() : f;
            out += modello.mid(i + 1, fine - i - 1);
            i = fine;
            continue;
        }
        if (c == '/') {
            out += reg::SeparatoreData();
            continue;
        }
        if (c == ':') {
            out += reg::SeparatoreOra();
            continue;
        }
        const QChar l = c.toLower();
        if (!Lettera(c, "dmyhns")) {
            out += c;
            continue;
        }
        // Upper and lower case count as the same letter, so "Dd" is one field of length 2. The
        // index is then left on the last letter of the run for the loop to step past.
        int n = 1;
        while (i + n < modello.size() && modello.at(i + n).toLower() == l) ++n;
        i += n - 1;
        if (l == 'd') {
            if (n == 1) out += QString::number(d.day());
            else if (n == 2) out += QStringLiteral("%1").arg(d.day(), 2, 10, QChar('0'));
            else if (n == 3) out += loc.dayName(d.dayOfWeek(), QLocale::ShortFormat);
            else out += loc.dayName(d.dayOfWeek(), QLocale::LongFormat);
            dopoOra = false;
        } else if (l == 'm' && dopoOra && n <= 2) {
            out += n == 1 ? QString::number(t.minute()) : QStringLiteral("%1").arg(t.minute(), 2, 10, QChar('0'));
            dopoOra = false;
        } else if (l == 'm') {
            if (n == 1) out += QString::number(d.month());
            else if (n == 2) out += QStringLiteral("%1").arg(d.month(), 2, 10, QChar('0'));
            else if (n == 3) out += loc.monthName(d.month(), QLocale::ShortFormat);
            else out += loc.monthName(d.month(), QLocale::LongFormat);
        } else if (l == 'y') {
            // One or two letters give the year within its century, 2024 as "24"; three or more
            // give at least four digits.
            if (n <= 2) out += QStringLiteral("%1").arg(d.year() % 100, 2, 10, QChar('0'));
            else out += QStringLiteral("%1").arg(d.year(), 4, 10, QChar('0'));
        } else if (l == 'h') {
            out += n == 1 ? QString::number(t.hour()) : QStringLiteral("%1").arg(t.hour(), 2, 10, QChar('0'));
            dopoOra = true;
        } else if (l == 'n') {
            out += n == 1 ? QString::number(t.minute()) : QStringLiteral("%1").arg(t.minute(), 2, 10, QChar('0'));
        } else if (l == 's') {
            out += n == 1 ? QString::number(t.second()) : QStringLiteral("%1").arg(t.second(), 2, 10, QChar('0'));
        }
    }
    return out;
}

// Lays the characters of a text over "@" and "&". A text longer than the pattern loses nothing,
// because the last placeholder to be filled takes the rest. With too short a text, "@" writes a
// space and "&" writes nothing. Only the first section is used.
QString FormattaStringa(const QString& valore, const QString& modello)
{
    const QString sezione = Sezioni(modello).value(0);
    // Placeholders and literals in order; case marks apply to the whole text.
    struct P {
        bool segnaposto;
        bool spazio;
        QString letterale;
    };
    std::vector<P> el;
    bool maiuscole = false, minuscole = false, daSinistra = false;
    for (int i = 0; i < sezione.size(); ++i) {
        const QChar c = sezione.at(i);
        if (c == '\\') {
            if (i + 1 < sezione.size()) el.push_back({false, false, QString(sezione.at(++i))});
        } else if (c == '"') {
            const int f = sezione.indexOf('"', i + 1);
            const int fine = f < 0 ? sezione.size() : f;
            el.push_back({false, false, sezione.mid(i + 1, fine - i - 1)});
            i = fine;
        } else if (c == '@') el.push_back({true, true, {}});
        else if (c == '&') el.push_back({true, false, {}});
        else if (c == '>') {
            maiuscole = true;
            minuscole = false;
        } else if (c == '<') {
            minuscole = true;
            maiuscole = false;
        } else if (c == '!') daSinistra = true;
        else el.push_back({false, false, QString(c)});
    }
    QString t = maiuscole ? valore.toUpper() : minuscole ? valore.toLower()
                                                         : valore;
    std::vector<int> pos;
    for (int i = 0; i < int(el.size()); ++i)
        if (el[i].segnaposto) pos.push_back(i);
    // Without placeholders the literals come first and the whole text follows, so ">" alone just
    // turns the text into capitals.
    if (pos.empty()) {
        QString out;
        for (const auto& e : el) out += e.letterale;
        return out + t;
    }
    const int n = int(pos.size());
    std::vector<QString> riemp(n);
    // With "!" the text fills from the left: "ab" under "!@@@" gives "ab" and a space. Without it
    // the text fills from the right, a space and then "ab".
    if (daSinistra) {
        for (int k = 0; k < n; ++k) {
            if (k == n - 1) riemp[k] = k < t.size() ? t.mid(k) : (el[pos[k]].spazio ? QStringLiteral(" ") : QString());
            else if (k < t.size()) riemp[k] = t.at(k);
            else if (el[pos[k]].spazio) riemp[k] = QStringLiteral(" ");
        }
    } else {
        int resto = t.size();
        for (int k = n - 1; k >= 0; --k) {
            if (k == 0) riemp[k] = resto > 0 ? t.left(resto) : (el[pos[k]].spazio ? QStringLiteral(" ") : QString());
            else if (resto > 0) riemp[k] = t.at(--resto);
            else if (el[pos[k]].spazio) riemp[k] = QStringLiteral(" ");
        }
    }
    QString out;
    int k = 0;
    for (const auto& e : el) out += e.segnaposto ? riemp[k++] : e.letterale;
    return out;
}

QString Formatta(const QString& valore, const QString& modello)
{
    if (valore.isEmpty()) return QString();
    if (modello.isEmpty()) return valore;
    switch (TipoDelModello(modello)) {
    case TipoModello::Numero:
        if (auto n = reg::TestoANumero(valore)) return FormattaNumero(*n, modello);
        return valore;
    case TipoModello::Data:
        if (auto d = reg::TestoAData(valore)) return FormattaData(*d, modello);
        // A time on its own needs some date to make a QDateTime; 1899-12-30 is day zero of
        // automation dates. The date reading is tried first.
        if (auto t = reg::TestoAOra(valore)) return FormattaData(QDateTime(QDate(1899, 12, 30), *t), modello);
        return valore;
    case TipoModello::Testo:
        break;
    }
    return FormattaStringa(valore, modello);
}

// Any number without a pattern, FormatoNessuno included, gives an empty string, which Formatta
// takes as "leave the value as it is".
QString FormatoDato(int numero)
{
    switch (numero) {
    case 0: return QStringLiteral("######");
    case 1: return QStringLiteral("#####0");
    case 2: return QStringLiteral("###,###");
    case 3: return QStringLiteral("###,##0");
    case 4: return QStringLiteral("######.##");
    case 5: return QStringLiteral("#####0.00");
    case 6: return QStringLiteral("###,###.##");
    // The decimals come from DecimaliFormato at the time of the call: 2 gives "#,##0.00". A
    // pattern fetched earlier does not follow a later change.
    case 7: return QStringLiteral("#,##0.") + QString(DecimaliFormato, '0');
    case 8: return QStringLiteral("######.####");
    case 9: return QStringLiteral("#####0.0000");
    case 10: return QStringLiteral("###,###.####");
    case 11: return QStringLiteral("dd/mm/yyyy");
    // Zero takes the third section, "#", which writes nothing, so zero amounts show as blank.
    case 12: return QStringLiteral("hh:mm");
    case 13: return QStringLiteral("#,##0.00;-#,##0.00;#;#");
    case 14: return QStringLiteral("0000000;0000000;0000000;0000000");
    default: return QString();
    }
}

namespace {
QString PrimoNonCifra(const QString& t)
{
    for (QChar c : t)
        if (!c.isDigit()) return QString(c);
    return QString();
}
} // namespace

// Must run before the input field filters keys or checks dates, since until then the three
// separators are empty.
void LeggiSeparatoriRegionali()
{
    SeparatoreDecimale = QString(reg::SeparatoreDecimale());
    // Found by writing today's date in the regional form and taking its first character that is
    // not a digit: "05/03/2024" gives "/". The time separator is found in the same way.
    SeparatoreData = PrimoNonCifra(reg::DataATesto(QDate::currentDate()));
    SeparatoreOra = PrimoNonCifra(QTime::currentTime().toString(reg::FormatoOraBreve()));
}

} // namespace modTextEditBox
