#pragma once
// Removal of the main program's stored data settings (section "OpzioniDati"
// of its settings root), so that its next start uses the defaults. The other
// sections (window positions, search choices) stay.
#include <QString>

namespace modRegedit {

enum class EsitoCancellazione { Cancellata,
                                NonCancellata,
                                Assente };

// Deletes the section of the application's settings.
EsitoCancellazione CancellaChiaveRegistro(const QString& applicazione, const QString& sezione);

} // namespace modRegedit

namespace Tavroreset {

// The main program's settings root and its data section.
inline const QString RadiceImpostazioni = QStringLiteral("Davenor\\TAVRO");
inline const QString SezioneDati = QStringLiteral("OpzioniDati");

// The whole run: removes the section and reports the outcome in one box.
// Returns the program's exit code (0 when removed).
int Esegui();
// The box of an outcome; returns the exit code.
int MostraEsito(modRegedit::EsitoCancellazione esito);

} // namespace Tavroreset
