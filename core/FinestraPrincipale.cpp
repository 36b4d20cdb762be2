#include "core/FinestraPrincipale.h"

#include "platform/ui/dialoghi.h"

#include <QMdiArea>
#include <QMetaObject>
#include <QWidget>

namespace FinestraPrincipale {

QWidget* Finestra() { return platform::ui::FinestraPrincipale(); }

QMdiArea* AreaFigli()
{
    QWidget* w = Finestra();
    return w ? w->findChild<QMdiArea*>(QStringLiteral("mdiArea")) : nullptr;
}

void RiapriModuli()
{
    if (QWidget* w = Finestra()) QMetaObject::invokeMethod(w, "RiapriModuli", Qt::DirectConnection);
}

void MostraMenuHelp(bool gestione, bool nuovo)
{
    if (QWidget* w = Finestra())
        QMetaObject::invokeMethod(w, "MostraMenuHelp", Qt::DirectConnection, Q_ARG(bool, gestione), Q_ARG(bool, nuovo));
}

} // namespace FinestraPrincipale
