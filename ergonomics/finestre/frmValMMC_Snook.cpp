// "Metodo Snook e Ciriello": pushing (page 1), pulling (2) and carrying (3).
// The sex and hand height, the distance and the frequency pick the
// recommended values of the reference table; applied over recommended gives
// the indices, and the highest index of the three pages the area.
#include "ergonomics/dati/cMMCLavoratori.h"
#include "ergonomics/finestre/frmValMMC_Snook.h"
#include "ergonomics/dati/CalcoliMMC.h"
#include "ergonomics/finestre/frmValMMC_Interno.h"
#include "forms/usrText.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace ValMMC;
namespace C = CalcoliMMC;

namespace {

// Typed fields and result labels go through the same conversion, so the text FormattaValore writes
// must remain readable by it.
double VD(const QString& t) { return modFunzioni::ValoreDouble(t); }
double VD(const usrText* t) { return VD(t->text()); }
double VD(const QLabel* l) { return VD(l->text()); }
// An applied force or carried weight is kept as a whole number, halves to
// even, once read with the regional separator ("12,5" is kept as 12).
double Intero(const usrText* t) { return modFunzioni::Arrotonda(VD(t)); }

} // namespace

PaginaMMCSnook::PaginaMMCSnook(IOspiteMMC& ospite, const TestataMMC& testata, QWidget* parent)
    : PaginaMMC(ospite, testata, parent)
{
    QWidget* pagina = this;
    pagina->setObjectName(QStringLiteral("fraSnook"));
    auto* colonne = new QHBoxLayout(pagina);
    const char* titoli[] = {"", " Azioni di Spinta ", " Azioni di Traino", " Azioni di Trasporto in Piano"};
    // Pages count from 1 and the first title is an unused filler, so k serves as array index, as
    // action number for the tables and as entry in the row.
    for (int k = 1; k <= 3; ++k) {
        const size_t i = size_t(k);
        auto* fra = new QGroupBox(QString::fromUtf8(titoli[k]), pagina);
        fra->setObjectName(QStringLiteral("fraAzione(%1)").arg(k));
        fraAzione[i] = fra;
        cboSessoMani[i] = Lista(QStringLiteral("cboSessoMani(%1)").arg(k), fra, C::VociSessoMani(k));
        for (int p = 0; p < cboSessoMani[i]->count(); ++p) cboSessoMani[i]->setItemData(p, C::AltezzaMani(k, p));
        cboDistanza[i] = Lista(QStringLiteral("cboDistanza(%1)").arg(k), fra, C::VociDistanza(k));
        // No distance has been chosen yet, hence the -1. CaricaFrequenze fills the list again once
        // there is one.
        cboFrequenza[i] = Lista(QStringLiteral("cboFrequenza(%1)").arg(k), fra, C::VociFrequenza(k, -1));
        auto* v = new QVBoxLayout(fra);
        v->addWidget(new QLabel(QStringLiteral("Sesso e altezza delle mani da terra"), fra));
        v->addWidget(cboSessoMani[i]);
        v->addWidget(new QLabel(QStringLiteral("Distanza percorsa"), fra));
        v->addWidget(cboDistanza[i]);
        v->addWidget(new QLabel(QStringLiteral("Frequenza dell'azione"), fra));
        v->addWidget(cboFrequenza[i]);
        // Pushing and pulling have an initial and a maintained force, carrying has one weight.
        // Other methods must keep the same split, since the force widgets are created for 1 and 2
        // alone.
        if (k <= 2) {
            txtFiApplicata[i] = Campo(QStringLiteral("txtFiApplicata(%1)").arg(k), fra);
            txtFmApplicata[i] = Campo(QStringLiteral("txtFmApplicata(%1)").arg(k), fra);
            // Kilograms of force, the unit of the reference table and of the document.
            v->addWidget(new QLabel(QStringLiteral("Forza iniziale applicata (kgf)"), fra));
            v->addWidget(txtFiApplicata[i], 0, Qt::AlignLeft);
            v->addWidget(new QLabel(QStringLiteral("Forza mantenimento applicata (kgf)"), fra));
            v->addWidget(txtFmApplicata[i], 0, Qt::AlignLeft);
            txtFiApplicata[i]->setFixedWidth(80);
            txtFmApplicata[i]->setFixedWidth(80);
            auto* racc = new QGroupBox(QStringLiteral("Valori raccomandati "), fra);
            lblFiRaccomandata[i] = Risultato(QStringLiteral("lblFiRaccomandata(%1)").arg(k), racc, 60);
            lblFmRaccomandata[i] = Risultato(QStringLiteral("lblFmRaccomandata(%1)").arg(k), racc, 60);
            auto* gr = new QGridLayout(racc);
            gr->addWidget(new QLabel(QStringLiteral("F. I."), racc), 0, 0);
            gr->addWidget(lblFiRaccomandata[i], 0, 1);
            gr->addWidget(new QLabel(QStringLiteral("F. M."), racc), 1, 0);
            gr->addWidget(lblFmRaccomandata[i], 1, 1);
            auto* ind = new QGroupBox(QStringLiteral("Indici di rischio "), fra);
            lblFiIndRischio[i] = Risultato(QStringLiteral("lblFiIndRischio(%1)").arg(k), ind, 60);
            lblFmIndRischio[i] = Risultato(QStringLiteral("lblFmIndRischio(%1)").arg(k), ind, 60);
            auto* gi = new QGridLayout(ind);
            gi->addWidget(new QLabel(QStringLiteral("F. I."), ind), 0, 0);
            gi->addWidget(lblFiIndRischio[i], 0, 1);
            gi->addWidget(new QLabel(QStringLiteral("F. M."), ind), 1, 0);
            gi->addWidget(lblFmIndRischio[i], 1, 1);
            auto* h = new QHBoxLayout;
            h->addWidget(racc);
            h->addWidget(ind);
            v->addLayout(h);
            // RiValidate passes a bool by reference, which needs a direct call rather than a
            // queued one. The handler recalculates and leaves the flag as it found it.
            connect(
                txtFiApplicata[i], &usrText::RiValidate, this, [this, k](bool&) { CalcolaSnook(k); },
                Qt::DirectConnection);
            connect(
                txtFmApplicata[i], &usrText::RiValidate, this, [this, k](bool&) { CalcolaSnook(k); },
                Qt::DirectConnection);
        } else {
            txtPesoTrasportato = Campo(QStringLiteral("txtPesoTrasportato"), fra);
            txtPesoTrasportato->setFixedWidth(80);
            lblPesoRaccomandato = Risultato(QStringLiteral("lblPesoRaccomandato"), fra, 60);
            lblPesoIndRischio = Risultato(QStringLiteral("lblPesoIndRischio"), fra, 60);
            v->addWidget(new QLabel(QStringLiteral("Peso trasportato (Kg)"), fra));
            v->addWidget(txtPesoTrasportato, 0, Qt::AlignLeft);
            v->addWidget(new QLabel(QStringLiteral("Peso limite raccomandato (Kg)"), fra));
            v->addWidget(lblPesoRaccomandato, 0, Qt::AlignLeft);
            v->addWidget(new QLabel(QStringLiteral("Peso trasportato"), fra));
            v->addWidget(lblPesoIndRischio, 0, Qt::AlignLeft);
            connect(
                txtPesoTrasportato, &usrText::RiValidate, this, [this](bool&) { CalcolaSnook(3); },
                Qt::DirectConnection);
        }
        v->addStretch();
        colonne->addWidget(fra);
        // The lists are connected after they have been filled, so building them starts no
        // calculation. CalcolaSnook reads the widgets of all three pages, so it cannot do its work
        // before this loop has ended.
        connect(cboSessoMani[i], &QComboBox::currentIndexChanged, this, [this, k] { cboSessoMani_Click(k); });
        connect(cboDistanza[i], &QComboBox::currentIndexChanged, this, [this, k] { cboDistanza_Click(k); });
        connect(cboFrequenza[i], &QComboBox::currentIndexChanged, this, [this, k] { cboFrequenza_Click(k); });
        for (QComboBox* c : {cboSessoMani[i], cboDistanza[i], cboFrequenza[i]}) c->installEventFilter(this);
    }
}

void PaginaMMCSnook::ImpostaCampi()
{
    for (int k = 1; k <= 2; ++k) {
        Imposta(*txtFiApplicata[size_t(k)], 5, 14, 0);
        Imposta(*txtFmApplicata[size_t(k)], 5, 14, 0);
    }
    Imposta(*txtPesoTrasportato, 5, 14, 0);
}

void PaginaMMCSnook::cboSessoMani_Click(int k) { CalcolaSnook(k); }

// The frequencies on offer depend on the distance, so a new distance rebuilds that list and picks
// its first entry. With no distance the old list stays and the calculation finds nothing to look
// up.
void PaginaMMCSnook::cboDistanza_Click(int k)
{
    if (cboDistanza[size_t(k)]->currentIndex() < 0) {
        CalcolaSnook(k);
        return;
    }
    CaricaFrequenze(k);
    // CaricaFrequenze leaves the index at -1, so moving to 0 is a change and its signal runs
    // CalcolaSnook. That is why this path has no call of its own.
    cboFrequenza[size_t(k)]->setCurrentIndex(0);
}

void PaginaMMCSnook::cboFrequenza_Click(int k) { CalcolaSnook(k); }

// Emptying the list sends its change signal, so the results are refreshed by the list's own
// handler. What is left to do here is to tell the host about the change.
void PaginaMMCSnook::ListaSnook_Svuota(QComboBox* lista, int)
{
    lista->setCurrentIndex(-1);
    ospite_.VariazioneCampo();
}

void PaginaMMCSnook::CaricaFrequenze(int k)
{
    QComboBox* f = cboFrequenza[size_t(k)];
    // Clearing and refilling would move the index and start CalcolaSnook on a half-built list. The
    // signals come back when the method returns.
    const QSignalBlocker blocco(f);
    f->clear();
    f->addItems(C::VociFrequenza(k, cboDistanza[size_t(k)]->currentIndex()));
    // Qt selects the first entry when items are added to an empty list. Going back to -1 leaves
    // the choice to the caller, which either takes the first entry or restores the stored one.
    f->setCurrentIndex(-1);
}

// Recalculates one page, then the area and highest index over all three. Missing choices are not
// errors: they give zero recommended values and zero indices.
void PaginaMMCSnook::CalcolaSnook(int k)
{
    if (!ospite_.RecordCaricato()) return;
    const size_t i = size_t(k);
    const int pos = cboSessoMani[i]->currentIndex();
    const QString sesso = C::LetteraSesso(k, pos);
    // Without a choice of sex and hand height both the height and the distance become 0, and the
    // test before the table lookup then skips it.
    const int altezza = pos >= 0 ? C::AltezzaMani(k, pos) : 0;
    const double distanza = pos >= 0 ? C::Distanza(cboDistanza[i]->currentIndex()) : 0;
    // Applied values with the regional decimal separator: "12,5" is 12.5.
    const double fi = k == 3 ? VD(txtPesoTrasportato) : VD(txtFiApplicata[i]);
    // Carrying has no second force. Its weight travels as the initial value, so the same lookup
    // and index code serves all three pages.
    const double fm = k == 3 ? 0 : VD(txtFmApplicata[i]);
    C::Raccomandati r;
    // The list counts from 0 and the table's frequencies from 1, so the first entry is looked up
    // as 1. An index of -1 skips the lookup instead of asking for frequency 0.
    const int frequenza = cboFrequenza[i]->currentIndex();
    if (distanza != 0 && frequenza >= 0 && altezza != 0)
        r = C::LeggiRaccomandati(k, sesso, altezza, distanza, frequenza + 1);

    QLabel* lFiR = k == 3 ? lblPesoRaccomandato : lblFiRaccomandata[i];
    QLabel* lFiI = k == 3 ? lblPesoIndRischio : lblFiIndRischio[i];
    lFiR->setText(C::FormattaValore(r.iniziale, 3));
    // The index is set back to zero before it is computed, because the helper below leaves the
    // label alone when a value is missing and an old result would stay on screen.
    lFiI->setText(C::FormattaValore(0, 3));
    if (k != 3) {
        lblFmRaccomandata[i]->setText(C::FormattaValore(r.mantenimento, 3));
        lblFmIndRischio[i]->setText(C::FormattaValore(0, 3));
    }
    // Needs both values: a zero recommended value means nothing was found and cannot be a divisor.
    // With 30 applied and 20 recommended the index is 1.5, shown with three decimals and coloured
    // by its own area.
    const auto indice = [this](double applicato, double raccomandato, QLabel* l) {
        if (applicato == 0 || raccomandato == 0) return;
        const double x = C::IndiceSnook(applicato, raccomandato);
        l->setText(C::FormattaValore(x, 3));
        long colore = 0;
        C::AreaIndice(x, colore);
        Colora(l, colore);
    };
    indice(fi, r.iniziale, lFiI);
    if (k != 3) indice(fm, r.mantenimento, lblFmIndRischio[i]);

    // The area covers the three pages, each with the indices it shows.
    double massimo = 0;
    bool scelta = false;
    // One page with a sex and hand height chosen is enough to give an area. With none, the area is
    // blank and grey and the highest index is saved as zero.
    for (int p = 1; p <= 3; ++p) scelta = scelta || cboSessoMani[size_t(p)]->currentIndex() >= 0;
    if (!scelta) {
        lblArea->setText(QString());
        Colora(lblArea, C::ColoreGrigio);
    } else {
        // The other pages are read from their labels and not computed again. Indices of 0.8, 1.2
        // and 0 give 1.2, whichever page has just changed.
        for (const QLabel* l : {lblFiIndRischio[1], lblFmIndRischio[1], lblFiIndRischio[2], lblFmIndRischio[2],
                                lblPesoIndRischio})
            massimo = std::max(massimo, VD(l));
        long colore = 0;
        // The base method writes the area's text but only hands back the colour, so the label has
        // to be painted afterwards.
        AreaIndice(massimo, colore);
        Colora(lblArea, colore);
    }
    lblIndiceMaxSnook->setText(C::FormattaValore(massimo, 3));
}

// Restores the three pages. The lists still send their signals, so calculations may run on the way
// with fields not yet loaded; the stored results are therefore written after the lists.
void PaginaMMCSnook::Carica()
{
    cMMCLavoratori& r = ospite_.MMC();
    for (int k = 1; k <= 3; ++k) {
        const size_t i = size_t(k);
        cboSessoMani[i]->setCurrentIndex(r.LammSessoMani(k));
        cboDistanza[i]->setCurrentIndex(r.LammDistanza(k));
        // Repeated here because the distance sends no signal when its index is unchanged. The
        // stored frequency can be selected only once the list for this distance is in place.
        CaricaFrequenze(k);
        cboFrequenza[i]->setCurrentIndex(r.LammFrequenza(k));
        if (k <= 2) {
            txtFiApplicata[i]->LetText(TestoNumero(r.LammFiApplicata(k)));
            txtFmApplicata[i]->LetText(TestoNumero(r.LammFmApplicata(k)));
            // Recommended values and indices are shown as they were saved, replacing whatever the
            // list signals have just computed for this page.
            lblFiRaccomandata[i]->setText(C::FormattaValore(r.LammFiRaccomandata(k), 3));
            lblFmRaccomandata[i]->setText(C::FormattaValore(r.LammFmRaccomandata(k), 3));
            lblFiIndRischio[i]->setText(C::FormattaValore(r.LammFiIndRischio(k), 3));
            lblFmIndRischio[i]->setText(C::FormattaValore(r.LammFmIndRischio(k), 3));
        }
    }
    txtPesoTrasportato->LetText(TestoNumero(r.LammPesoTrasportato));
    lblPesoRaccomandato->setText(C::FormattaValore(r.LammPesoRaccomandato, 3));
    lblPesoIndRischio->setText(C::FormattaValore(r.LammPesoIndRischio, 3));
}

// Copies lists, applied values and results into the row. Recommended values and indices are taken
// from the labels, so CalcolaSnook has to be up to date before the save.
void PaginaMMCSnook::Trasferisci()
{
    cMMCLavoratori& r = ospite_.MMC();
    for (int k = 1; k <= 3; ++k) {
        const size_t i = size_t(k);
        Poni(r.LammSessoMani(k), cboSessoMani[i]->currentIndex());
        Poni(r.LammDistanza(k), cboDistanza[i]->currentIndex());
        Poni(r.LammFrequenza(k), cboFrequenza[i]->currentIndex());
        if (k <= 2) {
            Poni(r.LammFiApplicata(k), Intero(txtFiApplicata[i]));
            Poni(r.LammFmApplicata(k), Intero(txtFmApplicata[i]));
            Poni(r.LammFiRaccomandata(k), VD(lblFiRaccomandata[i]));
            Poni(r.LammFmRaccomandata(k), VD(lblFmRaccomandata[i]));
            Poni(r.LammFiIndRischio(k), VD(lblFiIndRischio[i]));
            Poni(r.LammFmIndRischio(k), VD(lblFmIndRischio[i]));
        }
    }
    Poni(r.LammPesoTrasportato, Intero(txtPesoTrasportato));
    Poni(r.LammPesoRaccomandato, VD(lblPesoRaccomandato));
    Poni(r.LammPesoIndRischio, VD(lblPesoIndRischio));
    Poni(r.LammIndiceMaxSnook, VD(lblIndiceMaxSnook));
    r.LammAreaSnook = lblArea->text();
}

bool PaginaMMCSnook::Controlla() const
{
    // Each page complete or empty; an empty tab is valid.
    for (int k = 1; k <= 3; ++k) {
        const size_t i = size_t(k);
        // A value counts as filled in when it is not zero, so a typed 0 is the same as an empty
        // field. For carrying, the single weight answers for both values.
        const bool v1 = k == 3 ? VD(txtPesoTrasportato) != 0 : VD(txtFiApplicata[i]) != 0;
        const bool v2 = k == 3 ? v1 : VD(txtFmApplicata[i]) != 0;
        const bool liste[] = {cboSessoMani[i]->currentIndex() >= 0, cboDistanza[i]->currentIndex() >= 0,
                              cboFrequenza[i]->currentIndex() >= 0};
        const bool completa = v1 && v2 && liste[0] && liste[1] && liste[2];
        const bool vuota = !v1 && !v2 && !liste[0] && !liste[1] && !liste[2];
        // Half-filled pages are refused. Pushing with an initial force and all three lists but no
        // maintained force is neither complete nor empty, so the whole tab fails.
        if (!completa && !vuota) return false;
    }
    return true;
}

void PaginaMMCSnook::Calcola()
{
    // The header results are rewritten at each pass, and those of the third pass stand, taken when
    // all three pages have been refreshed.
    for (int k = 1; k <= 3; ++k) Passo([&] { CalcolaSnook(k); });
}

// Backspace on any of the nine lists takes its choice away, and returning true keeps the key from
// the list itself. Everything else goes to the base class.
bool PaginaMMCSnook::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Backspace) {
        if (auto* c = qobject_cast<QComboBox*>(o)) {
            for (int k = 1; k <= 3; ++k)
                if (c == cboSessoMani[size_t(k)] || c == cboDistanza[size_t(k)] || c == cboFrequenza[size_t(k)]) {
                    ListaSnook_Svuota(c, k);
                    return true;
                }
        }
    }
    return PaginaMMC::eventFilter(o, e);
}
