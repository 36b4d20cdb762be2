#pragma once
// A worker's chemical risk class from his substances, and the workers'
// classes again when a substance's links go: who is linked to a substance,
// and the removal of its links followed by each linked worker's class taken
// again from the substances he still has. Every step runs on ConnessioneDati
// inside the caller's transaction; a failing step is reported here and
// answered false (or no value), and the caller rolls back.
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace AggiornaLavoratoriChimico {

// Colours of the class text.
constexpr long ColoreBasso = 0xC000;      // green
constexpr long ColoreNonBasso = 0xFF0000; // blue
constexpr long ColoreCancerogeno = 0xFF;  // red

// The class of the ticked substances, from their classes in list order:
// "Cancerogeno" over "Non Basso" over "Basso"; empty when none of them has
// one of those classes. `colore` receives the text's colour.
QString ValutaClasseRischio(const QStringList& classi, long& colore);

// The worker of each link row of the substance, in link order.
std::optional<QList<qint32>> LavoratoriSostanza(qint32 sostId);

// The worst class among the substances linked to the worker ("Cancerogeno"
// over "Non Basso" over "Basso", compared exactly); empty when none has one.
std::optional<QString> ClasseLavoratore(qint32 lavoId);

// With eliminaCollegamenti the substance's link rows are deleted first; then
// each listed worker gets his class again and is updated. A listed worker
// that no longer exists is passed over.
bool Ricalcola(qint32 sostId, const QList<qint32>& lavoratori, bool eliminaCollegamenti, const QString& utente);

} // namespace AggiornaLavoratoriChimico
