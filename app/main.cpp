#include "app/GiroFinestre.h"
#include "app/RegistraFinestre.h"
#include "app/TraduzioniQt.h"
#include "app/frmMain.h"
#include "app/modAvvio_Programma.h"
#include "platform/regional/regional.h"
#include "platform/shell/shell.h"
#include "platform/ui/caratteri.h"
#include "platform/ui/stile.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <cstdio>

namespace {

// Start-up checks under a real display: TAVRO_SMOKE_EXIT_MS closes the main
// window that long after it is shown, and until then any box of the start-up
// is dismissed as with Escape; TAVRO_SMOKE_SCREENSHOT names a PNG that
// receives the screen just before closing.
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
    platform::ui::PreparaCaratteri();
    QApplication app(argc, argv);
    QApplication::setStyle(platform::ui::StileProgramma());
    QApplication::setApplicationName(QStringLiteral("Tavro"));
    platform::regional::ImpostaConvenzioni();
    TraduzioniQt::Carica();
    app::InstallaServizi();
    app::RegistraFinestre();
    // Benchmarks time the start-up without the splash pause.
    if (qEnvironmentVariableIntValue("TAVRO_PAUSE_ISTANTANEE") == 1) platform::shell::ImpostaPauseIstantanee(true);

    modAvvio::AnticipaAvvio();
    auto* w = new frmMain;
    w->setAttribute(Qt::WA_DeleteOnClose);
    // Closing the main window ends the program, whatever else is open.
    QObject::connect(w, &frmMain::Chiuso, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    const int prova = AttesaProvaAvvio();
    if (prova >= 0) RispondiBoxAvvio(w);
    w->MDIForm_Load();
    if (prova >= 0) PreparaProvaAvvio(w, prova);
    // TAVRO_SMOKE_FINESTRE=1: every window opened once and checked on screen.
    if (qEnvironmentVariableIntValue("TAVRO_SMOKE_FINESTRE") == 1)
        GiroFinestre::Avvia(w, qEnvironmentVariable("TAVRO_SMOKE_FOTO"));
    return app.exec();
}
