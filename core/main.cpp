#include "core/RegistroFinestre.h"
#include "core/frmMain.h"
#include "forms/frmComuni.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <cstdio>

#if __has_include("core/FrmOpzioni.h")
#include "core/FrmOpzioni.h"
#define TAVRO_HA_OPZIONI 1
#endif

namespace {

// Windows of the subsystems that the main window opens by name.
void RegistraFinestre()
{
#ifdef TAVRO_HA_OPZIONI
    RegistroFinestre::Registra(QStringLiteral("FrmOpzioni"), [] { return CreaFrmOpzioni(); });
#endif
    RegistroFinestre::Registra(QStringLiteral("frmComuni"), [] { return CreaFrmComuni(); }, MostraFrmComuni);
}

// TAVRO_SMOKE_EXIT_MS closes the main window that long after it is shown
// (start-up checks under a real display); TAVRO_SMOKE_SCREENSHOT names a PNG
// that receives the screen just before.
void PreparaProvaAvvio(frmMain* w)
{
    bool ok = false;
    const int ms = qEnvironmentVariableIntValue("TAVRO_SMOKE_EXIT_MS", &ok);
    if (!ok || ms < 0) return;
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
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavro"));
    RegistraFinestre();

    auto* w = new frmMain;
    w->setAttribute(Qt::WA_DeleteOnClose);
    // Closing the main window ends the program, whatever else is open.
    QObject::connect(w, &frmMain::Chiuso, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    w->MDIForm_Load();
    PreparaProvaAvvio(w);
    return app.exec();
}
