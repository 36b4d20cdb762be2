// Tavro's own start-up, checked from outside: the program folder is the
// built one (tests/support: TAVRO_DIST, else the build's), and switches in
// the environment drive it.
//   TAVRO_SMOKE_EXIT_MS     closes the main window that long after it is
//                           shown; until then any box of the start-up is
//                           dismissed as with Escape
//   TAVRO_SMOKE_SCREENSHOT  a PNG that receives the screen just before closing
//   TAVRO_SMOKE_FINESTRE=1  every window opened once and checked on screen
//   TAVRO_SMOKE_FOTO        a folder for a picture of each window of the tour
//   TAVRO_PAUSE_ISTANTANEE=1 no pauses (the start-up timed without the splash)
#include "app/Programma.h"
#include "app/frmMain.h"
#include "core/modAvvio.h"
#include "platform/shell/shell.h"
#include "tests/app/programmi/GiroFinestre.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <cstdio>

namespace {

int AttesaProvaAvvio()
{
    bool ok = false;
    const int ms = qEnvironmentVariableIntValue("TAVRO_SMOKE_EXIT_MS", &ok);
    return ok && ms >= 0 ? ms : -1;
}

void RispondiBoxAvvio(frmMain* w)
{
    auto* t = new QTimer(w);
    QObject::connect(t, &QTimer::timeout, w, [w, t] {
        if (w->isVisible()) {
            t->stop();
            return;
        }
        if (QWidget* m = QApplication::activeModalWidget()) {
            std::fprintf(stderr, "Tavro: box chiuso: %s\n", qPrintable(m->windowTitle()));
            m->close();
        }
    });
    t->start(200);
}

void PreparaProvaAvvio(frmMain* w, int ms)
{
    const QString foto = qEnvironmentVariable("TAVRO_SMOKE_SCREENSHOT");
    QTimer::singleShot(ms, w, [w, foto] {
        if (!foto.isEmpty()) {
            QPixmap p;
            if (QScreen* s = w->screen()) p = s->grabWindow(0);
            if (p.isNull() || p.toImage().allGray()) p = w->grab();
            p.save(foto, "PNG");
        }
        std::fprintf(stderr, "Tavro: finestra principale %s\n", w->isVisible() ? "mostrata" : "nascosta");
        w->close();
    });
}

} // namespace

int main(int argc, char** argv)
{
    const QString dist = qEnvironmentVariable("TAVRO_DIST");
    modAvvio::ImpostaCartellaProgramma(dist.isEmpty() ? QStringLiteral(TAVRO_DIST_COSTRUZIONE) : dist);
    if (qEnvironmentVariableIntValue("TAVRO_PAUSE_ISTANTANEE") == 1) platform::shell::ImpostaPauseIstantanee(true);
    const int attesa = AttesaProvaAvvio();
    app::PassiAvvio passi;
    passi.primaDelCaricamento = [attesa](frmMain* w) {
        if (attesa >= 0) RispondiBoxAvvio(w);
    };
    passi.dopoIlCaricamento = [attesa](frmMain* w) {
        if (attesa >= 0) PreparaProvaAvvio(w, attesa);
        if (qEnvironmentVariableIntValue("TAVRO_SMOKE_FINESTRE") == 1)
            GiroFinestre::Avvia(w, qEnvironmentVariable("TAVRO_SMOKE_FOTO"));
    };
    return app::EseguiProgramma(argc, argv, passi);
}
