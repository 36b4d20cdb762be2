// The library of general prevention and protection texts and its editor.
#include "company/dati/cMisurePrevProtGen.h"
#include "company/finestre/frmAnagMisurePrevProt.h"
#include "core/Globali.h"
#include "core/ModClassi.h"
#include "forms/TestoMessaggio.h"
#include "forms/usrText.h"
#include "tests/core/dbcore.h"
#include "tests/support/servizi_finti.h"

#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>

using namespace tavro::test;
namespace ui = platform::ui;

namespace {

// Opens the library editor on one box of module 4 and puts back what the tests change globally:
// the current module and the search service.
class LibreriaMisureTest : public DbCore {
protected:
    void SetUp() override
    {
        DbCore::SetUp();
        // The search service is shared between tests, so the one in place is kept here and put
        // back in TearDown.
        lookUp_ = tavro::test::Servizi().LookUp;
        ModuloCorrente = 4;
    }
    void TearDown() override
    {
        // The window goes before the database fixture is taken down. If it has already been
        // destroyed the pointer is null, and deleting null does nothing.
        delete f.data();
        tavro::test::Servizi().LookUp = lookUp_;
        ModuloCorrente = 0;
        DbCore::TearDown();
    }
    frmAnagMisurePrevProt* Apri(int area, int indice)
    {
        f = new frmAnagMisurePrevProt;
        // Area and box are set before Form_Load because loading fills the grid for them; set
        // later, they would miss that first fill.
        f->setProperty("AreaMipp", area);
        f->setProperty("IndiceMipp", indice);
        f->Form_Load();
        return f;
    }
    QStringList Righe() const
    {
        QStringList out;
        // Column 1 holds the text that is shown; column 0 holds the value the search hands back
        // for a row.
        for (int r = 0; r < f->Grid->model()->rowCount(); ++r) out << f->Grid->model()->index(r, 1).data().toString();
        return out;
    }
    QPointer<frmAnagMisurePrevProt> f;
    decltype(tavro::test::ServiziFinti::LookUp) lookUp_;
};

TEST_F(LibreriaMisureTest, IlRecordNonRileggeLaChiaveELeggeITestiNulli)
{
    cMisurePrevProtGen m;
    EXPECT_EQ(m.NomeTabella(), QStringLiteral("MisurePrevenzioneProtezioneGen"));
    m.MippModulo = 3;
    m.MippArea = 0;
    m.MippInd = 8;
    m.MippDes = QStringLiteral("Dell'uso dei DPI");
    m.Inserisci();
    EXPECT_EQ(m.StatoOper(), 0);
    // The insert does not read back the key, so MippId stays 0 even though the row is stored.
    EXPECT_EQ(m.MippId, 0);
    // The doubled apostrophe is SQL's way of writing one inside a literal; the stored text has a
    // single one.
    EXPECT_EQ(Conta(QStringLiteral("MisurePrevenzioneProtezioneGen WHERE MippDes = 'Dell''uso dei DPI' AND "
                                   "MippModulo = 3 AND MippArea = 0 AND MippInd = 8")),
              1);
    // MippDes is left out and therefore NULL; reading it must give an empty text, also over the
    // text m still holds from the insert.
    ConnessioneDati->Execute(QStringLiteral("INSERT INTO MisurePrevenzioneProtezioneGen (MippId, MippModulo, MippArea, "
                                            "MippInd) VALUES (9, 4, 1, 2)"));
    ASSERT_TRUE(m.Leggi(QStringLiteral("9"), 0));
    EXPECT_TRUE(m.MippDes.isEmpty());
    EXPECT_EQ(m.MippArea, 1);
    EXPECT_EQ(cMisurePrevProtGen::ChiaveLibreria(4, 1, 2), QStringLiteral("4;1;2"));
}

TEST_F(LibreriaMisureTest, LEditorTieneITestiDiUnaCasella)
{
    // Same module and area but box 3, while the editor opens on box 2: this row must not appear in
    // the list.
    ConnessioneDati->Execute(QStringLiteral("INSERT INTO MisurePrevenzioneProtezioneGen (MippModulo, MippArea, MippInd, "
                                            "MippDes) VALUES (4, 1, 3, 'altra casella')"));
    Apri(1, 2);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Gestione tabella Misure di Prevenzione e Protezione"));
    EXPECT_TRUE(Righe().isEmpty());
    EXPECT_TRUE(f->Grid->isEnabled());
    // A double click on an empty grid must leave the editor with no operation under way.
    f->Grid_DblClick(); // nothing to read
    EXPECT_EQ(f->Misura().TipoOper, ModClassi::tipoNessuna);

    // The empty text is refused with message 100.
    f->cmdNuovo_Click();
    dialoghi.Rispondi(ui::vbOK);
    f->cmdRegistra_Click();
    ASSERT_EQ(dialoghi.Mostrati().size(), 1u);
    EXPECT_EQ(dialoghi.Mostrati()[0].testo, ModSicurCant::TestoMessaggio(100));
    EXPECT_EQ(dialoghi.Mostrati()[0].titolo, f->windowTitle());
    EXPECT_EQ(f->Misura().TipoOper, ModClassi::tipoNuovo);

    // Saved twice with the same text: two rows of this module, area and box.
    for (int i = 0; i < 2; ++i) {
        f->cmdNuovo_Click();
        f->txtDes->setPlainText(QStringLiteral("Uso dell'otoprotettore"));
        f->cmdRegistra_Click();
        EXPECT_EQ(f->Misura().TipoOper, ModClassi::tipoNessuna);
    }
    EXPECT_EQ(Righe(), (QStringList{QStringLiteral("Uso dell'otoprotettore"), QStringLiteral("Uso dell'otoprotettore")}));
    // The row of box 3 is outside this count, so 2 means that both saves reached the database and
    // equal texts are not merged.
    EXPECT_EQ(Conta(QStringLiteral("MisurePrevenzioneProtezioneGen WHERE MippModulo = 4 AND MippArea = 1 AND "
                                   "MippInd = 2")),
              2);

    // A row read, changed and saved; "Annulla" drops a new text unasked.
    f->Grid->setCurrentIndex(f->Grid->model()->index(0, 0));
    // The double click reads the grid's current row, hence the selection just before it. While the
    // record is open the grid is disabled, so another row cannot be picked over unsaved text.
    f->Grid_DblClick();
    EXPECT_EQ(f->Misura().TipoOper, ModClassi::tipoTrovato);
    EXPECT_TRUE(f->cmdElimina->isEnabled());
    EXPECT_FALSE(f->Grid->isEnabled());
    f->txtDes->setPlainText(QStringLiteral("Cuffie"));
    f->cmdRegistra_Click();
    EXPECT_EQ(Righe().first(), QStringLiteral("Cuffie"));
    f->cmdNuovo_Click();
    f->txtDes->setPlainText(QStringLiteral("da buttare"));
    f->cmdAnnulla_Click();
    EXPECT_EQ(f->Misura().TipoOper, ModClassi::tipoNessuna);
    EXPECT_EQ(Righe().size(), 2);

    // The search lists this box's texts and reads the chosen one.
    QString chiavi;
    const QString primo = f->Grid->model()->index(0, 0).data().toString();
    tavro::test::Servizi().LookUp = [&](const QString&, const QString& k) -> std::optional<QString> {
        chiavi = k;
        return primo;
    };
    f->cmdLook_MouseDown();
    EXPECT_EQ(chiavi, QStringLiteral("4;1;2"));
    EXPECT_EQ(f->txtDes->toPlainText(), QStringLiteral("Cuffie"));

    // The record being deleted is the one the search has just loaded, and the deletion wants a
    // Yes. One of the two rows remains.
    dialoghi.Rispondi(ui::vbYes);
    f->cmdElimina_Click();
    EXPECT_EQ(Righe().size(), 1);
}

} // namespace
