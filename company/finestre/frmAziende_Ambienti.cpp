// The environments and machinery tabs of the company window: the risk flags
// with their buttons to the risk factors, the fire-risk level, the CE marking
// and periodic checks, the transfers between records and fields, and what a
// row change and a double click on their grids do.
#include "company/finestre/frmAziende.h"
#include "company/finestre/frmAziende_Macchinari.h"

#include "company/dati/cAmbienti.h"
#include "company/dati/cLavoratori.h"
#include "company/dati/cMacchinari.h"
#include "core/Globali.h"
#include "core/Immagini.h"
#include "core/ModClassi.h"
#include "core/modFunzioni.h"
#include "forms/ControlliScheda.h"
#include "forms/TestoMessaggio.h"
#include "forms/usrText.h"
#include "platform/ui/dialoghi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>

namespace ui = platform::ui;
using ControlliScheda::Geo;
using ControlliScheda::Lista;
using modFunzioni::Px;

namespace {

QLabel* Etichetta(const QString& testo, QWidget* padre, int left, int top, int width)
{
    auto* l = new QLabel(testo, padre);
    Geo(l, left, top, width, 250);
    return l;
}

const char* const DidascalieRischio[11] = {
    "Strutture", "Macchine", "Impianti elettrici", "Incendio - Esplosioni",
    "Agenti chimici", "Agenti fisici", "Agenti biologici", "Agenti cancerogeni",
    "Organizzazione del lavoro", "Fattori psicologici", "Fattori ergonomici"};

} // namespace

void frmAziende::CreaControlliDettaglio()
{
    // Risk flags: four for safety, four for health, three cross-cutting.
    QGroupBox* cornici[] = {fraRischiSicurezza, fraRischiSalute, fraRischiTrasv};
    const int primo[] = {0, 4, 8, 11};
    for (int g = 0; g < 3; ++g) {
        for (int i = primo[g]; i < primo[g + 1]; ++i) {
            const int top = 260 + (i - primo[g]) * 280;
            auto* c = new QCheckBox(QString::fromUtf8(DidascalieRischio[i]), cornici[g]);
            c->setObjectName(QStringLiteral("chkRischio(%1)").arg(i));
            Geo(c, 150, top, 3200, 260);
            chkRischio[size_t(i)] = c;
            auto* b = new QPushButton(cornici[g]);
            b->setObjectName(QStringLiteral("cmdRischio(%1)").arg(i));
            b->setAutoDefault(false);
            b->setIcon(Immagini::IconaStandard(this, QStyle::SP_FileDialogContentsView));
            b->setToolTip(QStringLiteral("Fattori di rischio"));
            Geo(b, 3450, top - 10, 450, 270);
            b->hide();
            cmdRischio[size_t(i)] = b;
        }
    }

    // Fire-risk level (module 8).
    fraLivRisInc->resize(fraLivRisInc->width(), Px(3000));
    Etichetta(QStringLiteral("Caratteristiche di infiammabilità delle"), fraLivRisInc, 120, 250, 3850);
    Etichetta(QStringLiteral("sostanze presenti"), fraLivRisInc, 120, 480, 3850);
    cboInfiamma = Lista("cboInfiamma", fraLivRisInc, 120, 760, 3850,
                        {QStringLiteral("1 - A basso tasso di infiammabilità"), QStringLiteral("2 - Infiammabili"),
                         QStringLiteral("3 - Altamente infiammabili")});
    Etichetta(QStringLiteral("Possibilità di sviluppo incendio"), fraLivRisInc, 120, 1180, 3850);
    cboSvilInc = Lista("cboSvilInc", fraLivRisInc, 120, 1430, 3850,
                       {QStringLiteral("1 - Scarsa"), QStringLiteral("2 - Favorita"), QStringLiteral("3 - Elevata")});
    Etichetta(QStringLiteral("Probabilità di propagazione dell'incendio"), fraLivRisInc, 120, 1850, 3850);
    cboPropInc = Lista("cboPropInc", fraLivRisInc, 120, 2100, 3850,
                       {QStringLiteral("1 - Bassa"), QStringLiteral("2 - Limitata"), QStringLiteral("3 - Notevole")});
    Etichetta(QStringLiteral("Livello di Rischio Incendio"), fraLivRisInc, 120, 2600, 2550);
    lblLivelloRischioInc = new QLabel(fraLivRisInc);
    lblLivelloRischioInc->setObjectName(QStringLiteral("lblLivelloRischioInc"));
    lblLivelloRischioInc->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Geo(lblLivelloRischioInc, 2700, 2570, 1270, 300);

    ImpostaFormatiLavoratori();
}

void frmAziende::CollegaEventiDettaglio()
{
    connect(cmdNuovoDett, &QPushButton::clicked, this, &frmAziende::cmdNuovoDett_Click);
    connect(cmdAnnullaDett, &QPushButton::clicked, this, &frmAziende::cmdAnnullaDett_Click);
    connect(cmdSalvaDett, &QPushButton::clicked, this, &frmAziende::cmdSalvaDett_Click);
    connect(cmdEliminaDett, &QPushButton::clicked, this, &frmAziende::cmdEliminaDett_Click);
    connect(cmdDuplicaDett, &QPushButton::clicked, this, &frmAziende::cmdDuplicaDett_Click);
    connect(chkTuttiLavo, &QCheckBox::clicked, this, &frmAziende::chkTuttiLavo_Click);
    for (int i = 0; i < 11; ++i) {
        // A tick set by code counts as a click too.
        connect(chkRischio[size_t(i)], &QCheckBox::toggled, this, [this, i] { chkRischio_Click(i); });
        connect(cmdRischio[size_t(i)], &QPushButton::clicked, this, [this, i] { cmdRischio_Click(i); });
    }
    for (QComboBox* c : {cboInfiamma, cboSvilInc, cboPropInc})
        connect(c, &QComboBox::currentIndexChanged, this, &frmAziende::LivelloRischioIncendio);
    connect(cmdCaratteristiche, &QPushButton::clicked, this, &frmAziende::cmdCaratteristiche_Click);
    connect(cmdMisurePreven, &QPushButton::clicked, this, &frmAziende::cmdMisurePreven_Click);
    connect(cmdValutaLav, &QPushButton::clicked, this, &frmAziende::cmdValutaLav_Click);
    connect(GridAmbi->selectionModel(), &QItemSelectionModel::currentChanged, this, &frmAziende::GridAmbi_RowColChange);
    connect(Macchinari->GridAttr->selectionModel(), &QItemSelectionModel::currentChanged, this, &frmAziende::GridAttr_RowColChange);
    connect(GridLavo->selectionModel(), &QItemSelectionModel::currentChanged, this, &frmAziende::GridLavo_RowColChange);
    connect(GridAmbi, &QTableView::doubleClicked, this, &frmAziende::GridAmbi_DblClick);
    connect(Macchinari->GridAttr, &QTableView::doubleClicked, this, &frmAziende::GridAttr_DblClick);
    connect(GridLavo, &QTableView::doubleClicked, this, &frmAziende::GridLavo_DblClick);
}

void frmAziende::ImpostaSchedeDettaglio()
{
    ambiente_ = std::make_unique<cAmbienti>();
    lavoratore_ = std::make_unique<cLavoratori>();
    Schede[3].record = ambiente_.get();
    Schede[3].Trasferisci = [this] { TrasferisciAmbiente(); };
    Schede[6].record = Macchinari->Record();
    Schede[6].Trasferisci = [this] { TrasferisciMacchinario(); };
    Schede[9].record = lavoratore_.get();
    Schede[9].Trasferisci = [this] { TrasferisciLavoratore(); };
    Schede[9].DopoRegistra = [this](int tipoPrima) {
        // The launcher opens the evaluation with the key of a new worker.
        if (tipoPrima != ModClassi::tipoTrovato && lavoratore_->StatoOper() == ModClassi::statoOk)
            txtLavoId->LetText(QString::number(lavoratore_->LavoId));
    };
    ImpostaSchedeSorgenti();
}

// ---------------------------------------------------------------- transfers

void frmAziende::MostraAmbiente()
{
    const cAmbienti& a = *ambiente_;
    txtAmbiId->LetText(QString::number(a.AmbiId));
    txtAmbiDes->LetText(a.AmbiDes);
    txtAmbiAtt->LetText(a.AmbiAtt);
    for (int i = 0; i < 11; ++i) chkRischio[size_t(i)]->setChecked(a.AmbiRischio(i));
    cboInfiamma->setCurrentIndex(cAmbienti::IndLivRischio(a.AmbiInfiamma));
    cboSvilInc->setCurrentIndex(cAmbienti::IndLivRischio(a.AmbiSvilInc));
    cboPropInc->setCurrentIndex(cAmbienti::IndLivRischio(a.AmbiPropInc));
    // The stored level last: it stands until a list is clicked.
    lblLivelloRischioInc->setText(a.AmbiLivRisInc);
}

void frmAziende::TrasferisciAmbiente()
{
    cAmbienti& a = *ambiente_;
    a.AmbiDittaCod = qint32(modFunzioni::ValoreVal(txtDittaCod->text()));
    a.AmbiDes = txtAmbiDes->text();
    a.AmbiAtt = txtAmbiAtt->text();
    for (int i = 0; i < 11; ++i) a.AmbiRischio(i) = chkRischio[size_t(i)]->isChecked();
    a.AmbiInfiamma = cboInfiamma->currentText();
    a.AmbiSvilInc = cboSvilInc->currentText();
    a.AmbiPropInc = cboPropInc->currentText();
    a.AmbiLivRisInc = lblLivelloRischioInc->text();
}

void frmAziende::TrasferisciMacchinario()
{
    cMacchinari& m = Macchinari->Macchinario();
    m.AttrDittaCod = qint32(modFunzioni::ValoreVal(txtDittaCod->text()));
    Macchinari->Riporta(m);
}

// ------------------------------------------------------------- risk flags

void frmAziende::chkRischio_Click(int Index)
{
    cmdRischio[size_t(Index)]->setVisible(chkRischio[size_t(Index)]->isChecked());
}

bool frmAziende::SalvaAmbientePrimaDi()
{
    cAmbienti& a = *ambiente_;
    TrasferisciAmbiente();
    if (modFunzioni::ValoreVal(txtAmbiId->text()) != 0) {
        a.Aggiorna(txtAmbiId->text(), NomeUtente);
    } else {
        a.Inserisci();
        if (a.StatoOper() != ModClassi::statoOk || a.AmbiId <= 0) return false;
        txtAmbiId->LetText(QString::number(a.AmbiId));
        // The record now holds the inserted row: a later Save updates it.
        a.LeggiNuovo(txtAmbiId->text(), NomeUtente, ModClassi::SenzaMessaggio, ModClassi::ConBlocco);
    }
    // A window keyed by the environment opens only for a saved one.
    return a.StatoOper() == ModClassi::statoOk && modFunzioni::ValoreVal(txtAmbiId->text()) > 0;
}

void frmAziende::cmdRischio_Click(int Index)
{
    if (!SalvaAmbientePrimaDi()) return;
    ApriFinestra(QStringLiteral("frmFattoriRischio"),
                 {{"TipoChiamata", QStringLiteral("G")},
                  {"DittaCod", qint32(modFunzioni::ValoreVal(txtDittaCod->text()))},
                  {"AmbiId", qint32(modFunzioni::ValoreVal(txtAmbiId->text()))},
                  {"tipoRischio", qint16(Index)}});
}

// ---------------------------------------------------------- fire-risk level

void frmAziende::LivelloRischioIncendio()
{
    int somma = 0;
    for (const QComboBox* c : {cboInfiamma, cboSvilInc, cboPropInc})
        somma += int(modFunzioni::ValoreVal(c->currentText().left(1)));
    if (somma >= 3 && somma <= 4)
        lblLivelloRischioInc->setText(QStringLiteral("Basso"));
    else if (somma >= 5 && somma <= 7)
        lblLivelloRischioInc->setText(QStringLiteral("Medio"));
    else if (somma >= 8 && somma <= 9)
        lblLivelloRischioInc->setText(QStringLiteral("Elevato"));
}

// -------------------------------------------------- fire and emergency window

// The texts belong to one environment: a new one is checked and saved
// first, so that they are never kept under environment 0.
bool frmAziende::AmbienteRegistrato()
{
    if (modFunzioni::ValoreVal(txtAmbiId->text()) > 0) return true;
    if (!ControllaDettaglio()) {
        ui::MsgBox(ModSicurCant::TestoMessaggio(100), ui::vbOKOnly | ui::vbExclamation,
                   ModSicurCant::TestoMessaggio(101));
        FocusDettaglio();
        return false;
    }
    return SalvaAmbientePrimaDi();
}

void frmAziende::cmdCaratteristiche_Click()
{
    if (AmbienteRegistrato()) ApriMisurePrevenzione(0, 1);
}

void frmAziende::cmdMisurePreven_Click()
{
    if (AmbienteRegistrato()) ApriMisurePrevenzione(1, 0);
}

// ------------------------------------------------------------------ grids

void frmAziende::LeggiDettaglioGriglia(QTableView* griglia, int tab)
{
    const QModelIndex r = griglia->currentIndex();
    if (!r.isValid()) return;
    const QString chiave = QString::number(qint64(modFunzioni::ValoreVal(griglia->model()->index(r.row(), 0).data())));
    cmdDuplicaDett->setEnabled(true);
    Schede[size_t(tab)].record->Leggi(chiave, ModClassi::SenzaMessaggio);
    if (PaginaDettaglio* p = pagine_[size_t(tab)]) p->Mostra();
    else if (tab == 3) MostraAmbiente();
    else if (tab == 9) MostraLavoratore();
}

void frmAziende::ApriDettaglioGriglia(QTableView* griglia, int tab)
{
    const QModelIndex r = griglia->currentIndex();
    if (!r.isValid()) return;
    usrText* campo = CampoChiave(tab);
    campo->LetText(QString::number(qint64(modFunzioni::ValoreVal(griglia->model()->index(r.row(), 0).data()))));
    if (Schede[size_t(tab)].record->LeggiNuovo(campo->text(), NomeUtente, ModClassi::SenzaMessaggio,
                                               ModClassi::ConBlocco)) {
        if (PaginaDettaglio* p = pagine_[size_t(tab)]) p->Mostra();
        else if (tab == 3) MostraAmbiente();
        else MostraLavoratore();
        AbilitaAreaDettaglio(tab, true);
        AbilitaSchede(false);
    }
    AbilitaTastiDettaglio(ModClassi::tipoTrovato);
}

void frmAziende::GridAmbi_RowColChange()
{
    if (ModClassi::CaricamentoGriglia) return;
    const int t = SSTab->currentIndex();
    if (t == 3) {
        LeggiDettaglioGriglia(GridAmbi, 3);
    } else if (t == 9) {
        const QModelIndex r = GridAmbi->currentIndex();
        if (!r.isValid()) return;
        txtAmbiId->LetText(QString::number(qint64(modFunzioni::ValoreVal(GridAmbi->model()->index(r.row(), 0).data()))));
        lblAmbi->setText(GridAmbi->model()->index(r.row(), 1).data().toString());
        GrigliaLavo();
    }
}

void frmAziende::GridAmbi_DblClick()
{
    const QModelIndex r = GridAmbi->currentIndex();
    if (!r.isValid()) return;
    const int t = SSTab->currentIndex();
    if (t == 3) {
        ApriDettaglioGriglia(GridAmbi, 3);
        return;
    }
    txtAmbiId->LetText(QString::number(qint64(modFunzioni::ValoreVal(GridAmbi->model()->index(r.row(), 0).data()))));
    if (t == 9) {
        lblAmbi->setText(GridAmbi->model()->index(r.row(), 1).data().toString());
    } else if (t == 10 && ModuloCorrente == 8) {
        txtAmbiDes->LetText(GridAmbi->model()->index(r.row(), 1).data().toString());
        ApriMisurePrevenzione(0, -1);
    }
}

void frmAziende::GridAttr_RowColChange()
{
    if (ModClassi::CaricamentoGriglia) return;
    LeggiDettaglioGriglia(Macchinari->GridAttr, 6);
}

void frmAziende::GridAttr_DblClick() { ApriDettaglioGriglia(Macchinari->GridAttr, 6); }
