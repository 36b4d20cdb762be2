#pragma once
// Regional settings over the default QLocale: separators and the regional
// conversions of numbers, dates and times. Tests set the locale they mean
// (QLocale::setDefault), never rely on the machine's.
#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QTime>
#include <optional>

namespace platform::regional {

// The program's conventions at start-up: the system's locale, or the Italian
// one where the system gives none of its own (C or POSIX, as in a container
// or a fresh desktop), so that dates and numbers are typed as in Italy.
void ImpostaConvenzioni(const QLocale& sistema = QLocale::system());

QChar SeparatoreDecimale(); // ',' in Italian settings
QChar SeparatoreMigliaia(); // '.' in Italian settings
QChar SeparatoreData();     // '/' in Italian settings
QChar SeparatoreOra();      // ':'

// Short date and time patterns of the locale, normalised to four-digit
// years and two-digit days and months ("dd/MM/yyyy", "HH:mm:ss").
QString FormatoDataBreve();
QString FormatoOraBreve();

// A two-digit year becomes 1930..2029, as the desktop's default rule.
int AnnoQuattroCifre(int anno);

// Number text in regional form (no thousands separators), shortest exact form.
QString NumeroATesto(double valore);
// Regional reading of a number: accepts the regional decimal separator and
// thousands grouping, a leading sign, surrounding blanks. No value when the
// text is not a number.
std::optional<double> TestoANumero(const QString& testo);

// Regional date text (dd/mm/yyyy in Italy) and back. TestoAData accepts
// one- or two-digit day and month, two- or four-digit year, and an optional
// time after a blank.
QString DataATesto(const QDate& data);
std::optional<QDateTime> TestoAData(const QString& testo);
std::optional<QTime> TestoAOra(const QString& testo);

} // namespace platform::regional
