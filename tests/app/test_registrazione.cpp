#include "app/RegistraFinestre.h"
#include "core/RegistroFinestre.h"
#include "core/ServiziProgramma.h"

#include <gtest/gtest.h>

namespace {

// Nothing is installed by being linked: the start-up's two calls register
// the windows opened by name and the lookup service.
TEST(Registrazione, SoloLeChiamateDellAvvioInstallano)
{
    EXPECT_FALSE(RegistroFinestre::Registrata(QStringLiteral("frmComuni")));
    EXPECT_FALSE(RegistroFinestre::Registrata(QStringLiteral("FrmOpzioni")));
    EXPECT_FALSE(ServiziProgramma::Servizi());
    app::InstallaServizi();
    app::RegistraFinestre();
    EXPECT_TRUE(RegistroFinestre::Registrata(QStringLiteral("frmComuni")));
    EXPECT_TRUE(RegistroFinestre::Registrata(QStringLiteral("FrmOpzioni")));
    EXPECT_TRUE(ServiziProgramma::Servizi());
    RegistroFinestre::Rimuovi(QStringLiteral("frmComuni"));
    RegistroFinestre::Rimuovi(QStringLiteral("FrmOpzioni"));
    ServiziProgramma::Installa(nullptr);
}

} // namespace
