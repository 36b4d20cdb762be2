/*
 * Shows the activities of a site and principal as bars, opens an activity's sheet from its bar and
 * prints the chart. Form_Load reads the period and the activities and can be repeated, which is
 * how the chart catches up after a sheet closes. Printing reuses the data already loaded for the
 * screen.
 */
#include "siteplan/finestre/frmCronoProg.h"

#include "core/FinestraPrincipale.h"
#include "core/cOpzioni.h"
#include "forms/grafici/StampaCrono.h"
#include "site/dati/ICantiereAperto.h"
#include "siteplan/dati/InterfacceFinestre.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

frmCronoProg::frmCronoProg(QWidget* parent)
    : FinestraCrono(Grafici::GraficoCrono::Tipo::Cronoprogramma, QStringLiteral("Cronoprogramma delle attività"), parent),
      cmdStampa(new QPushButton(QStringLiteral("&Stampa"), this))
{
    setObjectName(QStringLiteral("frmCronoProg"));
    cmdStampa->setObjectName(QStringLiteral("cmdStampa"));
    pulsanti_->addStretch();
    pulsanti_->addWidget(cmdStampa);
    connect(cmdStampa, &QPushButton::clicked, this, &frmCronoProg::cmdStampa_Click);
    connect(pibcrono, &Grafici::GraficoCrono::barraDoppioClic, this, &frmCronoProg::lblPeriodo_DblClick);
}

void frmCronoProg::Form_Load()
{
    if (QWidget* m = FinestraPrincipale::Finestra()) setWindowIcon(m->windowIcon());
    CaricaPeriodo();
    CaricaAttivita();
    // Read after CaricaPeriodo, because a site without dates has no period to print; the tooltip
    // then gives the reason.
    cmdStampa->setEnabled(periodoValido_);
    cmdStampa->setToolTip(periodoValido_ ? QString()
                                         : QStringLiteral("Non c'è un periodo da stampare: mancano le date del cantiere."));
}

void frmCronoProg::lblPeriodo_DblClick(int attivita)
{
    const auto& righe = pibcrono->Attivita();
    // The chart passes a position in its list, counted from 0. With 4 activities, 0 to 3 are
    // accepted and -1 or 4 are ignored.
    if (attivita < 0 || attivita >= int(righe.size())) return;
    const qint32 AttiCod = righe[size_t(attivita)].AttiCod.toInt();
    FinestraPrincipale::ApriModale(QStringLiteral("frmSchedeRischio"), QStringLiteral("Schede attività di cantiere"),
                                   FinestraPrincipale::Come<ISchedaAttivita>([this, AttiCod](ISchedaAttivita& s) {
                                       // Site and principal are handed over together with the
                                       // activity before the sheet is used, as its key is made of
                                       // more than the activity code.
                                       s.ImpostaCantiere(CantCod, PrincCod);
                                       s.ImpostaAttivita(AttiCod);
                                   }));
    // The sheet may have changed the activity and the site's dates.
    if (ICantiereAperto* cantiere = FinestraCantiere()) cantiere->MostraAttivita();
    // Reads period and activities again, so that bars and day scale follow dates changed in the
    // sheet.
    Form_Load();
}

void frmCronoProg::cmdStampa_Click() { StampaCrono(); }

void frmCronoProg::StampaCrono()
{
    cOpzioni opzioni;
    opzioni.Leggi(QStringLiteral("1"), 0); // a missing row leaves both options 0
    Grafici::DatiCrono d;
    // Title, dates and bars come from what the window holds, not from a new query, so the paper
    // matches the screen.
    d.titolo = lblTitolo->text();
    d.inizio = inizio_;
    d.fine = fine_;
    d.giorni = giorni_;
    d.attivita = pibcrono->Attivita();
    Grafici::StampaCrono(d, opzioni.PersFormatoCrono, opzioni.PersAltCrono);
}
