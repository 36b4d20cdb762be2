#include "ergonomics/finestre/RegistraFinestre.h"

#include "core/RegistroFinestre.h"
#include "forms/FinestraArchivio.h"
#include "ergonomics/finestre/frmQuestionario.h"
#include "ergonomics/finestre/frmSostanze.h"
#include "ergonomics/finestre/frmStress.h"
#include "ergonomics/finestre/frmValMMC.h"
#include "ergonomics/finestre/frmValVdt.h"

namespace ergonomics {

namespace {

// A modal window: loaded with the members its caller set, then shown.
template <typename F>
void CaricaEMostra(QWidget* w)
{
    if (auto* f = qobject_cast<F*>(w)) {
        f->Form_Load();
        f->exec();
    }
}

} // namespace

void RegistraFinestre()
{
    RegistroFinestre::Registra(QStringLiteral("frmQuestionario"), [] { return CreaFrmQuestionario(); });
    RegistroFinestre::Registra(
        QStringLiteral("frmValMMC"), [] { return new frmValMMC; }, CaricaEMostra<frmValMMC>);
    RegistroFinestre::Registra(
        QStringLiteral("frmSostanze"), [] { return CreaFrmSostanze(); }, CaricaEMostra<frmSostanze>);
    RegistroFinestre::Registra(
        QStringLiteral("frmValVdt"), [] { return CreaFrmValVdt(); }, CaricaEMostra<frmValVdt>);
    RegistroFinestre::Registra(QStringLiteral("frmStress"), Archivio::Crea<frmStress>,
                               Archivio::MostraFiglia<frmStress>);
}

} // namespace ergonomics
