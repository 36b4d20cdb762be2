#pragma once
// Typing into an input field as a user does: a click at its place in the
// shown window, the keys, then Tab to leave it (the field validates, shows
// its display format or refuses); and whether what it shows fits its box.
#include "forms/usrText.h"
#include "tests/support/clic.h"

#include <QFontMetrics>
#include <QStyle>
#include <QTest>

namespace tavro::test {

// The text the field shows afterwards; the field's text is first selected
// whole, as a click on a field that selects on entry does.
inline QString Digita(usrText* campo, const QString& testo)
{
    EXPECT_TRUE(ClicAlPosto(campo->txtEDIT()));
    campo->txtEDIT()->selectAll();
    QTest::keyClicks(campo->txtEDIT(), testo);
    QTest::keyClick(campo->txtEDIT(), Qt::Key_Tab);
    return campo->text();
}

// Pixels of the shown text beyond the field's box (0 when it shows whole).
inline int PixelOltre(const usrText* campo)
{
    const QLineEdit* e = campo->txtEDIT();
    const int cornice = e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, e);
    const int spazio = e->contentsRect().width() - 2 * cornice - 4; // the line edit's own side margins
    return qMax(0, QFontMetrics(e->font()).horizontalAdvance(e->text()) - spazio);
}

} // namespace tavro::test
