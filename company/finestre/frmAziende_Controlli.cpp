// The controls of the company window and their design places (twips).
#include "company/finestre/frmAziende.h"
#include "company/finestre/frmAziende_Rumore.h"
#include "company/finestre/frmAziende_Vibrazioni.h"

#include "company/finestre/frmAziende_Macchinari.h"
#include "company/finestre/frmAziende_Postazioni.h"
#include "company/finestre/frmAziende_Sostanze.h"
#include "company/finestre/frmAziende_Strumento.h"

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

QFrame* Cornice(const char* nome, QWidget* padre, int left, int top, int width, int height)
{
    auto* f = new QFrame(padre);
    f->setObjectName(QString::fromLatin1(nome));
    Geo(f, left, top, width, height);
    return f;
}

} // namespace

void frmAziende::CreaControlli()
{
    // Key frame, name, tabs and the company commands.
    fraCodice = Riquadro("fraCodice", QString(), this, 90, 30, 4200, 600);
    Etichetta(QStringLiteral("Codice azienda"), fraCodice, 120, 170, 1550);
    txtDittaCod = Campo(QStringLiteral("txtDittaCod"), fraCodice, 1700, 170, 1050);
    cmdLook[2] = Elenco(QStringLiteral("cmdLook(2)"), QStringLiteral("Mostra elenco"), fraCodice, 2800, 150);
    lblRaso = Valore("lblRaso", this, 4400, 180, 9800);

    SSTab = new QTabWidget(this);
    SSTab->setObjectName(QStringLiteral("SSTab"));
    // Wide enough for the eight tabs of modules 4 and 5 in one row.
    Geo(SSTab, 90, 690, 14120, 7000);
    const char* const didascalie[] = {"&Dati generali", "&Altri dati azienda", "Strumen&ti di Misura",
                                      "Am&bienti", "Sorgenti di rum&ore", "Sorgenti &vibrazioni",
                                      "Attrezzatur&e", "&Sostanze", "Posta&zioni VDT",
                                      "&Lavoratori", "Misure di &Prevenzione", "&Revisioni"};
    AggiungiSchede(SSTab, Pagina, didascalie);

    cmdNuovo = Bottone("cmdNuovo", QStringLiteral("&Nuovo"), this, 90, 7800, 1150);
    // New needs no code: an empty code field must not hold the click back.
    cmdNuovo->setProperty("CausesValidation", false);
    cmdElimina = Bottone("cmdElimina", QStringLiteral("&Elimina"), this, 1290, 7800, 1150);
    cmdSalva = Bottone("cmdSalva", QStringLiteral("&Registra"), this, 2490, 7800, 1150);
    cmdAnnulla = Bottone("cmdAnnulla", QStringLiteral("&Annulla"), this, 3690, 7800, 1150);
    cmdAnnulla->setProperty("CausesValidation", false);
    cmdGeneraDoc = Bottone("cmdGeneraDoc", QStringLiteral("&Genera doc."), this, 4890, 7800, 1350);
    cmdGeneraDoc->setToolTip(QStringLiteral("Genera documento"));
    cmdSalvaMisure = Bottone("cmdSalvaMisure", QStringLiteral("&Registra"), this, 6290, 7800, 1150);
    cmdSalvaMisure->hide();

    // Detail commands: "Nuovo" and "Annulla" share one place.
    fraTastiDett = Cornice("fraTastiDett", Pagina[3], 10650, 4545, 900, 1650);
    cmdDuplicaDett = Bottone("cmdDuplicaDett", QStringLiteral("Duplica"), fraTastiDett, 0, 0, 900);
    cmdDuplicaDett->setToolTip(QStringLiteral("Duplica elemento"));
    cmdNuovoDett = Bottone("cmdNuovoDett", QStringLiteral("Nuovo"), fraTastiDett, 0, 410, 900);
    cmdNuovoDett->setToolTip(QStringLiteral("Nuovo elemento"));
    cmdAnnullaDett = Bottone("cmdAnnullaDett", QStringLiteral("Annulla"), fraTastiDett, 0, 410, 900);
    cmdAnnullaDett->setToolTip(QStringLiteral("Annulla modifiche"));
    cmdAnnullaDett->setProperty("CausesValidation", false);
    cmdSalvaDett = Bottone("cmdSalvaDett", QStringLiteral("Registra"), fraTastiDett, 0, 820, 900);
    cmdSalvaDett->setToolTip(QStringLiteral("Registra elemento"));
    cmdEliminaDett = Bottone("cmdEliminaDett", QStringLiteral("Elimina"), fraTastiDett, 0, 1230, 900);
    cmdEliminaDett->setToolTip(QStringLiteral("Elimina elemento"));
    // Browsing: nothing being edited.
    cmdAnnullaDett->hide();
    for (QPushButton* b : {cmdDuplicaDett, cmdSalvaDett, cmdEliminaDett}) b->setEnabled(false);

    fraTastiStrumento = Cornice("fraTastiStrumento", this, 7450, 7780, 6750, 440);
    cmdSalvaStrumento = Bottone("cmdSalvaStrumento", QStringLiteral("&Registra"), fraTastiStrumento, 0, 20, 1650);
    cmdSalvaStrumento->setToolTip(QStringLiteral("Registra"));
    cmdAnnullaStrumento = Bottone("cmdAnnullaStrumento", QStringLiteral("&Annulla"), fraTastiStrumento, 1700, 20, 1650);
    cmdAnnullaStrumento->setToolTip(QStringLiteral("Annulla"));
    cmdAnnullaStrumento->setProperty("CausesValidation", false);
    cmdEliminaStrumento = Bottone("cmdEliminaStrumento", QStringLiteral("&Elimina"), fraTastiStrumento, 3400, 20, 1650);
    cmdEliminaStrumento->setToolTip(QStringLiteral("Elimina"));
    cmdTabellaStrumento = Bottone("cmdTabellaStrumento", QStringLiteral("Tabella strumenti"), fraTastiStrumento, 5100, 20, 1650);
    cmdTabellaStrumento->setToolTip(QStringLiteral("Gestione della tabella Strumenti di misura"));
    fraTastiStrumento->hide();
    fraTastiSorgVibra = Cornice("fraTastiSorgVibra", this, 9150, 7780, 5050, 440);
    fraTastiSorgVibra->hide();

    CreaSchedeDati();
    CreaSchedeDettaglio();
    CreaSchedaMisure();
    CreaControlliSorgenti();
    setFixedSize(Px(14300), Px(8350));
}

void frmAziende::CreaSchedeDati()
{
    // Tabs 0, 1 and 11: the company sheet.
    Scheda = new SchedaAzienda(Pagina[0], Pagina[1], Pagina[11], QStringLiteral("Descrizione revisione"), this);
    cmdLook[0] = Scheda->cmdLook[0];
    cmdLook[1] = Scheda->cmdLook[1];

    // Tab 2: the measuring instrument of the module.
    Strumento = new PaginaStrumento(Pagina[2]);
}

void frmAziende::CreaSchedeDettaglio()
{
    auto nascosto = [](const QString& nome, QWidget* padre) {
        auto* t = new usrText(padre);
        t->setObjectName(nome);
        t->hide();
        return t;
    };

    // Tab 3: environments. The grid is placed by the tab change.
    QWidget* p = Pagina[3];
    GridAmbi = Griglia("GridAmbi", p, 90, 510, 11130, 3945);
    FraAmbi = Riquadro("FraAmbi", QString(), p, 90, 4500, 6765, 1900);
    txtAmbiId = nascosto(QStringLiteral("txtAmbiId"), FraAmbi);
    Etichetta(QStringLiteral("Descrizione"), FraAmbi, 120, 300, 1300);
    txtAmbiDes = Campo(QStringLiteral("txtAmbiDes"), FraAmbi, 1450, 300, 5000);
    Etichetta(QStringLiteral("Attività"), FraAmbi, 120, 700, 1300);
    txtAmbiAtt = Campo(QStringLiteral("txtAmbiAtt"), FraAmbi, 1450, 700, 5000);
    FraAmbi->setEnabled(false);
    fraRischiSicurezza = Riquadro("fraRischiSicurezza", QStringLiteral("Rischi per la sicurezza "), p, 7545, 90, 4100, 1400);
    fraRischiSalute = Riquadro("fraRischiSalute", QStringLiteral("Rischi per la salute "), p, 7545, 1550, 4100, 1600);
    fraRischiTrasv = Riquadro("fraRischiTrasv", QStringLiteral("Rischi trasversali "), p, 7545, 3210, 4100, 1250);
    fraLivRisInc = Riquadro("fraLivRisInc", QStringLiteral("Livello rischio incendio"), p, 7545, 510, 4100, 2000);
    fraTastiMisure = Cornice("fraTastiMisure", p, 8000, 4800, 3600, 900);
    cmdMisurePreven = Bottone("cmdMisurePreven", QStringLiteral("Misure di prevenzione adottate"), fraTastiMisure, 0, 0, 3600);
    cmdCaratteristiche =
        Bottone("cmdCaratteristiche", QStringLiteral("Scheda caratteristiche ambiente"), fraTastiMisure, 0, 450, 3600);
    cmdCaratteristiche->hide();
    for (QWidget* w : {static_cast<QWidget*>(fraRischiSicurezza), static_cast<QWidget*>(fraRischiSalute),
                       static_cast<QWidget*>(fraRischiTrasv), static_cast<QWidget*>(fraLivRisInc),
                       static_cast<QWidget*>(fraTastiMisure)})
        w->hide();

    // Tab 4: noise sources with their ten measurements.
    Rumore = new PaginaRumore(Pagina[4]);
    pagine_[4] = Rumore;

    // Tab 5: vibration sources, shown only (edited in their own window).
    Vibrazioni = new PaginaVibrazioni(Pagina[5]);
    pagine_[5] = Vibrazioni;

    // Tab 6: machinery.
    Macchinari = new PaginaMacchinari(Pagina[6]);
    pagine_[6] = Macchinari;

    // Tab 7: substances; module 1 edits them here, module 3 shows results.
    Sostanze = new PaginaSostanze(Pagina[7]);
    pagine_[7] = Sostanze;

    // Tab 8: display-screen workstations.
    Postazioni = new PaginaPostazioni(Pagina[8]);
    pagine_[8] = Postazioni;

    // Tab 9: the environment chosen on the left, its workers on the right.
    p = Pagina[9];
    Etichetta(QStringLiteral("Ambiente"), p, 90, 150, 1200);
    lblAmbi = Valore("lblAmbi", p, 90, 510, 3810);
    chkTuttiLavo = new QCheckBox(QStringLiteral("Visualizza tutti i dipendenti"), p);
    chkTuttiLavo->setObjectName(QStringLiteral("chkTuttiLavo"));
    Geo(chkTuttiLavo, 90, 3900, 3810, 300);
    GridLavo = Griglia("GridLavo", p, 4000, 90, 8940, 3900);
    Etichetta(QStringLiteral("Totale lavoratori"), p, 4000, 4050, 1500);
    lblTotaleLav = Valore("lblTotaleLav", p, 5550, 4050, 1500);
    fraLavo = Riquadro("fraLavo", QString(), p, 90, 4450, 12850, 2000);
    txtLavoId = nascosto(QStringLiteral("txtLavoId"), fraLavo);
    Etichetta(QStringLiteral("Nominativo"), fraLavo, 120, 300, 1300);
    txtNomi = Campo(QStringLiteral("txtNomi"), fraLavo, 1450, 300, 5000);
    Etichetta(QStringLiteral("Mansione"), fraLavo, 120, 700, 1300);
    txtMans = Campo(QStringLiteral("txtMans"), fraLavo, 1450, 700, 5000);
    Etichetta(QStringLiteral("Note"), fraLavo, 120, 1100, 1300);
    txtNote = Campo(QStringLiteral("txtNote"), fraLavo, 1450, 1100, 5000);
    chkPrimoSoccorso = new QCheckBox(QStringLiteral("Addetto al primo soccorso"), fraLavo);
    chkPrimoSoccorso->setObjectName(QStringLiteral("chkPrimoSoccorso"));
    Geo(chkPrimoSoccorso, 1450, 1550, 3200, 300);
    chkPrevIncendi =
        new QCheckBox(QStringLiteral("Addetto alla prevenzione incendi e gestione delle emergenze"), fraLavo);
    chkPrevIncendi->setObjectName(QStringLiteral("chkPrevIncendi"));
    chkPrevIncendi->setToolTip(chkPrevIncendi->text());
    Geo(chkPrevIncendi, 4700, 1550, 6000, 300);
    cmdValutaLav = Bottone("cmdValutaLav", QString(), fraLavo, 6650, 1000, 3900);
    cmdValutaLav->hide();
    fraLavo->setEnabled(false);
}

void frmAziende::CreaSchedaMisure()
{
    QWidget* p = Pagina[10];
    lblTitoloMisure = new QLabel(p);
    lblTitoloMisure->setObjectName(QStringLiteral("lblTitoloMisure"));
    lblTitoloMisure->setAutoFillBackground(true);
    Geo(lblTitoloMisure, 90, 90, 10000, 300);
    lblInformaIncendio = new QLabel(
        QStringLiteral("Selezionare l'ambiente + doppio click per elaborare le misure di prevenzione e protezione"), p);
    lblInformaIncendio->setObjectName(QStringLiteral("lblInformaIncendio"));
    Geo(lblInformaIncendio, 90, 150, 11130, 300);
    lblInformaIncendio->hide();
    for (int i = 0; i < 2; ++i) {
        auto* l = new QLabel(i == 0 ? QStringLiteral("<") : QStringLiteral(">"), p);
        l->setObjectName(Indice("PicPrecSucc", i));
        Geo(l, 10800 + i * 400, 90, 350, 300);
        l->hide();
        PicPrecSucc[size_t(i)] = l;
    }
    fraMisure = Cornice("fraMisure", p, 90, 450, 11500, 5700);
    fraMisureGen1 = Riquadro("fraMisureGen1", QStringLiteral("Misure generali"), fraMisure, 90, 270, 5600, 2600);
    fraMisureGen2 = Riquadro("fraMisureGen2", QStringLiteral("Misure generali"), fraMisure, 5800, 270, 5600, 2600);
    fraMisureSpecif = Riquadro("fraMisureSpecif", QStringLiteral("Misure specifiche"), fraMisure, 90, 2950, 11300, 2600);
    for (int i = 0; i < 2; ++i) {
        fraMisureRumoA[size_t(i)] = Riquadro("fraMisureRumoA", QString(), fraMisure, 90, 90, 11300, 5500);
        fraMisureRumoA[size_t(i)]->setObjectName(Indice("fraMisureRumoA", i));
        fraMisureVibraA[size_t(i)] = Riquadro("fraMisureVibraA", QString(), fraMisure, 90, 90, 11300, 5500);
        fraMisureVibraA[size_t(i)]->setObjectName(Indice("fraMisureVibraA", i));
    }
    fraMisureMMC = Riquadro("fraMisureMMC", QString(), fraMisure, 90, 90, 11300, 5500);
    fraVuoto = Cornice("fraVuoto", fraMisure, 90, 90, 11300, 5500);
    for (QWidget* w : fraMisure->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) w->hide();
    for (int i = 0; i < 9; ++i) {
        auto* t = new QTextEdit(fraMisure);
        t->setObjectName(Indice("RtbMisPrev", i));
        t->setAcceptRichText(false);
        Geo(t, 180 + (i % 3) * 3750, 450 + (i / 3) * 1750, 3600, 1600);
        RtbMisPrev[size_t(i)] = t;
    }
    fraMisure->hide();
    txtMiprId = new usrText(p);
    txtMiprId->setObjectName(QStringLiteral("txtMiprId"));
    txtMiprId->hide();
    txtMippId = new usrText(p);
    txtMippId->setObjectName(QStringLiteral("txtMippId"));
    txtMippId->hide();

    // The measure button frames of the modules (their entries come with the
    // measures of each module).
    fraTastiMisChimico = Cornice("fraTastiMisChimico", p, 180, 6200, 11000, 300);
    fraTastiMisRumore = Cornice("fraTastiMisRumore", p, 180, 6200, 11000, 300);
    fraTastiMisVibra = Cornice("fraTastiMisVibra", p, 180, 6200, 11000, 300);
    fraTastiMIsMMC = Cornice("fraTastiMIsMMC", p, 180, 6200, 11000, 300);
    for (QFrame* f : {fraTastiMisChimico, fraTastiMisRumore, fraTastiMisVibra, fraTastiMIsMMC}) f->hide();
    CreaMisure();
}
