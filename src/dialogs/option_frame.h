// The look the option dialogs (Preferences, Playing Rules, Bidding Rules)
// share: a dark red frame holding white panels, each with a red inner area
// and white writing; fonts scaled for the screen; the "&Continue" button that
// is both the default and the Esc button. The panels sit in a grid layout.
#pragma once

#include <QColor>
#include <QString>
#include <initializer_list>
#include <utility>

#include "ui/layout_scale.h"

class QButtonGroup;
class QDialog;
class QGridLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace skat::dialogs {

inline const QColor kOptionFrameColour{96, 0, 0};
inline const QColor kOptionInnerColour{168, 20, 20};
inline constexpr double kOptionFontPoints = 8.25;
inline constexpr const char* kContinueCaption = "&Continue";
inline constexpr const char* kContinueToolTip = "Beam me up, Scottie";

// Font, style sheet and frame colour of an option dialog for this screen.
void styleOptionDialog(QDialog& dialog, const ui::LayoutScale& layout);

// Scroll bars as tall as the writing, and the dialog's size fixed to its
// contents; called at the end of a dialog's constructor.
void finishOptionDialog(QDialog& dialog);

// A word-wrapped note in light yellow for a panel.
QLabel* makeOptionNote(const QString& text);

// A white panel with its red inner area at the grid's row and column, headed
// by a word-wrapped label (none when the heading is empty). The controls go
// into the returned layout.
QVBoxLayout* addOptionPanel(QGridLayout& grid, int row, int column, const QString& heading, int rowSpan = 1,
                            int columnSpan = 1);

// Option buttons (caption, tooltip) added to the layout in order; each
// button's id in the group is its index.
// Captions and tooltips come translated; an empty tooltip is none.
QButtonGroup* addOptionButtons(QVBoxLayout& into, QWidget* owner,
                               std::initializer_list<std::pair<QString, QString>> captions);

// The "&Continue" button: default button, tooltip "Beam me up, Scottie".
QPushButton* makeContinueButton(QWidget* parent);

// The id of the checked button of a group, or 0 when none is checked.
int checkedIndex(const QButtonGroup& group);
// Checks the button with the given id (the first one for an id out of range).
void checkIndex(QButtonGroup& group, int index);

}  // namespace skat::dialogs
