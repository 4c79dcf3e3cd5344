/*
 * Packs one hand into a fixed 216-byte block, unpacks it again and moves it to and from files.
 * Going out, the game state becomes a HandRecord, then bytes, then a file with a line end added.
 * Coming in, reading checks only the length and the line end, and decoding accepts whatever bytes
 * it is given. A caller therefore has to run validateHandRecord on the decoded record before using
 * its seats or cards.
 */
#include "storage/hand_record.h"

#include "storage/file_read.h"

namespace skat {

namespace {

constexpr std::size_t kHandsOffset = 1;
constexpr std::size_t kScoresOffset = 133;
constexpr std::size_t kSitOutOffset = 213;
constexpr std::size_t kDealCountOffset = 214;

}  // namespace

HandRecord recordOfCurrentHand(const GameState& state) {
  HandRecord record;
  record.middlehandSeat = state.middlehandSeat;
  record.hands = state.dealtHands;
  // While a hand is played, entries 1..4 hold the running scores and 5..8
  // the scores after the deal before. In the end-of-hand review the history
  // has already moved on by the finished hand: 1..4 and 5..8 both hold the
  // scores after it, and 9..12 those before it. The record keeps the history
  // as it stood while the hand was played, so that a replay starts from the
  // scores before the hand and counts it once.
  const bool review = state.tableMode == kModeReviewMenuOpen || state.tableMode == kModeReviewAgain;
  const int shift = review ? 4 : 0;
  for (int entry = 1; entry <= kRecordScoreEntries; ++entry) {
    // In a review, entries 1 and 5 both read source 9, the first seat's score before the finished
    // hand. Outside a review each entry reads its own number.
    const int source = review && entry <= kSeats ? entry + 8 : entry + shift;
    // The shift makes entry 40 ask for source 44; a source beyond the end of the history is stored
    // as 0.
    record.scoreHistory[entry] = source <= kScoreHistorySize ? state.scoreHistory[source] : 0;
  }
  // A hand that opened a series follows the series-end mark: it was played
  // from scores of 0.
  if (review && state.scoreHistory[9] == kSeriesEndMark)
    for (int seat = 1; seat <= kSeats; ++seat) record.scoreHistory[seat] = 0;
  record.sitOutSeat = state.sitOutSeat;
  record.dealCount = state.dealCount;
  return record;
}

HandRecordBytes encodeHandRecord(const HandRecord& record) {
  HandRecordBytes bytes{};
  bytes[0] = static_cast<std::uint8_t>(record.middlehandSeat);
  // Each holder takes 22 bytes, a rank and a suit for slots 0 to 10. Player 2, slot 3 has its rank
  // at index 1 + 44 + 6 = 51 and its suit at 52.
  for (int player = 0; player <= kHolders; ++player)
    for (std::size_t i = 0; i < record.hands[player].size(); ++i)
      bytes[kHandsOffset + static_cast<std::size_t>(player) * 22 + i] = record.hands[player][i];
  for (int entry = 1; entry <= kRecordScoreEntries; ++entry) {
    const int value = record.scoreHistory[entry];
    const std::size_t at = kScoresOffset + static_cast<std::size_t>(entry - 1) * 2;
    if (value == kSeriesEndMark) continue;  // two zero bytes
    // The offset keeps negative scores storable in two unsigned bytes: -50 becomes 9950, written
    // as 38 and 222, since 38 * 256 + 222 = 9950.
    const int stored = value + 10000;
    bytes[at] = static_cast<std::uint8_t>(stored / 256);
    bytes[at + 1] = static_cast<std::uint8_t>(stored % 256);
  }
  bytes[kSitOutOffset] = static_cast<std::uint8_t>(record.sitOutSeat);
  // Low byte first, unlike the scores: a count of 300 is written as 44, then 1.
  bytes[kDealCountOffset] = static_cast<std::uint8_t>(record.dealCount % 256);
  bytes[kDealCountOffset + 1] = static_cast<std::uint8_t>(record.dealCount / 256);
  return bytes;
}

HandRecord decodeHandRecord(const HandRecordBytes& bytes) {
  HandRecord record;
  record.middlehandSeat = bytes[0];
  for (int player = 0; player <= kHolders; ++player)
    for (std::size_t i = 0; i < record.hands[player].size(); ++i)
      record.hands[player][i] = bytes[kHandsOffset + static_cast<std::size_t>(player) * 22 + i];
  for (int entry = 1; entry <= kRecordScoreEntries; ++entry) {
    const std::size_t at = kScoresOffset + static_cast<std::size_t>(entry - 1) * 2;
    const int value = bytes[at] * 256 + bytes[at + 1] - 10000;
    // Two zero bytes come out as -10000, one below the lowest valid score, so the mark cannot be
    // confused with a score in range.
    record.scoreHistory[entry] = value == -10000 ? kSeriesEndMark : value;
  }
  record.sitOutSeat = bytes[kSitOutOffset];
  record.dealCount = bytes[kDealCountOffset] + 256 * bytes[kDealCountOffset + 1];
  return record;
}

// Returns the text of the first rule broken. The seats are checked before the cards because
// sitOutSeat decides which hand must be empty.
std::optional<std::string> validateHandRecord(const HandRecord& record) {
  if (record.middlehandSeat < 1 || record.middlehandSeat > kSeats) return "the middlehand seat is not 1 to 4";
  if (record.sitOutSeat < 1 || record.sitOutSeat > kSeats) return "the sit-out seat is not 1 to 4";
  if (record.middlehandSeat == record.sitOutSeat) return "the middlehand seat sits out";
  for (int player = 0; player <= kHolders; ++player)
    for (int slot = 0; slot <= kSlots; ++slot) {
      // Players and slots count from 1, yet the layout has room for number 0 too, and that room
      // must stay zero.
      const bool unused = player == 0 || slot == 0;
      if (unused && (record.hands[player][2 * slot] != 0 || record.hands[player][2 * slot + 1] != 0))
        return "an unused place of the record holds a card";
    }
  std::array<bool, kCardsInDeck + 1> seen{};
  for (int player = 1; player <= kHolders; ++player) {
    // Three hands of ten and a skat of two make 32 cards; as no card may appear twice, matching
    // counts prove that the whole deck is there.
    const int expected = player == kSkatHolder ? 2 : player == record.sitOutSeat ? 0 : kSlots;
    int cards = 0;
    for (int slot = 1; slot <= kSlots; ++slot) {
      const int rank = record.hands[player][2 * slot];
      const int suit = record.hands[player][2 * slot + 1];
      if (rank == 0 && suit == 0) continue;
      if (rank < kSeven || rank > kAce || suit < 1 || suit > 4) return "a card has an unknown rank or suit";
      // Numbers the cards 1 to 32: rank 7 of suit 1 gives 7 + 8 - 14 = 1, and rank 14 of suit 4
      // gives 14 + 32 - 14 = 32. The range check above keeps the index inside `seen`.
      const int number = rank + 8 * suit - 14;
      if (seen[number]) return "a card is dealt twice";
      seen[number] = true;
      ++cards;
      // The count alone would accept two skat cards lying in later slots.
      if (player == kSkatHolder && slot > 2) return "the skat holds more than its two slots";
    }
    if (cards != expected) return "a hand does not hold the right number of cards";
  }
  for (int entry = 1; entry <= kRecordScoreEntries; ++entry) {
    const int value = record.scoreHistory[entry];
    if (value != kSeriesEndMark && (value < -kScoreCap || value > kScoreCap)) return "a score is out of range";
  }
  if (record.dealCount > kMaxDealCount) return "the deal counter is out of range";
  return std::nullopt;
}

std::optional<HandRecordBytes> handRecordFromFile(std::string_view file) {
  // A saved hand is the record and its line end; anything longer is not one.
  if (file.size() > kHandRecordSize + 2) return std::nullopt;
  for (std::size_t i = kHandRecordSize; i < file.size(); ++i)
    if (file[i] != '\r' && file[i] != '\n') return std::nullopt;
  HandRecordBytes bytes{};
  // Bytes that a short file lacks stay zero. An empty file thus decodes to middlehand seat 0,
  // which validation refuses.
  for (std::size_t i = 0; i < kHandRecordSize && i < file.size(); ++i) bytes[i] = static_cast<std::uint8_t>(file[i]);
  return bytes;
}

std::optional<HandRecordBytes> readHandRecordFile(const std::string& path) {
  // The longest accepted file has 218 bytes. Asking for 219 lets handRecordFromFile see that a
  // file is too long instead of receiving a cut copy that looks right.
  const auto file = readFileStart(path, kHandRecordSize + 3);
  if (!file) return std::nullopt;
  return handRecordFromFile(*file);
}

namespace {

std::string fileBytes(const HandRecordBytes& bytes) {
  return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size()) + "\r\n";
}

// Turns the writers' convention, where an empty optional means success, into a bool. `reason` is
// written only on failure, so on success the caller's variable keeps its old value.
bool succeeded(const std::optional<WriteFailure>& failure, WriteFailure* reason) {
  if (failure && reason != nullptr) *reason = *failure;
  return !failure;
}

}  // namespace

bool writeHandRecordFile(const std::string& path, const HandRecordBytes& bytes, WriteFailure* failure) {
  return succeeded(writeFileSafely(path, fileBytes(bytes)), failure);
}

bool appendHandRecord(const std::string& path, const HandRecordBytes& bytes, WriteFailure* failure) {
  return succeeded(appendFileSafely(path, fileBytes(bytes), kMaxLogBytes), failure);
}

std::string trimmedName(const std::string& name) {
  const auto first = name.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  const auto last = name.find_last_not_of(" \t");
  return name.substr(first, last - first + 1);
}

bool isValidSavedGameName(const std::string& name) {
  const std::string trimmed = trimmedName(name);
  if (trimmed.empty()) return false;
  for (char c : trimmed) {
    // Without the cast, bytes from 0x80 up, as in UTF-8 umlauts, would be negative where char is
    // signed and be refused as control characters.
    if (static_cast<unsigned char>(c) < 0x20) return false;
    switch (c) {
      case '/':
      case '\\':
      case ':':
      case '*':
      case '?':
      case '"':
      case '<':
      case '>':
      case '.': return false;
      default: break;
    }
  }
  return true;
}

}  // namespace skat
