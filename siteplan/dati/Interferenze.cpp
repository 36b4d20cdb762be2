/*
 * Turns the dated activities of a site into periods of overlap, then compares them with the stored
 * rows, stores them or deletes what is stored. periodi_ and valutazioni_ run in parallel: index i
 * in both is the interference numbered i + 1. RilevaInterferenze or ImpostaPeriodi has to come
 * before comparing or storing, which work on the periods in memory; with none there, a confirmed
 * AllineaInterferenze empties the stored rows. Rows are inserted by Scrivi alone. Risk factors are
 * tied to a period by its number, so renumbering has to move both tables together.
 */
#include "siteplan/dati/Interferenze.h"

#include "core/ModClassi.h"
#include "core/modFunzioni.h"
#include "platform/ui/dialoghi.h"

#include <QHash>

#include <algorithm>
#include <functional>
#include <limits>
#include <set>

namespace ui = platform::ui;

namespace ModInterferenze {

namespace {

// The values are the second sort key of an event. With one activity on days 1..5 and another on
// 5..9, the start on day 5 sorts before the end on day 5, which gives the shared period 5..5.
enum Tipo { Inizio = 0,
            Fine = 1 }; // a start before an end on the same day

// Both filters take the site first and the principal second; parameters are bound by position, so
// any further one follows these two.
const QString Filtro = QStringLiteral(" WHERE InteCantCod = ? AND InteImprPrinc = ?");
const QString FiltroFattori = QStringLiteral(" WHERE FainCantCod = ? AND FainImprPrinc = ?");

} // namespace

// Sweeps the sorted events and keeps the set of activities under way. Activity 1 on days 1..5 and
// activity 2 on 3..8 give the candidates 1..2, 3..5 and 6..8; only 3..5 has two activities, so it
// is the one period returned. The periods come out in date order and never share a day.
std::vector<Periodo> RilevaPeriodi(std::vector<Attivita> attivita)
{
    // An activity lacking either date takes part in nothing: its one date
    // would otherwise split the overlap of two others in two.
    std::erase_if(attivita, [](const Attivita& a) { return !a.inizio.isValid() || !a.fine.isValid(); });
    std::vector<std::pair<qint64, int>> eventi;
    eventi.reserve(attivita.size() * 2);
    for (const Attivita& a : attivita) {
        eventi.emplace_back(a.inizio.toJulianDay(), Inizio);
        eventi.emplace_back(a.fine.toJulianDay(), Fine);
    }
    std::sort(eventi.begin(), eventi.end());
    // Equal events would only give empty candidates, such as a .. a-1.
    eventi.erase(std::unique(eventi.begin(), eventi.end()), eventi.end());

    std::sort(attivita.begin(), attivita.end(),
              [](const Attivita& x, const Attivita& y) { return x.inizio < y.inizio; });

    // Candidates come with non-decreasing starts and ends, so an activity
    // enters once (its start reached) and leaves once (its end passed): it
    // covers s..e exactly when it is in.
    std::set<std::pair<qint64, qint32>> perFine;
    // The same activities as perFine, ordered by code. The list copied into a period is therefore
    // ascending, and AllineaInterferenze compares it in order with the stored codes.
    std::multiset<qint32> codici;
    size_t prossima = 0;
    std::vector<Periodo> periodi;
    for (size_t k = 1; k < eventi.size(); ++k) {
        const auto [a, tipoA] = eventi[k - 1];
        const auto [b, tipoB] = eventi[k];
        const qint64 s = tipoA == Inizio ? a : a + 1;
        const qint64 e = tipoB == Fine ? b : b - 1;
        // An end on day 5 followed by a start on day 6 gives 6..5: no day lies between them.
        if (s > e) continue;
        for (; prossima < attivita.size() && attivita[prossima].inizio.toJulianDay() <= s; ++prossima) {
            perFine.emplace(attivita[prossima].fine.toJulianDay(), attivita[prossima].cod);
            codici.insert(attivita[prossima].cod);
        }
        // The comparison is strict because an activity ending on e still covers that day. An
        // activity whose end precedes its start is also dropped here, in the same round it
        // entered.
        while (!perFine.empty() && perFine.begin()->first < e) {
            codici.erase(codici.find(perFine.begin()->second));
            perFine.erase(perFine.begin());
        }
        if (codici.size() > 1)
            periodi.push_back({QDate::fromJulianDay(s), QDate::fromJulianDay(e), QList<qint32>(codici.begin(), codici.end())});
    }
    return periodi;
}

// Answers in the order of the periods given, though it visits them by start. Rows numbered 1 (days
// 1..10, state 2) and 2 (days 1..20, state 0) give state 2 to a period 3..8, since both enclose it
// and 1 is lower, and state 0 to a period 3..15, which only row 2 encloses. Rows with equal
// numbers keep the order they were read in.
std::vector<std::optional<qint16>> StatiRacchiusi(const std::vector<Periodo>& periodi, std::vector<Registrata> righe)
{
    std::vector<std::optional<qint16>> stati(periodi.size());
    std::erase_if(righe, [](const Registrata& r) { return !r.inizio.isValid() || !r.fine.isValid(); });
    if (righe.empty()) return stati;
    // Rows by start; periods by start. A row enters once its start is
    // reached; among the rows in, the one sought has the lowest number of
    // those ending on or after the period's end: a Fenwick tree over the
    // ends, from the latest, keeps that minimum.
    std::stable_sort(righe.begin(), righe.end(), [](const Registrata& a, const Registrata& b) { return a.numero < b.numero; });
    std::vector<qint64> fini;
    for (const Registrata& r : righe) fini.push_back(r.fine.toJulianDay());
    std::sort(fini.begin(), fini.end(), std::greater<>());
    fini.erase(std::unique(fini.begin(), fini.end()), fini.end());
    // With the ends 20, 10 and 5 the positions are 1, 2 and 3, so "ends on or after" becomes a
    // prefix of the tree.
    const auto posizione = [&fini](qint64 fine) { // 1-based, latest end first
        return size_t(std::lower_bound(fini.begin(), fini.end(), fine, std::greater<>()) - fini.begin()) + 1;
    };
    constexpr size_t nessuna = std::numeric_limits<size_t>::max();
    std::vector<size_t> albero(fini.size() + 1, nessuna); // index in righe (by number): lower is first
    std::vector<size_t> perInizio(righe.size());
    for (size_t i = 0; i < righe.size(); ++i) perInizio[i] = i;
    std::stable_sort(perInizio.begin(), perInizio.end(),
                     [&righe](size_t a, size_t b) { return righe[a].inizio < righe[b].inizio; });
    std::vector<size_t> ordine(periodi.size());
    for (size_t i = 0; i < periodi.size(); ++i) ordine[i] = i;
    std::stable_sort(ordine.begin(), ordine.end(),
                     [&periodi](size_t a, size_t b) { return periodi[a].inizio < periodi[b].inizio; });
    size_t prossima = 0;
    for (size_t i : ordine) {
        const Periodo& p = periodi[i];
        if (!p.inizio.isValid() || !p.fine.isValid()) continue;
        for (; prossima < perInizio.size() && righe[perInizio[prossima]].inizio <= p.inizio; ++prossima) {
            const size_t r = perInizio[prossima];
            // k & (~k + 1) is the lowest set bit of k. Adding it climbs to the next node covering
            // this position: from 1 to 2, 4, 8. The tree starts at 1 because position 0 would
            // never advance.
            for (size_t k = posizione(righe[r].fine.toJulianDay()); k < albero.size(); k += k & (~k + 1))
                albero[k] = std::min(albero[k], r);
        }
        // Rows ending on or after p.fine: positions 1 .. the last end >= p.fine.
        const size_t fino = size_t(std::upper_bound(fini.begin(), fini.end(), p.fine.toJulianDay(), std::greater<>()) -
                                   fini.begin());
        size_t migliore = nessuna;
        for (size_t k = fino; k > 0; k -= k & (~k + 1)) migliore = std::min(migliore, albero[k]);
        // The row found decides even when its own state is empty; the search does not go on to the
        // next enclosing row.
        if (migliore != nessuna) stati[i] = righe[migliore].stato;
    }
    return stati;
}

QString TestoAtti(const QList<qint32>& codici)
{
    QString t;
    for (qint32 c : codici) t += QString::number(c) + u',';
    return t;
}

// Empty text gives an empty list, not a refusal. "12,15," splits into "12", "15" and an empty part
// that is dropped, while "12,,15" is refused for the empty part in the middle.
std::optional<QList<qint32>> LeggiAtti(const QString& inteAtti)
{
    QList<qint32> codici;
    QStringList parti = inteAtti.split(u',');
    if (parti.last().isEmpty()) parti.removeLast(); // the comma after the last code
    for (const QString& p : parti) {
        // Digits are checked first because toInt also accepts a sign and surrounding spaces.
        if (p.isEmpty() || !std::all_of(p.begin(), p.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
            return std::nullopt;
        bool ok = false;
        const qint32 n = p.toInt(&ok);
        // A number too large for 32 bits fails through ok.
        if (!ok || n <= 0) return std::nullopt;
        codici << n;
    }
    return codici;
}

// An empty list gives empty text, which is no valid IN list: Scrivi leaves the whole clause out in
// that case.
QString ElencoSQL(const QList<qint32>& codici)
{
    QStringList t;
    for (qint32 c : codici) t << QString::number(c);
    return t.join(QStringLiteral(", "));
}

bool Interferenze::RilevaInterferenze()
{
    // Cleared before the query, so that a failed read cannot leave the periods of an earlier
    // detection.
    periodi_.clear();
    valutazioni_.clear();
    std::vector<Attivita> attivita;
    try {
        // Every activity of the site and principal, whether or not its company
        // is still registered: the same set gives the events and covers the
        // periods, so a period always starts where one of its activities does.
        const QString sql = QStringLiteral("SELECT AttiCod, AttiDataIni, AttiDataFine FROM Attivita_di_cantiere "
                                           "WHERE AttiCantCod = ? AND AttiImprPrinc = ?");
        platform::db::Recordset rs = ModClassi::Connessione().Execute(sql, {CantCod, PrincCod});
        for (; !rs.Eof(); rs.MoveNext())
            attivita.push_back({rs.Fields(0).toInt(), rs.Fields(1).toDate(), rs.Fields(2).toDate()});
    } catch (const platform::Errore&) {
        ui::MsgBox(QStringLiteral("Errore in fase di Gestione interferenze"), ui::vbOKOnly | ui::vbCritical,
                   QStringLiteral("Interferenze delle attività"));
        return false;
    }
    ImpostaPeriodi(RilevaPeriodi(std::move(attivita)));
    return true;
}

// Resets the evaluations to the new length; Scrivi indexes both vectors with the same i.
void Interferenze::ImpostaPeriodi(std::vector<Periodo> periodi)
{
    periodi_ = std::move(periodi);
    valutazioni_.assign(periodi_.size(), Valutazione{});
}

long Interferenze::ContaRegistrate() const
{
    try {
        return ModClassi::Connessione()
            .Execute(QStringLiteral("SELECT COUNT(*) FROM Interferenze") + Filtro, {CantCod, PrincCod})
            .Fields(0)
            .toLongLong();
    } catch (const platform::Errore& e) {
        ModClassi::AvvisoErrore(e);
        return -1;
    }
}

// An empty optional means the read failed; an empty inner value means that one period has no state
// to show.
std::optional<std::vector<std::optional<qint16>>> Interferenze::StatiRegistrati() const
{
    std::vector<Registrata> righe;
    try {
        platform::db::Recordset rs = ModClassi::Connessione().Execute(
            QStringLiteral("SELECT InteNumero, InteDataIni, InteDataFine, InteStato FROM Interferenze") + Filtro,
            {CantCod, PrincCod});
        for (; !rs.Eof(); rs.MoveNext()) {
            Registrata r{rs.Fields(0).toInt(), rs.Fields(1).toDate(), rs.Fields(2).toDate(), std::nullopt};
            // The state as text: "0", "1" or "2"; anything else shows no state.
            const QVariant stato = rs.Fields(3);
            if (!stato.isNull()) {
                // Only the three exact texts count. A row with any other value still takes part in
                // the search, carrying no state.
                const QString t = stato.typeId() == QMetaType::Double ? modFunzioni::NullAStringa(stato) : stato.toString();
                if (t == u"0" || t == u"1" || t == u"2") r.stato = qint16(t.toInt());
            }
            righe.push_back(std::move(r));
        }
    } catch (const platform::Errore& e) {
        ModClassi::AvvisoErrore(e);
        return std::nullopt;
    }
    return StatiRacchiusi(periodi_, std::move(righe));
}

// Matches each period to a stored row by its pair of dates, then by its list of activities.
// Evaluations are copied into memory before the user is asked, because Scrivi writes them back
// from there after deleting the old rows.
Interferenze::Esito Interferenze::AllineaInterferenze()
{
    struct Riga {
        qint32 numero;
        QDate inizio, fine;
        std::optional<QList<qint32>> atti;
        Valutazione valutazione;
    };
    std::vector<Riga> registrate;
    try {
        platform::db::Recordset rs = ModClassi::Connessione().Execute(
            QStringLiteral("SELECT InteNumero, InteDataIni, InteDataFine, InteAtti, InteStato, InteComp, InteMipr, "
                           "InteChk_1, InteChk_2, InteChk_3, InteChk_4, InteChk_5, InteChk_6, InteChk_7 FROM Interferenze") +
                Filtro + QStringLiteral(" ORDER BY InteId"),
            {CantCod, PrincCod});
        for (; !rs.Eof(); rs.MoveNext()) {
            // A list of codes that LeggiAtti refuses stays empty here and matches no period, so
            // its row counts as changed.
            Riga r{rs.Fields(0).toInt(), rs.Fields(1).toDate(), rs.Fields(2).toDate(), LeggiAtti(modFunzioni::NullAStringa(rs.Fields(3))), {}};
            const QVariant stato = rs.Fields(4);
            r.valutazione.stato = stato.isNull() ? qint16(NonValutata) : qint16(modFunzioni::ValoreVal(stato));
            r.valutazione.comp = modFunzioni::NullAStringa(rs.Fields(5));
            r.valutazione.mipr = modFunzioni::NullAStringa(rs.Fields(6));
            for (int i = 0; i < 7; ++i) r.valutazione.chk[size_t(i)] = rs.Fields(7 + i).toInt() != 0;
            registrate.push_back(std::move(r));
        }
    } catch (const platform::Errore& e) {
        ModClassi::AvvisoErrore(e);
        return Esito::Errore;
    }
    if (registrate.empty()) return Esito::NessunaRegistrata;

    valutazioni_.assign(periodi_.size(), Valutazione{});
    // Catches stored rows left without a period: three rows against two periods is a change even
    // if both periods match. With equal counts and every period matched, no row is left over,
    // since no two periods have the same dates.
    bool cambiato = registrate.size() != periodi_.size();
    // The first stored row (by InteId) of each pair of dates.
    QHash<QPair<qint64, qint64>, size_t> perDate;
    perDate.reserve(qsizetype(registrate.size()));
    // Runs backwards so that the lowest index is written last and stays.
    for (size_t k = registrate.size(); k-- > 0;) // earlier rows win
        perDate[{registrate[k].inizio.toJulianDay(), registrate[k].fine.toJulianDay()}] = k;
    std::vector<std::pair<qint32, qint32>> rinumera; // old number -> new number of each kept period
    for (size_t i = 0; i < periodi_.size(); ++i) {
        const Periodo& p = periodi_[i];
        const auto trovata = perDate.constFind({p.inizio.toJulianDay(), p.fine.toJulianDay()});
        const Riga* r = trovata == perDate.cend() ? nullptr : &registrate[*trovata];
        if (!r || !r->atti || *r->atti != p.attivita) {
            cambiato = true;
            continue;
        }
        valutazioni_[i] = r->valutazione;
        // Periods are numbered from 1 in date order. If the first of three stored periods
        // disappears, this collects 2 -> 1 and 3 -> 2.
        rinumera.emplace_back(r->numero, qint32(i + 1));
    }
    if (!cambiato) return Esito::Invariate;

    const int risposta = ui::MsgBox(QStringLiteral("Il cronoprogramma delle attività ha subito delle variazioni.") +
                                        u'\n' + QStringLiteral("Confermi l'aggiornamento delle interferenze? "),
                                    ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton1,
                                    QStringLiteral("Gestione interferenze"));
    if (risposta != ui::vbYes) {
        // What the chart shows stays what is stored.
        valutazioni_.assign(periodi_.size(), Valutazione{});
        return Esito::Rifiutate;
    }
    return Scrivi(rinumera, true) ? Esito::Aggiornate : Esito::Errore;
}

bool Interferenze::RegistraInterferenze()
{
    const long n = ContaRegistrate();
    // The -1 of a failed count is refused too, so nothing is written when it is unknown whether
    // rows exist.
    if (n != 0) return false;
    valutazioni_.assign(periodi_.size(), Valutazione{});
    return Scrivi({}, false);
}

// Writes periodi_ and valutazioni_ as they stand, so both must be ready before the call. With
// sostituisci false the old rows and factors are left alone and rinumera is not used.
bool Interferenze::Scrivi(const std::vector<std::pair<qint32, qint32>>& rinumera, bool sostituisci)
{
    return ModClassi::InTransazione([&] {
        platform::db::Connection& cn = ModClassi::Connessione();
        const QVariantList chiave{CantCod, PrincCod};
        if (sostituisci) {
            // Factors follow their period to its new number; those of periods
            // that are gone go with them. Numbers pass through negatives so
            // that a renumbering never meets a number not yet moved.
            QList<qint32> tenuti;
            for (const auto& [vecchio, nuovo] : rinumera) tenuti << vecchio;
            // Runs before the renumbering because the list holds old numbers. With no kept period
            // the clause is left out and every factor of this site and principal goes.
            cn.Execute(QStringLiteral("DELETE FROM Fattori_Interferenze") + FiltroFattori +
                           (tenuti.isEmpty() ? QString() : QStringLiteral(" AND FainInteId NOT IN (") + ElencoSQL(tenuti) + u')'),
                       chiave);
            // For 1 -> 2 and 2 -> 3, a direct update would merge the factors of 1 into those of 2
            // and then move both to 3. Here they become -2 and -3, and the next statement turns
            // the sign.
            for (const auto& [vecchio, nuovo] : rinumera)
                cn.Execute(QStringLiteral("UPDATE Fattori_Interferenze SET FainInteId = ?") + FiltroFattori +
                               QStringLiteral(" AND FainInteId = ?"),
                           {-nuovo, CantCod, PrincCod, vecchio});
            cn.Execute(QStringLiteral("UPDATE Fattori_Interferenze SET FainInteId = -FainInteId") + FiltroFattori +
                           QStringLiteral(" AND FainInteId < 0"),
                       chiave);
            cn.Execute(QStringLiteral("DELETE FROM Interferenze") + Filtro, chiave);
        }
        const QString insert = QStringLiteral(
            "INSERT INTO Interferenze (InteCantCod, InteImprPrinc, InteNumero, InteDataIni, InteDataFine, InteAtti, "
            "InteStato, InteComp, InteMipr, InteChk_1, InteChk_2, InteChk_3, InteChk_4, InteChk_5, InteChk_6, InteChk_7) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        for (size_t i = 0; i < periodi_.size(); ++i) {
            const Periodo& p = periodi_[i];
            const Valutazione& v = valutazioni_[i];
            // The nine values here and the seven checks added below fill the sixteen placeholders,
            // in the order of the columns.
            QVariantList valori{CantCod, PrincCod, qint32(i + 1), p.inizio, p.fine, TestoAtti(p.attivita),
                                int(v.stato), v.comp, v.mipr};
            // True is stored as -1; AllineaInterferenze reads back anything but 0 as true.
            for (bool c : v.chk) valori << (c ? -1 : 0);
            cn.Execute(insert, valori);
        }
        return true;
    });
}

// Deletes the stored rows and factors but keeps the detected periods in memory, so
// RegistraInterferenze can store them again without a new detection.
bool Interferenze::EliminaInterferenze()
{
    const int risposta = ui::MsgBox(QStringLiteral("Confermi la cancellazione di tutte le interfereze presenti e/o valutate?"),
                                    ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2,
                                    QStringLiteral("Elimina interferenze"));
    if (risposta != ui::vbYes) return false;
    const bool fatto = ModClassi::InTransazione([&] {
        platform::db::Connection& cn = ModClassi::Connessione();
        cn.Execute(QStringLiteral("DELETE FROM Interferenze") + Filtro, {CantCod, PrincCod});
        cn.Execute(QStringLiteral("DELETE FROM Fattori_Interferenze") + FiltroFattori, {CantCod, PrincCod});
        return true;
    });
    // Only after a successful deletion: otherwise the evaluations in memory still belong to rows
    // that exist.
    if (fatto) valutazioni_.assign(periodi_.size(), Valutazione{});
    return fatto;
}

} // namespace ModInterferenze
