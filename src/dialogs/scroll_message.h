// The scroll message: a modal paper scroll (top roller, a paper strip that
// stretches to the text, bottom roller with "&OK") for the game's
// announcements. The window is shaped to the scroll's outline "7.crd"; a
// missing or damaged outline shows the scroll unshaped and is reported once.
//
// Use: ScrollMessage::showMessage(table, text, layout, programFolder,
// bottomEdge) shows the message modally and returns when OK, Enter or Escape
// is pressed. bottomEdge is where the scroll's bottom goes, in the table's
// pixels (the top of the table's fourth message line); -1 centres it.
#pragma once

#include <QDialog>
#include <QImage>
#include <QTimer>
#include <functional>
#include <string>

#include "ui/layout_scale.h"
#include "ui/window_drag.h"

class QLabel;
class QPushButton;

namespace skat::dialogs {

class ScrollMessage : public QDialog {
  Q_OBJECT

 public:
  ScrollMessage(const std::string& text, const ui::LayoutScale& layout, const std::string& programFolder,
                QWidget* table, int bottomEdge = -1);

  static void showMessage(QWidget* table, const std::string& text, const ui::LayoutScale& layout,
                          const std::string& programFolder, int bottomEdge = -1);

  // How a damaged outline is reported (once for the program's run); the
  // default writes a warning. Tests replace it and reset the once-flag.
  static std::function<void(const QString& problem)>& outlineReporter();
  static void resetOutlineReport();

  // A second button beside OK that closes the scroll too (the table's
  // Kontra offer, which stays open while a message is read).
  void addChoice(const QString& caption);
  bool choiceTaken() const { return choiceTaken_; }
  QPushButton* choiceButton() const { return choice_; }

  QPushButton* okButton() const { return ok_; }
  QLabel* textLabel() const { return label_; }
  bool shaped() const { return shaped_; }
  // The paper strip's height (the text's height) and the scroll's width.
  int paperHeight() const { return paperHeight_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Sizes the scroll and places the text: the paper as tall as the text.
  void fitToText(const QFont& font, int tableWidth);
  // OK under the text, shown once the scroll has settled.
  void addOkButton();
  void shape(const std::string& programFolder);
  void placeOnTable(QWidget* table, int bottomEdge);

  ui::LayoutScale layout_;
  QImage top_;
  QImage paper_;
  QImage bottom_;
  QLabel* label_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* choice_ = nullptr;
  bool choiceTaken_ = false;
  QTimer settle_;
  int scrollWidth_ = 0;
  int topHeight_ = 0;
  int paperHeight_ = 0;
  int bottomHeight_ = 0;
  bool shaped_ = false;
  ui::WindowDrag drag_{0};  // follows the pointer from the first pixel
};

}  // namespace skat::dialogs
