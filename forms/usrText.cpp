/*
 * A single-line input field that filters what is typed or pasted, formats it for display and
 * checks it before the focus may leave. Keys, pastes and input-method text pass through
 * CarattereAccettato; attempts to leave meet in ConsentiUscita, which runs Valida, shows the
 * refusal and takes the focus back. Those attempts come from TastoPremuto for Enter and Tab, from
 * FiltroUscitaCampi for clicks and shortcuts, and from PersaFuoco for the rest. They share
 * m_uscitaConvalidata, so one exit is not validated twice, while m_inValidazione and m_riprendendo
 * keep the focus changes made along the way from counting as exits or entries.
 */
#include "forms/usrText.h"

#include "core/Globali.h"
#include "core/ServiziProgramma.h"
#include "core/modFunzioni.h"
#include "forms/CifreControllo.h"
#include "forms/TestoMessaggio.h"
#include "forms/modTextEditBox_Formati.h"
#include "platform/regional/regional.h"
#include "platform/ui/dialoghi.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QGridLayout>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QWindow>
#include <climits>
#include <cmath>

namespace reg = platform::regional;
using modTextEditBox::ColoreSfondoFinestra;
using modTextEditBox::ColoreTestoFinestra;

namespace {

// The framework's last answer of the user; 0 without the program's services.
int RispostaUtenteServizi()
{
    IServiziProgramma* s = ServiziProgramma::Servizi();
    return s ? s->LeggiRispostaUtente() : 0;
}

// Plain ASCII ranges on purpose of the data types that use them: accented letters and digits of
// other scripts do not pass.
bool LetteraAscii(QChar c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool CifraAscii(QChar c) { return c >= '0' && c <= '9'; }

// A number written with a point as decimal mark, read up to the first
// character that cannot continue it ("99,99" reads 99).
double ValoreConPunto(const QString& testo)
{
    QString n;
    int i = 0;
    while (i < testo.size() && testo.at(i).isSpace()) ++i;
    if (i < testo.size() && (testo.at(i) == '-' || testo.at(i) == '+')) n += testo.at(i++);
    bool punto = false;
    for (; i < testo.size(); ++i) {
        const QChar c = testo.at(i);
        if (CifraAscii(c)) n += c;
        else if (c == '.' && !punto) {
            punto = true;
            n += c;
        } else break;
    }
    // An exponent written as E+nn, as the default bounds are.
    if (i < testo.size() && (testo.at(i) == 'E' || testo.at(i) == 'e')) {
        static const QRegularExpression esp(QStringLiteral("^[eE][+-]?\\d+"));
        const auto m = esp.match(testo.mid(i));
        if (m.hasMatch()) n += m.captured(0);
    }
    bool ok = false;
    const double v = n.toDouble(&ok);
    return ok ? v : 0.0;
}

// The pattern language of ValidMask: ? * # [list] [!list], by code.
bool CorrispondeMaschera(const QString& testo, const QString& maschera)
{
    // Translates the mask into an anchored regular expression: "[!a-c]#*" becomes
    // "^[^a-c][0-9].*$". Matching is case sensitive.
    QString re = QStringLiteral("^");
    for (int i = 0; i < maschera.size(); ++i) {
        const QChar c = maschera.at(i);
        if (c == '?') re += '.';
        else if (c == '*') re += QStringLiteral(".*");
        else if (c == '#') re += QStringLiteral("[0-9]");
        else if (c == '[') {
            const int f = maschera.indexOf(']', i + 1);
            // A bracket that is never closed is taken literally, together with everything after
            // it.
            if (f < 0) {
                re += QRegularExpression::escape(maschera.mid(i));
                break;
            }
            QString lista = maschera.mid(i + 1, f - i - 1);
            QString cl = QStringLiteral("[");
            if (lista.startsWith('!')) {
                cl += '^';
                lista.remove(0, 1);
            }
            for (int k = 0; k < lista.size(); ++k) {
                // A hyphen makes a range only between two characters; first or last in the list it
                // stands for itself.
                if (lista.at(k) == '-' && k > 0 && k + 1 < lista.size()) cl += '-';
                else cl += QRegularExpression::escape(QString(lista.at(k)));
            }
            re += cl + ']';
            i = f;
        } else {
            re += QRegularExpression::escape(QString(c));
        }
    }
    re += '$';
    const QRegularExpression r(re, QRegularExpression::DotMatchesEverythingOption);
    // A mask that does not make a valid expression matches nothing.
    return r.isValid() && r.match(testo).hasMatch();
}

// Tries the date before the time and puts a lone time on 1899-12-30, just as
// modTextEditBox::Formatta does, so both read a text alike.
std::optional<QDateTime> LeggiDataOra(const QString& v)
{
    if (auto d = reg::TestoAData(v)) return d;
    if (auto t = reg::TestoAOra(v)) return QDateTime(QDate(1899, 12, 30), *t);
    return std::nullopt;
}

// The strip left of the text box when the control has a 3D look: 25 twips.
int Striscia(const QWidget* w) { return qMax(1, qRound(25.0 * w->logicalDpiX() / 1440.0)); }

// The nearest MDI child frame or top-level window around a widget. Two forms open in the same main
// window thus count as separate, and a click in one does not validate a field of the other.
QWidget* Contenitore(QWidget* w)
{
    for (QWidget* x = w; x; x = x->parentWidget())
        if (x->isWindow() || qobject_cast<QMdiSubWindow*>(x)) return x;
    return nullptr;
}

} // namespace

// Application-wide: a press, double click or shortcut on another control of
// the window first validates the field that holds the focus; when its value
// fails, the event never reaches that control (and the focus never moves).
class FiltroUscitaCampi : public QObject {
public:
    using QObject::QObject;

    static void Installa()
    {
        // Called by each field's constructor, but one filter serves them all. The application owns
        // it, and the QPointer goes null with it, so a later application object would get a filter
        // of its own.
        if (Istanza() || !qApp) return;
        Istanza() = new FiltroUscitaCampi(qApp);
        qApp->installEventFilter(Istanza());
    }
    // The field refused a focus change made by the press now being
    // delivered: that press must not act.
    static void IngoiaPressione()
    {
        if (Istanza()) Istanza()->m_ingoiaPressione = true;
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::MouseButtonRelease:
            // The control whose press was swallowed must not see the release either, so the pair
            // is dropped whole.
            if (o == m_ingoia) {
                m_ingoia = nullptr;
                return true;
            }
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            // A new click: the release of one swallowed earlier may never have
            // come (a refusal's message box took it); it must not cost this one.
            if (o->isWindowType()) m_ingoia = nullptr;
            // Set by PersaFuoco after the focus change of this same press was refused. It is used
            // up here, on the first widget to get the press.
            if (o->isWidgetType() && m_ingoiaPressione) {
                m_ingoiaPressione = false;
                m_ingoia = o;
                return true;
            }
            usrText* campo = CampoConFuoco();
            // The same click is seen first on the window and then on the widget. Once the first
            // pass has accepted the value, this flag keeps the second from validating, and
            // possibly asking, again.
            if (!campo || campo->m_uscitaConvalidata) break;
            QWidget* bersaglio = nullptr;
            if (o->isWindowType()) {
                // Seen before Qt moves the focus to the pressed control.
                auto* finestra = static_cast<QWindow*>(o);
                QWidget* alto = nullptr;
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (w->windowHandle() == finestra) {
                        alto = w;
                        break;
                    }
                if (!alto) break;
                // The window event knows only a position, so the pressed control is looked up from
                // it; empty space counts as the top-level widget itself.
                bersaglio = alto->childAt(static_cast<QMouseEvent*>(e)->position().toPoint());
                if (!bersaglio) bersaglio = alto;
            } else if (o->isWidgetType()) {
                bersaglio = static_cast<QWidget*>(o);
            }
            if (!bersaglio || !Coinvolge(campo, bersaglio)) break;
            if (campo->ConsentiUscita()) break;
            m_ingoia = o;
            return true;
        }
        // The mnemonic of a button or an action acts without moving the focus first, so the field
        // has to be validated here or the action would run on an unchecked value.
        case QEvent::Shortcut: {
            if (!o->isWidgetType()) break;
            usrText* campo = CampoConFuoco();
            if (!campo || !Coinvolge(campo, static_cast<QWidget*>(o))) break;
            if (!campo->ConsentiUscita()) return true;
            break;
        }
        default: break;
        }
        return false;
    }

private:
    // The focus sits on the inner text box, so the field is its parent. The comparison with
    // txtEDIT() rules out any other child.
    static usrText* CampoConFuoco()
    {
        QWidget* f = QApplication::focusWidget();
        if (!f) return nullptr;
        auto* campo = qobject_cast<usrText*>(f->parentWidget());
        return campo && campo->txtEDIT() == f ? campo : nullptr;
    }

    // Whether acting on `w` takes the focus away from the field, or presses
    // a button of the same window.
    static bool Coinvolge(usrText* campo, QWidget* w)
    {
        if (w == campo || campo->isAncestorOf(w)) return false;
        if (Contenitore(w) != Contenitore(campo)) return false;
        if (!usrText::CausaValidazione(w)) return false;
        // Climbs to the first widget that is a button or takes the focus on a click. A button
        // counts even without click focus, because its action would use the field's value. A
        // disabled widget on the way means the press does nothing, so nothing is validated.
        for (QWidget* x = w; x; x = x->parentWidget()) {
            if (!x->isEnabled()) return false;
            if (qobject_cast<QAbstractButton*>(x)) return true;
            if (x->focusPolicy() & Qt::ClickFocus) return true;
            if (x->isWindow()) break;
        }
        return false;
    }

    static QPointer<FiltroUscitaCampi>& Istanza()
    {
        static QPointer<FiltroUscitaCampi> filtro;
        return filtro;
    }

    QPointer<QObject> m_ingoia; // its next release is swallowed too
    bool m_ingoiaPressione = false;
};

// A dynamic property "CausesValidation" set to false on the widget or on a container up to its
// window lets the user go there with an invalid value. Without the property, or without a widget,
// the answer is true.
bool usrText::CausaValidazione(const QWidget* w)
{
    for (const QWidget* x = w; x; x = x->parentWidget()) {
        const QVariant v = x->property("CausesValidation");
        if (v.isValid() && !v.toBool()) return false;
        if (x->isWindow()) break;
    }
    return true;
}

usrText::usrText(QWidget* parent) : QWidget(parent)
{
    m_txtEDIT = new QLineEdit(this);
    m_txtEDIT->setObjectName(QStringLiteral("txtEDIT"));
    // Dropped text would bypass the key filter.
    m_txtEDIT->setAcceptDrops(false);
    m_txtEDIT->setContextMenuPolicy(Qt::CustomContextMenu);
    // Keys, focus changes and mouse releases of the text box arrive in eventFilter through this;
    // the field's rules depend on it.
    m_txtEDIT->installEventFilter(this);
    // A focus policy of its own lets windows set the tab order on the
    // control; Qt then passes the focus on to the text box.
    setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(m_txtEDIT);
    // One line of text: a layout never makes it taller.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setAutoFillBackground(true);
    // Fires for text set by code as well as for typing, so the length limit and the reset of the
    // validated flag cover both.
    connect(m_txtEDIT, &QLineEdit::textChanged, this, [this] { TestoCambiato(); });
    connect(m_txtEDIT, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        QMenu* menu = m_txtEDIT->createStandardContextMenu();
        for (QAction* a : menu->actions()) {
            if (a->objectName() == QLatin1String("edit-paste")) {
                // The standard paste would put text in unfiltered. Its own connection is cut and
                // replaced by IncollaFiltrato.
                a->disconnect();
                connect(a, &QAction::triggered, this,
                        [this] { IncollaFiltrato(QApplication::clipboard()->text()); });
            }
        }
        menu->exec(m_txtEDIT->mapToGlobal(p));
        // createStandardContextMenu leaves ownership to the caller, so the menu is deleted once
        // exec returns.
        delete menu;
    });
    FiltroUscitaCampi::Installa();
    ApplicaColori();
    Disponi();
}

usrText::~usrText() = default;

// The form that holds the field: the top-level window or, inside an MDI frame, the widget the
// frame contains rather than the frame. Valida hands it to the program's services.
QWidget* usrText::Parent() const
{
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (w->isWindow() || qobject_cast<QMdiSubWindow*>(w->parentWidget())) return w;
    return nullptr;
}

void usrText::SetFocus() { m_txtEDIT->setFocus(Qt::OtherFocusReason); }

void usrText::LetAlignment(short v)
{
    m_alignment = v;
    m_txtEDIT->setAlignment(v == 1   ? (Qt::AlignRight | Qt::AlignVCenter)
                            : v == 2 ? (Qt::AlignHCenter | Qt::AlignVCenter)
                                     : (Qt::AlignLeft | Qt::AlignVCenter));
}

void usrText::LetAppearance(short v)
{
    m_Appearance = v;
    Disponi();
}

QString usrText::ToolTipText() const { return m_txtEDIT->toolTip(); }
void usrText::LetToolTipText(const QString& v) { m_txtEDIT->setToolTip(v); }

// A colour set here lasts until the focus next enters or leaves, when PresaFuoco and PersaFuoco
// put their own.
void usrText::LetBackColor(long v)
{
    m_BackColor = v;
    ApplicaColori();
}

void usrText::LetBorderStyle(short v)
{
    m_BorderStyle = v;
    m_txtEDIT->setFrame(v != 0);
}

// Enabling, locking and showing act on the inner text box and leave the control itself as it is. A
// disabled text box cannot take the focus back, which RiprendiFuoco and PersaFuoco both check.
bool usrText::Enabled() const { return m_txtEDIT->isEnabled(); }
void usrText::LetEnabled(bool v) { m_txtEDIT->setEnabled(v); }
QFont usrText::Font() const { return m_txtEDIT->font(); }
void usrText::LetFont(const QFont& v) { m_txtEDIT->setFont(v); }

void usrText::LetForeColor(long v)
{
    m_ForeColor = v;
    ApplicaColori();
}

QString usrText::FormattedText() const { return m_txtEDIT->text(); }
// Writes the text as given, whereas LetText passes it through the display format first.
void usrText::LetFormattedText(const QString& v) { m_txtEDIT->setText(v); }
bool usrText::Locked() const { return m_txtEDIT->isReadOnly(); }
void usrText::LetLocked(bool v) { m_txtEDIT->setReadOnly(v); }

void usrText::LetPasswordChar(const QString& v)
{
    m_PasswordChar = v;
    ApplicaPassword();
}

int usrText::SelLength() const { return int(m_txtEDIT->selectedText().size()); }
void usrText::LetSelLength(int v)
{
    const int inizio = SelStart();
    // Setting the cursor also drops the selection. LetSelStart does the same, so a caller sets the
    // start first and the length after it.
    if (v <= 0) m_txtEDIT->setCursorPosition(inizio);
    else m_txtEDIT->setSelection(inizio, v);
}

int usrText::SelStart() const
{
    // selectionStart() is -1 when nothing is selected; the cursor position stands in for it.
    return m_txtEDIT->hasSelectedText() ? m_txtEDIT->selectionStart() : m_txtEDIT->cursorPosition();
}
void usrText::LetSelStart(int v) { m_txtEDIT->setCursorPosition(qBound(0, v, int(m_txtEDIT->text().size()))); }
QString usrText::SelText() const { return m_txtEDIT->selectedText(); }
void usrText::LetSelText(const QString& v)
{
    if (v.isEmpty() && !m_txtEDIT->hasSelectedText()) return;
    // Replaces the selection, or inserts at the cursor when there is none. Text set this way does
    // not go through the character filter.
    m_txtEDIT->insert(v);
}

QString usrText::text() const { return m_txtEDIT->text(); }
void usrText::LetText(const QString& v) { m_txtEDIT->setText(FormattaTesto(v)); }
// Asked relative to the control, so a field on a form not yet shown still reports itself as
// visible.
bool usrText::Visible() const { return m_txtEDIT->isVisibleTo(this); }
void usrText::LetVisible(bool v) { m_txtEDIT->setVisible(v); }

// Finds the caption to show in messages by three attempts, surest first: a label whose buddy is
// this field, then a label further left in the same grid row, then the nearest label to the left
// by position. Only labels sharing the field's direct parent are looked at in the first and last.
// Returns an empty string when none fits.
QString usrText::NomeCampo() const
{
    // Strips mnemonics and closing colons: "&Importo :" becomes "Importo".
    const auto pulito = [](QString t) {
        t.remove(u'&');
        t = t.trimmed();
        while (t.endsWith(u':')) t.chop(1);
        return t.trimmed();
    };
    const QWidget* padre = parentWidget();
    if (!padre) return QString();
    const QList<QLabel*> etichette = padre->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    for (const QLabel* l : etichette)
        if ((l->buddy() == this || l->buddy() == m_txtEDIT) && !pulito(l->text()).isEmpty()) return pulito(l->text());
    for (const QGridLayout* g : padre->findChildren<QGridLayout*>()) {
        const int i = g->indexOf(this);
        if (i < 0) continue;
        int riga = 0, colonna = 0, righe = 0, colonne = 0;
        g->getItemPosition(i, &riga, &colonna, &righe, &colonne);
        for (int c = colonna - 1; c >= 0; --c)
            if (const QLayoutItem* it = g->itemAtPosition(riga, c))
                if (const auto* l = qobject_cast<const QLabel*>(it->widget()); l && !pulito(l->text()).isEmpty())
                    return pulito(l->text());
        // The field sits in one grid, so the others need no look once it has been found; the
        // search by position follows.
        break;
    }
    const QRect r = geometry();
    const QLabel* vicina = nullptr;
    int distanza = INT_MAX;
    for (const QLabel* l : etichette) {
        const QRect e = l->geometry();
        // Keeps labels that end at or before the field's left edge, with 2 pixels of tolerance,
        // and share some of its height. The smallest gap then wins; at equal gaps the first stays.
        if (pulito(l->text()).isEmpty() || e.right() > r.left() + 2 || e.bottom() < r.top() || e.top() > r.bottom()) continue;
        if (r.left() - e.right() < distanza) {
            distanza = r.left() - e.right();
            vicina = l;
        }
    }
    return vicina ? pulito(vicina->text()) : QString();
}

// With a name, the detail follows it on the second line after a colon. Without one, the detail
// stands alone there and gets a capital first letter. With neither, the general message is
// returned unchanged.
QString usrText::MessaggioCampo(const QString& dettaglio) const
{
    QString t = ModSicurCant::TestoMessaggio(100);
    const QString nome = NomeCampo();
    if (!nome.isEmpty())
        t += QStringLiteral("\nCampo \"") + nome + u'"' + (dettaglio.isEmpty() ? QString() : QStringLiteral(": ") + dettaglio) +
             u'.';
    else if (!dettaglio.isEmpty())
        t += u'\n' + dettaglio.left(1).toUpper() + dettaglio.mid(1) + u'.';
    return t;
}

QColor usrText::ColoreQt(long colore, const QWidget* w)
{
    // The cast keeps the low 32 bits, so the test of the high bit works whether long is 32 or 64
    // bits wide and also when the value is negative.
    const quint32 c = quint32(colore);
    if (c & 0x80000000u) {
        // The application's palette is used, not the widget's own, which ApplicaColori has already
        // overwritten with earlier colours.
        const QPalette p = w ? QApplication::palette(w) : QApplication::palette();
        switch (c & 0xFF) {
        case 8: return p.color(QPalette::Text);
        case 15: return p.color(QPalette::Button);
        case 18: return p.color(QPalette::ButtonText);
        default: return p.color(QPalette::Base);
        }
    }
    // Red is in the lowest byte and blue in the third: 255 is pure red, the colour Valida gives to
    // a code not found.
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

void usrText::ApplicaColori()
{
    const QColor sfondo = ColoreQt(m_BackColor, m_txtEDIT);
    QPalette p = m_txtEDIT->palette();
    p.setColor(QPalette::Base, sfondo);
    p.setColor(QPalette::Text, ColoreQt(m_ForeColor, m_txtEDIT));
    m_txtEDIT->setPalette(p);
    QPalette s = palette();
    // The control takes the same background as its text box, so the strip left by Disponi does not
    // stand out.
    s.setColor(QPalette::Window, sfondo);
    setPalette(s);
}

void usrText::ApplicaPassword()
{
    if (m_PasswordChar.isEmpty()) {
        m_txtEDIT->setEchoMode(QLineEdit::Normal);
        m_txtEDIT->setStyleSheet(QString());
    } else {
        m_txtEDIT->setEchoMode(QLineEdit::Password);
        // The style property wants the character's code as a number, 42 for "*". Only the first
        // character of m_PasswordChar is used.
        m_txtEDIT->setStyleSheet(
            QStringLiteral("QLineEdit { lineedit-password-character: %1; }").arg(m_PasswordChar.at(0).unicode()));
    }
}

// No layout manages the text box, so its geometry is set by hand here, on each resize and when the
// appearance changes. sizeHint adds the same strip, so the text keeps its full width.
void usrText::Disponi()
{
    if (m_Appearance == 1) {
        const int striscia = Striscia(this);
        m_txtEDIT->setGeometry(striscia, 0, qMax(0, width() - striscia), height());
    } else {
        m_txtEDIT->setGeometry(0, 0, width(), height());
    }
}

void usrText::resizeEvent(QResizeEvent* evento)
{
    QWidget::resizeEvent(evento);
    Disponi();
}

QSize usrText::sizeHint() const
{
    const QSize s = m_txtEDIT->sizeHint();
    return m_Appearance == 1 ? QSize(s.width() + Striscia(this), s.height()) : s;
}

void usrText::TestoCambiato()
{
    // Any change of text makes an earlier acceptance void, so the next attempt to leave validates
    // again.
    m_uscitaConvalidata = false;
    if (m_inTroncamento || m_MaxLength <= 0) return;
    const QString t = m_txtEDIT->text();
    if (t.size() <= m_MaxLength) return;
    // LetText changes the text and so calls this method again. The flag ends the recursion, also
    // when the display format makes the cut text longer than the limit.
    m_inTroncamento = true;
    LetText(t.left(m_MaxLength));
    m_inTroncamento = false;
}

// Decides by m_DataType whether c may join testo, the text already in the field, and gives in
// consegna the character really to insert. It sees one character and no cursor position; the shape
// of the whole value is checked later by NormalizzaValore.
bool usrText::CarattereAccettato(QChar c, const QString& testo, QChar& consegna) const
{
    consegna = c;
    const QString sepDec = modTextEditBox::SeparatoreDecimale;
    switch (m_DataType) {
    case 0: return true;
    case 1: return CifraAscii(c) || LetteraAscii(c);
    case 2: return CifraAscii(c);
    case 3: return LetteraAscii(c);
    case 4: return m_CarValidi.contains(c);
    // A minus is accepted only as the first character of an empty field; types 6 below follows the
    // same rule.
    case 5: return CifraAscii(c) || (c == '-' && testo.isEmpty());
    case 6:
        if (c == '.' && !sepDec.isEmpty()) consegna = sepDec.at(0);
        if (CifraAscii(consegna)) return true;
        if (!sepDec.isEmpty() && consegna == sepDec.at(0)) return !testo.contains(sepDec);
        return consegna == '-' && testo.isEmpty();
    // Without a regional separator of exactly one character only digits can be typed;
    // NormalizzaValore then inserts the separators.
    case 7: return CifraAscii(c) || (modTextEditBox::SeparatoreData.size() == 1 && c == modTextEditBox::SeparatoreData.at(0));
    case 8: return CifraAscii(c) || (modTextEditBox::SeparatoreOra.size() == 1 && c == modTextEditBox::SeparatoreOra.at(0));
    case 9:
        // A typed point (the keypad's decimal key too) is the regional separator.
        if (c == '.' && !sepDec.isEmpty()) consegna = sepDec.at(0);
        if (CifraAscii(consegna) || consegna == '-') return true;
        return !sepDec.isEmpty() && consegna == sepDec.at(0) && modFunzioni::ContaCarattere(testo, sepDec) == 0;
    case 10:
        // This type uses the comma whatever the regional mark is, and refuses a second mark of
        // either kind.
        if (c == '.') consegna = QChar(',');
        if (CifraAscii(consegna)) return true;
        return consegna == ',' && modFunzioni::ContaCarattere(testo, sepDec) == 0 && !testo.contains(QChar(','));
    default: return true;
    }
}

void usrText::IncollaFiltrato(const QString& testo)
{
    if (m_txtEDIT->isReadOnly()) return;
    // The selection will be replaced, so it is taken out before the limits and rules are checked.
    QString base = m_txtEDIT->text();
    int pos = m_txtEDIT->cursorPosition();
    if (m_txtEDIT->hasSelectedText()) {
        pos = m_txtEDIT->selectionStart();
        base.remove(pos, m_txtEDIT->selectedText().size());
    }
    QString accettati;
    bool troppoLungo = false;
    for (QChar c : testo) {
        // Control characters are skipped, so text copied over several lines comes in as one.
        if (c.unicode() < 32 || c.unicode() == 127) continue;
        // Each character is judged against the text as it would stand by then, so "-12" passes in
        // an empty integer field: the minus meets an empty text and the digits follow.
        const QString simulato = base.left(pos) + accettati + base.mid(pos);
        // The paste is cut at the limit, not refused: with a limit of 5 and "123" in the field,
        // "4567" adds "45" and beeps.
        if (m_MaxLength > 0 && simulato.size() >= m_MaxLength) {
            troppoLungo = true;
            break;
        }
        QChar consegna;
        if (CarattereAccettato(c, simulato, consegna)) accettati += consegna;
    }
    if (troppoLungo) QApplication::beep();
    if (!accettati.isEmpty()) m_txtEDIT->insert(accettati);
}

// Returns true when the key has been dealt with and must not reach the text box, false to let the
// text box or the window handle it.
bool usrText::TastoPremuto(QKeyEvent* e)
{
    const int tasto = e->key();
    const Qt::KeyboardModifiers mod = e->modifiers() & ~Qt::KeypadModifier;
    if (tasto == Qt::Key_Return || tasto == Qt::Key_Enter) {
        // Enter moves on as Tab does, and never reaches the text.
        if (ConsentiUscita() && m_txtEDIT->hasFocus()) focusNextPrevChild(true);
        return true;
    }
    // Tab with Ctrl or Alt is left alone, as windows use it for other moves.
    if ((tasto == Qt::Key_Tab || tasto == Qt::Key_Backtab) && !(mod & (Qt::ControlModifier | Qt::AltModifier))) {
        if (!ConsentiUscita()) return true;
        // A key field disabled on acceptance has already passed the focus on.
        return !m_txtEDIT->hasFocus();
    }
    if (e->matches(QKeySequence::Paste)) {
        IncollaFiltrato(QApplication::clipboard()->text());
        return true;
    }
    // Arrows, function keys and the like carry no text and pass straight on.
    const QString t = e->text();
    if (t.isEmpty()) return false;
    // A key that yields several characters goes through the paste filter, which checks them one by
    // one.
    if (t.size() > 1) {
        IncollaFiltrato(t);
        return true;
    }
    const QChar c = t.at(0);
    const ushort codice = c.unicode();
    if (codice < 32) {
        // Backspace (8), copy (3) and cut (24) are left to the text box. The other control codes
        // are swallowed below, so Ctrl+Z, code 26, does nothing here.
        if (codice == 8 || codice == 3 || codice == 24) return false;
        // Escape is left to the window (a dialog's cancel); it writes nothing.
        if (codice == 27) return false;
        return true;
    }
    if (codice == 127) return false;
    // At the limit a key is refused unless it would replace a selection.
    if (m_MaxLength > 0 && m_txtEDIT->text().size() == m_MaxLength && !m_txtEDIT->hasSelectedText()) {
        QApplication::beep();
        return true;
    }
    QChar consegna;
    if (!CarattereAccettato(c, m_txtEDIT->text(), consegna)) return true;
    if (consegna != c) {
        // The text box would insert the character of the key itself, so the replaced one is
        // inserted here and the key is swallowed.
        m_txtEDIT->insert(QString(consegna));
        return true;
    }
    return false;
}

bool usrText::eventFilter(QObject* oggetto, QEvent* evento)
{
    if (oggetto != m_txtEDIT) return QWidget::eventFilter(oggetto, evento);
    switch (evento->type()) {
    case QEvent::KeyPress:
        // A new key starts a new attempt, so an acceptance from an earlier one no longer counts.
        m_uscitaConvalidata = false;
        return TastoPremuto(static_cast<QKeyEvent*>(evento));
    case QEvent::KeyRelease: {
        auto* e = static_cast<QKeyEvent*>(evento);
        // Cambia follows key releases, not changes of text: text set by code does not raise it,
        // while an arrow key does. A key held down raises it once, when let go.
        if (e->key() != Qt::Key_CapsLock && !e->isAutoRepeat()) emit Cambia();
        return false;
    }
    case QEvent::InputMethod: {
        auto* e = static_cast<QInputMethodEvent*>(evento);
        // Text still being composed passes to the text box for display; only the committed part
        // goes through the filter.
        if (e->commitString().isEmpty()) return false;
        IncollaFiltrato(e->commitString());
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto* e = static_cast<QMouseEvent*>(evento);
        // The press that brought the focus placed the cursor over the
        // selection: the whole text is selected again, unless the user
        // dragged a selection of his own.
        if (m_selezionaAlRilascio) {
            m_selezionaAlRilascio = false;
            if (m_AutoSelect && !m_txtEDIT->hasSelectedText()) m_txtEDIT->selectAll();
        }
        short bottone = 0;
        if (e->button() == Qt::LeftButton) bottone = 1;
        else if (e->button() == Qt::RightButton) bottone = 2;
        else if (e->button() == Qt::MiddleButton) bottone = 4;
        short maiusc = 0;
        if (e->modifiers() & Qt::ShiftModifier) maiusc |= 1;
        if (e->modifiers() & Qt::ControlModifier) maiusc |= 2;
        if (e->modifiers() & Qt::AltModifier) maiusc |= 4;
        // Positions are given in twips, 1440 to the inch: at 96 dpi one pixel is 15.
        const double twip = 1440.0 / qMax(1, logicalDpiX());
        emit MouseUp(bottone, maiusc, float(e->position().x() * twip), float(e->position().y() * twip));
        // The selection paste of the middle button goes through the filter.
        if (e->button() == Qt::MiddleButton && QApplication::clipboard()->supportsSelection()) {
            IncollaFiltrato(QApplication::clipboard()->text(QClipboard::Selection));
            return true;
        }
        return false;
    }
    case QEvent::FocusIn:
        PresaFuoco(static_cast<QFocusEvent*>(evento)->reason());
        return false;
    case QEvent::FocusOut:
        // True hides the event from the text box, because the focus has already come back to it.
        return PersaFuoco(static_cast<QFocusEvent*>(evento)->reason());
    default: return false;
    }
}

void usrText::PresaFuoco(Qt::FocusReason motivo)
{
    // Coming back from another window (a message box) is not a new entry.
    const bool ritorno = motivo == Qt::ActiveWindowFocusReason || motivo == Qt::PopupFocusReason;
    // Neither a focus taken back after a refusal nor a return from another window or menu starts a
    // new entry, so the user's selection and cursor stay as they were.
    if (m_riprendendo || (ritorno && m_fuocoLogico)) return;
    m_fuocoLogico = true;
    m_uscitaConvalidata = false;
    if (m_AutoSelect) m_txtEDIT->setSelection(0, int(m_txtEDIT->text().size()));
    // On a click the selection made above is lost when the press places the cursor, so it is made
    // again at the release.
    m_selezionaAlRilascio = motivo == Qt::MouseFocusReason;
    LetBackColor(ColoreInput);
}

bool usrText::PersaFuoco(Qt::FocusReason motivo)
{
    // A message box opened during validation takes the focus, and so do other windows and menus.
    // The user has not left the field in these cases, and m_fuocoLogico stays set for the return.
    if (m_inValidazione || motivo == Qt::ActiveWindowFocusReason || motivo == Qt::PopupFocusReason) return false;
    // Qt has already made the new control the focus widget here.
    const bool validare = CausaValidazione(QApplication::focusWidget());
    // Skipped when a key or click has already had the value accepted, and when the text box is
    // disabled or hidden and so could not take the focus back.
    if (validare && !m_uscitaConvalidata && m_txtEDIT->isEnabled() && m_txtEDIT->isVisible()) {
        // The focus was moved by other means than keys or clicks (code, a
        // shortcut of another window): validate now and take it back.
        if (!ConsentiUscita()) {
            if (motivo == Qt::MouseFocusReason) FiltroUscitaCampi::IngoiaPressione();
            m_riprendendo = true;
            m_txtEDIT->setFocus(Qt::OtherFocusReason);
            m_riprendendo = false;
            // The event is swallowed only if the focus really came back; otherwise the text box
            // must learn that it has lost it.
            return m_txtEDIT->hasFocus();
        }
    }
    m_uscitaConvalidata = false;
    m_fuocoLogico = false;
    LetBackColor(ColoreSfondoFinestra);
    // On a completed exit the text is shown in its display format. This may change the text, which
    // clears the validated flag once more.
    LetText(FormattaTesto(text()));
    return false;
}

// The single gate for leaving the field: true lets the focus go. A call made while validation is
// under way, for example from a click handled during a message box, is refused at once.
bool usrText::ConsentiUscita()
{
    if (m_inValidazione) return false;
    m_inValidazione = true;
    bool ok = false;
    try {
        ok = Valida();
    } catch (...) {
        // A handler or service may throw; without this reset the field would refuse each later
        // attempt to leave.
        m_inValidazione = false;
        throw;
    }
    m_inValidazione = false;
    if (!ok) {
        // A refusal of the field's own rules says why, once.
        if (!m_rifiuto.isEmpty()) {
            // The reason is copied and cleared before the box opens, because events go on being
            // handled while it is shown. Refusals that leave m_rifiuto empty show nothing here.
            const QString testo = m_rifiuto;
            m_rifiuto.clear();
            platform::ui::MsgBox(testo, platform::ui::vbOKOnly | platform::ui::vbExclamation,
                                 ModSicurCant::TestoMessaggio(101));
        }
        RiprendiFuoco();
        return false;
    }
    // Set before the text box may be disabled below: disabling moves the focus on, and PersaFuoco
    // must then find the exit already accepted. It also comes after Valida, whose changes to the
    // text clear it.
    m_uscitaConvalidata = true;
    if (m_CodKey) {
        const int risposta = RispostaUtenteServizi();
        // An accepted key can no longer be edited.
        if (risposta == 6 || !m_Uscita) m_txtEDIT->setEnabled(false);
    }
    return true;
}

void usrText::RiprendiFuoco()
{
    if (!m_txtEDIT->isEnabled() || m_txtEDIT->hasFocus()) return;
    // Tells PresaFuoco that this is no new entry, so it neither selects the text again nor resets
    // the entry's state.
    m_riprendendo = true;
    m_txtEDIT->setFocus(Qt::OtherFocusReason);
    m_riprendendo = false;
}

// Runs the checks from the cheapest to those that ask the host: length, form, mask, range, code
// check, then RiValidazione, the table lookup and the key or confirmation step. The first refusal
// ends it. An empty field that is not mandatory skips the field's own rules but still goes through
// the later steps.
bool usrText::Valida()
{
    const auto vuoto = [this] { return text().trimmed().isEmpty(); };
    m_rifiuto.clear();
    const auto rifiuta = [this](const QString& motivo) {
        m_rifiuto = motivo;
        return false;
    };
    if (!(vuoto() && !m_Obbligatorio)) {
        if ((m_Obbligatorio && vuoto()) || (m_MinLength != 0 && text().size() < m_MinLength))
            return rifiuta(ModSicurCant::TestoMessaggio(100));
        // A refused date or time names its field.
        if (!NormalizzaValore())
            return rifiuta(m_DataType == 7 || m_DataType == 8 ? MessaggioCampo() : ModSicurCant::TestoMessaggio(100));
        // A value outside its mask or range never passes, whatever the host
        // answers: it would otherwise reach the database.
        if (!m_ValidMask.isEmpty() && !CorrispondeMaschera(text(), m_ValidMask))
            return rifiuta(ModSicurCant::TestoMessaggio(100));
        if (m_DataType >= 5 && !ControllaIntervallo()) return rifiuta(TestoIntervallo());
        if (m_gesData != 0 && !modTextEditBox::ControllaCodice(*this)) {
            RiprendiFuoco();
            return false;
        }
    }
    bool valido = true;
    // The answer is read as soon as the signal returns, so a handler has to reply within the call.
    emit RiValidazione(valido);
    if (!valido) return false;
    if (!m_Tabella.isEmpty()) {
        LetForeColor(ColoreTestoFinestra);
        // Stays true without the program's services, so a code is not refused when there is
        // nothing to look it up in.
        bool trovato = true;
        if (IServiziProgramma* s = ServiziProgramma::Servizi())
            trovato = s->LeggiRigaCodice(Parent(), m_Tabella, *this, QString());
        // Raised whether or not the code was found, so the host can refresh the description in
        // both cases.
        emit DisplayDes();
        if (!vuoto() && !trovato) {
            LetForeColor(255);
            // A code of a list must be one of its codes; a key field's
            // missing code is a new record, asked about below.
            if (!m_CodKey)
                return rifiuta(MessaggioCampo(QStringLiteral("il codice ") + text().trimmed() +
                                              QStringLiteral(" non esiste nell'elenco")));
        }
    }
    // A key field ends here, without Conferma or RiValidate. The record is loaded first, and the
    // answer read afterwards decides: 7 refuses, and so does an empty key when m_Uscita is false.
    if (m_CodKey) {
        if (IServiziProgramma* s = ServiziProgramma::Servizi()) s->CaricaDaChiave(Parent());
        const int risposta = RispostaUtenteServizi();
        if ((vuoto() && !m_Uscita) || risposta == 7) {
            RiprendiFuoco();
            return false;
        }
        // The text box may be disabled by now, and a disabled one cannot take the focus.
        // ConsentiUscita decides afterwards whether to lock the key.
        if (!m_txtEDIT->isEnabled()) m_txtEDIT->setEnabled(true);
        RiprendiFuoco();
        return true;
    }
    emit Conferma();
    bool annulla = false;
    emit RiValidate(annulla);
    return !annulla;
}

// Checks the form of the value for its data type and rewrites it in its full form where one
// exists; false means it cannot be read. Types not listed pass unchanged.
bool usrText::NormalizzaValore()
{
    const QString t = text();
    switch (m_DataType) {
    case 5: {
        if (!reg::TestoANumero(t)) return false;
        const double v = ValoreConPunto(t);
        return v == std::trunc(v);
    }
    case 6: {
        const QString s = t.trimmed();
        const QString sep = modTextEditBox::SeparatoreDecimale;
        // A leading decimal mark gets its zero: ",5" becomes "0,5" where the comma is the mark.
        if (!sep.isEmpty() && s.startsWith(sep)) LetText(QStringLiteral("0") + s);
        return reg::TestoANumero(text()).has_value();
    }
    case 7: {
        const QString sep = modTextEditBox::SeparatoreData;
        const int n = modFunzioni::ContaCarattere(t, sep);
        const int d = int(t.size()) - n;
        // What is left without separators must be 6 or 8 characters long, with both separators or
        // none.
        if (!((d == 6 || d == 8) && (n == 0 || n == 2))) return false;
        QString c = t;
        // "05032024" is cut after the second and fourth characters into "05/03/2024" where "/" is
        // the separator; "050324" gives "05/03/24".
        if (n == 0) c = t.left(2) + sep + t.mid(2, 2) + sep + t.mid(4);
        const auto data = reg::TestoAData(c);
        // A text that also carries a time of day is refused in a date field.
        if (!data || data->time() != QTime(0, 0)) return false;
        LetText(reg::DataATesto(data->date()));
        return true;
    }
    case 8: {
        const QString sep = modTextEditBox::SeparatoreOra;
        const int n = modFunzioni::ContaCarattere(t, sep);
        const int d = int(t.size()) - n;
        if (!((d == 2 || d == 4) && (n == 0 || n == 1))) return false;
        QString c = t;
        // "0930" becomes "09:30" where the colon is the separator, and "09" alone becomes "09:00".
        if (n == 0) c = t.left(2) + sep + (d == 2 ? QStringLiteral("00") : t.mid(2, 2));
        const auto ora = reg::TestoAOra(c);
        if (!ora) return false;
        LetText(ora->toString(QStringLiteral("HH") + reg::SeparatoreOra() + QStringLiteral("mm")));
        return true;
    }
    default: return true;
    }
}

// Compares the value with m_MinValue and m_MaxValue, both inclusive; an empty bound is replaced by
// the widest one of the type. Numeric bounds are written with a point, while the value itself is
// read in the regional form.
bool usrText::ControllaIntervallo() const
{
    const QString t = text();
    switch (m_DataType) {
    case 5: {
        // Bounds and value are rounded to whole numbers, and the value must also fit a signed
        // 32-bit integer whatever the bounds say.
        const double basso = std::nearbyint(m_MinValue.isEmpty() ? -2147483648.0 : ValoreConPunto(m_MinValue));
        const double alto = std::nearbyint(m_MaxValue.isEmpty() ? 2147483647.0 : ValoreConPunto(m_MaxValue));
        const auto n = reg::TestoANumero(t);
        if (!n) return false;
        const double v = std::nearbyint(*n);
        if (v < -2147483648.0 || v > 2147483647.0) return false;
        return basso <= v && v <= alto;
    }
    case 6:
    case 9:
    case 10: {
        const double basso = m_MinValue.isEmpty() ? -1.79769313486232E+307 : ValoreConPunto(m_MinValue);
        const double alto = m_MaxValue.isEmpty() ? 1.79769313486232E+307 : ValoreConPunto(m_MaxValue);
        const auto n = reg::TestoANumero(t);
        return n && basso <= *n && *n <= alto;
    }
    case 7: {
        const auto v = reg::TestoAData(t);
        if (!v) return false;
        const auto b = m_MinValue.isEmpty() ? std::optional<QDateTime>(QDateTime(QDate(1700, 1, 1), QTime(0, 0)))
                                            : reg::TestoAData(m_MinValue);
        const auto a = m_MaxValue.isEmpty() ? std::optional<QDateTime>(QDateTime(QDate(9100, 12, 31), QTime(0, 0)))
                                            : reg::TestoAData(m_MaxValue);
        // A bound that cannot be read as a date refuses each value, since no comparison with it is
        // possible. The times below work in the same way.
        return b && a && *b <= *v && *v <= *a;
    }
    case 8: {
        const auto v = reg::TestoAOra(t);
        if (!v) return false;
        const auto b = m_MinValue.isEmpty() ? std::optional<QTime>(QTime(0, 0, 0)) : reg::TestoAOra(m_MinValue);
        const auto a = m_MaxValue.isEmpty() ? std::optional<QTime>(QTime(23, 59, 59)) : reg::TestoAOra(m_MaxValue);
        return b && a && *b <= *v && *v <= *a;
    }
    default: return true;
    }
}

// Names just the bounds that were set. With neither set, the value failed the type's own limits
// and a general message is given.
QString usrText::TestoIntervallo() const
{
    // The bounds as the field reads them, numbers in the regional form.
    const auto limite = [this](const QString& v) {
        if (m_DataType == 7 || m_DataType == 8) return v.trimmed();
        const double n = ValoreConPunto(v);
        return reg::NumeroATesto(m_DataType == 5 ? std::nearbyint(n) : n).trimmed();
    };
    if (!m_MinValue.isEmpty() && !m_MaxValue.isEmpty())
        return QStringLiteral("Il valore deve essere compreso tra ") + limite(m_MinValue) + QStringLiteral(" e ") +
               limite(m_MaxValue) + u'.';
    if (!m_MinValue.isEmpty()) return QStringLiteral("Il valore non pu\u00f2 essere inferiore a ") + limite(m_MinValue) + u'.';
    if (!m_MaxValue.isEmpty()) return QStringLiteral("Il valore non pu\u00f2 essere superiore a ") + limite(m_MaxValue) + u'.';
    return m_DataType == 7 || m_DataType == 8 ? MessaggioCampo() : ModSicurCant::TestoMessaggio(100);
}

// Dates and times are read by the field's data type, so they go to the date formatter whatever
// kind of pattern m_DataFormat is. A text that cannot be read is kept, so the user sees what was
// typed.
QString usrText::FormattaTesto(const QString& valore) const
{
    if (m_DataFormat.isEmpty()) return valore;
    QString r;
    if ((m_DataType == 7 || m_DataType == 8) && !valore.trimmed().isEmpty()) {
        const auto d = LeggiDataOra(valore);
        r = d ? modTextEditBox::FormattaData(*d, m_DataFormat) : valore;
    } else {
        r = modTextEditBox::Formatta(valore, m_DataFormat);
    }
    return modTextEditBox::Formatta(r, m_DataFormat);
}
