/*
 * Asks the window which child lies at the centre of each visible button of non-zero size, and
 * lists the buttons where the answer is neither the button nor something inside it. Mostrato runs
 * before that question, so a centre cut off by a parent or by the window is skipped rather than
 * reported as covered.
 */
#include "forms/PulsantiCoperti.h"

#include <QAbstractButton>
#include <QWidget>

namespace PulsantiCoperti {

namespace {

QString Nome(const QWidget* w)
{
    if (!w) return QStringLiteral("nulla");
    if (!w->objectName().isEmpty()) return w->objectName();
    if (const auto* b = qobject_cast<const QAbstractButton*>(w); b && !b->text().isEmpty()) return b->text();
    return QString::fromLatin1(w->metaObject()->className());
}

// `p` (in the window's coordinates) lies inside every parent of `w` up to
// the window: a click there is meant for `w`.
bool Mostrato(const QWidget* w, const QWidget* finestra, const QPoint& p)
{
    for (const QWidget* c = w->parentWidget(); c && c != finestra; c = c->parentWidget())
        if (!c->rect().contains(c->mapFrom(finestra, p))) return false;
    return finestra->rect().contains(p);
}

} // namespace

QList<Copertura> Cerca(const QWidget* finestra)
{
    QList<Copertura> out;
    if (!finestra) return out;
    for (const QAbstractButton* b : finestra->findChildren<QAbstractButton*>()) {
        if (!b->isVisibleTo(finestra) || b->width() <= 0 || b->height() <= 0) continue;
        const QPoint centro = b->mapTo(finestra, b->rect().center());
        if (!Mostrato(b, finestra, centro)) continue;
        const QWidget* trovato = finestra->childAt(centro);
        // childAt gives the deepest child, so a widget inside the button counts as the button.
        if (trovato == b || (trovato && b->isAncestorOf(trovato))) continue;
        QString nome = Nome(b);
        // A button cmdOk with text Salva becomes cmdOk "Salva"; an unnamed one already goes by its
        // text, which is not repeated.
        if (!b->text().isEmpty() && nome != b->text()) nome += QStringLiteral(" \"%1\"").arg(b->text());
        out << Copertura{nome, Nome(trovato)};
    }
    return out;
}

QString Descrizione(const Copertura& c)
{
    return QStringLiteral("%1 coperto da %2").arg(c.pulsante, c.sopra);
}

} // namespace PulsantiCoperti
