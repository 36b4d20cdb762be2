#include "app/modAvvio_Programma.h"

#include "app/frmMain_BarraStato.h"
#include "app/frmSplash.h"
#include "core/Globali.h"
#include "core/ModClassi.h"
#include "core/cOpzioni.h"
#include "core/modAvvio.h"
#include "core/modConnessione.h"
#include "forms/modTextEditBox.h"
#include "forms/usrText.h"
#include "platform/shell/shell.h"
#include "platform/ui/dialoghi.h"

#include <memory>

namespace modAvvio {

namespace {

void NomiProgramma()
{
    RadiceImpostazioni = QStringLiteral("Davenor\\TAVRO");
    DataBase = QStringLiteral("Tavro.Mdb");
}

} // namespace

void AnticipaAvvio()
{
    NomiProgramma();
    AnticipaConnessione();
}

void AvvioProgramma()
{
    if (platform::shell::IstanzaGiaAttiva()) platform::ui::TerminaProgramma(0);

    NomiProgramma();

    // Released on every way out, the end of the program included.
    auto splash = std::make_unique<frmSplash>();
    splash->Carica();

    LeggiImpostazioniDati();
    // The integrity check goes on in the background: its warning, if any,
    // comes over the main window (frmMain::MDIForm_Load).
    modConnessione::ApriConnessione(false);
    LeggiNomiComputerUtente();
    modFunzioni::AggiornaBarraStato(1);
    modFunzioni::AggiornaBarraStato(2);
    CaricaOpzioni();
}

long ColoreDaRegistrare(long colore)
{
    if (!(quint32(colore) & 0x80000000u)) return colore;
    const QColor c = usrText::ColoreQt(colore, nullptr);
    return long(c.red()) | (long(c.green()) << 8) | (long(c.blue()) << 16);
}

void CaricaOpzioni()
{
    cOpzioni opzioni;
    opzioni.LeggiNuovo(QStringLiteral("1"), NomeUtente, ModClassi::ConMessaggio, ModClassi::ConBlocco);
    // Yes to the creation question: the row is made, so that it is not asked
    // again at every start (a failure is shown by the insert).
    if (opzioni.TipoOper == ModClassi::tipoNuovo) {
        opzioni.PersCod = QStringLiteral("1");
        opzioni.PersInputBackColor = qint32(quint32(ColoreDaRegistrare(modTextEditBox::ColoreSfondoFinestra)));
        ValoriIniziali(opzioni);
        opzioni.Inserisci();
        if (opzioni.StatoOper() == ModClassi::statoOk) opzioni.TipoOper = ModClassi::tipoTrovato;
    }
    // Colours are kept as unsigned 32-bit values (a system colour has the high bit).
    ColoreInput = long(quint32(opzioni.PersInputBackColor));
    // Without an options row the colour would be 0, black behind black text:
    // the focused field keeps the window's own background until the user
    // saves the options.
    if (opzioni.TipoOper != ModClassi::tipoTrovato) ColoreInput = modTextEditBox::ColoreSfondoFinestra;
    modTextEditBox::DecimaliFormato = 1;
}

} // namespace modAvvio
