#include "ergonomics/FinestreSostanzeVdt.h"

#include "core/RegistroFinestre.h"
#include "ergonomics/frmSostanze.h"
#include "ergonomics/frmValVdt.h"

namespace FinestreSostanzeVdt {

void Registra()
{
    // Both are modal: loaded with the members the caller set, then shown.
    RegistroFinestre::Registra(QStringLiteral("frmSostanze"), [] { return CreaFrmSostanze(); }, [](QWidget* w) {
        if (auto* f = qobject_cast<frmSostanze*>(w)) {
            f->Form_Load();
            f->exec();
        }
    });
    RegistroFinestre::Registra(QStringLiteral("frmValVdt"), [] { return CreaFrmValVdt(); }, [](QWidget* w) {
        if (auto* f = qobject_cast<frmValVdt*>(w)) {
            f->Form_Load();
            f->exec();
        }
    });
}

} // namespace FinestreSostanzeVdt
