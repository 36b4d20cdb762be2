// What the planning windows and the site routines read from the open site
// window and show in it (ICantiereAperto).
#include "forms/ModSicurCant.h"
#include "forms/usrText.h"
#include "platform/errore.h"
#include "site/finestre/frmCantieri.h"
#include "site/finestre/frmCantieri_Attivita.h"
#include "site/finestre/frmCantieri_Generali.h"
#include "site/finestre/frmCantieri_Ponteggio.h"

#include <QLabel>
#include <QTabWidget>

QString frmCantieri::CodiceMostrato() const { return txtCantCod->text(); }

QString frmCantieri::RagioneSocialeMostrata() const { return lblRaso->text(); }

QString frmCantieri::NomeCantiere() const { return Generali->txtRaso->text(); }

// The texts exactly as the general tab shows them, filled by position: start, end, number of days.
// MostraPeriodo writes the same three labels back.
ICantiereAperto::Periodo frmCantieri::PeriodoMostrato() const
{
    return {Generali->lblDataIniLav->text(), Generali->lblDataFineLav->text(), Generali->lblGiorniCantiere->text()};
}

void frmCantieri::MostraPeriodo(const Periodo& periodo)
{
    Generali->lblDataIniLav->setText(periodo.inizio);
    Generali->lblDataFineLav->setText(periodo.fine);
    Generali->lblGiorniCantiere->setText(periodo.giorni);
}

// The reference only shortens the line. The three texts are copied, so later typing in the fields
// does not change the result.
ICantiereAperto::Ponteggio frmCantieri::PonteggioMostrato() const
{
    const PaginaCantierePonteggio& p = *Ponteggio;
    return {p.txtMarcaPont->text(), p.txtModPont->text(), p.txtNamPont->text()};
}

void frmCantieri::MostraCostiSicurezza(const QString& importo)
{
    // The estimate's total as the field shows an amount (none: empty).
    QString testo = importo;
    double valore = 0;
    try {
        // Text that cannot be read as a number raises an error and counts as 0, so a bad amount is
        // shown like no amount and the caller sees no exception.
        valore = ModSicurCant::ValoreNumerico(testo);
    } catch (const platform::Errore&) {
        valore = 0;
    }
    Generali->MostraCalcolato(Generali->txtImpLavoriSic, valore);
}

// The grid is filled by an explicit call because setCurrentWidget signals nothing when the
// activities tab is already the current one.
void frmCantieri::MostraAttivita()
{
    SSTab->setCurrentWidget(Attivita);
    GrigliaAtti();
}
