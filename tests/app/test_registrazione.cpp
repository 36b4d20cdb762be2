#include "app/RegistraFinestre.h"
#include "core/RegistroFinestre.h"
#include "core/ServiziProgramma.h"

#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

// Nothing is installed by being linked: the start-up's two calls register
// the windows opened by name and the lookup service.
TEST(Registrazione, SoloLeChiamateDellAvvioInstallano)
{
    // In a fresh run of the program: an earlier test of the same run may
    // have gone through the start-up already.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            EXPECT_FALSE(RegistroFinestre::Registrata(QStringLiteral("frmComuni")));
            EXPECT_FALSE(RegistroFinestre::Registrata(QStringLiteral("FrmOpzioni")));
            EXPECT_FALSE(ServiziProgramma::Servizi());
            app::InstallaServizi();
            app::RegistraFinestre();
            EXPECT_TRUE(RegistroFinestre::Registrata(QStringLiteral("frmComuni")));
            EXPECT_TRUE(RegistroFinestre::Registrata(QStringLiteral("FrmOpzioni")));
            EXPECT_TRUE(ServiziProgramma::Servizi());
            std::fflush(nullptr);
            std::_Exit(::testing::Test::HasFailure() ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
