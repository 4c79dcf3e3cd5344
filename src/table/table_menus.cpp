/*
 * Fills the window's menu bar and the review pop-up with the same shared command actions, so that
 * a check mark or a disabled state set on an action shows wherever it is listed. Titles that
 * belong to the menus alone are made without text and entered in captions_; retranslate() gives
 * them their words, at the end of the constructor and after a change of language. fitMenuBar()
 * then works on the bar as a whole, from the full caption it keeps as a property on each title.
 */
#include "table/table_menus.h"

#include <QAction>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>

#include "table/table_commands.h"

namespace skat::table {

TableMenus::TableMenus(QMainWindow* window, TableActions& actions)
    : QObject(window), window_(window), actions_(actions) {
  QMenuBar* bar = window->menuBar();
  // This title is not in captions_, so a change of language leaves its single space alone.
  QAction* blank = bar->addAction(" ");
  blank->setEnabled(false);
  // Only the pointer to the source text is kept, so the text must be a literal that outlives the
  // menus.
  auto remember = [this](QAction* action, const char* text, int padBefore, int padAfter) {
    captions_.push_back({action, text, padBefore, padAfter});
  };
  auto addBarMenu = [&](const char* text, int padBefore, int padAfter) {
    QMenu* menu = bar->addMenu(QString());
    remember(menu->menuAction(), text, padBefore, padAfter);
    return menu;
  };
  QMenu* file = addBarMenu(QT_TRANSLATE_NOOP("skat::table::TableWindow", "&File"), 4, 4);
  QMenu* view = addBarMenu(QT_TRANSLATE_NOOP("skat::table::TableWindow", "&View"), 4, 4);
  fillFileAndView(file, view);
  bar->addAction(actions.action(TableCommand::BiddingRules));
  bar->addAction(actions.action(TableCommand::PlayingRules));
  bar->addAction(actions.action(TableCommand::Preferences));
  fillReview(addBarMenu(QT_TRANSLATE_NOOP("skat::table::TableWindow", "&Review Play"), 0, 1));
  QMenu* help = addBarMenu(QT_TRANSLATE_NOOP("skat::table::TableWindow", "&Help"), 3, 4);
  help->addAction(actions.action(TableCommand::Help));
  help->addAction(actions.action(TableCommand::SendErrorInfo));
  help->addAction(actions.action(TableCommand::About));
  // A plain action without a menu: choosing it emits quickOptions() at once, signal to signal.
  QAction* quick = bar->addAction(QString());
  remember(quick, QT_TRANSLATE_NOOP("skat::table::TableWindow", "Quick Options"), 0, 0);
  connect(quick, &QAction::triggered, this, &TableMenus::quickOptions);

  // The "Review Options" pop-up carries the same commands.
  popup_ = new QMenu(window);
  remember(popup_->menuAction(), QT_TRANSLATE_NOOP("skat::table::TableWindow", "Review Options"), 0, 0);
  fillReview(popup_);
  popup_->addSeparator();
  QMenu* popupFile = addMenu(popup_, QT_TRANSLATE_NOOP("skat::table::TableWindow", "File"));
  QMenu* popupView = addMenu(popup_, QT_TRANSLATE_NOOP("skat::table::TableWindow", "View"));
  fillFileAndView(popupFile, popupView);
  // Its own caption, shorter than the Help menu's "Help file".
  QAction* popupHelp = popup_->addAction(QString());
  remember(popupHelp, QT_TRANSLATE_NOOP("skat::table::TableWindow", "Help"), 0, 0);
  // Triggering the shared action makes this entry do the same as the one in the Help menu.
  connect(popupHelp, &QAction::triggered, actions.action(TableCommand::Help), &QAction::trigger);
  // Until this call the titles entered above are still empty.
  retranslate();
}

QMenu* TableMenus::addMenu(QMenu* owner, const char* text) {
  QMenu* menu = owner->addMenu(QString());
  captions_.push_back({menu->menuAction(), text, 0, 0});
  return menu;
}

void TableMenus::fillFileAndView(QMenu* file, QMenu* view) {
  for (const TableCommand command : {TableCommand::ReturnToMainMenu, TableCommand::SaveHand, TableCommand::LoadHand,
                                     TableCommand::ReplayThisHand, TableCommand::AbortHand, TableCommand::Exit})
    file->addAction(actions_.action(command));
  for (const TableCommand command : {TableCommand::SortLeftToRight, TableCommand::TrumpsStandard,
                                     TableCommand::TrumpsLeft, TableCommand::TrumpsRight})
    view->addAction(actions_.action(command));
}

void TableMenus::fillReview(QMenu* review) {
  for (const TableCommand command :
       {TableCommand::ReviewBids, TableCommand::PeekOrRecallSkat, TableCommand::ReviewCards,
        TableCommand::ReviewLastTrick, TableCommand::ReviewCardSummary, TableCommand::ReviewScoreCard,
        TableCommand::ReviewTournamentList, TableCommand::ReviewMyPlay, TableCommand::ToggleScoreTable})
    review->addAction(actions_.action(command));
  review->addSeparator();
  review->addAction(actions_.action(TableCommand::Hint));
}

// The padding is put on after the lookup, so the source text is looked up bare: "&File" with 4 and
// 4 becomes four spaces, the translation and four spaces.
void TableMenus::retranslate() {
  for (const Caption& c : captions_) {
    const QString text =
        QString(c.padBefore, ' ') + QCoreApplication::translate(kTableContext, c.text) + QString(c.padAfter, ' ');
    c.action->setText(text);
    // The menu bar keeps its titles' full captions to shorten them in a
    // narrow window; they change with the language.
    if (c.action->property("caption").isValid()) c.action->setProperty("caption", text);
  }
  actions_.retranslate();
}

void TableMenus::fitMenuBar() {
  QMenuBar* bar = window_->menuBar();
  // Qt's own overflow arrow, found by its object name; when it is not found, no room is set aside
  // for it.
  auto* more = bar->findChild<QWidget*>("qt_menubar_ext_button");
  const QList<QAction*> titles = bar->actions();
  // Stored once only, since on later calls the title's text may already be trimmed.
  for (QAction* title : titles)
    if (!title->property("caption").isValid()) title->setProperty("caption", title->text());
  // A title of nothing but spaces stays as it is: trimmed it would be empty and take no place,
  // which overflows() counts as hidden.
  auto caption = [](const QAction* title, bool trimmed) {
    const QString text = title->property("caption").toString();
    return trimmed && !text.trimmed().isEmpty() ? text.trimmed() : text;
  };
  // The captions as they are; in a narrow window without their padding;
  // then in smaller type, until no title falls into the overflow arrow.
  auto overflows = [&] {
    // The titles' places depend on the bar's width, so the bar takes the window's width before
    // they are read.
    bar->resize(window_->width(), bar->height());
    const int room = bar->width() - (more != nullptr ? more->sizeHint().width() : 0);
    for (QAction* title : titles) {
      const QRect place = bar->actionGeometry(title);
      if (place.isEmpty() || place.right() > room) return true;
    }
    return false;
  };
  // Each call starts again from the default font and the full captions, so a window made wider
  // gets them back.
  bar->setFont(QFont());
  for (QAction* title : titles) title->setText(caption(title, false));
  if (!overflows()) return;
  for (QAction* title : titles) title->setText(caption(title, true));
  QFont font = bar->font();
  // At most six steps of half a point, so 9 points can go down to 6; the floor is 5.
  for (int step = 0; step < 6 && overflows(); ++step) {
    font.setPointSizeF(std::max(5.0, font.pointSizeF() - 0.5));
    bar->setFont(font);
  }
}

}  // namespace skat::table
