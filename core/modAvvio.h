#pragma once
// Start-up of the program.
namespace modAvvio {

void AvvioProgramma();
void LeggiImpostazioniDati();
void CreaStringaConnessione();
void LeggiNomiComputerUtente();
// Reads the options row into the program-wide options (ColoreInput, ...).
void CaricaOpzioni();

} // namespace modAvvio
