/*
 * Shows a company's workers and equipment as two lists of check boxes and turns the ticks into
 * rows of Rel_Lavo_Attr. Form_Load reads the company; a list is filled from the company's archive
 * when its option is first clicked, and is then ticked from the links already stored. The ticks
 * live in the list items until the confirm, which walks both lists and adds or removes links one
 * item at a time. Filling, ticking and saving all rely on the item's id being in hidden column 1.
 */
#include "site/finestre/frmAssociaImprese.h"

#include "company/dati/cAziende.h"
#include "core/Globali.h"
#include "core/ModClassi.h"
#include "core/modFunzioni.h"
#include "forms/FinestraComune.h"
#include "platform/errore.h"
#include "platform/ui/dialoghi.h"
#include "site/dati/ModTAVRO_Cantieri.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace ui = platform::ui;
using modFunzioni::Px;

namespace {

QString N(qint64 v) { return QString::number(v); }

} // namespace

frmAssociaImprese::frmAssociaImprese(QWidget* parent) : DialogoFinestra(parent)
{
    setObjectName(QStringLiteral("frmAssociaImprese"));
    setWindowTitle(QStringLiteral("Associa Imprese al Cantiere"));
    setModal(true);

    auto* impresa = new QHBoxLayout;
    impresa->addWidget(new QLabel(QStringLiteral("Ragione sociale impresa "), this));
    lblRaso = new QLabel(this);
    lblRaso->setObjectName(QStringLiteral("lblRaso"));
    lblRaso->setFrameShape(QFrame::Panel);
    lblRaso->setFrameShadow(QFrame::Sunken);
    lblRaso->setAutoFillBackground(true);
    lblRaso->setBackgroundRole(QPalette::Button);
    impresa->addWidget(lblRaso, 1);

    auto* archivi = new QGroupBox(QStringLiteral("Archivi da associare "), this);
    archivi->setObjectName(QStringLiteral("fraArchivi"));
    auto* opzioni = new QHBoxLayout(archivi);
    const char* const testi[] = {"", "Lavoratori", "Macchinari e attrezzature"};
    const char* const titoli[] = {"", "Anagrafica lavoratore", "Descrizione Attrezzatura/Macchinario"};
    auto* v = new QVBoxLayout(this);
    v->addLayout(impresa);
    v->addWidget(archivi);
    // Counts from 1 so that i is also the value of assLavoratori or assAttrezzature; the empty
    // first captions fill slot 0.
    for (int i = 1; i <= 2; ++i) {
        QRadioButton* o = optAssocia[size_t(i)] = new QRadioButton(QString::fromUtf8(testi[i]), archivi);
        o->setObjectName(QStringLiteral("optAssocia(%1)").arg(i));
        opzioni->addWidget(o);
        // Connected to clicked, which setChecked does not emit: optAssocia_Click can check the
        // button without calling itself.
        connect(o, &QRadioButton::clicked, this, [this, i] { optAssocia_Click(i); });
        QTreeWidget* l = LvElenco[size_t(i)] = new QTreeWidget(this);
        l->setObjectName(QStringLiteral("LvElenco(%1)").arg(i));
        l->setRootIsDecorated(false);
        l->setHeaderLabels({QString::fromUtf8(titoli[i]), QString()});
        l->header()->setSectionResizeMode(0, QHeaderView::Stretch);
        // Column 1 carries the id that SpuntaAssociati compares and Registra writes; the user has
        // no need to see it.
        l->setColumnHidden(1, true);
        l->hide();
        // One list on top of the other: the option shows one.
        v->addWidget(l, 1);
        connect(l, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem*, int colonna) {
            // A tick made by the user leaves the list neither full nor empty for sure, so both
            // buttons serve again. Ticks set by code raise the same signal and are held off by
            // spuntaInCorso_.
            if (spuntaInCorso_ || colonna != 0) return;
            cmdSelTutti->setEnabled(true);
            cmdDeselTutti->setEnabled(true);
        });
    }
    opzioni->addStretch(1);
    // The lists' room, kept empty until a choice shows one: the rest of the
    // window keeps its size.
    fraVuoto_ = new QWidget(this);
    fraVuoto_->setObjectName(QStringLiteral("fraVuoto"));
    v->addWidget(fraVuoto_, 1);

    cmdSelTutti = FinestraComune::Pulsante(this, "cmdSelTutti", QStringLiteral("Seleziona tutti"));
    cmdDeselTutti = FinestraComune::Pulsante(this, "cmdDeselTutti", QStringLiteral("Deseleziona tutti"));
    cmdConferma = FinestraComune::Pulsante(this, "cmdConferma", QStringLiteral("&Conferma"));
    cmdAnnulla = FinestraComune::Pulsante(this, "cmdAnnulla", QStringLiteral("&Annulla"));
    // Both stay off until a list is on show: TipoAssociazione has a value from the start, so a
    // click would otherwise work on a hidden list.
    cmdSelTutti->setEnabled(false);
    cmdDeselTutti->setEnabled(false);
    auto* bottoni = new QHBoxLayout;
    bottoni->addWidget(cmdSelTutti);
    bottoni->addWidget(cmdDeselTutti);
    bottoni->addStretch(1);
    bottoni->addWidget(cmdConferma);
    bottoni->addWidget(cmdAnnulla);
    v->addLayout(bottoni);
    resize(Px(7600), Px(6000));

    connect(cmdSelTutti, &QPushButton::clicked, this, &frmAssociaImprese::cmdSelTutti_Click);
    connect(cmdDeselTutti, &QPushButton::clicked, this, &frmAssociaImprese::cmdDeselTutti_Click);
    connect(cmdConferma, &QPushButton::clicked, this, &frmAssociaImprese::cmdConferma_Click);
    connect(cmdAnnulla, &QPushButton::clicked, this, &frmAssociaImprese::cmdAnnulla_Click);
}

// Defined here, where cAziende is a complete type, because the unique_ptr that owns it needs that
// to delete it.
frmAssociaImprese::~frmAssociaImprese() = default;

void frmAssociaImprese::Form_Load()
{
    // A second call must not position the window or read the company again.
    if (caricata_) return;
    caricata_ = true;
    FinestraComune::Apri(this);
    azienda_ = std::make_unique<cAziende>();
    // Read here and not in the constructor, where ImprSub is still 0.
    azienda_->Leggi(N(ImprSub), 0);
    lblRaso->setText(azienda_->DittaRaso);
}

void frmAssociaImprese::optAssocia_Click(int Index)
{
    // Other values are turned away before they index the arrays: slot 0 holds null pointers and 3
    // is past the end.
    if (Index != assLavoratori && Index != assAttrezzature) return;
    TipoAssociazione = Index;
    // Needed when the slot is called from code; a click has already checked the button.
    optAssocia[size_t(Index)]->setChecked(true);
    LvElenco[1]->setVisible(Index == 1);
    LvElenco[2]->setVisible(Index == 2);
    // From now on one of the lists takes up the room, so the filler is not shown again.
    fraVuoto_->hide();
    cmdSelTutti->setEnabled(true);
    cmdDeselTutti->setEnabled(true);
    // Reading the list again would put the stored ticks back over those the user has changed but
    // not yet confirmed.
    if (caricato_[size_t(Index)]) return;
    // The order matters: SpuntaAssociati looks for its ids among the items that CaricaElenco has
    // just added.
    CaricaElenco();
    SpuntaAssociati();
}

void frmAssociaImprese::CaricaElenco()
{
    // Set ahead of the query, so a company with no workers or equipment counts as read too.
    caricato_[size_t(TipoAssociazione)] = true;
    QTreeWidget* l = LvElenco[size_t(TipoAssociazione)];
    const QString sql =
        TipoAssociazione == assLavoratori
            ? QStringLiteral("Select LavoRaso, LavoId From Lavoratori_Tavro Where LavoDittaCod = ") + N(ImprSub) +
                  QStringLiteral(" Order by LavoId ")
            : QStringLiteral("Select AttrDes, AttrId From Attrezzature_Macchinari Where AttrDittaCod = ") + N(ImprSub) +
                  QStringLiteral(" Order by AttrId ");
    try {
        platform::db::Recordset rs = ModClassi::Connessione().Execute(sql);
        if (rs.Eof()) return;
        // Held up through the fill and the loop below, because setting a check state raises
        // itemChanged.
        spuntaInCorso_ = true;
        modFunzioni::RiempiListView(l, rs, 0);
        // An item has no check box until it is given a state, so even the unticked ones are set.
        for (int i = 0; i < l->topLevelItemCount(); ++i) l->topLevelItem(i)->setCheckState(0, Qt::Unchecked);
        spuntaInCorso_ = false;
    } catch (const platform::Errore& e) {
        // Lowered on this path too; left up, it would make the handler ignore the user's own
        // ticks.
        spuntaInCorso_ = false;
        ModClassi::AvvisoErrore(e);
    }
    const char* titolo = TipoAssociazione == assLavoratori ? "Anagrafica lavoratore" : "Descrizione Attrezzatura/Macchinario";
    // Caption and hidden column are set again after the fill, so they hold whatever RiempiListView
    // does to the header.
    l->setHeaderLabels({QString::fromUtf8(titolo), QString()});
    l->setColumnHidden(1, true);
}

void frmAssociaImprese::SpuntaAssociati()
{
    QTreeWidget* l = LvElenco[size_t(TipoAssociazione)];
    const bool lavoratori = TipoAssociazione == assLavoratori;
    const QString filtro = QStringLiteral(" Where RelaCodCant = ") + N(CantCod) + QStringLiteral(" And RelaImprPrinc = ") +
                           N(ImprPrinc) + QStringLiteral(" And RelaImprSub = ") + N(ImprSub);
    // The join asks for both the id and the company, so a link whose worker or equipment is no
    // longer under this company ticks nothing. The test for <> 0 leaves out the rows of the other
    // kind, which hold 0 in this column.
    const QString sql =
        lavoratori ? QStringLiteral("Select RelaLavoId FROM Rel_Lavo_Attr INNER JOIN Lavoratori_Tavro ON "
                                    "(Rel_Lavo_Attr.RelaLavoId = Lavoratori_Tavro.LavoId) AND "
                                    "(Rel_Lavo_Attr.RelaImprSub = Lavoratori_Tavro.LavoDittaCod) ") +
                         filtro + QStringLiteral(" And RelaLavoId <> 0 Order by RelaLavoId ")
                   : QStringLiteral("Select RelaAttrId FROM Rel_Lavo_Attr INNER JOIN Attrezzature_Macchinari ON "
                                    "(Rel_Lavo_Attr.RelaAttrId = Attrezzature_Macchinari.AttrId) AND "
                                    "(Rel_Lavo_Attr.RelaImprSub = Attrezzature_Macchinari.AttrDittaCod) ") +
                         filtro + QStringLiteral(" And RelaAttrId <> 0 Order by RelaAttrId ");
    try {
        platform::db::Recordset rs = ModClassi::Connessione().Execute(sql);
        spuntaInCorso_ = true;
        for (; !rs.Eof(); rs.MoveNext()) {
            const QString id = modFunzioni::NullAStringa(rs.Fields(0));
            // Ids are compared as text, the form in which the item holds them; one that matches no
            // item is passed over.
            for (int i = 0; i < l->topLevelItemCount(); ++i)
                if (l->topLevelItem(i)->text(1) == id) l->topLevelItem(i)->setCheckState(0, Qt::Checked);
        }
        spuntaInCorso_ = false;
    } catch (const platform::Errore& e) {
        spuntaInCorso_ = false;
        ModClassi::AvvisoErrore(e);
    }
}

void frmAssociaImprese::SpuntaTutti(bool flag)
{
    QTreeWidget* l = LvElenco[size_t(TipoAssociazione)];
    // Without the flag the signal of each item would enable both buttons again; the callers set
    // them once the loop is over.
    spuntaInCorso_ = true;
    for (int i = 0; i < l->topLevelItemCount(); ++i) l->topLevelItem(i)->setCheckState(0, flag ? Qt::Checked : Qt::Unchecked);
    spuntaInCorso_ = false;
}

void frmAssociaImprese::cmdSelTutti_Click()
{
    SpuntaTutti(true);
    // With the whole list ticked this button has nothing to do until a tick changes, when the
    // itemChanged handler enables it again.
    cmdSelTutti->setEnabled(false);
    cmdDeselTutti->setEnabled(true);
}

void frmAssociaImprese::cmdDeselTutti_Click()
{
    SpuntaTutti(false);
    cmdDeselTutti->setEnabled(false);
    cmdSelTutti->setEnabled(true);
}

// Takes the list as an argument and not from TipoAssociazione, because a confirm writes both lists
// whichever one is on show.
void frmAssociaImprese::Registra(int tipo)
{
    const bool lavoratori = tipo == assLavoratori;
    QTreeWidget* l = LvElenco[size_t(tipo)];
    for (int i = 0; i < l->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* voce = l->topLevelItem(i);
        const qint32 id = modFunzioni::Intero<qint32>(modFunzioni::ValoreVal(voce->text(1)));
        // The starting choice for an unticked item; its delete simply matches no row when there
        // was no link.
        int operazione = ModTAVRO::AssociaElimina;
        if (voce->checkState(0) == Qt::Checked) {
            const QString sql =
                QStringLiteral("Select RelaId FROM Rel_Lavo_Attr Where RelaCodCant = ") + N(CantCod) +
                QStringLiteral(" And RelaImprPrinc = ") + N(ImprPrinc) + QStringLiteral(" And RelaImprSub = ") + N(ImprSub) +
                (lavoratori ? QStringLiteral(" And RelaLavoId = ") + N(id) + QStringLiteral(" And RelaAttrId = 0")
                            : QStringLiteral(" And RelaAttrId = ") + N(id) + QStringLiteral(" And RelaLavoId = 0"));
            // A link already stored is left alone, or each confirm would add one more row for it.
            // With items 4 and 5 ticked, 6 unticked and 4 already linked, 4 is skipped, 5 is
            // inserted and 6 is deleted.
            if (!ModClassi::Connessione().Execute(sql).Eof()) continue;
            operazione = ModTAVRO::AssociaAggiungi;
        }
        if (lavoratori)
            ModTAVRO::AssociaLavoratoriImpresa(CantCod, ImprPrinc, ImprSub, id, operazione);
        else
            ModTAVRO::AssociaAttrezzatureImpresa(CantCod, ImprPrinc, ImprSub, id, operazione);
    }
}

void frmAssociaImprese::RegistraLavoratori() { Registra(assLavoratori); }

void frmAssociaImprese::RegistraAttrezzature() { Registra(assAttrezzature); }

void frmAssociaImprese::cmdConferma_Click()
{
    // Both lists or neither: a failure is told and the ticks stay, to be
    // confirmed again or cancelled.
    const bool fatto = ModClassi::InTransazione(
        [this] {
            RegistraLavoratori();
            RegistraAttrezzature();
            return true;
        },
        [this](const platform::Errore& e) { ui::MsgBox(e.Description(), ui::vbOKOnly | ui::vbExclamation, windowTitle()); });
    // The dialog stays open unless the whole operation succeeded, so its accepted result tells the
    // caller that the links were stored.
    if (fatto) accept();
}

// Nothing has been written before a confirm, so there is nothing to undo in the tables.
void frmAssociaImprese::cmdAnnulla_Click() { reject(); }
