// Data-entry framework: the form protocol, the form start, the clearing and
// enabling of a window, its tab order and position, the key filter, the
// shared recordsets and the small checks.
#include "forms/ModSicurCant_interno.h"

#include "core/Globali.h"
#include "core/ModClassi.h"
#include "core/modFunzioni.h"
#include "forms/usrText.h"
#include "platform/errori.h"
#include "platform/regional/regional.h"
#include "platform/settings/settings.h"
#include "platform/ui/dialoghi.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMetaMethod>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QTableView>
#include <QTextEdit>
#include <QTime>

namespace ModSicurCant {

namespace db = platform::db;
namespace ui = platform::ui;

namespace interno {

// Without ancheUtente, clicks and keys stay queued until a later round, so the user cannot act on
// a window that is half cleared or half enabled.
void ElaboraEventi(bool ancheUtente)
{
    QCoreApplication::processEvents(ancheUtente ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
}

db::Connection& Connessione()
{
    return ModClassi::Connessione();
}

[[noreturn]] void ControlloMancante(const QString& nome)
{
    throw platform::Errore(platform::errori::ControlloMancante,
                           platform::errori::Testo(platform::errori::ControlloMancante).arg(nome));
}

[[noreturn]] void TipoNonCorrispondente() { throw platform::errori::Di(platform::errori::TipoNonCorrispondente); }

// Controllo for names that must exist: it throws instead of giving null, so callers use the result
// untested.
QWidget* ControlloRichiesto(QObject* finestra, const QString& nome)
{
    QWidget* w = Controllo(finestra, nome);
    if (!w) ControlloMancante(nome);
    return w;
}

// The order of the tests matters. usrText comes first so that it is never taken for a plain field,
// and check boxes and radio buttons come before QAbstractButton, their base class, which would
// otherwise claim them as push buttons.
Tipo TipoDi(const QWidget* w)
{
    if (qobject_cast<const usrText*>(w)) return Tipo::Utente;
    if (qobject_cast<const QLabel*>(w)) return Tipo::Etichetta;
    if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w)) return Tipo::Testo;
    if (qobject_cast<const QTextEdit*>(w)) return Tipo::TestoRicco;
    if (qobject_cast<const QCheckBox*>(w)) return Tipo::Spunta;
    if (qobject_cast<const QRadioButton*>(w)) return Tipo::Opzione;
    if (qobject_cast<const QComboBox*>(w)) return Tipo::Combo;
    if (qobject_cast<const QTableView*>(w)) return Tipo::Griglia;
    if (qobject_cast<const QAbstractButton*>(w)) return Tipo::Pulsante;
    return Tipo::Altro;
}

namespace {
// Controls whose own children are parts of them, not controls of the window.
bool Composto(const QWidget* w)
{
    // QAbstractScrollArea covers grids and text boxes, but also QScrollArea: controls placed
    // inside one are not listed by Controlli.
    return qobject_cast<const usrText*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QLineEdit*>(w);
}
} // namespace

// The controls that clearing and enabling work on. The climb starts at the parent, so a composite
// control is itself listed while its parts are not: of an editable combo in a frame, the frame and
// the combo are given, the combo's line edit is not.
QList<QWidget*> Controlli(QWidget* finestra)
{
    QList<QWidget*> out;
    for (QWidget* w : finestra->findChildren<QWidget*>()) {
        bool interno = false;
        for (QWidget* p = w->parentWidget(); p && p != finestra; p = p->parentWidget())
            if (Composto(p)) {
                interno = true;
                break;
            }
        if (!interno) out << w;
    }
    return out;
}

QString TestoDi(QWidget* w)
{
    if (!w) return QString();
    if (auto* u = qobject_cast<usrText*>(w)) return u->text();
    if (auto* l = qobject_cast<QLineEdit*>(w)) return l->text();
    if (auto* p = qobject_cast<QPlainTextEdit*>(w)) return p->toPlainText();
    if (auto* t = qobject_cast<QTextEdit*>(w)) return t->toPlainText();
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
    if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentText();
    // Buttons are read here through their text property; a widget without one gives an empty
    // string.
    return w->property("text").toString();
}

// A null widget or one of another type is passed over silently. On a combo box only an editable
// one takes the text, as setEditText does nothing without a line edit.
void ImpostaTestoDi(QWidget* w, const QString& testo)
{
    if (auto* u = qobject_cast<usrText*>(w)) u->LetText(testo);
    else if (auto* l = qobject_cast<QLineEdit*>(w)) l->setText(testo);
    else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) p->setPlainText(testo);
    else if (auto* t = qobject_cast<QTextEdit*>(w)) t->setPlainText(testo);
    else if (auto* l = qobject_cast<QLabel*>(w)) l->setText(testo);
    else if (auto* c = qobject_cast<QComboBox*>(w)) c->setEditText(testo);
}

// Strips only the space character; tabs and trailing spaces stay.
QString SenzaSpaziIniziali(const QString& s)
{
    qsizetype i = 0;
    while (i < s.size() && s.at(i) == u' ') ++i;
    return s.mid(i);
}

// Reads the number a text begins with and ignores what follows. With a decimal comma, "12,5 kg"
// gives 12.5 when ancheRegionale is set and 12 when it is not. Thousands separators are not known:
// the point always counts as the decimal sign, and a second separator ends the number.
std::optional<double> NumeroIniziale(const QString& testo, bool ancheRegionale)
{
    qsizetype i = 0;
    const qsizetype n = testo.size();
    while (i < n && testo.at(i).isSpace()) ++i;
    QString num;
    if (i < n && (testo.at(i) == u'+' || testo.at(i) == u'-')) num += testo.at(i++);
    const QChar dec = platform::regional::SeparatoreDecimale();
    bool cifre = false, virgola = false;
    for (; i < n; ++i) {
        const QChar c = testo.at(i);
        if (c.unicode() >= '0' && c.unicode() <= '9') {
            num += c;
            cifre = true;
        } else if (!virgola && (c == u'.' || (ancheRegionale && c == dec))) {
            num += u'.';
            virgola = true;
        } else {
            break;
        }
    }
    // A lone sign or point is no number: the caller gets no value, which it can tell from a real
    // 0.
    if (!cifre) return std::nullopt;
    bool ok = false;
    const double v = num.toDouble(&ok);
    if (!ok) return std::nullopt;
    return v;
}

// Each entry must be closed by "/": "txtA/txtB/" gives two entries, "txtA/txtB" only the first. An
// empty list splits into one empty piece, so there is always a last one to remove, and the result
// is empty.
QStringList Voci(const QString& lista)
{
    QStringList voci = lista.split(u'/');
    voci.removeLast(); // text after the last "/" is not an entry
    return voci;
}

} // namespace interno

using namespace interno;

// ---- form protocol ------------------------------------------------------

QWidget* Controllo(QObject* finestra, const QString& nome)
{
    // An empty name has to be refused here, or it would match the first child that has no object
    // name.
    if (!finestra || nome.isEmpty()) return nullptr;
    for (QWidget* w : finestra->findChildren<QWidget*>())
        if (w->objectName().compare(nome, Qt::CaseInsensitive) == 0) return w;
    return nullptr;
}

// The whole signature is compared, parameters included, so a bare name is never found. Normalizing
// first lets "ReadExternalVal(QVariant&, const QString&)" match the form Qt keeps,
// "ReadExternalVal(QVariant&,QString)". Inherited members count too.
bool HaMembro(const QObject* finestra, const char* firma)
{
    if (!finestra) return false;
    const QByteArray n = QMetaObject::normalizedSignature(firma);
    return finestra->metaObject()->indexOfMethod(n.constData()) >= 0;
}

namespace interno {
std::optional<QMetaMethod> Membro(const QObject* finestra, const char* firma)
{
    if (!finestra) return std::nullopt;
    const QByteArray n = QMetaObject::normalizedSignature(firma);
    const int i = finestra->metaObject()->indexOfMethod(n.constData());
    if (i < 0) return std::nullopt;
    return finestra->metaObject()->method(i);
}
} // namespace interno

// Reaches only members without parameters. True says that the member exists and was called, not
// that it succeeded; anything it returns is dropped. The direct connection runs it before this
// function returns.
bool Chiama(QObject* finestra, const char* nome)
{
    const auto m = Membro(finestra, QByteArray(nome).append("()").constData());
    if (!m) return false;
    m->invoke(finestra, Qt::DirectConnection);
    return true;
}

QString Tabella(const QObject* finestra) { return finestra ? finestra->property("Tabella").toString() : QString(); }
int FlagOper(const QObject* finestra) { return finestra ? finestra->property("FlagOper").toInt() : 0; }
void ImpostaFlagOper(QObject* finestra, int valore)
{
    // On a window that declares no such property, Qt creates a dynamic one, which FlagOper() then
    // reads back.
    if (finestra) finestra->setProperty("FlagOper", valore);
}
QString Var_Filtro(const QObject* finestra) { return finestra ? finestra->property("Var_Filtro").toString() : QString(); }

namespace interno {
void ControlliTestata(QObject* finestra, bool attivo)
{
    // A window without this member is left as it is, with no error.
    if (auto m = Membro(finestra, "ControlliTestata(bool)")) m->invoke(finestra, Qt::DirectConnection, Q_ARG(bool, attivo));
}

QString Didascalia(const QWidget* finestra) { return finestra ? finestra->windowTitle() : QString(); }
} // namespace interno

// ---- start, clearing, enabling, tab order -------------------------------

void AvviaForm(QWidget* finestra, const QString& tabella, bool primo)
{
    if (!finestra) return;
    // Every step runs even when an earlier one failed.
    auto passo = [](auto&& f) {
        try {
            f();
        } catch (...) {
        }
    };
    if (primo) {
        // Tabella is set before frmInit and SetCampi, so both can already rely on it.
        passo([&] { finestra->setProperty("Tabella", tabella); });
        passo([&] { LeggiPosizione(finestra, false, false); });
        passo([&] { Chiama(finestra, "frmInit"); });
        passo([&] { ImpostaTabulazione(finestra); });
        passo([&] { Chiama(finestra, "SetCampi"); });
        passo([&] { MostraForm(finestra); });
    }
    passo([&] { ImpostaFlagOper(finestra, OperChiave); });
    passo([&] { PulisciForm(finestra); });
    // The key defaults follow the clearing, which would otherwise wipe them.
    passo([&] { Chiama(finestra, "DefaultCampiKey"); });
    passo([&] { MostraForm(finestra); });
}

// Brings the window to its key stage: fields emptied, everything AbilitaControlli handles
// disabled, the header enabled. A failure on one control does not stop the others.
void PulisciForm(QWidget* finestra)
{
    if (!finestra) return;
    for (QWidget* w : Controlli(finestra)) {
        try {
            switch (TipoDi(w)) {
            case Tipo::Etichetta: {
                auto* l = static_cast<QLabel*>(w);
                // Only a label with a frame is treated as showing data; one without a frame is a
                // caption and keeps its text.
                if (l->frameShape() != QFrame::NoFrame) l->clear();
                break;
            }
            case Tipo::Testo:
            case Tipo::TestoRicco:
                ImpostaTestoDi(w, QString());
                break;
            case Tipo::Utente: {
                auto* u = static_cast<usrText*>(w);
                // Two field kinds are refilled rather than emptied: 9 with today's date, 10 with
                // the present hour and minutes, for example 14 and 05 around the regional time
                // separator.
                if (u->gesData() == 9)
                    u->LetText(platform::regional::DataATesto(QDate::currentDate()));
                else if (u->gesData() == 10)
                    u->LetText(QTime::currentTime().toString(QStringLiteral("HH")) + platform::regional::SeparatoreOra() +
                               QTime::currentTime().toString(QStringLiteral("mm")));
                else
                    u->LetText(QString());
                break;
            }
            case Tipo::Spunta:
                static_cast<QCheckBox*>(w)->setChecked(false);
                break;
            case Tipo::Opzione: {
                auto* o = static_cast<QRadioButton*>(w);
                const bool esclusivo = o->autoExclusive();
                // Qt refuses to uncheck the ticked button of an auto-exclusive set, so exclusivity
                // is lifted for the change and then put back as it was.
                o->setAutoExclusive(false);
                o->setChecked(false);
                o->setAutoExclusive(esclusivo);
                break;
            }
            case Tipo::Combo: {
                auto* c = static_cast<QComboBox*>(w);
                // A combo with a fixed list keeps its current choice.
                if (c->isEditable()) c->setEditText(QString());
                break;
            }
            case Tipo::Griglia:
                RilasciaGriglia(static_cast<QTableView*>(w));
                break;
            default:
                break;
            }
        } catch (...) {
        }
        // Paint and timer events run between one control and the next. The list being walked holds
        // plain pointers, so no handler reached from here may delete a control.
        ElaboraEventi();
    }
    try {
        // Everything is disabled first and the header enabled after; in the opposite order the
        // header would end up disabled too.
        AbilitaControlli(finestra, false);
    } catch (...) {
    }
    try {
        ControlliTestata(finestra, true);
    } catch (...) {
    }
}

// Grids, rich text boxes and controls of other types keep their state in both directions.
void AbilitaControlli(QWidget* finestra, bool abilita)
{
    if (!finestra) return;
    for (QWidget* w : Controlli(finestra)) {
        switch (TipoDi(w)) {
        case Tipo::Etichetta:
        case Tipo::Pulsante:
        case Tipo::Spunta:
        case Tipo::Opzione:
        case Tipo::Combo:
            w->setEnabled(abilita);
            break;
        case Tipo::Utente:
            static_cast<usrText*>(w)->LetEnabled(abilita);
            break;
        case Tipo::Testo:
            // A plain text field whose name begins with "ltxt" stays disabled even when the rest
            // is enabled; the prefix is compared with its case.
            w->setEnabled(w->objectName().startsWith(QStringLiteral("ltxt")) ? false : abilita);
            break;
        default:
            break;
        }
        ElaboraEventi();
    }
}

// Chains the controls in the order CampiTabula lists them. Without that member, or with an empty
// list, the tab order stays as it is; a listed name with no control throws, and the entries after
// it are not reached.
void ImpostaTabulazione(QWidget* finestra)
{
    if (!finestra) return;
    QString elenco;
    if (auto m = Membro(finestra, "CampiTabula()")) m->invoke(finestra, Qt::DirectConnection, Q_RETURN_ARG(QString, elenco));
    int indice = 0;
    QWidget* precedente = nullptr;
    for (const QString& voce : Voci(elenco)) {
        // Entries ending in "}" or "]" take no part and use up no index: "txtA/x]/txtB/" gives
        // txtA index 0 and txtB index 1.
        if (voce.endsWith(u'}') || voce.endsWith(u']')) continue;
        QWidget* w = ControlloRichiesto(finestra, voce);
        // Tab focus is added to the policy the control already has, so one that takes focus by a
        // click still does.
        w->setFocusPolicy(Qt::FocusPolicy(w->focusPolicy() | Qt::TabFocus));
        w->setProperty("TabIndex", indice++);
        if (precedente) QWidget::setTabOrder(precedente, w);
        precedente = w;
    }
}

// ---- position and size -------------------------------------------------

namespace {
// Positions are stored under the window's objectName: renaming a window loses what was saved for
// it.
QString Applicazione(const QWidget* finestra) { return RadiceImpostazioni + QStringLiteral("\\") + finestra->objectName(); }

using modFunzioni::Cornice;
using modFunzioni::TwipPerPixel;

long LeggiNumero(const QString& app, const QString& chiave)
{
    const QString v = platform::settings::GetSetting(app, QStringLiteral("Posizioni"), chiave, QStringLiteral("0"));
    return long(Val(v));
}

void Salva(const QString& app, const QString& chiave, const QString& valore)
{
    platform::settings::SaveSetting(app, QStringLiteral("Posizioni"), chiave, valore);
}
} // namespace

// Stored values are in twips and are divided down to pixels. Without dimensione the frame keeps
// its present size and only moves.
void LeggiPosizione(QWidget* finestra, bool dimensione, bool ricerca)
{
    const QString app = Applicazione(finestra);
    QWidget* c = Cornice(finestra);
    const long top = LeggiNumero(app, QStringLiteral("Top"));
    const long left = LeggiNumero(app, QStringLiteral("Left"));
    const QPoint p(int(left / TwipPerPixel), int(top / TwipPerPixel));
    QSize dim = c->size();
    if (dimensione) {
        const long h = LeggiNumero(app, QStringLiteral("Height"));
        const long w = LeggiNumero(app, QStringLiteral("Width"));
        dim = QSize(int(w / TwipPerPixel), int(h / TwipPerPixel));
    }
    // A window of its own is placed by its client area, as it was saved.
    if (c->isWindow()) {
        c->setGeometry(QRect(p, dim));
        modFunzioni::DentroSchermo(c);
    } else {
        c->move(p);
        c->resize(dim);
    }
    if (ricerca) {
        // The stored text passes through a whole number, so the column texts hold a number
        // whatever was saved, and 0 when nothing was.
        ColonnaOrdinamento = NumeroSQL(double(LeggiNumero(app, QStringLiteral("Ordinamento"))));
        ColonnaRicerca = NumeroSQL(double(LeggiNumero(app, QStringLiteral("Ricerca"))));
        // FiltroAttivo stays false until both the search fields and the operators are filled.
        FiltroAttivo = false;
        RiempiCampiRicerca(finestra);
        RiempiOperatori(finestra);
        FiltroAttivo = true;
    }
}

void SalvaPosizione(QWidget* finestra, bool dimensione, bool ricerca)
{
    QString chiave; // the objectName
    modFunzioni::SalvaPosizioneForm(finestra, chiave, dimensione);
    const QString app = Applicazione(finestra);
    if (ricerca) {
        // The names must stay the same as those LeggiPosizione reads.
        Salva(app, QStringLiteral("Ordinamento"), ColonnaOrdinamento);
        Salva(app, QStringLiteral("Ricerca"), ColonnaRicerca);
    }
}

// Height and width come in twips. A minimized or maximized frame is left alone.
void DimensionaForm(QWidget* finestra, long altezza, long larghezza)
{
    QWidget* c = Cornice(finestra);
    if (c->isMinimized() || c->isMaximized()) return;
    c->resize(int(larghezza / TwipPerPixel), int((altezza + 105) / TwipPerPixel));
    // LeggiPosizione moves a child window with no stored position to 0,0, so that place counts as
    // not chosen and the frame is centred; any other position is kept. In a space 1000 wide, a
    // frame of 400 goes to x = 300.
    if (c->x() == 0 && c->y() == 0) {
        QSize spazio;
        // A child window is centred in the viewport of its area, which its coordinates refer to;
        // any other frame in its screen.
        if (auto* s = qobject_cast<QMdiSubWindow*>(c); s && s->mdiArea())
            spazio = s->mdiArea()->viewport()->size();
        else if (QScreen* sc = c->screen() ? c->screen() : QGuiApplication::primaryScreen())
            spazio = sc->geometry().size();
        c->move((spazio.width() - c->width()) / 2, (spazio.height() - c->height()) / 2);
    }
}

void MostraForm(QWidget* finestra)
{
    if (!finestra) return;
    QWidget* c = Cornice(finestra);
    c->show();
    // Showing the frame does not bring back a window hidden inside it, so that is shown as well.
    if (c != finestra) finestra->show();
    c->raise();
}

// ---- key filter and reading the row of the key --------------------------

void ImpostaFiltroChiave(QWidget* finestra)
{
    // Ties a table to the control that holds its key and to the key column; genere decides how the
    // value is written in the condition.
    struct Chiave {
        const char* tabella;
        const char* controllo;
        const char* colonna;
        int genere; // 0 number, 1 number between apostrophes, 2 text
    };
    static const Chiave chiavi[] = {
        {"Cantieri", "txtCantCod", "CantCod", 1},
        {"Anag_Attivita", "txtAnatId", "AnatId", 0},
        {"Anag_Schede_Rischio", "txtSkriId", "SkriId", 0},
        {"Anag_Schede_Grafici", "txtSkgrId", "SkgrId", 0},
        {"Anag_Costi_Sicurezza", "txtCosiId", "CosiId", 0},
        {"Costi_Cantiere", "txtCocaId", "CocaId", 0},
        {"Compatibilita", "txtCompId", "CompId", 0},
        {"Misure_Prevenzione_Cant", "txtMiprId", "MiprId", 0},
        {"Comuni", "txtComuCod", "ComuCod", 2},
    };
    // For a table not listed above, Var_Filtro keeps the value it had. For a listed one the key
    // control must exist, or ControlloRichiesto throws.
    const QString tabella = Tabella(finestra);
    for (const Chiave& k : chiavi) {
        if (tabella.compare(QLatin1String(k.tabella), Qt::CaseInsensitive) != 0) continue;
        const QString testo = TestoDi(ControlloRichiesto(finestra, QLatin1String(k.controllo)));
        const QString colonna = QLatin1String(k.colonna);
        QString filtro;
        if (k.genere == 2) {
            filtro = colonna + QStringLiteral(" = '") + modFunzioni::ApiciSQL(testo) + u'\'';
        } else {
            // A number key is rebuilt from its numeric value, so other characters typed after it
            // never reach the condition. A typed 12 gives CantCod = '12' for Cantieri but AnatId =
            // 12 for Anag_Attivita.
            const QString n = NumeroSQL(Val(testo));
            filtro = k.genere == 1 ? colonna + QStringLiteral(" = '") + n + u'\'' : colonna + QStringLiteral(" = ") + n;
        }
        finestra->setProperty("Var_Filtro", filtro);
        return;
    }
}

// The filter is worked out first, because NuovoRecord receives it from Var_Filtro. The empty query
// opens the whole table.
void LeggiRecordForm(QWidget* finestra)
{
    ImpostaFiltroChiave(finestra);
    ApriRecordsetForm(Tabella(finestra), QString());
    // Closes the shared recordset on every way out, also when NuovoRecord throws. It is declared
    // after the opening, so a failed opening has nothing to close.
    struct Chiudi {
        ~Chiudi() { ChiudiRecordsetForm(); }
    } chiudi;
    NuovoRecord(finestra, RecordsetForm, Var_Filtro(finestra));
}

void CaricaDaChiave(QWidget* finestra)
{
    const QString tabella = Tabella(finestra);
    QString chiave;
    if (tabella == QLatin1String("Cantieri")) chiave = QStringLiteral("txtCantCod");
    else if (tabella == QLatin1String("Anag_Attivita")) chiave = QStringLiteral("txtAnatId");
    else if (tabella == QLatin1String("Comuni")) chiave = QStringLiteral("txtComuCod");
    // Leading spaces do not count, so a key of blanks is treated as empty and no row is read. For
    // other tables the length stays 0.
    const int lunghezza = chiave.isEmpty() ? 0 : int(SenzaSpaziIniziali(TestoDi(ControlloRichiesto(finestra, chiave))).size());
    // Reset even when nothing is read, so that no earlier answer is still there afterwards.
    RispostaUtente = 0;
    if (lunghezza > 0) LeggiRecordForm(finestra);
}

// ---- shared recordsets ---------------------------------------------------

namespace {
// A blank query means the whole table; with a query, tabella is not used.
db::Recordset Apri(const QString& tabella, const QString& query)
{
    if (query.trimmed().isEmpty()) return Connessione().ApriTabella(tabella);
    return Connessione().Execute(query);
}
} // namespace

void ApriRecordsetForm(const QString& tabella, const QString& query)
{
    // The old recordset is let go first: if the opening throws, the shared variable is left empty
    // instead of holding rows of an earlier query.
    RecordsetForm = db::Recordset();
    RecordsetForm = Apri(tabella, query);
}

void ChiudiRecordsetForm()
{
    RecordsetForm.Close();
    RecordsetForm = db::Recordset();
}

// On true the auxiliary recordset stays open on its first row, ready for the caller to read and
// then close with ChiudiRecordsetAusiliario. On false it is already dropped.
bool EsisteRecord(const QString& tabella, const QString& query)
{
    ApriRecordsetAusiliario(tabella, query);
    if (RecordsetAusiliario.RecordCount() > 0) {
        RecordsetAusiliario.MoveFirst();
        return true;
    }
    RecordsetAusiliario = db::Recordset();
    return false;
}

void ApriRecordsetAusiliario(const QString& tabella, const QString& query)
{
    RecordsetAusiliario = db::Recordset();
    RecordsetAusiliario = Apri(tabella, query);
}

// Replaces whatever the auxiliary recordset held, so a row found by EsisteRecord must be read
// before counting.
long ContaRecord(const QString& tabella, const QString& query)
{
    ApriRecordsetAusiliario(tabella, query);
    const long n = RecordsetAusiliario.RecordCount();
    RecordsetAusiliario.Close();
    return n;
}

void ChiudiRecordsetAusiliario()
{
    // ContaRecord leaves a closed recordset in the shared variable, hence the test before closing.
    if (RecordsetAusiliario.IsOpen()) RecordsetAusiliario.Close();
    RecordsetAusiliario = db::Recordset();
}

// Works on the form's recordset, not the auxiliary one: rows open there are lost, so it must not
// be called while they are being read.
bool ControllaEsistenza(const QString& query)
{
    RecordsetForm = db::Recordset();
    RecordsetForm = Connessione().Execute(query);
    const bool esiste = RecordsetForm.RecordCount() != 0;
    RecordsetForm = db::Recordset();
    return esiste;
}

// ---- small checks ---------------------------------------------------------

QString LunghezzaTesto(const QVariant& valore)
{
    // The length is given as text. Trailing spaces count and leading ones do not: "  ab " gives
    // "3".
    return QString::number(SenzaSpaziIniziali(modFunzioni::NullAStringa(valore)).size());
}

bool ControlloDate(const QString& inizio, const QString& fine)
{
    // Empty, 0 or not a date: the zero date.
    auto giorno = [](const QString& testo) -> QDate {
        static const QDate zero(1899, 12, 30);
        // A text that starts with no number, or with 0, is not even tried as a date.
        if (Val(testo) == 0) return zero;
        const auto d = platform::regional::TestoAData(testo);
        return d ? d->date() : zero;
    };
    // Equal days pass, and so do two empty dates. A start of 10 March 2024 with an empty end is
    // refused, because the end becomes 30 December 1899; an empty start accepts any end from that
    // day on.
    if (giorno(fine) < giorno(inizio)) {
        ui::MsgBox(TestoMessaggio(104), ui::vbOKOnly | ui::vbCritical, TestoMessaggio(101));
        return false;
    }
    return true;
}

} // namespace ModSicurCant
