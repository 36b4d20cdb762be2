// The grids of the company window: their columns and the reload of each
// from the company's rows.
#include "company/finestre/frmAziende.h"
#include "company/finestre/frmAziende_Ambienti.h"
#include "company/finestre/frmAziende_Lavoratori.h"
#include "company/finestre/frmAziende_Macchinari.h"
#include "company/finestre/frmAziende_Postazioni.h"
#include "company/finestre/frmAziende_Rumore.h"
#include "company/finestre/frmAziende_Sostanze.h"
#include "company/finestre/frmAziende_Vibrazioni.h"

#include "core/Globali.h"
#include "core/ModClassi.h"
#include "core/ModelloRecordset.h"
#include "core/modFunzioni.h"
#include "forms/ControlliScheda.h"
#include "forms/usrText.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

using modFunzioni::Px;
using namespace ControlliScheda;

// The worker columns must be in place before PaginaLavoratori::ImpostaModulo, which counts them
// and then hides and shows them by number.
void frmAziende::ImpostaGriglie()
{
    Ambienti->ImpostaCampi();
    Lavoratori->ImpostaCampi();
}

// The reloads only pass the company code on; each page builds its own list. The code is asked of
// the window at every call and not kept here, so a page gets the one valid at that moment.
void frmAziende::GrigliaAmbi() { Ambienti->Carica(CodiceDitta()); }

void frmAziende::GrigliaAttr() { Macchinari->Carica(CodiceDitta()); }

void frmAziende::GrigliaLavo() { Lavoratori->Carica(CodiceDitta()); }

void frmAziende::GrigliaSoru() { Rumore->Carica(CodiceDitta()); }

void frmAziende::GrigliaSovi() { Vibrazioni->Carica(CodiceDitta()); }

void frmAziende::GrigliaSost() { Sostanze->Carica(CodiceDitta()); }

void frmAziende::GrigliaVdt() { Postazioni->Carica(CodiceDitta()); }
