#pragma once
// The ergonomics windows that others open by name.
namespace ergonomics {
void RegistraFinestre();
}
