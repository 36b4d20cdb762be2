// Tab 5 of the site window: the machines and equipment of the contractors on
// the site, their grid, and the one in the detail, new ones stored with
// their link on the site.
#include "site/finestre/frmCantieri_Attrezzature.h"

#include "company/dati/cMacchinari.h"
#include "core/Globali.h"
#include "core/ModClassi.h"
#include "core/ModelloRecordset.h"
#include "core/modFunzioni.h"
#include "forms/ControlliScheda.h"
#include "forms/FinestraComune.h"
#include "forms/usrText.h"
#include "platform/errore.h"
#include "platform/ui/dialoghi.h"
#include "site/dati/ModTAVRO_Cantieri.h"
#include "site/finestre/frmCantieri.h"
#include "site/finestre/frmCantieri_Imprese.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QTableView>

namespace ui = platform::ui;
using namespace ControlliScheda;

namespace {

QString N(qint64 v) { return QString::number(v); }

// The combo item of a one-letter code: its place in `lettere`, -1 for an
// empty or unknown letter.
int IndiceLettera(const QString& valore, const char* lettere)
{
    const QString l = valore.trimmed();
    if (l.size() != 1) return -1;
    return int(QString::fromLatin1(lettere).indexOf(l.at(0)));
}

// The first letter of a combo's text: the code stored.
QString Lettera(const QComboBox* c) { return c->currentText().left(1); }

} // namespace

CantieriAttrezzature::CantieriAttrezzature(frmCantieri& finestra)
    : PaginaCantiere(finestra), macchinario_(std::make_unique<cMacchinari>())
{
}

CantieriAttrezzature::~CantieriAttrezzature() = default;

void CantieriAttrezzature::Crea()
{
    GridAttr = ControlliScheda::Griglia("GridAttr", this, 4170, 900, 7700, 3075);
    GridAttr->setModel(new ModelloRecordset(GridAttr));
    ImpostaColonne(GridAttr, {{"AttrId", "Codice", 800},
                              {"AttrDes", "Descrizione del macchinario", 3100},
                              {"DesCe", "Marchio CE", 1400},
                              {"DesVer", "Verifiche periodiche", 2100}});
    FraAttr = Riquadro("FraAttr", QStringLiteral("Macchina / attrezzatura"), this, 90, 4250, 10400, 1450);
    txtAttrId = Campo(QStringLiteral("txtAttrId"), FraAttr, 0, 0, 10);
    txtAttrId->hide();
    Etichetta(QStringLiteral("Descrizione"), FraAttr, 120, 280, 1200);
    txtAttrDes = Campo(QStringLiteral("txtAttrDes"), FraAttr, 1400, 280, 8800);
    Etichetta(QStringLiteral("Marcatura CE"), FraAttr, 120, 720, 1250);
    cboMarchioCE = Lista("cboMarchioCE", FraAttr, 1400, 690, 2500, TestiCodiciAttrezzatura(CodiciAttrezzatura::MarchioCE));
    Etichetta(QStringLiteral("Verifiche periodiche"), FraAttr, 4300, 720, 1800);
    // This list's last item has always ended with a blank.
    QStringList verifiche = TestiCodiciAttrezzatura(CodiciAttrezzatura::VerifichePer);
    verifiche.last() += u' ';
    cboVerifichePer = Lista("cboVerifichePer", FraAttr, 6150, 690, 2500, verifiche);
    FraAttr->setEnabled(false);

    connect(GridAttr->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &CantieriAttrezzature::GridAttr_RowColChange);
    connect(GridAttr, &QTableView::doubleClicked, this, &CantieriAttrezzature::GridAttr_DblClick);
}

void CantieriAttrezzature::ImpostaCampi() { FinestraComune::Imposta(*txtAttrDes, 100, 0); }

cRecord* CantieriAttrezzature::Record() const { return macchinario_.get(); }

QList<QWidget*> CantieriAttrezzature::Dettaglio() const { return {FraAttr}; }

QWidget* CantieriAttrezzature::Griglia() const { return GridAttr; }

bool CantieriAttrezzature::Entra()
{
    CantieriImprese& im = *f_.Imprese;
    im.PosaSu(this, 3075);
    if (im.VerificaImprese(true)) return false;
    frmCantieri::Colloca(f_.fraTastiDett, this, 10650, 4110, -1, 1305);
    return true;
}

void CantieriAttrezzature::Carica()
{
    const QString sql =
        QStringLiteral("Select AttrId,AttrDes, ") +
        SqlTestoCodiceAttrezzatura(QStringLiteral("AttrMarchioCe"), CodiciAttrezzatura::MarchioCE) +
        QStringLiteral(" AS DesCe, ") +
        SqlTestoCodiceAttrezzatura(QStringLiteral("AttrVerificheper"), CodiciAttrezzatura::VerifichePer) +
        QStringLiteral(" AS DesVer  FROM Rel_Lavo_Attr INNER JOIN Attrezzature_Macchinari ON "
                       "(Rel_Lavo_Attr.RelaAttrId = Attrezzature_Macchinari.AttrId) AND "
                       " (Rel_Lavo_Attr.RelaImprSub = Attrezzature_Macchinari.AttrDittaCod) ") +
        QStringLiteral(" Where RelaCodCant = ") + N(f_.CodiceCantiere()) + QStringLiteral(" And RelaImprPrinc = ") +
        N(f_.CodicePrincipale()) + QStringLiteral(" And RelaImprSub = ") + N(CodiceRiga(f_.Imprese->GridImpr)) +
        QStringLiteral(" And RelaAttrId <> 0 ") + QStringLiteral(" Order by RelaImprSub, RelaAttrId ");
    ModClassi::CaricaGriglia(GridAttr, sql, 0);
}

bool CantieriAttrezzature::Controlla() const { return !txtAttrDes->text().trimmed().isEmpty(); }

void CantieriAttrezzature::Pulisci()
{
    PaginaCantiere::Pulisci();
    cboMarchioCE->setCurrentIndex(-1);
    cboVerifichePer->setCurrentIndex(-1);
}

void CantieriAttrezzature::MostraAttrezzatura()
{
    const cMacchinari& m = *macchinario_;
    txtAttrId->LetText(N(m.AttrId));
    txtAttrDes->LetText(m.AttrDes);
    cboMarchioCE->setCurrentIndex(IndiceLettera(m.AttrMarchioCE, "SNC"));
    cboVerifichePer->setCurrentIndex(IndiceLettera(m.AttrVerifichePer, "SNO"));
}

void CantieriAttrezzature::ScriviMacchinario()
{
    cMacchinari& m = *macchinario_;
    m.AttrDittaCod = f_.Imprese->CodiceImpresa();
    m.AttrDes = txtAttrDes->text();
    m.AttrMarchioCE = Lettera(cboMarchioCE);
    m.AttrVerifichePer = Lettera(cboVerifichePer);
}

bool CantieriAttrezzature::Registra()
{
    cMacchinari& m = *macchinario_;
    ScriviMacchinario();
    if (m.TipoOper == ModClassi::tipoTrovato) {
        m.Aggiorna(txtAttrId->text(), NomeUtente);
        return m.StatoOper() == ModClassi::statoOk;
    }
    // A new item and its link on the site are stored together or not at all.
    return ModClassi::InTransazione(
        [&] {
            m.Inserisci();
            if (m.StatoOper() != ModClassi::statoOk) return false;
            ModTAVRO::AssociaAttrezzatureImpresa(f_.CodiceCantiere(), f_.CodicePrincipale(),
                                                 f_.Imprese->CodiceImpresa(), m.AttrId, ModTAVRO::AssociaAggiungi);
            txtAttrId->LetText(N(m.AttrId));
            return true;
        },
        [this](const platform::Errore& e) {
            ui::MsgBox(e.Description(), ui::vbOKOnly | ui::vbExclamation, f_.windowTitle());
        });
}

bool CantieriAttrezzature::Elimina()
{
    try {
        ModTAVRO::AssociaAttrezzatureImpresa(f_.CodiceCantiere(), f_.CodicePrincipale(), f_.Imprese->CodiceImpresa(),
                                             macchinario_->AttrId, ModTAVRO::AssociaElimina);
    } catch (const platform::Errore& e) {
        ui::MsgBox(e.Description(), ui::vbOKOnly | ui::vbExclamation, f_.windowTitle());
    }
    return true;
}

void CantieriAttrezzature::Chiama()
{
    const qint32 impresa = f_.Imprese->CodiceImpresa();
    const QString chiavi = N(f_.CodiceCantiere()) + u';' + N(f_.CodicePrincipale()) + u';' + N(impresa);
    if (!ModClassi::CercaConLookUp(QStringLiteral("Attrezzature_Macchinari"), txtAttrId, chiavi, 0, 0, nullptr)) return;
    const qint32 id = modFunzioni::Intero<qint32>(modFunzioni::ValoreVal(txtAttrId->text()));
    try {
        ModTAVRO::AssociaAttrezzatureImpresa(f_.CodiceCantiere(), f_.CodicePrincipale(), impresa, id,
                                             ModTAVRO::AssociaAggiungi);
    } catch (const platform::Errore& e) {
        ui::MsgBox(e.Description(), ui::vbOKOnly | ui::vbExclamation, f_.windowTitle());
    }
    Carica();
}

void CantieriAttrezzature::ImpresaScelta()
{
    f_.Imprese->MostraScelta();
    Carica();
}

void CantieriAttrezzature::ImpresaAperta() { f_.Imprese->lblDesImpr->setText(TestoRiga(f_.Imprese->GridImpr, 1)); }

void CantieriAttrezzature::GridAttr_RowColChange()
{
    if (ModClassi::CaricamentoGriglia || !GridAttr->currentIndex().isValid()) return;
    macchinario_->Leggi(N(CodiceRiga(GridAttr)), 0);
    MostraAttrezzatura();
}

void CantieriAttrezzature::GridAttr_DblClick()
{
    if (!GridAttr->currentIndex().isValid()) return;
    txtAttrId->LetText(N(CodiceRiga(GridAttr)));
    if (macchinario_->LeggiNuovo(txtAttrId->text(), NomeUtente, 0, 1) &&
        macchinario_->TipoOper == ModClassi::tipoTrovato) {
        MostraAttrezzatura();
        Abilita(true);
        f_.AbilitaSchede(false);
    }
    f_.StatoDettaglio(2);
}
