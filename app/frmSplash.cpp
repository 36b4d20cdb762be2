#include "app/frmSplash.h"

#include "core/Immagini.h"
#include "core/Versione.h"
#include "platform/shell/shell.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

frmSplash::frmSplash(QWidget* parent) : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmSplash"));
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 8);
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(Immagini::Marchio(QSize(400, 140)));
    lblVersione = new QLabel(this);
    lblVersione->setObjectName(QStringLiteral("lblVersione"));
    lblVersione->setAlignment(Qt::AlignRight);
    lblVersione->setContentsMargins(0, 0, 12, 0);
    l->addWidget(Image1);
    l->addWidget(lblVersione);
}

void frmSplash::Carica()
{
    lblVersione->setText(QStringLiteral("Versione ") + Versione::Numero());
    adjustSize();
    if (const QScreen* s = QGuiApplication::primaryScreen()) {
        QRect r = rect();
        r.moveCenter(s->availableGeometry().center());
        move(r.topLeft());
    }
    show();
    QCoreApplication::processEvents();
    platform::shell::Pausa(3000);
}
