#include "dialogs/end_of_hand_window.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "dialogs/button_keys.h"
#include "dialogs/window_shapes.h"
#include "ui/program_fonts.h"
#include "ui/program_language.h"

namespace skat::dialogs {

namespace {

struct DesignBox {
  int x, y, w, h;
};

// The window in design twips (640 x 480 at 15 twips a pixel).
constexpr int kWindowW = 4950;
constexpr int kWindowH = 2700;
constexpr DesignBox kTitleStrip{0, 0, kWindowW, 390};
constexpr DesignBox kCaption{0, 1920, kWindowW, 330};
constexpr DesignBox kResultLine{150, 570, kWindowW - 300, 330};
constexpr DesignBox kOkButton{900, 2220, 1350, 375};
constexpr DesignBox kReviewButton{2700, 2220, 1350, 375};
constexpr DesignBox kBockNote{300, 560, kWindowW - 600, 270};  // under the title
constexpr int kCornerPixels = 100;                             // the framed style's corner ellipse on the design screen

constexpr double kCaptionPoints = 9.75;
constexpr double kButtonPoints = 8.25;
constexpr int kEffectFontHeight = 15;  // design pixels, weight Black
constexpr int kEffectFontWidth = 7;    // design pixels, the letters' average width
constexpr int kPictureGrey = 170;

const char* const kTitleText = QT_TRANSLATE_NOOP("skat::dialogs::EndOfHandWindow", "       end  of  hand");
const QColor kFramedBackground(236, 233, 222);

}  // namespace

EndOfHandWindow::EndOfHandWindow(HumanActions& actions, const ui::LayoutScale& layout, const std::string& programFolder,
                                 EndOfHandCodes codes, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      actions_(actions),
      layout_(layout),
      codes_(codes),
      effect_(effectFor(codes.style)),
      caption_(tr("click to continue ......")),
      random_(std::random_device{}()) {
  enterPressesFocusedButton(*this);
  // One scale both ways, so the picture and the circles keep their proportions on wide screens.
  layout_.scaleX = layout_.scaleY = std::min(layout.scaleX, layout.scaleY);
  setWindowTitle(tr("end  of  hand"));
  setAccessibleDescription(caption_);
  setModal(true);
  setFixedSize(layout_.x(kWindowW), layout_.y(kWindowH));
  // The picture has its title painted in, one for each language.
  const bool german = ui::currentLanguage() == ui::kGerman;
  picture_.load(QString::fromStdString(programFolder + (german ? "endofhand-de.png" : "endofhand.png")));

  captionFont_ = ui::programFont(ui::FontFace::Arial, layout_.fontPixels(kCaptionPoints), {.bold = true});
  effectFont_ = ui::programFont(ui::FontFace::Arial,
                                std::max(1, static_cast<int>(std::lround(kEffectFontHeight * layout_.fontScale))));
  effectFont_.setWeight(QFont::Black);
  // Letters 7 design pixels wide on average, as narrow as the circle needs.
  const double averageWidth = QFontMetricsF(effectFont_).averageCharWidth();
  if (averageWidth > 0) {
    const double wanted = kEffectFontWidth * layout_.fontScale;
    effectFont_.setStretch(std::clamp(static_cast<int>(std::lround(100 * wanted / averageWidth)), 50, 200));
  }
  captionColour_ = isFramed() ? QColor(Qt::black) : QColor(kPictureGrey, kPictureGrey, kPictureGrey);
  if (effect_ == EndOfHandEffect::ShrinkingSpacing) spacing_ = kShrinkFrom;
  if (effect_ == EndOfHandEffect::GrowingSpacing) spacing_ = kGrowFrom;

  // The circle the caption turns on: centred on the bottom of the caption's
  // place, its width in the effect font the diameter.
  const double radius = QFontMetricsF(effectFont_).horizontalAdvance(caption_) / 2.0;
  buildCircle(QPointF(width() / 2.0, captionRect().y() + captionRect().height()), radius);

  const QFont buttonFont = ui::programFont(ui::FontFace::Arial, layout_.fontPixels(kButtonPoints));
  auto place = [this, &buttonFont](QPushButton* button, const DesignBox& box) {
    button->setFont(buttonFont);
    button->setGeometry(layout_.x(box.x), layout_.y(box.y), layout_.x(box.w), layout_.y(box.h));
  };
  okButton_ = new QPushButton(tr("&OK"), this);
  reviewButton_ = new QPushButton(tr("&Review"), this);
  place(okButton_, kOkButton);
  place(reviewButton_, kReviewButton);
  okButton_->setDefault(true);
  connect(okButton_, &QPushButton::clicked, this, [this] { done(Continue); });
  connect(reviewButton_, &QPushButton::clicked, this, &EndOfHandWindow::chooseReview);

  bockNote_ = new QLabel(tr("Bock: this deal counted double"), this);
  bockNote_->setFont(captionFont_);
  bockNote_->setAlignment(Qt::AlignCenter);
  bockNote_->setStyleSheet(QStringLiteral("QLabel { color: white; background-color: rgb(96, 0, 0); }"));
  bockNote_->setGeometry(layout_.x(kBockNote.x), layout_.y(kBockNote.y), layout_.x(kBockNote.w),
                         layout_.y(kBockNote.h));
  bockNote_->hide();

  if (isFramed()) setMask(roundedRegion(width(), height(), cornerPixels(), cornerPixels()));
  connect(&openingTimer_, &QTimer::timeout, this, &EndOfHandWindow::openingStep);
  connect(&effectTimer_, &QTimer::timeout, this, &EndOfHandWindow::effectStep);
}

EndOfHandWindow::~EndOfHandWindow() { stopTimers(); }

void EndOfHandWindow::setBockDeal(bool bock) {
  bockNote_->setVisible(bock);
  setAccessibleDescription(bock ? bockNote_->text() + QStringLiteral(". ") + caption_ : caption_);
}

bool EndOfHandWindow::bockNoteShown() const { return bockNote_->isVisibleTo(this); }

void EndOfHandWindow::setResultLine(const QString& line) {
  resultLine_ = line;
  setAccessibleDescription(line.isEmpty() ? caption_ : line + ". " + caption_);
  update();
}

int EndOfHandWindow::cornerPixels() const {
  return static_cast<int>(std::lround(kCornerPixels * std::min(layout_.scaleX, layout_.scaleY)));
}

bool EndOfHandWindow::captionShown() const {
  if (!isFramed() || framedWithTitle(codes_.style)) return true;
  return effect_ == EndOfHandEffect::ShrinkingSpacing || effect_ == EndOfHandEffect::GrowingSpacing;
}

EndOfHandWindow::Outcome EndOfHandWindow::run() {
  if (autoClose_) QTimer::singleShot(0, this, [this] { done(Continue); });
  const int result = exec();
  if (result != Review) return Continue;
  emit reviewMenuRequested();
  actions_.setTableMode(kModeReviewAgain);
  return Review;
}

void EndOfHandWindow::chooseReview() {
  actions_.setTableMode(kModeReviewMenuOpen);
  done(Review);
}

void EndOfHandWindow::done(int result) {
  closing_ = true;
  stopTimers();
  if (result != Review) {
    actions_.setTableMode(kModePlaying);
    result = Continue;
  }
  QDialog::done(result);
}

void EndOfHandWindow::stopTimers() {
  openingTimer_.stop();
  effectTimer_.stop();
}

void EndOfHandWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  closing_ = false;
  if (autoClose_) return;
  startOpening();
}

// ---- opening ----

void EndOfHandWindow::startOpening() {
  const EndOfHandOpening opening = openingFor(codes_.opening);
  const int full = opening == EndOfHandOpening::Width ? width() : height();
  if (opening == EndOfHandOpening::None || full <= 1) {
    startEffect();
    return;
  }
  openedPixels_ = 1;
  openingTimer_.setInterval(std::max(1, static_cast<int>(std::ceil(double(kOpeningMs) / full))));
  openingTimer_.start();
  openingStep();
}

void EndOfHandWindow::openingStep() {
  if (closing_) return stopTimers();
  const bool alongWidth = openingFor(codes_.opening) == EndOfHandOpening::Width;
  const int full = alongWidth ? width() : height();
  const QRegion whole = isFramed() ? roundedRegion(width(), height(), cornerPixels(), cornerPixels()) : QRegion(rect());
  if (openedPixels_ >= full) {
    openingTimer_.stop();
    if (isFramed()) {
      setMask(whole);
    } else {
      clearMask();
    }
    startEffect();
    return;
  }
  // The window opens from its middle outwards.
  const QRect open = alongWidth ? QRect((full - openedPixels_) / 2, 0, openedPixels_, height())
                                : QRect(0, (full - openedPixels_) / 2, width(), openedPixels_);
  setMask(whole.intersected(open));
  openedPixels_ = std::min(full, openedPixels_ + kOpeningStepPixels);
}

// ---- text effects ----

void EndOfHandWindow::buildCircle(QPointF centre, double radius) {
  centre_ = centre;
  radius_ = radius;
  for (int i = 0; i < kCirclePoints; ++i) {
    const double degrees = (kCircleStartDegrees + kCircleStepDegrees * i) % 360;
    const double a = degrees * std::numbers::pi / 180.0;
    circle_[static_cast<std::size_t>(i)] = QPointF(radius * std::cos(a), radius * std::sin(a));
  }
}

void EndOfHandWindow::startEffect() {
  effectStarted_ = true;
  switch (effect_) {
    case EndOfHandEffect::None: effectEnded_ = true; return;
    case EndOfHandEffect::ShrinkingSpacing:
    case EndOfHandEffect::GrowingSpacing: effectTimer_.setInterval(kSpacingStepMs); break;
    case EndOfHandEffect::CircleWithTrail:
      trail_ = QImage(size(), QImage::Format_ARGB32_Premultiplied);
      trail_.fill(Qt::transparent);
      effectTimer_.setInterval(kTrailStepMs);
      break;
    case EndOfHandEffect::RandomCircle: {
      // Centre and radius each times (random + 0 or 1); the centre stays inside the window.
      std::uniform_real_distribution<double> fraction(0.0, 1.0);
      std::bernoulli_distribution whole(0.5);
      auto factor = [&] { return fraction(random_) + (whole(random_) ? 1.0 : 0.0); };
      const double x = std::clamp(centre_.x() * factor(), 0.0, double(width()));
      const double y = std::clamp(centre_.y() * factor(), 0.0, double(height()));
      buildCircle(QPointF(x, y), radius_ * factor());
      effectTimer_.setInterval(kCircleStepMs);
      break;
    }
    case EndOfHandEffect::Circle: effectTimer_.setInterval(kCircleStepMs); break;
  }
  effectTimer_.start();
  effectStep();
}

void EndOfHandWindow::effectStep() {
  if (closing_) return stopTimers();
  bool ended = false;
  switch (effect_) {
    case EndOfHandEffect::None: ended = true; break;
    case EndOfHandEffect::ShrinkingSpacing:
      if (spacing_ > kShrinkTo) --spacing_;
      ended = spacing_ <= kShrinkTo;
      break;
    case EndOfHandEffect::GrowingSpacing:
      if (spacing_ < kGrowTo) ++spacing_;
      ended = spacing_ >= kGrowTo;
      break;
    case EndOfHandEffect::CircleWithTrail: {
      const int step = circleSteps_;
      if (step > 0 && step % kCirclePoints == 0) {
        captionColour_ = captionColour_ == QColor(Qt::black) ? QColor(Qt::blue) : QColor(Qt::black);
      }
      drawTrail(step);
      ended = ++circleSteps_ > kTrailTurns * kCirclePoints;
      break;
    }
    case EndOfHandEffect::RandomCircle:
    case EndOfHandEffect::Circle: ended = ++circleSteps_ > kCircleTurns * kCirclePoints; break;
  }
  if (ended) {
    effectEnded_ = true;
    effectTimer_.stop();
  }
  update();
}

void EndOfHandWindow::stepEffect(int n) {
  if (n <= 0) return;
  if (openingTimer_.isActive()) {
    openedPixels_ = std::max(width(), height());
    openingStep();  // starts the effect with its first step
    --n;
  } else if (!effectStarted_) {
    startEffect();
    --n;
  }
  for (; n > 0 && !effectEnded_ && !closing_; --n) effectStep();
  effectTimer_.stop();
}

void EndOfHandWindow::finishAnimations() {
  if (openingTimer_.isActive()) {
    openedPixels_ = std::max(width(), height());
    openingStep();
  } else if (!effectStarted_) {
    startEffect();
  }
  while (!effectEnded_ && !closing_) effectStep();
}

void EndOfHandWindow::paintCaptionAt(QPainter& painter, int step) const {
  const QPointF point = centre_ + circle_[static_cast<std::size_t>(step % kCirclePoints)];
  const QFontMetricsF metrics(effectFont_);
  painter.save();
  painter.setFont(effectFont_);
  painter.setPen(captionColour_);
  painter.translate(point);
  painter.rotate(double(kCircleStepDegrees) * (step % kCirclePoints));
  painter.drawText(QPointF(0, (metrics.ascent() - metrics.descent()) / 2.0), caption_);
  painter.restore();
}

void EndOfHandWindow::drawTrail(int step) {
  if (trail_.isNull()) return;
  QPainter painter(&trail_);
  painter.setRenderHint(QPainter::TextAntialiasing);
  paintCaptionAt(painter, step);
}

QRect EndOfHandWindow::captionRect() const {
  // Over the picture the caption stands low; in the framed style, where
  // nothing else fills the window, it ends at the window's middle.
  const int top = isFramed() ? kWindowH / 2 - kCaption.h : kCaption.y;
  return {layout_.x(kCaption.x), layout_.y(top), layout_.x(kCaption.w), layout_.y(kCaption.h)};
}

void EndOfHandWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  if (!isFramed()) {
    if (picture_.isNull()) {
      painter.fillRect(rect(), QColor(20, 80, 45));
    } else {
      // The picture keeps its proportions and covers the window.
      const QSize covered = picture_.size().scaled(size(), Qt::KeepAspectRatioByExpanding);
      painter.drawImage(QRect(QPoint((width() - covered.width()) / 2, (height() - covered.height()) / 2), covered),
                        picture_);
    }
  } else {
    // Painting keeps inside the rounded outline, also where no mask applies (pictures of the window).
    const double corner = cornerPixels() / 2.0;
    QPainterPath outline;
    outline.addRoundedRect(QRectF(rect()), corner, corner);
    painter.setClipPath(outline);
    painter.fillRect(rect(), kFramedBackground);
    if (titleShown()) {
      const QRect strip(layout_.x(kTitleStrip.x), layout_.y(kTitleStrip.y), layout_.x(kTitleStrip.w),
                        layout_.y(kTitleStrip.h));
      painter.fillRect(strip, Qt::black);
      painter.setPen(Qt::white);
      painter.setFont(captionFont_);
      painter.drawText(strip, Qt::AlignVCenter | Qt::AlignLeft, tr(kTitleText));
    }
    // The frame one pixel inside the rounded edge.
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5), corner - 1, corner - 1);
  }

  if (!resultLine_.isEmpty()) {
    // On a light strip of its own, so that it reads over the picture too.
    const QRect strip(layout_.x(kResultLine.x), layout_.y(kResultLine.y), layout_.x(kResultLine.w),
                      layout_.y(kResultLine.h));
    painter.setPen(Qt::NoPen);
    painter.setBrush(kFramedBackground);
    painter.drawRoundedRect(strip, strip.height() / 4.0, strip.height() / 4.0);
    painter.setPen(Qt::black);
    painter.setFont(captionFont_);
    painter.drawText(strip, Qt::AlignCenter, resultLine_);
  }
  if (captionShown()) {
    QFont font = captionFont_;
    font.setLetterSpacing(QFont::AbsoluteSpacing, spacing_ * layout_.scaleX);
    painter.setFont(font);
    painter.setPen(captionColour_);
    painter.drawText(captionRect(), Qt::AlignCenter | Qt::TextDontClip, caption_);
  }
  if (effect_ == EndOfHandEffect::CircleWithTrail) {
    if (!trail_.isNull()) painter.drawImage(0, 0, trail_);
  } else if ((effect_ == EndOfHandEffect::Circle || effect_ == EndOfHandEffect::RandomCircle) && circleSteps_ > 0) {
    paintCaptionAt(painter, circleSteps_ - 1);
  }
}

// ---- mouse: drag the window, or click to continue ----

void EndOfHandWindow::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) drag_.press(*this, *event);
}

void EndOfHandWindow::mouseMoveEvent(QMouseEvent* event) { drag_.move(*this, *event); }

void EndOfHandWindow::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  if (drag_.release()) done(Continue);
}

}  // namespace skat::dialogs
