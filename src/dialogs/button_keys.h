// The keys of a window's push buttons: Space and Enter press the button
// that has the focus; Enter anywhere else presses the window's default
// button. Qt's own dialogs pass Enter on a button that is not an "auto
// default" button to the default one, and plain windows drop it; every
// window of the program calls this once when it is built, and it holds for
// the buttons added later as well.
#pragma once

class QWidget;

namespace skat::dialogs {

void enterPressesFocusedButton(QWidget& window);

}  // namespace skat::dialogs
