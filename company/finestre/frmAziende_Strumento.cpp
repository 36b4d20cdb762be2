// The company window's measuring instrument (tab 2): the set of instruments
// of the module's kind associated with the company, who measured, where and
// when, and the noise instrument's error that the noise sources and their
// workers are computed with.
#include "company/finestre/frmAziende_Strumento.h"

#include "company/finestre/frmAziende.h"

#include "company/dati/cAziende.h"
#include "core/Globali.h"
#include "core/ModClassi.h"
#include "core/modFunzioni.h"
#include "exposure/dati/IArchiviEsposizione.h"
#include "exposure/dati/cStrumentiMisura.h"
#include "forms/ControlliScheda.h"
#include "forms/FinestraComune.h"
#include "forms/TestoMessaggio.h"
#include "forms/frmComuni.h"
#include "forms/modTextEditBox.h"
#include "forms/usrText.h"
#include "platform/ui/dialoghi.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace ui = platform::ui;
using namespace ControlliScheda;

// ------------------------------------------------------------------- page

PaginaStrumento::PaginaStrumento(QWidget* parent) : QWidget(parent), strumento_(std::make_unique<cStrumentiMisura>())
{
    RiempiScheda(this, parent);
    // The key and its lookup stay usable while the data frame is off (no
    // instrument yet).
    Etichetta(QStringLiteral("Strumento"), this, 120, 150, 1200);
    txtStruId = Campo(QStringLiteral("txtStruId"), this, 1350, 150, 800);
    cmdCallStrumento = Elenco(QStringLiteral("cmdCallStrumento"), QStringLiteral("Mostra elenco"), this, 2200, 135);
    fraStru = Riquadro("fraStru", QString(), this, 90, 560, 11500, 1050);
    Etichetta(QStringLiteral("Personale qualificato"), fraStru, 120, 250, 2000);
    txtPersQualif = Campo(QStringLiteral("txtPersQualif"), fraStru, 2200, 250, 6900);
    Etichetta(QStringLiteral("Luogo misure"), fraStru, 120, 650, 2000);
    txtLuogoMisure = Campo(QStringLiteral("txtLuogoMisure"), fraStru, 2200, 650, 5500);
    Etichetta(QStringLiteral("Data misure"), fraStru, 8100, 650, 1400);
    txtDataMisure = Campo(QStringLiteral("txtDataMisure"), fraStru, 9550, 650, 1400);
    FraFono = Riquadro("FraFono", QStringLiteral("Fonometro"), this, 90, 1700, 5700, 1550);
    fraMicro = Riquadro("fraMicro", QStringLiteral("Microfono"), this, 5890, 1700, 5700, 1550);
    fraCalibra = Riquadro("fraCalibra", QStringLiteral("Calibratore"), this, 90, 3350, 5700, 1550);
    fraVibro = Riquadro("fraVibro", QStringLiteral("Vibrometro"), this, 90, 1700, 5700, 1550);
    fraAccMB = Riquadro("fraAccMB", QStringLiteral("Accelerometro per vibrazioni Mano-Braccio"), this, 5890, 1700, 5700, 1550);
    fraAccCI = Riquadro("fraAccCI", QStringLiteral("Accelerometro per vibrazioni Corpo Intero"), this, 90, 3350, 5700, 1550);
    QGroupBox* const componenti[] = {FraFono, fraMicro, fraCalibra, fraVibro, fraAccMB, fraAccCI};
    // Make, model, serial number and calibration date of each component.
    const struct {
        const char* didascalia;
        const char* nome;
        std::array<QLabel*, 6>& etichette;
        int larghezza;
    } righe[] = {{"Marca", "lblMarca", lblMarca, 3850},
                 {"Modello", "lblModello", lblModello, 3850},
                 {"Matricola", "lblMatricola", lblMatricola, 3850},
                 {"Data taratura", "lblDataTaratura", lblDataTaratura, 1500}};
    for (int i = 0; i < 6; ++i) {
        QGroupBox* g = componenti[i];
        int top = 270;
        for (const auto& r : righe) {
            Etichetta(QString::fromUtf8(r.didascalia), g, 120, top, 1500);
            r.etichette[size_t(i)] = Valore(r.nome, g, 1700, top, r.larghezza);
            r.etichette[size_t(i)]->setObjectName(Indice(r.nome, i));
            top += 300;
        }
        g->hide();
    }
    fraErroreStru = Riquadro("fraErroreStru", QStringLiteral("Errore strumentale"), this, 5890, 3350, 5700, 800);
    lblErrStru = Valore("lblErrStru", fraErroreStru, 150, 330, 1200);
}

void PaginaStrumento::ImpostaCampi()
{
    using namespace modTextEditBox;
    ImpostaCampo(*txtStruId, 5, PresetCifra);
    // Filled by the instrument lookup and the instruments archive only, so
    // that the key shown is always an instrument of the module's kind.
    txtStruId->LetLocked(true);
    ImpostaCampo(*txtPersQualif, 50);
    ImpostaCampo(*txtLuogoMisure, 50);
    ImpostaCampo(*txtDataMisure, 0, PresetData);
}

void PaginaStrumento::MostraComponenti(const QString& tipoMisura)
{
    if (tipoMisura == QLatin1String("R")) {
        FraFono->show();
        fraMicro->show();
    } else if (tipoMisura == QLatin1String("V")) {
        fraVibro->show();
        fraAccMB->show();
        fraAccCI->show();
    }
}

void PaginaStrumento::MostraStrumento(cStrumentiMisura& s)
{
    for (int i = 0; i < cStrumentiMisura::NumeroStrumenti; ++i) {
        const cStrumentiMisura::Slot c = s.Strumento(i);
        const size_t k = size_t(i);
        lblMarca[k]->setText(*c.marca);
        lblModello[k]->setText(*c.modello);
        lblMatricola[k]->setText(*c.matricola);
        lblDataTaratura[k]->setText(*c.dataTara);
    }
    MostraErrore(s.StruErrore);
}

void PaginaStrumento::CompletaDaStrumento(const cStrumentiMisura& s)
{
    const std::pair<usrText*, const QString*> campi[] = {
        {txtPersQualif, &s.StruPersQualif}, {txtLuogoMisure, &s.StruLuogoMisure}, {txtDataMisure, &s.StruDataMisure}};
    for (const auto& [campo, valore] : campi)
        if (campo->text().trimmed().isEmpty()) campo->LetText(*valore);
}

void PaginaStrumento::CampiDaAzienda(const cAziende& a, bool rumore)
{
    txtPersQualif->LetText(rumore ? a.DittaPersQualifRu : a.DittaPersQualifVi);
    txtLuogoMisure->LetText(rumore ? a.DittaLuogoMisureRu : a.DittaLuogoMisureVi);
    txtDataMisure->LetText(rumore ? a.DittaDataMisureRu : a.DittaDataMisureVi);
}

void PaginaStrumento::RiportaInAzienda(cAziende& a, bool rumore) const
{
    (rumore ? a.DittaStruIdRu : a.DittaStruIdVi) = CodiceStrumento();
    (rumore ? a.DittaPersQualifRu : a.DittaPersQualifVi) = txtPersQualif->text();
    (rumore ? a.DittaLuogoMisureRu : a.DittaLuogoMisureVi) = txtLuogoMisure->text();
    (rumore ? a.DittaDataMisureRu : a.DittaDataMisureVi) = txtDataMisure->text();
}

void PaginaStrumento::MostraErrore(double errore)
{
    lblErrStru->setText(modTextEditBox::FormattaNumero(errore, QStringLiteral("0.0")));
}

PaginaStrumento::~PaginaStrumento() = default;

void PaginaStrumento::AbilitaDati() { fraStru->setEnabled(CodiceStrumento() > 0); }

qint32 PaginaStrumento::CodiceStrumento() const
{
    return modFunzioni::Intero<qint32>(modFunzioni::ValoreVal(txtStruId->text()));
}

// ----------------------------------------------------------------- window

void frmAziende::MostraStrumento(ModoStrumento modo)
{
    cStrumentiMisura& s = Strumento->StrumentoMisura();
    // A missing instrument reads as an empty one: no texts, error 0.
    s.Leggi(Strumento->txtStruId->text(), 0);
    Strumento->MostraStrumento(s);
    if (modo == ModoStrumento::Scelta) {
        // The instrument's defaults fill only what the company has not got.
        Strumento->CompletaDaStrumento(s);
    } else if (modo == ModoStrumento::Rimozione) {
        CampiStrumentoDaAzienda();
    }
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
        Strumento->MostraErrore(erroreStrumento_);
    }
}

void frmAziende::CampiStrumentoDaAzienda()
{
    Strumento->CampiDaAzienda(*azienda_, TipoMisura == QLatin1String("R"));
}

void frmAziende::StrumentoScelto()
{
    const cAziende& a = *azienda_;
    const qint32 memorizzato = TipoMisura == QLatin1String("R") ? a.DittaStruIdRu : a.DittaStruIdVi;
    if (modFunzioni::ValoreVal(Strumento->txtStruId->text()) != memorizzato) VariazioneCampo();
    MostraStrumento(ModoStrumento::Scelta);
    AbilitaAreaDettaglio(2, true);
}

void frmAziende::cmdCallStrumento_Click()
{
    if (ModClassi::CercaConLookUp(Strumento->StrumentoMisura().NomeTabella(), Strumento->txtStruId, TipoMisura, 0, 0, nullptr)) StrumentoScelto();
}

void frmAziende::cmdTabellaStrumento_Click()
{
    qint64 importato = 0;
    if (!ApriFinestra(QStringLiteral("frmStrumentiMisura"),
                      Come<IStrumentiMisura>([this](IStrumentiMisura& s) { s.ImpostaTipoStrumento(TipoMisura); },
                                             Chiamata::Gestione),
                      Come<IStrumentiMisura>([&importato](IStrumentiMisura& s) { importato = s.StrumentoScelto(); })))
        return;
    // Closed without importing: the association stays.
    if (importato != 0) {
        Strumento->txtStruId->LetText(QString::number(importato));
        StrumentoScelto();
    }
    if (Strumento->fraStru->isEnabled()) Strumento->txtPersQualif->SetFocus();
}

void frmAziende::cmdSalvaStrumento_Click()
{
    cAziende& a = *azienda_;
    TrasferisciStrumento();
    a.Aggiorna(txtDittaCod->text(), NomeUtente);
    Strumento->txtPersQualif->SetFocus();
    // A failed save has been shown; the changes stay pending.
    if (a.StatoOper() != ModClassi::statoOk) return;
    AziendaVariata = false;
    MemorizzaValori();
    AbilitaSchede(true);
}

void frmAziende::cmdAnnullaStrumento_Click()
{
    if (AziendaVariata) {
        if (!FinestraComune::ChiudereSenzaRegistrare(this)) return;
        const cAziende& a = *azienda_;
        Strumento->txtStruId->LetText(QString::number(TipoMisura == QLatin1String("R") ? a.DittaStruIdRu : a.DittaStruIdVi));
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
    RimuoviStrumento();
}

void frmAziende::RimuoviStrumento()
{
    // The instrument stays in its archive; the company row forgets it at once.
    Strumento->txtStruId->LetText(QString());
    MostraStrumento(ModoStrumento::Rimozione);
    TrasferisciStrumento();
    azienda_->Aggiorna(txtDittaCod->text(), NomeUtente);
    AbilitaAreaDettaglio(2, true);
    TastiDettaglioAzienda();
}
