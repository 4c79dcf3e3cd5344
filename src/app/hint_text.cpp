/*
 * Turns the search's advice into one translated sentence. hintText picks the sentence by the kind
 * of decision, and the helpers fill in card names, game names and the count of deals won out of
 * those tried. bidMove is kept apart because the hint's words and the button outlined at the
 * bidding panel must come from the same rule. Nothing is stored here: the result depends on the
 * state, the advice and the language at the time of the call.
 */
#include "app/hint_text.h"

#include <QCoreApplication>

#include "players/bid_list.h"
#include "rules/card_names.h"
#include "rules/text_ids.h"
#include "ui/qt_text.h"

namespace skat::app {

namespace {

// Must stay the same as the context written in each QT_TRANSLATE_NOOP below; otherwise the lookup
// misses and the untranslated text appears.
constexpr const char* kContext = "skat::app::HintText";

QString translated(const char* text) { return QCoreApplication::translate(kContext, text); }

// A card's name as it stands inside a sentence.
QString cardInText(const GameState& state, int card) {
  QString name = ui::qt(cardName(state, card));
  // Only language 0 lowers the first letter, so that "Ace" becomes "ace" inside the sentence;
  // other languages keep the name as it is. The test for an empty name guards the access to
  // name[0].
  if (state.language == 0 && !name.isEmpty()) name[0] = name[0].toLower();
  return name;
}

// What is neither a suit game nor Grand is named as a Null game. The Hand ending comes from the
// flag or from the game type itself, and is added once even when both say so: kGameNullOuvertHand
// gets the Null Ouvert name plus the ending even with `hand` false.
QString gameName(const GameState& state, int gameType, bool hand) {
  std::string name;
  if (gameType >= kDiamonds && gameType <= kClubs)
    name = suitName(state, gameType) + state.text(kTextSuitGame);
  else if (gameType == kGameGrand)
    name = state.text(kTextGrand);
  else
    name = state.text(gameType == kGameNullOuvert || gameType == kGameNullOuvertHand ? kTextNullOuvert : kTextNull);
  if (hand || gameType == kGameNullHand || gameType == kGameNullOuvertHand) name += state.text(kTextHand);
  return ui::qt(name);
}

// The cases go from special to general. Ramsch has no declarer to win or lose, so it gets a reason
// without figures, and with no deals tried a line such as "won in 0 of 0" is avoided. The last
// case words advice.won from the human's side: as declarer it counts games won, as defender games
// the declarer loses.
QString playText(const GameState& state, const Advice& advice) {
  const QString card = cardInText(state, advice.cards[0]);
  if (advice.ramsch)
    return translated(QT_TRANSLATE_NOOP("skat::app::HintText", "Play the %1: it keeps your points low in the Ramsch"))
        .arg(card);
  if (advice.tried == 0)
    return translated(QT_TRANSLATE_NOOP("skat::app::HintText", "Play the %1: it is the only card worth playing"))
        .arg(card);
  const char* text =
      state.declarerSeat == kHumanSeat
          ? QT_TRANSLATE_NOOP("skat::app::HintText", "Play the %1: won in %2 of %3 deals tried")
          : QT_TRANSLATE_NOOP("skat::app::HintText", "Play the %1: the declarer loses %2 of %3 deals tried");
  return translated(text).arg(card).arg(advice.won).arg(advice.tried);
}

QString discardText(const GameState& state, const Advice& advice) {
  const QString game = gameName(state, advice.gameType, false);
  // A 0 in the second place means that there is just one card to name, so the later placeholders
  // move down by one.
  if (advice.cards[1] == 0)
    return translated(
               QT_TRANSLATE_NOOP("skat::app::HintText", "Lay away the %1, then play %2: won in %3 of %4 deals tried"))
        .arg(cardInText(state, advice.cards[0]), game)
        .arg(advice.won)
        .arg(advice.tried);
  // The two cards and the game are filled in by a single arg() call, which leaves %4 and %5 for
  // the figures.
  return translated(QT_TRANSLATE_NOOP("skat::app::HintText",
                                      "Lay away the %1 and the %2, then play %3: won in %4 of %5 deals tried"))
      .arg(cardInText(state, advice.cards[0]), cardInText(state, advice.cards[1]), game)
      .arg(advice.won)
      .arg(advice.tried);
}

QString bidText(const GameState& state, const Advice& advice, bool sayer) {
  // A limit of 0 means that no game is worth bidding; the figures then belong to the best one
  // found and show why.
  if (advice.bidLimit == 0)
    return translated(QT_TRANSLATE_NOOP("skat::app::HintText",
                                        "Pass: no game wins often enough (the best in %1 of %2 deals tried)"))
        .arg(advice.won)
        .arg(advice.tried);
  const QString game = gameName(state, advice.gameType, false);
  // A hand may be worth a bid and still have to pass, once the bidding has gone beyond its limit.
  // The sentence then names the limit instead of the deals won.
  if (bidMove(state, advice, sayer) == BidMove::Pass)
    return translated(QT_TRANSLATE_NOOP("skat::app::HintText", "Pass: the hand is worth %1 at most (%2)"))
        .arg(advice.bidLimit)
        .arg(game);
  return translated(QT_TRANSLATE_NOOP("skat::app::HintText", "Bid on, up to %1 (%2): won in %3 of %4 deals tried"))
      .arg(advice.bidLimit)
      .arg(game)
      .arg(advice.won)
      .arg(advice.tried);
}

}  // namespace

// The sayer has to go above the current bid, while the other side only has to hold it. With the
// bid at 20 and a limit of 20, the answer is Yes, but a sayer would need at least 21 and passes.
BidMove bidMove(const GameState& state, const Advice& advice, bool sayer) {
  if (sayer) return nextValidBid(state, state.bidValue + 1) <= advice.bidLimit ? BidMove::Offer : BidMove::Pass;
  return state.bidValue <= advice.bidLimit ? BidMove::Yes : BidMove::Pass;
}

QString hintText(const GameState& state, const Advice& advice, bool sayer) {
  switch (advice.decision) {
    case Decision::Bid: return bidText(state, advice, sayer);
    case Decision::TakeSkat:
      return (advice.hand
                  ? translated(QT_TRANSLATE_NOOP("skat::app::HintText", "Play Hand: %1 wins in %2 of %3 deals tried"))
                  : translated(
                        QT_TRANSLATE_NOOP("skat::app::HintText", "Take up the skat: %1 wins in %2 of %3 deals tried")))
          .arg(gameName(state, advice.gameType, advice.hand))
          .arg(advice.won)
          .arg(advice.tried);
    case Decision::Discard: return discardText(state, advice);
    case Decision::Declare:
      // Whether it is a Hand game is already settled when the game is declared, so it is read from
      // the state's flags; for the skat question above it is part of the advice.
      return translated(QT_TRANSLATE_NOOP("skat::app::HintText", "Declare %1: won in %2 of %3 deals tried"))
          .arg(gameName(state, advice.gameType, (state.gameFlags & kFlagHand) != 0))
          .arg(advice.won)
          .arg(advice.tried);
    case Decision::PlayCard: return playText(state, advice);
  }
  // Reached only if the decision holds a value outside the cases above; the hint is then empty.
  return {};
}

QString thinkingText() { return translated(QT_TRANSLATE_NOOP("skat::app::HintText", "Thinking about a hint...")); }

QString noDecisionText() {
  return translated(QT_TRANSLATE_NOOP("skat::app::HintText", "A hint is given when it is your turn to decide."));
}

}  // namespace skat::app
