/*
 * Collects the events of a deal into separate pieces of JSON text and joins them into one line for
 * the writer. A line is held back until the next deal begins or finish() is called, because the
 * scores and the end of the series arrive after the play. Events therefore have to come in playing
 * order, and finish() is needed to get the last deal out. The game state is read as each event
 * arrives, not when the line is written.
 */
#include "driver/game_record.h"

#include <cstring>

#include "driver/kontra.h"
#include "rules/trump_coding.h"

namespace skat {

namespace {

const char* boolText(bool value) { return value ? "true" : "false"; }

// The records are written for every deal the simulator plays, so their
// pieces are written without building temporaries.

// A number's digits, at most 11 characters. Most numbers of a record (seats, deal numbers of
// short series, points) have one or two digits.
void writeNumber(char*& out, int value) {
  if (value >= 0 && value < 10) {
    *out++ = static_cast<char>('0' + value);
    return;
  }
  if (value >= 10 && value < 100) {
    out[0] = static_cast<char>('0' + value / 10);
    out[1] = static_cast<char>('0' + value % 10);
    out += 2;
    return;
  }
  char digits[16];
  int length = 0;
  // Negating as unsigned also works for the lowest int, whose positive value does not fit in an
  // int.
  unsigned magnitude = value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
  do {
    digits[length++] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (value < 0) digits[length++] = '-';
  // The digits were stored lowest first, 120 as 0, 2, 1, with a minus sign last, so they are
  // copied backwards.
  for (int i = length - 1; i >= 0; --i) *out++ = digits[i];
}

void appendNumber(std::string& out, int value) {
  char text[12];
  char* end = text;
  writeNumber(end, value);
  // The buffer has no terminating zero; the length comes from how far the write pointer moved.
  out.append(text, static_cast<std::size_t>(end - text));
}

// Writing into a character buffer: the pieces of a record line that repeat
// (cards, tricks) are put together there and appended to the line at once.
void writeText(char*& out, const char* text, std::size_t length) {
  std::memcpy(out, text, length);
  out += length;
}

template <std::size_t N>
void writeText(char*& out, const char (&text)[N]) {
  // N counts the literal's terminating zero, which must not get into the record.
  writeText(out, text, N - 1);
}

void writeCard(char*& out, int card) {
  static const char kSuits[] = "DHSC";
  static const char kRanks[] = "789TJQKA";
  const bool known = card >= 1 && card <= kCardsInDeck;
  out[0] = '"';
  out[1] = known ? kSuits[(card - 1) / 8] : '?';
  out[2] = known ? kRanks[(card - 1) % 8] : '?';
  out[3] = '"';
  out += 4;
}

void appendCard(std::string& out, int card) {
  char text[4];
  char* end = text;
  writeCard(end, card);
  out.append(text, sizeof text);
}

void appendDealtCards(std::string& out, const GameState& s, int holder) {
  // Two brackets, and for each slot four characters of card and a comma.
  char text[2 + 5 * kSlots];
  char* end = text;
  *end++ = '[';
  bool first = true;
  for (int slot = 1; slot <= kSlots; ++slot) {
    // Rank and suit lie side by side, slot 1 at indexes 2 and 3. A rank of 0 marks an empty slot,
    // which is skipped without leaving a comma.
    const int rank = s.dealtHands[holder][2 * slot];
    const int suit = s.dealtHands[holder][2 * slot + 1];
    if (rank == 0) continue;
    if (!first) *end++ = ',';
    writeCard(end, naturalCardNumber(rank, suit));
    first = false;
  }
  *end++ = ']';
  out.append(text, static_cast<std::size_t>(end - text));
}

const char* gameTypeName(const GameState& s) {
  switch (s.kind()) {
    case kKindGrand: return "grand";
    case kKindNull:
    case kKindNullOuvert: return "null";
    case kKindRamsch: return "ramsch";
    default: break;
  }
  static const char* const kSuits[] = {"none", "diamonds", "hearts", "spades", "clubs"};
  // Reached only when the kind has not settled the name; the range check keeps the index inside
  // the table.
  return s.trumpSuit >= 1 && s.trumpSuit <= 4 ? kSuits[s.trumpSuit] : "none";
}

}  // namespace

GameRecorder::GameRecorder(const GameState& state, std::function<void(const std::string&)> write)
    : state_(state), write_(std::move(write)) {}

void GameRecorder::flush() {
  // Makes a second call harmless: finish() straight after a flush writes nothing.
  if (!pending_) return;
  std::string& line = line_;
  line.clear();
  line += head_;
  line += ",\"bidding\":[";
  line += bidding_;
  line += "],";
  line += game_;
  // A deal thrown in has no declared() event, so its line goes from the bidding and declarer 0
  // straight to the scores.
  if (declaredGame_) {
    line += ",\"tricks\":[";
    for (std::size_t t = 0; t < tricks_.size(); ++t) {
      const Trick& trick = tricks_[t];
      // Restarted for each trick. Three cards with every number at its full 11 characters take 111
      // characters, comma included.
      char text[160];
      char* end = text;
      if (t != 0) *end++ = ',';
      writeText(end, "{\"leader\":");
      writeNumber(end, trick.leader);
      writeText(end, ",\"cards\":[");
      // Counts the cards actually played, so a trick broken off early lists just those.
      for (std::size_t c = 0; c < trick.played; ++c) {
        if (c != 0) *end++ = ',';
        *end++ = '[';
        writeNumber(end, trick.cards[c].first);
        *end++ = ',';
        writeCard(end, trick.cards[c].second);
        *end++ = ']';
      }
      writeText(end, "],\"winner\":");
      writeNumber(end, trick.winner);
      *end++ = '}';
      line.append(text, static_cast<std::size_t>(end - text));
    }
    line += "],";
    line += result_;
  }
  line += ",\"scores\":";
  line += scores_;
  line += ',';
  line += series_;
  line += '}';
  write_(line);
  pending_ = false;
}

void GameRecorder::finish() { flush(); }

void GameRecorder::dealt() {
  // The previous deal has to go out before its pieces are cleared below.
  flush();
  const GameState& s = state_;
  ++deals_;
  pending_ = true;
  declaredGame_ = false;
  bidding_.clear();
  tricks_.clear();
  result_.clear();
  // These defaults stand unless a later event replaces them, which is what completes the line of a
  // deal thrown in.
  series_ = "\"seriesOver\":false";
  game_ = "\"declarer\":0";
  scores_ = "[0,0,0,0]";
  head_.clear();
  head_ += "{\"deal\":";
  appendNumber(head_, deals_);
  head_ += ",\"players\":";
  appendNumber(head_, s.playerCount);
  head_ += ",\"sitOut\":";
  appendNumber(head_, s.sitOutSeat);
  head_ += ",\"middlehand\":";
  appendNumber(head_, s.middlehandSeat);
  head_ += ",\"forehand\":";
  appendNumber(head_, forehandSeat(s));
  head_ += ",\"hands\":{";
  for (int seat = 1; seat <= kSeats; ++seat) {
    if (seat != 1) head_ += ',';
    head_ += '"';
    appendNumber(head_, seat);
    head_ += "\":";
    appendDealtCards(head_, s, seat);
  }
  head_ += "},\"skat\":";
  appendDealtCards(head_, s, kSkatHolder);
}

void GameRecorder::bid(int seat, BidAction action, int value) {
  if (!bidding_.empty()) bidding_ += ',';
  bidding_ += "{\"seat\":";
  appendNumber(bidding_, seat);
  bidding_ += ",\"action\":";
  switch (action) {
    case BidAction::Bid: bidding_ += "\"bid\",\"value\":"; break;
    case BidAction::Yes: bidding_ += "\"yes\",\"value\":"; break;
    // A pass drops its value and closes its own brace, hence the return:
    // {"seat":2,"action":"pass"}.
    case BidAction::Pass: bidding_ += "\"pass\"}"; return;
  }
  appendNumber(bidding_, value);
  bidding_ += '}';
}

void GameRecorder::declared() {
  const GameState& s = state_;
  declaredGame_ = true;
  const int flags = s.gameFlags;
  // Replaces the default declarer 0. The text stays open at the end, because settled() appends the
  // Kontra factor and the skat to it.
  game_.clear();
  game_ += "\"declarer\":";
  appendNumber(game_, s.declarerSeat);
  game_ += ",\"bid\":";
  appendNumber(game_, s.bidValue);
  game_ += ",\"game\":{\"type\":\"";
  game_ += gameTypeName(s);
  game_ += "\",\"hand\":";
  // The masked bit converts to bool, so any nonzero value counts as true, whichever bit the flag
  // uses.
  game_ += boolText(flags & kFlagHand);
  game_ += ",\"ouvert\":";
  game_ += boolText(flags & kFlagOuvert);
  game_ += ",\"schneider\":";
  game_ += boolText(flags & kFlagSchneider);
  game_ += ",\"schwarz\":";
  game_ += boolText(flags & kFlagSchwarz);
  game_ += ",\"spitze\":";
  game_ += boolText(flags & kFlagSpitze);
  game_ += '}';
}

void GameRecorder::cardPlayed(int seat, int card) {
  // A trick opens with the first card, or with the first one after a full trick, and that card's
  // seat is the leader.
  if (tricks_.empty() || tricks_.back().played == tricks_.back().cards.size()) {
    tricks_.push_back({});
    tricks_.back().leader = seat;
  }
  Trick& trick = tricks_.back();
  trick.cards[trick.played++] = {seat, card};
}

void GameRecorder::trickWon(int, int winner) {
  // The trick number is ignored and the winner goes to the latest trick, so this event has to come
  // before the next card is played.
  if (!tricks_.empty()) tricks_.back().winner = winner;
}

// A Ramsch's result: every seat's card points, tricks and score change.
void GameRecorder::settledRamsch(const HandResult& r) {
  auto appendSeats = [this](const char* name, const std::array<int, 5>& values) {
    result_ += name;
    for (int seat = 1; seat <= kSeats; ++seat) {
      // Index 0 of the arrays is unused. The opening bracket takes the comma's place before seat
      // 1.
      result_ += seat == 1 ? '[' : ',';
      appendNumber(result_, values[static_cast<std::size_t>(seat)]);
    }
    result_ += ']';
  };
  result_.clear();
  appendSeats("\"result\":{\"points\":", r.ramschPoints);
  appendSeats(",\"tricks\":", r.ramschTricks);
  appendSeats(",\"scoreChanges\":", r.ramschChange);
  result_ += ",\"durchmarsch\":";
  result_ += boolText(r.won);
  result_ += ",\"value\":";
  appendNumber(result_, r.value);
  result_ += '}';
}

void GameRecorder::settled(const HandResult& r) {
  // Leaves before anything is added to game_, so a Ramsch line has no Kontra, skat or discard
  // entries.
  if (r.ramsch) return settledRamsch(r);
  const GameState& s = state_;
  game_ += ",\"kontra\":";
  appendNumber(game_, kontraFactor(s));
  game_ += ",\"skatTaken\":";
  game_ += boolText((s.gameFlags & kFlagHand) == 0);
  game_ += ",\"discard\":[";
  // Read from the skat as it lies at settlement, whereas the "skat" entry in the head comes from
  // the hands recorded at the deal.
  appendCard(game_, cardNumberAt(s, kSkatHolder, 1));
  game_ += ',';
  appendCard(game_, cardNumberAt(s, kSkatHolder, 2));
  game_ += ']';
  result_.clear();
  result_ += "\"result\":{\"declarerPoints\":";
  appendNumber(result_, r.declarerPoints);
  result_ += ",\"declarerTricks\":";
  appendNumber(result_, r.declarerTricks);
  result_ += ",\"won\":";
  result_ += boolText(r.won);
  result_ += ",\"value\":";
  appendNumber(result_, r.value);
  result_ += ",\"scoreChange\":";
  appendNumber(result_, r.scoreChange);
  result_ += ",\"overbid\":";
  result_ += boolText(r.overbid);
  result_ += ",\"endedEarly\":";
  result_ += boolText(r.endedEarly);
  // Written only when true, unlike the other flags, so a reader has to take a missing key as
  // false.
  if (r.bock) result_ += ",\"bock\":true";
  result_ += '}';
}

void GameRecorder::handOver(bool) {
  const GameState& s = state_;
  scores_.clear();
  scores_ += '[';
  for (int seat = 1; seat <= kSeats; ++seat) {
    if (seat != 1) scores_ += ',';
    appendNumber(scores_, s.scoreHistory[seat]);
  }
  scores_ += ']';
}

void GameRecorder::seriesOver(const std::vector<int>& winners) {
  // Changes the line still held back, so it must arrive before the next dealt(); with no deal
  // pending there is nothing to mark. An empty winners list gives [].
  if (!pending_) return;
  series_ = "\"seriesOver\":true,\"seriesWinners\":[";
  for (std::size_t i = 0; i < winners.size(); ++i) {
    if (i != 0) series_ += ',';
    appendNumber(series_, winners[i]);
  }
  series_ += ']';
}

}  // namespace skat
