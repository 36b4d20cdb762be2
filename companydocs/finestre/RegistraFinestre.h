#pragma once
// The company-document windows that others open by name.
namespace companydocs {
void RegistraFinestre();
}
