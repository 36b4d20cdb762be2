#include "core/FinestraPrincipale.h"

#include "core/RegistroFinestre.h"
#include "platform/ui/dialoghi.h"

#include <QDialog>
#include <QEventLoop>
#include <QPointer>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMetaObject>
#include <QWidget>

namespace FinestraPrincipale {

QWidget* Finestra() { return platform::ui::FinestraPrincipale(); }

QMdiArea* AreaFigli()
{
    QWidget* w = Finestra();
    return w ? w->findChild<QMdiArea*>(QStringLiteral("mdiArea")) : nullptr;
}

void ImpostaAreaFigli(QMdiArea* area)
{
    area->setObjectName(QStringLiteral("mdiArea"));
    QObject::connect(area, &QMdiArea::subWindowActivated, area, [](QMdiSubWindow* s) {
        if (s) s->setFocusPolicy(Qt::NoFocus);
    });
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

bool MostraMenuInterf(bool valuta, bool forza, bool cancella)
{
    QWidget* w = Finestra();
    if (!w) return false;
    return QMetaObject::invokeMethod(w, "MostraMenuInterf", Qt::DirectConnection, Q_ARG(bool, valuta),
                                     Q_ARG(bool, forza), Q_ARG(bool, cancella));
}

bool ApriModale(const QString& nome, const QString& titolo, const QVariantMap& proprieta)
{
    if (QWidget* w = Finestra())
        return QMetaObject::invokeMethod(w, "ApriModale", Qt::DirectConnection, Q_ARG(QString, nome),
                                         Q_ARG(QString, titolo), Q_ARG(QVariantMap, proprieta));
    QWidget* w = RegistroFinestre::Crea(nome);
    if (!w) return false;
    QPointer<QWidget> p(w);
    for (auto it = proprieta.begin(); it != proprieta.end(); ++it) w->setProperty(it.key().toUtf8().constData(), it.value());
    if (const auto mostra = RegistroFinestre::ModoMostra(nome))
        mostra(w);
    else if (auto* d = qobject_cast<QDialog*>(w))
        d->exec();
    if (p && !p->isVisible()) delete p.data();
    return true;
}

} // namespace FinestraPrincipale
