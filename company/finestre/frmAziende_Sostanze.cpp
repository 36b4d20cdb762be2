// The company window's substances (tab 7: edited here in module 1,
// evaluated in the chemical-risk window in module 3, with the workers' class
// kept in line) and the grid events of the workstation page (tab 8).
#include "company/finestre/frmAziende.h"
#include "company/finestre/frmAziende_Postazioni.h"

#include "ergonomics/dati/cSostanze.h"
#include "core/Globali.h"
#include "core/ModClassi.h"
#include "core/modFunzioni.h"
#include "forms/ControlliScheda.h"
#include "forms/usrText.h"
#include "platform/regional/regional.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

using platform::regional::NumeroATesto;

// --------------------------------------------------------------- substances

void frmAziende::MostraSostanza()
{
    const cSostanze& s = *sostanze_;
    txtSostId->LetText(QString::number(s.SostId));
    if (ModuloCorrente == 1) {
        txtSostDes->LetText(s.SostDes);
        txtProduttore->LetText(s.SostProduttore);
        txtAttivitaAss->LetText(s.SostAttivitaAss);
    } else if (ModuloCorrente == 3) {
        lblSostDes->setText(s.SostDes);
        lblIG->setText(NumeroATesto(s.SostIGVal));
        lblIfu->setText(NumeroATesto(s.SostIfuVal));
        lblLivEsp->setText(NumeroATesto(s.SostLivEsp));
        lblIndicaRischio->setText(NumeroATesto(s.SostIndicaRischio));
        lblClasseRischio->setText(s.SostClasseRischio);
    }
}

void frmAziende::TrasferisciSostanza()
{
    cSostanze& s = *sostanze_;
    s.SostDittaCod = CodiceDitta();
    s.SostDes = txtSostDes->text();
    s.SostProduttore = txtProduttore->text();
    s.SostAttivitaAss = txtAttivitaAss->text();
}

void frmAziende::RischioSostanzaCalcolato(const QString& frequenza, const QString& livelloEsposizione,
                                          const QString& gravita, const QString& indiceRischio, const QString& classe)
{
    lblIfu->setText(frequenza);
    lblLivEsp->setText(livelloEsposizione);
    lblIG->setText(gravita);
    lblIndicaRischio->setText(indiceRischio);
    lblClasseRischio->setText(classe);
}

void frmAziende::ValutaSostanza()
{
    // The window hands out its figures for the panel at every computation.
    const auto collega = [this](QWidget* w) {
        const char* const segnale = "RischioCalcolato(QString,QString,QString,QString,QString)";
        if (w->metaObject()->indexOfSignal(segnale) < 0) return;
        connect(w, SIGNAL(RischioCalcolato(QString, QString, QString, QString, QString)), this,
                SLOT(RischioSostanzaCalcolato(QString, QString, QString, QString, QString)));
    };
    ApriFinestra(QStringLiteral("frmSostanze"),
                 {{"DittaCod", qlonglong(CodiceDitta())},
                  {"SostId", qlonglong(modFunzioni::ValoreVal(txtSostId->text()))}},
                 collega);
    GrigliaSost();
}

void frmAziende::GridSost_DblClick()
{
    txtSostId->LetText(QString::number(ControlliScheda::CodiceRiga(GridSost)));
    if (ModuloCorrente == 3) {
        // Evaluated in its own window; its workers then carry the worst
        // class of their substances.
        ValutaSostanza();
        AggiornaLavoratoriSostanza(ModClassi::tipoTrovato);
        return;
    }
    if (!sostanze_->LeggiNuovo(txtSostId->text(), NomeUtente, 0, 1)) return;
    MostraSostanza();
    AbilitaAreaDettaglio(7, true);
    AbilitaSchede(false);
    AbilitaTastiDettaglio(ModClassi::tipoTrovato);
}

void frmAziende::GridSost_RowColChange()
{
    if (ModClassi::CaricamentoGriglia) return;
    cmdDuplicaDett->setEnabled(true);
    cmdEliminaDett->setEnabled(true);
    sostanze_->Leggi(QString::number(ControlliScheda::CodiceRiga(GridSost)), 0);
    MostraSostanza();
}

// ------------------------------------------------------------ workstations

void frmAziende::gridVdt_DblClick()
{
    Postazioni->txtVdtId->LetText(QString::number(ControlliScheda::CodiceRiga(Postazioni->gridVdt)));
    if (!Postazioni->Record()->LeggiNuovo(Postazioni->txtVdtId->text(), NomeUtente, 0, 1)) return;
    Postazioni->Mostra();
    AbilitaAreaDettaglio(8, true);
    AbilitaSchede(false);
    AbilitaTastiDettaglio(ModClassi::tipoTrovato);
}

void frmAziende::gridVdt_RowColChange()
{
    if (ModClassi::CaricamentoGriglia) return;
    cmdDuplicaDett->setEnabled(true);
    Postazioni->Record()->Leggi(QString::number(ControlliScheda::CodiceRiga(Postazioni->gridVdt)), 0);
    Postazioni->Mostra();
}
