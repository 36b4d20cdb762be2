#include "app/modAvvio_Programma.h"

#include "app/frmMain_BarraStato.h"
#include "app/frmSplash.h"
#include "core/Globali.h"
#include "core/ModClassi.h"
#include "core/cOpzioni.h"
#include "core/modAvvio.h"
#include "core/modConnessione.h"
#include "forms/modTextEditBox.h"
#include "platform/shell/shell.h"
#include "platform/ui/dialoghi.h"

#include <memory>

namespace modAvvio {

void AvvioProgramma()
{
    if (platform::shell::IstanzaGiaAttiva()) platform::ui::TerminaProgramma(0);

    RadiceImpostazioni = QStringLiteral("Davenor\\TAVRO");
    DataBase = QStringLiteral("Tavro.Mdb");

    // Released on every way out, the end of the program included.
    auto splash = std::make_unique<frmSplash>();
    splash->Carica();

    LeggiImpostazioniDati();
    modConnessione::ApriConnessione();
    LeggiNomiComputerUtente();
    modFunzioni::AggiornaBarraStato(1);
    modFunzioni::AggiornaBarraStato(2);
    CaricaOpzioni();
}

void CaricaOpzioni()
{
    cOpzioni opzioni;
    opzioni.LeggiNuovo(QStringLiteral("1"), NomeUtente, ModClassi::ConMessaggio, ModClassi::ConBlocco);
    // Colours are kept as unsigned 32-bit values (a system colour has the high bit).
    ColoreInput = long(quint32(opzioni.PersInputBackColor));
    // Without an options row the colour would be 0, black behind black text:
    // the focused field keeps the window's own background until the user
    // saves the options.
    if (opzioni.TipoOper != ModClassi::tipoTrovato) ColoreInput = modTextEditBox::ColoreSfondoFinestra;
    modTextEditBox::DecimaliFormato = 1;
}

} // namespace modAvvio
