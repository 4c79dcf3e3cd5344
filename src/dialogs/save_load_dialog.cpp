/*
 * Lets the player pick or type the name of a saved hand and hands that name back to the caller.
 * run() places the dialog, has refresh() fill the list and propose a name, then blocks in exec()
 * until done() is called. The name box is what counts: choosing in the list only copies text into
 * it, and OK and Delete both read their name from it through checkedName(). The result travels in
 * chosen_, which stays empty unless OK passes its checks.
 */
#include "dialogs/save_load_dialog.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <string_view>

#include "dialogs/button_keys.h"
#include "storage/data_folder.h"
#include "storage/hand_record.h"
#include "ui/design_pixels.h"
#include "ui/program_fonts.h"
#include "ui/qt_text.h"

namespace skat::dialogs {

namespace {

// The dialog's design in twips (640 x 480 screen, 15 twips per pixel).
using TwipsRect = ui::DesignRect;
// The columns line up by arithmetic: 300 + 3675 and 2880 + 1095 both end at 3975, which leaves the
// same 300 twips margin on the right of the 4275 width as on the left. The gaps between the
// buttons are 195 each. A change to one number usually needs the others adjusted.
struct SaveLoadGeometry {
  int width = 4275;
  int height = 5130;
  TwipsRect prompt{300, 180, 3675, 420};
  TwipsRect name{300, 690, 3675, 360};
  TwipsRect files{300, 1170, 3675, 2970};
  TwipsRect deleteButton{300, 4380, 1095, 420};
  TwipsRect cancelButton{1590, 4380, 1095, 420};
  TwipsRect okButton{2880, 4380, 1095, 420};
  double promptPoints = 12;
  double controlPoints = 9;
};
constexpr SaveLoadGeometry kGeometry;

// QT_TRANSLATE_NOOP only marks a text for the translation tools. The translation itself happens in
// tr() where the constant is used, so it follows the language loaded at that moment.
constexpr const char* kDeleteFailedTitle = QT_TRANSLATE_NOOP("skat::dialogs::SaveLoadDialog", "never mind");
constexpr const char* kDeleteFailedText =
    QT_TRANSLATE_NOOP("skat::dialogs::SaveLoadDialog", "I could not delete this file");
constexpr const char* kBadNameTitle = QT_TRANSLATE_NOOP("skat::dialogs::SaveLoadDialog", "Give 'er another name....");
constexpr const char* kReplaceTitle = QT_TRANSLATE_NOOP("skat::dialogs::SaveLoadDialog", "Last chance....");
constexpr const char* kNoSuchTitle = QT_TRANSLATE_NOOP("skat::dialogs::SaveLoadDialog", "Give 'er another go....");
constexpr const char* kNothingTitle =
    QT_TRANSLATE_NOOP("skat::dialogs::SaveLoadDialog", "Save one first, then you can load it");
// The header's captions, for the translations.
constexpr const char* kHeaderCaptions[] = {QT_TRANSLATE_NOOP("skat::dialogs::SaveLoadDialog", "Save Game"),
                                           QT_TRANSLATE_NOOP("skat::dialogs::SaveLoadDialog", "Load Game"),
                                           QT_TRANSLATE_NOOP("skat::dialogs::SaveLoadDialog", "Enter A Name"),
                                           QT_TRANSLATE_NOOP("skat::dialogs::SaveLoadDialog", "Choose A Game")};
// tr() finds a translation by its exact source text. These checks stop the build when a caption in
// the header is changed without its marked copy above, which would otherwise just appear
// untranslated.
static_assert(std::string_view(kHeaderCaptions[0]) == kSaveCaption);
static_assert(std::string_view(kHeaderCaptions[1]) == kLoadCaption);
static_assert(std::string_view(kHeaderCaptions[2]) == kSavePrompt);
static_assert(std::string_view(kHeaderCaptions[3]) == kLoadPrompt);

}  // namespace

// A folder that cannot be read gives an empty list, the same as one without saved hands.
QStringList savedGameNames(const QString& folder) {
  QDir dir(folder);
  return dir.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
}

// With "Anna" and "My Game" listed, both modes propose "My Game". With only "Anna" listed, load
// mode proposes "Anna" and save mode the sample name. An empty list also gives the sample name,
// but refresh() leaves before asking for that in load mode.
QString proposedName(const QStringList& names, SaveLoadMode mode) {
  const QString sample = QString::fromUtf8(kSampleSavedGame);
  for (const QString& name : names) {
    if (name.compare(sample, Qt::CaseInsensitive) == 0) return name;
  }
  if (mode == SaveLoadMode::Load && !names.isEmpty()) return names.front();
  return sample;
}

// Builds the controls and connects them, but reads no names yet; that is left to refresh(). The
// text table is kept by reference and has to outlive the dialog.
SaveLoadDialog::SaveLoadDialog(SaveLoadMode mode, const std::string& folder, const std::string& programFolder,
                               const TextTable& texts, int language, const ui::LayoutScale& layout, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      mode_(mode),
      folder_(ui::qt(withTrailingSlash(folder))),
      texts_(texts),
      language_(language) {
  enterPressesFocusedButton(*this);
  // Creates missing parent folders too and does nothing when the folder is already there.
  QDir().mkpath(folder_);
  setWindowTitle(tr(mode == SaveLoadMode::Load ? kLoadCaption : kSaveCaption));
  setFixedSize(layout.x(kGeometry.width), layout.y(kGeometry.height));
  // A picture that fails to load leaves the image null, and paintEvent() then paints a plain
  // colour.
  background_.load(ui::qt(programFolder) + QStringLiteral("saveload.png"));

  const QFont controlFont = ui::programFont(ui::FontFace::Arial, layout.fontPixels(kGeometry.controlPoints));
  prompt_ = new QLabel(tr(mode == SaveLoadMode::Load ? kLoadPrompt : kSavePrompt), this);
  prompt_->setFont(
      ui::programFont(ui::FontFace::Arial, layout.fontPixels(kGeometry.promptPoints), {.bold = true, .italic = true}));
  prompt_->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
  prompt_->setAlignment(Qt::AlignCenter);
  prompt_->setGeometry(ui::pixelRect(layout, kGeometry.prompt));

  name_ = new QLineEdit(this);
  name_->setFont(controlFont);
  name_->setStyleSheet(QStringLiteral("background: rgb(255, 255, 160); color: black;"));
  name_->setGeometry(ui::pixelRect(layout, kGeometry.name));
  prompt_->setBuddy(name_);
  name_->setAccessibleName(tr("Name of the game"));
  name_->setAccessibleDescription(prompt_->text());

  files_ = new QListWidget(this);
  files_->setFont(controlFont);
  files_->setStyleSheet(QStringLiteral("background: rgb(255, 255, 160); color: black;"));
  files_->setGeometry(ui::pixelRect(layout, kGeometry.files));
  files_->setAccessibleName(tr("Saved games"));
  files_->setAccessibleDescription(tr("Choosing a game puts its name in the field above"));

  delete_ = new QPushButton(tr("&Delete"), this);
  cancel_ = new QPushButton(tr("&Cancel"), this);
  ok_ = new QPushButton(tr("&OK"), this);
  for (QPushButton* button : {delete_, cancel_, ok_}) {
    button->setFont(controlFont);
    // Buttons in a QDialog are auto-default unless told otherwise, and a focused one would then
    // take over the default role from OK.
    button->setAutoDefault(false);
  }
  ok_->setDefault(true);
  delete_->setGeometry(ui::pixelRect(layout, kGeometry.deleteButton));
  cancel_->setGeometry(ui::pixelRect(layout, kGeometry.cancelButton));
  ok_->setGeometry(ui::pixelRect(layout, kGeometry.okButton));
  // The name box starts empty and textChanged comes only with a change, so the disabled state has
  // to be set by hand here. nameEdited() looks after it from then on.
  delete_->setEnabled(false);
  ok_->setEnabled(false);

  connect(name_, &QLineEdit::textChanged, this, &SaveLoadDialog::nameEdited);
  // Needed beside currentItemChanged: a click on the row that is already current changes no
  // current item, yet it must bring the name back after the player has typed something else.
  connect(files_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { name_->setText(item->text()); });
  // The current row also changes when the program fills or clears the list, and the item is null
  // when no row is left. The focus test keeps changes made while the player is elsewhere from
  // overwriting the name box.
  connect(files_, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
    if (item != nullptr && files_->hasFocus()) name_->setText(item->text());
  });
  // In save mode a double click only fills in the name, so replacing a hand still takes a press of
  // OK.
  connect(files_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    name_->setText(item->text());
    if (mode_ == SaveLoadMode::Load) pressOk();
  });
  connect(ok_, &QPushButton::clicked, this, &SaveLoadDialog::pressOk);
  connect(delete_, &QPushButton::clicked, this, &SaveLoadDialog::pressDelete);
  connect(cancel_, &QPushButton::clicked, this, &SaveLoadDialog::pressCancel);
  prompt_->installEventFilter(this);
  installEventFilter(this);
}

std::string SaveLoadDialog::run() {
  // Without this a cancelled second run could return the name chosen in the first.
  chosen_.clear();
  if (parentWidget() == nullptr) {
    // Centred on the screen the layout describes.
    move(std::max(0, (screen()->availableGeometry().width() - width()) / 2),
         std::max(0, (screen()->availableGeometry().height() - height()) / 2));
  } else {
    // A window of its own is moved in screen coordinates, so the parent's centre is mapped to them
    // first.
    const QPoint centre = parentWidget()->mapToGlobal(parentWidget()->rect().center());
    move(centre.x() - width() / 2, centre.y() - height() / 2);
  }
  // Comes before exec() so that the dialog never opens on an empty list in load mode; the player
  // has been told by then.
  if (!refresh()) return {};
  exec();
  return chosen_;
}

// An empty choice gives an empty path rather than the bare folder.
std::string SaveLoadDialog::chosenPath() const { return chosen_.empty() ? std::string() : ui::utf8(folder_) + chosen_; }

// Runs when the dialog opens and again after each successful deletion, so the list and the
// proposal match the folder.
bool SaveLoadDialog::refresh() {
  const QStringList names = savedGameNames(folder_);
  files_->clear();
  files_->addItems(names);
  name_->clear();
  if (mode_ == SaveLoadMode::Load && names.isEmpty()) {
    boxes_->tell(this, {NoticeIcon::Warning, ui::utf8(tr(kNothingTitle)), text(kTextNothingToLoad)});
    chosen_.clear();
    // When the last hand was deleted while the dialog was open, this also ends the exec() loop in
    // run().
    done(QDialog::Rejected);
    return false;
  }
  const QString proposal = proposedName(names, mode_);
  // Changing the text calls nameEdited(), which enables OK and Delete.
  name_->setText(proposal);
  // In save mode the proposal need not exist yet; then no row is made current.
  const QList<QListWidgetItem*> match = files_->findItems(proposal, Qt::MatchExactly);
  if (!match.isEmpty()) files_->setCurrentItem(match.front());
  // With the whole proposal selected, the first key typed replaces it.
  name_->selectAll();
  name_->setFocus();
  return true;
}

// Tests only for blanks while typing. The full check waits for a button press, so no message
// interrupts the player halfway through a name.
void SaveLoadDialog::nameEdited(const QString& typed) {
  const bool blank = typed.trimmed().isEmpty();
  ok_->setEnabled(!blank);
  delete_->setEnabled(!blank);
}

QString SaveLoadDialog::pathOf(const std::string& name) const { return folder_ + ui::qt(name); }

// Clearing the box after a bad name also disables OK and Delete through nameEdited(). Callers take
// the empty result as "already reported" and simply return.
std::string SaveLoadDialog::checkedName() {
  const std::string typed = ui::utf8(name_->text());
  if (isValidSavedGameName(typed)) return trimmedName(typed);
  boxes_->tell(this, {NoticeIcon::Warning, ui::utf8(tr(kBadNameTitle)), text(kTextBadName)});
  name_->clear();
  name_->setFocus();
  return {};
}

// Each early return leaves the dialog open for another try. The blank test is repeated here
// because this is public and can be called without the button, whose disabled state would not help
// then.
void SaveLoadDialog::pressOk() {
  if (name_->text().trimmed().isEmpty()) return;
  const std::string name = checkedName();
  if (name.empty()) return;
  const QFileInfo file(pathOf(name));
  if (mode_ == SaveLoadMode::Save && file.exists()) {
    if (!boxes_->ask(this, {NoticeIcon::Warning, ui::utf8(tr(kReplaceTitle)), text(kTextReplaceSaved)},
                     AskButtons::YesNo))
      return;
  }
  // A typed name need not be in the list, and a folder of that name does not count as a saved
  // hand.
  if (mode_ == SaveLoadMode::Load && !file.isFile()) {
    boxes_->tell(this, {NoticeIcon::Warning, ui::utf8(tr(kNoSuchTitle)), text(kTextNoSuchSaved)});
    name_->clear();
    name_->setFocus();
    return;
  }
  // Set only after every check and before done(), since run() reads it as soon as exec() returns.
  chosen_ = name;
  done(QDialog::Accepted);
}

void SaveLoadDialog::pressDelete() {
  if (name_->text().trimmed().isEmpty()) return;
  const std::string name = checkedName();
  if (name.empty()) return;
  const QFileInfo file(pathOf(name));
  // isFile() follows links and is false for a link whose target is gone, so links are let through
  // separately; removing one deletes the link and not its target. Folders and unknown names are
  // ignored without a message.
  if (!file.isFile() && !file.isSymLink()) return;
  if (!QFile::remove(pathOf(name))) {
    boxes_->tell(this, {NoticeIcon::Warning, ui::utf8(tr(kDeleteFailedTitle)), ui::utf8(tr(kDeleteFailedText))});
    return;
  }
  // In load mode this closes the dialog when no hand is left.
  refresh();
}

void SaveLoadDialog::pressCancel() {
  name_->clear();
  chosen_.clear();
  done(QDialog::Rejected);
}

// QDialog calls this for Esc. pressCancel() ends with done() and not reject(), otherwise the two
// would call each other for ever.
void SaveLoadDialog::reject() { pressCancel(); }

void SaveLoadDialog::closeEvent(QCloseEvent* event) {
  // A close from the window system is a cancel.
  name_->clear();
  chosen_.clear();
  event->accept();
  // The base class rejects the dialog here, which leads through reject() to done() and so ends
  // exec().
  QDialog::closeEvent(event);
}

void SaveLoadDialog::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (background_.isNull()) {
    painter.fillRect(rect(), QColor(20, 50, 80));
  } else {
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The picture is stretched to the whole dialog, whatever its own size.
    painter.drawImage(rect(), background_);
  }
}

bool SaveLoadDialog::eventFilter(QObject* watched, QEvent* event) {
  // Dragging the prompt or the background moves the dialog.
  if (watched != prompt_ && watched != this) return QDialog::eventFilter(watched, event);
  if (event->type() == QEvent::MouseButtonPress) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() == Qt::LeftButton) drag_.press(*this, *mouse);
  } else if (event->type() == QEvent::MouseMove) {
    drag_.move(*this, *static_cast<QMouseEvent*>(event));
  } else if (event->type() == QEvent::MouseButtonRelease) {
    drag_.release();
  }
  // Mouse events are passed on even when they moved the dialog, so normal handling still takes
  // place.
  return QDialog::eventFilter(watched, event);
}

}  // namespace skat::dialogs
