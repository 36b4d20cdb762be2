/*
 * Deletes one settings section and turns the outcome into a message box and an exit code: Esegui
 * hands the result of CancellaChiaveRegistro straight to MostraEsito, which maps a deletion to 0
 * and both other outcomes to 1.
 */
#include "tools/reset/Pulitura.h"

#include "platform/settings/settings.h"
#include "platform/ui/dialoghi.h"

namespace modRegedit {

EsitoCancellazione CancellaChiaveRegistro(const QString& applicazione, const QString& sezione)
{
    // Tested before deleting, because afterwards a section that was never there could not be told
    // from one just removed.
    if (!platform::settings::EsisteSezione(applicazione, sezione)) return EsitoCancellazione::Assente;
    if (!platform::settings::DeleteSetting(applicazione, sezione)) return EsitoCancellazione::NonCancellata;
    // A file that could not be rewritten may still hold the section.
    return platform::settings::EsisteSezione(applicazione, sezione) ? EsitoCancellazione::NonCancellata
                                                                    : EsitoCancellazione::Cancellata;
}

} // namespace modRegedit

namespace Tavroreset {

int Esegui() { return MostraEsito(modRegedit::CancellaChiaveRegistro(RadiceImpostazioni, SezioneDati)); }

int MostraEsito(modRegedit::EsitoCancellazione esito)
{
    using namespace platform::ui;
    const QString titolo = QStringLiteral("Tavroreset");
    switch (esito) {
    case modRegedit::EsitoCancellazione::Cancellata:
        MsgBox(QStringLiteral("Operazione di pulitura effettuata con successo."), vbInformation, titolo);
        return 0;
    case modRegedit::EsitoCancellazione::NonCancellata:
        MsgBox(QStringLiteral("Si sono verificati errori durante l'operazione di pulitura.\n"
                              "Contattare il fornitore del software."),
               vbCritical, titolo);
        return 1;
    // Leaves the switch for the box and return below; a second run straight after a successful one
    // ends here, with exit code 1.
    case modRegedit::EsitoCancellazione::Assente:
        break;
    }
    MsgBox(QStringLiteral("Impostazioni iniziali non presenti, impossibile effettuare la pulitura."), vbCritical, titolo);
    return 1;
}

} // namespace Tavroreset
