// From the real site window: the second safety-charge button opens the
// estimate modally for the site shown; an item saved there shows its total
// in the site window's field and in the site row, and a later save of the
// site keeps it. The catalogues open modally by name in call mode "G".
#include "core/Globali.h"
#include "core/RegistroFinestre.h"
#include "forms/FinestraComune.h"
#include "forms/ModSicurCant.h"
#include "forms/usrText.h"
#include "site/finestre/RegistraFinestre.h"
#include "site/finestre/frmCantieri.h"
#include "site/finestre/frmCantieri_Generali.h"
#include "siteplan/finestre/RegistraFinestre.h"
#include "siteplan/finestre/frmAttivita.h"
#include "siteplan/finestre/frmStimaCosti.h"
#include "tests/core/dbcore.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <functional>

using namespace tavro::test;
namespace fw = ModSicurCant;

namespace {

// Runs `azione` on the window of that name once it is shown (the modal
// loop that shows it is running then).
void QuandoVisibile(const char* nome, std::function<void(QWidget*)> azione)
{
    auto* t = new QTimer;
    t->setInterval(5);
    QObject::connect(t, &QTimer::timeout, [t, nome, azione] {
        QWidget* w = RegistroFinestre::FinestraAperta(QString::fromLatin1(nome));
        if (!w || !w->isVisible()) return;
        t->stop();
        t->deleteLater();
        azione(w);
    });
    t->start();
}

class StimaDalCantiere : public DbCore {
protected:
    void SetUp() override
    {
        DbCore::SetUp();
        site::RegistraFinestre();
        siteplan::RegistraFinestre();
    }
    void TearDown() override
    {
        delete cantiere.data();
        for (const char* n : {"frmCantieri", "frmStimaCosti", "frmAttivita", "frmAnagSchedeAttivita",
                              "frmAnagSchedeGrafici", "frmAnagCostiSicurezza", "frmAnagCompatibilita"})
            RegistroFinestre::Rimuovi(QString::fromLatin1(n));
        fw::RecordsetForm = platform::db::Recordset();
        DbCore::TearDown();
    }
    QPointer<frmCantieri> cantiere;
};

TEST_F(StimaDalCantiere, IlTotaleTornaAlCantiere)
{
    ConnessioneDati->Execute(QStringLiteral("INSERT INTO Cantieri (CantCod, CantRaso) VALUES (3, 'Palestra')"));
    ConnessioneDati->Execute(QStringLiteral("INSERT INTO Opzioni (PersCod) VALUES (1)"));
    ModuloCorrente = 10;
    cantiere = new frmCantieri;
    cantiere->Form_Load();
    cantiere->txtCantCod->LetText(QStringLiteral("3"));
    bool annulla = false;
    cantiere->txtCantCod_RiValidate(annulla);
    ASSERT_FALSE(annulla);

    bool vista = false;
    QuandoVisibile("frmStimaCosti", [&](QWidget* w) {
        auto* s = qobject_cast<frmStimaCosti*>(w);
        ASSERT_TRUE(s);
        vista = true;
        EXPECT_EQ(s->CantCod, 3);
        EXPECT_EQ(s->windowModality(), Qt::ApplicationModal);
        s->cmdOper[4]->click();
        s->txtDes->setText(QStringLiteral("Parapetti"));
        s->txtQta->LetText(QStringLiteral("4"));
        s->txtImpUni->LetText(QStringLiteral("1250,75"));
        s->cmdOper[0]->click();
        s->close();
    });
    cantiere->cmdCalcEnt_Click(1);
    EXPECT_TRUE(vista);
    EXPECT_EQ(cantiere->Generali->txtImpLavoriSic->text(), QStringLiteral("5.003,00"));
    EXPECT_EQ(Conta(QStringLiteral("Cantieri WHERE CantCod = 3 AND CantImpLavoriSic = 5003")), 1);
    // The site window's own save stores what its field shows.
    cantiere->cmdSalva_Click();
    EXPECT_EQ(Conta(QStringLiteral("Cantieri WHERE CantCod = 3 AND CantImpLavoriSic = 5003")), 1);
    EXPECT_TRUE(dialoghi.Mostrati().empty());
}

TEST_F(StimaDalCantiere, CataloghiModaliDaUnAltraFinestra)
{
    QWidget chiamante;
    chiamante.setWindowTitle(QStringLiteral("Schede attività di cantiere"));
    for (const char* nome : {"frmAttivita", "frmAnagSchedeAttivita", "frmAnagSchedeGrafici", "frmAnagCostiSicurezza",
                             "frmAnagCompatibilita"}) {
        SCOPED_TRACE(nome);
        // On a loaded machine the poll can meet the window while its loading
        // lets events run, before its modal loop starts: the poll goes on
        // closing it until the call returns, and what the last close saw counts.
        bool vista = false;
        Qt::WindowModality modalita = Qt::NonModal;
        QString tipo;
        QTimer t;
        t.setInterval(5);
        QObject::connect(&t, &QTimer::timeout, [&] {
            QWidget* w = RegistroFinestre::FinestraAperta(QString::fromLatin1(nome));
            if (!w || !w->isVisible()) return;
            vista = true;
            modalita = w->windowModality();
            tipo = w->property("TipoChiamata").toString();
            w->close();
        });
        t.start();
        EXPECT_TRUE(FinestraComune::ApriChiamata(&chiamante, QString::fromLatin1(nome), Chiamata::Gestione,
                                                 QStringLiteral("-")));
        t.stop();
        EXPECT_TRUE(vista);
        EXPECT_EQ(modalita, Qt::ApplicationModal);
        EXPECT_EQ(tipo, QStringLiteral("G"));
    }
    EXPECT_TRUE(dialoghi.Mostrati().empty());
}

} // namespace
