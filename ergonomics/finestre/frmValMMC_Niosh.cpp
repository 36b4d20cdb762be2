// "Metodo NIOSH": the lifting factors, the recommended weight limit, the
// lifting index and its area. Factors are shown with two decimals and the
// computation goes on with the shown values.
#include "ergonomics/dati/cMMCLavoratori.h"
#include "ergonomics/finestre/frmValMMC_Niosh.h"
#include "ergonomics/dati/CalcoliMMC.h"
#include "ergonomics/finestre/frmValMMC_Interno.h"
#include "forms/modTextEditBox.h"
#include "forms/usrText.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace ValMMC;
namespace C = CalcoliMMC;

namespace {

// Multiplies seven factors into a recommended weight limit, then divides the weight lifted by it
// to get the risk index. The labels are the working state: each input handler writes its factor
// into a label, and CalcolaIndiceNiosh reads the factors back from there. Carica fills inputs and
// factors from the host's record, after which the window calls Calcola to derive the index and
// area. Trasferisci copies inputs and results back into the record but does not store it.
const QString Due = QStringLiteral("0.00");

// Fields and labels go through the same conversion, so a result read back from a label is exactly
// the number the user sees.
double VD(const QString& t) { return modFunzioni::ValoreDouble(t); }
double VD(const usrText* t) { return VD(t->text()); }
double VD(const QLabel* l) { return VD(l->text()); }

} // namespace

PaginaMMCNiosh::PaginaMMCNiosh(IOspiteMMC& ospite, const TestataMMC& testata, QWidget* parent)
    : PaginaMMC(ospite, testata, parent)
{
    QWidget* pagina = this;
    pagina->setObjectName(QStringLiteral("fraNiosh"));
    QStringList masse, giudizi;
    for (const auto& m : C::MasseRiferimento) masse << QString::fromUtf8(m.testo);
    for (const auto& g : C::GiudiziPresa) giudizi << QString::fromUtf8(g.testo);
    cboCostantePeso = Lista(QStringLiteral("cboCostantePeso"), pagina, masse);
    // Each entry carries its reference mass as item data, taken by position, so the list must keep
    // the order of MasseRiferimento.
    for (int i = 0; i < cboCostantePeso->count(); ++i)
        cboCostantePeso->setItemData(i, C::MasseRiferimento[size_t(i)].massa);
    cboGiudizio = Lista(QStringLiteral("cboGiudizio"), pagina, giudizi);
    lblPeso = Risultato(QStringLiteral("lblPeso"), pagina, 70);
    txtAltezza = Campo(QStringLiteral("txtAltezza"), pagina);
    lblAltezza = Risultato(QStringLiteral("lblAltezza"), pagina, 70);
    txtDislocaVert = Campo(QStringLiteral("txtDislocaVert"), pagina);
    lblDislocaVert = Risultato(QStringLiteral("lblDislocaVert"), pagina, 70);
    txtDistOrizz = Campo(QStringLiteral("txtDistOrizz"), pagina);
    lblDistOrizz = Risultato(QStringLiteral("lblDistOrizz"), pagina, 70);
    txtAngolo = Campo(QStringLiteral("txtAngolo"), pagina);
    lblAngolo = Risultato(QStringLiteral("lblAngolo"), pagina, 70);
    lblGiudizio = Risultato(QStringLiteral("lblGiudizio"), pagina, 70);
    txtNumGesti = Campo(QStringLiteral("txtNumGesti"), pagina);
    txtFreqDurata = Campo(QStringLiteral("txtFreqDurata"), pagina);
    lblFrequenza = Risultato(QStringLiteral("lblFrequenza"), pagina, 70);
    lblPesoRaccNiosh = Risultato(QStringLiteral("lblPesoRaccNiosh"), pagina, 70);
    txtPesoSollevato = Campo(QStringLiteral("txtPesoSollevato"), pagina);
    lblIndiceNiosh = Risultato(QStringLiteral("lblIndiceNiosh"), pagina, 70);
    for (usrText* t : {txtAltezza, txtDislocaVert, txtDistOrizz, txtAngolo, txtNumGesti, txtFreqDurata, txtPesoSollevato})
        t->setFixedWidth(70);

    auto* griglia = new QGridLayout(pagina);
    int r = 0;
    // Adds one row of text, input and result; nullptr leaves that cell empty. The row counter is
    // captured by reference and moves on with each call.
    auto riga = [&](const char* testo, QWidget* ingresso, QWidget* risultato) {
        auto* l = new QLabel(QString::fromUtf8(testo), pagina);
        l->setWordWrap(true);
        griglia->addWidget(l, r, 0);
        if (ingresso) griglia->addWidget(ingresso, r, 1, Qt::AlignLeft);
        if (risultato) griglia->addWidget(risultato, r, 2, Qt::AlignLeft);
        ++r;
    };
    riga("Età e sesso del lavoratore", cboCostantePeso, lblPeso);
    riga("Altezza da terra delle mani all'inizio del sollevamento (cm)", txtAltezza, lblAltezza);
    riga("Dislocazione verticale del peso fra inizio e fine sollevamento (cm)", txtDislocaVert, lblDislocaVert);
    riga("Distanza orizzontale tra le mani e il punto di mezzo delle caviglie (cm)", txtDistOrizz, lblDistOrizz);
    riga("Angolo di asimmetria del peso (in gradi)", txtAngolo, lblAngolo);
    riga("Giudizio sulla presa del carico", cboGiudizio, lblGiudizio);
    riga("Frequenza dei gesti (num. atti al minuto) in relazione alla durata", txtNumGesti, nullptr);
    // A row takes a single input widget, so the duration field and its unit are wrapped together
    // in one.
    auto* durata = new QWidget(pagina);
    auto* hd = new QHBoxLayout(durata);
    hd->setContentsMargins(0, 0, 0, 0);
    hd->addWidget(txtFreqDurata);
    hd->addWidget(new QLabel(QStringLiteral(" (minuti)"), durata));
    riga("Durata del lavoro", durata, lblFrequenza);
    riga("Peso limite raccomandato", nullptr, lblPesoRaccNiosh);
    riga("Peso effettivamente sollevato (Kg)", txtPesoSollevato, nullptr);
    riga("Indice di rischio", nullptr, lblIndiceNiosh);
    griglia->setColumnStretch(0, 1);
    // After the last row the counter points at an empty one, which takes the spare height and
    // keeps the fields together at the top.
    griglia->setRowStretch(r, 1);

    // This signal also fires when code changes the index, so Carica sets off these handlers as
    // well.
    connect(cboCostantePeso, &QComboBox::currentIndexChanged, this, &PaginaMMCNiosh::cboCostantePeso_Click);
    connect(cboGiudizio, &QComboBox::currentIndexChanged, this, &PaginaMMCNiosh::cboGiudizio_Click);
    // The connection must be direct: the handler sets Cancel through a reference, and the sender
    // can read the answer only if the handler has run before the signal returns.
    const auto leave = [this](usrText* t, void (PaginaMMCNiosh::*f)(bool&)) {
        connect(t, &usrText::RiValidate, this, f, Qt::DirectConnection);
    };
    leave(txtAltezza, &PaginaMMCNiosh::txtAltezza_RiValidate);
    leave(txtDislocaVert, &PaginaMMCNiosh::txtDislocaVert_RiValidate);
    leave(txtDistOrizz, &PaginaMMCNiosh::txtDistOrizz_RiValidate);
    leave(txtAngolo, &PaginaMMCNiosh::txtAngolo_RiValidate);
    leave(txtNumGesti, &PaginaMMCNiosh::txtNumGesti_RiValidate);
    leave(txtFreqDurata, &PaginaMMCNiosh::txtFreqDurata_RiValidate);
    leave(txtPesoSollevato, &PaginaMMCNiosh::txtPesoSollevato_RiValidate);
}

void PaginaMMCNiosh::ImpostaCampi()
{
    for (usrText* t : {txtAltezza, txtDislocaVert, txtDistOrizz}) Imposta(*t, 4, 2, 0);
    Imposta(*txtAngolo, 4, 2, 1);
    Imposta(*txtFreqDurata, 3, 2, 0);
    Imposta(*txtNumGesti, 4, 14, 0);
    Imposta(*txtPesoSollevato, 5, 14, 0);
}

void PaginaMMCNiosh::cboCostantePeso_Click()
{
    const int i = cboCostantePeso->currentIndex();
    // With no entry chosen the label keeps its previous mass, and the index is still worked out
    // from it.
    if (i >= 0) lblPeso->setText(QString::number(cboCostantePeso->itemData(i).toInt()));
    CalcolaIndiceNiosh();
}

void PaginaMMCNiosh::cboGiudizio_Click()
{
    const int i = cboGiudizio->currentIndex();
    // The factor is found by position in GiudiziPresa, the same table that filled the list. An
    // index of -1 is kept away from the array.
    if (i >= 0) lblGiudizio->setText(QString::fromLatin1(C::GiudiziPresa[size_t(i)].fattore));
    CalcolaIndiceNiosh();
}

void PaginaMMCNiosh::txtAltezza_RiValidate(bool&)
{
    lblAltezza->setText(modTextEditBox::FormattaNumero(C::FattoreAltezza(VD(txtAltezza)), Due));
    CalcolaIndiceNiosh();
}

void PaginaMMCNiosh::txtDislocaVert_RiValidate(bool&)
{
    lblDislocaVert->setText(modTextEditBox::FormattaNumero(C::FattoreDislocazione(VD(txtDislocaVert)), Due));
    CalcolaIndiceNiosh();
}

void PaginaMMCNiosh::txtDistOrizz_RiValidate(bool&)
{
    lblDistOrizz->setText(modTextEditBox::FormattaNumero(C::FattoreDistanza(VD(txtDistOrizz)), Due));
    CalcolaIndiceNiosh();
}

void PaginaMMCNiosh::txtAngolo_RiValidate(bool&)
{
    lblAngolo->setText(modTextEditBox::FormattaNumero(C::FattoreAngolo(VD(txtAngolo)), Due));
    CalcolaIndiceNiosh();
}

// Exactly GestiMassimi is still accepted. Above it the entry is refused and the method returns
// early, so the frequency factor and the index stay as they were.
void PaginaMMCNiosh::txtNumGesti_RiValidate(bool& Cancel)
{
    if (VD(txtNumGesti) > C::GestiMassimi) {
        Cancel = true;
        return;
    }
    FattoreFrequenza();
}

void PaginaMMCNiosh::txtFreqDurata_RiValidate(bool&) { FattoreFrequenza(); }

void PaginaMMCNiosh::txtPesoSollevato_RiValidate(bool&) { CalcolaIndiceNiosh(); }

// The factor depends on lifts a minute, height and duration together. When the table has no match,
// 0.00 is shown, the limit becomes 0 and CalcolaIndiceNiosh takes its branch without an index.
void PaginaMMCNiosh::FattoreFrequenza()
{
    // Lifts a minute with the regional decimal separator ("0,5" is 0.5),
    // looked up as a number; a number the table lacks gives no factor.
    const double fattore =
        C::LeggiFattoreFrequenza(VD(txtNumGesti), VD(txtAltezza), VD(txtFreqDurata)).value_or(0.0);
    lblFrequenza->setText(modTextEditBox::FormattaNumero(fattore, Due));
    CalcolaIndiceNiosh();
}

// Can be called at any moment, even with factors still at zero, because it relies on the labels
// and fields alone and rewrites limit, index and colour each time.
void PaginaMMCNiosh::CalcolaIndiceNiosh()
{
    // One factor of 0 is enough to bring the limit to 0, which means that no index can be given.
    const double limite = VD(lblPeso) * VD(lblAltezza) * VD(lblDislocaVert) * VD(lblDistOrizz) * VD(lblAngolo) *
                          VD(lblGiudizio) * VD(lblFrequenza);
    lblPesoRaccNiosh->setText(modTextEditBox::FormattaNumero(limite, Due));
    const double peso = VD(txtPesoSollevato);
    // The limit is read back as shown. With factors 25, 0.93, 0.91, 0.87, 1, 1 and 0.94 the
    // product is 17.3026035, the label shows 17.30, and a weight of 15 is divided by 17.30, about
    // 0.867.
    const double mostrato = VD(lblPesoRaccNiosh);
    // Both must be positive: a limit of 0 would divide by zero, and without a weight there is
    // nothing to compare.
    if (peso > 0 && mostrato > 0) {
        lblIndiceNiosh->setText(C::FormattaValore(peso / mostrato, 3));
        long colore = 0;
        // The area is judged on the index as formatted, so colour and displayed number agree. The
        // colour comes back through the reference argument.
        AreaIndice(VD(lblIndiceNiosh), colore);
        Colora(lblIndiceNiosh, colore);
    } else {
        lblArea->setText(QString());
        lblIndiceNiosh->setText(C::FormattaValore(0, 3));
        Colora(lblIndiceNiosh, C::ColoreGrigio);
    }
    // Comes last because it overrides both branches above: inputs outside the method's limits give
    // the red area and an index of 0.00, even if a quotient was just computed. A zero index
    // therefore has to be read together with its area.
    if (C::FuoriLimitiNiosh(VD(txtAltezza), VD(txtDislocaVert), VD(txtDistOrizz), VD(txtAngolo), VD(txtNumGesti))) {
        Colora(lblIndiceNiosh, C::ColoreRosso);
        lblArea->setText(C::AreaRossa);
        lblIndiceNiosh->setText(modTextEditBox::FormattaNumero(0, Due));
    }
}

// The stored index is not loaded, since the window calls Calcola afterwards. The order matters for
// the two lists, whose handlers overwrite a factor and recalculate from values that are still
// partly loaded.
void PaginaMMCNiosh::Carica()
{
    cMMCLavoratori& r = ospite_.MMC();
    // Choosing a list entry writes its factor, which the stored one replaces.
    cboCostantePeso->setCurrentIndex(r.LammSessoEta);
    lblPeso->setText(QString::number(r.LammFattPeso));
    // Shows a measure without decimals, so 75.0 becomes "75". It does not suit values such as 0.5
    // lifts a minute, which go through TestoNumero instead.
    const auto intero = [](usrText* t, double v) { t->LetText(QString::number(v, 'f', 0)); };
    intero(txtAltezza, r.LammAltezza);
    intero(txtDislocaVert, r.LammDislocaVert);
    intero(txtDistOrizz, r.LammDistOrizz);
    intero(txtAngolo, r.LammAngolo);
    lblAltezza->setText(C::FormattaValore(r.LammFattAltezza, 3));
    lblDislocaVert->setText(C::FormattaValore(r.LammFattDislocaVert, 3));
    lblDistOrizz->setText(C::FormattaValore(r.LammFattDistOrizz, 3));
    lblAngolo->setText(C::FormattaValore(r.LammFattAngolo, 3));
    // As with the mass, the choice is set before its stored factor, otherwise the handler would
    // replace that factor with the one from the table.
    cboGiudizio->setCurrentIndex(r.LammGiudizio);
    lblGiudizio->setText(C::FormattaValore(r.LammFattGiudizio, 3));
    txtNumGesti->LetText(TestoNumero(r.LammNumGesti));
    intero(txtFreqDurata, r.LammFreqDurata);
    // The stored factor is shown as it is; the frequency table is not consulted while loading.
    lblFrequenza->setText(C::FormattaValore(r.LammFattFrequenza, 3));
    txtPesoSollevato->LetText(TestoNumero(r.LammPesoSollevato));
    // Provisional: the calculation that follows loading writes this label again from the factors.
    lblPesoRaccNiosh->setText(C::FormattaValore(r.LammPesoRaccNiosh, 3));
}

void PaginaMMCNiosh::Trasferisci()
{
    cMMCLavoratori& r = ospite_.MMC();
    // The position in the list is what gets stored. Reordering or inserting entries in
    // MasseRiferimento would change the meaning of rows already saved; the same holds for
    // GiudiziPresa below.
    Poni(r.LammSessoEta, cboCostantePeso->currentIndex());
    // This label is written with QString::number, without regional formatting, so it is read with
    // ValoreVal and not with VD.
    Poni(r.LammFattPeso, modFunzioni::ValoreVal(lblPeso->text()));
    // Poni adapts to the property's type: for a whole type, 62.5 is stored as 62 and 63.5 as 64.
    Poni(r.LammAltezza, VD(txtAltezza));
    Poni(r.LammDislocaVert, VD(txtDislocaVert));
    Poni(r.LammDistOrizz, VD(txtDistOrizz));
    Poni(r.LammAngolo, VD(txtAngolo));
    Poni(r.LammFattAltezza, VD(lblAltezza));
    Poni(r.LammFattDislocaVert, VD(lblDislocaVert));
    Poni(r.LammFattDistOrizz, VD(lblDistOrizz));
    Poni(r.LammFattAngolo, VD(lblAngolo));
    Poni(r.LammGiudizio, cboGiudizio->currentIndex());
    Poni(r.LammFattGiudizio, VD(lblGiudizio));
    Poni(r.LammNumGesti, VD(txtNumGesti));
    Poni(r.LammFreqDurata, VD(txtFreqDurata));
    Poni(r.LammFattFrequenza, VD(lblFrequenza));
    Poni(r.LammPesoSollevato, VD(txtPesoSollevato));
    Poni(r.LammPesoRaccNiosh, VD(lblPesoRaccNiosh));
    // Index and area are taken from the labels, so they match the last calculation shown,
    // including the forced 0.00 with the red area.
    Poni(r.LammIndiceNiosh, VD(lblIndiceNiosh));
    r.LammAreaNiosh = lblArea->text();
}

// Each of these values must differ from zero for the save to go on. The angle is left out of the
// list because 0 degrees is a valid answer, a lift without asymmetry. Values outside the method's
// limits do not block the save.
bool PaginaMMCNiosh::Controlla() const
{
    for (const usrText* t : {txtAltezza, txtDislocaVert, txtDistOrizz, txtFreqDurata, txtPesoSollevato, txtNumGesti})
        if (VD(t) == 0) return false;
    // An index of -1 means that no entry was chosen, while 0 is the first entry and counts as an
    // answer.
    return cboCostantePeso->currentIndex() >= 0 && cboGiudizio->currentIndex() >= 0;
}
