// Places of every sprite in the picture sheets of the program folder. The
// artwork generator draws to these places, the program cuts its pictures from
// them, and the artwork test checks them, so all three read them from here.
#pragma once

#include <array>
#include <string>

namespace skat::sheets {

struct Rect {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
};

// One card set (one size of cards) of the card sheets "<set><style>.crd".
struct CardSetLayout {
  const char* name;  // "64", "8", "1", "12", "16"
  int cardW;
  int cardH;
  Rect back;         // the top seat's card back
  Rect leftBack;     // narrow edge-on back of the left seat
  Rect rightBack;    // narrow edge-on back of the right seat
  Rect forwardIcon;  // replay buttons
  Rect backIcon;
  Rect stopIcon;
  int handsSymbol;  // side of the small suit symbols of the hands-played list
  int handsX, handsY;
  int dialogSymbol;  // side of the suit symbols of the declaration dialog
  int dialogX, dialogY;
  Rect marker[2];  // sbSenior, sbJunior in the marker sheet "4.crd"

  int sheetWidth() const { return 12 * cardW; }
  int sheetHeight() const { return 3 * cardH; }
};

inline constexpr std::array<CardSetLayout, 5> kCardSets{{
    {"64",
     53,
     73,
     {435, 155, 31, 36},
     {472, 155, 11, 46},
     {485, 155, 11, 46},
     {530, 146, 24, 22},
     {556, 146, 24, 22},
     {530, 168, 24, 22},
     9,
     530,
     191,
     11,
     530,
     201,
     {{0, 0, 87, 44}, {87, 0, 87, 44}}},
    {"8",
     67,
     91,
     {549, 197, 42, 48},
     {599, 197, 14, 58},
     {619, 197, 14, 58},
     {670, 182, 32, 29},
     {704, 182, 32, 29},
     {670, 211, 32, 29},
     11,
     670,
     240,
     13,
     670,
     252,
     {{174, 0, 109, 56}, {283, 0, 109, 56}}},
    {"1",
     85,
     116,
     {689, 246, 53, 61},
     {748, 246, 17, 74},
     {769, 246, 17, 74},
     {893, 232, 41, 38},
     {850, 232, 41, 38},
     {850, 270, 41, 38},
     13,
     850,
     308,
     15,
     850,
     322,
     {{392, 0, 139, 70}, {531, 0, 139, 70}}},
    {"12",
     106,
     146,
     {858, 312, 62, 72},
     {932, 312, 22, 92},
     {960, 312, 22, 92},
     {1060, 292, 48, 44},
     {1112, 292, 48, 44},
     {1060, 336, 48, 44},
     15,
     1060,
     381,
     17,
     1060,
     397,
     {{670, 0, 174, 90}, {844, 0, 174, 90}}},
    {"16",
     134,
     182,
     {1098, 394, 84, 96},
     {1198, 394, 28, 116},
     {1238, 394, 28, 116},
     {1340, 364, 64, 58},
     {1408, 364, 64, 58},
     {1340, 422, 64, 58},
     22,
     1340,
     480,
     26,
     1340,
     504,
     {{1018, 0, 217, 110}, {1235, 0, 217, 110}}},
}};

// Card face designs and the letter they add to the sheet name.
enum class Design { French, ModernGerman, TraditionalGerman };
inline constexpr std::array<Design, 3> kDesigns{Design::French, Design::ModernGerman, Design::TraditionalGerman};
inline const char* styleLetter(Design d) {
  switch (d) {
    case Design::French: return "";
    case Design::ModernGerman: return "a";
    case Design::TraditionalGerman: return "b";
  }
  return "";
}
inline std::string cardSheetName(const CardSetLayout& set, Design d) {
  return std::string(set.name) + styleLetter(d) + ".crd";
}

// Suits in the program's numbering: 1 diamonds, 2 hearts, 3 spades, 4 clubs.
// Faces lie in the sheet as 4 x (rank - 7) + c with c 0 spades, 1 clubs,
// 2 diamonds, 3 hearts; the small suit symbols follow the same order.
inline constexpr std::array<int, 4> kSheetSuitOrder{3, 4, 1, 2};
inline int faceIndex(int rank, int suit) {
  int c = 0;
  for (int i = 0; i < 4; ++i) {
    if (kSheetSuitOrder[i] == suit) c = i;
  }
  return 4 * (rank - 7) + c;
}
inline Rect faceRect(const CardSetLayout& set, int face) {
  return {(face % 12) * set.cardW, (face / 12) * set.cardH, set.cardW, set.cardH};
}

// Colours that the program makes transparent.
inline constexpr unsigned kCardMaskRgb = 0x808080;    // grey 128,128,128
inline constexpr unsigned kMarkerMaskRgb = 0x0000FF;  // blue 0,0,255

// Marker sheet "4.crd": one row of all five sizes.
inline constexpr int kMarkerSheetWidth = 1452;
inline constexpr int kMarkerSheetHeight = 110;

// Texture sheet "5.crd".
inline constexpr int kTextureCount = 62;
inline constexpr int kTextureW = 120;
inline constexpr int kTextureH = 100;
// Textures on which the table writes black labels (the others get yellow).
inline bool textureHasDarkText(int index) {
  static constexpr int light[] = {1,  2,  3,  4,  5,  6,  7,  11, 12, 13, 14, 15, 16, 27, 30,
                                  37, 38, 40, 41, 42, 43, 44, 46, 49, 50, 51, 52, 53, 55, 57};
  for (int i : light) {
    if (i == index) return true;
  }
  return false;
}

// Score tables "50.crd" .. "53.crd" and their grid.
inline constexpr int kScoreTableW = 480;
inline constexpr int kScoreTableH = 360;
struct ScoreGrid {
  double originX = 0.21 * kScoreTableW;
  double originY = 0.2379 * kScoreTableH;
  double cellW = 0.177 * kScoreTableW;
  double cellH = 0.065 * kScoreTableH;
  // Top of a row: rows 0..3 the suit games, 4 Grand, 5 the Null games.
  double rowTop(int row) const {
    if (row == 4) return 4 * cellH + 1.15 * originY;
    if (row == 5) return 8 * cellH + 1.04 * originY;
    return originY + row * cellH;
  }
  double columnLeft(int column) const { return originX + column * cellW; }
};

// How many files the generator writes into the program folder.
inline constexpr int kArtworkFileCount = 39;

// Pictures whose names the program chooses itself.
inline constexpr int kMenuPictureW = 746;  // 11190 x 10500 twips at 15 twips a pixel
inline constexpr int kMenuPictureH = 700;
inline constexpr int kSplashW = 480;
inline constexpr int kSplashH = 320;
inline constexpr int kScrollW = 320;  // design width of the three scroll pictures
inline constexpr int kScrollTopH = 44;
inline constexpr int kScrollPaperH = 100;
inline constexpr int kScrollBottomH = 44;
inline constexpr int kScoreCardW = 237;
inline constexpr int kScoreCardH = 416;
inline constexpr int kEndOfHandW = 330;
inline constexpr int kEndOfHandH = 180;
inline constexpr int kPocketH = 7;  // pocket strip: 3 + card width + 3 pixels wide
inline constexpr int kIconSize = 64;
inline constexpr int kAcceptUpToW = 288;
inline constexpr int kAcceptUpToH = 80;
inline constexpr int kSaveLoadW = 285;
inline constexpr int kSaveLoadH = 342;
inline constexpr int kCrossSize = 16;

}  // namespace skat::sheets
