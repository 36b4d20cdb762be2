#include "core/RegistroFinestre.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

QWidget* Finestra(const QString& nome, QWidget* padre = nullptr)
{
    auto* w = new QWidget(padre);
    w->setObjectName(nome);
    return w;
}

// A window of its own, one inside the main window's area, none: found by name,
// shown or not, and gone once closed and deleted.
TEST(RegistroFinestreTest, FinestraApertaPerNome)
{
    EXPECT_EQ(RegistroFinestre::FinestraAperta(QStringLiteral("frmAziende")), nullptr);

    std::unique_ptr<QWidget> sola(Finestra(QStringLiteral("frmAziende")));
    EXPECT_EQ(RegistroFinestre::FinestraAperta(QStringLiteral("frmAziende")), sola.get());

    QMdiArea principale;
    QWidget* interna = Finestra(QStringLiteral("frmCronoInterf"));
    principale.addSubWindow(interna);
    EXPECT_EQ(RegistroFinestre::FinestraAperta(QStringLiteral("frmCronoInterf")), interna);

    sola.reset();
    EXPECT_EQ(RegistroFinestre::FinestraAperta(QStringLiteral("frmAziende")), nullptr);
    EXPECT_EQ(RegistroFinestre::FinestraAperta(QStringLiteral("frmAltro")), nullptr);
}

struct IProva {
    virtual ~IProva() = default;
    virtual int Valore() const = 0;
};

class FinestraProva : public QWidget, public IProva {
public:
    explicit FinestraProva(const QString& nome) { setObjectName(nome); }
    int Valore() const override { return 7; }
};

// A window is reached through the interface published under its name: none
// while not published or not open, nor a window of that name without it.
TEST(RegistroFinestreTest, InterfacciaPubblicata)
{
    EXPECT_EQ(RegistroFinestre::Aperta<IProva>(), nullptr);
    FinestraProva aperta(QStringLiteral("frmProvaInterfaccia"));
    EXPECT_EQ(RegistroFinestre::Aperta<IProva>(), nullptr);

    RegistroFinestre::Pubblica<IProva>(QStringLiteral("frmProvaInterfaccia"));
    ASSERT_EQ(RegistroFinestre::Aperta<IProva>(), static_cast<IProva*>(&aperta));
    EXPECT_EQ(RegistroFinestre::Aperta<IProva>()->Valore(), 7);

    aperta.setObjectName(QStringLiteral("frmAltro"));
    std::unique_ptr<QWidget> senza(Finestra(QStringLiteral("frmProvaInterfaccia")));
    EXPECT_EQ(RegistroFinestre::Aperta<IProva>(), nullptr);
}

} // namespace
