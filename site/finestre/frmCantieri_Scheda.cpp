// What the scaffolding and demolition sheets of the site window share: the
// contractors offered, the entering of their tab, the loading and storing
// of the sheet, the checked activity lists and the state of the window's
// sheet buttons.
#include "site/finestre/frmCantieri_Scheda.h"

#include "core/ModClassi.h"
#include "core/cRecord.h"
#include "core/modFunzioni.h"
#include "forms/ControlliScheda.h"
#include "forms/FinestraComune.h"
#include "forms/TestoMessaggio.h"
#include "forms/modTextEditBox.h"
#include "forms/usrText.h"
#include "platform/errore.h"
#include "platform/ui/dialoghi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>

namespace ui = platform::ui;

// Both controls are handed back through the reference parameters, so the derived page owns the
// pointers that ListaImprese and its own code use later.
void PaginaCantiereScheda::CreaImpresa(const char* lista, const char* codice, QComboBox*& combo, usrText*& campo)
{
    using namespace ControlliScheda;
    Etichetta(QStringLiteral("Impresa interessata"), this, Sinistra, 180, Etichette);
    combo = new QComboBox(this);
    combo->setObjectName(QString::fromLatin1(lista));
    Geo(combo, Campi, 150, Largo, 330);
    combo->setCurrentIndex(-1);
    campo = Campo(QString::fromLatin1(codice), this, 0, 0, 10);
    campo->hide();
    FinestraComune::Imposta(*campo, 10, modTextEditBox::PresetIntero, modTextEditBox::FormatoNessuno);
}

QTreeWidget* PaginaCantiereScheda::ListaAttivita(const char* nome, int left, int top, int width, int height,
                                                 const QStringList& intestazioni)
{
    auto* l = new QTreeWidget(this);
    l->setObjectName(QString::fromLatin1(nome));
    l->setRootIsDecorated(false);
    l->setHeaderLabels(intestazioni);
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    ControlliScheda::Geo(l, left, top, width, height);
    // Column 0 carries the check box, so a change in the other columns does not mark the sheet as
    // changed. The signal also fires for ticks set by code, which is why RiempiLista and Spunta
    // block the list while they work.
    connect(l, &QTreeWidget::itemChanged, Finestra().Vista(), [this](QTreeWidgetItem*, int colonna) {
        if (colonna == 0) Finestra().VariazioneCampo();
    });
    return l;
}

bool PaginaCantiereScheda::CaricaImprese()
{
    QComboBox* combo = ListaImprese();
    // Filling the list is no choice of the user: its Click does not run.
    const QSignalBlocker blocco(combo);
    combo->clear();
    const QString sql = QStringLiteral("Select DittaCod, DittaRaso FROM Aziende INNER JOIN Rel_Cantieri_Impr_Sub ON "
                                       "Rel_Cantieri_Impr_Sub.CaisImprSub = Aziende.DittaCod Where CaisCantCod = ? "
                                       "And CaisImprPrinc = 0 And CaisDuvri = 0 Order by DittaRaso");
    try {
        platform::db::Recordset rs = ModClassi::Connessione().Execute(sql, {Finestra().CodiceCantiere()});
        // The item shows the company name and carries its code as a qint32; Carica finds the
        // contractor again through that code with findData.
        for (; !rs.Eof(); rs.MoveNext())
            combo->addItem(modFunzioni::NullAStringa(rs.Fields(1)), qint32(modFunzioni::ValoreVal(rs.Fields(0))));
    } catch (const platform::Errore& e) {
        // After a database error the user is told and the rows read so far stay; with none, the
        // result is false and Entra adds its own message.
        ModClassi::AvvisoErrore(e);
    }
    combo->setCurrentIndex(-1);
    return combo->count() > 0;
}

bool PaginaCantiereScheda::Entra()
{
    Colloca(Finestra().Tasti().scheda, this, SinistraTasti(), AltoTasti());
    // Twips again: the activity filter sits 390 above the sheet buttons.
    Colloca(Finestra().Tasti().attivitaScelte, this, SinistraTasti(), AltoTasti() - 390);
    if (!CaricaImprese()) {
        ui::MsgBox(ModSicurCant::TestoMessaggio(133), ui::vbOKOnly | ui::vbInformation, Finestra().Titolo());
        return false;
    }
    Carica();
    ListaImprese()->setFocus();
    return true;
}

void PaginaCantiereScheda::Carica()
{
    // Filling the controls may itself signal changes. The SegnaVariato(false) near the end wipes
    // them, so it must stay after CaricaAttivita.
    Finestra().SegnaVariato(true);
    const qint32 impresa = MostraScheda();
    Finestra().Tasti().eliminaScheda->setEnabled(impresa != 0);
    Finestra().Tasti().annullaScheda->setEnabled(false);
    Finestra().Tasti().salvaScheda->setEnabled(false);
    QComboBox* combo = ListaImprese();
    if (impresa != 0) {
        // A contractor no longer offered gives -1 from findData, which leaves the combo without a
        // choice. The empty text tested next is how that case is noticed.
        combo->setCurrentIndex(combo->findData(impresa));
        if (combo->currentText().isEmpty())
            ui::MsgBox(ImpresaMancante(), ui::vbOKOnly | ui::vbExclamation, QStringLiteral("Attività imprese"));
    } else {
        // With no sheet stored, the record is cleared so that nothing of a sheet shown earlier
        // remains in it.
        Scheda().Pulisci();
        combo->setCurrentIndex(-1);
    }
    CaricaAttivita();
    Finestra().SegnaVariato(false);
    Finestra().AbilitaSchede(true);
}

bool PaginaCantiereScheda::Registra()
{
    if (!Completa()) {
        ui::MsgBox(ModSicurCant::TestoMessaggio(100), ui::vbOKOnly | ui::vbExclamation,
                   ModSicurCant::TestoMessaggio(101));
        return false;
    }
    // When the write fails the changed mark is left as it is and the page is not reloaded, so the
    // user's entries stay on screen.
    if (!RegistraScheda()) return false;
    Finestra().SegnaVariato(false);
    // Reading the sheet back shows what was stored and resets the buttons: delete becomes
    // available once the sheet has a contractor in the database.
    Carica();
    return true;
}

void PaginaCantiereScheda::RiempiLista(QTreeWidget* lista, const QString& sql, const QVariantList& parametri,
                                       const QString& intestazione)
{
    const QSignalBlocker blocco(lista);
    lista->clear();
    platform::db::Recordset rs = ModClassi::Connessione().Execute(sql, parametri);
    // The list has already been cleared here, so an empty result shows no rows and keeps the
    // former headings and column settings.
    if (rs.Eof()) return;
    modFunzioni::RiempiListView(lista, rs, 0);
    lista->setHeaderLabels({intestazione, QString(), QString()});
    lista->setColumnWidth(0, lista->viewport()->width());
    // Column 1 stays filled though hidden: it holds the code that Spunta compares.
    lista->setColumnHidden(1, true);
    lista->setColumnHidden(2, true);
    for (int i = 0; i < lista->topLevelItemCount(); ++i) {
        QTreeWidgetItem* voce = lista->topLevelItem(i);
        voce->setFlags(voce->flags() | Qt::ItemIsUserCheckable);
        // Setting a state is what makes the check box appear, so rows start unticked rather than
        // without a box.
        voce->setCheckState(0, Qt::Unchecked);
    }
}

// Ticks are added and none is removed, so the list has to be filled by RiempiLista first, which
// leaves the rows unticked.
void PaginaCantiereScheda::Spunta(QTreeWidget* lista, const QString& sql, const QVariantList& parametri)
{
    const QSignalBlocker blocco(lista);
    platform::db::Recordset rs = ModClassi::Connessione().Execute(sql, parametri);
    for (; !rs.Eof(); rs.MoveNext()) {
        // The code is turned into a whole number and back into text so that it matches the list's
        // text: 12 is looked for as "12". A code without a row in the list is passed over.
        const QString valore = QString::number(qint64(modFunzioni::ValoreVal(rs.Fields(0))));
        for (int i = 0; i < lista->topLevelItemCount(); ++i) {
            QTreeWidgetItem* voce = lista->topLevelItem(i);
            if (voce->text(1) == valore) {
                voce->setCheckState(0, Qt::Checked);
                break;
            }
        }
    }
}

bool PaginaCantiereScheda::SceltaNuova(const QComboBox* lista, QString& ultima)
{
    // The shown text is compared, so picking the same entry again returns false and `ultima`
    // changes only together with a true result.
    if (lista->currentText() == ultima) return false;
    ultima = lista->currentText();
    return true;
}

QString PaginaCantiereScheda::Chiave() const { return QString::number(Finestra().CodiceCantiere()); }

void PaginaCantiereScheda::Avviso(const QString& testo) const
{
    ui::MsgBox(testo, ui::vbOKOnly | ui::vbExclamation, Finestra().Titolo());
}
