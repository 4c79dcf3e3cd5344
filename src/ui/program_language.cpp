#include "ui/program_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace skat::ui {

namespace {

int chosen = kEnglish;

// The translators live as long as the application: Qt keeps pointers.
QTranslator& programTranslator() {
  static QTranslator* translator = new QTranslator(QCoreApplication::instance());
  return *translator;
}

QTranslator& qtTranslator() {
  static QTranslator* translator = new QTranslator(QCoreApplication::instance());
  return *translator;
}

}  // namespace

bool useLanguage(int language) {
  const int wanted = language == kGerman ? kGerman : kEnglish;
  if (QCoreApplication::instance() == nullptr) return false;
  QCoreApplication::removeTranslator(&programTranslator());
  QCoreApplication::removeTranslator(&qtTranslator());
  chosen = wanted;
  if (wanted == kEnglish) return true;
  // The program's own translation is built into it; Qt's comes with Qt.
  const bool program = programTranslator().load(QStringLiteral(":/i18n/skat_de.qm"));
  const bool qt = qtTranslator().load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  if (qt) QCoreApplication::installTranslator(&qtTranslator());
  if (program) QCoreApplication::installTranslator(&programTranslator());
  return program && qt;
}

int currentLanguage() { return chosen; }

}  // namespace skat::ui
