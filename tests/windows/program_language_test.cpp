// Switching the program's language switches its own captions and Qt's
// standard buttons, and back again.
#include "ui/program_language.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QPushButton>

namespace {

using skat::ui::kEnglish;
using skat::ui::kGerman;
using skat::ui::useLanguage;

// A new button box is built on each call, so the caption is looked up in the language in force at
// that moment and not kept from an earlier one.
QString yesButtonText() {
  QDialogButtonBox box(QDialogButtonBox::Yes | QDialogButtonBox::No);
  return box.button(QDialogButtonBox::Yes)->text();
}

TEST(ProgramLanguageTest, GermanTranslatesOwnCaptionsAndStandardButtons) {
  const char* own = "it cannot be made (%1)";
  ASSERT_TRUE(useLanguage(kGerman));
  EXPECT_EQ(QCoreApplication::translate("Skat", own), QString::fromUtf8("er kann nicht angelegt werden (%1)"));
  EXPECT_EQ(yesButtonText().remove('&'), QStringLiteral("Ja"));
  EXPECT_EQ(skat::ui::currentLanguage(), kGerman);

  // In English the source text itself is the caption, so `own` is both the key looked up and the
  // result expected.
  ASSERT_TRUE(useLanguage(kEnglish));
  EXPECT_EQ(QCoreApplication::translate("Skat", own), QString::fromUtf8(own));
  EXPECT_EQ(yesButtonText().remove('&'), QStringLiteral("Yes"));
}

}  // namespace
