// "Metodo OCRA": the repetitive-movement check list in five pages of blocks
// of exclusive options, its total, the duration multiplier, the index and
// the four areas.
#include "ergonomics/dati/cMMCLavoratori.h"
#include "core/Immagini.h"
#include "ergonomics/finestre/frmValMMC_Ocra.h"
#include "ergonomics/finestre/frmValMMC_Interno.h"
#include "forms/usrText.h"
#include "platform/ui/dialoghi.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

using namespace ValMMC;
namespace C = CalcoliMMC;
namespace ui = platform::ui;
using C::Famiglia;

namespace {

// Fields and result labels share this one conversion, so whatever FormattaValore writes into a
// label has to stay readable by ValoreDouble.
double VD(const QString& t) { return modFunzioni::ValoreDouble(t); }
// A result read back from its label is the rounded figure the user sees, so later steps and the
// saved row agree with the screen.
double VD(const QLabel* l) { return VD(l->text()); }

// Entry i - 1 is the caption of option i, and the option number is what the row stores. Reordering
// or inserting a text would change the meaning of answers already saved.
const char* const TestiRecupero[] = {
    "Esiste un'interruzione del lavoro di almeno 5 minuti ogni ora (compresa la pausa pasto)",
    "Esistono 2 pause al mattino e 2 al pomeriggio di 8-10 minuti in un turno di 7-8 ore, o almeno 4 pause "
    "oltre la pausa pasto, o 4 pause di 8-10 minuti in un turno di 6 ore",
    "Esistono 2 pause di 8-10 minuti in un turno di 6 ore senza pausa pasto, oppure 3 pause oltre la pausa "
    "pasto in un turno di 7-8 ore",
    "Esistono 2 pause di 8-10 minuti oltre la pausa pasto in un turno di 7-8 ore (o 3 pause senza pausa pasto), "
    "oppure 1 pausa di 8-10 minuti in un turno di 6 ore",
    "Esiste una sola pausa di almeno 10 minuti in un turno di 7 ore senza pausa pasto, oppure in un turno di "
    "8 ore c'è solo la pausa pasto",
    "Non esistono di fatto pause, se non di pochi minuti (meno di 5) in un turno di 7-8 ore",
};
// Seven captions for options 1 to 7. The page builder reads them by position without a bounds
// check, so the array must cover the range it is given.
const char* const TestiFrequenza[] = {
    "I movimenti delle braccia sono lenti e sono possibili frequenti interruzioni (20 azioni al minuto)",
    "I movimenti delle braccia non sono troppo rapidi (30 azioni al minuto, un'azione ogni 2 secondi); sono "
    "possibili brevi interruzioni",
    "I movimenti delle braccia sono più rapidi (circa 40 azioni al minuto); sono possibili brevi interruzioni",
    "I movimenti delle braccia sono abbastanza rapidi (circa 40 azioni al minuto); le interruzioni sono più "
    "rare e irregolari",
    "I movimenti delle braccia sono rapidi e costanti (circa 50 azioni al minuto); sono possibili solo "
    "occasionali e brevi pause",
    "I movimenti delle braccia sono molto rapidi e costanti (60 azioni al minuto, un'azione al secondo); la "
    "cadenza è difficile da sostenere",
    "Frequenze elevatissime (70 e più azioni al minuto); non sono possibili interruzioni",
};
// Three runs of four: 1-4, 5-8 and 9-12, one for each force block. The first two runs read the
// same because the grade of force stands in the block's heading, not in the caption.
const char* const TestiForza[] = {
    "2 secondi ogni 10 minuti",
    "1% del tempo",
    "5% del tempo",
    "oltre il 10% del tempo",
    "2 secondi ogni 10 minuti",
    "1% del tempo",
    "5% del tempo",
    "oltre il 10% del tempo",
    "1/3 del tempo",
    "Circa metà del tempo",
    "Più della metà del tempo",
    "Pressoché tutto il tempo",
};
// The numbering runs through five blocks: 1-4 shoulder, 5-7 wrist, 8-10 elbow, 11-13 grip and
// 14-15 repetition. The ranges passed to blocco in the constructor must follow these limits.
const char* const TestiPostura[] = {
    "Il braccio o le braccia non sono appoggiati sul piano di lavoro ma sono un po' sollevati per più di metà "
    "del tempo",
    "Le braccia sono mantenute senza appoggio quasi all'altezza delle spalle per circa 1/3 del tempo",
    "Le braccia sono mantenute senza appoggio quasi all'altezza delle spalle per più di metà del tempo",
    "Le braccia sono mantenute senza appoggio quasi all'altezza delle spalle per circa tutto il tempo",
    "Il polso deve fare piegamenti estremi o assumere posizioni fastidiose (ampie flessioni, estensioni o "
    "deviazioni laterali)",
    "Il polso deve fare piegamenti estremi o assumere posizioni fastidiose per più di metà del tempo",
    "Il polso deve fare piegamenti estremi per circa tutto il tempo",
    "Il gomito esegue ampi movimenti improvvisi (strappi, colpi) per circa 1/3 del tempo",
    "Il gomito esegue ampi movimenti improvvisi (strappi, colpi) per più di metà del tempo",
    "Il gomito esegue ampi movimenti improvvisi (strappi, colpi) per circa tutto il tempo",
    "Per circa 1/3 del tempo",
    "Più della metà del tempo",
    "Per circa tutto il tempo",
    "Presenza di gesti identici di spalla, gomito, polso o mano ripetuti per quasi tutto il tempo (o tempo di "
    "ciclo fino a 8 secondi)",
    "Presenza di gesti identici di spalla, gomito, polso o mano ripetuti per più di metà del tempo (o tempo di "
    "ciclo tra 8 e 15 secondi)",
};
// Options 1-6 form one exclusive block and 7-8, on the work rhythm, a second one, so one answer
// from both can stand together.
const char* const TestiComplementari[] = {
    "Vengono usati per più di metà del tempo guanti inadeguati (fastidiosi, troppo spessi, di taglia sbagliata)",
    "Vengono usati per più di metà del tempo strumenti vibranti",
    "Gli attrezzi usati provocano compressioni sulla cute (arrossamenti, calli, vesciche)",
    "Si eseguono per più di metà del tempo lavori di precisione (su aree inferiori a 2-3 mm)",
    "Sono presenti contemporaneamente più fattori complementari per più di metà del tempo",
    "Sono presenti uno o più fattori complementari per tutto il tempo",
    "I ritmi di lavoro sono determinati dalla macchina, ma esistono zone polmone per accelerare o decelerare",
    "I ritmi di lavoro sono completamente determinati dalla macchina",
};

// Long captions broken into lines, so that a page fits the window.
QString ACapo(const QString& testo, int larghezza = 100)
{
    // Greedy filling: words join the current line until the next one would pass the width. The
    // result is a single string with line breaks, since a radio button does not wrap its caption
    // by itself.
    QStringList righe;
    QString riga;
    for (const QString& parola : testo.split(u' ')) {
        // The 1 counts the joining space. With 95 characters in hand a word of 4 makes exactly 100
        // and stays, while a word of 5 starts a new line. The test for an empty line lets a word
        // longer than the width stand alone instead of pushing out a blank line.
        if (!riga.isEmpty() && riga.size() + 1 + parola.size() > larghezza) {
            righe << riga;
            riga.clear();
        }
        riga += (riga.isEmpty() ? QString() : QStringLiteral(" ")) + parola;
    }
    // The loop stores a line only when the next word overflows it, so the last one is still in
    // hand here. An empty text gives one empty line.
    righe << riga;
    return righe.join(u'\n');
}

} // namespace

// Turns a family and an option number into its button. Numbers start at 1 and entry 0 of the
// arrays stays empty, so 0, meaning no answer, gives null just as a number past the family's end
// does. NumeroOpzioni must not exceed the last index of the matching array.
QRadioButton* PaginaMMCOcra::Opzione(Famiglia f, int Index) const
{
    if (Index < 1 || Index > C::NumeroOpzioni(f)) return nullptr;
    const size_t i = size_t(Index);
    switch (f) {
    case Famiglia::Recupero: return optRecupero[i];
    case Famiglia::Frequenza: return optFrequenza[i];
    case Famiglia::Forza: return optForza[i];
    case Famiglia::Postura: return optPostura[i];
    case Famiglia::Complementari: return optComplementari[i];
    }
    return nullptr;
}

PaginaMMCOcra::PaginaMMCOcra(IOspiteMMC& ospite, const TestataMMC& testata, QWidget* parent)
    : PaginaMMC(ospite, testata, parent)
{
    QWidget* pagina = this;
    pagina->setObjectName(QStringLiteral("fraOcra"));

    // Page selector.
    auto* selettore = new QWidget(pagina);
    auto* vs = new QVBoxLayout(selettore);
    const char* schede[] = {"Tempi di recupero", "Fattore frequenza", "Fattore forza", "Fattore postura",
                            "Fattori complementari"};
    for (int i = 0; i < 5; ++i) {
        optScheda[size_t(i)] = new QRadioButton(QString::fromUtf8(schede[i]), selettore);
        optScheda[size_t(i)]->setObjectName(QStringLiteral("optScheda(%1)").arg(i));
        vs->addWidget(optScheda[size_t(i)]);
        // The clicked signal comes from the user's action and not from setChecked, so code that
        // ticks a selector must call optScheda_Click itself, as PreparaOcra does.
        connect(optScheda[size_t(i)], &QRadioButton::clicked, this, [this, i] { optScheda_Click(i); });
    }
    vs->addStretch();

    // A block: its own container, so that its options exclude each other only.
    auto blocco = [this](QWidget* padre, QVBoxLayout* dove, Famiglia f, int primo, int ultimo,
                         const char* const* testi, const char* nome) {
        auto* c = new QWidget(padre);
        auto* g = new QGridLayout(c);
        g->setContentsMargins(8, 0, 0, 0);
        g->setVerticalSpacing(2);
        for (int i = primo; i <= ultimo; ++i) {
            // Option numbers start at 1 and the caption arrays at 0. The number is the one of the
            // whole family, so a block starting at 5 takes its first text from entry 4.
            auto* o = new QRadioButton(ACapo(QString::fromUtf8(testi[i - 1])), c);
            o->setObjectName(QStringLiteral("%1(%2)").arg(QLatin1String(nome)).arg(i));
            auto* p = new QLabel(C::Punteggio(f, i), c);
            // Dropping the first three letters removes "opt": "optForza" with option 5 names its
            // score label "lblPuntiForza(5)".
            p->setObjectName(QStringLiteral("lblPunti%1(%2)").arg(QLatin1String(nome).mid(3)).arg(i));
            p->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            g->addWidget(o, i - primo, 0);
            g->addWidget(p, i - primo, 1);
            // The buttons are filed by family, not by block. Several calls for the same family,
            // such as 1-4 and then 5-7 for posture, fill different parts of one array, which
            // Opzione later reads.
            switch (f) {
            case Famiglia::Recupero: optRecupero[size_t(i)] = o; break;
            case Famiglia::Frequenza: optFrequenza[size_t(i)] = o; break;
            case Famiglia::Forza: optForza[size_t(i)] = o; break;
            case Famiglia::Postura: optPostura[size_t(i)] = o; break;
            case Famiglia::Complementari: optComplementari[size_t(i)] = o; break;
            }
            // Spunta and Sgancia change the ticks without emitting clicked, so loading a row or
            // refusing a choice does not come back through optOcra_Click.
            connect(o, &QRadioButton::clicked, this, [this, f, i] { optOcra_Click(f, i); });
        }
        g->setColumnStretch(0, 1);
        dove->addWidget(c);
    };
    auto titolo = [](QWidget* padre, QVBoxLayout* dove, const QString& t) {
        auto* l = new QLabel(t, padre);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        dove->addWidget(l);
    };
    // Creates the frame and files it under its page number, the same number the selector button
    // passes to optScheda_Click.
    auto nuovaScheda = [&](int i) {
        auto* fr = new QFrame(pagina);
        fr->setObjectName(QStringLiteral("fraScheda(%1)").arg(i));
        fr->setFrameShape(QFrame::StyledPanel);
        fraScheda[size_t(i)] = fr;
        return fr;
    };

    auto* s0 = nuovaScheda(0);
    auto* v0 = new QVBoxLayout(s0);
    titolo(s0, v0, QStringLiteral(" Fattori tempi di recupero "));
    blocco(s0, v0, Famiglia::Recupero, 1, 6, TestiRecupero, "optRecupero");
    v0->addStretch();

    auto* s1 = nuovaScheda(1);
    auto* v1 = new QVBoxLayout(s1);
    titolo(s1, v1, QStringLiteral("Fattore Frequenza "));
    blocco(s1, v1, Famiglia::Frequenza, 1, 7, TestiFrequenza, "optFrequenza");
    v1->addStretch();

    auto* s2 = nuovaScheda(2);
    auto* v2 = new QVBoxLayout(s2);
    titolo(s2, v2, QStringLiteral("Fattore forza"));
    const char* gradi[] = {"quasi massimale", "intensa", "di grado moderato"};
    for (int b = 0; b < 3; ++b) {
        auto* riga = new QHBoxLayout;
        riga->addWidget(new QLabel(QStringLiteral("L'attività lavorativa comporta uso di forza %1 per:")
                                       .arg(QString::fromUtf8(gradi[b])),
                                   s2));
        QStringList tipi;
        // The first force list offers seven kinds and the other two the first six of the same
        // table, so a given index means the same kind in all three lists.
        for (int t = 0; t < (b == 0 ? 7 : 6); ++t) tipi << QString::fromUtf8(C::TipiForza[size_t(t)]);
        cboForza[size_t(b)] = Lista(QStringLiteral("cboForza(%1)").arg(b), s2, tipi);
        // The seventh kind is long: the list opens wide, the box stays narrow.
        cboForza[size_t(b)]->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        cboForza[size_t(b)]->setMinimumContentsLength(30);
        // Lets eventFilter catch Backspace on the list, which is how a kind already chosen is
        // taken away again.
        cboForza[size_t(b)]->installEventFilter(this);
        riga->addWidget(cboForza[size_t(b)]);
        v2->addLayout(riga);
        // Block b owns four consecutive options: b = 1 gives 5 to 8. AbilitaForza and the refusal
        // in optOcra_Click rely on the same arithmetic.
        blocco(s2, v2, Famiglia::Forza, 4 * b + 1, 4 * b + 4, TestiForza, "optForza");
        // A choice in the list opens the block, also the choice already shown.
        connect(cboForza[size_t(b)], &QComboBox::currentIndexChanged, this, [this, b] { cboForza_Click(b); });
        // Needed beside the previous connection because picking the entry already shown does not
        // change the index. A different entry picked by the user runs the handler twice, and the
        // second run sets the same state again.
        connect(cboForza[size_t(b)], &QComboBox::activated, this, [this, b] { cboForza_Click(b); });
    }
    v2->addStretch();

    auto* s3 = nuovaScheda(3);
    auto* v3 = new QVBoxLayout(s3);
    // Posture is split over two frames inside one page. The selector still counts it as page 3,
    // and the arrow buttons swap the two halves.
    for (int m = 0; m < 2; ++m) {
        fraPostura[size_t(m)] = new QFrame(s3);
        fraPostura[size_t(m)]->setObjectName(QStringLiteral("fraPostura(%1)").arg(m));
        v3->addWidget(fraPostura[size_t(m)]);
    }
    auto* p0 = new QVBoxLayout(fraPostura[0]);
    titolo(fraPostura[0], p0, QStringLiteral("Fattore Postura  [1/2] "));
    p0->addWidget(new QLabel(QStringLiteral("A - Spalla"), fraPostura[0]));
    blocco(fraPostura[0], p0, Famiglia::Postura, 1, 4, TestiPostura, "optPostura");
    p0->addWidget(new QLabel(QStringLiteral("B - Polso"), fraPostura[0]));
    blocco(fraPostura[0], p0, Famiglia::Postura, 5, 7, TestiPostura, "optPostura");
    p0->addWidget(new QLabel(QStringLiteral("C - Gomito"), fraPostura[0]));
    blocco(fraPostura[0], p0, Famiglia::Postura, 8, 10, TestiPostura, "optPostura");
    // The button is a child of the first half, so it disappears with that frame whatever its own
    // visibility says.
    PicSucc = new QToolButton(fraPostura[0]);
    PicSucc->setObjectName(QStringLiteral("PicSucc"));
    PicSucc->setToolTip(QStringLiteral("Pagina successiva"));
    PicSucc->setIcon(Immagini::IconaStandard(this, QStyle::SP_ArrowRight));
    p0->addWidget(PicSucc, 0, Qt::AlignRight);
    auto* p1 = new QVBoxLayout(fraPostura[1]);
    titolo(fraPostura[1], p1, QStringLiteral("Fattore Postura  [2/2] "));
    p1->addWidget(new QLabel(
        QStringLiteral("D - Afferra oggetti o pezzi o strumenti con la punta delle dita o con le ultime falangi"),
        fraPostura[1]));
    QStringList prese;
    for (const char* t : C::TipiPresa) prese << QString::fromUtf8(t);
    // The kind of grip is saved with the row but does not enter the total, which is computed from
    // scelte_ alone.
    cboPostura = Lista(QStringLiteral("cboPostura"), fraPostura[1], prese);
    p1->addWidget(cboPostura, 0, Qt::AlignLeft);
    blocco(fraPostura[1], p1, Famiglia::Postura, 11, 13, TestiPostura, "optPostura");
    p1->addWidget(new QLabel(QStringLiteral("E - Stereotipia"), fraPostura[1]));
    blocco(fraPostura[1], p1, Famiglia::Postura, 14, 15, TestiPostura, "optPostura");
    PicPrec = new QToolButton(fraPostura[1]);
    PicPrec->setObjectName(QStringLiteral("PicPrec"));
    PicPrec->setToolTip(QStringLiteral("Pagina precedente"));
    PicPrec->setIcon(Immagini::IconaStandard(this, QStyle::SP_ArrowLeft));
    p1->addWidget(PicPrec, 0, Qt::AlignLeft);
    p1->addStretch();
    v3->addStretch();
    connect(PicSucc, &QToolButton::clicked, this, &PaginaMMCOcra::PicSucc_Click);
    connect(PicPrec, &QToolButton::clicked, this, &PaginaMMCOcra::PicPrec_Click);

    auto* s4 = nuovaScheda(4);
    auto* v4 = new QVBoxLayout(s4);
    titolo(s4, v4, QStringLiteral("Fattori Complementari "));
    blocco(s4, v4, Famiglia::Complementari, 1, 6, TestiComplementari, "optComplementari");
    blocco(s4, v4, Famiglia::Complementari, 7, 8, TestiComplementari, "optComplementari");
    v4->addStretch();

    // Below the pages: duration, activity, total and multiplier.
    QStringList durate;
    for (const char* d : C::DurateLavoro) durate << QString::fromUtf8(d);
    cboDurataLavori = Lista(QStringLiteral("cboDurataLavori"), pagina, durate);
    txtOcraAttivita = Campo(QStringLiteral("txtOcraAttivita"), pagina);
    lblValoreOcra = Risultato(QStringLiteral("lblValoreOcra"), pagina, 70);
    lblFattore = Risultato(QStringLiteral("lblFattore"), pagina, 70);
    auto* piede = new QGridLayout;
    piede->addWidget(new QLabel(QStringLiteral("Durata lavori (minuti)"), pagina), 0, 0);
    piede->addWidget(cboDurataLavori, 0, 1);
    piede->addWidget(new QLabel(QStringLiteral("Valore totale punteggi"), pagina), 0, 2);
    piede->addWidget(lblValoreOcra, 0, 3);
    piede->addWidget(new QLabel(QStringLiteral("Attività"), pagina), 1, 0);
    piede->addWidget(txtOcraAttivita, 1, 1);
    piede->addWidget(new QLabel(QStringLiteral("Fattore moltiplicativo"), pagina), 1, 2);
    piede->addWidget(lblFattore, 1, 3);
    piede->setColumnStretch(1, 1);
    // This signal also comes when code changes the index, so PreparaOcra and Carica can start a
    // calculation through it.
    connect(cboDurataLavori, &QComboBox::currentIndexChanged, this, &PaginaMMCOcra::cboDurataLavori_Click);

    auto* pagine = new QVBoxLayout;
    // The five frames sit in the same column. A hidden widget takes no room in a Qt layout, so
    // showing one and hiding the rest makes them act as pages.
    for (QFrame* f : fraScheda) pagine->addWidget(f);
    auto* alto = new QHBoxLayout;
    alto->addWidget(selettore);
    alto->addLayout(pagine, 1);
    auto* v = new QVBoxLayout(pagina);
    v->addLayout(alto, 1);
    v->addLayout(piede);
    // One page at a time, from the first.
    for (int i = 1; i < 5; ++i) fraScheda[size_t(i)]->hide();
    fraPostura[1]->hide();
    PicSucc->hide();
    PicPrec->hide();
}

void PaginaMMCOcra::ImpostaCampi()
{
    Imposta(*txtOcraAttivita, 50, 0, 0);
}

void PaginaMMCOcra::PreparaOcra()
{
    // Ticking the button from code emits no clicked signal, so the page has to be switched by the
    // call that follows.
    optScheda[0]->setChecked(true);
    optScheda_Click(0);
    // The force answers start closed and open when a kind is picked in their list, or when Carica
    // finds both a kind and an answer stored.
    for (int i = 1; i <= 12; ++i) optForza[size_t(i)]->setEnabled(false);
    // If this changes the index it starts CalcolaOcra, which returns at once while no record is
    // loaded.
    cboDurataLavori->setCurrentIndex(0);
}

void PaginaMMCOcra::optScheda_Click(int Index)
{
    for (int i = 0; i < 5; ++i) fraScheda[size_t(i)]->setVisible(i == Index);
    // The posture page goes back to its first half at each page change, so returning to it starts
    // again from the shoulder block.
    fraPostura[0]->setVisible(true);
    fraPostura[1]->setVisible(false);
    // The forward arrow matters on page 3 alone, the one with two halves. The back arrow waits for
    // the second half.
    PicSucc->setVisible(Index == 3);
    PicPrec->setVisible(false);
}

// Swaps the halves of the posture page without touching the selector or the answers: what was
// ticked on the hidden half still counts in the total.
void PaginaMMCOcra::PicSucc_Click()
{
    fraPostura[0]->setVisible(false);
    fraPostura[1]->setVisible(true);
    PicSucc->setVisible(false);
    PicPrec->setVisible(true);
}

void PaginaMMCOcra::PicPrec_Click()
{
    fraPostura[1]->setVisible(false);
    fraPostura[0]->setVisible(true);
    PicPrec->setVisible(false);
    PicSucc->setVisible(true);
}

// Clears one button and nothing else. The entry in scelte_ is left to the caller, which must set
// it to 0 or the total would still count the answer.
void PaginaMMCOcra::Sgancia(QRadioButton* o)
{
    // Qt ignores setChecked(false) on the ticked button of an exclusive group, so exclusivity is
    // lifted for the change. It must be restored, or the block would then accept several answers.
    o->setAutoExclusive(false);
    o->setChecked(false);
    o->setAutoExclusive(true);
}

// Used for loading: it records the answer but neither reports a change to the host nor
// recalculates, which the caller has to arrange.
void PaginaMMCOcra::Spunta(Famiglia f, int Index)
{
    QRadioButton* o = Opzione(f, Index);
    if (!o) return;
    o->setChecked(true);
    // Blocks are numbered from 1 and scelte_ from 0, hence the - 1. The value kept is the
    // family-wide option number, not the position inside the block.
    scelte_[size_t(C::BloccoDi(f, Index) - 1)] = Index;
}

void PaginaMMCOcra::optOcra_Click(Famiglia f, int Index)
{
    QRadioButton* o = Opzione(f, Index);
    if (!o || !o->isChecked()) return;
    // Reported before the consistency check, because even a refused click alters the page: it
    // leaves the block without its earlier answer.
    ospite_.VariazioneCampo();
    const C::Blocco b = C::BloccoDi(f, Index);
    // The new answer is tried on a copy, so scelte_ takes it only once the combination of force
    // blocks has been accepted.
    C::ScelteOcra prova = scelte_;
    prova[size_t(b - 1)] = Index;
    if (f == Famiglia::Forza && C::ForzaIncongruente(prova)) {
        ui::MsgBox(QStringLiteral("Scelta non permessa o incongruente"), ui::vbOKOnly | ui::vbInformation,
                   ospite_.Titolo());
        // The option just ticked is refused: its block is left without a choice.
        for (int i = 4 * ((Index - 1) / 4) + 1; i <= 4 * ((Index - 1) / 4) + 4; ++i) Sgancia(optForza[size_t(i)]);
        // The earlier answer of the block is dropped too, not brought back. For option 6, (6 - 1)
        // / 4 is 1, so the loop releases 5 to 8 and this entry goes to 0 to match the empty block.
        scelte_[size_t(b - 1)] = 0;
        CalcolaOcra();
        return;
    }
    scelte_[size_t(b - 1)] = Index;
    CalcolaOcra();
}

// Opens the answers of a force block once a kind is shown. An index of -1 is ignored here because
// emptying goes through cboForza_Svuota. No recalculation is needed, as opening a block leaves
// scelte_ unchanged.
void PaginaMMCOcra::cboForza_Click(int Index)
{
    if (cboForza[size_t(Index)]->currentIndex() >= 0) AbilitaForza(Index, true);
}

void PaginaMMCOcra::cboForza_Svuota(int Index)
{
    // The list must be emptied first: AbilitaForza looks at its index to decide whether to drop
    // the answer. In the opposite order the options would be closed but still ticked and counted.
    cboForza[size_t(Index)]->setCurrentIndex(-1);
    ospite_.VariazioneCampo();
    AbilitaForza(Index, false);
    CalcolaOcra();
}

// Opens or closes the four answers of a force block, given from 0 to 2. Closing a block whose list
// still has a kind keeps its tick and its entry in scelte_; a block without a kind loses both,
// whatever abilita says.
void PaginaMMCOcra::AbilitaForza(int blocco, bool abilita)
{
    for (int i = 4 * blocco + 1; i <= 4 * blocco + 4; ++i) {
        QRadioButton* o = optForza[size_t(i)];
        if (cboForza[size_t(blocco)]->currentIndex() < 0) {
            Sgancia(o);
            // ForzaA is the number of the first force block, so ForzaA + blocco is the block and -
            // 1 turns it into the position in scelte_.
            scelte_[size_t(C::ForzaA - 1 + blocco)] = 0;
        }
        o->setEnabled(abilita);
    }
}

void PaginaMMCOcra::cboDurataLavori_Click() { CalcolaOcra(); }

// Shows the area and its colours in the window's header. The background colour also goes back
// through the parameter, while the text colour is used here and dropped.
QString PaginaMMCOcra::AreaOcra(double indice, long& colore)
{
    long testo = 0;
    const QString area = C::AreaOcra(indice, colore, testo);
    lblArea->setText(area);
    Colora(lblArea, colore, testo);
    return area;
}

void PaginaMMCOcra::CalcolaOcra()
{
    // Signals can arrive while no record is loaded. Leaving here keeps the labels as they are
    // instead of showing results that belong to nobody.
    if (!ospite_.RecordCaricato()) return;
    const double totale = C::TotaleOcra(scelte_);
    const int durata = cboDurataLavori->currentIndex();
    // Without a duration there is no multiplier, so the index shows zero and the area is blank and
    // grey. The total of the answers is still shown below.
    if (durata < 0) {
        lblIndiceOcra->setText(C::FormattaValore(0, 2));
        lblArea->setText(QString());
        Colora(lblArea, C::ColoreGrigio);
    } else {
        lblFattore->setText(C::FormattaValore(C::Moltiplicatori[size_t(durata)], 4));
        // The multiplier is taken from its label as displayed. If it reads one half and the total
        // is 12.5, the index is 6.25.
        lblIndiceOcra->setText(C::FormattaValore(VD(lblFattore) * totale, 2));
        long colore = 0;
        // The area is judged on the index rounded to two decimals, so the figure and the area on
        // screen cannot disagree at a limit.
        AreaOcra(VD(lblIndiceOcra), colore);
    }
    lblValoreOcra->setText(C::FormattaValore(totale, 3));
}

// Shows the stored row in an order that matters: old ticks are released, stored answers and kinds
// are set, and the force blocks are opened or closed last because that step needs both.
void PaginaMMCOcra::Carica()
{
    cMMCLavoratori& r = ospite_.MMC();
    for (int b = 1; b <= C::NumeroBlocchi; ++b) {
        const Famiglia f = C::FamigliaDi(C::Blocco(b));
        // Buttons still ticked from the row shown before are released first, otherwise a block
        // without a stored answer would keep the old one.
        for (int i = 1; i <= C::NumeroOpzioni(f); ++i)
            if (C::BloccoDi(f, i) == b) Sgancia(Opzione(f, i));
        scelte_[size_t(b - 1)] = 0;
        const int scelta = r.LammIndSchede(b);
        // A stored 0 (or an option of another block) ticks nothing.
        if (scelta > 0 && scelta <= C::NumeroOpzioni(f) && C::BloccoDi(f, scelta) == b) Spunta(f, scelta);
    }
    for (int b = 0; b < 3; ++b) {
        // Showing a stored kind is not the same as choosing it. With signals running,
        // cboForza_Click would open the block at this point.
        const QSignalBlocker blocco(cboForza[size_t(b)]);
        // Entries 13 to 15 hold the kinds of the three force lists and 16 the grip. The block
        // answers use the entries from 1 up, so NumeroBlocchi has to stay below 13.
        cboForza[size_t(b)]->setCurrentIndex(r.LammIndSchede(13 + b));
    }
    cboPostura->setCurrentIndex(r.LammIndSchede(16));
    // Signals are not blocked here, so a different duration recalculates from the answers just
    // loaded. An equal one sends no signal, and the results then wait for Calcola.
    cboDurataLavori->setCurrentIndex(int(r.LammOcraDurataLavori));
    txtOcraAttivita->LetText(r.LammOcraAttivita);
    // The twelve options open disabled. A block with its kind and an answer
    // stored is open; any other waits for a choice in its kind list (a new
    // row shows each list's first kind, which nobody has chosen yet), and one
    // without a kind is emptied.
    for (int b = 0; b < 3; ++b)
        AbilitaForza(b, cboForza[size_t(b)]->currentIndex() >= 0 && scelte_[size_t(C::ForzaA - 1 + b)] > 0);
}

// Copies the page into the row. The results come from the labels and are not computed again, so
// CalcolaOcra must have run after the last change.
void PaginaMMCOcra::Trasferisci()
{
    cMMCLavoratori& r = ospite_.MMC();
    for (int b = 1; b <= C::NumeroBlocchi; ++b) {
        Poni(r.LammIndSchede(b), scelte_[size_t(b - 1)]);
        // The score is saved beside the option number, under the same block index, so the two must
        // be written together.
        Poni(r.LammValSchede(b), C::PunteggioScelta(C::Blocco(b), scelte_[size_t(b - 1)]));
    }
    for (int b = 0; b < 3; ++b) Poni(r.LammIndSchede(13 + b), cboForza[size_t(b)]->currentIndex());
    Poni(r.LammIndSchede(16), cboPostura->currentIndex());
    Poni(r.LammOcraValore, VD(lblValoreOcra));
    Poni(r.LammOcraDurataLavori, cboDurataLavori->currentIndex());
    Poni(r.LammOcraFattMoltiplica, VD(lblFattore));
    Poni(r.LammIndiceOcra, VD(lblIndiceOcra));
    r.LammAreaOcra = lblArea->text();
    r.LammOcraAttivita = txtOcraAttivita->text();
}

// Judges completeness on scelte_ and the duration, not on the buttons, which is why each change of
// a tick must also update scelte_.
bool PaginaMMCOcra::Controlla() const { return C::OcraCompleta(scelte_, cboDurataLavori->currentIndex()); }

// Backspace on one of the three force lists empties it; other keys and other widgets go on to the
// base class.
bool PaginaMMCOcra::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Backspace) {
        if (auto* c = qobject_cast<QComboBox*>(o)) {
            for (int i = 0; i < 3; ++i)
                if (c == cboForza[size_t(i)]) {
                    cboForza_Svuota(i);
                    // Returning true stops the key here, so the list does not handle it after
                    // being emptied.
                    return true;
                }
        }
    }
    return PaginaMMC::eventFilter(o, e);
}
