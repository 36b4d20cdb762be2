// The workers tab of the company window: the worker's transfers, the show-all
// switch, the grid's display formats and events, and the launcher of the
// current module's evaluation window.
#include "company/finestre/frmAziende.h"

#include "company/dati/cLavoratori.h"
#include "core/Globali.h"
#include "core/ModClassi.h"
#include "core/ModelloRecordset.h"
#include "core/modFunzioni.h"
#include "forms/modTextEditBox_Formati.h"
#include "forms/usrText.h"

#include <QCheckBox>
#include <QFrame>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>

namespace {

// Display of the worker grid's cells: yes/no as "Si"/"No" (Null "No"), the
// results in their number formats, a zero as dashes.
class DelegatoLavoratori : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    static QString Testo(const QModelIndex& i)
    {
        const auto* m = qobject_cast<const ModelloRecordset*>(i.model());
        if (!m || !i.isValid()) return i.data().toString();
        auto& rs = const_cast<ModelloRecordset*>(m)->Recordset();
        const int campo = rs.IsOpen() ? rs.IndiceCampo(m->Campo(i.column())) : -1;
        if (campo < 0) return i.data().toString();
        const QVariant v = rs.Valore(i.row(), campo);
        const QString formato = Formato(i.column());
        if (i.column() == 4 || i.column() == 5)
            return !v.isNull() && modFunzioni::ValoreVal(v) != 0 ? QStringLiteral("Si") : QStringLiteral("No");
        if (formato.isEmpty() || v.isNull()) return modFunzioni::NullAStringa(v);
        return modTextEditBox::FormattaNumero(modFunzioni::ValoreDouble(v), formato);
    }

protected:
    void initStyleOption(QStyleOptionViewItem* o, const QModelIndex& i) const override
    {
        QStyledItemDelegate::initStyleOption(o, i);
        o->text = Testo(i);
    }

private:
    static QString Formato(int colonna)
    {
        switch (colonna) {
        case 0:
        case 16: return QStringLiteral("0");
        case 6:
        case 7: return QStringLiteral("0.0;;\\---");
        case 8:
        case 9:
        case 18:
        case 19: return QStringLiteral("0.0#;;\\---");
        case 10:
        case 12:
        case 14: return QStringLiteral("0.00;;\\----");
        default: return QString();
        }
    }
};

} // namespace

QString frmAziende::TestoGrigliaLavo(int riga, int colonna) const
{
    return DelegatoLavoratori::Testo(GridLavo->model()->index(riga, colonna));
}

void frmAziende::ImpostaFormatiLavoratori() { GridLavo->setItemDelegate(new DelegatoLavoratori(GridLavo)); }

void frmAziende::MostraLavoratore()
{
    const cLavoratori& l = *lavoratore_;
    txtLavoId->LetText(QString::number(l.LavoId));
    txtNomi->LetText(l.LavoRaso);
    txtMans->LetText(l.LavoMans);
    txtNote->LetText(l.LavoNote);
    chkPrimoSoccorso->setChecked(l.LavoPrimoSoccorso);
    chkPrevIncendi->setChecked(l.LavoPrevIncendi);
}

void frmAziende::TrasferisciLavoratore()
{
    cLavoratori& l = *lavoratore_;
    l.LavoDittaCod = qint32(modFunzioni::ValoreVal(txtDittaCod->text()));
    l.LavoAmbiId = qint32(modFunzioni::ValoreVal(txtAmbiId->text()));
    l.LavoRaso = txtNomi->text();
    l.LavoMans = txtMans->text();
    l.LavoNote = txtNote->text();
    l.LavoPrimoSoccorso = chkPrimoSoccorso->isChecked();
    l.LavoPrevIncendi = chkPrevIncendi->isChecked();
}

void frmAziende::chkTuttiLavo_Click()
{
    GrigliaLavo();
    const bool perAmbiente = !chkTuttiLavo->isChecked();
    GridAmbi->setEnabled(perAmbiente);
    fraTastiDett->setEnabled(perAmbiente);
    cmdNuovoDett->setEnabled(perAmbiente);
}

void frmAziende::GridLavo_RowColChange()
{
    // An evaluation window reloading the grid leaves the worker in the detail.
    if (ModClassi::CaricamentoGriglia || ValutazioneAperta) return;
    LeggiDettaglioGriglia(GridLavo, 9);
}

void frmAziende::GridLavo_DblClick()
{
    if (chkTuttiLavo->isChecked()) return;
    ApriDettaglioGriglia(GridLavo, 9);
}

void frmAziende::cmdValutaLav_Click()
{
    if (!ControllaDettaglio()) {
        FocusDettaglio();
        return;
    }
    RegistraDettaglio();
    cLavoratori& l = *lavoratore_;
    // The evaluation writes its rows under the worker's key: it opens only
    // for a worker whose save went through.
    const qint32 chiave = qint32(modFunzioni::ValoreVal(txtLavoId->text()));
    if (l.StatoOper() != ModClassi::statoOk || chiave <= 0 || l.LavoId <= 0) {
        txtNomi->SetFocus();
        return;
    }
    const qint32 ditta = qint32(modFunzioni::ValoreVal(txtDittaCod->text()));
    const int m = ModuloCorrente;
    ValutazioneAperta = true;
    // The re-read takes the results the evaluation stored on the worker's
    // row, and makes the record's next save an update.
    auto rileggi = [this] { lavoratore_->Leggi(QString::number(lavoratore_->LavoId), ModClassi::SenzaMessaggio); };
    bool aperta = false;
    if (m == 3) {
        aperta = ApriFinestra(QStringLiteral("frmAssociaValori"),
                              {{"TipoAssociazione", qint16(1)}, {"DittaCod", ditta}, {"LavoId", chiave}});
        rileggi();
        if (aperta) GrigliaLavo();
    } else if (m == 4 || m == 5) {
        QList<QPair<const char*, QVariant>> variabili{{"LavoId", l.LavoId}, {"DittaCod", ditta}};
        // The noise window takes the instrument error as a number (the label
        // only shows it), saved or not.
        if (m == 4) variabili.append({"ErroreStrumentoRumore", ErroreStrumento()});
        aperta = ApriFinestra(m == 4 ? QStringLiteral("frmValRumori") : QStringLiteral("frmValVibrazioni"), variabili);
        // The window has reloaded the grid at each recomputation.
        if (aperta) GridLavo->setEnabled(false);
        rileggi();
    } else if (m == 6 || m == 19 || m == 20 || m == 7) {
        aperta = ApriFinestra(m == 7 ? QStringLiteral("frmValVdt") : QStringLiteral("frmValMMC"),
                              {{"LavoId", l.LavoId}, {"DittaCod", ditta}});
        rileggi();
        if (aperta) {
            GrigliaLavo();
            GridLavo->setEnabled(false);
        }
    }
    txtNomi->SetFocus();
    ValutazioneAperta = false;
}
