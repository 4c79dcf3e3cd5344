#include "table/kontra_offer.h"

#include <QCoreApplication>
#include <QPushButton>

namespace skat::table {

KontraOffer::KontraOffer(QPushButton* kontra, QPushButton* options, QObject* parent)
    : QObject(parent), kontra_(kontra), options_(options) {
  blink_.setInterval(300);
  connect(&blink_, &QTimer::timeout, this, [this] {
    QFont font = kontra_->font();
    font.setBold(!font.bold());
    kontra_->setFont(font);
  });
}

void KontraOffer::offer(const std::string& caption) {
  caption_ = caption;
  kontra_->setText(this->caption());
  kontra_->setEnabled(true);
  kontra_->show();
  kontra_->raise();
  const bool optionsFocused = options_->hasFocus();
  options_->hide();
  // The keyboard goes on from the button in the Options button's place.
  if (optionsFocused) kontra_->setFocus(Qt::OtherFocusReason);
  blink_.start();
}

QString KontraOffer::caption() const {
  // The captions are the table window's.
  return caption_ == "ReKontra" ? QCoreApplication::translate("skat::table::TableWindow", "ReKontra")
                                : QCoreApplication::translate("skat::table::TableWindow", "Kontra");
}

bool KontraOffer::isOpen() const { return kontra_->isVisible() && kontra_->isEnabled(); }

void KontraOffer::said() {
  kontra_->setEnabled(false);
  blink_.stop();
}

void KontraOffer::close() {
  blink_.stop();
  QFont font = kontra_->font();
  font.setBold(true);
  kontra_->setFont(font);
  const bool kontraFocused = kontra_->hasFocus();
  kontra_->hide();
  options_->show();
  // Never left on the hidden button: the keys go on working on the table.
  if (kontraFocused) options_->setFocus(Qt::OtherFocusReason);
}

}  // namespace skat::table
