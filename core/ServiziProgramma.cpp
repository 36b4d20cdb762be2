/*
 * Keeps one pointer to the installed services; replacing it returns the previous one, so a caller
 * can restore it.
 */
#include "core/ServiziProgramma.h"

namespace ServiziProgramma {

namespace {
IServiziProgramma* g_servizi = nullptr;
} // namespace

IServiziProgramma* Servizi() { return g_servizi; }

IServiziProgramma* Installa(IServiziProgramma* servizi)
{
    IServiziProgramma* prima = g_servizi;
    g_servizi = servizi;
    return prima;
}

} // namespace ServiziProgramma
