// Tab 0 of the site window: the site's own data, its municipality, its
// amounts and their computing buttons.
#include "site/finestre/frmCantieri_Generali.h"

#include "core/Globali.h"
#include "core/Immagini.h"
#include "core/ModClassi.h"
#include "core/cOpzioni.h"
#include "core/modFunzioni.h"
#include "forms/ControlliScheda.h"
#include "forms/FinestraComune.h"
#include "forms/ModSicurCant.h"
#include "forms/cComuni.h"
#include "forms/frmComuni.h"
#include "forms/usrText.h"
#include "platform/errore.h"
#include "platform/ui/dialoghi.h"
#include "site/dati/ImportiCantiere.h"
#include "site/dati/cCantieri.h"
#include "siteplan/dati/InterfacceFinestre.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTextEdit>

using namespace ControlliScheda;
namespace ui = platform::ui;

namespace {

// Builds the page of the site's general data, moves values between its fields and a cCantieri
// object, and computes man-days and safety charges. MostraCantiere and RiportaCantiere are the two
// directions and must pick the same fields for the same module, module 2 being a contract with its
// own period. Amounts go through MostraImporto and Importo, which share importi_ so that rounding
// on screen does not change the stored number. The municipality code keeps its last read value in
// the Tag property, which decides whether validation reads the record again. Computed or looked-up
// values are put in their fields first and then reported to the host window as changes.
qint32 Numero(const QString& testo) { return modFunzioni::Intero<qint32>(modFunzioni::ValoreVal(testo)); }

// Zero days show as dashes. RiportaCantiere later passes this same text through Numero.
QString Giorni(qint32 n) { return n == 0 ? QStringLiteral("---") : QString::number(n); }

// The object name built from n is the one link to the caption, since no pointer is kept:
// Didascalia finds it by that name, so a number must not be used twice on this page.
QLabel* Numerata(int n, const QString& testo, QWidget* padre, int left, int top, int width)
{
    QLabel* l = Etichetta(testo, padre, left, top, width);
    l->setObjectName(Indice("lblFieldLabel", n));
    return l;
}

// The index i goes into the object name and must match the button's place in cmdCalcEnt, because
// cmdCalcEnt_Click chooses the computation by it: 0 for man-days, 1 for safety charges.
QPushButton* Calcolo(int i, const QString& suggerimento, QWidget* padre, int left, int top)
{
    QPushButton* b = Bottone("cmdCalcEnt", QStringLiteral("..."), padre, left, top, 390, 330);
    b->setObjectName(Indice("cmdCalcEnt", i));
    b->setToolTip(suggerimento);
    return b;
}

} // namespace

PaginaCantiereGenerali::PaginaCantiereGenerali(IOspiteCantiere& finestra)
    : PaginaCantiere(finestra), comune_(std::make_unique<cComuni>())
{
    setObjectName(QStringLiteral("PaginaCantiereGenerali"));
    fraDett1 = Riquadro("fraDett1", QString(), this, 90, 60, 11500, 1000);
    Numerata(50, QStringLiteral("Denominazione"), fraDett1, 120, 170, 1900);
    txtRaso = Campo(QStringLiteral("txtRaso"), fraDett1, 2100, 170, 9200);
    Numerata(51, QStringLiteral("Indirizzo"), fraDett1, 120, 560, 1900);
    txtInd = Campo(QStringLiteral("txtInd"), fraDett1, 2100, 560, 3100);
    Numerata(52, QStringLiteral("Comune-Cap-Città-Provincia"), fraDett1, 5300, 560, 2600);
    txtComuCod = Campo(QStringLiteral("txtComuCod"), fraDett1, 7950, 560, 600);
    cmdLook1 = new PulsanteElenco(fraDett1);
    cmdLook1->setObjectName(QStringLiteral("cmdLook(1)"));
    Geo(cmdLook1, 8570, 545, 330, 330);
    cmdLook1->setToolTip(QStringLiteral("Mostra elenco"));
    cmdLook1->setIcon(Immagini::IconaStandard(this, QStyle::SP_FileDialogDetailedView));
    txtCap = Campo(QStringLiteral("txtCap"), fraDett1, 8920, 560, 650);
    txtCitta = Campo(QStringLiteral("txtCitta"), fraDett1, 9590, 560, 1300);
    txtProv = Campo(QStringLiteral("txtProv"), fraDett1, 10910, 560, 400);

    fraDett2 = Riquadro("fraDett2", QString(), this, 90, 1120, 11500, 2700);
    Numerata(17, QStringLiteral("Descrizione sintetica "), fraDett2, 120, 170, 2700);
    Numerata(22, QStringLiteral("dell'opera"), fraDett2, 120, 350, 2700);
    txtDesAttivita = new QTextEdit(fraDett2);
    txtDesAttivita->setObjectName(QStringLiteral("txtDesAttivita"));
    // Pasted formatting is dropped, in line with RiportaCantiere, which stores plain text.
    txtDesAttivita->setAcceptRichText(false);
    Geo(txtDesAttivita, 2900, 150, 8400, 800);
    Numerata(7, QStringLiteral("Committente"), fraDett2, 120, 1030, 2700);
    txtCommitt = Campo(QStringLiteral("txtCommitt"), fraDett2, 2900, 1030, 8400);
    Numerata(32, QStringLiteral("Responsabile dei lavori"), fraDett2, 120, 1370, 2700);
    txtRespLav = Campo(QStringLiteral("txtRespLav"), fraDett2, 2900, 1370, 8400);
    Numerata(10, QStringLiteral("Coordinatore della sicurezza"), fraDett2, 120, 1710, 2700);
    Numerata(2, QStringLiteral("in fase di progettazione"), fraDett2, 120, 1880, 2700);
    txtCoordProg = Campo(QStringLiteral("txtCoordProg"), fraDett2, 2900, 1710, 4000);
    Numerata(5, QStringLiteral("Coordinatore della sicurezza"), fraDett2, 120, 2130, 2700);
    Numerata(6, QStringLiteral("in fase di esecuzione"), fraDett2, 120, 2300, 2700);
    txtCoordEsec = Campo(QStringLiteral("txtCoordEsec"), fraDett2, 2900, 2130, 4000);
    Numerata(49, QStringLiteral("Direttore dei lavori"), fraDett2, 7000, 1710, 1700);
    txtDirLavori = Campo(QStringLiteral("txtDirLavori"), fraDett2, 7000, 2130, 4300);

    fraDatiGen1 = Riquadro("fraDatiGen1", QString(), this, 90, 3880, 11500, 1900);
    Numerata(33, QStringLiteral("Numero max lavoratori "), fraDatiGen1, 120, 170, 2200);
    Numerata(34, QStringLiteral("presunti nel cantiere"), fraDatiGen1, 120, 340, 2200);
    txtMaxLavPresunti = Campo(QStringLiteral("txtMaxLavPresunti"), fraDatiGen1, 2400, 170, 900);
    Numerata(35, QStringLiteral("Importo dei lavori"), fraDatiGen1, 120, 640, 2200);
    txtImpLavori = Campo(QStringLiteral("txtImpLavori"), fraDatiGen1, 2400, 640, 1700);
    Numerata(36, QStringLiteral("Importo degli oneri"), fraDatiGen1, 120, 1050, 2200);
    Numerata(37, QStringLiteral("per la sicurezza"), fraDatiGen1, 120, 1220, 2200);
    txtImpLavoriSic = Campo(QStringLiteral("txtImpLavoriSic"), fraDatiGen1, 2400, 1090, 1700);
    cmdCalcEnt[1] = Calcolo(1, QStringLiteral("Calcolo oneri sicurezza"), fraDatiGen1, 4150, 1075);
    Numerata(38, QStringLiteral("Entità uomini-giorno"), fraDatiGen1, 120, 1500, 2200);
    txtEntUomoGiorni = Campo(QStringLiteral("txtEntUomoGiorni"), fraDatiGen1, 2400, 1500, 900);
    cmdCalcEnt[0] = Calcolo(0, QStringLiteral("Calcolo dell'entità uomini-giorno"), fraDatiGen1, 3350, 1485);
    Numerata(39, QStringLiteral("Data inizio lavori"), fraDatiGen1, 6500, 170, 2400);
    lblDataIniLav = Valore("lblDataIniLav", fraDatiGen1, 9000, 170, 1400);
    Numerata(40, QStringLiteral("Data fine lavori"), fraDatiGen1, 6500, 570, 2400);
    lblDataFineLav = Valore("lblDataFineLav", fraDatiGen1, 9000, 570, 1400);
    Numerata(41, QStringLiteral("Giorni durata cantiere"), fraDatiGen1, 6500, 970, 2400);
    lblGiorniCantiere = Valore("lblGiorniCantiere", fraDatiGen1, 9000, 970, 1400);
}

// Defined here because the header only forward-declares cComuni, and unique_ptr needs the complete
// type to delete it.
PaginaCantiereGenerali::~PaginaCantiereGenerali() = default;

// The search goes down into the frames, where the captions live. It gives null for a number that
// was never built, and ImpostaModulo uses the result unchecked, so the numbers listed there must
// exist in the constructor.
QLabel* PaginaCantiereGenerali::Didascalia(int n) const { return findChild<QLabel*>(Indice("lblFieldLabel", n)); }

// Call it once per page: for module 2 some controls are moved relative to where they stand, so a
// second call would shift them again.
void PaginaCantiereGenerali::ImpostaModulo(int modulo)
{
    using modFunzioni::Px;
    // Hiding does not empty the fields: they are still filled by MostraCantiere and read by
    // RiportaCantiere, so their values are carried along.
    if (modulo == 13 || modulo == 14) fraDatiGen1->hide();
    if (modulo != 2) return;
    // A contract: no workers, man-days or people of the site; the
    // description is of the works let out, the amounts move up.
    for (int n : {33, 34, 38, 2, 7, 10, 49, 5, 6}) Didascalia(n)->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{cmdCalcEnt[0], txtMaxLavPresunti, txtEntUomoGiorni, txtCoordEsec,
                                                      txtCoordProg, txtDirLavori, txtCommitt})
        w->hide();
    // Captions 17 and 22 form one label on two lines, so they move together and stay 180 twips
    // apart.
    QLabel* l17 = Didascalia(17);
    l17->move(l17->x(), Px(270));
    QLabel* l22 = Didascalia(22);
    l22->move(l22->x(), Px(270 + 180));
    l22->setText(QStringLiteral("dei lavori affidati in appalto"));
    Didascalia(41)->setText(QStringLiteral("Giorni durata appalto"));
    txtDesAttivita->setGeometry(txtDesAttivita->x(), Px(225), txtDesAttivita->width(), Px(1365));
    // Moves a control up from its present place. The amount of the works, designed at 640 twips,
    // ends at 250, and the safety charges go from 1090 to 640, the row the first amount has left.
    auto su = [](QWidget* w, int twips) { w->move(w->x(), w->y() - Px(twips)); };
    su(txtImpLavori, 390);
    su(Didascalia(35), 390);
    su(txtImpLavoriSic, 450);
    su(Didascalia(36), 450);
    su(Didascalia(37), 450);
    // Must follow the move of txtImpLavoriSic, whose new top it takes over.
    cmdCalcEnt[1]->move(cmdCalcEnt[1]->x(), txtImpLavoriSic->y());
}

void PaginaCantiereGenerali::ImpostaCampi()
{
    using FinestraComune::Imposta;
    // Names for the third argument of Imposta, the kind of content a field takes.
    enum : int { Testo = 0,
                 Codice = 1,
                 Intero = 2 };
    for (usrText* t : {txtRaso, txtInd, txtCitta}) Imposta(*t, 100, Testo);
    Imposta(*txtComuCod, 4, Codice);
    // No display format: a postal code keeps its leading zeros.
    Imposta(*txtCap, 5, Codice, 15);
    Imposta(*txtProv, 2, Codice);
    for (usrText* t : {txtCommitt, txtRespLav, txtCoordProg, txtCoordEsec}) Imposta(*t, 50, Testo);
    Imposta(*txtMaxLavPresunti, 5, Intero);
    Imposta(*txtEntUomoGiorni, 5, Intero);
    // Currency: two decimals shown and kept (format 13, zero blank).
    constexpr int FormatoValuta = 13;
    for (usrText* t : {txtImpLavori, txtImpLavoriSic}) FinestraComune::ImpostaImporto(*t, FormatoValuta);
}

// txtRaso is not in the list, and txtDesAttivita cannot be, being a QTextEdit. A caller that
// tracks changes through this list must deal with those two by itself.
QList<usrText*> PaginaCantiereGenerali::CampiCantiere() const
{
    return {txtCap, txtCitta, txtCommitt, txtComuCod, txtCoordEsec, txtCoordProg, txtDirLavori,
            txtEntUomoGiorni, txtImpLavori, txtImpLavoriSic, txtInd, txtMaxLavPresunti, txtProv, txtRespLav};
}

void PaginaCantiereGenerali::Fuoco()
{
    if (txtRaso->isEnabled()) txtRaso->SetFocus();
}

void PaginaCantiereGenerali::MostraCantiere(const cCantieri& c)
{
    txtRaso->LetText(c.CantRaso);
    txtInd->LetText(c.CantInd);
    txtComuCod->LetText(c.CantComuCod);
    // Remembers the code that belongs to the place shown. Without it, txtComuCod_RiValidate would
    // take an untouched code for a new one and overwrite postal code, city and province from the
    // municipality record.
    txtComuCod->setProperty("Tag", c.CantComuCod);
    txtCap->LetText(c.CantCap);
    txtCitta->LetText(c.CantCitta);
    txtProv->LetText(c.CantProv);
    txtCommitt->LetText(c.CantCommitt);
    txtDirLavori->LetText(c.CantDirLavori);
    txtDesAttivita->setPlainText(c.CantDesAttivita);
    txtRespLav->LetText(c.CantRespLav);
    txtCoordProg->LetText(c.CantCoordProg);
    txtCoordEsec->LetText(c.CantCoordEsec);
    // Zero is shown as a blank field, here and for the man-days.
    txtMaxLavPresunti->LetText(c.CantMaxLavPresunti == 0 ? QString() : QString::number(c.CantMaxLavPresunti));
    MostraImporto(txtImpLavori, c.CantImpLavori);
    MostraImporto(txtImpLavoriSic, c.CantImpLavoriSic);
    txtEntUomoGiorni->LetText(c.CantEntUomoGiorni == 0 ? QString() : QString::number(c.CantEntUomoGiorni));
    // A contract has its own dates and duration beside those of the site, and the same three
    // labels serve both.
    const bool contratto = ModuloCorrente == 2;
    lblDataIniLav->setText(contratto ? c.CantDataIniLavDuvri : c.CantDataIniLav);
    lblDataFineLav->setText(contratto ? c.CantDataFineLavDuvri : c.CantDataFineLav);
    lblGiorniCantiere->setText(Giorni(contratto ? c.CantGiorniCantiereDuvri : c.CantGiorniCantiere));
}

// Writes into the object it is given and stores nothing itself. Hidden fields are read like the
// visible ones.
void PaginaCantiereGenerali::RiportaCantiere(cCantieri& c) const
{
    c.CantRaso = txtRaso->text();
    c.CantInd = txtInd->text();
    c.CantComuCod = txtComuCod->text();
    c.CantCap = txtCap->text();
    c.CantCitta = txtCitta->text();
    c.CantProv = txtProv->text();
    c.CantCommitt = txtCommitt->text();
    c.CantDirLavori = txtDirLavori->text();
    c.CantDesAttivita = txtDesAttivita->toPlainText();
    c.CantRespLav = txtRespLav->text();
    c.CantCoordProg = txtCoordProg->text();
    c.CantCoordEsec = txtCoordEsec->text();
    c.CantMaxLavPresunti = Numero(txtMaxLavPresunti->text());
    // An amount not retyped comes back with its full decimals, so saving the page does not round
    // it.
    c.CantImpLavori = Importo(txtImpLavori);
    c.CantImpLavoriSic = Importo(txtImpLavoriSic);
    c.CantEntUomoGiorni = Numero(txtEntUomoGiorni->text());
    // The same choice as in MostraCantiere. If the two differed, the contract's period would be
    // written over the site's, or the other way round.
    const bool contratto = ModuloCorrente == 2;
    (contratto ? c.CantDataIniLavDuvri : c.CantDataIniLav) = lblDataIniLav->text();
    (contratto ? c.CantDataFineLavDuvri : c.CantDataFineLav) = lblDataFineLav->text();
    (contratto ? c.CantGiorniCantiereDuvri : c.CantGiorniCantiere) = Numero(lblGiorniCantiere->text());
}

void PaginaCantiereGenerali::MostraImporto(usrText* campo, double valore)
{
    // Halves round away from zero: 0.125 becomes 0.13 and is handed to the field as "0,13". An
    // exact zero gives a blank.
    const double arrotondato = modFunzioni::Arrotonda(valore, 2, modFunzioni::Meta::LontanoDaZero);
    campo->LetText(valore == 0 ? QString() : QString::number(arrotondato, 'f', 2).replace(u'.', u','));
    // The text is read back from the field, not taken from the string passed in, because the field
    // may reformat it, and Importo compares against what the field really holds. A later call for
    // the same field replaces the entry.
    importi_.insert(campo, {campo->text(), valore});
}

double PaginaCantiereGenerali::Importo(const usrText* campo) const
{
    // The number itself while the field shows what was put there, the typed
    // amount otherwise.
    const auto it = importi_.constFind(campo);
    // With 1234.567 shown as 1234,57, the result is 1234.567 as long as the text matches. The test
    // is on the text alone, so typing the same figures again also gives 1234.567, while 1234,60 is
    // parsed as typed.
    if (it != importi_.constEnd() && it->first == campo->text()) return it->second;
    QString testo = campo->text();
    try {
        return modFunzioni::Arrotonda(ModSicurCant::ValoreNumerico(testo), 2, modFunzioni::Meta::LontanoDaZero);
    } catch (const platform::Errore&) {
        // Text that cannot be read as a number counts as zero, and RiportaCantiere passes that
        // zero on.
        return 0;
    }
}

void PaginaCantiereGenerali::CalcolaOneriContratto()
{
    // Blanked first, so that when no charges can be worked out the old figure does not stay on
    // show as if it were the new one.
    txtImpLavoriSic->LetText(QString());
    if (const auto oneri = ModCantieri::OneriContratto(Finestra().CodiceCantiere(), Finestra().CodicePrincipale()))
        MostraImporto(txtImpLavoriSic, *oneri);
}

void PaginaCantiereGenerali::MostraCalcolato(usrText* campo, double valore)
{
    // The host gets just the field, so the new amount has to be in it before the change is
    // reported.
    MostraImporto(campo, valore);
    Finestra().CampoCantiere_Cambia(campo);
}

void PaginaCantiereGenerali::cmdCalcEnt_Click(int Index)
{
    // Index is not looked at for a contract: ImpostaModulo hides button 0 there, which leaves the
    // safety charges.
    if (ModuloCorrente == 2) {
        CalcolaOneriContratto();
        // Computed, not typed: a change of the contract all the same.
        Finestra().CampoCantiere_Cambia(txtImpLavoriSic);
        return;
    }
    cOpzioni opzioni;
    // Read again at each click, so a change made in the options counts at the next computation.
    opzioni.LeggiNuovo(QStringLiteral("1"), NomeUtente, 1, 1);
    if (Index == 0) {
        using ModCantieri::UominiGiorno;
        const UominiGiorno u =
            ModCantieri::EntitaUominiGiorno(Importo(txtImpLavori), opzioni.PersPercMaestranza, opzioni.PersCostoUomo,
                                            modFunzioni::ValoreVal(txtMaxLavPresunti->text()));
        // The first two outcomes return with the field untouched and no change reported. The other
        // two leave the switch and report the change, even when the result is a blank field.
        switch (u.esito) {
        case UominiGiorno::SenzaOpzioni:
            ui::MsgBox(QStringLiteral("Per calcolare gli uomini-giorno impostare nelle opzioni il costo giorno uomo e "
                                      "la percentuale maestranze."),
                       ui::vbOKOnly | ui::vbInformation, Finestra().Titolo());
            return;
        case UominiGiorno::Eccessivi:
            ui::MsgBox(QStringLiteral("Il numero di uomini-giorno calcolato supera %1.")
                           .arg(ModCantieri::MassimoUominiGiorno),
                       ui::vbOKOnly | ui::vbExclamation, Finestra().Titolo());
            return;
        case UominiGiorno::Nessuno: txtEntUomoGiorni->LetText(QString()); break;
        case UominiGiorno::Calcolati: txtEntUomoGiorni->LetText(QString::number(u.giorni)); break;
        }
        // Computed, not typed: a change of the site all the same.
        Finestra().CampoCantiere_Cambia(txtEntUomoGiorni);
    } else {
        // Nothing is reported as changed here, since opening the estimate alters no field. The
        // second code is 0 and not the principal's, as this branch serves the site and not a
        // contract.
        FinestraComune::ApriPerNome<IFinestraCantiere>(
            Finestra().Vista(), QStringLiteral("frmStimaCosti"),
            [this](IFinestraCantiere& f) { f.ImpostaCantiere(Finestra().CodiceCantiere(), 0); },
            QStringLiteral("La stima dei costi della sicurezza non è ancora disponibile."));
    }
}

void PaginaCantiereGenerali::CercaComune()
{
    // A pick from the list reads the record without looking at the Tag, so choosing the same code
    // again restores the municipality's own postal code, city and province. When the search gives
    // false nothing is touched.
    if (ModClassi::CercaConLookUp(comune_->NomeTabella(), txtComuCod, QString(), 0, 0, nullptr)) LeggiComune();
}

// The argument is unnamed because the check never refuses the field. The comparison with the Tag
// keeps a postal code or city corrected by hand when the code itself has not changed.
void PaginaCantiereGenerali::txtComuCod_RiValidate(bool&)
{
    // A code missing from the municipalities is accepted as typed.
    if (txtComuCod->text() != txtComuCod->property("Tag").toString()) LeggiComune();
}

void PaginaCantiereGenerali::LeggiComune()
{
    comune_->Leggi(txtComuCod->text(), 0);
    txtComuCod->LetText(comune_->ComuCod);
    // Taken from the field and not from the record, so that the next validation compares two texts
    // of the same field and finds them equal.
    txtComuCod->setProperty("Tag", txtComuCod->text());
    txtCap->LetText(comune_->ComuCap);
    txtCitta->LetText(comune_->ComuDes);
    txtProv->LetText(comune_->ComuProv);
    // Picked from the list or read for the code: a change like a typed one.
    for (usrText* t : {txtComuCod, txtCap, txtCitta, txtProv}) Finestra().CampoCantiere_Cambia(t);
}
