/*
 * Builds the fields of the company sheet on three pages owned by others and moves their values to
 * and from a DatiScheda. The constructor lays out the fields and connects the municipality codes;
 * Mostra fills the fields and Dati reads them back. Both offices share the single comune_ record
 * for lookups, so LeggiComune copies its values into the fields at once, before a lookup for the
 * other office replaces them. The Tag property of each code field holds the code last read or
 * shown and decides whether a validation leads to a new lookup.
 */
#include "forms/SchedaAzienda.h"

#include "core/ModClassi.h"
#include "forms/ControlliScheda.h"
#include "forms/cComuni.h"
#include "forms/frmComuni.h"
#include "forms/PaginaSchedaAzienda.h"
#include "forms/modTextEditBox.h"
#include "forms/usrText.h"

#include <QGroupBox>
#include <QLabel>
#include <QTextEdit>

using namespace ControlliScheda;

namespace {

constexpr int Riga = 400; // distance of two rows of fields

} // namespace

SchedaAzienda::SchedaAzienda(PaginaSchedaAzienda* p, PaginaSchedaAzienda* altri, PaginaSchedaAzienda* revisioni,
                             const QString& titoloRevisioni, QObject* parent)
    : QObject(parent), comune_(std::make_unique<cComuni>()), paginaRevisioni_(revisioni)
{
    setObjectName(QStringLiteral("SchedaAzienda"));
    using Parte = PaginaSchedaAzienda::Parte;
    // The pages receive this pointer before the fields exist, and their methods reach the fields
    // through it, so no page may be entered until the constructor has finished.
    p->ImpostaScheda(this, Parte::Dati);
    altri->ImpostaScheda(this, Parte::AltriDati);
    revisioni->ImpostaScheda(this, Parte::Revisioni);
    // First page: the registered seat with the name, the operating site,
    // then VAT number, fiscal code and telephone. Narrow enough for the
    // stress window's tabs.
    fraDett1 = Riquadro("fraDett1", QStringLiteral("Dati legali"), p, 90, 60, 11250, 1650);
    Etichetta(QStringLiteral("Ragione sociale"), fraDett1, 120, 300, 2650);
    txtRaso = Campo(QStringLiteral("txtRaso"), fraDett1, 2800, 300, 8300);
    fraDett2 = Riquadro("fraDett2", QStringLiteral("Sede operativa"), p, 90, 1800, 11250, 1250);
    QGroupBox* sedi[] = {fraDett1, fraDett2};
    for (int i = 0; i < 2; ++i) {
        QGroupBox* g = sedi[i];
        const size_t k = size_t(i);
        // The first frame has the name on its top row, so its address starts one row lower: 300 +
        // 400 = 700, with the municipality row at 1100. The second frame uses 300 and 700.
        const int riga = i == 0 ? 300 + Riga : 300;
        Etichetta(QStringLiteral("Indirizzo"), g, 120, riga, 2650);
        txtInd[k] = Campo(Indice("txtInd", i), g, 2800, riga, 6000);
        // One caption for the municipality row: code, postal code, town, province.
        Etichetta(QStringLiteral("Comune-Cap-Città-Provincia"), g, 120, riga + Riga, 2650);
        txtComuCod[k] = Campo(Indice("txtComuCod", i), g, 2800, riga + Riga, 800);
        cmdLook[k] = Elenco(Indice("cmdLook", i), QStringLiteral("Ricerca Comuni"), g, 3650, riga + Riga - 15);
        txtCap[k] = Campo(Indice("txtCap", i), g, 4100, riga + Riga, 800);
        txtCitta[k] = Campo(Indice("txtCitta", i), g, 4950, riga + Riga, 4900);
        txtProv[k] = Campo(Indice("txtProv", i), g, 9900, riga + Riga, 500);
    }
    fraDett3 = Riquadro("fraDett3", QString(), p, 90, 3150, 11250, 950);
    Etichetta(QStringLiteral("Partita Iva"), fraDett3, 120, 150, 2650);
    txtPiva = Campo(QStringLiteral("txtPiva"), fraDett3, 2800, 150, 1800);
    Etichetta(QStringLiteral("Codice fiscale"), fraDett3, 5000, 150, 1600);
    txtCofi = Campo(QStringLiteral("txtCofi"), fraDett3, 6700, 150, 2600);
    Etichetta(QStringLiteral("Telefono e Fax"), fraDett3, 120, 150 + Riga, 2650);
    txtTelFax = Campo(QStringLiteral("txtTelFax"), fraDett3, 2800, 150 + Riga, 5000);

    // Second page: employer, prevention manager, activity, production cycle,
    // company doctor and workers' representative. The prevention manager's
    // caption runs on two lines.
    Frame4 = Riquadro("Frame4", QString(), altri, 90, 60, 11250, 6100);
    Etichetta(QStringLiteral("Datore di lavoro"), Frame4, 120, 300, 2650);
    txtRapprLegale = Campo(QStringLiteral("txtRapprLegale"), Frame4, 2800, 300, 6000);
    Etichetta(QStringLiteral("Responsabile del  servizio di "), Frame4, 120, 700, 2650);
    Etichetta(QStringLiteral("prevenzione e protezione"), Frame4, 120, 970, 2650);
    // 835 is halfway between the two caption lines at 700 and 970, so the field sits centred
    // beside them.
    txtRespServPrev = Campo(QStringLiteral("txtRespServPrev"), Frame4, 2800, 835, 6000);
    Etichetta(QStringLiteral("Descrizione attività"), Frame4, 120, 1300, 2650);
    txtAttivita = Campo(QStringLiteral("txtAttivita"), Frame4, 2800, 1300, 8300);
    Etichetta(QStringLiteral("Descrizione ciclo produttivo"), Frame4, 120, 1700, 2650);
    txtDesAttivita = new QTextEdit(Frame4);
    txtDesAttivita->setObjectName(QStringLiteral("txtDesAttivita"));
    // Pasted text loses its formatting, in keeping with Mostra and Dati, which write and read this
    // field as plain text.
    txtDesAttivita->setAcceptRichText(false);
    Geo(txtDesAttivita, 2800, 1700, 8300, 3100);
    Etichetta(QStringLiteral("Medico competente"), Frame4, 120, 5000, 2650);
    txtMedico = Campo(QStringLiteral("txtMedico"), Frame4, 2800, 5000, 6000);
    Etichetta(QStringLiteral("Rappresentante lavoratori"), Frame4, 120, 5400, 2650);
    txtRespLavSic = Campo(QStringLiteral("txtRespLavSic"), Frame4, 2800, 5400, 6000);

    // Last page: six revision rows.
    RigheRevisioni(revisioni, titoloRevisioni, lblRev, txtDesRev, txtDataRev);

    // Each handler captures its own copy of i, so it stays tied to one office after the loop ends.
    // The direct connection runs the lookup inside the emit, so the fields are already filled when
    // the emitting code goes on.
    for (int i = 0; i < 2; ++i) {
        // A code typed again is not looked up again.
        connect(
            txtComuCod[size_t(i)], &usrText::RiValidate, this,
            [this, i](bool&) {
                const usrText* campo = txtComuCod[size_t(i)];
                if (campo->text() != campo->property("Tag").toString()) LeggiComune(i);
            },
            Qt::DirectConnection);
        connect(cmdLook[size_t(i)], &PulsanteElenco::MouseDown, this, [this, i](Qt::MouseButton) { CercaComune(i); });
    }
}

// Defined here because the header only declares cComuni, and unique_ptr needs the complete type to
// delete it.
SchedaAzienda::~SchedaAzienda() = default;

// txtDesAttivita is a QTextEdit, not a usrText, and gets no length here.
void SchedaAzienda::ImpostaCampi()
{
    using namespace modTextEditBox;
    ImpostaCampo(*txtRaso, 100);
    for (size_t i = 0; i < 2; ++i) {
        ImpostaCampo(*txtInd[i], 100);
        ImpostaCampo(*txtComuCod[i], 4, PresetCodice);
        // No display format: a postal code keeps its leading zeros.
        ImpostaCampo(*txtCap[i], 5, PresetCifre, 15);
        ImpostaCampo(*txtCitta[i], 100);
        ImpostaCampo(*txtProv[i], 2, PresetCodice);
    }
    ImpostaCampo(*txtPiva, 11, PresetPartitaIva);
    ImpostaCampo(*txtCofi, 16, PresetCodiceFiscale, 0, 11);
    ImpostaCampo(*txtTelFax, 50);
    for (usrText* t : {txtRapprLegale, txtRespServPrev, txtMedico, txtRespLavSic}) ImpostaCampo(*t, 50);
    ImpostaCampo(*txtAttivita, 500);
    for (size_t i = 0; i < 6; ++i) {
        ImpostaCampo(*txtDesRev[i], 100);
        ImpostaCampo(*txtDataRev[i], 0, PresetData);
    }
}

void SchedaAzienda::LeggiComune(int riga)
{
    const size_t i = size_t(riga);
    comune_->Leggi(txtComuCod[i]->text(), 0);
    // An empty ComuCod after the read means no municipality was found: the typed code stays, and
    // the three assignments below show what the record then holds.
    if (!comune_->ComuCod.isEmpty()) txtComuCod[i]->LetText(comune_->ComuCod);
    // Taken from the field after LetText, so that the next validation compares like with like. It
    // is set for a code not found as well, which is therefore not looked up again until it
    // changes.
    txtComuCod[i]->setProperty("Tag", txtComuCod[i]->text());
    txtCap[i]->LetText(comune_->ComuCap);
    txtCitta[i]->LetText(comune_->ComuDes);
    txtProv[i]->LetText(comune_->ComuProv);
}

void SchedaAzienda::CercaComune(int i)
{
    // LeggiComune takes the code from the field handed to the search, so it runs only when the
    // search reports a choice. Otherwise the Tag and the other three fields are not touched here.
    if (ModClassi::CercaConLookUp(comune_->NomeTabella(), txtComuCod[size_t(i)], QString(), 0, 0, nullptr))
        LeggiComune(i);
}

void SchedaAzienda::Mostra(const DatiScheda& d) const
{
    txtRaso->LetText(d.Raso);
    for (size_t i = 0; i < 2; ++i) {
        txtInd[i]->LetText(d.Ind[i]);
        txtComuCod[i]->LetText(d.ComuCod[i]);
        // A code loaded with the record counts as already read. Validating it unchanged keeps the
        // stored postal code, town and province, even where they differ from those of the
        // municipality.
        txtComuCod[i]->setProperty("Tag", txtComuCod[i]->text());
        txtCap[i]->LetText(d.Cap[i]);
        txtCitta[i]->LetText(d.Citta[i]);
        txtProv[i]->LetText(d.Prov[i]);
    }
    txtPiva->LetText(d.Piva);
    txtCofi->LetText(d.Cofi);
    txtTelFax->LetText(d.TelFax);
    txtRapprLegale->LetText(d.RapprLegale);
    txtRespServPrev->LetText(d.RespServPrev);
    txtAttivita->LetText(d.Attivita);
    txtDesAttivita->setPlainText(d.DesAttivita);
    txtMedico->LetText(d.Medico);
    txtRespLavSic->LetText(d.RespLavSic);
    // Only the texts of the rows are filled here; their number labels are written by
    // MostraRevisioni.
    for (size_t i = 0; i < 6; ++i) {
        txtDesRev[i]->LetText(d.DesRev[i]);
        txtDataRev[i]->LetText(d.DataRev[i]);
    }
}

void SchedaAzienda::MostraRevisioni(const std::optional<DatiScheda>& dati) const
{
    for (size_t i = 0; i < 6; ++i) {
        // Two digits, padded with zero and counted from the index, so the six rows read 00 to 05.
        lblRev[i]->setText(QStringLiteral("%1").arg(i, 2, 10, QChar(u'0')));
        // Goes on rather than leaving the loop, so that the remaining rows are numbered even
        // without data.
        if (!dati) continue;
        txtDesRev[i]->LetText(dati->DesRev[i]);
        txtDataRev[i]->LetText(dati->DataRev[i]);
    }
}

// The counterpart of Mostra, field by field. A value added to DatiScheda needs a line in both, or
// it would be shown and not read back, or the reverse.
DatiScheda SchedaAzienda::Dati() const
{
    DatiScheda d;
    d.Raso = txtRaso->text();
    for (size_t i = 0; i < 2; ++i) {
        d.Ind[i] = txtInd[i]->text();
        d.ComuCod[i] = txtComuCod[i]->text();
        d.Cap[i] = txtCap[i]->text();
        d.Citta[i] = txtCitta[i]->text();
        d.Prov[i] = txtProv[i]->text();
    }
    d.Piva = txtPiva->text();
    d.Cofi = txtCofi->text();
    d.TelFax = txtTelFax->text();
    d.RapprLegale = txtRapprLegale->text();
    d.RespServPrev = txtRespServPrev->text();
    d.Attivita = txtAttivita->text();
    d.DesAttivita = txtDesAttivita->toPlainText();
    d.Medico = txtMedico->text();
    d.RespLavSic = txtRespLavSic->text();
    for (size_t i = 0; i < 6; ++i) {
        d.DesRev[i] = txtDesRev[i]->text();
        d.DataRev[i] = txtDataRev[i]->text();
    }
    return d;
}

// Holds 8 single fields and 5 for each of the two offices, 18 in all. The list takes usrText only,
// so txtDesAttivita is not in it and must be reached through its own member.
QList<usrText*> SchedaAzienda::Campi() const
{
    QList<usrText*> campi = {txtPiva, txtCofi, txtTelFax, txtRapprLegale, txtAttivita,
                             txtRespServPrev, txtMedico, txtRespLavSic};
    for (size_t i = 0; i < 2; ++i) campi << txtInd[i] << txtComuCod[i] << txtCap[i] << txtCitta[i] << txtProv[i];
    return campi;
}

void SchedaAzienda::AbilitaDati(bool attivi)
{
    // Qt disables the children together with their frame, and a child disabled on its own stays so
    // when the frame is enabled again. The second page and the revisions are not affected.
    for (QGroupBox* g : {fraDett1, fraDett2, fraDett3}) g->setEnabled(attivi);
}
