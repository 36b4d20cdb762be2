#include "company/dati/ModAziende.h"

#include "company/dati/cAziende.h"
#include "core/RegistroFinestre.h"
#include "core/modFunzioni.h"
#include "forms/SchedaAzienda.h"
#include "forms/TestoMessaggio.h"
#include "forms/usrText.h"
#include "platform/ui/dialoghi.h"

#include <QAbstractItemModel>
#include <QLabel>
#include <QTableView>
#include <QTextEdit>
#include <QVariant>

namespace ui = platform::ui;

namespace {

// The columns of both offices, in the order of the sheet's office fields.
struct Sede {
    QString cAziende::*ind;
    QString cAziende::*comuCod;
    QString cAziende::*cap;
    QString cAziende::*citta;
    QString cAziende::*prov;
};
constexpr Sede Sedi[2] = {
    {&cAziende::DittaInd, &cAziende::DittaComuCod, &cAziende::DittaCap, &cAziende::DittaCitta, &cAziende::DittaProv},
    {&cAziende::DittaIndOper, &cAziende::DittaComuCodOper, &cAziende::DittaCapOper, &cAziende::DittaCittaOper,
     &cAziende::DittaProvOper}};

} // namespace

namespace ModAziende {

void MostraScheda(const cAziende& a, const SchedaAzienda& c)
{
    c.txtRaso->LetText(a.DittaRaso);
    for (size_t i = 0; i < 2; ++i) {
        c.txtInd[i]->LetText(a.*Sedi[i].ind);
        c.txtComuCod[i]->LetText(a.*Sedi[i].comuCod);
        c.txtComuCod[i]->setProperty("Tag", c.txtComuCod[i]->text());
        c.txtCap[i]->LetText(a.*Sedi[i].cap);
        c.txtCitta[i]->LetText(a.*Sedi[i].citta);
        c.txtProv[i]->LetText(a.*Sedi[i].prov);
    }
    c.txtPiva->LetText(a.DittaPiva);
    c.txtCofi->LetText(a.DittaCofi);
    c.txtTelFax->LetText(a.DittaTelFax);
    c.txtRapprLegale->LetText(a.DittaRapprLegale);
    c.txtRespServPrev->LetText(a.DittaRespServPrev);
    c.txtAttivita->LetText(a.DittaAttivita);
    c.txtDesAttivita->setPlainText(a.DittaDesAttivita);
    c.txtMedico->LetText(a.DittaMedico);
    c.txtRespLavSic->LetText(a.DittaRespLavSic);
    for (int i = 0; i < 6; ++i) {
        c.txtDesRev[size_t(i)]->LetText(a.ReviDes(i));
        c.txtDataRev[size_t(i)]->LetText(a.ReviData(i));
    }
}

void RiportaScheda(const SchedaAzienda& c, cAziende& a)
{
    a.DittaRaso = c.txtRaso->text();
    for (size_t i = 0; i < 2; ++i) {
        a.*Sedi[i].ind = c.txtInd[i]->text();
        a.*Sedi[i].comuCod = c.txtComuCod[i]->text();
        a.*Sedi[i].cap = c.txtCap[i]->text();
        a.*Sedi[i].citta = c.txtCitta[i]->text();
        a.*Sedi[i].prov = c.txtProv[i]->text();
    }
    a.DittaPiva = c.txtPiva->text();
    a.DittaCofi = c.txtCofi->text();
    a.DittaTelFax = c.txtTelFax->text();
    a.DittaRapprLegale = c.txtRapprLegale->text();
    a.DittaRespServPrev = c.txtRespServPrev->text();
    a.DittaAttivita = c.txtAttivita->text();
    a.DittaDesAttivita = c.txtDesAttivita->toPlainText();
    a.DittaMedico = c.txtMedico->text();
    a.DittaRespLavSic = c.txtRespLavSic->text();
    for (int i = 0; i < 6; ++i) {
        a.ReviDes(i) = c.txtDesRev[size_t(i)]->text();
        a.ReviData(i) = c.txtDataRev[size_t(i)]->text();
    }
}

bool PrimoAmbiente(QTableView* griglia, usrText* txtAmbiId, QLabel* lblAmbi)
{
    QAbstractItemModel* modello = griglia->model();
    if (modello->rowCount() == 0) {
        ui::MsgBox(ModSicurCant::TestoMessaggio(117), ui::vbOKOnly | ui::vbInformation,
                   QStringLiteral("Gestione azienda"));
        return false;
    }
    griglia->setCurrentIndex(modello->index(0, 0));
    txtAmbiId->LetText(QString::number(qint64(modFunzioni::ValoreVal(modello->index(0, 0).data()))));
    lblAmbi->setText(modello->index(0, 1).data().toString());
    return true;
}

void GeneraDocumento(cAziende& azienda, const QString& titolo)
{
    const QString nome = QStringLiteral("frmGeneraDocTavro");
    if (RegistroFinestre::Registrata(nome)) {
        if (QWidget* w = RegistroFinestre::Crea(nome)) {
            w->setProperty("cAzie", QVariant::fromValue(static_cast<void*>(&azienda)));
            if (const auto mostra = RegistroFinestre::ModoMostra(nome))
                mostra(w);
            else
                w->show();
            return;
        }
    }
    ui::MsgBox(QStringLiteral("La generazione del documento non è ancora disponibile."),
               ui::vbOKOnly | ui::vbInformation, titolo);
}

} // namespace ModAziende
