// The substance window: the checks before a save, and the save of the
// substance with its ticked severity parameters.
#include "ergonomics/dati/cSostanze.h"
#include "core/Globali.h"
#include "core/ModClassi.h"
#include "ergonomics/finestre/frmSostanze.h"
#include "forms/TestoMessaggio.h"
#include "forms/usrText.h"
#include "platform/errore.h"
#include "platform/ui/dialoghi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QTreeWidget>

namespace ui = platform::ui;

bool frmSostanze::ControllaDati()
{
    auto rifiuta = [](const QString& testo) {
        ui::MsgBox(testo, ui::vbOKOnly | ui::vbInformation, ModSicurCant::TestoMessaggio(101));
        return false;
    };
    if (txtSostDes->text().trimmed().isEmpty())
        return rifiuta(QStringLiteral("Inserire la descrizione della sostanza "));
    // A preliminary fact classes the substance without the quantitative method.
    if (!lblMessSostanze->isHidden()) return true;
    if (!GravitaPresente) return rifiuta(QStringLiteral("Valori mancanti nella scheda 'Fattori di gravità'."));
    if (!FrequenzaScelta) return rifiuta(QStringLiteral("Valori mancanti nella scheda 'Frequenza d'uso'."));
    const QString livelli = QStringLiteral("Valori mancanti nella scheda 'Livelli di Esposizione'.");
    if (OptRischio[0]->isChecked()) {
        for (QComboBox* c : {cmbIle, cmbSf, cmbTi, cmbTp, cmbDpt, cmbPcc})
            if (c->currentIndex() < 0) return rifiuta(livelli);
    } else if (OptRischio[1]->isChecked() && cmbLivMisurato->currentIndex() < 0) {
        return rifiuta(livelli);
    }
    return true;
}

void frmSostanze::TrasferisciDati()
{
    cSostanze& s = *sostanza_;
    s.SostDittaCod = DittaCod;
    s.SostDes = txtSostDes->text();
    s.SostProduttore = txtProduttore->text();
    s.SostAttivitaAss = txtAttivitaAss->text();
    s.SostCalcoloRischio = OptRischio[0]->isChecked() ? 0 : 1;
    for (int i = 1; i <= 6; ++i) s.SostValPrev(i) = chkVal[size_t(i - 1)]->isChecked();
}

bool frmSostanze::SalvaInTransazione()
{
    cSostanze& s = *sostanza_;
    const bool esistente = s.TipoOper == ModClassi::tipoTrovato;
    const qint32 chiavePrima = s.SostId;
    qint32 id = 0;
    const bool fatto = ModClassi::InTransazione([&] {
        s.Salva(QString::number(SostId), NomeUtente);
        // A failed write has been shown by the data access.
        if (s.StatoOper() != ModClassi::statoOk) return false;
        id = esistente ? SostId : s.SostId;
        platform::db::Connection& cn = ModClassi::Connessione();
        cn.Execute(QStringLiteral("delete * FROM ") + QStringLiteral("Sostanze_IndGrav") +
                   QStringLiteral(" Where SoigDittaCod = ") + QString::number(DittaCod) +
                   QStringLiteral(" And SoigSostId = ") + QString::number(id));
        for (int i = 0; i < LView->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* r = LView->topLevelItem(i);
            if (r->data(0, RuoloSpuntato).toInt() != 1) continue;
            // The value read from the catalogue, never the text shown.
            cn.Execute(QStringLiteral("INSERT INTO ") + QStringLiteral("Sostanze_IndGrav") +
                           QStringLiteral(" (SoigDittaCod, SoigSostId, SoigIg, SoigIgVal) ") +
                           QStringLiteral(" VALUES (?, ?, ?, ?)"),
                       QVariantList{qlonglong(DittaCod), qlonglong(id), r->text(0), r->data(0, RuoloValore).toDouble()});
        }
        return true;
    });
    if (fatto)
        SostId = id;
    else
        s.SostId = chiavePrima; // a new substance whose insert was taken back has no key yet
    return fatto;
}

void frmSostanze::cmdRegistra_Click()
{
    if (!ControllaDati()) return;
    TrasferisciDati();
    // On failure the window stays open with its data, to be saved again.
    if (!SalvaInTransazione()) return;
    accept();
}
