#pragma once
// Fixture of an archive window opened as the entry of "Archivi di base"
// opens it (the entries themselves: tests/app): the main window shown, the
// window a child of its area or a window of its own; and the check that closing an archive window
// opened from the menu slides the module pane open again.
#include "core/RegistroFinestre.h"
#include "tests/exposure/dati/esposizione.h"
#include "tests/support/finestra_ospite.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QTimer>

namespace tavro::test {

// Closing `finestra`, opened from the menu, slides the module pane open again.
inline void ChiusuraRiapreIModuli(FinestraOspite& principale, QWidget* finestra)
{
    principale.MostraModuli = false;
    principale.Timer1->stop();
    finestra->close();
    EXPECT_TRUE(principale.MostraModuli);
    EXPECT_TRUE(principale.Timer1->isActive());
    principale.Timer1->stop();
    QTest::qWait(0);
}

template <class F>
class ArchivioDaMenu : public Esposizione {
protected:
    // Opens window `nome` with the properties its menu entry gives it;
    // `registrate` are the names the test registered, removed at the end.
    void Apri(const QString& nome, const QVariantMap& proprieta, const QStringList& registrate)
    {
        registrate_ = registrate;
        principale = std::make_unique<FinestraOspite>();
        principale->show();
        principale->Apri(nome, proprieta);
        // A child window of the area, or a window of its own.
        const auto figlie = principale->mdiArea->subWindowList();
        f = figlie.isEmpty() ? qobject_cast<F*>(RegistroFinestre::FinestraAperta(nome))
                             : qobject_cast<F*>(figlie.first()->widget());
    }
    void TearDown() override
    {
        delete f.data();
        principale.reset();
        for (const QString& n : registrate_) RegistroFinestre::Rimuovi(n);
        Esposizione::TearDown();
    }

    std::unique_ptr<FinestraOspite> principale;
    QPointer<F> f;

private:
    QStringList registrate_;
};

} // namespace tavro::test
