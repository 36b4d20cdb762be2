/*
 * Moves one row between a page's grid, its record object and its detail fields. A row change reads
 * the row for display. A double click reads it with a lock and then asks the window to open the
 * detail and close the other tabs. Storing, copying and deleting work from the text of the key
 * field, so that field has to hold the right key before they run. Derived pages supply the record,
 * the fields and the grid through virtual methods.
 */
#include "company/finestre/frmAziende_Pagina.h"

#include "core/Globali.h"
#include "core/ModClassi.h"
#include "core/cRecord.h"
#include "core/modFunzioni.h"
#include "forms/usrText.h"

#include <QTableView>
#include <cmath>

void PosaSuScheda(QWidget* w, QWidget* scheda, int left, int top)
{
    // Qt hides a widget given a new parent and puts it at (0,0), so the move and the show have to
    // follow.
    if (w->parentWidget() != scheda) w->setParent(scheda);
    w->move(modFunzioni::Px(left), modFunzioni::Px(top));
    // Above the tab's page, whenever that was built.
    w->raise();
    w->show();
}

bool PaginaDettaglio::Registra()
{
    cRecord* r = Record();
    usrText* chiave = CampoChiave();
    // A page without a record or key field has nothing to store, which counts as success.
    if (!r || !chiave) return true;
    Trasferisci();
    const int prima = r->TipoOper;
    if (prima == ModClassi::tipoTrovato)
        r->Aggiorna(chiave->text(), NomeUtente);
    else
        r->Inserisci();
    // Runs after a failed store too. The result is read from the record afterwards, so an override
    // must leave the record's state as it found it.
    DopoRegistra(prima);
    return r->StatoOper() == ModClassi::statoOk;
}

bool PaginaDettaglio::Elimina() { return EliminaRiga(Finestra().Titolo()) == ModClassi::statoOk; }

int PaginaDettaglio::EliminaRiga(const QString&)
{
    Record()->EliminaRecord(CampoChiave()->text(), NomeUtente, 1);
    return Record()->StatoOper();
}

int PaginaDettaglio::EliminaInCascata(cRecord& r, const std::function<void(const std::function<bool()>&)>& cascata)
{
    int stato = ModClassi::statoOk;
    cascata([&] {
        r.EliminaRecord(CampoChiave()->text(), NomeUtente, 0);
        stato = r.StatoOper();
        return stato == ModClassi::statoOk;
    });
    return stato;
}

void PaginaDettaglio::Duplica()
{
    long nuovo = 0;
    Record()->Copia(QString::number(std::lround(modFunzioni::ValoreVal(CampoChiave()->text()))), nuovo);
    Carica();
}

void PaginaDettaglio::LeggiDettaglioGriglia()
{
    QTableView* griglia = Griglia();
    const QModelIndex r = griglia->currentIndex();
    if (!r.isValid()) return;
    // The key is taken from column 0, so the grid's query has to select it first.
    const QString chiave = QString::number(qint64(modFunzioni::ValoreVal(griglia->model()->index(r.row(), 0).data())));
    Finestra().RigaLetta();
    Record()->Leggi(chiave, ModClassi::SenzaMessaggio);
    Mostra();
}

void PaginaDettaglio::ApriDettaglioGriglia()
{
    QTableView* griglia = Griglia();
    const QModelIndex r = griglia->currentIndex();
    if (!r.isValid()) return;
    usrText* campo = CampoChiave();
    campo->LetText(QString::number(qint64(modFunzioni::ValoreVal(griglia->model()->index(r.row(), 0).data()))));
    if (Record()->LeggiNuovo(campo->text(), NomeUtente, ModClassi::SenzaMessaggio, ModClassi::ConBlocco)) {
        Mostra();
        Finestra().AbilitaAreaDettaglio(true);
        Finestra().AbilitaSchede(false);
    }
    Finestra().StatoDettaglio(ModClassi::tipoTrovato);
}

bool PaginaDettaglio::NuovoInFinestra(const std::function<void()>& apri)
{
    Pulisci();
    apri();
    Pulisci();
    return true;
}

void PaginaDettaglio::ApriRiga(qint64 chiave)
{
    CampoChiave()->LetText(QString::number(chiave));
    if (!Record()->LeggiNuovo(CampoChiave()->text(), NomeUtente, 0, 1)) return;
    Mostra();
    Finestra().AbilitaAreaDettaglio(true);
    Finestra().AbilitaSchede(false);
    Finestra().StatoDettaglio(ModClassi::tipoTrovato);
}
