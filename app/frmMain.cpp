/*
 * Runs the main window: menus, an area for child windows and a pane of module buttons. A click on
 * a module or an archive entry records what to open and starts Timer1, which slides the pane shut
 * and then calls ApriFinestra(); that creates the window by name through the registry and shows
 * it. RiapriModuli() slides the pane open again when such a window closes. Entries of the
 * Strumenti menu and module documents open without the slide. Closing the main window asks the
 * other open windows first and then emits Chiuso().
 */
#include "app/frmMain.h"

#include "app/frmInformazioni.h"
#include "app/frmMain_BarraStato.h"
#include "app/modAvvio_Programma.h"
#include "core/FinestraPrincipale.h"
#include "core/Globali.h"
#include "core/IChiamata.h"
#include "core/Immagini.h"
#include "core/ModClassi_TitoloModulo.h"
#include "core/ModOffice.h"
#include "core/RegistroFinestre.h"
#include "core/Versione.h"
#include "core/modAvvio.h"
#include "core/modConnessione.h"
#include "core/modFunzioni.h"
#include "exposure/dati/IArchiviEsposizione.h"
#include "forms/FinestraComune.h"
#include "platform/errore.h"
#include "platform/settings/settings.h"
#include "platform/shell/shell.h"
#include "platform/ui/caratteri.h"
#include "platform/ui/dialoghi.h"
#include "site/dati/ICopiaDittaCant.h"
#include "siteplan/dati/InterfacceFinestre.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// The window behind Istanza(). It is null before the constructor runs and after the destructor, so
// callers have to test it.
frmMain* g_istanza = nullptr;

// Pane geometry, in twips.
constexpr int LarghezzaAperto = 2970;
constexpr int PassoTwips = 400;
constexpr int PulsanteLeft = 60, PulsanteWidth = 2880, PulsanteHeight = 300;
constexpr int PrimoTop = 120, PassoPulsanti = 360, PassoGruppi = 360 + 480;
// A pressed name sits 20 twips lower: at 96 dpi its top goes from pixel 3 to pixel 4.
constexpr int EtichettaLeft = 60, EtichettaTop = 45, EtichettaTopPremuta = 65;

// modulo is one more than the index of the module's button and label. gruppo matters where it
// differs from the row before, which opens a gap in the pane.
struct VoceModulo {
    int modulo;
    int gruppo; // 0 company, 1 site, 2 contract, 3 reference
    const char* didascalia;
};
// The module pane from top to bottom.
constexpr VoceModulo Moduli[] = {
    {1, 0, "Rischio Master"},
    {8, 0, "Rischio incendio"},
    {9, 0, "Gestione delle emergenze"},
    {3, 0, "Rischio chimico"},
    {4, 0, "Rischio rumore"},
    {5, 0, "Rischio vibrazioni"},
    {6, 0, "Rischio MMC da azioni di sollevamento"},
    {19, 0, "Rischio MMC da azioni di tiro-spinta"},
    {20, 0, "Rischio MMC da movimenti ripetitivi "},
    {7, 0, "Rischio dall'esposizione a VDT"},
    {22, 0, "Stress da lavoro correlato"},
    {10, 1, "Piani di Sicurezza e Coordinamento"},
    {11, 1, "Crono programma lavori (G.A.N.T.T.)"},
    {12, 1, "Piani operativi di sicurezza"},
    {13, 1, "Pi.M.U.S."},
    {14, 1, "Piani di demolizione"},
    {15, 1, "Schede Grafiche sicurezza Cantieri"},
    {2, 2, "D.U.V.R.I."},
    {16, 3, "Modulistica sicurezza in Azienda"},
    {17, 3, "Modulistica sicurezza nei Cantieri"},
    {18, 3, "Banca Dati legislativa"},
};

// An entry's position here, separators included, is its number in Archivio[] and
// mnuArchivi_Click(). Inserting a line shifts the numbers of those after it.
const char* const VociArchivi[] = {
    "Strumenti di misura vibrazioni",
    "Sorgenti di vibrazioni",
    "Tipologie sorgenti vibrazioni",
    "-",
    "Strumenti di misura rumori",
    "Dispositivi di protezione per l'udito",
    "-",
    "Attività di cantiere",
    "Schede rischio attività",
    "Schede grafici",
    "Costi della sicurezza",
    "Compatibilità interferenze",
    "Misure di prevenzione interferenze",
    "-",
    "Fattori di rischio",
    "Fattori di rischio da interferenze",
    "-",
    "Comuni italiani",
};
// Positions are the case labels of mnuStrumenti_Click(): 0, 2, 4, 6, 7 and 9 act, and the
// separators take 1, 3, 5 and 8.
const char* const VociStrumenti[] = {
    "Opzioni",
    "-",
    "Copia azienda",
    "-",
    "Copia Cantieri",
    "-",
    "Percorso database",
    "Backup database",
    "-",
    "Imposta stampante predefinita",
};

// The archive windows, by entry index of "Archivi di base".
struct VoceArchivio {
    int indice;
    const char* finestra;
    bool chiamataM;        // TipoChiamata "M" before showing
    const char* strumento; // TipoStrumento, or nullptr
    bool figlia;           // a child window of the main window
};
// The first column must agree with VociArchivi, whose separators 3, 6, 13 and 16 have no row.
// Entries 0 and 4 open the same window and differ in the instrument letter handed to it.
constexpr VoceArchivio Archivio[] = {
    {0, "frmStrumentiMisura", true, "V", false},
    {1, "frmSorgVibra", true, nullptr, false},
    {2, "frmTipoVibra", false, nullptr, true},
    {4, "frmStrumentiMisura", true, "R", false},
    {5, "frmGestDpi", true, nullptr, false},
    {7, "frmAttivita", true, nullptr, false},
    {8, "frmAnagSchedeAttivita", true, nullptr, false},
    {9, "frmAnagSchedeGrafici", true, nullptr, false},
    {10, "frmAnagCostiSicurezza", true, nullptr, false},
    {11, "frmAnagCompatibilita", true, nullptr, false},
    {12, "frmAnagMisurePrev", true, nullptr, false},
    {14, "frmFattoriRischio", true, nullptr, false},
    {15, "frmFattoriInterferenze", true, nullptr, false},
    {17, "frmComuni", false, nullptr, true},
};

QString Testo(const char* s) { return QString::fromUtf8(s); }

// Several modules share a window and are told apart by the title made from the module number.
// Modules 15 to 18 have no window because AvviaModulo() sends them to a document; for an empty
// name ApriFinestra() creates nothing.
QString FinestraModulo(int modulo)
{
    switch (modulo) {
    case 1:
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
    case 19:
    case 20:
        return QStringLiteral("frmAziende");
    case 2:
    case 10:
    case 11:
    case 12:
    case 13:
    case 14: return QStringLiteral("frmCantieri");
    case 22: return QStringLiteral("frmStress");
    default: return QString();
    }
}

// Stands in for a window whose own code is not there yet: a window with its
// name and title that tells the user so and, when it unloads, reopens the
// module pane as the real window will (always, or only when opened from the
// main menu). What the menu hands the real window it keeps as properties.
class FinestraProvvisoria final : public QWidget, public IChiamata, public IStrumentiMisura {
public:
    FinestraProvvisoria(const QString& nome, const QString& titolo, bool sempre)
        : sempre_(sempre)
    {
        setObjectName(nome);
        setWindowTitle(titolo);
        setProperty("Provvisoria", true);
        auto* colonna = new QVBoxLayout(this);
        auto* avviso = new QLabel(QString::fromUtf8("Questa funzione non è ancora disponibile."), this);
        avviso->setObjectName(QStringLiteral("lblNonDisponibile"));
        avviso->setAlignment(Qt::AlignCenter);
        avviso->setWordWrap(true);
        colonna->addStretch();
        colonna->addWidget(avviso);
        colonna->addStretch();
        auto* chiudi = new QPushButton(QStringLiteral("&Chiudi"), this);
        chiudi->setObjectName(QStringLiteral("cmdChiudi"));
        QObject::connect(chiudi, &QPushButton::clicked, this, &QWidget::close);
        auto* riga = new QHBoxLayout;
        riga->addStretch();
        riga->addWidget(chiudi);
        colonna->addLayout(riga);
        setMinimumSize(360, 180);
        resize(sizeHint());
    }
    QSize sizeHint() const override { return QSize(480, 260); }
    // Implementing both interfaces lets the casts in ApriFinestra() succeed on the placeholder as
    // on a real window; the letter kept here is what closeEvent() looks at.
    void ImpostaChiamata(Chiamata tipo) override { setProperty("TipoChiamata", Lettera(tipo)); }
    void ImpostaTipoStrumento(const QString& TipoStrumento) override { setProperty("TipoStrumento", TipoStrumento); }
    qint64 StrumentoScelto() const override { return 0; }

protected:
    void closeEvent(QCloseEvent* e) override
    {
        if (sempre_ || property("TipoChiamata").toString() == QLatin1String("M"))
            if (frmMain* m = frmMain::Istanza()) m->RiapriModuli();
        e->accept();
    }

private:
    bool sempre_;
};

// A window created by name handed its values as every opener hands them
// (FinestraPrincipale::Preparata); the placeholder of a window not yet there
// takes what it is handed as it can.
bool Preparata(QWidget* w, const IFinestraPrincipale::Prepara& prepara, const QString& titolo)
{
    // A placeholder is shown even when prepara reports failure, for instance because it lacks the
    // interface of the copy window. For other windows the result decides whether they are shown.
    if (!dynamic_cast<FinestraProvvisoria*>(w)) return FinestraPrincipale::Preparata(w, prepara, titolo);
    if (prepara) prepara(w);
    return true;
}

// The maker's page from the settings, or "" when there is none to open: only
// a web address goes to the browser, never a local file or program.
QString IndirizzoWeb()
{
    QString indirizzo = platform::settings::GetSetting(RadiceImpostazioni, QStringLiteral("Informazioni"),
                                                       QStringLiteral("IndirizzoWeb"))
                            .trimmed();
    if (indirizzo.isEmpty()) return QString();
    // A value without "://" is taken as a bare host and given the http scheme, so that the scheme
    // test below can accept it.
    if (!indirizzo.contains(QStringLiteral("://"))) indirizzo.prepend(QStringLiteral("http://"));
    const QUrl url(indirizzo, QUrl::StrictMode);
    const QString schema = url.scheme().toLower();
    const bool web = schema == QLatin1String("http") || schema == QLatin1String("https");
    // A scheme without a host is refused as well. The empty result disables the menu entry in
    // AggiornaVoceWeb() and makes its click do nothing.
    if (!url.isValid() || url.host().isEmpty() || !web) return QString();
    return indirizzo;
}

// A document or program the desktop could not open or start.
void NonAperto(const QString& documento)
{
    platform::ui::MsgBox(QStringLiteral("Impossibile aprire \"") + documento +
                             QStringLiteral("\": nessun programma disponibile per visualizzarlo."),
                         platform::ui::vbExclamation);
}

void NonAvviato(const QString& programma)
{
    platform::ui::MsgBox(QStringLiteral("Impossibile avviare il programma \"") + programma + u'"' + u'.',
                         platform::ui::vbExclamation);
}

struct CandidatoSistema {
    const char* nome;
    QStringList argomenti;
};

} // namespace

// --- module button -----------------------------------------------------

PulsanteModulo::PulsanteModulo(frmMain* principale, int indice, QWidget* parent)
    : QWidget(parent), principale_(principale), indice_(indice)
{
    setObjectName(QStringLiteral("picSel"));
    setProperty("Index", indice);
    setCursor(Qt::PointingHandCursor);
}

void PulsanteModulo::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    // Slot 0 of ImageList1 holds no picture, so a face of 0, or one past the list, draws nothing
    // and the pane's colour shows through.
    if (Faccia > 0 && Faccia < principale_->ImageList1.size())
        g.drawPixmap(rect(), principale_->ImageList1.at(Faccia));
}

// Qt delivers the release to the widget that got the press, whichever
// mouse button it was, as the module pane expects.
// The name lets its clicks through to the button (it covers no button for
// the hit tests); those that land on it are handed to the name's handlers.
void PulsanteModulo::mousePressEvent(QMouseEvent* e)
{
    e->accept();
    const QLabel* nome = principale_->lblSel[size_t(indice_)];
    // Decided at the press and kept for the release, so both go to the same pair of handlers even
    // if the mouse has left the name in between.
    sulNome_ = nome && nome->geometry().contains(e->position().toPoint());
    if (sulNome_) principale_->lblSel_MouseDown(indice_);
    else principale_->picSel_MouseDown(indice_);
}

void PulsanteModulo::mouseReleaseEvent(QMouseEvent* e)
{
    e->accept();
    if (sulNome_) principale_->lblSel_MouseUp(indice_);
    else principale_->picSel_MouseUp(indice_);
}

// --- main window -------------------------------------------------------

frmMain::frmMain(QWidget* parent) : QMainWindow(parent)
{
    // Set first, so Istanza() already answers while the rest of the window is being built.
    g_istanza = this;
    setObjectName(QStringLiteral("frmMain"));

    // The slots are used by number: 1 is the window's icon, 2 and 4 are the pressed and released
    // faces, 3 and 5 the second pair. Slot 0 stays empty.
    ImageList1.resize(6);
    ImageList1[1] = Immagini::Icona();
    const QSize faccia(Pixel(PulsanteWidth), Pixel(PulsanteHeight));
    ImageList1[2] = Immagini::FacciaPulsante(faccia, true, false);
    ImageList1[3] = Immagini::FacciaPulsante(faccia, true, true);
    ImageList1[4] = Immagini::FacciaPulsante(faccia, false, false);
    ImageList1[5] = Immagini::FacciaPulsante(faccia, false, true);

    auto* centro = new QWidget(this);
    auto* riga = new QHBoxLayout(centro);
    riga->setContentsMargins(0, 0, 0, 0);
    riga->setSpacing(0);
    mdiArea = new QMdiArea(centro);
    FinestraPrincipale::ImpostaAreaFigli(mdiArea);
    riga->addWidget(mdiArea, 1);
    picModuli = new QWidget(centro);
    picModuli->setObjectName(QStringLiteral("picModuli"));
    picModuli->setAutoFillBackground(true);
    QPalette pal = picModuli->palette();
    pal.setColor(QPalette::Window, QColor(222, 228, 236));
    picModuli->setPalette(pal);
    riga->addWidget(picModuli);
    setCentralWidget(centro);
    // The buttons take picModuli as their parent, so it has to exist by now; AdattaDidascalie() in
    // turn needs the labels made here.
    CreaModuli();
    ImpostaLarghezza(LarghezzaAperto);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(20);
    connect(Timer1, &QTimer::timeout, this, &frmMain::Timer1_Timer);

    // What measures no text first, while the fonts' set-up goes on; the
    // status bar measures its own.
    CreaMenu();
    platform::ui::AttendiCaratteri();
    sbMain = new QStatusBar(this);
    sbMain->setObjectName(QStringLiteral("sbMain"));
    for (int i = 0; i < 2; ++i) {
        sbPannelli[size_t(i)] = new QLabel(sbMain);
        sbPannelli[size_t(i)]->setObjectName(QStringLiteral("Panel%1").arg(i + 1));
        // The loop index is also the stretch factor: the first panel keeps its natural width and
        // the second takes what is left.
        sbMain->addWidget(sbPannelli[size_t(i)], i);
    }
    setStatusBar(sbMain);
    AdattaDidascalie();
    resize(1024, 768);
    platform::ui::ImpostaFinestraPrincipale(this);
}

frmMain::~frmMain()
{
    // The override cursor belongs to the whole application and would otherwise remain after the
    // window is gone.
    if (clessidra_) QApplication::restoreOverrideCursor();
    if (g_istanza == this) g_istanza = nullptr;
    if (platform::ui::FinestraPrincipale() == this) platform::ui::ImpostaFinestraPrincipale(nullptr);
}

frmMain* frmMain::Istanza() { return g_istanza; }

// The screen's resolution is asked once: each question goes through the
// window's screen, and the pane alone asks a hundred at start.
int frmMain::Dpi() const
{
    if (dpi_ <= 0) dpi_ = logicalDpiX();
    return dpi_;
}

// A twip is 1/1440 of an inch. At 96 dpi the open pane's 2970 twips become 198 pixels and a
// button's height of 300 becomes 20.
int frmMain::Pixel(int twips) const { return qRound(twips * Dpi() / 1440.0); }

// The room of a module's name on its button.
int frmMain::SpazioDidascalie() const { return Pixel(PulsanteWidth) - Pixel(EtichettaLeft) - 2; }

void frmMain::CreaModuli()
{
    int top = PrimoTop;
    int gruppo = Moduli[0].gruppo;
    for (const VoceModulo& v : Moduli) {
        // top already stands one button step below the last button, so a new group adds just the
        // other 480 twips and starts 840 below it.
        if (v.gruppo != gruppo) {
            top += PassoGruppi - PassoPulsanti;
            gruppo = v.gruppo;
        }
        // The table's order is the order on screen, but the slot follows the module number. Number
        // 21 has no row, so its slot gets no button, and code that walks the slots has to test for
        // null.
        const int i = v.modulo - 1;
        auto* p = new PulsanteModulo(this, i, picModuli);
        p->setGeometry(Pixel(PulsanteLeft), Pixel(top), Pixel(PulsanteWidth), Pixel(PulsanteHeight));
        auto* l = new QLabel(Testo(v.didascalia), p);
        l->setObjectName(QStringLiteral("lblSel"));
        l->setProperty("Index", i);
        l->setToolTip(l->text());
        // The button takes the label's clicks, as a click on the name acts
        // as a click on the button.
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        l->setGeometry(Pixel(EtichettaLeft), Pixel(EtichettaTop), p->width() - Pixel(EtichettaLeft),
                       p->height() - Pixel(EtichettaTop) + Pixel(20));
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        picSel[size_t(i)] = p;
        lblSel[size_t(i)] = l;
        top += PassoPulsanti;
    }
}

// The modules' name labels, in order (a slot of the pane may have none).
QList<QLabel*> frmMain::Didascalie() const
{
    QList<QLabel*> l;
    for (QLabel* e : lblSel)
        if (e) l << e;
    return l;
}

// The key of a kept size: the names, their type and their room.
QString frmMain::ChiaveDidascalie() const
{
    // A change in the font, the dpi, the room, the Qt version or a name alters the key and so
    // discards the kept size. The key is the first line of the kept file and must not contain a
    // line break.
    QStringList testi;
    for (const QLabel* l : Didascalie()) testi << l->text();
    return QStringLiteral("%1|%2|%3|%4|%5")
        .arg(font().toString(), QString::number(Dpi()), QString::number(SpazioDidascalie()),
             QString::fromLatin1(qVersion()), testi.join(u'|'));
}

static QString MemoriaDidascalie()
{
    // The file has three lines: the key, the size in points and the names' widths separated by
    // commas.
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/didascalie");
}

// One type size for every name, the largest with which the longest fits
// (the fonts' set-up waited for). The size found at an earlier start for the
// same names, type and room is taken at once; whether the names still have
// the widths they had at it (a changed font or rendering changes them) is
// seen once the widest has been drawn, with its glyphs loaded by then, and
// the size is found again if they do not.
void frmMain::AdattaDidascalie()
{
    QStringList memorizzata;
    if (QFile m(MemoriaDidascalie()); m.open(QIODevice::ReadOnly | QIODevice::Text))
        memorizzata = QString::fromUtf8(m.readAll()).split(u'\n');
    // A file that is missing, too short or made for another key turns ok off and leads to the full
    // search below.
    bool ok = memorizzata.size() >= 3 && memorizzata[0] == ChiaveDidascalie();
    QFont f = font();
    // A size that is no number turns ok off too.
    if (ok) f.setPointSizeF(memorizzata[1].toDouble(&ok));
    const QList<QLabel*> nominate = Didascalie();
    const QStringList stimate = ok ? memorizzata[2].split(u',') : QStringList{};
    qsizetype piuLargo = -1;
    int massimo = -1;
    // Finds the widest name from the kept numbers alone, without measuring text; the first of
    // equal widths wins. From "120,184,150" it gets piuLargo 1 and massimo 184.
    for (qsizetype i = 0; i < stimate.size(); ++i)
        if (const int w = stimate[i].toInt(); w > massimo) {
            massimo = w;
            piuLargo = i;
        }
    // Widths are matched to labels by position, so a differing count would make piuLargo name the
    // wrong label or point past the list.
    if (!ok || stimate.size() != nominate.size() || piuLargo < 0) {
        TrovaDimensioneDidascalie();
        return;
    }
    for (QLabel* l : nominate) l->setFont(f);
    // The widest name stands for them all: another font or rendering changes
    // its width too.
    daVerificare_ = nominate[piuLargo];
    larghezzaAttesa_ = massimo;
    // The check waits for this label's next paint, which eventFilter() catches.
    daVerificare_->installEventFilter(this);
}

bool frmMain::eventFilter(QObject* o, QEvent* e)
{
    if (o == daVerificare_ && e->type() == QEvent::Paint) {
        // Removed at the first paint, so later ones do not queue the check again.
        o->removeEventFilter(this);
        // Deferred to the event loop so that measuring, and perhaps setting new fonts on the
        // labels, happens after the paint is over. An equal width confirms the kept size; another
        // one starts the search, which also rewrites the file.
        QTimer::singleShot(0, this, [this] {
            if (daVerificare_ && QFontMetrics(daVerificare_->font()).horizontalAdvance(daVerificare_->text()) != larghezzaAttesa_)
                TrovaDimensioneDidascalie();
            daVerificare_ = nullptr;
        });
    }
    return QMainWindow::eventFilter(o, e);
}

// Each size tried costs a font set-up and the shaping of the names: a size
// is given up at the first name that does not fit, and the name that did not
// fit the larger size is tried first. The size found is kept for the next
// start with the names' widths at it.
void frmMain::TrovaDimensioneDidascalie()
{
    QFont f = font();
    const int spazio = SpazioDidascalie();
    const QList<QLabel*> nominate = Didascalie();
    const QLabel* largo = nullptr;
    // Tries 8.0, 7.75 and so on down to 6.0 points, nine sizes at most. If none lets all the names
    // fit, f keeps the last one, 6.0, and the tooltips set in CreaModuli() still give the names in
    // full.
    for (qreal punti = 8.0; punti >= 6.0; punti -= 0.25) {
        f.setPointSizeF(punti);
        const QFontMetrics fm(f);
        auto entra = [&](const QLabel* l) { return fm.horizontalAdvance(l->text()) <= spazio; };
        // Measuring this one name can rule out the size without going through the others.
        if (largo && !entra(largo)) continue;
        bool tutti = true;
        for (const QLabel* l : nominate)
            if (l != largo && !entra(l)) {
                largo = l;
                tutti = false;
                break;
            }
        if (tutti) break;
    }
    // Measured again at the size settled on and in the order of Didascalie(), because the next
    // start matches these widths to the labels by position.
    QStringList larghezze;
    const QFontMetrics fm(f);
    for (const QLabel* e : nominate) larghezze << QString::number(fm.horizontalAdvance(e->text()));
    const QString memoria = MemoriaDidascalie();
    // The old file is replaced at commit(), so an interrupted write leaves it whole. If the folder
    // or file cannot be written, the size found is still used now and the next start searches
    // again.
    QSaveFile m(memoria);
    if (QDir().mkpath(QFileInfo(memoria).path()) && m.open(QIODevice::WriteOnly | QIODevice::Text)) {
        m.write((QStringList{ChiaveDidascalie(), QString::number(f.pointSizeF()), larghezze.join(u',')}.join(u'\n') + u'\n')
                    .toUtf8());
        m.commit();
    }
    for (QLabel* l : nominate) l->setFont(f);
}

void frmMain::CreaMenu()
{
    // A menu's entries ("-": a separator), numbered from `primo` in their
    // Index and in the click they call, appended to `lista`.
    auto voci = [this](QMenu* m, const auto& testi, const QString& nome, QVector<QAction*>& lista,
                       void (frmMain::*click)(int), int primo = 0) {
        int i = primo;
        for (const char* t : testi) {
            const QString testo = Testo(t);
            // A separator takes a number and a place in the list as well, which keeps the Index
            // and the position in the list equal to the position in the text table.
            QAction* a = testo == QLatin1String("-") ? m->addSeparator() : m->addAction(testo);
            a->setObjectName(nome);
            a->setProperty("Index", i);
            // click and i are copied into the handler, since both variables are gone by the time
            // an entry is chosen.
            connect(a, &QAction::triggered, this, [this, click, i] { (this->*click)(i); });
            lista << a;
            ++i;
        }
    };

    Archivi = menuBar()->addMenu(QStringLiteral("Archivi di base"));
    Archivi->setObjectName(QStringLiteral("Archivi"));
    voci(Archivi, VociArchivi, QStringLiteral("mnuArchivi"), mnuArchivi, &frmMain::mnuArchivi_Click);

    Strumenti = menuBar()->addMenu(QStringLiteral("Strumenti"));
    Strumenti->setObjectName(QStringLiteral("Strumenti"));
    voci(Strumenti, VociStrumenti, QStringLiteral("mnuStrumenti"), mnuStrumenti, &frmMain::mnuStrumenti_Click);

    Programmi = menuBar()->addMenu(QStringLiteral("Programmi"));
    Programmi->setObjectName(QStringLiteral("Programmi"));
    mnuOffice = Programmi->addMenu(QStringLiteral("Microsoft Office"));
    mnuOffice->setObjectName(QStringLiteral("mnuOffice"));
    mnuOffice->menuAction()->setObjectName(QStringLiteral("mnuProgrammi"));
    mnuOffice->menuAction()->setProperty("Index", 0);
    // Takes place 0 before the other entries are appended from 1, so mnuProgrammi[i] is entry i: 2
    // the editor, 3 the calculator, 4 the calendar.
    mnuProgrammi << mnuOffice->menuAction();
    struct Sotto {
        const char* titolo;
        const char* nome;
        QVector<QAction*>* voci;
        const char* nuovo;
        const char* apri;
        void (frmMain::*click)(int);
    };
    // A row makes one submenu. Its two entries get Index 0 and 1, in that order, and the row's
    // handler receives that number.
    const Sotto sotto[] = {
        {"Microsoft Word", "mnuWord", &mnuWord, "Nuovo documento", "Apri documento esistente", &frmMain::mnuWord_Click},
        {"Microsoft Excel", "mnuExcel", &mnuExcel, "Nuovo foglio elettronico", "Apri foglio elettronico esistente",
         &frmMain::mnuExcel_Click},
        {"Microsoft Access", "mnuAccess", &mnuAccess, "Nuovo database", "Apri database esistente",
         &frmMain::mnuAccess_Click},
    };
    for (const Sotto& s : sotto) {
        const char* const testi[] = {s.nuovo, s.apri};
        voci(mnuOffice->addMenu(Testo(s.titolo)), testi, Testo(s.nome), *s.voci, s.click);
    }
    const char* const programmi[] = {"-", "Blocco note", "Calcolatrice", "Calendario"};
    voci(Programmi, programmi, QStringLiteral("mnuProgrammi"), mnuProgrammi, &frmMain::mnuProgrammi_Click, 1);

    Informazioni = menuBar()->addMenu(QStringLiteral("Informazioni"));
    Informazioni->setObjectName(QStringLiteral("Informazioni"));
    const char* const info[] = {"Informazioni su...", "-", "Davenor sul web"};
    voci(Informazioni, info, QStringLiteral("mnuInformazioni"), mnuInformazioni, &frmMain::mnuInformazioni_Click);
    // Asked at each opening of the menu, so an address changed in the settings shows without a
    // restart.
    connect(Informazioni, &QMenu::aboutToShow, this, &frmMain::AggiornaVoceWeb);
    // The search for the desktop's programs is put off until this menu first opens and does not
    // lengthen the start.
    connect(Programmi, &QMenu::aboutToShow, this, &frmMain::CercaProgrammiSistema);

    // Invisible menus that other windows show as popups.
    mnuPopup = new QMenu(QStringLiteral("Help"), this);
    mnuPopup->setObjectName(QStringLiteral("mnuPopup"));
    mnuNuovo = mnuPopup->addAction(QStringLiteral("Nuovo"));
    mnuNuovo->setObjectName(QStringLiteral("mnuNuovo"));
    mnuSep = mnuPopup->addSeparator();
    mnuSep->setObjectName(QStringLiteral("mnuSep"));
    mnuLookup = mnuPopup->addAction(QStringLiteral("Elenco"));
    mnuLookup->setObjectName(QStringLiteral("mnuLookup"));
    mnuGestione = mnuPopup->addAction(QStringLiteral("Gestione"));
    mnuGestione->setObjectName(QStringLiteral("mnuGestione"));

    MenuInterf = new QMenu(QStringLiteral("MInterf"), this);
    MenuInterf->setObjectName(QStringLiteral("MenuInterf"));
    const char* const interf[] = {"Valuta interferenza", "Forza interferenza", "-", "Cancella valutazione"};
    voci(MenuInterf, interf, QStringLiteral("Minterf"), Minterf, &frmMain::Minterf_Click);

    AggiornaVoceWeb();
}

void frmMain::CercaProgrammiSistema()
{
    // One search per run: what is found, or not found, holds until the program is started again.
    if (programmiCercati_) return;
    programmiCercati_ = true;
    // The desktop's own editor, calculator and date and time settings.
    const std::vector<CandidatoSistema> editori = {
        {"gnome-text-editor", {}}, {"gedit", {}}, {"kate", {}}, {"kwrite", {}}, {"mousepad", {}}, {"pluma", {}}, {"xed", {}}, {"featherpad", {}}, {"leafpad", {}}, {"geany", {}}};
    const std::vector<CandidatoSistema> calcolatrici = {
        {"gnome-calculator", {}}, {"kcalc", {}}, {"galculator", {}}, {"mate-calc", {}}, {"qalculate-gtk", {}}, {"xcalc", {}}};
    const std::vector<CandidatoSistema> dataora = {
        {"gnome-control-center", {QStringLiteral("datetime")}}, {"kcmshell6", {QStringLiteral("kcm_clock")}}, {"kcmshell5", {QStringLiteral("clock")}}, {"systemsettings", {QStringLiteral("kcm_clock")}}, {"time-admin", {}}};
    const std::vector<CandidatoSistema>* elenchi[] = {&editori, &calcolatrici, &dataora};
    for (int k = 0; k < 3; ++k) {
        for (const CandidatoSistema& c : *elenchi[k]) {
            // The first candidate found wins, so the order within a list is the order of
            // preference.
            const QString p = platform::shell::TrovaProgramma({Testo(c.nome)});
            if (!p.isEmpty()) {
                // Lists 0, 1 and 2 fill slots 2, 3 and 4, which are the entry numbers in the
                // Programmi menu. A list with nothing found leaves its slot empty.
                programmi_[size_t(k + 2)] = ProgrammaSistema{p, c.argomenti};
                break;
            }
        }
    }
    // When none is installed the entry is disabled.
    for (int i = 2; i <= 4; ++i) mnuProgrammi[i]->setEnabled(!programmi_[size_t(i)].programma.isEmpty());
}

// Entry 2 comes after the about entry and a separator. It is enabled by the same test that its
// click makes again before opening the page.
void frmMain::AggiornaVoceWeb() { mnuInformazioni[2]->setEnabled(!IndirizzoWeb().isEmpty()); }

// To be called once the window is constructed, as EseguiProgramma() does. The window stays hidden
// while AvvioProgramma() runs, and its place is restored before show(), so it does not jump on
// screen.
void frmMain::MDIForm_Load()
{
    setWindowIcon(ImageList1.at(1));
    setWindowTitle(QStringLiteral(" Quorvel   ver. ") + Versione::Numero() + u'c');
    hide();
    modAvvio::AvvioProgramma();
    // Repeated because the constructor asked before AvvioProgramma() had run.
    AggiornaVoceWeb();
    // The place and size the user left it in, inside the screen.
    QString chiave;
    modFunzioni::LeggiPosizioneForm(this, chiave, true);
    show();
    modConnessione::AvvisaSeDanneggiato();
    // The frame is known only once shown: the status bar must not fall off.
    QTimer::singleShot(300, this, [this] { modFunzioni::DentroSchermo(this); });
}

// Returns false at the first window that refuses to close; those closed before it stay closed.
// Child windows go first, then the other windows and dialogs; menus and tooltips do not pass the
// window type test.
bool frmMain::ChiudiFinestre()
{
    // Each window closes as its close box would, asking about its own
    // unsaved changes; one the user keeps open keeps the program open.
    for (QMdiSubWindow* s : mdiArea->subWindowList())
        if (s->isVisible() && !s->close()) return false;
    // Collected first and closed afterwards through guarded pointers, since closing one window may
    // destroy another on the list.
    QList<QPointer<QWidget>> altre;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != this && w->isVisible() && !qobject_cast<QMdiSubWindow*>(w) &&
            (w->windowType() == Qt::Window || w->windowType() == Qt::Dialog))
            altre << w;
    for (const QPointer<QWidget>& w : altre)
        if (w && w->isVisible() && !w->close()) return false;
    return true;
}

void frmMain::closeEvent(QCloseEvent* e)
{
    if (!ChiudiFinestre()) {
        e->ignore();
        return;
    }
    QMainWindow::closeEvent(e);
    if (!e->isAccepted()) return;
    // Stored from a window in its normal state alone; a maximised, minimised or full-screen size
    // would replace the one to come back to.
    if (isVisible() && !isMaximized() && !isMinimized() && !isFullScreen() && !RadiceImpostazioni.isEmpty()) {
        QString chiave;
        modFunzioni::SalvaPosizioneForm(this, chiave, true);
    }
    // Comes after an accepted close; a refusal, by another window or by the event itself, returns
    // above without it.
    emit Chiuso();
}

// The width is kept and announced in twips; pixels are used for the widget alone.
void frmMain::ImpostaLarghezza(int twips)
{
    larghezzaTwips_ = twips;
    picModuli->setFixedWidth(Pixel(twips));
    emit LarghezzaModuliCambiata(twips);
}

void frmMain::Clessidra(bool attiva)
{
    // Override cursors stack in Qt, so each one set needs one restore. Ignoring a repeated state
    // keeps two clicks in a row from leaving an hourglass behind.
    if (attiva == clessidra_) return;
    clessidra_ = attiva;
    if (attiva)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

// --- module pane -------------------------------------------------------

bool frmMain::MostraPressione(int index, bool premuto)
{
    // For an index outside the pane, or a slot without a button, the result is false and
    // picSel_MouseUp() starts nothing.
    if (index < 0 || index >= int(picSel.size()) || !picSel[size_t(index)]) return false;
    // A button stays within its pair: from 4 a press gives 2 and the release 4 again; from 5 a
    // press gives 3 and the release 5.
    PulsanteModulo* p = picSel[size_t(index)];
    // The second pair of faces (3 pressed, 5 released) follows a released 5 or a pressed 3.
    p->Faccia = premuto ? (p->Faccia == 5 ? 3 : 2) : (p->Faccia == 3 ? 5 : 4);
    p->update();
    QLabel* l = lblSel[size_t(index)];
    // Set from fixed positions, not moved by a distance, so two presses in a row do not push the
    // name further down.
    l->move(l->x(), Pixel(premuto ? EtichettaTopPremuta : EtichettaTop));
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, premuto ? Qt::blue : Qt::black);
    l->setPalette(pal);
    return true;
}

void frmMain::picSel_MouseDown(int index) { MostraPressione(index, true); }

// The release starts the module; the press merely redraws the button. The module number is the
// button's index plus one.
void frmMain::picSel_MouseUp(int index)
{
    if (!MostraPressione(index, false)) return;
    ModuloCorrente = index + 1;
    AvviaModulo();
}

void frmMain::AvviaModulo()
{
    // These modules are documents: they open at once, with no slide and no window of the program.
    if (ModuloCorrente >= 15 && ModuloCorrente <= 18) {
        ApriDocumentoModulo();
        return;
    }
    AzioneFinestra = 1;
    // Stays on during the slide and is taken off at the end of ApriFinestra().
    Clessidra(true);
    MostraModuli = false;
    Timer1->start();
}

// Reverses the direction and starts the timer; Timer1_Timer() does the rest. Windows call it as
// they close, and ApriFinestra() when a window could not be prepared.
void frmMain::RiapriModuli()
{
    MostraModuli = true;
    Timer1->start();
}

void frmMain::MostraMenuHelp(bool gestione, bool nuovo)
{
    if (!mnuPopup) return;
    if (mnuGestione) mnuGestione->setEnabled(gestione);
    if (mnuNuovo) mnuNuovo->setEnabled(nuovo);
    // Its entries have no action: choosing one only closes the menu.
    mnuPopup->popup(QCursor::pos());
}

bool frmMain::MostraMenuInterf(bool valuta, bool forza, bool cancella)
{
    // Entries 0, 1 and 3 take the three flags, and 2 is the separator. The user's choice goes to
    // Minterf_Click() through the entry's signal; the result is true in either case and says
    // nothing about it.
    if (!MenuInterf || Minterf.size() < 4) return true;
    Minterf[0]->setEnabled(valuta);
    Minterf[1]->setEnabled(forza);
    Minterf[3]->setEnabled(cancella);
    MenuInterf->setDefaultAction(Minterf[0]);
    MenuInterf->exec(QCursor::pos());
    return true;
}

// False means the preparation failed and the window was not shown. A window registered with its
// own way of showing is left to that; otherwise it runs as a modal window.
bool frmMain::ApriModale(const QString& nome, const QString& titolo, const Prepara& prepara)
{
    QWidget* w = CreaFinestra(nome, titolo, false);
    if (!Preparata(w, prepara, titolo)) return false;
    if (!RegistroFinestre::MostraComeRegistrata(nome, w))
        MostraModale(w);
    return true;
}

// One tick of the slide, in either direction. PassiAnimazione counts the ticks and returns to 0
// when a slide ends, so the next one starts from the edge again.
void frmMain::Timer1_Timer()
{
    PassiAnimazione += 1;
    // Opening goes 400, 800 and so on to 2800, then 2970; closing goes 2570, 2170 and so on to
    // 170, then 0. Both take eight ticks of 20 ms, about 160 ms in all.
    const int w = PassiAnimazione * PassoTwips;
    if (MostraModuli) {
        if (w < LarghezzaAperto) {
            ImpostaLarghezza(w);
        } else {
            ImpostaLarghezza(LarghezzaAperto);
            Timer1->stop();
            // Undoes the disabling that ApriFinestra() does after opening a module's window.
            Archivi->setEnabled(true);
            PassiAnimazione = 0;
        }
    } else {
        if (w < LarghezzaAperto) {
            ImpostaLarghezza(LarghezzaAperto - w);
        } else {
            ImpostaLarghezza(0);
            // Lets the closed pane be painted before creating the window keeps the event loop
            // busy.
            QCoreApplication::processEvents();
            // The timer is stopped and the count reset before ApriFinestra(), because that may
            // call RiapriModuli(), which starts the timer again; stopping it afterwards would
            // leave the pane shut.
            Timer1->stop();
            PassiAnimazione = 0;
            ApriFinestra();
        }
    }
    QCoreApplication::processEvents();
}

// An unregistered name yields the placeholder, so the result is not null and callers use it
// without a test. The window deletes itself when closed, so the pointer must not be relied on
// after that.
QWidget* frmMain::CreaFinestra(const QString& nome, const QString& titolo, bool sempre)
{
    QWidget* w = RegistroFinestre::Crea(nome);
    if (!w) w = new FinestraProvvisoria(nome, titolo, sempre);
    w->setAttribute(Qt::WA_DeleteOnClose);
    return w;
}

void frmMain::MostraFiglia(QWidget* w)
{
    QMdiSubWindow* s = mdiArea->addSubWindow(w);
    s->show();
    w->show();
}

void frmMain::MostraPropria(QWidget* w)
{
    // A window of its own, kept above the main window.
    if (!w->parentWidget()) w->setParent(this, w->windowFlags() | Qt::Window);
    // Placeholders are centred here; other windows are left where they place themselves.
    if (w->property("Provvisoria").toBool()) modFunzioni::CentraFinestra(w);
    w->show();
}

void frmMain::MostraModale(QWidget* w)
{
    if (!w->parentWidget()) w->setParent(this, w->windowFlags() | Qt::Window);
    if (w->property("Provvisoria").toBool()) modFunzioni::CentraFinestra(w);
    // Announced before the window runs, because the calls below return after it has closed, when w
    // may already be deleted.
    emit FinestraAperta(w);
    if (auto* d = qobject_cast<QDialog*>(w)) {
        d->exec();
        return;
    }
    // A window that is not a dialog has no exec() of its own, so the waiting is done for it.
    FinestraComune::MostraEAttendi(w);
}

// Runs at the end of the closing slide and opens what the click recorded: action 1 takes the
// module in ModuloCorrente, action 2 the archive entry in IndiceArchivio. Each path ends by taking
// the hourglass off.
void frmMain::ApriFinestra()
{
    if (AzioneFinestra == 1) {
        const QString nome = FinestraModulo(ModuloCorrente);
        if (!nome.isEmpty()) {
            QWidget* w = CreaFinestra(nome, ModClassi::TitoloModulo(ModuloCorrente), true);
            if (!RegistroFinestre::MostraComeRegistrata(nome, w))
                MostraFiglia(w);
            emit FinestraAperta(w);
        }
        // The archive menu stays disabled until the pane has slid fully open again.
        Archivi->setEnabled(false);
    } else if (AzioneFinestra == 2) {
        for (const VoceArchivio& v : Archivio) {
            if (v.indice != IndiceArchivio) continue;
            const QString nome = Testo(v.finestra);
            // The menu list uses the same numbering as the table, so the window's title is the
            // text of the entry chosen.
            const QString titolo = mnuArchivi.value(v.indice)->text();
            // In the table the child windows are the ones that get no TipoChiamata. Their
            // placeholder is therefore told to reopen the pane always, while the others do so
            // because of the call type set below.
            QWidget* w = CreaFinestra(nome, titolo, v.figlia);
            // v refers to a row of the constant table, so the reference stays good. The result is
            // false when the window lacks an interface that its row calls for.
            const auto prepara = [&v](QWidget* f) {
                if (v.chiamataM) {
                    auto* c = dynamic_cast<IChiamata*>(f);
                    if (!c) return false;
                    c->ImpostaChiamata(Chiamata::Menu);
                }
                if (v.strumento) {
                    auto* s = dynamic_cast<IStrumentiMisura*>(f);
                    if (!s) return false;
                    s->ImpostaTipoStrumento(Testo(v.strumento));
                }
                return true;
            };
            // Not shown: the pane slides open again as on the window's closing.
            if (!Preparata(w, prepara, titolo)) {
                RiapriModuli();
                break;
            }
            // A way of showing given at registration comes first; without one the table decides
            // between a child of the area and a separate window.
            if (const auto mostra = RegistroFinestre::ModoMostra(nome))
                mostra(w);
            else if (v.figlia)
                MostraFiglia(w);
            else
                MostraPropria(w);
            emit FinestraAperta(w);
            break;
        }
    }
    Clessidra(false);
}

QString frmMain::PercorsoDocumentoModulo(int modulo)
{
    // DirDati is joined without adding a separator, so it has to end with one for the path to lead
    // out of the data folder and into Bin.
    const QString cartella = DirDati + QStringLiteral("../Bin/Modulistica Normativa");
    switch (modulo) {
    case 15: return cartella + QStringLiteral("/Schede grafiche cantieri/schede_grafiche_per_la_gestione_.htm");
    case 16: return cartella + QStringLiteral("/Modulistica SSL/modulistica SSL.htm");
    case 17: return cartella + QStringLiteral("/Modulistica SSC/modulistica_per_la_gestione_dell.htm");
    case 18: return cartella + QStringLiteral("/Leggi/leggi.htm");
    default: return QString();
    }
}

QString frmMain::DidascaliaModulo(int modulo)
{
    for (const VoceModulo& v : Moduli)
        if (v.modulo == modulo) return Testo(v.didascalia);
    return QString();
}

void frmMain::ApriDocumentoModulo()
{
    // A platform::Errore thrown while the document is looked for or opened ends in a message with
    // its number and description, and does not leave the click handler.
    try {
        const QString documento = PercorsoDocumentoModulo(ModuloCorrente);
        // A module without a document has an empty path and gets the same message as a missing
        // file.
        if (!documento.isEmpty() && modFunzioni::EsisteFile(documento)) {
            if (!platform::shell::ApriDocumento(documento)) NonAperto(documento);
        } else
            platform::ui::MsgBox(QStringLiteral("Impossibile trovare il documento."), platform::ui::vbExclamation);
    } catch (const platform::Errore& e) {
        platform::ui::MsgBox(QString::number(e.Number()) + ' ' + e.Description(), platform::ui::vbOKOnly);
    }
}

// --- menus -------------------------------------------------------------

void frmMain::mnuArchivi_Click(int index)
{
    // Recorded now and read by ApriFinestra() once the pane is shut.
    IndiceArchivio = short(index);
    AzioneFinestra = 2;
    Clessidra(true);
    MostraModuli = false;
    Timer1->start();
}

void frmMain::mnuStrumenti_Click(int index)
{
    switch (index) {
    case 0: {
        // The pane does not slide for this entry, so a placeholder has nothing to reopen and is
        // created with false.
        QWidget* w = CreaFinestra(QStringLiteral("FrmOpzioni"), QStringLiteral("Opzioni generali"), false);
        MostraModale(w);
        break;
    }
    case 2:
    case 4: {
        // One window serves both copies: entry 2 asks for a company with "D", entry 4 for sites
        // with "C".
        const QString tipo = index == 2 ? QStringLiteral("D") : QStringLiteral("C");
        // The lambda refers to the local tipo, which is still alive because ApriModale() runs the
        // preparation before it returns.
        ApriModale(QStringLiteral("frmCopiaDittaCant"), mnuStrumenti[index]->text(),
                   FinestraPrincipale::Come<ICopiaDittaCant>([&tipo](ICopiaDittaCant& c) { c.ImpostaTipoCopia(tipo); }));
        break;
    }
    case 6:
        // The connection is opened again and the status bar refreshed after a choice alone;
        // otherwise both stay as they are.
        if (modConnessione::ScegliDatabase()) {
            modConnessione::ApriConnessione();
            modFunzioni::AggiornaBarraStato(2);
        }
        break;
    case 7: modFunzioni::BackupDatabase(); break;
    case 9: modFunzioni::ImpostaStampante(); break;
    default: break;
    }
}

void frmMain::mnuProgrammi_Click(int index)
{
    // Slot 0 is the Office submenu and 1 a separator; programs are kept in 2 to 4.
    if (index < 2 || index > 4) return;
    // An entry chosen before its menu was ever shown still finds its program.
    CercaProgrammiSistema();
    const ProgrammaSistema& p = programmi_[size_t(index)];
    if (!p.programma.isEmpty() && !platform::shell::AvviaProgramma(p.programma, p.argomenti)) NonAvviato(p.programma);
}

void frmMain::mnuInformazioni_Click(int index)
{
    if (index == 0) {
        // The box lives on the stack, and exec() holds this scope until it closes. Receivers of
        // FinestraAperta must not keep the pointer longer than that.
        frmInformazioni about(this);
        emit FinestraAperta(&about);
        about.exec();
    } else if (index == 2) {
        const QString indirizzo = IndirizzoWeb();
        if (!indirizzo.isEmpty() && !platform::shell::ApriDocumento(indirizzo)) NonAperto(indirizzo);
    }
}

void frmMain::Minterf_Click(int index)
{
    // The chart window is looked up among the open ones at each choice; with none open the choice
    // has no effect. It receives the entry's own number: 0, 1 or 3.
    if (IGraficoInterferenze* grafico = RegistroFinestre::Aperta<IGraficoInterferenze>())
        grafico->GestionePicInterf(index);
}

// Action 0 starts the application by itself and 1 leaves finding and opening a document to
// ModOffice; other values do nothing.
void frmMain::GestioneOffice(short azione, long applicazione)
{
    if (azione == 0) {
        const ModOffice::ComandoOffice c = ModOffice::PercorsoApplicazioneOffice(applicazione);
        // The command is run when it is valid; the message is for a program that was found but
        // would not start.
        if (c.Valido() && !platform::shell::AvviaProgramma(c.programma, c.argomenti)) NonAvviato(c.programma);
    } else if (azione == 1) {
        ModOffice::ApriDocumentoOffice(applicazione);
    }
}
