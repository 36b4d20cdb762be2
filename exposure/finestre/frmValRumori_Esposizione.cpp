// The exposure tab of the noise evaluation window, its result labels: per
// day minutes, level and uncertainty, the peak, the daily and weekly sums
// with their band colours and the band message.
#include "exposure/finestre/frmValRumori_Esposizione.h"

#include "company/dati/IAziendaAperta.h"
#include "core/RegistroFinestre.h"
#include "exposure/dati/ModTAVRO_Esposizione.h"
#include "core/modFunzioni.h"
#include "forms/modTextEditBox.h"
#include "forms/usrText.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>

namespace {

// Valore and Testo share this height, so a caption and the value beside it line up, and so do the
// separate grids of day 1 and days 2 to 7.
constexpr int AltezzaRiga = 22;
constexpr int LarghezzaValore = 62;

// The label belongs to `parent` until a layout moves it elsewhere. Its background is filled from
// the start because a QLabel otherwise leaves the palette's Window colour unpainted, and
// ImpostaSfondo works through that colour.
QLabel* Valore(const QString& nome, QWidget* parent)
{
    auto* l = new QLabel(parent);
    l->setObjectName(nome);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setFixedSize(LarghezzaValore, AltezzaRiga);
    l->setAutoFillBackground(true);
    return l;
}

QLabel* Testo(const QString& testo, QWidget* parent, Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto* l = new QLabel(testo, parent);
    l->setAlignment(a);
    l->setFixedHeight(AltezzaRiga);
    return l;
}

// Builds the object name of an element in a label array: Indice("lblTempo", 3) gives
// "lblTempo(3)". The index is the array's, so day 4 carries the number 3.
QString Indice(const char* nome, int i) { return QStringLiteral("%1(%2)").arg(QLatin1String(nome)).arg(i); }

// The outer grid and the grid of days 2 to 7 both go through here. Equal margins and vertical
// spacing keep their rows level, which would drift apart if just one of them were changed.
void Compatta(QGridLayout* g)
{
    g->setContentsMargins(0, 0, 0, 0);
    g->setVerticalSpacing(4);
    g->setHorizontalSpacing(4);
}

} // namespace

// Changes the Window role on a copy of the label's palette, so its text colour survives. The
// colour is also kept unconverted in the BackColor property, where it can be read back as the
// program's own number instead of a Qt colour.
void PaginaRumoriEsposizione::ImpostaSfondo(QLabel* l, long colore)
{
    QPalette p = l->palette();
    p.setColor(QPalette::Window, usrText::ColoreQt(colore, l));
    l->setPalette(p);
    l->setAutoFillBackground(true);
    l->setProperty("BackColor", qlonglong(colore));
}

// Counterpart of ImpostaSfondo for the WindowText role. It leaves the background alone, so the two
// can be called on one label in either order.
void PaginaRumoriEsposizione::ImpostaColoreTesto(QLabel* l, long colore)
{
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, usrText::ColoreQt(colore, l));
    l->setPalette(p);
    l->setProperty("ForeColor", qlonglong(colore));
}

// Builds the result area as a grid: row 0 holds the day headings, rows 1 to 3 minutes, level and
// uncertainty, row 4 the peak with the daily sum and the band message, row 5 the weekly values.
// The labels are created empty; MostraEsposizioneRumore fills them, and MostraSezioni chooses
// which frames are visible. The constructor calls this once, and the label members are unset
// before that.
QWidget* PaginaRumoriEsposizione::CostruisciRisultati(QWidget* pagina)
{
    auto* risultati = new QWidget(pagina);
    auto* g = new QGridLayout(risultati);
    Compatta(g);
    const QString righe[] = {QStringLiteral("Somma dei tempi"), QStringLiteral("LEX,8h"), QStringLiteral("E(LEX,8h)")};
    for (int r = 0; r < 3; ++r) g->addWidget(Testo(righe[r], risultati), r + 1, 0);
    g->addWidget(Testo(QStringLiteral("1° g."), risultati, Qt::AlignCenter), 0, 1);
    // The labels of the seven days start as children of `risultati`. Those of days 2 to 7 become
    // children of frasett[0] when its layout takes them below, and so they hide and show with that
    // frame.
    for (int i = 0; i < 7; ++i) {
        lblTempo[size_t(i)] = Valore(Indice("lblTempo", i), risultati);
        lblLexgg[size_t(i)] = Valore(Indice("lblLexgg", i), risultati);
        lblELexgg[size_t(i)] = Valore(Indice("lblELexgg", i), risultati);
    }
    // Day 1 stays in the outer grid, outside the frames, because the daily and the weekly
    // evaluation both show it.
    g->addWidget(lblTempo[0], 1, 1);
    g->addWidget(lblLexgg[0], 2, 1);
    g->addWidget(lblELexgg[0], 3, 1);

    // Days 2 to 7, shown in the weekly evaluation.
    frasett[0] = new QFrame(risultati);
    frasett[1] = new QGroupBox(QStringLiteral("Livello di esposizione settimanale"), risultati);
    frasett[2] = new QFrame(risultati);
    for (int i = 0; i < 3; ++i) frasett[size_t(i)]->setObjectName(Indice("frasett", i));
    // This inner grid repeats rows 0 to 3 of the outer one, heading first, so the values of days 2
    // to 7 continue the lines of day 1. A row added to one grid has to be added to the other.
    auto* giorni = new QGridLayout(frasett[0]);
    Compatta(giorni);
    for (int i = 1; i < 7; ++i) {
        giorni->addWidget(Testo(QStringLiteral("%1° g.").arg(i + 1), frasett[0], Qt::AlignCenter), 0, i);
        giorni->addWidget(lblTempo[size_t(i)], 1, i);
        giorni->addWidget(lblLexgg[size_t(i)], 2, i);
        giorni->addWidget(lblELexgg[size_t(i)], 3, i);
    }
    // frasett[0] and frasett[2] occupy the same cell, four rows high. MostraSezioni shows one and
    // hides the other; with both visible they would overlap.
    g->addWidget(frasett[0], 0, 2, 4, 1);
    g->addWidget(frasett[2], 0, 2, 4, 1);
    const QString unita[] = {QStringLiteral("minuti"), QStringLiteral("dB(A)"), QStringLiteral("dB")};
    for (int r = 0; r < 3; ++r) {
        lblUnita[size_t(r)] = Testo(unita[r], risultati);
        lblUnita[size_t(r)]->setObjectName(Indice("lblUnita", r));
        g->addWidget(lblUnita[size_t(r)], r + 1, 3);
    }
    // The empty last column takes the spare width, so the value columns stay together on the left.
    g->setColumnStretch(4, 1);

    lblLpeakMax = Valore(QStringLiteral("lblLpeakMax"), risultati);
    lblSommaLexg = Valore(QStringLiteral("lblSommaLexg"), risultati);
    lblLimitiFasce = new QLabel(risultati);
    lblLimitiFasce->setObjectName(QStringLiteral("lblLimitiFasce"));
    lblLimitiFasce->setFixedHeight(AltezzaRiga);
    QFont grassetto = lblLimitiFasce->font();
    grassetto.setBold(true);
    lblLimitiFasce->setFont(grassetto);
    g->addWidget(Testo(QStringLiteral("Lpeak"), risultati), 4, 0);
    auto* picco = new QHBoxLayout;
    picco->addWidget(lblLpeakMax);
    picco->addWidget(Testo(QStringLiteral("dB(C)"), risultati));
    picco->addSpacing(20);
    picco->addWidget(Testo(QStringLiteral("LEX,8h + E(LEX,8h)"), risultati));
    picco->addWidget(lblSommaLexg);
    picco->addWidget(Testo(QStringLiteral("dB(A)"), risultati));
    picco->addSpacing(20);
    picco->addWidget(lblLimitiFasce, 1);
    // Spans columns 1 to 4, so the band message can use the width of the stretching column as
    // well.
    g->addLayout(picco, 4, 1, 1, 4);

    lblLexw = Valore(QStringLiteral("lblLexw"), frasett[1]);
    lblElexw = Valore(QStringLiteral("lblElexw"), frasett[1]);
    lblSommaLexw = Valore(QStringLiteral("lblSommaLexw"), frasett[1]);
    auto* settimana = new QHBoxLayout(frasett[1]);
    settimana->addWidget(Testo(QStringLiteral("LEX,w"), frasett[1]));
    settimana->addWidget(lblLexw);
    settimana->addSpacing(12);
    settimana->addWidget(Testo(QStringLiteral("E(LEX,w)"), frasett[1]));
    settimana->addWidget(lblElexw);
    settimana->addSpacing(12);
    settimana->addWidget(Testo(QStringLiteral("LEX,w + E(LEX,w)"), frasett[1]));
    settimana->addWidget(lblSommaLexw);
    settimana->addWidget(Testo(QStringLiteral("dB(A)"), frasett[1]));
    settimana->addStretch();
    g->addWidget(frasett[1], 5, 0, 1, 5);
    return risultati;
}

namespace {

// The company window, when it is open, reloads its worker grid.
void AggiornaGrigliaLavoratori()
{
    if (IAziendaAperta* aziende = RegistroFinestre::Aperta<IAziendaAperta>()) aziende->GrigliaLavo();
}

} // namespace

namespace ModTAVRO {

// A daily evaluation writes index 0 of the day labels and of `minuti_`, the peak and the daily
// sum. Days 2 to 7 and the weekly labels are then left as they were, in the frames MostraSezioni
// hides for a daily evaluation. Texts come first, then the colours, which start from grey and are
// raised by band.
void MostraEsposizioneRumore(PaginaRumoriEsposizione& f, bool giornaliera, const std::array<long, 7>& minuti,
                             const std::array<double, 7>& lex, const std::array<double, 7>& elex, double piccoMax,
                             double lexw, double elexw)
{
    auto testo = [](double v) {
        QVariant x = v;
        return FormattaValore(x, 2);
    };
    const int giorni = giornaliera ? 1 : 7;
    for (int i = 0; i < giorni; ++i) {
        const size_t g = size_t(i);
        f.minuti_[g] = minuti[g];
        f.lblTempo[g]->setText(modTextEditBox::FormattaNumero(minuti[g], QStringLiteral("#,#")));
        f.lblLexgg[g]->setText(testo(lex[g]));
        f.lblELexgg[g]->setText(testo(elex[g]));
    }
    f.lblLpeakMax->setText(testo(piccoMax));
    // The day-1 sum follows its day in the weekly evaluation too (banded
    // only in the daily one), so it never shows a previous computation.
    f.lblSommaLexg->setText(testo(lex[0] + elex[0]));
    if (!giornaliera) {
        f.lblLexw->setText(testo(lexw));
        f.lblElexw->setText(testo(elexw));
        f.lblSommaLexw->setText(testo(lexw + elexw));
    }
    // Grey first, because the lines below colour a label only from band 2 up. Without this reset a
    // value that has dropped to a lower band would keep the colour of the previous computation.
    for (QLabel* l : {f.lblLpeakMax, f.lblSommaLexg, f.lblSommaLexw}) PaginaRumoriEsposizione::ImpostaSfondo(l, ColoreGrigio);

    // The sums as computed, not read back from their labels.
    const FasciaLavoratore b = FasciaRumoreLavoratore(giornaliera, lex[0], elex[0], lexw, elexw, piccoMax);
    // The message takes the colour of the higher of the two bands, and a tie goes to the peak:
    // with peak 2 and exposure 3 the exposure colour is used, with both at 2 the peak colour.
    PaginaRumoriEsposizione::ImpostaColoreTesto(f.lblLimitiFasce, b.fasciaPicco >= b.fasciaEsposizione
                                                           ? b.colorePicco.toLong()
                                                           : b.coloreEsposizione.toLong());
    const QString messaggio = TestoFasciaRumore(b.lettera);
    if (!messaggio.isEmpty()) f.lblLimitiFasce->setText(messaggio);
    // Bands up to 1 stay grey. From 2 up the colour goes to the sum that was evaluated, daily or
    // weekly, so in a weekly evaluation the day-1 sum remains grey.
    if (b.fasciaEsposizione > 1)
        PaginaRumoriEsposizione::ImpostaSfondo(giornaliera ? f.lblSommaLexg : f.lblSommaLexw, b.coloreEsposizione.toLong());
    if (b.fasciaPicco > 1) PaginaRumoriEsposizione::ImpostaSfondo(f.lblLpeakMax, b.colorePicco.toLong());
    AggiornaGrigliaLavoratori();
}

} // namespace ModTAVRO
