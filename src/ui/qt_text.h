// The core keeps its texts in UTF-8 std::string; the windows in QString.
#pragma once

#include <QColor>
#include <QString>
#include <string>

namespace skat::ui {

inline QString qt(const std::string& text) { return QString::fromStdString(text); }
inline std::string utf8(const QString& text) { return text.toStdString(); }

// A colour of the settings (red + 256 green + 65536 blue) as Qt's.
inline QColor settingsColour(long value);

}  // namespace skat::ui

#include <QColor>

inline QColor skat::ui::settingsColour(long value) {
  return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                static_cast<int>((value >> 16) & 0xFF));
}
