/*
 * Builds the text by appending fragments and leaves as soon as the wording is complete. Null
 * returns before any suit or pickup text, and a Hand game returns before the Schneider and Schwarz
 * texts, which belong only to a game after the pickup.
 */
#include "players/declaration_message.h"

#include "rules/card_names.h"

namespace skat {

std::string declarationMessage(const GameState& state, int trumpSuit, int gameFlags) {
  const bool hand = (gameFlags & kFlagHand) != 0;
  std::string message;
  switch (gameKind(gameFlags)) {
    case kKindNull:
    case kKindNullOuvert:
      message = state.text(gameKind(gameFlags) == kKindNull ? kTextNull : kTextNullOuvert);
      if (hand) message += state.text(kTextHand);
      return message;
    case kKindGrand: message = state.text(kTextGrand); break;
    default: message = suitName(state, trumpSuit) + state.text(kTextSuitGame); break;
  }
  if (hand) return message + state.text(kTextHand);
  message += state.text(kTextAfterPickup);
  // Schwarz is tested first because a Schwarz game also carries the Schneider bit.
  if (gameFlags & kFlagSchwarz)
    message += state.text(kTextWithSchwarz);
  else if (gameFlags & kFlagSchneider)
    message += state.text(kTextWithSchneider);
  return message;
}

}  // namespace skat
