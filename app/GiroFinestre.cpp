/*
 * Opens a series of the program's windows one after another, checks each against the screen or the
 * child area, looks for cut captions and writes the findings to stderr. A 50 ms timer drives it: a
 * tick examines and closes one window that has settled, starts the next step when nothing is open
 * and the module pane is still, or waits. After the last step the main window is examined as well
 * and then closed.
 */
#include "app/GiroFinestre.h"

#include "app/FrmOpzioni.h"
#include "app/frmMain.h"
#include "app/frmUtenti.h"
#include "core/ModClassi.h"
#include "forms/TestiTagliati.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QHash>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QSet>
#include <QTabWidget>
#include <QTimer>
#include <cstdio>
#include <functional>

namespace GiroFinestre {

namespace {

class Giro : public QObject {
public:
    Giro(frmMain* m, const QString& foto) : QObject(m), m_(m), foto_(foto)
    {
        // Each step opens one window; the archive entries that name one.
        passi_ << [this] { m_->mnuStrumenti_Click(0); };
        // Numbers are positions in the main window's menu tables, where separators count too: 2 is
        // the third line, "Copia azienda".
        passi_ << [this] { m_->mnuStrumenti_Click(2); };
        passi_ << [this] { m_->mnuInformazioni_Click(0); };
        // The lookup in its wide and its narrow arrangement.
        for (const char* tabella : {"Comuni", "Tipologie_Sorg_Vibra"})
            passi_ << [tabella] {
                // With no lookup installed this step opens nothing, and Controlla() later reports
                // it as a step without a window.
                if (ModClassi::FinestraLookUp) ModClassi::FinestraLookUp(QString::fromLatin1(tabella), QString());
            };
        passi_ << [this] {
            QWidget* u = CreaFrmUtenti();
            // Qt::Window is added because setParent() would otherwise embed the widget inside the
            // main window.
            u->setParent(m_, u->windowFlags() | Qt::Window);
            u->show();
        };
        for (const int i : {0, 1, 2, 5, 7, 14, 17}) passi_ << [this, i] { m_->mnuArchivi_Click(i); };
        // The list holds module numbers, while the handler takes button indices, one lower: module
        // 10 is button 9.
        for (const int modulo : {1, 10, 22}) passi_ << [this, modulo] { m_->picSel_MouseUp(modulo - 1); };
        timer_ = new QTimer(this);
        connect(timer_, &QTimer::timeout, this, &Giro::Controlla);
        timer_->start(50);
        orologio_.start();
    }

private:
    void Riga(const QString& testo) { std::fprintf(stderr, "Tavro: %s\n", qPrintable(testo)); }

    // Saves the primary screen under the running count of examined windows: the third one, named
    // frmAziende, gives 03-frmAziende.png. With no folder given nothing is saved.
    void Foto(const QString& nome)
    {
        if (foto_.isEmpty()) return;
        if (QScreen* s = QGuiApplication::primaryScreen())
            s->grabWindow(0).save(QDir(foto_).filePath(QStringLiteral("%1-%2.png").arg(esaminate_, 2, 10, QChar('0')).arg(nome)));
    }

    void Esamina(QWidget* w, const QString& nome)
    {
        ++esaminate_;
        QRect area;
        QRect g;
        QString dove;
        // A child window is measured inside the viewport of its area, in that viewport's
        // coordinates; other windows are measured with their frame against the usable part of the
        // screen.
        if (auto* s = qobject_cast<QMdiSubWindow*>(w)) {
            area = s->mdiArea()->viewport()->rect();
            g = s->geometry();
            dove = QStringLiteral("finestra figlia");
            // A child window reduced to its title bar is unusable.
            if (g.width() < 200 || g.height() < 120) area = QRect();
        } else {
            QScreen* sc = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
            area = sc->availableGeometry();
            g = w->frameGeometry();
            dove = QStringLiteral("finestra");
        }
        // The whole rectangle has to lie inside. The empty area set above for a shrunken child
        // window contains nothing, so that case is counted as out of place too.
        const bool dentro = area.contains(g);
        if (!dentro) ++fuori_;
        Riga(QStringLiteral("%1 %2 \"%3\" %4,%5 %6x%7 in %8x%9: %10")
                 .arg(dove, nome, w->windowTitle())
                 .arg(g.x())
                 .arg(g.y())
                 .arg(g.width())
                 .arg(g.height())
                 .arg(area.width())
                 .arg(area.height())
                 .arg(dentro ? QStringLiteral("dentro lo schermo") : QStringLiteral("FUORI DALLO SCHERMO")));
        Foto(nome);
        QWidget* interna = qobject_cast<QMdiSubWindow*>(w) ? static_cast<QMdiSubWindow*>(w)->widget() : w;
        if (interna) Tagli(interna);
    }

    // The captions cut on the window as shown, then on each other tab that
    // can be chosen; the tabs shown are put back.
    void Tagli(QWidget* finestra)
    {
        QStringList trovati;
        auto misura = [&] {
            for (const TestiTagliati::Taglio& t : TestiTagliati::Cerca(finestra)) {
                const QString riga = TestiTagliati::Descrizione(t);
                // A caption outside the tab pages is found again on each tab, so equal
                // descriptions are kept once.
                if (!trovati.contains(riga)) trovati << riga;
            }
        };
        misura();
        for (QTabWidget* schede : finestra->findChildren<QTabWidget*>()) {
            if (!schede->isVisibleTo(finestra)) continue;
            const int mostrata = schede->currentIndex();
            for (int i = 0; i < schede->count(); ++i) {
                if (i == mostrata || !schede->isTabVisible(i) || !schede->isTabEnabled(i)) continue;
                schede->setCurrentIndex(i);
                // Lets the page just chosen be shown and laid out before its captions are
                // measured.
                QCoreApplication::processEvents();
                misura();
            }
            schede->setCurrentIndex(mostrata);
        }
        for (const QString& riga : trovati) Riga(QStringLiteral("TESTO TAGLIATO %1").arg(riga));
        tagliati_ += int(trovati.size());
    }

    // The windows now open besides the main window.
    QList<QWidget*> Aperte() const
    {
        QList<QWidget*> out;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != m_ && w->isVisible() && !qobject_cast<QMenu*>(w) && w->windowType() != Qt::ToolTip &&
                w->windowType() != Qt::Popup && w->windowType() != Qt::Desktop)
                out << w;
        // Child windows are not top-level widgets, so they are taken from the area's own list.
        for (QMdiSubWindow* s : m_->mdiArea->subWindowList())
            if (s->isVisible()) out << s;
        return out;
    }

    // One tick of the tour. At most one window is closed per tick, and the list is then built
    // afresh at the next, since closing one window can change which others are open.
    void Controlla()
    {
        const QList<QWidget*> aperte = Aperte();
        for (QWidget* w : aperte) {
            if (!viste_.contains(w)) {
                viste_.insert(w, orologio_.elapsed());
                continue;
            }
            // Left to settle (the window manager places it), then examined and closed.
            if (orologio_.elapsed() - viste_.value(w) < 400) continue;
            QWidget* interna = qobject_cast<QMdiSubWindow*>(w) ? static_cast<QMdiSubWindow*>(w)->widget() : w;
            Esamina(w, interna ? interna->objectName() : w->objectName());
            aperto_ = true;
            // Forgotten before closing: a later window may get the same address and must have its
            // own waiting time.
            viste_.remove(w);
            w->close();
            return;
        }
        if (!aperte.isEmpty() || m_->Timer1->isActive()) return;
        // A step gets 8 seconds to bring up its window; after that it is added to the count of
        // windows out of place and the tour goes on.
        if (inCorso_ && !aperto_ && orologio_.elapsed() - inizioPasso_ < 8000) return;
        if (inCorso_ && !aperto_) {
            ++fuori_;
            Riga(QStringLiteral("passo %1: nessuna finestra aperta").arg(passo_));
        }
        if (passo_ >= passi_.size()) {
            Esamina(m_, QStringLiteral("frmMain"));
            Riga(QStringLiteral("giro finestre concluso: %1 finestre, %2 fuori posto, %3 testi tagliati")
                     .arg(esaminate_)
                     .arg(fuori_)
                     .arg(tagliati_));
            timer_->stop();
            QTimer::singleShot(0, m_, [m = m_] {
                if (m) m->close();
            });
            return;
        }
        inCorso_ = true;
        aperto_ = false;
        inizioPasso_ = orologio_.elapsed();
        const auto passo = passi_.at(passo_++);
        // Modal windows run their own loop: the step starts from the event loop.
        QTimer::singleShot(0, m_, passo);
    }

    QPointer<frmMain> m_;
    QTimer* timer_ = nullptr;
    QString foto_;
    QList<std::function<void()>> passi_;
    // Maps a window to the time it was first seen, in milliseconds of orologio_. The pointers
    // serve as keys and are not followed from here.
    QHash<QWidget*, qint64> viste_;
    QElapsedTimer orologio_;
    qint64 inizioPasso_ = 0;
    int passo_ = 0;
    int esaminate_ = 0;
    int fuori_ = 0;
    int tagliati_ = 0;
    bool inCorso_ = false;
    bool aperto_ = false;
};

} // namespace

void Avvia(frmMain* principale, const QString& cartellaFoto)
{
    // The pointer is not kept: the constructor makes the object a child of the main window, which
    // deletes it.
    if (principale) new Giro(principale, cartellaFoto);
}

} // namespace GiroFinestre
