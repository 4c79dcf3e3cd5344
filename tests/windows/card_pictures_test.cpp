// The card pictures when a sheet is missing or damaged: plain cards drawn in
// their place, and the file named for the player.
#include "ui/card_pictures.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace skat::ui {
namespace {

TEST(CardPictures, AMissingOrDamagedSheetGivesPlainCardsAndNamesTheFile) {
  const sheets::CardSetLayout& set = cardSetFor(StandardSize::S1024x768, CardSizeOption::Standard);
  // The 0 is the same as the last argument given to loadCardPictures below, so this is the file
  // the loader looks for.
  const std::string sheet = cardSheetFile(set, 0);
  test::TempDir program;
  for (const char* content : {"", "not a picture at all"}) {
    // Without content no file is written, which makes the case of the missing sheets. Both rounds
    // share the folder, so that case has to come before the one that leaves damaged files in it.
    if (*content != '\0') {
      test::writeFile(program.file(sheet), content);
      test::writeFile(program.file("4.crd"), content);
    }
    const CardPictures pictures =
        loadCardPictures(program.folder(), StandardSize::S1024x768, CardSizeOption::Standard, 0);
    EXPECT_FALSE(pictures.cardSheetLoaded);
    EXPECT_FALSE(pictures.markerSheetLoaded);
    EXPECT_NE(pictures.problem.find(program.file(sheet)), std::string::npos) << pictures.problem;
    EXPECT_NE(pictures.problem.find(program.file("4.crd")), std::string::npos) << pictures.problem;
    // Cards are numbered from 1, so a card's number is its index in faces.
    for (int card = 1; card <= 32; ++card) {
      const QImage& face = pictures.faces[static_cast<std::size_t>(card)];
      // The pixel reads below rely on this size, so a wrong one ends the test here.
      ASSERT_EQ(face.size(), QSize(set.cardW, set.cardH)) << card;
      // White in the middle, the sheets' transparent grey in the corner.
      EXPECT_EQ(face.pixel(set.cardW / 2, set.cardH - 4) | 0xFF000000u, 0xFFFFFFFFu) << card;
      // The OR fills the alpha byte, so only red, green and blue decide the comparison.
      EXPECT_EQ(face.pixel(0, 0) | 0xFF000000u, kCardMaskColour) << card;
    }
    // Two plain cards must differ, or one blank picture used for all would pass.
    EXPECT_NE(pictures.faces[1], pictures.faces[2]);
    EXPECT_FALSE(pictures.back.isNull());
    EXPECT_FALSE(pictures.leftBack.isNull());
    EXPECT_FALSE(pictures.senior.isNull());
    EXPECT_FALSE(pictures.junior.isNull());
    for (int suit = 1; suit <= 4; ++suit)
      EXPECT_FALSE(pictures.dialogSymbols[static_cast<std::size_t>(suit)].isNull()) << suit;
  }
}

TEST(CardPictures, TheInstalledSheetsAreUsedWithoutAMessage) {
  const CardPictures pictures =
      loadCardPictures(SKAT_PROGRAM_FOLDER, StandardSize::S1024x768, CardSizeOption::Standard, 0);
  EXPECT_TRUE(pictures.cardSheetLoaded);
  EXPECT_TRUE(pictures.markerSheetLoaded);
  EXPECT_EQ(pictures.problem, "");
}

}  // namespace
}  // namespace skat::ui
