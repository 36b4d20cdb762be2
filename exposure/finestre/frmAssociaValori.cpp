/*
 * Lets the user tick, in one list, everything of one kind that is linked to a worker: substances,
 * noise sources, vibration sources of one system or VDT workstations. TipoAssociazione picks the
 * kind and steers the queries, the headings and the saving. Form_Load fills the list and then
 * ticks the links already stored; the ticks live only in the list until a confirm replaces the
 * stored links with the ticked rows in one transaction. For substances, the ticks also drive a
 * risk assessment shown in a label and saved with the worker. The flag spuntaInCorso_ separates
 * ticks set by the program from those of the user.
 */
#include "exposure/finestre/frmAssociaValori.h"

#include "ergonomics/dati/AggiornaLavoratoriChimico.h"
#include "company/dati/cLavoratori.h"
#include "core/Globali.h"
#include "core/ModClassi.h"
#include "core/modFunzioni.h"
#include "ergonomics/dati/DuplicaValutazioni.h"
#include "ergonomics/dati/cPostazioniVdt_Lavoratori.h"
#include "exposure/dati/cSorgRumoriLavoratori.h"
#include "exposure/dati/cVibrazioniLavoratori.h"
#include "forms/FinestraComune.h"
#include "forms/usrText.h"
#include "platform/errore.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <optional>

using modFunzioni::Px;

namespace {

QString N(qint32 v) { return QString::number(v); }

// Lets an error go up to the caller, unlike Leggi, so that a failed delete or insert interrupts
// the body run by InTransazione instead of being passed over.
void Esegui(const QString& sql)
{
    ModClassi::Connessione().Execute(sql);
}

// The rows of a list; none, after telling the error, when the read fails.
std::optional<platform::db::Recordset> Leggi(const QString& sql)
{
    // A closed connection ends without the message that a failing statement gets.
    if (!ModClassi::ConnessioneAperta()) return std::nullopt;
    try {
        return ModClassi::Connessione().Execute(sql);
    } catch (const platform::Errore& e) {
        ModClassi::AvvisoErrore(e);
        return std::nullopt;
    }
}

} // namespace

frmAssociaValori::frmAssociaValori(QWidget* parent) : DialogoFinestra(parent)
{
    setObjectName(QStringLiteral("frmAssociaValori"));
    setWindowTitle(QStringLiteral("Assegnazione multipla"));
    setModal(true);

    fraLav = new QFrame(this);
    fraLav->setObjectName(QStringLiteral("fraLav"));
    fraLav->setFrameShape(QFrame::StyledPanel);
    lblFieldLabel = new QLabel(QStringLiteral("Lavoratore "), fraLav);
    lblFieldLabel->setObjectName(QStringLiteral("lblFieldLabel"));
    lblLavo = new QLabel(fraLav);
    lblLavo->setObjectName(QStringLiteral("lblLavo"));
    lblLavo->setFrameShape(QFrame::Panel);
    lblLavo->setFrameShadow(QFrame::Sunken);
    lblValutazione = new QLabel(fraLav);
    lblValutazione->setObjectName(QStringLiteral("lblValutazione"));
    lblValutazione->setMinimumWidth(110);
    lblValutazione->setAlignment(Qt::AlignCenter);
    // Only a starting colour: the first assessment of the ticked substances replaces it.
    ColoraValutazione(AggiornaLavoratoriChimico::ColoreNonBasso);
    auto* riga = new QHBoxLayout(fraLav);
    riga->addWidget(lblFieldLabel);
    riga->addWidget(lblLavo, 1);
    riga->addWidget(lblValutazione);

    LvElenco = new QTreeWidget(this);
    LvElenco->setObjectName(QStringLiteral("LvElenco"));
    LvElenco->setRootIsDecorated(false);
    LvElenco->setSelectionMode(QAbstractItemView::SingleSelection);
    LvElenco->setAllColumnsShowFocus(true);
    LvElenco->setColumnCount(0);

    Frame0 = new QFrame(this);
    Frame0->setObjectName(QStringLiteral("Frame0"));
    cmdSelTutti = FinestraComune::Pulsante(Frame0, "cmdSelTutti", QStringLiteral("Seleziona tutti"));
    cmdDeselTutti = FinestraComune::Pulsante(Frame0, "cmdDeselTutti", QStringLiteral("Deseleziona tutti"));
    auto* sel = new QHBoxLayout(Frame0);
    sel->setContentsMargins(0, 0, 0, 0);
    sel->addWidget(cmdSelTutti);
    sel->addWidget(cmdDeselTutti);
    sel->addStretch(1);

    cmdConferma = FinestraComune::Pulsante(this, "cmdConferma", QStringLiteral("&Conferma"));
    cmdConferma->setToolTip(QStringLiteral("Conferma"));
    cmdAnnulla = FinestraComune::Pulsante(this, "cmdAnnulla", QStringLiteral("&Annulla"));
    cmdAnnulla->setToolTip(QStringLiteral("Annulla"));

    auto* bottoni = new QHBoxLayout;
    bottoni->addWidget(Frame0, 1);
    bottoni->addWidget(cmdConferma);
    bottoni->addWidget(cmdAnnulla);
    auto* v = new QVBoxLayout(this);
    v->addWidget(fraLav);
    v->addWidget(LvElenco, 1);
    v->addLayout(bottoni);
    resize(Px(7900), Px(6600));

    connect(cmdConferma, &QPushButton::clicked, this, &frmAssociaValori::cmdConferma_Click);
    connect(cmdAnnulla, &QPushButton::clicked, this, &frmAssociaValori::cmdAnnulla_Click);
    connect(cmdSelTutti, &QPushButton::clicked, this, &frmAssociaValori::cmdSelTutti_Click);
    connect(cmdDeselTutti, &QPushButton::clicked, this, &frmAssociaValori::cmdDeselTutti_Click);
    // itemChanged is emitted for changes made by the program as well, which is why filling and
    // ticking are wrapped in spuntaInCorso_.
    connect(LvElenco, &QTreeWidget::itemChanged, this, &frmAssociaValori::LvElenco_ItemCheck);
}

// Defined here, where the record classes are complete, as destroying the objects made in Form_Load
// requires.
frmAssociaValori::~frmAssociaValori() = default;

void frmAssociaValori::Form_Load()
{
    // A second load would fill the list again and lose the ticks the user has set since the first.
    if (caricata_) return;
    caricata_ = true;
    FinestraComune::Apri(this);
    lavoratore_ = std::make_unique<cLavoratori>();
    rumore_ = std::make_unique<cSorgRumoriLavoratori>();
    vibrazione_ = std::make_unique<cVibrazioniLavoratori>();
    postazione_ = std::make_unique<cPostazioniVdt_Lavoratori>();
    lblValutazione->setVisible(TipoAssociazione == assSostanze);
    // The order matters: the stored links can be ticked only on rows that are already in the list.
    CaricaElenco();
    SpuntaAssociati();
}

QString frmAssociaValori::Sistema() const { return DuplicaValutazioni::SistemaVibrazioni(TipoAw); }

// Each query selects the description first and the key last, because ChiaveRiga takes the key from
// the last column. Substances have the risk class in between, where ValutaClasseRischio expects
// it.
void frmAssociaValori::CaricaElenco()
{
    const QString ditta = N(DittaCod);
    QString sql;
    switch (TipoAssociazione) {
    case assSostanze:
        sql = QStringLiteral("Select SostDes, SostClasseRischio, SostId From Sostanze Where SostDittaCod = ") + ditta +
              QStringLiteral(" Order by SostId ");
        break;
    case assRumori:
        sql = QStringLiteral("Select SoruDes, SoruId From SorgentiRumore Where SoruDittaCod = ") + ditta +
              QStringLiteral(" Order by SoruId ");
        break;
    case assVibrazioni:
        // Only sources flagged for the current system are offered; one flagged for both appears in
        // either list.
        sql = QStringLiteral("Select SoviDes, SoviId From SorgentiVibrazioni Where SoviDittaCod = ") + ditta +
              (Sistema() == QStringLiteral("M") ? QStringLiteral(" And SoviMb = True ")
                                                : QStringLiteral(" And SoviCI = True ")) +
              QStringLiteral(" Order by SoviId ");
        break;
    case assPostazioni:
        sql = QStringLiteral("Select VdtDes, VdtId From Postazioni_VDT Where VdtDittaCod = ") + ditta +
              QStringLiteral(" Order by VdtId ");
        break;
    default:
        return;
    }
    std::optional<platform::db::Recordset> letto = Leggi(sql);
    if (!letto) return;
    platform::db::Recordset& rs = *letto;
    // Without rows the list keeps its zero columns, so there are no headings to set and no key
    // column to hide.
    if (rs.Eof()) return;
    spuntaInCorso_ = true;
    modFunzioni::RiempiListView(LvElenco, rs, 0);
    // A tree item shows a check box only once a check state has been set, so every row gets one
    // explicitly.
    for (int i = 0; i < LvElenco->topLevelItemCount(); ++i) LvElenco->topLevelItem(i)->setCheckState(0, Qt::Unchecked);
    spuntaInCorso_ = false;
    QHeaderView* testa = LvElenco->header();
    testa->setStretchLastSection(false);
    if (TipoAssociazione == assSostanze) {
        LvElenco->setHeaderLabels({QStringLiteral("Descrizione della Sostanza"), QStringLiteral("Classe di rischio"),
                                   QString()});
        // The class's heading whole, drawn bold: the description gives up the room.
        LvElenco->setColumnWidth(0, Px(5060));
        LvElenco->setColumnWidth(1, Px(1800));
    } else {
        const QString titolo = TipoAssociazione == assRumori       ? QStringLiteral("Sorgenti di rumore")
                               : TipoAssociazione == assVibrazioni ? QStringLiteral("Sorgenti di vibrazioni")
                                                                   : QStringLiteral("Postazioni VDT");
        LvElenco->setHeaderLabels({titolo, QString()});
        testa->setSectionResizeMode(0, QHeaderView::Stretch);
    }
    // The key column is there to be read, not seen.
    LvElenco->setColumnHidden(LvElenco->columnCount() - 1, true);
}

// Shows the worker and ticks the rows whose keys are among the stored links. The assessment is
// displayed as stored, not recomputed, until a tick changes.
void frmAssociaValori::SpuntaAssociati()
{
    // RegistraSostanze later updates this same object after changing only the assessment, so the
    // worker has to be read before a confirm.
    lavoratore_->Leggi(N(LavoId), 0);
    lblLavo->setText(lavoratore_->LavoRaso);
    lblValutazione->setText(lavoratore_->LavoRischioChimico);

    const QString ditta = N(DittaCod), lavo = N(LavoId);
    QString sql, colonna;
    switch (TipoAssociazione) {
    case assSostanze:
        sql = QStringLiteral("Select * From Lavoratori_Sostanze Where LasoDittaCod = ") + ditta +
              QStringLiteral(" And LasoLavoId = ") + lavo + QStringLiteral(" Order by LasoId ");
        colonna = QStringLiteral("LasoSostId");
        break;
    case assRumori:
        sql = QStringLiteral("Select * From Lavoratori_Rumori Where SolaDittaCod = ") + ditta +
              QStringLiteral(" And SolaLavoid = ") + lavo + QStringLiteral(" Order by SolaId ");
        colonna = QStringLiteral("SolaSoruId");
        break;
    case assVibrazioni:
        // The system is part of the filter, so a source linked for hand-arm is not ticked when the
        // window is opened for whole body.
        sql = QStringLiteral("Select * From Lavoratori_Vibrazioni Where LaviDittaCod = ") + ditta +
              QStringLiteral(" And LaviRifAw = '") + modFunzioni::ApiciSQL(Sistema()) +
              QStringLiteral("' And LaviLavoId = ") + lavo + QStringLiteral(" Order by LaviId ");
        colonna = QStringLiteral("LaviSoviId");
        break;
    case assPostazioni:
        sql = QStringLiteral("Select * From Lavoratori_Postazioni_VDT Where LapvDittaCod = ") + ditta +
              QStringLiteral(" And LapvLavoId = ") + lavo + QStringLiteral(" Order by LapvId ");
        colonna = QStringLiteral("LapvVdtId");
        break;
    default:
        return;
    }
    std::optional<platform::db::Recordset> letto = Leggi(sql);
    if (!letto) return;
    platform::db::Recordset& rs = *letto;
    spuntaInCorso_ = true;
    // A link without a matching row ticks nothing, and two links to the same source tick a single
    // row, which a confirm then saves as one link.
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString chiave = modFunzioni::NullAStringa(rs.Fields(colonna));
        bool trovata = false;
        for (int i = 0; i < LvElenco->topLevelItemCount() && !trovata; ++i) {
            QTreeWidgetItem* voce = LvElenco->topLevelItem(i);
            for (int c = 1; c < LvElenco->columnCount(); ++c) {
                if (voce->text(c) == chiave) {
                    voce->setCheckState(0, Qt::Checked);
                    trovata = true;
                    break;
                }
            }
        }
    }
    spuntaInCorso_ = false;
}

// Ticks or unticks all rows with the handler silenced, then updates the assessment once: with 40
// substances ValutaClasseRischio runs one time instead of up to 40. Unticking everything simply
// empties the label.
void frmAssociaValori::ImpostaSelezione(bool valore)
{
    spuntaInCorso_ = true;
    for (int i = 0; i < LvElenco->topLevelItemCount(); ++i)
        LvElenco->topLevelItem(i)->setCheckState(0, valore ? Qt::Checked : Qt::Unchecked);
    spuntaInCorso_ = false;
    if (TipoAssociazione != assSostanze) return;
    if (valore) ValutaClasseRischio();
    else lblValutazione->clear();
}

void frmAssociaValori::cmdSelTutti_Click()
{
    ImpostaSelezione(true);
    // This works only because ImpostaSelezione silences LvElenco_ItemCheck, which enables both
    // buttons. The next tick by the user makes both available again.
    cmdSelTutti->setEnabled(false);
    cmdDeselTutti->setEnabled(true);
}

void frmAssociaValori::cmdDeselTutti_Click()
{
    ImpostaSelezione(false);
    cmdDeselTutti->setEnabled(false);
    cmdSelTutti->setEnabled(true);
}

void frmAssociaValori::LvElenco_ItemCheck(QTreeWidgetItem*, int colonna)
{
    // The check boxes are in column 0; changes to the texts of other columns do not concern the
    // selection.
    if (spuntaInCorso_ || colonna != 0) return;
    cmdSelTutti->setEnabled(true);
    cmdDeselTutti->setEnabled(true);
    ValutaClasseRischio();
}

void frmAssociaValori::ColoraValutazione(long colore)
{
    // Keeps the colour as the original number, since the style sheet below holds only its
    // converted name.
    lblValutazione->setProperty("ForeColor", qlonglong(colore));
    lblValutazione->setStyleSheet(
        QStringLiteral("color: %1; font-weight: bold;").arg(usrText::ColoreQt(colore, lblValutazione).name()));
}

// Collects the classes of the ticked rows and lets AggiornaLavoratoriChimico combine them; the
// label takes the returned text and the colour left in colore. The text matters beyond display,
// because RegistraSostanze saves it from the label.
void frmAssociaValori::ValutaClasseRischio()
{
    // Only substances have a class in the second column.
    if (TipoAssociazione != assSostanze) return;
    QStringList classi;
    for (QTreeWidgetItem* voce : RigheSpuntate()) classi << voce->text(1);
    long colore = 0;
    const QString testo = AggiornaLavoratoriChimico::ValutaClasseRischio(classi, colore);
    ColoraValutazione(colore);
    lblValutazione->setText(testo);
}

// Returns the ticked rows in list order, which is the order in which they are inserted. The items
// still belong to the tree, so the pointers hold only until the list is refilled.
QList<QTreeWidgetItem*> frmAssociaValori::RigheSpuntate() const
{
    QList<QTreeWidgetItem*> righe;
    for (int i = 0; i < LvElenco->topLevelItemCount(); ++i) {
        QTreeWidgetItem* voce = LvElenco->topLevelItem(i);
        if (voce->checkState(0) == Qt::Checked) righe << voce;
    }
    return righe;
}

// Reads the key back from the hidden last column: index 1 in the lists with two columns, index 2
// for substances.
qint32 frmAssociaValori::ChiaveRiga(const QTreeWidgetItem* item) const
{
    return qint32(modFunzioni::ValoreVal(item->text(LvElenco->columnCount() - 1)));
}

// Saves through the method of the current kind and closes the window only on success. fatto starts
// as true, so a type without a case closes the window with nothing to save.
void frmAssociaValori::cmdConferma_Click()
{
    bool fatto = true;
    switch (TipoAssociazione) {
    case assSostanze: fatto = RegistraSostanze(); break;
    case assRumori: fatto = RegistraRumori(); break;
    case assVibrazioni: fatto = RegistraVibrazioni(); break;
    case assPostazioni: fatto = RegistraPostazioni(); break;
    default: break;
    }
    // A failed confirm has kept nothing: the user may try again or cancel.
    if (fatto) accept();
}

// Nothing has to be undone, because ticks reach the database only through a confirm.
void frmAssociaValori::cmdAnnulla_Click() { reject(); }

// Saves the assessment and the substance links together, so the worker's stored text cannot differ
// from the links it was computed from. It does not go through Registra because the worker is
// updated as well and the links are inserted with plain SQL.
bool frmAssociaValori::RegistraSostanze()
{
    // A confirm is all or nothing.
    return ModClassi::InTransazione([&] {
        // If no tick was changed, the label still holds the text read from the worker, which is
        // written back as it was.
        lavoratore_->LavoRischioChimico = lblValutazione->text();
        lavoratore_->Aggiorna(N(LavoId), NomeUtente);
        if (lavoratore_->StatoOper() != ModClassi::statoOk) return false;
        // The links are replaced, not compared: with 1, 2 and 3 stored and 2 unticked, all three
        // are deleted, then 1 and 3 are inserted as new rows.
        Esegui(QStringLiteral("delete * FROM Lavoratori_Sostanze Where LasoDittaCod = ") + N(DittaCod) +
               QStringLiteral(" And LasoLavoId = ") + N(LavoId));
        for (QTreeWidgetItem* voce : RigheSpuntate())
            Esegui(QStringLiteral("INSERT INTO Lavoratori_Sostanze (LasoDittaCod, LasoLavoId, LasoSostId)  VALUES ( ") +
                   N(DittaCod) + u',' + N(LavoId) + u',' + N(ChiaveRiga(voce)) + u')');
        return true;
    });
}

// Common path of the three kinds whose links are records. elimina removes the old links, and
// valori fills riga for one key; it has to write into the same object that is passed as riga,
// since that is the one inserted.
bool frmAssociaValori::Registra(const QString& elimina, cRecord& riga, const std::function<void(qint32)>& valori)
{
    // A confirm is all or nothing.
    return ModClassi::InTransazione([&] {
        Esegui(elimina);
        for (QTreeWidgetItem* voce : RigheSpuntate()) {
            // Pulisci comes first so that nothing carries over from the previous row; after valori
            // it would wipe the values just set.
            riga.Pulisci();
            valori(ChiaveRiga(voce));
            riga.Inserisci();
            // Inserisci reports failure through its state, whereas Esegui throws, so the state has
            // to be tested after each row to stop the transaction.
            if (riga.StatoOper() != ModClassi::statoOk) return false;
        }
        return true;
    });
}

bool frmAssociaValori::RegistraRumori()
{
    // The lambda captures this reference, so the fields it sets are those of the record that
    // Registra inserts.
    cSorgRumoriLavoratori& r = *rumore_;
    return Registra(QStringLiteral("delete * FROM Lavoratori_Rumori Where SolaDittaCod = ") + N(DittaCod) +
                        QStringLiteral(" And SolaLavoId = ") + N(LavoId),
                    r, [&](qint32 chiave) {
                        r.SolaDittaCod = DittaCod;
                        r.SolaLavoId = LavoId;
                        r.SolaSoruId = chiave;
                    });
}

bool frmAssociaValori::RegistraVibrazioni()
{
    // Read once so that the delete and the inserts name the same system. The links of the worker's
    // other system are outside the delete and stay untouched.
    const QString sistema = Sistema();
    cVibrazioniLavoratori& r = *vibrazione_;
    return Registra(QStringLiteral("delete * FROM Lavoratori_Vibrazioni Where LaviDittaCod = ") + N(DittaCod) +
                        QStringLiteral(" And LaviRifAw = '") + modFunzioni::ApiciSQL(sistema) +
                        QStringLiteral("' And LaviLavoId = ") + N(LavoId),
                    r, [&](qint32 chiave) {
                        r.LaviDittaCod = DittaCod;
                        r.LaviLavoId = LavoId;
                        r.LaviSoviId = chiave;
                        r.LaviRifAw = sistema;
                        // The exposure multiplies the source's value by this factor, so 1.0 leaves
                        // it unchanged: 2.5 counts as 2.5, while a factor of 0 would cancel the
                        // source's contribution.
                        r.LaviCostante = 1.0;
                    });
}

bool frmAssociaValori::RegistraPostazioni()
{
    cPostazioniVdt_Lavoratori& r = *postazione_;
    return Registra(QStringLiteral("delete * FROM Lavoratori_Postazioni_VDT Where LapvDittaCod = ") + N(DittaCod) +
                        QStringLiteral(" And LapvLavoId = ") + N(LavoId),
                    r, [&](qint32 chiave) {
                        // Company, worker and workstation identify the link; the first two repeat
                        // the condition of the delete, so a later confirm finds and replaces these
                        // rows.
                        r.LapvDittaCod = DittaCod;
                        r.LapvLavoId = LavoId;
                        r.LapvVdtId = chiave;
                    });
}
