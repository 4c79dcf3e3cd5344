#include "app/computer_strengths.h"

#include <gtest/gtest.h>

#include <functional>

#include "search/expert_players.h"
#include "storage/strength_file.h"
#include "support/temp_dir.h"
#include "ui/program_language.h"

namespace skat {
namespace {

constexpr Strength S = Strength::Standard;
constexpr Strength E = Strength::Expert;

// A new choice waits for the next deal, then the driver's Expert players are
// the chosen seats; back to Standard everywhere there are none.
TEST(ComputerStrengths, ANewChoiceReachesTheDriverAtTheNextDeal) {
  ComputerStrengths strengths(SeatStrengths{S, S, S, S, S});
  ExpertPlayers* driverExpert = nullptr;
  strengths.attach(driverExpert);
  EXPECT_EQ(driverExpert, nullptr);

  strengths.choose(SeatStrengths{S, S, E, S, S});
  EXPECT_EQ(driverExpert, nullptr) << "mid-hand nothing changes";
  EXPECT_EQ(strengths.chosen()[2], E);
  EXPECT_EQ(strengths.current()[2], S);

  strengths.dealt();
  ASSERT_NE(driverExpert, nullptr);
  EXPECT_FALSE(driverExpert->plays(1));
  EXPECT_TRUE(driverExpert->plays(2));
  EXPECT_FALSE(driverExpert->plays(3));

  const ExpertPlayers* before = driverExpert;
  strengths.dealt();  // no new choice: the same players (and their memory of the deal) go on
  EXPECT_EQ(driverExpert, before);

  strengths.choose(SeatStrengths{S, S, S, S, S});
  strengths.dealt();
  EXPECT_EQ(driverExpert, nullptr);
}

// The file's strengths hold from the first deal.
TEST(ComputerStrengths, TheStartingStrengthsHoldAtOnce) {
  ComputerStrengths strengths(SeatStrengths{S, E, S, E, E});
  ExpertPlayers* driverExpert = nullptr;
  strengths.attach(driverExpert);
  ASSERT_NE(driverExpert, nullptr);
  EXPECT_TRUE(driverExpert->plays(1));
  EXPECT_TRUE(driverExpert->plays(3));
  EXPECT_FALSE(driverExpert->plays(2));
}

// A damaged file is told to the player once, naming it; a sound or missing
// one says nothing.
TEST(ComputerStrengths, ADamagedFileIsToldOnceWithItsName) {
  test::TempDir data;
  std::vector<std::function<QString()>> told;
  auto tell = [&](const std::function<QString()>& text) { told.push_back(text); };

  EXPECT_EQ(readComputerStrengths(data.folder(), tell)[1], S);  // no file
  test::writeFile(data.file(kStrengthFile), "expert\n");
  EXPECT_EQ(readComputerStrengths(data.folder(), tell)[1], E);
  EXPECT_TRUE(told.empty());

  test::writeFile(data.file(kStrengthFile), "grandmaster\n");
  const SeatStrengths read = readComputerStrengths(data.folder(), tell);
  EXPECT_EQ(read[1], S);
  ASSERT_EQ(told.size(), 1u);
  // The message is put into words when shown, in the language of that
  // moment: the player's, which is read after the strength file.
  const QString english = told[0]();
  ASSERT_TRUE(ui::useLanguage(ui::kGerman));
  const QString german = told[0]();
  ASSERT_TRUE(ui::useLanguage(ui::kEnglish));
  EXPECT_NE(german, english);
  for (const QString& text : {english, german})
    EXPECT_TRUE(text.contains(QString::fromStdString(data.file(kStrengthFile)))) << text.toStdString();
}

}  // namespace
}  // namespace skat
