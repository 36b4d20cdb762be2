// Tabs 4 and 5 of the site window: workers and equipment on the site.
#include "site/finestre/frmCantieri_Lavoratori.h"

#include "company/dati/cMacchinari.h"
#include "core/ModelloRecordset.h"
#include "forms/ControlliScheda.h"
#include "forms/usrText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

using namespace ControlliScheda;

namespace {

QCheckBox* Casella(const char* nome, const char* testo, QWidget* padre, int left, int top)
{
    auto* c = new QCheckBox(QString::fromUtf8(testo), padre);
    c->setObjectName(QString::fromLatin1(nome));
    Geo(c, left, top, 4200, 270);
    return c;
}

QComboBox* Tendina(const char* nome, QWidget* padre, int left, int top, int width, const QStringList& voci)
{
    auto* c = new QComboBox(padre);
    c->setObjectName(QString::fromLatin1(nome));
    c->addItems(voci);
    c->setCurrentIndex(-1);
    Geo(c, left, top, width, AltezzaCampo);
    return c;
}

} // namespace

CantieriLavoratori::CantieriLavoratori(QWidget* tab4, QWidget* tab5) : QObject(tab4)
{
    setObjectName(QStringLiteral("CantieriLavoratori"));
    chkTuttiLavo = new QCheckBox(QStringLiteral("Visualizza tutti i dipendenti"), tab4);
    chkTuttiLavo->setObjectName(QStringLiteral("chkTuttiLavo"));
    Geo(chkTuttiLavo, 90, 120, 3800, 300);
    GridLavo = Griglia("GridLavo", tab4, 4170, 900, 7400, 2900);
    GridLavo->setModel(new ModelloRecordset(GridLavo));
    ImpostaColonne(GridLavo, {{"LavoId", "Codice", 800}, {"LavoRaso", "Nominativo", 3500}, {"LavoMans", "Mansione", 2800}});
    QLabel* l27 = Etichetta(QStringLiteral("Totale lavoratori"), tab4, 4170, 3850, 1600);
    l27->setObjectName(Indice("lblFieldLabel", 27));
    lblTotaleLav = Valore("lblTotaleLav", tab4, 5800, 3850, 800);
    fraLavo = Riquadro("fraLavo", QStringLiteral("Lavoratore"), tab4, 90, 4250, 10400, 1450);
    txtLavoId = Campo(QStringLiteral("txtLavoId"), fraLavo, 0, 0, 10);
    txtLavoId->hide();
    Etichetta(QStringLiteral("Nominativo"), fraLavo, 120, 280, 1200);
    txtNomi = Campo(QStringLiteral("txtNomi"), fraLavo, 1400, 280, 4500);
    Etichetta(QStringLiteral("Mansione"), fraLavo, 120, 680, 1200);
    txtMans = Campo(QStringLiteral("txtMans"), fraLavo, 1400, 680, 4500);
    lblAmbiente = Etichetta(QStringLiteral("Ambiente"), fraLavo, 120, 1080, 1200);
    lblAmbiente->setObjectName(QStringLiteral("lblAmbiente"));
    cboAmbienti = Tendina("cboAmbienti", fraLavo, 1400, 1050, 3950, {});
    cmdNuovoAmbi = Bottone("cmdNuovoAmbi", QStringLiteral("..."), fraLavo, 5400, 1050, 500, AltezzaCampo);
    cmdNuovoAmbi->setToolTip(QStringLiteral("Nuovo ambiente"));
    for (QWidget* w : std::initializer_list<QWidget*>{lblAmbiente, cboAmbienti, cmdNuovoAmbi}) w->hide();
    chkPrimoSoccorso = Casella("chkPrimoSoccorso", "Addetto al primo soccorso", fraLavo, 6100, 230);
    chkPrevIncendi = Casella("chkPrevIncendi", "Addetto alla prevenzione incendi", fraLavo, 6100, 520);
    chkPonteggio = Casella("chkPonteggio", "Addetto montaggio/smontaggio ponteggio", fraLavo, 6100, 810);
    chkDemolizione = Casella("chkDemolizione", "Addetto alle opere di demolizione", fraLavo, 6100, 1100);
    fraLavo->setEnabled(false);

    GridAttr = Griglia("GridAttr", tab5, 4170, 900, 7700, 3075);
    GridAttr->setModel(new ModelloRecordset(GridAttr));
    ImpostaColonne(GridAttr, {{"AttrId", "Codice", 800},
                              {"AttrDes", "Descrizione del macchinario", 3100},
                              {"DesCe", "Marchio CE", 1400},
                              {"DesVer", "Verifiche periodiche", 2100}});
    FraAttr = Riquadro("FraAttr", QStringLiteral("Macchina / attrezzatura"), tab5, 90, 4250, 10400, 1450);
    txtAttrId = Campo(QStringLiteral("txtAttrId"), FraAttr, 0, 0, 10);
    txtAttrId->hide();
    Etichetta(QStringLiteral("Descrizione"), FraAttr, 120, 280, 1200);
    txtAttrDes = Campo(QStringLiteral("txtAttrDes"), FraAttr, 1400, 280, 8800);
    Etichetta(QStringLiteral("Marcatura CE"), FraAttr, 120, 720, 1250);
    cboMarchioCE = Tendina("cboMarchioCE", FraAttr, 1400, 690, 2500,
                           TestiCodiciAttrezzatura(CodiciAttrezzatura::MarchioCE));
    Etichetta(QStringLiteral("Verifiche periodiche"), FraAttr, 4300, 720, 1800);
    // This list's last item has always ended with a blank.
    QStringList verifiche = TestiCodiciAttrezzatura(CodiciAttrezzatura::VerifichePer);
    verifiche.last() += u' ';
    cboVerifichePer = Tendina("cboVerifichePer", FraAttr, 6150, 690, 2500, verifiche);
    FraAttr->setEnabled(false);
}

void CantieriLavoratori::ImpostaModulo(int modulo)
{
    // Visible everywhere; each flag only where its plan uses it.
    chkPonteggio->setEnabled(modulo == 13);
    chkDemolizione->setEnabled(modulo == 14);
}
