#include "platform/ui/caratteri.h"

#include <fontconfig/fontconfig.h>
#include <thread>

namespace platform::ui {

namespace {
// Joined at the end of the process if nobody waited for it.
std::jthread g_lettura;
} // namespace

void PreparaCaratteri()
{
    if (!g_lettura.joinable()) g_lettura = std::jthread([] { FcInit(); });
}

void AttendiCaratteri()
{
    if (g_lettura.joinable()) g_lettura.join();
}

} // namespace platform::ui
