// What the workers' and the equipment tabs of the site window share: their
// grid under the contractor chosen, the detail of an item, and its link on
// the site, written with a new item or on its own.
#include "site/finestre/frmCantieri_Associati.h"

#include "core/Globali.h"
#include "core/ModClassi.h"
#include "core/cRecord.h"
#include "core/modFunzioni.h"
#include "forms/ControlliScheda.h"
#include "forms/usrText.h"
#include "platform/errore.h"
#include "platform/ui/dialoghi.h"
#include "site/dati/ModTAVRO_Cantieri.h"
#include "site/finestre/frmCantieri_Imprese.h"

#include <QGroupBox>
#include <QLabel>
#include <QTableView>

namespace ui = platform::ui;
using ControlliScheda::CodiceRiga;

namespace {

QString N(qint64 v) { return QString::number(v); }

} // namespace

PaginaCantiereAssociati::PaginaCantiereAssociati(IOspiteCantiere& finestra, PaginaCantiereImprese& imprese, const Voci& voci)
    : PaginaCantiere(finestra), imprese_(imprese), voci_(voci)
{
}

// The grid must already have its model here: QTableView creates its selection model when a model
// is set, and setting another model later replaces it, which would drop the row-change connection
// made below.
void PaginaCantiereAssociati::Collega(QTableView* griglia, QGroupBox* dettaglio)
{
    griglia_ = griglia;
    dettaglio_ = dettaglio;
    dettaglio_->setEnabled(false);
    connect(griglia_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &PaginaCantiereAssociati::GridVoci_RowColChange);
    connect(griglia_, &QTableView::doubleClicked, this, &PaginaCantiereAssociati::GridVoci_DblClick);
}

QList<QWidget*> PaginaCantiereAssociati::Dettaglio() const { return {dettaglio_}; }

QWidget* PaginaCantiereAssociati::Griglia() const { return griglia_; }

// Returns false when VerificaImpreseCantiere(true) returns true, and in that case the detail
// buttons stay where they were. The contractor grid is put on this page before that check, so it
// has moved even when entry is refused.
bool PaginaCantiereAssociati::Entra()
{
    PaginaCantiereImprese& im = imprese_;
    im.PosaSu(this, voci_.altezzaImprese);
    if (im.VerificaImpreseCantiere(true)) return false;
    Colloca(Finestra().Tasti().dettaglio, this, 10650, voci_.altoTasti, -1, 1305);
    return true;
}

// Builds only the FROM and WHERE part of a query, so the caller puts its own SELECT in front and
// can append Ordine(). The join matches both the item key and its company. With tutte false and
// contractor 7 on the current row, the filter gains " And RelaImprSub = 7"; with tutte true that
// condition is left out. Link rows whose relation column is 0 are excluded.
QString PaginaCantiereAssociati::Collegati(bool tutte) const
{
    const QLatin1String tabella(voci_.tabella), relazione(voci_.relazione);
    const QString impresa =
        tutte ? QString() : QStringLiteral(" And RelaImprSub = ") + N(CodiceRiga(imprese_.GridImpr));
    return QStringLiteral(" FROM Rel_Lavo_Attr INNER JOIN ") + tabella + QStringLiteral(" ON (Rel_Lavo_Attr.") +
           relazione + QStringLiteral(" = ") + tabella + u'.' + QLatin1String(voci_.chiave) +
           QStringLiteral(") AND  (Rel_Lavo_Attr.RelaImprSub = ") + tabella + u'.' + QLatin1String(voci_.ditta) +
           QStringLiteral(")  Where RelaCodCant = ") + N(Finestra().CodiceCantiere()) +
           QStringLiteral(" And RelaImprPrinc = ") + N(Finestra().CodicePrincipale()) + impresa + QStringLiteral(" And ") +
           relazione + QStringLiteral(" <> 0 ");
}

// Sorting by contractor first keeps each contractor's items together when Collegati(true) lists
// them all.
QString PaginaCantiereAssociati::Ordine() const
{
    return QStringLiteral(" Order by RelaImprSub, ") + QLatin1String(voci_.relazione) + u' ';
}

bool PaginaCantiereAssociati::Registra()
{
    cRecord& r = *Record();
    // Any state other than tipoTrovato counts as new. The answer is taken once, before Scrivi, and
    // decides both how the fields are written and which branch stores them.
    const bool nuovo = r.TipoOper != ModClassi::tipoTrovato;
    Scrivi(nuovo);
    if (!nuovo) {
        r.Aggiorna(CampoChiave()->text(), NomeUtente);
        return r.StatoOper() == ModClassi::statoOk;
    }
    // A new item and its link on the site are stored together or not at all.
    return ModClassi::InTransazione(
        [&] {
            // The insert comes first because the link needs the item's Id(). If it fails, no link
            // is attempted, and the key field is filled only after the link call has returned.
            r.Inserisci();
            if (r.StatoOper() != ModClassi::statoOk) return false;
            voci_.associa(Finestra().CodiceCantiere(), Finestra().CodicePrincipale(), imprese_.CodiceImpresa(), Id(),
                          ModTAVRO::AssociaAggiungi);
            CampoChiave()->LetText(N(Id()));
            return true;
        },
        [this](const platform::Errore& e) {
            ui::MsgBox(e.Description(), ui::vbOKOnly | ui::vbExclamation, Finestra().Titolo());
        });
}

// An Errore from the link call ends here as a message box, so callers carry on after it.
void PaginaCantiereAssociati::Lega(qint32 impresa, qint32 id, int operazione)
{
    try {
        voci_.associa(Finestra().CodiceCantiere(), Finestra().CodicePrincipale(), impresa, id, operazione);
    } catch (const platform::Errore& e) {
        ui::MsgBox(e.Description(), ui::vbOKOnly | ui::vbExclamation, Finestra().Titolo());
    }
}

bool PaginaCantiereAssociati::Elimina()
{
    Lega(imprese_.CodiceImpresa(), Id(), ModTAVRO::AssociaElimina);
    return true;
}

void PaginaCantiereAssociati::Chiama()
{
    const qint32 impresa = imprese_.CodiceImpresa();
    // For site 12, principal 3 and contractor 7 the lookup receives "12;3;7". The contractor is
    // read before the lookup opens, and the same value is used for the link afterwards.
    const QString chiavi = N(Finestra().CodiceCantiere()) + u';' + N(Finestra().CodicePrincipale()) + u';' + N(impresa);
    usrText* chiave = CampoChiave();
    if (!ModClassi::CercaConLookUp(QLatin1String(voci_.tabella), chiave, chiavi, 0, 0, nullptr)) return;
    Lega(impresa, modFunzioni::Intero<qint32>(modFunzioni::ValoreVal(chiave->text())), ModTAVRO::AssociaAggiungi);
    Carica();
}

void PaginaCantiereAssociati::ImpresaScelta()
{
    imprese_.MostraScelta();
    Carica();
}

void PaginaCantiereAssociati::ImpresaAperta()
{
    imprese_.lblDesImpr->setText(ControlliScheda::TestoRiga(imprese_.GridImpr, 1));
}

void PaginaCantiereAssociati::GridVoci_RowColChange()
{
    // Row changes fired while a grid is being filled, or with no current row, must not trigger a
    // record read.
    if (ModClassi::CaricamentoGriglia || !griglia_->currentIndex().isValid()) return;
    Record()->Leggi(N(CodiceRiga(griglia_)), 0);
    Mostra();
}

void PaginaCantiereAssociati::GridVoci_DblClick()
{
    // Every contractor's items at once are for looking, not editing.
    if (!UnaImpresa() || !griglia_->currentIndex().isValid()) return;
    usrText* chiave = CampoChiave();
    // The key goes into its field first because LeggiNuovo reads it back from there. Editing
    // starts and the tabs lock only if the record is found.
    chiave->LetText(N(CodiceRiga(griglia_)));
    cRecord& r = *Record();
    if (r.LeggiNuovo(chiave->text(), NomeUtente, 0, 1) && r.TipoOper == ModClassi::tipoTrovato) {
        Mostra();
        Abilita(true);
        Finestra().AbilitaSchede(false);
    }
    Finestra().StatoDettaglio(2);
}
