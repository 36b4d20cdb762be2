// The controls of the stress window, their places (twips) and the grids'
// columns.
#include "ergonomics/finestre/frmStress.h"

#include "core/ModelloRecordset.h"
#include "core/modFunzioni.h"
#include "forms/ControlliScheda.h"
#include "forms/SchedaAzienda.h"
#include "forms/frmComuni.h"
#include "forms/usrText.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>

using modFunzioni::Px;
using namespace ControlliScheda;

namespace {

constexpr int Riga = 400; // distance of two rows of fields

usrText* Nascosto(const char* nome, QWidget* padre)
{
    auto* t = new usrText(padre);
    t->setObjectName(QString::fromLatin1(nome));
    t->hide();
    return t;
}

QCheckBox* Casella(const char* nome, const QString& testo, QWidget* padre, int left, int top, int width)
{
    auto* c = new QCheckBox(testo, padre);
    c->setObjectName(QString::fromLatin1(nome));
    Geo(c, left, top, width, AltezzaCampo);
    return c;
}

} // namespace

void frmStress::CreaControlli()
{
    fraCodice = Riquadro("fraCodice", QString(), this, 90, 30, 3700, 600);
    Etichetta(QStringLiteral("Codice azienda"), fraCodice, 120, 170, 1500);
    txtDittaCod = Campo(QStringLiteral("txtDittaCod"), fraCodice, 1650, 170, 1300);
    cmdLook[2] = Elenco(QStringLiteral("cmdLook(2)"), QStringLiteral("Mostra elenco"), fraCodice, 3000, 150);
    lblRaso = Valore("lblRaso", this, 3900, 180, 7700);
    lblRaso->hide(); // shown on every tab but the first

    SSTab = new QTabWidget(this);
    SSTab->setObjectName(QStringLiteral("SSTab"));
    Geo(SSTab, 90, 690, 11820, 6750);
    const char* const didascalie[NumeroSchede] = {"&Dati generali", "&Altri dati azienda", "Am&bienti", "&Lavoratori",
                                                  "&Gruppi", "&Questionari", "&Revisioni"};
    AggiungiSchede(SSTab, Pagina, didascalie);

    cmdNuovo = Bottone("cmdNuovo", QStringLiteral("&Nuovo"), this, 90, 7530, 1300);
    cmdElimina = Bottone("cmdElimina", QStringLiteral("&Elimina"), this, 1440, 7530, 1300);
    cmdSalva = Bottone("cmdSalva", QStringLiteral("&Registra"), this, 2790, 7530, 1300);
    cmdAnnulla = Bottone("cmdAnnulla", QStringLiteral("&Annulla"), this, 4140, 7530, 1300);
    cmdAnnulla->setProperty("CausesValidation", false);
    cmdGeneraDoc = Bottone("cmdGeneraDoc", QStringLiteral("&Genera doc."), this, 7300, 7530, 1900);
    cmdGeneraDoc->setToolTip(QStringLiteral("Genera documento"));
    cmdStampaQuest = Bottone("cmdStampaQuest", QStringLiteral("&Questionario"), this, 9300, 7530, 1900);
    cmdStampaQuest->setToolTip(QStringLiteral("Apre il modulo del questionario"));
    cmdStampaQuest->setProperty("CausesValidation", false);

    // Detail buttons: new and cancel share one place. Placed on a list tab
    // by the tab change.
    fraTastiDett = new QFrame(Pagina[SchedaAmbienti]);
    fraTastiDett->setObjectName(QStringLiteral("fraTastiDett"));
    Geo(fraTastiDett, 10650, 4545, 800, 1650);
    cmdNuovoDett = Bottone("cmdNuovoDett", QStringLiteral("Nuovo"), fraTastiDett, 0, 0, 800);
    cmdNuovoDett->setToolTip(QStringLiteral("Nuovo"));
    cmdAnnullaDett = Bottone("cmdAnnullaDett", QStringLiteral("Annulla"), fraTastiDett, 0, 0, 800);
    cmdAnnullaDett->setToolTip(QStringLiteral("Annulla"));
    cmdAnnullaDett->setProperty("CausesValidation", false);
    cmdEliminaDett = Bottone("cmdEliminaDett", QStringLiteral("Elimina"), fraTastiDett, 0, 410, 800);
    cmdEliminaDett->setToolTip(QStringLiteral("Elimina"));
    cmdSalvaDett = Bottone("cmdSalvaDett", QStringLiteral("Registra"), fraTastiDett, 0, 820, 800);
    cmdSalvaDett->setToolTip(QStringLiteral("Registra"));
    cmdAnnullaDett->hide();
    cmdEliminaDett->setEnabled(false);
    cmdSalvaDett->setEnabled(false);

    txtAmbiId = Nascosto("txtAmbiId", this);
    txtLavoId = Nascosto("txtLavoId", this);
    txtGrupId = Nascosto("txtGrupId", this);
    txtQuestId = Nascosto("txtQuestId", this);

    // Tabs 0, 1 and 6: the company sheet.
    Scheda = new SchedaAzienda(Pagina[SchedaDati], Pagina[SchedaAltriDati], Pagina[SchedaRevisioni],
                               QStringLiteral("Motivazione"), this);
    cmdLook[0] = Scheda->cmdLook[0];
    cmdLook[1] = Scheda->cmdLook[1];
    CreaSchedeElenchi();
    setFixedSize(Px(12000), Px(8050));
}

void frmStress::CreaSchedeElenchi()
{
    // Tab 2: environments; the grid is placed by the tab change.
    QWidget* p = Pagina[SchedaAmbienti];
    GridAmbi = Griglia("GridAmbi", p, 90, 480, 11115, 3645);
    FraAmbi = Riquadro("FraAmbi", QString(), p, 90, 4250, 10400, 1300);
    Etichetta(QStringLiteral("Ambiente di lavoro"), FraAmbi, 120, 250, 1900);
    txtAmbiDes = Campo(QStringLiteral("txtAmbiDes"), FraAmbi, 2050, 250, 5000);
    Etichetta(QStringLiteral("Descrizione attività"), FraAmbi, 120, 700, 1900);
    txtAmbiAtt = Campo(QStringLiteral("txtAmbiAtt"), FraAmbi, 2050, 700, 8200);
    FraAmbi->setEnabled(false);

    // Tab 3: the environment chosen on the left, its workers on the right.
    p = Pagina[SchedaLavoratori];
    Etichetta(QStringLiteral("Ambiente"), p, 90, 150, 1000);
    lblAmbi = Valore("lblAmbi", p, 90, 480, 3810);
    GridLavo = Griglia("GridLavo", p, 4000, 480, 7650, 2835);
    Etichetta(QStringLiteral("Totale lavoratori"), p, 4000, 3400, 1700);
    lblTotaleLav = Valore("lblTotaleLav", p, 5750, 3400, 900);
    chkTuttiLavo = Casella("chkTuttiLavo", QStringLiteral("Visualizza tutti i dipendenti"), p, 7500, 3400, 3700);
    fraLavo = Riquadro("fraLavo", QString(), p, 90, 3900, 10400, 2300);
    Etichetta(QStringLiteral("Nominativo"), fraLavo, 120, 250, 1300);
    txtNomi = Campo(QStringLiteral("txtNomi"), fraLavo, 1450, 250, 6000);
    Etichetta(QStringLiteral("Mansione"), fraLavo, 120, 250 + Riga, 1300);
    txtMans = Campo(QStringLiteral("txtMans"), fraLavo, 1450, 250 + Riga, 6000);
    Etichetta(QStringLiteral("Note"), fraLavo, 120, 250 + 2 * Riga, 1300);
    txtNote = Campo(QStringLiteral("txtNote"), fraLavo, 1450, 250 + 2 * Riga, 8800);
    chkPrimoSoccorso = Casella("chkPrimoSoccorso", QStringLiteral("Addetto al primo soccorso"), fraLavo, 1450,
                               250 + 3 * Riga, 3000);
    chkPrevIncendi = Casella("chkPrevIncendi",
                             QStringLiteral("Addetto alla prevenzione incendi e gestione delle emergenze"), fraLavo,
                             4500, 250 + 3 * Riga, 5850);
    fraLavo->setEnabled(false);

    // Tab 4: groups and the result of their questionnaires.
    p = Pagina[SchedaGruppi];
    GridGruppi = Griglia("GridGruppi", p, 90, 480, 11115, 3645);
    fraGruppi = Riquadro("fraGruppi", QString(), p, 90, 4250, 10400, 1700);
    Etichetta(QStringLiteral("Descrizione gruppo "), fraGruppi, 120, 250, 1900);
    txtGrupDes = Campo(QStringLiteral("txtGrupDes"), fraGruppi, 2050, 250, 8200);
    Etichetta(QStringLiteral("Numero questionari "), fraGruppi, 120, 250 + Riga, 1900);
    lblNumQuest = Valore("lblNumQuest", fraGruppi, 2050, 250 + Riga, 700);
    Etichetta(QStringLiteral("Risp. Neg. < 7"), fraGruppi, 3000, 250 + Riga, 1400);
    lblRispNegA = Valore("lblRispNegA", fraGruppi, 4450, 250 + Riga, 700);
    Etichetta(QStringLiteral("Risp. Neg. 7-13"), fraGruppi, 5400, 250 + Riga, 1500);
    lblRispNegB = Valore("lblRispNegB", fraGruppi, 6950, 250 + Riga, 700);
    Etichetta(QStringLiteral("Risp. Neg. > 13"), fraGruppi, 7900, 250 + Riga, 1500);
    lblRispNegC = Valore("lblRispNegC", fraGruppi, 9450, 250 + Riga, 700);
    Etichetta(QStringLiteral("Livello del rischio da Stress"), fraGruppi, 120, 250 + 2 * Riga, 2800);
    lblLivRischioStress = Valore("lblLivRischioStress", fraGruppi, 3000, 250 + 2 * Riga, 2500);
    fraGruppi->setEnabled(false);

    // Tab 5: the group chosen on the left, its questionnaires on the right.
    p = Pagina[SchedaQuestionari];
    Etichetta(QStringLiteral("Gruppo"), p, 90, 150, 1000);
    lblGruppo = Valore("lblGruppo", p, 90, 480, 3810);
    GridQuest = Griglia("GridQuest", p, 4000, 480, 7650, 2835);
    Etichetta(QStringLiteral("Totale questionari"), p, 4000, 3400, 1700);
    lblTotaleQuest = Valore("lblTotaleQuest", p, 5750, 3400, 900);
    chkTuttiQuest = Casella("chkTuttiQuest", QStringLiteral("Visualizza tutti i questionari"), p, 7500, 3400, 3700);
    fraQuestionario = Riquadro("fraQuestionario", QString(), p, 90, 3900, 10400, 1700);
    Etichetta(QStringLiteral("Rif. questionario"), fraQuestionario, 120, 250, 2300);
    lblMansione = Valore("lblMansione", fraQuestionario, 2450, 250, 7800);
    Etichetta(QStringLiteral("Data di compilazione"), fraQuestionario, 120, 250 + Riga, 2300);
    lblData = Valore("lblData", fraQuestionario, 2450, 250 + Riga, 1400);
    Etichetta(QStringLiteral("Totale risposte negative "), fraQuestionario, 120, 250 + 2 * Riga, 2300);
    lblRispNeg = Valore("lblRispNeg", fraQuestionario, 2450, 250 + 2 * Riga, 700);
    fraQuestionario->setEnabled(false);
}

void frmStress::ImpostaGriglie()
{
    ImpostaColonne(GridAmbi, {{"AmbiId", "Codice", 750}, {"AmbiDes", "Ambiente di lavoro", 2900}, {"AmbiAtt", "Descrizione attività", 7100}});
    ImpostaColonne(GridLavo, {{"LavoId", "Codice", 750}, {"LavoRaso", "Nominativo", 3200}, {"LavoMans", "Mansione", 3400}});
    ImpostaColonne(GridGruppi, {{"GrupId", "Codice", 750},
                                {"GrupDes", "Descrizione gruppo", 5745},
                                {"GrupLivelloStress", "Livello di Rischio", 2100},
                                {"GrupTotQuest", "Numero questionari", 2150}});
    ImpostaColonne(GridQuest, {{"QuestId", "Codice", 750},
                               {"GrupDes", "Gruppo", 1000},
                               {"QuestMansione", "Rif. questionario", 1750},
                               {"QuestData", "Data compilazione", 1950},
                               {"QuestTotRispNeg", "Totale Risp. Neg.", 1800}});
}
