// The company window's noise-source page (tab 4).
#include "company/finestre/frmAziende_Rumore.h"

#include "company/dati/cAziende.h"
#include "core/Globali.h"
#include "core/ModClassi.h"
#include "core/cRecord.h"
#include "core/modFunzioni.h"
#include "exposure/dati/AggiornaLavoratori.h"
#include "exposure/dati/cSorgRumori.h"
#include "forms/ControlliScheda.h"
#include "forms/TestoMessaggio.h"
#include "forms/frmSceltaGriglia.h"
#include "forms/modTextEditBox.h"
#include "forms/usrText.h"
#include "platform/errore.h"
#include "platform/regional/regional.h"
#include "platform/ui/dialoghi.h"

#include <QItemSelectionModel>
#include <QTableView>
#include <optional>
#include <utility>

namespace ui = platform::ui;
using namespace ControlliScheda;
using modFunzioni::ValoreDouble;
using platform::regional::NumeroATesto;

namespace {

// Lists a company's noise sources in a grid, edits the chosen one in the fields below, and keeps
// the results of the workers exposed to it up to date. One record object links the steps: moving
// to a row reads the source into it and then into the fields, a changed measurement goes straight
// into it and refreshes the computed levels, and saving copies the fields back before writing. The
// result texts kept in the fields' Tag property decide whether a save must also recompute workers.
// The two static recomputations do not touch that record, so they can run while a source is being
// edited.
QString Chiave(const QVariant& v) { return QString::number(qint64(modFunzioni::ValoreVal(v))); }

} // namespace

PaginaRumore::PaginaRumore(QWidget* parent, IOspiteAzienda* finestra)
    : PaginaDettaglio(parent, finestra), sorgente_(std::make_unique<cSorgRumori>())
{
    RiempiScheda(this, parent);
    GridSoru = ControlliScheda::Griglia("GridSoru", this, 90, 90, 12850, 4100);
    // The measured levels and the results show zeros as dashes.
    QVector<FormatoColonna> formati(15);
    // Columns 0 and 1 hold the code and the description and keep the default format. 2 to 11 are
    // the ten measurements, 12 to 14 Lpeak, LAeq and E(LAeq), in the order given in ImpostaCampi;
    // a column added there must be added here too.
    for (int c = 2; c <= 14; ++c) formati[c] = {1, QStringLiteral("0.0;;\\---"), 1};
    Formati(GridSoru)->ImpostaFormati(formati);
    FraSoru = Riquadro("FraSoru", QString(), this, 90, 4290, 12850, 2100);
    txtSoruId = ControlliScheda::CampoNascosto(QStringLiteral("txtSoruId"), FraSoru);
    Etichetta(QStringLiteral("Descrizione"), FraSoru, 120, 250, 1300);
    txtSoruDes = Campo(QStringLiteral("txtSoruDes"), FraSoru, 1450, 250, 6000);
    Etichetta(QStringLiteral("Misure"), FraSoru, 120, 700, 1300);
    // Fields are 800 wide at a step of 880: the first starts at 1450, the tenth at 1450 + 9 * 880
    // = 9370 and ends at 10170, inside the frame's 12850. Slot 0 of the array stays null, so loops
    // must start at 1.
    for (int i = 1; i <= 10; ++i)
        txtSoruMis[size_t(i)] = Campo(Indice("txtSoruMis", i), FraSoru, 1450 + (i - 1) * 880, 700, 800);
    Etichetta(QStringLiteral("Lpeak"), FraSoru, 120, 1150, 1300);
    txtLPeak = Campo(QStringLiteral("txtLPeak"), FraSoru, 1450, 1150, 800);
    Etichetta(QStringLiteral("Leq"), FraSoru, 2500, 1150, 600);
    txtLeq = Campo(QStringLiteral("txtLeq"), FraSoru, 3150, 1150, 800);
    Etichetta(QStringLiteral("E(Leq)"), FraSoru, 4200, 1150, 800);
    txtEleq = Campo(QStringLiteral("txtEleq"), FraSoru, 5050, 1150, 800);
    FraSoru->setEnabled(false);
}

PaginaRumore::~PaginaRumore() = default;

void PaginaRumore::ImpostaCampi()
{
    // The background defaults to the window's colour, so just the computed fields pass their own.
    const auto imposta = [](usrText* campo, int lunghezza, int preset, long sfondo = modTextEditBox::ColoreSfondoFinestra) {
        modTextEditBox::Campo c;
        c.lunghezzaMax = lunghezza;
        c.gesData = preset;
        c.formato = 0;
        c.sfondo = sfondo;
        modTextEditBox::ImpostaCampo(*campo, c);
    };
    const int decimale = modTextEditBox::PresetDecimaleVirgola;
    imposta(txtSoruDes, 50, modTextEditBox::PresetTesto);
    for (size_t i = 1; i <= 10; ++i) imposta(txtSoruMis[i], 5, decimale);
    imposta(txtLPeak, 5, decimale);
    // Computed values: shown, never typed.
    for (usrText* t : {txtLeq, txtEleq}) {
        imposta(t, 5, 14, modTextEditBox::GrigioSolaLettura);
        t->LetLocked(true);
    }
    ImpostaColonne(GridSoru, {{"SoruId", "Codice", 800}, {"SoruDes", "Sorgenti di rumore", 3150}, {"SoruMis1", "  M1", 560}, {"SoruMis2", "  M2", 560}, {"SoruMis3", "  M3", 560}, {"SoruMis4", "  M4", 560}, {"SoruMis5", "  M5", 560}, {"SoruMis6", "  M6", 560}, {"SoruMis7", "  M7", 560}, {"SoruMis8", "  M8", 560}, {"SoruMis9", "  M9", 560}, {"SoruMis10", " M10", 560}, {"SoruLPeak", "Lpeak", 750}, {"SoruLeq", " LAeq", 750}, {"SoruEleq", " E(LAleq)", 1050}});
}

void PaginaRumore::MostraSorgenteRumore()
{
    const cSorgRumori& s = *sorgente_;
    txtSoruId->LetText(QString::number(s.SoruId));
    txtSoruDes->LetText(s.SoruDes);
    for (int i = 1; i <= 10; ++i) txtSoruMis[size_t(i)]->LetText(NumeroATesto(s.SoruMis(i)));
    const std::pair<usrText*, double> risultati[] = {{txtLeq, s.SoruLeq}, {txtEleq, s.SoruELeq}, {txtLPeak, s.SoruLpeak}};
    for (const auto& [campo, valore] : risultati) {
        // Taken from the field after LetText, not from valore, so both sides of the later
        // comparison are texts as the field gives them back.
        campo->LetText(NumeroATesto(valore));
        // What the save compares with to see whether the workers change.
        campo->setProperty("Tag", campo->text());
    }
}

// Compares texts, not numbers. A measurement can change and still leave the same Leq and E(Leq)
// texts; the save then updates the source alone.
bool PaginaRumore::RisultatiVariati() const
{
    for (const usrText* campo : {txtLeq, txtEleq, txtLPeak})
        if (campo->text() != campo->property("Tag").toString()) return true;
    return false;
}

void PaginaRumore::RisultatiRegistrati()
{
    for (usrText* campo : {txtLeq, txtEleq, txtLPeak}) campo->setProperty("Tag", campo->text());
}

// Measurements are copied without computing the statistics again: txtSoruMis_RiValidate has done
// that when a value changed. The company code is left to TrasferisciSorgenteRumore.
void PaginaRumore::Riporta(cSorgRumori& s) const
{
    s.SoruDes = txtSoruDes->text();
    for (int i = 1; i <= 10; ++i) s.SoruMis(i) = modFunzioni::ValoreDouble(txtSoruMis[size_t(i)]->text());
    // Leq and E(Leq) are the instance's own results; only the peak is typed.
    s.SoruLpeak = modFunzioni::ValoreDouble(txtLPeak->text());
}

bool PaginaRumore::Controlla() const
{
    if (txtSoruDes->text().trimmed().isEmpty()) return false;
    int misure = 0;
    // Zero counts as not measured: with 82, 84 and eight zeros misure is 2, the advice appears,
    // and the source is still accepted.
    for (int i = 1; i <= 10; ++i)
        if (modFunzioni::ValoreDouble(txtSoruMis[size_t(i)]->text()) > 0) ++misure;
    if (misure < 3)
        ui::MsgBox(QStringLiteral("Si consiglia di inserire almeno tre misurazioni"), ui::vbOKOnly | ui::vbInformation,
                   ModSicurCant::TestoMessaggio(101));
    return true;
}

cRecord* PaginaRumore::Record() const { return sorgente_.get(); }

void PaginaRumore::GrigliaSoru()
{
    const qint64 ditta = Finestra().CodiceRecord();
    const QString sql = QStringLiteral("Select * From SorgentiRumore Where SoruDittaCod = ") + QString::number(ditta) +
                        QStringLiteral(" Order by SoruId ");
    ModClassi::CaricaGriglia(GridSoru, sql, 0);
}

int PaginaRumore::EliminaRiga(const QString& titolo)
{
    // Declined: nothing deleted, and the detail closes as after a delete.
    cSorgRumori r;
    // The record's own delete is handed on as a callback, so the cascade on the workers decides
    // when it runs instead of it being run separately here.
    return EliminaInCascata(r, [&](const auto& elimina) { AggiornaLavoratoriSorgenteRumore(ModClassi::tipoCancellato, titolo, elimina); });
}

void PaginaRumore::ImpostaPagina()
{
    ImpostaCampi();
    connect(GridSoru, &QTableView::doubleClicked, this, &PaginaRumore::GridSoru_DblClick);
    // A Qt view gets a new selection model whenever a model is set on it, so the grid's model must
    // be in place before this and not be replaced afterwards, or row changes no longer arrive.
    connect(GridSoru->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &PaginaRumore::GridSoru_RowColChange);
    // The index is captured by value because one handler serves ten fields. The signal carries a
    // bool by reference, which a queued call could not deliver, hence the direct connection.
    for (int i = 1; i <= 10; ++i)
        connect(
            txtSoruMis[size_t(i)], &usrText::RiValidate, this, [this, i](bool&) { txtSoruMis_RiValidate(i); },
            Qt::DirectConnection);
}

void PaginaRumore::TrasferisciSorgenteRumore()
{
    sorgente_->SoruDittaCod = qint32(Finestra().CodiceRecord());
    Riporta(*sorgente_);
}

void PaginaRumore::txtSoruMis_RiValidate(int Index)
{
    cSorgRumori& s = *sorgente_;
    const double v = ValoreDouble(txtSoruMis[size_t(Index)]->text());
    // Leaving a field without changing its value costs no computation. If measurement 3 goes from
    // 80 to 82, the record takes 82 and the statistics of all the measurements are computed again
    // with the instrument error.
    if (v != s.SoruMis(Index)) {
        s.SoruMis(Index) = v;
        s.CalcolaStatistiche(Finestra().ErroreStrumento());
    }
    // Rewritten even when nothing changed. The Tag values stay as they were, which is how
    // RisultatiVariati notices the difference at save time.
    txtLeq->LetText(NumeroATesto(s.SoruLeq));
    txtEleq->LetText(NumeroATesto(s.SoruELeq));
}

bool PaginaRumore::RegistraSorgenteRumore()
{
    cSorgRumori& s = *sorgente_;
    TrasferisciSorgenteRumore();
    // A source that was not read from the archive is inserted, and no worker is recomputed.
    if (s.TipoOper != ModClassi::tipoTrovato) {
        s.Inserisci();
        return s.StatoOper() == ModClassi::statoOk;
    }
    if (!RisultatiVariati()) {
        s.Aggiorna(txtSoruId->text(), NomeUtente);
        return s.StatoOper() == ModClassi::statoOk;
    }
    // The source and the results of its workers are stored together.
    const qint32 ditta = qint32(Finestra().CodiceRecord());
    const double errore = Finestra().ErroreStrumento();
    const int esito = ModClassi::InTransazione(Finestra().Titolo(), [&](platform::db::Connection&) {
        s.Aggiorna(txtSoruId->text(), NomeUtente);
        // The order matters: the source is written first, and the workers are recomputed only if
        // that succeeded. Either failure makes the whole transaction report an error.
        if (s.StatoOper() != ModClassi::statoOk || !RicalcolaLavoratoriRumore(ditta, s.SoruId, errore))
            return int(ModClassi::statoErrore);
        return int(ModClassi::statoOk);
    });
    // The Tag values are left alone on failure, so a second attempt still sees the change and
    // recomputes the workers again.
    if (esito != ModClassi::statoOk) return false;
    // The stored values are now the reference.
    RisultatiRegistrati();
    return true;
}

bool PaginaRumore::RicalcolaSorgentiRumore(IOspiteAzienda& finestra, double errore)
{
    const qint32 ditta = qint32(finestra.CodiceRecord());
    const int esito = ModClassi::InTransazione(finestra.Titolo(), [&](platform::db::Connection& cn) {
        const QString sql = QStringLiteral("Select SoruId from SorgentiRumore Where SoruDittaCod = ") + QString::number(ditta);
        platform::db::Recordset rs = cn.Execute(sql);
        // A separate object: the tab's own keeps the source being edited.
        cSorgRumori s;
        bool sorgenti = false;
        for (; !rs.Eof(); rs.MoveNext()) {
            const QString id = Chiave(rs.Fields(0));
            // A source that cannot be read is passed over, while a failed update below ends the
            // whole run.
            if (!s.Leggi(id, 0)) continue;
            s.CalcolaStatistiche(errore);
            s.Aggiorna(id, NomeUtente);
            if (s.StatoOper() != ModClassi::statoOk) return int(ModClassi::statoErrore);
            sorgenti = true;
        }
        // Done once after the loop, with 0 for all the company's sources, so the workers are
        // computed from sources already updated. Without sources this is skipped, but the new
        // error is still stored.
        if (sorgenti && !RicalcolaLavoratoriRumore(ditta, 0, errore)) return int(ModClassi::statoErrore);
        // The error goes with the results computed from it.
        long righe = 0;
        cn.Execute(QStringLiteral("UPDATE Aziende SET DittaErrStruRu = ? WHERE DittaCod = ?"),
                   {errore, qint64(ditta)}, &righe);
        return int(ModClassi::statoOk);
    });
    if (esito != ModClassi::statoOk) return false;
    // The company in memory takes the new error only after the transaction succeeded; a failed run
    // leaves the old one in use.
    finestra.Azienda().DittaErrStruRu = errore;
    return true;
}

bool PaginaRumore::RicalcolaLavoratoriRumore(qint32 ditta, qint32 soruId, double errore)
{
    // No value means the workers could not be listed, which ends in false; an empty list means
    // nobody is linked and is not a failure.
    std::optional<QList<qint32>> lavoratori;
    if (soruId != 0) {
        lavoratori = AggiornaLavoratori::LavoratoriSorgenteRumore(soruId);
    } else {
        const QString sql = QStringLiteral("Select SolaLavoId From Lavoratori_Rumori Where SolaDittaCod = ") +
                            QString::number(ditta) + QStringLiteral(" Order by SolaLavoId ");
        try {
            platform::db::Recordset rs = ModClassi::Connessione().Execute(sql);
            lavoratori.emplace();
            for (; !rs.Eof(); rs.MoveNext()) *lavoratori << qint32(modFunzioni::ValoreVal(rs.Fields(0)));
        } catch (const platform::Errore& e) {
            ModClassi::AvvisoErrore(e);
        }
    }
    if (!lavoratori) return false;
    // A worker linked to several of the sources needs one computation.
    QList<qint32> una;
    // Keeps the first occurrence and the order: 7, 7, 12 becomes 7, 12.
    for (qint32 l : *lavoratori)
        if (!una.contains(l)) una << l;
    return AggiornaLavoratori::RicalcolaRumore(soruId, una, false, errore);
}

void PaginaRumore::GridSoru_DblClick() { ApriRiga(ControlliScheda::CodiceRiga(GridSoru)); }

void PaginaRumore::GridSoru_RowColChange()
{
    // Filling the grid can move the current row; without this guard each move would read a source
    // and overwrite the fields.
    if (ModClassi::CaricamentoGriglia) return;
    Finestra().RigaLetta();
    sorgente_->Leggi(QString::number(ControlliScheda::CodiceRiga(GridSoru)), 0);
    MostraSorgenteRumore();
}

bool PaginaRumore::Entra()
{
    // The buttons line up with the top of FraSoru at 4290 and stand just right of it, as the frame
    // ends at 90 + 12850 = 12940. Returning true accepts the tab change; false would send the
    // window back to the previous tab.
    Finestra().PosaTastiDettaglio(13050, 4290);
    return true;
}
