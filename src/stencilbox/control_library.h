// The program's side of the control library: finds the library through
// its registration record, loads it at run time and obtains the class
// factory. Header only, so that the program needs nothing but Qt Core to
// load the library.
#pragma once

#include <QFile>
#include <QLibrary>
#include <QStandardPaths>
#include <QString>

#include "component_server.h"

namespace stencilbox {

class ControlLibrary {
 public:
  // The library path named by the registration record of `progId`, or an
  // empty string when there is no readable record.
  static QString registeredLibrary(const QString& progId, const QString& recordFolder = {}) {
    QString dir = recordFolder;
    if (dir.isEmpty()) {
      dir = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Brindle Software/components";
    }
    QFile file(dir + "/" + progId + kRecordSuffix);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QString library, recordedId;
    for (const QByteArray& raw : file.readAll().split('\n')) {
      const QString line = QString::fromUtf8(raw).trimmed();
      if (line.startsWith("progid=")) recordedId = line.mid(7);
      if (line.startsWith("library=")) library = line.mid(8);
    }
    return recordedId == progId ? library : QString();
  }

  bool load(const QString& path) {
    library_.setFileName(path);
    if (!library_.load()) return false;
    getClassObject_ = reinterpret_cast<GetClassObject>(library_.resolve("DllGetClassObject"));
    canUnloadNow_ = reinterpret_cast<CanUnloadNow>(library_.resolve("DllCanUnloadNow"));
    return getClassObject_ && canUnloadNow_;
  }

  QString errorString() const { return library_.errorString(); }

  // The factory of `progId`, or null when the library does not serve it.
  ClassFactory* factory(const char* progId) const {
    void* out = nullptr;
    if (!getClassObject_ || getClassObject_(progId, &out) != kOk) return nullptr;
    return static_cast<ClassFactory*>(out);
  }

  bool canUnloadNow() const { return !canUnloadNow_ || canUnloadNow_() == kOk; }

 private:
  using GetClassObject = int (*)(const char*, void**);
  using CanUnloadNow = int (*)();
  QLibrary library_;
  GetClassObject getClassObject_ = nullptr;
  CanUnloadNow canUnloadNow_ = nullptr;
};

}  // namespace stencilbox
