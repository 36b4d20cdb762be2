// The company window's measures page (tab 10): its controls, the entry
// shown, the boxes saved whenever one is left and the library of general
// texts per box; and the window's opening of the fire and emergency window.
#include "company/finestre/frmAziende_Misure.h"
#include "company/finestre/frmAziende.h"
#include "company/finestre/frmAziende_Ambienti.h"

#include "company/dati/IFinestreMisure.h"
#include "company/dati/cAziende.h"
#include "company/dati/cMisurePrevProtGen.h"
#include "company/dati/cMisurePrevenzione.h"
#include "core/FinestraPrincipale.h"
#include "core/Globali.h"
#include "core/Immagini.h"
#include "core/ModClassi.h"
#include "core/modFunzioni.h"
#include "forms/ControlliScheda.h"
#include "forms/FinestraComune.h"
#include "forms/usrText.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>
#include <functional>
#include <initializer_list>

using namespace ControlliScheda;
using modFunzioni::Px;

namespace {

// A fixed text: the box it stands beside and its lines.
struct TestoFisso {
    // Index into RtbMisPrev, so it must stay within 0..8. It travels to the label as the "Casella"
    // property and is read back when the label is placed.
    int casella;
    std::initializer_list<const char*> righe;
};

// Page two carries on at box 7 instead of starting again at 0, because both pages belong to one
// entry and its nine texts are stored in one row.
const TestoFisso GeneraliPagina1[] = {
    {0, {"Progettazione e organizzazione dei sistemi di lavorazione", "sul luogo di lavoro"}},
    {1, {"Fornitura di attrezzature idonee per il lavoro specifico e", "relative procedure di manutenzione adeguate"}},
    {2, {"Riduzione al minimo del numero di lavoratori che sono", "o potrebbero essere esposti"}},
    {3, {"Riduzione al minimo della durata e dell'intensità", "dell'esposizione"}},
    {4, {"Misure igieniche adeguate"}},
    {5, {"Riduzione al minimo della quantità di agenti presenti", "sul luogo di lavoro in funzione delle necessità della", "lavorazione"}},
    {6, {"Sorveglianza sanitaria"}},
};
const TestoFisso GeneraliPagina2[] = {
    {7, {"Metodi di lavoro appropriati comprese le disposizioni che", "garantiscono la sicurezza nell'immagazzinamento, nella", "manipolazione e nel trasporto sul luogo di lavoro di agenti", "chimici pericolosi nonchè dei rifiuti che contengono detti", "agenti chimici"}},
    {8, {"Formazione ed informazione dei lavoratori"}},
};
// These start again at box 0: they belong to another entry, which has its own row, so the same
// boxes can be used anew.
const TestoFisso Specifiche[] = {
    {0, {"Progettazione di appropriati processi lavorativi e controlli", "tecnici, nonché uso di attrezzature e materiali adeguati"}},
    {1, {"Appropriate misure organizzative e di protezione collettive", "alla fonte del rischio"}},
    {2, {"Misure di protezione individuali, compresi i dispositivi di", "protezione individuali, qualora non si riesca a prevenire", "con altri mezzi l'esposizione"}},
    {3, {"Sorveglianza sanitaria dei lavoratori"}},
    {4, {"Verifica dei valori limite di esposizione professionale", "e per periodi rappresentativi dell'esposizione in termini", "spazio temporali"}},
    {5, {"Presenza di concentrazioni pericolose di sostanze", "infiammabili o quantità pericolose di sostanze", "chimicamente instabili"}},
    {6, {"Formazione ed informazione dei lavoratori"}},
};
// Entries 1 and 2 of the noise module share these texts. Boxes 0..3 are on this page and 4..6 on
// the next.
const TestoFisso RumorePagina1[] = {
    {0, {"Adozione di altri metodi di lavoro che implicano una", "minore esposizione al rumore"}},
    {1, {"Scelta di attrezzature di lavoro adeguate, tenuto conto", "del lavoro da svolgere, che emettano il minor rumore", "possibile, inclusa l'eventualità di rendere disponibili ai", "lavoratori attrezzature di lavoro conformi ai requisiti di", "cui al titolo III del D.Lgs. 81/2008, il cui obiettivo o", "effetto è di limitare l'esposizione al rumore"}},
    {2, {"Progettazione della struttura dei luoghi e dei posti", "di lavoro"}},
    {3, {"Adeguata informazione e formazione sull'uso corretto", "delle attrezzature di lavoro in modo da ridurre al minimo", "la loro esposizione al rumore"}},
};
const TestoFisso RumorePagina2[] = {
    {4, {"Adozione di misure tecniche per il contenimento del", "rumore trasmesso per via aerea, quali schermature,", "involucri o rivestimenti realizzati con materiali", "fonoassorbenti e del rumore strutturale, quali sistemi", "di smorzamento o di isolamento"}},
    {5, {"Programmi di manutenzione delle attrezzature di lavoro,", "del luogo di lavoro e dei sistemi sul posto di lavoro"}},
    {6, {"Riduzione del rumore mediante una migliore", "organizzazione del lavoro attraverso la limitazione della", "durata e dell'intensità dell'esposizione e l'adozione di", "orari di lavoro appropriati, con sufficienti periodi di riposo"}},
};
const TestoFisso VibrazioniPagina1[] = {
    {0, {"Altri metodi di lavoro che richiedono una minore", "esposizione a vibrazioni meccaniche"}},
    {1, {"Scelta di attrezzature di lavoro adeguate concepite nel", "rispetto dei principi ergonomici e che producono, tenuto", "conto del lavoro da svolgere, il minor livello possibile di", "vibrazioni"}},
    {2, {"Fornitura di attrezzature accessorie per ridurre i rischi", "di lesioni provocate dalle vibrazioni, quali sedili che", "attenuano efficacemente le vibrazioni trasmesse al corpo", "intero e maniglie o guanti che attenuano la vibrazione", "trasmessa al sistema mano-braccio"}},
    {3, {"Adeguati programmi di manutenzione delle attrezzature di", "lavoro, del luogo di lavoro, dei sistemi sul luogo di lavoro", "e dei DPI"}},
};
const TestoFisso VibrazioniPagina2[] = {
    {4, {"Progettazione e organizzazione dei luoghi e dei posti", "di lavoro"}},
    {5, {"Adeguata informazione e formazione dei lavoratori sull'uso", "sull'uso corretto e sicuro delle attrezzature di lavoro e dei", "DPI, in modo da ridurre al minimo la loro esposizione a", "vibrazioni meccaniche"}},
    {6, {"Limitazione della durata e dell'intensità dell'esposizione"}},
    {7, {"Organizzazione di orari di lavoro appropriati, con adeguati", "periodi di riposo"}},
    {8, {"Fornitura, ai lavoratori esposti, di indumenti per la", "protezione dal freddo e dall'umidità"}},
};
const TestoFisso Movimentazione[] = {
    {0, {"Formazione ed informazione dei lavoratori"}},
    {1, {"Sorveglianza sanitaria"}},
    {2, {"Misure migliorative in relazione a fattori individuali di", "rischio, caratteristiche dell'ambiente di lavoro e esigenze", "che tale attività comporta"}},
};

// Box places by module (twips inside the panel): top and height of boxes
// 0..8; height 0 leaves the box where it is (hidden in that module).
struct Casella {
    int top, altezza;
};
using Caselle = std::array<Casella, 9>;
// Boxes 0..6 go down in steps of 660 twips, each 480 high, which leaves a gap of 180. Boxes 7 and
// 8 start again at 360 because they are shown on page two, when 0..6 are hidden.
const Caselle CaselleChimico{{{360, 480}, {1020, 480}, {1680, 480}, {2340, 480}, {3000, 480}, {3660, 480}, {4320, 480}, {360, 930}, {1620, 930}}};
// Box 4 returns to the top at 360, since page two begins with it; the same holds for the vibration
// places below.
const Caselle CaselleRumore{{{360, 750}, {1410, 1080}, {2760, 750}, {3870, 750}, {360, 1080}, {1710, 750}, {2820, 750}, {0, 0}, {0, 0}}};
const Caselle CaselleVibrazioni{{{360, 870}, {1530, 870}, {2700, 870}, {3870, 870}, {360, 750}, {1290, 750}, {2220, 750}, {3150, 750}, {4080, 750}}};
const Caselle CaselleMMC{{{360, 870}, {1530, 870}, {2700, 870}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}};
// The boxes stand further right than the form's 4230 twips: the fixed texts
// need the room with this platform's wider fonts.
constexpr int SinistraCasella = 5700;
// Must hold the boxes and the two library buttons to their right: 5700 + 6330 + 15 + 2 * 240 =
// 12525 twips, within 12900. A narrower panel would cut the buttons off.
constexpr int LarghezzaPannello = 12900;
constexpr int LarghezzaCasella = 6330;

// The picture of an entry that occurs: a disc of the entry's colour.
QPixmap Figura(const QColor& colore)
{
    // The disc is 12 pixels wide in a 14 pixel picture, so a pixel stays free on each side for the
    // smoothed outline.
    QPixmap p(14, 14);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setBrush(colore);
    g.setPen(colore.darker());
    g.drawEllipse(1, 1, 12, 12);
    return p;
}

} // namespace

// CreaMisure rearranges and fills widgets that CreaControlli makes, so the two calls can't be
// swapped. The environments page passed in is used without a check in module 8 and must still
// exist then.
PaginaMisure::PaginaMisure(QWidget* parent, IOspiteAzienda* finestra, PaginaAmbienti* ambienti)
    : PaginaAzienda(parent, finestra), ambienti_(ambienti), misura_(std::make_unique<cMisurePrevenzione>()),
      libreria_(std::make_unique<cMisurePrevProtGen>())
{
    RiempiScheda(this, parent);
    CreaControlli();
    CreaMisure();
}

PaginaMisure::~PaginaMisure() = default;

void PaginaMisure::CreaControlli()
{
    lblTitoloMisure = new QLabel(this);
    lblTitoloMisure->setObjectName(QStringLiteral("lblTitoloMisure"));
    lblTitoloMisure->setAutoFillBackground(true);
    Geo(lblTitoloMisure, 90, 90, 10000, 300);
    lblInformaIncendio = new QLabel(
        QStringLiteral("Selezionare l'ambiente + doppio click per elaborare le misure di prevenzione e protezione"), this);
    lblInformaIncendio->setObjectName(QStringLiteral("lblInformaIncendio"));
    Geo(lblInformaIncendio, 90, 150, 11130, 300);
    lblInformaIncendio->hide();
    for (int i = 0; i < 2; ++i) {
        auto* l = new QLabel(i == 0 ? QStringLiteral("<") : QStringLiteral(">"), this);
        l->setObjectName(Indice("PicPrecSucc", i));
        Geo(l, 10800 + i * 400, 90, 350, 300);
        l->hide();
        PicPrecSucc[size_t(i)] = l;
    }
    fraMisure = Cornice("fraMisure", this, 90, 450, 11500, 5700);
    fraMisureGen1 = Riquadro("fraMisureGen1", QStringLiteral("Misure generali"), fraMisure, 90, 270, 5600, 2600);
    fraMisureGen2 = Riquadro("fraMisureGen2", QStringLiteral("Misure generali"), fraMisure, 5800, 270, 5600, 2600);
    fraMisureSpecif = Riquadro("fraMisureSpecif", QStringLiteral("Misure specifiche"), fraMisure, 90, 2950, 11300, 2600);
    for (int i = 0; i < 2; ++i) {
        // The noise, vibration and handling frames lie on top of each other in one place;
        // visibility decides which is seen. Riquadro gets the plain name, and the indexed one is
        // set right after.
        fraMisureRumoA[size_t(i)] = Riquadro("fraMisureRumoA", QString(), fraMisure, 90, 90, 11300, 5500);
        fraMisureRumoA[size_t(i)]->setObjectName(Indice("fraMisureRumoA", i));
        fraMisureVibraA[size_t(i)] = Riquadro("fraMisureVibraA", QString(), fraMisure, 90, 90, 11300, 5500);
        fraMisureVibraA[size_t(i)]->setObjectName(Indice("fraMisureVibraA", i));
    }
    fraMisureMMC = Riquadro("fraMisureMMC", QString(), fraMisure, 90, 90, 11300, 5500);
    fraVuoto = Cornice("fraVuoto", fraMisure, 90, 90, 11300, 5500);
    // Has to come before the boxes are created: it hides the frames made so far, while the boxes
    // stay unhidden and appear with the panel. The handling module relies on this, as no call ever
    // shows box 0 there.
    for (QWidget* w : fraMisure->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) w->hide();
    for (int i = 0; i < 9; ++i) {
        auto* t = new QTextEdit(fraMisure);
        t->setObjectName(Indice("RtbMisPrev", i));
        // Pasted formatting is dropped at once, because texts are saved with toPlainText and would
        // lose it anyway.
        t->setAcceptRichText(false);
        Geo(t, 180 + (i % 3) * 3750, 450 + (i / 3) * 1750, 3600, 1600);
        RtbMisPrev[size_t(i)] = t;
    }
    fraMisure->hide();
    // Hidden keys: txtMiprId holds the row of the entry on screen, empty when it has none yet, and
    // txtMippId receives the library text picked in the search.
    txtMiprId = ControlliScheda::CampoNascosto(QStringLiteral("txtMiprId"), this);
    txtMippId = ControlliScheda::CampoNascosto(QStringLiteral("txtMippId"), this);

    // The measure button frames of the modules (their entries come with the
    // measures of each module).
    fraTastiMisChimico = Cornice("fraTastiMisChimico", this, 180, 6200, 11000, 300);
    fraTastiMisRumore = Cornice("fraTastiMisRumore", this, 180, 6200, 11000, 300);
    fraTastiMisVibra = Cornice("fraTastiMisVibra", this, 180, 6200, 11000, 300);
    fraTastiMIsMMC = Cornice("fraTastiMIsMMC", this, 180, 6200, 11000, 300);
    for (QFrame* f : {fraTastiMisChimico, fraTastiMisRumore, fraTastiMisVibra, fraTastiMIsMMC}) f->hide();
}

void PaginaMisure::CreaMisure()
{
    Geo(lblTitoloMisure, SinistraCasella + 90, 90, 6330, 300);
    lblTitoloMisure->setAlignment(Qt::AlignCenter);
    // Arrow 0 goes forward and is up on page one, arrow 1 goes back and is up on page two. No
    // variable holds the page: PaginaVoce reads it from arrow 0.
    PicPrecSucc[0]->setText(QStringLiteral("\u25BA"));
    PicPrecSucc[0]->setToolTip(QStringLiteral("Pagina successiva"));
    PicPrecSucc[1]->setText(QStringLiteral("\u25C4"));
    PicPrecSucc[1]->setToolTip(QStringLiteral("Pagina precedente"));
    for (QLabel* l : PicPrecSucc) {
        l->setAlignment(Qt::AlignCenter);
        l->setCursor(Qt::PointingHandCursor);
        // The arrows were created before the panel and would lie under it. They are later moved to
        // 390 twips from the top, while the panel starts at 450, so the two overlap.
        l->raise();
    }

    // The fixed texts, one label per text in the frame of its page.
    auto testi = [this](QGroupBox* cornice, const auto& elenco) {
        for (const TestoFisso& t : elenco) {
            QStringList righe;
            for (const char* r : t.righe) righe << QString::fromUtf8(r);
            // The line breaks are fixed here, and ImpostaTestiMisure works out the label's height
            // by counting them. Word wrap on these labels would make that height wrong.
            auto* l = new QLabel(righe.join(u'\n'), cornice);
            l->setObjectName(QStringLiteral("lblMisPrev"));
            l->setProperty("Casella", t.casella);
            QFont f = l->font();
            f.setPointSizeF(f.pointSizeF() * 0.9);
            l->setFont(f);
            lblMisPrev << l;
        }
    };
    testi(fraMisureGen1, GeneraliPagina1);
    testi(fraMisureGen2, GeneraliPagina2);
    testi(fraMisureSpecif, Specifiche);
    testi(fraMisureRumoA[0], RumorePagina1);
    testi(fraMisureRumoA[1], RumorePagina2);
    testi(fraMisureVibraA[0], VibrazioniPagina1);
    testi(fraMisureVibraA[1], VibrazioniPagina2);
    testi(fraMisureMMC, Movimentazione);
    for (QGroupBox* g : {fraMisureGen1, fraMisureGen2, fraMisureSpecif, fraMisureRumoA[0], fraMisureRumoA[1],
                         fraMisureVibraA[0], fraMisureVibraA[1], fraMisureMMC})
        g->setTitle(QString());

    // The library buttons follow the focused box.
    auto piccolo = [this](const char* nome, const char* suggerimento, QStyle::StandardPixmap icona) {
        // The buttons are children of the panel like the boxes, so RtbMisPrev_GotFocus can place
        // them with the box's own coordinates.
        auto* b = new QPushButton(fraMisure);
        b->setObjectName(QString::fromLatin1(nome));
        b->setToolTip(QString::fromUtf8(suggerimento));
        b->setIcon(Immagini::IconaStandard(this, icona));
        // In a dialog an auto-default button could be pressed by the Enter key; these must react
        // to a click alone.
        b->setAutoDefault(false);
        Geo(b, SinistraCasella + LarghezzaCasella + 15, 360, 240, 240);
        return b;
    };
    cmdCercaMip = piccolo("cmdCercaMip", "Mostra elenco", QStyle::SP_FileDialogDetailedView);
    cmdNuovaMip = piccolo("cmdNuovaMip", "Gestione tabella", QStyle::SP_FileDialogNewFolder);
    cmdNuovaMip->move(cmdCercaMip->x() + Px(240), cmdCercaMip->y());
    connect(cmdCercaMip, &QPushButton::clicked, this, &PaginaMisure::cmdCercaMip_Click);
    connect(cmdNuovaMip, &QPushButton::clicked, this, &PaginaMisure::cmdNuovaMip_Click);

    // The entry bars, each button with its picture at its right.
    const QColor colori[] = {QColor(0, 0, 255), QColor(0, 192, 0), QColor(255, 128, 0), QColor(255, 0, 0)};
    const QColor aree[] = {QColor(0, 192, 0), QColor(255, 210, 0), QColor(255, 0, 0)};
    // Builds one bar: per caption a button, its picture and the click connection. The arrays
    // passed in, and the colours from tinte on, must have at least as many elements as there are
    // captions.
    auto barra = [&](QFrame* cornice, const char* nome, const char* figura, auto& pulsanti, auto& figure,
                     std::initializer_list<const char*> didascalie, int larghezza, const QColor* tinte,
                     void (PaginaMisure::*clic)(int)) {
        cornice->resize(cornice->width(), Px(420));
        int i = 0;
        for (const char* d : didascalie) {
            const size_t k = size_t(i);
            auto* b = new QPushButton(QString::fromUtf8(d), cornice);
            b->setObjectName(QStringLiteral("%1(%2)").arg(QLatin1String(nome)).arg(i));
            b->setAutoDefault(false);
            // Buttons start disabled and pictures hidden; the module's summary and enabling
            // methods run later, when the page is shown.
            b->setEnabled(false);
            // With a width of 1800 the buttons start at 0, 2250, 4500 and 6750 twips. The 450
            // between them leaves room for the picture, which begins 60 after the button and is
            // 300 wide.
            Geo(b, i * (larghezza + 450), 10, larghezza, 380);
            auto* f = new QLabel(cornice);
            f->setObjectName(QStringLiteral("%1(%2)").arg(QLatin1String(figura)).arg(i));
            f->setPixmap(Figura(tinte[i]));
            Geo(f, i * (larghezza + 450) + larghezza + 60, 60, 300, 300);
            f->hide();
            pulsanti[k] = b;
            figure[k] = f;
            // The index and the method pointer are captured by value: i goes on counting and the
            // parameters are gone by the time of a click, so references would give a wrong entry
            // or a dangling one.
            connect(b, &QPushButton::clicked, this, [this, clic, i] { (this->*clic)(i); });
            ++i;
        }
    };
    // Starting at colori + 1 skips the blue, so the first entry is green and the second orange.
    barra(fraTastiMisChimico, "cmdMisurePrev", "PicChim", cmdMisurePrev, PicChim,
          {"Misure e Principi Generali", "Misure Specifiche di protezione"}, 3400, colori + 1,
          &PaginaMisure::cmdMisurePrev_Click);
    barra(fraTastiMisRumore, "cmdFasciaRum", "PicRum", cmdFasciaRum, PicRum,
          {"Fascia A", "Fascia B", "Fascia C", "Fascia D"}, 1800, colori, &PaginaMisure::cmdFasciaRum_Click);
    barra(fraTastiMisVibra, "cmdFasciaVib", "PicVib", cmdFasciaVib, PicVib, {"Fascia A", "Fascia B", "Fascia C"},
          1800, colori, &PaginaMisure::cmdFasciaVib_Click);
    barra(fraTastiMIsMMC, "cmdArea", "PicArea", cmdArea, PicArea, {"Area Verde", "Area Gialla", "Area Rossa"}, 1800,
          aree, &PaginaMisure::cmdArea_Click);

    // Focus on the boxes, clicks on the page pictures.
    for (QTextEdit* t : RtbMisPrev) t->installEventFilter(this);
    for (QLabel* l : PicPrecSucc) l->installEventFilter(this);
}

// Labels have no clicked signal, so presses on the arrows are caught here and consumed. Focus
// events of the boxes are only observed and then passed on, because the text box needs them itself
// for its cursor.
bool PaginaMisure::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::MouseButtonPress && (o == PicPrecSucc[0] || o == PicPrecSucc[1])) {
        PicPrecSucc_Click();
        return true;
    }
    for (int k = 0; k < 9; ++k) {
        if (o != RtbMisPrev[size_t(k)]) continue;
        if (e->type() == QEvent::FocusIn) {
            RtbMisPrev_GotFocus(k);
        } else if (e->type() == QEvent::FocusOut) {
            // Another application or the box's own menu: still in the box.
            const Qt::FocusReason r = static_cast<QFocusEvent*>(e)->reason();
            if (r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason) RtbMisPrev_LostFocus(k);
        }
    }
    return QWidget::eventFilter(o, e);
}

// At most one box has the focus, so this saves once or not at all. The save takes all nine boxes,
// not just the focused one.
void PaginaMisure::RegistraCasellaAttiva()
{
    for (QTextEdit* t : RtbMisPrev)
        if (t->hasFocus()) cmdSalvaMisure_Click();
}

void PaginaMisure::ImpostaTestiMisure()
{
    const int m = ModuloCorrente;
    // Modules without boxes, such as 8, get a null pointer and leave the layout as it is.
    const Caselle* caselle = m == 3                           ? &CaselleChimico
                             : m == 4                         ? &CaselleRumore
                             : m == 5                         ? &CaselleVibrazioni
                             : ModuloTra(m, {6, 19, 20}) ? &CaselleMMC
                                                              : nullptr;
    if (!caselle) return;
    fraMisure->resize(Px(LarghezzaPannello), fraMisure->height());
    // The noise frames stand at (210, 660) on the tab, inside the panel.
    if (m == 4)
        for (QGroupBox* g : fraMisureRumoA) g->move(Px(210) - fraMisure->x(), Px(660) - fraMisure->y());
    for (int i = 0; i < 9; ++i) {
        const Casella& c = (*caselle)[size_t(i)];
        // Zero height marks a box the module doesn't use; giving it that geometry would squash it
        // into the top of the panel.
        if (c.altezza == 0) continue;
        Geo(RtbMisPrev[size_t(i)], SinistraCasella, c.top, LarghezzaCasella, c.altezza);
    }
    // Each fixed text left of its box, top-aligned with it; its frame ends
    // where the boxes begin.
    for (QGroupBox* g : {fraMisureGen1, fraMisureGen2, fraMisureSpecif, fraMisureRumoA[0], fraMisureRumoA[1],
                         fraMisureVibraA[0], fraMisureVibraA[1], fraMisureMMC})
        g->resize(Px(SinistraCasella - 60) - g->x(), fraMisure->height() - g->y());
    for (QLabel* l : lblMisPrev) {
        // Box and frame are both children of the panel, so subtracting their tops gives the
        // label's place inside the frame. In the chemical module box 0 is at 360 twips and its
        // frame at 270, which puts the label at 90.
        const QWidget* box = RtbMisPrev[size_t(l->property("Casella").toInt())];
        const QWidget* cornice = l->parentWidget();
        l->setGeometry(Px(60), box->y() - cornice->y(), cornice->width() - Px(90),
                       l->fontMetrics().lineSpacing() * (l->text().count(u'\n') + 1) + 2);
    }
}

// Prepares the page for one module: shows the panel, moves the module's frames and hides boxes it
// doesn't use at first. Which frame and boxes are finally seen is settled by MostraVoceMisure.
void PaginaMisure::ImpostaModulo(int m)
{
    if (m == 8) lblInformaIncendio->show();
    // The measure panel of the module.
    if (ModuloTra(m, {3, 4, 5, 6, 19, 20})) {
        fraMisure->show();
        if (m == 3) {
            for (QGroupBox* g : {fraMisureGen1, fraMisureGen2, fraMisureSpecif}) {
                // All three frames go to the same spot, because MostraVoceMisure leaves one of
                // them visible at a time.
                g->move(Px(90), Px(270));
                g->show();
            }
        } else if (m == 4) {
            // ImpostaTestiMisure then places these frames by tab coordinates: with the panel at
            // (90, 450), the point (210, 660) becomes (120, 210) inside it.
            for (QGroupBox* g : fraMisureRumoA) g->move(Px(210), Px(660));
            fraMisureRumoA[0]->show();
            VisibilitaTesti(7, 8, false);
        } else if (m == 5) {
            for (QGroupBox* g : fraMisureVibraA) {
                g->setFlat(true);
                g->move(Px(90), Px(210));
            }
            fraMisureVibraA[0]->show();
            VisibilitaTesti(7, 8, false);
        } else {
            fraMisureMMC->move(Px(90), Px(210));
            fraVuoto->move(Px(90), Px(210));
            fraMisureMMC->show();
            VisibilitaTesti(3, 8, false);
        }
    }
    // Comes last because frame sizes and label positions are worked out from where the frames now
    // stand.
    ImpostaTestiMisure();
}

// Both ends are included, and both must lie within 0..8.
void PaginaMisure::VisibilitaTesti(int primo, int ultimo, bool visibile)
{
    for (int i = primo; i <= ultimo; ++i) RtbMisPrev[size_t(i)]->setVisible(visibile);
}

// Must run before MostraTastiMisure, which uses both buttons without checking them. They are
// passed in by the caller; this page just connects one and switches their visibility.
void PaginaMisure::ImpostaPagina(QPushButton* salvaMisure, QPushButton* salva)
{
    salvaMisure_ = salvaMisure;
    salva_ = salva;
    connect(salvaMisure, &QPushButton::clicked, this, &PaginaMisure::cmdSalvaMisure_Click);
}

void PaginaMisure::MostraTastiMisure(bool visibile)
{
    const int m = ModuloCorrente;
    if (m == 3) fraTastiMisChimico->setVisible(visibile);
    if (m == 4) fraTastiMisRumore->setVisible(visibile);
    if (m == 5) fraTastiMisVibra->setVisible(visibile);
    if (ModuloTra(m, {6, 19, 20})) fraTastiMIsMMC->setVisible(visibile);
    // The two save buttons take turns: the measures one while this tab is current, the general one
    // otherwise.
    salvaMisure_->setVisible(visibile);
    salva_->setVisible(!visibile);
}

void PaginaMisure::Scelta(bool corrente)
{
    // The page arrows wait for an entry of two pages to be shown.
    for (QLabel* l : PicPrecSucc) l->hide();
    // With both arrows hidden, PaginaVoce gives 2, so the next showing of a two-page entry turns
    // to page one.
    VoceMisure = 0;
    MostraTastiMisure(corrente);
}

bool PaginaMisure::Entra()
{
    Mostra();
    if (ModuloCorrente == 8) {
        // A double click on an environment opens its fire measures.
        ambienti_->PosaGriglia(parentWidget(), 90, 510, 11130, 3615, 2900, 7200);
        ambienti_->GrigliaAmbi();
    }
    return true;
}

// The requested state is ignored: in module 8 the grid is enabled exactly when it has rows, so an
// environment can be opened whatever the state of the rest of the window.
void PaginaMisure::Abilita(bool)
{
    if (ModuloCorrente != 8) return;
    QTableView* GridAmbi = ambienti_->GridAmbi;
    GridAmbi->setEnabled(GridAmbi->model()->rowCount() > 0);
}

void PaginaMisure::Mostra()
{
    const int m = ModuloCorrente;
    // A two-page entry turns its page whenever it is shown. Hiding arrow 0 makes it count as being
    // on page two, so the showing below lands on page one.
    PicPrecSucc[0]->hide();
    if (m == 3) {
        RiepilogoChimico();
        // The chemical module goes back to its first entry each time, while the others stay on the
        // entry last shown.
        MostraVoceMisure(0);
    } else if (ModuloTra(m, {4, 5, 6, 19, 20})) {
        if (m == 4) RiepilogoRumore();
        else if (m == 5) RiepilogoVibrazioni();
        else RiepilogoMMC();
        MostraVoceMisure(VoceMisure);
    }
}

// Uses isHidden and not isVisible, which would also be false while the tab itself isn't on screen.
// One-page entries give 2 as well, so callers must combine the result with the entry or with
// DuePagine.
int PaginaMisure::PaginaVoce() const { return PicPrecSucc[0]->isHidden() ? 2 : 1; }

// Entries are counted from 0 within the module. The answer must agree with the frames and boxes
// that MostraVoceMisure switches by page.
bool PaginaMisure::DuePagine(int i) const
{
    switch (ModuloCorrente) {
    case 3: return i == 0;
    case 4: return i == 1 || i == 2;
    case 5: return i == 1;
    default: return false;
    }
}

// Brings entry i on screen with its title, page, fixed texts, boxes and stored texts. Called again
// with the same entry it turns the page, which is all an arrow click does. The order matters: save
// the old texts, change the entry, then load the new ones.
void PaginaMisure::MostraVoceMisure(int i)
{
    const int m = ModuloCorrente;
    const QList<QPushButton*> pulsanti = PulsantiVoci();
    // An index outside the module's bar is ignored before anything is saved or changed.
    if (i < 0 || i >= pulsanti.size()) return;
    // The texts on screen belong to the entry shown until now: kept before
    // anything else changes, even when no box has lost the focus (a key
    // shortcut, a page turn).
    RegistraCasellaAttiva();
    // Hiding a focused box makes it lose the focus. Until the new texts are loaded, that must not
    // trigger a save, or the old entry's texts would be written under the new entry.
    mostrandoVoce_ = true;

    // 1.
    lblTitoloMisure->setText(u' ' + pulsanti[i]->text() + u' ');
    // 2. The page of a two-page entry turns at every showing.
    if (ModuloTra(m, {3, 4, 5})) {
        for (QLabel* l : PicPrecSucc) l->move(lblTitoloMisure->x() - Px(500), Px(390));
        if (i != VoceMisure)
            for (QLabel* l : PicPrecSucc) l->hide();
        if (DuePagine(i)) {
            // True when page one was up. First showing: both arrows hidden, v is false, arrow 0
            // appears and it is page one. Next showing: v is true, arrow 1 appears and it is page
            // two. After that it is page one again.
            const bool v = !PicPrecSucc[0]->isHidden();
            PicPrecSucc[0]->setEnabled(!v);
            PicPrecSucc[0]->setVisible(!v);
            PicPrecSucc[1]->setEnabled(v);
            PicPrecSucc[1]->setVisible(v);
        }
    }
    // Read after the turn above, so it is the page about to be shown.
    const bool p1 = PaginaVoce() == 1;
    // 3. Fixed texts.
    bool senzaTesti = false;
    if (m == 3) {
        fraMisureGen1->setVisible(i == 0 && p1);
        fraMisureGen2->setVisible(i == 0 && !p1);
        fraMisureSpecif->setVisible(i == 1);
    } else if (m == 4) {
        fraMisureRumoA[0]->setVisible((i == 1 || i == 2) && p1);
        fraMisureRumoA[1]->setVisible((i == 1 || i == 2) && !p1);
        // The first and last noise bands have no fixed texts: the empty frame stands in for them
        // and box 0 is the one box shown.
        senzaTesti = i == 0 || i == 3;
    } else if (m == 5) {
        fraMisureVibraA[0]->setVisible(i == 1 && p1);
        fraMisureVibraA[1]->setVisible(i == 1 && !p1);
        senzaTesti = i != 1;
    } else {
        fraMisureMMC->setVisible(i != 0);
        senzaTesti = i == 0;
    }
    if (m != 3) fraVuoto->setVisible(senzaTesti);
    // 4.
    VoceMisure = short(i);
    // 5. Boxes.
    const bool doppia = DuePagine(i);
    if (m == 3) {
        // Page one of the general measures and the specific measures use the same seven boxes;
        // boxes 7 and 8 belong to page two.
        VisibilitaTesti(0, 6, i == 1 || (i == 0 && p1));
        VisibilitaTesti(7, 8, i == 0 && !p1);
    } else if (m == 4) {
        VisibilitaTesti(0, 0, i == 0 || i == 3 || (doppia && p1));
        VisibilitaTesti(1, 3, doppia && p1);
        VisibilitaTesti(4, 6, doppia && !p1);
    } else if (m == 5) {
        VisibilitaTesti(0, 0, i == 0 || i == 2 || (doppia && p1));
        VisibilitaTesti(1, 3, doppia && p1);
        VisibilitaTesti(4, 8, doppia && !p1);
    } else {
        // Box 0 is missing from this call because it is in use for each entry of the module.
        VisibilitaTesti(1, 2, i != 0);
    }
    // 6.
    CaricaMisure();
    mostrandoVoce_ = false;
    // 7.
    int fuoco = 0;
    // Picks the first box in view: on page two that is box 7 for the chemical module and box 4 for
    // noise and vibration. The focus also brings the library buttons beside it.
    if (ModuloTra(m, {3, 4, 5}) && RtbMisPrev[0]->isHidden()) fuoco = m == 3 ? 7 : 4;
    RtbMisPrev[size_t(fuoco)]->setFocus();
    // 8.
    switch (m) {
    case 3: AbilitaPulsantiMisure(i); break;
    case 4: AbilitaPulsantiRumore(i); break;
    case 5: AbilitaPulsantiVibrazioni(i); break;
    default: AbilitaPulsantiArea(i); break;
    }
}

// Both arrows end up here, since showing the current entry again turns its page in either
// direction.
void PaginaMisure::PicPrecSucc_Click()
{
    if (!ModuloTra(ModuloCorrente, {3, 4, 5})) return;
    MostraVoceMisure(VoceMisure);
}

void PaginaMisure::CaricaMisure()
{
    // Key and flag are reset before anything can return early, so a failed or skipped lookup never
    // leaves the previous entry's row open to a save.
    txtMiprId->LetText(QString());
    misureLette_ = false;
    auto svuota = [this] {
        for (QTextEdit* t : RtbMisPrev) t->clear();
    };
    if (!Finestra().RecordCaricato()) {
        svuota();
        return;
    }
    // Module, company, environment 0 and entry identify the row. RaccogliMisure writes these same
    // four values; if the two differed, a saved row would not be found again.
    const QString sql = QStringLiteral("Select MiprId From ") + misura_->NomeTabella() + QStringLiteral(" Where MiprModulo = ") +
                        QString::number(ModuloCorrente) + QStringLiteral(" And MiprDittaCod = ") +
                        QString::number(CodiceDitta()) + QStringLiteral(" And MiprAmbiId = 0 ") +
                        QStringLiteral(" And MiprTipo = ") + QString::number(VoceMisure);
    platform::db::Recordset rs;
    try {
        rs = ModClassi::Connessione().Execute(sql);
    } catch (const platform::Errore& e) {
        // Not knowing whether the entry has a row, nothing is written to it.
        ModClassi::AvvisoErrore(e);
        svuota();
        return;
    }
    // Set once the lookup has succeeded, even when it finds no row: the key then stays empty and
    // the first save inserts one.
    misureLette_ = true;
    if (rs.Eof()) {
        svuota();
        return;
    }
    txtMiprId->LetText(QString::number(modFunzioni::Intero<qint32>(modFunzioni::ValoreVal(rs.Fields(0)))));
    misura_->Leggi(txtMiprId->text(), ModClassi::SenzaMessaggio);
    // Record texts count from 1 and boxes from 0: box 0 shows MiprDes(1) and box 8 shows
    // MiprDes(9).
    for (int i = 0; i < 9; ++i) RtbMisPrev[size_t(i)]->setPlainText(misura_->MiprDes(i + 1));
    MemorizzaTesti();
}

// Takes the texts from the boxes and not from the record, because a text box may change line
// endings. Comparing with the record's text could report a change nobody typed.
void PaginaMisure::MemorizzaTesti()
{
    for (size_t i = 0; i < testiRegistrati_.size(); ++i) testiRegistrati_[i] = RtbMisPrev[i]->toPlainText();
}

// Asked only when the entry has a row. Without one, the remembered texts may still be those of an
// entry shown earlier.
bool PaginaMisure::TestiVariati() const
{
    for (size_t i = 0; i < testiRegistrati_.size(); ++i)
        if (RtbMisPrev[i]->toPlainText() != testiRegistrati_[i]) return true;
    return false;
}

// Hidden boxes are collected too. They were loaded with the visible ones, so saving from page one
// keeps the texts of page two, which share the row.
void PaginaMisure::RaccogliMisure()
{
    misura_->MiprDittaCod = CodiceDitta();
    misura_->MiprModulo = qint16(ModuloCorrente);
    misura_->MiprAmbiId = 0;
    misura_->MiprTipo = VoceMisure;
    for (int i = 0; i < 9; ++i) misura_->MiprDes(i + 1) = RtbMisPrev[size_t(i)]->toPlainText();
}

void PaginaMisure::cmdSalvaMisure_Click()
{
    // Never without a stored company (the module set-up passes through this
    // tab with none), nor when the entry's row could not be looked up.
    if (!Finestra().RecordCaricato() || !misureLette_) return;
    if (modFunzioni::ValoreVal(txtMiprId->text()) != 0) {
        // Leaving a box, or the tab, with nothing typed: the row already
        // holds these texts (a write would only cost a disk sync).
        if (!TestiVariati()) return;
        // The row is read again before the boxes are copied over it, because misura_ is one object
        // reused for every entry and the update should start from what is stored.
        misura_->Leggi(txtMiprId->text(), ModClassi::SenzaMessaggio);
        RaccogliMisure();
        misura_->Aggiorna(txtMiprId->text(), NomeUtente);
    } else {
        RaccogliMisure();
        misura_->Inserisci();
        // Keeping the new key makes the next save an update; without it, each save would insert
        // another row for the same entry.
        if (misura_->StatoOper() == ModClassi::statoOk) txtMiprId->LetText(QString::number(misura_->MiprId));
    }
    // After a failed write the remembered texts stay as they were, so for an existing row the
    // boxes still count as changed and the next save tries again.
    if (misura_->StatoOper() == ModClassi::statoOk) MemorizzaTesti();
}

void PaginaMisure::RtbMisPrev_GotFocus(int k)
{
    const QWidget* box = RtbMisPrev[size_t(k)];
    cmdCercaMip->move(box->x() + box->width() + Px(15), box->y());
    cmdNuovaMip->move(cmdCercaMip->x() + Px(240), cmdCercaMip->y());
    // Clicking a library button takes the focus away from the box, so the box it is meant for has
    // to be remembered here.
    IndiceTesto = short(k);
}

void PaginaMisure::RtbMisPrev_LostFocus(int)
{
    // Nothing is saved while an entry is being changed or when the window doesn't report itself
    // open. The callback is tested first, as calling an empty one would fail.
    if (mostrandoVoce_ || !FinestraAperta || !FinestraAperta()) return;
    cmdSalvaMisure_Click();
}

void PaginaMisure::cmdCercaMip_Click()
{
    // The library is divided by module, entry and box, so the search offers texts for the box last
    // focused.
    const QString chiave = cMisurePrevProtGen::ChiaveLibreria(ModuloCorrente, VoceMisure, IndiceTesto);
    QTextEdit* box = RtbMisPrev[size_t(IndiceTesto)];
    if (ModClassi::CercaConLookUp(libreria_->NomeTabella(), txtMippId, chiave, 0, 0, nullptr)) {
        libreria_->Leggi(txtMippId->text(), ModClassi::SenzaMessaggio);
        // The chosen text goes after what the box already holds, with no separator added.
        box->setPlainText(box->toPlainText() + libreria_->MippDes);
    }
    // The click saved the box before the library text was added. With the focus back in it,
    // leaving the box again saves the addition too.
    box->setFocus();
}

void PaginaMisure::cmdNuovaMip_Click()
{
    // The library window is reached by name and through its interface, so its class isn't needed
    // here. The lambda tells it the entry and box to work on.
    FinestraComune::ApriPerNome<ILibreriaMisure>(
        window(), QStringLiteral("frmAnagMisurePrevProt"),
        [this](ILibreriaMisure& libreria) { libreria.ImpostaVoce(VoceMisure, IndiceTesto); },
        FinestraPrincipale::NonDisponibile);
    RtbMisPrev[size_t(IndiceTesto)]->setFocus();
}
