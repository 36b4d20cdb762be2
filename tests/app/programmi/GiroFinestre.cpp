#include "tests/app/programmi/GiroFinestre.h"

#include "app/FrmOpzioni.h"
#include "app/frmMain.h"
#include "app/frmUtenti.h"
#include "core/Globali.h"
#include "core/ModClassi.h"
#include "core/RegistroFinestre.h"
#include "core/ServiziProgramma.h"
#include "forms/PulsantiCoperti.h"
#include "forms/TestiTagliati.h"
#include "forms/usrText.h"
#include "platform/db/db.h"
#include "siteplan/dati/InterfacceFinestre.h"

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
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <memory>
#include <sqlite3.h>

namespace GiroFinestre {

namespace {

// A row in each list the tour meets: a company with one of each of its
// rows, a site with that company as contractor, two activities and their
// interference, so that windows show their grids and detail buttons in use.
const char* const RigheGiro[] = {
    "INSERT INTO Aziende (DittaCod, DittaRaso, DittaCitta) VALUES (1, 'Officine Riunite Srl', 'Torino')",
    "INSERT INTO Ambienti (AmbiId, AmbiDittaCod, AmbiDes, AmbiAtt) VALUES (1, 1, 'Officina', 'Saldatura')",
    "INSERT INTO Lavoratori_Tavro (LavoId, LavoDittaCod, LavoAmbiId, LavoRaso, LavoMans) "
    "VALUES (1, 1, 1, 'Bianchi Luca', 'Saldatore')",
    "INSERT INTO SorgentiRumore (SoruDittaCod, SoruDes, SoruLeq, SoruLpeak) VALUES (1, 'Saldatrice', 85.2, 120.1)",
    "INSERT INTO SorgentiVibrazioni (SoviDittaCod, SoviDes, SoviAwMb) VALUES (1, 'Smerigliatrice', 2.5)",
    "INSERT INTO Attrezzature_Macchinari (AttrId, AttrDittaCod, AttrDes, AttrMarchioCE, AttrVerifichePer) "
    "VALUES (1, 1, 'Tornio', 'S', 'N')",
    "INSERT INTO Sostanze (SostDittaCod, SostDes) VALUES (1, 'Acetone')",
    "INSERT INTO Postazioni_VDT (VdtDittaCod, VdtDes) VALUES (1, 'Ufficio tecnico')",
    "INSERT INTO Cantieri (CantCod, CantRaso) VALUES (1, 'Scuola elementare')",
    "INSERT INTO Rel_Cantieri_Impr_Sub (CaisCantCod, CaisImprPrinc, CaisImprSub, CaisDuvri) VALUES (1, 0, 1, 0)",
    "INSERT INTO Rel_Lavo_Attr (RelaCodCant, RelaImprPrinc, RelaImprSub, RelaLavoId, RelaAttrId) "
    "VALUES (1, 0, 1, 1, 0)",
    "INSERT INTO Rel_Lavo_Attr (RelaCodCant, RelaImprPrinc, RelaImprSub, RelaLavoId, RelaAttrId) "
    "VALUES (1, 0, 1, 0, 1)",
    "INSERT INTO Attivita_di_cantiere (AttiCod, AttiCantCod, AttiDes, AttiImprCod, AttiImprPrinc) "
    "VALUES (1, 1, 'Scavo di fondazione', 1, 0)",
    "INSERT INTO Attivita_di_cantiere (AttiCod, AttiCantCod, AttiDes, AttiImprCod, AttiImprPrinc) "
    "VALUES (2, 1, 'Getto del calcestruzzo', 1, 0)",
    "INSERT INTO Interferenze (InteCantCod, InteImprPrinc, InteNumero, InteDataIni, InteDataFine, InteAtti, "
    "InteStato) VALUES (1, 0, 1, '2024-06-03 00:00:00', '2024-06-05 00:00:00', '1,2,', NULL)",
};

class Giro : public QObject {
public:
    Giro(frmMain* m, const QString& foto) : QObject(m), m_(m), foto_(foto)
    {
        // Each step opens one window; the archive entries that name one.
        passi_ << [this] { m_->mnuStrumenti_Click(0); };
        passi_ << [this] { m_->mnuStrumenti_Click(2); };
        passi_ << [this] { m_->mnuInformazioni_Click(0); };
        // The lookup in its wide and its narrow arrangement.
        for (const char* tabella : {"Comuni", "Tipologie_Sorg_Vibra"})
            passi_ << [tabella] {
                if (IServiziProgramma* s = ServiziProgramma::Servizi())
                    s->FinestraLookUp(QString::fromLatin1(tabella), QString());
            };
        passi_ << [this] {
            QWidget* u = new frmUtenti;
            u->setParent(m_, u->windowFlags() | Qt::Window);
            u->show();
        };
        for (const int i : {0, 1, 2, 4, 5, 7, 8, 9, 10, 11, 12, 14, 15, 17})
            passi_ << [this, i] { m_->mnuArchivi_Click(i); };
        for (const int modulo : {1, 10, 22}) passi_ << [this, modulo] { m_->picSel_MouseUp(modulo - 1); };
        // The site's interferences, as the chronoprogram opens them.
        for (const char* nome : {"frmGestInter", "frmValutaInterf"})
            passi_ << [nome] { ApriDelCantiere(QString::fromLatin1(nome)); };
        timer_ = new QTimer(this);
        connect(timer_, &QTimer::timeout, this, &Giro::Controlla);
        timer_->start(50);
        // A box opened while a window is examined (the key entered, a tab
        // that refuses) runs its own loop inside Controlla, whose timer does
        // not fire again until it returns: a timer of its own answers it.
        auto* box = new QTimer(this);
        connect(box, &QTimer::timeout, this, &Giro::RispondiBox);
        box->start(100);
        orologio_.start();
    }

private:
    static void ApriDelCantiere(const QString& nome)
    {
        QWidget* w = RegistroFinestre::Registrata(nome) ? RegistroFinestre::Crea(nome) : nullptr;
        if (!w) return;
        ModuloCorrente = 10;
        if (auto* f = dynamic_cast<IFinestraCantiere*>(w)) f->ImpostaCantiere(1, 0);
        if (!RegistroFinestre::MostraComeRegistrata(nome, w))
            w->show();
    }

    // The tour works on a copy of the database, written by SQLite itself,
    // with the rows above: the program's own database is left as it was.
    void PreparaDati()
    {
        if (!ConnessioneDati || !ConnessioneDati->IsOpen()) return;
        cartella_ = std::make_unique<QTemporaryDir>();
        const QString copia = cartella_->filePath(QStringLiteral("Giro.Mdb"));
        QString percorso = copia;
        percorso.replace(u'\'', QStringLiteral("''"));
        const QByteArray sql = "VACUUM INTO '" + percorso.toUtf8() + "'";
        if (sqlite3_exec(ConnessioneDati->Handle(), sql.constData(), nullptr, nullptr, nullptr) != SQLITE_OK) {
            Riga(QStringLiteral("copia del database non riuscita: il giro usa le finestre vuote"));
            return;
        }
        auto c = std::make_unique<platform::db::Connection>();
        c->Open(copia);
        for (const char* r : RigheGiro) c->Execute(QString::fromUtf8(r));
        ConnessioneDati = std::move(c);
    }

    // The company, stress and site windows are given the company or the site
    // of the rows, so that their tabs can be chosen.
    static void Chiave(QWidget* finestra)
    {
        const struct {
            const char* finestra;
            const char* campo;
        } chiavi[] = {{"frmAziende", "txtDittaCod"}, {"frmStress", "txtDittaCod"}, {"frmCantieri", "txtCantCod"}};
        for (const auto& k : chiavi) {
            if (finestra->objectName() != QLatin1String(k.finestra)) continue;
            auto* t = finestra->findChild<usrText*>(QString::fromLatin1(k.campo));
            if (!t || !t->isVisible() || !t->isEnabled() || !t->text().trimmed().isEmpty()) continue;
            t->LetText(QStringLiteral("1"));
            t->Valida();
            QCoreApplication::processEvents();
            return;
        }
    }

    void RispondiBox()
    {
        if (esaminate_a_.isEmpty()) return;
        QWidget* box = QApplication::activeModalWidget();
        if (!box || esaminate_a_.contains(box)) return;
        if (!boxVisti_.contains(box)) {
            boxVisti_.insert(box, orologio_.elapsed());
            return;
        }
        if (orologio_.elapsed() - boxVisti_.value(box) < 400) return;
        boxVisti_.remove(box);
        QPointer<QWidget> b(box);
        esaminate_a_ << box;
        Esamina(box, box->objectName());
        esaminate_a_.remove(box);
        // Closed as with Escape: the box's refusal.
        if (b) b->close();
    }

    void Riga(const QString& testo) { std::fprintf(stderr, "Tavro: %s\n", qPrintable(testo)); }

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
        QWidget* interna = qobject_cast<QMdiSubWindow*>(w) ? static_cast<QMdiSubWindow*>(w)->widget() : w;
        if (interna) {
            Chiave(interna);
            Foto(nome);
            Tagli(interna);
        }
    }

    // The captions cut and the buttons a click does not reach, on the
    // window as shown, then on each other tab that can be chosen; the tabs
    // shown are put back.
    void Tagli(QWidget* finestra)
    {
        QStringList trovati, coperti;
        auto misura = [&] {
            for (const TestiTagliati::Taglio& t : TestiTagliati::Cerca(finestra)) {
                const QString riga = TestiTagliati::Descrizione(t);
                if (!trovati.contains(riga)) trovati << riga;
            }
            for (const PulsantiCoperti::Copertura& c : PulsantiCoperti::Cerca(finestra)) {
                const QString riga = finestra->objectName() + u' ' + PulsantiCoperti::Descrizione(c);
                if (!coperti.contains(riga)) coperti << riga;
            }
        };
        misura();
        for (QTabWidget* schede : finestra->findChildren<QTabWidget*>()) {
            if (!schede->isVisibleTo(finestra)) continue;
            const int mostrata = schede->currentIndex();
            for (int i = 0; i < schede->count(); ++i) {
                if (i == mostrata || !schede->isTabVisible(i) || !schede->isTabEnabled(i)) continue;
                schede->setCurrentIndex(i);
                QCoreApplication::processEvents();
                misura();
            }
            schede->setCurrentIndex(mostrata);
        }
        for (const QString& riga : trovati) Riga(QStringLiteral("TESTO TAGLIATO %1").arg(riga));
        for (const QString& riga : coperti) Riga(QStringLiteral("PULSANTE COPERTO %1").arg(riga));
        tagliati_ += int(trovati.size());
        coperti_ += int(coperti.size());
    }

    // The windows now open besides the main window.
    QList<QWidget*> Aperte() const
    {
        QList<QWidget*> out;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != m_ && w->isVisible() && !qobject_cast<QMenu*>(w) && w->windowType() != Qt::ToolTip &&
                w->windowType() != Qt::Popup && w->windowType() != Qt::Desktop)
                out << w;
        for (QMdiSubWindow* s : m_->mdiArea->subWindowList())
            if (s->isVisible()) out << s;
        return out;
    }

    void Controlla()
    {
        const QList<QWidget*> aperte = Aperte();
        for (QWidget* w : aperte) {
            // A box the window under examination opens is examined and
            // closed meanwhile; the window itself is not examined again.
            if (esaminate_a_.contains(w)) continue;
            if (!viste_.contains(w)) {
                viste_.insert(w, orologio_.elapsed());
                continue;
            }
            // Left to settle (the window manager places it), then examined and closed.
            if (orologio_.elapsed() - viste_.value(w) < 400) continue;
            QWidget* interna = qobject_cast<QMdiSubWindow*>(w) ? static_cast<QMdiSubWindow*>(w)->widget() : w;
            viste_.remove(w);
            QPointer<QWidget> finestra(w);
            esaminate_a_ << w;
            Esamina(w, interna ? interna->objectName() : w->objectName());
            esaminate_a_.remove(w);
            aperto_ = true;
            if (finestra) finestra->close();
            return;
        }
        if (!esaminate_a_.isEmpty() || !aperte.isEmpty() || m_->Timer1->isActive()) return;
        if (passo_ == 0 && !inCorso_ && !preparati_) {
            preparati_ = true;
            PreparaDati();
        }
        if (inCorso_ && !aperto_ && orologio_.elapsed() - inizioPasso_ < 8000) return;
        if (inCorso_ && !aperto_) {
            ++fuori_;
            Riga(QStringLiteral("passo %1: nessuna finestra aperta").arg(passo_));
        }
        if (passo_ >= passi_.size()) {
            Esamina(m_, QStringLiteral("frmMain"));
            Riga(QStringLiteral("giro finestre concluso: %1 finestre, %2 fuori posto, %3 testi tagliati, "
                                "%4 pulsanti coperti")
                     .arg(esaminate_)
                     .arg(fuori_)
                     .arg(tagliati_)
                     .arg(coperti_));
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
    QHash<QWidget*, qint64> viste_;
    QElapsedTimer orologio_;
    qint64 inizioPasso_ = 0;
    int passo_ = 0;
    int esaminate_ = 0;
    int fuori_ = 0;
    int tagliati_ = 0;
    int coperti_ = 0;
    // The windows being examined (a box one opens is examined inside).
    QSet<QWidget*> esaminate_a_;
    QHash<QWidget*, qint64> boxVisti_;
    std::unique_ptr<QTemporaryDir> cartella_;
    bool preparati_ = false;
    bool inCorso_ = false;
    bool aperto_ = false;
};

} // namespace

void Avvia(frmMain* principale, const QString& cartellaFoto)
{
    if (principale) new Giro(principale, cartellaFoto);
}

} // namespace GiroFinestre
