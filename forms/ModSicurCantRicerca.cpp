// Search grids and filters: column kinds, the search and operator combos of
// the pick-list windows, their condition and sort clause, the condition of a
// lookup-window field, and the binding of a grid to a query.
#include "forms/ModSicurCant_interno.h"

#include "core/ModelloRecordset.h"
#include "core/modFunzioni.h"
#include "forms/usrText.h"
#include "platform/regional/regional.h"

#include <QComboBox>
#include <QTableView>
#include <cmath>

namespace ModSicurCant {

namespace db = platform::db;
using namespace interno;

// ---- column kinds ---------------------------------------------------------------

namespace {
// Splits kind 1 by its display format; other kinds pass unchanged. The first match wins, so the
// order of the tests counts: "dd/mm/yyyy" gives 10, and "0.00" reaches the test for the point and
// gives 17.
int Raffina(int tipo, const QString& formato, bool colonna)
{
    if (tipo != 1) return tipo;
    if (formato.contains(u'/')) return 10;
    if (formato.contains(u'H', Qt::CaseInsensitive)) return 11;
    if (formato.contains(u'%')) return 12;
    if (formato.contains(QLatin1String("E+"))) return 13;
    if (formato.contains(QChar(0x20AC))) return 14; // euro
    if (formato.contains(QChar(0x00A3))) return 15; // pound
    if (formato.contains(u'$')) return 16;
    if (!formato.isEmpty() && formato.contains(u'.')) return 17;
    // A format without any of the marks above, such as "0", is 17 for a grid column but 18
    // otherwise; an empty format gives 18 and 19 respectively.
    if (!formato.isEmpty()) return colonna ? 17 : 18;
    return colonna ? 18 : 19;
}
} // namespace

// Numbering used by CondizioneRicerca, where 18 still means a column with a format and is compared
// as a number.
int TipoFormato(int tipo, const QString& formato) { return Raffina(tipo, formato, false); }
// Numbering used by RiempiOperatori and CostruisciFiltro, where 18 means a column without a
// format, which gets no operators. The results of the two functions must not be mixed.
int TipoFormatoColonna(int tipo, const QString& formato) { return Raffina(tipo, formato, true); }

// ---- values for statements --------------------------------------------------------

std::optional<double> NumeroRicerca(const QString& valore) { return NumeroIniziale(valore, true); }

QString NumeroSQL(double valore)
{
    // Infinity and not-a-number would print as words that a statement cannot read as a number.
    if (!std::isfinite(valore)) return QStringLiteral("0");
    // Fixed notation with a decimal point, whatever the regional settings, and never an exponent.
    // The trailing zeros are then cut: 12.5 goes from "12.5000000000" to "12.5", and 3 ends as "3"
    // once its point is removed.
    QString t = QString::number(valore, 'f', 10);
    if (t.contains(u'.')) {
        while (t.endsWith(u'0')) t.chop(1);
        if (t.endsWith(u'.')) t.chop(1);
    }
    // A negative value too small for ten decimals prints as "-0.0000000000" and is trimmed to
    // "-0".
    if (t == QLatin1String("-0")) t = QStringLiteral("0");
    return t;
}

namespace {

// A typed text for a LIKE pattern: apostrophes doubled and the pattern
// characters of the value bracketed, so that they match only themselves.
QString TestoLike(const QString& valore)
{
    // For example, 50% becomes 50[%] and a_b becomes a[_]b. The wildcards around the value are
    // added by CondizioneTesto afterwards, so they keep their meaning.
    QString out;
    for (QChar c : modFunzioni::ApiciSQL(valore)) {
        if (c == u'%' || c == u'_' || c == u'*' || c == u'?' || c == u'#' || c == u'[')
            out += u'[' + QString(c) + u']';
        else
            out += c;
    }
    return out;
}

// Quoted literal for equality and range comparisons, where pattern characters have no special
// meaning and are left alone: L'Aquila becomes 'L''Aquila'.
QString Testo(const QString& valore) { return u'\'' + modFunzioni::ApiciSQL(valore) + u'\''; }

// The comparison operators that may reach a statement.
QString Confronto(const QString& operatore)
{
    // The operator enters the statement unquoted, so only the fixed list passes. Any other text
    // gives an empty string, which the callers turn into no condition at all.
    if (operatore == QLatin1String("Diverso da")) return QStringLiteral("<>");
    static const QStringList ammessi = {"=", ">", ">=", "<", "<=", "<>"};
    return ammessi.contains(operatore) ? operatore : QString();
}

// Decides how a value is written in a statement. SiNo has no literal, because its condition comes
// from the operator alone.
enum class Famiglia { Testo,
                      SiNo,
                      Data,
                      Numero };

// The value as a literal of its family; no value when it does not read.
std::optional<QString> Letterale(Famiglia f, const QString& valore)
{
    switch (f) {
    case Famiglia::Testo:
        return Testo(valore);
    case Famiglia::Data:
        // The text must read as a date under the regional rules before DataSQL gets it; otherwise
        // there is no literal and no condition is built from it.
        if (!platform::regional::TestoAData(valore)) return std::nullopt;
        return modFunzioni::DataSQL(valore.trimmed());
    case Famiglia::Numero:
        // The statement receives the number written anew by NumeroSQL, not the characters typed.
        if (auto n = NumeroRicerca(valore)) return NumeroSQL(*n);
        return std::nullopt;
    case Famiglia::SiNo:
        return std::nullopt;
    }
    return std::nullopt;
}

// "from;to", either side may be blank.
QString Compreso(const QString& campo, Famiglia f, const QString& valore)
{
    if (f == Famiglia::SiNo) return QString();
    // Split at the first semicolon: "10;20" gives (F >= 10 And F <= 20), "10;" and "10" give F >=
    // 10, ";20" gives F <= 20, and ";" gives no condition.
    const qsizetype p = valore.indexOf(u';');
    const QString da = (p < 0 ? valore : valore.left(p)).trimmed();
    const QString a = p < 0 ? QString() : valore.mid(p + 1).trimmed();
    // A side that does not read as its family is treated like a blank one, so on a number column
    // "10;abc" gives F >= 10.
    std::optional<QString> inizio, fine;
    if (!da.isEmpty()) inizio = Letterale(f, da);
    if (!a.isEmpty()) fine = Letterale(f, a);
    // The parentheses keep the two comparisons together if the condition is combined with others.
    if (inizio && fine) return u'(' + campo + QStringLiteral(" >= ") + *inizio + QStringLiteral(" And ") + campo +
                               QStringLiteral(" <= ") + *fine + u')';
    if (inizio) return campo + QStringLiteral(" >= ") + *inizio;
    if (fine) return campo + QStringLiteral(" <= ") + *fine;
    return QString();
}

QString CondizioneTesto(const QString& campo, const QString& operatore, const QString& valore)
{
    // These names must match the combo texts of RiempiOperatori exactly, including the two spaces
    // here. A name that differs ends up in Confronto, which rejects it, and the search loses its
    // condition.
    if (operatore == QLatin1String("Inizia  Con")) return campo + QStringLiteral(" LIKE '") + TestoLike(valore) + QStringLiteral("%'");
    if (operatore == QLatin1String("Termina Con")) return campo + QStringLiteral(" LIKE '%") + TestoLike(valore) + u'\'';
    if (operatore == QLatin1String("Contiene")) return campo + QStringLiteral(" LIKE '%") + TestoLike(valore) + QStringLiteral("%'");
    if (operatore == QLatin1String("Compreso")) return Compreso(campo, Famiglia::Testo, valore);
    const QString o = Confronto(operatore);
    if (o.isEmpty()) return QString();
    return campo + u' ' + o + u' ' + Testo(valore);
}

// The typed value plays no part here. An operator such as "Tutti" gives an empty condition, which
// means no restriction.
QString CondizioneSiNo(const QString& campo, const QString& operatore)
{
    if (operatore == QLatin1String("Si")) return campo + QStringLiteral(" = True");
    if (operatore == QLatin1String("No")) return campo + QStringLiteral(" = False");
    return QString();
}

QString CondizioneValore(const QString& campo, Famiglia f, const QString& operatore, const QString& valore)
{
    if (operatore == QLatin1String("Compreso")) return Compreso(campo, f, valore);
    const QString o = Confronto(operatore);
    if (o.isEmpty()) return QString();
    const auto l = Letterale(f, valore);
    // A value that cannot be read drops the condition instead of producing a statement that would
    // fail.
    if (!l) return QString();
    return campo + u' ' + o + u' ' + *l;
}

} // namespace

QString CondizioneRicerca(const QString& campo, int tipo, const QString& formato, const QString& operatore,
                          const QString& valore)
{
    // Tested before the kind, so a yes/no column also needs a value that is not blank, although
    // only its operator is used afterwards.
    if (valore.trimmed().isEmpty()) return QString();
    switch (TipoFormato(tipo, formato)) {
    case 0:
        return CondizioneTesto(campo, operatore, valore);
    case 4:
    case 5:
        return CondizioneSiNo(campo, operatore);
    case 10:
        return CondizioneValore(campo, Famiglia::Data, operatore, valore);
    case 11:
    case 13:
    case 14:
    case 15:
    case 16:
    case 17:
    case 18:
        return CondizioneValore(campo, Famiglia::Numero, operatore, valore);
    default:
        // Kinds without an operator list of their own are compared as quoted text: a range when
        // "Compreso" is asked for, equality for every other operator.
        if (operatore == QLatin1String("Compreso")) return Compreso(campo, Famiglia::Testo, valore);
        return campo + QStringLiteral(" = ") + Testo(valore);
    }
}

// ---- grid columns ---------------------------------------------------------------

namespace {
// Dynamic property holding the column definitions on the grid itself, so they survive a change of
// its model or data.
const char* const ProprietaColonne = "_ModSicurCant_colonne";

// Builds a column for a grid without definitions. The format also steers the search: "dd/mm/yyyy"
// makes it a date column, "0" and "0.00" a numeric one, and kind 5 a yes/no one. Field types not
// listed keep the defaults of ColonnaGriglia.
ColonnaGriglia ColonnaDaCampo(const db::InfoCampo& info)
{
    ColonnaGriglia c;
    c.Caption = info.Name;
    c.DataField = info.Name;
    switch (info.Type) {
    case db::adDate:
    case db::adDBTimeStamp:
        c.FormatType = 1;
        c.Format = QStringLiteral("dd/mm/yyyy");
        break;
    case db::adBoolean:
        c.FormatType = 5;
        break;
    case db::adSmallInt:
    case db::adInteger:
    case db::adTinyInt:
    case db::adBigInt:
        c.FormatType = 1;
        c.Format = QStringLiteral("0");
        break;
    case db::adSingle:
    case db::adDouble:
    case db::adCurrency:
    case db::adDecimal:
    case db::adNumeric:
        c.FormatType = 1;
        c.Format = QStringLiteral("0.00");
        break;
    default:
        break;
    }
    return c;
}
} // namespace

void ImpostaColonneGriglia(QTableView* griglia, const QList<ColonnaGriglia>& colonne)
{
    if (!griglia) return;
    QVariantList l;
    // ColonneGriglia reads these five values back by position, so their order and number must
    // agree in both functions.
    for (const ColonnaGriglia& c : colonne)
        l << QVariant(QVariantList{c.Caption, c.DataField, c.FormatType, c.Format, c.DividerStyle});
    griglia->setProperty(ProprietaColonne, l);
    // Without such a model yet, the definitions just wait in the property; AssociaGriglia applies
    // them when it binds the data.
    if (auto* m = qobject_cast<ModelloRecordset*>(griglia->model())) {
        QStringList campi, titoli;
        for (const ColonnaGriglia& c : colonne) {
            campi << c.DataField;
            titoli << c.Caption;
        }
        m->ImpostaColonne(campi, titoli);
    }
}

// Stored definitions take precedence; only when there are none are the columns derived from the
// fields of the open recordset. The list is empty when neither source exists.
QList<ColonnaGriglia> ColonneGriglia(QTableView* griglia)
{
    QList<ColonnaGriglia> out;
    if (!griglia) return out;
    const QVariantList l = griglia->property(ProprietaColonne).toList();
    if (!l.isEmpty()) {
        for (const QVariant& v : l) {
            const QVariantList c = v.toList();
            // An entry with fewer than five values is passed over, since reading it by position
            // would go past its end.
            if (c.size() < 5) continue;
            out << ColonnaGriglia{c[0].toString(), c[1].toString(), c[2].toInt(), c[3].toString(), c[4].toInt()};
        }
        return out;
    }
    if (auto* m = qobject_cast<ModelloRecordset*>(griglia->model())) {
        db::Recordset& rs = m->Recordset();
        if (!rs.IsOpen()) return out;
        for (int i = 0; i < rs.FieldCount(); ++i) out << ColonnaDaCampo(rs.FieldInfo(i));
    }
    return out;
}

namespace interno {
void RilasciaGriglia(QTableView* griglia)
{
    // Giving the model an empty recordset makes it let go of the rows, while the model and the
    // stored column definitions stay on the grid.
    if (auto* m = qobject_cast<ModelloRecordset*>(griglia->model())) m->ImpostaRecordset(db::Recordset());
}
} // namespace interno

// ---- pick-list combos and clauses --------------------------------------------------

namespace {

int Indice(const QString& testo, qsizetype colonne)
{
    // The column is remembered as text: "3" in a grid of five columns gives 3, while "7" gives 0.
    const int i = int(Val(testo));
    // A remembered column the grid no longer has falls back to the first.
    return i >= 0 && i < colonne ? i : 0;
}

QTableView* Griglia(QWidget* finestra, const QString& nome = QStringLiteral("Grid"))
{
    auto* g = qobject_cast<QTableView*>(ControlloRichiesto(finestra, nome));
    if (!g) TipoNonCorrispondente();
    return g;
}

QComboBox* Combo(QWidget* finestra, const QString& nome)
{
    auto* c = qobject_cast<QComboBox*>(ControlloRichiesto(finestra, nome));
    if (!c) TipoNonCorrispondente();
    return c;
}

void Seleziona(QWidget* finestra, QComboBox* combo, int indice, const char* gestore)
{
    {
        // Signals are blocked and the handler is then called by hand, so it runs once in every
        // case. Qt sends no change signal when the index is already the current one, and the
        // window would not be updated.
        const QSignalBlocker blocco(combo);
        combo->setCurrentIndex(indice);
    }
    Chiama(finestra, gestore);
}

} // namespace

void RiempiCampiRicerca(QWidget* finestra)
{
    QComboBox* cmb = Combo(finestra, QStringLiteral("cmbRicerca"));
    const QList<ColonnaGriglia> colonne = ColonneGriglia(Griglia(finestra));
    {
        // Clearing and filling move the current index by themselves; unblocked, the handler would
        // run on a half-filled list.
        const QSignalBlocker blocco(cmb);
        cmb->clear();
        for (const ColonnaGriglia& c : colonne) cmb->addItem(c.Caption);
    }
    if (colonne.isEmpty()) return;
    const int i = Indice(ColonnaRicerca, colonne.size());
    // The corrected index is stored before the handler runs, so the functions that read
    // ColonnaRicerca work on the column the combo shows.
    ColonnaRicerca = QString::number(i);
    Seleziona(finestra, cmb, i, "cmbRicerca_Click");
}

// Fills the operators for the column in ColonnaRicerca, so RiempiCampiRicerca or a new choice of
// column has to set that variable first.
void RiempiOperatori(QWidget* finestra)
{
    QComboBox* cmb = Combo(finestra, QStringLiteral("cmbFiltro"));
    QWidget* valore = ControlloRichiesto(finestra, QStringLiteral("TxtValIni"));
    const QList<ColonnaGriglia> colonne = ColonneGriglia(Griglia(finestra));
    {
        const QSignalBlocker blocco(cmb);
        // Done before the check for columns, so a grid without columns does not keep the operators
        // of an earlier one.
        cmb->clear();
    }
    if (colonne.isEmpty()) return;
    const ColonnaGriglia& c = colonne.at(Indice(ColonnaRicerca, colonne.size()));
    QStringList operatori;
    // A column with this DividerStyle cannot be searched: both controls are disabled and
    // CostruisciFiltro builds only the sort clause for it.
    if (c.DividerStyle == 6) {
        cmb->setEnabled(false);
        valore->setEnabled(false);
        operatori << QStringLiteral("(none)");
    } else {
        cmb->setEnabled(true);
        valore->setEnabled(true);
        valore->setVisible(true); // hidden by a previous column of no kind
        switch (TipoFormatoColonna(c.FormatType, c.Format)) {
        case 0:
            operatori << "Inizia  Con"
                      << "Termina Con"
                      << "Contiene"
                      << "="
                      << ">"
                      << ">="
                      << "<"
                      << "<=";
            break;
        case 10:
        case 11:
        case 12:
        case 13:
        case 14:
        case 15:
        case 16:
        case 17:
            operatori << "="
                      << ">"
                      << ">="
                      << "<"
                      << "<=";
            break;
        case 4:
        case 5:
            operatori << "Si"
                      << "No"
                      << "Tutti";
            break;
        default:
            // A kind without operators hides the value box and leaves the combo empty, so the
            // click handler is not called below.
            valore->setVisible(false);
            break;
        }
    }
    {
        const QSignalBlocker blocco(cmb);
        cmb->addItems(operatori);
    }
    // The first operator becomes the current one, so CostruisciFiltro finds a valid text in the
    // combo even if the user picks nothing.
    if (!operatori.isEmpty()) Seleziona(finestra, cmb, 0, "cmbFiltro_Click");
}

// Leaves its result in two shared variables. For a text column Nome with "Contiene" and the value
// ab, the filter is " Where Nome LIKE '%ab%'" and, when sorting on the same column, the order is "
// Order By Nome ASC".
void CostruisciFiltro(QWidget* finestra, const QString&, bool conWhere)
{
    const QList<ColonnaGriglia> colonne = ColonneGriglia(Griglia(finestra));
    // Both are emptied first, so an early return does not leave the clauses of a previous search
    // in place.
    ClausolaOrdinamento.clear();
    ClausolaFiltro.clear();
    if (colonne.isEmpty()) return;
    // The sort column is remembered separately from the search column. The leading space lets the
    // clause be appended directly to a statement.
    ClausolaOrdinamento = QStringLiteral(" Order By ") + colonne.at(Indice(ColonnaOrdinamento, colonne.size())).DataField +
                          QStringLiteral(" ASC");
    const ColonnaGriglia& c = colonne.at(Indice(ColonnaRicerca, colonne.size()));
    if (c.DividerStyle == 6) return;

    const QString& f = c.DataField;
    const int tipo = TipoFormatoColonna(c.FormatType, c.Format);
    const QString v = TestoDi(ControlloRichiesto(finestra, QStringLiteral("TxtValIni")));
    const QString o = Combo(finestra, QStringLiteral("cmbFiltro"))->currentText();

    QString condizione;
    // A blank value still gives a condition for text, numeric and date kinds, and rows where the
    // column is Null do not satisfy it. Yes/no columns depend on the operator alone, so they are
    // treated as when a value is present.
    if (SenzaSpaziIniziali(v).isEmpty()) {
        if (tipo == 0) condizione = f + QStringLiteral(" >= ''");
        else if (tipo >= 10 && tipo <= 17) condizione = f + QStringLiteral(" >= 0");
        else if (tipo == 4 || tipo == 5) condizione = CondizioneSiNo(f, o);
    } else if (tipo == 0) {
        condizione = CondizioneTesto(f, o, v);
    } else if (tipo == 4 || tipo == 5) {
        condizione = CondizioneSiNo(f, o);
    } else if (tipo == 10) {
        condizione = CondizioneValore(f, Famiglia::Data, o, v);
    } else if (tipo >= 11 && tipo <= 17) {
        // Kinds 11 to 17 are all compared as numbers; only kind 10 needs a date literal, which is
        // why it is tested before this range.
        condizione = CondizioneValore(f, Famiglia::Numero, o, v);
    } else {
        condizione = f + QStringLiteral(" = ") + Testo(v);
    }
    // The keyword is added only to a real condition, so the filter can be appended to a statement
    // even when it is empty.
    if (conWhere && !condizione.isEmpty()) condizione = QStringLiteral(" Where ") + condizione;
    ClausolaFiltro = condizione;
}

// ---- grid binding ---------------------------------------------------------------------

void AssociaGriglia(QWidget* finestra, const QString& tabella, const QString& query, bool chiudi,
                    const QString& nomeGriglia)
{
    // The grid is looked up before the query is opened, so a wrong grid name leaves the shared
    // recordset as it was.
    QTableView* griglia = Griglia(finestra, nomeGriglia);
    ApriRecordsetForm(tabella, query);
    // The model receives this clone and not RecordsetForm itself, because the shared recordset may
    // be closed at the end or reopened by another window.
    db::Recordset copia = RecordsetForm.Clone();
    auto* modello = qobject_cast<ModelloRecordset*>(griglia->model());
    if (!modello) {
        // Created once with the grid as its Qt parent, which deletes it; later bindings reuse the
        // same model.
        modello = new ModelloRecordset(griglia);
        griglia->setModel(modello);
    }
    // The old rows are released before the columns change, so new definitions are not applied to
    // data with other fields; the new rows come last.
    modello->ImpostaRecordset(db::Recordset());
    // The property is read directly because ColonneGriglia would fall back to deriving columns
    // from the recordset. Only columns defined explicitly are applied to the model again.
    const QVariantList definite = griglia->property(ProprietaColonne).toList();
    if (!definite.isEmpty()) ImpostaColonneGriglia(griglia, ColonneGriglia(griglia));
    modello->ImpostaRecordset(copia);
    // A query without rows leaves the grid disabled until a later binding finds some.
    griglia->setEnabled(copia.RecordCount() > 0);
    if (chiudi) ChiudiRecordsetForm();
}

} // namespace ModSicurCant
