// The offer of Kontra (or Re) on the table: the Kontra button shows in the
// Options button's place with the keyboard's focus, if the Options button
// had it, and its caption blinks bold until the human says it or the offer
// closes; then the Options button comes back.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <string>

class QPushButton;

namespace skat::table {

class KontraOffer : public QObject {
  Q_OBJECT

 public:
  KontraOffer(QPushButton* kontra, QPushButton* options, QObject* parent);

  // `caption`: "Kontra", or "ReKontra" for the declarer.
  void offer(const std::string& caption);
  bool isOpen() const;
  // The human said it: the button stays, still and disabled.
  void said();
  void close();
  // The button's caption in the current language.
  QString caption() const;

 private:
  QPushButton* kontra_;
  QPushButton* options_;
  QTimer blink_;
  std::string caption_ = "Kontra";
};

}  // namespace skat::table
