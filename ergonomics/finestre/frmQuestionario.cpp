/*
 * Window for filling in or correcting one stress questionnaire: 19 questions with a "Si" and a
 * "No" button, a reference and a date. The constructor builds the controls; Form_Load then creates
 * the record and, when QuestId is not 0, fills the window from the stored row. Saving checks the
 * entries, copies them with their totals into the record, and writes the record and the group's
 * new summary in one transaction. The window closes as accepted only when both succeed. QuestId,
 * GrupId and DittaCod must be set before they are used here.
 */
#include "ergonomics/finestre/frmQuestionario.h"

#include "core/Globali.h"
#include "core/ModClassi.h"
#include "core/modFunzioni.h"
#include "ergonomics/dati/ModTAVRO_Stress.h"
#include "forms/FinestraComune.h"
#include "forms/TestoMessaggio.h"
#include "forms/usrText.h"
#include "platform/errore.h"
#include "platform/ui/dialoghi.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace ui = platform::ui;

namespace {

// Width of the "Si" and "No" columns, headings and buttons alike.
constexpr int LarghezzaRisposta = 34;
// Width of the question texts: the window stays within 1024 x 768.
constexpr int LarghezzaDomanda = 780;

} // namespace

// Text of question i, counted from 1 like the answers in the record.
QString frmQuestionario::Domanda(int i)
{
    // The position links a text to its stored answer, QuestRisposta(i), so reordering the texts
    // would change the meaning of questionnaires already saved. The array has NumeroDomande
    // places: one text too many does not compile, one too few leaves the last question empty.
    static const QString domande[NumeroDomande] = {
        QStringLiteral(" Il tuo ambinte di lavoro è privo di una forte o continua rumorosità?"),
        QStringLiteral(" Il tuo ambiente di lavoro è privo di vibrazioni?"),
        QStringLiteral(" Il tuo ambiente di lavoro è privo di variazioni di temperatura, ventilazione, umidità?"),
        QStringLiteral(" Le tue mansioni sono adatte alle tue capacità lavorative? "),
        QStringLiteral(" Disponi del tempo sufficiente per pianificare e organizzare convenientemente il tuo lavoro? "),
        QStringLiteral(" Disponi di attrezzi e documenti in quantità sufficiente e al tempo giusto? "),
        QStringLiteral(" Puoi influenzare il tuo ritmo di lavoro (per es. arrestare la macchina o interrompere il lavoro "
                       "quando non puoi più seguirne il ritmo? "),
        QStringLiteral(" Puoi fare proposte o criticare i superiori senza subire conseguenze? "),
        QStringLiteral(" Puoi parlare apertamente di conflitti esistenti per cercare di risolverli positivamente (e non "
                       "semplicemente tacerli)? "),
        QStringLiteral(" Sei soddisfatto della tua situazione di lavoro? "),
        QStringLiteral(" Vieni coinvolto direttamente nelle decisioni che riguardano le tue mansioni? "),
        QStringLiteral(" Sei considerato partner dai tuoi superiori? "),
        QStringLiteral(" Il lavoro è organizzato in modo da poterlo eseguire senza continue interruzioni (per es. da "
                       "visita di clienti, telefonate, ecc.) "),
        QStringLiteral(" Hai buone prospettive di promozione? "),
        QStringLiteral(" Le garanzie del tuo posto di lavoro sono elevate? "),
        QStringLiteral(" La posizione professionale attualmente ricoperta riflette sufficientemente la tua esperienza "
                       "professionale precedente e il tuo   titolo di studio? "),
        QStringLiteral(" I risultati ottenuti nel lavoro ti sono ampiamente riconosciuti? "),
        QStringLiteral(" In funzione dei risultati ottenuti le tue prospettive professionali future sono "
                       "soddisfacenti? "),
        QStringLiteral(" Il tuo stipendio è adeguato all'attività svolta? "),
    };
    // Checked before the subtraction below, which would turn 0 into -1 and read outside the array.
    if (i < 1 || i > NumeroDomande) throw platform::Errore(9, QStringLiteral("Indice non compreso nell'intervallo"));
    return domande[i - 1];
}

frmQuestionario::frmQuestionario(QWidget* parent) : DialogoFinestra(parent)
{
    setObjectName(QStringLiteral("frmQuestionario"));
    setWindowTitle(QStringLiteral("Gestione del questionario \"Stress da lavoro correlato\" "));
    setModal(true);

    auto* testa = new QGridLayout;
    auto* lblMansione = new QLabel(QStringLiteral("Rif. questionario"), this);
    txtMansione = new usrText(this);
    txtMansione->setObjectName(QStringLiteral("txtMansione"));
    lblMansione->setBuddy(txtMansione->txtEDIT());
    auto* lblData = new QLabel(QStringLiteral("Data"), this);
    txtData = new usrText(this);
    txtData->setObjectName(QStringLiteral("txtData"));
    txtData->setFixedWidth(100);
    lblData->setBuddy(txtData->txtEDIT());
    testa->addWidget(lblMansione, 0, 0);
    testa->addWidget(txtMansione, 0, 1);
    testa->addWidget(lblData, 0, 2);
    testa->addWidget(txtData, 0, 3);
    testa->setColumnStretch(1, 1);

    // One line per question: number, text, the pair in its own frame, number.
    auto* domande = new QGridLayout;
    domande->setVerticalSpacing(2);
    auto* intestazione = new QWidget(this);
    auto* li = new QHBoxLayout(intestazione);
    // Without margins or spacing the two headings take 34 + 34 = 68, the width of an answer frame,
    // so "Si" and "No" stand above their buttons.
    li->setContentsMargins(0, 0, 0, 0);
    li->setSpacing(0);
    for (const QString& t : {QStringLiteral("Si"), QStringLiteral("No")}) {
        auto* l = new QLabel(t, intestazione);
        l->setAlignment(Qt::AlignCenter);
        l->setFixedWidth(LarghezzaRisposta);
        li->addWidget(l);
    }
    // The headings take row 0, which lets question i sit in row i.
    domande->addWidget(intestazione, 0, 2);
    for (int i = 1; i <= NumeroDomande; ++i) {
        auto* numero = new QLabel(QString::number(i), this);
        auto* numeroFine = new QLabel(QString::number(i), this);
        numero->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* testo = new QLabel(Domanda(i), this);
        testo->setObjectName(QStringLiteral("lblDomanda(%1)").arg(i));
        // Keeps the label from guessing whether a text is markup.
        testo->setTextFormat(Qt::PlainText);
        testo->setWordWrap(true);
        testo->setFixedWidth(LarghezzaDomanda);

        // The control arrays are used from 1 to 19, so they need at least 20 places; place 0 stays
        // unused.
        fradom[size_t(i)] = new QFrame(this);
        fradom[size_t(i)]->setObjectName(QStringLiteral("fradom(%1)").arg(i));
        auto* lf = new QHBoxLayout(fradom[size_t(i)]);
        lf->setContentsMargins(0, 0, 0, 0);
        lf->setSpacing(0);
        optSi[size_t(i)] = new QRadioButton(fradom[size_t(i)]);
        optSi[size_t(i)]->setObjectName(QStringLiteral("optSi(%1)").arg(i));
        // The buttons carry no text of their own, so the accessible name is what tells a screen
        // reader which answer it is on.
        optSi[size_t(i)]->setAccessibleName(QStringLiteral("Si"));
        optNo[size_t(i)] = new QRadioButton(fradom[size_t(i)]);
        optNo[size_t(i)]->setObjectName(QStringLiteral("optNo(%1)").arg(i));
        optNo[size_t(i)]->setAccessibleName(QStringLiteral("No"));
        // Both buttons are children of the frame: that makes them one choice.
        fradom[size_t(i)]->setFixedWidth(2 * LarghezzaRisposta);
        lf->addWidget(optSi[size_t(i)], 1, Qt::AlignCenter);
        lf->addWidget(optNo[size_t(i)], 1, Qt::AlignCenter);

        domande->addWidget(numero, i, 0);
        domande->addWidget(testo, i, 1);
        domande->addWidget(fradom[size_t(i)], i, 2);
        domande->addWidget(numeroFine, i, 3);
    }

    cmdRegistra = FinestraComune::Pulsante(this, "cmdRegistra", QStringLiteral("&Registra"));
    cmdUscita = FinestraComune::Pulsante(this, "cmdUscita", QStringLiteral("&Uscita"));
    // Leaving never waits for a field's check.
    cmdUscita->setProperty("CausesValidation", false);
    QHBoxLayout* pulsanti = FinestraComune::RigaPulsanti({cmdRegistra, cmdUscita});

    auto* principale = new QVBoxLayout(this);
    principale->addLayout(testa);
    principale->addLayout(domande);
    principale->addStretch();
    principale->addLayout(pulsanti);

    connect(cmdRegistra, &QPushButton::clicked, this, &frmQuestionario::cmdRegistra_Click);
    connect(cmdUscita, &QPushButton::clicked, this, &frmQuestionario::cmdUscita_Click);
}

frmQuestionario::~frmQuestionario() = default;

// Separate from the constructor because it needs QuestId, which tells a new questionnaire from a
// stored one. It must run before a save, as it creates the record that saving uses.
void frmQuestionario::Form_Load()
{
    // A second call does nothing; otherwise it would put the starting or stored answers over those
    // the user has chosen.
    if (caricata_) return;
    caricata_ = true;
    FinestraComune::LeggiPosizione(this);
    questionario_ = std::make_unique<cQuestionari>();
    // Same starting point as a cleared record: all "Si". A stored questionnaire replaces it below.
    for (int i = 1; i <= NumeroDomande; ++i) optSi[size_t(i)]->setChecked(true);
    SetCampi();
    if (QuestId != 0) CaricaQuestionario();
}

void frmQuestionario::SetCampi()
{
    FinestraComune::Imposta(*txtMansione, 100, 0);
    FinestraComune::Imposta(*txtData, 0, 11);
}

void frmQuestionario::CaricaQuestionario()
{
    // Not found: the window stays as for a new questionnaire.
    questionario_->LeggiNuovo(QString::number(QuestId), NomeUtente, 0, 1);
    // Covers a failed read as well as a missing row; QuestId keeps its value either way.
    if (questionario_->TipoOper != ModClassi::tipoTrovato) return;
    txtMansione->LetText(questionario_->QuestMansione);
    txtData->LetText(questionario_->QuestData);
    for (int i = 1; i <= NumeroDomande; ++i) {
        // The button for the stored answer is checked, never the other one unchecked: in an
        // exclusive pair, checking one releases the other, while unchecking the checked one has no
        // effect.
        if (questionario_->QuestRisposta(i))
            optSi[size_t(i)]->setChecked(true);
        else
            optNo[size_t(i)]->setChecked(true);
    }
}

// Stops at the first problem, shows it and answers false. The date is not examined here.
bool frmQuestionario::ControllaRisposte()
{
    const QString titolo = ModSicurCant::TestoMessaggio(101);
    // A reference made of spaces counts as missing, though an accepted one is saved as typed,
    // outer spaces included.
    if (txtMansione->text().trimmed().isEmpty()) {
        ui::MsgBox(QStringLiteral("Inserire il riferimento del questionario"), ui::vbOKOnly | ui::vbExclamation,
                   titolo);
        txtMansione->SetFocus();
        return false;
    }
    // Form_Load checks a button on each line and an exclusive pair keeps one checked, so this
    // normally finds nothing. The totals rely on it: a line with no answer would be counted as
    // positive.
    for (int i = 1; i <= NumeroDomande; ++i) {
        if (!optSi[size_t(i)]->isChecked() && !optNo[size_t(i)]->isChecked()) {
            ui::MsgBox(QStringLiteral("Ci sono domande a cui non è stata data una risposta "),
                       ui::vbOKOnly | ui::vbInformation, titolo);
            return false;
        }
    }
    return true;
}

// Fills the record and writes nothing to the database. The group and company come from the window,
// so they also replace those of a questionnaire that was loaded.
void frmQuestionario::RegistraRisposte()
{
    cQuestionari& q = *questionario_;
    q.QuestDittaCod = DittaCod;
    q.QuestGrupId = GrupId;
    q.QuestMansione = txtMansione->text();
    q.QuestData = txtData->text();
    int negative = 0;
    for (int i = 1; i <= NumeroDomande; ++i) {
        q.QuestRisposta(i) = optSi[size_t(i)]->isChecked();
        // Counted here because the group's summary sorts questionnaires by this stored total, not
        // by the single answers. Eight "No" give 8 negative and 19 - 8 = 11 positive, which puts
        // the questionnaire in the group's 7 to 13 band.
        if (optNo[size_t(i)]->isChecked()) ++negative;
    }
    q.QuestTotRispNeg = negative;
    q.QuestTotRispPos = NumeroDomande - negative;
}

// True only when both the questionnaire and its group's summary were written.
bool frmQuestionario::SalvaInTransazione()
{
    return ModClassi::InTransazione([&] {
        // Saved first, so that the recount includes the new totals. If the save fails, the &&
        // skips the recount and the answer is false.
        questionario_->Salva(QString::number(QuestId), NomeUtente);
        // A failed write or recount has been shown by the data access.
        return questionario_->StatoOper() == ModClassi::statoOk &&
               ModTAVRO::AggiornaGruppo(GrupId, DittaCod) == ModClassi::statoOk;
    });
}

void frmQuestionario::cmdRegistra_Click()
{
    // Has already told the user what is missing, so nothing more is shown here.
    if (!ControllaRisposte()) return;
    RegistraRisposte();
    // On failure the window stays open with the answers, to be saved again.
    if (!SalvaInTransazione()) return;
    // Gives the caller the accepted result, which sets a saved questionnaire apart from a window
    // that was just left.
    accept();
}

// Leaves without asking and without saving: changes made since the last load are lost.
void frmQuestionario::cmdUscita_Click() { reject(); }
