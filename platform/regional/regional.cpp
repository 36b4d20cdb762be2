/*
 * Converts numbers, dates and times to and from text by the conventions of the default QLocale.
 * ImpostaConvenzioni sets that default for the whole process and should run before the rest; the
 * other functions read the locale at each call and keep no copy. The parsers return an empty
 * optional for text they cannot read.
 */
#include "platform/regional/regional.h"

#include <QRegularExpression>

namespace platform::regional {

void ImpostaConvenzioni(const QLocale& sistema)
{
    if (sistema.language() == QLocale::C || sistema.language() == QLocale::AnyLanguage)
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    else
        QLocale::setDefault(sistema);
}

QChar SeparatoreDecimale() { return QLocale().decimalPoint().at(0); }
QChar SeparatoreMigliaia() { return QLocale().groupSeparator().at(0); }

QChar SeparatoreData()
{
    const QString f = QLocale().dateFormat(QLocale::ShortFormat);
    for (QChar c : f)
        if (!c.isLetter()) return c;
    return QChar('/');
}

QChar SeparatoreOra()
{
    const QString f = QLocale().timeFormat(QLocale::ShortFormat);
    for (QChar c : f)
        if (!c.isLetter() && c != QChar(' ')) return c;
    return QChar(':');
}

// "M/d/yy" is lowered, split at '/' and becomes "MM/dd/yyyy". A pattern such as "d. M. yy" leaves
// parts that begin with a blank, so fewer than three are recognised and the fixed day-first format
// is used.
QString FormatoDataBreve()
{
    // Keep the locale's order of day, month and year with full widths.
    const QString f = QLocale().dateFormat(QLocale::ShortFormat).toLower();
    const QChar sep = SeparatoreData();
    QStringList parti;
    for (const QString& p : f.split(sep, Qt::SkipEmptyParts)) {
        if (p.startsWith('d')) parti << "dd";
        else if (p.startsWith('m')) parti << "MM";
        else if (p.startsWith('y')) parti << "yyyy";
    }
    if (parti.size() != 3) return QStringLiteral("dd/MM/yyyy");
    return parti.join(sep);
}

QString FormatoOraBreve()
{
    const QChar s = SeparatoreOra();
    return QStringLiteral("HH") + s + "mm" + s + "ss";
}

// The window runs from 1930 to 2029: 29 gives 2029, 30 gives 1930.
int AnnoQuattroCifre(int anno)
{
    if (anno >= 100) return anno;
    return anno < 30 ? 2000 + anno : 1900 + anno;
}

QString NumeroATesto(double valore)
{
    // Fifteen significant digits hide binary rounding: 0.1 + 0.2 gives "0.3". Exponent forms are
    // written out in full, so 0.00001 does not appear as "1e-05".
    QString t = QString::number(valore, 'g', 15);
    if (t.contains('e') || t.contains('E')) t = QString::number(valore, 'f', 15);
    // Zeros are cut only after a decimal point; otherwise 100 would become 1.
    if (t.contains('.')) {
        while (t.endsWith('0')) t.chop(1);
        if (t.endsWith('.')) t.chop(1);
    }
    t.replace('.', SeparatoreDecimale());
    return t;
}

std::optional<double> TestoANumero(const QString& testo)
{
    QString t = testo.trimmed();
    if (t.isEmpty()) return std::nullopt;
    const QChar dec = SeparatoreDecimale();
    const QChar grp = SeparatoreMigliaia();
    // Grouping separators are dropped; the decimal separator becomes '.'.
    QString n;
    n.reserve(t.size());
    bool decimale = false;
    for (int i = 0; i < t.size(); ++i) {
        // With Italian separators "1.234,56" becomes "1234.56". Grouping marks are dropped without
        // checking their position, so "1.5" reads as 15. A sign is accepted only at the start.
        const QChar c = t.at(i);
        if (c == dec) {
            if (decimale) return std::nullopt;
            decimale = true;
            n += '.';
        } else if (c == grp && !decimale && grp != dec) {
            continue;
        } else if (c.isDigit() || ((c == '-' || c == '+') && n.isEmpty()) || c == 'e' || c == 'E') {
            n += c;
        } else {
            return std::nullopt;
        }
    }
    bool ok = false;
    const double v = n.toDouble(&ok);
    if (!ok) return std::nullopt;
    return v;
}

QString DataATesto(const QDate& data)
{
    return data.toString(FormatoDataBreve());
}

std::optional<QTime> TestoAOra(const QString& testo)
{
    static const QRegularExpression re(QStringLiteral("^\\s*(\\d{1,2})[:.](\\d{1,2})(?:[:.](\\d{1,2}))?\\s*$"));
    const auto m = re.match(testo);
    if (!m.hasMatch()) return std::nullopt;
    // Missing seconds count as 0; isValid then refuses values such as 25:00.
    QTime t(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).isEmpty() ? 0 : m.captured(3).toInt());
    if (!t.isValid()) return std::nullopt;
    return t;
}

std::optional<QDateTime> TestoAData(const QString& testo)
{
    static const QRegularExpression re(QStringLiteral(
        "^\\s*(\\d{1,4})[/.\\-](\\d{1,2})[/.\\-](\\d{1,4})(?:\\s+(\\S.*))?\\s*$"));
    const auto m = re.match(testo);
    if (!m.hasMatch()) return std::nullopt;
    const QString f = FormatoDataBreve();
    int a = m.captured(1).toInt(), b = m.captured(2).toInt(), c = m.captured(3).toInt();
    int g, mm, y;
    // A first group of three or four digits is the year. Otherwise the locale decides: "5/3/24" is
    // 5 March day-first and 3 May month-first.
    if (m.captured(1).size() > 2) {
        y = a;
        mm = b;
        g = c;
    } // ISO order
    else if (f.startsWith("MM")) {
        mm = a;
        g = b;
        y = c;
    } else if (f.startsWith("yyyy")) {
        y = a;
        mm = b;
        g = c;
    } else {
        g = a;
        mm = b;
        y = c;
    }
    // Two-digit years are expanded only when neither outer group is longer, so the year in
    // "05/03/2024" is taken as written.
    if (m.captured(1).size() <= 2 && m.captured(3).size() <= 2) y = AnnoQuattroCifre(y);
    else if (m.captured(1).size() > 2) y = AnnoQuattroCifre(y);
    QDate d(y, mm, g);
    if (!d.isValid()) return std::nullopt;
    QTime t(0, 0);
    // Without a time the result is midnight; trailing text that is no valid time rejects the whole
    // input.
    if (!m.captured(4).isEmpty()) {
        auto o = TestoAOra(m.captured(4));
        if (!o) return std::nullopt;
        t = *o;
    }
    return QDateTime(d, t);
}

} // namespace platform::regional
