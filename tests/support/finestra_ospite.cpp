/*
 * Builds a small main window around an MDI area, a timer and a popup menu, and opens registered
 * windows in it by name. The constructor hands both the area and the window itself to global
 * hooks, through which other code reaches them without a pointer. Apri creates the window, sets
 * its properties and then shows it in one of three ways.
 */
#include "tests/support/finestra_ospite.h"

#include "core/FinestraPrincipale.h"
#include "core/RegistroFinestre.h"
#include "platform/ui/dialoghi.h"

#include <QCursor>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTimer>

namespace tavro::test {

FinestraOspite::FinestraOspite(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("FinestraOspite"));
    mdiArea = new QMdiArea(this);
    FinestraPrincipale::ImpostaAreaFigli(mdiArea);
    setCentralWidget(mdiArea);
    Timer1 = new QTimer(this);
    Timer1->setInterval(20);
    mnuPopup = new QMenu(QStringLiteral("Help"), this);
    mnuNuovo = mnuPopup->addAction(QStringLiteral("Nuovo"));
    mnuPopup->addSeparator();
    mnuPopup->addAction(QStringLiteral("Elenco"));
    mnuGestione = mnuPopup->addAction(QStringLiteral("Gestione"));
    resize(1024, 768);
    platform::ui::ImpostaFinestraPrincipale(this);
}

FinestraOspite::~FinestraOspite()
{
    // Only its own registration is withdrawn: if another main window has been registered since,
    // that one stays.
    if (platform::ui::FinestraPrincipale() == this) platform::ui::ImpostaFinestraPrincipale(nullptr);
}

QWidget* FinestraOspite::Apri(const QString& nome, const QVariantMap& proprieta, bool figlia)
{
    QWidget* w = RegistroFinestre::Crea(nome);
    if (!w) return nullptr;
    w->setAttribute(Qt::WA_DeleteOnClose);
    // Set before the window is shown, so that code run on showing already finds them.
    for (auto it = proprieta.begin(); it != proprieta.end(); ++it) w->setProperty(it.key().toUtf8().constData(), it.value());
    if (const auto mostra = RegistroFinestre::ModoMostra(nome)) {
        mostra(w);
    } else if (figlia) {
        mdiArea->addSubWindow(w)->show();
        w->show();
    } else {
        // setParent replaces the window flags, so the old ones are passed along with Qt::Window,
        // without which the widget would be embedded in this one. It also hides the widget, hence
        // the show() after it.
        if (!w->parentWidget()) w->setParent(this, w->windowFlags() | Qt::Window);
        w->show();
    }
    return w;
}

void FinestraOspite::RiapriModuli()
{
    MostraModuli = true;
    Timer1->start();
}

void FinestraOspite::MostraMenuHelp(bool gestione, bool nuovo)
{
    mnuGestione->setEnabled(gestione);
    mnuNuovo->setEnabled(nuovo);
    mnuPopup->popup(QCursor::pos());
}

} // namespace tavro::test
