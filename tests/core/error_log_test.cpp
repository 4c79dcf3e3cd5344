/*
 * Writes error logs from hand-made game states and compares the bytes that reach the disk. A log
 * runs from the error line through the settings line and the raw hand record to the trick lines,
 * and the first test cuts it up in that order, each part starting where the one before ends.
 */
#include "storage/error_log.h"

#include <gtest/gtest.h>

#include "storage/hand_record.h"
#include "storage/settings_file.h"
#include "support/temp_dir.h"

namespace skat {
namespace {

TEST(ErrorLog, LinesOfTheLog) {
  test::TempDir dir;
  GameState state;
  state.trickNumber = 2;
  state.playedSuit[1][1] = 4;
  state.playedRank[1][1] = 17;
  state.playedSuit[1][3] = 2;
  state.playedRank[1][3] = -3;  // a negative number has no blank for its sign
  state.dealtHands[1][2] = 13;  // a byte equal to CR
  state.dealtHands[1][3] = 10;  // and one equal to LF
  writeErrorLog(state, dir.file("skat.err"), 9, 104);

  const std::string log = test::readFile(dir.file("skat.err"));
  const std::string head = "error 9 at line 104 of main module, ver 214\r\n*************\r\n" +
                           formatSettingsLine(state) + "\r\n*************\r\n";
  ASSERT_EQ(log.substr(0, head.size()), head);
  const std::string record = log.substr(head.size(), kHandRecordSize);
  // dealtHands[1][2] lands at byte 1 + 22 + 2 = 25: one leading byte, then 22 bytes for each first
  // index. Both bytes must arrive untranslated.
  EXPECT_EQ(static_cast<unsigned char>(record[1 + 22 + 2]), 13);  // seat 1, slot 1
  EXPECT_EQ(static_cast<unsigned char>(record[1 + 22 + 3]), 10);
  const std::string tail = log.substr(head.size() + kHandRecordSize);
  // Four suits come first, then four ranks, in columns of 14 characters: " 17" takes 11 blanks
  // where " 4" takes 12.
  const std::string trick1 = std::string(" 4") + std::string(12, ' ') + " 0" + std::string(12, ' ') + " 2" +
                             std::string(12, ' ') + " 0" + std::string(12, ' ') + " 17" + std::string(11, ' ') + " 0" +
                             std::string(12, ' ') + "-3" + std::string(12, ' ') + " 0";
  EXPECT_EQ(tail, "\r\n\r\n*************\r\nround% = 2\r\nlastcard% = 0\r\n" + trick1 + "\r\n" +
                      errorLogTrickLine(state, 2) + "\r\n");
}

TEST(ErrorLog, BeforeTheFirstTrickOneLineOfZeros) {
  test::TempDir dir;
  GameState state;
  writeErrorLog(state, dir.file("skat.err"), 0, 0);
  const std::string log = test::readFile(dir.file("skat.err"));
  EXPECT_EQ(log.rfind("error 0 at line 0 of main module, ver 214\r\n", 0), 0u);
  const std::string expectedEnd = "round% = 1\r\nlastcard% = 0\r\n" + errorLogTrickLine(state, 1) + "\r\n";
  EXPECT_EQ(log.substr(log.size() - expectedEnd.size()), expectedEnd);
  // Sixteen characters cover the first column of 14 and the start of the second.
  EXPECT_EQ(errorLogTrickLine(state, 1).substr(0, 16), " 0             0");
}

}  // namespace
}  // namespace skat
