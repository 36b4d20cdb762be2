// The vibration-source library window, offscreen, as library from the main
// menu and as picker of the company window; lookups answered by script.
#include "core/ModClassi.h"
#include "core/RegistroFinestre.h"
#include "exposure/dati/ModTAVRO_Esposizione.h"
#include "exposure/finestre/RegistraFinestre.h"
#include "exposure/finestre/frmSorgVibra.h"
#include "forms/ModTAVRO_Lookup.h"
#include "forms/TestoMessaggio.h"
#include "forms/frmComuni.h"
#include "forms/usrText.h"
#include "platform/regional/regional.h"
#include "tests/exposure/finestre/archivio_menu.h"
#include "tests/support/finestra_ospite.h"
#include "tests/support/servizi_finti.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

using namespace tavro::test;
namespace ui = platform::ui;

namespace {

// Exercises the vibration-source window in its two roles. Apri shows it alone and keeps it in f;
// Scegli builds it through the window registry, runs a callback inside its modal loop and returns
// the key left in SoviId. Assi and Compila write to whatever window f points to, so a Scegli
// callback that uses them must first set f to the picker. Sorgente and Colonna go straight to the
// table, to prepare rows and to check what the window stored.
class SorgVibra : public Esposizione {
protected:
    void SetUp() override
    {
        Esposizione::SetUp();
        // One type of the test's own in place of the shipped ones.
        Svuota(QStringLiteral("Tipologie_Sorg_Vibra"));
        // Being the only type, it is the one that code 1 stands for in Compila and Sorgente; the
        // grid later shows it as "Utensili".
        ConnessioneDati->Execute(QStringLiteral("INSERT INTO Tipologie_Sorg_Vibra (TiviDes) VALUES ('Utensili')"));
    }
    void TearDown() override
    {
        // The window goes before the base fixture is torn down. Deleting null does nothing, so
        // tests that never called Apri pass through here too.
        delete f.data();
        Esposizione::TearDown();
    }
    frmSorgVibra* Apri(const char* chiamata, long ditta = 0)
    {
        delete f.data();
        f = new frmSorgVibra;
        // Mode and company are set before Form_Load, which settles what the window works on: with
        // "M" it puts DittaCod back to 0.
        f->TipoChiamata = QString::fromLatin1(chiamata);
        f->DittaCod = ditta;
        f->Form_Load();
        f->show();
        return f;
    }
    // Shows the window as the company window does, runs `azione` inside its
    // modal loop and returns the key handed back.
    long Scegli(long ditta, long sovi, std::function<void(frmSorgVibra*)> azione)
    {
        // The names must be registered before Crea can build a window from one.
        exposure::RegistraFinestre();
        QPointer<QWidget> w = RegistroFinestre::Crea(QStringLiteral("frmSorgVibra"));
        w->setProperty("TipoChiamata", QStringLiteral("G"));
        // The window is known here only as a QWidget, so its inputs travel as Qt properties. The
        // cast to qlonglong picks a type that QVariant takes without ambiguity, which long is not.
        w->setProperty("DittaCod", qlonglong(ditta));
        w->setProperty("SoviId", qlonglong(sovi));
        // Queued before the window is shown, because the modal call below blocks until it closes;
        // the zero timer fires once that loop runs. With w as context the callback is dropped if
        // the window is gone.
        QTimer::singleShot(0, w, [w, azione] {
            auto* s = qobject_cast<frmSorgVibra*>(w.data());
            azione(s);
            // A callback that leaves the window open would keep the modal loop running for good.
            // Closing it here counts as leaving without a choice, which gives 0.
            if (s->isVisible()) s->close();
        });
        RegistroFinestre::ModoMostra(QStringLiteral("frmSorgVibra"))(w);
        // The result is read after the loop has ended but before the window is deleted, since it
        // lives in the window's own property.
        const long id = long(w->property("SoviId").toLongLong());
        delete w.data();
        return id;
    }
    // Types the three axes of system i, leaving each field.
    void Assi(int i, const char* x, const char* y, const char* z)
    {
        const size_t k = size_t(i);
        for (auto [campo, valore] : {std::pair{f->txtAwx[k], x}, {f->txtAwy[k], y}, {f->txtAwz[k], z}}) {
            campo->LetText(QString::fromLatin1(valore));
            // Valida stands for leaving the field: the text alone is set by LetText, and the
            // checks on totals and enabled fields come after this call.
            campo->Valida();
        }
    }
    // A complete hand-arm source on screen.
    void Compila(const char* des)
    {
        // Needs f set and a new row begun with Nuovo. The axes 2, 3, 6 give √(4+9+36) = 7, the
        // total that the saving test finds in SoviAwMb; entry 1 of the combo box is stored as 'M'.
        f->txtSoviDes->LetText(QString::fromLatin1(des));
        f->txtTiviId->LetText(QStringLiteral("1"));
        f->chkSovi[0]->setChecked(true);
        f->cboAw[0]->setCurrentIndex(1);
        Assi(0, "2", "3", "6");
    }
    qint32 Sorgente(qint32 ditta, const char* des)
    {
        // Inserts around the window, with a total of 3.5 and no axes. The -1 is the ticked state
        // of system 0, and 'M' shows up as entry 1 of its combo box.
        ConnessioneDati->Execute(QStringLiteral("INSERT INTO SorgentiVibrazioni (SoviDittaCod, SoviDes, SoviTiviId, "
                                                "SoviMb, SoviAwMb, SoviTipoAwMb) VALUES (?, ?, 1, -1, 3.5, 'M')"),
                                 {ditta, QString::fromLatin1(des)});
        return Ultimo();
    }
    QVariant Colonna(const QString& colonna, qint32 id)
    {
        // A column name cannot be a bound parameter, so it is joined into the text; only the key
        // is bound. A missing row gives an invalid QVariant, which the deletion test relies on to
        // tell that a source is gone.
        auto rs = ConnessioneDati->Execute(QStringLiteral("SELECT ") + colonna +
                                               QStringLiteral(" FROM SorgentiVibrazioni WHERE SoviId = ?"),
                                           {id});
        return rs.Eof() ? QVariant() : rs.Fields(0);
    }

    // Becomes null by itself when the window is destroyed, so the deletes in Apri and TearDown
    // never hit a window that Scegli has already deleted.
    QPointer<frmSorgVibra> f;
};

TEST_F(SorgVibra, ValoreTotaleDagliAssi)
{
    // System 0 takes the root of the sum of squares: 2, 3, 6 give 7, and 1, 1, 1 give 1.73. System
    // 1 takes the largest of 1.4·x, 1.4·y and z: 0.5, 0.4, 0.6 give 0.70, 0.56 and 0.6, hence 0.7.
    // The field rounds to one decimal but prints two, so 1.73 reads "1,70".
    struct Caso {
        double x, y, z;
        int sistema;
        double aw;
        const char* testo;
    } casi[] = {
        {2, 3, 6, 0, 7.0, "7,00"},
        {0.5, 0.4, 0.6, 1, 0.7, "0,70"},
        {0.2, 0.3, 0.9, 1, 0.9, "0,90"},
        {0.2, 0.6, 0.3, 1, 0.84, "0,80"}, // 1.4·y, shown and stored with one decimal
        {3, 4, 0, 0, 0, "---"},           // any axis at 0: no total
        {1, 1, 1, 0, 1.73, "1,70"},
    };
    Apri("M");
    f->cmdNuovo->click();
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message() << c.x << ' ' << c.y << ' ' << c.z << " sistema " << c.sistema);
        EXPECT_DOUBLE_EQ(ModTAVRO::CalcolaAw(c.x, c.y, c.z, c.sistema), c.aw);
        f->chkSovi[size_t(c.sistema)]->setChecked(true);
        // The numbers are typed in the regional format. The temporary byte arrays live until the
        // end of this statement, so the pointers stay valid throughout the call to Assi.
        Assi(c.sistema, platform::regional::NumeroATesto(c.x).toLatin1().constData(),
             platform::regional::NumeroATesto(c.y).toLatin1().constData(),
             platform::regional::NumeroATesto(c.z).toLatin1().constData());
        EXPECT_EQ(f->txtAw[size_t(c.sistema)]->text(), QString::fromLatin1(c.testo));
        // The total can be typed only while no axis is given.
        EXPECT_FALSE(f->txtAw[size_t(c.sistema)]->Enabled());
    }
    Assi(0, "0", "0", "0");
    EXPECT_TRUE(f->txtAw[0]->Enabled());
    // A total typed by hand closes the axes; back to 0 it opens them again.
    f->txtAw[0]->LetText(QStringLiteral("4"));
    f->txtAw[0]->Valida();
    EXPECT_FALSE(f->txtAwx[0]->Enabled());
    EXPECT_TRUE(f->txtAw[0]->Enabled());
    f->txtAw[0]->LetText(QStringLiteral("0"));
    f->txtAw[0]->Valida();
    EXPECT_TRUE(f->txtAwx[0]->Enabled());
}

TEST_F(SorgVibra, ControlliCheRifiutanoUnaSorgenteIncompleta)
{
    Apri("M", 5);
    EXPECT_EQ(f->DittaCod, 0); // the library, whatever the caller set
    struct Caso {
        const char* nome;
        // Each entry spoils one thing in the otherwise complete source that Compila has put on
        // screen, so a refusal can be traced to that one fault.
        std::function<void(frmSorgVibra*)> guasta;
    } casi[] = {
        {"senza tipologia", [](frmSorgVibra* s) { s->txtTiviId->LetText(QString()); }},
        {"senza marca", [](frmSorgVibra* s) { s->txtSoviDes->LetText(QString()); }},
        {"senza provenienza", [](frmSorgVibra* s) { s->cboAw[0]->setCurrentIndex(-1); }},
        {"spuntato senza valore", [](frmSorgVibra* s) {
             // The second system gets a tick and a provenance but no value, while the first stays
             // complete: one good system does not excuse the other.
             s->chkSovi[1]->setChecked(true);
             s->cboAw[1]->setCurrentIndex(0);
         }},
        {"nessun valore", [](frmSorgVibra* s) {
             // One axis at 0 is enough to void the total, as with 3, 4, 0 above, and "---" is how
             // the field shows that there is none.
             s->txtAwx[0]->LetText(QStringLiteral("0"));
             s->txtAw[0]->LetText(QStringLiteral("---"));
         }},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // The refused row of the previous round is still being edited, so it is dropped before a
        // new one is begun.
        f->cmdAnnulla->click();
        f->cmdNuovo->click();
        Compila("Martello");
        c.guasta(f);
        // The answer is queued first because the box opens and closes inside the click.
        dialoghi.Rispondi(ui::vbOK);
        f->cmdSalva->click();
        ASSERT_FALSE(dialoghi.Mostrati().empty());
        EXPECT_EQ(dialoghi.Mostrati().back().testo, QStringLiteral("Campi obbligatori mancanti o valori inseriti incongruenti"));
        EXPECT_EQ(dialoghi.Mostrati().back().titolo, QStringLiteral("Controllo valori"));
        // 1 marks a new row not yet stored, 2 a row loaded from the table; the refusal must leave
        // the entry under way.
        EXPECT_EQ(f->Sorgente().TipoOper, 1);
    }
    EXPECT_EQ(Conta(QStringLiteral("SorgentiVibrazioni")), 0);

    // A typed type code that is not in the list is refused, naming the field.
    f->cmdAnnulla->click();
    f->cmdNuovo->click();
    Compila("Martello");
    f->txtTiviId->LetText(QStringLiteral("99"));
    dialoghi.Rispondi(ui::vbOK);
    f->cmdSalva->click();
    EXPECT_EQ(dialoghi.Mostrati().back().testo,
              QStringLiteral("Campi obbligatori mancanti o valori inseriti incongruenti\n"
                             "Campo \"Tipologia\": il codice 99 non esiste nell'elenco."));
    EXPECT_EQ(dialoghi.Mostrati().back().titolo, QStringLiteral("Controllo valori"));
    EXPECT_EQ(Conta(QStringLiteral("SorgentiVibrazioni")), 0);

    // Neither system ticked but a total in one: accepted, stored in the library.
    f->cmdAnnulla->click();
    f->cmdNuovo->click();
    Compila("Martello");
    // The tick goes, but the total of 7 worked out from the axes stays. It is saved with SoviMb
    // false, and no answer is queued because no box is expected.
    f->chkSovi[0]->setChecked(false);
    f->cmdSalva->click();
    ASSERT_EQ(Conta(QStringLiteral("SorgentiVibrazioni")), 1);
    // The key is 1 because none of the refused attempts above inserted a row.
    EXPECT_EQ(Colonna(QStringLiteral("SoviDittaCod"), 1).toInt(), 0);
    EXPECT_DOUBLE_EQ(Colonna(QStringLiteral("SoviAwMb"), 1).toDouble(), 7);
    EXPECT_EQ(Colonna(QStringLiteral("SoviTipoAwMb"), 1).toString(), QStringLiteral("M"));
    EXPECT_FALSE(Colonna(QStringLiteral("SoviMb"), 1).toBool());
    EXPECT_EQ(f->Grid->model()->rowCount(), 1);
    EXPECT_EQ(f->Grid->model()->index(0, 1).data().toString(), QStringLiteral("Utensili"));
}

TEST_F(SorgVibra, GrigliaERicercaSoloDelProprietario)
{
    const qint32 libreria = Sorgente(0, "Libreria");
    const qint32 altra = Sorgente(7, "Altra ditta");
    Sorgente(5, "Ditta");
    QString chiavi;
    // Stands in for the lookup window: it records the key string it is given and answers with the
    // library source. It captures locals by reference, so it must not be called once this test has
    // returned.
    tavro::test::Servizi().LookUp = [&](const QString& tabella, const QString& k) {
        EXPECT_EQ(tabella, QStringLiteral("SorgentiVibrazioni"));
        chiavi = k;
        return std::optional<QString>(QString::number(libreria));
    };
    Apri("M");
    ASSERT_EQ(f->Grid->model()->rowCount(), 1);
    EXPECT_EQ(f->Grid->model()->index(0, 2).data().toString(), QStringLiteral("Libreria"));
    // A press without a release is enough to start the lookup.
    QTest::mousePress(static_cast<QWidget*>(f->cmdLook[0]), Qt::LeftButton);
    EXPECT_EQ(chiavi, QStringLiteral("T;0"));
    EXPECT_EQ(f->txtSoviDes->text(), QStringLiteral("Libreria"));
    EXPECT_EQ(f->cboAw[0]->currentIndex(), 1);
    EXPECT_EQ(f->txtAw[0]->text(), QStringLiteral("3,50"));

    // The lists of the two owners.
    auto righe = [](const QString& k) {
        return ConnessioneDati->Execute(ModTAVRO::DefinisciElencoLookup(QStringLiteral("SorgentiVibrazioni"), k).Statement)
            .RecordCount();
    };
    EXPECT_EQ(righe(QStringLiteral("T;0")), 1);
    // Company 5 sees its own source and the library's, but not the one of company 7. Text after
    // the number does not widen the list, so the next count is 2 as well and not 3.
    EXPECT_EQ(righe(QStringLiteral("T;5")), 2);
    EXPECT_EQ(righe(QStringLiteral("T;5 Or 1=1")), 2);

    // Saved from a company's picker, a library source stays in the library.
    const long id = Scegli(5, libreria, [](frmSorgVibra* s) {
        EXPECT_EQ(s->txtSoviDes->text(), QStringLiteral("Libreria"));
        s->txtDesVal[0]->LetText(QStringLiteral("nota"));
        // Importa saves the changed row before handing back its key, so the note is in the table
        // once Scegli returns. The owner must still be 0 and not the 5 of the picker.
        s->cmdImporta->click();
    });
    EXPECT_EQ(id, libreria);
    EXPECT_EQ(Colonna(QStringLiteral("SoviDittaCod"), libreria).toInt(), 0);
    EXPECT_EQ(Colonna(QStringLiteral("SoviDesValMb"), libreria).toString(), QStringLiteral("nota"));
    EXPECT_EQ(Colonna(QStringLiteral("SoviDittaCod"), altra).toInt(), 7);
}

TEST_F(SorgVibra, EliminaRifiutataSeCollegataAiLavoratori)
{
    const qint32 usata = Sorgente(0, "Usata");
    const qint32 libera = Sorgente(0, "Libera");
    // The link to a worker is what blocks the deletion of this source; the other one has none.
    CollegaVibrazioni(Lavoratore(), usata, "M", 60);
    Apri("M");
    f->Grid->setCurrentIndex(f->Grid->model()->index(0, 0));
    QTest::keyClick(f->Grid, Qt::Key_Return);
    ASSERT_EQ(f->Sorgente().TipoOper, 2);
    dialoghi.Rispondi(ui::vbOK);
    f->cmdElimina->click();
    // A single box means that the refusal comes at once, without asking for confirmation first.
    ASSERT_EQ(dialoghi.Mostrati().size(), 1u);
    EXPECT_EQ(dialoghi.Mostrati()[0].titolo, QStringLiteral("Sorgenti di vibrazione"));
    EXPECT_TRUE(Colonna(QStringLiteral("SoviId"), usata).isValid());
    EXPECT_EQ(f->Sorgente().TipoOper, 2);

    f->cmdAnnulla->click();
    f->Grid->setCurrentIndex(f->Grid->model()->index(1, 0));
    // Double-click is the second way to load a row, next to the Enter key used above.
    emit f->Grid->doubleClicked(f->Grid->currentIndex());
    dialoghi.Rispondi(ui::vbYes);
    f->cmdElimina->click();
    EXPECT_EQ(dialoghi.Mostrati().back().testo, QStringLiteral("Confermi la cancellazione della Sorgente di vibrazioni selezionata?"));
    EXPECT_FALSE(Colonna(QStringLiteral("SoviId"), libera).isValid());
    EXPECT_EQ(f->Grid->model()->rowCount(), 1);
    EXPECT_TRUE(f->cmdNuovo->isEnabled());
}

TEST_F(SorgVibra, PickerRestituisceLaChiaveOZero)
{
    const qint32 s5 = Sorgente(5, "Ditta");
    // The source handed over is shown at the first activation; Importa gives its key.
    EXPECT_EQ(Scegli(5, s5, [](frmSorgVibra* s) {
                  EXPECT_TRUE(s->cmdImporta->isVisible());
                  EXPECT_EQ(s->Sorgente().TipoOper, 2);
                  s->cmdImporta->click();
              }),
              s5);
    // A new source: the key read back after the insert, with the company's code.
    const long nuova = Scegli(5, 0, [this](frmSorgVibra* s) {
        // Lends the picker to Compila, which works through f. It is handed back before returning,
        // since Scegli deletes the window.
        f = s;
        s->cmdNuovo->click();
        Compila("Nuova");
        s->cmdImporta->click();
        f = nullptr;
    });
    EXPECT_GT(nuova, s5);
    EXPECT_EQ(Colonna(QStringLiteral("SoviDittaCod"), qint32(nuova)).toInt(), 5);
    // Closed any other way, also after an Importa: 0; Importa with nothing on screen is refused.
    dialoghi.Rispondi(ui::vbOK);
    EXPECT_EQ(Scegli(5, s5, [](frmSorgVibra* s) {
                  // After Annulla nothing is on screen, so Importa shows its one box and the
                  // window stays open until Scegli closes it. The result is 0 although s5 was
                  // handed in.
                  s->cmdAnnulla->click();
                  s->cmdImporta->click();
              }),
              0);
    EXPECT_EQ(dialoghi.Mostrati().size(), 1u);
}

TEST_F(SorgVibra, SalvataggioFallitoTieneApertoIlPicker)
{
    // With the table under another name the insert has to fail, while the window itself still
    // opens.
    ConnessioneDati->Execute(QStringLiteral("ALTER TABLE SorgentiVibrazioni RENAME TO SorgentiVecchie"));
    bool aperto = false;
    QString des;
    dialoghi.Rispondi(ui::vbOK);  // the database error
    dialoghi.Rispondi(ui::vbYes); // closing drops the row not stored
    const long id = Scegli(5, 0, [&](frmSorgVibra* s) {
        f = s;
        s->cmdNuovo->click();
        Compila("Nuova");
        s->cmdImporta->click();
        // Both values are taken inside the callback, because Scegli closes and deletes the window
        // before it returns.
        aperto = s->isVisible();
        des = s->txtSoviDes->text();
        f = nullptr;
    });
    EXPECT_TRUE(aperto);
    EXPECT_EQ(des, QStringLiteral("Nuova"));
    EXPECT_EQ(id, 0);
    ASSERT_EQ(dialoghi.Mostrati().size(), 2u);
    // The second box is the question about unsaved changes, asked when Scegli closes the window:
    // the failed row still counted as not stored.
    EXPECT_EQ(dialoghi.Mostrati()[1].testo, ModSicurCant::TestoMessaggio(107));
}

TEST_F(SorgVibra, DalMenuArchiviERiapreIModuli)
{
    exposure::RegistraFinestre();
    auto principale = std::make_unique<FinestraOspite>();
    principale->show();
    // As entry "Sorgenti di vibrazioni" opens it.
    principale->Apri(QStringLiteral("frmSorgVibra"), {{QStringLiteral("TipoChiamata"), QStringLiteral("M")}}, false);
    // The window is found among the main window's descendants. Opened with "M" it is not modal and
    // hides Importa, which belongs to the picker.
    auto* s = principale->findChild<frmSorgVibra*>();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->isVisible());
    EXPECT_FALSE(s->isModal());
    EXPECT_FALSE(s->cmdImporta->isVisible());
    ChiusuraRiapreIModuli(*principale, s);
}

} // namespace
