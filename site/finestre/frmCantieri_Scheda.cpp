// What the scaffolding and demolition sheets of the site window share: the
// contractors offered, the entering of their tab, the checked activity
// lists and the state of the window's sheet buttons.
#include "site/finestre/frmCantieri_Scheda.h"

#include "core/ModClassi.h"
#include "core/modFunzioni.h"
#include "forms/ControlliScheda.h"
#include "forms/TestoMessaggio.h"
#include "platform/errore.h"
#include "platform/ui/dialoghi.h"
#include "site/finestre/frmCantieri.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>

namespace ui = platform::ui;

QTreeWidget* SchedaCantiere::ListaAttivita(const char* nome, QWidget* padre, int left, int top, int width,
                                           int height, const QStringList& intestazioni)
{
    auto* l = new QTreeWidget(padre);
    l->setObjectName(QString::fromLatin1(nome));
    l->setRootIsDecorated(false);
    l->setHeaderLabels(intestazioni);
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    ControlliScheda::Geo(l, left, top, width, height);
    return l;
}

bool SchedaCantiere::CaricaImprese()
{
    QComboBox* combo = ListaImprese();
    // Filling the list is no choice of the user: its Click does not run.
    const QSignalBlocker blocco(combo);
    combo->clear();
    const QString sql = QStringLiteral("Select DittaCod, DittaRaso FROM Aziende INNER JOIN Rel_Cantieri_Impr_Sub ON "
                                       "Rel_Cantieri_Impr_Sub.CaisImprSub = Aziende.DittaCod Where CaisCantCod = ? "
                                       "And CaisImprPrinc = 0 And CaisDuvri = 0 Order by DittaRaso");
    try {
        platform::db::Recordset rs = ModClassi::Connessione().Execute(sql, {f_.CodiceCantiere()});
        for (; !rs.Eof(); rs.MoveNext())
            combo->addItem(modFunzioni::NullAStringa(rs.Fields(1)), qint32(modFunzioni::ValoreVal(rs.Fields(0))));
    } catch (const platform::Errore& e) {
        ModClassi::AvvisoErrore(e);
    }
    combo->setCurrentIndex(-1);
    return combo->count() > 0;
}

bool SchedaCantiere::Entra()
{
    frmCantieri::Colloca(f_.fraTastiDemoPont, this, SinistraTasti(), AltoTasti());
    frmCantieri::Colloca(f_.chkAttSel, this, SinistraTasti(), AltoTasti() - 390);
    if (!CaricaImprese()) {
        ui::MsgBox(ModSicurCant::TestoMessaggio(133), ui::vbOKOnly | ui::vbInformation, f_.windowTitle());
        return false;
    }
    Carica();
    ListaImprese()->setFocus();
    return true;
}

void SchedaCantiere::SchedaCaricata(bool registrata)
{
    f_.cmdEliminaDemoPont->setEnabled(registrata);
    f_.cmdAnnullaDemoPont->setEnabled(false);
    f_.cmdSalvaDemoPont->setEnabled(false);
}

void SchedaCantiere::SelezionaImpresa(QComboBox* combo, qint32 codice, const QString& avviso)
{
    combo->setCurrentIndex(combo->findData(codice));
    if (combo->currentText().isEmpty())
        ui::MsgBox(avviso, ui::vbOKOnly | ui::vbExclamation, QStringLiteral("Attività imprese"));
}

void SchedaCantiere::RiempiLista(QTreeWidget* lista, const QString& sql, const QVariantList& parametri,
                                 const QString& intestazione)
{
    const QSignalBlocker blocco(lista);
    lista->clear();
    platform::db::Recordset rs = ModClassi::Connessione().Execute(sql, parametri);
    if (rs.Eof()) return;
    modFunzioni::RiempiListView(lista, rs, 0);
    lista->setHeaderLabels({intestazione, QString(), QString()});
    lista->setColumnWidth(0, lista->viewport()->width());
    lista->setColumnHidden(1, true);
    lista->setColumnHidden(2, true);
    for (int i = 0; i < lista->topLevelItemCount(); ++i) {
        QTreeWidgetItem* voce = lista->topLevelItem(i);
        voce->setFlags(voce->flags() | Qt::ItemIsUserCheckable);
        voce->setCheckState(0, Qt::Unchecked);
    }
}

void SchedaCantiere::Spunta(QTreeWidget* lista, const QString& sql, const QVariantList& parametri)
{
    const QSignalBlocker blocco(lista);
    platform::db::Recordset rs = ModClassi::Connessione().Execute(sql, parametri);
    for (; !rs.Eof(); rs.MoveNext()) {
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

QString SchedaCantiere::Chiave() const { return QString::number(f_.CodiceCantiere()); }

void SchedaCantiere::Avviso(const QString& testo) const
{
    ui::MsgBox(testo, ui::vbOKOnly | ui::vbExclamation, f_.windowTitle());
}
