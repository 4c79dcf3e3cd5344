/*
 * Provides the building blocks from which an option dialog is put together. Order matters:
 * styleOptionDialog() sets the font first, because panel margins and scroll bars take their
 * measure from it, then the panels and buttons are added, and finishOptionDialog() fixes the size
 * last. The style sheet finds its widgets by object name, so the names given here must match its
 * selectors. Radio buttons are numbered from 0, and checkedIndex() and checkIndex() translate
 * between those numbers and the settings.
 */
#include "dialogs/option_frame.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QDialog>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/program_fonts.h"

namespace skat::dialogs {

namespace {

// The captions of the header, for the translations.
[[maybe_unused]] constexpr const char* kOwnCaptions[] = {
    QT_TRANSLATE_NOOP("skat::dialogs::OptionDialog", "&Continue"),
    QT_TRANSLATE_NOOP("skat::dialogs::OptionDialog", "Beam me up, Scottie")};

// Nine tenths of the font's height but never under 13 pixels: a 20 pixel font gives 18, a 12 pixel
// font gives 13.
int indicatorPixels(const ui::LayoutScale& layout) {
  return std::max(13, layout.fontPixels(kOptionFontPoints) * 9 / 10);
}

}  // namespace

void styleOptionDialog(QDialog& dialog, const ui::LayoutScale& layout) {
  dialog.setFont(ui::programFont(ui::FontFace::Arial, layout.fontPixels(kOptionFontPoints)));
  QPalette palette = dialog.palette();
  palette.setColor(QPalette::Window, kOptionFrameColour);
  dialog.setPalette(palette);
  dialog.setAutoFillBackground(true);
  // The selectors are limited to named widgets, so the red area and white labels do not spread to
  // the rest of the dialog. Both uses of %4 are filled by the one last argument.
  dialog.setStyleSheet(
      QStringLiteral("QFrame#optionPanel { background: white; border: none; }"
                     "QWidget#optionInner { background: rgb(%1, %2, %3); }"
                     "QWidget#optionInner QLabel { color: white; background: transparent; }"
                     "QWidget#optionInner QLabel#optionNote { color: rgb(255, 255, 150); }"
                     "QWidget#optionInner QRadioButton::indicator, QWidget#optionInner QCheckBox::indicator"
                     " { width: %4px; height: %4px; }"
                     "QToolTip { color: black; background: rgb(255, 255, 225); border: 1px solid black; }")
          .arg(kOptionInnerColour.red())
          .arg(kOptionInnerColour.green())
          .arg(kOptionInnerColour.blue())
          .arg(indicatorPixels(layout)));
}

// Works on the scroll bars that exist at the call, and takes the size hint after their height has
// changed; widgets added later would have to fit the fixed size.
void finishOptionDialog(QDialog& dialog) {
  const int height = dialog.font().pixelSize();
  for (QScrollBar* bar : dialog.findChildren<QScrollBar*>()) {
    if (bar->orientation() == Qt::Horizontal) bar->setFixedHeight(std::max(bar->sizeHint().height(), height));
  }
  dialog.setFixedSize(dialog.sizeHint());
}

QLabel* makeOptionNote(const QString& text) {
  auto* note = new QLabel(text);
  // This name earns the yellow colour, and only inside an optionInner area; elsewhere the note
  // looks like a plain label.
  note->setObjectName(QStringLiteral("optionNote"));
  note->setWordWrap(true);
  return note;
}

QVBoxLayout* addOptionPanel(QGridLayout& grid, int row, int column, const QString& heading, int rowSpan,
                            int columnSpan) {
  auto* panel = new QFrame;
  panel->setObjectName(QStringLiteral("optionPanel"));
  auto* ring = new QVBoxLayout(panel);
  // The panel's white shows as a ring three pixels wide, because the inner widget covers the rest.
  ring->setContentsMargins(3, 3, 3, 3);
  auto* inner = new QWidget;
  inner->setObjectName(QStringLiteral("optionInner"));
  // Has the style sheet's background painted on this bare widget.
  inner->setAttribute(Qt::WA_StyledBackground, true);
  // White writing on the red; the option buttons' and boxes' indicators stay
  // white with a black mark.
  QPalette palette = inner->palette();
  palette.setColor(QPalette::WindowText, Qt::white);
  palette.setColor(QPalette::ButtonText, Qt::white);
  palette.setColor(QPalette::Base, Qt::white);
  palette.setColor(QPalette::Text, Qt::black);
  inner->setPalette(palette);
  ring->addWidget(inner);
  auto* content = new QVBoxLayout(inner);
  // A third of the font's height, at least 3: a 15 pixel font gives 5. The grid must already
  // belong to the dialog for this; without a parent widget the margin is 4.
  const int margin = std::max(3, grid.parentWidget() ? grid.parentWidget()->font().pixelSize() / 3 : 4);
  content->setContentsMargins(margin, margin, margin, margin);
  content->setAlignment(Qt::AlignTop);
  content->setSpacing(1);
  if (!heading.isEmpty()) {
    auto* label = new QLabel(heading);
    label->setWordWrap(true);
    content->addWidget(label);
  }
  grid.addWidget(panel, row, column, rowSpan, columnSpan);
  return content;
}

QButtonGroup* addOptionButtons(QVBoxLayout& into, QWidget* owner,
                               std::initializer_list<std::pair<QString, QString>> captions) {
  // The owner deletes the group, while the buttons belong to the widget that holds the layout. The
  // group is exclusive, so checking one button clears the others.
  auto* group = new QButtonGroup(owner);
  int id = 0;
  for (const auto& [caption, tip] : captions) {
    auto* button = new QRadioButton(caption);
    if (!tip.isEmpty()) button->setToolTip(tip);
    group->addButton(button, id++);
    into.addWidget(button);
  }
  return group;
}

QPushButton* makeContinueButton(QWidget* parent) {
  auto* button = new QPushButton(QCoreApplication::translate("skat::dialogs::OptionDialog", kContinueCaption), parent);
  button->setDefault(true);
  button->setAutoDefault(true);
  button->setToolTip(QCoreApplication::translate("skat::dialogs::OptionDialog", kContinueToolTip));
  button->setAccessibleDescription(
      QCoreApplication::translate("skat::dialogs::OptionDialog", "Keeps your choices and closes the window"));
  return button;
}

// checkedId() is -1 when nothing is checked; this turns it into 0, which a caller cannot tell from
// the first button being checked.
int checkedIndex(const QButtonGroup& group) { return std::max(0, group.checkedId()); }

// For ids 0 to 2, an index of 7 from a settings value checks button 0. An empty group is left as
// it is.
void checkIndex(QButtonGroup& group, int index) {
  QAbstractButton* button = group.button(index);
  if (button == nullptr) button = group.button(0);
  if (button != nullptr) button->setChecked(true);
}

}  // namespace skat::dialogs
