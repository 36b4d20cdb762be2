#include "platform/ui/caratteri.h"

#include <fontconfig/fontconfig.h>
#include <sched.h>
#include <cstdio>
#include <thread>

namespace platform::ui {

namespace {
// Joined at the end of the process if nobody waited for it.
std::jthread g_lettura;

// Whether a processor this process may use is idle now: the tasks ready to
// run on the machine (this thread among them, fourth field of loadavg) are
// fewer than those processors.
bool ProcessoreLibero()
{
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) != 0) return true;
    const int nostri = CPU_COUNT(&set);
    if (nostri < 2) return false;
    FILE* f = std::fopen("/proc/loadavg", "re");
    if (!f) return true;
    long pronti = -1;
    if (std::fscanf(f, "%*s %*s %*s %ld/", &pronti) != 1) pronti = -1;
    std::fclose(f);
    return pronti < 0 || pronti < nostri;
}
} // namespace

void PreparaCaratteri()
{
    if (!g_lettura.joinable() && ProcessoreLibero()) g_lettura = std::jthread([] { FcInit(); });
}

void AttendiCaratteri()
{
    if (g_lettura.joinable()) g_lettura.join();
}

} // namespace platform::ui
