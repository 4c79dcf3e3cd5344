/*
 * Exports the C entry points by which a program registers the control library, fetches its class
 * factory and asks whether it may be unloaded. Registering and unregistering work out the record's
 * path from their folder argument in the same way, so both need the same folder to meet the same
 * record.
 */
#include "component_server.h"

#include <dlfcn.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cstring>

#include "stencil_box.h"

namespace stencilbox {
namespace {

class StencilBoxFactory final : public ClassFactory {
 public:
  const char* progId() const override { return StencilBox::kProgId; }
  QWidget* createInstance(QWidget* parent) override { return new StencilBox(parent); }
};

QString recordPath(const char* folder) {
  QString dir = folder ? QString::fromLocal8Bit(folder) : QString();
  if (dir.isEmpty()) {
    dir = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Brindle Software/components";
  }
  return dir + "/" + StencilBox::kProgId + kRecordSuffix;
}

QString libraryPath() {
  // dladdr finds the shared object that contains the given function, so the record names the file
  // actually loaded. If the lookup fails, the path is empty.
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(&DllGetClassObject), &info) == 0 || !info.dli_fname) return {};
  return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absoluteFilePath();
}

}  // namespace
}  // namespace stencilbox

using namespace stencilbox;

int DllRegisterServer(const char* recordFolder) {
  const QString path = recordPath(recordFolder);
  if (!QDir().mkpath(QFileInfo(path).absolutePath())) return kCannotWrite;
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return kCannotWrite;
  const QByteArray record = QByteArray("progid=") + StencilBox::kProgId + "\nlibrary=" + libraryPath().toUtf8() + "\n";
  return file.write(record) == record.size() ? kOk : kCannotWrite;
}

int DllUnregisterServer(const char* recordFolder) {
  QFile file(recordPath(recordFolder));
  if (!file.exists()) return kOk;
  return file.remove() ? kOk : kCannotWrite;
}

int DllGetClassObject(const char* progId, void** factory) {
  if (!factory) return kBadPointer;
  *factory = nullptr;
  if (!progId || std::strcmp(progId, StencilBox::kProgId) != 0) return kClassNotAvailable;
  // One static factory serves all requests. It lives inside the library, so pointers to it end
  // with the library.
  static StencilBoxFactory theFactory;
  *factory = static_cast<ClassFactory*>(&theFactory);
  return kOk;
}

int DllCanUnloadNow() { return StencilBox::liveCount() == 0 ? kOk : kFalse; }
