/*
 * Runs an archive window made of a grid, a key field, input fields and a record whose TipoOper
 * says whether it is idle, new or found. Choosing a row puts its key in txtChiave and Carica reads
 * the record into the fields; Registra goes the other way and stores it. Fotografa keeps the field
 * values after each load or reset, and Modificato compares them at closing time. The close box and
 * reject both pass through PuoChiudere and then Form_Unload, which does its work once.
 */
#include "forms/FinestraArchivio.h"

#include "core/FinestraPrincipale.h"
#include "core/Globali.h"
#include "core/ModClassi.h"
#include "core/ModelloRecordset.h"
#include "core/cRecord.h"
#include "core/modFunzioni.h"
#include "forms/usrText.h"

#include <QCloseEvent>
#include <QDialog>
#include <QHBoxLayout>
#include <QMdiArea>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <type_traits>

namespace Archivio {

// With "G" the window is modal and the call returns when it has closed; with any other value the
// call returns at once.
void Mostra(QDialog* finestra, const QString& tipoChiamata)
{
    if (!finestra) return;
    if (tipoChiamata == QLatin1String("G")) {
        finestra->exec();
        return;
    }
    finestra->setModal(false);
    MostraPropria(finestra);
}

void MostraPropria(QWidget* finestra)
{
    // The window flag is passed again because setParent would otherwise embed the widget in its
    // new parent. Changing the parent also hides it, so show() comes after.
    if (QWidget* m = FinestraPrincipale::Finestra(); m && !finestra->parentWidget())
        finestra->setParent(m, finestra->windowFlags() | Qt::Window);
    finestra->show();
}

void RiapriModuli()
{
    FinestraPrincipale::RiapriModuli();
}

void NellAreaFigli(QWidget* finestra)
{
    // A window that already has a parent is left there, so a second call does not wrap it again.
    if (QMdiArea* area = FinestraPrincipale::AreaFigli(); area && !finestra->parentWidget())
        area->addSubWindow(finestra);
}

void MostraNellArea(QWidget* finestra)
{
    modFunzioni::Cornice(finestra)->show();
    finestra->show();
}

void DialogoDellaPrincipale(QWidget* finestra)
{
    if (finestra->parentWidget()) return;
    // Changing the parent leaves the window hidden; showing it is up to the caller.
    if (QWidget* m = FinestraPrincipale::Finestra()) finestra->setParent(m, finestra->windowFlags() | Qt::Dialog);
}

template <class Finestra>
ModelloRecordset* FinestraArchivio<Finestra>::CreaGriglia()
{
    Grid = FinestraComune::GrigliaScelta(this, QStringLiteral("Grid"));
    auto* modello = new ModelloRecordset(Grid);
    Grid->setModel(modello);
    // The filter lets Enter on the grid choose a row, as eventFilter does below.
    Grid->installEventFilter(this);
    QObject::connect(Grid, &QTableView::doubleClicked, this, [this] { Grid_DblClick(); });
    return modello;
}

template <class Finestra>
QHBoxLayout* FinestraArchivio<Finestra>::CreaPulsanti(const QString& suggerimentoImporta)
{
    auto* pulsanti = new QHBoxLayout;
    // The buttons are made before the connections, which use the members that CreaComando fills.
    for (Comando c : {Comando::Nuovo, Comando::Elimina, Comando::Annulla, Comando::Registra})
        pulsanti->addWidget(CreaComando(c, "cmdSalva", false));
    pulsanti->addStretch();
    QObject::connect(cmdNuovo, &QPushButton::clicked, this, [this] { cmdNuovo_Click(); });
    QObject::connect(cmdSalva, &QPushButton::clicked, this, [this] { cmdSalva_Click(); });
    QObject::connect(cmdElimina, &QPushButton::clicked, this, [this] { cmdElimina_Click(); });
    cmdAnnulla->setProperty("CausesValidation", false);
    QObject::connect(cmdAnnulla, &QPushButton::clicked, this, [this] { cmdAnnulla_Click(); });
    if (!suggerimentoImporta.isEmpty()) {
        cmdImporta = FinestraComune::Pulsante(this, "cmdImporta", QString(), QStyle::SP_ArrowLeft);
        cmdImporta->setToolTip(suggerimentoImporta);
        // Hidden until IniziaCaricamento finds the window opened with "G", the case where a key is
        // handed back.
        cmdImporta->setVisible(false);
        pulsanti->addWidget(cmdImporta);
        QObject::connect(cmdImporta, &QPushButton::clicked, this, [this] { cmdImporta_Click(); });
    }
    return pulsanti;
}

// Connects no signals, unlike CreaPulsanti: the window must connect its own buttons.
template <class Finestra>
QHBoxLayout* FinestraArchivio<Finestra>::CreaPulsantiPropri(std::initializer_list<Comando> ordine, bool suggerimenti)
{
    auto* pulsanti = new QHBoxLayout;
    for (Comando c : ordine) pulsanti->addWidget(CreaComando(c, "cmdRegistra", suggerimenti));
    pulsanti->addStretch();
    return pulsanti;
}

template <class Finestra>
QPushButton* FinestraArchivio<Finestra>::CreaComando(Comando c, const char* nomeRegistra, bool suggerimento)
{
    struct Voce {
        // A reference to the window's own member, so that assigning through the entry, even a
        // const one, sets cmdNuovo, cmdSalva and the others.
        QPushButton*& pulsante;
        const char* nome;
        const char* testo;
        QStyle::StandardPixmap icona;
    };
    const Voce v = c == Comando::Nuovo      ? Voce{cmdNuovo, "cmdNuovo", "&Nuovo", QStyle::SP_FileIcon}
                   : c == Comando::Registra ? Voce{cmdSalva, nomeRegistra, "&Registra", QStyle::SP_DialogSaveButton}
                   : c == Comando::Annulla  ? Voce{cmdAnnulla, "cmdAnnulla", "&Annulla", QStyle::SP_DialogCancelButton}
                                            : Voce{cmdElimina, "cmdElimina", "&Elimina", QStyle::SP_TrashIcon};
    v.pulsante = FinestraComune::Pulsante(this, v.nome, QString::fromUtf8(v.testo), v.icona);
    if (suggerimento) v.pulsante->setToolTip(QString::fromUtf8(v.testo).remove(u'&'));
    return v.pulsante;
}

template <class Finestra>
bool FinestraArchivio<Finestra>::IniziaCaricamento()
{
    // A false result tells the caller that the window was already loaded and that the rest of the
    // loading must be skipped.
    if (caricata_) return false;
    caricata_ = true;
    importato_ = false;
    FinestraComune::Apri(this);
    if (cmdImporta && TipoChiamata == QLatin1String("G")) cmdImporta->setVisible(true);
    return true;
}

template <class Finestra>
bool FinestraArchivio<Finestra>::AbilitaPulsanti()
{
    // Idle enables Nuovo and the grid; a new record enables Registra and Annulla; a found one adds
    // Elimina. The grid is off during editing, so another row cannot replace the values on screen.
    // All four buttons must exist, as none is tested for null.
    const int tipo = Record()->TipoOper;
    const bool inattivo = tipo == ModClassi::tipoNessuna;
    cmdSalva->setEnabled(!inattivo);
    cmdAnnulla->setEnabled(!inattivo);
    cmdElimina->setEnabled(tipo == ModClassi::tipoTrovato);
    cmdNuovo->setEnabled(inattivo);
    Grid->setEnabled(inattivo);
    return inattivo;
}

template <class Finestra>
void FinestraArchivio<Finestra>::Ripristina()
{
    // The grid is reloaded before OnOffControlliForm, because the reload can enable it. The
    // snapshot comes last, so the emptied fields are what later changes are compared with.
    Aggiorna_Griglia();
    PulisciCampi();
    OnOffControlliForm();
    PosizionaFocus();
    Fotografa();
}

template <class Finestra>
void FinestraArchivio<Finestra>::DopoLettura()
{
    OnOffControlliForm();
    PosizionaFocus();
}

template <class Finestra>
void FinestraArchivio<Finestra>::Carica()
{
    Record()->LeggiNuovo(txtChiave->text(), NomeUtente, 1, 1);
    RecordInCampi();
    DopoLettura();
    // Taken once the record is in the fields, so that the loaded values do not count as changes.
    Fotografa();
}

template <class Finestra>
void FinestraArchivio<Finestra>::SelezionaRiga()
{
    const QModelIndex i = Grid->currentIndex();
    if (!i.isValid()) return;
    // The key is in column 0, whichever cell is current.
    const QVariant codice = Grid->model()->index(i.row(), 0).data();
    txtChiave->LetText(QString::number(modFunzioni::Intero<qint32>(modFunzioni::ValoreVal(codice))));
    Carica();
}

// True means that the data passed the check and a save was tried, not that it succeeded: callers
// look at the record for the outcome.
template <class Finestra>
bool FinestraArchivio<Finestra>::Registra()
{
    if (!ControllaDati()) return false;
    CampiInRecord();
    cRecord* r = Record();
    // Read before Salva, so the answer does not depend on what the save leaves in TipoOper.
    const bool nuovo = r->TipoOper != ModClassi::tipoTrovato;
    r->Salva(txtChiave->text(), NomeUtente);
    if (nuovo && r->StatoOper() == ModClassi::statoOk) DopoInserimento();
    return true;
}

template <class Finestra>
void FinestraArchivio<Finestra>::DopoOperazione()
{
    if (Record()->Riuscita()) {
        Ripristina();
        return;
    }
    // After a failure the fields and the old snapshot are kept, so values not stored still count
    // as changes when the window closes.
    Aggiorna_Griglia();
    if (riattivaDopoErrore_) OnOffControlliForm(); // the reload enables a grid with rows; the row stays loaded
    PosizionaFocus();
}

template <class Finestra>
void FinestraArchivio<Finestra>::Fotografa()
{
    fotografia_ = FinestraComune::ValoriCampi(this);
}

template <class Finestra>
bool FinestraArchivio<Finestra>::Modificato() const
{
    // The cast is there because Record() is not const. With no record, or an idle one, nothing
    // counts as changed.
    const cRecord* r = const_cast<FinestraArchivio*>(this)->Record();
    return r && r->TipoOper != ModClassi::tipoNessuna && FinestraComune::ValoriCampi(this) != fotografia_;
}

template <class Finestra>
bool FinestraArchivio<Finestra>::PuoChiudere()
{
    // No question is asked once unloaded, before loading, after a row was handed back, or with
    // nothing changed.
    if (scaricata_ || !caricata_ || importato_ || !Modificato()) return true;
    return FinestraComune::ChiudereSenzaRegistrare(this);
}

template <class Finestra>
void FinestraArchivio<Finestra>::PosizionaFocus()
{
    const int tipo = Record()->TipoOper;
    if (tipo == ModClassi::tipoNuovo || tipo == ModClassi::tipoTrovato) MettiFuoco();
}

template <class Finestra>
void FinestraArchivio<Finestra>::MettiFuoco()
{
    if (usrText* c = CampoFocus()) c->SetFocus();
}

template <class Finestra>
void FinestraArchivio<Finestra>::RilasciaRecord()
{
    cRecord* r = Record();
    // Only a found record is released; a new one was not read from the archive.
    if (r && r->TipoOper == ModClassi::tipoTrovato) r->Sblocca(txtChiave->text(), NomeUtente);
}

template <class Finestra>
void FinestraArchivio<Finestra>::cmdNuovo_Click()
{
    Record()->TipoOper = ModClassi::tipoNuovo;
    OnOffControlliForm();
    PosizionaFocus();
    // Whatever the fields hold as the new record opens is the starting point, so leaving it
    // untouched closes without a question.
    Fotografa();
}

template <class Finestra>
void FinestraArchivio<Finestra>::cmdSalva_Click()
{
    if (Registra()) DopoOperazione();
}

template <class Finestra>
void FinestraArchivio<Finestra>::cmdElimina_Click()
{
    if (!PuoEliminare()) return;
    Record()->EliminaRecord(txtChiave->text(), NomeUtente, 1);
    DopoOperazione();
}

template <class Finestra>
void FinestraArchivio<Finestra>::cmdAnnulla_Click()
{
    // Comes before PulisciCampi because the release needs the key still in txtChiave.
    RilasciaRecord();
    PulisciCampi();
    OnOffControlliForm();
    PosizionaFocus();
    Fotografa();
}

template <class Finestra>
void FinestraArchivio<Finestra>::cmdImporta_Click()
{
    if (!Registra()) return;
    // Only a row that was really stored is handed back; after a failed save
    // (already reported) the user's values stay on screen.
    if (Record()->StatoOper() != ModClassi::statoOk) {
        DopoOperazione();
        return;
    }
    Consegna(modFunzioni::Intero<qint32>(modFunzioni::ValoreVal(txtChiave->text())));
    // Set before close(), so that PuoChiudere does not ask and Form_Unload does not follow the key
    // just delivered with a 0.
    importato_ = true;
    this->close();
}

template <class Finestra>
bool FinestraArchivio<Finestra>::eventFilter(QObject* o, QEvent* e)
{
    if (o == Grid && FinestraComune::Invio(e)) {
        SelezionaRiga();
        // Enter is consumed here, so the table does not act on it too.
        return true;
    }
    return Finestra::eventFilter(o, e);
}

template <class Finestra>
void FinestraArchivio<Finestra>::Form_Unload()
{
    // Runs once, and not for a window that never loaded, which has no record or position to deal
    // with.
    if (scaricata_ || !caricata_) return;
    scaricata_ = true;
    if (rilasciaAllaChiusura_) RilasciaRecord();
    FinestraComune::SalvaPosizione(this);
    if (TipoChiamata == QLatin1String("M")) RiapriModuli();
    // Closing without an import hands back 0, which stands for no row.
    if (!importato_) Consegna(0);
}

template <class Finestra>
void FinestraArchivio<Finestra>::closeEvent(QCloseEvent* e)
{
    if (!PuoChiudere()) {
        e->ignore();
        return;
    }
    // For a dialog the base closeEvent calls reject(); by then scaricata_ is set, so that pass
    // neither asks nor unloads again.
    Form_Unload();
    Finestra::closeEvent(e);
}

template <class Finestra>
void FinestraArchivio<Finestra>::reject()
{
    if (!PuoChiudere()) return;
    Form_Unload();
    // QWidget has no reject(), so the call is compiled only for the dialog form; for a plain
    // widget this method unloads but does not close the window.
    if constexpr (std::is_base_of_v<QDialog, Finestra>) Finestra::reject();
}

// The template bodies are in this source file, so these lines generate the code for the two bases
// in use; a window on another base would not link without its own line.
template class FinestraArchivio<QWidget>;
template class FinestraArchivio<QDialog>;

} // namespace Archivio
