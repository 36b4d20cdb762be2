#include "siteplan/finestre/frmAnagMisurePrev.h"

#include "core/FinestraPrincipale.h"
#include "core/Immagini.h"
#include "forms/FinestraArchivio.h"
#include "forms/FinestraComune.h"
#include "forms/ModSicurCant.h"
#include "forms/ModSicurCantHelp.h"
#include "forms/frmComuni.h"
#include "forms/usrText.h"
#include "platform/ui/dialoghi.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

namespace ui = platform::ui;
namespace fw = ModSicurCant;

frmAnagMisurePrev::frmAnagMisurePrev(QWidget* parent) : FinestraDati(parent)
{
    setObjectName(QStringLiteral("frmAnagMisurePrev"));
    setWindowTitle(QStringLiteral("Misure di prevenzione interferenze"));
    setWindowFlag(Qt::Window);
    setAttribute(Qt::WA_DeleteOnClose);

    Grid = FinestraComune::GrigliaScelta(this, QStringLiteral("Grid"));
    fw::ImpostaColonneGriglia(Grid, {{QStringLiteral("Codice"), QStringLiteral("MiprId")},
                                     {QStringLiteral("Testo"), QStringLiteral("MiprDes")}});
    Grid->horizontalHeader()->setStretchLastSection(true);
    Grid->installEventFilter(this);

    FraLiv1 = new QFrame(this);
    FraLiv1->setObjectName(QStringLiteral("FraLiv1"));
    FraLiv1->setFrameShape(QFrame::StyledPanel);
    txtMiprId = FinestraComune::Campo(FraLiv1, QStringLiteral("txtMiprId"));
    txtMiprId->setFixedWidth(90);
    cmdLook[0] = new PulsanteElenco(FraLiv1);
    cmdLook[0]->setObjectName(QStringLiteral("cmdLook(0)"));
    cmdLook[0]->setToolTip(QStringLiteral("Mostra elenco"));
    cmdLook[0]->setIcon(Immagini::IconaStandard(this, QStyle::SP_FileDialogDetailedView));
    lblFieldLabel = new QLabel(QStringLiteral("Descrizione"), FraLiv1);
    lblFieldLabel->setObjectName(QStringLiteral("lblFieldLabel"));
    txtMiprDes = new QPlainTextEdit(FraLiv1);
    txtMiprDes->setObjectName(QStringLiteral("txtMiprDes"));
    txtMiprDes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* dett = new QGridLayout(FraLiv1);
    auto* codice = new QLabel(QStringLiteral("Codice"), FraLiv1);
    dett->addWidget(codice, 0, 0);
    auto* riga = new QHBoxLayout;
    riga->addWidget(txtMiprId);
    riga->addWidget(cmdLook[0]);
    riga->addStretch();
    dett->addLayout(riga, 0, 1);
    dett->addWidget(lblFieldLabel, 1, 0, Qt::AlignTop);
    dett->addWidget(txtMiprDes, 1, 1);

    struct Voce {
        int indice;
        const char* testo;
        const char* suggerimento;
        QStyle::StandardPixmap icona;
    };
    const Voce voci[] = {{4, "&Nuovo", "Nuovo", QStyle::SP_FileIcon},
                         {2, "&Elimina", "Elimina", QStyle::SP_TrashIcon},
                         {1, "&Annulla", "Annulla", QStyle::SP_DialogCancelButton},
                         {0, "&Registra", "Registra", QStyle::SP_DialogSaveButton}};
    auto* pulsanti = new QHBoxLayout;
    for (const Voce& v : voci) {
        QPushButton* b = FinestraComune::Pulsante(this, "cmdOper", QString::fromUtf8(v.testo), v.icona);
        b->setObjectName(QStringLiteral("cmdOper(%1)").arg(v.indice));
        b->setToolTip(QString::fromUtf8(v.suggerimento));
        cmdOper[size_t(v.indice)] = b;
        pulsanti->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, i = v.indice] { cmdOper_Click(i); });
    }
    pulsanti->addStretch();

    auto* principale = new QVBoxLayout(this);
    principale->addWidget(Grid, 1);
    principale->addWidget(FraLiv1);
    principale->addLayout(pulsanti);
    resize(700, 520);

    connect(cmdLook[0], &PulsanteElenco::MouseDown, this, &frmAnagMisurePrev::cmdLook_MouseDown);
    connect(Grid, &QTableView::doubleClicked, this, &frmAnagMisurePrev::Grid_DblClick);
}

void frmAnagMisurePrev::Form_Load()
{
    if (caricata_) return;
    caricata_ = true;
    if (QWidget* m = FinestraPrincipale::Finestra()) setWindowIcon(m->windowIcon());
    Tabella = QStringLiteral("Misure_Prevenzione_Cant");
    fw::LeggiPosizione(this, false, false);
    fw::ImpostaTabulazione(this);
    FlagOper = fw::OperChiave;
    fw::PulisciForm(this);
    DefaultCampiKey();
}

void frmAnagMisurePrev::DefaultCampiKey()
{
    const QString sql = QStringLiteral("Select * from ") + Tabella + QStringLiteral(" Order by MiprId ");
    fw::AssociaGriglia(this, QString(), sql, true, QStringLiteral("Grid"));
}

void frmAnagMisurePrev::ControlliTestata(bool attivo)
{
    cmdLook[0]->setEnabled(attivo);
    cmdOper[4]->setEnabled(attivo);
    cmdOper[2]->setEnabled(FlagOper == fw::OperMostrato);
    cmdOper[0]->setEnabled(!attivo);
    cmdOper[1]->setEnabled(!attivo);
    // A grid without rows stays disabled: only Nuovo and the search start work.
    const bool righe = Grid->model() && Grid->model()->rowCount() > 0;
    Grid->setEnabled(attivo && righe);
}

void frmAnagMisurePrev::txtMiprId_DisplayDes()
{
    txtMiprId->LetText(fw::RigaScelta.value(0));
    fw::LeggiRecordForm(this);
}

void frmAnagMisurePrev::cmdOper_Click(int Index)
{
    switch (Index) {
    case fw::OpNuovo: fw::NuovoDaFinestra(this); break;
    case fw::OpRegistra:
        if (txtMiprDes->toPlainText().isEmpty()) {
            ui::MsgBox(fw::TestoMessaggio(100), ui::vbExclamation, fw::TestoMessaggio(101));
            return;
        }
        fw::RegistraRecord(fw::OpRegistra, this);
        break;
    case fw::OpAnnulla: fw::RegistraRecord(fw::OpAnnulla, this); break;
    case fw::OpElimina: {
        QString tabella;
        fw::RegistraRecord(fw::OpElimina, this, tabella, false, true, QString(), windowTitle());
        break;
    }
    default: break;
    }
}

void frmAnagMisurePrev::cmdLook_MouseDown(Qt::MouseButton tasto)
{
    if (!cmdLook[0]->isEnabled()) return;
    fw::ImpostaFormLookUp(this);
    fw::TipoHelp = 13;
    fw::GestioneLookUp(tasto == Qt::LeftButton ? 1 : tasto == Qt::RightButton ? 2
                                                                              : 4);
}

void frmAnagMisurePrev::Grid_DblClick()
{
    if (!Grid->isEnabled() || !Grid->currentIndex().isValid()) return;
    const QVariant codice = Grid->model()->index(Grid->currentIndex().row(), 0).data();
    const QString sql = QStringLiteral("Select * From ") + Tabella + QStringLiteral(" Where MiprId = ") +
                        fw::NumeroSQL(modFunzioni::ValoreVal(codice));
    try {
        fw::LeggiRiga(this, sql);
        txtMiprId->LetText(fw::RigaScelta.value(0));
        fw::LeggiRecordForm(this);
    } catch (const platform::Errore& e) {
        ui::MsgBox(e.Description(), ui::vbOKOnly | ui::vbExclamation, windowTitle());
    }
}

bool frmAnagMisurePrev::eventFilter(QObject* o, QEvent* e)
{
    if (o == Grid && FinestraComune::Invio(e)) {
        Grid_DblClick();
        return true;
    }
    return FinestraDati::eventFilter(o, e);
}

void frmAnagMisurePrev::Form_Unload()
{
    if (scaricata_ || !caricata_) return;
    scaricata_ = true;
    fw::SalvaPosizione(this, false, false);
    if (TipoChiamata == QLatin1String("M")) Archivio::RiapriModuli();
}

void frmAnagMisurePrev::closeEvent(QCloseEvent* e)
{
    Form_Unload();
    FinestraDati::closeEvent(e);
}

QWidget* CreaFrmAnagMisurePrev() { return new frmAnagMisurePrev; }

void MostraFrmAnagMisurePrev(QWidget* w)
{
    auto* f = qobject_cast<frmAnagMisurePrev*>(w);
    if (!f) return;
    if (!f->parentWidget())
        if (QWidget* m = FinestraPrincipale::Finestra()) f->setParent(m, f->windowFlags() | Qt::Window);
    f->Form_Load();
    if (f->TipoChiamata != QLatin1String("G")) {
        fw::MostraForm(f);
        return;
    }
    QPointer<QWidget> p(f);
    f->setWindowModality(Qt::ApplicationModal);
    QEventLoop ciclo;
    QObject::connect(f, &QObject::destroyed, &ciclo, &QEventLoop::quit);
    f->show();
    if (p) ciclo.exec();
}
