/*
 * Drives SaveLoadDialog against a temporary folder and checks the files on disk, the message text
 * shown and the name handed back. A test places files with touch(), gets a dialog from open(),
 * fills the name box and presses a button. ScriptedBoxes takes the place of the real message
 * boxes: it supplies the answers and records each text in shown.
 */
#include "dialogs/save_load_dialog.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

#include "dialog_test_support.h"

namespace skat::dialogs {
namespace {

using testing::numberedTexts;
using testing::ScriptedBoxes;

// A failed assertion only leaves touch(); the calling test goes on, marked as failed. The QFile
// closes on return, so the byte is on disk before a dialog reads the folder.
void touch(const QString& path) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("x");
}

// A data folder with "scores.skt" beside "saved games".
class SaveLoadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(data_.isValid());
    QDir(data_.path()).mkdir(QStringLiteral("saved games"));
    touch(data_.filePath(QStringLiteral("scores.skt")));
  }
  // Ends in a slash so that callers can append a bare file name.
  QString games() const { return data_.filePath(QStringLiteral("saved games")) + "/"; }
  // Shows the dialog without run(), so control comes back to the test, which presses the buttons
  // itself. The scripted boxes go in before refresh().
  std::unique_ptr<SaveLoadDialog> open(SaveLoadMode mode) {
    auto dialog = std::make_unique<SaveLoadDialog>(mode, games().toStdString(), std::string(SKAT_PROGRAM_FOLDER),
                                                   texts_, 0, ui::layoutForScreen(640, 480));
    dialog->setMessageBoxes(boxes_);
    dialog->show();
    dialog->refresh();
    return dialog;
  }
  QTemporaryDir data_;
  TextTable texts_ = numberedTexts();
  ScriptedBoxes boxes_;
};

TEST_F(SaveLoadTest, ListsEveryRegularFileOfTheFolder) {
  touch(games() + "my game");
  touch(games() + "Sunday");
  touch(games() + "zzzkvttempgame");
  QDir(games()).mkdir(QStringLiteral("a folder"));
  auto dialog = open(SaveLoadMode::Load);
  QStringList listed;
  for (int i = 0; i < dialog->fileList().count(); ++i) listed << dialog->fileList().item(i)->text();
  // The order ignores case: "my game" precedes "Sunday", whereas plain byte order would put the
  // capital S first. The subfolder must not appear.
  EXPECT_EQ(listed, (QStringList{"my game", "Sunday", "zzzkvttempgame"}));
  EXPECT_EQ(dialog->nameBox().text(), "my game");
}

TEST(SaveLoadProposal, MyGameInAnyCaseElseTheFirstNameWhenLoading) {
  EXPECT_EQ(proposedName({"alpha", "My Game"}, SaveLoadMode::Load), "My Game");
  EXPECT_EQ(proposedName({"alpha", "beta"}, SaveLoadMode::Load), "alpha");
  // When saving, the names on disk do not matter: the list holds only "alpha", yet "my game" is
  // proposed.
  EXPECT_EQ(proposedName({"alpha"}, SaveLoadMode::Save), "my game");
  EXPECT_EQ(proposedName({}, SaveLoadMode::Save), "my game");
}

TEST_F(SaveLoadTest, LoadingFromAnEmptyFolderTellsTheNothingToLoadTextAndReturnsNoName) {
  // Built directly because open() would already show the dialog, and the last check wants it
  // hidden. run() has to return without any input.
  SaveLoadDialog dialog(SaveLoadMode::Load, games().toStdString(), SKAT_PROGRAM_FOLDER, texts_, 0,
                        ui::layoutForScreen(640, 480));
  dialog.setMessageBoxes(boxes_);
  EXPECT_EQ(dialog.run(), "");
  ASSERT_EQ(boxes_.shown.size(), 1u);
  EXPECT_EQ(boxes_.lastText(), "T110");
  EXPECT_FALSE(dialog.isVisible());
}

TEST_F(SaveLoadTest, BadNamesAreRefusedByOkAndByDeleteAndNothingOutsideTheFolderIsDeleted) {
  touch(games() + "my game");
  // Ten names, two modes and two buttons make 40 dialogs. "../scores.skt" names a file that really
  // exists one level up, so a delete that left the folder would show in the last assertions.
  // "game.txt" is refused too, though it holds no separator or wildcard.
  for (const SaveLoadMode mode : {SaveLoadMode::Save, SaveLoadMode::Load}) {
    for (const char* bad :
         {"../scores.skt", "..", "a/b", "a\\b", "x*", "what?", "say \"hi\"", "c:", "<a>", "game.txt"}) {
      for (const bool viaDelete : {false, true}) {
        auto dialog = open(mode);
        boxes_.shown.clear();
        dialog->nameBox().setText(QString::fromUtf8(bad));
        viaDelete ? dialog->pressDelete() : dialog->pressOk();
        ASSERT_EQ(boxes_.shown.size(), 1u) << bad;
        EXPECT_EQ(boxes_.lastText(), "T107") << bad;
        EXPECT_TRUE(dialog->isVisible()) << bad;
        EXPECT_EQ(dialog->nameBox().text(), "") << bad;
        EXPECT_EQ(dialog->chosenName(), "") << bad;
      }
    }
  }
  EXPECT_TRUE(QFile::exists(data_.filePath("scores.skt")));
  EXPECT_TRUE(QFile::exists(games() + "my game"));
}

TEST_F(SaveLoadTest, ABlankNameLeavesOkAndDeleteDisabled) {
  auto dialog = open(SaveLoadMode::Save);
  dialog->nameBox().setText("   ");
  EXPECT_FALSE(dialog->okButton().isEnabled());
  EXPECT_FALSE(dialog->deleteButton().isEnabled());
  dialog->nameBox().setText(" a ");
  EXPECT_TRUE(dialog->okButton().isEnabled());
  EXPECT_TRUE(dialog->deleteButton().isEnabled());
}

TEST_F(SaveLoadTest, SavingOverAnExistingNameAsksWithTheTrimmedName) {
  touch(games() + "my game");
  auto dialog = open(SaveLoadMode::Save);
  dialog->nameBox().setText("  my game ");
  // The false answer declines the overwrite, so the dialog stays open and the press can be
  // repeated.
  boxes_.answers = {false};
  dialog->pressOk();
  ASSERT_EQ(boxes_.shown.size(), 1u);
  EXPECT_EQ(boxes_.lastText(), "T108");
  EXPECT_TRUE(dialog->isVisible());

  boxes_.answers = {true};
  dialog->pressOk();
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(dialog->chosenName(), "my game");
  EXPECT_EQ(QString::fromStdString(dialog->chosenPath()), games() + "my game");
}

TEST_F(SaveLoadTest, SavingANewNameAsksNothingAndReturnsItTrimmed) {
  auto dialog = open(SaveLoadMode::Save);
  dialog->nameBox().setText(" Monday night ");
  dialog->pressOk();
  EXPECT_TRUE(boxes_.shown.empty());
  EXPECT_EQ(dialog->chosenName(), "Monday night");
}

TEST_F(SaveLoadTest, LoadingANameThatDoesNotExistIsRefused) {
  touch(games() + "my game");
  auto dialog = open(SaveLoadMode::Load);
  dialog->nameBox().setText("nothing here");
  dialog->pressOk();
  EXPECT_EQ(boxes_.lastText(), "T109");
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(dialog->chosenName(), "");

  // A refusal leaves the dialog usable: the same window now accepts an existing name, trimmed.
  dialog->nameBox().setText(" my game");
  dialog->pressOk();
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(dialog->chosenName(), "my game");
}

TEST_F(SaveLoadTest, DeleteRemovesTheTrimmedNameWithoutAQuestionAndProposesAgain) {
  touch(games() + "my game");
  touch(games() + "other");
  auto dialog = open(SaveLoadMode::Save);
  dialog->nameBox().setText("my game ");
  dialog->pressDelete();
  EXPECT_TRUE(boxes_.shown.empty());
  EXPECT_FALSE(QFile::exists(games() + "my game"));
  EXPECT_EQ(dialog->fileList().count(), 1);
  EXPECT_TRUE(dialog->isVisible());

  // A well-formed name without a file is passed over silently, unlike a malformed one, which
  // brings up T107.
  dialog->nameBox().setText("not there");  // nothing happens
  dialog->pressDelete();
  EXPECT_TRUE(boxes_.shown.empty());
  EXPECT_TRUE(QFile::exists(games() + "other"));
}

TEST_F(SaveLoadTest, CancelAndTheCloseBoxReturnNoName) {
  touch(games() + "my game");
  auto dialog = open(SaveLoadMode::Load);
  dialog->pressCancel();
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(dialog->chosenName(), "");
  // The new dialog is built before the assignment destroys the old one, so both exist briefly.
  dialog = open(SaveLoadMode::Load);
  dialog->close();
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(dialog->chosenName(), "");
}

}  // namespace
}  // namespace skat::dialogs
