#include "forms/grafici/GraficoCrono.h"

#include "core/modFunzioni.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>

#include <cmath>

namespace Grafici {

namespace {

constexpr double kTwipPixel = modFunzioni::TwipPerPixel;
constexpr double kStriscia = 450; // the markers' strip under the box
const QColor kGrigioDescrizione(224, 224, 224);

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
    lineDx_ = giorni > 0 ? LineaSx + scala_.LargMax : LineaDx;
    update();
}

void GraficoCrono::ImpostaAttivita(std::vector<AttivitaCrono> attivita)
{
    attivita_ = std::move(attivita);
    const Scorrimento s = ScorrimentoPer(int(attivita_.size()));
    {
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
    const bool scorre = vsCrono_->isEnabled();
    const int valore = scorre ? vsCrono_->value() : 1;
    const auto [primo, ultimo] = AttivitaMostrate(int(attivita_.size()), scorre, valore);
    for (int i = primo; i <= ultimo; ++i) {
        RigaMostrata r;
        r.attivita = i - 1;
        r.riga = i - valore + 1;
        r.barra = PosizioneBarra(inizio_, attivita_[size_t(i - 1)], r.riga, scala_.NTwip);
        righe_.push_back(r);
    }
    update();
}

void GraficoCrono::Avviso(const QString& testo)
{
    avviso_ = testo;
    update();
}

void GraficoCrono::ImpostaPeriodi(std::vector<Periodo> periodi)
{
    periodi_ = std::move(periodi);
    stati_.assign(periodi_.size(), Nessuno);
    update();
}

void GraficoCrono::StatoSegnale(int numero, Stato s)
{
    if (numero < 1 || numero > int(stati_.size())) return;
    stati_[size_t(numero - 1)] = s;
    update();
}

GraficoCrono::Stato GraficoCrono::StatoSegnale(int numero) const
{
    if (numero < 1 || numero > int(stati_.size())) return Nessuno;
    return stati_[size_t(numero - 1)];
}

Segnale GraficoCrono::GeometriaSegnale(int numero) const
{
    if (numero < 1 || numero > int(periodi_.size())) return {};
    const Periodo& p = periodi_[size_t(numero - 1)];
    return PosizioneSegnale(inizio_, p.inizio, p.fine, scala_.NTwip, LeftBox);
}

Grafico GraficoCrono::Disegno() const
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
    if (tipo_ == Tipo::Interferenze)
        for (int i = 1; i <= int(periodi_.size()); ++i) {
            const Segnale s = GeometriaSegnale(i);
            g.Linea(bx + s.x1, 0, bx + s.x1, AltezzaBox, Tratto::Continuo, QColor(200, 0, 0));
            g.Linea(bx + s.x2, 0, bx + s.x2, AltezzaBox, Tratto::Continuo, QColor(200, 0, 0));
        }
    const Carattere testo{8, false};
    for (const RigaMostrata& r : righe_) {
        const AttivitaCrono& a = attivita_[size_t(r.attivita)];
        const double top = r.barra.Top;
        g.Riquadro(QRectF(bx + LeftDescrizione, top, LarghezzaDescrizione, AltezzaRiga), kGrigioDescrizione, QColor());
        g.Testo(bx + LeftDescrizione + 30, top + (AltezzaRiga - Grafico::AltezzaTesto(testo)) / 2,
                Grafico::Taglia(a.AttiDes, LarghezzaDescrizione - 60, testo), testo);
        if (!r.barra.disegnata) continue;
        const double left = r.barra.Left, width = r.barra.Width;
        if (tipo_ == Tipo::Cronoprogramma) {
            g.Linea(bx + std::round(left), 0, bx + std::round(left), top, Tratto::Punteggiato, QColor(96, 96, 96));
            g.Linea(bx + std::round(left + width), 0, bx + std::round(left + width), top, Tratto::Punteggiato,
                    QColor(96, 96, 96));
        }
        g.Riquadro(QRectF(bx + left, top, width, AltezzaRiga), QColor::fromRgb(a.colore), QColor());
        g.TestoCentrato(bx + left + width / 2, top + (AltezzaRiga - Grafico::AltezzaTesto(testo)) / 2,
                        QString::number(r.barra.Giorni), testo);
    }
    if (tipo_ == Tipo::Interferenze)
        for (int i = 1; i <= int(periodi_.size()); ++i) {
            const QColor c = ColoreStato(stati_[size_t(i - 1)]);
            const Segnale s = GeometriaSegnale(i);
            const QRectF dove(s.left, AltezzaBox + (kStriscia - LatoSegnale) / 2, LatoSegnale, LatoSegnale);
            if (c.isValid())
                g.Disco(dove, c, QColor(64, 64, 64));
            else
                g.Riquadro(dove, QColor(), QColor(160, 160, 160)); // no state: an empty box
        }
    return g;
}

QPointF GraficoCrono::InTwip(const QPoint& pixel) { return QPointF(pixel) * kTwipPixel; }

void GraficoCrono::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const Grafico g = Disegno();
    g.paint(p, QRectF(QPointF(0, 0), g.Estensione() / kTwipPixel));
}

int GraficoCrono::BarraIn(const QPointF& t) const
{
    for (size_t i = 0; i < righe_.size(); ++i) {
        const Barra& b = righe_[i].barra;
        if (b.disegnata && QRectF(LeftBox + b.Left, b.Top, b.Width, AltezzaRiga).contains(t)) return int(i);
    }
    return -1;
}

int GraficoCrono::SegnaleIn(const QPointF& t) const
{
    if (tipo_ != Tipo::Interferenze) return 0;
    for (int i = 1; i <= int(periodi_.size()); ++i) {
        const Segnale s = GeometriaSegnale(i);
        if (QRectF(s.left, AltezzaBox, LatoSegnale, kStriscia).contains(t)) return i;
    }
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
        return true;
    }
    return QWidget::event(e);
}

void GraficoCrono::mouseDoubleClickEvent(QMouseEvent* e)
{
    const QPointF t = InTwip(e->position().toPoint());
    if (const int n = SegnaleIn(t)) {
        emit segnaleDoppioClic(n);
        return;
    }
    if (tipo_ == Tipo::Cronoprogramma) {
        const int i = BarraIn(t);
        if (i >= 0) emit barraDoppioClic(righe_[size_t(i)].attivita);
    }
}

void GraficoCrono::mousePressEvent(QMouseEvent* e)
{
    if (const int n = SegnaleIn(InTwip(e->position().toPoint()))) emit segnalePremuto(n, e->button(), e->globalPosition().toPoint());
    QWidget::mousePressEvent(e);
}

} // namespace Grafici
