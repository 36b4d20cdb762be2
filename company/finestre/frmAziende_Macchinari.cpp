/*
 * Lists a company's machines in a grid and edits the selected one in the frame below it. One
 * cMacchinari record, owned by the page, stands between fields and database: Mostra copies it into
 * the fields, Riporta copies the fields back, and TrasferisciMacchinario also sets the company
 * code. The two lists are kept as one letter each, so both directions depend on the list texts and
 * their order. ImpostaPagina has to run once after construction, to set up the columns and connect
 * the grid.
 */
#include "company/finestre/frmAziende_Macchinari.h"

#include "company/dati/cMacchinari.h"
#include "core/Globali.h"
#include "core/ModClassi.h"
#include "forms/ControlliScheda.h"
#include "forms/modTextEditBox.h"
#include "forms/usrText.h"

#include <QComboBox>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QTableView>

using namespace ControlliScheda;

PaginaMacchinari::PaginaMacchinari(QWidget* parent, IOspiteAzienda* finestra)
    : PaginaDettaglio(parent, finestra), macchinario_(std::make_unique<cMacchinari>())
{
    RiempiScheda(this, parent);
    GridAttr = ControlliScheda::Griglia("GridAttr", this, 90, 90, 12850, 4300);
    fraAttr = Riquadro("fraAttr", QString(), this, 90, 4545, 12850, 1500);
    txtAttrId = ControlliScheda::CampoNascosto(QStringLiteral("txtAttrId"), fraAttr);
    Etichetta(QStringLiteral("Descrizione"), fraAttr, 120, 300, 1300);
    txtAttrDes = Campo(QStringLiteral("txtAttrDes"), fraAttr, 1450, 300, 8800);
    // CE marking and periodic checks.
    Etichetta(QStringLiteral("Marcatura CE"), fraAttr, 120, 780, 1300);
    cboMarchioCE = Lista("cboMarchioCE", fraAttr, 1450, 750, 2500,
                         TestiCodiciAttrezzatura(CodiciAttrezzatura::MarchioCE));
    Etichetta(QStringLiteral("Verifiche periodiche"), fraAttr, 4300, 780, 1900);
    cboVerifichePer = Lista("cboVerifichePer", fraAttr, 6300, 750, 2500,
                            TestiCodiciAttrezzatura(CodiciAttrezzatura::VerifichePer));
    CancellaConBackspace(cboMarchioCE);
    CancellaConBackspace(cboVerifichePer);
    fraAttr->setEnabled(false);
}

void PaginaMacchinari::ImpostaCampi()
{
    modTextEditBox::ImpostaCampo(*txtAttrDes, 100);
    ImpostaColonne(GridAttr, {{"AttrId", "Codice", 800},
                              {"AttrDes", "Descrizione del macchinario", 6800},
                              {"DesCe", "      Marcatura CE", 2100},
                              {"DesVer", "Verifiche periodiche", 2500}});
}

void PaginaMacchinari::Mostra(const cMacchinari& m)
{
    txtAttrId->LetText(QString::number(m.AttrId));
    txtAttrDes->LetText(m.AttrDes);
    // The letters follow the order of the list's entries, so a letter's place is its index: N,
    // second in SNC, selects entry 1.
    cboMarchioCE->setCurrentIndex(PosizioneLettera(m.AttrMarchioCE, QStringLiteral("SNC")));
    cboVerifichePer->setCurrentIndex(PosizioneLettera(m.AttrVerifichePer, QStringLiteral("SNO")));
}

void PaginaMacchinari::Riporta(cMacchinari& m) const
{
    m.AttrDes = txtAttrDes->text();
    // The first letter of the chosen text is stored; with nothing chosen the text is empty and so
    // is the field.
    m.AttrMarchioCE = cboMarchioCE->currentText().left(1);
    m.AttrVerifichePer = cboVerifichePer->currentText().left(1);
}

// Defined here because the header only forward declares cMacchinari, and unique_ptr needs the
// complete type to delete it.
PaginaMacchinari::~PaginaMacchinari() = default;

void PaginaMacchinari::MostraMacchinario() { Mostra(*macchinario_); }

void PaginaMacchinari::TrasferisciMacchinario()
{
    macchinario_->AttrDittaCod = qint32(Finestra().CodiceRecord());
    Riporta(*macchinario_);
}

void PaginaMacchinari::ImpostaPagina()
{
    ImpostaCampi();
    // This binds to the selection model the grid has now. A later setModel on the view would give
    // it another one, and row changes would no longer arrive here.
    connect(GridAttr->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &PaginaMacchinari::GridAttr_RowColChange);
    connect(GridAttr, &QTableView::doubleClicked, this, &PaginaMacchinari::GridAttr_DblClick);
}

bool PaginaMacchinari::Controlla() const { return !txtAttrDes->text().trimmed().isEmpty(); }

cRecord* PaginaMacchinari::Record() const { return macchinario_.get(); }

void PaginaMacchinari::GrigliaAttr()
{
    const qint64 ditta = Finestra().CodiceRecord();
    // The column names and the aliases DesCe and DesVer must match the names given to
    // ImpostaColonne.
    const QString sql = QStringLiteral("Select AttrId,AttrDes, ") +
                        SqlTestoCodiceAttrezzatura(QStringLiteral("AttrMarchioCe"), CodiciAttrezzatura::MarchioCE) +
                        QStringLiteral(" AS DesCe, ") +
                        SqlTestoCodiceAttrezzatura(QStringLiteral("AttrVerificheper"), CodiciAttrezzatura::VerifichePer) +
                        QStringLiteral(" AS DesVer  FROM Attrezzature_Macchinari Where AttrDittaCod = ") +
                        QString::number(ditta) + QStringLiteral(" Order by AttrId ");
    ModClassi::CaricaGriglia(GridAttr, sql, 0);
}

void PaginaMacchinari::Pulisci()
{
    // Index -1 means no choice, which Riporta turns into an empty letter.
    cboMarchioCE->setCurrentIndex(-1);
    cboVerifichePer->setCurrentIndex(-1);
    PaginaDettaglio::Pulisci();
}

bool PaginaMacchinari::Entra()
{
    Finestra().PosaTastiDettaglio(13050, 4545);
    return true;
}
