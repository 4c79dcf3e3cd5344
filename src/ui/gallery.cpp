/*
 * Shows a widget, settles its pending events and saves what it draws as a PNG.
 */
#include "ui/gallery.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QWidget>

namespace skat::ui {

bool saveShot(QWidget& widget, const GallerySetup& setup, const QString& name) {
  if (!widget.isVisible()) widget.show();
  QApplication::processEvents();
  const QPixmap shot = widget.grab();
  // QPixmap::save creates no directories, so the folder must exist first.
  QDir().mkpath(setup.folder);
  return shot.save(QDir(setup.folder).filePath(name + ".png"), "PNG");
}

}  // namespace skat::ui
