/*
 * Helpers that windows call for the chores they have in common: building buttons, fields and
 * grids, reading and saving the window position, asking before changes are lost, and opening other
 * windows by their registered name. The functions keep no state of their own; what lasts lies in
 * the widgets they are given, the stored positions and the window registry. An opening by name
 * runs in a fixed order: create, prepare, show, read the results, let go. Change detection rests
 * on two readings of the fields, taken by the caller at different times and compared.
 */
#include "forms/FinestraComune.h"

#include "core/FinestraPrincipale.h"
#include "core/IChiamata.h"
#include "core/Immagini.h"
#include "core/RegistroFinestre.h"
#include "core/modFunzioni.h"
#include "forms/TestoMessaggio.h"
#include "forms/modTextEditBox.h"
#include "forms/usrText.h"
#include "platform/ui/dialoghi.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QTextEdit>

namespace FinestraComune {

void LeggiPosizione(QWidget* finestra)
{
    QString chiave;
    modFunzioni::LeggiPosizioneForm(finestra, chiave);
}

void SalvaPosizione(QWidget* finestra)
{
    QString chiave;
    modFunzioni::SalvaPosizioneForm(finestra, chiave);
}

void Apri(QWidget* finestra)
{
    if (QWidget* m = FinestraPrincipale::Finestra()) finestra->setWindowIcon(m->windowIcon());
    LeggiPosizione(finestra);
}

// The values carry no names, so two readings compare by place: controls added or removed in
// between make them differ even when the user typed nothing. A null window gives an empty list,
// and a control of a type not tested below adds nothing.
QStringList ValoriCampi(const QWidget* finestra)
{
    QStringList valori;
    if (!finestra) return valori;
    for (const QWidget* w : finestra->findChildren<QWidget*>()) {
        // A grid's cell editor is the grid's, and a list's own line edit
        // is read through the list.
        bool interno = false;
        // Climbs from the control towards the window and stops at the first grid, list or spin box
        // that encloses it.
        for (const QWidget* p = w->parentWidget(); p && p != finestra && !interno; p = p->parentWidget())
            interno = qobject_cast<const QAbstractItemView*>(p) || qobject_cast<const QComboBox*>(p) ||
                      qobject_cast<const QAbstractSpinBox*>(p);
        if (interno) continue;
        // For a list both index and text count, as "2|Roma": in an editable one the text can
        // change while the index stays. A push button that is not checkable fails its test and
        // adds nothing.
        if (const auto* t = qobject_cast<const QLineEdit*>(w)) valori << t->text();
        else if (const auto* c = qobject_cast<const QComboBox*>(w))
            valori << QString::number(c->currentIndex()) + u'|' + c->currentText();
        else if (const auto* b = qobject_cast<const QAbstractButton*>(w); b && b->isCheckable())
            valori << (b->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
        else if (const auto* e = qobject_cast<const QTextEdit*>(w)) valori << e->toPlainText();
        else if (const auto* p = qobject_cast<const QPlainTextEdit*>(w)) valori << p->toPlainText();
        else if (const auto* n = qobject_cast<const QAbstractSpinBox*>(w)) valori << n->text();
    }
    return valori;
}

bool ChiudereSenzaRegistrare(QWidget* finestra)
{
    return ChiudereSenzaRegistrare(finestra ? finestra->windowTitle() : QString());
}

bool ChiudereSenzaRegistrare(const QString& titolo)
{
    // The second button, No, is the default, so a hasty Enter keeps the window open; only an
    // explicit Yes gives true.
    return platform::ui::MsgBox(ModSicurCant::TestoMessaggio(107),
                                platform::ui::vbYesNo | platform::ui::vbDefaultButton2 | platform::ui::vbInformation,
                                titolo) == platform::ui::vbYes;
}

bool AnnullareModifiche(QWidget* finestra)
{
    return platform::ui::MsgBox(ModSicurCant::TestoMessaggio(118),
                                platform::ui::vbYesNo | platform::ui::vbQuestion | platform::ui::vbDefaultButton2,
                                finestra ? finestra->windowTitle() : QString()) == platform::ui::vbYes;
}

// Qt has two codes for the key, Key_Return on the main keyboard and Key_Enter on the keypad. The
// event type is tested first because the cast to QKeyEvent holds only for key events.
bool Invio(const QEvent* evento)
{
    if (evento->type() != QEvent::KeyPress) return false;
    const int k = static_cast<const QKeyEvent*>(evento)->key();
    return k == Qt::Key_Return || k == Qt::Key_Enter;
}

QPushButton* Pulsante(QWidget* padre, const char* nome, const QString& testo, int icona)
{
    auto* b = new QPushButton(testo, padre);
    b->setObjectName(QString::fromLatin1(nome));
    // 0 is a valid standard pixmap, hence the negative value for no icon.
    if (icona >= 0) b->setIcon(Immagini::IconaStandard(padre, QStyle::StandardPixmap(icona)));
    // In a QDialog push buttons are auto-default from the start, and Enter in a field could press
    // one.
    b->setAutoDefault(false);
    return b;
}

// The layout has no parent yet; the caller must put it into a window or another layout.
QHBoxLayout* RigaPulsanti(std::initializer_list<QPushButton*> pulsanti)
{
    auto* riga = new QHBoxLayout;
    riga->addStretch();
    for (QPushButton* b : pulsanti) riga->addWidget(b);
    return riga;
}

usrText* Campo(QWidget* padre, const QString& nome)
{
    auto* t = new usrText(padre);
    t->setObjectName(nome);
    return t;
}

QTableView* GrigliaScelta(QWidget* padre, const QString& nome)
{
    auto* g = new QTableView(padre);
    g->setObjectName(nome);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return g;
}

void GrigliaModificabile(QTableView* griglia)
{
    griglia->setSelectionBehavior(QAbstractItemView::SelectRows);
    griglia->setSelectionMode(QAbstractItemView::ExtendedSelection);
    griglia->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                             QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
}

void MostraEAttendi(QWidget* finestra)
{
    QPointer<QWidget> p(finestra);
    // Modality has to be set before the window is shown; Qt does not apply it to one already
    // visible.
    finestra->setWindowModality(Qt::ApplicationModal);
    QEventLoop ciclo;
    QObject::connect(finestra, &QObject::destroyed, &ciclo, &QEventLoop::quit);
    finestra->show();
    // If the window was already destroyed during show(), quit() came before the loop started and
    // had no effect; exec() would then never return. The guarded pointer tells this case.
    if (p) ciclo.exec();
}

bool ApriPreparata(QWidget* sopra, const QString& nome, const std::function<bool(QWidget*)>& prepara,
                   const QString& nonDisponibile, const std::function<void(QWidget*)>& dopo)
{
    return ApriPreparata(sopra->windowTitle(), nome, prepara, nonDisponibile, dopo);
}

// The show step must return only when the user has finished with the window, because its results
// are read and its deletion is requested straight afterwards.
bool ApriPreparata(const QString& titolo, const QString& nome, const std::function<bool(QWidget*)>& prepara,
                   const QString& nonDisponibile, const std::function<void(QWidget*)>& dopo)
{
    // A guarded pointer, since the window may delete itself while it is shown; it is tested again
    // before each later use.
    QPointer<QWidget> w = RegistroFinestre::Crea(nome);
    if (!FinestraPrincipale::Preparata(w, prepara, titolo, nonDisponibile)) return false;
    if (auto mostra = RegistroFinestre::ModoMostra(nome))
        mostra(w);
    else if (auto* d = qobject_cast<QDialog*>(w.data()))
        d->exec();
    if (w && dopo) dopo(w);
    // The deletion waits for the event loop, so events still being handled for the window can
    // finish first.
    if (w) w->deleteLater();
    return true;
}

bool ApriChiamata(QWidget* sopra, const QString& nome, Chiamata tipo, const QString& nonDisponibile)
{
    return ApriPerNome<IChiamata>(
        sopra, nome, [tipo](IChiamata& c) { c.ImpostaChiamata(tipo); }, nonDisponibile);
}

// The hint is stored twice, as the current one and as the first one.
void Imposta(usrText& campo, int lunghezza, int gesData, int formato, int decimali, int allineamento,
             const QString& suggerimento)
{
    modTextEditBox::Campo c;
    c.lunghezzaMax = lunghezza;
    c.gesData = gesData;
    c.allineamento = allineamento;
    c.formato = formato;
    c.decimali = decimali;
    c.suggerimento = suggerimento;
    c.primoSuggerimento = suggerimento;
    modTextEditBox::ImpostaCampo(campo, c);
}

void ImpostaImporto(usrText& campo, int formato)
{
    modTextEditBox::Campo c;
    // The length is measured on the negative limit, the longest text: with thousands separators
    // and two decimals, -999.999.999,99 takes 15 characters.
    c.lunghezzaMax =
        int(modTextEditBox::FormattaNumero(-ImportoMassimo, modTextEditBox::FormatoDato(formato)).size());
    c.gesData = modTextEditBox::PresetDecimale;
    c.formato = formato;
    c.decimali = 2;
    // The field reads its limits with a point.
    c.valoreMax = QString::number(ImportoMassimo, 'f', 2);
    c.valoreMin = QString::number(-ImportoMassimo, 'f', 2);
    modTextEditBox::ImpostaCampo(campo, c);
}

} // namespace FinestraComune
