#include "driver/game_record.h"

#include "driver/kontra.h"
#include "rules/trump_coding.h"

namespace skat {

namespace {

const char* boolText(bool value) { return value ? "true" : "false"; }

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

std::string dealtCards(const GameState& s, int holder) {
  std::string out = "[";
  bool first = true;
  for (int slot = 1; slot <= kSlots; ++slot) {
    const int rank = s.dealtHands[holder][2 * slot];
    const int suit = s.dealtHands[holder][2 * slot + 1];
    if (rank == 0) continue;
    out += (first ? "" : ",") + quoted(cardName(naturalCardNumber(rank, suit)));
    first = false;
  }
  return out + "]";
}

const char* gameTypeName(const GameState& s) {
  switch (s.kind()) {
    case kKindGrand: return "grand";
    case kKindNull:
    case kKindNullOuvert: return "null";
    default: break;
  }
  static const char* const kSuits[] = {"none", "diamonds", "hearts", "spades", "clubs"};
  return s.trumpSuit >= 1 && s.trumpSuit <= 4 ? kSuits[s.trumpSuit] : "none";
}

}  // namespace

std::string cardName(int card) {
  static const char kSuits[] = "DHSC";
  static const char kRanks[] = "789TJQKA";
  if (card < 1 || card > kCardsInDeck) return "??";
  const CardCode c = cardOfNumber(card);
  return std::string{kSuits[c.suit - 1], kRanks[c.rank - 7]};
}

GameRecorder::GameRecorder(const GameState& state, std::function<void(const std::string&)> write)
    : state_(state), write_(std::move(write)) {}

void GameRecorder::flush() {
  if (!pending_) return;
  std::string line = head_ + ",\"bidding\":[" + bidding_ + "]," + game_;
  if (declaredGame_) {
    line += ",\"tricks\":[";
    for (std::size_t t = 0; t < tricks_.size(); ++t) {
      const Trick& trick = tricks_[t];
      line += (t == 0 ? "" : ",") + std::string("{\"leader\":") + std::to_string(trick.leader) + ",\"cards\":[";
      for (std::size_t c = 0; c < trick.cards.size(); ++c)
        line += (c == 0 ? "" : ",") + std::string("[") + std::to_string(trick.cards[c].first) + "," +
                quoted(cardName(trick.cards[c].second)) + "]";
      line += "],\"winner\":" + std::to_string(trick.winner) + "}";
    }
    line += "]," + result_;
  }
  line += ",\"scores\":" + scores_ + "," + series_ + "}";
  write_(line);
  pending_ = false;
}

void GameRecorder::finish() { flush(); }

void GameRecorder::dealt() {
  flush();
  const GameState& s = state_;
  ++deals_;
  pending_ = true;
  declaredGame_ = false;
  bidding_.clear();
  tricks_.clear();
  result_.clear();
  series_ = "\"seriesOver\":false";
  game_ = "\"declarer\":0";
  scores_ = "[0,0,0,0]";
  head_ = "{\"deal\":" + std::to_string(deals_) + ",\"players\":" + std::to_string(s.playerCount) +
          ",\"sitOut\":" + std::to_string(s.playerCount == 3 ? 2 : s.sitOutSeat) +
          ",\"middlehand\":" + std::to_string(s.middlehandSeat) + ",\"forehand\":" + std::to_string(forehandSeat(s)) +
          ",\"hands\":{";
  for (int seat = 1; seat <= kSeats; ++seat)
    head_ += (seat == 1 ? "" : ",") + quoted(std::to_string(seat)) + ":" + dealtCards(s, seat);
  head_ += "},\"skat\":" + dealtCards(s, kSkatHolder);
}

void GameRecorder::bid(int seat, BidAction action, int value) {
  if (!bidding_.empty()) bidding_ += ",";
  bidding_ += "{\"seat\":" + std::to_string(seat) + ",\"action\":";
  switch (action) {
    case BidAction::Bid: bidding_ += "\"bid\",\"value\":" + std::to_string(value) + "}"; break;
    case BidAction::Yes: bidding_ += "\"yes\",\"value\":" + std::to_string(value) + "}"; break;
    case BidAction::Pass: bidding_ += "\"pass\"}"; break;
  }
}

void GameRecorder::declared() {
  const GameState& s = state_;
  declaredGame_ = true;
  const int flags = s.gameFlags;
  game_ = "\"declarer\":" + std::to_string(s.declarerSeat) + ",\"bid\":" + std::to_string(s.bidValue) +
          ",\"game\":{\"type\":" + quoted(gameTypeName(s)) + ",\"hand\":" + boolText(flags & kFlagHand) +
          ",\"ouvert\":" + boolText(flags & kFlagOuvert) + ",\"schneider\":" + boolText(flags & kFlagSchneider) +
          ",\"schwarz\":" + boolText(flags & kFlagSchwarz) + ",\"spitze\":" + boolText(flags & kFlagSpitze) + "}";
}

void GameRecorder::cardPlayed(int seat, int card) {
  if (tricks_.empty() || tricks_.back().cards.size() == 3) {
    tricks_.push_back({});
    tricks_.back().leader = seat;
  }
  tricks_.back().cards.emplace_back(seat, card);
}

void GameRecorder::trickWon(int, int winner) {
  if (!tricks_.empty()) tricks_.back().winner = winner;
}

void GameRecorder::settled(const HandResult& r) {
  const GameState& s = state_;
  std::string discard = "[";
  for (int slot = 1; slot <= 2; ++slot)
    discard += (slot == 1 ? "" : ",") + quoted(cardName(cardNumberAt(s, kSkatHolder, slot)));
  discard += "]";
  game_ += ",\"kontra\":" + std::to_string(kontraFactor(s)) +
           ",\"skatTaken\":" + boolText((s.gameFlags & kFlagHand) == 0) + ",\"discard\":" + discard;
  result_ = "\"result\":{\"declarerPoints\":" + std::to_string(r.declarerPoints) +
            ",\"declarerTricks\":" + std::to_string(r.declarerTricks) + ",\"won\":" + boolText(r.won) +
            ",\"value\":" + std::to_string(r.value) + ",\"scoreChange\":" + std::to_string(r.scoreChange) +
            ",\"overbid\":" + boolText(r.overbid) + ",\"endedEarly\":" + boolText(r.endedEarly) + "}";
}

void GameRecorder::handOver(bool) {
  const GameState& s = state_;
  scores_ = "[";
  for (int seat = 1; seat <= kSeats; ++seat)
    scores_ += (seat == 1 ? "" : ",") + std::to_string(s.scoreHistory[seat]);
  scores_ += "]";
}

void GameRecorder::seriesOver(const std::vector<int>& winners) {
  if (!pending_) return;
  series_ = "\"seriesOver\":true,\"seriesWinners\":[";
  for (std::size_t i = 0; i < winners.size(); ++i) series_ += (i == 0 ? "" : ",") + std::to_string(winners[i]);
  series_ += "]";
}

}  // namespace skat
