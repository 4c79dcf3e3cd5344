// The table window's menu bar and its "Review Options" pop-up (opened by the
// right mouse button, the Options button and "Quick Options"), both built
// from the table's shared command actions. In a narrow window the menu
// bar's titles are shortened and set smaller so that every one stays in
// sight.
#pragma once

#include <QObject>
#include <vector>

class QAction;
class QMainWindow;
class QMenu;

namespace skat::table {

class TableActions;

class TableMenus : public QObject {
  Q_OBJECT

 public:
  TableMenus(QMainWindow* window, TableActions& actions);

  QMenu* popup() const { return popup_; }
  // The titles in the current language.
  void retranslate();
  // Keeps every title of the menu bar visible in the window's width.
  void fitMenuBar();

 signals:
  // "Quick Options" was chosen on the menu bar.
  void quickOptions();

 private:
  QMenu* addMenu(QMenu* owner, const char* text);
  void fillFileAndView(QMenu* file, QMenu* view);
  void fillReview(QMenu* review);

  QMainWindow* window_;
  TableActions& actions_;
  QMenu* popup_ = nullptr;
  // The titles, each kept with its source text, padding included, so that a
  // change of language can set it again.
  struct Caption {
    QAction* action;
    const char* text;  // the English source, translated in the table window's context
    int padBefore;     // spaces around the menu bar's titles
    int padAfter;
  };
  std::vector<Caption> captions_;
};

}  // namespace skat::table
