/*
 * Moves a company between its record and the widgets of a sheet, field by field. MostraScheda
 * fills the widgets and RiportaScheda reads them back, so a field added to one needs its twin in
 * the other, or what the user types never reaches the record. Both walk the two offices through
 * one table of member pointers. PrimoAmbiente and GeneraDocumento stand apart: the first picks the
 * first row of a loaded grid, the second opens a window that it looks up by name in the registry.
 */
#include "company/dati/SchedaAzienda.h"

#include "company/dati/cAziende.h"
#include "core/RegistroFinestre.h"
#include "core/modFunzioni.h"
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
// The position must agree with the sheet's arrays: with i = 1, `a.*Sedi[i].cap` is DittaCapOper
// and goes with c.Cap[1]. Swapping the entries would show and store each office's address as the
// other's.
constexpr Sede Sedi[2] = {
    {&cAziende::DittaInd, &cAziende::DittaComuCod, &cAziende::DittaCap, &cAziende::DittaCitta, &cAziende::DittaProv},
    {&cAziende::DittaIndOper, &cAziende::DittaComuCodOper, &cAziende::DittaCapOper, &cAziende::DittaCittaOper,
     &cAziende::DittaProvOper}};

} // namespace

namespace ModAziende {

void MostraScheda(const cAziende& a, const CampiSchedaAzienda& c)
{
    c.Raso->LetText(a.DittaRaso);
    for (size_t i = 0; i < 2; ++i) {
        c.Ind[i]->LetText(a.*Sedi[i].ind);
        c.ComuCod[i]->LetText(a.*Sedi[i].comuCod);
        // Read back from the field just filled, not from the record, so that Tag and text() are
        // equal right after loading and a later difference means the code was changed.
        c.ComuCod[i]->setProperty("Tag", c.ComuCod[i]->text());
        c.Cap[i]->LetText(a.*Sedi[i].cap);
        c.Citta[i]->LetText(a.*Sedi[i].citta);
        c.Prov[i]->LetText(a.*Sedi[i].prov);
    }
    c.Piva->LetText(a.DittaPiva);
    c.Cofi->LetText(a.DittaCofi);
    c.TelFax->LetText(a.DittaTelFax);
    c.RapprLegale->LetText(a.DittaRapprLegale);
    c.RespServPrev->LetText(a.DittaRespServPrev);
    c.Attivita->LetText(a.DittaAttivita);
    c.DesAttivita->setPlainText(a.DittaDesAttivita);
    c.Medico->LetText(a.DittaMedico);
    c.RespLavSic->LetText(a.DittaRespLavSic);
    for (int i = 0; i < 6; ++i) {
        c.DesRev[size_t(i)]->LetText(a.ReviDes(i));
        c.DataRev[size_t(i)]->LetText(a.ReviData(i));
    }
}

void RiportaScheda(const CampiSchedaAzienda& c, cAziende& a)
{
    a.DittaRaso = c.Raso->text();
    for (size_t i = 0; i < 2; ++i) {
        a.*Sedi[i].ind = c.Ind[i]->text();
        a.*Sedi[i].comuCod = c.ComuCod[i]->text();
        a.*Sedi[i].cap = c.Cap[i]->text();
        a.*Sedi[i].citta = c.Citta[i]->text();
        a.*Sedi[i].prov = c.Prov[i]->text();
    }
    a.DittaPiva = c.Piva->text();
    a.DittaCofi = c.Cofi->text();
    a.DittaTelFax = c.TelFax->text();
    a.DittaRapprLegale = c.RapprLegale->text();
    a.DittaRespServPrev = c.RespServPrev->text();
    a.DittaAttivita = c.Attivita->text();
    a.DittaDesAttivita = c.DesAttivita->toPlainText();
    a.DittaMedico = c.Medico->text();
    a.DittaRespLavSic = c.RespLavSic->text();
    for (int i = 0; i < 6; ++i) {
        a.ReviDes(i) = c.DesRev[size_t(i)]->text();
        a.ReviData(i) = c.DataRev[size_t(i)]->text();
    }
}

bool PrimoAmbiente(QTableView* griglia, usrText* txtAmbiId, QLabel* lblAmbi)
{
    QAbstractItemModel* modello = griglia->model();
    // Tested before any index is built, because index(0, 0) of an empty model is invalid. On false
    // the key field and the label keep what they held.
    if (modello->rowCount() == 0) {
        ui::MsgBox(ModSicurCant::TestoMessaggio(117), ui::vbOKOnly | ui::vbInformation,
                   QStringLiteral("Gestione azienda"));
        return false;
    }
    griglia->setCurrentIndex(modello->index(0, 0));
    // Column 0 holds the key and column 1 the name. The key passes through a number cut to a whole
    // one, so a cell holding 12 is written as "12", without decimals.
    txtAmbiId->LetText(QString::number(qint64(modFunzioni::ValoreVal(modello->index(0, 0).data()))));
    lblAmbi->setText(modello->index(0, 1).data().toString());
    return true;
}

void GeneraDocumento(cAziende& azienda, const QString& titolo)
{
    const QString nome = QStringLiteral("frmGeneraDocTavro");
    if (RegistroFinestre::Registrata(nome)) {
        if (QWidget* w = RegistroFinestre::Crea(nome)) {
            // The window gets the bare address, not a copy, so `azienda` must outlive its use
            // there. It must be cast back from void* to cAziende* exactly: the class has two
            // bases, and a direct cast to one of them could give a wrong address. It is set before
            // the window is shown.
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
