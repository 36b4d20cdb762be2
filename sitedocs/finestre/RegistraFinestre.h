#pragma once

namespace sitedocs {
// The site-document window, opened by name from the site window.
void RegistraFinestre();
} // namespace sitedocs
