// The one sound rule: which moments are heard under each sound option, and
// the driver playing a moment's sound through it.
#include <gtest/gtest.h>

#include "driver/driver_sound.h"
#include "sound/sound_cues.h"
#include "support/driver_harness.h"

namespace skat {
namespace {

using M = SoundMoment;

TEST(SoundPolicy, HeardByOptionMomentAndSeat) {
  struct Case {
    int option;
    SoundMoment moment;
    int seat;
    bool heard;
  };
  const Case cases[] = {
      {0, M::shuffle, 0, false},      {0, M::seatPass, 2, false},
      {0, M::seriesWon, 0, false},    {0, M::greeting, 0, false},
      {0, M::won, 0, false},          {1, M::shuffle, 0, true},
      {1, M::greeting, 0, true},      {1, M::seriesWon, 0, true},
      {1, M::seatPass, 2, true},      {1, M::seatPass, 4, true},
      {1, M::humanPass, 4, false},    {1, M::prompt, 0, false},
      {1, M::cardToSkat, 0, false},   {1, M::announce, 0, false},
      {1, M::rebuke, 0, false},       {1, M::trickGathered, 0, false},
      {1, M::won, 0, false},          {1, M::lost, 0, false},
      {1, M::returnToMenu, 0, false}, {1, M::farewell, 0, false},
      {2, M::humanPass, 4, true},     {2, M::won, 0, true},
      {2, M::lost, 0, true},          {2, M::trickGathered, 0, true},
      {2, M::seatPass, 4, true},      {4, M::seatPass, 4, true},
      {5, M::seatPass, 1, true},      {5, M::seatPass, 3, true},
      {5, M::seatPass, 4, false},     {5, M::humanPass, 4, true},
      {5, M::rebuke, 0, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(soundPlays(c.option, c.moment, c.seat), c.heard)
        << "option " << c.option << ", moment " << static_cast<int>(c.moment) << ", seat " << c.seat;
}

TEST(SoundPolicy, MomentSounds) {
  EXPECT_EQ(momentSound(M::seatPass, 3, 0.0), (SoundCue{kPassClip, 3}));
  EXPECT_EQ(momentSound(M::humanPass, 4, 0.0), (SoundCue{kPassClip, 4}));
  EXPECT_EQ(momentSound(M::shuffle, 0, 0.0), kShuffleSound);
  EXPECT_EQ(momentSound(M::won, 0, 0.2), kWonShortSound);
  EXPECT_EQ(momentSound(M::lost, 0, 0.9), kLostLongSound);
  EXPECT_EQ(momentSound(M::announce, 0, 0.0), kAnnounceSound);
}

// A random choice is drawn only for a sound that is heard, so the option
// never changes the game's random sequence otherwise.
TEST(SoundPolicy, DriverDrawsOnlyForHeardSounds) {
  for (int option : {1, 2}) {
    test::DriverHarness h;
    h.state.soundOption = option;
    const double before = DeterministicRandom(1).next();
    playMomentSound(h.driver, M::won);
    const std::string won = "sound " + std::to_string(kWonShortSound.a) + " " + std::to_string(kWonShortSound.b);
    const std::string wonLong = "sound " + std::to_string(kWonLongSound.a) + " " + std::to_string(kWonLongSound.b);
    EXPECT_EQ(h.logged(won) || h.logged(wonLong), option == 2);
    EXPECT_EQ(h.random.next() == before, option == 1) << option;
  }
}

// "All 3 Players": the computer playing seat 4 does not speak its pass; the
// other seats do, each in its own voice.
TEST(SoundPolicy, AllThreePlayersKeepsSeatFourSilentWhenTheComputerPasses) {
  for (int option : {1, 5}) {
    test::DriverHarness h;
    h.driver.options.computerPlaysSeat4 = true;
    h.state.soundOption = option;
    // Seat 4, middlehand, holds nothing and passes first; seat 1 plays.
    h.setDeal(4, "CJ SJ HJ DJ CA CT HA SA DA H7", "", "DT D8 HT H9 ST S9 CQ C9 C8 C7", "DK DQ D9 HK HQ H8 SK SQ S8 CK",
              "D7 S7");
    ASSERT_TRUE(h.playDealInPlace());
    ASSERT_EQ(h.state.bidHistory[1][4], kBidPassed);
    EXPECT_EQ(h.logged("sound " + std::to_string(kPassClip) + " 4"), option == 1) << option;
  }
}

}  // namespace
}  // namespace skat
