// The company window's noise sources (tab 4), with the statistics of their
// measurements and the recomputation of the workers exposed to them, and its
// vibration sources (tab 5), imported from the library, edited in their own
// window and deleted several at once.
#include "company/finestre/frmAziende.h"
#include "company/finestre/frmAziende_Rumore.h"
#include "company/finestre/frmAziende_Vibrazioni.h"

#include "company/dati/cAziende.h"
#include "company/dati/cLavoratori.h"
#include "core/Globali.h"
#include "core/ModClassi.h"
#include "core/modFunzioni.h"
#include "exposure/dati/AggiornaLavoratori.h"
#include "exposure/dati/IArchiviEsposizione.h"
#include "exposure/dati/cSorgRumori.h"
#include "exposure/dati/cSorgVibra.h"
#include "exposure/dati/cTipoSorgVibra.h"
#include "forms/ControlliScheda.h"
#include "forms/TestoMessaggio.h"
#include "forms/usrText.h"
#include "platform/errore.h"
#include "platform/regional/regional.h"
#include "platform/ui/dialoghi.h"

#include <QComboBox>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <functional>
#include <optional>

namespace ui = platform::ui;
using modFunzioni::ValoreDouble;
using platform::regional::NumeroATesto;

namespace {

// Handles what the user does on the window's noise and vibration source tabs and carries each
// change through to the workers concerned. The noise part works on the record and fields owned by
// the noise page: a row is read, shown, edited, then saved, with workers recomputed in the same
// transaction when the results differ. The vibration part passes the chosen source's key through
// the hidden field txtSoviId, which must be filled before importing or opening a source. Its grid
// is loaded again after an import, an edit or a deletion.
QString Chiave(const QVariant& v) { return QString::number(qint64(modFunzioni::ValoreVal(v))); }

} // namespace

// ------------------------------------------------------------ noise sources

void frmAziende::txtSoruMis_RiValidate(int Index)
{
    // A reference to the page's own record, so the value set here is the one the later save
    // writes.
    cSorgRumori& s = Rumore->Sorgente();
    const double v = ValoreDouble(Rumore->txtSoruMis[size_t(Index)]->text());
    // The statistics depend on the measurements and on the instrument error, so an unchanged value
    // needs no new computation.
    if (v != s.SoruMis(Index)) {
        s.SoruMis(Index) = v;
        s.CalcolaStatistiche(erroreStrumento_);
    }
    Rumore->txtLeq->LetText(NumeroATesto(s.SoruLeq));
    Rumore->txtEleq->LetText(NumeroATesto(s.SoruELeq));
}

bool frmAziende::RegistraSorgenteRumore()
{
    cSorgRumori& s = Rumore->Sorgente();
    // Set here because Riporta copies the description, measurements and peak but not the company.
    s.SoruDittaCod = CodiceDitta();
    Rumore->Riporta(s);
    if (s.TipoOper != ModClassi::tipoTrovato) {
        s.Inserisci();
        return s.StatoOper() == ModClassi::statoOk;
    }
    // With Leq, E(Leq) and Lpeak showing the same texts as when last shown or stored, the workers'
    // results still hold, and a change of description, for instance, is a plain update.
    if (!Rumore->RisultatiVariati()) {
        s.Aggiorna(Rumore->txtSoruId->text(), NomeUtente);
        return s.StatoOper() == ModClassi::statoOk;
    }
    // The source and the results of its workers are stored together.
    const int esito = ModClassi::InTransazione(windowTitle(), [&](platform::db::Connection&) {
        // The workers come after the source, and a failed update skips them altogether through the
        // short-circuit below.
        s.Aggiorna(Rumore->txtSoruId->text(), NomeUtente);
        if (s.StatoOper() != ModClassi::statoOk || !RicalcolaLavoratoriRumore(s.SoruId, erroreStrumento_))
            return int(ModClassi::statoErrore);
        return int(ModClassi::statoOk);
    });
    // The reference texts are not renewed on failure, so saving again takes this same path.
    if (esito != ModClassi::statoOk) return false;
    // The stored values are now the reference.
    Rumore->RisultatiRegistrati();
    return true;
}

bool frmAziende::RicalcolaSorgentiRumore(double errore)
{
    const qint32 ditta = CodiceDitta();
    const int esito = ModClassi::InTransazione(windowTitle(), [&](platform::db::Connection& cn) {
        const QString sql = QStringLiteral("Select SoruId from SorgentiRumore Where SoruDittaCod = ") + QString::number(ditta);
        platform::db::Recordset rs = cn.Execute(sql);
        // A separate object: the tab's own keeps the source being edited.
        cSorgRumori s;
        bool sorgenti = false;
        for (; !rs.Eof(); rs.MoveNext()) {
            // The key is turned into whole-number text, the form in which both Leggi and Aggiorna
            // take it here.
            const QString id = Chiave(rs.Fields(0));
            if (!s.Leggi(id, 0)) continue;
            s.CalcolaStatistiche(errore);
            s.Aggiorna(id, NomeUtente);
            // One source that cannot be stored gives up the whole run, since the company's error
            // must match the results of its sources.
            if (s.StatoOper() != ModClassi::statoOk) return int(ModClassi::statoErrore);
            sorgenti = true;
        }
        // sorgenti is true once at least one source was updated. A company with none skips the
        // workers and just stores its error.
        if (sorgenti && !RicalcolaLavoratoriRumore(0, errore)) return int(ModClassi::statoErrore);
        // The error goes with the results computed from it.
        long righe = 0;
        cn.Execute(QStringLiteral("UPDATE Aziende SET DittaErrStruRu = ? WHERE DittaCod = ?"),
                   {errore, qint64(ditta)}, &righe);
        return int(ModClassi::statoOk);
    });
    if (esito != ModClassi::statoOk) return false;
    // Reached only after success, so the company in memory does not take an error whose results
    // were not stored.
    azienda_->DittaErrStruRu = errore;
    return true;
}

bool frmAziende::RicalcolaLavoratoriRumore(qint32 soruId, double errore)
{
    // Kept optional to tell a list that could not be obtained from one with no workers in it; only
    // the first returns false.
    std::optional<QList<qint32>> lavoratori;
    if (soruId != 0) {
        lavoratori = AggiornaLavoratori::LavoratoriSorgenteRumore(soruId);
    } else {
        const QString sql = QStringLiteral("Select SolaLavoId From Lavoratori_Rumori Where SolaDittaCod = ") +
                            QString::number(CodiceDitta()) + QStringLiteral(" Order by SolaLavoId ");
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
    // The query gives one row per link, so a worker with three sources comes three times: 5, 5, 5,
    // 8 becomes 5, 8.
    for (qint32 l : *lavoratori)
        if (!una.contains(l)) una << l;
    return AggiornaLavoratori::RicalcolaRumore(soruId, una, false, errore);
}

void frmAziende::GridSoru_DblClick()
{
    // The key goes into the hidden field as well because the save passes that field's text to
    // Aggiorna.
    Rumore->txtSoruId->LetText(QString::number(ControlliScheda::CodiceRiga(Rumore->GridSoru)));
    if (!Rumore->Sorgente().LeggiNuovo(Rumore->txtSoruId->text(), NomeUtente, 0, 1)) return;
    // Showing the record also sets the reference texts of the results, so it must come before the
    // user can edit. A failed read has already returned, leaving the detail closed.
    Rumore->Mostra();
    AbilitaAreaDettaglio(4, true);
    AbilitaSchede(false);
    AbilitaTastiDettaglio(ModClassi::tipoTrovato);
}

void frmAziende::GridSoru_RowColChange()
{
    if (ModClassi::CaricamentoGriglia) return;
    // Changing tab turns duplication off; choosing a row gives it something to work on.
    cmdDuplicaDett->setEnabled(true);
    Rumore->Sorgente().Leggi(QString::number(ControlliScheda::CodiceRiga(Rumore->GridSoru)), 0);
    Rumore->Mostra();
}

// -------------------------------------------------------- vibration sources

void frmAziende::ImportaSorgenteVibrazioni()
{
    cSorgVibra& s = Vibrazioni->Sorgente();
    if (!s.Leggi(Vibrazioni->txtSoviId->text(), 0)) return;
    const qint32 ditta = CodiceDitta();
    // A source counts as already present when company, description and type all match. The
    // description goes through ApiciSQL because an apostrophe in it would otherwise close the SQL
    // text early.
    const QString sql = QStringLiteral("Select SoviDittaCod, SoviDes, SoviTiviId From SorgentiVibrazioni Where SoviDittaCod = ") +
                        QString::number(ditta) + QStringLiteral(" And SoviDes = '") + modFunzioni::ApiciSQL(s.SoviDes) +
                        QStringLiteral("' And SoviTiviId = ") + QString::number(s.SoviTiviId);
    // The company has it already: nothing to add, nothing to say.
    if (!ModClassi::HaRighe(sql)) {
        // The record just read is given this company's code and inserted, so it becomes a new row
        // and the source it was read from stays as it is.
        s.SoviDittaCod = ditta;
        s.Inserisci();
    }
    GrigliaSovi();
}

void frmAziende::ApriSorgenteVibrazioni()
{
    const qint64 sorgente = qint64(modFunzioni::ValoreVal(Vibrazioni->txtSoviId->text()));
    ApriFinestra(QStringLiteral("frmSorgVibra"),
                 Come<ISorgentiVibrazione>([&](ISorgentiVibrazione& s) { s.ImpostaSorgente(CodiceDitta(), sorgente); },
                                           Chiamata::Gestione));
    // The source may have been changed in its own window, so the grid is read again on return.
    GrigliaSovi();
}

void frmAziende::GridSovi_DblClick()
{
    // ApriSorgenteVibrazioni takes the key from this field, so it has to be set first.
    Vibrazioni->txtSoviId->LetText(QString::number(ControlliScheda::CodiceRiga(Vibrazioni->GridSovi)));
    ApriSorgenteVibrazioni();
}

void frmAziende::GridSovi_RowColChange()
{
    if (ModClassi::CaricamentoGriglia) return;
    cmdDuplicaDett->setEnabled(true);
    const QModelIndex r = Vibrazioni->GridSovi->currentIndex();
    // Without a current row the key is emptied, so that the previous row's key is not left behind.
    Vibrazioni->txtSoviId->LetText(r.isValid() ? Vibrazioni->GridSovi->model()->index(r.row(), 0).data().toString() : QString());
    Vibrazioni->Mostra();
    cmdEliminaSorgVibra->setEnabled(false);
}

void frmAziende::GridSovi_SelChange()
{
    if (ModClassi::CaricamentoGriglia) return;
    cmdEliminaSorgVibra->setEnabled(Vibrazioni->GridSovi->selectionModel()->hasSelection());
}

// The lookup works on txtSoviId, and the import reads its key from there. Picking one of the
// company's own sources adds nothing, because the import finds it already present.
void frmAziende::cmdCallSorgVibra_Click()
{
    // The library's sources and the company's own: another company's sources
    // are not shown here.
    if (ModClassi::CercaConLookUp(Vibrazioni->Sorgente().NomeTabella(), Vibrazioni->txtSoviId,
                                  QStringLiteral("T;") + QString::number(CodiceDitta()), 0, 0, nullptr))
        ImportaSorgenteVibrazioni();
}

void frmAziende::cmdTabellaSorgVibra_Click()
{
    Vibrazioni->txtSoviId->LetText(QString());
    Vibrazioni->Mostra();
    // Filled through the reference in the second callback, which must run before ApriFinestra
    // returns; 0 stands for no choice.
    qint64 scelta = 0;
    ApriFinestra(QStringLiteral("frmSorgVibra"),
                 Come<ISorgentiVibrazione>([](ISorgentiVibrazione& s) { s.ImpostaSorgente(0, 0); }, Chiamata::Gestione),
                 Come<ISorgentiVibrazione>([&scelta](ISorgentiVibrazione& s) { scelta = s.SorgenteScelta(); }));
    // Closed without importing: nothing to add.
    if (scelta == 0) return;
    Vibrazioni->txtSoviId->LetText(QString::number(scelta));
    ImportaSorgenteVibrazioni();
}

void frmAziende::cmdEliminaSorgVibra_Click()
{
    QItemSelectionModel* selezione = Vibrazioni->GridSovi->selectionModel();
    // The second button, No, is the default, so pressing Enter by habit deletes nothing.
    if (ui::MsgBox(QStringLiteral("Confermi l'eliminazione delle righe selezionate?"),
                   ui::vbYesNo | ui::vbDefaultButton2 | ui::vbExclamation, windowTitle()) == ui::vbNo) {
        selezione->clearSelection();
        return;
    }
    // Keys first: each delete is on its own, and the grid is reloaded once.
    QList<qint32> chiavi;
    // Only rows selected in full are returned, each by its cell in column 0, which holds the key.
    for (const QModelIndex& r : selezione->selectedRows(0))
        chiavi << modFunzioni::Intero<qint32>(modFunzioni::ValoreVal(r.data()));
    for (qint32 k : chiavi) {
        // The links, the workers' results and the row go together.
        const bool eliminata = AggiornaLavoratoriSorgenteVibrazioni(ModClassi::tipoCancellato, k, [this, k] {
            Vibrazioni->Sorgente().EliminaRecord(QString::number(k), NomeUtente, 0);
            // The cascade learns from this answer whether the row itself was deleted.
            return Vibrazioni->Sorgente().StatoOper() == ModClassi::statoOk;
        });
        // Stops at the first failure without undoing earlier deletions: with keys 4, 9 and 12 and
        // a failure on 9, source 4 is gone and 12 is not tried.
        if (!eliminata) break;
    }
    // Runs after an early stop too, so the grid shows what is left.
    GrigliaSovi();
}
