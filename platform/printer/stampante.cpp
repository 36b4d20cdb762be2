#include "platform/printer/stampante.h"

#include <QPrinter>

namespace platform::printer {

QPrinter& StampanteSistema()
{
    static QPrinter stampante(QPrinter::HighResolution);
    return stampante;
}

} // namespace platform::printer
