#pragma once
// The site planning windows that others open by name.
namespace siteplan {
void RegistraFinestre();
}
