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

} // namespace
