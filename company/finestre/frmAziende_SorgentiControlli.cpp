// The controls, events and detail entries that the company window's
// instrument, noise, vibration, substance and workstation tabs add to the
// frame.
#include "company/finestre/frmAziende.h"
#include "company/finestre/frmAziende_Rumore.h"
#include "company/finestre/frmAziende_Vibrazioni.h"
#include "company/finestre/frmAziende_Postazioni.h"
#include "company/finestre/frmAziende_Sostanze.h"
#include "company/finestre/frmAziende_Strumento.h"

#include "core/Globali.h"
#include "core/ModClassi.h"
#include "core/modFunzioni.h"
#include "ergonomics/dati/cPostazioniVDT.h"
#include "ergonomics/dati/cSostanze.h"
#include "exposure/dati/cSorgRumori.h"
#include "exposure/dati/cSorgVibra.h"
#include "exposure/dati/cTipoSorgVibra.h"
#include "forms/ControlliScheda.h"
#include "forms/frmComuni.h"
#include "forms/frmSceltaGriglia.h"
#include "forms/usrText.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <functional>

using ControlliScheda::Geo;
using modFunzioni::Px;

namespace {

QPushButton* Bottone(const char* nome, const QString& testo, const QString& suggerimento, QWidget* padre, int left)
{
    auto* b = new QPushButton(testo, padre);
    b->setObjectName(QString::fromLatin1(nome));
    b->setToolTip(suggerimento);
    b->setAutoDefault(false);
    Geo(b, left, 20, 1650, 400);
    return b;
}

// The Esc key on a grid.
class FiltroEsc : public QObject {
public:
    FiltroEsc(QObject* padre, std::function<void()> azione) : QObject(padre), azione_(std::move(azione)) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) azione_();
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> azione_;
};

} // namespace

void frmAziende::CreaControlliSorgenti()
{
    // Tab 5: the three buttons of the tab.
    cmdCallSorgVibra = Bottone("cmdCallSorgVibra", QStringLiteral("Importa"),
                               QStringLiteral("Richiama l'elenco delle sorgenti di vibrazione"), fraTastiSorgVibra, 0);
    cmdTabellaSorgVibra = Bottone("cmdTabellaSorgVibra", QStringLiteral("Tabella sorgenti"),
                                  QStringLiteral("Gestione della tabella Sorgenti di vibrazione"), fraTastiSorgVibra, 1700);
    cmdEliminaSorgVibra = Bottone("cmdEliminaSorgVibra", QStringLiteral("Elimina"), QStringLiteral("Elimina elemento"),
                                  fraTastiSorgVibra, 3400);
    cmdEliminaSorgVibra->setEnabled(false);
}

void frmAziende::ImpostaSchedeSorgenti()
{
    Schede[4].record = Rumore->Record();
    // A noise source is stored together with its workers' results.
    Schede[4].Registra = [this] { return RegistraSorgenteRumore(); };
    Schede[4].Trasferisci = [this] {
        Rumore->Sorgente().SoruDittaCod = CodiceDitta();
        Rumore->Riporta(Rumore->Sorgente());
    };
    // Vibration sources are edited in their own window, also a new one.
    Schede[5].record = Vibrazioni->Record();
    if (ModuloCorrente == 5) Schede[5].Nuovo = [this] { ApriSorgenteVibrazioni(); };
    Schede[7].record = Sostanze->Record();
    Schede[7].Trasferisci = [this] {
        Sostanze->Sostanza().SostDittaCod = CodiceDitta();
        Sostanze->Riporta(Sostanze->Sostanza());
    };
    // Module 3 evaluates a new substance in the chemical-risk window.
    if (ModuloCorrente == 3) Schede[7].Nuovo = [this] { ValutaSostanza(); };
    Schede[8].record = Postazioni->Record();
    Schede[8].Trasferisci = [this] {
        Postazioni->Postazione().VdtDittaCod = CodiceDitta();
        Postazioni->Riporta(Postazioni->Postazione());
    };
}

void frmAziende::CollegaEventiSorgenti()
{
    // Tab 2.
    connect(Strumento->cmdCallStrumento, &PulsanteElenco::MouseDown, this, [this](Qt::MouseButton) { cmdCallStrumento_Click(); });
    connect(cmdTabellaStrumento, &QPushButton::clicked, this, &frmAziende::cmdTabellaStrumento_Click);
    connect(cmdSalvaStrumento, &QPushButton::clicked, this, &frmAziende::cmdSalvaStrumento_Click);
    connect(cmdAnnullaStrumento, &QPushButton::clicked, this, &frmAziende::cmdAnnullaStrumento_Click);
    connect(cmdEliminaStrumento, &QPushButton::clicked, this, &frmAziende::cmdEliminaStrumento_Click);

    // Tab 4.
    connect(Rumore->GridSoru, &QTableView::doubleClicked, this, &frmAziende::GridSoru_DblClick);
    connect(Rumore->GridSoru->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &frmAziende::GridSoru_RowColChange);
    for (int i = 1; i <= 10; ++i)
        connect(
            Rumore->txtSoruMis[size_t(i)], &usrText::RiValidate, this, [this, i](bool&) { txtSoruMis_RiValidate(i); },
            Qt::DirectConnection);

    // Tab 5.
    connect(Vibrazioni, &PaginaVibrazioni::GrigliaCaricata, this, [this] { cmdEliminaSorgVibra->setEnabled(false); });
    connect(Vibrazioni->GridSovi, &QTableView::doubleClicked, this, &frmAziende::GridSovi_DblClick);
    connect(Vibrazioni->GridSovi->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &frmAziende::GridSovi_RowColChange);
    connect(Vibrazioni->GridSovi->selectionModel(), &QItemSelectionModel::selectionChanged, this, &frmAziende::GridSovi_SelChange);
    Vibrazioni->GridSovi->installEventFilter(new FiltroEsc(Vibrazioni->GridSovi, [this] { cmdEliminaSorgVibra->setEnabled(false); }));
    connect(cmdCallSorgVibra, &QPushButton::clicked, this, &frmAziende::cmdCallSorgVibra_Click);
    connect(cmdTabellaSorgVibra, &QPushButton::clicked, this, &frmAziende::cmdTabellaSorgVibra_Click);
    connect(cmdEliminaSorgVibra, &QPushButton::clicked, this, &frmAziende::cmdEliminaSorgVibra_Click);

    // Tabs 7 and 8.
    connect(Sostanze->GridSost, &QTableView::doubleClicked, this, &frmAziende::GridSost_DblClick);
    connect(Sostanze->GridSost->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &frmAziende::GridSost_RowColChange);
    connect(Postazioni->gridVdt, &QTableView::doubleClicked, this, &frmAziende::gridVdt_DblClick);
    connect(Postazioni->gridVdt->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &frmAziende::gridVdt_RowColChange);
}
