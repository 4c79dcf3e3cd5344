// The card pictures of one card set, cut out of the sheets of the program
// folder: the 32 faces, the backs, the replay icons, the small suit symbols
// and the two bidding markers. In place of a missing or damaged sheet the
// pictures are drawn plainly (rank and suit in the corner of a white card, a
// blue back, simple markers), so the game stays playable, and `problem` tells
// the player which file is missing.
#pragma once

#include <QImage>
#include <array>
#include <string>

#include "ui/layout_scale.h"
#include "ui/sheet_layout.h"

namespace skat::ui {

// Card size option (bits 2-3 of sizeBits).
enum class CardSizeOption { Standard = 0, ExtraLarge = 1, ExtraSmall = 2 };
CardSizeOption cardSizeOption(int sizeBits);

// The card set ("64", "8", "1", "12", "16") for a screen size class and card size.
const sheets::CardSetLayout& cardSetFor(StandardSize size, CardSizeOption cardSize);
// The card sheet's file name for a set and face design (0 English/French,
// 1 Modern German, 2 Traditional German): "12a.crd".
std::string cardSheetFile(const sheets::CardSetLayout& set, int cardFaces);

struct CardPictures {
  const sheets::CardSetLayout* set = nullptr;
  std::array<QImage, 33> faces;  // [card number 1..32]
  QImage back;                   // the top seat's back
  QImage leftBack;               // edge-on backs of the left and right seats
  QImage rightBack;
  QImage forwardIcon;
  QImage backIcon;
  QImage stopIcon;
  QImage senior;                        // the listener's marker (an ear)
  QImage junior;                        // the speaker's marker (a speech bubble)
  std::array<QImage, 5> handsSymbols;   // [suit 1..4]: the hands-played list's suit symbols
  std::array<QImage, 5> dialogSymbols;  // [suit 1..4]: the declaration dialog's suit symbols
  bool cardSheetLoaded = false;
  bool markerSheetLoaded = false;
  std::string problem;  // for the player: the sheet that is missing or damaged; "" when none

  int cardWidth() const { return set ? set->cardW : 0; }
  int cardHeight() const { return set ? set->cardH : 0; }
};

// Loads the pictures for a screen size class, card size and face design.
// programFolder ends in "/".
CardPictures loadCardPictures(const std::string& programFolder, StandardSize size, CardSizeOption cardSize,
                              int cardFaces);

// Grey 128,128,128 (cards, backs) and blue 0,0,255 (markers) are transparent.
inline constexpr QRgb kCardMaskColour = 0xFF808080u;
inline constexpr QRgb kMarkerMaskColour = 0xFF0000FFu;
// A copy of the picture with the mask colour made transparent.
QImage withTransparency(const QImage& picture, QRgb maskColour);

}  // namespace skat::ui
