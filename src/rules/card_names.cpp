/*
 * Turns ranks, suits and card numbers into English or German words. Suit words depend on both the
 * language and the card faces, and cardName joins suitName to a rank word. Out-of-range suits and
 * card numbers give an empty string.
 */
#include "rules/card_names.h"

#include "rules/text_ids.h"
#include "rules/trump_coding.h"

namespace skat {

std::string rankName(const GameState& state, int rank) {
  const bool german = state.language == 1;
  // Ranks must be natural: 14 is the ace here, so a diamond jack in trump order, also coded 14,
  // has to be converted first.
  if (rank == kJack || rank > kAce) return german ? "Bauer" : "Jack";
  switch (rank) {
    case kQueen: return german ? "Dame" : "Queen";
    case kKing: return german ? "König" : "King";
    case kAce: return german ? "Daus" : "Ace";
    default: return std::to_string(rank);
  }
}

bool germanSuitNames(const GameState& state) { return state.language == 1 && state.cardFaces == 2; }

std::string suitName(const GameState& state, int suit) {
  if (suit < 1 || suit > 4) return "";
  const auto index = static_cast<std::size_t>(suit);
  if (state.language != 1) return state.suitNamesEnglish[index];
  // The four suit texts lie in a row, so spades (3) reads kTextSuitNames + 2. Language 1 is fixed
  // because this branch is German only.
  if (!germanSuitNames(state)) return state.textTable.get(1, kTextSuitNames + suit - 1);
  return state.suitNamesGerman[index];
}

std::string suitCaption(const GameState& state, int suit) {
  if (suit < 1 || suit > 4) return "";
  if (state.language == 1) return suitName(state, suit);
  return state.text((state.cardFaces == 2 ? kTextGermanSuitNames : kTextSuitNames) + suit - 1);
}

namespace {

// The German rank words of a card's full name: the French-suited cards'
// Bube/Dame/Ass, or the German-suited cards' Unter/Ober/Daus.
std::string germanRankWord(int rank, bool germanSuits) {
  switch (rank) {
    case kJack: return germanSuits ? "Unter" : "Bube";
    case kQueen: return germanSuits ? "Ober" : "Dame";
    case kKing: return "König";
    case kAce: return germanSuits ? "Daus" : "Ass";
    default: return std::to_string(rank);
  }
}

}  // namespace

std::string cardName(const GameState& state, int card) {
  if (card < 1 || card > kCardsInDeck) return "";
  // A card number carries natural coding, so the name is the same whatever trumps are in force.
  const CardCode natural = cardOfNumber(card);
  const std::string suit = suitName(state, natural.suit);
  if (state.language == 1) {
    return suit + "-" + germanRankWord(natural.rank, germanSuitNames(state));
  }
  std::string rank = rankName(state, natural.rank);
  return rank + " of " + suit;
}

}  // namespace skat
