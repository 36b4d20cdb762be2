#pragma once
// The exposure windows that others open by name.
namespace exposure {
void RegistraFinestre();
}
