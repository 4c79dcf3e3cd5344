// The topics of the help: each has a name that the program's code uses to
// open the help at it, the page (and anchor) of the help files that
// explains it, and the titles shown in the help window's contents list.
// The help files are hand-written HTML in <program folder>/help/en/ and
// help/de/, one file of each name in both languages.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace skat::dialogs {

// The text fields are views and own nothing, so what they refer to must outlive the topic. The
// table below fills them with string literals, which last for the whole run.
struct HelpTopic {
  // Compared exactly, upper and lower case included, so a constant from help_topic is surer than a
  // name spelled out at the call.
  std::string_view name;  // what callers pass to openHelp
  // One value serves both languages, because only the folder in front of it changes. In
  // "rules.html#trumps" the part before '#' is the file and the part after it the place in the
  // page; showTopic splits the two before it builds the address.
  std::string_view page;  // file in the language's help folder, with "#anchor" where needed
  std::string_view titleEnglish;
  std::string_view titleGerman;
  // True in the table below just for the entries without an anchor, one for each file. The
  // contents list appends the page to the folder as a plain path and doesn't split it at '#', so
  // an entry listed there must name a whole file.
  bool inContents = false;  // listed in the help window's contents
};

// The names callers use.
namespace help_topic {
// Also the fallback: showTopic turns to this topic when it can't find a name, and openHelp uses
// its page to tell whether the help is installed. Both use the result without a further null test,
// so its entry must stay in kHelpTopics.
inline constexpr std::string_view kContents = "contents";
inline constexpr std::string_view kTable = "table";
inline constexpr std::string_view kRules = "rules";
inline constexpr std::string_view kSeating = "seating";
// A topic's name and its anchor are independent: this one leads to "#trumps". Changing the name
// affects callers, while changing the anchor affects the pages of both languages.
inline constexpr std::string_view kTrumpOrder = "trump-order";
inline constexpr std::string_view kFollowingSuit = "following-suit";
inline constexpr std::string_view kCardPoints = "card-points";
inline constexpr std::string_view kBidding = "bidding";
inline constexpr std::string_view kBidValues = "bid-values";
inline constexpr std::string_view kSkatOrHand = "skat-or-hand";
inline constexpr std::string_view kDiscard = "discard";
inline constexpr std::string_view kDeclaration = "declaration";
inline constexpr std::string_view kGameTypes = "game-types";
inline constexpr std::string_view kAnnouncements = "announcements";
inline constexpr std::string_view kSpitze = "spitze";
inline constexpr std::string_view kScoring = "scoring";
inline constexpr std::string_view kGameValue = "game-value";
inline constexpr std::string_view kOverbidding = "overbidding";
inline constexpr std::string_view kLosingRule = "losing-rule";
inline constexpr std::string_view kKontra = "kontra";
inline constexpr std::string_view kSeriesEnd = "series-end";
// This topic has a file of its own, apart from the one for kBidding, and the next two topics are
// anchors in it.
inline constexpr std::string_view kBiddingPanel = "bidding-panel";
inline constexpr std::string_view kAcceptUpTo = "accept-up-to";
inline constexpr std::string_view kScoreTable = "score-table";
inline constexpr std::string_view kPlaying = "playing";
inline constexpr std::string_view kKeys = "keys";
inline constexpr std::string_view kReview = "review";
// Explained within review.html, so opening it marks the review entry in the contents list.
inline constexpr std::string_view kEndOfHand = "end-of-hand";
inline constexpr std::string_view kMenus = "menus";
inline constexpr std::string_view kMainMenu = "main-menu";
// The three topics after this one are anchors in the same options.html.
inline constexpr std::string_view kOptions = "options";
inline constexpr std::string_view kPreferences = "preferences";
inline constexpr std::string_view kPlayingRules = "playing-rules";
inline constexpr std::string_view kBiddingRules = "bidding-rules";
inline constexpr std::string_view kSavedHands = "saved-hands";
inline constexpr std::string_view kSound = "sound";
// The file is resolution.html, so a page name can't be derived from a topic name; the table is the
// one link between them.
inline constexpr std::string_view kScreenResolution = "screen-resolution";
inline constexpr std::string_view kCommandLine = "command-line";
inline constexpr std::string_view kDataFolder = "data-folder";
inline constexpr std::string_view kErrorLog = "error-log";
inline constexpr std::string_view kGlossary = "glossary";
}  // namespace help_topic

// The order here is the order of the contents list. The count must match the entries: one too many
// doesn't compile, and one too few leaves a blank topic at the end, whose empty name would match
// openHelp's default "" and so bypass the fallback to the contents. Names must be unique, since
// the lookup stops at the first match. The titles are read as UTF-8, which matters for the German
// umlauts. Pointers from findHelpTopic refer to these elements and stay valid for the whole run.
inline constexpr std::array<HelpTopic, 41> kHelpTopics{{
    {help_topic::kContents, "index.html", "Contents", "Inhalt", true},
    {help_topic::kTable, "table.html", "The table", "Der Spieltisch", true},
    {help_topic::kRules, "rules.html", "The rules of Skat", "Die Skatregeln", true},
    {help_topic::kSeating, "rules.html#seating", "Seating and sitting out", "Sitzordnung und Aussetzen", false},
    {help_topic::kTrumpOrder, "rules.html#trumps", "Trump order", "Trumpfreihenfolge", false},
    {help_topic::kFollowingSuit, "rules.html#following", "Following suit", "Farbe bekennen", false},
    {help_topic::kCardPoints, "rules.html#points", "Card points", "Augen", false},
    {help_topic::kBidding, "bidding.html", "Bidding", "Reizen", true},
    {help_topic::kBidValues, "bidding.html#values", "Bid values", "Reizwerte", false},
    {help_topic::kSkatOrHand, "bidding.html#skat", "Skat or Hand", "Skat oder Hand", false},
    {help_topic::kDiscard, "bidding.html#discard", "Laying away", "Drücken", false},
    {help_topic::kDeclaration, "declaration.html", "Declaring the game", "Das Spiel ansagen", true},
    {help_topic::kGameTypes, "declaration.html#types", "Game types", "Spielarten", false},
    {help_topic::kAnnouncements, "declaration.html#announcements", "Announcements", "Ansagen", false},
    {help_topic::kSpitze, "declaration.html#spitze", "Spitze", "Spitze", false},
    {help_topic::kScoring, "scoring.html", "Scoring", "Abrechnung", true},
    {help_topic::kGameValue, "scoring.html#value", "Game value", "Spielwert", false},
    {help_topic::kOverbidding, "scoring.html#overbid", "Overbidding", "Überreizen", false},
    {help_topic::kLosingRule, "scoring.html#losing", "The losing rule", "Verlorene Spiele", false},
    {help_topic::kKontra, "scoring.html#kontra", "Kontra and Re", "Kontra und Re", false},
    {help_topic::kSeriesEnd, "scoring.html#series", "The end of a series", "Das Ende einer Serie", false},
    {help_topic::kBiddingPanel, "bidding-panel.html", "The bidding panel", "Die Reiztafel", true},
    {help_topic::kAcceptUpTo, "bidding-panel.html#accept", "Accept up to", "Halten bis", false},
    {help_topic::kScoreTable, "bidding-panel.html#score-table", "The score table", "Die Spielwerttabelle", false},
    {help_topic::kPlaying, "playing.html", "Playing a card", "Eine Karte spielen", true},
    {help_topic::kKeys, "playing.html#keys", "Keys", "Tasten", false},
    {help_topic::kReview, "review.html", "Reviewing the play", "Das Spiel nachsehen", true},
    {help_topic::kEndOfHand, "review.html#end-of-hand", "The end of a hand", "Das Ende eines Spiels", false},
    {help_topic::kMenus, "menus.html", "Menus", "Menüs", true},
    {help_topic::kMainMenu, "menus.html#main-menu", "The main menu", "Das Hauptmenü", false},
    {help_topic::kOptions, "options.html", "Options", "Einstellungen und Regeln", true},
    {help_topic::kPreferences, "options.html#preferences", "Preferences", "Einstellungen", false},
    {help_topic::kPlayingRules, "options.html#playing-rules", "Playing Rules", "Spielregeln", false},
    {help_topic::kBiddingRules, "options.html#bidding-rules", "Bidding Rules", "Reizregeln", false},
    {help_topic::kSavedHands, "saved-hands.html", "Saved hands", "Gespeicherte Spiele", true},
    {help_topic::kSound, "sound.html", "Sound and volume", "Ton und Lautstärke", true},
    {help_topic::kScreenResolution, "resolution.html", "Screen Resolution", "Bildschirmauflösung", true},
    {help_topic::kCommandLine, "command-line.html", "Command-line switches", "Befehlszeilenschalter", true},
    {help_topic::kDataFolder, "data-folder.html", "Where the game keeps its data", "Wo das Spiel seine Daten ablegt",
     true},
    {help_topic::kErrorLog, "data-folder.html#error-log", "The error log", "Das Fehlerprotokoll", false},
    {help_topic::kGlossary, "glossary.html", "Glossary", "Glossar", true},
}};

// The topic of that name; nullptr when there is none.
const HelpTopic* findHelpTopic(std::string_view name);

// The help folder of a language (0 English, 1 German) under the program
// folder (which ends in "/"): "<program folder>help/en/" or ".../help/de/".
std::string helpFolder(const std::string& programFolder, int language);

}  // namespace skat::dialogs
