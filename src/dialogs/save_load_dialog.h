// The borderless Save and Load dialog over the "saved games" folder.
//
// The program calls, for the table menu's "Save Hand":
//   SaveLoadDialog dialog(SaveLoadMode::Save, savedGamesFolder(options), programFolder,
//                         state.textTable, state.language, layout, tableWindow);
//   std::string name = dialog.run();   // "" = cancelled
//   if (!name.empty()) show(saveHandToNamedFile(state, folder, name));
// and for "Load Hand" the same with SaveLoadMode::Load; run() returns the
// name of an existing saved hand, or "" when the player cancelled or there is
// nothing to load (the hand in progress then goes on). chosenPath() gives the
// full path of the name returned. The dialog writes no hand itself; it only
// deletes saved hands on "&Delete".
//
// Every name is checked the same way for "&OK" and "&Delete": no * ? \ / " :
// < > or full stop, not blank; the trimmed name is the one checked for
// existence, returned and deleted, so nothing outside the folder can ever be
// written or deleted through it.
#pragma once

#include <QDialog>
#include <string>

#include "dialogs/message_boxes.h"
#include "rules/text_ids.h"
#include "rules/text_table.h"
#include "ui/layout_scale.h"
#include "ui/window_drag.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace skat::dialogs {

enum class SaveLoadMode { Save, Load };

inline constexpr const char* kSaveCaption = "Save Game";
inline constexpr const char* kLoadCaption = "Load Game";
inline constexpr const char* kSavePrompt = "Enter A Name";
inline constexpr const char* kLoadPrompt = "Choose A Game";

// The names of the regular files of the folder (every saved hand; they have
// no extension), sorted without regard to case. Hidden files and folders are
// left out.
QStringList savedGameNames(const QString& folder);

// The name the dialog proposes: "my game" when the list holds it (any letter
// case; the listed spelling is returned), else in load mode the first name,
// in save mode "my game".
QString proposedName(const QStringList& names, SaveLoadMode mode);

class SaveLoadDialog : public QDialog {
  Q_OBJECT
 public:
  // folder: the "saved games" folder (created when missing), with or
  // without a trailing "/"; programFolder (ending in "/") holds the
  // background picture "saveload.png".
  SaveLoadDialog(SaveLoadMode mode, const std::string& folder, const std::string& programFolder, const TextTable& texts,
                 int language, const ui::LayoutScale& layout, QWidget* parent = nullptr);

  void setMessageBoxes(MessageBoxes& boxes) { boxes_ = &boxes; }

  // Shows the dialog modally and returns the chosen trimmed name ("" when
  // cancelled or, in load mode, when there is nothing to load).
  std::string run();
  // The result of the last run or OK: the trimmed name and its full path.
  const std::string& chosenName() const { return chosen_; }
  std::string chosenPath() const;

  // Fills the list and makes the proposal; in load mode with an empty folder
  // tells the player (text 110) and closes with an empty name. False then.
  bool refresh();

  // The controls, for the program's keyboard and the tests.
  QLineEdit& nameBox() { return *name_; }
  QListWidget& fileList() { return *files_; }
  QPushButton& okButton() { return *ok_; }
  QPushButton& deleteButton() { return *delete_; }
  QPushButton& cancelButton() { return *cancel_; }

  void pressOk();
  void pressDelete();
  void pressCancel();
  // Esc.
  void reject() override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::string text(int number) const { return texts_.get(language_, number); }
  // The typed name trimmed when it is a valid saved-game name; otherwise
  // tells the player (text 107), empties the box and returns "".
  std::string checkedName();
  QString pathOf(const std::string& name) const;
  void nameEdited(const QString& typed);

  SaveLoadMode mode_;
  QString folder_;  // ends in "/"
  const TextTable& texts_;
  int language_;
  MessageBoxes* boxes_ = &standardMessageBoxes();
  std::string chosen_;
  QImage background_;
  QLabel* prompt_ = nullptr;
  QLineEdit* name_ = nullptr;
  QListWidget* files_ = nullptr;
  QPushButton* delete_ = nullptr;
  QPushButton* cancel_ = nullptr;
  QPushButton* ok_ = nullptr;
  ui::WindowDrag drag_;
};

}  // namespace skat::dialogs
