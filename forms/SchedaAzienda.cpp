#include "forms/SchedaAzienda.h"

#include "core/ModClassi.h"
#include "forms/ControlliScheda.h"
#include "forms/cComuni.h"
#include "forms/frmComuni.h"
#include "forms/modTextEditBox.h"
#include "forms/usrText.h"

#include <QGroupBox>
#include <QLabel>
#include <QTextEdit>

using namespace ControlliScheda;

namespace {

constexpr int Riga = 400; // distance of two rows of fields

} // namespace

SchedaAzienda::SchedaAzienda(QWidget* p, QWidget* altri, QWidget* revisioni, const QString& titoloRevisioni,
                             QObject* parent)
    : QObject(parent), comune_(std::make_unique<cComuni>())
{
    setObjectName(QStringLiteral("SchedaAzienda"));
    // First page: name and telephone, the registered seat with VAT number
    // and fiscal code, the operating site. Narrow enough for the stress
    // window's tabs.
    fraDett3 = Riquadro("fraDett3", QString(), p, 90, 60, 11250, 1000);
    Etichetta(QStringLiteral("Ragione sociale"), fraDett3, 120, 200, 1600);
    txtRaso = Campo(QStringLiteral("txtRaso"), fraDett3, 1800, 200, 9300);
    Etichetta(QStringLiteral("Telefono e fax"), fraDett3, 120, 600, 1600);
    txtTelFax = Campo(QStringLiteral("txtTelFax"), fraDett3, 1800, 600, 5000);
    fraDett1 = Riquadro("fraDett1", QStringLiteral("Dati legali"), p, 90, 1150, 5580, 2800);
    fraDett2 = Riquadro("fraDett2", QStringLiteral("Sede operativa"), p, 5760, 1150, 5580, 2800);
    QGroupBox* sedi[] = {fraDett1, fraDett2};
    for (int i = 0; i < 2; ++i) {
        QGroupBox* g = sedi[i];
        const size_t k = size_t(i);
        Etichetta(QStringLiteral("Indirizzo"), g, 120, 300, 1550);
        txtInd[k] = Campo(Indice("txtInd", i), g, 1700, 300, 3750);
        Etichetta(QStringLiteral("Codice comune"), g, 120, 300 + Riga, 1550);
        txtComuCod[k] = Campo(Indice("txtComuCod", i), g, 1700, 300 + Riga, 800);
        cmdLook[k] = Elenco(Indice("cmdLook", i), QStringLiteral("Ricerca Comuni"), g, 2550, 285 + Riga);
        Etichetta(QStringLiteral("C.A.P."), g, 120, 300 + 2 * Riga, 1550);
        txtCap[k] = Campo(Indice("txtCap", i), g, 1700, 300 + 2 * Riga, 800);
        Etichetta(QStringLiteral("Prov."), g, 3600, 300 + 2 * Riga, 600);
        txtProv[k] = Campo(Indice("txtProv", i), g, 4250, 300 + 2 * Riga, 500);
        Etichetta(QStringLiteral("Città"), g, 120, 300 + 3 * Riga, 1550);
        txtCitta[k] = Campo(Indice("txtCitta", i), g, 1700, 300 + 3 * Riga, 3750);
    }
    Etichetta(QStringLiteral("Partita IVA"), fraDett1, 120, 300 + 4 * Riga, 1550);
    txtPiva = Campo(QStringLiteral("txtPiva"), fraDett1, 1700, 300 + 4 * Riga, 1800);
    Etichetta(QStringLiteral("Codice fiscale"), fraDett1, 120, 300 + 5 * Riga, 1550);
    txtCofi = Campo(QStringLiteral("txtCofi"), fraDett1, 1700, 300 + 5 * Riga, 2600);

    // Second page: employer, safety roles, activity and production cycle.
    Frame4 = Riquadro("Frame4", QString(), altri, 90, 60, 11250, 5900);
    Etichetta(QStringLiteral("Datore di lavoro"), Frame4, 120, 300, 2500);
    txtRapprLegale = Campo(QStringLiteral("txtRapprLegale"), Frame4, 2700, 300, 6000);
    Etichetta(QStringLiteral("Descrizione attività"), Frame4, 120, 700, 2500);
    txtAttivita = Campo(QStringLiteral("txtAttivita"), Frame4, 2700, 700, 8400);
    Etichetta(QStringLiteral("Descrizione ciclo produttivo"), Frame4, 120, 1100, 2500);
    txtDesAttivita = new QTextEdit(Frame4);
    txtDesAttivita->setObjectName(QStringLiteral("txtDesAttivita"));
    txtDesAttivita->setAcceptRichText(false);
    Geo(txtDesAttivita, 2700, 1100, 8400, 2900);
    Etichetta(QStringLiteral("Resp. servizio prevenzione"), Frame4, 120, 4200, 2500);
    txtRespServPrev = Campo(QStringLiteral("txtRespServPrev"), Frame4, 2700, 4200, 6000);
    Etichetta(QStringLiteral("Medico competente"), Frame4, 120, 4600, 2500);
    txtMedico = Campo(QStringLiteral("txtMedico"), Frame4, 2700, 4600, 6000);
    Etichetta(QStringLiteral("Rappresentante lavoratori"), Frame4, 120, 5000, 2500);
    txtRespLavSic = Campo(QStringLiteral("txtRespLavSic"), Frame4, 2700, 5000, 6000);

    // Last page: six revision rows.
    RigheRevisioni(revisioni, titoloRevisioni, lblRev, txtDesRev, txtDataRev);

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

SchedaAzienda::~SchedaAzienda() = default;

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
    if (!comune_->ComuCod.isEmpty()) txtComuCod[i]->LetText(comune_->ComuCod);
    txtComuCod[i]->setProperty("Tag", txtComuCod[i]->text());
    txtCap[i]->LetText(comune_->ComuCap);
    txtCitta[i]->LetText(comune_->ComuDes);
    txtProv[i]->LetText(comune_->ComuProv);
}

void SchedaAzienda::CercaComune(int i)
{
    if (ModClassi::CercaConLookUp(comune_->NomeTabella(), txtComuCod[size_t(i)], QString(), 0, 0, nullptr))
        LeggiComune(i);
}

void SchedaAzienda::Mostra(const DatiScheda& d) const
{
    txtRaso->LetText(d.Raso);
    for (size_t i = 0; i < 2; ++i) {
        txtInd[i]->LetText(d.Ind[i]);
        txtComuCod[i]->LetText(d.ComuCod[i]);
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
    for (size_t i = 0; i < 6; ++i) {
        txtDesRev[i]->LetText(d.DesRev[i]);
        txtDataRev[i]->LetText(d.DataRev[i]);
    }
}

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

QList<usrText*> SchedaAzienda::Campi() const
{
    QList<usrText*> campi = {txtPiva, txtCofi, txtTelFax, txtRapprLegale, txtAttivita,
                             txtRespServPrev, txtMedico, txtRespLavSic};
    for (size_t i = 0; i < 2; ++i) campi << txtInd[i] << txtComuCod[i] << txtCap[i] << txtCitta[i] << txtProv[i];
    return campi;
}

void SchedaAzienda::AbilitaDati(bool attivi)
{
    for (QGroupBox* g : {fraDett1, fraDett2, fraDett3}) g->setEnabled(attivi);
}
