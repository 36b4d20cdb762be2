#pragma once
// A click as a user gives it: at the control's centre in the shown window,
// on the widget found there. It fails when the control is not shown, is
// disabled or another widget lies over it, so a control reached only by the
// keyboard is caught.
#include "forms/PulsantiCoperti.h"

#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace tavro::test {

inline ::testing::AssertionResult ClicAlPosto(QWidget* controllo, Qt::MouseButton tasto = Qt::LeftButton)
{
    if (!controllo) return ::testing::AssertionFailure() << "nessun controllo";
    const QString nome = controllo->objectName();
    if (!controllo->isVisible()) return ::testing::AssertionFailure() << qPrintable(nome) << " non è mostrato";
    if (!controllo->isEnabled()) return ::testing::AssertionFailure() << qPrintable(nome) << " non è abilitato";
    QWidget* finestra = controllo->window();
    const QPoint p = controllo->mapTo(finestra, controllo->rect().center());
    QWidget* trovato = finestra->childAt(p);
    if (trovato != controllo && !(trovato && controllo->isAncestorOf(trovato)))
        return ::testing::AssertionFailure() << qPrintable(nome) << " coperto da "
                                             << (trovato ? qPrintable(trovato->objectName() + u' ' +
                                                                      QString::fromLatin1(trovato->metaObject()->className()))
                                                         : "nulla");
    QTest::mouseClick(trovato, tasto, {}, trovato->mapFrom(finestra, p));
    return ::testing::AssertionSuccess();
}

// The buttons of `finestra` that a click at their centre does not reach,
// each line "dove: button covered by widget".
inline QStringList PulsantiNonRaggiunti(const QWidget* finestra, const QString& dove)
{
    QStringList out;
    for (const auto& c : PulsantiCoperti::Cerca(finestra)) out << dove + QStringLiteral(": ") + PulsantiCoperti::Descrizione(c);
    return out;
}

} // namespace tavro::test
