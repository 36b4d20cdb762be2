#pragma once
// Val: Jet's reading of the number at the start of a text. Blanks anywhere
// are skipped ("1 2" is 12), "&H" and "&O" read hexadecimal and octal ("&H10"
// is 16), a point is the only decimal mark, an exponent is read ("1e3" is
// 1000); a text with no number is 0. The statements' Val and every caller
// of the program read numbers through this one.
#include <QString>

namespace platform::db {

double Val(const QString& testo);

} // namespace platform::db
