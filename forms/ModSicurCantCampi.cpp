// Data-entry framework: the binder between controls and columns, the row
// found or created, the save and delete in one transaction, the mandatory
// fields and the numeric reading.
#include "forms/ModSicurCant_interno.h"

#include "core/Globali.h"
#include "core/ModClassi.h"
#include "core/modFunzioni.h"
#include "forms/FinestraDati.h"
#include "forms/usrText.h"
#include "platform/errori.h"
#include "platform/regional/regional.h"
#include "platform/ui/dialoghi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <cmath>

namespace ModSicurCant {

namespace db = platform::db;
namespace ui = platform::ui;
using namespace interno;

namespace {

// ControlloObbligatori treats a usrText whose ForeColor equals this value as holding a wrong
// entry, whatever its text is.
constexpr long ColoreRosso = 255;

// One entry of SetObj.
struct Voce {
    // Controllo and Esterno entries each use up one column name of the field list, while a Passo
    // entry uses none; both loops over the entries rely on this.
    enum Genere { Controllo,
                  Esterno,
                  Passo } genere = Controllo;
    QString testo; // the entry as written
    QString nome;  // control (array) name, or the key between the braces
    // Stays -1 for an entry without a numeric index in parentheses. For an option button it is
    // also the column value the button stands for.
    int indice = -1;
    QString passo; // text between the square brackets
};

// Sorts an entry by its brackets: "[W1]" becomes a Passo with passo "W1", "{Key}" an Esterno with
// nome "Key", "opt(2)" a Controllo with nome "opt" and indice 2. Other text is a plain control
// name.
Voce Analizza(const QString& voce)
{
    Voce v;
    v.testo = voce;
    if (voce.startsWith(u'[') && voce.endsWith(u']')) {
        v.genere = Voce::Passo;
        v.passo = voce.mid(1, voce.size() - 2);
    } else if (voce.startsWith(u'{') && voce.endsWith(u'}')) {
        v.genere = Voce::Esterno;
        v.nome = voce.mid(1, voce.size() - 2);
    } else if (voce.endsWith(u')') && voce.contains(u'(')) {
        const qsizetype p = voce.indexOf(u'(');
        v.nome = voce.left(p);
        bool ok = false;
        v.indice = voce.mid(p + 1, voce.size() - p - 2).trimmed().toInt(&ok);
        // A failed toInt leaves 0, which is a valid index, so "opt(x)" is put back to -1
        // explicitly.
        if (!ok) v.indice = -1;
    } else {
        v.nome = voce;
    }
    return v;
}

void AdjExternal(QWidget* finestra, const QString& passo)
{
    // The direct connection runs the step before this call returns, so entries handled afterwards
    // see what it did. A window that does not provide the member skips the step.
    if (auto m = Membro(finestra, "AdjExternal(QString)")) m->invoke(finestra, Qt::DirectConnection, Q_ARG(QString, passo));
}

// Turns a column value into a check state: Null is false, a number is true unless it is 0 (so -1
// is true), and text that is not a number falls back to QVariant's own conversion.
bool Vero(const QVariant& v)
{
    if (v.isNull()) return false;
    if (v.typeId() == QMetaType::Bool) return v.toBool();
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok ? d != 0 : v.toBool();
}

// Reading: column value into the target.
void Scrivi(QWidget* finestra, const Voce& voce, QWidget* w, const QVariant& v)
{
    // Handled before the control is looked at, because the callers pass a null widget for entries
    // in braces.
    if (voce.genere == Voce::Esterno) {
        if (auto m = Membro(finestra, "ReadExternalVal(QVariant&,QString)")) {
            // The window's member takes a non-const reference, so it gets a local copy and cannot
            // alter the value read from the recordset.
            QVariant valore = v;
            m->invoke(finestra, Qt::DirectConnection, Q_ARG(QVariant&, valore), Q_ARG(QString, voce.nome));
        }
        return;
    }
    if (!w) ControlloRichiesto(finestra, voce.testo);
    const QString testo = modFunzioni::NullAStringa(v);
    switch (TipoDi(w)) {
    case Tipo::Etichetta:
    case Tipo::Testo:
    case Tipo::TestoRicco:
    case Tipo::Utente:
        ImpostaTestoDi(w, testo);
        break;
    case Tipo::Spunta:
        static_cast<QCheckBox*>(w)->setChecked(Vero(v));
        break;
    case Tipo::Opzione: {
        auto* o = static_cast<QRadioButton*>(w);
        bool ok = false;
        const double d = v.toDouble(&ok);
        // The button is chosen when the column equals its index: "opt(2)" is checked by 2 and
        // cleared by 1, by Null or by text that is no number.
        const bool scelto = !v.isNull() && ok && d == voce.indice;
        if (scelto) {
            o->setChecked(true);
        } else {
            // Qt does not let the checked button of an exclusive group be unchecked directly.
            // Exclusivity is lifted for the change and then restored, otherwise the previous row's
            // choice would stay on when no button matches.
            const bool esclusivo = o->autoExclusive();
            o->setAutoExclusive(false);
            o->setChecked(false);
            o->setAutoExclusive(esclusivo);
        }
        break;
    }
    case Tipo::Combo:
        if (auto m = Membro(finestra, "SetCombo(int&,QString&,QString)")) {
            // Local copies are needed because the member takes both arguments by non-const
            // reference.
            int indice = voce.indice;
            QString nome = voce.nome;
            m->invoke(finestra, Qt::DirectConnection, Q_ARG(int&, indice), Q_ARG(QString&, nome), Q_ARG(QString, testo));
        }
        break;
    default:
        break;
    }
}

// Writing: the value of the target; no value when it gives none.
std::optional<QVariant> Leggi(QWidget* finestra, const Voce& voce, QWidget* w)
{
    if (voce.genere == Voce::Esterno) {
        auto m = Membro(finestra, "WriteExternalVal(QString)");
        if (!m) return std::nullopt;
        QVariant r;
        m->invoke(finestra, Qt::DirectConnection, Q_RETURN_ARG(QVariant, r), Q_ARG(QString, voce.nome));
        // No value and a null value differ: nullopt leaves the column out of the write altogether,
        // while a null QVariant is passed on to be written.
        if (ENessunValore(r)) return std::nullopt;
        return r;
    }
    if (!w) ControlloRichiesto(finestra, voce.testo);
    switch (TipoDi(w)) {
    case Tipo::Etichetta:
    case Tipo::TestoRicco:
        return QVariant(TestoDi(w));
    case Tipo::Testo: {
        // A box tagged 0 holds a number; an untagged box holds text.
        const QVariant tag = w->property("Tag");
        bool numerico = false;
        // The conversion must succeed as well as give 0: an empty or non-numeric Tag also converts
        // to 0, but with ok false, and such a box stays text.
        if (tag.isValid() && !tag.isNull()) {
            bool ok = false;
            const double t = tag.toString().trimmed().toDouble(&ok);
            numerico = ok && t == 0;
        }
        if (numerico) return QVariant(Val(TestoDi(w)));
        return QVariant(TestoDi(w));
    }
    case Tipo::Utente: {
        auto* u = static_cast<usrText*>(w);
        // A local copy, since ValoreNumerico may replace the text with "0"; the control keeps
        // showing what was typed.
        QString testo = u->text();
        switch (u->DataType()) {
        case 0:
        case 1:
        case 2:
        case 3:
        case 4:
            return QVariant(testo);
        case 5:
            return QVariant(Val(testo));
        case 6:
        case 9:
            // Unlike kind 5, which takes whatever Val makes of the text, these kinds reject text
            // that is not a number and round to four decimals.
            return QVariant(ValoreNumerico(testo));
        case 7: {
            // Text that Val reads as 0, such as a field without digits, is written as a null date.
            // The test must precede the conversion, which would otherwise reject such text as
            // invalid.
            if (Val(testo) == 0) return QVariant();
            const QDateTime d = modFunzioni::StringaAData(testo, 0);
            if (!d.isValid()) TipoNonCorrispondente();
            return QVariant(d);
        }
        case 8: {
            const QDateTime t = modFunzioni::StringaAOra(testo);
            if (!t.isValid()) TipoNonCorrispondente();
            return QVariant(t);
        }
        default:
            return std::nullopt;
        }
    }
    case Tipo::Spunta:
        return QVariant(static_cast<QCheckBox*>(w)->isChecked());
    case Tipo::Opzione:
        // An unchecked button gives no value, so several buttons can share a column whose name is
        // repeated in the field list: with opt(0), opt(1) and opt(2) and the second checked, only
        // the value 1 is collected.
        if (static_cast<QRadioButton*>(w)->isChecked()) return QVariant(voce.indice);
        return std::nullopt;
    case Tipo::Combo: {
        auto m = Membro(finestra, "GetCombo(int&,QString&)");
        if (!m) return std::nullopt;
        int indice = voce.indice;
        QString nome = voce.nome;
        QVariant r;
        m->invoke(finestra, Qt::DirectConnection, Q_RETURN_ARG(QVariant, r), Q_ARG(int&, indice), Q_ARG(QString&, nome));
        if (ENessunValore(r)) return std::nullopt;
        return r;
    }
    default:
        return std::nullopt;
    }
}

QString ListaDaFinestra(QWidget* finestra, const char* firma)
{
    // Remains empty when the window lacks the member, which leaves the binder with no entries or
    // no columns to handle.
    QString r;
    if (auto m = Membro(finestra, firma)) m->invoke(finestra, Qt::DirectConnection, Q_RETURN_ARG(QString, r));
    return r;
}

// The columns and values the binder would write now. `passi` runs the
// "[W..]" steps (false when only looking).
void Raccogli(QWidget* finestra, const QString& oggetti, const QString& campi, bool passi, QStringList& colonne,
              QVariantList& valori)
{
    const QStringList voci = Voci(oggetti);
    const QStringList nomiCampi = Voci(campi);
    // Counted apart from the entries because steps take no column: with the entries txtA, [W1],
    // txtB and the columns A, B, txtB is still paired with B.
    qsizetype prossimo = 0;
    for (const QString& testo : voci) {
        const Voce voce = Analizza(testo);
        if (voce.genere == Voce::Passo) {
            // Steps run in list order between the readings, so a step can prepare the controls
            // that follow it. Those not starting with W belong to the reading side and are passed
            // over.
            if (passi && voce.passo.startsWith(u'W', Qt::CaseInsensitive)) AdjExternal(finestra, voce.passo);
            continue;
        }
        // Entries beyond the last column name are ignored, including any steps placed after them.
        if (prossimo >= nomiCampi.size()) break;
        // The name is taken before the value is read, so an entry that gives no value does not
        // shift the pairs after it.
        const QString colonna = nomiCampi.at(prossimo++);
        QWidget* w = voce.genere == Voce::Esterno ? nullptr : Controllo(finestra, voce.testo);
        if (voce.genere != Voce::Esterno && !w) ControlloRichiesto(finestra, voce.testo);
        if (auto v = Leggi(finestra, voce, w)) {
            colonne << colonna;
            valori << *v;
        }
        // Pending events are handled only during a real write; the comparison made for
        // MemorizzaCampi and CampiVariati goes straight through.
        if (passi) ElaboraEventi(false);
    }
}

// Dynamic property that keeps the snapshot on the window itself, so each open window has its own
// and it goes away with the window.
const char* const ProprietaValori = "_ModSicurCant_valori";

void Avviso(const QString& descrizione, const QString& titolo) { ui::MsgBox(descrizione, ui::vbOKOnly, titolo); }

QString Descrizione(const std::exception& e)
{
    // The framework's own errors carry their text as a QString; other exceptions offer only
    // what(), read here in the local 8-bit encoding.
    if (auto* p = dynamic_cast<const platform::Errore*>(&e)) return p->Description();
    return QString::fromLocal8Bit(e.what());
}

} // namespace

// ---- binder ------------------------------------------------------------------

void LeggiScriviCampi(QWidget* finestra, db::Recordset& rs, QString& modo, QString& oggetti, QString& campi)
{
    bool nuovo = false;
    // "W+" is the one mode that goes on with an empty recordset, since it adds a row. The caller's
    // variable is changed to "W", so only the local flag still tells an addition from an update.
    if (modo == QLatin1String("W+")) {
        modo = QStringLiteral("W");
        nuovo = true;
    } else if (rs.RecordCount() == 0) {
        // Without rows there is nothing to read or update, so the controls keep their contents and
        // the two lists are not filled in.
        return;
    }
    // The lists are passed by reference: empty ones are filled from the window and handed back to
    // the caller, while given ones are used as they are.
    if (oggetti.isEmpty()) oggetti = ListaDaFinestra(finestra, "SetObj()");
    if (campi.isEmpty()) campi = ListaDaFinestra(finestra, "SetFld()");

    if (modo != QLatin1String("R")) {
        // Writing: a failing entry fails the whole write (the caller's
        // transaction is rolled back); nothing is written in part.
        QStringList colonne;
        QVariantList valori;
        Raccogli(finestra, oggetti, campi, true, colonne, valori);
        // With a mode other than "W" the steps and readings have run but nothing is stored. The
        // same holds when no entry gave a value, as there would be no column to write.
        if (modo == QLatin1String("W") && !colonne.isEmpty()) {
            if (nuovo) rs.AddNew(colonne, valori);
            else rs.Update(colonne, valori);
        }
        return;
    }

    const QString titolo = QStringLiteral("Modulo ") + QStringLiteral("Lettura: ") + Didascalia(finestra);
    const QStringList nomiCampi = Voci(campi);
    qsizetype prossimo = 0;
    for (const QString& testo : Voci(oggetti)) {
        const Voce voce = Analizza(testo);
        // Reading handles errors entry by entry: a column or control that fails is reported and
        // the remaining ones are still shown, whereas in writing the exception leaves the
        // function.
        try {
            if (voce.genere == Voce::Passo) {
                if (voce.passo.startsWith(u'R', Qt::CaseInsensitive) || voce.passo.startsWith(u'F', Qt::CaseInsensitive))
                    AdjExternal(finestra, voce.passo);
                // Repeated here because continue jumps over the call at the end of the loop.
                ElaboraEventi();
                continue;
            }
            if (prossimo >= nomiCampi.size()) break;
            const QString colonna = nomiCampi.at(prossimo++);
            QWidget* w = voce.genere == Voce::Esterno ? nullptr : Controllo(finestra, voce.testo);
            Scrivi(finestra, voce, w, rs.Fields(colonna));
        } catch (const std::exception& e) {
            Avviso(Descrizione(e), titolo);
        }
        ElaboraEventi();
    }
}

// ---- unchanged values, for the cancel question ---------------------------------

namespace {
// The window's bound values as column, value pairs; throws when a typed value
// cannot be taken.
QVariantList ValoriCorrenti(QWidget* finestra)
{
    QStringList colonne;
    QVariantList valori;
    Raccogli(finestra, ListaDaFinestra(finestra, "SetObj()"), ListaDaFinestra(finestra, "SetFld()"), false, colonne,
             valori);
    QVariantList coppie;
    // Column names are stored beside the values, so a change in which columns give a value shows
    // up too; two columns make four elements.
    for (qsizetype i = 0; i < colonne.size(); ++i) coppie << colonne.at(i) << valori.at(i);
    return coppie;
}
} // namespace

void MemorizzaCampi(QWidget* finestra)
{
    if (!finestra) return;
    QVariantList istantanea;
    // A reading that fails leaves the snapshot empty, so CampiVariati later reports a change as
    // soon as the window gives at least one value.
    try {
        istantanea = ValoriCorrenti(finestra);
    } catch (...) {
    }
    finestra->setProperty(ProprietaValori, istantanea);
}

// Compares the window's present values with the snapshot of MemorizzaCampi, without running the
// "[W..]" steps. True means that something differs or that a typed value cannot be converted.
bool CampiVariati(QWidget* finestra)
{
    if (!finestra) return false;
    QVariantList ora;
    try {
        ora = ValoriCorrenti(finestra);
    } catch (...) {
        return true; // a value that cannot be taken was typed
    }
    const QVariantList prima = finestra->property(ProprietaValori).toList();
    // The number of values changes when, for instance, an option button is checked in a group that
    // had none, because unchecked buttons give no value.
    if (prima.size() != ora.size()) return true;
    for (qsizetype i = 0; i < ora.size(); ++i) {
        const QVariant& a = prima.at(i);
        const QVariant& b = ora.at(i);
        // Nullness is settled first: two nulls count as equal whatever their types, and a null
        // against a real value is a change.
        if (a.isNull() != b.isNull()) return true;
        if (a.isNull()) continue;
        if (a != b) return true;
    }
    return false;
}

// The order matters: ControlliTestata follows the general enabling so that its setting is the last
// applied, and the snapshot comes at the end so that the window starts out as unchanged.
void NuovoDaFinestra(QWidget* finestra)
{
    ImpostaFlagOper(finestra, OperNuovo);
    AbilitaControlli(finestra, true);
    ControlliTestata(finestra, false);
    MemorizzaCampi(finestra);
}

// ---- row shown or created ---------------------------------------------------

void MostraRecord(QWidget* finestra, db::Recordset& rs, bool abilita)
{
    if (abilita) AbilitaControlli(finestra, true);
    QString modo = QStringLiteral("R"), oggetti, campi;
    LeggiScriviCampi(finestra, rs, modo, oggetti, campi);
    if (abilita) ControlliTestata(finestra, false);
    // Taken from the controls after they are filled, not from the row, so a value that a control
    // displays differently from the column does not count as a change.
    MemorizzaCampi(finestra);
}

void NuovoRecord(QWidget* finestra, db::Recordset& rs, const QString& filtro, const QString&, const QString&)
{
    const QString titolo = QStringLiteral("Modulo: NewRecord");
    // Runs one step on its own: a failure is shown and the steps after it still take place.
    auto passo = [&](auto&& f) {
        try {
            f();
        } catch (const std::exception& e) {
            Avviso(Descrizione(e), titolo);
        }
    };
    // Reset first, so that when the row is found or the filter fails, the answer to an earlier
    // question is not left in this shared variable.
    RispostaUtente = 1;
    bool trovato = false;
    try {
        rs.SetFilter(filtro);
        trovato = rs.RecordCount() > 0;
    } catch (const std::exception& e) {
        // Whether the row exists is unknown: offering to create it could
        // duplicate it.
        Avviso(Descrizione(e), titolo);
        return;
    }
    if (!trovato) {
        const QString didascalia = Didascalia(finestra);
        RispostaUtente = ui::MsgBox(didascalia + u' ' + TestoMessaggio(102), ui::vbYesNo | ui::vbQuestion, didascalia);
        if (RispostaUtente == ui::vbYes) {
            passo([&] { ImpostaFlagOper(finestra, OperNuovo); });
            passo([&] { AbilitaControlli(finestra, true); });
            // The defaults are filled in before MemorizzaCampi takes its snapshot, so they do not
            // count as changes made by the user.
            passo([&] { Chiama(finestra, "DefaultCampiDati"); });
            passo([&] { ControlliTestata(finestra, false); });
            passo([&] { MemorizzaCampi(finestra); });
        }
        return;
    }
    // Filling the window runs its own members and handles events, which may move the current row,
    // so the position is noted first and put back afterwards if it was a positive one.
    long posizione = 0;
    passo([&] { posizione = rs.AbsolutePosition(); });
    passo([&] { ImpostaFlagOper(finestra, OperMostrato); });
    passo([&] { MostraRecord(finestra, rs, true); });
    passo([&] {
        if (posizione > 0) rs.SetAbsolutePosition(posizione);
    });
}

// On success the filter stays on RecordsetForm, which is what makes the following Update or Delete
// act on the row found. Exceptions other than platform::Errore go through to the caller.
bool TrovaRecord(const QString& filtro)
{
    // A blank filter would not single out a row, so it counts as not found rather than letting a
    // save or delete act on whichever row is current.
    if (filtro.trimmed().isEmpty()) return false;
    try {
        RecordsetForm.SetFilter(filtro);
        return RecordsetForm.RecordCount() > 0;
    } catch (const platform::Errore&) {
        return false;
    }
}

// ---- save, cancel and delete --------------------------------------------------

void RegistraRecord(int operazione, QWidget* finestra)
{
    QString tabella;
    RegistraRecord(operazione, finestra, tabella, false, true, QString(), QString());
}

void RegistraRecord(int operazione, QWidget* finestra, QString& tabella, bool soloApertura, bool riavvio,
                    const QString& query, const QString& descrizione)
{
    // The name found is handed back through the reference and is also the one used for the restart
    // at the end.
    if (tabella.isEmpty()) tabella = Tabella(finestra);
    const QString titolo = QStringLiteral("Modulo: Registrazione ") + Didascalia(finestra);

    switch (operazione) {
    case OpRegistra:
        if (!ControlloObbligatori(finestra)) return;
        break;
    case OpAnnulla:
        AvviaForm(finestra, tabella, false);
        return;
    case OpElimina: {
        const QString t = SenzaSpaziIniziali(descrizione).isEmpty() ? Didascalia(finestra) : descrizione;
        RispostaUtente = ui::MsgBox(QStringLiteral("Confermi l'eliminazione ") + QStringLiteral(" ?"),
                                    ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2, t);
        // The transaction below chooses its work by this flag and not by the operation argument,
        // so the deletion must be marked here; answering No puts the shown state back.
        ImpostaFlagOper(finestra, OperEliminazione);
        if (RispostaUtente == ui::vbNo) {
            ImpostaFlagOper(finestra, OperMostrato);
            return;
        }
        break;
    }
    case OpNessuna:
        return;
    default:
        break;
    }

    try {
        ApriRecordsetForm(tabella, query);
    } catch (const std::exception& e) {
        // After a failed opening the shared recordset is replaced by an empty one, and a pending
        // deletion mark is withdrawn so that the next save is not carried out as a delete.
        RecordsetForm = db::Recordset();
        if (FlagOper(finestra) == OperEliminazione) ImpostaFlagOper(finestra, OperMostrato);
        Avviso(Descrizione(e), titolo);
        return;
    }
    // The caller gets RecordsetForm open and has to close it.
    if (soloApertura) return;

    // One transaction: every step or none. A failure is shown once and the
    // window keeps its state and the values typed.
    db::Connection& cn = Connessione();
    try {
        // Declared inside the try block, so a step that throws destroys it before Conferma is
        // reached and before the message is shown; no transaction stays open while the user reads
        // it.
        db::Transazione t(cn);
        switch (FlagOper(finestra)) {
        case OperNuovo: {
            QString modo = QStringLiteral("W+"), oggetti, campi;
            LeggiScriviCampi(finestra, RecordsetForm, modo, oggetti, campi);
            break;
        }
        case OperMostrato: {
            // The row is looked up again at the moment of saving. If it no longer exists the error
            // ends the transaction, instead of Update running without a matching row.
            if (!TrovaRecord(Var_Filtro(finestra))) throw platform::Errore(platform::errori::NessunRecordCorrente, ModClassi::TestoRecordInesistente);
            QString modo = QStringLiteral("W"), oggetti, campi;
            LeggiScriviCampi(finestra, RecordsetForm, modo, oggetti, campi);
            break;
        }
        case OperEliminazione:
            // A row already gone needs no delete.
            if (TrovaRecord(Var_Filtro(finestra))) RecordsetForm.Delete();
            break;
        default:
            break;
        }
        // Runs before Conferma, so an exception thrown there also undoes the row just written or
        // deleted.
        Chiama(finestra, "AltreTransazioni");
        t.Conferma();
    } catch (const std::exception& e) {
        ChiudiRecordsetForm();
        if (FlagOper(finestra) == OperEliminazione) ImpostaFlagOper(finestra, OperMostrato);
        Avviso(Descrizione(e), titolo);
        return;
    }

    // From here on the data is confirmed: an error in OperazioniPers is only shown, undoes nothing
    // and does not prevent the restart.
    ChiudiRecordsetForm();
    try {
        Chiama(finestra, "OperazioniPers");
    } catch (const std::exception& e) {
        Avviso(Descrizione(e), titolo);
    }
    if (riavvio) AvviaForm(finestra, tabella, false);
}

// ---- mandatory fields and numbers ---------------------------------------------

bool ControlloObbligatori(QWidget* finestra)
{
    // Stops at the first wrong field, so the user gets one message at a time, and RegistraRecord
    // returns before opening anything.
    for (QWidget* w : Controlli(finestra)) {
        auto* u = qobject_cast<usrText*>(w);
        if (!u) continue;
        const QString testo = SenzaSpaziIniziali(u->text());
        // The minimum length applies only to filled fields: with MinLength 5, "abc" is wrong,
        // while an empty text is accepted unless the field is Obbligatorio. Leading spaces do not
        // count.
        const bool errato = u->ForeColor() == ColoreRosso || (u->Obbligatorio() && testo.isEmpty()) ||
                            (u->MinLength() != 0 && !testo.isEmpty() && testo.size() < u->MinLength());
        if (!errato) continue;
        ui::MsgBox(TestoMessaggio(100), ui::vbOKOnly | ui::vbCritical, TestoMessaggio(101));
        // The field gets the focus only if it is visible and enabled both as a Qt widget and by
        // its own Enabled property.
        if (u->isVisible() && u->isEnabled() && u->Enabled()) u->SetFocus();
        return false;
    }
    return true;
}

double ValoreNumerico(QString& testo)
{
    // Empty text counts as zero, and the caller's string is changed to "0" as well.
    if (LunghezzaTesto(testo).toInt() == 0) testo = QStringLiteral("0");
    // Read by the regional rules, then scaled and rounded: 1.23456 becomes 12345.6, then 12346,
    // and is returned as 1.2346.
    const auto n = platform::regional::TestoANumero(testo);
    if (!n) TipoNonCorrispondente();
    // Currency: four decimals, halves to even.
    return std::nearbyint(*n * 10000.0) / 10000.0;
}

} // namespace ModSicurCant
