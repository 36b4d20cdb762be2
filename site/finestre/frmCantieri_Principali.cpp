// Tab 2 of the site window (contracts): the principal companies, the
// principal shown, and a principal entered, chosen or removed.
#include "site/finestre/frmCantieri_Principali.h"

#include "company/dati/cAziende.h"
#include "core/Globali.h"
#include "core/modFunzioni.h"
#include "forms/ControlliScheda.h"
#include "forms/usrText.h"
#include "site/dati/cCantieri.h"
#include "site/finestre/frmCantieri_Imprese.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTextEdit>

using namespace ControlliScheda;
using modFunzioni::Px;

// The contractors' page is kept by reference and used by most hooks below, so it must outlive this
// page.
PaginaCantierePrincipali::PaginaCantierePrincipali(IOspiteCantiere& finestra, PaginaCantiereImprese& imprese)
    : PaginaCantiere(finestra), imprese_(imprese)
{
}

// Builds only what this tab has of its own. The grid, the entry frames and the detail buttons
// belong elsewhere and are placed here by Entra() and StatoDettaglio().
void PaginaCantierePrincipali::Crea()
{
    fraDesImprPrinc = Riquadro("fraDesImprPrinc", QStringLiteral("Impresa principale"), this, 7200, 60, 4400, 700);
    lblDesImprPrinc = Valore("lblDesImprPrinc", fraDesImprPrinc, 120, 280, 4150);
    QLabel* l65 = Etichetta(QStringLiteral("Descrizione dei lavori affidati in appalto"), this, 90, 3800, 5000);
    l65->setObjectName(Indice("lblFieldLabel", 65));
    txtDesLavAppalto = new QTextEdit(this);
    txtDesLavAppalto->setObjectName(QStringLiteral("txtDesLavAppalto"));
    // Pasted text loses its formatting, in line with the plain text that MostraCantiere() and
    // RiportaCantiere() exchange with the record.
    txtDesLavAppalto->setAcceptRichText(false);
    Geo(txtDesLavAppalto, 90, 4100, 6450, 1600);

    // The principal company, as labels.
    fralblImprPrinc = Riquadro("fralblImprPrinc", QStringLiteral("Dati dell'impresa"), this, 7200, 800, 4400, 1300);
    // Builds a caption and the value beside it, and returns the value. The value starts 30 twips
    // after the caption and always ends at 4250: a caption of 1500 gives a value at 1650, 2600
    // wide, and one of 2500 gives a value at 2650, 1600 wide.
    auto riga = [](QWidget* padre, const QString& didascalia, const char* nome, int top, int larghezza, int altezza) {
        QLabel* l = Etichetta(didascalia, padre, 120, top, larghezza, altezza);
        l->setWordWrap(true);
        return Valore(nome, padre, 150 + larghezza, top, 4250 - 150 - larghezza);
    };
    lblImprRaso = riga(fralblImprPrinc, QStringLiteral("Ragione sociale"), "lblImprRaso", 280, 1500, 270);
    lblImprInd = riga(fralblImprPrinc, QStringLiteral("Indirizzo"), "lblImprInd", 610, 1500, 270);
    Etichetta(QStringLiteral("Cap-Città-Prov."), fralblImprPrinc, 120, 940, 1500);
    // Three values share this row, each starting 30 twips after the one before: 1650 + 650 = 2300,
    // then 2330 + 1450 = 3780, then 3810.
    lblImprCap = Valore("lblImprCap", fralblImprPrinc, 1650, 940, 650);
    lblImprCitta = Valore("lblImprCitta", fralblImprPrinc, 2330, 940, 1450);
    lblImprProv = Valore("lblImprProv", fralblImprPrinc, 3810, 940, 450);
    fralblImprPrinc1 = Riquadro("fralblImprPrinc1", QString(), this, 7200, 2150, 4400, 3550);
    // Row n stands at 120 + n * 480. The seventh, n = 6, starts at 3000 and ends at 3440, inside
    // the frame's 3550; another row would need a taller frame.
    constexpr int Didascalia = 2500, Passo = 480, Alta = 440;
    lblRapprLegale = riga(fralblImprPrinc1, QStringLiteral("Datore di lavoro:"), "lblRapprLegale", 120, Didascalia, Alta);
    lblMedico = riga(fralblImprPrinc1, QStringLiteral("Medico competente:"), "lblMedico", 120 + Passo, Didascalia, Alta);
    lblRespServPrev = riga(fralblImprPrinc1, QStringLiteral("Resp. del  servizio di  prevenzione e protezione:"),
                           "lblRespServPrev", 120 + 2 * Passo, Didascalia, Alta);
    lblRespLavSic = riga(fralblImprPrinc1, QStringLiteral("Rappresentante dei lavoratori per la sicurezza:"),
                         "lblRespLavSic", 120 + 3 * Passo, Didascalia, Alta);
    lblTelFax = riga(fralblImprPrinc1, QStringLiteral("Telefono e fax:"), "lblTelFax", 120 + 4 * Passo, Didascalia, Alta);
    // This member and lblCapocantiere1 end in 1 but their object names do not, so a search by name
    // must use the shorter form.
    lblDirTecnico1 = riga(fralblImprPrinc1, QStringLiteral("Direttore tecnico di cantiere:"), "lblDirTecnico",
                          120 + 5 * Passo, Didascalia, Alta);
    lblCapocantiere1 = riga(fralblImprPrinc1, QStringLiteral("Capocantiere:"), "lblCapocantiere", 120 + 6 * Passo,
                            Didascalia, Alta);
}

// Data goes one way, from the record to the labels; an empty field in the record clears its label.
void PaginaCantierePrincipali::VisualizzaDatiImpresa(const cAziende& a)
{
    lblImprRaso->setText(a.DittaRaso);
    lblImprInd->setText(a.DittaInd);
    lblImprCap->setText(a.DittaCap);
    lblImprCitta->setText(a.DittaCitta);
    lblImprProv->setText(a.DittaProv);
    lblRapprLegale->setText(a.DittaRapprLegale);
    lblMedico->setText(a.DittaMedico);
    lblRespServPrev->setText(a.DittaRespServPrev);
    lblRespLavSic->setText(a.DittaRespLavSic);
    lblTelFax->setText(a.DittaTelFax);
    lblDirTecnico1->setText(a.DittaDirTecnico);
    lblCapocantiere1->setText(a.DittaCapocantiere);
}

void PaginaCantierePrincipali::MostraPrincipale(const QString& nome) { lblDesImprPrinc->setText(nome); }

// Only the frame with the principal's name follows the tab change; the two frames of company data
// are shown and hidden by StatoDettaglio().
void PaginaCantierePrincipali::Scelta(bool corrente) { fraDesImprPrinc->setVisible(corrente); }

// Takes the shared grid and detail buttons onto this tab. It has to happen at each entry, because
// other tabs place the same widgets on themselves.
bool PaginaCantierePrincipali::Entra()
{
    QTableView* g = imprese_.GridImpr;
    // These column settings act on the shared grid itself, so they last after the tab is left
    // until other code changes them.
    g->setColumnHidden(2, false);
    g->setColumnWidth(1, Px(4200));
    Colloca(g, this, 90, 930, 7020, 2775);
    // No size is given, so the button frame keeps the one it has.
    Colloca(Finestra().Tasti().dettaglio, this, 6600, 3900);
    return true;
}

// The true passed here, and in Registra(), Elimina() and Chiama(), selects the principals' case of
// methods that the contractors' page provides.
void PaginaCantierePrincipali::Carica() { imprese_.CaricaGriglia(true); }

// The entry fields, the record and the grid are those of the contractors' page. This hook and
// those down to Registra() hand its objects or calls on, so a change there also changes this tab.
usrText* PaginaCantierePrincipali::CampoChiave() const { return imprese_.txtImprCod; }

usrText* PaginaCantierePrincipali::PrimoCampo() const { return imprese_.txtImprRaso; }

cRecord* PaginaCantierePrincipali::Record() const { return imprese_.Record(); }

QList<QWidget*> PaginaCantierePrincipali::Aree() const { return imprese_.Dettaglio(); }

QWidget* PaginaCantierePrincipali::Griglia() const { return imprese_.GridImpr; }

bool PaginaCantierePrincipali::Controlla() const { return imprese_.Controlla(); }

void PaginaCantierePrincipali::Pulisci() { imprese_.Pulisci(); }

bool PaginaCantierePrincipali::Registra() { return imprese_.RegistraImpresa(true); }

// In mode 1 the entry frames replace the principal's labels; in any other mode the labels are
// shown and raised above whatever lies in the same place.
void PaginaCantierePrincipali::StatoDettaglio(int modo)
{
    PaginaCantiereImprese& im = imprese_;
    // A new principal is entered here in the contractors' entry frames, over
    // the principal's labels.
    if (modo == 1) im.RiquadriSu(this, fralblImprPrinc->title(), fralblImprPrinc->font().bold());
    for (QGroupBox* g : {fralblImprPrinc, fralblImprPrinc1}) {
        g->setVisible(modo != 1);
        if (modo != 1) g->raise();
    }
    // Each raise() puts its widget on top, so the buttons come last to stay above the entry
    // frames.
    if (modo == 1) {
        im.FraImpr->raise();
        im.fraImpr1->raise();
        Finestra().Tasti().dettaglio->raise();
    }
}

bool PaginaCantierePrincipali::Elimina()
{
    imprese_.EliminaImpresaCantiere(true);
    return true;
}

void PaginaCantierePrincipali::Chiama() { imprese_.Chiama(true); }

// Reads the company of the current row into the shared record before showing it, since
// CaricaDatiImpresa() is given no code. With a row chosen, the delete button can then be used.
void PaginaCantierePrincipali::ImpresaScelta()
{
    PaginaCantiereImprese& im = imprese_;
    im.Azienda().Leggi(QString::number(CodiceRiga(im.GridImpr)), 0);
    im.CaricaDatiImpresa();
    Finestra().Tasti().eliminaDettaglio->setEnabled(true);
}

// A double click on the company that is already the principal does nothing. With principal 5,
// opening 5 is ignored, while opening 8 goes on to the window's question.
void PaginaCantierePrincipali::ImpresaAperta()
{
    if (imprese_.CodiceImpresa() != Finestra().Cantiere().CantImprPrinc) Finestra().ImpostaImpresaPrincipale();
}

// The contract text takes part in module 2 only; elsewhere the control is left alone.
void PaginaCantierePrincipali::MostraCantiere(const cCantieri& c)
{
    if (ModuloCorrente == 2) txtDesLavAppalto->setPlainText(c.CantDesLavAppalto);
}

// Outside module 2 the record keeps its own text; copying the unfilled control would overwrite it.
void PaginaCantierePrincipali::RiportaCantiere(cCantieri& c) const
{
    if (ModuloCorrente == 2) c.CantDesLavAppalto = txtDesLavAppalto->toPlainText();
}

// Compares the same plain text that RiportaCantiere() would store, and reports no change outside
// module 2.
bool PaginaCantierePrincipali::TestoVariato(const cCantieri& c) const
{
    return ModuloCorrente == 2 && txtDesLavAppalto->toPlainText() != c.CantDesLavAppalto;
}
