// Game records: every deal as one JSON object on one line (JSON Lines).
// Cards are written as suit letter and rank ("CJ", "HT", "D7"), seats 1..4.
//
// {"deal":D,"players":4,"sitOut":3,"middlehand":1,"forehand":4,
//  "hands":{"1":[...],"2":[...],"3":[],"4":[...]},"skat":["..",".."],
//  "bidding":[{"seat":1,"action":"bid","value":18},...],
//  "declarer":4,"bid":18,"game":{"type":"clubs","hand":false,"ouvert":false,
//  "schneider":false,"schwarz":false,"spitze":false},"kontra":1,
//  "skatTaken":true,"discard":["..",".."],
//  "tricks":[{"leader":4,"cards":[[4,"CJ"],[1,"C7"],[2,"CA"]],"winner":4}],
//  "result":{"declarerPoints":78,"declarerTricks":6,"won":true,"value":36,
//  "scoreChange":36,"overbid":false,"endedEarly":false},   (and "bock":true in a Bock deal)
//  "scores":[0,0,0,36],"seriesOver":false}
//
// A thrown-in deal has "declarer":0 and no game, tricks or result; a deal
// that ends a series has "seriesOver":true and "seriesWinners":[seats]. With
// Bock rounds on, the header line says "bock":events (the bits of
// HouseRules::bockEvents) and a Bock deal's result "bock":true.
// A deal everybody passed and played as a Ramsch has "declarer":0, "bid":0,
// the game type "ramsch", no kontra, skatTaken or discard, and the result
// {"points":[p1,p2,p3,p4],"tricks":[...],"scoreChanges":[...],
//  "durchmarsch":false,"value":47} (the skat's points with the last trick's
// winner; value: the loss, or 120 after a Durchmarsch).
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "driver/game_events.h"
#include "rules/game_state.h"

namespace skat {

class GameRecorder : public GameEvents {
 public:
  // `write` receives each finished deal's line (without a line end).
  GameRecorder(const GameState& state, std::function<void(const std::string&)> write);

  void dealt() override;
  void bid(int seat, BidAction action, int value) override;
  void declared() override;
  void cardPlayed(int seat, int card) override;
  void trickWon(int trick, int winner) override;
  void settled(const HandResult& result) override;
  void handOver(bool thrownIn) override;
  void seriesOver(const std::vector<int>& winners) override;

  // Writes the last deal's line.
  void finish();
  int deals() const { return deals_; }

 private:
  void settledRamsch(const HandResult& result);
  struct Trick {
    int leader = 0;
    std::array<std::pair<int, int>, 3> cards{};  // seat, card number
    std::size_t played = 0;                      // cards[0..played)
    int winner = 0;
  };
  void flush();

  const GameState& state_;
  std::function<void(const std::string&)> write_;
  int deals_ = 0;
  bool pending_ = false;
  std::string head_;     // deal number to skat, fixed at the deal
  std::string bidding_;  // the bidding array's contents
  std::string game_;     // declarer to the end of the hand, or the thrown-in tail
  std::vector<Trick> tricks_;
  std::string result_;
  std::string scores_;
  std::string series_ = "\"seriesOver\":false";
  std::string line_;  // the line being written, kept to reuse its memory
  bool declaredGame_ = false;
};

}  // namespace skat
