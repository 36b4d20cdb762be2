#pragma once
// The windows of this folder that others open by name (core/RegistroFinestre.h).

namespace forms {

void RegistraFinestre();

} // namespace forms
