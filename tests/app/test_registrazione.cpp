#include "app/RegistraFinestre.h"
#include "core/ModClassi.h"
#include "core/RegistroFinestre.h"
#include "forms/usrText.h"

#include <gtest/gtest.h>

namespace {

// Nothing is installed by being linked: the start-up's two calls register
// the windows opened by name and the lookup service.
TEST(Registrazione, SoloLeChiamateDellAvvioInstallano)
{
    EXPECT_FALSE(RegistroFinestre::Registrata(QStringLiteral("frmComuni")));
    EXPECT_FALSE(RegistroFinestre::Registrata(QStringLiteral("FrmOpzioni")));
    EXPECT_FALSE(ModClassi::FinestraLookUp);
    EXPECT_FALSE(usrTextServizi::LeggiRigaCodice);
    app::InstallaServizi();
    app::RegistraFinestre();
    EXPECT_TRUE(RegistroFinestre::Registrata(QStringLiteral("frmComuni")));
    EXPECT_TRUE(RegistroFinestre::Registrata(QStringLiteral("FrmOpzioni")));
    EXPECT_TRUE(ModClassi::FinestraLookUp);
    EXPECT_TRUE(usrTextServizi::LeggiRigaCodice);
    RegistroFinestre::Rimuovi(QStringLiteral("frmComuni"));
    RegistroFinestre::Rimuovi(QStringLiteral("FrmOpzioni"));
    ModClassi::FinestraLookUp = nullptr;
    usrTextServizi::LeggiRigaCodice = nullptr;
}

} // namespace
