/*
 * Draws an activity chart and turns clicks on it into signals. Three layers are painted in order:
 * a background kept as a pixmap, the rows in view, built at each paint, and the period markers,
 * kept as a drawing until they change. The setters store data, work out positions in twips and ask
 * for a repaint; the mouse position is converted to twips and looked up in those same positions.
 * DisegnaCrono places the bars with the period then in force, so the period has to be set before
 * the activities, or DisegnaCrono called again.
 */
#include "forms/grafici/GraficoCrono.h"

#include "core/modFunzioni.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>

#include <cmath>

namespace Grafici {

namespace {

constexpr double kTwipPixel = modFunzioni::TwipPerPixel;
constexpr double kStriscia = 450; // the markers' strip under the box
const QColor kGrigioDescrizione(224, 224, 224);

// Nessuno gives an invalid colour, which DisegnoSegnali reads as a marker to be left empty.
QColor ColoreStato(GraficoCrono::Stato s)
{
    switch (s) {
    case GraficoCrono::Valutata: return QColor(0, 160, 0);
    case GraficoCrono::Forzata: return QColor(240, 200, 0);
    case GraficoCrono::NonValutata: return QColor(210, 0, 0);
    case GraficoCrono::Nessuno: break;
    }
    return QColor();
}

} // namespace

GraficoCrono::GraficoCrono(Tipo tipo, QWidget* parent) : QWidget(parent), tipo_(tipo), vsCrono_(new QScrollBar(Qt::Vertical, this))
{
    setObjectName(QStringLiteral("pibcrono"));
    vsCrono_->setObjectName(QStringLiteral("VsCrono"));
    vsCrono_->setEnabled(false);
    vsCrono_->hide();
    const int larghezza = modFunzioni::Px(long(LeftBox + LarghezzaBox));
    vsCrono_->setGeometry(larghezza + 2, 0, 17, modFunzioni::Px(long(AltezzaBox)));
    // The room for the scroll bar is part of the fixed size even while the bar is hidden, so the
    // widget keeps its size when the bar comes and goes.
    setFixedSize(larghezza + 2 + 17, int(AltezzaTotale() / kTwipPixel + 0.5));
    // Both the drag and the change redraw, so the rows follow the bar.
    connect(vsCrono_, &QScrollBar::valueChanged, this, &GraficoCrono::DisegnaCrono);
    setMouseTracking(false);
}

double GraficoCrono::AltezzaTotale() const
{
    return AltezzaBox + (tipo_ == Tipo::Interferenze ? kStriscia : 0);
}

void GraficoCrono::ImpostaPeriodo(const QDate& inizio, long giorni)
{
    inizio_ = inizio;
    giorni_ = giorni;
    const double largMax = LineaDx - LineaSx;
    scala_ = tipo_ == Tipo::Cronoprogramma ? ScalaCronoprogramma(largMax, giorni) : ScalaInterferenze(largMax, giorni);
    // The right border follows the rounded scale, so that it falls on the end of the last day:
    // 2565 + 7964 = 10529 for 31 days on the activity chart. Without days it stays at its nominal
    // place.
    lineDx_ = giorni > 0 ? LineaSx + scala_.LargMax : LineaDx;
    // The markers depend on the period's start and on the day width, so they are worked out again
    // from the stored periods.
    segnali_.clear();
    for (const Periodo& p : periodi_)
        segnali_.push_back(PosizioneSegnale(inizio_, p.inizio, p.fine, scala_.NTwip, LeftBox));
    Cambiato(true);
}

void GraficoCrono::Cambiato(bool fondo)
{
    // The background is redrawn at the next paint once its pixmap is null. A caller passes true
    // when the borders, the period lines or the notice may have changed.
    if (fondo) fondo_ = QPixmap();
    disegnoSegnali_.reset();
    update();
}

void GraficoCrono::ImpostaAttivita(std::vector<AttivitaCrono> attivita)
{
    attivita_ = std::move(attivita);
    const Scorrimento s = ScorrimentoPer(int(attivita_.size()));
    {
        // Changing range or value would emit valueChanged and run DisegnaCrono while the bar's
        // enabled state is still the old one. The signals are held back and the rows are rebuilt
        // once, at the end.
        const QSignalBlocker blocco(vsCrono_);
        if (s.attivo) {
            vsCrono_->setRange(s.Min, s.Max);
            vsCrono_->setPageStep(1);
            vsCrono_->setValue(1);
        } else {
            // Fewer rows than before: no scroll bar left over.
            vsCrono_->setRange(1, 1);
            vsCrono_->setValue(1);
        }
        vsCrono_->setEnabled(s.attivo);
        vsCrono_->setVisible(s.attivo);
    }
    DisegnaCrono();
}

void GraficoCrono::DisegnaCrono()
{
    righe_.clear();
    // The enabled state doubles as the mark that the chart scrolls; ImpostaAttivita sets it.
    const bool scorre = vsCrono_->isEnabled();
    const int valore = scorre ? vsCrono_->value() : 1;
    const auto [primo, ultimo] = AttivitaMostrate(int(attivita_.size()), scorre, valore);
    for (int i = primo; i <= ultimo; ++i) {
        RigaMostrata r;
        r.attivita = i - 1;
        // Activities and rows both count from 1, the vector from 0: with the bar at 4, activity 4
        // goes on row 1 and is read at index 3.
        r.riga = i - valore + 1;
        r.barra = PosizioneBarra(inizio_, attivita_[size_t(i - 1)], r.riga, scala_.NTwip);
        righe_.push_back(r);
    }
    // The rows lie in the box: the markers' strip under it stays as it is.
    update(0, 0, width(), int(std::ceil((AltezzaBox + 15) / kTwipPixel)));
}

// While the text is not empty it takes the place of the borders, rows and markers; an empty text
// brings the chart back.
void GraficoCrono::Avviso(const QString& testo)
{
    avviso_ = testo;
    Cambiato(true);
}

void GraficoCrono::ImpostaPeriodi(std::vector<Periodo> periodi)
{
    periodi_ = std::move(periodi);
    // States and marker positions share the index of their period, so both lists are rebuilt
    // together and earlier states are lost.
    stati_.assign(periodi_.size(), Nessuno);
    segnali_.clear();
    for (const Periodo& p : periodi_)
        segnali_.push_back(PosizioneSegnale(inizio_, p.inizio, p.fine, scala_.NTwip, LeftBox));
    Cambiato(true);
}

// Markers are numbered from 1. A number out of range is ignored, and an unchanged state costs no
// repaint.
void GraficoCrono::StatoSegnale(int numero, Stato s)
{
    if (numero < 1 || numero > int(stati_.size())) return;
    if (stati_[size_t(numero - 1)] == s) return;
    stati_[size_t(numero - 1)] = s;
    // The background holds no markers, so its pixmap stays valid.
    disegnoSegnali_.reset();
    // The markers' strip: one rectangle however many markers change.
    update(0, int(AltezzaBox / kTwipPixel) - 1, width(), height() - int(AltezzaBox / kTwipPixel) + 1);
}

GraficoCrono::Stato GraficoCrono::StatoSegnale(int numero) const
{
    if (numero < 1 || numero > int(stati_.size())) return Nessuno;
    return stati_[size_t(numero - 1)];
}

Segnale GraficoCrono::GeometriaSegnale(int numero) const
{
    if (numero < 1 || numero > int(segnali_.size())) return {};
    return segnali_[size_t(numero - 1)];
}

Grafico GraficoCrono::DisegnoFondo() const
{
    Grafico g(QSizeF(LeftBox + LarghezzaBox, AltezzaTotale()));
    const double bx = LeftBox; // box coordinates -> widget coordinates
    g.Riquadro(QRectF(bx, 0, LarghezzaBox, AltezzaBox), Qt::white, QColor(128, 128, 128));
    if (!avviso_.isEmpty()) {
        g.TestoCentrato(bx + LarghezzaBox / 2, AltezzaBox / 2 - 150, avviso_, Carattere{10, true});
        return g;
    }
    g.Linea(bx + LineaSx, 0, bx + LineaSx, AltezzaBox);
    g.Linea(bx + lineDx_, 0, bx + lineDx_, AltezzaBox);
    if (tipo_ == Tipo::Interferenze) {
        // Next periods share an edge: one line for it.
        double ultima = -1;
        // An edge is compared with the last one drawn, so a shared edge is found when the periods
        // follow each other in the list. At 100 twips a day, three days from the start end at
        // 2865, where the fourth day begins.
        for (const Segnale& s : segnali_)
            for (const double x : {s.x1, s.x2})
                if (x != ultima) {
                    g.Linea(bx + x, 0, bx + x, AltezzaBox, Tratto::Continuo, QColor(200, 0, 0));
                    ultima = x;
                }
    }
    return g;
}

Grafico GraficoCrono::DisegnoRighe() const
{
    Grafico g(QSizeF(LeftBox + LarghezzaBox, AltezzaTotale()));
    if (!avviso_.isEmpty()) return g;
    const double bx = LeftBox;
    const Carattere testo{8, false};
    for (const RigaMostrata& r : righe_) {
        const AttivitaCrono& a = attivita_[size_t(r.attivita)];
        const double top = r.barra.Top;
        // Drawn before the test on the bar: an activity without dates still shows its description.
        g.Riquadro(QRectF(bx + LeftDescrizione, top, LarghezzaDescrizione, AltezzaRiga), kGrigioDescrizione, QColor());
        // The text starts 30 twips inside its box and is cut to 60 less than the box's width,
        // which leaves the same margin on the right.
        g.Testo(bx + LeftDescrizione + 30, top + (AltezzaRiga - Grafico::AltezzaTesto(testo)) / 2,
                Grafico::Taglia(a.AttiDes, LarghezzaDescrizione - 60, testo), testo);
        if (!r.barra.disegnata) continue;
        const double left = r.barra.Left, width = r.barra.Width;
        // Dotted guides run from the top of the box down to both ends of the bar, on the activity
        // chart alone.
        if (tipo_ == Tipo::Cronoprogramma) {
            g.Linea(bx + std::round(left), 0, bx + std::round(left), top, Tratto::Punteggiato, QColor(96, 96, 96));
            g.Linea(bx + std::round(left + width), 0, bx + std::round(left + width), top, Tratto::Punteggiato,
                    QColor(96, 96, 96));
        }
        g.Riquadro(QRectF(bx + left, top, width, AltezzaRiga), QColor::fromRgb(a.colore), QColor());
        g.TestoCentrato(bx + left + width / 2, top + (AltezzaRiga - Grafico::AltezzaTesto(testo)) / 2,
                        QString::number(r.barra.Giorni), testo);
    }
    return g;
}

Grafico GraficoCrono::DisegnoSegnali() const
{
    Grafico g(QSizeF(LeftBox + LarghezzaBox, AltezzaTotale()));
    if (!avviso_.isEmpty() || tipo_ != Tipo::Interferenze) return g;
    for (size_t i = 0; i < segnali_.size(); ++i) {
        const QColor c = ColoreStato(stati_[i]);
        // The left edge already includes the box's offset, from PosizioneSegnale, so LeftBox is
        // not added here as it is for the rows. The marker is centred in the strip: 5550 + (450 -
        // 225) / 2 = 5662.5.
        const QRectF dove(segnali_[i].left, AltezzaBox + (kStriscia - LatoSegnale) / 2, LatoSegnale, LatoSegnale);
        if (c.isValid())
            g.Disco(dove, c, QColor(64, 64, 64));
        else
            g.Riquadro(dove, QColor(), QColor(160, 160, 160)); // no state: an empty box
    }
    return g;
}

QPointF GraficoCrono::InTwip(const QPoint& pixel) { return QPointF(pixel) * kTwipPixel; }

void GraficoCrono::paintEvent(QPaintEvent* e)
{
    const QRectF tutto(QPointF(0, 0), QSizeF(LeftBox + LarghezzaBox, AltezzaTotale()) / kTwipPixel);
    const qreal dpr = devicePixelRatioF();
    // The pixmap is made in device pixels, so it is also rebuilt when the pixel ratio changes, as
    // on a move to another screen.
    if (fondo_.isNull() || fondo_.devicePixelRatio() != dpr) {
        fondo_ = QPixmap((tutto.size() * dpr).toSize());
        // Set before the painter is opened, so that the painter works in the widget's own
        // coordinates.
        fondo_.setDevicePixelRatio(dpr);
        fondo_.fill(Qt::transparent);
        QPainter f(&fondo_);
        DisegnoFondo().paint(f, tutto);
    }
    if (!disegnoSegnali_) disegnoSegnali_ = DisegnoSegnali();
    QPainter p(this);
    // Only what the paint exposes: a scroll step repaints the rows over the
    // background's picture, not the markers under the box.
    const QRectF esposto(e->rect());
    // The source rectangle is in the pixmap's device pixels, the target in widget pixels: at a
    // ratio of 2, an exposed part at (10, 20) is read from (20, 40).
    p.drawPixmap(esposto, fondo_, QRectF(esposto.topLeft() * dpr, esposto.size() * dpr));
    DisegnoRighe().paint(p, tutto, esposto);
    disegnoSegnali_->paint(p, tutto, esposto);
}

// Gives an index into the rows in view, not into the activities, or -1; callers go through the
// row's attivita field.
int GraficoCrono::BarraIn(const QPointF& t) const
{
    for (size_t i = 0; i < righe_.size(); ++i) {
        const Barra& b = righe_[i].barra;
        if (b.disegnata && QRectF(LeftBox + b.Left, b.Top, b.Width, AltezzaRiga).contains(t)) return int(i);
    }
    return -1;
}

// Gives the marker's number from 1, with 0 for none, so that callers can test the result directly.
// The whole height of the strip responds, not just the marker drawn in it.
int GraficoCrono::SegnaleIn(const QPointF& t) const
{
    if (tipo_ != Tipo::Interferenze) return 0;
    for (size_t i = 0; i < segnali_.size(); ++i)
        if (QRectF(segnali_[i].left, AltezzaBox, LatoSegnale, kStriscia).contains(t)) return int(i) + 1;
    return 0;
}

bool GraficoCrono::event(QEvent* e)
{
    if (e->type() == QEvent::ToolTip) {
        auto* h = static_cast<QHelpEvent*>(e);
        const int i = BarraIn(InTwip(h->pos()));
        if (i >= 0)
            QToolTip::showText(h->globalPos(), SuggerimentoBarra(attivita_[size_t(righe_[size_t(i)].attivita)]), this);
        else
            QToolTip::hideText();
        // Reported as handled in both cases, so the base class does not show a tooltip of its own.
        return true;
    }
    return QWidget::event(e);
}

// The base handler, which would treat the second click as another press, is not called:
// segnalePremuto comes once, from the first click.
void GraficoCrono::mouseDoubleClickEvent(QMouseEvent* e)
{
    const QPointF t = InTwip(e->position().toPoint());
    if (const int n = SegnaleIn(t)) {
        emit segnaleDoppioClic(n);
        return;
    }
    if (tipo_ == Tipo::Cronoprogramma) {
        const int i = BarraIn(t);
        // Carries the activity's index from 0, while the marker signals carry a number from 1.
        if (i >= 0) emit barraDoppioClic(righe_[size_t(i)].attivita);
    }
}

void GraficoCrono::mousePressEvent(QMouseEvent* e)
{
    // The signal goes out before the base class handles the press, and for whichever button was
    // used; the button and the screen position travel with it.
    if (const int n = SegnaleIn(InTwip(e->position().toPoint()))) emit segnalePremuto(n, e->button(), e->globalPosition().toPoint());
    QWidget::mousePressEvent(e);
}

} // namespace Grafici
