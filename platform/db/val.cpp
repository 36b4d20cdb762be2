/*
 * Reads a number by removing the blanks, measuring the longest numeric beginning and converting
 * only that part.
 */
#include "platform/db/val.h"

namespace platform::db {

double Val(const QString& s)
{
    QString t;
    for (QChar c : s)
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') t += c;
    // Converts all that follows the prefix; if it is not a valid number, the result is 0.
    if (t.startsWith(QLatin1String("&H"), Qt::CaseInsensitive)) return static_cast<double>(t.mid(2).toLongLong(nullptr, 16));
    if (t.startsWith(QLatin1String("&O"), Qt::CaseInsensitive)) return static_cast<double>(t.mid(2).toLongLong(nullptr, 8));
    int i = 0;
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) ++i;
    while (i < t.size() && t[i].isDigit()) ++i;
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && t[i].isDigit()) ++i;
    }
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E' || t[i] == 'd' || t[i] == 'D')) {
        int j = i + 1;
        if (j < t.size() && (t[j] == '-' || t[j] == '+')) ++j;
        // Without a digit the letter is not an exponent: "2 euro" stays 2.
        if (j < t.size() && t[j].isDigit()) {
            while (j < t.size() && t[j].isDigit()) ++j;
            t[i] = 'e';
            i = j;
        }
    }
    bool ok = false;
    const double d = t.left(i).toDouble(&ok);
    return ok ? d : 0.0;
}

} // namespace platform::db
