#pragma once
// The one system printer of the program, shared by every print and by the
// printer set-up dialog.
class QPrinter;

namespace platform::printer {

QPrinter& StampanteSistema();

} // namespace platform::printer
