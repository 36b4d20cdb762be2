// The company window's workstation page (tab 8).
#include "company/finestre/frmAziende_Postazioni.h"
#include "company/finestre/frmAziende.h"

#include "core/Globali.h"
#include "core/ModClassi.h"
#include "core/cRecord.h"
#include "ergonomics/dati/cPostazioniVDT.h"
#include "forms/ControlliScheda.h"
#include "forms/modTextEditBox.h"
#include "forms/usrText.h"

#include <QGroupBox>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QTableView>

using namespace ControlliScheda;

// Only builds and places the controls. Field lengths, grid columns and signals wait for
// ImpostaPagina, which has to run before the page is used.
PaginaPostazioni::PaginaPostazioni(QWidget* parent, IOspiteAzienda* finestra)
    : PaginaDettaglio(parent, finestra), postazione_(std::make_unique<cPostazioniVDT>())
{
    RiempiScheda(this, parent);
    gridVdt = ControlliScheda::Griglia("gridVdt", this, 90, 90, 12850, 4300);
    fraVdt = Riquadro("fraVdt", QString(), this, 90, 4545, 12850, 1500);
    Etichetta(QStringLiteral("Codice"), fraVdt, 120, 250, 1300);
    txtVdtId = Campo(QStringLiteral("txtVdtId"), fraVdt, 1450, 250, 900);
    Etichetta(QStringLiteral("Descrizione"), fraVdt, 120, 650, 1300);
    txtVdtDes = Campo(QStringLiteral("txtVdtDes"), fraVdt, 1450, 650, 8000);
    Etichetta(QStringLiteral("Attività"), fraVdt, 120, 1050, 1300);
    txtVdtAttivita = Campo(QStringLiteral("txtVdtAttivita"), fraVdt, 1450, 1050, 8000);
    // Starts closed: a row change only fills the fields, while ApriRiga asks the window to open
    // them for editing.
    fraVdt->setEnabled(false);
}

PaginaPostazioni::~PaginaPostazioni() = default;

// The columns repeat the names and order of the SELECT in GrigliaVdt, so a change to one needs the
// same change in the other.
void PaginaPostazioni::ImpostaCampi()
{
    modTextEditBox::ImpostaCampo(*txtVdtId, 5);
    modTextEditBox::ImpostaCampo(*txtVdtDes, 100);
    modTextEditBox::ImpostaCampo(*txtVdtAttivita, 100);
    ImpostaColonne(gridVdt, {{"VdtId", "Codice", 800}, {"VdtDes", "Descrizione postazione VDT", 5700}, {"VdtAttivita", "Attività", 5700}});
}

// Shows what the record object holds and reads nothing itself, so a Leggi or LeggiNuovo comes
// first.
void PaginaPostazioni::MostraPostazioneVdt()
{
    const cPostazioniVDT& p = *postazione_;
    txtVdtId->LetText(QString::number(p.VdtId));
    txtVdtDes->LetText(p.VdtDes);
    txtVdtAttivita->LetText(p.VdtAttivita);
}

// VdtId is not copied either: Registra hands the key to the update as the text of txtVdtId.
void PaginaPostazioni::Riporta(cPostazioniVDT& p) const
{
    p.VdtDes = txtVdtDes->text();
    p.VdtAttivita = txtVdtAttivita->text();
}

// A description of blanks alone is refused, since it is trimmed first; an empty activity is
// accepted.
bool PaginaPostazioni::Controlla() const { return !txtVdtDes->text().trimmed().isEmpty(); }

cRecord* PaginaPostazioni::Record() const { return postazione_.get(); }

void PaginaPostazioni::GrigliaVdt()
{
    const qint64 ditta = Finestra().CodiceRecord();
    const QString sql = QStringLiteral("Select VdtId, VdtDes, VdtAttivita  FROM Postazioni_VDT Where VdtDittaCod = ") +
                        QString::number(ditta) + QStringLiteral(" Order by VdtId ");
    ModClassi::CaricaGriglia(gridVdt, sql, 0);
}

// ------------------------------------------------------------------ the grid

void PaginaPostazioni::ImpostaPagina()
{
    // Comes before the connections: a view has no selection model until it has a model, and a
    // model set later would bring a new one without the row change connected here.
    ImpostaCampi();
    connect(gridVdt, &QTableView::doubleClicked, this, &PaginaPostazioni::gridVdt_DblClick);
    connect(gridVdt->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &PaginaPostazioni::gridVdt_RowColChange);
}

void PaginaPostazioni::TrasferisciPostazioneVdt()
{
    // The company is set at each store, so an inserted row belongs to the company open at that
    // moment.
    postazione_->VdtDittaCod = qint32(Finestra().CodiceRecord());
    Riporta(*postazione_);
}

void PaginaPostazioni::gridVdt_DblClick() { ApriRiga(ControlliScheda::CodiceRiga(gridVdt)); }

void PaginaPostazioni::gridVdt_RowColChange()
{
    // Row changes raised while a grid is loading are not the user's choice; without this test they
    // would read rows and overwrite the fields.
    if (ModClassi::CaricamentoGriglia) return;
    Finestra().RigaLetta();
    postazione_->Leggi(QString::number(ControlliScheda::CodiceRiga(gridVdt)), 0);
    MostraPostazioneVdt();
}

bool PaginaPostazioni::Entra()
{
    // The grid ends at 90 + 12850 = 12940 twips, so the buttons stand 110 to its right, level with
    // the top of fraVdt.
    Finestra().PosaTastiDettaglio(13050, 4545);
    return true;
}
