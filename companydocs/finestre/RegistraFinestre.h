#pragma once
// The company-document window, which the company and stress windows open
// through the interface it publishes (forms/IDocumentoAzienda.h).
namespace companydocs {
void RegistraFinestre();
}
