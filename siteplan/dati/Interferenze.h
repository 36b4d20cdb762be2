#pragma once
// Interferences between the activities of one site and principal contractor:
// the periods in which more than one activity is under way, their storage in
// Interferenze with the evaluation of each, and the reconciliation of a new
// detection with the rows stored, so that unchanged periods keep their
// evaluation and their risk factors. The chart window drives it; nothing here
// needs a window.
#include <QDate>
#include <QList>
#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace ModInterferenze {

// InteStato.
enum StatoInterferenza : qint16 { Valutata = 0,
                                  Forzata = 1,
                                  NonValutata = 2 };

// An activity as the detection sees it: one without both dates takes part in
// nothing (no event, no period).
struct Attivita {
    qint32 cod = 0;
    QDate inizio;
    QDate fine;
};

// A detected period: first and last day (included) and the activities under
// way during all of it, in ascending code order.
struct Periodo {
    QDate inizio;
    QDate fine;
    QList<qint32> attivita;
    bool operator==(const Periodo&) const = default;
};

// The evaluation an interference carries (a new one: not evaluated, empty).
struct Valutazione {
    qint16 stato = NonValutata;
    QString comp;
    QString mipr;
    std::array<bool, 7> chk{};
    bool operator==(const Valutazione&) const = default;
};

// The periods of a set of activities. Every start ("I") and end ("F") date of
// an activity with both dates is an event; events are taken by date, a start
// before an end on the same day, and each pair of consecutive events gives a
// candidate:
//   I a, I b: a .. b-1    I a, F b: a .. b    F a, F b: a+1 .. b
//   F a, I b: a+1 .. b-1 (when not empty)
// A candidate is a period when more than one activity covers all of it.
// One sweep: O(n log n) plus the size of the lists.
std::vector<Periodo> RilevaPeriodi(std::vector<Attivita> attivita);

// A stored interference as the chart's markers read it.
struct Registrata {
    qint32 numero = 0;
    QDate inizio;
    QDate fine;
    std::optional<qint16> stato; // 0-2; none for any other value
};
// The state each period's marker shows: that of the first stored row, by
// number, whose dates enclose the period (the same dates or wider); none
// when no row encloses it. One pass over periods and rows by date:
// O((periods + rows) log rows).
std::vector<std::optional<qint16>> StatiRacchiusi(const std::vector<Periodo>& periodi, std::vector<Registrata> righe);

// InteAtti as stored ("12,15,": each code followed by a comma) and back.
// Reading refuses anything but whole positive numbers so separated.
QString TestoAtti(const QList<qint32>& codici);
std::optional<QList<qint32>> LeggiAtti(const QString& inteAtti);
// "12, 15" for an IN list of a statement, from codes already read as numbers.
QString ElencoSQL(const QList<qint32>& codici);

// The interferences of one site and principal contractor on the program's
// connection.
class Interferenze {
public:
    Interferenze(qint32 cantCod, qint32 princCod) : CantCod(cantCod), PrincCod(princCod) {}

    const qint32 CantCod;
    const qint32 PrincCod;

    // Reads the dated activities of the site and principal and detects their
    // periods. A database error is shown ("Errore in fase di Gestione
    // interferenze") and leaves no period; the answer is then false.
    bool RilevaInterferenze();
    long Nperiodi() const { return long(periodi_.size()); }
    const std::vector<Periodo>& Periodi() const { return periodi_; }
    // For tests and the benchmark: the periods of activities given directly.
    void ImpostaPeriodi(std::vector<Periodo> periodi);
    // The evaluation of each period: what is stored for it after a
    // reconciliation, a new one otherwise.
    const std::vector<Valutazione>& Valutazioni() const { return valutazioni_; }

    // Rows of Interferenze of the site and principal; -1 on a database error (shown).
    long ContaRegistrate() const;
    // The stored state of each period (StatiRacchiusi), read in one
    // statement; nothing on a database error (shown).
    std::optional<std::vector<std::optional<qint16>>> StatiRegistrati() const;

    enum class Esito { NessunaRegistrata, // nothing stored: nothing to do
                       Invariate,         // every period stored as detected
                       Aggiornate,        // the user agreed: rows rewritten
                       Rifiutate,         // the user declined: rows untouched
                       Errore };          // shown; rows untouched
    // Compares the periods with the stored rows. A period stored with the same
    // dates and activities keeps its evaluation; when anything differs the
    // user is asked, and Yes rewrites the rows in period order, moving the
    // risk factors of kept periods to their new numbers and deleting those
    // of periods that are gone, in one transaction.
    Esito AllineaInterferenze();
    // Stores the periods, not evaluated, when nothing is stored yet; false
    // when rows exist or on a database error (shown).
    bool RegistraInterferenze();
    // After a confirmation deletes every interference of the site and
    // principal with their risk factors, in one transaction. False when
    // declined or on a database error (shown).
    bool EliminaInterferenze();

private:
    bool Scrivi(const std::vector<std::pair<qint32, qint32>>& rinumera, bool sostituisci);

    std::vector<Periodo> periodi_;
    std::vector<Valutazione> valutazioni_;
};

} // namespace ModInterferenze
