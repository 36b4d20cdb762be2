/*
 * Builds the start-up window in its constructor and shows it in Carica, which holds its caller
 * until the pause has ended. The picture comes from pixels built into the program when their size
 * fits.
 */
#include "app/frmSplash.h"

#include "core/Immagini.h"
#include "core/Versione.h"
#include "platform/shell/shell.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

// Drawn at build time by Immagini::Marchio (build/generati/MarchioSplash.cpp):
// drawing it here would cost the start-up the set-up of two more fonts.
extern const int MarchioSplashLarghezza;
extern const int MarchioSplashAltezza;
extern const unsigned char MarchioSplashDati[];

namespace {

QPixmap MarchioSplash(QSize dimensione)
{
    // The prebuilt pixels serve one exact size; a different request is drawn at run time.
    if (dimensione != QSize(MarchioSplashLarghezza, MarchioSplashAltezza)) return Immagini::Marchio(dimensione);
    // The QImage borrows the static array; its row stride is four bytes a pixel.
    return QPixmap::fromImage(QImage(MarchioSplashDati, MarchioSplashLarghezza, MarchioSplashAltezza,
                                     qsizetype(MarchioSplashLarghezza) * 4, QImage::Format_RGB32));
}

} // namespace

frmSplash::frmSplash(QWidget* parent) : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmSplash"));
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 8);
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(MarchioSplash(QSize(400, 140)));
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
    // The version text is already in, so the centring below works on the final size.
    adjustSize();
    if (const QScreen* s = QGuiApplication::primaryScreen()) {
        QRect r = rect();
        r.moveCenter(s->availableGeometry().center());
        move(r.topLeft());
    }
    show();
    // Lets the window paint before the pause begins.
    QCoreApplication::processEvents();
    platform::shell::Pausa(3000);
}
