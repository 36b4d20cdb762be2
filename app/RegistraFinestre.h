#pragma once
// Start-up wiring of the layers below the app: every subsystem's windows in
// the window registry, and the services the lower layers call through hooks.

namespace app {

// Each subsystem folder <sub>/ with windows has <sub>/RegistraFinestre.h
// declaring `void <sub>::RegistraFinestre()` (namespace named after the
// folder: forms, company, exposure, ...), defined in <sub>/RegistraFinestre.cpp
// (built into the folder's windows library with its frm* files); it registers
// the folder's windows that others open by name. This calls each of them,
// in subsystem order, and registers the app's own windows.
void RegistraFinestre();

// The program's services of the layers below (core/ServiziProgramma.h).
void InstallaServizi();

} // namespace app
