#pragma once
// Fixture of an archive window opened as the user opens it: the main window
// shown, the entry of "Archivi di base" chosen, the window a child of the
// main window's area; and the check that closing an archive window opened
// from the menu slides the module pane open again.
#include "app/frmMain.h"
#include "core/RegistroFinestre.h"
#include "tests/exposure/dati/esposizione.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QTimer>

namespace tavro::test {

// Closing `finestra`, opened from the menu, slides the module pane open again.
inline void ChiusuraRiapreIModuli(frmMain& principale, QWidget* finestra)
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
    // Opens entry `voce` of the menu; `registrate` are the names the test
    // registered, removed at the end.
    void Apri(int voce, const QStringList& registrate)
    {
        registrate_ = registrate;
        principale = std::make_unique<frmMain>();
        principale->show();
        principale->mnuArchivi_Click(voce);
        EXPECT_TRUE(QTest::qWaitFor([this] { return !principale->Timer1->isActive(); }, 5000));
        const auto figlie = principale->mdiArea->subWindowList();
        if (!figlie.isEmpty()) f = qobject_cast<F*>(figlie.first()->widget());
    }
    void TearDown() override
    {
        delete f.data();
        principale.reset();
        for (const QString& n : registrate_) RegistroFinestre::Rimuovi(n);
        Esposizione::TearDown();
    }

    std::unique_ptr<frmMain> principale;
    QPointer<F> f;

private:
    QStringList registrate_;
};

} // namespace tavro::test
