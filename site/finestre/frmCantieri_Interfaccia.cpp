// What the planning windows and the site routines read from the open site
// window and show in it (ICantiereAperto).
#include "forms/usrText.h"
#include "site/finestre/frmCantieri.h"
#include "site/finestre/frmCantieri_Attivita.h"
#include "site/finestre/frmCantieri_Generali.h"
#include "site/finestre/frmCantieri_Ponteggio.h"

#include <QLabel>
#include <QTabWidget>

QString frmCantieri::CodiceMostrato() const { return txtCantCod->text(); }

QString frmCantieri::RagioneSocialeMostrata() const { return lblRaso->text(); }

QString frmCantieri::NomeCantiere() const { return Generali->txtRaso->text(); }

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

ICantiereAperto::Ponteggio frmCantieri::PonteggioMostrato() const
{
    const CantieriPonteggio& p = *Ponteggio;
    return {p.txtMarcaPont->text(), p.txtModPont->text(), p.txtNamPont->text()};
}

void frmCantieri::MostraCostiSicurezza(const QString& importo) { Generali->txtImpLavoriSic->LetText(importo); }

void frmCantieri::MostraAttivita()
{
    SSTab->setCurrentWidget(Attivita);
    GrigliaAtti();
}
