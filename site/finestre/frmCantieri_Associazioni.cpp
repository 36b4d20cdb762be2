// The workers and the equipment that the contractors bring to the site: the
// two grids of tabs 4 and 5 and the item they bring into the detail pane.
#include "site/finestre/frmCantieri.h"

#include "company/dati/cLavoratori.h"
#include "company/dati/cMacchinari.h"
#include "core/Globali.h"
#include "core/ModClassi.h"
#include "core/modFunzioni.h"
#include "forms/ControlliScheda.h"
#include "forms/usrText.h"
#include "platform/errore.h"
#include "site/finestre/frmCantieri_Imprese.h"
#include "site/finestre/frmCantieri_Lavoratori.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

using namespace ControlliScheda;

namespace {

QString N(qint64 v) { return QString::number(v); }

// The combo item of a one-letter code: its place in `lettere`, -1 for an
// empty or unknown letter.
int IndiceLettera(const QString& valore, const char* lettere)
{
    // Blanks around the letter are dropped first and the match is case sensitive: with "SNC", " N
    // " gives 1 and "C" gives 2, while "", "SN" and "n" give -1, which leaves the combo with
    // nothing selected.
    const QString l = valore.trimmed();
    if (l.size() != 1) return -1;
    return int(QString::fromLatin1(lettere).indexOf(l.at(0)));
}

} // namespace

// The grid and the total under it are built from one shared FROM and WHERE text, so they cover the
// same workers. The join matches the company as well as the worker, so a link whose contractor
// differs from the worker's own company is left out. Rel_Lavo_Attr also has a column for
// equipment; RelaLavoId <> 0 keeps the rows that name a worker.
void frmCantieri::GrigliaLavo()
{
    const bool tutti = Lavoratori->chkTuttiLavo->isChecked();
    // With the box ticked the contractor condition is an empty string, so the workers of every
    // contractor under this principal are listed; otherwise the current row of the company grid
    // decides.
    const QString impresa = tutti ? QString() : QStringLiteral(" And RelaImprSub = ") + N(CodiceRiga(Imprese->GridImpr));
    const QString da = QStringLiteral(" FROM Rel_Lavo_Attr INNER JOIN Lavoratori_Tavro ON "
                                      "(Rel_Lavo_Attr.RelaLavoId = Lavoratori_Tavro.LavoId) AND "
                                      " (Rel_Lavo_Attr.RelaImprSub = Lavoratori_Tavro.LavoDittaCod) ") +
                       QStringLiteral(" Where RelaCodCant = ") + N(CodiceCantiere()) +
                       QStringLiteral(" And RelaImprPrinc = ") + N(CodicePrincipale()) + impresa +
                       QStringLiteral(" And RelaLavoId <> 0 ");
    TestoSQL = QStringLiteral("Select LavoId, LavoRaso, LavoMans") + da + QStringLiteral(" Order by RelaImprSub, RelaLavoId ");
    ModClassi::CaricaGriglia(Lavoratori->GridLavo, TestoSQL, 0);
    // Cleared before the count runs, so that a failing count leaves no total from the previous
    // contractor on show.
    Lavoratori->lblTotaleLav->clear();
    TestoSQL = QStringLiteral("Select Count(LavoId) as TotLavoratori ") + da;
    try {
        platform::db::Recordset rs = ModClassi::Connessione().Execute(TestoSQL);
        Lavoratori->lblTotaleLav->setText(rs.Eof() ? QStringLiteral("0") : N(qint64(modFunzioni::ValoreVal(rs.Fields(0)))));
    } catch (const platform::Errore& e) {
        ModClassi::AvvisoErrore(e);
    }
}

// Unlike the workers' grid this one has no "all contractors" mode: the query is tied to the
// company grid's current row. The two one-letter codes are turned into words by the SQL itself,
// under the names DesCe and DesVer.
void frmCantieri::GrigliaAttr()
{
    TestoSQL = QStringLiteral("Select AttrId,AttrDes, ") +
               SqlTestoCodiceAttrezzatura(QStringLiteral("AttrMarchioCe"), CodiciAttrezzatura::MarchioCE) +
               QStringLiteral(" AS DesCe, ") +
               SqlTestoCodiceAttrezzatura(QStringLiteral("AttrVerificheper"), CodiciAttrezzatura::VerifichePer) +
               QStringLiteral(" AS DesVer  FROM Rel_Lavo_Attr INNER JOIN Attrezzature_Macchinari ON "
                              "(Rel_Lavo_Attr.RelaAttrId = Attrezzature_Macchinari.AttrId) AND "
                              " (Rel_Lavo_Attr.RelaImprSub = Attrezzature_Macchinari.AttrDittaCod) ") +
               QStringLiteral(" Where RelaCodCant = ") + N(CodiceCantiere()) + QStringLiteral(" And RelaImprPrinc = ") +
               N(CodicePrincipale()) + QStringLiteral(" And RelaImprSub = ") + N(CodiceRiga(Imprese->GridImpr)) +
               QStringLiteral(" And RelaAttrId <> 0 ") + QStringLiteral(" Order by RelaImprSub, RelaAttrId ");
    ModClassi::CaricaGriglia(Lavoratori->GridAttr, TestoSQL, 0);
}

// Copies what lavoratore_ already holds and reads nothing from the database, so the caller must
// have read the wanted worker first.
void frmCantieri::CaricaCampiLavoratore()
{
    const cLavoratori& l = *lavoratore_;
    CantieriLavoratori& p = *Lavoratori;
    p.txtLavoId->LetText(N(l.LavoId));
    p.txtNomi->LetText(l.LavoRaso);
    p.txtMans->LetText(l.LavoMans);
    p.chkPrimoSoccorso->setChecked(l.LavoPrimoSoccorso);
    p.chkPrevIncendi->setChecked(l.LavoPrevIncendi);
    p.chkPonteggio->setChecked(l.LavoPonteggio);
    p.chkDemolizione->setChecked(l.LavoDemolizione);
}

// Works from macchinario_ as last read, like the workers' counterpart.
void frmCantieri::CaricaCampiAttrezzatura()
{
    const cMacchinari& m = *macchinario_;
    CantieriLavoratori& p = *Lavoratori;
    p.txtAttrId->LetText(N(m.AttrId));
    p.txtAttrDes->LetText(m.AttrDes);
    // The letter's place in the string is the combo's index, so the string must follow the order
    // of the combo's items. "N" selects item 1 in both lists; item 2 is "C" here and "O" in the
    // next.
    p.cboMarchioCE->setCurrentIndex(IndiceLettera(m.AttrMarchioCE, "SNC"));
    p.cboVerifichePer->setCurrentIndex(IndiceLettera(m.AttrVerifichePer, "SNO"));
}

// Moving through the rows only shows the worker: the record is read and copied, and the detail is
// not opened for editing. Row changes that come while a grid is being loaded are skipped, since
// they are not the user's choice.
void frmCantieri::GridLavo_RowColChange()
{
    if (ModClassi::CaricamentoGriglia || !Lavoratori->GridLavo->currentIndex().isValid()) return;
    lavoratore_->Leggi(N(CodiceRiga(Lavoratori->GridLavo)), 0);
    CaricaCampiLavoratore();
}

void frmCantieri::GridAttr_RowColChange()
{
    if (ModClassi::CaricamentoGriglia || !Lavoratori->GridAttr->currentIndex().isValid()) return;
    macchinario_->Leggi(N(CodiceRiga(Lavoratori->GridAttr)), 0);
    CaricaCampiAttrezzatura();
}

void frmCantieri::GridLavo_DblClick()
{
    // Every contractor's workers at once are for looking, not editing.
    if (Lavoratori->chkTuttiLavo->isChecked() || !Lavoratori->GridLavo->currentIndex().isValid()) return;
    Lavoratori->txtLavoId->LetText(N(CodiceRiga(Lavoratori->GridLavo)));
    // TipoOper is looked at only after LeggiNuovo has succeeded, because that call sets up the
    // record it describes. Unless the worker was found, the fields stay as they are and neither
    // the detail nor the tabs are switched.
    if (lavoratore_->LeggiNuovo(Lavoratori->txtLavoId->text(), NomeUtente, 0, 1) &&
        lavoratore_->TipoOper == ModClassi::tipoTrovato) {
        CaricaCampiLavoratore();
        AbilitaDettaglio(SSTab->currentIndex(), true);
        AbilitaSchede(false);
    }
    StatoDettaglio(2);
}

// Follows the same steps as the workers' double click, but needs no test of the "all" box because
// this grid holds a single contractor's items.
void frmCantieri::GridAttr_DblClick()
{
    if (!Lavoratori->GridAttr->currentIndex().isValid()) return;
    Lavoratori->txtAttrId->LetText(N(CodiceRiga(Lavoratori->GridAttr)));
    if (macchinario_->LeggiNuovo(Lavoratori->txtAttrId->text(), NomeUtente, 0, 1) &&
        macchinario_->TipoOper == ModClassi::tipoTrovato) {
        CaricaCampiAttrezzatura();
        AbilitaDettaglio(SSTab->currentIndex(), true);
        AbilitaSchede(false);
    }
    StatoDettaglio(2);
}

void frmCantieri::chkTuttiLavo_Click()
{
    GrigliaLavo();
    ModoTuttiLavoratori();
}

// Locks the company grid and its buttons while all the workers are listed, as the choice of a
// contractor then has no effect on the list. On tab 4 with the box ticked they go off; on tab 5
// they come back even if the box is still ticked.
void frmCantieri::ModoTuttiLavoratori()
{
    // Off the workers' tab the company grid and the buttons serve as usual.
    const bool una = SSTab->currentIndex() != 4 || !Lavoratori->chkTuttiLavo->isChecked();
    QTableView* g = Imprese->GridImpr;
    // The model is tested before its rows are counted, as a view may have none. An empty company
    // grid stays disabled in either mode.
    g->setEnabled(una && g->model() && g->model()->rowCount() > 0);
    Imprese->fraTastiDett->setEnabled(una);
    Imprese->cmdNuovoDett->setEnabled(una);
}
