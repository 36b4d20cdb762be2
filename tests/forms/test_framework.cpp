// The data-entry framework on a small catalogue window of compatibility
// texts, and on windows that exercise the binder and the form start.
#include "tests/forms/test_framework.h"

#include "core/ModClassi.h"
#include "core/ModelloRecordset.h"
#include "forms/FinestraDati.h"
#include "forms/usrText.h"
#include "platform/regional/regional.h"
#include "platform/settings/settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTableView>
#include <QVBoxLayout>
#include <sqlite3.h>

using namespace platform::ui;
namespace fw = ModSicurCant;

namespace {

// A catalogue window built as the site catalogue editors are: a hidden key
// field, one text, the grid, and the command buttons 0, 1, 2, 4. It offers
// only the members it needs; the others are missing on purpose.
class frmProvaCompatibilita : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Tabella MEMBER Tabella)
    Q_PROPERTY(int FlagOper MEMBER FlagOper)
    Q_PROPERTY(QString Var_Filtro MEMBER Var_Filtro)

public:
    // Exposed as Qt properties so that the framework can read and write them by name, without
    // knowing this class.
    QString Tabella, Var_Filtro;
    int FlagOper = 0;
    usrText* txtCompId;
    QPlainTextEdit* txtCompDes;
    QTableView* Grid;
    // The index is the operation number that the click handler receives. There is no button 3, so
    // that slot stays null and must not be used.
    QPushButton* cmdOper[5] = {};

    frmProvaCompatibilita()
    {
        setObjectName(QStringLiteral("frmAnagCompatibilita"));
        // The title is more than decoration: the framework builds its messages from it, such as
        // the question about a missing record and the heading of a failed save.
        setWindowTitle(QStringLiteral("Compatibilità interferenze"));
        auto* l = new QVBoxLayout(this);
        txtCompId = new usrText(this);
        txtCompId->setObjectName(QStringLiteral("txtCompId"));
        // Hidden from the user but still in use: it carries the row's key from the grid to the
        // framework, which builds the filter from it.
        txtCompId->LetVisible(false);
        auto* etichetta = new QLabel(QStringLiteral("Descrizione"), this);
        etichetta->setObjectName(QStringLiteral("lblFieldLabel(0)"));
        txtCompDes = new QPlainTextEdit(this);
        txtCompDes->setObjectName(QStringLiteral("txtCompDes"));
        Grid = new QTableView(this);
        Grid->setObjectName(QStringLiteral("Grid"));
        l->addWidget(txtCompId);
        l->addWidget(etichetta);
        l->addWidget(txtCompDes);
        l->addWidget(Grid);
        const char* didascalie[] = {"&Registra", "&Annulla", "&Elimina", nullptr, "&Nuovo"};
        // The list sets the order of the buttons in the layout, with New first, and leaves out 3,
        // whose caption is null.
        for (int i : {4, 2, 1, 0}) {
            cmdOper[i] = new QPushButton(QString::fromUtf8(didascalie[i]), this);
            cmdOper[i]->setObjectName(QStringLiteral("cmdOper(%1)").arg(i));
            // The index is captured by value because the click comes long after the loop variable
            // is gone.
            connect(cmdOper[i], &QPushButton::clicked, this, [this, i] { cmdOper_Click(i); });
            l->addWidget(cmdOper[i]);
        }
        // Load: as the catalogue windows do it themselves (no SetCampi here).
        Tabella = QStringLiteral("Compatibilita");
        // From here on the framework calls back into this window by name, so the controls, the
        // buttons and Tabella must be in place already. DefaultCampiKey, for one, builds its query
        // from Tabella.
        fw::LeggiPosizione(this, false, false);
        fw::ImpostaTabulazione(this);
        // Set before the form is cleared, because ControlliTestata reads it to decide whether
        // Delete is available.
        FlagOper = 0;
        fw::PulisciForm(this);
        DefaultCampiKey();
    }

    Q_INVOKABLE QString CampiTabula() const { return QStringLiteral("txtCompDes/"); }
    // SetObj and SetFld are parallel lists with a slash after each entry: the control at one
    // position is bound to the column at the same position in the other.
    Q_INVOKABLE QString SetObj() const { return QStringLiteral("txtCompDes/"); }
    Q_INVOKABLE QString SetFld() const { return QStringLiteral("CompDes/"); }
    Q_INVOKABLE void DefaultCampiKey()
    {
        // LeggiRigaGriglia takes the key from the first grid column, so CompId has to be the
        // table's first column for this "Select *" to work.
        const QString sql = QStringLiteral("Select * from ") + Tabella + QStringLiteral(" Order by CompId ");
        fw::AssociaGriglia(this, Tabella, sql, true, QStringLiteral("Grid"));
    }
    // True means the window waits for a key or a new row: New and the grid are on, Save and Cancel
    // are off. False means a row is being edited and reverses all four.
    Q_INVOKABLE void ControlliTestata(bool attivo)
    {
        cmdOper[4]->setEnabled(attivo);
        // Delete follows FlagOper and not the argument, since a new row that is not yet stored is
        // being edited too but cannot be deleted.
        cmdOper[2]->setEnabled(FlagOper == fw::OperMostrato);
        cmdOper[0]->setEnabled(!attivo);
        cmdOper[1]->setEnabled(!attivo);
        Grid->setEnabled(attivo);
    }

    void cmdOper_Click(int i)
    {
        switch (i) {
        case fw::OpNuovo:
            fw::NuovoDaFinestra(this);
            break;
        case fw::OpRegistra:
            // A description of nothing but spaces counts as empty and is refused here, before the
            // framework opens a transaction.
            if (txtCompDes->toPlainText().trimmed().isEmpty()) {
                MsgBox(fw::TestoMessaggio(100), vbExclamation, fw::TestoMessaggio(101));
                return;
            }
            fw::RegistraRecord(fw::OpRegistra, this);
            break;
        case fw::OpAnnulla:
            // The tests run from cheap to costly and stop early: with no row on screen, or with
            // nothing changed, no question appears. Only No leaves the edit as it is, and it is
            // also the default button.
            if (FlagOper != fw::OperChiave && fw::CampiVariati(this) &&
                MsgBox(fw::TestoMessaggio(107), vbYesNo | vbInformation | vbDefaultButton2, windowTitle()) == vbNo)
                return;
            fw::RegistraRecord(fw::OpAnnulla, this);
            break;
        default:
            // Delete arrives here. It needs no question of its own because RegistraRecord asks for
            // confirmation.
            fw::RegistraRecord(i, this);
            break;
        }
    }

    // Double click or Enter in the grid.
    void LeggiRigaGriglia(int riga)
    {
        // The key has to be in the hidden field first, because LeggiRecordForm takes no key and
        // finds it through the window.
        txtCompId->LetText(Grid->model()->index(riga, 0).data().toString());
        fw::LeggiRecordForm(this);
    }
    // Before a grid is bound it has no model, and that counts as zero rows.
    int Righe() const { return Grid->model() ? Grid->model()->rowCount() : 0; }
};

// The same window with a further write in the save transaction, which fails
// when asked to: the save's second step.
class frmCompatibilitaConRegistro : public frmProvaCompatibilita {
    Q_OBJECT
public:
    // Read at each save or delete, so a test can make one attempt fail and let the next one
    // through on the same window.
    bool fallisci = false;
    Q_INVOKABLE void AltreTransazioni()
    {
        // This insert succeeds before the next one fails. An empty Registro afterwards therefore
        // proves that work already done was undone, not merely that the later work was skipped.
        ConnessioneDati->Execute(QStringLiteral("INSERT INTO Registro (RegTesto) VALUES ('salvataggio')"));
        if (fallisci) ConnessioneDati->Execute(QStringLiteral("INSERT INTO TabellaCheNonEsiste (X) VALUES (1)"));
    }
};

using tavro::test::FrameworkTest;

// Takes one window through its whole life. Each step starts from the state the previous one left,
// so the blocks cannot be reordered.
TEST_F(FrameworkTest, CatalogoNuovoRegistraRiapriModificaAnnullaElimina)
{
    frmProvaCompatibilita f;
    EXPECT_EQ(f.FlagOper, fw::OperChiave);
    EXPECT_FALSE(f.txtCompDes->isEnabled());
    EXPECT_TRUE(f.cmdOper[4]->isEnabled());
    EXPECT_FALSE(f.cmdOper[0]->isEnabled());
    EXPECT_FALSE(f.Grid->isEnabled()); // empty table

    // New row, saved.
    f.cmdOper[4]->click();
    EXPECT_EQ(f.FlagOper, fw::OperNuovo);
    EXPECT_TRUE(f.txtCompDes->isEnabled());
    f.txtCompDes->setPlainText(QStringLiteral("Lavorazioni compatibili con l'uso di DPI"));
    f.cmdOper[0]->click();
    EXPECT_EQ(Colonna("SELECT CompDes FROM Compatibilita"), QStringList{"Lavorazioni compatibili con l'uso di DPI"});
    // A save ends the edit: the window returns to waiting for a key, with the text cleared and
    // locked.
    EXPECT_EQ(f.FlagOper, fw::OperChiave);
    EXPECT_EQ(f.txtCompDes->toPlainText(), QString());
    EXPECT_FALSE(f.txtCompDes->isEnabled());
    // Stops the test here if the row is missing, because the next step reads grid row 0.
    ASSERT_EQ(f.Righe(), 1);
    EXPECT_TRUE(f.Grid->isEnabled());

    // Reopened from the grid; cancel without a change asks nothing.
    f.LeggiRigaGriglia(0);
    EXPECT_EQ(f.FlagOper, fw::OperMostrato);
    // The filter built from the hidden key is what later saves and deletes use to find this row.
    EXPECT_EQ(f.Var_Filtro, QStringLiteral("CompId = 1"));
    EXPECT_EQ(f.txtCompDes->toPlainText(), QStringLiteral("Lavorazioni compatibili con l'uso di DPI"));
    EXPECT_TRUE(f.cmdOper[2]->isEnabled());
    EXPECT_FALSE(f.Grid->isEnabled());
    f.cmdOper[1]->click();
    EXPECT_EQ(f.FlagOper, fw::OperChiave);
    EXPECT_TRUE(dialoghi.Mostrati().empty());

    // A change then cancel: message 107; No keeps the change on screen.
    f.LeggiRigaGriglia(0);
    f.txtCompDes->setPlainText(QStringLiteral("Testo cambiato"));
    // Answers are queued before the click, since the dialog opens and is answered while the click
    // is being handled.
    dialoghi.Rispondi(vbNo);
    f.cmdOper[1]->click();
    ASSERT_EQ(dialoghi.Mostrati().size(), 1u);
    EXPECT_EQ(dialoghi.Mostrati()[0].testo, QStringLiteral("Intendi annullare le modifiche apportate?"));
    EXPECT_EQ(dialoghi.Mostrati()[0].titolo, QStringLiteral("Compatibilità interferenze"));
    EXPECT_EQ(dialoghi.Mostrati()[0].flags, vbYesNo | vbInformation | vbDefaultButton2);
    EXPECT_EQ(f.FlagOper, fw::OperMostrato);
    EXPECT_EQ(f.txtCompDes->toPlainText(), QStringLiteral("Testo cambiato"));
    // The refused cancel left the edit open, so the same button can be pressed again without
    // reading the row anew.
    dialoghi.Rispondi(vbYes);
    f.cmdOper[1]->click();
    EXPECT_EQ(f.FlagOper, fw::OperChiave);
    EXPECT_EQ(Colonna("SELECT CompDes FROM Compatibilita"), QStringList{"Lavorazioni compatibili con l'uso di DPI"});

    // Typing a text back to what it was is no change.
    f.LeggiRigaGriglia(0);
    f.txtCompDes->setPlainText(QStringLiteral("x"));
    f.txtCompDes->setPlainText(QStringLiteral("Lavorazioni compatibili con l'uso di DPI"));
    // Forgets the two questions shown so far, or the check for no dialog below could not succeed.
    dialoghi.Azzera();
    f.cmdOper[1]->click();
    EXPECT_TRUE(dialoghi.Mostrati().empty());

    // Change and save: an update of that row.
    f.LeggiRigaGriglia(0);
    f.txtCompDes->setPlainText(QStringLiteral("Sfasamento temporale delle lavorazioni"));
    f.cmdOper[0]->click();
    EXPECT_EQ(Colonna("SELECT CompDes FROM Compatibilita"), QStringList{"Sfasamento temporale delle lavorazioni"});
    EXPECT_EQ(f.FlagOper, fw::OperChiave);

    // Delete: No keeps the row shown, Yes deletes it.
    f.LeggiRigaGriglia(0);
    dialoghi.Rispondi(vbNo);
    f.cmdOper[2]->click();
    // The count starts from the last Azzera, so this also shows that the update just before asked
    // nothing.
    ASSERT_EQ(dialoghi.Mostrati().size(), 1u);
    EXPECT_EQ(dialoghi.Mostrati()[0].testo, QStringLiteral("Confermi l'eliminazione  ?"));
    EXPECT_EQ(dialoghi.Mostrati()[0].flags, vbYesNo | vbQuestion | vbDefaultButton2);
    EXPECT_EQ(f.FlagOper, fw::OperMostrato);
    EXPECT_EQ(Conta("Compatibilita"), 1);
    dialoghi.Rispondi(vbYes);
    f.cmdOper[2]->click();
    EXPECT_EQ(Conta("Compatibilita"), 0);
    EXPECT_EQ(f.FlagOper, fw::OperChiave);
    EXPECT_EQ(f.Righe(), 0);
    EXPECT_FALSE(f.Grid->isEnabled());
    // Two questions and nothing more: the delete that went through brought no further message.
    EXPECT_EQ(dialoghi.Mostrati().size(), 2u);
}

TEST_F(FrameworkTest, ChiaveInesistenteChiedeLaCreazione)
{
    frmProvaCompatibilita f;
    // The table is empty, so key 99 cannot be found and the framework has to offer to create it.
    f.txtCompId->LetText(QStringLiteral("99"));
    dialoghi.Rispondi(vbNo);
    fw::LeggiRecordForm(&f);
    ASSERT_EQ(dialoghi.Mostrati().size(), 1u);
    EXPECT_EQ(dialoghi.Mostrati()[0].testo, QStringLiteral("Compatibilità interferenze  inesistente. Confermi la creazione"));
    EXPECT_EQ(dialoghi.Mostrati()[0].titolo, QStringLiteral("Compatibilità interferenze"));
    // Unlike the cancel and delete questions, this one does not move the default to No, since
    // creating a row loses nothing.
    EXPECT_EQ(dialoghi.Mostrati()[0].flags, vbYesNo | vbQuestion);
    // The answer is kept in a shared variable, so code that runs after the read can tell a refusal
    // from a row that was found.
    EXPECT_EQ(fw::RispostaUtente, vbNo);
    EXPECT_EQ(f.FlagOper, fw::OperChiave);
    EXPECT_FALSE(f.txtCompDes->isEnabled());
    // After a refusal no recordset may stay open on a row that does not exist.
    EXPECT_FALSE(fw::RecordsetForm.IsOpen());

    dialoghi.Rispondi(vbYes);
    // The key is still in the field, so the same call asks again. This time Yes opens an empty row
    // for entry.
    fw::LeggiRecordForm(&f);
    EXPECT_EQ(fw::RispostaUtente, vbYes);
    EXPECT_EQ(f.FlagOper, fw::OperNuovo);
    EXPECT_TRUE(f.txtCompDes->isEnabled());
    EXPECT_TRUE(f.cmdOper[0]->isEnabled());
}

// Any failing step rolls the whole save or delete back, is shown once, and
// leaves the window editing what the user typed.
TEST_F(FrameworkTest, UnPassoCheFallisceAnnullaTuttoIlSalvataggio)
{
    const QString titolo = QStringLiteral("Modulo: Registrazione Compatibilità interferenze");
    frmCompatibilitaConRegistro f;
    f.fallisci = true;
    f.cmdOper[4]->click();
    f.txtCompDes->setPlainText(QStringLiteral("Nuovo testo"));
    // The failure is reported in a message box, which needs an answer ready.
    dialoghi.Rispondi(vbOK);
    f.cmdOper[0]->click();
    ASSERT_EQ(dialoghi.Mostrati().size(), 1u);
    EXPECT_EQ(dialoghi.Mostrati()[0].titolo, titolo);
    EXPECT_EQ(dialoghi.Mostrati()[0].flags, vbOKOnly);
    // Both tables are empty: the new row was undone together with the Registro line that had been
    // written before the failure.
    EXPECT_EQ(Conta("Compatibilita"), 0);
    EXPECT_EQ(Conta("Registro"), 0);
    EXPECT_EQ(f.FlagOper, fw::OperNuovo);
    EXPECT_EQ(f.txtCompDes->toPlainText(), QStringLiteral("Nuovo testo"));
    EXPECT_TRUE(f.txtCompDes->isEnabled());
    // A level above zero would leave the next save nested in a dead transaction, and its data
    // would never reach the file.
    EXPECT_EQ(ConnessioneDati->LivelloTransazione(), 0);

    // Once the cause is gone the same save goes through, once.
    f.fallisci = false;
    // Saves again without retyping, which works because the failure left the text and the state of
    // the new row alone.
    f.cmdOper[0]->click();
    EXPECT_EQ(Colonna("SELECT CompDes FROM Compatibilita"), QStringList{"Nuovo testo"});
    // One line and not two: the failed attempt left none behind.
    EXPECT_EQ(Conta("Registro"), 1);
    EXPECT_EQ(f.FlagOper, fw::OperChiave);

    // An update and a delete that fail change nothing either.
    f.fallisci = true;
    f.LeggiRigaGriglia(0);
    f.txtCompDes->setPlainText(QStringLiteral("Cambiato"));
    dialoghi.Rispondi(vbOK);
    f.cmdOper[0]->click();
    EXPECT_EQ(Colonna("SELECT CompDes FROM Compatibilita"), QStringList{"Nuovo testo"});
    EXPECT_EQ(f.FlagOper, fw::OperMostrato);
    EXPECT_EQ(f.txtCompDes->toPlainText(), QStringLiteral("Cambiato"));
    // A failing delete shows two dialogs, so two answers are queued in order: Yes to the
    // confirmation, then OK to the error.
    dialoghi.Rispondi(vbYes);
    dialoghi.Rispondi(vbOK);
    f.cmdOper[2]->click();
    EXPECT_EQ(Conta("Compatibilita"), 1);
    EXPECT_EQ(Conta("Registro"), 1);
    EXPECT_EQ(f.FlagOper, fw::OperMostrato);
    // Four in all: the failed insert, the failed update, the delete question and the delete error.
    // The last one is therefore at index 3.
    EXPECT_EQ(dialoghi.Mostrati().size(), 4u);
    EXPECT_EQ(dialoghi.Mostrati()[3].titolo, titolo);
}

// The save's COMMIT refused by the database (here by a commit hook, as a
// full disk or a lock held too long would refuse it): the user is told, no
// transaction is left open, nothing of the save is in the file, and the next
// save goes through and is in the file.
TEST_F(FrameworkTest, UnCommitRifiutatoLasciaIlProgrammaSalvare)
{
    // Static because the hook is a plain C function pointer, and a lambda converted to one cannot
    // capture a local variable.
    static int rifiuti = 0;
    // Assigned apart from the declaration because a static is initialized just once; a repeated
    // run of the test needs the counter at 1 again.
    rifiuti = 1;
    // A nonzero result from the hook makes SQLite turn the commit into a rollback. With the
    // counter at 1 the first commit gets 1 and is refused; the next finds 0 and passes. A write
    // made while the window is being built would use up the refusal, so building it must not
    // change data.
    sqlite3_commit_hook(
        ConnessioneDati->Handle(), [](void*) { return rifiuti-- > 0 ? 1 : 0; }, nullptr);
    frmCompatibilitaConRegistro f;
    f.cmdOper[4]->click();
    f.txtCompDes->setPlainText(QStringLiteral("Nuovo testo"));
    dialoghi.Rispondi(vbOK);
    f.cmdOper[0]->click();
    ASSERT_EQ(dialoghi.Mostrati().size(), 1u);
    EXPECT_TRUE(dialoghi.Mostrati()[0].testo.contains(QStringLiteral("non sono stati registrati")))
        << dialoghi.Mostrati()[0].testo.toStdString();
    EXPECT_EQ(ConnessioneDati->LivelloTransazione(), 0);
    // The level above is the program's own count, and this is SQLite's view. Both must say that no
    // transaction is open, or the two would drift apart.
    EXPECT_TRUE(sqlite3_get_autocommit(ConnessioneDati->Handle()));
    EXPECT_EQ(f.FlagOper, fw::OperNuovo);
    EXPECT_EQ(f.txtCompDes->toPlainText(), QStringLiteral("Nuovo testo"));

    // What another reader of the file finds.
    auto nelFile = [](const char* sql) { return tavro::test::ContaNelFile(ConnessioneDati->Percorso(), sql); };
    // Counting through the file matters here, since the program's own connection would also see
    // rows it has not committed.
    EXPECT_EQ(nelFile("SELECT Count(*) FROM Compatibilita"), 0);
    EXPECT_EQ(nelFile("SELECT Count(*) FROM Registro"), 0);

    f.cmdOper[0]->click();
    // Still the one message from the refused commit, so the second save went through without a
    // word.
    EXPECT_EQ(dialoghi.Mostrati().size(), 1u);
    EXPECT_EQ(f.FlagOper, fw::OperChiave);
    EXPECT_EQ(nelFile("SELECT Count(*) FROM Compatibilita WHERE CompDes = 'Nuovo testo'"), 1);
    EXPECT_EQ(nelFile("SELECT Count(*) FROM Registro"), 1);
    // Removes the hook so that later commits on this connection no longer pass through the
    // counter.
    sqlite3_commit_hook(ConnessioneDati->Handle(), nullptr, nullptr);
}

TEST_F(FrameworkTest, SalvareUnaRigaCancellataNelFrattempoLoSegnala)
{
    ConnessioneDati->Execute(QStringLiteral("INSERT INTO Compatibilita (CompDes) VALUES ('Primo')"));
    frmProvaCompatibilita f;
    f.LeggiRigaGriglia(0);
    f.txtCompDes->setPlainText(QStringLiteral("Modificato"));
    // Removes the row behind the window's back, so the filter built when it was read now matches
    // nothing.
    ConnessioneDati->Execute(QStringLiteral("DELETE FROM Compatibilita"));
    dialoghi.Rispondi(vbOK);
    f.cmdOper[0]->click();
    ASSERT_EQ(dialoghi.Mostrati().size(), 1u);
    EXPECT_EQ(dialoghi.Mostrati()[0].testo, ModClassi::TestoRecordInesistente);
    // The save must not bring the deleted row back as a new one.
    EXPECT_EQ(Conta("Compatibilita"), 0);
    // The window stays in edit with the user's text, which would otherwise be lost with the row.
    EXPECT_EQ(f.FlagOper, fw::OperMostrato);
    EXPECT_EQ(f.txtCompDes->toPlainText(), QStringLiteral("Modificato"));
}

// A window binding every kind of entry; it logs the by-name calls it gets.
class frmProvaCampi : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Tabella MEMBER Tabella)
    Q_PROPERTY(int FlagOper MEMBER FlagOper)
    Q_PROPERTY(QString Var_Filtro MEMBER Var_Filtro)

public:
    QString Tabella = QStringLiteral("ProvaCampi"), Var_Filtro;
    int FlagOper = 0;
    // Calls are logged in the order they arrive, so the tests can check the sequence as well as
    // the fact that they happened.
    QStringList chiamate;
    // Stands for a value that lives in the window's code and not in a control. It is exchanged
    // through the {V1} entry.
    QVariant esterno = QStringLiteral("dal codice");
    // Plain names are controls, and braces mark a value that the window supplies or receives
    // itself. Square brackets mark steps at which the window is called: R1 and F2 are reported
    // while reading, W1 while writing.
    QString oggetti = QStringLiteral("txtTesto/txtNumero/txtData/txtOra/chkFlag/optScelta(1)/optScelta(2)/cmbVoce/{V1}/[R1]/[W1]/[F2]/");
    // Bracketed steps have no column, so nine names match the eight controls plus {V1}. Scelta
    // appears twice because both option buttons share one column, which stores the index of the
    // checked one.
    QString campi = QStringLiteral("Testo/Numero/Data/Ora/Flag/Scelta/Scelta/Voce/Esterno/");
    QLineEdit* txtTesto;
    usrText *txtNumero, *txtData, *txtOra;
    QCheckBox* chkFlag;
    // Indexed by the number in the control's name. Numbering starts at 1, so slot 0 stays null.
    QRadioButton* optScelta[3] = {};
    QComboBox* cmbVoce;

    frmProvaCampi()
    {
        setWindowTitle(QStringLiteral("Prova"));
        auto* l = new QVBoxLayout(this);
        auto aggiungi = [&](QWidget* w, const QString& nome) {
            w->setObjectName(nome);
            l->addWidget(w);
        };
        aggiungi(txtTesto = new QLineEdit(this), QStringLiteral("txtTesto"));
        aggiungi(txtNumero = new usrText(this), QStringLiteral("txtNumero"));
        txtNumero->LetDataType(6);
        aggiungi(txtData = new usrText(this), QStringLiteral("txtData"));
        txtData->LetDataType(7);
        aggiungi(txtOra = new usrText(this), QStringLiteral("txtOra"));
        txtOra->LetDataType(8);
        aggiungi(chkFlag = new QCheckBox(this), QStringLiteral("chkFlag"));
        for (int i : {1, 2}) aggiungi(optScelta[i] = new QRadioButton(this), QStringLiteral("optScelta(%1)").arg(i));
        aggiungi(cmbVoce = new QComboBox(this), QStringLiteral("cmbVoce"));
        cmbVoce->addItems({"alfa", "beta", "gamma"});
    }

    Q_INVOKABLE QString SetObj() const { return oggetti; }
    Q_INVOKABLE QString SetFld() const { return campi; }
    // Receives the name of a bracketed step. The position in SetObj decides when it runs relative
    // to the fields around it.
    Q_INVOKABLE void AdjExternal(const QString& passo) { chiamate << passo; }
    // Called while a record is being read into the window: the value comes from the column and is
    // kept here. WriteExternalVal is its counterpart when the record is written.
    Q_INVOKABLE void ReadExternalVal(QVariant& valore, const QString& chiave)
    {
        chiamate << chiave;
        esterno = valore;
    }
    Q_INVOKABLE QVariant WriteExternalVal(const QString& chiave)
    {
        chiamate << chiave;
        return esterno;
    }
    // A combo is filled by the window itself, since the binder hands over just the stored text.
    // The index is -1 for a control whose name carries no number.
    Q_INVOKABLE void SetCombo(int& indice, QString& nome, const QString& valore)
    {
        chiamate << QStringLiteral("SetCombo %1 %2").arg(nome).arg(indice);
        // For a combo that cannot be edited, Qt changes the selection only if the text is among
        // the items.
        cmbVoce->setCurrentText(valore);
    }
    Q_INVOKABLE QVariant GetCombo(int& indice, QString& nome)
    {
        chiamate << QStringLiteral("GetCombo %1 %2").arg(nome).arg(indice);
        return cmbVoce->currentText();
    }
};

// A text box and a combo, the controls of the windows without members.
void ControlliSenzaMembri(QWidget* finestra)
{
    auto* t = new QLineEdit(finestra);
    t->setObjectName(QStringLiteral("txtTesto"));
    t->setText(QStringLiteral("x"));
    // Left without items. With no SetCombo or GetCombo in the window, the binder has no way to
    // fill it or to take a value from it.
    auto* c = new QComboBox(finestra);
    c->setObjectName(QStringLiteral("cmbVoce"));
}

// Offers no member of the protocol at all.
class frmSenzaMembri : public QWidget {
    Q_OBJECT
public:
    frmSenzaMembri() { ControlliSenzaMembri(this); }
};

TEST_F(FrameworkTest, IlLegatoreScriveELeggeOgniTipoDiVoce)
{
    frmProvaCampi scrive;
    scrive.txtTesto->setText(QStringLiteral("D'Angelo"));
    // Grouped and with five decimals, so that both the reading of Italian numbers and the rounding
    // show up: the stored value is 1234.5679.
    scrive.txtNumero->LetText(QStringLiteral("1.234,56789"));
    scrive.txtData->LetText(QStringLiteral("31/12/2009"));
    scrive.txtOra->LetText(QString());
    scrive.chkFlag->setChecked(true);
    scrive.optScelta[2]->setChecked(true);
    scrive.cmbVoce->setCurrentText(QStringLiteral("beta"));
    ConnessioneDati->BeginTrans();
    platform::db::Recordset rs = ConnessioneDati->ApriTabella(QStringLiteral("ProvaCampi"));
    // "W+" adds a row and "W" writes to the current one. The variable is changed by the call and
    // comes back as "W", as checked below. The two lists start empty, which makes the binder ask
    // the window for its own.
    QString modo = QStringLiteral("W+"), oggetti, campi;
    fw::LeggiScriviCampi(&scrive, rs, modo, oggetti, campi);
    ConnessioneDati->CommitTrans();
    EXPECT_EQ(modo, QStringLiteral("W"));
    EXPECT_EQ(oggetti, scrive.oggetti); // the window's lists are given back
    // The order follows SetObj: the combo, then {V1}, then the write step. R1 and F2 belong to
    // reading and do not appear.
    EXPECT_EQ(scrive.chiamate, (QStringList{"GetCombo cmbVoce -1", "V1", "W1"}));

    platform::db::Recordset letto = ConnessioneDati->Execute(QStringLiteral("SELECT * FROM ProvaCampi"));
    ASSERT_EQ(letto.RecordCount(), 1);
    EXPECT_EQ(letto.Fields("Testo").toString(), QStringLiteral("D'Angelo"));
    EXPECT_DOUBLE_EQ(letto.Fields("Numero").toDouble(), 1234.5679); // four decimals
    EXPECT_EQ(letto.Fields("Data").toDateTime().date(), QDate(2009, 12, 31));
    EXPECT_EQ(letto.Fields("Ora").toDateTime().time(), QTime(0, 0)); // an empty time is midnight
    EXPECT_EQ(letto.Fields("Flag").toBool(), true);
    // The column holds 2, the index of the checked button, and the unchecked button 1 did not
    // overwrite it.
    EXPECT_EQ(letto.Fields("Scelta").toInt(), 2);
    EXPECT_EQ(letto.Fields("Voce").toString(), QStringLiteral("beta"));
    EXPECT_EQ(letto.Fields("Esterno").toString(), QStringLiteral("dal codice"));

    frmProvaCampi legge;
    // Cleared first, so the value found after reading can only have come from the record.
    legge.esterno = QVariant();
    // Starts on the wrong button, to show that reading clears the old choice as well as setting
    // the new one.
    legge.optScelta[1]->setChecked(true);
    modo = QStringLiteral("R");
    // The lists are emptied so that this window is asked for its own instead of reusing those of
    // the first one.
    oggetti.clear();
    campi.clear();
    fw::LeggiScriviCampi(&legge, letto, modo, oggetti, campi);
    EXPECT_EQ(legge.txtTesto->text(), QStringLiteral("D'Angelo"));
    EXPECT_EQ(legge.txtData->text(), QStringLiteral("31/12/2009"));
    EXPECT_TRUE(legge.chkFlag->isChecked());
    EXPECT_FALSE(legge.optScelta[1]->isChecked());
    EXPECT_TRUE(legge.optScelta[2]->isChecked());
    EXPECT_EQ(legge.cmbVoce->currentText(), QStringLiteral("beta"));
    EXPECT_EQ(legge.esterno.toString(), QStringLiteral("dal codice"));
    // Reading sets the combo, hands over {V1} and then reports the two reading steps; W1 is left
    // out.
    EXPECT_EQ(legge.chiamate, (QStringList{"SetCombo cmbVoce -1", "V1", "R1", "F2"}));

    // An empty date is written as Null; a Null flag reads unchecked.
    ConnessioneDati->Execute(QStringLiteral("UPDATE ProvaCampi SET Flag = Null"));
    scrive.txtData->LetText(QString());
    ConnessioneDati->BeginTrans();
    rs = ConnessioneDati->ApriTabella(QStringLiteral("ProvaCampi"));
    // Writes to the existing row, the single one in the table. The lists filled by the previous
    // call are still there and are used as they are.
    modo = QStringLiteral("W");
    fw::LeggiScriviCampi(&scrive, rs, modo, oggetti, campi);
    ConnessioneDati->CommitTrans();
    EXPECT_TRUE(ConnessioneDati->Execute(QStringLiteral("SELECT Data FROM ProvaCampi")).Fields(0).isNull());
}

TEST_F(FrameworkTest, UnaVoceCheNonSiLeggeFermaLaScritturaIntera)
{
    // The first row, which the filter "Id = 1" below selects.
    ConnessioneDati->Execute(QStringLiteral("INSERT INTO ProvaCampi (Testo, Numero) VALUES ('prima', 1)"));
    struct Caso {
        const char* numero;
        const char* data;
    };
    // The second case has a good number and an impossible date. Testo and Numero come before Data
    // in the list, so a write that stopped halfway would leave "dopo" and 2 in the row.
    for (const Caso& c : {Caso{"non è un numero", ""}, Caso{"2", "31/02/2009"}}) {
        frmProvaCampi f;
        // Filter and state are set by hand, which puts the window in edit on this row without
        // reading it first.
        f.Var_Filtro = QStringLiteral("Id = 1");
        f.FlagOper = fw::OperMostrato;
        f.txtTesto->setText(QStringLiteral("dopo"));
        f.txtNumero->LetText(QString::fromUtf8(c.numero));
        f.txtData->LetText(QString::fromUtf8(c.data));
        dialoghi.Azzera();
        dialoghi.Rispondi(vbOK);
        fw::RegistraRecord(fw::OpRegistra, &f);
        ASSERT_EQ(dialoghi.Mostrati().size(), 1u) << c.numero;
        EXPECT_EQ(dialoghi.Mostrati()[0].titolo, QStringLiteral("Modulo: Registrazione Prova"));
        // Neither column changed. The number reads "1.0" because SQLite turns a real value into
        // text with its decimal part.
        EXPECT_EQ(Colonna("SELECT Testo || '/' || Numero FROM ProvaCampi"), QStringList{"prima/1.0"}) << c.numero;
        EXPECT_EQ(f.FlagOper, fw::OperMostrato);
    }
}

// The protocol's base class with nothing overridden: its defaults act as
// the missing members do.
class frmProtocolloVuoto : public FinestraDati {
    Q_OBJECT
public:
    frmProtocolloVuoto() { ControlliSenzaMembri(this); }
};

class FrameworkSenzaMembri : public FrameworkTest {
protected:
    // One body for both kinds of window: one without the protocol members and one that inherits
    // their defaults. If the two ever behave differently, one of the tests fails.
    template <typename Finestra>
    void Prova()
    {
        Finestra f;
        // Start, clearing, reading, new row and save without any protocol member.
        fw::AvviaForm(&f, QStringLiteral("ProvaCampi"), true);
        // frmSenzaMembri declares neither property. The values must still be kept and read back,
        // which Qt allows through properties added to an object at run time.
        EXPECT_EQ(fw::Tabella(&f), QStringLiteral("ProvaCampi"));
        EXPECT_EQ(fw::FlagOper(&f), fw::OperChiave);
        ConnessioneDati->Execute(QStringLiteral("INSERT INTO ProvaCampi (Testo, Voce) VALUES ('a', 'b')"));
        // The lists are passed in because these windows offer no SetObj or SetFld of their own.
        QString modo = QStringLiteral("R"), oggetti = QStringLiteral("txtTesto/cmbVoce/{V1}/[R1]/"),
                campi = QStringLiteral("Testo/Voce/Esterno/");
        platform::db::Recordset rs = ConnessioneDati->ApriTabella(QStringLiteral("ProvaCampi"));
        fw::LeggiScriviCampi(&f, rs, modo, oggetti, campi);
        // The word template is needed because the type of f depends on the template parameter;
        // without it the angle bracket would be read as a comparison.
        EXPECT_EQ(f.template findChild<QLineEdit*>(QStringLiteral("txtTesto"))->text(), QStringLiteral("a"));
        // Writing: the combo and the braces give no value and are not written.
        f.setProperty("FlagOper", fw::OperMostrato);
        f.setProperty("Var_Filtro", QStringLiteral("Id = 1"));
        f.template findChild<QLineEdit*>(QStringLiteral("txtTesto"))->setText(QStringLiteral("nuovo"));
        ConnessioneDati->BeginTrans();
        rs = ConnessioneDati->ApriTabella(QStringLiteral("ProvaCampi"));
        modo = QStringLiteral("W");
        fw::LeggiScriviCampi(&f, rs, modo, oggetti, campi);
        ConnessioneDati->CommitTrans();
        // Voce keeps its "b". A control that gives no value must be left out of the write, not
        // stored as empty.
        EXPECT_EQ(Colonna("SELECT Testo || '/' || Voce FROM ProvaCampi"), QStringList{"nuovo/b"});
        fw::RegistraRecord(fw::OpRegistra, &f); // no SetObj: nothing to write, no message
        EXPECT_EQ(fw::FlagOper(&f), fw::OperChiave);
        EXPECT_TRUE(dialoghi.Mostrati().empty());
    }
};

TEST_F(FrameworkSenzaMembri, UnMembroMancanteVieneSaltato) { Prova<frmSenzaMembri>(); }
TEST_F(FrameworkSenzaMembri, IDefaultDelProtocolloFannoComeIMembriMancanti) { Prova<frmProtocolloVuoto>(); }

// A window offering the start-up members, logging their order.
class frmProvaAvvio : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Tabella MEMBER Tabella)
    Q_PROPERTY(int FlagOper MEMBER FlagOper)

public:
    QString Tabella;
    // Starts at a value other than the waiting state, so the test can see that starting the form
    // really resets it.
    int FlagOper = 9;
    QStringList chiamate;
    usrText *txtA, *txtData;
    QLineEdit *txtB, *ltxtCalcolato;
    QLabel *lblConBordo, *lblSenzaBordo;
    QRadioButton* optScelta[3] = {};

    frmProvaAvvio()
    {
        setObjectName(QStringLiteral("frmProvaAvvio"));
        auto* l = new QVBoxLayout(this);
        auto aggiungi = [&](QWidget* w, const QString& nome) {
            w->setObjectName(nome);
            l->addWidget(w);
        };
        aggiungi(txtA = new usrText(this), QStringLiteral("txtA"));
        aggiungi(txtData = new usrText(this), QStringLiteral("txtData"));
        // Preset 9 is today's date, so clearing this field must fill it again instead of leaving
        // it blank.
        txtData->LetGesData(9);
        aggiungi(txtB = new QLineEdit(this), QStringLiteral("txtB"));
        aggiungi(ltxtCalcolato = new QLineEdit(this), QStringLiteral("ltxtCalcolato"));
        aggiungi(lblConBordo = new QLabel(QStringLiteral("descrizione"), this), QStringLiteral("lblDes"));
        // The frame is what tells the two labels apart: one with a border shows data and is
        // cleared with the form, while one without is a caption and stays.
        lblConBordo->setFrameShape(QFrame::Box);
        aggiungi(lblSenzaBordo = new QLabel(QStringLiteral("Etichetta"), this), QStringLiteral("lblFieldLabel(0)"));
        for (int i : {1, 2}) aggiungi(optScelta[i] = new QRadioButton(this), QStringLiteral("optScelta(%1)").arg(i));
        // Both fields start with text, so the later check for empty fields proves that they were
        // cleared.
        txtA->LetText(QStringLiteral("a"));
        txtB->setText(QStringLiteral("b"));
    }

    Q_INVOKABLE void frmInit() { chiamate << QStringLiteral("frmInit"); }
    Q_INVOKABLE void SetCampi() { chiamate << QStringLiteral("SetCampi"); }
    Q_INVOKABLE QString CampiTabula()
    {
        chiamate << QStringLiteral("CampiTabula");
        // Mixes in entries that must not take a place in the tab order. The braces and brackets
        // are passed over, so txtB, optScelta(2) and txtA get 0, 1 and 2 with no gaps.
        return QStringLiteral("txtB/{V1}/optScelta(2)/[R1]/txtA/ignorato");
    }
    Q_INVOKABLE void DefaultCampiKey() { chiamate << QStringLiteral("DefaultCampiKey"); }
    Q_INVOKABLE void ControlliTestata(bool attivo) { chiamate << (attivo ? QStringLiteral("ControlliTestata(true)") : QStringLiteral("ControlliTestata(false)")); }
};

TEST_F(FrameworkTest, AvvioPuliziaTabulazioneEPosizione)
{
    // Stored before the window starts, because the position is read during the start. The key ends
    // with the window's object name.
    platform::settings::SaveSetting(RadiceImpostazioni + QStringLiteral("\\frmProvaAvvio"), QStringLiteral("Posizioni"),
                                    QStringLiteral("Top"), QStringLiteral("1500"));
    platform::settings::SaveSetting(RadiceImpostazioni + QStringLiteral("\\frmProvaAvvio"), QStringLiteral("Posizioni"),
                                    QStringLiteral("Left"), QStringLiteral("3000"));
    frmProvaAvvio f;
    fw::AvviaForm(&f, QStringLiteral("Compatibilita"), true);
    // The order counts. ControlliTestata turns the header controls on before DefaultCampiKey binds
    // the grid, so a window can still have an empty grid switched off afterwards.
    EXPECT_EQ(f.chiamate, (QStringList{"frmInit", "CampiTabula", "SetCampi", "ControlliTestata(true)", "DefaultCampiKey"}));
    EXPECT_EQ(f.Tabella, QStringLiteral("Compatibilita"));
    EXPECT_EQ(f.FlagOper, fw::OperChiave);
    // Positions are stored at 15 units to the pixel: Left 3000 gives 200 and Top 1500 gives 100.
    EXPECT_EQ(f.geometry().topLeft(), QPoint(200, 100)); // the client area, as saved
    EXPECT_TRUE(f.isVisible());

    EXPECT_EQ(f.txtB->property("TabIndex").toInt(), 0);
    EXPECT_EQ(f.optScelta[2]->property("TabIndex").toInt(), 1);
    EXPECT_EQ(f.txtA->property("TabIndex").toInt(), 2);
    // The list does not name this button, so it gets no tab position at all.
    EXPECT_FALSE(f.optScelta[1]->property("TabIndex").isValid());

    EXPECT_EQ(f.txtA->text(), QString());
    EXPECT_EQ(f.txtB->text(), QString());
    EXPECT_EQ(f.txtData->text(), platform::regional::DataATesto(QDate::currentDate()));
    EXPECT_EQ(f.lblConBordo->text(), QString());
    EXPECT_EQ(f.lblSenzaBordo->text(), QStringLiteral("Etichetta"));
    // After the start the entry fields are locked until a key has been read or a new row opened.
    EXPECT_FALSE(f.txtB->isEnabled());
    EXPECT_FALSE(f.txtA->Enabled());

    fw::AbilitaControlli(&f, true);
    EXPECT_TRUE(f.txtB->isEnabled());
    EXPECT_TRUE(f.txtA->Enabled());
    // Calculated fields stay locked even when the rest of the form is opened for entry.
    EXPECT_FALSE(f.ltxtCalcolato->isEnabled());

    // The reverse of the start: 60 pixels from the left are saved as 60 times 15, which is 900.
    f.setGeometry(QRect(QPoint(60, 40), f.size()));
    fw::SalvaPosizione(&f, false, false);
    EXPECT_EQ(platform::settings::GetSetting(RadiceImpostazioni + QStringLiteral("\\frmProvaAvvio"),
                                             QStringLiteral("Posizioni"), QStringLiteral("Left")),
              QStringLiteral("900"));

    // A window without a stored position is centred on its first resize.
    QWidget nuova;
    nuova.setObjectName(QStringLiteral("frmMaiAperta"));
    fw::LeggiPosizione(&nuova, false, false);
    // The same 15 units apply to sizes, and the last argument is the width: 6000 becomes 400
    // pixels.
    fw::DimensionaForm(&nuova, 6800, 6000);
    EXPECT_EQ(nuova.size(), QSize(400, 460));
    const QSize schermo = nuova.screen()->geometry().size();
    EXPECT_EQ(nuova.pos(), QPoint((schermo.width() - 400) / 2, (schermo.height() - 460) / 2));
}

TEST_F(FrameworkTest, RecordsetCondivisi)
{
    ConnessioneDati->Execute(QStringLiteral("INSERT INTO Compatibilita (CompDes) VALUES ('uno')"));
    // The query can be given whole or left to a table name. When nothing is found the shared
    // recordset is closed again, so callers have nothing to clean up.
    EXPECT_FALSE(fw::EsisteRecord(QString(), QStringLiteral("Select * From Compatibilita Where CompId = 5")));
    EXPECT_FALSE(fw::RecordsetAusiliario.IsOpen());
    // When a row is found the recordset stays open on it for the caller to read, and the caller
    // then has to close it.
    EXPECT_TRUE(fw::EsisteRecord(QStringLiteral("Compatibilita"), QString()));
    EXPECT_EQ(fw::RecordsetAusiliario.Fields(QStringLiteral("CompDes")).toString(), QStringLiteral("uno"));
    fw::ChiudiRecordsetAusiliario();
    EXPECT_FALSE(fw::RecordsetAusiliario.IsOpen());
    EXPECT_EQ(fw::ContaRecord(QStringLiteral("Compatibilita"), QString()), 1);
    // This check just answers yes or no. It uses its own query and leaves the form's recordset
    // closed.
    EXPECT_TRUE(fw::ControllaEsistenza(QStringLiteral("Select CompId From Compatibilita Where CompId = 1")));
    EXPECT_FALSE(fw::ControllaEsistenza(QStringLiteral("Select CompId From Compatibilita Where CompId = 2")));
    EXPECT_FALSE(fw::RecordsetForm.IsOpen());
}

TEST_F(FrameworkTest, ControlliDiDateCampiObbligatoriENumeri)
{
    struct CasoDate {
        const char* inizio;
        const char* fine;
        bool valido;
    };
    // An end without a start passes, but a start without an end does not. Equal dates are valid.
    // 2024 is a leap year, so 29/02 is a real date, one day before the start, and fails for its
    // order alone.
    const CasoDate date[] = {
        {"01/03/2024", "", false},
        {"", "01/03/2024", true},
        {"01/03/2024", "01/03/2024", true},
        {"01/03/2024", "29/02/2024", false},
        {"", "", true},
    };
    for (const CasoDate& c : date) {
        // Only a refused pair shows a message, so an answer is queued for those rows alone.
        if (!c.valido) dialoghi.Rispondi(vbOK);
        EXPECT_EQ(fw::ControlloDate(QString::fromUtf8(c.inizio), QString::fromUtf8(c.fine)), c.valido)
            << c.inizio << " - " << c.fine;
    }
    ASSERT_EQ(dialoghi.Mostrati().size(), 2u);
    EXPECT_EQ(dialoghi.Mostrati()[0].testo, QStringLiteral("Date incongruenti"));
    EXPECT_EQ(dialoghi.Mostrati()[0].titolo, QStringLiteral("Controllo valori"));
    EXPECT_EQ(dialoghi.Mostrati()[0].flags, vbCritical);

    frmProvaAvvio f;
    f.show();
    fw::AbilitaControlli(&f, true);
    f.txtA->LetText(QString());
    // Two characters where the next line asks for at least three, while txtA is empty and
    // mandatory. Two fields are wrong at once, yet one message is expected.
    f.txtData->LetText(QStringLiteral("12"));
    f.txtData->LetMinLength(3);
    f.txtA->LetObbligatorio(true);
    dialoghi.Azzera();
    dialoghi.Rispondi(vbOK);
    EXPECT_FALSE(fw::ControlloObbligatori(&f));
    ASSERT_EQ(dialoghi.Mostrati().size(), 1u); // only the first failing field
    EXPECT_EQ(dialoghi.Mostrati()[0].testo, QStringLiteral("Campi obbligatori mancanti o valori inseriti incongruenti"));
    EXPECT_EQ(dialoghi.Mostrati()[0].flags, vbCritical);
    // Mends the first fault so that the check gets as far as the second.
    f.txtA->LetText(QStringLiteral("valore"));
    dialoghi.Rispondi(vbOK);
    EXPECT_FALSE(fw::ControlloObbligatori(&f)); // now the too short one
    f.txtData->LetText(QStringLiteral("123"));
    f.txtA->LetForeColor(255);
    dialoghi.Rispondi(vbOK);
    EXPECT_FALSE(fw::ControlloObbligatori(&f)); // a code shown in red
    f.txtA->LetForeColor(0);
    EXPECT_TRUE(fw::ControlloObbligatori(&f));

    struct CasoNumero {
        const char* testo;
        double valore;
    };
    // The numbers are read in Italian form and rounded to four decimals, so "0,123456" gives
    // 0.1235. Empty and blank text count as zero.
    for (const CasoNumero& c : {CasoNumero{"", 0}, {"   ", 0}, {"1.234,5", 1234.5}, {"0,123456", 0.1235}, {"-2,5", -2.5}}) {
        // A named variable is needed because the function can change its argument: blank text
        // comes back as "0".
        QString t = QString::fromUtf8(c.testo);
        EXPECT_DOUBLE_EQ(fw::ValoreNumerico(t), c.valore) << c.testo;
        if (QString::fromUtf8(c.testo).trimmed().isEmpty()) {
            EXPECT_EQ(t, QStringLiteral("0"));
        }
    }
    QString nonNumero = QStringLiteral("12abc");
    // Text that merely starts with digits is an error here and does not count as 12. The key
    // filter is more lenient and takes the leading digits.
    EXPECT_THROW(fw::ValoreNumerico(nonNumero), platform::Errore);
    // Leading spaces are dropped and trailing ones are counted: "  ab " becomes "ab ", which is 3
    // characters.
    EXPECT_EQ(fw::LunghezzaTesto(QStringLiteral("  ab ")), QStringLiteral("3"));
    EXPECT_EQ(fw::LunghezzaTesto(QVariant()), QStringLiteral("0"));
}

// A window whose key field reads the row through the framework.
// Written against the protocol's base class: the framework reaches its
// overrides by name.
class frmProvaComuni : public FinestraDati {
    Q_OBJECT
public:
    usrText* txtComuCod;
    QLineEdit* txtComuDes;
    frmProvaComuni()
    {
        // The base class holds the table name. It must match a table known to the key filter,
        // which picks ComuCod from it.
        Tabella = QStringLiteral("Comuni");
        setWindowTitle(QStringLiteral("Comune"));
        auto* l = new QVBoxLayout(this);
        l->addWidget(txtComuCod = new usrText(this));
        txtComuCod->setObjectName(QStringLiteral("txtComuCod"));
        // Marks the field as the record key, so validating it looks the record up instead of just
        // checking the text.
        txtComuCod->LetCodKey(true);
        l->addWidget(txtComuDes = new QLineEdit(this));
        txtComuDes->setObjectName(QStringLiteral("txtComuDes"));
    }
    QString SetObj() override { return QStringLiteral("txtComuDes/"); }
    QString SetFld() override { return QStringLiteral("ComuDes/"); }
};

TEST_F(FrameworkTest, IlCampoChiaveLeggeOCreaIlRecord)
{
    // Put in place before a key field is validated, since the field reaches the record reading
    // through the framework.
    fw::InstallaServizi();
    frmProvaComuni trovato;
    trovato.txtComuCod->LetText(QStringLiteral("A001"));
    // Validation succeeds when the record exists, and by then the window has already been filled
    // from it.
    EXPECT_TRUE(trovato.txtComuCod->Valida());
    EXPECT_EQ(trovato.Var_Filtro, QStringLiteral("ComuCod = 'A001'"));
    EXPECT_EQ(trovato.FlagOper, fw::OperMostrato);
    EXPECT_EQ(trovato.txtComuDes->text(), QStringLiteral("Abano Terme"));
    EXPECT_TRUE(dialoghi.Mostrati().empty());

    frmProvaComuni rifiutato;
    rifiutato.txtComuCod->LetText(QStringLiteral("Z'9"));
    dialoghi.Rispondi(vbNo);
    // Refusing to create the record makes the validation fail, so the unknown code is not
    // accepted.
    EXPECT_FALSE(rifiutato.txtComuCod->Valida());
    // The quote inside the code is doubled, as an SQL text literal needs, or it would end the
    // literal early.
    EXPECT_EQ(rifiutato.Var_Filtro, QStringLiteral("ComuCod = 'Z''9'"));
    EXPECT_EQ(fw::RispostaUtente, vbNo);
    EXPECT_EQ(rifiutato.FlagOper, fw::OperChiave);

    frmProvaComuni creato;
    creato.txtComuCod->LetText(QStringLiteral("Z999"));
    dialoghi.Rispondi(vbYes);
    EXPECT_TRUE(creato.txtComuCod->Valida());
    EXPECT_EQ(creato.FlagOper, fw::OperNuovo);
    // One question from each unknown code; the code that was found asked nothing.
    ASSERT_EQ(dialoghi.Mostrati().size(), 2u);
    EXPECT_EQ(dialoghi.Mostrati()[1].testo, QStringLiteral("Comune  inesistente. Confermi la creazione"));
}

// Windows with the key fields of the tables the key filter knows.
class frmChiave : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Tabella MEMBER Tabella)
    Q_PROPERTY(QString Var_Filtro MEMBER Var_Filtro)
public:
    // Starts with a marker text, so a table the filter does not know can be seen to leave it
    // alone.
    QString Tabella, Var_Filtro = QStringLiteral("invariato");
    explicit frmChiave(const QString& tabella, const QString& controllo, const QString& testo) : Tabella(tabella)
    {
        auto* t = new usrText(this);
        // The field is found by its object name, so the name has to be the one that goes with the
        // table.
        t->setObjectName(controllo);
        t->LetText(testo);
    }
};

TEST_F(FrameworkTest, FiltroDellaChiave)
{
    struct Caso {
        const char* tabella;
        const char* controllo;
        const char* testo;
        const char* filtro;
    };
    // Numeric keys take the leading digits, so "12abc" gives 12 and "x" gives 0. Text keys are
    // quoted with inner quotes doubled, and an empty code becomes '0'. The last row has an unknown
    // table and keeps the marker.
    const Caso casi[] = {
        {"Anag_Attivita", "txtAnatId", "12abc", "AnatId = 12"},
        {"Compatibilita", "txtCompId", "  7", "CompId = 7"},
        {"Misure_Prevenzione_Cant", "txtMiprId", "x", "MiprId = 0"},
        {"Cantieri", "txtCantCod", "", "CantCod = '0'"},
        {"Comuni", "txtComuCod", "D'A1", "ComuCod = 'D''A1'"},
        {"Altra", "txtAltro", "5", "invariato"},
    };
    for (const Caso& c : casi) {
        frmChiave f(QString::fromUtf8(c.tabella), QString::fromUtf8(c.controllo), QString::fromUtf8(c.testo));
        fw::ImpostaFiltroChiave(&f);
        EXPECT_EQ(f.Var_Filtro, QString::fromUtf8(c.filtro)) << c.tabella;
    }
}

} // namespace

#include "test_framework.moc"
