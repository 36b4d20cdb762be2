// The list pages of the stress window: opening and deleting a row, the
// shared controls, and the grids that head another tab's rows.
#include "ergonomics/finestre/frmStress_Pagina.h"

#include "core/Globali.h"
#include "core/ModClassi.h"
#include "core/cRecord.h"
#include "core/modFunzioni.h"
#include "forms/ControlliScheda.h"
#include "forms/usrText.h"

#include <QCheckBox>
#include <QItemSelectionModel>
#include <QLabel>

using ControlliScheda::CodiceRiga;
using ControlliScheda::TestoRiga;
using modFunzioni::Px;

// The host is passed to the base as a pointer and kept here as a reference to its wider interface,
// so it must outlive the page.
PaginaStress::PaginaStress(IOspiteStress& ospite, QWidget* parent) : PaginaFinestra(parent, &ospite), ospite_(ospite)
{
}

qint32 PaginaStress::Ditta() const { return qint32(ospite_.CodiceRecord()); }

void PaginaStress::Pulisci()
{
    if (usrText* chiave = CampoChiave()) chiave->LetText(QString());
    PaginaFinestra::Pulisci();
}

// Blanks do not count: a field holding only spaces is trimmed to nothing and refused. A page
// without a first field passes.
bool PaginaStress::Controlla() const
{
    const usrText* campo = PrimoCampo();
    return !campo || !campo->text().trimmed().isEmpty();
}

bool PaginaStress::Registra()
{
    cRecord* r = Record();
    // A page without a record has nothing to store and reports success, so the detail closes.
    if (!r) return true;
    Trasferisci();
    r->Salva(CampoChiave()->text(), NomeUtente);
    return r->StatoOper() == ModClassi::statoOk;
}

bool PaginaStress::Elimina() { return EliminaRiga() == ModClassi::statoOk; }

void PaginaStress::ApriDettaglio(bool letta)
{
    if (!letta) {
        // Gone meanwhile: nothing to open.
        Pulisci();
        Carica();
        return;
    }
    // The tabs are locked while the row is open, because the window's buttons act on whichever
    // page is current.
    Mostra();
    Abilita(true);
    ospite_.AbilitaSchede(false);
    ospite_.StatoDettaglio(ModClassi::tipoTrovato);
}

// Qt hides a widget and resets its position when its parent changes, hence the move and show
// afterwards. The size is left to the caller.
void PaginaStress::Posa(QWidget* w, int left, int top)
{
    if (w->parentWidget() != this) w->setParent(this);
    w->move(Px(left), Px(top));
    w->show();
}

// The grid must already have its model: setting another one later creates a new selection model,
// which this connection would not follow.
void PaginaStress::SeguiRiga(QTableView* griglia, const std::function<void()>& riga)
{
    connect(griglia, &QTableView::clicked, this, riga);
    connect(griglia->selectionModel(), &QItemSelectionModel::currentRowChanged, this, riga);
}

QCheckBox* PaginaStress::Casella(const char* nome, const QString& testo, QWidget* padre, int left, int top, int width)
{
    auto* c = new QCheckBox(testo, padre);
    c->setObjectName(QString::fromLatin1(nome));
    ControlliScheda::Geo(c, left, top, width, ControlliScheda::AltezzaCampo);
    return c;
}

void PaginaCapogruppo::ImpostaFigli(PaginaStress* figli, QLabel* descrizione)
{
    figli_ = figli;
    descrizione_ = descrizione;
}

void PaginaCapogruppo::Griglia_RowColChange()
{
    if (ModClassi::CaricamentoGriglia) return;
    const QString codice = QString::number(CodiceRiga(Griglia()));
    // On its own tab the row is read and shown. On the other tab the key and label are updated,
    // then the dependent list is reloaded and its detail emptied, since that belonged to the
    // previous choice. On other tabs nothing happens.
    if (ospite_.Corrente(this)) {
        Record()->Leggi(codice, 0);
        Mostra();
    } else if (ospite_.Corrente(figli_)) {
        CampoChiave()->LetText(codice);
        descrizione_->setText(TestoRiga(Griglia(), 1));
        figli_->Carica();
        figli_->Pulisci();
    }
}

void PaginaCapogruppo::Griglia_DblClick()
{
    const QString codice = QString::number(CodiceRiga(Griglia()));
    if (ospite_.Corrente(figli_)) {
        // No reload is needed: the click that begins a double click has already gone through
        // Griglia_RowColChange.
        CampoChiave()->LetText(codice);
        descrizione_->setText(TestoRiga(Griglia(), 1));
        return;
    }
    if (!ospite_.Corrente(this)) return;
    CampoChiave()->LetText(codice);
    ApriDettaglio(Record()->LeggiNuovo(CampoChiave()->text(), NomeUtente, 0, 1));
}
