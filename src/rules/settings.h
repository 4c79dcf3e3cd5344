// The stored preferences and rule options ("scores.skt"), under the names the
// whole program uses. The file format and its reading live in
// storage/settings_file.h; this is only the data and its defaults.
#pragma once

#include <array>
#include <string>

namespace skat {

struct Settings {
  std::array<int, 5> seriesWon{};  // [seat 1..4]: series won by each seat
  int reservedSetting = 0;         // read and written back unchanged
  int cardSpeed = 16;              // 0..20
  int soundOption = 0;             // 0 silent, 1 part sound, 2..4 one voice, 5 all three
  long tableColour = 8552960;      // red + 256 green + 65536 blue
  double displayDelay = 1.25;      // the driver's pause unit in seconds, 0..5
  int playerCount = 4;             // 3 or 4
  int neverSitOut = 0;             // -1: with four players the human never sits out
  int bidStyle = 1;                // 0 conservative, 1 standard, 2 a cowboy
  int seriesEnd = 96;              // 2N: after N deals; 2N + 1: when a score reaches N
  int nullEnthusiasm = 2;          // 0 very reluctantly .. 4 crazy person
  int language = 0;                // 0 English, 1 German
  int cardFaces = 0;               // 0 English/French, 1 modern German, 2 traditional German
  int kontraOption = 0;            // 1: Kontra and Re are played
  int ouvertDisplay = 1;           // 0 before the first lead, 1 after it, 2 after the first trick
  int losingRule = 1;              // a lost game costs once (0) or twice (1) its value
  int ruleBits = 1;                // 1 tool tips, 2 Null Ouvert Hand is 69, 4 Spitze allowed
  int talkBubblesOff = 0;          // 1: no talk bubbles during the bidding
  int sizeBits = 0;                // 1 hide "Accept Up To"; bits 2-3 the card size
  int handOrder = 0;               // bit 0 left to right; bits 1-2 the hand arrangement
  int textureIndex = 61;           // 0 none, 1..62 a tile of the texture strip
  // [seat 1..4]; seats 1..3 are stored, seat 4 is the human's label (text 69).
  std::array<std::string, 5> playerNames{"", "Joe", "Bob", "Sam", ""};
};

// Bits of ruleBits.
inline constexpr int kRuleToolTips = 1;
inline constexpr int kRuleNullOuvertHand69 = 2;
inline constexpr int kRuleSpitzeAllowed = 4;

// Bit of sizeBits.
inline constexpr int kSizeHideAcceptUpTo = 1;

}  // namespace skat
