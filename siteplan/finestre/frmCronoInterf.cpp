/*
 * Detects the overlapping periods of a site and principal, draws a marker for each and keeps the
 * markers in step with the stored rows. Form_Load creates the engine motore_, which finds the
 * periods and reads, writes and deletes the rows; the drawing methods turn its answers into marker
 * states. Markers are numbered from 1, while the engine's lists start at 0. NInterferenza holds
 * the marker last pressed or opened, and both the menu commands and the evaluation window work on
 * it. The enabled state of the buttons also tells the rest of the class whether anything is
 * stored.
 */
#include "siteplan/finestre/frmCronoInterf.h"

#include "core/FinestraPrincipale.h"
#include "core/ModClassi.h"
#include "forms/FinestraArchivio.h"
#include "forms/ModSicurCant.h"
#include "platform/errore.h"
#include "platform/ui/dialoghi.h"
#include "siteplan/dati/Interferenze.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace ui = platform::ui;

namespace {

// A window of the site opened from the chart, handed the site; refused when
// it is not one.
IFinestraPrincipale::Prepara PassaCantiere(qint32 CantCod, qint32 PrincCod)
{
    // Both codes are captured by value, so the callback does not depend on the chart's members
    // when it runs.
    return FinestraPrincipale::Come<IFinestraCantiere>(
        [CantCod, PrincCod](IFinestraCantiere& f) { f.ImpostaCantiere(CantCod, PrincCod); });
}

} // namespace
using Grafici::GraficoCrono;

frmCronoInterf::frmCronoInterf(QWidget* parent)
    : FinestraCrono(GraficoCrono::Tipo::Interferenze, QStringLiteral("Interferenze delle attività"), parent),
      cmdInter(new QPushButton(QStringLiteral("&Interf."), this))
{
    setObjectName(QStringLiteral("frmCronoInterf"));
    // Position 1 has no button and stays null, which is why the loop below names 0 and 2 instead
    // of running through the vector.
    cmdOper.resize(3);
    cmdOper[0] = new QPushButton(QStringLiteral("&Registra"), this);
    cmdOper[0]->setToolTip(QStringLiteral("Registra le interferenze riscontrate"));
    cmdOper[2] = new QPushButton(QStringLiteral("&Elimina"), this);
    cmdOper[2]->setToolTip(QStringLiteral("Elimina tutte le interferenze memorizzate e/o valutate"));
    cmdInter->setObjectName(QStringLiteral("cmdInter"));
    cmdInter->setToolTip(QStringLiteral("Attiva la gestione delle interferenze"));
    for (int i : {0, 2}) {
        cmdOper[i]->setObjectName(QStringLiteral("cmdOper"));
        cmdOper[i]->setProperty("Index", i);
        pulsanti_->addWidget(cmdOper[i]);
        connect(cmdOper[i], &QPushButton::clicked, this, [this, i] { cmdOper_Click(i); });
    }
    pulsanti_->addWidget(cmdInter);
    pulsanti_->addStretch();
    connect(cmdInter, &QPushButton::clicked, this, &frmCronoInterf::cmdInter_Click);
    connect(pibcrono, &GraficoCrono::segnaleDoppioClic, this, &frmCronoInterf::pibInterf_DblClick);
    // Translates Qt's button into the number pibInterf_MouseDown expects: right 2, middle 4,
    // anything else 1. Only 2 opens the menu there.
    connect(pibcrono, &GraficoCrono::segnalePremuto, this, [this](int n, Qt::MouseButton tasto, const QPoint&) {
        pibInterf_MouseDown(n, tasto == Qt::RightButton ? 2 : tasto == Qt::MiddleButton ? 4
                                                                                        : 1,
                            0, 0, 0);
    });
}

// Defined here because the header only declares the engine's class, and the unique_ptr needs the
// full type to delete it.
frmCronoInterf::~frmCronoInterf() = default;

// Before Form_Load there is no engine, and the count is 0.
int frmCronoInterf::Nperiodi() const { return motore_ ? int(motore_->Nperiodi()) : 0; }

QString frmCronoInterf::TestoGiorni() const { return QStringLiteral("Numero interferenze :  ") + QString::number(Nperiodi()); }

void frmCronoInterf::Form_Load()
{
    if (QWidget* m = FinestraPrincipale::Finestra()) setWindowIcon(m->windowIcon());
    motore_ = std::make_unique<ModInterferenze::Interferenze>(CantCod, PrincCod);
    motore_->RilevaInterferenze();
    // With no period nothing is drawn. MostraFrmCronoInterf looks at the same count afterwards and
    // closes the window.
    if (Nperiodi() <= 0) return;
    CaricaPeriodo();
    CaricaAttivita();
    DisegnaInterferenze();
    AbilitaComandi();
    // The markers already show the stored states at this point. They are painted again from the
    // evaluations if the reconciliation reports that it updated something.
    if (motore_->AllineaInterferenze() == ModInterferenze::Interferenze::Esito::Aggiornate) StatiDaValutazioni();
}

void frmCronoInterf::DisegnaInterferenze()
{
    std::vector<GraficoCrono::Periodo> periodi;
    for (const auto& p : motore_->Periodi()) periodi.push_back({p.inizio, p.fine});
    pibcrono->ImpostaPeriodi(std::move(periodi));
    // Three cases: a negative count leaves the periods drawn without setting a state, zero marks
    // every period as not evaluated, and a positive count goes on to the stored states.
    const long registrate = motore_->ContaRegistrate();
    if (registrate < 0) return;
    if (registrate == 0) {
        for (int n = 1; n <= Nperiodi(); ++n) pibcrono->StatoSegnale(n, GraficoCrono::NonValutata);
        return;
    }
    // A stored row whose dates enclose the period gives its state; all
    // stored rows are read at once.
    const auto stati = motore_->StatiRegistrati();
    if (!stati) return;
    // Entry 0 belongs to marker 1. A period without a stored state gets Nessuno, which is kept
    // apart from NonValutata.
    for (size_t i = 0; i < stati->size(); ++i)
        pibcrono->StatoSegnale(int(i) + 1, (*stati)[i] ? GraficoCrono::Stato(*(*stati)[i]) : GraficoCrono::Nessuno);
}

void frmCronoInterf::StatiDaValutazioni()
{
    const auto& v = motore_->Valutazioni();
    for (size_t i = 0; i < v.size(); ++i) pibcrono->StatoSegnale(int(i) + 1, GraficoCrono::Stato(v[i].stato));
}

void frmCronoInterf::AbilitaComandi()
{
    // Storing and deleting exclude each other: with rows stored, "&Registra" is off and "&Elimina"
    // and "&Interf." are on. A count of zero or less gives the opposite.
    registrate_ = motore_ && motore_->ContaRegistrate() > 0;
    cmdOper[0]->setEnabled(!registrate_);
    cmdOper[2]->setEnabled(registrate_);
    cmdInter->setEnabled(cmdOper[2]->isEnabled());
}

frmCronoInterf::VociMenu frmCronoInterf::Voci(int numero) const
{
    VociMenu v;
    if (cmdOper[0]->isEnabled()) return v; // nothing stored yet
    v.valuta = true;
    // Forcing and clearing are alternatives. A marker not yet evaluated offers evaluate and force;
    // one in another state offers evaluate and clear.
    v.forza = pibcrono->StatoSegnale(numero) == GraficoCrono::NonValutata;
    v.cancella = !v.forza;
    return v;
}

void frmCronoInterf::pibInterf_MouseDown(int Index, int Button, int, double, double)
{
    // Set for whichever button was pressed, before the menu opens, because GestionePicInterf
    // receives the command but not the marker.
    NInterferenza = Index;
    if (Button != 2) return;
    const VociMenu v = Voci(Index);
    FinestraPrincipale::MostraMenuInterf(v.valuta, v.forza, v.cancella);
}

void frmCronoInterf::GestionePicInterf(int Oper_Interferenza)
{
    // The menu sends 0 to evaluate, 1 to force and 3 to clear; another number does nothing. In the
    // row, forcing is stored as state 1 and clearing as state 2.
    switch (Oper_Interferenza) {
    case 0: Valuta_Interferenza(NInterferenza); break;
    case 1:
        pibcrono->StatoSegnale(NInterferenza, GraficoCrono::Forzata);
        RegistraStato(NInterferenza, 1);
        break;
    case 3:
        RegistraStato(NInterferenza, 2);
        pibcrono->StatoSegnale(NInterferenza, GraficoCrono::NonValutata);
        break;
    default: break;
    }
}

void frmCronoInterf::RegistraStato(int numero, int stato)
{
    // Forcing and clearing both drop the evaluation.
    try {
        // The values are bound by position, so their order must follow the question marks: state,
        // number, site, principal. The row itself stays; its texts are emptied and its seven flags
        // reset.
        ModClassi::Connessione().Execute(
            QStringLiteral(" UPDATE Interferenze SET InteComp = '', InteMipr = '', "
                           " InteChk_1 = False, InteChk_2 = False, InteChk_3 = False, InteChk_4 = False, "
                           " InteStato = ?, InteChk_5 = False, InteChk_6 = False, InteChk_7 = False "
                           " WHERE InteNumero = ? And InteCantCod = ? And InteImprPrinc = ?"),
            {stato, numero, CantCod, PrincCod});
    } catch (const platform::Errore& e) {
        ui::MsgBox(QStringLiteral("Operazione non effettuata!") + u'\n' + e.Description(), ui::vbOKOnly,
                   QStringLiteral("Cancella valutazione"));
    }
}

void frmCronoInterf::ImpostaStatoSegnale(int numero, int stato)
{
    pibcrono->StatoSegnale(numero, stato == 2 ? GraficoCrono::NonValutata : GraficoCrono::Valutata);
}

void frmCronoInterf::Valuta_Interferenza(int NumInterf)
{
    // Set before the window opens, since InterferenzaCorrente hands this number to whoever asks
    // which interference is being evaluated.
    NInterferenza = NumInterf;
    FinestraPrincipale::ApriModale(QStringLiteral("frmValutaInterf"), QStringLiteral("Valutazione interferenza"),
                                   PassaCantiere(CantCod, PrincCod));
}

void frmCronoInterf::pibInterf_DblClick(int Index)
{
    // An active "&Registra" means that no row is stored yet, so there is nothing to evaluate and
    // the double click is ignored.
    if (!cmdOper[0]->isEnabled()) Valuta_Interferenza(Index);
}

void frmCronoInterf::cmdOper_Click(int Index)
{
    if (!motore_) return;
    if (Index == 0) {
        motore_->RegistraInterferenze();
        AbilitaComandi();
    } else if (Index == 2) {
        // The markers go back to not evaluated only if the deletion succeeds. The buttons are set
        // again in both cases, from a fresh count of the rows.
        if (motore_->EliminaInterferenze())
            for (int i = 1; i <= Nperiodi(); ++i) pibcrono->StatoSegnale(i, GraficoCrono::NonValutata);
        AbilitaComandi();
    }
}

void frmCronoInterf::cmdInter_Click()
{
    FinestraPrincipale::ApriModale(QStringLiteral("frmGestInter"), QStringLiteral("Gestione interferenze"),
                                   PassaCantiere(CantCod, PrincCod));
}

void frmCronoInterf::done(int r)
{
    // The position is saved before the base class ends the dialog.
    ModSicurCant::SalvaPosizione(this, false, false);
    FinestraCrono::done(r);
}

void MostraFrmCronoInterf(QWidget* w)
{
    // A null pointer or a window of another class ends here without effect.
    auto* f = qobject_cast<frmCronoInterf*>(w);
    if (!f) return;
    Archivio::DialogoDellaPrincipale(f);
    // Loading has to come before the test: the number of periods is known only after detection has
    // run.
    f->Form_Load();
    if (f->Nperiodi() < 1) {
        ui::MsgBox(QStringLiteral("Nessuna interferenza riscontrata"), ui::vbOKOnly | ui::vbInformation,
                   QStringLiteral("Gestione interferenze"));
        f->close();
        return;
    }
    f->exec();
}
