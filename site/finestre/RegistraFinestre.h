#pragma once
// The site windows that others open by name.
namespace site {
void RegistraFinestre();
}
