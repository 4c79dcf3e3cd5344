// The main menu: a maximised window with six large buttons over the picture
// "BACKGRND.BMP", the greeting at its first showing, the farewell and the
// exit animation (the buttons fly apart) when the player quits.
//
// The program shows it at start-up and whenever the player returns to it:
//   MainMenu menu(state /* its Settings */, state.textTable, layout, programFolder);
//   menu.setSound(sound);                 // a DialogSound: greeting and farewell
//   menu.setContinueGame(midGame);        // first button "Continue &Game"
//   menu.setKeptSeries(offered);          // at start-up: continue the last series
//   menu.setGreeting(firstShowing && !skipSplash);
//   menu.setOptionHandler([&](MenuChoice c) { ...open the dialog or the help... });
//   switch (menu.run()) { case MenuChoice::Start: ...; case MenuChoice::Quit: end the program; }
// With an option handler the rules, preferences and help buttons call it
// while the menu stays open; without one, run() returns those choices too
// and the program shows the menu again afterwards. The menu never touches
// the game: it only returns what was chosen. Quit has already asked the
// question, played the farewell and run the animation when run() returns.
#pragma once

#include <QDialog>
#include <QImage>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QTimer>
#include <array>
#include <functional>
#include <random>
#include <string>

#include "dialogs/dialog_sound.h"
#include "dialogs/message_boxes.h"
#include "rules/settings.h"
#include "rules/text_ids.h"
#include "rules/text_table.h"
#include "ui/layout_scale.h"

class QLabel;
class QPushButton;

namespace skat::dialogs {

// ContinueSeries: the button offered at start-up when a series was left
// unfinished the last time.
enum class MenuChoice { Start, BiddingRules, PlayingRules, Preferences, Help, Quit, ContinueSeries };
inline constexpr int kMenuButtons = 7;

inline constexpr const char* kStartCaption = "&Start Game";
inline constexpr const char* kContinueGameCaption = "Continue &Game";
inline constexpr int kExitFrames = 61;
inline constexpr int kExitFrameMs = 20;
inline constexpr int kExitSlots = 8;

// The picture's size on this screen: its design size suits a horizontal
// factor of 1.6 (a 1024 pixel wide screen), so it is scaled by factor / 1.6
// in each direction.
QSize menuPictureSize(QSize picture, const ui::LayoutScale& layout);
// The white panel round the picture, in pixels of the screen.
QRect menuPanelRect(QSize scaledPicture, const ui::LayoutScale& layout);
// A button's place: the design rectangle scaled, narrower buttons kept
// centred when the vertical factor is the smaller one. fontPixels is the
// caption's size.
struct MenuButtonPlace {
  QRect rect;
  int fontPixels = 0;
};
MenuButtonPlace menuButtonPlace(int designTop, const ui::LayoutScale& layout);

// The steps of the exit animation for a window of the given size: eight
// slots of (dx, dy) pixels per frame, each at least a 120th of the width and
// a 60th of the height; slot 0 moves down and slot 7 up.
std::array<QPointF, kExitSlots> exitSteps(std::mt19937& random, QSize window);

class MainMenu : public QDialog {
  Q_OBJECT
 public:
  MainMenu(const Settings& settings, const TextTable& texts, const ui::LayoutScale& layout,
           const std::string& programFolder, QWidget* parent = nullptr);

  void setMessageBoxes(MessageBoxes& boxes) { boxes_ = &boxes; }
  void setSound(DialogSound& sound) { sound_ = &sound; }
  void setContinueGame(bool midGame);
  // Shows "Continue &Game" beside "&Start Game" for a series left unfinished
  // the last time; it then has the focus.
  void setKeptSeries(bool offered);
  void setGreeting(bool greet) { greet_ = greet; }
  void setOptionHandler(std::function<void(MenuChoice)> handler) { handler_ = std::move(handler); }

  // Shows the menu maximised and modal; returns the button chosen.
  MenuChoice run();
  MenuChoice choice() const { return choice_; }

  QPushButton& button(MenuChoice which) { return *buttons_[static_cast<int>(which)]; }
  QRect pictureRect() const;
  bool exitAnimationRunning() const { return exitTimer_.isActive(); }

  void press(MenuChoice which);
  // Esc.
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;
  // A change of the program's language captions the buttons anew.
  void changeEvent(QEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // The window's title and the buttons' captions in the program's language.
  void caption();
  void arrange();
  void greetAndPoint();
  void quit(bool ask);
  void startExitAnimation();
  void exitFrame();
  void finish(MenuChoice which);

  const Settings& settings_;
  const TextTable& texts_;
  ui::LayoutScale layout_;
  MessageBoxes* boxes_ = &standardMessageBoxes();
  DialogSound* sound_ = nullptr;
  std::function<void(MenuChoice)> handler_;
  bool greet_ = false;
  MenuChoice choice_ = MenuChoice::Quit;
  QImage picture_;
  QWidget* panel_ = nullptr;
  QLabel* pictureLabel_ = nullptr;
  QPushButton* firstButton() const;

  std::array<QPushButton*, kMenuButtons> buttons_{};
  std::array<QPointF, kMenuButtons> flying_{};
  std::array<QPointF, kExitSlots> steps_{};
  std::mt19937 random_;
  QTimer exitTimer_;
  int exitFrame_ = 0;
  bool quitting_ = false;
  bool keptSeries_ = false;
  bool midGame_ = false;
};

}  // namespace skat::dialogs
