#pragma once
// Start-up of the program.
#include <QString>

namespace modAvvio {

// Settings section of the data folder, the database file and the connection.
inline const QString SezioneDati = QStringLiteral("OpzioniDati");

void AvvioProgramma();
void LeggiImpostazioniDati();
void CreaStringaConnessione();
void LeggiNomiComputerUtente();
// Reads the options row into the program-wide options (ColoreInput, ...).
void CaricaOpzioni();

// The program folder (no trailing "/"): the executable's folder unless set
// (tests and benchmarks set it; an empty text restores the default).
QString CartellaProgramma();
void ImpostaCartellaProgramma(const QString& cartella);

// The connection string with an empty password piece, as it is stored.
QString StringaConnessioneSenzaPassword();

} // namespace modAvvio
