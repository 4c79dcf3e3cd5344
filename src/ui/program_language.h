// The language of the program's own captions (menus, dialogs, buttons).
// The numbered texts come from the text table in both languages; every other
// text goes through Qt's translations, which this switches.
#pragma once

namespace skat::ui {

// Language numbers as the settings keep them.
inline constexpr int kEnglish = 0;
inline constexpr int kGerman = 1;

// Makes `language` the language of every caption made from now on, and
// sends Qt's LanguageChange to the open windows. English is the source
// language, so it needs no translation. Qt's own German texts (the standard
// buttons "Yes", "No", "Cancel") are loaded with the program's. Needs a
// QCoreApplication; returns false when a translation file could not be read
// (the captions then stay English).
bool useLanguage(int language);

// The language last chosen with useLanguage (English at start).
int currentLanguage();

}  // namespace skat::ui
