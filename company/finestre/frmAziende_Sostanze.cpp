// The company window's substance page (tab 7) and the window's handlers of
// its grid and of the chemical-risk window (module 3, with the workers'
// class kept in line).
#include "company/finestre/frmAziende_Sostanze.h"
#include "company/finestre/frmAziende.h"

#include "core/Globali.h"
#include "core/ModClassi.h"
#include "core/cRecord.h"
#include "core/modFunzioni.h"
#include "ergonomics/dati/IValutazioneSostanza.h"
#include "ergonomics/dati/cSostanze.h"
#include "forms/ControlliScheda.h"
#include "forms/modTextEditBox.h"
#include "forms/usrText.h"
#include "platform/regional/regional.h"

#include <QGroupBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

using namespace ControlliScheda;
using modFunzioni::Px;
using platform::regional::NumeroATesto;

// Creates the panels of both modules and leaves them hidden, because they cover the same area
// under the grid; ImpostaModulo then shows one. The record exists, empty, from the start, so
// Sostanza() and Record() can be used before any row is read.
PaginaSostanze::PaginaSostanze(QWidget* parent, IOspiteAzienda* finestra)
    : PaginaDettaglio(parent, finestra), sostanza_(std::make_unique<cSostanze>())
{
    RiempiScheda(this, parent);
    GridSost = ControlliScheda::Griglia("GridSost", this, 90, 90, 12850, 3615);
    fraSostanze = Riquadro("fraSostanze", QString(), this, 90, 3850, 12850, 1700);
    // Lies in module 1's frame but serves module 3 too: ValutaSostanza takes the substance's code
    // from it, and a hidden field can still be written and read.
    txtSostId = ControlliScheda::CampoNascosto(QStringLiteral("txtSostId"), fraSostanze);
    Etichetta(QStringLiteral("Descrizione"), fraSostanze, 120, 250, 1800);
    txtSostDes = Campo(QStringLiteral("txtSostDes"), fraSostanze, 2000, 250, 8200);
    Etichetta(QStringLiteral("Produttore"), fraSostanze, 120, 650, 1800);
    txtProduttore = Campo(QStringLiteral("txtProduttore"), fraSostanze, 2000, 650, 8200);
    Etichetta(QStringLiteral("Attività"), fraSostanze, 120, 1050, 1800);
    txtAttivitaAss = Campo(QStringLiteral("txtAttivitaAss"), fraSostanze, 2000, 1050, 8200);
    // Disabled as well as hidden, so that showing the frame does not yet open its fields to
    // editing.
    fraSostanze->setEnabled(false);
    fraSostanze->hide();
    // Module 3: the evaluation's figures, the substance's name and exposure level.
    fraSostanze1 = Riquadro("fraSostanze1", QStringLiteral("Valutazione rischio chimico"), this, 90, 4000, 12850, 1600);
    Etichetta(QStringLiteral("Classe di rischio"), fraSostanze1, 120, 300, 1800);
    lblClasseRischio = Valore("lblClasseRischio", fraSostanze1, 2000, 300, 1800);
    Etichetta(QStringLiteral("Indice gravità"), fraSostanze1, 4000, 300, 2000);
    lblIG = Valore("lblIG", fraSostanze1, 6050, 300, 900);
    Etichetta(QStringLiteral("Indice durata"), fraSostanze1, 7400, 300, 1600);
    lblIfu = Valore("lblIfu", fraSostanze1, 9050, 300, 900);
    Etichetta(QStringLiteral("Indicatore di rischio"), fraSostanze1, 120, 750, 1800);
    lblIndicaRischio = Valore("lblIndicaRischio", fraSostanze1, 2000, 750, 1800);
    Etichetta(QStringLiteral("Livello esposizione"), fraSostanze1, 4000, 750, 2000);
    lblLivEsp = Valore("lblLivEsp", fraSostanze1, 6050, 750, 900);
    Etichetta(QStringLiteral("Sostanza"), fraSostanze1, 120, 1150, 1800);
    lblSostDes = Valore("lblSostDes", fraSostanze1, 2000, 1150, 8200);
    fraSostanze1->hide();
}

PaginaSostanze::~PaginaSostanze() = default;

void PaginaSostanze::ImpostaCampi()
{
    for (usrText* t : {txtSostDes, txtProduttore, txtAttivitaAss}) modTextEditBox::ImpostaCampo(*t, 100);
    // The order counts: ImpostaModulo addresses these columns by position, 0 for the code up to 5
    // for the risk class. The names are those that GrigliaSost selects.
    ImpostaColonne(GridSost, {{"SostId", "Codice", 800},
                              {"SostDes", "Descrizione sostanza - preparato", 3600},
                              {"SostProduttore", "Produttore - Distributore", 2000},
                              {"SostAttivitaAss", "Attività", 2000},
                              {"SostIndicaRischio", "Indicatore", 1200},
                              {"SostClasseRischio", "Classe di rischio", 1800}});
}

// Call it after ImpostaCampi, when the columns exist. A module other than 1 and 3 gets neither
// panel and keeps the default widths.
void PaginaSostanze::ImpostaModulo(int m)
{
    if (m == 1) {
        fraSostanze->show();
        // The grid ends at 90 + 3615 = 3705, above the edit frame that begins at 3850.
        GridSost->resize(GridSost->width(), Px(3615));
        // Columns 4 and 5 hold the indicator and the risk class, which belong to module 3's
        // evaluation. Their room goes to the producer and the activity, widened from 2000 to 3900.
        GridSost->setColumnHidden(4, true);
        GridSost->setColumnHidden(5, true);
        GridSost->setColumnWidth(2, Px(3900));
        GridSost->setColumnWidth(3, GridSost->columnWidth(2));
    } else if (m == 3) {
        fraSostanze1->show();
        // Module 3's panel starts lower, at 4000, so the grid can reach 90 + 3825 = 3915. A change
        // to one of these heights has to respect the other.
        GridSost->resize(GridSost->width(), Px(3825));
        GridSost->setColumnWidth(2, Px(2750));
    }
}

void PaginaSostanze::MostraSostanza()
{
    const cSostanze& s = *sostanza_;
    // Written whatever the module, since the key is needed by the evaluation as well as by the
    // edit fields.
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

// Reads the edit fields, which MostraSostanza fills in module 1 only. The code and the
// evaluation's figures in the record are left as they are.
void PaginaSostanze::Riporta(cSostanze& s) const
{
    s.SostDes = txtSostDes->text();
    s.SostProduttore = txtProduttore->text();
    s.SostAttivitaAss = txtAttivitaAss->text();
}

// Takes texts already formatted and changes the labels alone. The record keeps its old figures
// until the row is read again.
void PaginaSostanze::MostraRischio(const QString& frequenza, const QString& livelloEsposizione,
                                   const QString& gravita, const QString& indiceRischio, const QString& classe)
{
    lblIfu->setText(frequenza);
    lblLivEsp->setText(livelloEsposizione);
    lblIG->setText(gravita);
    lblIndicaRischio->setText(indiceRischio);
    lblClasseRischio->setText(classe);
}

// The description is the one required field, and blanks do not count: a text of three spaces is
// refused like an empty one.
bool PaginaSostanze::Controlla() const { return !txtSostDes->text().trimmed().isEmpty(); }

cRecord* PaginaSostanze::Record() const { return sostanza_.get(); }

void PaginaSostanze::GrigliaSost()
{
    // The code is a number turned into digits, so it needs no quotes in the statement: company 12
    // gives "Where SostDittaCod = 12 Order by SostId".
    const qint64 ditta = Finestra().CodiceRecord();
    const QString sql = QStringLiteral("Select SostId, SostDes, SostProduttore, SostAttivitaAss, SostIndicaRischio, "
                                       "SostClasseRischio  FROM Sostanze Where SostDittaCod = ") +
                        QString::number(ditta) + QStringLiteral(" Order by SostId ");
    ModClassi::CaricaGriglia(GridSost, sql, 0);
}

void PaginaSostanze::Abilita(bool abilita)
{
    // In other modules the request is dropped, and the frame stays as it was.
    if (ModuloCorrente == 1 || ModuloCorrente == 3) PaginaDettaglio::Abilita(abilita);
}

int PaginaSostanze::EliminaRiga(const QString& titolo)
{
    // Declined: nothing deleted, and the detail closes as after a delete.
    cSostanze r;
    // Works on a record of its own, so the one shown on the page is not overwritten. The deletion
    // is handed on as a function, which lets AggiornaLavoratoriSostanza run it together with the
    // update of the workers' links.
    return EliminaInCascata(r, [&](const auto& elimina) { AggiornaLavoratoriSostanza(ModClassi::tipoCancellato, titolo, elimina); });
}

// ------------------------------------------------ the grid and the evaluation

void PaginaSostanze::ImpostaPagina()
{
    // Columns first, then the module's changes to them, then the events. The row signal is used so
    // that moving along the cells of one row does not read the record again.
    ImpostaCampi();
    ImpostaModulo(ModuloCorrente);
    connect(GridSost, &QTableView::doubleClicked, this, &PaginaSostanze::GridSost_DblClick);
    connect(GridSost->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &PaginaSostanze::GridSost_RowColChange);
}

void PaginaSostanze::TrasferisciSostanza()
{
    // The record's field has 32 bits while the window's code has 64, so the company code must fit
    // in the smaller type.
    sostanza_->SostDittaCod = qint32(Finestra().CodiceRecord());
    Riporta(*sostanza_);
}

bool PaginaSostanze::Nuovo()
{
    // Outside module 3 the test stops at once and returns false, without opening a window.
    return ModuloCorrente == 3 && NuovoInFinestra([this] { ValutaSostanza(); });
}

void PaginaSostanze::ValutaSostanza()
{
    // The code comes from the hidden key field and not from the grid's current row, so a caller
    // that means a certain row must write the key first, as GridSost_DblClick does.
    const qint32 sostanza = qint32(modFunzioni::ValoreVal(txtSostId->text()));
    const qint32 ditta = qint32(Finestra().CodiceRecord());
    // The window hands out its figures for the panel at every computation.
    Finestra().ApriFinestra(QStringLiteral("frmSostanze"), frmAziende::Come<IValutazioneSostanza>([&](IValutazioneSostanza& s) {
                                s.ImpostaSostanza(ditta, sostanza);
                                // This callback is kept by the window and called later, at its
                                // computations. It therefore captures just the page, while the
                                // outer function may refer to the local codes because they last
                                // until this method returns.
                                s.AlRischioCalcolato([this](const QString& frequenza, const QString& livelloEsposizione,
                                                            const QString& gravita, const QString& indiceRischio,
                                                            const QString& classe) {
                                    MostraRischio(frequenza, livelloEsposizione, gravita, indiceRischio, classe);
                                });
                            }));
    // Reloaded without asking how the window was closed, so the indicator and class columns show
    // what is now stored.
    GrigliaSost();
}

void PaginaSostanze::GridSost_DblClick()
{
    if (ModuloCorrente == 3) {
        txtSostId->LetText(QString::number(ControlliScheda::CodiceRiga(GridSost)));
        // Evaluated in its own window; its workers then carry the worst
        // class of their substances.
        ValutaSostanza();
        // Must come after the evaluation, so that the workers are brought up to date from the new
        // class and not from the earlier one.
        AggiornaLavoratoriSostanza(ModClassi::tipoTrovato, Finestra().Titolo());
        return;
    }
    ApriRiga(ControlliScheda::CodiceRiga(GridSost));
}

void PaginaSostanze::GridSost_RowColChange()
{
    // Filling the grid moves the current row too. Without this test a record would be read, and
    // Delete enabled, for rows the user has not chosen.
    if (ModClassi::CaricamentoGriglia) return;
    Finestra().RigaLetta(true);
    // The grid holds six columns only, so the full record is read again by its code before it is
    // shown.
    sostanza_->Leggi(QString::number(ControlliScheda::CodiceRiga(GridSost)), 0);
    MostraSostanza();
}

void PaginaSostanze::Scelta(bool corrente)
{
    if (corrente) Finestra().AbilitaTastoDettaglio(TastoDettaglio::Elimina, false);
}

bool PaginaSostanze::Entra()
{
    // The buttons stand to the right of the grid, which ends at 90 + 12850 = 12940.
    Finestra().PosaTastiDettaglio(13050, 4545);
    return true;
}
