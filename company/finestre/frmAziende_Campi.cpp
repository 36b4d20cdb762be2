// Set-up of the company window's input fields.
#include "company/finestre/frmAziende.h"
#include "company/finestre/frmAziende_Rumore.h"
#include "company/finestre/frmAziende_Vibrazioni.h"
#include "company/finestre/frmAziende_Strumento.h"

#include "forms/SchedaAzienda.h"
#include "forms/modTextEditBox.h"
#include "forms/usrText.h"

namespace {

// Presets of the input field used here.
enum : int {
    IntegerPreset = 2,
    DecimaleSegno = 14,
    Decimale = 19
};
// Company codes are 32-bit: nine digits always fit.
constexpr int CifreCodiceAzienda = 9;

// Every member has a default, so a call that passes no options gets format, minimum and decimals
// of 0 on the window's background colour.
struct Opzioni {
    int formato = 0;
    int minimo = 0;
    long sfondo = modTextEditBox::ColoreSfondoFinestra;
    int decimali = 0;
};

// Fixes the long positional argument list of ImpostaCampo in one place: callers vary only length,
// preset and Opzioni. The arguments are matched by position, so a new option must go in at its
// exact place.
void Imposta(usrText* campo, int lunghezza, int preset, Opzioni o = {})
{
    modTextEditBox::ImpostaCampo(*campo, lunghezza, preset, 0, 99, 0, 1, o.formato, 0, o.decimali, true, false,
                                 o.sfondo, modTextEditBox::ColoreTestoFinestra, QString(), o.minimo, QString(),
                                 QString(), false, QString(), true, 0, 0, QString(), QString(), QString(), 0, QString(),
                                 nullptr, false, false, 9999, QString(), QString());
}

} // namespace

// Scheda and Strumento are dereferenced here, so CreaPagine must have built them first.
void frmAziende::SetCampi()
{
    Imposta(txtDittaCod, CifreCodiceAzienda, IntegerPreset);
    Scheda->ImpostaCampi();
    Strumento->ImpostaCampi();
}
