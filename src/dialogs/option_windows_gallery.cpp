/*
 * Builds each start-up and option window from made-up settings and hands it to ui::saveShot for
 * its picture. Every window lives in a block or loop pass of its own, so it is gone before the
 * next is built. They share one local Settings object, one text table and one layout, so the
 * pictures agree in language and card faces.
 */
#include "dialogs/option_windows_gallery.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "dialogs/bidding_rules_dialog.h"
#include "dialogs/main_menu.h"
#include "dialogs/playing_rules_dialog.h"
#include "dialogs/preferences_dialog.h"
#include "dialogs/save_load_dialog.h"
#include "dialogs/splash_screen.h"

namespace skat::dialogs {

bool optionWindowsGalleryShots(const ui::GallerySetup& setup) {
  static const TextTable noTexts;
  // A setup without texts falls back to the empty static table, so the dialogs always get a valid
  // reference.
  const TextTable& texts = setup.texts != nullptr ? *setup.texts : noTexts;
  const ui::LayoutScale layout = setup.layout();
  Settings settings;
  settings.language = setup.language;
  settings.cardFaces = setup.cardFaces;
  settings.soundOption = 2;
  settings.kontraOption = 1;
  settings.textureIndex = 0;
  // The human's name is the last entry, looked up in the language of the setup.
  settings.playerNames = {"", "Joe", "Bob", "Sam", texts.get(setup.language, kTextYou)};
  bool ok = true;

  {
    SplashScreen splash(setup.programFolder);
    splash.drawRing();
    // The call stands left of the &&, so the picture is still taken after an earlier one failed,
    // and ok stays false once it is false.
    ok = ui::saveShot(splash, setup, QStringLiteral("splash")) && ok;
  }
  {
    MainMenu menu(settings, texts, layout, setup.programFolder);
    ok = ui::saveShot(menu, setup, QStringLiteral("main-menu")) && ok;
    menu.setContinueGame(true);
    ok = ui::saveShot(menu, setup, QStringLiteral("main-menu-continue")) && ok;
  }
  {
    PreferencesDialog preferences(settings, texts, layout, setup.programFolder, nullptr, VolumeAccess{});
    ok = ui::saveShot(preferences, setup, QStringLiteral("dialog-preferences")) && ok;
    preferences.textureList().setCurrentIndex(12);
    ok = ui::saveShot(preferences, setup, QStringLiteral("dialog-preferences-texture")) && ok;
  }
  {
    HouseRules house;
    house.bock = true;
    // The event boxes are enabled only while Bock rounds is ticked, so bock is set together with
    // two event bits.
    house.bockEvents = kBockKontraRe | kBockHundred;
    PlayingRulesDialog rules(settings, house, texts, layout, false);
    ok = ui::saveShot(rules, setup, QStringLiteral("dialog-playing-rules")) && ok;
  }
  {
    // The last argument says a hand is in progress, which makes the note about the next deal
    // visible.
    PlayingRulesDialog rules(settings, HouseRules{}, texts, layout, true);
    ok = ui::saveShot(rules, setup, QStringLiteral("dialog-playing-rules-mid-hand")) && ok;
  }
  {
    SeatStrengths strengths{};
    strengths[2] = Strength::Expert;
    BiddingRulesDialog rules(settings, strengths, layout);
    ok = ui::saveShot(rules, setup, QStringLiteral("dialog-bidding-rules")) && ok;
  }
  // The folder and its files are deleted when games goes out of scope, so it must outlive the
  // dialogs that list it.
  QTemporaryDir games;
  for (const char* name : {"my game", "Sunday night", "close one", "Grand with four"}) {
    QFile file(QDir(games.path()).filePath(QString::fromUtf8(name)));
    if (file.open(QIODevice::WriteOnly)) file.write("x");
  }
  for (const SaveLoadMode mode : {SaveLoadMode::Save, SaveLoadMode::Load}) {
    SaveLoadDialog dialog(mode, games.path().toStdString(), setup.programFolder, texts, setup.language, layout);
    dialog.show();
    dialog.refresh();
    ok = ui::saveShot(dialog, setup,
                      mode == SaveLoadMode::Save ? QStringLiteral("dialog-save") : QStringLiteral("dialog-load")) &&
         ok;
  }
  return ok;
}

}  // namespace skat::dialogs
