// The help dispatcher of the lookup buttons and the code descriptions.
#include "tests/forms/test_lookup_fixture.h"

#include "forms/frmScelta.h"
#include "forms/frmSceltaGriglia.h"
#include "forms/usrText.h"
#include "tests/support/finestra_ospite.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <QTest>

namespace tavro::test {
namespace {

// A calling window as the catalogue editors and evaluation windows offer
// themselves to the dispatcher: Tabella, the code and focus controls, the
// _DisplayDes members (each logs the row it finds), and what the framework
// needs to read a record of Compatibilita.
class FinestraChiamante : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Tabella MEMBER Tabella)
    Q_PROPERTY(int FlagOper MEMBER FlagOper)
    Q_PROPERTY(QString Var_Filtro MEMBER Var_Filtro)

public:
    explicit FinestraChiamante(const QString& tabella) : Tabella(tabella)
    {
        setObjectName(QStringLiteral("frmProva"));
        setWindowTitle(QStringLiteral("Prova"));
        int y = 0;
        for (const char* nome : {"txtPrimo", "txtCosiId", "txtCosiDes", "txtCompId", "txtCompDes", "txtAnatId",
                                 "txtAttiDes", "txtComuCod(0)", "txtComuCod(1)", "txtUltimo"}) {
            auto* e = new QLineEdit(this);
            e->setObjectName(QString::fromLatin1(nome));
            e->move(0, y);
            y += 26;
        }
        resize(300, y + 10);
    }

    Q_INVOKABLE void txtCosiId_DisplayDes() { Registra("txtCosiId"); }
    Q_INVOKABLE void txtCompId_DisplayDes() { Registra("txtCompId"); }
    Q_INVOKABLE void txtAnatId_DisplayDes() { Registra("txtAnatId"); }
    Q_INVOKABLE void txtComuCod_DisplayDes(int indice) { Registra("txtComuCod(" + QString::number(indice) + ")"); }
    Q_INVOKABLE QString SetObj() { return QStringLiteral("txtCompId/txtCompDes/"); }
    Q_INVOKABLE QString SetFld() { return QStringLiteral("CompId/CompDes/"); }

    QLineEdit* Campo(const char* nome) { return findChild<QLineEdit*>(QString::fromLatin1(nome)); }

    QString Tabella;
    int FlagOper = 0;
    QString Var_Filtro;
    QStringList chiamate;

private:
    void Registra(const QString& membro) { chiamate << membro + u':' + ModSicurCant::RigaScelta.join(u'|'); }
};

class Help : public LookUpTest {
protected:
    // A lookup button press on `w` for `tipo`; `scelta` acts on the
    // pick-list (nothing: the list must not open).
    void Premi(QWidget* w, int tipo, std::function<void(QWidget*)> scelta, bool gestione = true)
    {
        ModSicurCant::ImpostaFormLookUp(w);
        if (!gestione) ModSicurCant::AbilitaGestione = false;
        ModSicurCant::TipoHelp = tipo;
        if (scelta) AlModale(std::move(scelta));
        ModSicurCant::GestioneLookUp(1);
        QCoreApplication::processEvents(); // the queued Tab
    }

    static std::function<void(QWidget*)> Scegli(const QString& descrizione, int colonna = 1)
    {
        return [descrizione, colonna](QWidget* w) {
            auto* g = w->findChild<QTableView*>(QStringLiteral("Grid"));
            ASSERT_NE(g, nullptr);
            for (int r = 0; r < g->model()->rowCount(); ++r)
                if (TestoCella(g, r, colonna) == descrizione) g->setCurrentIndex(g->model()->index(r, 1));
            QTest::keyClick(g, Qt::Key_Return);
        };
    }
    static std::function<void(QWidget*)> Chiudi()
    {
        return [](QWidget* w) { w->close(); };
    }
};

TEST_F(Help, UnaSceltaVaAlMembroDisplayDesQuandoLaTabellaDiffersce)
{
    struct Caso {
        int tipo;
        const char* tabella; // Tabella of the calling window
        const char* scelta;  // description chosen in the list
        const char* membro;  // what the window receives
        const char* fuoco;   // control holding the focus afterwards
    };
    const Caso casi[] = {
        // frmStimaCosti: the unit price at position 2; the focus does not move.
        {10, "Costi_Cantiere", "Cartellonistica", "txtCosiId:2|Cartellonistica|30|n", "txtPrimo"},
        // frmValutaInterf for a compatibility text.
        {12, "Valutazione", "Non compatibili", "txtCompId:2|Non compatibili", "txtCompDes"},
        // frmSchedeRischio: the activity from the two-grid list.
        {8, "Schede_Rischio_Cantiere", "Murature", "txtAnatId:2|Murature", "txtAttiDes"},
        // frmAnagSchedeAttivita, activity button: its Tabella is the sheets'.
        {5, "Anag_Schede_Rischio", "Pulizie", "txtAnatId:3|Pulizie", "txtPrimo"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.tipo);
        FinestraChiamante w(QString::fromLatin1(c.tabella));
        w.show();
        w.Campo("txtPrimo")->setFocus();
        Premi(&w, c.tipo, Scegli(QString::fromUtf8(c.scelta)));
        EXPECT_EQ(w.chiamate, QStringList{QString::fromUtf8(c.membro)});
        EXPECT_EQ(w.Campo("txtCosiId")->text(), QString());
        EXPECT_EQ(w.Campo("txtCompId")->text(), QString());
        EXPECT_EQ(w.Campo("txtAnatId")->text(), QString());
        EXPECT_EQ(ModSicurCant::SwScelta, 1);
        // The Tab queued after the choice moved the focus on by one.
        QWidget* atteso = w.Campo(c.fuoco)->nextInFocusChain();
        EXPECT_EQ(w.focusWidget(), atteso) << (w.focusWidget() ? w.focusWidget()->objectName().toStdString() : "-");
    }
    EXPECT_TRUE(dialoghi.Mostrati().empty());
}

TEST_F(Help, UnaSceltaNelCatalogoDellaStessaTabellaScriveIlCodiceELeggeIlRecord)
{
    FinestraChiamante w(QStringLiteral("Compatibilita"));
    w.show();
    Premi(&w, 12, Scegli(QStringLiteral("Non compatibili")));
    EXPECT_TRUE(w.chiamate.isEmpty());
    EXPECT_EQ(w.Campo("txtCompId")->text(), QStringLiteral("2"));
    EXPECT_EQ(w.Campo("txtCompDes")->text(), QStringLiteral("Non compatibili"));
    EXPECT_EQ(w.FlagOper, ModSicurCant::OperMostrato);
    EXPECT_TRUE(dialoghi.Mostrati().empty());
}

TEST_F(Help, SenzaSceltaNienteVieneScrittoEIlFuocoVaAlControlloSeAbilitato)
{
    FinestraChiamante w(QStringLiteral("Anag_Costi_Sicurezza"));
    w.show();
    w.Campo("txtPrimo")->setFocus();
    Premi(&w, 9, Chiudi());
    EXPECT_TRUE(w.chiamate.isEmpty());
    EXPECT_EQ(w.Campo("txtCosiId")->text(), QString());
    EXPECT_EQ(ModSicurCant::SwScelta, 0);
    // No Tab: the focus stays on the focus control of the list.
    EXPECT_EQ(w.focusWidget(), w.Campo("txtCosiDes"));

    // A disabled focus control (key entry) leaves the focus where it was.
    w.Campo("txtPrimo")->setFocus();
    w.Campo("txtCosiDes")->setEnabled(false);
    Premi(&w, 9, Chiudi());
    EXPECT_EQ(w.focusWidget(), w.Campo("txtPrimo"));
}

TEST_F(Help, ComuniConIndiceEValoriSenzaElenco)
{
    FinestraChiamante w(QStringLiteral("Cantieri"));
    w.show();
    Premi(&w, 16, Scegli(QStringLiteral("Abano Terme")));
    EXPECT_EQ(w.chiamate.size(), 1);
    EXPECT_TRUE(w.chiamate.value(0).startsWith(QLatin1String("txtComuCod(1):A001|Abano Terme|PD|")));
    EXPECT_EQ(w.Campo("txtComuCod(1)")->text(), QString()); // no code written

    // A value without a list opens nothing and writes nothing.
    w.chiamate.clear();
    for (int tipo : {2, 3, 4, 11, 99}) Premi(&w, tipo, nullptr);
    EXPECT_TRUE(w.chiamate.isEmpty());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(Help, PulsanteDestroMostraIlMenuHelp)
{
    FinestraOspite principale;
    FinestraChiamante w(QStringLiteral("Compatibilita"));
    w.show();
    ModSicurCant::ImpostaFormLookUp(&w);
    ModSicurCant::TipoHelp = 12;
    ModSicurCant::GestioneLookUp(2);
    EXPECT_TRUE(principale.mnuPopup->isVisible());
    EXPECT_FALSE(principale.mnuNuovo->isEnabled());
    EXPECT_TRUE(principale.mnuGestione->isEnabled());
    principale.mnuPopup->hide();

    // frmValutaInterf and frmSchedeRischio disable "Gestione" too.
    ModSicurCant::ImpostaFormLookUp(&w);
    ModSicurCant::AbilitaGestione = false;
    ModSicurCant::GestioneLookUp(2);
    EXPECT_FALSE(principale.mnuGestione->isEnabled());
    // An entry does nothing but close the menu.
    principale.mnuGestione->setEnabled(true);
    principale.mnuGestione->trigger();
    principale.mnuPopup->hide();

    // The middle button: nothing.
    ModSicurCant::GestioneLookUp(4);
    EXPECT_FALSE(principale.mnuPopup->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(dialoghi.Mostrati().empty());
}

TEST_F(Help, DescrizioneCodicePerTabella)
{
    struct Caso {
        const char* tabella;
        const char* codice;
        const char* query;
    };
    const Caso casi[] = {
        {"Comuni", "A'1", "Select * From Comuni WHERE ComuCod = 'A''1'"},
        {"Cantieri", " 7", "Select * From Cantieri WHERE CantCod = 7"},
        {"Anag_Attivita", "12abc", "Select * From Anag_Attivita WHERE AnatId = 12"},
        {"Anag_Attivita", "", "Select * From Anag_Attivita WHERE AnatId = 0"},
        {"Anag_Schede_Rischio", "0 OR 1=1", "Select * From Anag_Schede_Rischio WHERE SkriId = 0"},
        {"Anag_Schede_Grafici", "-3", "Select * From Anag_Schede_Grafici WHERE SkgrId = -3"},
        {"Anag_Costi_Sicurezza", "2.5", "Select * From Anag_Costi_Sicurezza WHERE CosiId = 2.5"},
        {"Costi_Cantiere", "4", "Select * From Costi_Cantiere WHERE CocaId = 4"},
        {"Compatibilita", "1", "Select * From Compatibilita WHERE CompId = 1"},
        {"Misure_Prevenzione_Cant", "x", "Select * From Misure_Prevenzione_Cant WHERE MiprId = 0"},
        {"compatibilita", "1", ""}, // names compare with case
        {"Aziende", "1", ""},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(ModSicurCant::DescrizioneCodice(nullptr, QString::fromUtf8(c.tabella), QString::fromUtf8(c.codice)),
                  QString::fromUtf8(c.query))
            << c.tabella << " " << c.codice;
}

TEST_F(Help, LeggiRigaCodiceEIlCampoRossoPerUnCodiceInesistente)
{
    ModSicurCant::RigaScelta = {QStringLiteral("prima")};
    EXPECT_TRUE(ModSicurCant::LeggiRigaCodice(nullptr, QStringLiteral("Anag_Costi_Sicurezza"), nullptr,
                                              QStringLiteral("1")));
    EXPECT_EQ(ModSicurCant::RigaScelta, (QStringList{"1", "Recinzione di cantiere", "12,5", "m"}));
    EXPECT_FALSE(ModSicurCant::LeggiRigaCodice(nullptr, QStringLiteral("Anag_Costi_Sicurezza"), nullptr,
                                               QStringLiteral("9")));
    EXPECT_EQ(ModSicurCant::RigaScelta, (QStringList{"", "", "", ""}));
    // A table outside the list: false, RigaScelta untouched.
    EXPECT_FALSE(ModSicurCant::LeggiRigaCodice(nullptr, QStringLiteral("Aziende"), nullptr, QStringLiteral("1")));
    EXPECT_EQ(ModSicurCant::RigaScelta.size(), 4);

    // A field with a Tabella looks its code up when it validates.
    QWidget w;
    auto* campo = new usrText(&w);
    campo->LetTabella(QStringLiteral("Anag_Attivita"));
    w.show();
    QString descrizione;
    QObject::connect(campo, &usrText::DisplayDes, [&] { descrizione = ModSicurCant::RigaScelta.value(1); });
    campo->LetText(QStringLiteral("2"));
    EXPECT_TRUE(campo->Valida());
    EXPECT_EQ(descrizione, QStringLiteral("Murature"));
    EXPECT_NE(campo->ForeColor(), 255);
    campo->LetText(QStringLiteral("99"));
    campo->Valida();
    EXPECT_EQ(descrizione, QString());
    EXPECT_EQ(campo->ForeColor(), 255);
    EXPECT_EQ(ModSicurCant::DescrizioneCodice(&w, campo->Tabella(), campo->text()),
              QStringLiteral("Select * From Anag_Attivita WHERE AnatId = 99"));
    EXPECT_TRUE(dialoghi.Mostrati().empty());
}

} // namespace
} // namespace tavro::test

#include "test_help.moc"
