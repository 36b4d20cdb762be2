#pragma once
// The vibration and measuring-instrument windows that other windows open by
// name: frmValVibrazioni, frmSorgVibra, frmStrumentiMisura.
namespace FinestreVibrazioni {
void Registra();
}
