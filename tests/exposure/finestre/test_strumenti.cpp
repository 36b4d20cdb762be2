// The measuring-instrument sets: the record class and the archive window,
// offscreen, as archive from the main menu and as picker of the company window.
#include "exposure/dati/cStrumentiMisura.h"
#include "core/RegistroFinestre.h"
#include "exposure/finestre/RegistraFinestre.h"
#include "exposure/finestre/frmStrumentiMisura.h"
#include "forms/TestoMessaggio.h"
#include "forms/usrText.h"
#include "tests/exposure/finestre/archivio_menu.h"
#include "tests/support/finestra_ospite.h"

#include <QGroupBox>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

using namespace tavro::test;
namespace ui = platform::ui;

namespace {

// The window is opened in two ways: Apri keeps it in f for the test to drive step by step, while
// Scegli runs it as a picker and returns the key chosen.
class Strumenti : public Esposizione {
protected:
    void TearDown() override
    {
        // The window is destroyed while the base fixture is still up; a test that used Scegli
        // leaves f null and nothing happens.
        delete f.data();
        Esposizione::TearDown();
    }
    // Both types are set before Form_Load, which derives the caption, the visible frames and the
    // rows of the grid from them. The default "M" opens the archive, without Importa.
    frmStrumentiMisura* Apri(const char* tipo, const char* chiamata = "M")
    {
        delete f.data();
        f = new frmStrumentiMisura;
        f->TipoStrumento = QString::fromLatin1(tipo);
        f->TipoChiamata = QString::fromLatin1(chiamata);
        f->Form_Load();
        f->show();
        return f;
    }
    // Shows the window as the company window does and runs `azione` inside
    // its modal loop; returns the key handed back.
    long Scegli(const char* tipo, std::function<void(frmStrumentiMisura*)> azione)
    {
        exposure::RegistraFinestre();
        QPointer<QWidget> w = RegistroFinestre::Crea(QStringLiteral("frmStrumentiMisura"));
        w->setProperty("TipoChiamata", QStringLiteral("G"));
        w->setProperty("TipoStrumento", QString::fromLatin1(tipo));
        // Queued before the window is shown, because the show call returns only when the window
        // closes. With w as context the step is dropped if the window is destroyed first.
        QTimer::singleShot(0, w, [w, azione] {
            auto* s = qobject_cast<frmStrumentiMisura*>(w.data());
            azione(s);
            // Whatever the step left open is closed with the close box.
            if (s->isVisible()) s->close();
        });
        RegistroFinestre::ModoMostra(QStringLiteral("frmStrumentiMisura"))(w);
        // The key is a property of the window, so it is read after the loop ends and before the
        // window is deleted.
        const long id = long(w->property("StrumentoId").toLongLong());
        delete w.data();
        return id;
    }
    // A missing row gives an empty QVariant, so isNull() is true for it as well as for a Null
    // column.
    QVariant Colonna(const QString& colonna, qint32 id)
    {
        auto rs = ConnessioneDati->Execute(QStringLiteral("SELECT ") + colonna + QStringLiteral(" FROM Strumenti WHERE StruId = ?"),
                                           {id});
        return rs.Eof() ? QVariant() : rs.Fields(0);
    }

    QPointer<frmStrumentiMisura> f;
};

TEST_F(Strumenti, RecordConTutteLeColonneEDate)
{
    cStrumentiMisura s;
    s.StruTipo = QStringLiteral("V");
    // The quotes in the make would break a statement that joined values into its text unescaped.
    s.StruVibroMarca = QStringLiteral("Marca 'A'");
    // A leap day, valid in 2024, checks that the text is taken as day/month/year and comes back
    // unchanged.
    s.StruVibroDataTara = QStringLiteral("29/02/2024");
    s.StruCalibraDataTara = QStringLiteral("31/12/2023");
    s.StruAccelerCIMatricola = QStringLiteral("X-1");
    s.StruFonoDataTara = QStringLiteral("non è una data");
    s.StruDataMisure = QStringLiteral("01/03/2024");
    s.StruPersQualif = QStringLiteral("Tecnico");
    s.StruErrore = 0.84;
    s.Inserisci();
    ASSERT_EQ(s.StatoOper(), 0);
    ASSERT_GT(s.StruId, 0);

    // A second object reads the record, so the values compared come from the table and not from
    // the object that wrote them.
    cStrumentiMisura l;
    ASSERT_TRUE(l.Leggi(QString::number(s.StruId), 0));
    EXPECT_EQ(l.StruVibroMarca, QStringLiteral("Marca 'A'"));
    EXPECT_EQ(l.StruVibroDataTara, QStringLiteral("29/02/2024"));
    EXPECT_EQ(l.StruCalibraDataTara, QStringLiteral("31/12/2023"));
    EXPECT_EQ(l.StruAccelerCIMatricola, QStringLiteral("X-1"));
    EXPECT_EQ(l.StruFonoDataTara, QString()); // not a date: Null
    EXPECT_TRUE(Colonna(QStringLiteral("StruFonoDataTara"), s.StruId).isNull());
    EXPECT_EQ(l.StruDataMisure, QStringLiteral("01/03/2024"));
    EXPECT_EQ(l.StruPersQualif, QStringLiteral("Tecnico"));
    EXPECT_DOUBLE_EQ(l.StruErrore, 0.84);
    // An index the record has no instrument for is an error, not an empty instrument.
    EXPECT_THROW(l.Strumento(6), platform::Errore);

    // The deletion asks its own question.
    dialoghi.Rispondi(ui::vbYes);
    l.EliminaRecord(QString::number(s.StruId), NomeUtente, 1);
    EXPECT_EQ(Testi().back(), QStringLiteral("Confermi la cancellazione dello strumento selezionato?"));
    EXPECT_EQ(Conta(QStringLiteral("Strumenti")), 0);
}

TEST_F(Strumenti, ArchivioRumoriDateEdErroreAndataERitorno)
{
    // Type R shows frames 0 to 2 and the error field. Saving stays closed until a row is being
    // entered.
    Apri("R");
    EXPECT_EQ(f->windowTitle(), QStringLiteral(" Strumenti di Misura - Rumori "));
    EXPECT_TRUE(f->fraStrumento[0]->isVisible());
    EXPECT_TRUE(f->fraStrumento[1]->isVisible());
    EXPECT_TRUE(f->fraStrumento[2]->isVisible());
    EXPECT_FALSE(f->fraStrumento[3]->isVisible());
    EXPECT_TRUE(f->txtErrStru->isVisible());
    EXPECT_FALSE(f->cmdImporta->isVisible());
    EXPECT_FALSE(f->cmdSalva->isEnabled());

    // A make of blanks is refused with message 100 under the window's caption.
    f->cmdNuovo->click();
    f->txtMarca[0]->LetText(QStringLiteral("   "));
    // The answer is given beforehand, since the message box appears inside the click.
    dialoghi.Rispondi(ui::vbOK);
    f->cmdSalva->click();
    ASSERT_EQ(dialoghi.Mostrati().size(), 1u);
    EXPECT_EQ(dialoghi.Mostrati()[0].testo, QStringLiteral("Campi obbligatori mancanti o valori inseriti incongruenti"));
    EXPECT_EQ(dialoghi.Mostrati()[0].titolo, f->windowTitle());
    EXPECT_EQ(Conta(QStringLiteral("Strumenti")), 0);

    f->txtMarca[0]->LetText(QStringLiteral("Fono"));
    f->txtDataTaratura[0]->LetText(QStringLiteral("15/01/2024"));
    f->txtMarca[2]->LetText(QStringLiteral("Cal"));
    f->txtDataTaratura[2]->LetText(QStringLiteral("31/12/2023"));
    f->txtErrStru->LetText(QStringLiteral("0,84"));
    f->cmdSalva->click();
    // The make is the field that was missing: with it filled in, the same row is accepted and
    // stored under the window's type.
    ASSERT_EQ(Conta(QStringLiteral("Strumenti WHERE StruTipo = 'R'")), 1);
    const qint32 id = qint32(ConnessioneDati->Execute(QStringLiteral("SELECT StruId FROM Strumenti")).Fields(0).toInt());
    EXPECT_DOUBLE_EQ(Colonna(QStringLiteral("StruErrore"), id).toDouble(), 0.84);
    // The instrument this type does not show was never filled in, so its date has to be Null
    // rather than some default day.
    EXPECT_TRUE(Colonna(QStringLiteral("StruVibroDataTara"), id).isNull());
    EXPECT_EQ(Colonna(QStringLiteral("StruFonoDataTara"), id).toDateTime().date(), QDate(2024, 1, 15));
    // Idle again, the new set selected in the grid with its date as day/month/year.
    EXPECT_TRUE(f->cmdNuovo->isEnabled());
    EXPECT_EQ(f->Grid->currentIndex().row(), 0);
    EXPECT_EQ(f->Grid->model()->index(0, 4).data().toString(), QStringLiteral("15/01/2024"));

    // Read back through the grid, changed and saved: the dates come back as typed.
    QTest::keyClick(f->Grid, Qt::Key_Return);
    EXPECT_EQ(f->Strumento().TipoOper, 2);
    EXPECT_EQ(f->txtDataTaratura[0]->text(), QStringLiteral("15/01/2024"));
    EXPECT_EQ(f->txtDataTaratura[2]->text(), QStringLiteral("31/12/2023"));
    EXPECT_EQ(f->txtErrStru->text(), QStringLiteral("0,84"));
    f->txtErrStru->LetText(QStringLiteral("1,5"));
    EXPECT_EQ(f->txtErrStru->text(), QStringLiteral("1,5"));
    // Emptied fields are stored differently: the date becomes Null, the error 0. The other date
    // was not touched and must survive being read, shown and saved again.
    f->txtDataTaratura[0]->LetText(QString());
    f->txtErrStru->LetText(QString());
    f->cmdSalva->click();
    EXPECT_TRUE(Colonna(QStringLiteral("StruFonoDataTara"), id).isNull());
    EXPECT_DOUBLE_EQ(Colonna(QStringLiteral("StruErrore"), id).toDouble(), 0);
    EXPECT_EQ(Colonna(QStringLiteral("StruCalibraDataTara"), id).toDateTime().date(), QDate(2023, 12, 31));
}

TEST_F(Strumenti, ArchivioVibrazioniConservaLeColonneDelRumore)
{
    // The row of type V also carries values for fields this type hides. They are written with SQL
    // because the window itself offers no way to enter them.
    ConnessioneDati->Execute(QStringLiteral("INSERT INTO Strumenti (StruTipo, StruVibroMarca, StruFonoMarca, "
                                            "StruErrore, StruPersQualif) VALUES ('V', 'Vib', 'Fono', 1.5, 'Tecnico')"));
    ConnessioneDati->Execute(QStringLiteral("INSERT INTO Strumenti (StruTipo, StruFonoMarca) VALUES ('R', 'Altro')"));
    Apri("V");
    EXPECT_EQ(f->windowTitle(), QStringLiteral(" Strumenti di Misura - Vibrazioni "));
    EXPECT_FALSE(f->fraStrumento[0]->isVisible());
    EXPECT_TRUE(f->fraStrumento[5]->isVisible());
    EXPECT_FALSE(f->txtErrStru->isVisible());
    EXPECT_TRUE(f->Grid->isColumnHidden(5));
    // The row of type R is left out, so one of the two remains.
    ASSERT_EQ(f->Grid->model()->rowCount(), 1);
    EXPECT_EQ(f->Grid->model()->index(0, 1).data().toString(), QStringLiteral("Vib"));

    // The double click loads the row of key 1, the first inserted. Saving then has to write back
    // the hidden columns as they were read, or the make Fono and the error 1.5 would be lost.
    emit f->Grid->doubleClicked(f->Grid->model()->index(0, 0));
    f->txtMarca[4]->LetText(QStringLiteral("Acc MB"));
    f->cmdSalva->click();
    EXPECT_EQ(Colonna(QStringLiteral("StruAccelerMBMarca"), 1).toString(), QStringLiteral("Acc MB"));
    EXPECT_EQ(Colonna(QStringLiteral("StruFonoMarca"), 1).toString(), QStringLiteral("Fono"));
    EXPECT_DOUBLE_EQ(Colonna(QStringLiteral("StruErrore"), 1).toDouble(), 1.5);
    EXPECT_EQ(Colonna(QStringLiteral("StruPersQualif"), 1).toString(), QStringLiteral("Tecnico"));
}

TEST_F(Strumenti, PickerRestituisceLaChiaveOZero)
{
    // Importa with nothing loaded is refused and hands nothing back.
    dialoghi.Rispondi(ui::vbOK);
    // The refusal leaves the window open, so Scegli closes it and the key stays 0.
    EXPECT_EQ(Scegli("R", [](frmStrumentiMisura* s) { s->cmdImporta->click(); }), 0);
    EXPECT_EQ(Testi().back(), QStringLiteral("Campi obbligatori mancanti o valori inseriti incongruenti"));

    // A new set saved by Importa: its key comes back.
    const long id = Scegli("V", [](frmStrumentiMisura* s) {
        EXPECT_TRUE(s->cmdImporta->isVisible());
        s->cmdNuovo->click();
        s->txtMarca[3]->LetText(QStringLiteral("Vib"));
        s->cmdImporta->click();
        // Checked inside the step, before Scegli closes what is still open: Importa has to close
        // the window itself after a successful save.
        EXPECT_FALSE(s->isVisible());
    });
    EXPECT_GT(id, 0);
    EXPECT_EQ(Colonna(QStringLiteral("StruTipo"), qint32(id)).toString(), QStringLiteral("V"));

    // Closed with the close box, even after an earlier Importa: 0.
    EXPECT_EQ(Scegli("V", [](frmStrumentiMisura* s) { emit s->Grid->doubleClicked(s->Grid->model()->index(0, 0)); }), 0);
}

TEST_F(Strumenti, SalvataggioFallitoTieneApertoIlPicker)
{
    // The table is gone: the insert fails.
    ConnessioneDati->Execute(QStringLiteral("ALTER TABLE Strumenti RENAME TO StrumentiVecchi"));
    bool aperto = false;
    QString marca;
    dialoghi.Rispondi(ui::vbOK);  // the database error
    dialoghi.Rispondi(ui::vbYes); // closing drops the row not stored
    const long id = Scegli("R", [&](frmStrumentiMisura* s) {
        s->cmdNuovo->click();
        s->txtMarca[0]->LetText(QStringLiteral("Fono"));
        s->cmdImporta->click();
        // State and text are copied out here, because Scegli closes and deletes the window before
        // the checks below run. After a failed save it must still be open with what was typed.
        aperto = s->isVisible();
        marca = s->txtMarca[0]->text();
    });
    EXPECT_TRUE(aperto);
    EXPECT_EQ(marca, QStringLiteral("Fono"));
    EXPECT_EQ(id, 0);
    // Two boxes and no more: the error first, then the question asked on closing with a row still
    // pending.
    ASSERT_EQ(dialoghi.Mostrati().size(), 2u);
    EXPECT_EQ(dialoghi.Mostrati()[1].testo, ModSicurCant::TestoMessaggio(107));
    EXPECT_EQ(Conta(QStringLiteral("StrumentiVecchi")), 0);
}

TEST_F(Strumenti, DalMenuArchiviERiapreIModuli)
{
    // The host window finds the archive by name, so the names are registered first.
    exposure::RegistraFinestre();
    auto principale = std::make_unique<FinestraOspite>();
    principale->show();
    // As entry "Strumenti di misura rumori" opens it.
    principale->Apri(QStringLiteral("frmStrumentiMisura"),
                     {{QStringLiteral("TipoChiamata"), QStringLiteral("M")},
                      {QStringLiteral("TipoStrumento"), QStringLiteral("R")}},
                     false);
    // The archive opens as a child of the main window, which is how it is found here. Unlike the
    // picker it is not modal.
    auto* s = principale->findChild<frmStrumentiMisura*>();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->isVisible());
    EXPECT_FALSE(s->isModal());
    EXPECT_EQ(s->TipoStrumento, QStringLiteral("R"));
    EXPECT_FALSE(s->cmdImporta->isVisible());
    ChiusuraRiapreIModuli(*principale, s);
}

} // namespace
