#pragma once
// The program's style: the platform's own, except for the arrows that a menu
// or tool bar shows when its entries do not fit. Those are drawn here: the
// style reads them from image files, and the first image read from a file
// loads every image format plugin, which the main window's menu bar would
// otherwise pay for at every start-up.
class QStyle;

namespace platform::ui {

// A new style object, for QApplication::setStyle (which takes it).
QStyle* StileProgramma();

} // namespace platform::ui
