// The controls of the company window and their design places (twips).
#include "company/finestre/frmAziende.h"
#include "company/finestre/frmAziende_Ambienti.h"
#include "company/finestre/frmAziende_Lavoratori.h"
#include "company/finestre/frmAziende_Macchinari.h"
#include "company/finestre/frmAziende_Misure.h"
#include "company/finestre/frmAziende_Postazioni.h"
#include "company/finestre/frmAziende_Rumore.h"
#include "company/finestre/frmAziende_Sostanze.h"
#include "company/finestre/frmAziende_DatiAzienda.h"
#include "company/finestre/frmAziende_Strumento.h"
#include "company/finestre/frmAziende_Vibrazioni.h"

#include "core/ModelloRecordset.h"
#include "core/modFunzioni.h"
#include "forms/ControlliScheda.h"
#include "forms/PaginaSchedaAzienda.h"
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
#include <type_traits>

using modFunzioni::Px;
using namespace ControlliScheda;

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

    CreaPagine();
    // Tab 5: the three buttons of the tab.
    cmdCallSorgVibra = Bottone("cmdCallSorgVibra", QStringLiteral("Importa"), fraTastiSorgVibra, 0, 20, 1650);
    cmdCallSorgVibra->setToolTip(QStringLiteral("Richiama l'elenco delle sorgenti di vibrazione"));
    cmdTabellaSorgVibra = Bottone("cmdTabellaSorgVibra", QStringLiteral("Tabella sorgenti"), fraTastiSorgVibra, 1700, 20, 1650);
    cmdTabellaSorgVibra->setToolTip(QStringLiteral("Gestione della tabella Sorgenti di vibrazione"));
    cmdEliminaSorgVibra = Bottone("cmdEliminaSorgVibra", QStringLiteral("Elimina"), fraTastiSorgVibra, 3400, 20, 1650);
    cmdEliminaSorgVibra->setToolTip(QStringLiteral("Elimina elemento"));
    cmdEliminaSorgVibra->setEnabled(false);
    setFixedSize(Px(14300), Px(8350));
}

void frmAziende::CreaPagine()
{
    // Tabs 0, 1 and 11: the company sheet, a page of its own on each.
    std::array<PaginaSchedaAzienda*, 3> foglio{};
    const int schedeFoglio[] = {0, 1, 11};
    for (size_t i = 0; i < foglio.size(); ++i) {
        const int scheda = schedeFoglio[i];
        foglio[i] = new PaginaSchedaAzienda(this, Pagina[size_t(scheda)]);
        RiempiScheda(foglio[i], Pagina[size_t(scheda)]);
        pagine_.Imposta(scheda, [p = foglio[i]] { return p; });
    }
    Scheda = new SchedaAzienda(foglio[0], foglio[1], foglio[2], QStringLiteral("Descrizione revisione"), this);
    cmdLook[0] = Scheda->cmdLook[0];
    cmdLook[1] = Scheda->cmdLook[1];

    // Tab 2: the measuring instrument of the module.
    Strumento = new PaginaStrumento(Pagina[2], this);
    Strumento->ImpostaPagina(fraTastiStrumento, cmdSalvaStrumento, cmdAnnullaStrumento, cmdEliminaStrumento,
                             cmdTabellaStrumento);
    pagine_.Imposta(2, [this] { return Strumento; });

    // Tab 3: environments.
    Ambienti = new PaginaAmbienti(Pagina[3], this);
    Ambienti->ImpostaCampi();
    Ambienti->ImpostaPagina(Pagina[10]);
    pagine_.Imposta(3, [this] { return Ambienti; });

    // A list page built when first reached: made on Pagina[scheda] for this
    // window, set up by `imposta`, found by the shared paths through pagine_.
    const auto alBisogno = [this](auto& pagina, int scheda, auto imposta) {
        using P = std::remove_pointer_t<decltype(pagina.Costruita())>;
        pagina.Imposta([this, scheda] { return new P(Pagina[size_t(scheda)], this); }, imposta);
        pagine_.Imposta(
            scheda, [&pagina] { return pagina.get(); }, [&pagina] { return pagina.Costruita(); });
    };
    // Tab 4: noise sources with their ten measurements.
    alBisogno(Rumore, 4, [](PaginaRumore* p) { p->ImpostaPagina(); });
    // Tab 5: vibration sources, shown only (edited in their own window).
    alBisogno(Vibrazioni, 5, [this](PaginaVibrazioni* p) {
        p->ImpostaPagina(fraTastiSorgVibra, cmdCallSorgVibra, cmdTabellaSorgVibra, cmdEliminaSorgVibra);
    });
    // Tab 6: machinery.
    alBisogno(Macchinari, 6, [](PaginaMacchinari* p) { p->ImpostaPagina(); });
    // Tab 7: substances; module 1 edits them here, module 3 shows results.
    alBisogno(Sostanze, 7, [](PaginaSostanze* p) { p->ImpostaPagina(); });
    // Tab 8: display-screen workstations.
    alBisogno(Postazioni, 8, [](PaginaPostazioni* p) { p->ImpostaPagina(); });

    // Tab 9: the environment chosen on the left, its workers on the right.
    Lavoratori = new PaginaLavoratori(Pagina[9], this, Ambienti);
    Lavoratori->ImpostaCampi();
    Lavoratori->ImpostaPagina();
    pagine_.Imposta(9, [this] { return Lavoratori; });

    // Tab 10: the measures (module 8 chooses the environment on its grid).
    Misure = new PaginaMisure(Pagina[10], this, Ambienti);
    Misure->FinestraAperta = [this] { return caricata_ && !scaricata_; };
    Misure->ImpostaPagina(cmdSalvaMisure, cmdSalva);
    pagine_.Imposta(10, [this] { return Misure; });

    // The company's own data: the sheet and the instrument's fields.
    Dati = new PaginaDatiAzienda(this, this, azienda_, Scheda, txtDittaCod, lblRaso, Strumento);
}
