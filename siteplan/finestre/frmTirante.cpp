/*
 * Collects the inputs of one site's fall clearance, recomputes the results as the fields are
 * validated, and saves or prints them. Form_Load sets the field rules, takes the site's code and
 * name from the open site window, fills the fields from Tiranti_Aria and starts the calculation.
 * That runs one way: lifeline and operators give the sag in freccia_, then the sag and the other
 * inputs give K in tirante_ and the verdict. The two members keep the computed numbers, which are
 * what the save stores, while the inputs exist only as field text and are read again for each
 * calculation. The formulas and limits come from TiranteAria.
 */
#include "siteplan/finestre/frmTirante.h"

#include "core/FinestraPrincipale.h"
#include "core/Globali.h"
#include "core/ModClassi.h"
#include "core/RegistroFinestre.h"
#include "forms/FinestraArchivio.h"
#include "forms/FinestraComune.h"
#include "forms/ModSicurCant.h"
#include "forms/TestoMessaggio.h"
#include "forms/modTextEditBox.h"
#include "forms/usrText.h"
#include "platform/errore.h"
#include "platform/printer/anteprima.h"
#include "platform/regional/regional.h"
#include "platform/ui/dialoghi.h"
#include "site/dati/ICantiereAperto.h"
#include "siteplan/finestre/RepTirante.h"

#include <QComboBox>
#include <QDate>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace ui = platform::ui;
namespace reg = platform::regional;

namespace {

// The position of a caption is its index in lblFieldLabel, not its row on screen: the layout picks
// captions by number, so the last one, 12, heads the inputs. The constructor reads one entry for
// each of the 13 labels, so a shorter table would be read past its end.
const char* const Didascalie[] = {
    "Descrizione del cantiere",
    "Lunghezza del cordino ( m )",
    "Estensione dell'assorbitore di energia (Lmax = 1,75)  ( m )",
    "Larghezza dell'impalcato  ( m )",
    "Quota di lavoro (altezza del piano di lavoro rispetto alla quota di partenza del ponteggio)  ( m )",
    "Altezza di caduta K - Tirante d'aria ( m )",
    "Cedimento imbracatura per effetto della caduta  ( m )",
    "Altezza del punto fisso di ancoraggio rispetto all'impalcato di lavoro ( m )",
    "Distanza tra operatore e suolo dopo la caduta  ( m )",
    "Lunghezza linea vita  ( m )",
    "Numero operatori",
    "Freccia del cordino linea vita  ( m )",
    "Distanza calcolata lungo la verticale tra il punto di ancoraggio dell'operatore e l'impalcato di lavoro ( m )",
};

} // namespace

// Only builds and connects the controls; the site and its values arrive in Form_Load.
frmTirante::frmTirante(QWidget* parent) : DialogoFinestra(parent)
{
    setObjectName(QStringLiteral("frmTirante"));
    setWindowTitle(QStringLiteral("Tirante d'aria"));
    setModal(true);
    for (size_t i = 0; i < lblFieldLabel.size(); ++i) {
        lblFieldLabel[i] = new QLabel(QString::fromUtf8(Didascalie[i]), this);
        lblFieldLabel[i]->setObjectName(QStringLiteral("lblFieldLabel(%1)").arg(i));
        lblFieldLabel[i]->setWordWrap(true);
    }
    lblRaso = new QLabel(this);
    lblRaso->setObjectName(QStringLiteral("lblRaso"));
    lblRaso->setFrameShape(QFrame::Panel);
    lblRaso->setFrameShadow(QFrame::Sunken);
    lblRaso->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The site caption shares its row with the expanding name, so it stays on one line while the
    // other captions may wrap.
    lblFieldLabel[0]->setWordWrap(false);
    auto campo = [this](const char* nome) { return FinestraComune::Campo(this, QString::fromLatin1(nome)); };
    txtLunghCord = campo("txtLunghCord");
    txtEstens = campo("txtEstens");
    txtLarghImp = campo("txtLarghImp");
    txtQuotaLav = campo("txtQuotaLav");
    txtTirante = campo("txtTirante");
    txtCedim = campo("txtCedim");
    txtAltPunto = campo("txtAltPunto");
    txtDistOper = campo("txtDistOper");
    txtLunghLinea = campo("txtLunghLinea");
    txtFreccia = campo("txtFreccia");
    txtDistCalc = campo("txtDistCalc");
    cboOper = new QComboBox(this);
    cboOper->setObjectName(QStringLiteral("cboOper"));
    // Operatori() converts the item text itself to a number and CaricaTirante selects item n - 1,
    // so both the wording and the order of the items carry meaning. They are added before the
    // combo is connected, so the first selection starts no calculation.
    cboOper->addItems({QStringLiteral("1"), QStringLiteral("2")});
    lblVerifica = new QLabel(this);
    lblVerifica->setObjectName(QStringLiteral("lblVerifica"));
    QFont grassetto = lblVerifica->font();
    grassetto.setBold(true);
    lblVerifica->setFont(grassetto);
    lblVerifica->setAlignment(Qt::AlignCenter);
    cmdOper[0] = FinestraComune::Pulsante(this, "cmdOper(0)", QStringLiteral("&Verifica"));
    cmdOper[1] = FinestraComune::Pulsante(this, "cmdOper(1)", QStringLiteral("&Annulla"));
    cmdOper[1]->setProperty("CausesValidation", false);
    cmdStampa = FinestraComune::Pulsante(this, "cmdStampa", QStringLiteral("&Stampa"));

    // Three frames without captions: the site, the inputs, the results.
    auto* sito = new QFrame(this);
    sito->setFrameShape(QFrame::StyledPanel);
    sito->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* rigaSito = new QHBoxLayout(sito);
    rigaSito->addWidget(lblFieldLabel[0]);
    rigaSito->addWidget(lblRaso, 1);
    auto* dati = new QFrame(this);
    dati->setFrameShape(QFrame::StyledPanel);
    auto* griglia = new QGridLayout(dati);
    // Caption number and field, in the order of the rows. Captions 0, 5 and 11 are left out
    // because they belong to the site frame and the results frame.
    const std::pair<int, QWidget*> ingressi[] = {{12, txtDistCalc}, {7, txtAltPunto}, {1, txtLunghCord},
                                                 {2, txtEstens},    {3, txtLarghImp}, {4, txtQuotaLav},
                                                 {6, txtCedim},     {8, txtDistOper}, {9, txtLunghLinea},
                                                 {10, cboOper}};
    int r = 0;
    for (const auto& [etichetta, controllo] : ingressi) {
        griglia->addWidget(lblFieldLabel[size_t(etichetta)], r, 0);
        // The row advances only here, after the caption has been placed, so caption and field
        // share a row.
        griglia->addWidget(controllo, r++, 1);
        controllo->setFixedWidth(90);
    }
    griglia->setColumnStretch(0, 1);
    auto* risultati = new QFrame(this);
    risultati->setFrameShape(QFrame::StyledPanel);
    auto* grigliaRisultati = new QGridLayout(risultati);
    grigliaRisultati->addWidget(lblFieldLabel[11], 0, 0);
    grigliaRisultati->addWidget(txtFreccia, 0, 1);
    grigliaRisultati->addWidget(lblFieldLabel[5], 1, 0);
    grigliaRisultati->addWidget(txtTirante, 1, 1);
    grigliaRisultati->addWidget(lblVerifica, 2, 0, 1, 2);
    grigliaRisultati->setColumnStretch(0, 1);
    txtFreccia->setFixedWidth(90);
    txtTirante->setFixedWidth(90);
    auto* colonna = new QVBoxLayout(this);
    colonna->addWidget(sito);
    colonna->addWidget(dati);
    colonna->addWidget(risultati);
    auto* pulsanti = FinestraComune::RigaPulsanti({cmdStampa, cmdOper[0], cmdOper[1]});
    colonna->addLayout(pulsanti);
    setFixedWidth(720);

    // The index is captured by value, so each button keeps its own: 0 verifies and saves, 1
    // cancels.
    for (int i = 0; i < 2; ++i) connect(cmdOper[size_t(i)], &QPushButton::clicked, this, [this, i] { cmdOper_Click(i); });
    connect(cmdStampa, &QPushButton::clicked, this, &frmTirante::cmdStampa_Click);
    // The handler answers by writing into the bool the field passes by reference, so it has to run
    // inside the emit; a direct connection guarantees that. The lifeline has its own handler, and
    // the two computed fields have none.
    for (usrText* t : {txtDistCalc, txtAltPunto, txtLunghCord, txtEstens, txtLarghImp, txtQuotaLav, txtCedim,
                       txtDistOper})
        connect(t, &usrText::RiValidazione, this, [this, t](bool& valido) { ControllaValore(t, valido); },
                Qt::DirectConnection);
    connect(txtLunghLinea, &usrText::RiValidazione, this, &frmTirante::LunghLinea_Valida, Qt::DirectConnection);
    // The new index is ignored because CalcolaFreccia reads the combo's text. The number of
    // operators enters the sag, so the calculation restarts from there and not from K.
    connect(cboOper, &QComboBox::currentIndexChanged, this, [this] { CalcolaFreccia(); });
}

void frmTirante::SetCampi()
{
    // Signed decimals kept as typed: a display of fewer decimals would be
    // read back in place of the value (1,75 as 1,8).
    modTextEditBox::Campo c;
    c.gesData = modTextEditBox::PresetDecimale;
    c.formato = modTextEditBox::FormatoNessuno;
    c.lunghezzaMax = 5;
    c.valoreMax = QStringLiteral("99.99"); // the field reads its limits with a point
    for (usrText* t : {txtLunghCord, txtEstens, txtLarghImp, txtQuotaLav, txtCedim, txtAltPunto, txtDistOper,
                       txtDistCalc})
        modTextEditBox::ImpostaCampo(*t, c);
    // The same settings object is passed on, so each change also holds for the fields that follow:
    // the results lose the maximum but keep length 5, and the lifeline then goes down to 4. The
    // lifeline's upper limit is tested in LunghLinea_Valida instead.
    c.valoreMax.clear();
    modTextEditBox::ImpostaCampo(*txtTirante, c);
    modTextEditBox::ImpostaCampo(*txtFreccia, c);
    c.lunghezzaMax = 4;
    modTextEditBox::ImpostaCampo(*txtLunghLinea, c);
    // Both computed: the stored and printed values are the computed ones.
    txtFreccia->LetLocked(true);
    txtTirante->LetLocked(true);
    for (usrText* t : {txtFreccia, txtTirante}) t->LetBackColor(modTextEditBox::GrigioSolaLettura);
}

// The order matters: the field rules are set before values are written, and the site code is known
// before CaricaTirante queries with it.
void frmTirante::Form_Load()
{
    // A second call ends here, so what the user has typed since the first load is not overwritten
    // by the stored row.
    if (caricata_) return;
    caricata_ = true;
    if (QWidget* m = FinestraPrincipale::Finestra()) setWindowIcon(m->windowIcon());
    FinestraComune::LeggiPosizione(this);
    SetCampi();
    ICantiereAperto* cantiere = RegistroFinestre::Aperta<ICantiereAperto>();
    // The code is read once and then keys both the load and the save, even if the site window
    // moves to another site meanwhile.
    cantCod_ = modFunzioni::Intero<qint32>(modFunzioni::ValoreVal(cantiere ? cantiere->CodiceMostrato() : QString()));
    lblRaso->setText(cantiere ? cantiere->RagioneSocialeMostrata() : QString());
    CaricaTirante();
}

// For the inputs this text is also what Numero reads back, so the format written here must stay
// one that ValoreNumerico understands.
void frmTirante::Mostra(usrText* campo, double valore) { campo->LetText(reg::NumeroATesto(valore)); }

// A site without a row leaves the fields empty with one operator. After a database error the
// message is shown and the dialog goes on with whatever was filled; in both cases the results are
// still calculated at the end.
void frmTirante::CaricaTirante()
{
    int operatori = 1;
    try {
        platform::db::Recordset rs = ModClassi::Connessione().Execute(
            QStringLiteral("Select * From Tiranti_Aria Where TiraCantCod = ?"), {cantCod_});
        if (!rs.Eof()) {
            // The number of operators is missing here because it goes to the combo. The stored sag
            // and K are shown only briefly: the calculation at the end replaces both.
            const std::pair<const char*, usrText*> colonne[] = {
                {"TiraDistCalc", txtDistCalc}, {"TiraAltPunto", txtAltPunto},     {"TiraLunghCord", txtLunghCord},
                {"TiraEstens", txtEstens},     {"TiraLarghImp", txtLarghImp},     {"TiraQuotaLav", txtQuotaLav},
                {"TiraCedim", txtCedim},       {"TiraDistOper", txtDistOper},     {"TiraLunghLinea", txtLunghLinea},
                {"TiraFreccia", txtFreccia},   {"TiraTirante", txtTirante}};
            for (const auto& [nome, campo] : colonne) {
                const QVariant v = rs.Fields(QString::fromLatin1(nome));
                // A null stays an empty field, so a value never entered does not look like a typed
                // 0.
                if (v.isNull()) campo->LetText(QString());
                else Mostra(campo, modFunzioni::ValoreDouble(v));
            }
            const int n = modFunzioni::Intero<int>(modFunzioni::ValoreDouble(rs.Fields(QStringLiteral("TiraNumOper"))));
            // The combo has just two items, so any other stored number falls back to one operator:
            // 2 selects index 1, while 0 or 3 selects index 0.
            operatori = n == 1 || n == 2 ? n : 1;
        }
    } catch (const platform::Errore& e) {
        ui::MsgBox(e.Description(), ui::vbOKOnly, QStringLiteral("Modulo: ") + windowTitle());
    }
    // The selection recomputes the sag, K and the verdict from the inputs.
    {
        // Moving from index 0 to 1 would run CalcolaFreccia through the signal and again below,
        // whereas an unchanged index would emit nothing. Blocking the signal and calling it
        // explicitly gives exactly one calculation either way.
        const QSignalBlocker blocco(cboOper);
        cboOper->setCurrentIndex(operatori - 1);
    }
    CalcolaFreccia();
}

// Text that ValoreNumerico rejects with a platform error counts as 0, so a half-filled form can
// still be calculated. Since Registra reads through here too, such a field is also stored as 0.
double frmTirante::Numero(const usrText* campo) const
{
    QString testo = campo->text();
    try {
        return ModSicurCant::ValoreNumerico(testo);
    } catch (const platform::Errore&) {
        return 0;
    }
}

int frmTirante::Operatori() const { return cboOper->currentText().toInt(); }

// Takes a fresh snapshot of the inputs, used by both the calculation and the save. The sag is not
// part of it; CalcolaTirante passes freccia_ separately.
TiranteAria::Dati frmTirante::Dati() const
{
    TiranteAria::Dati d;
    d.DistCalc = Numero(txtDistCalc);
    d.AltPunto = Numero(txtAltPunto);
    d.LunghCord = Numero(txtLunghCord);
    d.Estens = Numero(txtEstens);
    d.LarghImp = Numero(txtLarghImp);
    d.QuotaLav = Numero(txtQuotaLav);
    d.Cedim = Numero(txtCedim);
    d.DistOper = Numero(txtDistOper);
    d.LunghLinea = Numero(txtLunghLinea);
    d.NumOper = Operatori();
    return d;
}

// Has to run whenever the lifeline or the operators change, and sets freccia_ before going on,
// because CalcolaTirante uses the stored sag and would otherwise work with the previous one.
void frmTirante::CalcolaFreccia()
{
    freccia_ = TiranteAria::CalcolaFreccia(Numero(txtLunghLinea), Operatori());
    Mostra(txtFreccia, freccia_);
    CalcolaTirante();
}

// Leaves the sag untouched, so it is enough on its own for the inputs that do not enter it.
void frmTirante::CalcolaTirante()
{
    const TiranteAria::Esito e = TiranteAria::CalcolaTirante(Dati(), freccia_);
    // Kept as a number beside its displayed text: the save, the advice on a long fall and the
    // printed outcome all use this value.
    tirante_ = e.Tirante;
    Mostra(txtTirante, tirante_);
    lblVerifica->setText(e.Positiva ? QStringLiteral("Verifica Positiva") : QStringLiteral("Verifica Negativa"));
    lblVerifica->setStyleSheet(e.Positiva ? QStringLiteral("color: rgb(0, 192, 0);")
                                          : QStringLiteral("color: rgb(255, 0, 0);"));
}

// A value equal to the limit is already refused. On refusal the function returns before
// calculating, so the results still belong to the last accepted inputs.
void frmTirante::ControllaValore(usrText* campo, bool& Valido)
{
    if (Numero(campo) >= TiranteAria::ValoreLimite) {
        Valido = false;
        ui::MsgBox(campo->MessaggioCampo(QStringLiteral("il valore deve essere inferiore a 100")),
                   ui::vbOKOnly | ui::vbExclamation, ModSicurCant::TestoMessaggio(101));
        return;
    }
    CalcolaTirante();
}

// Rounds first and tests afterwards, so the limit applies to the rounded length; one exactly equal
// to LineaMassima is accepted.
void frmTirante::LunghLinea_Valida(bool& Valido)
{
    const double l = TiranteAria::LineaArrotondata(Numero(txtLunghLinea));
    // The rounded length is written back because CalcolaFreccia reads the field and not l. An
    // empty field stays empty instead of turning into a number.
    if (!txtLunghLinea->text().trimmed().isEmpty()) Mostra(txtLunghLinea, l);
    if (l > TiranteAria::LineaMassima) {
        Valido = false;
        ui::MsgBox(txtLunghLinea->MessaggioCampo(QStringLiteral("la linea vita non può superare i 20 m")),
                   ui::vbOKOnly | ui::vbExclamation, ModSicurCant::TestoMessaggio(101));
        return;
    }
    CalcolaFreccia();
}

// Inserts or updates the site's single row. The lookup and the write share one transaction, and
// the result decides whether the dialog may close.
bool frmTirante::Registra()
{
    const TiranteAria::Dati d = Dati();
    // The order is that of the Insert's columns, with the site code first; the Update below is
    // built from the same list, so a new column has to be placed alike in all three.
    const QVariantList valori = {cantCod_,   d.DistCalc, d.AltPunto,   d.LunghCord, d.Estens,  d.LarghImp, d.QuotaLav,
                                 d.Cedim,    d.DistOper, d.LunghLinea, double(d.NumOper), freccia_, tirante_};
    return ModClassi::InTransazione(
        [&] {
            platform::db::Connection& cn = ModClassi::Connessione();
            const bool esiste =
                !cn.Execute(QStringLiteral("Select TiraCantCod From Tiranti_Aria Where TiraCantCod = ?"), {cantCod_})
                     .Eof();
            if (!esiste) {
                cn.Execute(QStringLiteral("Insert Into Tiranti_Aria (TiraCantCod, TiraDistCalc, TiraAltPunto, "
                                          "TiraLunghCord, TiraEstens, TiraLarghImp, TiraQuotaLav, TiraCedim, "
                                          "TiraDistOper, TiraLunghLinea, TiraNumOper, TiraFreccia, TiraTirante) "
                                          "Values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                           valori);
            } else {
                // The Update needs the key last, for its Where: dropping the first of the 13
                // values leaves the 12 to set, and the site code is added again at the end.
                QVariantList aggiorna = valori.mid(1);
                aggiorna << cantCod_;
                cn.Execute(QStringLiteral("Update Tiranti_Aria Set TiraDistCalc = ?, TiraAltPunto = ?, "
                                          "TiraLunghCord = ?, TiraEstens = ?, TiraLarghImp = ?, TiraQuotaLav = ?, "
                                          "TiraCedim = ?, TiraDistOper = ?, TiraLunghLinea = ?, TiraNumOper = ?, "
                                          "TiraFreccia = ?, TiraTirante = ? Where TiraCantCod = ?"),
                           aggiorna);
            }
            return true;
        },
        [](const platform::Errore& e) { ui::MsgBox(e.Description(), ui::vbOKOnly); });
}

// Annulla closes without storing. Verifica also saves: the message about a long fall is advice and
// does not stop it, and the dialog stays open with its values if the save fails.
void frmTirante::cmdOper_Click(int Index)
{
    if (Index == 1) {
        reject();
        return;
    }
    if (tirante_ > TiranteAria::CadutaConsigliata)
        ui::MsgBox(QStringLiteral("E' consigliabile ridurre quanto più possibile la lunghezza di caduta libera.\r\n"
                                  "Le linee guida ISPESL prevedono per cordino senza dissipatore una caduta libera "
                                  "non superiore ad 1,5 metri\r\n"
                                  "e per cordino con dissipatore una caduta libera non superiore a 4 metri."),
                   ui::vbOKOnly | ui::vbExclamation, QStringLiteral(" Messaggio di verifica"));
    if (Registra()) accept();
}

// Copies the texts as they stand in the fields, so the report shows the values in the form the
// user sees.
RepTirante frmTirante::Allegato() const
{
    RepTirante r;
    r.lblCantiere = lblRaso->text();
    // The scaffolding is read from the site window at print time; without an open one its three
    // entries keep their defaults.
    if (const ICantiereAperto* cantiere = RegistroFinestre::Aperta<ICantiereAperto>()) {
        const ICantiereAperto::Ponteggio p = cantiere->PonteggioMostrato();
        r.lblMarca = p.marca;
        r.lblModello = p.modello;
        r.lblNumAut = p.autorizzazione;
    }
    r.DataStampa = reg::DataATesto(QDate::currentDate());
    // The position is the report's slot and follows the rows of the dialog: 0 is the distance
    // calculated, 8 the lifeline. Operators and sag take slots 9 and 10 below, so inserting a
    // field here would shift the values after it.
    const usrText* valori[] = {txtDistCalc, txtAltPunto, txtLunghCord, txtEstens, txtLarghImp, txtQuotaLav,
                               txtCedim,    txtDistOper, txtLunghLinea};
    for (size_t i = 0; i < std::size(valori); ++i) r.lblval[i] = valori[i]->text();
    r.lblval[9] = cboOper->currentText();
    r.lblval[10] = txtFreccia->text();
    r.lblTirante = txtTirante->text();
    // Compares the working height with the computed K, not with its text. Equality counts as not
    // lower: height 6 with K 5.5 gives the first sentence, height 6 with K 6 the second.
    r.lblEsito = Numero(txtQuotaLav) > tirante_
                     ? QStringLiteral("L'altezza di caduta del tirante d'aria risulta inferiore alla quota di lavoro")
                     : QStringLiteral("L'altezza di caduta del tirante d'aria non risulta inferiore alla quota di lavoro");
    return r;
}

// Previews the current values without saving them, so the printout can differ from the stored row.
void frmTirante::cmdStampa_Click()
{
    platform::printer::Anteprima(Allegato().Documento(QStringLiteral("Stampa allegato Tirante d'aria")));
}
