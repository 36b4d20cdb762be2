// Tabs 2 and 3 of the site window: principal companies and contractors,
// and the company grid and detail buttons shared by tabs 2 to 6.
#include "site/finestre/frmCantieri_Imprese.h"

#include "core/Immagini.h"
#include "core/ModelloRecordset.h"
#include "forms/ControlliScheda.h"
#include "forms/usrText.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QTextEdit>

using namespace ControlliScheda;

CantieriImprese::CantieriImprese(QWidget* tab2, QWidget* tab3) : QObject(tab3), Principali(tab2), Appaltatrici(tab3)
{
    setObjectName(QStringLiteral("CantieriImprese"));
    fraDesImprPrinc = Riquadro("fraDesImprPrinc", QStringLiteral("Impresa principale"), tab2, 7200, 60, 4400, 700);
    lblDesImprPrinc = Valore("lblDesImprPrinc", fraDesImprPrinc, 120, 280, 4150);
    QLabel* l65 = Etichetta(QStringLiteral("Descrizione dei lavori affidati in appalto"), tab2, 90, 3800, 5000);
    l65->setObjectName(Indice("lblFieldLabel", 65));
    txtDesLavAppalto = new QTextEdit(tab2);
    txtDesLavAppalto->setObjectName(QStringLiteral("txtDesLavAppalto"));
    txtDesLavAppalto->setAcceptRichText(false);
    Geo(txtDesLavAppalto, 90, 4100, 6450, 1600);

    // The principal company, as labels (tab 2).
    fralblImprPrinc = Riquadro("fralblImprPrinc", QStringLiteral("Dati dell'impresa"), tab2, 7200, 800, 4400, 1300);
    auto riga = [](QWidget* padre, const QString& didascalia, const char* nome, int top, int larghezza, int altezza) {
        QLabel* l = Etichetta(didascalia, padre, 120, top, larghezza, altezza);
        l->setWordWrap(true);
        return Valore(nome, padre, 150 + larghezza, top, 4250 - 150 - larghezza);
    };
    lblImprRaso = riga(fralblImprPrinc, QStringLiteral("Ragione sociale"), "lblImprRaso", 280, 1500, 270);
    lblImprInd = riga(fralblImprPrinc, QStringLiteral("Indirizzo"), "lblImprInd", 610, 1500, 270);
    Etichetta(QStringLiteral("Cap-Città-Prov."), fralblImprPrinc, 120, 940, 1500);
    lblImprCap = Valore("lblImprCap", fralblImprPrinc, 1650, 940, 650);
    lblImprCitta = Valore("lblImprCitta", fralblImprPrinc, 2330, 940, 1450);
    lblImprProv = Valore("lblImprProv", fralblImprPrinc, 3810, 940, 450);
    fralblImprPrinc1 = Riquadro("fralblImprPrinc1", QString(), tab2, 7200, 2150, 4400, 3550);
    constexpr int Didascalia = 2500, Passo = 480, Alta = 440;
    lblRapprLegale = riga(fralblImprPrinc1, QStringLiteral("Datore di lavoro:"), "lblRapprLegale", 120, Didascalia, Alta);
    lblMedico = riga(fralblImprPrinc1, QStringLiteral("Medico competente:"), "lblMedico", 120 + Passo, Didascalia, Alta);
    lblRespServPrev = riga(fralblImprPrinc1, QStringLiteral("Resp. del  servizio di  prevenzione e protezione:"),
                           "lblRespServPrev", 120 + 2 * Passo, Didascalia, Alta);
    lblRespLavSic = riga(fralblImprPrinc1, QStringLiteral("Rappresentante dei lavoratori per la sicurezza:"),
                         "lblRespLavSic", 120 + 3 * Passo, Didascalia, Alta);
    lblTelFax = riga(fralblImprPrinc1, QStringLiteral("Telefono e fax:"), "lblTelFax", 120 + 4 * Passo, Didascalia, Alta);
    lblDirTecnico1 = riga(fralblImprPrinc1, QStringLiteral("Direttore tecnico di cantiere:"), "lblDirTecnico",
                          120 + 5 * Passo, Didascalia, Alta);
    lblCapocantiere1 = riga(fralblImprPrinc1, QStringLiteral("Capocantiere:"), "lblCapocantiere", 120 + 6 * Passo,
                            Didascalia, Alta);

    // The company being entered or shown (tab 3).
    FraImpr = Riquadro("FraImpr", QString(), tab3, 90, 3795, 6450, 1850);
    Etichetta(QStringLiteral("Codice"), FraImpr, 120, 280, 1450);
    txtImprCod = Campo(QStringLiteral("txtImprCod"), FraImpr, 1600, 280, 900);
    txtImprCod->setEnabled(false);
    Etichetta(QStringLiteral("Ragione sociale"), FraImpr, 120, 680, 1450);
    txtImprRaso = Campo(QStringLiteral("txtImprRaso"), FraImpr, 1600, 680, 4700);
    Etichetta(QStringLiteral("Indirizzo"), FraImpr, 120, 1080, 1450);
    txtImprInd = Campo(QStringLiteral("txtImprInd"), FraImpr, 1600, 1080, 4700);
    Etichetta(QStringLiteral("Cap-Città-Prov."), FraImpr, 120, 1480, 1450);
    txtImprCap = Campo(QStringLiteral("txtImprCap"), FraImpr, 1600, 1480, 800);
    txtImprCap->setToolTip(QStringLiteral("Codice avviamento postale (CAP)"));
    txtImprCitta = Campo(QStringLiteral("txtImprCitta"), FraImpr, 2450, 1480, 3250);
    txtImprProv = Campo(QStringLiteral("txtImprProv"), FraImpr, 5750, 1480, 550);
    fraImpr1 = Riquadro("fraImpr1", QString(), tab3, 7170, 360, 4700, 5300);
    auto campo = [this](const QString& didascalia, const char* nome, int top, QLabel** etichetta = nullptr) {
        QLabel* l = Etichetta(didascalia, fraImpr1, 120, top, 4450);
        if (etichetta) *etichetta = l;
        return Campo(QString::fromLatin1(nome), fraImpr1, 120, top + 260, 4450);
    };
    txtRapprLegale = campo(QStringLiteral("Datore di lavoro:"), "txtRapprLegale", 150);
    txtMedico = campo(QStringLiteral("Medico competente:"), "txtMedico", 870);
    txtRespServPrev = campo(QStringLiteral("Resp. del  servizio di  prevenzione e protezione:"), "txtRespServPrev", 1590);
    txtRespLavSic = campo(QStringLiteral("Rappresentante dei lavoratori per la sicurezza:"), "txtRespLavSic", 2310);
    txtTelFax = campo(QStringLiteral("Telefono e fax:"), "txtTelFax", 3030);
    txtDirTecnico = campo(QStringLiteral("Direttore tecnico di cantiere:"), "txtDirTecnico", 3750, &lblDirTecnico);
    lblDirTecnico->setObjectName(Indice("lblFieldLabel", 60));
    txtCapocantiere = campo(QStringLiteral("Capocantiere:"), "txtCapocantiere", 4470, &lblCapocantiere);
    lblCapocantiere->setObjectName(Indice("lblFieldLabel", 61));
    FraImpr->setEnabled(false);
    fraImpr1->setEnabled(false);
    // On tab 2 they cover the principal's labels while a new one is entered.
    for (QGroupBox* g : {FraImpr, fraImpr1}) g->setAutoFillBackground(true);

    GridImpr = Griglia("GridImpr", tab3, 90, 450, 7020, 3255);
    auto* modello = new ModelloRecordset(GridImpr);
    GridImpr->setModel(modello);
    ImpostaColonne(GridImpr, {{"DittaCod", "Codice", 800}, {"DittaRaso", "Ragione sociale", 4200}, {"DittaCitta", "Città", 1800}});
    lblImpr = Etichetta(QStringLiteral("Impresa"), tab3, 4170, 525, 800);
    lblImpr->setObjectName(QStringLiteral("lblImpr"));
    lblDesImpr = Valore("lblDesImpr", tab3, 5055, 480, 5000);
    lblImpr->hide();
    lblDesImpr->hide();

    fraTastiDett = new QFrame(tab3);
    fraTastiDett->setObjectName(QStringLiteral("fraTastiDett"));
    Geo(fraTastiDett, 6600, 3900, 585, 1605);
    auto tasto = [&](const char* nome, const char* testo, const char* suggerimento, int top, QStyle::StandardPixmap p) {
        QPushButton* b = Bottone(nome, QString(), fraTastiDett, 0, top, 585, 300);
        b->setIcon(Immagini::IconaStandard(tab3, p));
        b->setToolTip(QString::fromUtf8(suggerimento));
        b->setAccessibleName(QString::fromUtf8(testo));
        return b;
    };
    cmdCall = tasto("cmdCall", "Elenco", "Mostra elenco", 30, QStyle::SP_FileDialogDetailedView);
    cmdNuovoDett = tasto("cmdNuovoDett", "Nuovo", "Nuovo", 345, QStyle::SP_FileIcon);
    cmdAnnullaDett = tasto("cmdAnnullaDett", "Annulla", "Annulla operazione", 345, QStyle::SP_DialogCancelButton);
    cmdAnnullaDett->hide();
    cmdSalvaDett = tasto("cmdSalvaDett", "Registra", "Registra", 660, QStyle::SP_DialogSaveButton);
    cmdEliminaDett = tasto("cmdEliminaDett", "Elimina", "Elimina", 975, QStyle::SP_TrashIcon);
    cmdAssocia = tasto("cmdAssocia", "Associa", "Associa lavoratori-macchinari", 1290, QStyle::SP_FileDialogListView);
}

void CantieriImprese::ImpostaModulo(int modulo)
{
    if (modulo != 2) return;
    for (QWidget* w : std::initializer_list<QWidget*>{lblDirTecnico, lblCapocantiere, txtDirTecnico, txtCapocantiere})
        w->hide();
}
