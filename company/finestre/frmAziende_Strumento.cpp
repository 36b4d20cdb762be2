// The company window's measuring instrument (tab 2): the set of instruments
// of the module's kind associated with the company, who measured, where and
// when, and the noise instrument's error that the noise sources and their
// workers are computed with.
#include "company/finestre/frmAziende.h"

#include "company/dati/cAziende.h"
#include "exposure/dati/cStrumentiMisura.h"
#include "core/Globali.h"
#include "core/ModClassi.h"
#include "core/modFunzioni.h"
#include "forms/TestoMessaggio.h"
#include "forms/modTextEditBox.h"
#include "forms/usrText.h"
#include "platform/ui/dialoghi.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace ui = platform::ui;

void frmAziende::MostraStrumento(ModoStrumento modo)
{
    cStrumentiMisura& s = *strumento_;
    // A missing instrument reads as an empty one: no texts, error 0.
    s.Leggi(txtStruId->text(), 0);
    for (int i = 0; i < cStrumentiMisura::NumeroStrumenti; ++i) {
        const cStrumentiMisura::Slot c = s.Strumento(i);
        const size_t k = size_t(i);
        lblMarca[k]->setText(*c.marca);
        lblModello[k]->setText(*c.modello);
        lblMatricola[k]->setText(*c.matricola);
        lblDataTaratura[k]->setText(*c.dataTara);
    }
    if (modo == ModoStrumento::Scelta) {
        // The instrument's defaults fill only what the company has not got.
        const std::pair<usrText*, const QString*> campi[] = {
            {txtPersQualif, &s.StruPersQualif}, {txtLuogoMisure, &s.StruLuogoMisure}, {txtDataMisure, &s.StruDataMisure}};
        for (const auto& [campo, valore] : campi)
            if (campo->text().trimmed().isEmpty()) campo->LetText(*valore);
    } else if (modo == ModoStrumento::Rimozione) {
        CampiStrumentoDaAzienda();
    }
    lblErrStru->setText(modTextEditBox::FormattaNumero(s.StruErrore, QStringLiteral("0.0")));
    if (TipoMisura != QLatin1String("R")) return;

    // The noise error as the label shows it, one decimal: the sources and
    // the workers are computed with it, and it is compared as a number.
    const double errore = modFunzioni::Arrotonda(s.StruErrore, 1, modFunzioni::Meta::LontanoDaZero);
    erroreStrumento_ = errore;
    cAziende& a = *azienda_;
    if (a.TipoOper != ModClassi::tipoTrovato || errore == a.DittaErrStruRu) return;
    // A failed recomputation keeps the stored error and results, which stay
    // in use until the next attempt.
    if (!RicalcolaSorgentiRumore(errore)) {
        erroreStrumento_ = a.DittaErrStruRu;
        lblErrStru->setText(modTextEditBox::FormattaNumero(erroreStrumento_, QStringLiteral("0.0")));
    }
}

void frmAziende::CampiStrumentoDaAzienda()
{
    const cAziende& a = *azienda_;
    const bool rumore = TipoMisura == QLatin1String("R");
    txtPersQualif->LetText(rumore ? a.DittaPersQualifRu : a.DittaPersQualifVi);
    txtLuogoMisure->LetText(rumore ? a.DittaLuogoMisureRu : a.DittaLuogoMisureVi);
    txtDataMisure->LetText(rumore ? a.DittaDataMisureRu : a.DittaDataMisureVi);
}

void frmAziende::StrumentoScelto()
{
    const cAziende& a = *azienda_;
    const qint32 memorizzato = TipoMisura == QLatin1String("R") ? a.DittaStruIdRu : a.DittaStruIdVi;
    if (modFunzioni::ValoreVal(txtStruId->text()) != memorizzato) VariazioneCampo();
    MostraStrumento(ModoStrumento::Scelta);
    AbilitaAreaDettaglio(2, true);
}

void frmAziende::cmdCallStrumento_Click()
{
    if (ModClassi::CercaConLookUp(strumento_->NomeTabella(), txtStruId, TipoMisura, 0, 0, nullptr)) StrumentoScelto();
}

void frmAziende::cmdTabellaStrumento_Click()
{
    qint64 importato = 0;
    if (!ApriFinestra(QStringLiteral("frmStrumentiMisura"),
                      {{"TipoChiamata", QStringLiteral("G")}, {"TipoStrumento", TipoMisura}}, {},
                      [&importato](QWidget* w) { importato = w->property("StrumentoId").toLongLong(); }))
        return;
    // Closed without importing: the association stays.
    if (importato != 0) {
        txtStruId->LetText(QString::number(importato));
        StrumentoScelto();
    }
    if (fraStru->isEnabled()) txtPersQualif->SetFocus();
}

void frmAziende::cmdSalvaStrumento_Click()
{
    cAziende& a = *azienda_;
    TrasferisciStrumento();
    a.Aggiorna(txtDittaCod->text(), NomeUtente);
    txtPersQualif->SetFocus();
    // A failed save has been shown; the changes stay pending.
    if (a.StatoOper() != ModClassi::statoOk) return;
    AziendaVariata = false;
    MemorizzaValori();
    AbilitaSchede(true);
}

void frmAziende::cmdAnnullaStrumento_Click()
{
    if (AziendaVariata) {
        if (!ModSicurCant::AnnullaModifiche(windowTitle())) return;
        const cAziende& a = *azienda_;
        txtStruId->LetText(QString::number(TipoMisura == QLatin1String("R") ? a.DittaStruIdRu : a.DittaStruIdVi));
        MostraStrumento(ModoStrumento::Caricamento);
        CampiStrumentoDaAzienda();
        AbilitaAreaDettaglio(2, true);
        AbilitaSchede(true);
    }
    AziendaVariata = false;
    MemorizzaValori();
    cmdAnnullaStrumento->setEnabled(false);
}

void frmAziende::cmdEliminaStrumento_Click()
{
    if (ui::MsgBox(QStringLiteral("Elimino lo strumento di misura associato all'azienda?"),
                   ui::vbYesNo | ui::vbDefaultButton2 | ui::vbQuestion, windowTitle()) == ui::vbNo)
        return;
    txtStruId->LetText(QString());
    MostraStrumento(ModoStrumento::Rimozione);
    TrasferisciStrumento();
    azienda_->Aggiorna(txtDittaCod->text(), NomeUtente);
    AbilitaAreaDettaglio(2, true);
}
