/*
 * Checks how a style code and an opening code decide the look and movement of the window shown
 * after a hand, and how that window gives control back to the game. The code mapping is tested on
 * its own; the other tests build a window over a game state and its actions, which are declared
 * first because the window works on them. Clicks, keys and timers drive it, and the outcome is
 * read from its result and the state's tableMode. Some tests let the timers run in real time,
 * while others jump ahead with finishAnimations or stepEffect.
 */
#include "dialogs/end_of_hand_window.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

#include "driver/game_state_actions.h"

namespace skat::dialogs {
namespace {

const std::string kFolder = SKAT_PROGRAM_FOLDER;

TEST(EndOfHandCodes, StyleOpeningAndEffect) {
  struct Case {
    int style;
    bool framed;
    bool title;
    EndOfHandEffect effect;
  };
  // The rows stand on both sides of the limits, such as 700 and 701 or 770 and 771. Style 799
  // gives Circle although 787 and 889 on either side of it give RandomCircle, so the effects do
  // not follow one another in plain ranges.
  const Case cases[] = {
      {0, false, false, EndOfHandEffect::None},
      {700, false, false, EndOfHandEffect::None},
      {701, true, true, EndOfHandEffect::None},
      {770, true, true, EndOfHandEffect::None},
      {771, true, false, EndOfHandEffect::ShrinkingSpacing},
      {779, true, false, EndOfHandEffect::ShrinkingSpacing},
      {780, true, false, EndOfHandEffect::GrowingSpacing},
      {783, true, false, EndOfHandEffect::GrowingSpacing},
      {784, true, false, EndOfHandEffect::CircleWithTrail},
      {786, true, false, EndOfHandEffect::CircleWithTrail},
      {787, true, false, EndOfHandEffect::RandomCircle},
      {889, true, false, EndOfHandEffect::RandomCircle},
      {990, true, false, EndOfHandEffect::Circle},
      {799, true, false, EndOfHandEffect::Circle},
      {1000, true, true, EndOfHandEffect::None},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(framedStyle(c.style), c.framed) << c.style;
    EXPECT_EQ(framedWithTitle(c.style), c.title) << c.style;
    EXPECT_EQ(effectFor(c.style), c.effect) << c.style;
  }
  // Codes 1 to 50 open by width and 51 to 100 by height; 0 and 101 lie just outside and open
  // without movement.
  EXPECT_EQ(openingFor(0), EndOfHandOpening::None);
  EXPECT_EQ(openingFor(1), EndOfHandOpening::Width);
  EXPECT_EQ(openingFor(50), EndOfHandOpening::Width);
  EXPECT_EQ(openingFor(51), EndOfHandOpening::Height);
  EXPECT_EQ(openingFor(100), EndOfHandOpening::Height);
  EXPECT_EQ(openingFor(101), EndOfHandOpening::None);
}

// Each code shows its effect, the window goes on with the game on a click,
// and every timer has stopped once it is closed.
TEST(EndOfHandWindow, EachEffectRunsAndAClickContinues) {
  const ui::LayoutScale layout = ui::layoutForScreen(800, 600);
  // Covers each effect, with both an unframed and a framed style for None. The openings 0, 30 and
  // 70 stand for none, width and height, which makes 21 windows.
  for (int style : {0, 701, 771, 780, 786, 787, 799}) {
    for (int opening : {0, 30, 70}) {
      GameState played;
      GameStateActions actions(played);
      // Starts from a mode other than playing, so that the check after the click proves the window
      // changed it.
      played.tableMode = kModeReviewAgain;
      EndOfHandWindow window(actions, layout, kFolder, {style, opening});
      window.show();
      const EndOfHandEffect effect = effectFor(style);
      EXPECT_EQ(window.effect(), effect);
      if (opening != 0) {
        EXPECT_TRUE(window.openingRunning()) << style << "/" << opening;
      }
      // Read before any events are processed, so it is the spacing from which the effect starts.
      const int spacingBefore = window.letterSpacing();
      // The opening takes about half a second, then the effect runs.
      if (effect != EndOfHandEffect::None) {
        // Waits with the event loop running, for at most two seconds. The 120 milliseconds after
        // it give the effect time to take some steps that can be measured.
        EXPECT_TRUE(QTest::qWaitFor([&] { return window.effectRunning(); }, 2000)) << style << "/" << opening;
        QTest::qWait(120);
      }
      switch (effect) {
        case EndOfHandEffect::ShrinkingSpacing: EXPECT_LT(window.letterSpacing(), spacingBefore); break;
        case EndOfHandEffect::GrowingSpacing: EXPECT_GT(window.letterSpacing(), spacingBefore); break;
        case EndOfHandEffect::CircleWithTrail:
        case EndOfHandEffect::RandomCircle:
        // The caption drawn first already counts as one step, so more than one means that the
        // effect has moved it.
        case EndOfHandEffect::Circle: EXPECT_GT(window.circleSteps(), 1) << style; break;
        case EndOfHandEffect::None: EXPECT_FALSE(window.effectRunning()); break;
      }
      QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(window.width() / 2, window.height() / 3));
      EXPECT_FALSE(window.isVisible()) << style;
      EXPECT_EQ(window.result(), EndOfHandWindow::Continue);
      EXPECT_EQ(played.tableMode, kModePlaying);
      EXPECT_FALSE(window.effectRunning());
      // Styles without an effect are clicked without any wait, so the opening may still be running
      // then and closing has to stop it too.
      EXPECT_FALSE(window.openingRunning());
    }
  }
}

// A Ramsch's result line stands across the window over the picture and in
// the framed style, and the screen reader hears it before the caption.
TEST(EndOfHandWindow, ShowsTheResultLineOfARamsch) {
  const ui::LayoutScale layout = ui::layoutForScreen(800, 600);
  for (int style : {0, 701}) {
    GameState played;
    GameStateActions actions(played);
    EndOfHandWindow window(actions, layout, kFolder, {style, 0});
    window.show();
    // Brings the window to rest, so that the two pictures can differ only through the result line.
    window.finishAnimations();
    const QImage without = window.grab().toImage();
    window.setResultLine("Ramsch: Bob loses 47");
    EXPECT_TRUE(window.accessibleDescription().startsWith("Ramsch: Bob loses 47")) << style;
    const QImage with = window.grab().toImage();
    EXPECT_NE(with, without) << style;
    // The caption's place is left as it was.
    const QRect caption = window.captionRect();
    // Compares the pixels of the caption's rectangle, so a result line that reached into it would
    // fail here.
    EXPECT_EQ(with.copy(caption), without.copy(caption)) << style;
    window.done(EndOfHandWindow::Continue);
  }
}

// The spacing effects end at their last spacing and the circling ones after
// their turns, so nothing redraws while the window waits.
TEST(EndOfHandWindow, EffectsComeToRest) {
  const ui::LayoutScale layout = ui::layoutForScreen(640, 480);
  struct Case {
    int style;
    int spacing;
  };
  // The spacing styles must end exactly at their limits, while the circling ones leave the letter
  // spacing at 0.
  for (const Case c : {Case{771, kShrinkTo}, Case{780, kGrowTo}, Case{786, 0}, Case{787, 0}, Case{799, 0}}) {
    GameState played;
    GameStateActions actions(played);
    EndOfHandWindow window(actions, layout, kFolder, {c.style, 20});
    window.show();
    window.finishAnimations();
    EXPECT_FALSE(window.effectRunning()) << c.style;
    EXPECT_FALSE(window.openingRunning()) << c.style;
    EXPECT_EQ(window.letterSpacing(), c.spacing) << c.style;
    // In this list the styles from 786 on are the circling ones. More steps than kCirclePoints
    // means that they went beyond one full turn before they stopped.
    if (c.style >= 786) {
      EXPECT_GT(window.circleSteps(), kCirclePoints) << c.style;
    }
  }
}

// The framed window holds its caption in the middle, not a bare box with the
// caption at its foot; the circling caption turns round the caption's bottom
// and stays inside the window.
TEST(EndOfHandWindow, FramedCaptionEndsAtTheMiddleAndTheCircleTurnsOnIt) {
  for (const QSize screen : {QSize(640, 480), QSize(1024, 768), QSize(1920, 1080)}) {
    const ui::LayoutScale layout = ui::layoutForScreen(screen.width(), screen.height());
    for (const int style : {701, 786, 799}) {
      GameState played;
      GameStateActions actions(played);
      // The window is not shown here: the places of caption and circle are known once it is built.
      EndOfHandWindow window(actions, layout, kFolder, {style, 0});
      const QRect caption = window.captionRect();
      // Two pixels are allowed for the rounding of scaled sizes and of the halved height.
      EXPECT_NEAR(caption.y() + caption.height(), window.height() / 2, 2) << style;
      // Divided by 2.0 to keep half pixels: a window 401 wide has its centre at 200.5, not at 200.
      EXPECT_DOUBLE_EQ(window.circleCentre().x(), window.width() / 2.0) << style;
      EXPECT_DOUBLE_EQ(window.circleCentre().y(), caption.y() + caption.height()) << style;
      EXPECT_GT(window.circleRadius(), 0) << style;
      // The centre lies at about half the height, so a radius of no more than that keeps the
      // circle between the top and bottom edges.
      EXPECT_LE(window.circleRadius(), window.height() / 2.0) << screen.width() << " " << style;
    }
    GameState played;
    GameStateActions actions(played);
    // Style 0 has no frame and is the counterpart: its caption has to begin below the middle.
    EndOfHandWindow picture(actions, layout, kFolder, {0, 0});
    EXPECT_GT(picture.captionRect().y(), picture.height() / 2);  // low over the picture
  }
}

TEST(EndOfHandWindow, ABockDealIsToldAboveTheCaption) {
  const ui::LayoutScale layout = ui::layoutForScreen(640, 480);
  // An unframed style and a framed one with a title, since the note has to appear in both.
  for (const int style : {0, 705}) {
    GameState played;
    GameStateActions actions(played);
    EndOfHandWindow window(actions, layout, kFolder, {style, 0});
    window.show();
    EXPECT_FALSE(window.bockNoteShown()) << style;
    window.setBockDeal(true);
    EXPECT_TRUE(window.bockNoteShown()) << style;
    // The note comes at the start of the description, so a screen reader speaks it before the
    // rest.
    EXPECT_TRUE(window.accessibleDescription().startsWith("Bock: this deal counted double")) << style;
    window.done(EndOfHandWindow::Continue);
  }
}

TEST(EndOfHandWindow, TrailColourTogglesEachTurn) {
  GameState played;
  GameStateActions actions(played);
  EndOfHandWindow window(actions, ui::layoutForScreen(640, 480), kFolder, {786, 0});
  window.show();  // no opening: the first caption is drawn at once
  // The first caption counts as step one, so kCirclePoints - 1 further steps complete the first
  // turn, which is black throughout. The next single step begins the second turn and switches to
  // blue.
  window.stepEffect(kCirclePoints - 1);
  EXPECT_EQ(window.circleSteps(), kCirclePoints);
  EXPECT_EQ(window.captionColour(), QColor(Qt::black));
  window.stepEffect(1);
  EXPECT_EQ(window.captionColour(), QColor(Qt::blue));
}

// Review: tableMode is 3 while the table's review menu is open and 4 after it.
TEST(EndOfHandWindow, ReviewOpensTheMenuWithTableModeThreeThenFour) {
  GameState played;
  GameStateActions actions(played);
  played.tableMode = kModePlaying;
  EndOfHandWindow window(actions, ui::layoutForScreen(1024, 768), kFolder, {780, 60});
  // No mode is expected to be -1, so this value would show that the menu was never requested.
  int modeInMenu = -1;
  bool windowHidden = false;
  // Runs while run() is still busy, and so catches the mode and the hidden window at the moment
  // the menu is asked for. After run() returns the mode has already moved on.
  QObject::connect(&window, &EndOfHandWindow::reviewMenuRequested, [&] {
    modeInMenu = played.tableMode;
    windowHidden = !window.isVisible();
  });
  // Set up before run(), which does not return until the window is finished, so the click has to
  // come from a timer inside its event loop.
  QTimer::singleShot(50, &window, [&] {
    for (auto* button : window.findChildren<QPushButton*>()) {
      // Found by its English caption with the key, so this depends on English being the chosen
      // language.
      if (button->text() == "&Review") button->click();
    }
  });
  EXPECT_EQ(window.run(), EndOfHandWindow::Review);
  EXPECT_EQ(modeInMenu, kModeReviewMenuOpen);
  EXPECT_TRUE(windowHidden);
  EXPECT_EQ(played.tableMode, kModeReviewAgain);
  EXPECT_FALSE(window.effectRunning());
}

TEST(EndOfHandWindow, EnterEscapeAndAutoCloseContinue) {
  const ui::LayoutScale layout = ui::layoutForScreen(640, 480);
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
    GameState played;
    GameStateActions actions(played);
    played.tableMode = kModeReviewAgain;
    EndOfHandWindow window(actions, layout, kFolder, {799, 0});
    // The key is sent from a timer for the same reason as a click would be: run() holds control
    // until the window closes.
    QTimer::singleShot(30, &window, [&] { QTest::keyClick(&window, key); });
    EXPECT_EQ(window.run(), EndOfHandWindow::Continue);
    EXPECT_EQ(played.tableMode, kModePlaying);
  }
  GameState played;
  GameStateActions actions(played);
  played.tableMode = kModeReviewAgain;
  EndOfHandWindow window(actions, layout, kFolder, {786, 20});
  // No key or click follows, so run() returns only if the window closes by itself, and that must
  // count as Continue.
  window.setAutoClose(true);
  EXPECT_EQ(window.run(), EndOfHandWindow::Continue);
  EXPECT_EQ(played.tableMode, kModePlaying);
  EXPECT_FALSE(window.effectRunning());
}

// A drag moves the window and does not count as the click that continues.
TEST(EndOfHandWindow, DragMovesWithoutClosing) {
  GameState played;
  GameStateActions actions(played);
  EndOfHandWindow window(actions, ui::layoutForScreen(640, 480), kFolder, {0, 0});
  window.show();
  const QPoint before = window.pos();
  QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(20, 20));
  // Built by hand so that it reports the left button as held during the move, which is what makes
  // it a drag.
  QMouseEvent move(QEvent::MouseMove, QPointF(60, 45), window.mapToGlobal(QPointF(60, 45)), Qt::NoButton,
                   Qt::LeftButton, {});
  QApplication::sendEvent(&window, &move);
  // The window has moved along with the pointer, so the release falls on the same spot inside it
  // as the press.
  QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(20, 20));
  EXPECT_TRUE(window.isVisible());
  // The pointer went from (20, 20) to (60, 45) inside the window, so the window has to move by
  // (40, 25).
  EXPECT_EQ(window.pos(), before + QPoint(40, 25));
}

}  // namespace
}  // namespace skat::dialogs
