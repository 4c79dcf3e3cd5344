// The hand record: one hand as dealt, packed into 216 bytes, for saved hands,
// "Replay This Hand", the temporary hand of a restart, and the error log.
//
//   byte 1         middlehand seat
//   bytes 2..133   players 0..5 (5 the skat), slots 0..10: rank byte, suit byte
//   bytes 134..213 score history entries 1..40: value + 10000, high byte
//                  first; the series-end mark 999 as two zero bytes
//   byte 214       sit-out seat
//   bytes 215..216 deals begun in the series, low byte first
//
// In a file the record is followed by CR LF.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/game_state.h"
#include "storage/safe_write.h"

namespace skat {

inline constexpr std::size_t kHandRecordSize = 216;
inline constexpr int kRecordScoreEntries = 40;
inline constexpr const char* kTemporaryHandName = "zzzkvttempgame";
// The most an appended file (the error log) keeps of what it held before.
inline constexpr std::size_t kMaxLogBytes = 1024 * 1024;

using HandRecordBytes = std::array<std::uint8_t, kHandRecordSize>;

// The contents of a record.
struct HandRecord {
  int middlehandSeat = 0;
  std::array<DealtHand, kHolders + 1> hands{};              // [player 0..5]
  std::array<int, kRecordScoreEntries + 1> scoreHistory{};  // [1..40]
  int sitOutSeat = 0;
  int dealCount = 0;  // as stored (the reader's value plus one)
};

// The record of the hand in progress: the hands as dealt, the middlehand, the
// sit-out seat, the deal counter and the newest 40 score entries. Taken in
// the end-of-hand review (tableMode 3 or 4), when the scores have already
// moved on by the hand, it keeps the history as it stood while the hand was
// played, so that loading it replays the hand from the same scores.
HandRecord recordOfCurrentHand(const GameState& state);

HandRecordBytes encodeHandRecord(const HandRecord& record);
HandRecord decodeHandRecord(const HandRecordBytes& bytes);

// Checks a record before anything of it is used: middlehand and sit-out seat
// 1..4, ranks 7..14 and suits 1..4, ten cards for every seat but the one that
// sits out (which holds none), two in the skat, all 32 cards exactly once,
// scores within -9999..9999 (or the series-end mark), a deal counter that
// fits. Returns the reason when the record is damaged.
std::optional<std::string> validateHandRecord(const HandRecord& record);

// The record in the bytes of a file: 216 bytes, optionally followed by its
// line end; a shorter file reads as zeros for the missing part (and so fails
// validation). nullopt for anything longer than a record and its line end.
std::optional<HandRecordBytes> handRecordFromFile(std::string_view file);

// Reads a record from a file as above. nullopt when the file cannot be
// opened, is not a regular file, or is longer than a record and its line end.
std::optional<HandRecordBytes> readHandRecordFile(const std::string& path);

// Writes the record followed by CR LF, replacing the file through a
// temporary file, so that a failed write leaves the old file whole. False on
// failure, with the reason in `failure` when one is given.
bool writeHandRecordFile(const std::string& path, const HandRecordBytes& bytes, WriteFailure* failure = nullptr);

// Appends the record followed by CR LF, in the same safe way (a file longer
// than kMaxLogBytes keeps only its end); false on failure.
bool appendHandRecord(const std::string& path, const HandRecordBytes& bytes, WriteFailure* failure = nullptr);

// A saved hand's name as the save dialog accepts it: not empty after
// trimming, and without / \ : * ? " < > or a full stop, so that it always
// names a file inside the "saved games" folder.
bool isValidSavedGameName(const std::string& name);
std::string trimmedName(const std::string& name);

}  // namespace skat
