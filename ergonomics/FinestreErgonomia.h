#pragma once
// The ergonomics windows that other windows open by name.
namespace FinestreErgonomia {
void Registra();
}
