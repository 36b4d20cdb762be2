/*
 * Static forwarders hand tests the handlers and the detail state that frmCantieri and its pages
 * keep to themselves.
 */
#pragma once
// Reaches the site window's private procedures, as its own code does.
#include "forms/usrText.h"
#include "site/finestre/frmCantieri.h"
#include "site/finestre/frmCantieri_Attivita.h"
#include "site/finestre/frmCantieri_Lavoratori.h"

class frmCantieriTest {
public:
    static void CodiceDigitato(frmCantieri& f, const QString& codice, bool& cancel)
    {
        // The handler validates the text already in the field, so the code goes in first; cancel
        // comes back true when it is refused.
        f.txtCantCod->LetText(codice);
        f.txtCantCod_RiValidate(cancel);
    }
    static void DoppioClicImprese(frmCantieri& f) { f.GridImpr_DblClick(); }
    static void DoppioClicLavoratori(frmCantieri& f) { f.Lavoratori->GridVoci_DblClick(); }
    static void DoppioClicAttivita(frmCantieri& f) { f.Attivita->GridAtti_DblClick(); }
    static int StatoDettaglio(const frmCantieri& f) { return f.statoDettaglio_; }
};
