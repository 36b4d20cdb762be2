#pragma once

namespace sitedocs {
// The site-document window, which the site window opens through the
// interface it publishes (sitedocs/dati/IDocumentoCantiere.h).
void RegistraFinestre();
} // namespace sitedocs
