#pragma once
// The company windows that others open by name.
namespace company {
void RegistraFinestre();
}
