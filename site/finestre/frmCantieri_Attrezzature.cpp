// Tab 5 of the site window: the machines and equipment of the contractors on
// the site, their grid, and the one in the detail, new ones stored with
// their link on the site.
#include "site/finestre/frmCantieri_Attrezzature.h"

#include "company/dati/cMacchinari.h"
#include "core/ModClassi.h"
#include "core/ModelloRecordset.h"
#include "core/modFunzioni.h"
#include "forms/ControlliScheda.h"
#include "forms/FinestraComune.h"
#include "forms/usrText.h"
#include "site/dati/ModTAVRO_Cantieri.h"
#include "site/finestre/frmCantieri_Imprese.h"

#include <QComboBox>
#include <QGroupBox>
#include <QTableView>

using namespace ControlliScheda;

namespace {

QString N(qint64 v) { return QString::number(v); }

// The first letter of a combo's text: the code stored.
QString Lettera(const QComboBox* c) { return c->currentText().left(1); }

} // namespace

// Only the record and the description of the table are set up here. The control pointers have no
// value until Crea has run, so methods that touch the fields or the grid must wait for it.
PaginaCantiereAttrezzature::PaginaCantiereAttrezzature(IOspiteCantiere& finestra, PaginaCantiereImprese& imprese)
    : PaginaCantiereAssociati(finestra, imprese, {"Attrezzature_Macchinari", "AttrId", "AttrDittaCod", "RelaAttrId", &ModTAVRO::AssociaAttrezzatureImpresa, 3075, 4110}),
      macchinario_(std::make_unique<cMacchinari>())
{
}

// Defined here because the header only declares cMacchinari, and unique_ptr needs the complete
// class to destroy it.
PaginaCantiereAttrezzature::~PaginaCantiereAttrezzature() = default;

void PaginaCantiereAttrezzature::Crea()
{
    GridAttr = ControlliScheda::Griglia("GridAttr", this, 4170, 900, 7700, 3075);
    // Set before Collega follows the grid's rows, as a view receives its selection model together
    // with its model.
    GridAttr->setModel(new ModelloRecordset(GridAttr));
    // DesCe and DesVer are not table columns but the aliases that Carica gives to the codes put
    // into words.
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
    // The items' order and first letters matter: loading selects by the letter's place in "SNC",
    // and saving stores the first letter of the chosen text. The other list depends on "SNO" in
    // the same way.
    cboMarchioCE = Lista("cboMarchioCE", FraAttr, 1400, 690, 2500, TestiCodiciAttrezzatura(CodiciAttrezzatura::MarchioCE));
    Etichetta(QStringLiteral("Verifiche periodiche"), FraAttr, 4300, 720, 1800);
    // This list's last item has always ended with a blank.
    QStringList verifiche = TestiCodiciAttrezzatura(CodiciAttrezzatura::VerifichePer);
    // The added blank goes at the end, so the first letter, which is what gets stored, stays the
    // same.
    verifiche.last() += u' ';
    cboVerifichePer = Lista("cboVerifichePer", FraAttr, 6150, 690, 2500, verifiche);
    Collega(GridAttr, FraAttr);
}

void PaginaCantiereAttrezzature::ImpostaCampi() { FinestraComune::Imposta(*txtAttrDes, 100, 0); }

cRecord* PaginaCantiereAttrezzature::Record() const { return macchinario_.get(); }

qint32 PaginaCantiereAttrezzature::Id() const { return macchinario_->AttrId; }

void PaginaCantiereAttrezzature::Carica()
{
    const QString sql =
        QStringLiteral("Select AttrId,AttrDes, ") +
        SqlTestoCodiceAttrezzatura(QStringLiteral("AttrMarchioCe"), CodiciAttrezzatura::MarchioCE) +
        QStringLiteral(" AS DesCe, ") +
        SqlTestoCodiceAttrezzatura(QStringLiteral("AttrVerificheper"), CodiciAttrezzatura::VerifichePer) +
        QStringLiteral(" AS DesVer ") + Collegati(false) + Ordine();
    ModClassi::CaricaGriglia(GridAttr, sql, 0);
}

// The description is the one required entry, and blanks alone do not count. Both combos may be
// left unselected.
bool PaginaCantiereAttrezzature::Controlla() const { return !txtAttrDes->text().trimmed().isEmpty(); }

void PaginaCantiereAttrezzature::Pulisci()
{
    PaginaCantiere::Pulisci();
    // With index -1 the combo's text is empty, so a new item left this way is written with an
    // empty code.
    cboMarchioCE->setCurrentIndex(-1);
    cboVerifichePer->setCurrentIndex(-1);
}

void PaginaCantiereAttrezzature::CaricaCampiAttrezzatura()
{
    const cMacchinari& m = *macchinario_;
    txtAttrId->LetText(N(m.AttrId));
    txtAttrDes->LetText(m.AttrDes);
    // A code of "N" selects item 1; the text of that item gives "N" back when the fields are
    // written to the record.
    cboMarchioCE->setCurrentIndex(PosizioneLettera(m.AttrMarchioCE, QStringLiteral("SNC")));
    cboVerifichePer->setCurrentIndex(PosizioneLettera(m.AttrVerifichePer, QStringLiteral("SNO")));
}

// Fills the record without storing it. The company comes from the contractors' page and not from a
// field here, so the item goes under the contractor chosen there. AttrId is left as it is.
void PaginaCantiereAttrezzature::ScriviMacchinario()
{
    cMacchinari& m = *macchinario_;
    m.AttrDittaCod = imprese_.CodiceImpresa();
    m.AttrDes = txtAttrDes->text();
    m.AttrMarchioCE = Lettera(cboMarchioCE);
    m.AttrVerifichePer = Lettera(cboVerifichePer);
}
