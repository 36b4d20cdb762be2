#pragma once
// Data settings, connection string and program folder of the start-up;
// the start-up itself is app/modAvvio_Programma.h.
#include <QString>

namespace modAvvio {

// Settings section of the data folder, the database file and the connection.
inline const QString SezioneDati = QStringLiteral("OpzioniDati");

void LeggiImpostazioniDati();
// The data settings read as LeggiImpostazioniDati does, with no question: the
// database they name, when it exists, starts opening on a thread of its own,
// and the start-up's connection takes it over.
void AnticipaConnessione();
void CreaStringaConnessione();
void LeggiNomiComputerUtente();

// The program folder (no trailing "/"): the executable's folder unless set
// (tests and benchmarks set it; an empty text restores the default).
QString CartellaProgramma();
void ImpostaCartellaProgramma(const QString& cartella);

// The connection string with an empty password piece, as it is stored.
QString StringaConnessioneSenzaPassword();

} // namespace modAvvio
